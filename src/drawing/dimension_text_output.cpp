#include "drawing/dimension_text_output.h"

#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/plan_fonts.h"
#include "drawing/plot_output.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/backend.h"
#include "platform/canvas.h"
#include "base/param_block.h"
#include "state/main_window_state.h"
#include "state/command_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/text_hits.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace dimension_text_output_detail {

std::string WholeText(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

DimensionNumberText MetreDigits(double v, int32_t format, double value) {
  DimensionNumberText r;
  r.drawn = true;
  double a = VbRound(std::fabs(v) * 1000) / 1000 + 0.0001;
  const double weights[5] = {100, 10, 1, 0.1, 0.01};
  int digits[5];
  for (int i = 0; i < 5; ++i) {
    const double d = std::trunc(a / weights[i]);
    digits[i] = static_cast<int>(d < 0 ? 0 : d > 9 ? 9 : d);
    a -= d * weights[i];
  }
  const int thousandths = static_cast<int>(VbRound(a * 1000));
  std::string t;
  double p = 0;
  if (v < 0) {
    t += "-";
    p += 90;
  }
  bool started = false, ranToEnd = true;
  for (int i = 0; i < 5; ++i) {
    const int d = digits[i];
    if (d >= 1 || started || i == 4) {
      t += static_cast<char>('0' + d);
      started = true;
      if (!(format == -15 && i == 2)) p += 120;
    }
    if (i == 2 && started) {
      if (format == -15) {
        ranToEnd = false;
        break;
      }
      if (format != -16) {
        t += ".";
        p += 60;
      }
    }
  }
  if (ranToEnd && format == 1) {
    t += "\u00B0";
    p += 30 - 120;  // the degree sign takes the place of the last digit's 120
  } else if (ranToEnd && thousandths >= 1 && thousandths <= 9) {
    r.raised = std::string(1, static_cast<char>('0' + thousandths));
  }
  if (std::fabs(value) > 999) t = WholeText(VbRound(value));
  r.main = t;
  r.advance = p;
  r.width = p + (r.raised.empty() ? 0 : 120);
  return r;
}

}  // namespace dimension_text_output_detail

DimensionNumberText FormatDimensionNumber(double value, int32_t format, bool printer) {
  using namespace dimension_text_output_detail;
  DimensionNumberText r;
  double v;
  if (format == -15) {
    if (std::fabs(value) > 100000) return r;
    v = VbRound(value * 100) / 100;
  } else {
    if (std::fabs(value) > 1000) return r;
    v = printer ? VbRound(value * 1000) / 1000 : VbRound(value * 10000) / 10000;
  }
  const float style = SettingsMatrix(7, 1);
  if (style == 1 || style < 0 || format == -15 || format == 1) return MetreDigits(v, format, value);
  r.drawn = true;
  if (style == 0.5f) {
    r.main = FormatFeetInch(v);
    // Widths: feet part 120 x length - 60, inches 120 per digit, sixteenths 120 x length - 60.
    double n = 0;
    std::string s = r.main;
    if (!s.empty() && s[0] == '-') {
      n += 90;
      s.erase(0, 1);
    }
    const auto feet = s.find('\'');
    const auto six = s.find("''");
    if (six != std::string::npos) {
      n += 120.0 * static_cast<double>(s.size() - six) - 60;
      s.erase(six);
    }
    if (feet != std::string::npos && feet < s.size() && (six == std::string::npos || feet < six)) {
      n += 120.0 * static_cast<double>(feet + 1) - 60;
      s.erase(0, feet + 1);
    }
    n += 120.0 * static_cast<double>(s.size());
    r.width = r.advance = n;
    return r;
  }
  if (style == 2) {
    double c = std::trunc(v * 100);
    double d = VbRound(10 * (std::fabs(v) * 100 - std::trunc(std::fabs(v) * 100)));
    if (d == 10) {
      c += v < 0 ? -1 : 1;
      d = 0;
    }
    r.main = WholeText(c);
    if (d > 0) r.raised = WholeText(d);
    r.width = 120.0 * static_cast<double>(r.main.size()) + (r.raised.empty() ? 0 : 120) - (r.main[0] == '-' ? 30 : 0);
    r.advance = r.width - 120;
    return r;
  }
  if (style == 3) {
    r.main = WholeText(VbRound(v * 1000));
    r.width = r.advance = 120.0 * static_cast<double>(r.main.size()) - (r.main[0] == '-' ? 30 : 0);
    return r;
  }
  return MetreDigits(v, format, value);
}

void DrawDimensionText(float x, float y, float angle, float value, int32_t format, int32_t colour) {
  if (colour > 15 && colour < 100) return;
  const bool printer = PrintMode == 5;
  const DimensionNumberText num = FormatDimensionNumber(value, format, printer);
  if (!num.drawn) return;
  const bool kind246 = ElementTable.IsRow(CurrentPlotRecord) && CurrentPlotRecord > 0 &&
                       ElementTable.Kind[CurrentPlotRecord] == ElementKind::WallHead2;
  double A = PlotTextScale;
  const float f331 = SettingsMatrix(3, 31);
  if (f331 > 0.29f && f331 < 3.1f) A *= f331;
  const double tpp = printer ? 1.0 : platform::ScreenTwipsPerPixelY();
  if (!printer) {
    if (WorkLong14 == 4711 || WorkLong14 == 4712) A = 1;
    if (ClickMode > 0 && PreviewPlotScale != 0) A /= PreviewPlotScale;
    if (kind246 && WorkLong14 != 4711) A *= 1.2;
  } else {
    if (WorkLong14 == 4711) A = 1;
    A = A * PrintScaleDivisor / 4.8 / 11823;
    if (kind246) A *= 1.2;
  }
  const double h = printer ? -210 * A : -210 * A / tpp;
  const double H = -h;
  const double px = printer ? x : x / tpp, py = printer ? y : y / tpp;
  const double s = SinDeg(angle), c = CosDeg(angle);
  double Rx = px - s * h / 4.7 + 0.01 * c * h;
  double Ry = py - c * h / 4.7 - 0.01 * s * h;
  const double W = printer ? A * (num.width - 1) : A * (num.width - 1) / tpp;
  double down = 0, back = 0;
  switch (TextAnchor) {
    case 1: down = 0.35 * H; break;
    case 2: down = H; break;
    case 3: back = W; break;
    case 4: down = 0.35 * H; back = W; break;
    case 5: down = H; back = W; break;
    case 6: back = W / 2; break;
    case 7: down = H; back = W / 2; break;
    default: break;
  }
  Rx += down * s - back * c;
  Ry += down * c + back * s;
  // Text box against the output clip rectangle (twips on the screen).
  const double k = printer ? 1.0 : tpp;
  const double rx = Rx * k, ry = Ry * k, hh = h * k, WW = W * k;
  double xmin, xmax, Ya, Yb;
  if (angle >= 0) {
    xmin = rx + s * hh;
    xmax = rx + c * WW + 0.2 * s * hh;
    Ya = ry + c * hh - s * WW;
    Yb = ry + 0.2 * c * hh;
  } else {
    xmin = rx + 0.2 * s * hh;
    xmax = rx + c * WW + s * hh;
    Ya = ry + 0.2 * c * hh - s * WW;
    Yb = ry + c * hh;
  }
  if (printer || PrintMode == 1 || PrintMode == 3) {
    if (xmax < DeviceClipMinX || xmin > DeviceClipMaxX || Ya < DeviceClipMinY || Yb > DeviceClipMaxY) return;
  }
  const double centreX = (xmin + xmax) / 2, centreY = (Ya + Yb) / 2;
  platform::Canvas* canvas = printer ? PlotPrinterTarget() : PlotWindowTarget();
  if (!canvas) return;
  // Colour.
  platform::Color colourRgb;
  if (!printer) {
    const bool faded = (PrintMode == 2 && SettingsMatrix(5, 31) > -0.001f && FullColourFlag == 0) ||
                       (PrintMode == 3 && OpArg11 == 100);
    if (faded) {
      if (PrintMode == 3 && OpArg11 == 100) {
        colourRgb = EraseColour();
      } else {
        if (std::fabs(SettingsMatrix(5, 31)) < 0.001f) return;
        colourRgb = FadeColour(colour >= 0 && colour <= 15 ? colour : 0, false);
      }
    } else if (colour == BackgroundColourNumber) {
      colourRgb = BackgroundColour(true);
    } else {
      colourRgb = StandardColour(colour >= 0 && colour <= 15 ? colour : 0);
    }
  } else {
    int32_t n = colour;
    if (n == 7 || n == 8) n = 0;
    if (colour == BackgroundColourNumber)
      n = 15;
    else if (colour == ContrastColourNumber)
      n = 8;
    else if (SettingsMatrix(11, 2) > 0 || n < 0 || n > 15)
      n = 0;
    colourRgb = StandardColour(n);
  }
  auto writeAt = [&](double hgt, double ox, double oy, const std::string& text, platform::Color col) {
    PlanLogFont.Height = static_cast<int32_t>(VbRound(hgt));
    PlanLogFont.Escapement = static_cast<int32_t>(VbRound(10 * angle));
    PlanLogFont.FaceName = "Arial";
    const SelectedFont sel = SelectPlanFont(*canvas, PlanLogFont);
    const auto prevColour = canvas->SetGdiTextColor(col);
    const int prevAlign = canvas->SetTextAlign(platform::AlignLeft | platform::AlignBottom);
    if (std::fabs(oy) < 1000000) canvas->GdiTextOut(VbRoundInt32(ox), VbRoundInt32(oy), text);
    canvas->SetTextAlign(prevAlign);
    canvas->SetGdiTextColor(prevColour);
    DeselectPlanFont(sel);
  };
  const double upX = -s, upY = -c;    // up on the output
  const double fwX = c, fwY = -s;     // forwards along the baseline
  if (!printer) {
    if (SettingsMatrix(6, 31) > 0 && h > -10 && !kind246) {
      // Small texts as boxes.
      const double len = A * num.advance / tpp;
      auto box = [&](double x0, double y0, double lenAlong, double from, double to) {
        const double ax = x0 + upX * from, ay = y0 + upY * from;
        const double bx = x0 + upX * to, by = y0 + upY * to;
        const float pts[5][2] = {{static_cast<float>(ax), static_cast<float>(ay)},
                                 {static_cast<float>(ax + fwX * lenAlong), static_cast<float>(ay + fwY * lenAlong)},
                                 {static_cast<float>(bx + fwX * lenAlong), static_cast<float>(by + fwY * lenAlong)},
                                 {static_cast<float>(bx), static_cast<float>(by)},
                                 {static_cast<float>(ax), static_cast<float>(ay)}};
        for (int i = 0; i < 4; ++i)
          canvas->Line(pts[i][0] * static_cast<float>(tpp), pts[i][1] * static_cast<float>(tpp),
                       pts[i + 1][0] * static_cast<float>(tpp), pts[i + 1][1] * static_cast<float>(tpp), colourRgb);
      };
      box(Rx, Ry, len, 0.2 * H, H);
      if (!num.raised.empty()) box(Rx + fwX * len, Ry + fwY * len, A * 120 / tpp, 0.55 * H, 0.55 * H + 0.8 * H);
    } else {
      writeAt(h, Rx, Ry, num.main, colourRgb);
      if (!num.raised.empty()) {
        const double along = 1.05 * A * num.advance / tpp;
        writeAt(0.8 * h, Rx + upX * 0.45 * H + fwX * along, Ry + upY * 0.45 * H + fwY * along, num.raised, colourRgb);
      }
    }
  } else {
    const double along = A * num.advance;
    if (SettingsMatrix(4, 2) == 1 && WorkLong14 != 4711) {
      const double d = H / 12;
      const double offs[4][2] = {{fwX * d, fwY * d}, {-fwX * d, -fwY * d}, {upX * d, upY * d}, {-upX * d, -upY * d}};
      for (const auto& o : offs) {
        writeAt(h, Rx + o[0], Ry + o[1], num.main, StandardColour(15));
        if (!num.raised.empty())
          writeAt(0.7 * h, Rx + o[0] + upX * 0.55 * H + fwX * along, Ry + o[1] + upY * 0.55 * H + fwY * along,
                  num.raised, StandardColour(15));
      }
    }
    writeAt(h, Rx, Ry, num.main, colourRgb);
    if (!num.raised.empty())
      writeAt(0.7 * h, Rx + upX * 0.55 * H + fwX * along, Ry + upY * 0.55 * H + fwY * along, num.raised, colourRgb);
  }
  // Hit list (screen only).
  if (printer) return;
  const bool memberEdit = WindowMode == 21 && MeasureMode == 3 && MemberEditDimensioningOption &&
                          TextItemCounter < TextHitLimit && WorkLong14 != 4711;
  const bool picking = (WindowMode == 3 || WindowMode == 4) && !kind246 && TextItemCounter <= 3994 && WorkLong14 != 4711;
  if (!memberEdit && !picking) return;
  const float cx = static_cast<float>(centreX), cy = static_cast<float>(centreY);
  if (format == -15 || format >= 0) {
    AddTextHit(TextHitRecord, cx, cy);
  } else if (format == -1) {
    HitPairX = static_cast<float>(VbRound(centreX));
    HitPairY = static_cast<float>(VbRound(centreY));
    HitPairPending = 1;
  } else if (format == -2) {
    if (HitPairPending == 1) {
      AddTextHit(TextHitRecord, (HitPairX + cx) / 2, (HitPairY + cy) / 2);
      HitPairPending = 0;
    } else {
      AddTextHit(TextHitRecord, cx, cy);
    }
  }
}

}  // namespace vovida
