// The text primitive: one line of text at a point, with angle, height, italic, bold, underline and
// placement marks and a colour number, to the target that PrintMode selects: TrueType on the
// drawing window and the printer, the text dialog's preview (code 9), stroke text of the program's
// stroke font on the printer (when printer texts are not TrueType), in the preview and in the
// OpenGL window. DXF gets no text from it.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// X, Y: plot coordinates (codes 1 to 5 and 10), window twips (code 9). Mark: units digit 1 =
// underline, tens digit = the preview's placement number. StrokeSwitch selects the path in codes
// 9 and 10 (1: the line operation of the OpenGL window's form).
void PlotText(float x, float y, float angle, float height, int32_t italic, int32_t bold, int32_t mark,
              int32_t colour, const std::string& text, int32_t strokeSwitch);

// Stroke text: the characters of text as strokes of the stroke font from the start point (x1, y1)
// (output units, y down), u output units per stroke unit, slant q, base height 1200; underline
// when the units digit of mark is 1. Each stroke goes to draw(xa, ya, xb, yb).
template <class Draw>
void StrokeText(double x1, double y1, double u, double q, double angle, double height, int32_t mark,
                const std::string& text, Draw&& draw);

}  // namespace vovida

#include "drawing/stroke_text.inl"
