// Whole numbers from floating-point values: the three roundings and the 32-bit form that registers,
// kinds and codes go through.
#include "base/vb_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace vovida {
namespace {

TEST(VbMathTest, RoundIntFix) {
  EXPECT_EQ(VbRound(2.5), 2);
  EXPECT_EQ(VbRound(3.5), 4);
  EXPECT_EQ(VbRound(-2.5), -2);
  EXPECT_EQ(VbInt(-2.5), -3);
  EXPECT_EQ(VbFix(-2.5), -2);
}

// Every value gives a defined 32-bit result: halves to even inside the range, the nearer end
// outside it, 0 for a value that is no number.
TEST(VbMathTest, RoundInt32HoldsEveryValueInRange) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    int32_t want;
  };
  for (const Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{-0.4, 0}, Case{2147483647.0, INT32_MAX},
                       Case{2147483647.4, INT32_MAX}, Case{-2147483648.0, INT32_MIN}, Case{3e9, INT32_MAX},
                       Case{-3e9, INT32_MIN}, Case{1e300, INT32_MAX}, Case{inf, INT32_MAX}, Case{-inf, INT32_MIN},
                       Case{std::nan(""), 0}}) {
    EXPECT_EQ(VbRoundInt32(c.v), c.want) << c.v;
  }
  EXPECT_EQ(VbRoundInt32(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(VbRoundInt32(std::numeric_limits<float>::max()), INT32_MAX);
}

}  // namespace
}  // namespace vovida
