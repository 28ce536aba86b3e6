// The three ways of making a whole number that the program uses, each in one place.
#pragma once
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace vovida {

// To the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline double VbRound(double v) { return std::nearbyint(v); }
// The largest whole number not above v (Int(-2.5) = -3).
inline double VbInt(double v) { return std::floor(v); }
// v with its fraction cut off (Fix(-2.5) = -2).
inline double VbFix(double v) { return std::trunc(v); }

// VbRound as a 32-bit whole number for a register, row number, kind or code: a value outside the
// 32-bit range is held at its nearer end, one that is not a number gives 0 (a plain cast of either
// is undefined).
inline int32_t VbRoundInt32(double v) {
  const double r = std::nearbyint(v);
  if (std::isnan(r)) return 0;
  if (r <= -2147483648.0) return INT32_MIN;
  if (r >= 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(r);
}

// The type of a quotient a / b: single precision when both operands are, double otherwise.
template <class A, class B>
using VbQuotient = std::conditional_t<std::is_same_v<A, float> && std::is_same_v<B, float>, float, double>;

}  // namespace vovida
