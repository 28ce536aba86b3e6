#include "drawing/dimension_text.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/dimension_text_output.h"
#include "drawing/dxf_entities.h"
#include "drawing/plot_output.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "model/number_width.h"
#include "model/settings_matrix.h"
#include "platform/gl_api.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/plot_context.h"
#include "state/text_hits.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include "state/plan_render_state.h"

namespace vovida {

namespace dimension_text_detail {

// The vector digits: strokes of glyph points (U along the text, V up), -1000 ends a stroke.
struct Glyph {
  const float* pts;
  int count;
  int advance;
};
constexpr float G0[] = {0, 15, 0, 105, 15, 120, 45, 120, 60, 105, 60, 15, 45, 0, 15, 0, 0, 15};
constexpr float G1[] = {30, 0, 30, 120, 0, 90};
constexpr float G2[] = {0, 105, 15, 120, 45, 120, 60, 105, 60, 75, 0, 15, 0, 0, 75, 0};
constexpr float G3[] = {0, 105, 15, 120, 45, 120, 60, 105, 60, 75, 45, 60, 60, 45, 60, 15, 45, 0, 15, 0, 0, 15, -1000, -1000, 45, 60, 15, 60};
constexpr float G4[] = {60, 0, 60, 120, 0, 45, 90, 45};
constexpr float G5[] = {0, 15, 15, 0, 40, 0, 60, 30, 60, 45, 40, 75, 0, 75, 0, 120, 75, 120};
constexpr float G6[] = {60, 105, 45, 120, 15, 120, 0, 105, 0, 15, 15, 0, 45, 0, 60, 15, 60, 45, 45, 60, 0, 60};
constexpr float G7[] = {0, 120, 75, 120, 30, 30, 30, -15};
constexpr float G8[] = {15, 60, 0, 75, 0, 105, 15, 120, 45, 120, 60, 105, 60, 75, 45, 60, 60, 45, 60, 15, 45, 0, 15, 0, 0, 15, 0, 45, 15, 60, -1000, -1000, 45, 60, 15, 60};
constexpr float G9[] = {60, 60, 15, 60, 0, 75, 0, 105, 15, 120, 45, 120, 60, 105, 60, 15, 45, 0, 15, 0, 0, 15};
constexpr float GMinus[] = {0, 60, 60, 60};
constexpr float GComma[] = {0, -15, -30, -45};
constexpr float GDegree[] = {45, 80, 75, 80, 90, 65, 90, 35, 75, 20, 45, 20, 30, 35, 30, 65, 45, 80};
#define GLYPH(a, adv) Glyph{a, static_cast<int>(sizeof(a) / sizeof(float) / 2), adv}
const Glyph Digits[10] = {GLYPH(G0, 120), GLYPH(G1, 90),  GLYPH(G2, 105), GLYPH(G3, 105), GLYPH(G4, 120),
                          GLYPH(G5, 105), GLYPH(G6, 105), GLYPH(G7, 120), GLYPH(G8, 105), GLYPH(G9, 120)};
const Glyph Minus = GLYPH(GMinus, 90);
const Glyph Comma = GLYPH(GComma, 60);
const Glyph Degree = GLYPH(GDegree, 0);
#undef GLYPH

void DrawGlyph(StrokeSink& sink, const Glyph& g, double px, double py, double t, double c, double s, bool yDown) {
  float buf[64];
  int n = 0;
  auto flush = [&] {
    if (n >= 2) sink.Stroke(buf, n);
    n = 0;
  };
  for (int i = 0; i < g.count; ++i) {
    const float u = g.pts[2 * i], v = g.pts[2 * i + 1];
    if (u == -1000) {
      flush();
      continue;
    }
    const double mx = t * (u * c - v * s), my = t * (u * s + v * c);
    buf[2 * n] = static_cast<float>(px + mx);
    buf[2 * n + 1] = static_cast<float>(yDown ? py - my : py + my);
    ++n;
  }
  flush();
}

class GlSink : public StrokeSink {
 public:
  void Stroke(const float* xy, int points) override {
    const platform::GlApi* gl = platform::CurrentGlApi();
    if (!gl) return;
    gl->Begin(platform::GlLineStrip);
    for (int i = 0; i < points; ++i) gl->Vertex3f(xy[2 * i], DrawingZLevel + 1, xy[2 * i + 1]);
    gl->End();
  }
};

bool HitEntriesOn() {
  return WindowMode == 3 || WindowMode == 4 || (WindowMode == 21 && MeasureMode == 3 && MemberEditDimensioningOption);
}

void BoxPath(float x, float y, float angle, float value, int32_t mode) {
  if (std::fabs(value) > 1000) return;
  double v = VbRound(10000.0 * value) / 10000.0;
  DecomposeDigits(v);
  double t = PlotTextScale;
  const float f331 = SettingsMatrix(3, 31);
  if (f331 > 0.29f && f331 < 3.1f) t *= f331;
  if (WorkLong14 == 4711) t = 1;
  if (LayoutTwipsPerMetre == 0) return;
  const double h = 210 * t / LayoutTwipsPerMetre;
  // Width in glyph units.
  double w = 0;
  bool seen = false, ended = false, reachedEnd = false;
  if (DigitBuffer[1] == -1) w += 90;
  for (int cell = 2; cell <= 6 && !ended; ++cell) {
    const int32_t d = DigitBuffer[cell];
    if (cell == 6 && mode == 1) {
      w += 30;
      ended = true;
      break;
    }
    if (d >= 1 && d <= 9) {
      w += 120;
      seen = true;
    } else if (d == 0 && (seen || cell == 6)) {
      w += 120;
    }
    if (cell == 4 && seen) {
      if (mode == -15) {
        ended = true;
        break;
      }
      w += 60;
    }
    if (cell == 6) reachedEnd = true;
  }
  if (reachedEnd && !ended && DigitBuffer[7] >= 1 && DigitBuffer[7] <= 9) w += 120;
  const double L = t * w / LayoutTwipsPerMetre;
  const double c = CosDeg(angle), s = SinDeg(angle);
  // Model-terms vectors a = (c, s), m = (-s, c); the plot point has y negated.
  double Sx = x, Sy = -y;  // model coordinates of the start
  Sx += -(h / 4.7) * -s - 0.01 * h * c;
  Sy += -(h / 4.7) * c - 0.01 * h * s;
  auto shiftM = [&](double k) {
    Sx += k * -s;
    Sy += k * c;
  };
  auto shiftA = [&](double k) {
    Sx += k * c;
    Sy += k * s;
  };
  switch (TextAnchor) {
    case 1: shiftM(-0.35 * h); break;
    case 2: shiftM(-h); break;
    case 3: shiftA(-L); break;
    case 4: shiftM(-0.35 * h); shiftA(-L); break;
    case 5: shiftM(-h); shiftA(-L); break;
    case 6: shiftA(-L / 2); break;
    case 7: shiftM(-h); shiftA(-L / 2); break;
    default: break;
  }
  const double px = Sx, py = -Sy;  // plot point of S
  if (PrintMode == 7) {
    double E1, E2, F1, F2;
    if (angle < 0) {
      E1 = px - 0.1 * s * h;
      E2 = px + c * L - s * h;
      F1 = py - s * L - 0.1 * c * h;
      F2 = py - c * h;
    } else {
      E1 = px - s * h;
      E2 = px + c * L - 0.1 * s * h;
      F1 = py - s * L - c * h;
      F2 = py - 0.1 * c * h;
    }
    if (E2 < ClipMinX || E1 > ClipMaxX || F1 > ClipMaxY || F2 < ClipMinY) return;
    if (PolygonWork.AState.size() > 1499 && PolygonWork.AState[1499] == CurrentPlotRecord) return;
  }
  const int32_t limit = PrintMode == 6 ? 1500 : 1498;
  if (PointCursor4 + 1 > limit) return;
  if (static_cast<int64_t>(PolygonWork.AX.size()) <= PointCursor4 + 1) return;
  ++PointCursor4;
  const int32_t k = PointCursor4;
  // Centre S + (L / 2) a + 0.65 h m, as a plot point.
  const double cx = Sx + (L / 2) * c + 0.65 * h * -s;
  const double cy = Sy + (L / 2) * s + 0.65 * h * c;
  PolygonWork.AX[k] = static_cast<float>(cx);
  PolygonWork.AY[k] = static_cast<float>(-cy);
  PolygonWork.AZ[k] = static_cast<float>(c);
  PolygonWork.BZ[k] = static_cast<float>(s);
  PolygonWork.AMark[k] = static_cast<float>(L / 2 + 10 * t / LayoutTwipsPerMetre);
  PolygonWork.BMark[k] = static_cast<float>(-0.565 * h);
  PolygonWork.AState[k] = CurrentPlotRecord;
}

void GlPath(float x, float y, float angle, float value, int32_t mode, int32_t colour) {
  if (ViewScale == 0) return;
  const float saved = OpArg1;
  RedrawView(4);
  const double M = OpArg1;
  OpArg1 = saved;
  const double k = PlotScale * M / 62500.0;
  const float s231 = SettingsMatrix(2, 31);
  const double b = s231 > -0.0002f && s231 < 1.0001f ? 1 - s231 : 0.5;
  double t0 = 1 - b * (1 - k);
  const float s131 = SettingsMatrix(1, 31);
  if (s131 > 0.29f && s131 < 3.1f) t0 = t0 * s131 * CustomerTextFactor();
  if (WorkLong14 == 4711) t0 = 1;
  const double t = t0 / ViewScale;
  float r, g, bl;
  const platform::GlApi* gl = platform::CurrentGlApi();
  if (gl && StandardColourFractions(colour, r, g, bl)) gl->Color3f(r, g, bl);
  const double c = CosDeg(angle), s = SinDeg(angle);
  GlSink sink;
  const double D = DrawStrokeDigits(sink, x, y, t, c, s, value, mode, true);
  // Hit entry.
  if (!HitEntriesOn() || TextItemCounter > 3994 || WorkLong14 == 4711) return;
  const double xe = x + t * c * D;
  const double q = (xe - x) / 2;
  const double hx = x + c * q - s * 60 / ViewScale;
  const double hy = y - c * 60 / ViewScale - s * q;
  if (mode == -15 || mode > -1) {
    AddTextHit(TextHitRecord, static_cast<float>(hx), static_cast<float>(hy));
  } else if (HitPairPending == 0) {
    HitPairX = static_cast<float>(hx);
    HitPairY = static_cast<float>(hy);
    HitPairPending = 1;
  } else {
    AddTextHit(TextHitRecord, static_cast<float>((HitPairX + hx) / 2), static_cast<float>((HitPairY + hy) / 2));
    HitPairPending = 0;
  }
}

std::string DxfValueText(float value) {
  const double v = value;
  const bool three = std::fabs(v - std::trunc(100 * v) / 100) > 0.00001;
  char buf[64];
  std::snprintf(buf, sizeof buf, three ? "%.3f" : "%.2f", v);
  std::string text = buf;
  // The pattern has no mandatory integer digit: "0.25" is written ".25".
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  if (text == "-.00" || text == "-.000") text.erase(0, 1);
  return text;
}

void DxfPath(float x, float y, float angle, float value) {
  if (DxfScale < 0.00001f) DxfScale = 1;
  const std::string text = DxfValueText(value);
  const double n = static_cast<double>(text.size());
  const double F = DxfScale;
  const double Lt = n * 0.053 * DxfTextHeight * F;
  const double g = 0.05 * DxfTextHeight * F;
  const double e = -0.1 * Lt;
  const double c = CosDeg(angle), s = SinDeg(angle);
  double X = F * x, Y = F * y;
  auto shift1 = [&] { X -= 0.35 * g * s; Y -= 0.35 * g * c; };
  auto shift2 = [&] { X -= g * s; Y -= g * c; };
  auto shift3 = [&] { X -= e * c; Y += e * s; };
  auto shift6 = [&] { X -= 0.5 * e * c; Y += 0.5 * e * s; };
  switch (TextAnchor) {
    case 1: shift1(); break;
    case 2: shift2(); break;
    case 3: shift3(); break;
    case 4: shift1(); shift3(); break;
    case 5: shift2(); shift3(); break;
    case 6: shift6(); break;
    case 7: shift2(); shift6(); break;
    default: break;
  }
  X += 0.03 * DxfTextHeight * F * s;
  Y += 0.03 * DxfTextHeight * F * c;
  double ix, iy;
  if (TextAnchor == 4) {
    ix = X - Lt * c;
    iy = -Y - Lt * s;
  } else {
    ix = X;
    iy = -Y + 0.05;
  }
  CurrentFileNumber = DxfFileNumber;
  WriteDxfText(ix, iy, text, g, "8", std::fabs(angle) > 0.0001, angle);
}

}  // namespace dimension_text_detail

void DecomposeDigits(double v) {
  if (v < 0) {
    DigitBuffer[1] = -1;
    v = -v;
  } else {
    DigitBuffer[1] = -2;
  }
  v = VbRound(1000 * v) / 1000 + 0.0001;
  const double hundreds = std::trunc(v / 100);
  v -= 100 * hundreds;
  const double tens = std::trunc(v / 10);
  v -= 10 * tens;
  const double units = std::trunc(v);
  v -= units;
  const double tenths = std::trunc(10 * v);
  v -= tenths / 10;
  const double hundredths = std::trunc(100 * v);
  v -= hundredths / 100;
  const double thousandths = VbRound(1000 * v);
  auto cell = [](double d) { return static_cast<int32_t>(d < 0 ? 0 : d > 1e9 ? 1e9 : d); };
  DigitBuffer[2] = cell(hundreds);
  DigitBuffer[3] = cell(tens);
  DigitBuffer[4] = cell(units);
  DigitBuffer[5] = cell(tenths);
  DigitBuffer[6] = cell(hundredths);
  DigitBuffer[7] = cell(thousandths);
}

double DrawStrokeDigits(StrokeSink& sink, double x, double y, double t, double c, double s, float value,
                        int32_t mode, bool yDown) {
  using namespace dimension_text_detail;
  DecomposeDigits(value);
  double D = 0;
  auto penX = [&] { return x + t * c * D; };
  auto penY = [&] { return yDown ? y - t * s * D : y + t * s * D; };
  bool seen = false;
  if (DigitBuffer[1] == -1) {
    DrawGlyph(sink, Minus, penX(), penY(), t, c, s, yDown);
    D += Minus.advance;
  }
  for (int cell = 2; cell <= 6; ++cell) {
    const int32_t d = DigitBuffer[cell];
    if (d < 10) {
      const bool show = (d >= 1 && d <= 9) || (d == 0 && (seen || cell == 6));
      if (d >= 1) seen = true;
      if (show) {
        DrawGlyph(sink, Digits[d], penX(), penY(), t, c, s, yDown);
        D += Digits[d].advance;
      }
    }
    if (cell == 4 && seen) {
      if (mode == -15) return D;
      DrawGlyph(sink, Comma, penX(), penY(), t, c, s, yDown);
      D += Comma.advance;
    }
  }
  // The raised pen after the hundredths.
  const double rx = penX() - 90 * t * s;
  const double ry = yDown ? penY() - 75 * t * c : penY() + 75 * t * c;
  if (mode == 1) {
    DrawGlyph(sink, Degree, rx, ry, t, c, s, yDown);
    return D;
  }
  const int32_t th = DigitBuffer[7];
  if (th >= 1 && th <= 9) {
    DrawGlyph(sink, Digits[th], rx, ry, t, c, s, yDown);
    D += Digits[th].advance;
  }
  return D;
}

void PlotDimensionText(float x, float y, float angle, float value, int32_t mode, int32_t colour) {
  using namespace dimension_text_detail;
  switch (PrintMode) {
    case 2:
      if (!(SettingsMatrix(5, 31) > -0.001f || FullColourFlag == 1)) return;
      [[fallthrough]];
    case 1:
    case 3: {
      const float sx = ScreenRefX - ViewScale * (ViewOriginX - x);
      const float sy = ScreenRefY - ViewScale * (ViewOriginY - y);
      DrawDimensionText(sx, sy, angle, value, mode, colour);
      break;
    }
    case 5: {
      const float dx = PlotRefX - PlotScale * (PlotOriginX - x);
      const float dy = PlotRefY - PlotScale * (PlotOriginY - y);
      if (SettingsMatrix(10, 2) > 0)
        DrawDimensionText(dx, dy, angle, value, mode, colour);
      else
        up::PrintStrokeNumber(dx, dy, angle, value, mode, colour);
      break;
    }
    case 6:
    case 7:
      BoxPath(x, y, angle, value, mode);
      break;
    case 10:
      GlPath(x, y, angle, value, mode, colour);
      break;
    case 11:
      DxfPath(x, y, angle, value);
      break;
    default:
      break;
  }
}

void ResetDimensionTextState() { LayoutTwipsPerMetre = 0.0f; }

}  // namespace vovida
