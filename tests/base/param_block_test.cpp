#include "base/param_block.h"

#include "support/fixture.h"

namespace vovida {
namespace {

using ParamBlockTest = test::ProgramTest;

TEST_F(ParamBlockTest, PackFlags5SumsTheSetFlags) {
  PackFlags5();
  EXPECT_EQ(OpArg1, 0.0f);
  OpFlag1 = OpFlag2 = OpFlag3 = OpFlag4 = OpFlag5 = VbTrue;
  PackFlags5();
  EXPECT_EQ(OpArg1, 31.0f);
  OpFlag1 = OpFlag3 = OpFlag4 = VbFalse;
  PackFlags5();
  EXPECT_EQ(OpArg1, 18.0f);
}

TEST_F(ParamBlockTest, UnpackFlags5) {
  struct Case {
    float in;
    int16_t f1, f2, f3, f4, f5;
    float left;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0},
      {31, -1, -1, -1, -1, -1, 1},
      {18, 0, -1, 0, 0, -1, 0},
      {1, -1, 0, 0, 0, 0, 1},
      // Above 31 every power is taken once only.
      {32, 0, -1, -1, -1, -1, 2},
  };
  for (const auto& c : cases) {
    OpFlag1 = OpFlag2 = OpFlag3 = OpFlag4 = OpFlag5 = VbTrue;
    OpArg1 = c.in;
    UnpackFlags5();
    EXPECT_EQ(OpFlag1, c.f1) << c.in;
    EXPECT_EQ(OpFlag2, c.f2) << c.in;
    EXPECT_EQ(OpFlag3, c.f3) << c.in;
    EXPECT_EQ(OpFlag4, c.f4) << c.in;
    EXPECT_EQ(OpFlag5, c.f5) << c.in;
    EXPECT_EQ(OpArg1, c.left) << c.in;
  }
}

TEST_F(ParamBlockTest, PackThenUnpackRoundTripsEveryFlagSet) {
  for (int bits = 0; bits < 32; ++bits) {
    OpFlag1 = (bits & 1) ? VbTrue : VbFalse;
    OpFlag2 = (bits & 2) ? VbTrue : VbFalse;
    OpFlag3 = (bits & 4) ? VbTrue : VbFalse;
    OpFlag4 = (bits & 8) ? VbTrue : VbFalse;
    OpFlag5 = (bits & 16) ? VbTrue : VbFalse;
    PackFlags5();
    ASSERT_EQ(OpArg1, static_cast<float>(bits));
    UnpackFlags5();
    EXPECT_EQ(OpFlag1 != 0, (bits & 1) != 0);
    EXPECT_EQ(OpFlag2 != 0, (bits & 2) != 0);
    EXPECT_EQ(OpFlag3 != 0, (bits & 4) != 0);
    EXPECT_EQ(OpFlag4 != 0, (bits & 8) != 0);
    EXPECT_EQ(OpFlag5 != 0, (bits & 16) != 0);
  }
}

}  // namespace
}  // namespace vovida
