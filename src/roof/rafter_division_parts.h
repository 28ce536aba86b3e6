// The pieces of the rafter division that its operations share: the face of a profile mark as the
// rafter extent sees it, the extent of one rafter on it, and the fitting of one rafter to its face
// (creation of a new rafter or refit of an existing one in place).
#pragma once
#include <cmath>
#include <cstdint>

#include "base/trig.h"

namespace vovida::rafter_division {

inline int32_t RowOf(float v) { return static_cast<int32_t>(std::lround(v)); }

// The face of mark P as the rafter extent sees it.
struct Face {
  int32_t P = 0, R = 0;
  double A = 0, alpha = 0;
  bool positive = true;
  double ref = 0;
  double d1 = 0, h1 = 0, d2 = 0, h2 = 0;
  double S = 0;
  int32_t wall = 0;
  double m = 0, o = 0;  // sin and cos of the rotation of the rafter frame

  double K(double x) const { return positive ? x - ref : ref - x; }
  double Z(double d) const { return h2 + std::fabs(TanDeg(alpha)) * (d - d2); }
  double T(double x, double y) const { return o * y - m * x; }
  double Sx(double x, double y) const { return o * x + m * y; }
  // u(A) and n(A).
  double UX() const { return CosDeg(A); }
  double UY() const { return -SinDeg(A); }
  double NX() const { return SinDeg(A); }
  double NY() const { return CosDeg(A); }
};

struct Extent {
  double B = 0, E = 0, C = 0, D = 0;
  double fx = 0, fy = 0;
  int32_t lifted = 0;  // the member that lifted the lower end (1 a wall or plain member)
  bool missed = false;
};

// The face of mark P; false when its rows are missing.
bool ReadFace(int32_t P, Face& f);
// The extent of the rafter of width PickedHeight whose first edge has its foot at (fx, fy); strict
// skips face edges that run with the rafter.
Extent Clip(const Face& f, double fx, double fy, bool strict);
// The rafter at the plan point (x, y) of the face of CurrentRefRecord with width PickedHeight; c1 the
// filled eaves slots. refit 0 creates a new rafter with its dimension and labels; otherwise refit is
// the head row of a rafter that is rewritten in place (no outside test, no exchange of the ends, no
// hand-over of linked rafters, its dimension and labels kept).
void FitRafter(float& x, float& y, int32_t c1, int32_t refit);

}  // namespace vovida::rafter_division

namespace vovida {
// The refit operations 22, 14 and 13 of DivideRafters (roof/rafter_refit.cpp).
void RefitRafters(float& x, float& y, float& third, float& fourth, int32_t mode);
// The rafter tool's operations of DivideRafters (roof/rafter_face_tool.cpp).
void RafterFaceTool(float& x, float& y, float& third, float& fourth, int32_t mode);
}  // namespace vovida
