// The cursor symbols at the snap point, all with one argument list (x, y in twips of the target,
// the drawing direction by reference, a size and a width in twips, a QB colour): the four-arrow
// snap symbol, the free-point symbols of the marker styles 4, 7 and 9, the member outline of the
// running tool with its preview query, and the small line symbols of the tool panel.
#pragma once
#include <cstdint>

namespace vovida {

// The direction cross: a filled main arrow along DimensionValues(FreeClickOn) and three grey ones;
// in perspective while the snap point comes from a 3D pick.
void DrawSnapSymbol(float x, float y, float& direction, float size, float width, int32_t colour);

// Marker style 4 with free clicking: the four-way arrow cross turned to the free-click direction,
// the forward arrow split by ToolSide.
void DrawFreePointSymbolA(float x, float y, float& direction, float size, float width, int32_t colour);

// Marker style 7 with free clicking: by CurrentTool the preview query only, the oblique rafter's
// outline, or symbol B (boards instead of forward arrows).
void DrawFreePointSymbolB(float x, float y, float& direction, float size, float width, int32_t colour);

// Marker style 9 with free clicking: one line through the point along the direction.
void DrawFreePointSymbolC(float x, float y, float& direction, float size, float width, int32_t colour);
// The same line shorter on the tool panel's picture, single or with a parallel on ToolSide, and
// the double line on the drawing window.
void DrawPanelLineSymbol(float x, float y, float& direction, float size, float width, int32_t colour);
void DrawPanelDoubleLineSymbol(float x, float y, float& direction, float size, float width, int32_t colour);
void DrawDoubleLineSymbol(float x, float y, float& direction, float size, float width, int32_t colour);

// Marker style 8 with free clicking: asks the running tool for its preview (query 301) and draws
// the outline of the member a click would create. The direction may be rewritten (tool 20).
void DrawToolCursorPreview(float x, float y, float& direction, float size, float width, int32_t colour);

// Sends the preview query to the running tool for the tools that answer it through a routine of
// their own (the cursor position in twips where the routine takes it).
void SendPreviewQuery(float x, float y);

}  // namespace vovida
