#include "roof/arg_line_intersection.h"

#include <cmath>
#include <cstdint>

#include "base/param_block.h"
#include "geometry/point_buffer.h"

namespace vovida {
namespace arg_line_intersection {

constexpr double Tolerance = 0.00009;

int32_t Index(float v) { return static_cast<int32_t>(std::lround(v)); }

// The signed distance (scaled) of (x, y) from the line through (px, py) along (dx, dy).
double Side(double px, double py, double dx, double dy, double x, double y) { return dy * (px - x) - dx * (py - y); }

}  // namespace arg_line_intersection

void IntersectArgLines() {
  using namespace arg_line_intersection;
  const double px = OpArg1, py = OpArg2, dxa = OpArg3, dya = OpArg4;
  const double qx = OpArg5, qy = OpArg6, dxb = OpArg7, dyb = OpArg8;
  OpArg1 = 0;
  if (OpArg9 < 1 && OpArg12 < 1) {
    const double q2x = qx + dxb, q2y = qy + dyb;
    const double s1 = Side(px, py, dxa, dya, qx, qy), s2 = Side(px, py, dxa, dya, q2x, q2y);
    if (std::fabs(s1 - s2) < Tolerance) {
      OpArg1 = 1;
      return;
    }
    const double r = s1 / (s1 - s2);
    OpArg2 = static_cast<float>(qy + r * (q2y - qy));
    OpArg3 = static_cast<float>(qx + r * (q2x - qx));
    return;
  }
  OpArg1 = 1;
  if (OpArg9 > 0 && OpArg12 > 0) return;
  const bool onA = OpArg9 > 0;
  float& startReg = onA ? OpArg9 : OpArg12;
  float& endReg = onA ? OpArg10 : OpArg13;
  const bool forward = (onA ? OpArg11 : OpArg14) == 0;
  // The free line.
  const double fx = onA ? qx : px, fy = onA ? qy : py, fdx = onA ? dxb : dxa, fdy = onA ? dyb : dya;
  const int32_t first = Index(startReg), last = Index(endReg);
  auto& b = PointBuffer;
  if (first < 0 || last < 0 || last >= static_cast<int32_t>(b.X.size()) || first >= static_cast<int32_t>(b.X.size()))
    return;
  double walked = 0;
  const int32_t step = forward ? 1 : -1;
  bool firstSegment = true;
  for (int32_t i = forward ? first : last; forward ? i <= last - 1 : i >= first + 1; i += step) {
    const int32_t j = i + step;
    const double sx = b.X[i], sy = b.Y[i], ex = b.X[j], ey = b.Y[j];
    const double ux = forward ? b.Attr3[i] : -b.Attr3[i - 1], uy = forward ? b.Attr4[i] : -b.Attr4[i - 1];
    const double s1 = Side(fx, fy, fdx, fdy, sx, sy), s2 = Side(fx, fy, fdx, fdy, ex, ey);
    const double length = ux * (ex - sx) + uy * (ey - sy);
    if (std::fabs(s1 - s2) > Tolerance) {
      const double r = s1 / (s1 - s2);
      const double hx = sx + r * (ex - sx), hy = sy + r * (ey - sy);
      const double t = ux * (hx - sx) + uy * (hy - sy);
      if (t < length + Tolerance && (firstSegment || t > -Tolerance)) {
        float& reg = forward ? startReg : endReg;
        if (std::fabs(t - length) < Tolerance) {
          reg = static_cast<float>(j);
        } else {
          reg = static_cast<float>(i);
          b.X[i] = static_cast<float>(hx);
          b.Y[i] = static_cast<float>(hy);
        }
        OpArg1 = 0;
        OpArg2 = static_cast<float>(hy);
        OpArg3 = static_cast<float>(hx);
        OpArg4 = static_cast<float>(walked + t);
        return;
      }
    }
    walked += std::hypot(ex - sx, ey - sy);
    firstSegment = false;
  }
}

}  // namespace vovida
