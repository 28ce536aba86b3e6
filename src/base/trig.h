// Trigonometry in degrees, plan segment angles and distances. Every angle of the program is in
// degrees; these functions are the only conversions to and from radians.
#pragma once
#include <cmath>
#include <type_traits>
#include <utility>

#include "base/vb_math.h"

namespace vovida {

// The program's pi: fifteen significant digits, used in every degree/radian conversion.
inline constexpr double Pi = 3.14159265358979;

namespace trig_detail {
// (a / 180) * pi, the ratio keeping the precision of a single-precision argument.
template <class T>
double Radians(T a) {
  if constexpr (std::is_same_v<T, float>) {
    float ratio = a / 180.0f;
    return static_cast<double>(ratio) * Pi;
  } else {
    double ratio = static_cast<double>(a) / 180.0;
    return ratio * Pi;
  }
}
}  // namespace trig_detail

template <class T>
double CosDeg(T a) { return std::cos(trig_detail::Radians(a)); }

template <class T>
double SinDeg(T a) {
  if (std::fabs(static_cast<double>(a) + 180.0) < 0.0001) return 0.0;
  return std::sin(trig_detail::Radians(a));
}

template <class T>
double TanDeg(T a) { return std::tan(trig_detail::Radians(a)); }

template <class T>
double AtnDeg(T t) { return std::atan(static_cast<double>(t)) * 180.0 / Pi; }

double ASinDeg(double s);
double ACosDeg(double c);

// Distance of two plan points; the differences keep the arguments' precision.
template <class A, class B, class C, class D>
double PointDistance(A x1, B y1, C x2, D y2) {
  using T = std::common_type_t<A, B, C, D>;
  double dy = static_cast<T>(y1) - static_cast<T>(y2);
  double dx = static_cast<T>(x1) - static_cast<T>(x2);
  return std::sqrt(dy * dy + dx * dx);
}

// Direction angle of the vector (x2 - x1, y1 - y2) in degrees: 0 along +x, positive towards -y.
// A segment along -x gives +180; within 0.00001 above that it gives a little more than 180.
template <class A, class B, class C, class D>
double SegmentAngle(A x1, B y1, C x2, D y2) {
  using T = std::common_type_t<A, B, C, D>;
  using Q = VbQuotient<T, T>;
  const T ax = static_cast<T>(x1), ay = static_cast<T>(y1), bx = static_cast<T>(x2), by = static_cast<T>(y2);
  const double len = PointDistance(ax, ay, bx, by);
  if (len < 0.00001) return 0.0;
  const T dy = ay - by;
  if (std::fabs(dy / len) > 0.1) {
    const double s = ASinDeg(dy / len) < 0 ? -1.0 : 1.0;
    return s * ACosDeg((bx - ax) / len);
  }
  const Q t = static_cast<Q>(dy) / static_cast<Q>(ax - bx);
  if (ax < bx) return -AtnDeg(t);
  const double base = (by < ay + 0.00001) ? 180.0 : -180.0;
  return base - AtnDeg(t);
}

// a when a < b, otherwise b (so the second of two equal values).
template <class T>
T MinOf(T a, T b) { return a < b ? a : b; }
// a when a > b, otherwise b.
template <class T>
T MaxOf(T a, T b) { return a > b ? a : b; }

template <class T>
void SwapValues(T& a, T& b) { std::swap(a, b); }

// Registers: OpArg1 angle, OpArg2 base, OpFlag1 snap to base. Result OpArg3: the angle moved by at
// most one turn into the window above the base.
void WrapAngleAbove();
// The same procedure under its other name.
inline void NearlyEqual() { WrapAngleAbove(); }

}  // namespace vovida
