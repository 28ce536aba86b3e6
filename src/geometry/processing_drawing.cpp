// Drawing a processing body over the current view (operations 2 and 3 of ProcessingRecordOps): the
// body as polylines in the PointBuffer, then its segments into the 3D work view's segment list,
// the plan's highlight buffer, or projected into the element or section view.
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/point_buffer.h"
#include "geometry/processing_parameter_logic.h"
#include "geometry/processing_records.h"
#include "geometry/vector3.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/machine_processing_list.h"
#include "state/main_window_state.h"
#include "state/processing_panel_state.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"

namespace vovida {

namespace processing_drawing_detail {

constexpr int32_t Tube = 104;  // processing code of a tube

struct Body {
  Vector3 b, x, y, z, far;
  double a = 0, w = 0, c = 0;
  int32_t contours = 0, code = 0;
  double packed = 0;  // the Angle of the axis row (operation 3) or OpArg5
  double p[100] = {}, q[100] = {};  // contour points from 1: up to 12 stored, up to 99 for a tube
};

void Point(const Vector3& v, bool start) {
  auto& b = PointBuffer;
  if (b.Count + 1 > PointBufferLast() || b.Count >= 2999) return;
  const int32_t i = ++b.Count;
  b.X[i] = static_cast<float>(v.x), b.Y[i] = static_cast<float>(v.y), b.Z[i] = static_cast<float>(v.z);
  b.Code[i] = start ? 0.0f : -1000.0f;
}

void Polyline(std::initializer_list<Vector3> pts, bool closed) {
  bool first = true;
  for (const Vector3& v : pts) Point(v, first), first = false;
  if (closed) Point(*pts.begin(), false);
}

Vector3 At(const Body& k, const Vector3& base, double p, double q) { return base + p * k.x + q * k.y; }

void Contour(const Body& k, int from, int to, const Vector3& shift) {
  for (int i = from; i <= to; ++i) Point(At(k, k.b, k.p[i], k.q[i]) + shift, i == from);
  Point(At(k, k.b, k.p[from], k.q[from]) + shift, false);
}

void Shape(const Body& k) {
  const Vector3 depth = k.c * k.z;
  if (k.contours == 0) {
    const Vector3 b = k.b, ax = k.a * k.x, by = k.w * k.y;
    Polyline({b, b + ax, b + ax + by, b + by}, true);
    Polyline({b, b + depth, b + by + depth, b + by}, true);
    Polyline({b + ax, b + ax + depth, b + ax + by + depth, b + ax + by}, true);
    Polyline({b + depth, b + ax + depth, b + ax + by + depth, b + by + depth}, true);
  } else if (k.contours <= 99) {
    const int n = std::min(k.contours, k.code == Tube ? 99 : 12);
    Contour(k, 1, n, {});
    if (k.code == 1) {
      Polyline({k.b + 0.03 * k.x, k.b - 0.03 * k.x}, false);
      Polyline({k.b + 0.03 * k.y, k.b - 0.03 * k.y}, false);
    }
    const Vector3 farShift = depth + k.far;
    for (int i = 1; i <= n; i += 2) {
      const int j = i + 1 <= n ? i + 1 : 1;
      const Vector3 ni = At(k, k.b, k.p[i], k.q[i]), nj = At(k, k.b, k.p[j], k.q[j]);
      Polyline({ni, ni + farShift, nj + farShift, nj}, true);
    }
    Contour(k, 1, n, farShift);
  } else if (k.contours <= 199) {
    const int n = std::min((k.contours - 100) / 2, 4);
    if (n < 1) return;
    Contour(k, 1, n, {});
    for (int i = 1; i <= n; i += 2) {
      const int j = i + 1 <= n ? i + 1 : 1;
      const Vector3 ni = At(k, k.b, k.p[i], k.q[i]), nj = At(k, k.b, k.p[j], k.q[j]);
      Polyline({ni, At(k, k.b, k.p[n + i], k.q[n + i]) + depth, At(k, k.b, k.p[n + j], k.q[n + j]) + depth, nj},
               true);
    }
    Contour(k, n + 1, 2 * n, depth);
  }
}

// The side view of the contour beside the body (profiled scarf joints and laps).
void ProfileSymbol(const Body& k) {
  const bool show = PlanMode == 20 ? std::fabs(k.y.z) < 0.01 : (std::fabs(k.z.x) > 0.01 || std::fabs(k.z.y) > 0.01);
  if (!show || k.contours < 2 || k.contours > 12) return;
  double scale = 1.7, offset = 1.7 * 0.03;
  const double step = 0.03;
  const bool sideFlag = PlanMode == 20 ? k.z.z > 0 : k.z.y < 0;
  const int digit = static_cast<int>(std::fabs(std::fmod(k.packed, 10.0)) + 0.5);
  const bool other = digit == 2 || digit == 4;
  if (sideFlag) {
    if (!other) scale = -1.7;
    else offset = -k.w - 1.7 * 0.03;
  } else if (!other) {
    offset = 1.7 * 0.03 + 1.7 * k.c;
  } else {
    offset = -1.7 * k.c - k.w - 1.7 * 0.03, scale = -1.7;
  }
  auto sym = [&](double p, double q) { return k.b + p * k.x + ((offset + q) / scale) * k.z; };
  const int n = k.contours;
  if (k.code == 14 && k.packed > 99 && n >= 4) {
    Polyline({sym(k.p[1] - step, 0), sym(k.p[3] + step, 0)}, false);
    for (int i = 3; i < n; ++i) Polyline({sym(k.p[i], k.q[i]), sym(k.p[i + 1], k.q[i + 1])}, false);
    Polyline({sym(k.p[n] - step, k.q[n]), sym(k.p[n], k.q[n])}, false);
    Polyline({sym(k.p[3], k.q[4]), sym(k.p[3] + step, k.q[4])}, false);
    return;
  }
  Point(sym(k.p[1] + step, k.q[1]), true);
  for (int i = 1; i <= n; ++i) Point(sym(k.p[i], k.q[i]), false);
  Point(sym(k.p[n] + step, k.q[n]), false);
}

// The body from the registers (operation 2) or from the stored rows of processing d (operation 3).
bool Read(bool stored, Body& k) {
  const auto& t = ElementTable;
  Vector3 o, off, far;
  if (stored) {
    const int32_t d = std::isfinite(OpArg1) && std::fabs(OpArg1) < 2e9f ? VbRoundInt32(OpArg1) : 0;
    if (d < 7 || !t.IsRow(d)) return false;
    o = {t.X1[d], -static_cast<double>(t.Y1[d]), t.Z1[d]};
    k.x = {t.X2[d], t.Y2[d], t.Z2[d]};
    k.y = {t.X1[d - 1], t.Y1[d - 1], t.Z1[d - 1]};
    off = {t.X2[d - 1], t.Y2[d - 1], t.Z2[d - 1]};
    k.a = t.X1[d - 2], k.w = t.Y1[d - 2], k.c = t.Z1[d - 2];
    far = {t.X2[d - 2], t.Y2[d - 2], t.Z2[d - 2]};
    k.contours = t.Owner[d - 1] >= 3 ? t.Param[d - 3] : 0;
    k.code = t.Param[d - 1];
    k.packed = t.Angle[d - 1];
    const int last = k.contours > 8 && k.contours < 100 ? 12 : 8;
    for (int i = 1; i <= last; ++i) ProcessingContourPoint(d, i, k.p[i], k.q[i]);
  } else {
    o = {OpPoint1X, OpPoint1Y, OpPoint1Z};
    k.x = {OpPoint2X, OpPoint2Y, OpPoint2Z};
    k.y = {OpPoint3X, OpPoint3Y, OpPoint3Z};
    off = {OpPoint4X, OpPoint4Y, OpPoint4Z};
    k.a = OpPoint5X, k.w = OpPoint5Y, k.c = OpPoint5Z;
    far = {OpPoint6X, OpPoint6Y, OpPoint6Z};
    k.contours = VbRoundInt32(OpArg3);
    k.code = VbRoundInt32(OpArg1);
    k.packed = OpArg5;
    const float outline[24] = {OpOutline1X,  OpOutline1Y,  OpOutline2X,  OpOutline2Y,  OpOutline3X,  OpOutline3Y,
                               OpOutline4X,  OpOutline4Y,  OpOutline5X,  OpOutline5Y,  OpOutline6X,  OpOutline6Y,
                               OpOutline7X,  OpOutline7Y,  OpOutline8X,  OpOutline8Y,  OpOutline9X,  OpOutline9Y,
                               OpOutline10X, OpOutline10Y, OpOutline11X, OpOutline11Y, OpOutline12X, OpOutline12Y};
    for (int i = 1; i <= 12; ++i) k.p[i] = outline[2 * i - 2], k.q[i] = outline[2 * i - 1];
  }
  for (int i = 1; i <= 12; ++i) {
    PointBuffer.X[3000 + i] = static_cast<float>(k.p[i]);
    PointBuffer.Y[3000 + i] = static_cast<float>(k.q[i]);
  }
  if (!stored && k.code == Tube) {
    // A tube's contour is its ring sector, computed from the radii and angles of the outline.
    const float op = OpCode;
    OpCode = 13;
    ProcessingParameterLogic();
    OpCode = op;
    k.contours = VbRoundInt32(OpArg1);
    for (int i = 1; i <= std::min(k.contours, 99); ++i) k.p[i] = PointBuffer.X[3000 + i], k.q[i] = PointBuffer.Y[3000 + i];
  }
  k.z = Cross(k.y, k.x);
  k.b = o + off.x * k.x + off.y * k.y + off.z * k.z;
  k.far = far.x * k.x + far.y * k.y + far.z * k.z;
  return true;
}

// The segments of the polylines into the current view.
void Output(int32_t style) {
  const auto& b = PointBuffer;
  auto seg = [&](int32_t i) {
    return std::pair<Vector3, Vector3>{{b.X[i - 1], b.Y[i - 1], b.Z[i - 1]}, {b.X[i], b.Y[i], b.Z[i]}};
  };
  if (WorkViewMode == 2) {
    auto& m = MachineProcessingList;
    for (int32_t i = 2; i <= b.Count; ++i) {
      if (b.Code[i] != -1000 || HighlightCount >= 19999) continue;
      const int32_t s = ++HighlightCount;
      if (s >= static_cast<int32_t>(m.P1.size())) break;
      const auto [p, q] = seg(i);
      m.P1[s] = static_cast<float>(p.x), m.P2[s] = static_cast<float>(p.y), m.P5[s] = static_cast<float>(p.z);
      m.P3[s] = static_cast<float>(q.x), m.P4[s] = static_cast<float>(q.y), m.P6[s] = static_cast<float>(q.z);
      m.Side[s] = std::clamp(style, 0, 15);
    }
    return;
  }
  auto add = [&](double x1, double y1, double x2, double y2) {
    const int32_t s = HighlightCount + 1;
    AddHighlightSegment(s, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                        static_cast<float>(y2), s, style);
  };
  if (WorkLong20 < 1 && WorkLong12 < 1) {
    for (int32_t i = 2; i <= b.Count; ++i) {
      if (b.Code[i] != -1000) continue;
      const auto [p, q] = seg(i);
      add(p.x, p.y, q.x, q.y);
    }
    return;
  }
  // Element and section views: view coordinates across the view direction and upright; the 3D
  // view of the model seen from the eye point.
  const Vector3 origin{SectionOriginX, SectionOriginY, SectionOriginZ};
  const Vector3 dir{SectionDirX, SectionDirY, SectionDirZ};
  Vector3 across{}, up{0, 0, 1};
  if (std::fabs(dir.x) < 0.001 && std::fabs(dir.y) < 0.001) {
    PlaneNormal(dir, Vector3{}, Vector3{0, 1, 0}, across);
    PlaneNormal(dir, Vector3{}, across, up);
  } else {
    PlaneNormal(dir, Vector3{}, up, across);
  }
  if (WorkLong12 < 1) {
    const int32_t o = 2;
    ViewDirectionAngle = static_cast<float>(SegmentAngle(static_cast<double>(View3DX), static_cast<double>(View3DY),
                                                         (OverlayTable.ViewX1[o] + OverlayTable.ViewX2[o]) / 2.0,
                                                         (OverlayTable.ViewY1[o] + OverlayTable.ViewY2[o]) / 2.0));
  }
  auto view = [&](const Vector3& p, double& h, double& v) {
    if (WorkLong12 >= 1) {
      h = Dot(p - origin, across);
      v = -Dot(p - origin, up);
      return;
    }
    double r = p.x - View3DX;
    if (std::fabs(r) < 0.0001) r = 0.0001;
    const double s = View3DY - p.y;
    const double a = ViewDirectionAngle - AtnDeg(s / r);
    h = 10 * TanDeg(a);
    v = (10 / std::fabs(CosDeg(a))) * (View3DZ - p.z) / std::sqrt(r * r + s * s);
  };
  for (int32_t i = 2; i <= b.Count; ++i) {
    if (b.Code[i] != -1000) continue;
    const auto [p, q] = seg(i);
    double h1, v1, h2, v2;
    view(p, h1, v1);
    view(q, h2, v2);
    add(h1, v1, h2, v2);
  }
}

}  // namespace processing_drawing_detail

void DrawProcessingBody(bool stored) {
  using namespace processing_drawing_detail;
  PointBuffer.Count = 0;
  static Body k;
  k = Body{};
  if (!Read(stored, k)) return;
  if (k.contours >= 200 || k.contours < 0) return;
  Shape(k);
  if (!stored && (k.code == 6 || k.code == 8 || k.code == 10 || k.code == 14)) ProfileSymbol(k);
  Output(VbRoundInt32(OpArg9));
}

}  // namespace vovida
