// Text blocks of the plan: layout of a kind-259 head and its kind-260 character rows (lines,
// size, style, stroke geometry, frame, leader, visibility, hit registration) and their output to
// the drawing window, the printer, the OpenGL window and DXF TEXT entities, table cells and the
// list block inside a cell.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// Draws the block whose head is row at the plot point (x, y); mode 0 allows the hit registration.
void PlotTextBlock(int32_t row, float x, float y, int32_t mode);

// The width in twips of a text line in a plan font on the active drawing window.
double MeasureTextWidthTwips(int32_t fontNumber, int32_t heightPixels, bool bold, bool italic, bool underline,
                             const std::string& text);

}  // namespace vovida
