#include "geometry/base_lines.h"

#include <cmath>

#include "model/element_table.h"
#include "base/trig.h"
#include "base/vb_math.h"

namespace vovida {

void SegmentListColumns::Clear() {
  for (auto* c : {&X1, &Y1, &X2, &Y2, &Param}) c->assign(Size + 1, 0.0f);
  Kind.assign(Size + 1, 0);
  Code.assign(Size + 1, 0);
}

void ResetBaseLinesState() { SegmentList.Clear(); }

namespace base_lines_detail {

namespace {

bool Near(float a, float b) { return std::fabs(a - b) < 0.0001f; }

// Fills the segment list entries first .. first + 7 from the point chain that starts at row v.
// A chain row belongs to the block of row n while Kind + row = n; it gives its second point when
// its Owner is set, else its first point. A link of 0 or below, or outside the table, ends it.
void ReadPointChain(int64_t n, int64_t v, int first) {
  const auto& t = ElementTable;
  bool going = true;
  for (int e = first; e < first + 8; ++e) {
    SegmentList.X1[e] = SegmentListEnd;
    if (!going) continue;
    if (v <= 0 || !t.IsRef(v) || static_cast<int64_t>(t.Kind[v]) + v != n) {
      going = false;
      continue;
    }
    if (t.Owner[v] != 0) {
      SegmentList.X1[e] = t.X2[v];
      SegmentList.Y1[e] = t.Y2[v];
    } else {
      SegmentList.X1[e] = t.X1[v];
      SegmentList.Y1[e] = t.Y1[v];
    }
    v = t.Param[v];
  }
}

}  // namespace

bool ReadElementBaseLines(int64_t n, ElementBaseLines& out) {
  const auto& t = ElementTable;
  if (n < 1 || !t.IsRef(n + 3)) return false;

  // Element code: group code from Ref, remainder from SubCode.
  const int32_t r = t.Ref[n];
  const double q = VbRound(r / 10.0);
  const double d = r - 10 * q;
  out.Code = VbRoundInt32(1000 * d + 100 * q + t.SubCode[n]);  // held in range for stored codes out of it

  // Corner: B is the end of row n that row n + 1 starts or ends at.
  const int64_t next = n + 1;
  const bool secondAtCorner = (Near(t.X2[n], t.X1[next]) && Near(t.Y2[n], t.Y1[next])) ||
                              (Near(t.X2[n], t.X2[next]) && Near(t.Y2[n], t.Y2[next]));
  const int64_t o = n + 2;
  if (secondAtCorner) {
    out.Ax = t.X1[n], out.Ay = t.Y1[n], out.Bx = t.X2[n], out.By = t.Y2[n];
    out.Cx = t.X2[o], out.Cy = t.Y2[o], out.Dx = t.X1[o], out.Dy = t.Y1[o];
  } else {
    out.Ax = t.X2[n], out.Ay = t.Y2[n], out.Bx = t.X1[n], out.By = t.Y1[n];
    out.Cx = t.X1[o], out.Cy = t.Y1[o], out.Dx = t.X2[o], out.Dy = t.Y2[o];
  }

  const double phi = (Near(out.Ax, out.Bx) && Near(out.Ay, out.By))
                         ? 90.0
                         : SegmentAngle(out.Ax, out.Ay, out.Bx, out.By);
  out.Thickness = std::fabs(CosDeg(-phi) * (static_cast<double>(out.Ay) - out.Cy) -
                            SinDeg(-phi) * (static_cast<double>(out.Ax) - out.Cx));
  out.Kind = t.Kind[n];

  SegmentList.X1[1] = out.Ax, SegmentList.Y1[1] = out.Ay;
  SegmentList.X1[2] = out.Bx, SegmentList.Y1[2] = out.By;
  SegmentList.X1[11] = out.Cx, SegmentList.Y1[11] = out.Cy;
  SegmentList.X1[12] = out.Dx, SegmentList.Y1[12] = out.Dy;
  ReadPointChain(n, t.Param[n + 2], 3);
  ReadPointChain(n, t.Param[n + 3], 13);
  return true;
}

}  // namespace base_lines_detail
}  // namespace vovida
