// Wall element creation: the checks that refuse a wall, the fixed block of its element view, its
// number, the corner order, the refused wall when no view overlay is left, the rebuild entry, the
// roof-face question, and undo of a whole wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "support/row_snapshot.h"
#include "walls/wall_creation.h"
#include "walls_test_support.h"

namespace vovida::test {
namespace {

namespace hl = platform::headless;

class WallCreationTest : public WallsTest {
 protected:
  void SetUp() override {
    WallsTest::SetUp();
    WriteProjectStartRows();
    // One storey, the top one: floor at 0, the next level at 2.8.
    StoreyHeights[1] = 0, StoreyHeights[2] = 2.8f;
    UpperStoreyCount = 1, CurrentStorey = 1;
    ProfileWidth = 0.2f;
    // Side 2 plaster 1, wood fibre 6, board 1.6 cm; core 16; side 1 OSB 1.5, service layer 4,
    // plasterboard 1.25 cm.
    WallDefinition[5] = 1, WallDefinition[4] = 6, WallDefinition[3] = 1.6f;
    WallDefinition[10] = 16;
    WallValue = 1.5f, WallDefinition[1] = 4, WallDefinition[2] = 1.25f;
    ActiveWallBuildUp(2, 6) = 1;
    for (int layer = 1; layer <= 11; ++layer) {
      ActiveWallBuildUp(1, layer) = static_cast<float>(layer % 7);
      ActiveWallLayerNames[static_cast<size_t>(layer)] = "Schicht " + std::to_string(layer);
    }
    OpFlag1 = 0, OpFlag2 = 0, OpArg19 = 2;
  }

  // A 4 m wall along x, 0.2 m thick; returns OpCode afterwards.
  static float Create(double x0 = 0, double y0 = 0) {
    CreateWallElement(0, x0, y0, x0 + 4, y0, x0 + 4, y0 + 0.2, x0, y0 + 0.2, 0, 0);
    return OpCode;
  }
};

TEST_F(WallCreationTest, ValuesOutOfRangeAreRefusedWithTheirMessageAndNothingIsWritten) {
  struct Case {
    const char* what;
    float width, covering, layer;
    int text;  // 0: the wall is built
  };
  const Case cases[] = {
      {"width above 0.99", 0.995f, 1.5f, 4, 1939},     {"width 0.99", 0.99f, 1.5f, 4, 0},
      {"width 0.01", 0.01f, 1.5f, 4, 0},               {"width below 0.01", 0.009f, 1.5f, 4, 1940},
      {"covering above 20", 0.2f, 20.01f, 4, 1941},    {"covering 20", 0.2f, 20, 4, 0},
      {"covering near 0", 0.2f, 0.0005f, 4, 0},        {"covering too thin", 0.2f, 0.003f, 4, 1942},
      {"covering negative", 0.2f, -0.5f, 4, 1942},     {"layer above 20", 0.2f, 1.5f, 25, 1943},
      {"layer near 0", 0.2f, 1.5f, 0.00005f, 0},       {"layer too thin", 0.2f, 1.5f, 0.0002f, 1944},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileWidth = c.width, WallValue = c.covering, WallDefinition[1] = c.layer;
    const int32_t count = ElementTable.Count;
    OpCode = -5;
    if (c.text) hl::ExpectMsgBox(platform::MbResultOk, UiText[static_cast<size_t>(c.text)]);
    Create(10.0 * (&c - cases), 0);
    if (c.text) {
      EXPECT_EQ(ElementTable.Count, count);
      EXPECT_EQ(OpCode, -5);
      EXPECT_EQ(hl::Shown().back().Title, UiText[657]);
    } else {
      EXPECT_GT(ElementTable.Count, count);
      EXPECT_EQ(ElementTable.Kind[static_cast<int32_t>(OpCode)], 145);
    }
  }
  // With (6,26) = 2 any small covering passes.
  SettingsMatrix(6, 26) = 2;
  ProfileWidth = 0.2f, WallValue = 0.003f, WallDefinition[1] = 4;
  EXPECT_EQ(ElementTable.Kind[static_cast<int32_t>(Create(200, 0))], 145);
}

TEST_F(WallCreationTest, GivenHeightsWithTheLowerAboveTheUpperAreRefused) {
  UpperStoreyCount = 3, CurrentStorey = 2, OpFlag1 = VbTrue;
  StoreyEdgeHeights[3] = 2.5f, StoreyEdgeHeights[4] = 2.505f;
  const int32_t count = ElementTable.Count;
  hl::ExpectMsgBox(platform::MbResultOk, UiText[4739]);
  Create();
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(hl::Shown().back().Title, UiText[4740]);
  StoreyEdgeHeights[4] = 2.52f;
  OpFlag1 = VbTrue;
  Create();
  EXPECT_GT(ElementTable.Count, count);
}

TEST_F(WallCreationTest, AWallShorterThanTwoMillimetresIsIgnoredSilently) {
  const int32_t count = ElementTable.Count;
  OpCode = 7;
  CreateWallElement(0, 0, 0, 0.001, 0, 0.001, 0.2, 0, 0.2, 0, 0);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(OpCode, 7);
  EXPECT_TRUE(hl::Shown().empty());
}

// The element view's block of a wall under no roof face on the top storey: golden rows.
TEST_F(WallCreationTest, TheElementViewBlockOfAWallWithoutRoof) {
  const int32_t head = static_cast<int32_t>(Create());
  const auto& t = ElementTable;
  ASSERT_EQ(t.Kind[head], 145);
  EXPECT_EQ(CurrentOverlay, 2);
  // The wall's marker pair in front of the head: 246 in overlay 1 naming the view, 232 its number.
  ASSERT_EQ(t.Kind[head - 2], 246);
  ASSERT_EQ(t.Kind[head - 1], 232);
  const int32_t V = static_cast<int32_t>(t.Z1[head - 2]);
  EXPECT_EQ(V, 3);
  EXPECT_EQ(t.Z1[head - 1], 1);
  const int32_t T = OverlayTable.MemberChainTail[static_cast<size_t>(V)];

  struct Row {
    int offset, kind, subCode, state;
    float x1, y1, x2, y2;
  };
  // Base P = 0.3, section height 3.5: end edges from 0.1 up to -3.2 at xf = -1.0 and xn = -0.8;
  // the elevation from x 0 to 4.
  const Row rows[] = {
      {-1, 206, -1, 0, -0.8f, 0, -1, -1},
      {0, 140, 8, 1, -1.0f, 0.1f, -1.0f, -3.2f},
      {1, 140, 8, 1, -0.8f, 0.1f, -0.8f, -3.2f},
      {2, 1, 4, 0, -0.8f, 0.1f, -0.8f, -3.2f},
      {3, 1, 4, 0, -0.8f, 0.1f, -0.8f, -3.2f},
      {4, 150, 8, 1, 3.9f, -3.2f, 4, -3.2f},
      {5, 150, 8, 1, 3.9f, 0.1f, 4, 0.1f},
      {6, 150, 8, 1, 0, -3.2f, 0.1f, -3.2f},
      {7, 150, 8, 1, 0, 0.1f, 0.1f, 0.1f},
      {8, 150, 4, 1, 4, 0.3f, 4, -3.2f},
      {9, 150, 4, 1, 0, 0.3f, 0, -3.2f},
      {10, 254, -1, 1, -1, -1, 0, -1},
      {11, 249, -1, 1, -1, -1, 0, 0},
      {12, 254, -1, 1, -1.8f, -1, 0, -1},
      {13, 226, -1, 1, 0, -1.0f, 4, -1.0f},  // at -P - 0.8, raised 0.1 by the dimension append
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.offset);
    const int32_t n = T + r.offset;
    EXPECT_EQ(t.Kind[n], r.kind);
    if (r.subCode >= 0) {
      EXPECT_EQ(t.SubCode[n], r.subCode);
    }
    EXPECT_EQ(t.State[n], r.state);
    if (r.x1 != -1) {
      EXPECT_NEAR(t.X1[n], r.x1, 1e-5);
    }
    if (r.y1 != -1) {
      EXPECT_NEAR(t.Y1[n], r.y1, 1e-5);
    }
    if (r.x2 != -1) {
      EXPECT_NEAR(t.X2[n], r.x2, 1e-5);
    }
    if (r.y2 != -1) {
      EXPECT_NEAR(t.Y2[n], r.y2, 1e-5);
    }
  }
  EXPECT_EQ(t.Code[T + 1] % 10, 3);  // the second end edge closes its step digit
  EXPECT_EQ(t.Z1[T + 1], 1);         // the storey
  EXPECT_EQ(t.Z2[T], 3.0f);
  EXPECT_EQ(t.X2[T + 10], 0);        // construction type
  EXPECT_EQ(t.Z1[T + 10], 0);        // not on an outer-wall line (none searched)
  EXPECT_EQ(t.Z1[T + 11], 1);        // wall number
  EXPECT_EQ(t.Z2[T + 11], 1);        // storey
  EXPECT_EQ(t.Param[T + 11], 2000);  // thickness x 10,000
  EXPECT_NEAR(t.Z1[T + 13], 4, 1e-5);
  EXPECT_EQ(t.Z2[T + 13], -0.3f);
  EXPECT_EQ(t.Kind[T + 14], 140);
  EXPECT_EQ(t.Z1[T + 14], 1140);
  // Ten contours, twenty placeholder dimensions, twenty-two hidden parameter rows, two material rows.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(t.Kind[T + 15 + i], 145 + i % 4) << i;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(t.Kind[T + 55 + i], 226) << i;
    EXPECT_EQ(t.State[T + 55 + i], -1) << i;
  }
  for (int i = 0; i < 22; ++i) {
    EXPECT_EQ(t.Kind[T + 75 + i], 256) << i;
    EXPECT_EQ(t.State[T + 75 + i], StateDeleted) << i;
    EXPECT_EQ(t.Ref[T + 75 + i], 1771) << i;
  }
  EXPECT_EQ(t.Angle[T + 95], 16);  // the core's first parameter row keeps its thickness
  EXPECT_EQ(t.Param[T + 96], 6);   // and the second its code
  for (int i : {97, 98}) {
    EXPECT_EQ(t.Kind[T + i], 272);
    EXPECT_EQ(t.State[T + i], StateDeleted);
  }
  EXPECT_EQ(t.Z1[T + 97], 48800);
  EXPECT_EQ(t.Z2[T + 97], 48800);
  // Slot 3 (plaster, 1 cm, the 8th contour) outside the board and the wood fibre: its faces at
  // x -0.8 - 0.2 - 0.086 and -0.8 - 0.2 - 0.076; slot 8 (service layer, the 6th) beyond the core
  // and the OSB, from -1.0 + 0.2 + 0.015 to + 0.055.
  auto band = [&](int k) {
    const int32_t r = T + 15 + 4 * (k - 1);
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 4; ++i)
      lo = std::min({lo, double(t.X1[r + i]), double(t.X2[r + i])}), hi = std::max({hi, double(t.X1[r + i]), double(t.X2[r + i])});
    return std::make_pair(lo, hi);
  };
  EXPECT_NEAR(band(8).first, -1.086, 1e-5);
  EXPECT_NEAR(band(8).second, -1.076, 1e-5);
  EXPECT_NEAR(band(6).first, -0.785, 1e-5);
  EXPECT_NEAR(band(6).second, -0.745, 1e-5);
  // Slots without thickness (1 and 2) keep their four rows, hidden.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(t.State[T + 15 + i], StateDeleted) << i;
  EXPECT_EQ(t.State[T + 43], StateShown);

  // The plan rows: base 0, every corner 2.7 high.
  EXPECT_NEAR(t.Z1[head - 45], 0, 1e-6);
}

TEST_F(WallCreationTest, WallsAreNumberedWithTheSmallestFreeNumber) {
  const int32_t a = static_cast<int32_t>(Create(0, 0));
  const int32_t b = static_cast<int32_t>(Create(0, 5));
  const int32_t c = static_cast<int32_t>(Create(0, 10));
  auto& t = ElementTable;
  EXPECT_EQ(t.Z1[a - 1], 1);
  EXPECT_EQ(t.Z1[b - 1], 2);
  EXPECT_EQ(t.Z1[c - 1], 3);
  t.Z1[c - 1] = 4;  // walls 1, 2 and 4
  EXPECT_EQ(t.Z1[static_cast<int32_t>(Create(0, 15)) - 1], 3);
  EXPECT_EQ(t.Z1[static_cast<int32_t>(Create(0, 20)) - 1], 5);
  // Overlays are taken one per wall.
  EXPECT_EQ(t.Z1[static_cast<int32_t>(Create(0, 25)) - 2], 8);
}

TEST_F(WallCreationTest, CornersGivenTheOtherWayRoundGiveTheSameWall) {
  const int32_t first = ElementTable.Count + 1;
  CreateWallElement(0, 0, 0, 4, 0, 4, 0.2, 0, 0.2, 0, 0);
  const int32_t last = ElementTable.Count;
  const RowSnapshot a = TakeRows(first, last);
  ResetProgramState();
  SetUp();
  // Corner 3 on the right of corner 1 -> corner 2: the wall stands on the face 4 -> 3.
  CreateWallElement(0, 0, 0.2, 4, 0.2, 4, 0, 0, 0, 0, 0);
  ASSERT_EQ(ElementTable.Count, last);
  const RowSnapshot b = TakeRows(first, last);
  EXPECT_TRUE(BitIdentical(a, b));
  ReportRowDifferences(a, b);
}

TEST_F(WallCreationTest, WithoutAFreeViewOverlayTheWallIsRefusedAndNothingIsWritten) {
  for (size_t o = 3; o <= 500; ++o) OverlayTable.MemberChainTail[o] = 1;
  const int32_t count = ElementTable.Count;
  OpCode = -5;
  hl::ExpectMsgBox(platform::MbResultOk, "Keine freie Ebene");
  Create();
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(OpCode, -5);
  // A batch caller is refused without a message.
  WorkLong17 = 4712;
  Create();
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(OpCode, -5);
  // Overlays 168 to 170 are never taken.
  for (size_t o = 3; o <= 500; ++o) OverlayTable.MemberChainTail[o] = o >= 168 && o <= 170 ? 0 : 1;
  Create();
  EXPECT_EQ(ElementTable.Count, count);
  OverlayTable.MemberChainTail[171] = 0;
  Create();
  EXPECT_EQ(ElementTable.Z1[static_cast<int32_t>(OpCode) - 2], 171);
}

TEST_F(WallCreationTest, TheRebuildEntryOnlyBuildsTheViewIntoTheUpperZone) {
  const int32_t head = static_cast<int32_t>(Create());
  const int32_t count = ElementTable.Count;
  CurrentOverlay = static_cast<int32_t>(ElementTable.Z1[head - 2]);
  ElementTable.UpperZoneEnd = ElementTable.UpperZoneEnd2 = 0;
  OpCode = 33, OpArg1 = 5;
  CreateWallElement(0, 0, 0, 4, 0, 4, 0.2, 0, 0.2, 1, head - 2);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(OpCode, 0);
  EXPECT_EQ(OpArg1, 0);
  EXPECT_GT(ElementTable.UpperZoneNext, ElementTable.Capacity - UpperZoneRows);
}

TEST_F(WallCreationTest, AWallIsUndoneAndRedoneBitForBit) {
  Create(0, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = ElementTable.Count;
  const RowSnapshot before = TakeRows(1, count);
  const int32_t head = static_cast<int32_t>(Create(0, 3));
  const int32_t after = ElementTable.Count;
  const RowSnapshot made = TakeRows(1, after);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_TRUE(BitIdentical(TakeRows(1, count), before));
  ReportRowDifferences(TakeRows(1, count), before);
  EXPECT_EQ(OverlayTable.MemberChainTail[4], 0) << "the second wall's view overlay is free again";
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1999);
  EXPECT_EQ(ElementTable.Count, after);
  EXPECT_EQ(ElementTable.Kind[head], 145);
  EXPECT_TRUE(BitIdentical(TakeRows(1, after), made));
}

// A roof face given by a profile mark whose outline lies in the floor plan.
class WallUnderRoofFaceTest : public WallCreationTest {
 protected:
  void SetUp() override {
    WallCreationTest::SetUp();
    auto& t = ElementTable;
    // The face's outline: a 10 x 8 rectangle from (0, 0), lines of kind 5 owned by the mark.
    const int32_t mark = t.Count + 1 + 4 + 0;
    CurrentOverlay = 2;
    const double pts[4][4] = {{0, 0, 10, 0}, {10, 0, 10, 8}, {0, 8, 10, 8}, {0, 0, 0, 8}};
    for (const auto& p : pts) {
      EditStepOps(p[0], p[1], p[2], p[3], 0, 5, 0, 0);
      t.Owner[t.Count] = mark;
    }
    CurrentOverlay = 1;
    AppendRecord(0, 0, 0, 0, 1, 0, 0, 0, ElementKind::ProfileMark, 1);
    ASSERT_EQ(t.Count, mark);
    t.Kind[mark] = ElementKind::ProfileMark;
    t.Owner[mark] = 0, t.Z1[mark] = 0, t.Z2[mark] = 0;
    CurrentOverlay = 2;
    CurrentRefRecord = mark;
  }
};

TEST_F(WallUnderRoofFaceTest, AWallOutsideTheFaceAsksAndCancelChangesNothing) {
  const int32_t count = ElementTable.Count;
  OpCode = -5;
  hl::ExpectMsgBox(platform::MbResultCancel, UiText[1945]);
  Create(20, 20);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(OpCode, -5);
  EXPECT_EQ(hl::Shown().back().Title, UiText[539]);
  // Confirmed, the wall is built.
  hl::ExpectMsgBox(platform::MbResultOk, UiText[1945]);
  EXPECT_EQ(ElementTable.Kind[static_cast<int32_t>(Create(20, 20))], 145);
}

TEST_F(WallUnderRoofFaceTest, AWallUnderTheFaceOrOnItsEdgeOrInABatchIsNotAsked) {
  EXPECT_EQ(ElementTable.Kind[static_cast<int32_t>(Create(2, 2))], 145);
  // Its middle (2, 0) on the outline's lower edge.
  EXPECT_EQ(ElementTable.Kind[static_cast<int32_t>(Create(0, -0.1))], 145);
  WorkLong17 = 4712;
  EXPECT_EQ(ElementTable.Kind[static_cast<int32_t>(Create(20, 20))], 145);
  // A lower storey is never asked.
  WorkLong17 = 0;
  UpperStoreyCount = 2;
  EXPECT_EQ(ElementTable.Kind[static_cast<int32_t>(Create(30, 30))], 145);
  EXPECT_TRUE(hl::Shown().empty());
}

}  // namespace
}  // namespace vovida::test
