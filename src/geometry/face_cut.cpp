#include "geometry/face_cut.h"

#include <cmath>
#include <utility>

#include "state/picture_registers.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_block.h"
#include "geometry/member_parts.h"
#include "model/element_table.h"
#include "geometry/line_geometry.h"
#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "base/trig.h"
#include "base/vb_math.h"

namespace vovida {

bool CutRowPlane(int32_t r, double w, double h, double reach, LocalCutPlane& out) {
  const auto& t = ElementTable;
  return CutPlaneFromValues(t.X1[r], t.Z1[r], t.X2[r], t.Y2[r], w, h, reach, out);
}

bool CutPlaneFromValues(double x1, double z1, double x2, double y2, double w, double h, double reach,
                        LocalCutPlane& out) {
  const bool machining = InsertMode == 12;
  if (std::fabs(x2) < 0.001) {
    if (std::fabs(y2) < 0.0001) return false;
    out.p1 = {0, 0, -z1};
    out.p2 = {0, -w, -z1 - w * TanDeg(90.0 - y2)};
    out.p3 = {1, 0, -z1};
    // The reference point one unit above or below the plane, on the side that is cut away.
    out.q = out.p1 + Vector3{0, 0, y2 > 0 ? 1.0 : -1.0};
    if (machining) {
      const Vector3 shift{0, 0, y2 > 0 ? -0.0002 : 0.0002};
      out.p1 = out.p1 + shift, out.p2 = out.p2 + shift, out.p3 = out.p3 + shift;
    }
    return true;
  }
  out.p1 = {x1, 0, 0};
  out.p2 = {x1 + h * TanDeg(90.0 - y2), 0, -h};
  out.p3 = out.p2 + Vector3{w * TanDeg(90.0 - x2), -w, 0};
  out.q = {x2 > 0 ? x1 + reach : x1 - reach, 0, 0};
  if (machining) {
    const Vector3 shift{x2 > 0 ? -0.0002 : 0.0002, 0, 0};
    out.p1 = out.p1 + shift, out.p2 = out.p2 + shift, out.p3 = out.p3 + shift;
  }
  return true;
}

namespace face_cut_detail {

inline constexpr int32_t FaceZone = 1001;       // the face in 2D, the first point repeated
inline constexpr int32_t ResultZone = 2001;     // the result in 2D
inline constexpr int32_t CrossingZone = 4001;   // crossing points of one edge (4001, 4002)
inline constexpr int32_t AugmentedZone = 5001;  // the polygon with its crossing points
inline constexpr int32_t MaxPoints = 999;
inline constexpr double Eps = 0.00001;
inline constexpr double Tol = 0.0001;

struct Frame2D {
  Vector3 x, d, eb;  // origin, the two in-face directions
};

Vector3 LocalPoint(int32_t k) {
  const auto& b = PointBuffer;
  return {b.Code[k], b.Attr1[k], b.Attr2[k]};
}

double A(int32_t k) { return PointBuffer.Code[k]; }
double B(int32_t k) { return PointBuffer.Attr1[k]; }

void Put2D(int32_t k, double a, double b) {
  PointBuffer.Code[k] = static_cast<float>(a);
  PointBuffer.Attr1[k] = static_cast<float>(b);
}

// Writes the result in the result zone back to 3D into entries 1 onwards.
void StoreResult(const Frame2D& f, int32_t count) {
  auto& b = PointBuffer;
  for (int32_t i = 0; i < count; ++i) {
    const double a = A(ResultZone + i), bb = B(ResultZone + i);
    const Vector3 p = f.x - a * f.d - bb * f.eb;
    b.Code[1 + i] = static_cast<float>(p.x);
    b.Attr1[1 + i] = static_cast<float>(p.y);
    b.Attr2[1 + i] = static_cast<float>(p.z);
  }
  b.Count = count;
}

// The single-plane cut of the face held in 2D in the face zone (points 1 to n at FaceZone + k - 1):
// the part with b above Eps stays.
void SinglePlaneCut(const Frame2D& f, int32_t n) {
  int32_t count = 0;
  auto add = [&](double a, double b) { Put2D(ResultZone + count++, a, b); };
  auto a = [](int32_t k) { return A(FaceZone + k - 1); };
  auto b = [](int32_t k) { return B(FaceZone + k - 1); };
  bool inside = false, firstTaken = false;
  if (!(b(1) < Eps && b(n) < Eps) && b(1) > Eps) {
    add(a(1), b(1));
    inside = true;
    firstTaken = true;
  }
  for (int32_t k = 2; k <= n; ++k) {
    const double bp = b(k - 1), bk = b(k);
    if (bp < Eps && bk < Eps) {
      inside = false;
    } else if (bp > Eps && bk > Eps) {
      if (!inside) {
        add(a(k - 1), bp);
        inside = true;
      }
      add(a(k), bk);
    } else {
      add(a(k - 1) - (bp - Eps) / (bp - bk) * (a(k - 1) - a(k)), 0);
      if (!inside) {
        inside = true;
        add(a(k), bk);
      } else if (bk > Eps) {
        add(a(k), bk);
      }
    }
  }
  // The closing edge from point n to point 1.
  const double bn = b(n), b1 = b(1);
  if (!(bn < Eps && b1 < Eps)) {
    bool end = false;
    if (bn > Eps && b1 > Eps) {
      if (!inside) {
        add(a(n), bn);
        inside = true;
      }
    } else {
      add(a(n) - (a(n) - a(1)) * bn / (bn - b1), 0);
      if (inside && !(b1 > Eps)) {
        end = true;
      } else {
        inside = true;
      }
    }
    if (!end && !firstTaken) add(a(1), b1);
  }
  StoreResult(f, count);
}

// The second plane's trace in the face and its side function t (kept side t < 0).
struct SecondTrace {
  bool strip;
  double c, a0, s, sigma;
  double A1, B1, A2, B2;
  double T(double a, double b) const { return strip ? sigma * (c - b) : sigma * (a - s * b - a0); }
  // Position across the trace: b for a strip, a - s b for a wedge.
  double G(double a, double b) const { return strip ? b : a - s * b; }
  double G0() const { return strip ? c : a0; }
};

// Point label: +1 kept, -1 inside the removed wedge, 0 on its boundary.
int Label(const SecondTrace& s, double a, double b) {
  const double t = s.T(a, b);
  if (b > Tol) return 1;
  if (b < -Tol) return t > Tol ? -1 : t < -Tol ? 1 : 0;
  return t < -Tol ? 1 : 0;
}

int TestLabelSingle(const SecondTrace& s, double a, double b) {
  const double t = s.T(a, b);
  if (b > Tol || t < Tol) return 1;
  if (b < -Tol && t > -Tol) return -1;
  return 0;
}
int TestLabelLater(const SecondTrace& s, double a, double b) {
  const double t = s.T(a, b);
  if (b > Tol || t < -Tol) return 1;
  if (b < -Tol && t > Tol) return -1;
  return 0;
}

// The two-plane cut: the face keeps every point that the first plane (trace b = 0, kept b > 0) or
// the second plane (row r + 1) keeps.
void TwoPlaneCut(const Frame2D& f, int32_t n, int32_t r, double w, double h, const Vector3& f1,
                 const Vector3& f2, const Vector3& f3) {
  LocalCutPlane second;
  const bool haveSecond = ElementTable.IsRef(static_cast<int64_t>(r) + 1) && CutRowPlane(r + 1, w, h, 1.0, second);
  MemberCutState = 0;
  Vector3 l1a{}, l1b{}, l2a{}, l2b{};
  const int flag =
      haveSecond ? PlanesLine(second.p1, second.p2, second.p3, second.q, f1, f2, f3, l1a, l1b, l2a, l2b) : 1;
  if (flag != 0) {
    Vector3 nn{};
    if (haveSecond) {
      OrientedNormal(second.p1, second.p2, second.p3, second.q, nn);
      if (Dot(nn, f1 - second.p1) < 0) return;  // the face lies on the kept side of the second plane
    }
    SinglePlaneCut(f, n);
    return;
  }
  auto to2d = [&](const Vector3& p, double& a, double& b) {
    a = Dot(f.d, f.x - p);
    b = Dot(f.eb, f.x - p);
  };
  SecondTrace s{};
  double a3 = 0, b3 = 0;
  to2d(l1a, s.A1, s.B1);
  to2d(l1b, s.A2, s.B2);
  to2d(l2a, a3, b3);
  if (std::fabs(s.B1 - s.B2) < Tol) {
    s.strip = true;
    s.c = s.B1;
    s.sigma = b3 < s.B1 ? 1 : -1;
  } else {
    s.strip = false;
    s.a0 = s.A1 - (s.A1 - s.A2) * s.B1 / (s.B1 - s.B2);
    s.s = (s.A2 - s.A1) / (s.B2 - s.B1);
    s.sigma = a3 - s.s * b3 > s.a0 ? 1 : -1;
  }
  const double merge = s.strip ? 0.0001 : 0.001;
  const double traceAngle = SegmentAngle(s.A1, s.B1, s.A2, s.B2);

  // 7. The augmented polygon.
  auto pa = [](int32_t k) { return A(FaceZone + k - 1); };
  auto pbv = [](int32_t k) { return B(FaceZone + k - 1); };
  int32_t m = 0;
  auto push = [&](double a, double b) { Put2D(AugmentedZone + m++, a, b); };
  push(pa(1), pbv(1));
  for (int32_t k = 2; k <= n + 1; ++k) {
    const int32_t kk = k == n + 1 ? 1 : k;
    const double ap = pa(k - 1), bp = pbv(k - 1), ak = pa(kk), bk = pbv(kk);
    double cx[2], cy[2];
    int nc = 0;
    if ((bp < -Tol && bk > Tol) || (bp > Tol && bk < -Tol)) {
      cx[nc] = ap - (ap - ak) * bp / (bp - bk);
      cy[nc++] = 0;
    }
    const double g0 = s.G0(), gp = s.G(ap, bp), gk = s.G(ak, bk);
    if ((gp > g0 + Tol && gk < g0 - Tol) || (gp < g0 - Tol && gk > g0 + Tol)) {
      double x = 0, y = 0;
      bool found = true;
      if (s.strip) {
        x = ap - (bp - s.c) / (bp - bk) * (ap - ak);
        y = s.c;
      } else {
        int parallel = 0;
        IntersectLinesByAngle(s.A1, s.B1, traceAngle, ak, bk, SegmentAngle(ak, bk, ap, bp), parallel, y, x);
        found = parallel == 0;
      }
      if (found) {
        if (nc == 1 && std::fabs(x - cx[0]) < merge && std::fabs(y - cy[0]) < merge) {
          // the same point as the first crossing
        } else {
          cx[nc] = x;
          cy[nc++] = y;
        }
      }
    }
    for (int i = 0; i < nc; ++i) Put2D(CrossingZone + i, cx[i], cy[i]);
    auto mid = [](double x1, double y1, double x2, double y2, int (*fn)(const SecondTrace&, double, double),
                  const SecondTrace& st) { return fn(st, (x1 + x2) / 2, (y1 + y2) / 2); };
    if (nc == 1) {
      const int l1 = mid(cx[0], cy[0], ak, bk, TestLabelSingle, s);
      const int l2 = mid(cx[0], cy[0], ap, bp, TestLabelSingle, s);
      if (l1 * l2 == -1) push(cx[0], cy[0]);
    } else if (nc == 2) {
      auto dist2 = [&](int i) { return (cx[i] - ap) * (cx[i] - ap) + (cy[i] - bp) * (cy[i] - bp); };
      if (dist2(1) < dist2(0)) {
        std::swap(cx[0], cx[1]);
        std::swap(cy[0], cy[1]);
      }
      // The part before the first crossing is labelled like the others: kept when either plane
      // keeps it. (Kept only when both keep it would drop the first crossing of an edge that runs
      // from the part only the first plane keeps into the removed wedge.)
      const int m1 = mid(ap, bp, cx[0], cy[0], TestLabelLater, s);
      const int m2 = mid(cx[0], cy[0], cx[1], cy[1], TestLabelLater, s);
      const int m3 = mid(cx[1], cy[1], ak, bk, TestLabelLater, s);
      if (m1 * m2 == -1) push(cx[0], cy[0]);
      if (m2 * m3 == -1) push(cx[1], cy[1]);
    }
    if (k <= n) push(ak, bk);
  }

  auto ga = [](int32_t k) { return A(AugmentedZone + k - 1); };
  auto gb = [](int32_t k) { return B(AugmentedZone + k - 1); };
  for (int32_t k = 1; k <= m; ++k) {
    PointBuffer.Attr3[AugmentedZone + k - 1] = static_cast<float>(Label(s, ga(k), gb(k)));
  }
  auto lab = [](int32_t k) { return static_cast<int>(PointBuffer.Attr3[AugmentedZone + k - 1]); };

  int32_t count = 0;
  auto add = [&](double a, double b) { Put2D(ResultZone + count++, a, b); };
  if (s.strip) {
    // 9. Strip: the runs of points whose labels are 0 or more.
    bool run = false;
    const bool ends = !(lab(1) <= 0 && lab(m) <= 0);
    if (ends && lab(1) >= 0) {
      add(ga(1), gb(1));
      run = true;
    }
    for (int32_t k = 2; k <= m; ++k) {
      if (lab(k - 1) <= 0 && lab(k) <= 0) {
        run = false;
      } else if (lab(k - 1) >= 0 && lab(k) >= 0) {
        if (!run) {
          add(ga(k - 1), gb(k - 1));
          run = true;
        }
        add(ga(k), gb(k));
      }
    }
    if (ends && lab(1) >= 0 && lab(m) >= 0 && !run) add(ga(m), gb(m));
  } else {
    // 10. Wedge: the points at the kept edges, with the corner (a0, 0) across a gap.
    Put2D(AugmentedZone + m, ga(1), gb(1));
    auto edgeLabel = [&](int32_t j) {
      const int32_t jj = j == 0 ? m : j;
      const int32_t next = jj == m ? 1 : jj + 1;
      return Label(s, (ga(jj) + ga(next)) / 2, (gb(jj) + gb(next)) / 2);
    };
    int32_t lastIndex = 0, firstIndex = 0;
    auto cornerBetween = [&](double ax, double ay, double bx, double by) {
      const bool onA = std::fabs(ay) < 0.0002, onB = std::fabs(by) < 0.0002;
      auto atCorner = [&](double x, double y) {
        return std::fabs(x - s.a0) < 0.0002 && std::fabs(y) < 0.0002;
      };
      return onA != onB && !(atCorner(ax, ay) && atCorner(bx, by));
    };
    for (int32_t k = 1; k <= m; ++k) {
      const int ek = edgeLabel(k), ep = edgeLabel(k - 1);
      if (ek > 0 || ep > 0) {
        // A gap over removed edges, or one removed edge between two crossings, goes round the
        // wedge's corner.
        if (count > 0 && ep <= 0 && (lastIndex != k - 1 || ep < 0) &&
            cornerBetween(A(ResultZone + count - 1), B(ResultZone + count - 1), ga(k), gb(k))) {
          add(s.a0, 0);
          lastIndex = 0;
        }
        add(ga(k), gb(k));
        if (firstIndex == 0 && count == 1) firstIndex = k;
        lastIndex = k;
      }
    }
    if (count > 1 && (edgeLabel(m) <= 0 || firstIndex != 1 || lastIndex != m) &&
        cornerBetween(A(ResultZone + count - 1), B(ResultZone + count - 1), A(ResultZone), B(ResultZone))) {
      add(s.a0, 0);
    }
  }
  if (count < 3) {
    PointBuffer.Count = 0;
    return;
  }
  StoreResult(f, count);
}

}  // namespace face_cut_detail

void ComputeMemberBody3D(int32_t& r, double w, double h, int32_t side) {
  using namespace face_cut_detail;
  auto& pb = PointBuffer;
  const auto& t = ElementTable;
  if (pb.Count < 2 || !t.IsRef(r)) return;
  if (side == 0 && t.SubCode[r] == MemberSubRowCode::TwoPlaneCutB) return;
  if (t.State[r] == StateDeleted) return;
  const int32_t n = pb.Count;
  if (n > MaxPoints) {
    MemberCutState = 1;
    return;
  }
  LocalCutPlane cut;
  if (!CutRowPlane(r, w, h, 10.0, cut)) return;
  const Vector3 origin{};
  Vector3 nc{};
  int flag = PlaneNormal(cut.p1, cut.p2, cut.p3, nc);
  MemberCutState = static_cast<int16_t>(flag);
  if (flag == 1) return;
  double q = Dot(nc, cut.p1 - cut.q);

  // The face plane: the first three points, else the first points that span it.
  Vector3 f1 = LocalPoint(1), f2 = LocalPoint(2), f3 = LocalPoint(3 <= n ? 3 : 2);
  Vector3 nf{};
  int fflag = n >= 3 ? PlaneNormal(f1, f2, f3, nf) : 1;
  if (fflag != 0) {
    int32_t k2 = 0, k3 = 0;
    for (int32_t k = 2; k <= n && k2 == 0; ++k)
      if (Length(LocalPoint(k) - f1) > 0.0005) k2 = k;
    if (k2 != 0) {
      f2 = LocalPoint(k2);
      const Vector3 dir = Unit(f2 - f1);
      for (int32_t k = k2 + 1; k <= n && k3 == 0; ++k) {
        const Vector3 off = LocalPoint(k) - f1;
        if (Length(off - Dot(off, dir) * dir) > 0.0005) k3 = k;
      }
    }
    if (k3 == 0) {
      MemberCutState = 1;
      return;
    }
    f3 = LocalPoint(k3);
    fflag = PlaneNormal(f1, f2, f3, nf);
    if (fflag == 1) {
      MemberCutState = 1;
      return;
    }
  }
  Vector3 d{};
  int dflag = PlaneNormal(nc, origin, nf, d);
  bool singleHandOver = false;
  if (dflag == 1 || dflag == 2) {
    const double v = Dot(nc, cut.p1 - f1);
    const bool sameSide = (q < Tol && v < Tol) || (q > -Tol && v > -Tol);
    if (std::fabs(v) <= 0.00011) {
      MemberCutState = 2;
      return;
    }
    if (t.SubCode[r] == MemberSubRowCode::TwoPlaneCutA && sameSide) {
      // The first plane takes the face away: the second plane of the pair decides.
      const int64_t next = static_cast<int64_t>(VbRoundInt32(OpArg3)) + 1;
      if (next < 1 || next > PartListCount || !t.IsRef(t.Mark[next])) return;
      r = t.Mark[next];
      if (!CutRowPlane(r, w, h, 10.0, cut)) return;
      nc = {};
      flag = PlaneNormal(cut.p1, cut.p2, cut.p3, nc);
      MemberCutState = static_cast<int16_t>(flag);
      if (flag == 1) {
        MemberCutState = 1;
        return;
      }
      q = Dot(nc, cut.p1 - cut.q);
      d = {};
      dflag = PlaneNormal(nc, origin, nf, d);
      if (dflag != 0) return;  // parallel to this plane too: the face stays whole
      singleHandOver = true;
    } else {
      if (side == 0 ? sameSide : !sameSide) pb.Count = 0;
      MemberCutState = 2;
      return;
    }
  }

  // 7. The frame of the face: X on the line where the cut meets it, d along that line, eb across.
  Frame2D fr;
  fr.d = d;
  Vector3 ea{};
  PlaneNormal(d, origin, nc, ea);
  PlaneNormal(d, origin, nf, fr.eb);
  LinePlanePoint(f1, f2, f3, cut.p1, cut.p1 + ea, fr.x);
  Vector3 y{};
  const Vector3 pq = cut.p1 - q * nc;
  LinePlanePoint(f1, f2, f3, pq, pq + ea, y);
  const double l = Dot(fr.eb, fr.x - y);
  if ((side == 0 && l > 0) || (side != 0 && l < 0)) fr.eb = -fr.eb;

  // 8. The face in 2D, the first point repeated after the last.
  for (int32_t k = 1; k <= n; ++k) {
    const Vector3 p = LocalPoint(k);
    Put2D(FaceZone + k - 1, Dot(fr.d, fr.x - p), Dot(fr.eb, fr.x - p));
  }
  Put2D(FaceZone + n, A(FaceZone), B(FaceZone));

  if (side == 0 && !singleHandOver && t.SubCode[r] == MemberSubRowCode::TwoPlaneCutA) {
    TwoPlaneCut(fr, n, r, w, h, f1, f2, f3);
    return;
  }
  SinglePlaneCut(fr, n);
}

}  // namespace vovida
