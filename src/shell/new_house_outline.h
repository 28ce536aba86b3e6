// The footprint of the new house as a closed outline: corner points in the PointBuffer (entries 1
// to PointBuffer.Count, the last on the first), each with the unit direction (Attr3, Attr4), the
// roof overhang (Attr5) and the role tag (Attr2) of the edge that ends at it, and schematic roof
// lines for the previews in entries 1001 to PointCursor3 (from X, Y to Code, Attr1).
//
// Plan metres, origin at the bottom-left corner, x along the bottom side, the house at negative y.
// The walk runs clockwise in the plan, so the outside of every edge lies to its left.
#pragma once

namespace vovida {

// Builds the outline of the house shape NewHouseShape from NewHouseValues and the ticks of its
// footprint column. The caller sets PointBuffer.Count = 1 and PointCursor3 = 1000 first. A shape
// other than 1 to 3 leaves the start point alone.
void BuildFootprintOutline();

}  // namespace vovida
