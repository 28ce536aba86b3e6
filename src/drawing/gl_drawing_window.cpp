#include "drawing/gl_drawing_window.h"

#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/drawing_mouse.h"
#include "drawing/drawing_window.h"
#include "drawing/element_pick.h"
#include "drawing/fill_indicator.h"
#include "drawing/gl_window.h"
#include "drawing/plan_mark_pick.h"
#include "drawing/plan_pass.h"
#include "drawing/plan_target.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/view_commands.h"
#include "drawing/window_events.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/backend.h"
#include "platform/gl_api.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/plot_context.h"
#include "state/project_state.h"
#include "state/redraw_state.h"
#include "state/roof_plan_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace gl_drawing_window {

// GL constants of the calls made here.
constexpr unsigned Compile = 0x1300, ColorBit = 0x4000, DepthBit = 0x0100, DepthTest = 0x0B71,
                   PolygonOffsetFill = 0x8037, ColorMaterialCap = 0x0B57, Lighting = 0x0B50, Light0 = 0x4000,
                   LineStippleCap = 0x0B24, FrontAndBack = 0x0408, Front = 0x0404, AmbientAndDiffuse = 0x1602,
                   Projection = 0x1701, ModelView = 0x1700, FillMode = 0x1B02, LineMode = 0x1B01, Lines = 0x0001,
                   LineLoop = 0x0002, TriangleFan = 0x0006, Polygon = 0x0009;

const platform::GlApi* Gl() {
  const platform::GlApi* g = platform::CurrentGlApi();
  return g && g->NewList ? g : nullptr;
}

void Colour(const platform::GlApi& g, float r, float gr, float b) { g.Color3f(r, gr, b); }
void Vertex(const platform::GlApi& g, double x, double y, double z) {
  g.Vertex3f(static_cast<float>(x), static_cast<float>(z), static_cast<float>(y));
}

// The model point (x, y, z) of a row's first or second point.
struct P3 {
  double x, y, z;
};
P3 First(int32_t r) { return {ElementTable.X1[r], ElementTable.Y1[r], ElementTable.Z1[r]}; }
P3 Second(int32_t r) { return {ElementTable.X2[r], ElementTable.Y2[r], ElementTable.Z2[r]}; }

void Line(const platform::GlApi& g, P3 a, P3 b) {
  g.Begin(Lines);
  Vertex(g, a.x, a.y, a.z);
  Vertex(g, b.x, b.y, b.z);
  g.End();
}

void Styled(const platform::GlApi& g, int32_t r, double z) {
  const auto& t = ElementTable;
  const int32_t style = VbRoundInt32(t.Ref[r] / 10.0);
  if (style == 2 || style == 3) {
    g.Enable(LineStippleCap);
    if (g.LineStipple) g.LineStipple(style == 2 ? 1 : 2, style == 2 ? 0x0F0F : 0x3F0C);
  }
  Line(g, {t.X1[r], t.Y1[r], z}, {t.X2[r], t.Y2[r], z});
  if (style == 2 || style == 3) g.Disable(LineStippleCap);
}

void PaletteColour(const platform::GlApi& g, int32_t n) {
  if (n < 0 || n > 15) return;
  const GlColour c = GlPalette(n);
  g.Color3f(c.R, c.G, c.B);
}

double StoreyHeightOf(int32_t code) {
  int32_t digit = (std::abs(code) % 1000) / 100;
  if (digit == 0) digit = UpperStoreyCount;
  return digit >= 0 && digit < static_cast<int32_t>(StoreyHeights.size()) ? StoreyHeights[digit] : 0.0;
}

bool IsBoxKind(int32_t k) {
  for (int32_t b : {10, 20, 30, 40, 50, 60, 70, 90, 150, 151, 152, 153, 170})
    if (k == b) return true;
  return false;
}

void BoxColour(const platform::GlApi& g, int32_t k) {
  if (k == 10 || (k >= 150 && k <= 153)) Colour(g, 0, 0.5f, 0.5f);
  else if (k == 170) Colour(g, 0.5f, 0, 0.5f);
  else Colour(g, 0, 0.5f, 0);
}

// The cut face records of member head r, walked from the owner of its seventh edge row.
void CutFaces(const platform::GlApi& g, int32_t r, bool fillPass) {
  const auto& t = ElementTable;
  int32_t s = t.Owner[r + 7];
  bool fan = false;
  P3 f{};
  for (int n = 0; n < 2000; ++n) {
    if (s < 4 || !t.IsRef(s) || s + t.Kind[s] != r) break;
    if (t.State[s] == -3 && t.SubCode[s] < 25) break;
    switch (t.SubCode[s]) {
      case 20: {
        fan = false;
        if (fillPass && t.Code[s] > 0) {
          f = First(s);
          bool found = t.Code[s] == 2;
          P3 o = Second(s);
          if (!found) {
            const int32_t limit = VbRoundInt32(t.Code[s] / 2.0 + 0.1) - 1;
            int32_t q = t.Owner[s];
            for (int32_t k = 0; k < limit && t.IsRef(q); ++k, q = t.Owner[q]) {
              if (t.Code[q] == 1) {
                o = First(q);
                found = true;
                break;
              }
              if (t.Code[q] == 2) {
                o = Second(q);
                found = true;
                break;
              }
            }
          }
          if (found) {
            fan = true;
            g.Begin(TriangleFan);
            Vertex(g, (f.x + o.x) / 2, (f.y + o.y) / 2, (f.z + o.z) / 2);
          } else {
            // Without the opposite vertex the face is drawn as a polygon.
            g.Begin(Polygon);
          }
        } else {
          g.Begin(Polygon);
        }
        break;
      }
      case 0: {
        const P3 a = First(s), b = Second(s);
        Vertex(g, a.x, a.y, a.z);
        Vertex(g, b.x, b.y, b.z);
        break;
      }
      case 21: {
        const P3 a = First(s);
        Vertex(g, a.x, a.y, a.z);
        if (fan) Vertex(g, f.x, f.y, f.z);
        g.End();
        break;
      }
      case 22: {
        const P3 a = First(s), b = Second(s);
        Vertex(g, a.x, a.y, a.z);
        Vertex(g, b.x, b.y, b.z);
        if (fan) Vertex(g, f.x, f.y, f.z);
        g.End();
        break;
      }
      default: break;
    }
    s = t.Owner[s];
  }
}

void MemberBox(const platform::GlApi& g, int32_t r, bool filled) {
  const auto& t = ElementTable;
  P3 A[8], B[8];
  for (int i : {0, 2, 4, 6}) {
    const bool swap = t.Param[r] != 0;
    A[i] = swap ? Second(r + i) : First(r + i);
    B[i] = swap ? First(r + i) : Second(r + i);
  }
  const bool vertical = std::fabs(t.X1[r] - t.X2[r]) <= 0.001 && std::fabs(t.Y1[r] - t.Y2[r]) <= 0.001;
  auto quad = [&](unsigned mode, P3 a, P3 b, P3 c, P3 d) {
    g.Begin(mode);
    for (const P3& p : {a, b, c, d}) Vertex(g, p.x, p.y, p.z);
    g.End();
  };
  auto sides = [&](unsigned mode, bool ends) {
    if (!vertical) {
      quad(mode, A[0], B[0], B[2], A[2]);
      quad(mode, A[6], B[6], B[4], A[4]);
      quad(mode, A[4], B[4], B[0], A[0]);
      quad(mode, A[2], B[2], B[6], A[6]);
      if (ends) {
        quad(mode, A[0], A[2], A[6], A[4]);
        quad(mode, B[0], B[2], B[6], B[4]);
      }
    } else {
      quad(mode, A[0], B[0], B[2], A[2]);
      quad(mode, A[4], B[4], B[6], A[6]);
      quad(mode, A[0], B[0], B[4], A[4]);
      quad(mode, A[2], B[2], B[6], A[6]);
    }
  };
  if (!filled) {
    PaletteColour(g, t.SubCode[r]);
    sides(LineLoop, false);
    return;
  }
  const bool fromFaces = t.IsRow(r - 6) && t.Kind[r - 6] == 271 && t.Owner[r + 7] > r + 7;
  for (int pass = 0; pass < 2; ++pass) {
    const bool fill = pass == 0;
    if (fill) {
      Colour(g, static_cast<float>(VbRound(1000 * SettingsMatrix(10, 1)) / 255.0),
             static_cast<float>(VbRound(1000 * SettingsMatrix(11, 1)) / 255.0),
             static_cast<float>(VbRound(1000 * SettingsMatrix(12, 1)) / 255.0));
      g.PolygonMode(FrontAndBack, FillMode);
    } else {
      BoxColour(g, t.Kind[r]);
      g.PolygonMode(FrontAndBack, LineMode);
    }
    if (fromFaces) CutFaces(g, r, fill);
    else sides(Polygon, fill);
    if (!vertical) {
      if (B[0].z > DrawingZLevel) DrawingZLevel = static_cast<float>(B[0].z + 1);
      if (A[4].z < DrawingZBottom) DrawingZBottom = static_cast<float>(A[4].z - 1);
    }
  }
  g.PolygonMode(FrontAndBack, FillMode);
}

// The walk of a member chain: from its head along Link, live rows only, continuing once from the
// upper zone after the overlay's tail.
template <class Fn>
void WalkMembers(int32_t overlay, Fn&& fn) {
  const auto& t = ElementTable;
  if (!OverlayTableColumns::IsOverlay(overlay) || OverlayTable.MemberChainHead.empty()) return;
  const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
  int32_t r = OverlayTable.MemberChainHead[overlay];
  bool upper = false;
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(r); ++steps) {
    if (t.State[r] > 0) fn(r);
    if (r == tail) {
      if (upper || t.UpperZoneEnd == 0) return;
      upper = true;
      r = t.UpperZoneEnd;
      continue;
    }
    const int32_t next = t.Link[r];
    if (next == r) return;
    r = next;
  }
}

void FloorPlanGeometry(const platform::GlApi& g) {
  const auto& t = ElementTable;
  DrawingZBottom = StoreyHeights[1] - 1;
  DrawingZLevel = StoreyHeights[UpperStoreyCount >= 0 && UpperStoreyCount < 10 ? UpperStoreyCount : 0] + 5;
  const int32_t slot = ActiveWindowIndex >= 1 && ActiveWindowIndex <= 6 ? ActiveWindowIndex : 1;
  const bool filled = WindowFillSwitch[slot][2] == 1;
  WalkMembers(2, [&](int32_t r) {
    const int32_t k = t.Kind[r];
    const bool head = t.IsRow(r + 9) && t.Kind[r + 1] == -1;
    if (head && (k == 120 || k == 171 || k == 185 || k == 187 || k == 145)) {
      if (k == 145) {
        Colour(g, 0.5f, 0, 0.5f);
        for (int i = 0; i <= 3; ++i) Line(g, {t.X1[r + i], t.Y1[r + i], t.Z2[r]}, {t.X2[r + i], t.Y2[r + i], t.Z2[r]});
        return;
      }
      if (k == 120) Colour(g, 0, 0, 0);
      else if (k == 171) Colour(g, 0.5f, 0, 0.5f);
      else if (k == 185) Colour(g, 0, 0, t.SubCode[r + 9] == 1 ? 0.5f : 1.0f);
      else {
        const float a = t.SubCode[r + 9] == 5 ? 0.5f : 1.0f;
        Colour(g, a, 0, a);
      }
      const double z = t.Z2[r] + 3;
      for (int i : {1, 5}) Line(g, {t.X1[r + i], t.Y1[r + i], z}, {t.X2[r + i], t.Y2[r + i], z});
      return;
    }
    if (head && IsBoxKind(k)) {
      MemberBox(g, r, filled);
      return;
    }
    if (k >= 0) {
      PaletteColour(g, t.SubCode[r]);
      Styled(g, r, StoreyHeightOf(t.Code[r]) + 0.2);
      return;
    }
    if (k < -7) {
      const int32_t h = r + k;
      if (!t.IsRef(h)) return;
      const int32_t hk = t.Kind[h];
      if (hk == 185 || hk == 187 || hk == 171 || hk == 120) {
        PaletteColour(g, t.SubCode[r]);
        const double z = t.Z2[h] + 3;
        Line(g, {t.X1[r], t.Y1[r], z}, {t.X2[r], t.Y2[r], z});
      }
    }
  });
}

void OverlayGeometry(const platform::GlApi& g) {
  const auto& t = ElementTable;
  const double z = DrawingZLevel + 1;
  WalkMembers(CurrentOverlay, [&](int32_t r) {
    const int32_t k = t.Kind[r];
    if (k == 146 || k == 147 || k == 148) return;
    if (k == 145 && t.IsRow(r + 1) && t.Kind[r + 1] == 146) {
      // The element's outline: its two sides in the element's own base lines.
      PaletteColour(g, t.SubCode[r]);
      g.Begin(LineLoop);
      Vertex(g, t.X1[r], t.Y1[r], z);
      Vertex(g, t.X2[r], t.Y2[r], z);
      Vertex(g, t.X2[r + 1], t.Y2[r + 1], z);
      Vertex(g, t.X1[r + 1], t.Y1[r + 1], z);
      g.End();
      return;
    }
    PaletteColour(g, t.SubCode[r]);
    Styled(g, r, z);
  });
}

// The camera straight down the GL -y axis over (ox, oy): gluLookAt's matrix.
void LookDown(const platform::GlApi& g, double ox, double oy) {
  const double ex = ox, ey = 0, ez = oy;
  double fx = 0, fy = -100, fz = -0.00001;
  const double fl = std::sqrt(fx * fx + fy * fy + fz * fz);
  fx /= fl, fy /= fl, fz /= fl;
  const double ux = 0, uy = 1, uz = 0;
  double sx = fy * uz - fz * uy, sy = fz * ux - fx * uz, sz = fx * uy - fy * ux;
  const double sl = std::sqrt(sx * sx + sy * sy + sz * sz);
  sx /= sl, sy /= sl, sz /= sl;
  const double vx = sy * fz - sz * fy, vy = sz * fx - sx * fz, vz = sx * fy - sy * fx;
  const double m[16] = {sx, vx, -fx, 0, sy, vy, -fy, 0, sz, vz, -fz, 0,
                        -(sx * ex + sy * ey + sz * ez), -(vx * ex + vy * ey + vz * ez), fx * ex + fy * ey + fz * ez, 1};
  g.MultMatrixd(m);
}

}  // namespace gl_drawing_window

using namespace gl_drawing_window;

GlColour GlPalette(int32_t n) {
  static const GlColour p[16] = {{0, 0, 0},      {0, 0, 0.5f},    {0, 0.5f, 0},          {0, 0.5f, 0.5f},
                                 {0.5f, 0, 0},   {0.5f, 0, 0.5f}, {0.5f, 0.5f, 0},       {0.75f, 0.75f, 0.75f},
                                 {0.5f, 0.5f, 0.5f}, {0, 0, 1},   {0, 1, 0},             {0, 1, 1},
                                 {1, 0, 0},      {1, 0, 1},       {1, 1, 0},             {1, 1, 1}};
  return n >= 0 && n <= 15 ? p[n] : GlColour{0, 0, 0};
}

forms::glZeichnung* GlDrawingWindow() { return glZeichnung.IfLoaded(); }

float GlFitZoom() {
  float w = 0, h = 0;
  ActiveWindowSize(w, h);
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay) || OverlayTable.ViewX1.empty()) return 1;
  const auto& o = OverlayTable;
  const double dx = std::max(std::fabs(o.ViewX2[CurrentOverlay] - o.ViewX1[CurrentOverlay]), 0.01f);
  const double dy = std::max(std::fabs(o.ViewY2[CurrentOverlay] - o.ViewY1[CurrentOverlay]), 0.01f);
  return static_cast<float>(std::min((w - 800) / dx, (h - ToolbarHeight - 800) / dy));
}

bool GlZoomAtFit() {
  const float fit = GlFitZoom();
  return fit != 0 && std::fabs(ViewScale / fit - 1) < 0.03;
}

namespace forms {

glZeichnung::glZeichnung() : Form("glZeichnung", platform::FormKind::MdiChild) {
  SetCaption("! Zeichnung !");
  SetBackColor(platform::Rgb(255, 255, 255));
  SetKeyPreview(true);
  Move(3800, 0, 9000, 7000);
  SetScaleMode(platform::ScalePixels);
  picFüll.Move(8500, 60, 300, 250);
  picFüll.SetBorderStyle(0);
  picFüll.OnClick = [] { GlFillIndicatorClick(); };
  Timer1.SetInterval(10);
  Timer1.SetEnabled(false);
  Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void glZeichnung::Form_Load() {
  SetCaption(UiText[1773].empty() ? "! Zeichnung !" : UiText[1773]);
  if (UseGlDrawing == 0 || DialogOpenFlag != 0) return;
  Initialize();
}

bool glZeichnung::Initialize() {
  GlContext = CreateGlContext();
  const platform::GlApi* g = Gl();
  if (!GlContext || !g || !GlContext->MakeCurrent()) {
    GlContext.reset();
    platform::MsgBox("ChoosePixelFormat failed");
    return false;
  }
  g->ClearColor(static_cast<float>(VbRound(1000 * SettingsMatrix(13, 1)) / 255.0),
                static_cast<float>(VbRound(1000 * SettingsMatrix(14, 1)) / 255.0),
                static_cast<float>(VbRound(1000 * SettingsMatrix(15, 1)) / 255.0), 1);
  g->ClearDepth(1);
  g->Enable(DepthTest);
  g->Enable(PolygonOffsetFill);
  g->PolygonOffset(1, 1);
  g->Enable(ColorMaterialCap);
  g->ColorMaterial(Front, AmbientAndDiffuse);
  g->Disable(Lighting);
  g->Disable(Light0);
  const unsigned base = g->GenLists(5);
  for (int i = 1; i <= 5; ++i) Lists[i] = base ? base + i - 1 : 0;
  GlDrawingCanvas = this;
  const int16_t printMode = PrintMode;
  PrintMode = 10;
  DrawWorld(1);
  DrawWorld(2);
  PrintMode = printMode;
  DrawnCount = ElementTable.Count;
  GlListOverlay = CurrentOverlay;
  ListViewScale = GlListScale = ViewScale;
  return true;
}

void glZeichnung::DrawWorld(int32_t nr) {
  const platform::GlApi* g = Gl();
  if (!g || !GlContext || !GlContext->MakeCurrent()) return;
  const bool plan = CurrentOverlay == 2;
  int list = nr == 1 ? (plan ? 1 : 4) : (plan ? (GlZoomAtFit() ? 3 : 2) : 5);
  if (!plan && nr == 1) {
    const int32_t slot = ActiveWindowIndex >= 1 && ActiveWindowIndex <= 6 ? ActiveWindowIndex : 1;
    g->PolygonMode(FrontAndBack, WindowFillSwitch[slot][3] == 1 ? FillMode : LineMode);
  }
  if (Lists[list] == 0) return;
  g->NewList(Lists[list], Compile);
  g->LineWidth(1);
  if (nr == 1) {
    if (plan) FloorPlanGeometry(*g);
    else OverlayGeometry(*g);
  } else {
    OpArg9 = 0;
    DrawPlan();
    if (plan) {
      CurrentOverlay = 1;
      OpArg9 = 0;
      DrawPlan();
      CurrentOverlay = 2;
    }
    PlaceDetailFrame(0, 0, 10);
  }
  g->EndList();
}

void glZeichnung::OnSize(int w, int h) {
  const platform::GlApi* g = Gl();
  if (!g || !GlContext || !GlContext->MakeCurrent()) return;
  g->Viewport(0, 0, w, h == 0 ? 1 : h);
}

void glZeichnung::display() {
  if (DisplayBusy != 0 || std::fabs(ViewScale) < 0.001f) return;
  const platform::GlApi* g = Gl();
  if (!g || !GlContext || !GlContext->MakeCurrent()) return;
  DisplayBusy = -1;
  g->Viewport(0, 0, GlContext->Width(), GlContext->Height());
  g->Clear(ColorBit | DepthBit);
  const double W = Width(), H = Height(), s = ViewScale;
  g->MatrixMode(Projection);
  g->LoadIdentity();
  g->Ortho(-(W / 2 + 10) / s, (W / 2 - 130) / s, -(H / 2 - 223) / s, (H / 2 - 177) / s, -DrawingZLevel - 2.0,
           2.0 - DrawingZBottom);
  g->MatrixMode(ModelView);
  g->LoadIdentity();
  g->PushMatrix();
  LookDown(*g, ViewOriginX, ViewOriginY);
  if (CurrentOverlay == 2) {
    if (Lists[1]) g->CallList(Lists[1]);
    g->Disable(DepthTest);
    const int list = GlZoomAtFit() ? 3 : 2;
    if (Lists[list]) g->CallList(Lists[list]);
  } else {
    if (Lists[4]) g->CallList(Lists[4]);
    g->Disable(DepthTest);
    if (Lists[5]) g->CallList(Lists[5]);
  }
  g->Enable(DepthTest);
  g->PopMatrix();
  g->Finish();
  GlContext->SwapBuffers();
  FitZoom = GlFitZoom();
  ZoomRatio = FitZoom != 0 ? ViewScale / FitZoom : 1;
  // The measuring tool draws its temporary graphics in twips.
  SetScaleMode(platform::ScaleTwips);
  up::RedrawMeasureOverlay();
  SetScaleMode(platform::ScalePixels);
  DisplayBusy = 0;
  ToolHandOver h = HandOver(static_cast<float>(GlMouseX), static_cast<float>(GlMouseY));
  switch (WindowMode) {
    case 2:
      Gesture.RubberBandShown = 0;
      if (OverlayHasMembers()) {
        h.Event = 2;
        up::DispatchToWindowMode(ToolPhase::Preview, h);
      }
      break;
    case 4:
      MeasurePreviewShown = 0;
      if (MeasureMode == 5 || MeasureMode == 2) {
        h.Event = 112;
        up::DispatchToWindowMode(ToolPhase::Preview, h);
      }
      break;
    case 25:
      if (WorkLong15 != 4711) {
        Gesture.RubberBandShown = 0;
        h.Event = 12;
        up::DispatchToWindowMode(ToolPhase::Preview, h);
      }
      break;
    case 42:
      Gesture.RubberBandShown = 0;
      MeasurePreviewShown = 0;
      PlaceDetailFrame(static_cast<float>(GlMouseX), static_cast<float>(GlMouseY), 3);
      break;
    case 21:
      Gesture.RubberBandShown = 0;
      h.Event = 12;
      up::DispatchToWindowMode(ToolPhase::Preview, h);
      break;
    default: break;
  }
}

void glZeichnung::Form_Resize() {
  if (UseGlDrawing == 1 && WorkLong15 != 4711) {
    if (forms::Zeichnung1* w = ActiveDrawingWindow()) w->Move(Left(), Top(), Width(), Height());
  }
  picFüll.SetLeft(Width() - 31 * 15);
  const int sw = PixelWidth(), sh = PixelHeight();
  OnSize(sw, sh);
  if (sw <= LastScaleWidth && sh <= LastScaleHeight && WorkLong15 != 4711) display();
  LastScaleWidth = sw;
  LastScaleHeight = sh;
  HeldKeys = HeldKeyFlags{};
  DrawGlFillIndicator();
}

void glZeichnung::Form_Paint() {
  HeldKeys = HeldKeyFlags{};
  if (ProfileTool == 10 && WorkLong2 == 4711) {
    WorkLong2 = 0;
    WindowMode = 5;
    ToolHandOver h;
    h.Mode = 5;
    h.Event = 15;
    h.Record = 1;
    up::DispatchToWindowMode(ToolPhase::Click, h);
    up::RepaintProfileMenu(1);
    return;
  }
  display();
  DrawGlFillIndicator();
}

void glZeichnung::Form_Unload(int16_t& Cancel) {
  GlContext.reset();
  GlWindowOpen = 0;
  UseGlDrawing = 0;
  GlDrawingCanvas = nullptr;
}

void glZeichnung::Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) {
  SkipNextGlMouseUp = 0;
  ToolHandOver h = HandOver(X, Y);
  if (WindowMode == 2 && OverlayHasMembers()) {
    h.Event = 1;
    up::DispatchToWindowMode(ToolPhase::Press, h);
  }
  if (WindowMode == 3 || WindowMode == 4) {
    h.Event = 5;
    if (WindowMode == 4) {
      h.X = X * 15;
      h.Y = Y * 15;
    }
    up::DispatchToWindowMode(ToolPhase::Press, h);
  }
  if (OverlayHasMembers()) HandleDrawingMouse(1, X, Y, 0, PickPriority);
  if (WindowMode == 34) MeasurePreviewShown = 0;
}

void glZeichnung::Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
  X *= 15;
  Y *= 15;
  GlMouseX = VbRoundInt32(X);
  GlMouseY = VbRoundInt32(Y);
  up::WithdrawToolTip();
  if (OverlayHasMembers()) HandleDrawingMouse(Button == 2 ? 22 : 2, X, Y, 0, PickPriority);
  if (Gesture.MouseButtonDown == 1) return;
  if (TrackMouseMove == 1) TrackRoofFaceUnderPointer(X, Y);
  switch (WindowMode) {
    case 2:
    case 4:
    case 21:
    case 25:
    case 34:
    case 40: DispatchMove(X, Y); break;
    case 42: PlaceDetailFrame(X, Y, 3); break;
    default: break;
  }
}

void glZeichnung::Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
  if (SkipNextGlMouseUp == 1) {
    SkipNextGlMouseUp = 0;
    ClearPressState();
    return;
  }
  if (UseGlDrawing == 1) {
    X *= 15;
    Y *= 15;
  }
  Mouse3DX = static_cast<float>(VbRound(X));
  Mouse3DY = static_cast<float>(VbRound(Y));
  if (WindowMode == 21 || WindowMode == 25 || WindowMode == 29 || WindowMode == 42 || WindowMode == 4) {
    if (!ReleaseModeStep(Button, X, Y)) return;
  }
  if (Button == 2) {
    if (WindowMode == 34) up::ShowLibraryWindow();
    const bool gl = UseGlDrawing == 1;
    if (gl) UseGlDrawing = 2;
    Gesture.RubberBandShown = 0;
    NavigateView();
    if (UseGlDrawing == 2) UseGlDrawing = 1;
    ClearPressState();
    return;
  }
  PickPriority = 0;
  int32_t picked = 0;
  if (CurrentOverlay == 2 && ViewScale > 0 &&
      !(WindowMode == 5 && ToolPanelState >= 1 && ProfileTool == 1 && MemberCutState <= 1)) {
    if (!PickPlanMarkOnRelease(X, Y, picked)) return;
  }
  if (PlanMode == 10 && PickRoofPlanMark(X, Y)) return;
  if (WindowMode == 2 && PickPriority < 3) {
    ToolHandOver h = HandOver(X, Y);
    h.Event = 3;
    h.Record = picked;
    up::DispatchToWindowMode(ToolPhase::Release, h);
  }
  if (!OverlayHasMembers()) return;
  Gesture.RubberBandShown = 0;
  HandleDrawingMouse(3, X, Y, picked, PickPriority);
}

void glZeichnung::Form_DblClick() {
  if (ToolInputState != 100 && WindowMode == 5) {
    ToolHandOver h = HandOver(Mouse3DX, Mouse3DY);
    h.Event = 24;
    up::DispatchToWindowMode(ToolPhase::DoubleClick, h);
  }
}

void glZeichnung::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  GlKeyDown(KeyCode);
  if (KeyCode == 17 && CurrentOverlay == 2) ExtraStoreyMark = -1;
  if (KeyCode == 35) {
    UseGlDrawing = 0;
    GlWindowOpen = 0;
    RedrawCurrentView();
    UnloadGlDrawingWindow();
  }
  WorkLong15 = 0;
}

void glZeichnung::Form_KeyUp(int16_t& KeyCode, int16_t Shift) {
  GlKeyUp(KeyCode);
  up::ShortcutKey(KeyCode, Shift);
}

void glZeichnung::Form_KeyPress(int16_t& KeyAscii) {
  if (WindowMode != 2) return;
  ToolHandOver h = HandOver(0, 0);
  h.Event = 11;
  h.Key = KeyAscii;
  up::DispatchToWindowMode(ToolPhase::KeyPress, h);
}

void glZeichnung::Timer1_Timer() {
  if (!HeldKeys.Any()) {
    KeyHoldTicks = 0;
    Timer1.SetEnabled(false);
    return;
  }
  if (KeyHoldTicks < 500) ++KeyHoldTicks;
  double k = 1.3;
  if (CurrentOverlay == 2) {
    const int32_t n = ElementTable.Count;
    k = n <= 9999 ? 1.8 : n <= 29999 ? 2.0 : n <= 59999 ? 2.5 : 3.2;
  }
  float w = 0, h = 0;
  ActiveWindowSize(w, h);
  auto step = [&] {
    if (HeldKeys.Right) ViewOriginX += static_cast<float>(k * 200 / ViewScale);
    if (HeldKeys.Left) ViewOriginX -= static_cast<float>(k * 200 / ViewScale);
    if (HeldKeys.Up) ViewOriginY -= static_cast<float>(k * 200 / ViewScale);
    if (HeldKeys.Down) ViewOriginY += static_cast<float>(k * 200 / ViewScale);
    if (HeldKeys.PageUp) ViewScale = static_cast<float>(ViewScale / (1 + 0.03 * k));
    if (HeldKeys.PageDown) ViewScale = static_cast<float>(ViewScale * (1 + 0.03 * k));
    if (ViewScale > 200000) ViewScale = 200000;
    SavedViewScale = ViewScale;
    ViewEdgeX = ViewOriginX - (w - 800) / 2 / ViewScale;
    ViewEdgeX2 = ViewOriginX + (w - 800) / 2 / ViewScale;
    ViewEdgeY = ViewOriginY - (h - ToolbarHeight - 800) / 2 / ViewScale;
    ViewEdgeY2 = ViewOriginY + (h - ToolbarHeight - 800) / 2 / ViewScale;
  };
  if (KeyHoldTicks > 3 || HeldKeys.PageUp || HeldKeys.PageDown) {
    for (int pass = 0; pass < 150; ++pass) {
      if (HeldKeys.Any()) {
        step();
        WorkLong15 = 4711;
        display();
        WorkLong15 = 0;
        platform::DoEvents();
        continue;
      }
      KeyHoldTicks = 0;
      if (ListViewScale > 1 && ViewScale > 1 && (ListViewScale / ViewScale < 0.9 || ListViewScale / ViewScale > 1.1)) {
        DrawWorld(2);
        ListViewScale = ViewScale;
      }
      display();
      return;
    }
    return;
  }
  if (KeyHoldTicks == 1 && !HeldKeys.PageUp && !HeldKeys.PageDown) {
    step();
    display();
  }
}

}  // namespace forms

void GlKeyDown(int16_t keyCode) {
  if (UseGlDrawing == 0) return;
  switch (keyCode) {
    case 37: HeldKeys.Left = 1; break;
    case 39: HeldKeys.Right = 1; break;
    case 38: HeldKeys.Up = 1; break;
    case 40: HeldKeys.Down = 1; break;
    case 33: HeldKeys.PageUp = 1; break;
    case 34: HeldKeys.PageDown = 1; break;
    default: return;
  }
  glZeichnung->Timer1.SetEnabled(true);
}

void GlKeyUp(int16_t keyCode) {
  switch (keyCode) {
    case 37: HeldKeys.Left = 0; break;
    case 39: HeldKeys.Right = 0; break;
    case 38: HeldKeys.Up = 0; break;
    case 40: HeldKeys.Down = 0; break;
    case 33: HeldKeys.PageUp = 0; break;
    case 34: HeldKeys.PageDown = 0; break;
    default: break;
  }
}

void OpenGlDrawingWindow() {
  forms::Zeichnung1* plain = ActiveDrawingWindow();
  WorkLong15 = 4711;
  forms::glZeichnung& g = glZeichnung.Get();
  if (plain) g.Move(plain->Left(), plain->Top(), plain->Width(), plain->Height());
  WorkLong15 = 0;
  GlDrawingCanvas = &g;
  g.Show();
  g.display();
}

void UnloadGlDrawingWindow() {
  if (forms::glZeichnung* g = glZeichnung.IfLoaded()) g->Unload();
  GlDrawingCanvas = nullptr;
  GlWindowOpen = 0;
  HeldKeys = HeldKeyFlags{};
}

// The redraw's calls of the window.
void GlZeichnungDrawWorld(int32_t list) {
  ++GlDrawWorldCalls;
  if (forms::glZeichnung* g = glZeichnung.IfLoaded()) g->DrawWorld(list);
}

void GlZeichnungDisplay() {
  ++GlDisplayCalls;
  if (forms::glZeichnung* g = glZeichnung.IfLoaded()) g->display();
}

void GlClearHeldKeys() { HeldKeys = HeldKeyFlags{}; }

void ResetGlDrawingWindowState() {
  GlDrawingCanvas = nullptr;
  GlWindowOpen = 0;
  HeldKeys = HeldKeyFlags{};
  GlMouseX = GlMouseY = 0;
  SkipNextGlMouseUp = 0;
  DrawingZBottom = 0;
  ListViewScale = 0;
}

}  // namespace vovida
