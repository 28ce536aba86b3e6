// The layer selector of the roof-profile panel (occupied layers, moving to a free one) and the
// extent of the standing members of an element view.
#include "editing/current_wall_record.h"

#include <gtest/gtest.h>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/profile_tool_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class CurrentWallRecordTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    CurrentRefRecord = 2;
  }
  int32_t Row(int32_t kind, float x1 = 0, float y1 = 0, float x2 = 1, float y2 = 0) {
    EditStepOps(x1, y1, x2, y2, 0, 1, 0, 0);
    t.Kind[t.Count] = kind;
    t.Owner[t.Count] = CurrentRefRecord;
    return t.Count;
  }
  // A layer block of layer n: the parameter row six rows before kinds 145 to 148, the layer's Ref
  // four rows before.
  void LayerBlock(int32_t n) {
    const int32_t p = Row(1);
    t.Kind[p] = 256, t.Ref[p] = 1771;
    Row(1);
    const int32_t refRow = Row(1);
    t.Ref[refRow] = n * 100;
    Row(1);
    Row(1);
    Row(1);
    const int32_t h = Row(145);
    t.Z1[h] = 7145;
    Row(146), Row(147), Row(148);
  }
  static int32_t Choose(int32_t layer) {
    CurrentProfileLayer = layer;
    OpCode = 2;
    CurrentWallRecordOps();
    return CurrentProfileLayer;
  }
};

TEST_F(CurrentWallRecordTest, FreeLayerIsChosenInItsOrder) {
  for (int32_t n : {4, 5, 6, 9}) LayerBlock(n);  // labels 3, 4, 5, 8 taken
  EXPECT_EQ(Choose(5), 8) << "layer 5 taken, label 7 is the first free";
  EXPECT_EQ(OpCode, 1);
  EXPECT_TRUE(ProfileLayerOccupied[4]);
  EXPECT_FALSE(ProfileLayerOccupied[0]);
  EXPECT_EQ(Choose(7), 7) << "a free layer stays";
  for (int32_t n : {7, 8, 10, 11, 12, 13, 14}) LayerBlock(n);
  Row(140);  // layers 1 to 3
  EXPECT_EQ(Choose(5), 5) << "all taken: unchanged";
  for (bool taken : ProfileLayerOccupied) EXPECT_TRUE(taken);
}

TEST_F(CurrentWallRecordTest, LowerLayersByALayerMemberOnAProfilePair) {
  const int32_t pair = Row(222);
  Row(224);
  const int32_t h = Row(145);
  const int32_t second = Row(146);
  t.Param[second] = 140;
  t.Owner[second] = pair;
  OpCode = 1;
  CurrentWallRecordOps();
  EXPECT_TRUE(ProfileLayerOccupied[2]);
  ProfileLayerOccupied.fill(false);
  t.State[h] = StateDeleted;
  CurrentWallRecordOps();
  EXPECT_FALSE(ProfileLayerOccupied[2]);
}

TEST_F(CurrentWallRecordTest, ExtentOfTheShownStandingMembers) {
  auto member = [&](int32_t param, float x, float y, int32_t state) {
    const int32_t h = Row(145, x, y, x + 0.1f, y);
    t.Param[h] = param, t.State[h] = state;
    Row(146);
    Row(147, x, y + 2, x + 0.1f, y + 2);
  };
  member(60, 1, 1, 1);
  member(90, 4, 0.5f, 1);
  member(60, 9, 9, 0);   // hidden: does not count
  member(50, -5, -5, 1); // no standing member
  OpCode = 3;
  CurrentWallRecordOps();
  EXPECT_EQ(OpArg1, 1);
  EXPECT_FLOAT_EQ(OpPoint1X, 1);
  EXPECT_FLOAT_EQ(OpPoint1Y, 0.5f);
  EXPECT_FLOAT_EQ(OpPoint2X, 4.1f);
  EXPECT_FLOAT_EQ(OpPoint2Y, 3);
  CurrentOverlay = 7;  // an overlay without members
  CurrentWallRecordOps();
  EXPECT_EQ(OpArg1, 0);
  EXPECT_FLOAT_EQ(OpPoint2X, 0);
}

}  // namespace
}  // namespace vovida
