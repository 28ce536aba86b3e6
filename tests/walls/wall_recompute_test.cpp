// Wall element recompute and the in-place rewrite of a wall's plan rows: an unchanged wall keeps its
// geometry, a longer outline moves every row, heights by storey, a chosen storey, glulam elements,
// thin layers, clockwise corners, a degenerate outline, and undo of a recompute.
#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/wall_element_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/wall_creation_state.h"
#include "support/row_snapshot.h"
#include "walls/wall_creation.h"
#include "walls/wall_recompute.h"
#include "walls_test_support.h"

namespace vovida::test {
namespace {

class WallRecomputeTest : public WallsTest {
 protected:
  void SetUp() override {
    WallsTest::SetUp();
    WriteProjectStartRows();
    StoreyHeights[1] = 0, StoreyHeights[2] = 2.8f;
    UpperStoreyCount = 1, CurrentStorey = 1;
    ProfileWidth = 0.2f;
    // Side 2: plaster 1, wood fibre 6, board 1.6 cm; core 16; side 1: OSB 1.5, service 4, board 1.25.
    WallDefinition[5] = 1, WallDefinition[4] = 6, WallDefinition[3] = 1.6f;
    WallDefinition[10] = 16;
    WallValue = 1.5f, WallDefinition[1] = 4, WallDefinition[2] = 1.25f;
    OpFlag1 = 0, OpFlag2 = 0, OpArg19 = 2;
    CreateWallElement(0, 0, 0, 4, 0, 4, 0.2, 0, 0.2, 0, 0);
    P_ = static_cast<int32_t>(OpCode);
    h0_ = OverlayTable.MemberChainTail[static_cast<size_t>(ElementTable.Z1[P_ - 2])];
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);  // the creation is one closed step
  }

  // The wall read back by its reader (registers, layer styles and end offsets included), the
  // reference side stretched to `length`.
  WallElementRecord Record(double length = 4) const {
    WallElementRecord r;
    r.Row = P_;
    EXPECT_TRUE(ReadWallElementRecord(r));
    for (double* x : {&r.Ax, &r.Bx, &r.Cx, &r.Dx})
      if (std::fabs(*x - 4) < 1e-4) *x = length;
    OpArg4 = 1;
    return r;
  }

  int32_t P_ = 0, h0_ = 0;
};

TEST_F(WallRecomputeTest, AnUnchangedWallKeepsTheGeometryOfEveryPlanRow) {
  const auto& t = ElementTable;
  const RowSnapshot before = TakeRows(P_ - 45, P_ + 8);
  WallElementRecord r = Record();
  RecomputeWallElement(r);
  EXPECT_NEAR(r.BaseHeight, 0.3, 1e-6);
  EXPECT_NEAR(r.TopHeight, -2.7, 1e-6);
  EXPECT_EQ(CurrentOverlay, 2);
  const RowSnapshot after = TakeRows(P_ - 45, P_ + 8);
  // Points (X1, Y1, X2, Y2) and kinds of the layers, labels and head block are as created.
  for (size_t row = 0; row < before.f.size() / 7; ++row) {
    const bool label246 = row == 43;  // the rewrite leaves the wall label's second point at 0
    for (int c : {0, 1, 3, 4}) {
      if (!(label246 && c >= 3)) {
        EXPECT_NEAR(after.f[row * 7 + c], before.f[row * 7 + c], 2e-5) << "row P-45+" << row << " col " << c;
      }
    }
    EXPECT_EQ(after.i[row * 8 + 1], before.i[row * 8 + 1]) << "kind of row P-45+" << row;
    EXPECT_EQ(after.i[row * 8 + 6], before.i[row * 8 + 6]) << "state of row P-45+" << row;
  }
  // Flat top 2.7 above the base, and the face record still in place.
  EXPECT_NEAR(t.Z1[P_ + 4], 2.7, 1e-5);
  EXPECT_NEAR(t.Z2[P_ + 6], 2.7, 1e-5);
  EXPECT_EQ(t.Kind[P_ + 11], 279);
}

TEST_F(WallRecomputeTest, ALongerOutlineMovesTheRowsAndIsUndone) {
  const auto& t = ElementTable;
  const int32_t count = t.Count;
  const RowSnapshot before = TakeRows(1, count);
  WallElementRecord r = Record(5);
  RecomputeWallElement(r);
  EXPECT_EQ(t.Count, count) << "rows are rewritten in place";
  EXPECT_NEAR(std::fmax(t.X1[P_], t.X2[P_]), 5, 1e-5);
  EXPECT_NEAR(t.Z1[P_ - 5], 5, 1e-5);  // the length label
  // Every layer spans the new length.
  for (int i = 0; i < 10; ++i) {
    const int32_t row = P_ - 45 + 4 * i;
    if (t.State[row] == StateDeleted) continue;
    EXPECT_NEAR(std::fmax(t.X1[row], t.X2[row]), 5, 1e-5) << "layer " << i;
  }
  // The element view's length dimension.
  EXPECT_NEAR(t.Z1[h0_ + 13], 5, 1e-5);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  // Undo takes back every change the step recorded: values that moved by no more than the undo's
  // float tolerance of 1e-6 count as unchanged there.
  const RowSnapshot undone = TakeRows(1, count);
  ASSERT_EQ(undone.f.size(), before.f.size());
  for (size_t k = 0; k < before.f.size(); ++k)
    EXPECT_NEAR(undone.f[k], before.f[k], 1e-6) << "row " << 1 + k / 7 << " float column " << k % 7;
  EXPECT_EQ(undone.i, before.i);
}

TEST_F(WallRecomputeTest, CornersGivenClockwiseGiveTheSameRows) {
  WallElementRecord r = Record(4.5);
  RecomputeWallElement(r);
  const RowSnapshot ccw = TakeRows(P_ - 45, P_ + 8);
  WallElementRecord c = Record(4.5);
  std::swap(c.Ax, c.Dx), std::swap(c.Ay, c.Dy), std::swap(c.Bx, c.Cx), std::swap(c.By, c.Cy);
  RecomputeWallElement(c);
  EXPECT_TRUE(BitIdentical(TakeRows(P_ - 45, P_ + 8), ccw));
  ReportRowDifferences(TakeRows(P_ - 45, P_ + 8), ccw);
}

TEST_F(WallRecomputeTest, HeightsByStoreyChosenStoreyAndGlulamElements) {
  const auto& t = ElementTable;
  // A middle storey: a flat top at the stored height, or 2.7 above the base when none is stored.
  UpperStoreyCount = 2;
  StoreyHeights[3] = 5.6f;
  WallElementRecord r = Record();
  r.TopHeight = 2.5;  // the stored flat top
  RecomputeWallElement(r);
  for (int32_t row : {P_ + 4, P_ + 5, P_ + 6, P_ + 7}) EXPECT_NEAR(t.Z1[row], 2.5, 1e-5) << row - P_;
  // A storey chosen in the properties dialog: base at its height, tops 2.2 above it.
  PropertyStoreyChoice = 2;
  r = Record();
  r.Storey = 2;
  RecomputeWallElement(r);
  EXPECT_NEAR(r.BaseHeight, 0.3 - 2.8, 1e-5);
  EXPECT_NEAR(r.TopHeight, -2.2, 1e-5);
  EXPECT_NEAR(t.Z1[P_], 2.8, 1e-5);
  EXPECT_NEAR(t.Z1[P_ + 4], 5.0, 1e-5);
  PropertyStoreyChoice = -1;
  // A glulam lay-up element: base 0, tops 0, its storey and dimension rows deleted.
  ElementTable.X2[h0_ + 10] = 6;
  r = Record();
  RecomputeWallElement(r);
  EXPECT_NEAR(r.BaseHeight, 0.3, 1e-6);
  EXPECT_NEAR(t.Z1[P_], 0, 1e-6);
  EXPECT_NEAR(t.Z1[P_ + 4], 0, 1e-6);
  EXPECT_EQ(t.State[h0_ + 11], StateDeleted);
  EXPECT_EQ(t.State[h0_ + 13], StateDeleted);
}

TEST_F(WallRecomputeTest, ThinLayersAreDeletedAndComeBackAndTheCallersOuterLayersAreKept) {
  const auto& t = ElementTable;
  WallElementRecord r = Record();
  const double layer8 = r.Layers[1];
  r.Layers[1] = 0.1;  // layer 8 below 0.19 half-mm
  OpArg3 = 40;        // layer 0: 2 cm, as the caller passes it (not the active definition's 0)
  RecomputeWallElement(r);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(t.State[P_ - 13 + k], StateDeleted) << k;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(t.State[P_ - 45 + k], t.State[P_]) << k;
  EXPECT_EQ(t.Owner[P_ - 42], 40);  // the layer's 148 row keeps its thickness
  r = Record();
  r.Layers[1] = layer8;
  RecomputeWallElement(r);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(t.State[P_ - 13 + k], t.State[P_]) << k;
}

TEST_F(WallRecomputeTest, ADegenerateOutlineChangesNothing) {
  const int32_t count = ElementTable.Count;
  const RowSnapshot before = TakeRows(1, count);
  WallElementRecord r = Record();
  r.Bx = 0.001;
  OpCode = 7, OpArg17 = 3;
  const double base = r.BaseHeight, top = r.TopHeight;
  RecomputeWallElement(r);
  EXPECT_TRUE(BitIdentical(TakeRows(1, count), before));
  EXPECT_EQ(OpCode, 7);
  EXPECT_EQ(OpArg17, 3);
  EXPECT_EQ(r.BaseHeight, base);
  EXPECT_EQ(r.TopHeight, top);
}

// A gable wall under a roof profile whose plane runs along the wall: the end lines take their tops
// from the two rafters that meet at the ridge, and the wall gets the ridge across its top.
TEST_F(WallRecomputeTest, AGableWallTakesItsTopsAndRidgeFromTheRafters) {
  auto& t = ElementTable;
  // The profile: rafters rising from (-0.5, 2.5 m) to the ridge at (2, 4 m) and down to (4.5, 2.5 m).
  const int32_t PO = TakeFreeOverlay();
  ASSERT_GT(PO, 0);
  CurrentOverlay = PO;
  EditStepOps(-5, 0, -4, 0, 8, 1, 0, 0);  // the chain's oldest row is never read
  // Each rafter as its block gives it: the rafter row five rows after a hidden row of the same line.
  auto rafter = [&](double x1, double y1, double x2, double y2) {
    EditStepOps(x1, y1, x2, y2, 8, 10, 0, 0);
    t.State[t.Count] = 0;
    for (int i = 0; i < 4; ++i) {
      EditStepOps(-5, 0, -4, 0, 8, 1, 0, 0);
      t.State[t.Count] = 0;
    }
    EditStepOps(x1, y1, x2, y2, 8, 10, 0, 0);
    return t.Count;
  };
  const int32_t left = rafter(-0.5, -2.5, 2, -4);
  const int32_t right = rafter(2, -4, 4.5, -2.5);
  ASSERT_GT(t.Angle[left], 0);
  ASSERT_LT(t.Angle[right], 0);
  // The link: reference line across the wall at x 0, profile x along the wall from x 0.
  CurrentOverlay = 2;
  EditStepOps(0, 0, 0, 1, 8, 1, 0, 0);
  const int32_t G = t.Count;
  t.Angle[G] = 90;
  for (int i = 0; i < 4; ++i) EditStepOps(0, 0, 1, 0, 8, 1, 0, 0);
  const int32_t L = t.Count - 3;
  t.Z1[L] = static_cast<float>(PO), t.Z2[L] = static_cast<float>(G), t.Angle[L] = 0, t.Owner[L] = left;
  t.X1[L] = 0, t.Y1[L] = 0;
  t.X1[L + 2] = t.X1[L + 3] = 0;
  WallElementRecord r = Record();
  r.LinkRow = L;
  RecomputeWallElement(r);
  // The end lines of the view end on the rafters, 2.8 m up at x 0 and x 4.
  EXPECT_NEAR(t.Y2[h0_], -2.8, 1e-4);
  EXPECT_NEAR(t.Y2[h0_ + 1], -2.8, 1e-4);
  EXPECT_EQ(t.Param[h0_], h0_ + 2);
  EXPECT_EQ(t.Param[h0_ + 1], h0_ + 3);
  // Corner tops 2.8 and the ridge row across the wall at x 2, 4 m high.
  for (int32_t row : {P_ + 4, P_ + 6}) {
    EXPECT_NEAR(t.Z1[row], 2.8, 1e-4) << row - P_;
    EXPECT_NEAR(t.Z2[row], 2.8, 1e-4) << row - P_;
  }
  EXPECT_NEAR(t.Z1[P_ + 8], 4, 1e-4);
  EXPECT_NEAR(t.Z2[P_ + 8], 4, 1e-4);
  EXPECT_NEAR(t.X1[P_ + 8], 2, 1e-4);
  EXPECT_NEAR(t.X2[P_ + 8], 2, 1e-4);
  EXPECT_EQ(OpArg17, L);
}

}  // namespace
}  // namespace vovida::test
