// The stroke-text walk over the glyph tables (included by plot_text.h).
#pragma once
#include "base/text.h"
#include "base/trig.h"
#include "drawing/plan_fonts.h"

namespace vovida {

template <class Draw>
void StrokeText(double x1, double y1, double u, double q, double angle, double height, int32_t mark,
                const std::string& text, Draw&& draw) {
  const StrokeGlyphTable& g = StrokeGlyphs();
  const double s = SinDeg(angle), c = CosDeg(angle);
  const double b = 1200;
  auto place = [&](double U, double V, double& x, double& y) {
    x = x1 + c * U + s * V;
    y = y1 - s * U + c * V;
  };
  auto stroke = [&](double U1, double V1, double U2, double V2) {
    double xa, ya, xb, yb;
    place(U1, V1, xa, ya);
    place(U2, V2, xb, yb);
    draw(xa, ya, xb, yb);
  };
  double p = 0;
  for (char32_t ch : TextToCodePoints(text)) {
    int col = StrokeGlyphColumn(ch);
    if (col < 3 || col > 102) col = 34;  // no glyph: the code 32 cell
    for (int k = 2; k <= 52; ++k) {
      if (g.X[k + 1][col] == StrokeEnd) k += 2;
      if (k + 1 > 55 || g.Y[k + 1][col] == StrokeEnd) break;
      const double gx1 = g.X[k][col], gy1 = g.Y[k][col], gx2 = g.X[k + 1][col], gy2 = g.Y[k + 1][col];
      stroke((p + gx1 - q * gy1) * u, (b + gy1) * u, (p + gx2 - q * gy2) * u, (b + gy2) * u);
    }
    if (mark % 10 == 1) {
      const double v = (b + 10 * height) * u;
      stroke((p - q * 10 * height - 10 * height) * u, v, (p + g.X[1][col] - q * 10 * height + 10 * height) * u, v);
    }
    p += 150 + g.X[1][col];
  }
}

}  // namespace vovida
