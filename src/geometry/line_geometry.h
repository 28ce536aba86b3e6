// Plane line geometry: intersections of plan lines given by point and direction or by point and
// angle, the foot of the perpendicular onto the line of an element-table row, the meeting point of
// the lines of two rows, and the register operations for unit directions, segment intersections
// and plane distances.
//
// Angles are degrees in the sense of SegmentAngle: a line of angle A runs along (cos A, -sin A).
// The arithmetic is double precision. Outputs are the caller's variables; an output that an
// operation does not reach keeps its value, and the flags that report parallel lines or a missing
// point are only set on the failing paths, so callers clear them before the call.
#pragma once
#include <cstdint>

namespace vovida {

namespace line_geometry_detail {
// Each returns false on the failing path (parallel lines, no point) without touching x and y.
bool IntersectLines2D(double px, double py, double dx, double dy, double qx, double qy, double ex,
                      double ey, double& x, double& y);
bool IntersectLinesByAngle(double x1, double y1, double a1, double x2, double y2, double a2,
                           double& x, double& y);
bool ProjectPointOntoRecordLine(int64_t n, double px, double py, double& x, double& y);
enum class RecordLinesResult { Point, NoPoint, CirclePoint };
RecordLinesResult IntersectRecordLines(int64_t n, int64_t m, double& x, double& y);
}  // namespace line_geometry_detail

// Intersection of the line through (px, py) along (dx, dy) with the line through (qx, qy) along
// (ex, ey). Parallel (cross product of the directions below 0.0001): parallel = 1, x and y untouched.
template <class P, class Y, class X>
void IntersectLines2D(double px, double py, double dx, double dy, double qx, double qy, double ex,
                      double ey, P& parallel, Y& y, X& x) {
  double rx = 0, ry = 0;
  if (line_geometry_detail::IntersectLines2D(px, py, dx, dy, qx, qy, ex, ey, rx, ry)) {
    y = static_cast<Y>(ry);
    x = static_cast<X>(rx);
  } else {
    parallel = static_cast<P>(1);
  }
}

// Intersection of the line through (x1, y1) at angle a1 with the line through (x2, y2) at a2. The
// angles are first folded into the band -89.99 .. 90.01; equal within 0.001 means parallel.
template <class P, class Y, class X>
void IntersectLinesByAngle(double x1, double y1, double a1, double x2, double y2, double a2,
                           P& parallel, Y& y, X& x) {
  double rx = 0, ry = 0;
  if (line_geometry_detail::IntersectLinesByAngle(x1, y1, a1, x2, y2, a2, rx, ry)) {
    y = static_cast<Y>(ry);
    x = static_cast<X>(rx);
  } else {
    parallel = static_cast<P>(1);
  }
}

// Foot of the perpendicular from (px, py) onto the line of row n (its points and its Angle). A row
// number outside the table leaves x and y as they were.
template <class X, class Y>
void ProjectPointOntoRecordLine(int64_t n, double px, double py, X& x, Y& y) {
  double rx = 0, ry = 0;
  if (line_geometry_detail::ProjectPointOntoRecordLine(n, px, py, rx, ry)) {
    x = static_cast<X>(rx);
    y = static_cast<Y>(ry);
  }
}

// Meeting point of the lines of rows n and m. A row m of kind 116 (an arc) counts as its whole
// circle: of the two crossings the one nearer to the point of the last mouse release is taken.
// flag = 1 when there is no point (parallel lines, a missed circle, two circles, or a row number
// outside the table); on the two-line paths that find a point the flag is not written.
template <class F, class Y, class X>
void IntersectRecordLines(int64_t n, int64_t m, F& flag, Y& y, X& x) {
  double rx = 0, ry = 0;
  using R = line_geometry_detail::RecordLinesResult;
  const R r = line_geometry_detail::IntersectRecordLines(n, m, rx, ry);
  if (r == R::NoPoint) {
    flag = static_cast<F>(1);
    return;
  }
  if (r == R::CirclePoint) flag = static_cast<F>(0);  // the circle path clears it on success
  y = static_cast<Y>(ry);
  x = static_cast<X>(rx);
}

// The same procedure under its other name.
template <class F, class Y, class X>
void DistancePointToRecordLine(int64_t n, int64_t m, F& flag, Y& y, X& x) {
  IntersectRecordLines(n, m, flag, y, x);
}

// Register operations by OpCode:
//  1: unit direction from OpPoint1 (P) to OpPoint2 (Q) with the tolerance OpArg2. OpArg1 = 0 and
//     OpPoint1X/Y the unit vector, OpArg2 the length; a length not above the tolerance gives
//     OpArg1 = 1 and the vector (1, 0), OpArg2 keeping the tolerance.
//  2: intersection of the segments OpPoint1-OpPoint2 and OpPoint3-OpPoint4 (x, y) with the
//     tolerance OpArg2. OpArg1: 0 found, 1 first segment too short, 2 second too short, 3
//     parallel. Found: OpPoint1X/Y the point, OpArg2/OpArg3 its positions along the segments,
//     OpArg4 the distance of the two start points, OpArg5/OpArg6 the segment lengths, OpArg7 1
//     when the point lies on both segments (ends within the tolerance), OpPoint2X/Y and
//     OpPoint4X/Y the unit directions.
// Other codes change nothing.
void VectorRegisterOps();

// OpArg1 = (OpPoint9 - PlaneOrigin) . OpPoint10: the signed distance of the point OpPoint9 from the
// plane through PlaneOriginX/Y/Z with the unit normal OpPoint10.
void DistanceToPlaneRegisters();

}  // namespace vovida
