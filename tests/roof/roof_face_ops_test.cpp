// The curved rafter's records: the marker and ring head both needed, the ring walked in its order
// with reversed edges turned, stopping at a row of another ring; the operation table's answers.
#include "roof/roof_face_ops.h"

#include <gtest/gtest.h>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class RoofFaceOpsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  static int32_t Row(float x1, float y1, float x2, float y2, int32_t kind) {
    AppendRecord(0, 0, x1, y1, x2, y2, 0, 0, static_cast<float>(kind), 1);
    return ElementTable.Count;
  }
};

TEST_F(RoofFaceOpsTest, CurvedRafterNeedsItsMarkerAndARingHeadAboveIt) {
  auto& t = ElementTable;
  const int32_t m = Row(0, 0, 1, 0, 10);
  Row(0, 0, 1, 0, -1);
  Row(0, 0, 1, 0, 0);
  const int32_t h = Row(0, 0, 1, 1, OutlineRingHeadKind);
  int32_t ring = 0;
  EXPECT_FALSE(IsCurvedRafter(m, &ring));  // no marker
  t.Param[m + 1] = CurvedRafterMarker;
  EXPECT_FALSE(IsCurvedRafter(m));  // no ring head
  t.Z1[m + 2] = static_cast<float>(m - 1);
  EXPECT_FALSE(IsCurvedRafter(m));  // a ring head below the member is none
  t.Z1[m + 2] = static_cast<float>(h);
  EXPECT_TRUE(IsCurvedRafter(m, &ring));
  EXPECT_EQ(ring, h);
}

TEST_F(RoofFaceOpsTest, RingIsWalkedInItsOrderWithReversedEdgesTurned) {
  auto& t = ElementTable;
  const int32_t h = Row(0, 0, 1, 1, OutlineRingHeadKind);  // top line (0,0) -> (1,1)
  const int32_t e1 = Row(1, 0, 1, 1, 0);                   // stored swapped: walks (1,1) -> (1,0)
  const int32_t e2 = Row(0, 0, 1, 0, 0);                   // walks (1,0) -> (0,0)
  const int32_t foreign = Row(5, 5, 6, 6, 0);
  t.Kind[e1] = h - e1, t.Kind[e2] = h - e2;
  t.Owner[e1] = 1, t.Owner[e2] = 1;
  t.Param[h] = e1, t.Param[e1] = e2, t.Param[e2] = 0;
  t.SubCode[h] = 3, t.SubCode[e1] = 4, t.SubCode[e2] = 3;
  auto ring = ReadOutlineRing(h);
  ASSERT_EQ(ring.size(), 3u);
  EXPECT_EQ(ring[1].row, e1);
  EXPECT_DOUBLE_EQ(ring[1].x1, 1);
  EXPECT_DOUBLE_EQ(ring[1].y1, 1);
  EXPECT_DOUBLE_EQ(ring[2].x2, 0);
  EXPECT_EQ(ring[1].code, 4);
  // A link into a row of another block ends the walk there.
  t.Param[e2] = foreign;
  EXPECT_EQ(ReadOutlineRing(h).size(), 3u);
  // A ring that links back to its own head stops after 999 edges at the latest.
  t.Param[e2] = h;
  EXPECT_LE(ReadOutlineRing(h).size(), 999u);
  EXPECT_TRUE(ReadOutlineRing(e1).empty());
}

TEST_F(RoofFaceOpsTest, OperationTable) {
  struct Case {
    int32_t op;
    float opCodeAfter, arg1After, arg2After;
    bool recorded;
  };
  const Case cases[] = {
      {0, 0, 7, 7, false},  {14, 14, 7, 7, false}, {24, 24, 7, 7, false}, {25, 25, 7, 7, false},
      {4, 4, 7, 7, true},   {6, 4, 1, 7, true},    {12, 4, 7, 7, true},   {1, 9, 7, 7, true},
      {21, 21, 0, 7, true}, {15, 4, 7, 0, true},   {13, 13, 7, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    RoofFaceOpRequests.clear();
    OpCode = static_cast<float>(c.op);
    OpArg1 = OpArg2 = 7;
    RoofFaceOps();
    EXPECT_EQ(OpCode, c.opCodeAfter);
    EXPECT_EQ(OpArg1, c.arg1After);
    EXPECT_EQ(OpArg2, c.arg2After);
    EXPECT_EQ(RoofFaceOpRequests.size(), c.recorded ? 1u : 0u);
  }
}

}  // namespace
}  // namespace vovida
