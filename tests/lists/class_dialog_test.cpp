#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "lists/class_dialog.h"
#include "lists/cutting_classes.h"
#include "lists/lists_state.h"
#include "lists/planing.h"
#include "list_test_support.h"
#include "model/edit_steps.h"
#include "model/text_records.h"
#include "state/master_data.h"
#include "platform/grid.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"

namespace vovida::test {
namespace {

class ClassDialogTest : public ListTest {
 protected:
  void TearDown() override {
    frmSortier.Reset();
    ListTest::TearDown();
  }
  static forms::frmSortier& Open(bool packages) {
    PathBuffer = UiText[packages ? 1740 : 1697];
    WorkLong5 = 0;
    ShowClassDialog(packages);
    return *frmSortier;
  }
  static int32_t& ClassOf(int32_t h) { return ElementTable.Owner[static_cast<size_t>(h) + 2]; }
};

TEST_F(ClassDialogTest, ButtonsAssignTheCurrentClassByMemberKindAsOneUndoStep) {
  const int32_t beam = Member(70, 0, 0, 0, 4, 0, 0, 0.1, 0.2);
  const int32_t under = Member(70, 0, -1, 0, 4, -1, 0, 0.1, 0.2);
  const int32_t rafter = Member(10, 0, -2, 0, 4, -2, 0, 0.1, 0.2);
  const int32_t hidden = Member(10, 0, -3, 0, 4, -3, 0, 0.1, 0.2);
  auto& t = ElementTable;
  t.Owner[static_cast<size_t>(under) - 2] = 70;
  t.State[static_cast<size_t>(hidden)] = 0;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  forms::frmSortier& d = Open(false);
  EXPECT_EQ(d.Caption(), "Schnittklasse");
  EXPECT_TRUE(d.Option19.Value());
  d.Option1[4].SetValue(true);  // class 5
  EXPECT_EQ(CurrentCuttingClass, 5);
  d.Command1_Click(6);  // "Balken": not the beam under
  EXPECT_EQ(ClassOf(beam), 5);
  EXPECT_EQ(ClassOf(under), 0);
  d.Option1[6].SetValue(true);  // class 7
  d.optSicht.SetValue(true);
  d.Command1_Click(0);  // "Alles", shown members only
  EXPECT_EQ(ClassOf(beam), 7);
  EXPECT_EQ(ClassOf(under), 7);
  EXPECT_EQ(ClassOf(rafter), 7);
  EXPECT_EQ(ClassOf(hidden), 0);
  EXPECT_EQ(PackageInUse[7], 1);
  EXPECT_EQ(PackageInUse[5], 0);
  EXPECT_GT(HighlightCount, 0);
  // One "Zurück" takes the whole press back.
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(ClassOf(beam), 5);
  EXPECT_EQ(ClassOf(rafter), 0);
}

TEST_F(ClassDialogTest, PackagesAreAssignedAndClassesTakenOverAsPackages) {
  const int32_t a = Member(70, 0, 0, 0, 4, 0, 0, 0.1, 0.2);
  const int32_t b = Member(10, 0, -1, 0, 4, -1, 0, 0.1, 0.2);
  ClassOf(b) = 4;
  forms::frmSortier& d = Open(true);
  EXPECT_EQ(d.Caption(), "Paketierung");
  EXPECT_EQ(d.Option1[0].Caption(), "");
  d.Option1[2].SetValue(true);  // package 3
  d.Command1_Click(1);          // "Sparren"
  EXPECT_EQ(MemberPackage(b), 3);
  EXPECT_EQ(MemberPackage(a), 0);
  // "Schnittkl.übern.": every member's class becomes its package, after the question.
  platform::headless::ExpectMsgBox(platform::MbResultCancel, "Paketierungen");
  d.cmdhobelnn_Click();
  EXPECT_EQ(MemberPackage(b), 3);
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Paketierungen");
  d.cmdhobelnn_Click();
  EXPECT_EQ(MemberPackage(b), 4);
  EXPECT_EQ(MemberPackage(a), 0);
}

TEST_F(ClassDialogTest, ClickingAMemberOrItsEditStepAssignsIt) {
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t first = Member(70, 0, 0, 0, 4, 0, 0, 0.1, 0.2);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t second = Member(70, 0, -1, 0, 4, -1, 0, 0.1, 0.2);
  const int32_t third = Member(70, 0, -2, 0, 4, -2, 0, 0.1, 0.2);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  forms::frmSortier& d = Open(false);
  d.Option1[1].SetValue(true);  // class 2
  WorkLong18 = second;
  int32_t op = 10, pick = 2;
  float result = 0, x = 1, y = -1;
  PlaningAndPackagingOps(op, result, pick, x, y);
  EXPECT_EQ(result, second);
  EXPECT_EQ(ClassOf(second), 2);
  EXPECT_EQ(ClassOf(third), 0);
  // "Elementgruppe": the members created in the same edit step as the clicked one.
  d.Option18.SetValue(true);
  d.Option1[2].SetValue(true);  // class 3
  PlaningAndPackagingOps(op, result, pick, x, y);
  EXPECT_EQ(ClassOf(second), 3);
  EXPECT_EQ(ClassOf(third), 3);
  EXPECT_EQ(ClassOf(first), 0);
}

TEST_F(ClassDialogTest, NamesAreKeptInTheProjectAndInTheNameFile) {
  MasterDataFolder = work_.string();
  forms::frmSortier& d = Open(false);
  d.Text2[3].SetText("Lärche sichtbar und gehobelt");
  EXPECT_EQ(UiText[990], "Lärche sichtbar und gehobelt");
  d.Text2[3].SetText("KVH Lärche");
  int records = 0;
  std::string stored;
  for (int32_t r = 1; r <= ElementTable.Count; ++r)
    if (ElementTable.Kind[static_cast<size_t>(r)] == 252 && ElementTable.Y1[static_cast<size_t>(r)] == 47113) {
      ++records;
      EXPECT_EQ(ElementTable.Code[static_cast<size_t>(r)], 3000);
      stored = DecodeTextRecord(r);
    }
  EXPECT_EQ(records, 1);
  EXPECT_EQ(stored, "KVH Lärche");
  EXPECT_TRUE(d.Picture1.Visible());
  d.Command4_Click();
  std::ifstream in(work_ / "Schnitkl.txt", std::ios::binary);
  std::string file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(file.find("KVH L\xE4rche\r\n"), std::string::npos);
  platform::headless::ExpectMsgBox(platform::MbResultOk, "neu gestartet");
  d.Command5_Click();
  EXPECT_FALSE(std::filesystem::exists(work_ / "Schnitkl.txt"));
}

TEST_F(ClassDialogTest, ParallelOffsetMovesOutlinesToTheRightOfTheirWay) {
  struct Case {
    std::vector<std::pair<float, float>> in;
    float d;
    std::vector<std::pair<float, float>> out;
  };
  const Case cases[] = {
      {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, 1, {{-1, -1}, {5, -1}, {5, 5}, {-1, 5}, {-1, -1}}},
      {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, -1, {{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}}},
      {{{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}}, 1, {{1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}}},
      {{{0, 0}, {2, 0}, {4, 0}}, 1, {{0, -1}, {2, -1}, {4, -1}}},
      {{{0, 0}, {4, 0}}, 0.5f, {{0, -0.5f}, {4, -0.5f}}},
      {{{3, 3}}, 2, {{3, 3}}},
  };
  for (const Case& c : cases) {
    PointBuffer.Count = static_cast<int32_t>(c.in.size());
    for (size_t k = 0; k < c.in.size(); ++k) OutlineBuffer.X[k + 1] = c.in[k].first, OutlineBuffer.Y[k + 1] = c.in[k].second;
    OpCode = c.d;
    PlaningAndPackagingOps(5);
    for (size_t k = 0; k < c.out.size(); ++k) {
      EXPECT_NEAR(PointBuffer.X[k + 1], c.out[k].first, 1e-4) << c.d << " point " << k + 1;
      EXPECT_NEAR(PointBuffer.Y[k + 1], c.out[k].second, 1e-4) << c.d << " point " << k + 1;
    }
    EXPECT_EQ(PointBuffer.Count, static_cast<int32_t>(c.in.size()));
  }
}

TEST_F(ClassDialogTest, PlaningWholeOrOutsideAClickedOutlineGivesPlanedLengths) {
  // Three beams of class 2: inside the outline, crossing it on both sides, and outside.
  const int32_t inside = Member(70, 1, -1, 0, 3, -1, 0, 0.1, 0.2);
  const int32_t through = Member(70, -1, -2, 0, 5, -2, 0, 0.1, 0.2);
  const int32_t outside = Member(70, 10, -2, 0, 12, -2, 0, 0.1, 0.2);
  for (int32_t h : {inside, through, outside}) ClassOf(h) = 2;
  forms::frmSortier& d = Open(false);
  d.Option1[1].SetValue(true);
  d.Check1[0].SetValue(1);
  d.Check1[3].SetValue(1);
  // The outline clicked corner by corner, the last click on the first corner.
  d.cmdLinie_Click();
  int32_t op = 10, point = 1;
  float result = 0;
  const std::pair<float, float> corners[] = {{0, 0}, {4, 0}, {4, -4}, {0, -4}, {0, 0}};
  for (auto [x, y] : corners) PlaningAndPackagingOps(op, result, point, x, y);
  EXPECT_EQ(PlaningOutlineActive, 0);
  const PlaningDefinition def = FindPlaningDefinition(2);
  ASSERT_EQ(def.mode, 1);
  EXPECT_EQ(def.sides[0], 1);
  EXPECT_EQ(def.sides[3], 1);
  struct Case {
    int32_t h;
    float planed;
    int stretches;
  };
  for (const Case& c : {Case{inside, 0, 0}, Case{through, 2, 2}, Case{outside, 2, 1}}) {
    OpCode = static_cast<float>(def.handle);
    OpArg1 = static_cast<float>(c.h);
    PlaningAndPackagingOps(11);
    EXPECT_NEAR(OpArg2, c.planed, 1e-3) << c.h;
    EXPECT_EQ(OpArg3, 7000 + c.stretches) << c.h;
  }
  // The timber list shows the planed lengths and the formula of the planed faces.
  forms::Form13& f = OpenTimberList(2);
  const platform::Grid& g = f.Grid1;
  // The inside and the outside beam are one position (2 m, planed 0 + 2), the long one another.
  std::vector<std::string> planed;
  for (int32_t r = 7; r <= 8; ++r) planed.push_back(g.Text(6, r) + "/" + g.Text(9, r));
  std::sort(planed.begin(), planed.end());
  EXPECT_EQ(planed, (std::vector<std::string>{"2.000/2.000", "6.000/2.000"}));
  EXPECT_EQ(g.Text(9, 9), "4.000");
  EXPECT_EQ(g.Formula(10, 7), "C7+D7");
  // A click that is no point is refused; a corner on the line through the last two too.
  d.cmdLinie_Click();
  int32_t line = 2;
  float x = 0, y = 0;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Punkt");
  PlaningAndPackagingOps(op, result, line, x, y);
  // Whole planing wins: every member's planed length is its length.
  d.cmdGanz_Click();
  EXPECT_EQ(FindPlaningDefinition(2).mode, 2);
  f.ClearGrid();
  f.Holzauf();
  EXPECT_EQ(g.Text(9, 7), g.Text(7, 7));
  EXPECT_EQ(g.Text(9, 8), g.Text(7, 8));
  d.cmdNicht_Click();
  EXPECT_EQ(FindPlaningDefinition(2).mode, 0);
}

}  // namespace
}  // namespace vovida::test
