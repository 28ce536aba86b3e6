#include "geometry/line_geometry.h"

#include <cmath>

#include "state/drawing_window_state.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "model/upcalls.h"
#include "state/view_state.h"

namespace vovida {
namespace line_geometry_detail {

bool IntersectLines2D(double px, double py, double dx, double dy, double qx, double qy, double ex,
                      double ey, double& x, double& y) {
  // Offsets of Q and Q + E from line 1, scaled by the length of (dx, dy); their difference is the
  // cross product of the two directions.
  const double d1 = dy * (px - qx) - dx * (py - qy);
  const double d2 = dy * (px - (qx + ex)) - dx * (py - (qy + ey));
  if (std::fabs(d1 - d2) < 0.0001) return false;
  const double t = d1 / (d1 - d2);
  x = qx - t * (qx - (qx + ex));
  y = qy - t * (qy - (qy + ey));
  return true;
}

namespace {
// Folds an angle into the band -89.99 .. 90.01 (at most ten half turns each way).
double FoldAngle(double a) {
  if (a > 90) {
    for (int i = 0; i < 10; ++i) {
      a -= 180;
      if (a < 90.001) break;
    }
  }
  if (a < -89.99) {
    for (int i = 0; i < 10; ++i) {
      a += 180;
      if (a > -89.99) break;
    }
  }
  return a;
}
}  // namespace

bool IntersectLinesByAngle(double x1, double y1, double a1, double x2, double y2, double a2,
                           double& x, double& y) {
  a1 = FoldAngle(a1);
  a2 = FoldAngle(a2);
  if (std::fabs(a1 - a2) < 0.001) return false;
  if (std::fabs(a1 - 90) < 0.001) {
    x = x1;
    y = y2 + TanDeg(a2) * (x2 - x1);
    return true;
  }
  if (std::fabs(a2 - 90) < 0.001) {
    x = x2;
    y = y1 + TanDeg(a1) * (x1 - x2);
    return true;
  }
  const double m1 = TanDeg(-a1);
  const double m2 = TanDeg(-a2);
  x = ((y1 - y2) + m2 * x2 - m1 * x1) / (m2 - m1);
  y = y1 + m1 * (x - x1);
  return true;
}

bool ProjectPointOntoRecordLine(int64_t n, double px, double py, double& x, double& y) {
  if (!ElementTable.IsRef(n)) return false;
  const float a = ElementTable.Angle[n];
  // The tolerance is compared in single precision, as the angle is stored.
  if (std::fabs(a - 90.0f) < 0.0001f) {
    x = ElementTable.X1[n];
    y = py;
    return true;
  }
  if (std::fabs(a) < 0.0001f) {
    x = px;
    y = ElementTable.Y1[n];
    return true;
  }
  const double m = TanDeg(-a);         // slope of the row
  const double k = TanDeg(90.0f - a);  // slope of the perpendicular
  const double x2 = ElementTable.X2[n];
  const double y2 = ElementTable.Y2[n];
  x = ((y2 - py) + k * px - m * x2) / (k - m);
  y = y2 + m * (x - x2);
  return true;
}

RecordLinesResult IntersectRecordLines(int64_t n, int64_t m, double& x, double& y) {
  // A row number outside the table names no line: no point.
  if (!ElementTable.IsRef(n) || !ElementTable.IsRef(m)) return RecordLinesResult::NoPoint;
  const auto& t = ElementTable;
  const bool nArc = t.Kind[n] == ElementKind::Arc;
  const bool mArc = t.Kind[m] == ElementKind::Arc;
  if (mArc && !nArc) {
    // Line and circle.
    const double r = t.Angle[m];
    if (r < 0.0001) return RecordLinesResult::NoPoint;
    const double cx = t.X1[m], cy = t.Y1[m];
    double fx = 0, fy = 0;
    ProjectPointOntoRecordLine(n, cx, cy, fx, fy);
    const double d = PointDistance(cx, cy, fx, fy);
    if (d >= r - 0.0001) return RecordLinesResult::NoPoint;  // missed or only touched
    const double h = std::sqrt(r * r - d * d);
    const float an = t.Angle[n];
    const double ax = fx + CosDeg(an) * h, ay = fy - SinDeg(an) * h;
    const double bx = fx - CosDeg(an) * h, by = fy + SinDeg(an) * h;
    // The point of the last mouse release, in model units of the active view.
    const double scale = ViewScale;
    const double curX = (static_cast<double>(Mouse3DX) - ScreenRefX) / scale + ViewOriginX;
    const double curY = (static_cast<double>(Mouse3DY) - ScreenRefY) / scale + ViewOriginY;
    if (PointDistance(ax, ay, curX, curY) < PointDistance(bx, by, curX, curY)) {
      x = ax;
      y = ay;
    } else {
      x = bx;
      y = by;
    }
    return RecordLinesResult::CirclePoint;
  }
  if (mArc && nArc) return RecordLinesResult::NoPoint;

  // Two lines, whatever the kind of row n.
  const float an = t.Angle[n], am = t.Angle[m];
  if (std::fabs(static_cast<double>(an) - am) < 0.0001) return RecordLinesResult::NoPoint;
  int64_t v = 0, o = 0;
  if (std::fabs(static_cast<double>(an) - 90) < 0.0001) {
    v = n;
    o = m;
  } else if (std::fabs(static_cast<double>(am) - 90) < 0.0001) {
    v = m;
    o = n;
  }
  if (v != 0) {
    x = t.X1[v];
    y = t.Y1[o] + TanDeg(t.Angle[o]) * (t.X1[o] - x);
    return RecordLinesResult::Point;
  }
  const double mn = TanDeg(-an);
  const double mm = TanDeg(-am);
  const double x2n = t.X2[n], y2n = t.Y2[n], x2m = t.X2[m], y2m = t.Y2[m];
  x = ((y2n - y2m) + mm * x2m - mn * x2n) / (mm - mn);
  y = y2n + mn * (x - x2n);
  return RecordLinesResult::Point;
}

}  // namespace line_geometry_detail

namespace line_geometry_ops_detail {

void UnitDirection() {
  const double px = OpPoint1X, py = OpPoint1Y, qx = OpPoint2X, qy = OpPoint2Y;
  const double tol = OpArg2;
  OpArg1 = 0;
  const double len = PointDistance(px, py, qx, qy);
  if (len > tol) {
    OpPoint1X = static_cast<float>((qx - px) / len);
    OpPoint1Y = static_cast<float>((qy - py) / len);
    OpArg2 = static_cast<float>(len);
  } else {
    OpArg1 = 1;
    OpPoint1X = 1;
    OpPoint1Y = 0;
  }
}

void IntersectSegments() {
  const double p1x = OpPoint1X, p1y = OpPoint1Y, p2x = OpPoint2X, p2y = OpPoint2Y;
  const double q1x = OpPoint3X, q1y = OpPoint3Y, q2x = OpPoint4X, q2y = OpPoint4Y;
  const double tol = OpArg2;
  OpArg1 = 0;
  const double l1 = PointDistance(p1x, p1y, p2x, p2y);
  if (l1 <= tol) {
    OpArg1 = 1;
    OpPoint1X = static_cast<float>(p1x);
    OpPoint1Y = static_cast<float>(p1y);
    return;
  }
  const double ux = (p2x - p1x) / l1, uy = (p2y - p1y) / l1;
  OpArg5 = static_cast<float>(l1);
  const double l2 = PointDistance(q1x, q1y, q2x, q2y);
  if (l2 <= tol) {
    OpArg1 = 2;
    OpPoint1X = static_cast<float>(p1x);
    OpPoint1Y = static_cast<float>(p1y);
    return;
  }
  const double vx = (q2x - q1x) / l2, vy = (q2y - q1y) / l2;
  OpArg6 = static_cast<float>(l2);
  // With unit directions the difference is the sine of the angle between the lines.
  const double d1 = uy * (p1x - q1x) - ux * (p1y - q1y);
  const double d2 = uy * (p1x - (q1x + vx)) - ux * (p1y - (q1y + vy));
  if (std::fabs(d1 - d2) < tol) {
    OpArg1 = 3;
    return;
  }
  const double s = d1 / (d1 - d2);
  const double sx = q1x + s * vx, sy = q1y + s * vy;
  OpPoint1X = static_cast<float>(sx);
  OpPoint1Y = static_cast<float>(sy);
  const double along1 = ux * (sx - p1x) + uy * (sy - p1y);
  const double along2 = vx * (sx - q1x) + vy * (sy - q1y);
  OpArg2 = static_cast<float>(along1);
  OpArg3 = static_cast<float>(along2);
  OpPoint2X = static_cast<float>(ux);
  OpPoint2Y = static_cast<float>(uy);
  OpPoint4X = static_cast<float>(vx);
  OpPoint4Y = static_cast<float>(vy);
  OpArg4 = static_cast<float>(PointDistance(q1x, q1y, p1x, p1y));
  const bool onBoth = -tol < along1 && along1 < l1 + tol && -tol < along2 && along2 < l2 + tol;
  OpArg7 = onBoth ? 1.0f : 0.0f;
}

}  // namespace line_geometry_ops_detail

void VectorRegisterOps() {
  const float code = OpCode;
  if (code == 1) {
    line_geometry_ops_detail::UnitDirection();
  } else if (code == 2) {
    line_geometry_ops_detail::IntersectSegments();
  }
}

void DistanceToPlaneRegisters() {
  const double dx = static_cast<double>(OpPoint9X) - PlaneOriginX;
  const double dy = static_cast<double>(OpPoint9Y) - PlaneOriginY;
  const double dz = static_cast<double>(OpPoint9Z) - PlaneOriginZ;
  OpArg1 = static_cast<float>(dx * OpPoint10X + dy * OpPoint10Y + dz * OpPoint10Z);
}

}  // namespace vovida
