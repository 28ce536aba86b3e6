// The line primitive: up to four straight segments of one colour number to the output that
// PrintMode selects (drawing window clipped, whole or single records; printer; OpenGL window;
// DXF LINE entities). Points are plot coordinates (model x, minus model y).
#pragma once
#include <cstdint>
#include <initializer_list>

namespace vovida {

struct PlotSegment {
  float X1, Y1, X2, Y2;
};

// Draws the segments (any number) in one colour number.
void PlotLines(const PlotSegment* segments, int count, int32_t colour);
inline void PlotLine(std::initializer_list<PlotSegment> segments, int32_t colour) {
  PlotLines(segments.begin(), static_cast<int>(segments.size()), colour);
}
// The form with four segments and a count of 1 to 4; a negative colour becomes 0 in the caller's
// variable.
void PlotLine(float x1a, float y1a, float x2a, float y2a, float x1b, float y1b, float x2b, float y2b,
              float x1c, float y1c, float x2c, float y2c, float x1d, float y1d, float x2d, float y2d,
              int32_t& colour, int count);

// The clipping of codes 1 and 5 against ClipMinX..ClipMaxY: false when the segment lies outside;
// otherwise the segment, running from its smaller-x end to its larger-x end, cut to the rectangle.
bool ClipPlotSegment(PlotSegment& s);

}  // namespace vovida
