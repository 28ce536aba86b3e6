// The region fills of a redraw: everything of the current overlay that the plan drawing of the
// drawing rows does not draw. The plain fill (below zoom ratio 5) hands polygons to the window in
// pixels as they are; the zoomed fill (zoom ratio 5 and above, and the print preview) clips every
// polygon and line to the visible rectangle first.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/element_polygon.h"
#include "platform/color.h"
#include "platform/zero_memory.h"

namespace vovida {

// The plan fill: construction grid, board polylines, member, wall and roof faces, closed regions,
// roof-layer outlines and the layer view, the member chain's lines, circles and arcs, the floor-plan
// members in height order and the processing lines.
void FillPlanRegions();
// The zoomed twin: the same, every polygon clipped and every line cut to the visible rectangle.
void FillPlanRegionsZoomed();

// Work arrays of the height-ordered fill and the depth-ordered painting (left-overs, not results).
inline std::vector<int32_t> SortedRecords;
inline std::vector<float> SortedValues;
// PairOrderMatrix(x, y): -1 item x painted before y, 1 after, 0 apart, 10 or -10 undecided.
struct PairOrderCells {
  static constexpr int Size = 300;
  platform::ZeroColumn<int8_t> Cells;
  int8_t& operator()(int x, int y) { return Cells[static_cast<size_t>(x) * (Size + 1) + y]; }
};
inline PairOrderCells PairOrderMatrix;
// ElementPolygon (state/element_polygon.h) holds the outline polygon of a roof-layer block.

// The brushes of one fill: the fill colour of the settings, the light fill, blue-grey, grey and
// the sixteen sorting-class colours.
struct PlanFillBrushes {
  platform::Color fill = 0, light = 0, blueGrey = 0, grey = 0;
  std::array<platform::Color, 16> sortingClass{};
  bool bySortingClass = false;
};
PlanFillBrushes MakePlanFillBrushes();

void ResetPlanFillState();

}  // namespace vovida
