// The dimension text primitive: one measured number (length, height, angle, count) at a plot
// point, turned by an angle, into the target that PrintMode selects. The drawing window and the
// printer get it through DrawDimensionText (or the printer's stroke numbers); the primitive itself
// draws vector digits into the OpenGL window, measures label boxes for the label spreading
// (codes 6 and 7) and writes DXF TEXT entities (code 11).
#pragma once
#include <cstdint>

namespace vovida {

// Modes: 0 plain; 1 angle (degree sign after the hundredths); -1 and -2 the first and second
// number of a pair (one hit entry at their midpoint); -4 plain without a hit entry on the screen;
// -15 whole number. The caller sets TextAnchor, CurrentPlotRecord and TextHitRecord.
void PlotDimensionText(float x, float y, float angle, float value, int32_t mode, int32_t colour);

// The number's digits into DigitBuffer by the display rule (after the caller's rounding): cell 1
// the sign code (-1 negative, -2 not negative), cells 2 to 7 hundreds to thousandths.
void DecomposeDigits(double v);

// Twips per plan metre of the label layout (56700 / the plan's scale denominator), read by the
// layout passes as their PlotScale.
inline float LayoutTwipsPerMetre = 0.0f;

// The vector digits of the dimension numbers drawn as strokes from a pen point: each stroke goes
// to the sink as a polyline of glyph points mapped to the output. Used by the OpenGL path and by
// the printer's stroke numbers. t = output units per glyph unit; (c, s) the text direction;
// yDown: the output's y grows downwards.
struct StrokeSink {
  virtual ~StrokeSink() = default;
  virtual void Stroke(const float* xy, int points) = 0;
};
// Draws the number; returns the pen's x advance in glyph units.
double DrawStrokeDigits(StrokeSink& sink, double x, double y, double t, double c, double s, float value,
                        int32_t mode, bool yDown);

void ResetDimensionTextState();

}  // namespace vovida
