// The tool panel (Form1) of the line tool's drawing tools follows the panel state of the
// free-drawing tools (editing/free_drawing_panel.h FreeDrawingPanelView) and the sloped rafter's
// request to hide its picture.
#pragma once

namespace vovida {

void RefreshFreeDrawingPanel();

}  // namespace vovida
