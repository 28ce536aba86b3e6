// What the painters of the plan passes share: the per-pass values (printer factor F, scale
// denominator M, text unit u), a record's frame (its points, direction t and right-hand normal n
// scaled to text units) and small helpers that hand points to the primitives in plot coordinates.
#pragma once
#include <cstdint>

#include "drawing/plot_line.h"

namespace vovida {

struct PlanPassValues {
  double F = 1;  // printer factor of the device-context printer pass, else 1
  double M = 50; // scale denominator of the pass
  double u = 0;  // text unit: model metres per text unit
};
inline PlanPassValues PlanPass;

// A plan point (model x, model y up).
struct PlanPoint {
  double x = 0, y = 0;
  PlanPoint operator+(PlanPoint o) const { return {x + o.x, y + o.y}; }
  PlanPoint operator-(PlanPoint o) const { return {x - o.x, y - o.y}; }
  PlanPoint operator*(double k) const { return {x * k, y * k}; }
};

// A record's frame: its first point, direction t = (cos A, sin A) and right-hand normal
// n = (sin A, -cos A), both as unit vectors and scaled by the text unit (tu, nu).
struct RecordFrame {
  PlanPoint P1, t, n, tu, nu;
  double A = 0, u = 0;
  int32_t colour = 0;
};
RecordFrame FrameOfRecord(int32_t row);

// A number of the painters: at a plan point, angle, value, mode, colour.
void PlanNumber(PlanPoint p, double angle, float value, int32_t mode, int32_t colour);

// The segment between two plan points as the primitives take it (y negated).
inline PlotSegment Seg(PlanPoint a, PlanPoint b) {
  return {static_cast<float>(a.x), static_cast<float>(-a.y), static_cast<float>(b.x), static_cast<float>(-b.y)};
}

// Sets up PlanPass for a pass (F, M, PlotTextScale, u) as the plan pass does; used by the label
// and symbol walks when they run on their own.
void SetUpPlanPassScale();

// The painters of each group of kinds; each takes the row and returns true when it knows the kind.
bool PaintDimensionRecord(int32_t row, bool firstWalk);
bool PaintProfileMarkRecord(int32_t row);
bool PaintPlanSymbolRecord(int32_t row);

// A hit entry of the plan painters: appended only when PrintMode < 4, the list has room and the
// plot point lies strictly inside the clip rectangle (clipTest), at its window position.
void AddPlanHit(int32_t row, double plotX, double plotY, bool clipTest);

// Walks the drawing chain of the current overlay as the passes do: from LineChainLast (or
// OpArg10 in PrintMode 3 and 6, one row only), through Link, at most Capacity steps, once into
// the upper zone's drawing chain (never for overlay 1 unless alwaysJump). visit(row) per row.
template <class F>
void WalkDrawingChain(bool alwaysJump, bool firstWalkEnd, F&& visit);

}  // namespace vovida

#include "drawing/plan_walk.inl"
