// Keeping a roof face's outline closed: an edge moved parallel with its neighbours meeting it again
// (and left alone when they run parallel to it), and collinear pieces of a face edge joined into
// one line with the start height of the first and the end height of the second piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/profile_support/profile_update.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class FaceEdgeOpsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    CurrentOverlay = 1;
    AppendRecord(0, 0, 1, -1, 0, 0, 90, 11, 231, 1);
    mark_ = ElementTable.Count;
    CurrentOverlay = 2;
    CurrentRefRecord = mark_;
  }
  static int32_t Line(double x1, double y1, double x2, double y2, int kind = 5, float z1 = 0, float z2 = 0) {
    MemberLengthA = z1, MemberLengthB = z2;
    EditStepOps(x1, y1, x2, y2, 0, kind, 0, 0);
    return ElementTable.Count;
  }
  static bool Ends(int32_t r, double x1, double y1, double x2, double y2) {
    const auto& t = ElementTable;
    auto at = [](float x, float y, double px, double py) { return std::fabs(x - px) < 1e-5 && std::fabs(y - py) < 1e-5; };
    return (at(t.X1[r], t.Y1[r], x1, y1) && at(t.X2[r], t.Y2[r], x2, y2)) ||
           (at(t.X1[r], t.Y1[r], x2, y2) && at(t.X2[r], t.Y2[r], x1, y1));
  }
  int32_t mark_ = 0;
};

TEST_F(FaceEdgeOpsTest, MovedEdgeMeetsItsNeighbours) {
  const int32_t left = Line(0, 4, 0, 0), eaves = Line(0, 0, 4, 0), right = Line(4, 0, 4.5, 4);
  WorkLong10 = left, WorkLong11 = eaves, WorkLong12 = right;
  OpCode = 13, OpArg1 = 0, OpArg2 = -0.5f, OpArg3 = 0;
  RoofProfileUpdateOps();
  EXPECT_TRUE(Ends(eaves, 0, -0.5, 4 - 0.5 / 8, -0.5));
  EXPECT_TRUE(Ends(left, 0, 4, 0, -0.5));
  EXPECT_TRUE(Ends(right, 4 - 0.5 / 8, -0.5, 4.5, 4));
}

TEST_F(FaceEdgeOpsTest, ParallelNeighboursStay) {
  const int32_t before = Line(-2, 0, 0, 0), eaves = Line(0, 0, 4, 0), after = Line(4, 0, 6, 0);
  WorkLong10 = before, WorkLong11 = eaves, WorkLong12 = after;
  OpCode = 13, OpArg1 = 0, OpArg2 = 1, OpArg3 = 0;
  RoofProfileUpdateOps();
  EXPECT_TRUE(Ends(eaves, 0, 1, 4, 1));
  EXPECT_TRUE(Ends(before, -2, 0, 0, 0));
  EXPECT_TRUE(Ends(after, 4, 0, 6, 0));
}

TEST_F(FaceEdgeOpsTest, CollinearPiecesJoin) {
  const int32_t a = Line(0, 0, 2, 0, 6, 1.0f, 1.5f), b = Line(2, 0, 4, 0, 6, 1.5f, 2.0f);
  // Not joined: a piece at another angle, and an old-outline row on the line.
  const int32_t tilted = Line(4, 0, 6, 0.001, 6);
  const int32_t old = Line(6, 0.001, 8, 0.001, 6);
  ElementTable.Ref[old] = 21;
  OpCode = 4, OpArg1 = static_cast<float>(mark_);
  RoofProfileUpdateOps();
  const auto& t = ElementTable;
  EXPECT_EQ(t.State[b], StateDeleted);
  EXPECT_TRUE(IsLiveState(t.State[a]));
  EXPECT_TRUE(Ends(a, 0, 0, 4, 0));
  EXPECT_FLOAT_EQ(t.Z1[a], 1.0f);
  EXPECT_FLOAT_EQ(t.Z2[a], 2.0f);
  EXPECT_TRUE(IsLiveState(t.State[tilted]));
  EXPECT_TRUE(IsLiveState(t.State[old]));
  // One step back restores both pieces.
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_TRUE(IsLiveState(t.State[b]));
  EXPECT_TRUE(Ends(a, 0, 0, 2, 0));
}

}  // namespace
}  // namespace vovida
