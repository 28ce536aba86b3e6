// The three ways of making a whole number that the program uses, each in one place.
#pragma once
#include <cmath>
#include <type_traits>

namespace vovida {

// To the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline double VbRound(double v) { return std::nearbyint(v); }
// The largest whole number not above v (Int(-2.5) = -3).
inline double VbInt(double v) { return std::floor(v); }
// v with its fraction cut off (Fix(-2.5) = -2).
inline double VbFix(double v) { return std::trunc(v); }

// The type of a quotient a / b: single precision when both operands are, double otherwise.
template <class A, class B>
using VbQuotient = std::conditional_t<std::is_same_v<A, float> && std::is_same_v<B, float>, float, double>;

}  // namespace vovida
