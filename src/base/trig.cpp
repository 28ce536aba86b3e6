#include "base/trig.h"

#include "base/param_block.h"

namespace vovida {

double ASinDeg(double s) {
  if (std::fabs(s - 1.0) < 0.00001) return 90.0;
  if (std::fabs(s + 1.0) < 0.00001) return -90.0;
  if (1.0 - s * s < 0.000001) return 0.0;
  return AtnDeg(s / std::sqrt(1.0 - s * s));
}

double ACosDeg(double c) {
  if (std::fabs(c - 1.0) < 0.0001) return 0.0;
  if (std::fabs(c + 1.0) < 0.0001) return 180.0;
  if (1.0 - c * c < 0.0001) return 0.0;
  return 90.0 - AtnDeg(c / std::sqrt(1.0 - c * c));
}

void WrapAngleAbove() {
  const float a = OpArg1;
  const float b = OpArg2;
  OpArg3 = a;
  if (std::fabs(a - b) < 0.01) {
    OpArg3 = OpFlag1 ? b : b + 360.0f;
    return;
  }
  if (a < b) {
    OpArg3 = a + 360.0f;
    return;
  }
  if (a > b + 360.0f) OpArg3 = a - 360.0f;
}

}  // namespace vovida
