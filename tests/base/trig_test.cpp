#include "base/trig.h"

#include <cmath>

#include "base/param_block.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using TrigTest = test::ProgramTest;

TEST_F(TrigTest, ForwardFunctionsUseTheProgramsPi) {
  EXPECT_NEAR(CosDeg(90), 1.6e-15, 0.2e-15);
  EXPECT_NE(CosDeg(90), 0.0);
  EXPECT_NEAR(CosDeg(270), -4.6e-15, 0.3e-15);
  EXPECT_NEAR(SinDeg(180), 3.2e-15, 0.2e-15);
  EXPECT_EQ(SinDeg(0), 0.0);
  EXPECT_EQ(SinDeg(-180), 0.0);
  EXPECT_EQ(SinDeg(-179.99995), 0.0);
  EXPECT_NEAR(TanDeg(90), 6.19e14, 0.01e14);
  EXPECT_NEAR(SinDeg(30), 0.5, 1e-14);
}

TEST_F(TrigTest, SinglePrecisionArgumentKeepsASinglePrecisionRatio) {
  // 1/3 of 180 degrees in single precision differs from the double ratio.
  const float a = 60.0f;
  const double expected = std::cos(static_cast<double>(a / 180.0f) * Pi);
  EXPECT_EQ(CosDeg(a), expected);
  const float b = 10.1f;
  EXPECT_EQ(SinDeg(b), std::sin(static_cast<double>(b / 180.0f) * Pi));
  EXPECT_NE(SinDeg(b), std::sin(static_cast<double>(b) / 180.0 * Pi));
}

TEST_F(TrigTest, InverseFunctionsAndTheirBands) {
  struct Case {
    double in, asin, acos;
  };
  EXPECT_EQ(ASinDeg(1.000005), 90.0);
  EXPECT_EQ(ASinDeg(-0.999995), -90.0);
  EXPECT_EQ(ASinDeg(1.00002), 0.0);
  EXPECT_NEAR(ASinDeg(0.5), 30.0, 1e-12);
  EXPECT_EQ(ACosDeg(1.00005), 0.0);
  EXPECT_EQ(ACosDeg(-1.00005), 180.0);
  EXPECT_EQ(ACosDeg(-1.0002), 0.0);
  EXPECT_NEAR(ACosDeg(0), 90.0, 1e-12);
  EXPECT_NEAR(ACosDeg(0.5), 60.0, 1e-12);
  EXPECT_NEAR(AtnDeg(1), 45.0, 1e-12);
}

TEST_F(TrigTest, SegmentAngle) {
  struct Case {
    double x1, y1, x2, y2, angle, tol;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},
      {0, 0, 0.000005, 0, 0, 0},
      {0, 0, 1, 0, 0, 0},
      {0, 0, 0, -1, 90, 0},
      {0, 0, 0, 1, -90, 0},
      {0, 0, -1, 0, 180, 0},
      // The band above 180 for a segment along -x ending a hair above its start.
      {0, 0, -1, 0.000005, 180.000286, 1e-6},
      {0, 0, -1, 0.00002, -179.998854, 1e-6},
      // Just below the steep threshold (step 3) and above it (step 2).
      {0, 0, 1, -0.1, 5.710593, 1e-6},
      {0, 0, 1, -0.2, 11.309932, 1e-6},
      {1, 1, 2, 2, -45, 1e-9},
      {0, 0, -1, -1, 135, 1e-9},
      {0, 0, -1, 1, -135, 1e-9},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SegmentAngle(c.x1, c.y1, c.x2, c.y2), c.angle, c.tol)
        << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
  }
  EXPECT_GT(SegmentAngle(0.0, 0.0, -1.0, 0.000005), 180.0);
}

TEST_F(TrigTest, PointDistanceMinMaxSwap) {
  EXPECT_EQ(PointDistance(0, 0, 3, 4), 5.0);
  EXPECT_EQ(PointDistance(1.5f, 2.0f, 1.5f, 2.0f), 0.0);
  int a = 3, b = 3;
  EXPECT_EQ(&MinOf<const int&>(a, b), &b);
  EXPECT_EQ(&MaxOf<const int&>(a, b), &b);
  EXPECT_EQ(MinOf(2.0, 3.0), 2.0);
  EXPECT_EQ(MaxOf(2.0, 3.0), 3.0);
  double x = 1, y = 2;
  SwapValues(x, y);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 1);
}

TEST_F(TrigTest, WrapAngleAboveMinus180) {
  struct Case {
    float in, out;
  };
  const Case cases[] = {{-180, 180},   {-180.005f, 180}, {-179.995f, 180}, {-190, 170},
                        {190, -170},   {180, 180},       {540, 180},       {-560, -200},
                        {0, 0},        {-179.9f, -179.9f}};
  for (const auto& c : cases) {
    OpArg1 = c.in;
    OpArg2 = -180;
    OpFlag1 = VbFalse;
    WrapAngleAbove();
    EXPECT_FLOAT_EQ(OpArg3, c.out) << c.in;
    EXPECT_EQ(OpArg1, c.in);
    EXPECT_EQ(OpArg2, -180.0f);
  }
}

TEST_F(TrigTest, WrapAngleAboveSnapsToTheBase) {
  OpArg1 = 10.004f;
  OpArg2 = 10;
  OpFlag1 = VbTrue;
  WrapAngleAbove();
  EXPECT_EQ(OpArg3, 10.0f);
  OpFlag1 = VbFalse;
  NearlyEqual();
  EXPECT_EQ(OpArg3, 370.0f);
}

}  // namespace
}  // namespace vovida
