// A twisted ("windschief") roof face between two profile marks: the pair of marks, the fan of a pair
// whose directions differ, the face's corners when they are parallel, and its height at a plan point.
// Plan points are in the coordinates of the floor plan's rows; a mark keeps its plan y negated.
#pragma once
#include <cstdint>

#include "model/element_table.h"
#include "model/record_chains.h"

namespace vovida {
namespace twisted_face {

inline constexpr int32_t MarkKind = 231;

struct Point {
  double x = 0, y = 0;
};
inline Point Plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point Scale(Point a, double s) { return {a.x * s, a.y * s}; }
inline double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double Length(Point a);
// The plan direction of angle a (degrees) and its normal.
Point U(double a);
Point N(double a);
// The point at distance d from p along direction a.
inline Point Along(Point p, double a, double d) { return Plus(p, Scale(U(a), d)); }
// The direction angle from p to q (degrees, in the sense of U).
double AngleTo(Point p, Point q);

int32_t RowOf(float v);
// Rounded to a whole number, halves to even.
int32_t RoundHalfEven(double v);

// One profile line read as two ends (profile distance, height) by the side rules of the mark.
struct Line {
  double d1 = 0, h1 = 0, d2 = 0, h2 = 0;
};

struct Mark {
  int32_t row = 0, rafter = 0;
  Point at;        // the mark's plan point
  double a = 0;    // its direction
  double ref = 0;  // the profile's reference x
  bool positive = true;
  Line face;       // the face line (rafter row - 5)
};

struct Pair {
  Mark P, Q;  // the twisted-face mark and its source mark
  bool parallel = true;
};

// Reads profile row `row` as a line of the mark m.
Line ReadLine(const Mark& m, int32_t row);
// The pair whose twisted-face mark is p; false when it is not usable (p - 1 or p not a mark, an owner
// of the pair 0).
bool ReadPair(int32_t p, Pair& out);

struct Fan {
  Point I;  // the fan point
  double rP = 0, rQ = 0, span = 0, mean = 0, step = 0;
  int32_t n = 0;
};
// The fan of a pair whose directions differ. False when the marks' lines are parallel (directions
// about 180 degrees apart): such a pair has no fan. A span smaller than half the nominal step still
// gets one step.
bool BuildFan(const Pair& pair, Fan& f);
// The fan's ray angle for the point q, wrapped around the mean direction, as a fraction of the span.
double FanFraction(const Pair& pair, const Fan& f, Point q);
// The height of the fanned face at q. False when the cross line there is shorter than 0.0001.
bool FanHeight(const Pair& pair, const Fan& f, Point q, double& h);

// The corners of a parallel face C1 to C4 (the mark nearer along the normal first) with the
// heights of its corners.
struct Corners {
  Point c[4];
  double h[4] = {0, 0, 0, 0};
  Mark m1, m2;
};
Corners ParallelCorners(const Pair& pair);
// The height of a parallel face at q (bilinear along the mark direction); c1, c2 two corners of the
// face. False for a degenerate edge or cross line.
bool ParallelHeight(const Pair& pair, Point q, double& h, Point& c1, Point& c2);

// The standard chain walk, for the rows of any chain.
template <class Fn>
void WalkChainRows(int32_t head, int32_t oldest, Fn&& fn) {
  WalkChain(head, oldest, fn);
}

// One rafter on the face at the plan point (a1, a2) (parallel pair) or at the current point of the
// rafter tool (fanned pair; a1 to a3 come back as the last point computed), width PickedHeight.
void TwistedFaceRafter(const Pair& pair, float& a1, float& a2, float& a3, float& a4);

}  // namespace twisted_face

// The members of a twisted face (modes 5 rafter at a point, 6 purlins, 7 aim of the rafter tool);
// the arguments as ProfileMarkGeometryOps takes them, a1 a plan x or a count.
void TwistedFaceMembers(float& a1, float& a2, float& a3, float& a4, int32_t& mode);

}  // namespace vovida
