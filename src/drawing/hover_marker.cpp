#include "drawing/hover_marker.h"

#include <cmath>
#include <optional>

#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/drawing_window.h"
#include "drawing/element_pick.h"
#include "drawing/plan_mark_pick.h"
#include "drawing/upcalls.h"
#include "geometry/line_geometry.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/image.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "state/wall_tool_state.h"
#include "state/plot_context.h"

namespace vovida {
namespace hover_marker {

// The saved background under the info box, in pixels of the window.
struct SavedBackground {
  std::optional<platform::Image> Picture;
  int X = 0, Y = 0;
};
SavedBackground InfoBoxBackground;

void PointFigure(platform::Canvas& c, float sx, float sy) {
  c.Circle(sx, sy, 30);
  c.Line(sx + 40, sy + 40, sx + 70, sy + 70);
  c.Line(sx - 40, sy - 40, sx - 70, sy - 70);
  c.Line(sx - 40, sy + 40, sx - 70, sy + 70);
  c.Line(sx + 40, sy - 40, sx + 70, sy - 70);
}

void LineFigure(platform::Canvas& c, int32_t r) {
  const auto& t = ElementTable;
  if (!t.IsRef(r)) return;
  const float ax = ScreenX(t.X1[r]), ay = ScreenY(t.Y1[r]), bx = ScreenX(t.X2[r]), by = ScreenY(t.Y2[r]);
  c.Circle(ax, ay, 30);
  c.Circle(bx, by, 30);
  c.Line(ax, ay, bx, by);
}

void DrawGuideLines(platform::Canvas& c) {
  for (int32_t i = 1; i <= Hover.GuideLineCount && i <= 4; ++i) {
    const GuideLineSlot& g = Hover.GuideLines[i];
    c.Line(static_cast<float>(g.X1), static_cast<float>(g.Y1), static_cast<float>(g.X2), static_cast<float>(g.Y2));
  }
}

// Draws the marker (and, with guides, the guide lines) once more in invert mode.
void InvertMarker(platform::Canvas& c, bool guides) {
  c.SetDrawMode(platform::DrawMode::Invert);
  if (Hover.SnapMarkerKind == 1) PointFigure(c, Hover.SnapMarkerX, Hover.SnapMarkerY);
  if (Hover.SnapMarkerKind == 2) LineFigure(c, Hover.SnapMarkerRecord);
  if (guides) DrawGuideLines(c);
  c.SetDrawMode(platform::DrawMode::CopyPen);
}

// Clips a segment to the drawing area of the window; false when it lies wholly outside.
bool ClipToWindow(double& x1, double& y1, double& x2, double& y2, double w, double h) {
  // Liang-Barsky clipping against 0 <= x <= w, 0 <= y <= h.
  double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) > 0 && std::fabs(dy / dx) < 0.001) dy = dx * 0.00001;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1, w - x1, y1, h - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
  }
  const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * (y2 - y1), nx2 = x1 + t1 * dx, ny2 = y1 + t1 * (y2 - y1);
  x1 = nx1;
  y1 = ny1;
  x2 = nx2;
  y2 = ny2;
  return true;
}

// The width of the running tool's member outline.
double OutlineWidth() {
  switch (CurrentTool) {
    case 22: return ProfileWidth;
    case 30: return PbaBoardWidth;
    case 121: return MemberProfileTable(1, MemberViewSide);
    case 122: return PickedHeight;
    case 123: return MemberProfileTable(1, MemberProfileTool);
    case 124: return MemberProfileTable(1, ElementInputKind);
    case 125: return PolylineOpeningWidth;
    case 251: return TextFieldHeight;
    default: return MemberDrawWidth;
  }
}

// The intersection of the line through (px, py) at angle a with the hovered row r.
bool DirectionLineCrossing(int32_t r, double px, double py, double a, double& qx, double& qy) {
  auto& t = ElementTable;
  if (t.Kind[r] == 116) {
    double b = a;
    if (b > 90) b -= 180;
    if (b <= -90) b += 180;
    const int32_t top = t.Capacity;
    t.Angle[top] = static_cast<float>(b);
    t.X1[top] = static_cast<float>(px);
    t.Y1[top] = static_cast<float>(py);
    t.X2[top] = static_cast<float>(px + CosDeg(a));
    t.Y2[top] = static_cast<float>(py - SinDeg(a));
    t.Kind[top] = 1;
    int32_t flag = 0;
    IntersectRecordLines(top, r, flag, qy, qx);
    return flag == 0;
  }
  int32_t parallel = 0;
  IntersectLinesByAngle(px, py, a, t.X1[r], t.Y1[r], t.Angle[r], parallel, qy, qx);
  return parallel == 0;
}

void ComputeGuideLines(int32_t r, double ww, double wh) {
  Hover.GuideLineCount = 0;
  const int32_t slot = DimensionValueSlot;
  const double a = slot >= 0 && slot < static_cast<int32_t>(DimensionValues.size()) ? DimensionValues[slot] : 0.0;
  const double s = SinDeg(a), c = CosDeg(a);
  double qx = 0, qy = 0;
  if (!DirectionLineCrossing(r, SnapX, SnapY, a, qx, qy)) return;
  const double sqx = ScreenX(static_cast<float>(qx)), sqy = ScreenY(static_cast<float>(qy));
  const double sx0 = ScreenX(SnapX), sy0 = ScreenY(SnapY);
  std::array<std::array<double, 4>, 4> lines{};
  int n = 0;
  if (slot != 1) {
    if (PointDistance(qx, qy, SnapX, SnapY) <= 0.01) return;
    const double b = SegmentAngle(SnapX, SnapY, qx, qy);
    const double s2 = SinDeg(b), c2 = CosDeg(b);
    lines[n++] = {sqx + 30 * s - 330 * c2, sqy + 30 * c + 330 * s2, sqx + 30 * s - 30 * c2, sqy + 30 * c + 30 * s2};
    lines[n++] = {sqx - 30 * s - 330 * c2, sqy - 30 * c + 330 * s2, sqx - 30 * s - 30 * c2, sqy - 30 * c + 30 * s2};
    lines[n++] = {sqx + 70 * s - 100 * c2, sqy + 70 * c + 100 * s2, sqx, sqy};
    lines[n++] = {sqx - 70 * s - 100 * c2, sqy - 70 * c + 100 * s2, sqx, sqy};
  } else if (OffsetLineActive == 0 && ToolStep == 0) {
    lines[n++] = {sx0 + 15 * s, sy0 + 15 * c, sqx + 15 * s, sqy + 15 * c};
    lines[n++] = {sx0 - 15 * s, sy0 - 15 * c, sqx - 15 * s, sqy - 15 * c};
  } else if (OffsetLineActive == 0 && ToolStep == 1) {
    const double ts = ToolSide, w = OutlineWidth();
    double q2x = 0, q2y = 0;
    if (!DirectionLineCrossing(r, SnapX - ts * w * s, SnapY - ts * w * c, a, q2x, q2y)) return;
    const double sq2x = ScreenX(static_cast<float>(q2x)), sq2y = ScreenY(static_cast<float>(q2y));
    const double ox = sx0 - ts * w * s * ViewScale, oy = sy0 - ts * w * c * ViewScale;
    lines[n++] = {sx0 + 15 * ts * s, sy0 + 15 * ts * c, sqx + 15 * ts * s, sqy + 15 * ts * c};
    lines[n++] = {ox, oy, sq2x, sq2y};
    lines[n++] = {sx0 + 15 * ts * s, sy0 + 15 * ts * c, ox, oy};
    lines[n++] = {sq2x + 15 * ts * s, sq2y + 15 * ts * c, sqx + 15 * ts * s, sqy + 15 * ts * c};
  }
  for (int i = 0; i < n; ++i) {
    double x1 = lines[i][0], y1 = lines[i][1], x2 = lines[i][2], y2 = lines[i][3];
    if (!ClipToWindow(x1, y1, x2, y2, ww, wh)) continue;
    ++Hover.GuideLineCount;
    Hover.GuideLines[Hover.GuideLineCount] = {VbRoundInt32(x1), VbRoundInt32(y1), VbRoundInt32(x2), VbRoundInt32(y2)};
  }
}

std::string FormatSection(double v) {
  if (std::fabs(v - VbRound(v)) < 0.05) return std::to_string(static_cast<long long>(VbRound(v)));
  return FormatPattern(v, 1, false);
}

std::string HeadName(int32_t h0) {
  const auto& t = ElementTable;
  switch (t.Kind[h0]) {
    case 145: return UiText[657];
    case 10: return UiText[149];
    case 20: return UiText[1250];
    case 30: return UiText[211];
    case 40: return UiText[151];
    case 50: return UiText[1251];
    case 60:
      if (t.SubCode[h0] == 1) return UiText[147];
      if (t.SubCode[h0] == 8) return UiText[148];
      return std::fabs(t.X1[h0] - t.X2[h0]) < 0.001 && std::fabs(t.Y1[h0] - t.Y2[h0]) < 0.001 ? UiText[136] : UiText[29];
    case 70: return t.IsRow(h0 - 2) && t.Owner[h0 - 2] == 70 ? UiText[145] : UiText[144];
    case 90: return UiText[203];
    case 170:
    case 171: return UiText[146];
    case 185: return UiText[132];
    case 187: return UiText[133];
    case 120: return UiText[514];
    case 150: return UiText[743];
    case 151: return UiText[744];
    case 152: return UiText[746];
    case 153: return UiText[745];
    default: return {};
  }
}

std::string ClassText(int32_t code) {
  static const int numbers[] = {1705, 1732, 1731, 989, 990, 991, 992, 993, 994, 995, 996, 997, 1730, 1729, 1728, 3640};
  if (code < 0 || code > 15) return {};
  return UiText[numbers[code]];
}

}  // namespace hover_marker

using namespace hover_marker;

std::string FormatPattern(double v, int decimals, bool leadingZero) {
  std::string s = FormatFixed(v, decimals);
  if (!leadingZero) {
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  }
  return s;
}

std::string FormatFixed(double v, int decimals) {
  const double f = std::pow(10.0, decimals);
  const double r = VbRound(v * f) / f;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
  return buf;
}

void InfoBoxTexts(int32_t r, std::string& line1, std::string& line2) {
  const auto& t = ElementTable;
  line1.clear();
  line2.clear();
  if (!t.IsRef(r)) return;
  const int32_t h0 = ElementHead(r);
  std::string name;
  int32_t layer = 0;
  if (h0 == 0) {
    name = UiText[1206];
    if (PlanMode == 1) {
      const int32_t k = t.Kind[r];
      if (k == 2) name = UiText[1239];
      else if (k >= 5 && k <= 8) name = UiText[1240];
      else if (k == 118) name = UiText[1241];
      else if (k == 140 && t.SubCode[r] == 11) {
        const int32_t o = t.Owner[r];
        if (o >= 1 && o <= t.Capacity - 1 && t.Kind[o] == 275 && t.IsRow(o - 1)) {
          static const int byParam[] = {0, 398, 1242, 1242, 1243, 1243, 1244, 1244, 1245, 1245, 1246, 1246, 1247, 1248, 1249, 1249};
          const int32_t p = t.Param[o - 1];
          if (p >= 1 && p <= 15) name = UiText[byParam[p]];
        }
      }
    }
    layer = static_cast<int32_t>(VbFix(t.Code[r] / 1000.0)) + 1;
    const int32_t o = t.Owner[r];
    if (t.IsRef(o) && t.Kind[o] == 231) layer = t.Param[o];
  } else {
    layer = static_cast<int32_t>(VbFix(t.Code[h0] / 1000.0)) + 1;
    if (PlanMode == 1) {
      name = HeadName(h0);
      if (t.IsRow(h0 - 2)) {
        name += "  " + FormatSection(t.Z1[h0 - 2] * 100.0) + "/" + FormatSection(t.Z2[h0 - 2] * 100.0);
      }
      name += "  Ok.:" + FormatPattern(std::max(t.Z1[h0], t.Z2[h0]), 2, false);
    } else if (PlanMode == 20 || PlanMode == 40 || PlanMode == 50) {
      int32_t head = h0;
      if (t.Kind[h0] == 145) {
        switch (t.Param[h0]) {
          case 170: name = UiText[146]; break;
          case 70: {
            const int32_t o = t.IsRow(h0 + 1) ? t.Owner[h0 + 1] : 0;
            name = o > 3 && t.IsRow(o - 2) && t.Owner[o - 2] == 70 ? UiText[145] : UiText[144];
            break;
          }
          case 90: name = UiText[203]; break;
          case 60: name = std::fabs(t.Angle[h0] - 90) < 0.001 ? UiText[136] : UiText[29]; break;
          default: break;
        }
      }
      double z = 0;
      if (t.IsRow(WorkLong24 - 2) && t.IsRow(h0 + 2)) z = -(t.Z1[WorkLong24 - 2]) - t.Z2[h0 + 2];
      const int32_t o = t.IsRow(h0 + 1) ? t.Owner[h0 + 1] : 0;
      if (o >= 1 && o <= t.Count + 2 && t.IsRow(o + 2) && t.Owner[o + 2] == h0) {
        head = o;
        if (t.IsRow(o - 2))
          name += "  " + FormatSection(t.Z1[o - 2] * 100.0) + "/" + FormatSection(t.Z2[o - 2] * 100.0);
      }
      (void)head;
      name += " ";
      name += "  Z Lage.: " + FormatPattern(z, 2, true);
    }
  }
  // The class of a member (or a ceiling element).
  std::string classPart;
  if (h0 > 0 && t.IsRow(h0 + 2) &&
      ((t.Kind[h0 + 1] == -1 && t.Kind[h0] != 115) || t.Kind[h0] == 283)) {
    const int32_t q = t.Owner[h0 + 2];
    int32_t code = q;
    if (t.IsRow(q + 3) && t.IsRow(q + 1) && q > 0 && t.Owner[q + 1] == h0) code = VbRoundInt32(t.Z1[q + 3]);
    classPart = "Skl.: " + ClassText(code) + "    ";
  }
  line1 = name + "  [Einfg]=Eigensch.";
  line2 = classPart + "Folie: " + std::to_string(layer) + "       [Entf]=Unsichtbar";
}

void ShowInfoBox(int32_t h, int32_t r, float hx, float hy) {
  if (ZoomedFillMode != 1 || CustomerDisplaySettings[4] >= 2) return;
  if (!(SettingsMatrix(5, 1) < 1 || CustomerDisplaySettings[4] == 1)) return;
  forms::Zeichnung1* w = ActiveDrawingWindow();
  if (!w) return;
  int32_t e = ElementHead(r);
  if (e <= 0) e = r;
  const double p = w->PixelsPerUnitX();
  if (Hover.InfoBoxRecord != e && Hover.InfoBoxShown == 1) {
    Hover.InfoBoxShown = 0;
    Hover.InfoBoxRecord = 0;
    if (InfoBoxBackground.Picture) w->RestoreRect(*InfoBoxBackground.Picture, InfoBoxBackground.X, InfoBoxBackground.Y);
    InfoBoxBackground = {};
  }
  if ((h != 1 && h != 2) || Hover.InfoBoxRecord == e) return;
  float ax = 0, ay = 0;
  if (h == 1) {
    ax = Hover.SnapMarkerX;
    ay = Hover.SnapMarkerY;
  } else {
    double fx = hx, fy = hy;
    ProjectPointOntoRecordLine(r, hx, hy, fx, fy);
    ax = ScreenX(static_cast<float>(fx));
    ay = ScreenY(static_cast<float>(fy));
  }
  Hover.InfoBoxRecord = e;
  Hover.InfoBoxX = ax;
  Hover.InfoBoxY = ay;
  InfoBoxTexts(r, Hover.InfoBoxText1, Hover.InfoBoxText2);
  platform::Font font = w->Font();
  const platform::Font saved = font;
  font.Name = "Arial";
  font.Size = 9;  // 180 twips
  w->SetFont(font);
  Hover.InfoBoxWidth = std::max(w->TextWidth(Hover.InfoBoxText1), w->TextWidth(Hover.InfoBoxText2));
  const int px = static_cast<int>((ax + 150) * p), py = static_cast<int>((ay - 550) * p);
  const int pw = static_cast<int>((Hover.InfoBoxWidth + 120) * p), ph = static_cast<int>(620 * p);
  InfoBoxBackground.Picture = w->SaveRect(px, py, std::max(pw, 1), std::max(ph, 1));
  InfoBoxBackground.X = px;
  InfoBoxBackground.Y = py;
  w->SetFillStyle(platform::FillStyle::Solid);
  w->SetFillColor(platform::Rgb(255, 255, 220));
  w->Line(ax + 150, ay - 550, ax + Hover.InfoBoxWidth + 250, ay + 50, platform::QBColor(0), platform::LineBox::Box);
  w->SetFillStyle(platform::FillStyle::Transparent);
  w->SetForeColor(platform::QBColor(0));
  w->SetCurrentX(ax + 200);
  w->SetCurrentY(ay - 180 - 10);
  w->Print(Hover.InfoBoxText2, false);
  w->SetCurrentX(ax + 200);
  w->SetCurrentY(ay - 250 - 180);
  w->Print(Hover.InfoBoxText1, false);
  w->SetFont(saved);
  Hover.InfoBoxShown = 1;
}

void ForgetHoverMarker() {
  Hover.SnapMarkerKind = 0;
  Hover.SnapMarkerX = Hover.SnapMarkerY = 0;
  Hover.SnapMarkerRecord = 0;
  Hover.SnapMarkerShown = 0;
  Hover.GuideLineCount = 0;
}

void EraseHoverMarker() {
  if (Hover.SnapMarkerShown == 1) {
    Hover.SnapMarkerShown = 0;
    if (forms::Zeichnung1* w = ActiveDrawingWindow()) InvertMarker(*w, false);
  }
  ForgetHoverMarker();
}

void ShowHoverMarker(float x, float y) {
  const int32_t m = ZoomedFillMode == 1 ? 2 : WindowMode;
  if (m != 2 && m != 4 && m != 6 && m != 150) return;
  if (WindowMode == 4 && up::MeasureMenuItemChosen(3)) return;
  if (ClickMode > 0) return;
  if (HoverGripUnderPointer(x, y)) return;
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay) || OverlayTable.MemberChainTail.empty() ||
      OverlayTable.MemberChainTail[CurrentOverlay] <= 0)
    return;
  const PickResult r = PickElementAt(HoverPickOption, x, y, 0);
  const int32_t h = r.Priority == PickPoint ? 1 : (r.Priority == PickLine ? 2 : 0);
  const int32_t row = h == 0 ? 0 : r.Record;
  float sx = 0, sy = 0;
  if (h == 1) {
    sx = ScreenX(r.PointX);
    sy = ScreenY(r.PointY);
  }
  if (h == Hover.SnapMarkerKind && row == Hover.SnapMarkerRecord && (h != 1 || (sx == Hover.SnapMarkerX && sy == Hover.SnapMarkerY)))
    return;
  forms::Zeichnung1* w = ActiveDrawingWindow();
  if (Hover.SnapMarkerShown == 1 && w) InvertMarker(*w, true);
  ForgetHoverMarker();
  if (h == 0) return;
  Hover.SnapMarkerKind = h;
  Hover.SnapMarkerRecord = row;
  Hover.SnapMarkerShown = 1;
  if (h == 1) {
    Hover.SnapMarkerX = sx;
    Hover.SnapMarkerY = sy;
  } else if (WindowMode == 2 && row < ElementTable.Capacity - 50 && w) {
    ComputeGuideLines(row, w->Width(), w->Height() - ToolbarHeight);
  }
  if (w) {
    w->SetDrawMode(platform::DrawMode::Invert);
    if (h == 1) PointFigure(*w, sx, sy);
    else if (row < ElementTable.Capacity - 50) LineFigure(*w, row);
    DrawGuideLines(*w);
    w->SetDrawMode(platform::DrawMode::CopyPen);
  }
  ShowInfoBox(h, row, r.SnapX, r.SnapY);
}

void ResetHoverState() {
  Hover = HoverState{};
  InfoBoxBackground = {};
}

}  // namespace vovida
