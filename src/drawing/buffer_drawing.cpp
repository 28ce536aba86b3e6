#include "drawing/buffer_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/chain_walk.h"
#include "drawing/plan_target.h"
#include "model/element_table.h"
#include "platform/canvas.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/marker_state.h"
#include "state/redraw_state.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace buffer_drawing_detail {

platform::Color Qb(int c) { return platform::QBColor(c >= 0 && c <= 15 ? c : 8); }

// Colour, dash style (window numbering) and pen width of a highlight line code.
struct LineStyle {
  int width = 1, dash = 0, colour = 0;
};
LineStyle DecodeLineCode(int code) {
  LineStyle s;
  if (code < 1000) {
    s.width = 1;
  } else if (code < 2000) {
    code -= 1000;
  } else if (code < 3000) {
    s.width = 2;
    code -= 2000;
  } else if (code < 4000) {
    s.width = 3;
    code -= 3000;
  } else {
    s.width = 4;
    code %= 1000;
  }
  if (code > 299) {
    s.dash = 4;
    code -= 300;
  } else if (code > 199) {
    s.dash = 3;
    code -= 200;
  } else if (code > 99) {
    s.dash = 2;
    code -= 100;
  }
  s.colour = code;
  return s;
}

// One visible angular interval of an arc, in degrees from its start angle.
struct Interval {
  double s = 0, e = 0;
  bool live = true;
};

double Rel(double a) {
  if (a > 360) a -= 360;
  if (a < -0.00001) a += 360;
  return a;
}

// Takes the hidden arc [hs, he] out of the intervals present when its turn starts; removed
// intervals stay removed.
void Subtract(std::vector<Interval>& list, double hs, double he) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Interval& v = list[i];
    if (!v.live) continue;
    if (hs < he) {
      if (he + 0.001 < v.e && v.s < hs - 0.001) {
        const double e = v.e;
        v.e = hs;
        list.push_back({he, e, true});
        continue;
      }
      if (v.s > hs - 0.001 && v.e < he + 0.001) {
        v.live = false;
        continue;
      }
      if (v.e > hs + 0.001 && v.s < hs - 0.001) v.e = hs;
      if (v.s < he - 0.001 && v.e > he + 0.001) v.s = he;
    } else {
      if (v.s > hs - 0.001 || v.e < he + 0.001) {
        v.live = false;
        continue;
      }
      if (v.e > hs - 0.001) v.e = hs;
      if (v.s < he + 0.001) v.s = he;
    }
  }
}

}  // namespace buffer_drawing_detail

using namespace buffer_drawing_detail;

double ScreenMap::X(double x) const { return refX - (static_cast<double>(ViewOriginX) - x) * ViewScale; }
double ScreenMap::Y(double y) const { return refY - (static_cast<double>(ViewOriginY) - y) * ViewScale; }

ScreenMap PlainScreenMap() { return {ScreenRefX, ScreenRefY}; }
ScreenMap GlHighlightMap(const PlanTarget& t) { return {t.width / 2, t.height / 2 - 190}; }

ViewRect VisibleViewRect(double w, double h) {
  const double s = ViewScale;
  ViewRect r;
  r.xmin = ViewOriginX - w / (2 * s);
  r.xmax = ViewOriginX + w / (2 * s);
  r.ymin = ViewOriginY - (h - ToolbarHeight) / (2 * s);
  r.ymax = ViewOriginY + (h - ToolbarHeight) / (2 * s);
  return r;
}

bool ClipSegmentToRect(double& x1, double& y1, double& x2, double& y2, double angle, const ViewRect& r) {
  if (!(x2 > r.xmin && x1 < r.xmax)) return false;
  const double t = TanDeg(angle);
  if (x2 > r.xmax) {
    y2 = y2 + t * (x2 - r.xmax);
    x2 = r.xmax;
  }
  if (x1 < r.xmin) {
    y1 = y1 + t * (x1 - r.xmin);
    x1 = r.xmin;
  }
  const bool cut = t != 0;
  if (y1 < y2) {
    if (!(y2 > r.ymin && y1 < r.ymax)) return false;
    if (cut && y2 > r.ymax) {
      x2 += (y2 - r.ymax) / t;
      y2 = r.ymax;
    }
    if (cut && y1 < r.ymin) {
      x1 += (y1 - r.ymin) / t;
      y1 = r.ymin;
    }
  } else {
    if (!(y1 > r.ymin && y2 < r.ymax)) return false;
    if (cut && y1 > r.ymax) {
      x1 += (y1 - r.ymax) / t;
      y1 = r.ymax;
    }
    if (cut && y2 < r.ymin) {
      x2 += (y2 - r.ymin) / t;
      y2 = r.ymin;
    }
  }
  return true;
}

void DrawClippedArc(const PlanTarget& t, const ViewRect& r, const ScreenMap& m, double cx, double cy,
                    double R, double s, double e, int width, platform::Color colour) {
  if (!(cx + R > r.xmin + 0.0001 && cx - R < r.xmax - 0.0001 && cy + R > r.ymin + 0.0001 &&
        cy - R < r.ymax - 0.0001))
    return;
  const double X = m.X(cx), Y = m.Y(cy);
  if (R < 0.0001) {
    t.Line(X + 50, Y + 50, X - 50, Y - 50, colour);
    t.Line(X + 50, Y - 50, X - 50, Y + 50, colour);
    return;
  }
  const double corners[4][2] = {{r.xmin, r.ymin}, {r.xmax, r.ymin}, {r.xmin, r.ymax}, {r.xmax, r.ymax}};
  bool inside = true;
  for (const auto& c : corners) inside = inside && R > PointDistance(cx, cy, c[0], c[1]);
  if (inside) return;

  std::vector<Interval> list{{0, Rel(e - s), true}};
  auto ang = [&](double px, double py) { return Rel(SegmentAngle(cx, cy, px, py) - s); };
  if (cx - R < r.xmin - 0.0001) {
    const double h = std::sqrt(std::max(0.0, R * R - (cx - r.xmin) * (cx - r.xmin)));
    Subtract(list, ang(r.xmin, cy - h), ang(r.xmin, cy + h));
  }
  if (cx + R > r.xmax + 0.0001) {
    const double h = std::sqrt(std::max(0.0, R * R - (cx - r.xmax) * (cx - r.xmax)));
    Subtract(list, ang(r.xmax, cy + h), ang(r.xmax, cy - h));
  }
  if (cy - R < r.ymin - 0.0001) {
    const double h = std::sqrt(std::max(0.0, R * R - (cy - r.ymin) * (cy - r.ymin)));
    Subtract(list, ang(cx + h, r.ymin), ang(cx - h, r.ymin));
  }
  if (cy + R > r.ymax + 0.0001) {
    const double h = std::sqrt(std::max(0.0, R * R - (cy - r.ymax) * (cy - r.ymax)));
    Subtract(list, ang(cx - h, r.ymax), ang(cx + h, r.ymax));
  }

  platform::Canvas& c = *t.canvas;
  for (const Interval& v : list) {
    if (!v.live) continue;
    double a1 = v.s + s, a2 = v.e + s;
    if (a1 > 360.00001) a1 -= 360;
    if (a2 > 360.00001) a2 -= 360;
    const double sweep = a2 - a1 > 0 ? a2 - a1 : 360 - std::fabs(a2 - a1);
    if (sweep < 10 && R * ViewScale > 50000) {
      c.SetDrawWidth(static_cast<int16_t>(width));
      double px = 0, py = 0;
      for (int k = 0; k <= 10; ++k) {
        const double a = a1 + k * sweep / 10;
        const double qx = m.X(cx + R * CosDeg(a)), qy = m.Y(cy - R * SinDeg(a));
        if (k > 0) t.Line(px, py, qx, qy, colour);
        px = qx;
        py = qy;
      }
      continue;
    }
    if (t.gl) {
      // The OpenGL window's own circle operation, in its units.
      const double pi = Pi;
      c.SetDrawWidth(static_cast<int16_t>(width));
      const double from = a1 * pi / 180, to = (a1 + sweep) * pi / 180;
      if (sweep >= 360 - 1e-9)
        c.Circle(static_cast<float>(X * t.unit), static_cast<float>(Y * t.unit),
                 static_cast<float>(R * ViewScale * t.unit), colour);
      else
        c.Circle(static_cast<float>(X * t.unit), static_cast<float>(Y * t.unit),
                 static_cast<float>(R * ViewScale * t.unit), colour, std::fmod(from, 2 * pi),
                 std::fmod(to, 2 * pi));
      c.SetDrawWidth(1);
      continue;
    }
    // The device arc in whole pixels.
    const double tpx = TwipsPerPixelX(), tpy = TwipsPerPixelY();
    const int pcx = platform::PixelInt(VbRound(X / tpx)), pcy = platform::PixelInt(VbRound(Y / tpy));
    const int pr = platform::PixelInt(VbRound(R * ViewScale / tpx));
    const int xs = platform::PixelInt(VbRound(pcx + pr * CosDeg(a1)));
    const int ys = platform::PixelInt(VbRound(pcy - pr * SinDeg(a1)));
    const int xe = platform::PixelInt(VbRound(pcx + pr * CosDeg(a2)));
    const int ye = platform::PixelInt(VbRound(pcy - pr * SinDeg(a2)));
    platform::PenSpec pen;
    pen.color = colour;
    pen.width = width;
    const auto previous = c.SelectPen(pen);
    if (xs == xe && ys == ye && sweep < 360 - 1e-9 && sweep > 1) {
      // Start and end fall on one pixel although the arc is not closed: a device arc would draw
      // the whole circle; the window's circle operation draws the short arc instead.
      c.SelectPen(previous);
      c.SetDrawWidth(static_cast<int16_t>(width));
      c.Circle(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(R * ViewScale), colour,
               std::fmod(a1 * Pi / 180, 2 * Pi), std::fmod((a1 + sweep) * Pi / 180, 2 * Pi));
      c.SetDrawWidth(1);
    } else {
      c.GdiArc(pcx - pr, pcy - pr, pcx + pr, pcy + pr, xs, ys, xe, ye);
      c.SelectPen(previous);
    }
    WorkLong1 = pcx;
    WorkLong2 = pcy;
    WorkLong3 = pr;
    WorkLong4 = xs;
    WorkLong5 = ys;
    WorkLong6 = xe;
    WorkLong7 = ye;
  }
}

namespace buffer_drawing_detail {

void DrawLineEntry(const PlanTarget& t, const ViewRect& r, const ScreenMap& m, int slot, platform::Color colour) {
  const auto& b = HighlightBuffer;
  double x1 = b.X1[slot], y1 = b.Y1[slot], x2 = b.X2[slot], y2 = b.Y2[slot];
  if (!ClipSegmentToRect(x1, y1, x2, y2, b.Angle[slot], r)) return;
  t.Line(m.X(x1), m.Y(y1), m.X(x2), m.Y(y2), colour);
}

bool IsArc(int code) { return code >= 16001; }

// Width and QB colour of an arc code.
void DecodeArcCode(int code, int& width, int& colour) {
  int c = code - 16000;
  width = 1;
  if (c > 3999) {
    width = 4;
    c -= 4000;
  } else if (c > 2999) {
    width = 3;
    c -= 3000;
  } else if (c > 1999) {
    width = 2;
    c -= 2000;
  }
  colour = c;
}

void DrawArcEntry(const PlanTarget& t, const ViewRect& r, const ScreenMap& m, int slot, int width,
                  platform::Color colour) {
  const auto& b = HighlightBuffer;
  DrawClippedArc(t, r, m, b.X1[slot], b.Y1[slot], b.Angle[slot], b.X2[slot], b.Y2[slot], width, colour);
}

// The outline passes: every entry with a grey halo of width 3, then again in black.
void OutlinePasses(const PlanTarget& t, const ScreenMap& m, int last) {
  const ViewRect r = VisibleViewRect(t.width, t.height);
  for (int pass = 0; pass < 2; ++pass) {
    const int width = pass == 0 ? 3 : 1;
    const platform::Color colour = platform::QBColor(pass == 0 ? 8 : 0);
    t.SetWidth(width);
    for (int i = 1; i <= last; ++i) {
      if (IsArc(HighlightBuffer.Style[i]))
        DrawArcEntry(t, r, m, i, width, colour);
      else
        DrawLineEntry(t, r, m, i, colour);
    }
  }
  t.SetWidth(1);
}

}  // namespace buffer_drawing_detail

void DrawHighlightSegments() {
  ++HighlightDrawRequests;
  if (HighlightCount == 0) return;
  if (!(WindowMode != 2 || FreeClickOn == 1 || ToolStep == 5 || CurrentTool == 103 || CurrentTool == 125 ||
        CurrentTool == 127))
    return;
  const bool outline = (RoofPlanTool == 16 && WindowMode == -10) || (WindowMode == -2 && CurrentTool == 20);
  const int last = std::min<int32_t>(HighlightCount, HighlightSlots);
  if (UseGlDrawing != 0) {
    const PlanTarget t = GlWindowTarget();
    if (!t) return;
    const ScreenMap m = GlHighlightMap(t);
    if (outline) {
      OutlinePasses(t, m, last);
      return;
    }
    const ViewRect r = VisibleViewRect(t.width, t.height);
    for (int i = 1; i <= last; ++i) {
      const auto& b = HighlightBuffer;
      const int code = b.Style[i];
      if (IsArc(code)) {
        int width = 1, colour = 0;
        DecodeArcCode(code, width, colour);
        DrawArcEntry(t, r, m, i, 1, Qb(colour));
        continue;
      }
      if (!(b.X2[i] > r.xmin && b.X1[i] < r.xmax)) continue;
      const LineStyle s = DecodeLineCode(code);
      t.SetStyle(s.dash);
      DrawLineEntry(t, r, m, i, Qb(s.colour));
    }
    t.SetStyle(0);
    return;
  }
  if (HighlightOn == 2) return;
  const PlanTarget t = PlainWindowTarget();
  const ScreenMap m = PlainScreenMap();
  if (outline) {
    OutlinePasses(t, m, last);
  } else {
    const ViewRect r = VisibleViewRect(t.width, t.height);
    for (int i = 1; i <= last && i < 19990; ++i) {
      const auto& b = HighlightBuffer;
      const int code = b.Style[i];
      if (IsArc(code)) {
        int width = 1, colour = 0;
        DecodeArcCode(code, width, colour);
        DrawArcEntry(t, r, m, i, width, Qb(colour));
        continue;
      }
      if (!(b.X2[i] > r.xmin && b.X1[i] < r.xmax)) continue;
      const LineStyle s = DecodeLineCode(code);
      t.SetWidth(s.width);
      t.SetStyle(s.dash);
      DrawLineEntry(t, r, m, i, Qb(s.colour));
      t.SetWidth(1);
    }
    t.SetStyle(0);
  }
  if (HighlightOn == 1) HighlightOn = 2;
}

void DrawTempSegments(int32_t region) {
  if (region != 0 && region != 1) return;
  const PlanTarget t = OverlayTarget();
  const ScreenMap m = PlainScreenMap();
  const ViewRect r = VisibleViewRect(t.width, t.height);
  const auto& b = TempSegmentBuffer;
  if (region == 0) {
    const int last = std::min<int32_t>(TempSegmentCountLow, 149);
    for (int pass = 0; pass < 2; ++pass) {
      t.SetWidth(pass == 0 ? 2 : 1);
      for (int i = 1; i <= last; ++i) {
        double x1 = b.X1[i], y1 = b.Y1[i], x2 = b.X2[i], y2 = b.Y2[i];
        const double a = b.Angle[i];
        if (!ClipSegmentToRect(x1, y1, x2, y2, a, r)) continue;
        double ox = 0, oy = 0;
        platform::Color colour = platform::QBColor(5);
        if (pass == 0) {
          const bool negative = b.Style[i] < 0;
          double d = a + 45 + (negative ? 180 : 0);
          if (d > 180) d -= 360;
          if (d < -179.999) d += 360;
          const double sgn = (-158 < d && d <= -23) ? -1 : 1;
          const double k = negative ? sgn * 10 : -sgn * 10;
          ox = k * SinDeg(a);
          oy = k * CosDeg(a);
          colour = platform::Rgb(230, 150, 230);
        }
        t.Line(m.X(x1) + ox, m.Y(y1) + oy, m.X(x2) + ox, m.Y(y2) + oy, colour);
      }
    }
    t.SetWidth(1);
    return;
  }
  t.SetStyle(2);
  const int last = std::min<int32_t>(TempSegmentCountHigh, TempSegmentSlots);
  for (int i = TempLowRegionLast + 1; i <= last; ++i) {
    double x1 = b.X1[i], y1 = b.Y1[i], x2 = b.X2[i], y2 = b.Y2[i];
    if (!ClipSegmentToRect(x1, y1, x2, y2, b.Angle[i], r)) continue;
    t.Line(m.X(x1), m.Y(y1), m.X(x2), m.Y(y2), platform::Rgb(0, 160, 160));
  }
  t.SetStyle(0);
  t.SetWidth(1);
}

void DrawClippedLine(float x1, float y1, float x2, float y2, int32_t colour, int32_t dash) {
  if (ViewScale == 0) ViewScale = 1000;
  double ax = x1, ay = y1, bx = x2, by = y2;
  if (bx < ax) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  const double angle = SegmentAngle(ax, ay, bx, by);
  const PlanTarget t = OverlayTarget();
  const ViewRect r = VisibleViewRect(t.width, t.height);
  if (!ClipSegmentToRect(ax, ay, bx, by, angle, r)) return;
  const ScreenMap m = PlainScreenMap();
  t.SetStyle(dash >= 100 ? dash - 100 : dash);
  t.Line(m.X(ax), m.Y(ay), m.X(bx), m.Y(by), Qb(colour));
}

void DrawRecordLineStyled(int32_t row, int32_t code) {
  const auto& e = ElementTable;
  if (!RowsExist(row) || e.Kind[row] > 200 || e.State[row] < 1) return;
  int w = static_cast<int>(VbRound(code / 1000.0));
  const int rest = code - 1000 * w;
  if (w == 0) w = 1;
  const int d = static_cast<int>(VbRound(rest / 100.0));
  const int c = rest - 100 * d;
  const PlanTarget t = PlainWindowTarget();
  const ViewRect r = VisibleViewRect(t.width, t.height);
  double x1 = e.X1[row], y1 = e.Y1[row], x2 = e.X2[row], y2 = e.Y2[row];
  if (ClipSegmentToRect(x1, y1, x2, y2, e.Angle[row], r)) {
    if (ZoomRatio > 5) t.SetWidth(w);
    t.SetStyle(d);
    const ScreenMap m = PlainScreenMap();
    t.Line(m.X(x1), m.Y(y1), m.X(x2), m.Y(y2), Qb(c));
  }
  t.SetStyle(0);
  t.SetWidth(1);
}

void DrawOverlayMembersDotted() {
  const PlanTarget t = PlainWindowTarget();
  t.SetStyle(2);
  if (CurrentOverlay > 1) {
    const ViewRect r = VisibleViewRect(t.width, t.height);
    const ScreenMap m = PlainScreenMap();
    const auto& e = ElementTable;
    WalkMemberRows(CurrentHeightCode, WalkChainOnly, [&](int32_t row) {
      if (e.Kind[row] == 141 || e.State[row] < 1) return true;
      double x1 = e.X1[row], y1 = e.Y1[row], x2 = e.X2[row], y2 = e.Y2[row];
      if (ClipSegmentToRect(x1, y1, x2, y2, e.Angle[row], r))
        t.Line(m.X(x1), m.Y(y1), m.X(x2), m.Y(y2), platform::QBColor(8));
      return true;
    });
  }
  t.SetStyle(0);
}

}  // namespace vovida
