// The ceiling dialog's operations: its two pictures, the outline clicked into the floor plan
// (point by point, a rectangle along the beam direction, or a room module) and the ceiling made from
// a closed outline.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/drawing_window.h"
#include "drawing/magnifier.h"
#include "drawing/point_markers.h"
#include "drawing/view_redraw.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/record_chains.h"
#include "model/text_blocks.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/color.h"
#include "platform/message_box.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/element_input_registers.h"
#include "state/element_polygon.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/marker_state.h"
#include "state/master_data.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"
#include "state/wall_creation_state.h"
#include "walls/ceiling_dialog.h"
#include "walls/ceiling_element.h"
#include "walls/upcalls.h"

namespace vovida {
namespace ceiling_ops {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }
int32_t Tool() { return RoofPlanTool == 26 ? 40 : 41; }
size_t I(int32_t k) { return static_cast<size_t>(k); }

platform::Color Palette(int n) { return platform::QBColor(static_cast<int16_t>(std::clamp(n, 0, 15))); }

// The sketch colour of build-up column k: the layer's colour when the build-up is active.
platform::Color ColumnColour(int k) {
  const BuildUpMatrix& b = RoofPlanTool == 26 ? ActiveCeilingBuildUp : ActiveRoofBuildUp;
  const float code = b(1, k);
  if (b(2, 6) == 1 && code > -1) return Palette(static_cast<int>(code - 100 * std::trunc(code / 100)));
  return Palette(5);
}

// ---- the pictures ----

// The sketch's dimension lines (x1, y1, x2, y2) and the left and top of their boxes, 1 to 11.
constexpr float kDimension[11][6] = {
    {750, 610, 750, 1010, 790, 660},      {650, 1010, 650, 1060, 30, 870},     {830, 1060, 830, 1110, 100, 1120},
    {1030, 1120, 1030, 1160, 630, 1250},  {650, 610, 650, 560, 30, 520},       {830, 560, 830, 510, 100, 270},
    {1030, 510, 1030, 460, 630, 200},     {1230, 460, 1230, 410, 1170, 75},    {1430, 410, 1430, 360, 1700, 0},
    {1230, 1160, 1230, 1210, 1170, 1300}, {1430, 1210, 1430, 1251, 1700, 1350}};

void DimensionOp() {
  forms::frmDecke* d = frmDecke.IfLoaded();
  if (!d) return;
  const int n = VbRoundInt32(OpArg1);
  if (n < 1 || n > 11) return;
  platform::PictureBox& p = d->Picture1;
  const float x1 = OpArg2, y1 = OpArg3, x2 = OpArg4, y2 = OpArg5;
  if (VbRoundInt32(OpArg8) == 2) {
    p.SetDrawWidth(2);
    p.Line(x1, y1, x2, y2, Palette(12));
    p.SetDrawWidth(1);
    p.Circle(x1, y1, 30, Palette(12));
    p.Circle(x2, y2, 30, Palette(12));
    return;
  }
  const int16_t box = static_cast<int16_t>(n - 1);
  if (!d->Text2.Exists(box)) d->Text2.Load(box);
  platform::TextBox& b = d->Text2[box];
  b.Move(OpArg6, OpArg7);
  b.SetVisible(true);
  // The box is filled with its change handler off: showing a value is no input.
  const bool enabled = b.Enabled();
  b.SetEnabled(false);
  if (n == 1) {
    const double v = RoofPlanTool == 26 ? CeilingThickness : RoofElementThickness;
    b.SetText(FeetInchDisplay() ? FormatFeetInch(v) : NumberText(VbRound(v / UnitFactor * 1000) / 1000));
  } else {
    const auto& layers = RoofPlanTool == 26 ? CeilingLayerThickness : RoofLayerThickness;
    b.SetText(NumberText(layers[I(n - 2)]));
  }
  b.SetEnabled(enabled);
  p.Circle(x1, y1, 30, Palette(8));
  p.Circle(x2, y2, 30, Palette(8));
  p.Line(x1, y1, x2, y2, Palette(8));
}

void DirectionPicture() {
  forms::frmDecke* d = frmDecke.IfLoaded();
  if (!d) return;
  platform::PictureBox& p = d->Picture2;
  p.Cls();
  const double a = CeilingBeamDirection;
  const double cx = 800, cy = 500;
  auto at = [&](double th, double r, double across) {
    // A point r along direction th and `across` to its side.
    return std::pair<float, float>{static_cast<float>(cx + r * SinDeg(th) + across * CosDeg(th)),
                                   static_cast<float>(cy + r * CosDeg(th) - across * SinDeg(th))};
  };
  p.SetDrawStyle(static_cast<int16_t>(3));  // dash-dot
  for (double th : {a + 90, a - 90, a, a + 180}) {
    const auto e = at(th, 2000, 0);
    p.Line(static_cast<float>(cx), static_cast<float>(cy), e.first, e.second, Palette(8));
  }
  p.SetDrawStyle(static_cast<int16_t>(0));
  p.Circle(static_cast<float>(cx), static_cast<float>(cy), 30, Palette(12));
  // A beam symbol centred 250 from the centre: its long sides 35 and 80 to either side, closed at
  // both ends.
  auto beam = [&](double th, platform::Color c) {
    for (double s : {35.0, -35.0, 80.0, -80.0}) {
      const auto p1 = at(th, 200, s), p2 = at(th, 300, s);
      p.Line(p1.first, p1.second, p2.first, p2.second, c);
    }
    for (double r : {200.0, 300.0}) {
      const auto p1 = at(th, r, -80), p2 = at(th, r, 80);
      p.Line(p1.first, p1.second, p2.first, p2.second, c);
    }
  };
  // The first symbol (the beam direction's own side) drawn thick over thin black lines.
  p.SetDrawWidth(4);
  beam(a + 90, Palette(3));
  p.SetDrawWidth(2);
  beam(a + 90, Palette(3));
  p.SetDrawWidth(1);
  beam(a + 90, Palette(0));
  for (double th : {a, a - 90, a - 180}) beam(th, platform::Rgb(160, 160, 160));
  d->Label5.SetCaption(T(4656));
}

void Sketch() {
  forms::frmDecke* d = frmDecke.IfLoaded();
  if (!d) return;
  platform::PictureBox& p = d->Picture1;
  p.Cls();
  p.SetFontSize(8);
  p.SetFontBold(false);
  p.SetForeColor(Palette(12));
  p.SetCurrentX(60);
  p.SetCurrentY(-30);
  p.Print(T(258));
  p.SetFillStyle(static_cast<int16_t>(0));
  p.SetFillColor(platform::Rgb(170, 170, 170));
  p.Line(550, 610, 2500, 1010, platform::Rgb(160, 160, 160), platform::LineBox::Box);
  p.SetFillStyle(static_cast<int16_t>(1));
  const platform::Color core = Palette(5);
  for (const auto& l : {std::array<float, 4>{550, 610, 550, 1010}, {550, 610, 680, 1010}, {680, 610, 550, 1010},
                        {680, 610, 680, 1010}, {550, 610, 2500, 610}, {550, 1010, 2500, 1010}})
    p.Line(l[0], l[1], l[2], l[3], core);
  struct Step {
    int column;
    float x, y1, y2, line;
  };
  static constexpr Step kSteps[] = {{7, 600, 1010, 1060, 1060}, {8, 750, 1060, 1110, 1110}, {9, 900, 1110, 1160, 1160},
                                    {10, 1100, 1151, 1201, 1201}, {11, 1300, 1201, 1251, 1251}, {5, 600, 610, 560, 560},
                                    {4, 750, 560, 510, 510},     {3, 900, 510, 460, 460},     {2, 1100, 470, 420, 420},
                                    {1, 1300, 420, 380, 380}};
  for (const Step& s : kSteps) {
    const platform::Color c = ColumnColour(s.column);
    p.Line(s.x, s.y1, s.x, s.y2, c);
    p.Line(s.x, s.line, 2500, s.line, c);
    if (s.column == 7) p.Line(600, 1010, 2500, 1010, c);
    if (s.column == 5) p.Line(750, 560, 2500, 560, c);
  }
  p.SetCurrentX(1000);
  p.SetCurrentY(860);
  p.Print(T(3053));
  for (int n = 1; n <= 11; ++n) vovida::DrawSketchDimension(n, 1);
  DirectionPicture();
}

// ---- outlines ----

// Reverses OutlineBuffer 1..n when it runs clockwise (negative turn sum).
void Orient(int32_t n) {
  if (OutlineTurnSum(n) >= 0) return;
  auto& b = OutlineBuffer;
  std::reverse(b.X.begin() + 1, b.X.begin() + 1 + n);
  std::reverse(b.Y.begin() + 1, b.Y.begin() + 1 + n);
}

double PointTurnSum(int32_t n) {
  const auto& b = PointBuffer;
  double o = 0;
  for (int32_t k = 2; k <= n; ++k) o += (b.Y[I(k - 1)] + b.Y[I(k)]) / 2.0 * (b.X[I(k)] - b.X[I(k - 1)]);
  return o;
}

// A ceiling from the closed, oriented outline OutlineBuffer 1..n: lifted to the top edge, widened
// by the edge allowance and handed to the element generator.
void Generate(bool fromClick, bool moduleValue, float module) {
  const int32_t n = PointBuffer.Count;
  if (n < 4) return;
  const int32_t t = Tool();
  const double h = MemberProfileTable(2, t) + (CeilingBottomEdge ? CeilingThickness : 0.0f);
  const float d = MemberProfileTable(1, t);
  OpCode = d;
  up::PlaningAndPackagingOps(5);
  const double o1 = OutlineTurnSum(n), o2 = PointTurnSum(n);
  if (std::fabs(d) > 0.0001f && ((d < 0 && std::fabs(o1) < std::fabs(o2)) || (d > 0 && std::fabs(o1) > std::fabs(o2)))) {
    OpCode = -d;
    up::PlaningAndPackagingOps(5);
  }
  auto& e = ElementPolygon;
  e.Ensure(I(n + 1));
  ElementPolygonCount = 0;
  for (int32_t k = 1; k <= n - 1; ++k) {
    const size_t v = I(++ElementPolygonCount);
    e.X[v] = PointBuffer.X[I(k)], e.Y[v] = PointBuffer.Y[I(k)], e.Z[v] = static_cast<float>(h);
    e.Flag[v] = 0;
    if (fromClick) e.Value5[v] = e.Value7[v] = e.Value9[v] = e.Value11[v] = e.Value13[v] = 0;
  }
  ElementPolygonFlag = 1;
  e.Flag2[1] = ElementPolygonCount;
  OpArg1 = 0;
  OpArg2 = 1;
  if (moduleValue) OpArg3 = module;
  GenerateCeilingElement();
}

// The outline is finished: oriented, then a roof element for the build-up engine or a ceiling.
void Finish() {
  const int32_t n = PointBuffer.Count;
  Orient(n);
  if (RoofPlanTool == 27) {
    for (int32_t k = 1; k <= n; ++k) PointBuffer.X[I(k)] = OutlineBuffer.X[I(k)], PointBuffer.Y[I(k)] = OutlineBuffer.Y[I(k)];
    OpCode = 5;
    up::ApplyBuildUp();
  } else {
    Generate(true, false, 0);
  }
  PointBuffer.Count = 0;
}

// Whether P lies inside the closed point list (a ray towards +x crosses an odd number of edges;
// a point at a vertex's height counts that vertex once).
bool Inside(const std::vector<std::pair<double, double>>& pts, double px, double py) {
  constexpr double q = 0.0001;
  bool in = false;
  const size_t m = pts.size();
  for (size_t i = 0; i < m; ++i) {
    const auto [x1, y1] = pts[i];
    const auto [x2, y2] = pts[(i + 1) % m];
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    if (!(py > lo - q && py < hi - q && std::fabs(y2 - y1) > q)) continue;
    bool counts;
    if (std::fabs(py - y1) <= q || std::fabs(py - y2) <= q) {
      const bool oneAbove = y1 > py + q || y2 > py + q;
      const bool oneLevel = std::fabs(y1 - py) <= q || std::fabs(y2 - py) <= q;
      counts = oneAbove && oneLevel;
    } else {
      counts = hi > py + q && lo < py - q;
    }
    if (counts && x1 + (x2 - x1) * (py - y1) / (y2 - y1) > px + q) in = !in;
  }
  return in;
}

void RoomModulePick() {
  const auto& t = ElementTable;
  if (ViewScale == 0) return;
  const double px = (Mouse3DX - ScreenRefX) / ViewScale + ViewOriginX;
  const double py = (Mouse3DY - ScreenRefY) / ViewScale + ViewOriginY;
  std::vector<std::pair<int32_t, float>> modules;
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
    if (t.State[r] < -2 || t.Kind[r] != 259 || !t.IsRef(r + 2) || t.Kind[r + 1] != 260) return true;
    float a[8] = {static_cast<float>(r)};
    TextLines.assign(8, "");
    TextRecordOps(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], 3088);
    const int32_t o = r + 2;
    if (!TextLines.empty() && TextLines[0].rfind("RZ ", 0) == 0 && t.Kind[o] == 2 && t.Param[o] == 98 && t.SubCode[o] == 0)
      modules.emplace_back(o, t.Z1[o]);
    return true;
  });
  for (const auto& [row, value] : modules) {
    CollectPolygonFromRows(row, 2, 2, 2, 2, 0, 0, 2);
    if (FaceCount <= 2) continue;
    std::vector<std::pair<double, double>> pts;
    for (int32_t k = 2; k <= FaceCount + 2 && pts.size() < 20000; ++k) {
      const double x = RoofFaceValues.A[I(k)], y = RoofFaceValues.B[I(k)];
      if (!pts.empty() && std::fabs(x - pts.back().first) <= 0.0001 && std::fabs(y - pts.back().second) <= 0.0001) continue;
      pts.emplace_back(x, y);
    }
    if (pts.size() < 2) continue;
    const auto closing = pts.back();
    pts.pop_back();
    if (!Inside(pts, px, py)) continue;
    // The outline buffer holds OutlineBufferLast points; a longer module outline is not taken.
    if (static_cast<int32_t>(pts.size()) + 1 > OutlineBufferLast) return;
    int32_t n = 0;
    for (const auto& p : pts) OutlineBuffer.X[I(++n)] = static_cast<float>(p.first), OutlineBuffer.Y[I(n)] = static_cast<float>(p.second);
    OutlineBuffer.X[I(++n)] = static_cast<float>(closing.first), OutlineBuffer.Y[I(n)] = static_cast<float>(closing.second);
    PointBuffer.Count = n;
    OpArg1 = value;
    Orient(n);
    Generate(false, true, value);
    return;
  }
}

void Click() {
  forms::frmDecke* d = frmDecke.IfLoaded();
  const bool ceiling = RoofPlanTool == 26;
  if (ceiling && d && d->InputKind() == 2) {
    if (CurrentOverlay == 2) RoomModulePick();
    return;
  }
  if (ceiling && d && d->Label5.Caption() == T(4416)) {
    const int32_t r = VbRoundInt32(OpArg1);
    if (r < 3 || !ElementTable.IsRef(r)) return;
    CeilingBeamDirection = ElementTable.Angle[r];
    d->Text1[3].SetText(NumberText(RoundToDisplayUnit(CeilingBeamDirection)));
    DirectionPicture();
    return;
  }
  if (VbRoundInt32(OpArg2) != 10) return;
  PickPriority = VbRoundInt32(OpArg3);
  if (PickPriority != 1) {
    platform::MsgBox(T(118), platform::MbOk | platform::MbWarning, T(ceiling ? 3422 : 661));
    return;
  }
  const float px = OpArg4, py = OpArg5;
  auto& b = OutlineBuffer;
  if (ceiling && d && d->InputKind() == 1 && PointBuffer.Count == 1) {
    // The rectangle's second corner: its sides run along the beam direction and across it.
    PathPointCount = 0;
    const double a = CeilingBeamDirection, ux = SinDeg(a), uy = CosDeg(a);
    const double x1 = b.X[1], y1 = b.Y[1];
    const double s = (px - x1) * ux + (py - y1) * uy;
    const double pts[5][2] = {{x1, y1}, {x1 + s * ux, y1 + s * uy}, {px, py}, {px - s * ux, py - s * uy}, {x1, y1}};
    for (int k = 0; k < 5; ++k) b.X[I(k + 1)] = static_cast<float>(pts[k][0]), b.Y[I(k + 1)] = static_cast<float>(pts[k][1]);
    PointBuffer.Count = 5;
    Finish();
    return;
  }
  SnapX = px, SnapY = py;
  float marker = 4;
  DrawPointMarker(301, marker);
  DrawMagnifier(px, py, 6000);
  if (PointBuffer.Count + 1 >= OutlineBufferLast) return;  // the outline buffer is full
  const int32_t n = ++PointBuffer.Count;
  if (n == 1) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  b.X[I(n)] = px, b.Y[I(n)] = py;
  ++PathPointCount;
  if (PathX.size() <= I(PathPointCount)) PathX.resize(I(PathPointCount) + 1), PathY.resize(I(PathPointCount) + 1);
  PathX[I(PathPointCount)] = px, PathY[I(PathPointCount)] = py;
  bool closed = false;
  if (n >= 2) {
    HighlightCount = n - 1;
    AddHighlightSegment(n - 1, b.X[I(n - 1)], b.Y[I(n - 1)], px, py, n - 1, 2001);
    if (std::fabs(px - b.X[1]) <= 0.0001f && std::fabs(py - b.Y[1]) <= 0.0001f) {
      closed = true;
      PathPointCount = 0;
      HighlightCount = 0;
    }
  }
  RedrawView(1);
  if (closed) Finish();
}

}  // namespace ceiling_ops

void DrawSketchDimension(int n, int mode) {
  if (n < 1 || n > 11) return;
  const float* v = ceiling_ops::kDimension[n - 1];
  OpArg1 = static_cast<float>(n);
  OpArg2 = v[0], OpArg3 = v[1], OpArg4 = v[2], OpArg5 = v[3], OpArg6 = v[4], OpArg7 = v[5];
  OpArg8 = static_cast<float>(mode);
  ceiling_ops::DimensionOp();
}

void CeilingOps() {
  switch (VbRoundInt32(OpCode)) {
    case 1: ceiling_ops::DimensionOp(); break;
    case 2: ceiling_ops::DirectionPicture(); break;
    case 3: ceiling_ops::Click(); break;
    case 4: ceiling_ops::Sketch(); break;
    case 9: {
      const float module = OpArg1;
      ceiling_ops::Orient(PointBuffer.Count);
      ceiling_ops::Generate(false, true, module);
      break;
    }
    default: break;
  }
}

}  // namespace vovida
