// The tube outline of the processing parameter logic: the step count of the ring sector, its points
// in order with the inner points beside the outer arc and the corner marks, the same outline from a
// stored block, and a tube body drawn from the registers.
#include "geometry/processing_parameter_logic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/processing_records.h"
#include "model/element_table.h"
#include "state/entry_values.h"
#include "state/segment_buffers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class TubeOutlineTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
  }
  static void Tube(float r1, float r2, float a1, float a2) {
    OpOutline1X = r1, OpOutline1Y = r2, OpOutline2X = a1, OpOutline2Y = a2;
    OpCode = 13;
    ProcessingParameterLogic();
  }
};

double Cos(double a) { return std::cos(a * M_PI / 180); }
double Sin(double a) { return std::sin(a * M_PI / 180); }

TEST_F(TubeOutlineTest, StepCountFollowsTheSweep) {
  struct Case {
    float a1, a2;
    int n;
  };
  // 90 / 20 = 4.5 goes to 4; equal angles make a full ring; 350 to 10 sweeps 20 degrees.
  const Case cases[] = {{0, 90, 6}, {30, 30, 20}, {350, 10, 3}, {0, 10, 2}, {0, 50, 4}, {0, 70, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a1 << " to " << c.a2);
    Tube(0.1f, 0.05f, c.a1, c.a2);
    EXPECT_EQ(OpArg1, 2 * c.n + 4);
    EXPECT_EQ(OpArg2, c.n + 1);
    EXPECT_EQ(EntryValue3, c.n);
    EXPECT_EQ(EntryValue1, c.a1);
    EXPECT_EQ(EntryValue2, c.a2);
  }
}

TEST_F(TubeOutlineTest, OuterArcBackwardsWithItsInnerPointsThenTheInnerArcForwards) {
  Tube(0.1f, 0.05f, 0, 90);  // n = 6, steps of 15 degrees
  const auto& b = PointBuffer;
  // Entries 1 to 8: the outer arc from 90 back to 0 through the step middles 82.5, 67.5 ... 7.5.
  const double outer[8] = {90, 82.5, 67.5, 52.5, 37.5, 22.5, 7.5, 0};
  for (int i = 0; i < 8; ++i) {
    const int32_t e = 3001 + i;
    EXPECT_NEAR(b.X[e], 0.1 * Cos(outer[i]), 1e-6) << i;
    EXPECT_NEAR(b.Y[e], 0.1 * Sin(outer[i]), 1e-6) << i;
    EXPECT_NEAR(b.Code[e], 0.05 * Cos(outer[i]), 1e-6) << i;
    EXPECT_NEAR(b.Attr1[e], 0.05 * Sin(outer[i]), 1e-6) << i;
    EXPECT_EQ(EdgeList.State[e], i == 0 || i == 7 ? 1 : 0) << i;
  }
  // Entries 9 to 16: the inner arc from 0 to 90.
  for (int i = 0; i < 8; ++i) {
    const int32_t e = 3009 + i;
    EXPECT_NEAR(b.X[e], 0.05 * Cos(outer[7 - i]), 1e-6) << i;
    EXPECT_NEAR(b.Y[e], 0.05 * Sin(outer[7 - i]), 1e-6) << i;
    EXPECT_EQ(EdgeList.State[e], i == 0 || i == 7 ? 1 : 0) << i;
  }
}

TEST_F(TubeOutlineTest, AStoredTubeGivesTheSameOutlineAsItsValues) {
  auto& t = ElementTable;
  const int32_t d = 500;
  t.Count = d;
  t.X1[d - 3] = 0.08f, t.Y1[d - 3] = 0.06f, t.Z1[d - 3] = 200, t.X2[d - 3] = 20;  // 200 to 20: sweep 180
  OpCode = 12;
  OpArg1 = static_cast<float>(d);
  ProcessingParameterLogic();
  ASSERT_EQ(OpArg1, 2 * 11 + 4);
  float stored[26][2];
  for (int i = 0; i < 26; ++i) stored[i][0] = PointBuffer.X[3001 + i], stored[i][1] = PointBuffer.Y[3001 + i];
  EXPECT_NEAR(stored[0][0], 0.08 * Cos(20), 1e-6);  // the end angle first
  Tube(0.08f, 0.06f, 200, 20);
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(PointBuffer.X[3001 + i], stored[i][0]) << i;
    EXPECT_EQ(PointBuffer.Y[3001 + i], stored[i][1]) << i;
  }
}

// A tube drawn from the registers takes its ring sector as the prism's contour: the near contour,
// a side quadrilateral for every second point and the far contour.
TEST_F(TubeOutlineTest, ATubeBodyFromTheRegistersIsItsRingSectorAsAPrism) {
  OpCode = 2;
  OpArg1 = 104;
  OpArg3 = 4;  // the outline's own count does not hold for a tube
  OpArg5 = 0, OpArg9 = 12;
  OpPoint1X = 1, OpPoint1Y = 2, OpPoint1Z = 3;
  OpPoint2X = 1, OpPoint2Y = 0, OpPoint2Z = 0;
  OpPoint3X = 0, OpPoint3Y = 1, OpPoint3Z = 0;
  OpPoint4X = OpPoint4Y = OpPoint4Z = 0;
  OpPoint5X = 0, OpPoint5Y = 0, OpPoint5Z = 0.3f;
  OpPoint6X = OpPoint6Y = OpPoint6Z = 0;
  OpOutline1X = 0.1f, OpOutline1Y = 0.05f, OpOutline2X = 0, OpOutline2Y = 90;
  HighlightCount = 0;
  ProcessingRecordOps();
  // 16 points: near and far contours of 17 points each, 8 quadrilaterals of 5.
  EXPECT_EQ(PointBuffer.Count, 17 + 8 * 5 + 17);
  EXPECT_EQ(OpArg1, 16);
  // The first point: the outer end of the sector at 90 degrees, on the near face.
  EXPECT_NEAR(PointBuffer.X[1], 1, 1e-6);
  EXPECT_NEAR(PointBuffer.Y[1], 2 + 0.1, 1e-6);
  EXPECT_NEAR(PointBuffer.Z[1], 3, 1e-6);
}

}  // namespace
}  // namespace vovida
