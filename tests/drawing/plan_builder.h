// Test builder of a small floor plan for the picking tests: rows written straight into the member
// chain of overlay 2 (newest first), and a view of 100 twips per model unit with the screen
// reference at the origin, so that a plan point (x, y) lies at (100 x, 100 y) twips.
#pragma once
#include <cstdint>

#include "base/trig.h"
#include "model/element_table.h"
#include "state/drawing_window_state.h"
#include "state/view_state.h"

namespace vovida::test {

inline void SetPlanView(float scale = 100) {
  ViewScale = scale;
  ViewOriginX = ViewOriginY = 0;
  ScreenRefX = ScreenRefY = 0;
  CurrentOverlay = 2;
}

// Appends a row to the member chain of an overlay (2 by default) and returns it. Lines are stored
// left to right with their direction angle.
inline int32_t AddRow(int32_t kind, float x1, float y1, float x2, float y2, int32_t overlay = 2) {
  auto& t = ElementTable;
  if (t.Count < 3) t.Count = 3;
  const int32_t r = ++t.Count;
  if (kind != 116 && (x1 > x2 || (x1 == x2 && y1 < y2))) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  t.X1[r] = x1;
  t.Y1[r] = y1;
  t.X2[r] = x2;
  t.Y2[r] = y2;
  t.Kind[r] = kind;
  t.State[r] = 1;
  if (kind != 116) t.Angle[r] = static_cast<float>(SegmentAngle(x1, y1, x2, y2));
  auto& o = OverlayTable;
  if (o.MemberChainTail[overlay] == 0) {
    o.MemberChainTail[overlay] = r;
    t.Link[r] = r;
  } else {
    t.Link[r] = o.MemberChainHead[overlay];
  }
  o.MemberChainHead[overlay] = r;
  return r;
}

inline int32_t AddLine(float x1, float y1, float x2, float y2, int32_t kind = 1) {
  return AddRow(kind, x1, y1, x2, y2);
}

// A circle or arc (kind 116): centre, radius, start and end angle in degrees.
inline int32_t AddCircle(float cx, float cy, float radius, float start = 0, float end = 360) {
  const int32_t r = AddRow(116, cx, cy, start, end);
  ElementTable.Angle[r] = radius;
  return r;
}

}  // namespace vovida::test
