#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "lists/glulam_layup.h"
#include "lists/list_test_support.h"
#include "lists/lists_state.h"
#include "model/edit_steps.h"
#include "model/text_blocks.h"
#include "platform/grid.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"

namespace vovida::test {
namespace {

// A lamella as the glulam lay-up leaves it in the current overlay.
struct Lamella {
  int32_t position = 1, pieces = 1, grade = 14;
  double length = 1, width = 0.16;
  int32_t mark = 0;                // 1 dry joint before it, 2 the second layer starts
  int32_t measureMode = 0;         // 10, 11, 12
  double measureValue = 0, offset = 0, reference = 0;
};

// Rows R - 1 and R (kind 272), four spare rows and the member row R + 5; returns R.
int32_t AddLamella(const Lamella& l) {
  auto& t = ElementTable;
  AppendRecord(11456, 0, 0, 0, 0, 0, 0, 8, 272, 1);
  const size_t pre = static_cast<size_t>(t.Count);
  AppendRecord(11457, 11457, 0, 0, 0, 0, 0, 8, 272, 1);
  const int32_t R = t.Count;
  for (int k = 0; k < 4; ++k) AppendRecord(0, 0, 0, 0, 1, 0, 0, 8, 200, 1);
  EditStepOps(0, 0, 1, 0, 0, 1, 0, 0);
  EXPECT_EQ(t.Count, R + 5);
  const size_t r = static_cast<size_t>(R);
  t.Z1[r + 5] = 12457;
  t.X1[r] = 0.04f, t.Y1[r] = static_cast<float>(l.length), t.Y2[r] = static_cast<float>(l.width);
  t.X2[r] = static_cast<float>(l.offset);
  t.Param[r] = l.position, t.Owner[r] = l.pieces, t.Ref[r] = l.mark;
  t.Code[pre] = l.grade, t.Ref[pre] = l.measureMode, t.X1[pre] = static_cast<float>(l.measureValue);
  t.X2[pre] = static_cast<float>(l.reference);
  return R;
}

// The text line of a position: a hidden member row followed by its text block.
int32_t AddPositionText(int32_t position, const std::string& text) {
  auto& t = ElementTable;
  EditStepOps(0, 0, 1, 0, 0, 1, 0, 0);
  const int32_t T = t.Count;
  t.Z1[static_cast<size_t>(T)] = 12455, t.Param[static_cast<size_t>(T)] = position, t.Owner[static_cast<size_t>(T)] = 1;
  TextLines.assign(8, "");
  TextLines[0] = text;
  float a1 = 0, a2 = 0, a3 = 0, a4 = 7, a5 = 0, a6 = 0, a7 = 0, a8 = 0;
  TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 0);
  return T;
}

class GlulamListTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    CurrentGlulamPlan.Number = 17;
    CurrentGlulamPlan.BeamCount = 2;
    CurrentGlulamPlan.BeamWidth = 0.16f;
    CurrentGlulamPlan.LamellaThickness = 0.04f;
    CurrentGlulamPlan.ThicknessAllowance = 0.005f;
    CurrentGlulamPlan.WidthAllowance = 0.01f;
    CurrentGlulamPlan.IssueDate = {2026, 3, 5};
    GlulamStrengthClass = "GL24h";
    GlulamWoodMoisture = "12%";
  }
  static platform::Grid& Open(const std::string& title) {
    ShowListWindow(title, 0);
    return Form13->Grid1;
  }
};

TEST_F(GlulamListTest, ExtractGroupsTheLamellasByWidthWithRunsGradesAndLayers) {
  // Oldest first: a run of three grade-14 lamellas counted at the last, four of grade 21 counted
  // as two pieces, a second layer, and a narrower lamella.
  for (const Lamella& l : {Lamella{1, 0, 14, 5}, Lamella{1, 0, 14, 5}, Lamella{1, 3, 14, 5}, Lamella{2, 0, 21, 4},
                           Lamella{2, 0, 21, 4}, Lamella{2, 0, 21, 4}, Lamella{2, 2, 21, 4},
                           Lamella{3, 1, 14, 2.5, 0.16, 2}, Lamella{4, 2, 14, 1, 0.12}})
    AddLamella(l);
  // A lamella thinner than a millimetre is no lamella.
  ElementTable.X1[static_cast<size_t>(AddLamella(Lamella{9, 5, 14, 9}))] = 0.0005f;

  platform::Grid& g = Open("LamellenAuszug");
  EXPECT_EQ(g.MaxCols(), 8);
  EXPECT_EQ(g.Text(1, 1), " Lamellen-Auszug 17 ");
  EXPECT_EQ(g.Text(7, 3), "GL24h");
  EXPECT_EQ(g.Text(6, 5), "");  // no glue day
  EXPECT_EQ(g.Text(6, 12), "05.03.2026");
  EXPECT_EQ(g.Text(6, 6), "40.0");
  EXPECT_EQ(g.Text(7, 6), "45.0");
  EXPECT_EQ(g.Text(3, 8), "12%");
  EXPECT_EQ(g.Value(3, 13).value_or(0), 2);

  // Width 160: total 3 x 5 + 2 x 4 + 2.5 = 25.5 m per beam.
  EXPECT_EQ(g.Text(4, 15), "Lamellenbreite fertig/roh");
  EXPECT_EQ(g.Text(6, 15), "160.0");
  EXPECT_EQ(g.Text(7, 15), "170.0");
  EXPECT_NEAR(g.Value(6, 16).value_or(0), 51, 1e-6);
  EXPECT_NEAR(g.Value(7, 16).value_or(0), 51.6375, 1e-4);
  EXPECT_EQ(g.Text(1, 17), "LF.Nr");
  EXPECT_EQ(g.Style(8, 17).type, platform::CellType::Button);
  struct Row {
    int32_t row, pos, pieces;
    double length, total;
    const char *grade, *sorting;
    int32_t layer;
    double running;
  };
  for (const Row& r : {Row{18, 1, 3, 5, 15, "T14", "S10", 1, 15}, Row{19, 2, 2, 4, 8, "4 * T21", "S13", 1, 23},
                       Row{20, 3, 1, 2.5, 2.5, "T14", "S10", 2, 25.5}}) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(g.Value(1, r.row).value_or(-1), r.pos);
    EXPECT_EQ(g.Value(2, r.row).value_or(-1), r.pieces);
    EXPECT_NEAR(g.Value(3, r.row).value_or(-1), r.length, 1e-6);
    EXPECT_NEAR(g.Value(4, r.row).value_or(-1), r.total, 1e-6);
    EXPECT_EQ(g.Text(5, r.row), r.grade);
    EXPECT_EQ(g.Text(6, r.row), r.sorting);
    EXPECT_EQ(g.Value(7, r.row).value_or(-1), r.layer);
    EXPECT_NEAR(g.Value(8, r.row).value_or(-1), r.running, 1e-6);
  }
  // Width 120 two rows further down; its single lamella is the first of the list.
  EXPECT_EQ(g.Text(6, 22), "120.0");
  EXPECT_NEAR(g.Value(6, 23).value_or(0), 4, 1e-6);
  EXPECT_EQ(g.Value(1, 25).value_or(-1), 4);
  EXPECT_EQ(g.Text(5, 25), "1 * T14");
  EXPECT_EQ(g.Value(7, 25).value_or(-1), 2);
  EXPECT_TRUE(g.IsEmpty(1, 26));
}

TEST_F(GlulamListTest, ExtractWithoutLamellasKeepsItsHeader) {
  platform::Grid& g = Open("LamellenAuszug");
  EXPECT_EQ(g.Text(1, 3), "Projekt:");
  EXPECT_EQ(g.Text(1, 13), "Anzahl/Stück:");
  for (int32_t r = 14; r <= g.MaxRows(); ++r) EXPECT_TRUE(g.IsEmpty(4, r)) << r;
}

class GlulamPlanTest : public GlulamListTest {
 protected:
  void SetUp() override {
    GlulamListTest::SetUp();
    r1 = AddLamella({1, 1, 14, 6.0, 0.14});
    r2 = AddLamella({2, 1, 14, 5.0, 0.14, 1});
    r3 = AddLamella({3, 1, 21, 4.0, 0.14, 2, 11, 0.35, 0.2, 0.25});
    text3 = AddPositionText(3, "Keilzinken");
    ElementTable.Owner[static_cast<size_t>(r3 - 1)] = 1;
    grey = AddLamella({4, 0, 14, 3.0, 0.14});
    r5 = AddLamella({5, 2, 14, 3.0, 0.14});
  }
  int32_t r1 = 0, r2 = 0, r3 = 0, r5 = 0, grey = 0, text3 = 0;
};

TEST_F(GlulamPlanTest, PlanLinesShowMarkersTextsAndHideCountedLamellas) {
  ElementTable.Ref[static_cast<size_t>(r1)] = 1;  // a dry joint before position 1 is never shown
  platform::Grid& g = Open("Lamellen");
  using platform::CellType;
  EXPECT_EQ(g.Text(1, 1), "Leimplan 17");
  EXPECT_EQ(g.Text(7, 2), "Orig. Versatz");
  struct Line {
    int32_t row;
    CellType type;
    std::string text;
  };
  // Without explicit lay-up rows the width is the plan's beam width plus the allowance.
  for (const Line& l : {Line{3, CellType::Integer, "1"}, Line{4, CellType::StaticText, "-Trockenfuge-"},
                        Line{5, CellType::Integer, "2"}, Line{6, CellType::Edit, "Keilzinken"},
                        Line{7, CellType::StaticText, "-2.Lage-"}, Line{8, CellType::StaticText, "-Messen von Mitte-"},
                        Line{9, CellType::Integer, "3"}, Line{10, CellType::Integer, "4"},
                        Line{11, CellType::Integer, "5"}}) {
    SCOPED_TRACE(l.row);
    EXPECT_EQ(g.Style(1, l.row).type, l.type);
    EXPECT_EQ(g.Text(1, l.row), l.text);
  }
  EXPECT_TRUE(g.IsEmpty(1, 12));
  EXPECT_NEAR(g.Value(7, 8).value_or(0), 0.35, 1e-6);
  EXPECT_NEAR(g.Value(4, 9).value_or(0), 45, 1e-3);
  EXPECT_NEAR(g.Value(5, 9).value_or(0), 170, 1e-3);
  EXPECT_EQ(g.Value(10, 9).value_or(0), 21);
  // View mode: the grey lamella (counted with the next) is hidden, the others shown.
  EXPECT_EQ(g.RowHeight(10), 0);
  EXPECT_EQ(g.RowHeight(11), 10);
  EXPECT_EQ(g.RowHeight(4), 10);
  EXPECT_EQ(g.ColWidth(7), 0);
  EXPECT_FALSE(Form13->Frame7.Visible());

  // Edit mode shows every line and the edit columns; explicit lay-up rows give each its width.
  Form13->chkBshBearbeiten.SetValue(1);
  Form13->chkBshBearbeiten_Click();
  EXPECT_EQ(g.RowHeight(10), 10);
  EXPECT_GT(g.ColWidth(7), 0);
  EXPECT_EQ(g.ColWidth(6), 0);
  EXPECT_TRUE(Form13->Frame7.Visible());
  GlulamLayupRowCount[1] = 3;
  OpCode = 6;
  Form13->Holzauf13();
  EXPECT_NEAR(g.Value(5, 9).value_or(0), 150, 1e-3);
}

TEST_F(GlulamPlanTest, TakingOverWritesMarkersTextsLengthsAndAsksForNewLamellas) {
  LayupEditMode = -1;
  platform::Grid& g = Open("Lamellen");
  auto& t = ElementTable;
  // The dry joint above position 2 goes, one comes above position 5, the text of position 3 goes
  // and one comes above position 1; position 1's length moves by 4 mm (kept), position 3's by 5 mm.
  g.DeleteRows(4);  // "-Trockenfuge-"
  g.DeleteRows(5);  // "Keilzinken"
  g.SetActiveCell(1, 9);  // position 5
  LayupInsertKind = 0;
  Form13->Command27_Click();
  g.SetActiveCell(1, 3);
  LayupInsertKind = 1;
  LayupInsertText = "Oben";
  Form13->Command27_Click();
  g.SetNumber(3, 4, 6.004);
  g.SetNumber(3, 8, 4.005);
  EXPECT_EQ(Form13->GridEdited, -1);
  Form13->cmbBshUebernehmen_Click();

  EXPECT_EQ(t.Ref[static_cast<size_t>(r2)], 0);
  EXPECT_EQ(t.Ref[static_cast<size_t>(r3)], 2);  // the second layer stays
  EXPECT_EQ(t.Ref[static_cast<size_t>(r5)], 1);
  EXPECT_EQ(t.Ref[static_cast<size_t>(r3 - 1)], 11);
  EXPECT_EQ(t.Owner[static_cast<size_t>(text3)], 0);
  EXPECT_EQ(t.Owner[static_cast<size_t>(r3 - 1)], 0);
  EXPECT_EQ(t.Owner[static_cast<size_t>(r1 - 1)], 1);
  EXPECT_NEAR(t.Y1[static_cast<size_t>(r1)], 6.0, 1e-6);
  EXPECT_NEAR(t.Y1[static_cast<size_t>(r3)], 4.005, 1e-6);
  EXPECT_EQ(t.Y2[static_cast<size_t>(r3 - 1)], 1);
  EXPECT_EQ(EdgeList.Index[3], 1);
  EXPECT_NEAR(PointBuffer.Attr3[3], 4.005, 1e-6);
  EXPECT_NEAR(PointBuffer.Attr4[3], 0.25, 1e-6);
  EXPECT_EQ(EdgeList.Index[1], 0);
  ASSERT_EQ(GlulamLamellaRequests.size(), 2u);
  EXPECT_EQ(GlulamLamellaRequests[0].Kind, 1);
  EXPECT_EQ(GlulamLamellaRequests[0].HighestPosition, 5);
  EXPECT_EQ(GlulamLamellaRequests[1].Kind, 2);
  EXPECT_EQ(Form13->GridEdited, 0);
  // The rebuilt plan shows the new text above position 1.
  EXPECT_EQ(g.Style(1, 3).type, platform::CellType::Edit);
  EXPECT_EQ(g.Text(1, 3), "Oben");
}

TEST_F(GlulamPlanTest, GradeAloneIsStoredWithoutRebuildAndNothingChangedDoesNothing) {
  LayupEditMode = -1;
  platform::Grid& g = Open("Lamellen");
  Form13->cmbBshUebernehmen_Click();
  EXPECT_TRUE(GlulamLamellaRequests.empty());
  g.SetNumber(10, 3, 21);
  Form13->cmbBshUebernehmen_Click();
  EXPECT_EQ(ElementTable.Code[static_cast<size_t>(r1 - 1)], 21);
  EXPECT_TRUE(GlulamLamellaRequests.empty());
  // Outside edit mode nothing is taken over.
  LayupEditMode = 0;
  g.SetNumber(3, 3, 9);
  Form13->cmbBshUebernehmen_Click();
  EXPECT_NEAR(ElementTable.Y1[static_cast<size_t>(r1)], 6.0, 1e-6);
}

}  // namespace
}  // namespace vovida::test
