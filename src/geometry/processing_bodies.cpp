// The processing bodies of members as 3D polylines (BuildMemberFacesAfterCuts mode 23), for the
// hidden-line view and the 3D DXF output: each processing drawn from its own frame as a box, a
// sheared body, a prism over an outline or a body between two outlines, every entry tagged with the
// processing row in EdgeList.Index.
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_block.h"
#include "geometry/member_outlines.h"
#include "geometry/point_buffer.h"
#include "geometry/processing_records.h"
#include "geometry/processing_parameter_logic.h"
#include "geometry/vector3.h"
#include "model/element_table.h"

namespace vovida {

namespace processing_bodies_detail {

constexpr float Continue = -1000.0f;

struct Body {
  int32_t b = 0;
  Vector3 e, l, t, g, k;
  double s1 = 0, s2 = 0, s3 = 0;
};

void Entry(const Body& x, const Vector3& p, bool start, bool side) {
  auto& pb = PointBuffer;
  if (pb.Count + 1 > PointBufferLast()) return;
  const int32_t i = ++pb.Count;
  pb.X[i] = static_cast<float>(p.x), pb.Y[i] = static_cast<float>(p.y), pb.Z[i] = static_cast<float>(p.z);
  if (!start) {
    pb.Code[i] = Continue;
  } else if (side) {
    pb.Code[i] = 1;
  } else {
    pb.Code[i] = static_cast<float>(x.e.x), pb.Attr1[i] = static_cast<float>(x.e.y), pb.Attr2[i] = static_cast<float>(x.e.z);
  }
  EdgeList.Index[i] = x.b;
}

void Line(const Body& x, std::initializer_list<Vector3> pts, bool side = false) {
  bool first = true;
  for (const Vector3& p : pts) Entry(x, p, first, side), first = false;
}

// The four faces of a box with its top shifted by k.
void Box(const Body& x, const Vector3& k) {
  const Vector3 g = x.g, se = x.s1 * x.e, sl = x.s2 * x.l, st = x.s3 * x.t + k, g1 = g + st;
  Line(x, {g, g + se, g + se + sl, g + sl, g});
  Line(x, {g, g + st, g + sl + st, g + sl, g});
  Line(x, {g + se, g + se + st, g + se + sl + st, g + se + sl, g + se});
  Line(x, {g1, g1 + se, g1 + se + sl, g1 + sl, g1});
}

double U(int i) { return PointBuffer.X[3000 + i]; }
double V(int i) { return PointBuffer.Y[3000 + i]; }

void SingleOutline(const Body& x, int32_t code, int32_t type) {
  int n = code;
  if (type == 104) {
    OpCode = 12;
    OpArg1 = static_cast<float>(x.b);
    ProcessingParameterLogic();
    n = std::clamp(VbRoundInt32(OpArg1), 0, 98);
  } else {
    n = std::min(n, 12);
    LoadProcessingContour(x.b, n);
  }
  if (n < 1) return;
  auto bottom = [&](int i) { return x.g + U(i) * x.e + V(i) * x.l; };
  const Vector3 lift = x.s3 * x.t + x.k;
  auto top = [&](int i) { return bottom(i) + lift; };
  // Bottom polyline, the cross mark of a drilling, the side lines, the closing side and the top.
  Entry(x, bottom(1), true, false);
  for (int i = 2; i <= n; ++i) Entry(x, bottom(i), false, false);
  if (type == 1) {
    Line(x, {x.g + 0.03 * x.e, x.g - 0.03 * x.e});
    Line(x, {x.g + 0.03 * x.l, x.g - 0.03 * x.l});
  }
  for (int i = 1; i <= n; i += 2) {
    // An odd outline's last side line closes onto the first point.
    const int j = i + 1 <= n ? i + 1 : 1;
    if (i == 1) {
      Line(x, {top(1), top(j), bottom(j)}, true);
    } else {
      Line(x, {bottom(i), top(i), top(j), bottom(j)}, true);
    }
  }
  Line(x, {top(1), top(n), bottom(n), bottom(1), top(1)}, true);
  Entry(x, top(1), true, false);
  for (int i = 2; i <= n; ++i) Entry(x, top(i), false, false);
}

void TwoOutlines(const Body& x, int32_t code) {
  const int n = std::min((code - 100) / 2, 6);
  LoadProcessingContour(x.b, 2 * n);
  if (n < 1) return;
  auto bottom = [&](int i) { return x.g + U(i) * x.e + V(i) * x.l; };
  auto top = [&](int i) { return x.g + x.s3 * x.t + U(n + i) * x.e + V(n + i) * x.l; };
  Entry(x, bottom(1), true, false);
  for (int i = 2; i <= n; ++i) Entry(x, bottom(i), false, false);
  Entry(x, bottom(1), false, false);
  for (int i = 1; i <= n; i += 2) {
    const int j = i + 1 <= n ? i + 1 : 1;
    Line(x, {bottom(i), top(i), top(j), bottom(j), bottom(i)});
  }
  Entry(x, top(1), true, false);
  for (int i = 2; i <= n; ++i) Entry(x, top(i), false, false);
  Entry(x, top(1), false, false);
}

void Draw(int32_t b) {
  const auto& t = ElementTable;
  Body x;
  x.b = b;
  x.e = {t.X2[b], t.Y2[b], t.Z2[b]};
  x.l = {t.X1[b - 1], t.Y1[b - 1], t.Z1[b - 1]};
  x.t = Cross(x.l, x.e);
  const Vector3 base{t.X1[b], -static_cast<double>(t.Y1[b]), t.Z1[b]};
  x.g = base + static_cast<double>(t.X2[b - 1]) * x.e + static_cast<double>(t.Y2[b - 1]) * x.l +
        static_cast<double>(t.Z2[b - 1]) * x.t;
  x.s1 = t.X1[b - 2], x.s2 = t.Y1[b - 2], x.s3 = t.Z1[b - 2];
  x.k = static_cast<double>(t.X2[b - 2]) * x.e + static_cast<double>(t.Y2[b - 2]) * x.l +
        static_cast<double>(t.Z2[b - 2]) * x.t;
  const int32_t type = t.Param[b - 1];
  if (type >= 6 && type <= 11) Box(x, x.k);
  const int32_t code = t.Owner[b - 1] >= 3 ? t.Param[b - 3] : 0;
  if (code == 0) {
    Box(x, Vector3{});
  } else if (code >= 1 && code <= 99) {
    SingleOutline(x, code, type);
  } else if (code >= 100 && code <= 199) {
    TwoOutlines(x, code);
  }
}

}  // namespace processing_bodies_detail

void BuildProcessingBodies() {
  const auto& t = ElementTable;
  auto& pb = PointBuffer;
  pb.Count = 77000;
  for (int32_t i = 1; i <= PointCursor2 && i < static_cast<int32_t>(t.Mark.size()); ++i) {
    const int32_t m = t.Mark[i];
    if (!t.IsRow(static_cast<int64_t>(m) + 6)) continue;
    int32_t b = t.Owner[m + 6];
    if (b >= t.Capacity) continue;
    for (int32_t k = 0; k < 150 && b > 0 && b < t.Capacity; ++k) {
      if (t.Kind[b] > 257 && t.Kind[b] == ProcessingBlockKind && t.State[b] >= -2 && b > 5 &&
          pb.Count < PointBufferCapacity - 500) {
        const int32_t type = t.Param[b - 1];
        if (type != 98 && type != 105) processing_bodies_detail::Draw(b);
      }
      b = t.Ref[b];
      if (b == 0) break;
    }
  }
}

}  // namespace vovida
