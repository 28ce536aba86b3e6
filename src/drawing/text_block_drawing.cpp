#include "drawing/text_block_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "base/text.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/dxf_entities.h"
#include "drawing/plan_fonts.h"
#include "drawing/plot_line.h"
#include "drawing/plot_output.h"
#include "drawing/plot_text.h"
#include "drawing/upcalls.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/text_blocks.h"
#include "model/text_records.h"
#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/gl_api.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/machine_processing_list.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/print_options.h"
#include "state/text_hits.h"
#include "state/view_state.h"

namespace vovida {

namespace text_block_drawing_detail {

struct Block {
  int32_t head = 0;
  int n = 0;               // lines 1 .. n + 1
  bool cell = false;
  double e = 0;            // plot units per glyph unit
  TextBlockStyle style;
  double t = 0, ct = 1, st = 0;  // rotation
  int32_t colour = 0;
  bool down = false;       // Param = 1
  bool bold = false;
  double widest = 0;
  double Q = 0;            // line offset the text pass leaves
  std::vector<PlotSegment> segs;
  double x = 0, y = 0;
};

double PrinterFactor() { return PrintScaleDivisor != 0 ? 4.8 * 11823 / PrintScaleDivisor : 1; }
bool TrueTypePrinter() { return PrintMode == 5 && SettingsMatrix(10, 2) > 0; }

void Map(const Block& b, double u, double v, double& X, double& Y) {
  X = b.x + u * b.ct + v * b.st;
  Y = b.y - u * b.st + v * b.ct;
}

void AddSeg(Block& b, double u1, double v1, double u2, double v2) {
  double x1, y1, x2, y2;
  Map(b, u1 * b.e, v1 * b.e, x1, y1);
  Map(b, u2 * b.e, v2 * b.e, x2, y2);
  b.segs.push_back({static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2)});
}

bool IsKind(int64_t r, int32_t kind) { return ElementTable.IsRef(r) && ElementTable.Kind[r] == kind; }

// The decoded text of the line that starts after row r; r moves to the line's last row.
std::string DecodeLine(int32_t& r) {
  const auto& t = ElementTable;
  std::string text;
  for (int k = 0; k < 10 && IsKind(r + 1, 260); ++k) {
    ++r;
    const double groups[5] = {std::fmod(static_cast<double>(t.Z1[r]), 1000000.0), t.Z2[r], t.X2[r], t.Y2[r], t.Angle[r]};
    std::vector<double> codes;
    for (double v : groups) {
      const double c1 = std::trunc(v / 10000), c2 = std::trunc((v - 10000 * c1) / 100);
      codes.insert(codes.end(), {c1, c2, v - 10000 * c1 - 100 * c2});
    }
    for (int32_t v : {t.Param[r], t.Owner[r]}) codes.insert(codes.end(), {std::trunc(v / 100.0), v - 100 * std::trunc(v / 100.0)});
    for (double c : codes) {
      if (c < 0.1) break;
      if (c + 30 > 256) continue;
      text += TextRecordCodeChar(c);
    }
    if (t.SubCode[r] == -3) break;
  }
  return text;
}

// The stroke pass: glyph strokes and underlines of every line into the segment list.
void StrokePass(Block& b) {
  const auto& t = ElementTable;
  const StrokeGlyphTable& g = StrokeGlyphs();
  const double s = b.style.italic ? 0.35 : 0;
  double Q = b.down ? 1200 : -1200.0 * b.n;
  int32_t r = b.head;
  for (int line = 0; line <= b.n && IsKind(r + 1, 260); ++line) {
    double V = 0;
    for (int k = 0; k < 10 && IsKind(r + 1, 260); ++k) {
      ++r;
      const double groups[5] = {std::fmod(static_cast<double>(t.Z1[r]), 1000000.0), t.Z2[r], t.X2[r], t.Y2[r], t.Angle[r]};
      std::vector<double> codes;
      for (double v : groups) {
        const double c1 = std::trunc(v / 10000), c2 = std::trunc((v - 10000 * c1) / 100);
        codes.insert(codes.end(), {c1, c2, v - 10000 * c1 - 100 * c2});
      }
      for (int32_t v : {t.Param[r], t.Owner[r]}) codes.insert(codes.end(), {std::trunc(v / 100.0), v - 100 * std::trunc(v / 100.0)});
      for (double c : codes) {
        if (c < 0.1 || c > 130) break;
        int i = static_cast<int>(VbRound(c)) + 2;
        if (i == 100) i = 102;
        if (i < 3 || i > 102) i = 34;
        for (int j = 2; j <= 52; ++j) {
          if (g.X[j + 1][i] == StrokeEnd) j += 2;
          if (j + 1 > 55 || g.Y[j + 1][i] == StrokeEnd) break;
          AddSeg(b, V + g.X[j][i] - s * g.Y[j][i], Q + g.Y[j][i], V + g.X[j + 1][i] - s * g.Y[j + 1][i], Q + g.Y[j + 1][i]);
        }
        if (b.style.underline) AddSeg(b, V - 100 - 100 * s, Q + 100, V + g.X[1][i] + 100 - 50 * s, Q + 100);
        V += 150 + g.X[1][i];
      }
      if (t.SubCode[r] == -3) break;
    }
    Q += 1200;
    b.widest = std::max(b.widest, V);
  }
  b.Q = Q;
}

void FrameBox(const Block& b, double& uL, double& uR, double& vA, double& vB) {
  uL = -500;
  uR = 500 + b.widest;
  if (ElementTable.Param[b.head] != 0) {
    vA = 1200.0 * (b.n + 1.5);
    vB = -10;
  } else {
    vA = 500;
    vB = -1200.0 * (b.n + 1);
  }
}

// The cell's frame corners A, B, C, D (plot coordinates as stored).
void CellCorners(int32_t head, double (&A)[2], double (&B)[2], double (&C)[2], double (&D)[2]) {
  const auto& t = ElementTable;
  const int32_t f1 = head + 11, f2 = head + 12, f3 = head + 13;
  auto near = [](double a, double b) { return std::fabs(a - b) <= 0.0001; };
  const bool direct = (near(t.X2[f1], t.X1[f2]) && near(t.Y2[f1], t.Y1[f2])) ||
                      (near(t.X2[f1], t.X2[f2]) && near(t.Y2[f1], t.Y2[f2]));
  if (direct) {
    A[0] = t.X1[f1], A[1] = t.Y1[f1], B[0] = t.X2[f1], B[1] = t.Y2[f1];
    C[0] = t.X1[f3], C[1] = t.Y1[f3], D[0] = t.X2[f3], D[1] = t.Y2[f3];
  } else {
    A[0] = t.X2[f1], A[1] = t.Y2[f1], B[0] = t.X1[f1], B[1] = t.Y1[f1];
    C[0] = t.X2[f3], C[1] = t.Y2[f3], D[0] = t.X1[f3], D[1] = t.Y1[f3];
  }
}

platform::Color SegmentWindowColour(int32_t n) { return WindowColour(n, false); }

// Device placement of a text alignment value: 4 reads as the end and 16 as the middle.
int DeviceAlign(int value) {
  const int along = value & 6, across = value & 24;
  int a = along == 6 ? platform::AlignCenter : along == 4 ? platform::AlignRight : platform::AlignLeft;
  a |= across == 16 ? platform::AlignBaseline : across == 8 ? platform::AlignBottom : platform::AlignTop;
  return a;
}

// Cell placement and list block (TrueType output on the window and the printer).
void CellOutput(Block& b, platform::Canvas& c, bool printer, double S, double unitX, double unitY) {
  const auto& t = ElementTable;
  double A[2], B[2], C[2], D[2];
  CellCorners(b.head, A, B, C, D);
  const int pv = b.style.row, ph = b.style.column;
  static const int aligns[3][3] = {{0, 6, 4}, {16, 22, 20}, {8, 14, 12}};
  static const double qs[3] = {-0.1, 0.25, 0.05};
  double ax = 0, ay = 0;
  auto mid = [](const double* p, const double* q, double& x, double& y) {
    x = (p[0] + q[0]) / 2;
    y = (p[1] + q[1]) / 2;
  };
  double V = 0;
  if (pv == 0 && ph == 0) ax = A[0], ay = A[1];
  if (pv == 0 && ph == 1) mid(A, B, ax, ay);
  if (pv == 0 && ph == 2) ax = B[0], ay = B[1];
  if (pv == 1 && ph == 0) mid(A, C, ax, ay);
  if (pv == 1 && ph == 1) {
    double x1, y1, x2, y2;
    mid(B, D, x1, y1);
    mid(A, C, x2, y2);
    ax = (x1 + x2) / 2;
    ay = (y1 + y2) / 2;
  }
  if (pv == 1 && ph == 2) mid(B, D, ax, ay);
  if (pv == 2 && ph == 0) ax = C[0], ay = C[1];
  if (pv == 2 && ph == 1) mid(C, D, ax, ay);
  if (pv == 2 && ph == 2) ax = D[0], ay = D[1];
  V = ph == 0 ? 0.3 * S : ph == 1 ? 0 : -0.3 * S - (pv == 0 ? 400 * b.e : 0);
  const double Q = qs[pv] * S;
  const int align = aligns[pv][ph];
  double x0, y0;
  if (printer) {
    x0 = PlotRefX - (PlotOriginX - ax) * PlotScale;
    y0 = PlotRefY - (PlotOriginY - ay) * PlotScale;
  } else {
    x0 = ScreenRefX - (ViewOriginX - ax) * ViewScale;
    y0 = ScreenRefY - (ViewOriginY - ay) * ViewScale;
  }
  c.SetTextAlign(DeviceAlign(align));
  // Placeholders.
  RecordText = TextLineBuffer[1];
  const float code = OpCode, a1 = OpArg1, a2 = OpArg2;
  OpCode = 5;
  OpArg2 = static_cast<float>(b.head + 11);
  OpArg1 = 0;
  up::LegendTextOps();
  const int32_t result = static_cast<int32_t>(OpArg1);
  if (result == 1) TextLineBuffer[1] = RecordText;
  const float cellHeight = OpArg3;
  OpCode = code;
  OpArg1 = a1;
  OpArg2 = a2;
  const double sn = b.st, cs = b.ct;
  auto out = [&](double w, double u, const std::string& text) {
    const double px = x0 + (w + Q) * sn + (u + V) * cs;
    const double py = y0 + (w + Q) * cs - (u + V) * sn;
    c.GdiTextOut(VbRoundInt32(px / unitX), VbRoundInt32(py / unitY), text);
  };
  if (result != 17) {
    out(0, 0, TextLineBuffer[1]);
    return;
  }
  // The list block.
  auto line = [](int k) { return k < static_cast<int>(TextLines.size()) ? TextLines[k] : std::string(); };
  auto col = [](const std::vector<std::string>& v, int k) { return k < static_cast<int>(v.size()) ? v[k] : std::string(); };
  const auto& hdr = MachinePartHeader;
  if (printer) {
    for (int k = 1; k <= 100 && !line(k).empty(); ++k) {
      const double w = S * (k - 1 + 0.3);
      out(w, 0, line(k));
      out(w, 3 * S, col(hdr.Text2, k));
      out(w, 8.5 * S, col(hdr.Text3, k));
      out(w, 12 * S, col(hdr.Text4, k));
    }
  } else {
    const int32_t tail = CurrentOverlay >= 1 && CurrentOverlay <= OverlayTableColumns::Size &&
                                 static_cast<int64_t>(OverlayTable.MemberChainTail.size()) > CurrentOverlay
                             ? OverlayTable.MemberChainTail[CurrentOverlay]
                             : 0;
    const bool heading = PlanMode == 20 && CurrentOverlay > 2 && t.IsRow(tail + 10) && t.X2[tail + 10] == 6;
    const int m = static_cast<int>(VbRound(cellHeight * ViewScale / S)) - 1;
    double cshift = 0, base = 0;
    for (int k = 1; k <= 200 && !line(k).empty(); ++k) {
      if (k > m) {
        cshift = -15;
        base = m;
      }
      const double w = S * (k - 1 - base + 0.3);
      if (heading) {
        out(w, cshift * S, k == 1 ? "Pos Stk*L\u00e4nge St\u00e4rke/Br. Versatz" : line(k));
        out(w, cshift * S + 2 * S, col(hdr.Name, k));
        out(w, cshift * S + 3.5 * S, col(hdr.Text2, k));
        out(w, cshift * S + 7 * S, col(hdr.Text3, k));
        out(w, cshift * S + 11 * S, col(hdr.Text4, k));
      } else {
        out(w, cshift * S, line(k));
        out(w, cshift * S + 3 * S, col(hdr.Text2, k));
        out(w, cshift * S + 8.5 * S, col(hdr.Text3, k));
        out(w, cshift * S + 12 * S, col(hdr.Text4, k));
      }
    }
  }
  TextBlockDrawn = 1;
}

// Writes the lines of the block with a font of the given height (device units) on the canvas.
void TextOutput(Block& b, platform::Canvas& c, bool printer, double a, double fontHeight, platform::Color colour) {
  const auto& t = ElementTable;
  PlanLogFont.FaceName = PlanFontTable(t.Owner[b.head] / 10);
  PlanLogFont.Height = static_cast<int32_t>(fontHeight);
  PlanLogFont.Escapement = static_cast<int32_t>(VbRound(b.t * 10));
  PlanLogFont.Italic = b.style.italic ? 1 : 0;
  PlanLogFont.Underline = b.style.underline ? 1 : 0;
  PlanLogFont.Weight = b.bold ? 800 : 200;
  const SelectedFont sel = SelectPlanFont(c, PlanLogFont);
  const auto previousColour = c.SetGdiTextColor(colour);
  const double S = 1200 * a;
  const double unitX = printer ? 1 : platform::ScreenTwipsPerPixelX();
  const double unitY = printer ? 1 : platform::ScreenTwipsPerPixelY();
  if (b.cell) {
    CellOutput(b, c, printer, S, unitX, unitY);
  } else {
    double x0, y0;
    if (printer) {
      x0 = PlotRefX - (PlotOriginX - b.x) * PlotScale;
      y0 = PlotRefY - (PlotOriginY - b.y) * PlotScale;
    } else {
      x0 = ScreenRefX - (ViewOriginX - b.x) * ViewScale;
      y0 = ScreenRefY - (ViewOriginY - b.y) * ViewScale;
    }
    c.SetTextAlign(platform::AlignLeft | platform::AlignTop);
    for (int k = 1; k <= b.n + 1 && k <= 9; ++k) {
      const double Q = b.down ? 0.2 * S + (k - 1) * S : S * (k - b.n - 1.8);
      c.GdiTextOut(VbRoundInt32((x0 + Q * b.st) / unitX), VbRoundInt32((y0 + Q * b.ct) / unitY), TextLineBuffer[k]);
    }
  }
  c.SetGdiTextColor(previousColour);
  DeselectPlanFont(sel);
  c.SetTextAlign(platform::AlignLeft | platform::AlignBottom);
  PlanLogFont.FaceName = "Arial";
  PlanLogFont.Italic = PlanLogFont.Underline = 0;
  PlanLogFont.Weight = 200;
}

// The TrueType pass: the lines into TextLineBuffer and the widest line; false ends the block.
bool TrueTypePass(Block& b, bool& registerOnly) {
  const auto& t = ElementTable;
  registerOnly = false;
  const double a = b.e * PlotScale;
  platform::Canvas* c = nullptr;
  double fontHeight = 0;
  if (PrintMode >= 1 && PrintMode <= 3) {
    c = PlotWindowTarget();
    fontHeight = VbRound(-340 * a / 4.8);
    if (fontHeight >= 0) {
      registerOnly = true;
      return false;
    }
  } else if (PrintMode == 5) {
    c = PlotPrinterTarget();
    fontHeight = VbRound(3.4 * (-340 * a));
    if (fontHeight >= 0) return false;
  }
  if (SettingsMatrix(10, 2) > 0 || PrintMode == 12) {
    int32_t r = b.head;
    for (int k = 1; k <= b.n + 1 && k <= 9; ++k) {
      if (!IsKind(r + 1, 260)) {
        TextLineBuffer[k].clear();
        continue;
      }
      TextLineBuffer[k] = DecodeLine(r);
    }
  }
  if (c && a != 0) {
    PlanLogFont.FaceName = PlanFontTable(t.Owner[b.head] / 10);
    PlanLogFont.Height = static_cast<int32_t>(fontHeight);
    PlanLogFont.Weight = b.bold ? 800 : 200;
    PlanLogFont.Italic = b.style.italic ? 1 : 0;
    PlanLogFont.Underline = b.style.underline ? 1 : 0;
    const SelectedFont sel = SelectPlanFont(*c, PlanLogFont);
    for (int k = 1; k <= b.n + 1 && k <= 9; ++k) {
      const double cx = c->GdiTextExtent(TextLineBuffer[k]).width;
      const double w = PrintMode == 5 ? cx * 15 / (a * 4.8 * 3.1) : cx * 15 / a;
      b.widest = std::max(b.widest, w);
    }
    DeselectPlanFont(sel);
    PlanLogFont.FaceName = "Arial";
    PlanLogFont.Italic = PlanLogFont.Underline = 0;
    PlanLogFont.Weight = 200;
  }
  b.Q = b.down ? 1200 : -1200.0 * b.n;
  return true;
}

void RegisterHit(const Block& b, int32_t mode) {
  if (PrintMode == 5 || mode != 0 || TextItemCounter > 3994) return;
  const double f = ClickMode > 0 && PrintMode != 0 ? ViewScale : PlotScale;
  AddTextHit(TextHitRecord, static_cast<float>(PlotRefX - (PlotOriginX - b.x) * f),
             static_cast<float>(PlotRefY - (PlotOriginY - b.y) * f));
}

void DrawSegmentsWindow(const Block& b, bool clip, std::optional<platform::Color> one) {
  platform::Canvas* w = PlotWindowTarget();
  if (!w || b.segs.empty()) return;
  const int16_t width = w->DrawWidth();
  w->SetDrawWidth(b.bold ? 2 : 1);
  const platform::Color c = one ? *one : SegmentWindowColour(b.colour);
  for (PlotSegment s : b.segs) {
    if (clip && !ClipPlotSegment(s)) continue;
    w->Line(ScreenRefX - (ViewOriginX - s.X1) * ViewScale, ScreenRefY - (ViewOriginY - s.Y1) * ViewScale,
            ScreenRefX - (ViewOriginX - s.X2) * ViewScale, ScreenRefY - (ViewOriginY - s.Y2) * ViewScale, c);
  }
  w->SetDrawWidth(width);
}

int32_t PrinterColourNumber(int32_t n, bool blackRule) {
  if (n == ContrastColourNumber) return 8;
  if (n == BackgroundColourNumber) return 15;
  if (n == 7 || n == 8) n = 0;
  if (blackRule && SettingsMatrix(11, 2) > 0) n = 0;
  return n;
}

void Output(Block& b) {
  const auto& t = ElementTable;
  const bool textMode = SettingsMatrix(4, 1) == 1;
  switch (PrintMode) {
    case 1:
    case 2:
    case 3: {
      platform::Canvas* w = PlotWindowTarget();
      if (!w) return;
      if (PrintMode == 3 && OpArg11 == 100) {
        DrawSegmentsWindow(b, false, EraseColour());
        return;
      }
      const bool text = textMode && SettingsMatrix(10, 2) > 0;
      if (PrintMode != 1 && !textMode) {
        DrawSegmentsWindow(b, false, std::nullopt);
        return;
      }
      if (text) {
        const double scale = PrintMode == 1 ? PlotScale : ViewScale;
        const double a = b.e * scale;
        TextOutput(b, *w, false, a, VbRound(-340 * a / 4.8), WindowColour(b.colour, false));
      }
      if (PrintMode == 1)
        DrawSegmentsWindow(b, true, std::nullopt);
      else if (b.style.frame || !text)
        DrawSegmentsWindow(b, false, std::nullopt);
      return;
    }
    case 5: {
      platform::Canvas* p = PlotPrinterTarget();
      if (!p) return;
      if (SettingsMatrix(10, 2) > 0) {
        if (textMode) {
          const double a = b.e * PlotScale;
          TextOutput(b, *p, true, a, VbRound(3.4 * (-340 * a)), StandardColour(PrinterColourNumber(b.colour, true)));
        }
        if (b.segs.empty()) return;
        const int32_t n = PrinterColourNumber(b.colour, true);
        int width = b.bold ? 2 : 1;
        if (PrintLineWidthMode == 3 || (PrintLineWidthMode == 2 && n != 0)) ++width;
        SelectPrinterPen(StandardColour(n), width);
        for (PlotSegment s : b.segs) {
          if (!ClipPlotSegment(s)) continue;
          const platform::GdiPoint pts[2] = {
              {VbRoundInt32(PlotRefX - (PlotOriginX - s.X1) * PlotScale), VbRoundInt32(PlotRefY - (PlotOriginY - s.Y1) * PlotScale)},
              {VbRoundInt32(PlotRefX - (PlotOriginX - s.X2) * PlotScale), VbRoundInt32(PlotRefY - (PlotOriginY - s.Y2) * PlotScale)}};
          p->GdiPolyline(pts, 2);
        }
      } else {
        const platform::Color c = StandardColour(PrinterColourNumber(b.colour, false));
        for (PlotSegment s : b.segs) {
          if (!ClipPlotSegment(s)) continue;
          p->Line(PlotRefX - (PlotOriginX - s.X1) * PlotScale, PlotRefY - (PlotOriginY - s.Y1) * PlotScale,
                  PlotRefX - (PlotOriginX - s.X2) * PlotScale, PlotRefY - (PlotOriginY - s.Y2) * PlotScale, c);
        }
      }
      return;
    }
    case 10: {
      // The OpenGL window shows the block's strokes (glyphs, underlines, frame, leader).
      const platform::GlApi* gl = platform::CurrentGlApi();
      if (!gl) return;
      float r, g, bl;
      if (StandardColourFractions(b.colour, r, g, bl)) gl->Color3f(r, g, bl);
      const float z = DrawingZLevel + 1;
      for (const PlotSegment& s : b.segs) {
        gl->Begin(platform::GlLines);
        gl->Vertex3f(s.X1, z, s.Y1);
        gl->Vertex3f(s.X2, z, s.Y2);
        gl->End();
      }
      return;
    }
    case 12: {
      if (DxfScale < 0.00001f) DxfScale = 1;
      CurrentFileNumber = DxfFileNumber;
      const double r = b.t;
      const double X = b.x * DxfScale + 0.03 * SinDeg(r) * DxfTextHeight * DxfScale;
      const double Y = -b.y * DxfScale - 0.03 * CosDeg(r) * DxfTextHeight * DxfScale + 0.05;
      const float code = OpCode;
      (void)code;
      OpCode = 16;
      OpArg1 = static_cast<float>(b.colour);
      OpArg1 = static_cast<float>(DxfColour(b.colour));
      WriteDxfText(X, Y, TextLineBuffer[1], DxfSizePercent[3] / 100.0 * 0.05 * DxfScale,
                   DxfPrintedInteger(static_cast<int64_t>(OpArg1)), std::fabs(r) > 0.0001 && std::fabs(r) < 361, r);
      (void)t;
      return;
    }
    default:
      return;
  }
}

}  // namespace text_block_drawing_detail

void PlotTextBlock(int32_t row, float x, float y, int32_t mode) {
  using namespace text_block_drawing_detail;
  auto& t = ElementTable;
  if (!IsKind(row, 259)) return;
  Block b;
  b.head = row;
  b.x = x;
  b.y = y;
  if (t.Z1[row] > 8) t.Z1[row] = 8;
  b.n = static_cast<int>(VbRound(t.Z1[row]));
  b.cell = t.IsRow(row + 11) && row + 11 <= t.Capacity && t.State[row + 11] >= -2 && t.Kind[row + 11] == 145 &&
           t.Z1[row + 11] == 8145;
  const double F = TrueTypePrinter() ? PrinterFactor() : 1;
  if (!b.cell) {
    double k = PlotTextScale;
    const float f1131 = SettingsMatrix(11, 31);
    if (f1131 > 2.9f && f1131 < 30.1f) k = k * f1131 / 10;
    const float f131 = SettingsMatrix(1, 31);
    if (f131 > 0.29f && f131 < 2.1f) k = k * CustomerTextFactor() / f131;
    if (ClickMode > 0 && PreviewPlotScale != 0) k = k * ViewScale / PreviewPlotScale;
    double H = VbRound(t.Z2[row]);
    if (H < 1) H = 1;
    b.e = k * H / 40 / F;
  } else {
    double H = t.Z2[row];
    if (H < 0.03) H = 0.03;
    double k = PlotScale * F / 625;
    if (ClickMode > 0 && PreviewPlotScale != 0) k = k * ViewScale / PreviewPlotScale;
    b.e = k * H / 40 / F;
  }
  if (PlotScale == 0) return;
  b.e /= PlotScale;
  b.style = DecodeTextBlockStyle(t.Y2[row], t.Angle[row]);
  b.t = VbRound(t.Y2[row]) > 99 ? t.Angle[row] : 0;
  b.ct = CosDeg(b.t);
  b.st = SinDeg(b.t);
  b.colour = t.SubCode[row] < 0 ? 0 : t.SubCode[row];
  b.down = t.Param[row] == 1;
  b.bold = t.Owner[row] % 10 == 1;
  for (auto& l : TextLineBuffer) l.clear();
  const bool strokeText = (SettingsMatrix(4, 1) == 1 && SettingsMatrix(10, 2) <= 0) || PrintMode == 10;
  if (strokeText) {
    if (SettingsMatrix(4, 1) == 1) StrokePass(b);
    int32_t r = row;
    for (int k = 1; k <= b.n + 1 && k <= 9 && IsKind(r + 1, 260); ++k) TextLineBuffer[k] = DecodeLine(r);
  } else {
    bool registerOnly = false;
    if (!TrueTypePass(b, registerOnly)) {
      if (registerOnly) RegisterHit(b, mode);
      return;
    }
  }
  double uL, uR, vA, vB;
  FrameBox(b, uL, uR, vA, vB);
  if (b.style.frame) {
    AddSeg(b, uL, vA, uR, vA);
    AddSeg(b, uR, vA, uR, vB);
    AddSeg(b, uR, vB, uL, vB);
    AddSeg(b, uL, vB, uL, vA);
  }
  const bool leader = IsKind(row - 1, 272) && t.Z1[row - 1] == 1145;
  if (leader)
    b.segs.push_back({static_cast<float>(b.x), static_cast<float>(b.y), t.X1[row - 1], t.Y1[row - 1]});
  // Visibility: the box that encloses the block (its frame rectangle, or the cell's frame).
  double lx, rx, by, ty;
  if (b.cell) {
    double A[2], B[2], C[2], D[2];
    CellCorners(row, A, B, C, D);
    if (b.t < 0) {
      lx = C[0], rx = B[0], by = D[1], ty = A[1];
    } else {
      lx = A[0], rx = D[0], by = C[1], ty = B[1];
    }
  } else {
    double xs[4], ys[4];
    const double us[4] = {uL, uR, uR, uL}, vs[4] = {vA, vA, vB, vB};
    for (int i = 0; i < 4; ++i) Map(b, us[i] * b.e, vs[i] * b.e, xs[i], ys[i]);
    lx = *std::min_element(xs, xs + 4);
    rx = *std::max_element(xs, xs + 4);
    ty = *std::min_element(ys, ys + 4);
    by = *std::max_element(ys, ys + 4);
  }
  if (leader) {
    lx = std::min<double>(lx, t.X1[row - 1]);
    rx = std::max<double>(rx, t.X1[row - 1]);
    ty = std::min<double>(ty, t.Y1[row - 1]);
    by = std::max<double>(by, t.Y1[row - 1]);
  }
  const bool clipped = PrintMode == 1 || PrintMode == 5 || PrintMode == 6 || PrintMode == 7;
  if (clipped && (lx > ClipMaxX || rx < ClipMinX || ty > ClipMaxY || by < ClipMinY)) return;
  Output(b);
  if (PrintMode == 12) mode = TextAnchor == 4 ? -1 : 1;
  RegisterHit(b, mode);
}

double MeasureTextWidthTwips(int32_t fontNumber, int32_t heightPixels, bool bold, bool italic, bool underline,
                             const std::string& text) {
  platform::Canvas* c = PlotWindowTarget();
  if (!c || text.empty()) return 0;
  LogFontRecord f;
  f.FaceName = PlanFontTable(fontNumber);
  f.Height = heightPixels;
  f.Weight = bold ? 800 : 200;
  f.Italic = italic;
  f.Underline = underline;
  const SelectedFont sel = SelectPlanFont(*c, f);
  const double w = c->GdiTextExtent(text).width;
  DeselectPlanFont(sel);
  return 15 * w;
}

}  // namespace vovida
