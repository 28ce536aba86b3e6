#include "geometry/member_profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "state/picture_registers.h"
#include "geometry/create_member.h"
#include "geometry/member_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/library_files.h"
#include "model/symbol_files.h"
#include "print/library_dialog.h"
#include "state/master_data.h"
#include "base/param_block.h"
#include "geometry/profile_outline.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/main_window_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace headless = platform::headless;
namespace fs = std::filesystem;

struct P {
  float x, y;
};
bool operator<(const P& a, const P& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

class MemberProfileTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    folder_ = fs::temp_directory_path() / ("vovida_profile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "bib99" / "Querschnitte" / "Allgemein");
  }
  void TearDown() override {
    ProgramTest::TearDown();
    fs::remove_all(folder_);
  }

  // A library entry in LibraryBuffer: its frame rows with the box of width w and height h, the
  // further value z1 in row 3, then the profile lines (kind 1, or the kind given). An entry the
  // library dialog loads is a single-entry file: it is written by the symbol writer and read back
  // by the library reader, as the dialog gets it; the buffer keeps what earlier entries left
  // beyond its rows.
  void LoadEntry(const std::vector<std::pair<P, P>>& lines, float w, float h, bool loadedByDialog, float z1 = 0,
                 int32_t kind = 1) {
    auto& b = LibraryBuffer;
    // In the writer's rows the dialog's entry lies one row lower: the reader puts record r into
    // row r, the writer row i into record i + 1.
    const int32_t shift = loadedByDialog ? 1 : 0;
    const int32_t u = 2;
    b.X1[u] = 0;
    b.X2[u] = w;
    b.Y1[u + 1] = 0;
    b.Y2[u + 1] = h;
    b.Z1[3 - shift] = z1;
    const int32_t first = 6;
    const int32_t rows = static_cast<int32_t>(lines.size());
    for (int32_t i = 0; i < rows; ++i) {
      const int32_t r = first + i;
      b.X1[r] = lines[i].first.x;
      b.Y1[r] = lines[i].first.y;
      b.X2[r] = lines[i].second.x;
      b.Y2[r] = lines[i].second.y;
      b.Kind[r] = kind;
    }
    CurrentLibraryEntry = 1;
    if (!loadedByDialog) {
      LibraryEntryLoaded = 0;
      LibraryExtents.FirstRecord[1] = 10;
      LibraryExtents.LastRecord[1] = 10 + rows + 4;
      return;
    }
    const std::string name = "profil" + std::to_string(++entries_);
    MachineProcessingCount = first - 1 + rows;
    MasterDataFolder = folder_.string();
    LibraryPath = (folder_ / "bib99" / "Querschnitte" / "Allgemein" / (name + ".lib")).string();
    WriteSymbolFile(6, 0);
    auto& dialog = *Form14;
    dialog.Combo1[0].SetText("Querschnitte");
    dialog.Combo1[1].SetText("Allgemein");
    dialog.Combo1[2].Clear();
    dialog.Combo1[2].AddItem(name);
    ASSERT_EQ(ReadLibraryFile(1), 0);
    ASSERT_EQ(LibraryEntryLoaded, 1.0f);
    ASSERT_EQ(ReadLibraryFile(2), 0);
    ASSERT_EQ(LibraryEntryCount, 1);
    CurrentLibraryEntry = 1;
    ASSERT_EQ(ReadLibraryFile(3), 0);
  }

  fs::path folder_;
  int entries_ = 0;

  static std::vector<std::pair<P, P>> Ring(const std::vector<P>& pts) {
    std::vector<std::pair<P, P>> lines;
    for (size_t i = 0; i < pts.size(); ++i) lines.push_back({pts[i], pts[(i + 1) % pts.size()]});
    return lines;
  }

  static void Read(bool turn = false) {
    OpFlag1 = turn ? VbTrue : VbFalse;
    OpCode = 2;
    MemberProfileOps();
  }

  // The stored outline points, slots 2 to the count.
  static std::vector<P> OutlinePoints() {
    std::vector<P> pts;
    for (int32_t k = 2; k <= ProfileOutlineCount; ++k) pts.push_back({ProfileOutline.X[k], ProfileOutline.Y[k]});
    return pts;
  }

  static void ExpectSamePoints(std::vector<P> a, std::vector<P> b) {
    ASSERT_EQ(a.size(), b.size());
    auto round = [](std::vector<P>& v) {
      for (P& p : v) p = {std::round(p.x * 1e4f) / 1e4f, std::round(p.y * 1e4f) / 1e4f};
      std::sort(v.begin(), v.end());
    };
    round(a);
    round(b);
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_NEAR(a[i].x, b[i].x, 1e-5) << i;
      EXPECT_NEAR(a[i].y, b[i].y, 1e-5) << i;
    }
  }

  // The work overlay holds nothing and the count is where it was: the temporary rows are gone.
  static void ExpectOverlayLeft(int32_t overlay, int32_t count) {
    EXPECT_EQ(CurrentOverlay, overlay);
    EXPECT_EQ(ElementTable.Count, count);
  }
};

const std::vector<P> Rectangle = {{0, 0}, {0.1f, 0}, {0.1f, 0.2f}, {0, 0.2f}};
const std::vector<P> LShape = {{0, 0}, {0.12f, 0}, {0.12f, 0.04f}, {0.04f, 0.04f}, {0.04f, 0.2f}, {0, 0.2f}};

TEST_F(MemberProfileTest, RectangleStoresEachCornerOnceAndClosesTheRing) {
  for (bool loadedByDialog : {true, false}) {
    SCOPED_TRACE(loadedByDialog);
    ResetProgramState();
    WriteProjectStartRows();
    ProfileChoiceId = 6;
    LoadEntry(Ring(Rectangle), 0.1f, 0.2f, loadedByDialog, 12.5f);
    const int32_t count = ElementTable.Count;
    Read();
    ASSERT_EQ(ProfileOutlineCount, 5);
    EXPECT_EQ(PolylineProfileActive, 1);
    EXPECT_EQ(ProfileOutline.X[0], 6);
    EXPECT_FLOAT_EQ(ProfileOutline.X[1], 0.1f);
    EXPECT_FLOAT_EQ(ProfileOutline.Y[1], 0.2f);
    ExpectSamePoints(OutlinePoints(), Rectangle);
    EXPECT_EQ(ProfileOutline.X[6], ProfileOutline.X[2]);
    EXPECT_EQ(ProfileOutline.Y[6], ProfileOutline.Y[2]);
    EXPECT_FLOAT_EQ(ProfileOutline.X[7], 12.5f);
    ExpectOverlayLeft(2, count);
    EXPECT_EQ(OverlayTable.MemberChainTail[170], 0);
  }
}

// Showing one profile in the library dialog and then picking another reads only the second
// entry's rows: nothing the first one left in the buffer joins the outline.
TEST_F(MemberProfileTest, APickedEntryReadsOnlyItsOwnRows) {
  LoadEntry(Ring(LShape), 0.12f, 0.2f, true);
  Read();
  ExpectSamePoints(OutlinePoints(), LShape);
  // An entry shown in the dialog whose fifth line runs across the next entry's rectangle.
  LoadEntry({{{0, 0}, {0.2f, 0}}, {{0.2f, 0}, {0.2f, 0.3f}}, {{0.2f, 0.3f}, {0, 0.3f}}, {{0, 0.3f}, {0, 0}},
             {{0.1f, 0}, {0, 0.2f}}},
            0.2f, 0.3f, true);
  LoadEntry(Ring(Rectangle), 0.1f, 0.2f, true);
  Read();
  ExpectSamePoints(OutlinePoints(), Rectangle);
  EXPECT_TRUE(headless::Shown().empty());
}

TEST_F(MemberProfileTest, TurnedEntryExchangesXAndY) {
  LoadEntry(Ring(LShape), 0.12f, 0.2f, true);
  Read();
  const std::vector<P> plain = OutlinePoints();
  ASSERT_EQ(plain.size(), 6u);
  ExpectSamePoints(plain, LShape);
  Read(true);
  EXPECT_FLOAT_EQ(ProfileOutline.X[1], 0.2f);  // the box of an entry loaded by the library dialog turns too
  EXPECT_FLOAT_EQ(ProfileOutline.Y[1], 0.12f);
  std::vector<P> turned = OutlinePoints();
  ASSERT_EQ(turned.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(turned[i].x, plain[i].y);
    EXPECT_EQ(turned[i].y, plain[i].x);
  }
  // An entry in memory that the dialog did not load keeps its box as it is.
  LoadEntry(Ring(LShape), 0.12f, 0.2f, false);
  Read(true);
  EXPECT_FLOAT_EQ(ProfileOutline.X[1], 0.12f);
  EXPECT_FLOAT_EQ(ProfileOutline.Y[1], 0.2f);
}

TEST_F(MemberProfileTest, ProfileIsGivenToTheMembersCreatedAfterIt) {
  LoadEntry(Ring(LShape), 0.12f, 0.2f, true, 3.5f);
  Read();
  ASSERT_EQ(ProfileOutlineCount, 7);
  ASSERT_EQ(ProfileBlockHead, 0);

  auto beam = [](float y) {
    CreateMemberArgs a;
    a.X1 = 0, a.Y1 = y, a.Z1 = 2.5f, a.X2 = 4, a.Y2 = y, a.Z2 = 2.5f;
    a.Category = ElementKind::Beam;
    a.CodeValue = 2;
    a.Width = 0.12f;
    a.Height = 0.2f;
    a.X3 = 4, a.Y3 = y - 0.12f, a.X4 = 0, a.Y4 = y - 0.12f;
    a.X5 = 0, a.Y5 = y, a.X6 = 4, a.Y6 = y, a.X7 = 4, a.Y7 = y - 0.12f, a.X8 = 0, a.Y8 = y - 0.12f;
    CreateMember(a);
    return a.Result;
  };
  const int32_t first = beam(0);
  ASSERT_TRUE(IsMemberHead(first));
  const int32_t block = ProfileBlockHead;
  ASSERT_GT(block, 0);
  const auto& t = ElementTable;
  EXPECT_EQ(t.Kind[block], MemberRowKind::ProfileHead);
  EXPECT_EQ(t.State[block], StateDeleted);
  EXPECT_EQ(t.Owner[block], 350);  // the entry's further value, times 100
  EXPECT_EQ(t.Ref[first - 9], block);
  EXPECT_EQ(t.Kind[first - 6], 271);  // the member keeps its profile through an axis row
  // The block holds the outline's slots from 1 on: the box, then the points.
  std::vector<P> stored;
  for (int32_t r = block; r <= block + 2; ++r) {
    const P pts[3] = {{t.X1[r], t.Y1[r]}, {t.X2[r], t.Y2[r]}, {t.Z1[r], t.Z2[r]}};
    for (int32_t j = 0; j < t.Param[r]; ++j) stored.push_back(pts[j]);
  }
  ASSERT_EQ(stored.size(), static_cast<size_t>(ProfileOutlineCount));
  for (int32_t k = 1; k <= ProfileOutlineCount; ++k) {
    EXPECT_EQ(stored[k - 1].x, ProfileOutline.X[k]) << k;
    EXPECT_EQ(stored[k - 1].y, ProfileOutline.Y[k]) << k;
  }
  // A second member takes the same block.
  const int32_t second = beam(1);
  ASSERT_TRUE(IsMemberHead(second));
  EXPECT_EQ(t.Ref[second - 9], block);
  EXPECT_EQ(ProfileBlockHead, block);
}

TEST_F(MemberProfileTest, ArcsAloneGiveTheMessageAndTheOverlayComesBack) {
  LoadEntry(Ring(Rectangle), 0.1f, 0.2f, true, 0, ElementKind::Arc);
  const int32_t count = ElementTable.Count;
  headless::ExpectMsgBox(platform::MbResultOk, UiText[4666]);
  Read();
  ASSERT_EQ(headless::Shown().size(), 1u);
  EXPECT_EQ(headless::Shown()[0].Title, UiText[4667]);
  EXPECT_EQ(ProfileOutlineCount, 0);
  EXPECT_EQ(PolylineProfileActive, 0);
  ExpectOverlayLeft(2, count);
}

TEST_F(MemberProfileTest, OpenPolylineGivesTheMessage) {
  LoadEntry({{{0, 0}, {0.1f, 0}}, {{0.1f, 0}, {0.1f, 0.2f}}, {{0.5f, 0.5f}, {0.6f, 0.5f}}, {{0.7f, 0.7f}, {0.8f, 0.8f}}},
            0.1f, 0.2f, true);
  const int32_t count = ElementTable.Count;
  headless::ExpectMsgBox(platform::MbResultOk, UiText[4666]);
  Read();
  EXPECT_EQ(PolylineProfileActive, 0);
  ExpectOverlayLeft(2, count);
}

TEST_F(MemberProfileTest, TooFewRowsOrNoEntryDoNothing) {
  struct Case {
    const char* name;
    int rows;
    int16_t entry;
  } cases[] = {{"three rows", 3, 1}, {"no entry", 4, 0}, {"entry beyond the table", 4, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgramState();
    WriteProjectStartRows();
    ProfileOutlineCount = 5;
    PolylineProfileActive = 1;
    const auto ring = Ring(Rectangle);
    LoadEntry(std::vector<std::pair<P, P>>(ring.begin(), ring.begin() + c.rows), 0.1f, 0.2f, true);
    CurrentLibraryEntry = c.entry;
    const int32_t count = ElementTable.Count;
    Read();
    EXPECT_EQ(ProfileOutlineCount, 0);
    EXPECT_EQ(PolylineProfileActive, 0);
    ExpectOverlayLeft(2, count);
    EXPECT_EQ(WorkOverlayStart, 0);  // the work overlay was never entered
    EXPECT_TRUE(headless::Shown().empty());
  }
}

TEST_F(MemberProfileTest, ReadingInTheMemberViewLeavesItsRowsAsTheyWere) {
  CurrentOverlay = 170;
  for (int i = 0; i < 4; ++i) EditStepOps(i, 5, i + 1, 5, 0, 1, 0, 0);
  const auto& o = OverlayTable;
  const int32_t head = o.MemberChainHead[170], anchor = o.MemberChainAnchor[170], tail = o.MemberChainTail[170];
  ASSERT_GT(tail, 3);
  const int32_t count = ElementTable.Count;
  LoadEntry(Ring(Rectangle), 0.1f, 0.2f, true);
  Read();
  EXPECT_EQ(ProfileOutlineCount, 5);
  ExpectOverlayLeft(170, count);
  EXPECT_EQ(o.MemberChainHead[170], head);
  EXPECT_EQ(o.MemberChainAnchor[170], anchor);
  EXPECT_EQ(o.MemberChainTail[170], tail);
  // The next row of the member view follows the view's own rows.
  EditStepOps(0, 9, 1, 9, 0, 1, 0, 0);
  EXPECT_EQ(ElementTable.Link[ElementTable.Count], head);
}

class ProfilePreviewTest : public MemberProfileTest {
 protected:
  void SetUp() override {
    MemberProfileTest::SetUp();
    WindowMode = 2;
    CurrentTool = 123;
    ToolStep = 1;
    PlanMode = 1;
    MemberProfileTool = 5;
    MemberProfileTable(1, 5) = 0.08f;
    MemberProfileTable(2, 5) = 0.16f;
  }
  static void Preview() {
    OpCode = 1;
    MemberProfileOps();
  }
};

TEST_F(ProfilePreviewTest, RectangleSectionOfTheElementPanel) {
  SettingsMatrix(7, 5) = 0.04f;  // the beam colour
  Preview();
  EXPECT_EQ(ProfileChoiceId, 6);
  EXPECT_EQ(PolylineProfileActive, 0);
  ASSERT_TRUE(ProfilePreviewPending);
  const ProfilePreviewRequest& r = ProfilePreview;
  EXPECT_TRUE(r.Visible);
  EXPECT_EQ(r.Picture, 3);
  EXPECT_EQ(r.Left, 100);
  EXPECT_EQ(r.Top, 1600);
  EXPECT_EQ(r.BackColour, 7);
  EXPECT_FLOAT_EQ(r.Scale, 350 / 0.16f);
  ASSERT_EQ(r.Lines.size(), 4u);
  for (const auto& l : r.Lines) EXPECT_EQ(l.Colour, 4);
  EXPECT_NEAR(r.Lines[0].X1, 225 - 350 / 0.16 * 0.04, 1e-3);
  EXPECT_NEAR(r.Lines[0].Y1, 225 - 175, 1e-3);
  EXPECT_EQ(r.SizeBoxes, 1);
}

TEST_F(ProfilePreviewTest, ReadProfileSetsTheSectionAndDrawsTheOutline) {
  Preview();  // the panel shows choice 6
  ProfileBlockHead = 77;
  LoadEntry(Ring(Rectangle), 0.1f, 0.2f, true);
  Read();
  EXPECT_FLOAT_EQ(MemberProfileTable(1, 5), 0.1f);
  EXPECT_FLOAT_EQ(MemberProfileTable(2, 5), 0.2f);
  EXPECT_NE(std::find(CommandStateRequests.begin(), CommandStateRequests.end(), "stab_pic 10"),
            CommandStateRequests.end());
  const ProfilePreviewRequest& r = ProfilePreview;
  EXPECT_EQ(PolylineProfileActive, 1);
  EXPECT_FLOAT_EQ(r.Scale, 1750);
  EXPECT_EQ(r.BackColour, 15);
  ASSERT_EQ(r.Lines.size(), 8u);  // the light green box and the four outline lines
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.Lines[i].Colour, 10);
  // The outline fills the box: x from 225 - 87.5 to 225 + 87.5, y from 50 to 400.
  for (int i = 4; i < 8; ++i) {
    for (float x : {r.Lines[i].X1, r.Lines[i].X2}) EXPECT_TRUE(std::fabs(x - 137.5f) < 1e-3 || std::fabs(x - 312.5f) < 1e-3);
    for (float y : {r.Lines[i].Y1, r.Lines[i].Y2}) EXPECT_TRUE(std::fabs(y - 50) < 1e-3 || std::fabs(y - 400) < 1e-3);
  }
  EXPECT_EQ(r.SizeBoxes, 2);  // the size comes from the profile
  EXPECT_EQ(ProfileBlockHead, 0);
}

TEST_F(ProfilePreviewTest, SectionInTheSectionViewIsExchanged) {
  PlanMode = 3;
  Preview();
  LoadEntry(Ring(Rectangle), 0.1f, 0.2f, true);
  Read();
  EXPECT_FLOAT_EQ(MemberProfileTable(1, 5), 0.2f);
  EXPECT_FLOAT_EQ(MemberProfileTable(2, 5), 0.1f);
}

TEST_F(ProfilePreviewTest, ChoicesAndHiddenPreviews) {
  struct Case {
    int32_t overlay, insertMode, tool;
    int16_t choice;
    bool visible;
  } cases[] = {
      {2, 0, 1, 2, true},    {2, 0, 9, 10, true},  {2, 0, 12, 12, true}, {2, 0, 13, 0, false},
      {170, 10, 1, 16, true}, {170, 10, 11, 26, true}, {170, 10, 12, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    ProfileChoiceId = 99;
    CurrentOverlay = c.overlay;
    InsertMode = c.insertMode;
    MemberProfileTool = c.tool;
    Preview();
    EXPECT_EQ(ProfileChoiceId, c.choice);
    EXPECT_EQ(ProfilePreview.Visible, c.visible);
    if (!c.visible) {
      EXPECT_EQ(ProfilePreview.SizeBoxes, 1);
    }
  }
}

TEST_F(ProfilePreviewTest, ToolsWithoutPreviewLeaveItAlone) {
  CurrentTool = 22;
  Preview();
  EXPECT_FALSE(ProfilePreviewPending);
}

class PreviewForm : public platform::Form {
 public:
  platform::PictureBox pic{this, "Picture4"};
  platform::TextBox width{this, "txtStab0"};
  platform::TextBox height{this, "txtStab1"};
  PreviewForm() : Form("PreviewForm") { pic.Move(0, 0, 450, 450); }
};

TEST_F(ProfilePreviewTest, RequestShownOnAPicture) {
  PreviewForm f;
  Preview();
  ShowProfilePreview(ProfilePreview, f.pic, f.width, f.height);
  EXPECT_TRUE(f.pic.Visible());
  EXPECT_EQ(f.pic.Left(), 100);
  EXPECT_EQ(f.pic.Top(), 1600);
  EXPECT_EQ(f.pic.BackColor(), platform::QBColor(7));
  EXPECT_TRUE(f.width.Enabled());
  ProfilePreviewRequest hide;
  hide.SizeBoxes = 2;
  ShowProfilePreview(hide, f.pic, f.width, f.height);
  EXPECT_FALSE(f.pic.Visible());
  EXPECT_FALSE(f.height.Enabled());
}

// Rails in the wall view: rows of kinds 145 and 146 with their upper face in row r and lower face
// in row r + 2 (heights are -Y1), a section row whose thickness qualifies them.
class FaceInRangeTest : public MemberProfileTest {
 protected:
  static int32_t AddRail(float top, float bottom, float x1 = 0, float x2 = 5, int32_t param = 1,
                         float thickness = 0.06f) {
    auto& t = ElementTable;
    const float ys[4] = {-top, -top, -bottom, -bottom};
    const int32_t kinds[4] = {145, 146, 147, 148};
    int32_t first = 0;
    for (int i = 0; i < 4; ++i) {
      EditStepOps(x1, ys[i], x2, ys[i], 0, kinds[i], 0, 0);
      if (i == 0) first = t.Count;
    }
    t.Param[first] = param;
    t.Owner[first + 1] = first + 3;  // its section row is two before: first + 1
    t.Z1[first + 1] = t.Z2[first + 1] = thickness;
    return first;
  }
  static void Ask(int code, float a1, float a2, float x) {
    OpArg1 = a1;
    OpArg2 = a2;
    OpArg3 = x;
    OpCode = static_cast<float>(code);
    MemberProfileOps();
  }
};

TEST_F(FaceInRangeTest, HighestUpperAndLowestLowerFace) {
  AddRail(1.2f, 1.1f);
  AddRail(2.4f, 2.3f);
  AddRail(2.8f, 2.7f, 0, 5, 0);           // no Param: not a rail
  AddRail(2.9f, 2.85f, 0, 5, 1, 0.03f);   // too thin
  Ask(3, 0, 3, 2);
  EXPECT_EQ(OpCode, 1);
  EXPECT_FLOAT_EQ(OpArg1, 2.4f);
  Ask(4, 3, 0, 2);
  EXPECT_EQ(OpCode, 1);
  EXPECT_FLOAT_EQ(OpArg1, 1.1f);
  Ask(3, 1.5f, 2.2f, 2);  // nothing between
  EXPECT_EQ(OpCode, 0);
  EXPECT_FLOAT_EQ(OpArg1, 1.5f);
  Ask(4, 3, 0, 6);  // beyond the rails' ends
  EXPECT_EQ(OpCode, 0);
  EXPECT_FLOAT_EQ(OpArg1, 3);
}

TEST_F(FaceInRangeTest, SectionRowOutsideTheTableIsNone) {
  const int32_t r = AddRail(1.2f, 1.1f);
  ElementTable.Owner[r + 1] = ElementTable.Capacity + 50;
  Ask(3, 0, 3, 2);
  EXPECT_EQ(OpCode, 0);
}

}  // namespace
}  // namespace vovida
