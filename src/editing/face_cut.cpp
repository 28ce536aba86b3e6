// The face-cut tool "Fläche schneiden": pick a face, draw a polyline across it with the line tool
// (CurrentTool 716), and the polyline replaces the outline on one side ("Umriss") or becomes a
// hole ("Loch").
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/drawing_window.h"
#include "drawing/overlay_upcalls.h"
#include "editing/face_cut_parts.h"
#include "editing/face_ops.h"
#include "editing/line_tool.h"
#include "editing/upcalls.h"
#include "geometry/element_face_ops.h"
#include "geometry/member_processings.h"
#include "geometry/point_buffer.h"
#include "geometry/trim_upcalls.h"
#include "geometry/upcalls.h"
#include "model/change_record.h"
#include "model/current_element.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace face_cut {

constexpr double Near = 0.0003;

bool Close(double ax, double ay, double bx, double by, double tol) {
  return std::fabs(ax - bx) <= tol && std::fabs(ay - by) <= tol;
}

void Warn(int32_t text) { platform::MsgBox(UiText[text], platform::MbWarning, UiText[1792]); }

void Grow(std::vector<double>& v, size_t n) {
  if (v.size() <= n) v.resize(std::max(n + 1, v.size() * 2), 0.0);
}

// The owner row of a plate face: above 3, kind 279, after a row of kind 272 whose Param passes.
template <class ParamTest>
bool IsPlateOwner(int32_t o, ParamTest passes) {
  const auto& t = ElementTable;
  return o > 3 && t.IsRef(o) && t.Kind[o] == 279 && t.Kind[o - 1] == 272 && passes(t.Param[o - 1]);
}

int32_t PlateFaceOwner(int32_t q) {
  const int32_t o = ElementTable.Owner[q];
  return IsPlateOwner(o, [](int32_t p) { return p > 500; }) ? o : 0;
}

bool IsPlateFaceToCut(int32_t f) {
  const auto& t = ElementTable;
  return t.Kind[f] == 117 && PlanMode != 1 && IsPlateOwner(t.Owner[f], [](int32_t p) { return p == 10 || p == 50; });
}

void ShowPanel() { up::RefreshFaceCutPanel(); }

void ModeHint() {
  if (FaceCutPanel.OutlineMode) up::ShowHint("", UiText[3102], UiText[3381], 0);
  else up::ShowHint("", UiText[4222], UiText[4223], 0);
}

void AddPolylinePoint(double x, double y) {
  auto& f = FaceCut;
  ++f.PolylineCount;
  Grow(f.PolylineX, static_cast<size_t>(f.PolylineCount) + 1);
  Grow(f.PolylineY, static_cast<size_t>(f.PolylineCount) + 1);
  f.PolylineX[f.PolylineCount] = x;
  f.PolylineY[f.PolylineCount] = y;
  face_ops::SetPolylineCursor(f.PolylineCount);
}

void HighlightLastPolylineSegment() {
  const auto& f = FaceCut;
  if (f.PolylineCount < 2) return;
  const int32_t k = f.PolylineCount;
  const int32_t slot = HighlightCount + 1;
  AddHighlightSegment(slot, static_cast<float>(f.PolylineX[k - 1]), static_cast<float>(f.PolylineY[k - 1]),
                      static_cast<float>(f.PolylineX[k]), static_cast<float>(f.PolylineY[k]), slot, 12);
  up::DrawHighlightSegments();
}

bool OnOutline(double x, double y) {
  OpArg5 = static_cast<float>(x), OpArg6 = static_cast<float>(y);
  FaceOps(4);
  return OpArg7 == 1;
}

bool OnEdge(double x, double y, int32_t k) {
  OpArg5 = static_cast<float>(x), OpArg6 = static_cast<float>(y), OpArg8 = static_cast<float>(k);
  FaceOps(5);
  return OpArg7 == 1;
}

// Puts (x, y) into the outline: the vertex it lies on, or a new vertex at the foot of the
// perpendicular on the first edge that holds it. Returns the vertex index (0 when no edge holds
// it) and whether a vertex was inserted.
int32_t OutlineVertexFor(double x, double y, int32_t& inserted) {
  auto& f = FaceCut;
  inserted = 0;
  for (int32_t v = 2; v <= f.OutlineCount + 1; ++v) {
    if (!OnEdge(x, y, v)) continue;
    const double ax = f.OutlineX[v - 1], ay = f.OutlineY[v - 1], bx = f.OutlineX[v], by = f.OutlineY[v];
    if (Close(x, y, ax, ay, Near)) return v - 1;
    if (Close(x, y, bx, by, Near)) return v > f.OutlineCount ? 1 : v;
    double fx = ax, fy = ay;
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    if (l2 > 0) {
      const double s = ((x - ax) * dx + (y - ay) * dy) / l2;
      fx = ax + s * dx, fy = ay + s * dy;
    }
    Grow(f.OutlineX, static_cast<size_t>(f.OutlineCount) + 3);
    Grow(f.OutlineY, static_cast<size_t>(f.OutlineCount) + 3);
    for (int32_t k = f.OutlineCount; k >= v; --k) f.OutlineX[k + 1] = f.OutlineX[k], f.OutlineY[k + 1] = f.OutlineY[k];
    f.OutlineX[v] = fx, f.OutlineY[v] = fy;
    ++f.OutlineCount;
    f.OutlineX[f.OutlineCount + 1] = f.OutlineX[1], f.OutlineY[f.OutlineCount + 1] = f.OutlineY[1];
    inserted = 1;
    return v;
  }
  return 0;
}

// Polygon A (forward from the end vertex) or B (backward), both starting with the polyline.
void BuildPart(bool forward, std::vector<double>& px, std::vector<double>& py, int32_t& count) {
  const auto& f = FaceCut;
  const int32_t n = f.OutlineCount;
  count = 0;
  px.assign(static_cast<size_t>(f.PolylineCount + n) + 3, 0.0);
  py.assign(px.size(), 0.0);
  for (int32_t k = 1; k <= f.PolylineCount; ++k) px[++count] = f.PolylineX[k], py[count] = f.PolylineY[k];
  auto step = [&](int32_t k) {
    if (forward) return k >= n ? 1 : k + 1;
    return k <= 1 ? n : k - 1;
  };
  for (int32_t k = step(f.EndVertex), guard = 0; k != f.StartVertex && guard < n; k = step(k), ++guard)
    px[++count] = f.OutlineX[k], py[count] = f.OutlineY[k];
  px[count + 1] = px[1], py[count + 1] = py[1];
}

double Area(const std::vector<double>& x, const std::vector<double>& y, int32_t count) {
  double a = 0;
  for (int32_t b = 2; b <= count + 1; ++b) a += (y[b - 1] + y[b]) / 2 * (x[b] - x[b - 1]);
  return a;
}

void RedrawAboutCentre() {
  if (ViewScale == 0) return;
  const float hx = (ActiveWindowWidth - 800) / 2.0f / ViewScale;
  const float hy = (ActiveWindowHeight - ToolbarHeight - 800) / 2.0f / ViewScale;
  up::Redraw(ViewOriginX - hx, ViewOriginY - hy, ViewOriginX + hx, ViewOriginY + hy, CurrentOverlay);
}

// The edges of the part that goes in style 15, those of the part that stays in the face's style.
void ShowCutResult() {
  const auto& f = FaceCut;
  const int32_t stays = ElementTable.SubCode[f.ActiveFaceRecord];
  auto add = [&](const std::vector<double>& x, const std::vector<double>& y, int32_t count, int32_t style) {
    for (int32_t b = 2; b <= count + 1; ++b) {
      const int32_t slot = HighlightCount + 1;
      AddHighlightSegment(slot, static_cast<float>(x[b - 1]), static_cast<float>(y[b - 1]), static_cast<float>(x[b]),
                          static_cast<float>(y[b]), slot, style);
    }
  };
  add(f.AX, f.AY, f.ACount, f.Side == 0 ? stays : 15);
  add(f.BX, f.BY, f.BCount, f.Side == 1 ? stays : 15);
  up::DrawHighlightSegments();
}

// A plate face whose plate row has Param 501 or less, above 519, or 505 takes its new outline
// into the element's face.
void RefreshPlateFace(int32_t face) {
  auto& t = ElementTable;
  const int32_t o = t.Owner[face];
  if (!(t.Kind[face] == 117 && o > 3 && t.IsRef(o))) return;
  const int32_t p = t.Param[o - 1];
  if (!(p <= 501 || p > 519 || p == 505)) return;
  const int32_t layer = CurrentDrawingLayer;
  CurrentDrawingLayer = t.Code[face] / 1000;
  OpCode = 3;
  OpArg1 = static_cast<float>(o);
  OpArg7 = 0;
  if (PlanMode == 20 || PlanMode == 40 || PlanMode == 50) {
    OpArg7 = 1;
    OpPoint3X = SectionOriginX, OpPoint3Y = SectionOriginY, OpPoint3Z = SectionOriginZ;
    OpPoint4X = SectionDirX, OpPoint4Y = SectionDirY, OpPoint4Z = SectionDirZ;
    if (PlanMode == 40 || PlanMode == 50) OpPoint5X = RefPointX, OpPoint5Y = RefPointY, OpPoint5Z = RefPointZ;
    else OpPoint5X = 0, OpPoint5Y = 0, OpPoint5Z = 1;
  }
  ElementFaceOps();
  CurrentDrawingLayer = layer;
}

// The roof face hangs on a roof whose plan follows its faces (the owner's owner w, Param 4114 at
// w + 1): the roof's outline and rafters are brought into line with the cut.
void FollowRoof(int32_t face) {
  const auto& t = ElementTable;
  const int32_t o = t.Owner[face];
  if (!t.IsRef(o)) return;
  const int32_t w = t.Owner[o];
  if (!(w > 4 && t.IsRef(static_cast<int64_t>(w) + 2) && t.Param[w + 1] == 4114 && t.Z1[w + 2] > w)) return;
  const int32_t count = face_ops::PolylineCursor();
  OpCode = 13, OpArg1 = static_cast<float>(o);
  up::RoofFaceOps();
  OpCode = 12, OpArg1 = static_cast<float>(o), OpArg2 = 3;
  up::RoofFaceOps();
  RedrawAboutCentre();
  face_ops::SetPolylineCursor(count);
}

void WaitForNextFace() {
  ClickLock = 1;
  up::ShowHint("", UiText[3382], UiText[3380], 0);
  WorkLong11 = 0;
  ActiveInputIndex = 0;
  auto& p = FaceCutPanel;
  p.CaptionShown = false;
  p.ModeLabelsShown = false;
  p.OtherPartShown = true;
  p.PanelShown = true;
  ShowPanel();
}

// The polyline is complete: both ends are put into the outline, the two parts built, the larger
// kept, and the model changed.
void CutAlongPolyline() {
  auto& f = FaceCut;
  f.StartSplit = f.EndSplit = 0;
  if (f.PolylineCount <= 1) return;
  int32_t inserted = 0;
  f.StartVertex = OutlineVertexFor(f.PolylineX[1], f.PolylineY[1], inserted);
  f.StartSplit = inserted;
  const int32_t before = f.OutlineCount;
  f.EndVertex = OutlineVertexFor(f.PolylineX[f.PolylineCount], f.PolylineY[f.PolylineCount], inserted);
  f.EndSplit = inserted;
  if (inserted == 1 && f.OutlineCount > before && f.EndVertex <= f.StartVertex) ++f.StartVertex;
  WorkLong8 = f.StartVertex, WorkLong9 = f.EndVertex;
  // A polyline that comes back to the point where it left the outline divides nothing: cutting
  // would take the whole outline away.
  if (f.StartVertex <= 0 || f.EndVertex <= 0 || f.StartVertex == f.EndVertex) return;
  BuildPart(true, f.AX, f.AY, f.ACount);
  BuildPart(false, f.BX, f.BY, f.BCount);
  WorkLong7 = f.ACount, WorkLong6 = f.BCount;
  f.Side = std::fabs(Area(f.AX, f.AY, f.ACount)) > std::fabs(Area(f.BX, f.BY, f.BCount)) ? 0 : 1;
  HighlightCount = 0;
  ApplyFaceCut();
  WindowMode = 47;
  const int32_t face = f.ActiveFaceRecord;
  RefreshPlateFace(face);
  RedrawAboutCentre();
  const int32_t keep = KeepEditStepOpen;
  KeepEditStepOpen = 1;
  up::ResetCommand();
  KeepEditStepOpen = keep;
  ShowCutResult();
  FollowRoof(face);
  WaitForNextFace();
}

}  // namespace face_cut

using namespace face_cut;

void StartFaceCut() {
  WindowMode = 47;
  PointBuffer.Count = 0;
  up::ResetCommand();
  ClickLock = 1;
  up::ShowHint("", UiText[3379], UiText[3380], 0);
  WorkLong11 = 0;
  ActiveInputIndex = 0;
  FaceCutPanel.PanelShown = true;
  ShowPanel();
}

void PickFaceToCut() {
  auto& t = ElementTable;
  auto& f = FaceCut;
  if (WorkLong11 != 0) return;
  if (WorkLong18 > 0) {
    if (!t.IsRef(WorkLong18) || t.State[WorkLong18] != 2) Warn(2097);
    return;
  }
  const int32_t option = VbRoundInt32(OpArg3);
  if (option != 1 && option != 2) return;
  const int32_t q = VbRoundInt32(OpCode);
  if (!t.IsRef(q) || t.State[q] == 2) return;
  const int32_t kind = t.Kind[q];
  if (kind >= 5 && kind <= 8) CollectPolygonFromRows(q, 5, 6, 7, 8, t.Owner[q], t.SubCode[q], CurrentOverlay);
  else if (kind == 117) CollectPolygonFromRows(q, 117, 0, 0, 0, PlateFaceOwner(q), t.SubCode[q], CurrentOverlay);
  else if (kind == 118 || kind == 119) CollectPolygonFromRows(q, kind, 0, 0, 0, t.Owner[q], t.SubCode[q], CurrentOverlay);
  else CollectPolygonFromRows(q, kind, 0, 0, 0, 0, t.SubCode[q], CurrentOverlay);
  if (FaceCount < 3) {
    Warn(2098);
    return;
  }
  if (FaceCutPanel.OtherPartShown) {
    FaceCutPanel.OtherPartShown = false;
    HighlightCount = 0;
  }
  f.ActiveFaceRecord = q;
  f.Rows.assign(static_cast<size_t>(FaceCount) + 1, 0);
  for (int32_t i = 1; i <= FaceCount; ++i) f.Rows[i] = SurfaceIndex[i];
  WorkLong1 = 11;

  // The start of the polyline: the end of the picked row nearer to the pointer.
  double px = t.X1[q], py = t.Y1[q];
  if (ViewScale != 0) {
    px = (Mouse3DX - ScreenRefX) / ViewScale + ViewOriginX;
    py = (Mouse3DY - ScreenRefY) / ViewScale + ViewOriginY;
  }
  const bool first = PointDistance(px, py, t.X1[q], t.Y1[q]) < PointDistance(px, py, t.X2[q], t.Y2[q]);
  SnapX = PickDX = first ? t.X1[q] : t.X2[q];
  SnapY = PickDY = first ? t.Y1[q] : t.Y2[q];
  ToolAngle = t.Angle[q];

  // The outline: the path's points 1 (the point before the first) to FaceCount + 1 give the
  // FaceCount edges of the closed path; points closer than 0.0001 give none; at most 998 edges.
  const auto& a = RoofFaceValues.A;
  const auto& b = RoofFaceValues.B;
  f.OutlineX.assign(1003, 0.0);
  f.OutlineY.assign(1003, 0.0);
  f.OutlineCount = 0;
  HighlightCount = 0;
  for (int32_t k = 2; k <= FaceCount + 1 && f.OutlineCount < 998; ++k) {
    if (std::fabs(a[k] - a[k - 1]) <= 0.0001 && std::fabs(b[k] - b[k - 1]) <= 0.0001) continue;
    ++f.OutlineCount;
    f.OutlineX[f.OutlineCount] = a[k - 1], f.OutlineY[f.OutlineCount] = b[k - 1];
    f.OutlineX[f.OutlineCount + 1] = a[k], f.OutlineY[f.OutlineCount + 1] = b[k];
  }
  f.PolylineCount = 0;
  face_ops::SetPolylineCursor(0);

  WindowMode = 2;
  ToolStep = 0;
  CurrentTool = 716;
  HandleLineTool(0, Mouse3DX, Mouse3DY, 0, 0, PickPriority, 1, static_cast<float>(px), static_cast<float>(py));
  FaceCutPanel.OutlineMode = true;
  FaceCutPanel.ModeLabelsShown = true;
  FaceCutPanel.CaptionShown = true;
  ModeHint();
  // The line tool's set-up has ended the previous command: the outline is highlighted afresh.
  HighlightCount = 0;
  for (int32_t k = 1; k <= f.OutlineCount; ++k)
    AddHighlightSegment(k, static_cast<float>(f.OutlineX[k]), static_cast<float>(f.OutlineY[k]),
                        static_cast<float>(f.OutlineX[k + 1]), static_cast<float>(f.OutlineY[k + 1]), k, 9);
  if (kind >= 5 && kind <= 8) {
    OpCode = 2, OpArg1 = static_cast<float>(t.Owner[q]), OpArg2 = 3, OpArg3 = 3;
    up::RoofProfileUpdateOps();
  }
  ShowPanel();
  up::DrawHighlightSegments();
}

void TakeCutSegment() {
  auto& f = FaceCut;
  double sx = OpCode, sy = OpArg1, ex = OpArg2, ey = OpArg3;
  auto writeBack = [&] {
    OpCode = static_cast<float>(sx), OpArg1 = static_cast<float>(sy);
    OpArg2 = static_cast<float>(ex), OpArg3 = static_cast<float>(ey);
  };
  auto reverse = [&] {
    std::swap(sx, ex), std::swap(sy, ey);
    SnapX = static_cast<float>(ex), SnapY = static_cast<float>(ey);
  };
  if (PointDistance(sx, sy, ex, ey) <= 0.001 || f.ActiveFaceRecord == 0) return writeBack();
  bool complete = false;
  if (FaceCutPanel.OutlineMode) {
    if (f.PolylineCount == 0) {
      if (!OnOutline(sx, sy)) {
        if (!OnOutline(ex, ey)) {
          OpCode = static_cast<float>(sx), OpArg1 = static_cast<float>(sy);
          OpArg2 = static_cast<float>(ex), OpArg3 = static_cast<float>(ey);
          Warn(2099);
          return;
        }
        reverse();
      }
      f.PolylineCount = 0;
      AddPolylinePoint(sx, sy);
    }
    const double lx = f.PolylineX[f.PolylineCount], ly = f.PolylineY[f.PolylineCount];
    if (!Close(sx, sy, lx, ly, Near) && Close(ex, ey, lx, ly, Near)) reverse();
    complete = OnOutline(ex, ey);
  } else {
    if (f.PolylineCount == 0) AddPolylinePoint(sx, sy);
    SnapX = static_cast<float>(ex), SnapY = static_cast<float>(ey);
    OpArg7 = 0;
    if (Close(ex, ey, f.PolylineX[1], f.PolylineY[1], Near)) {
      // The hole is closed: its points go to the text-field operations that make the hole.
      for (int32_t k = 1; k <= f.PolylineCount && k <= OutlineBufferLast; ++k) {
        OutlineBuffer.X[k] = static_cast<float>(f.PolylineX[k]);
        OutlineBuffer.Y[k] = static_cast<float>(f.PolylineY[k]);
      }
      face_ops::SetPolylineCursor(std::min(f.PolylineCount, OutlineBufferLast));
      OpCode = 1;
      up::TextFieldOps(1, f.ActiveFaceRecord);
      f.PolylineCount = 0;
      return writeBack();
    }
  }
  FaceCutPanel.ModeLabelsShown = false;
  ShowPanel();
  if (!complete) {
    AddPolylinePoint(ex, ey);
    HighlightLastPolylineSegment();
    return writeBack();
  }
  AddPolylinePoint(ex, ey);
  HighlightLastPolylineSegment();
  if (IsPlateFaceToCut(f.ActiveFaceRecord)) {
    OpArg1 = 1;
    up::CutSurface();
    if (OpArg1 == 0) return writeBack();
  }
  if (f.PolylineCount == 2) {
    for (int32_t k = 2; k <= f.OutlineCount + 1; ++k) {
      if (OnEdge(f.PolylineX[1], f.PolylineY[1], k) && OnEdge(f.PolylineX[2], f.PolylineY[2], k)) {
        // The segment runs along the outline: it only moves the polyline's start.
        f.PolylineX[1] = f.PolylineX[2], f.PolylineY[1] = f.PolylineY[2];
        f.PolylineCount = 1;
        face_ops::SetPolylineCursor(1);
        return writeBack();
      }
    }
  }
  CutAlongPolyline();
  writeBack();
}

void ApplyFaceCut() {
  auto& t = ElementTable;
  const auto& f = FaceCut;
  const int32_t face = f.ActiveFaceRecord;
  if (!t.IsRef(face) || f.PolylineCount < 2) return;
  const bool floorPlanOutline = t.Kind[face] == 2 && SettingsMatrix(6, 26) == 1 && CurrentOverlay == 2;
  auto addRow = [&](double x1, double y1, double x2, double y2) {
    const int32_t before = t.Count;
    EditStepOps(x1, y1, x2, y2, t.SubCode[face], t.Kind[face], 0, 0);
    if (t.Count == before) return;
    const int32_t n = t.Count;
    t.SubCode[n] = t.SubCode[face];
    t.Code[n] = t.Code[face];
    t.Ref[n] = t.Ref[face];
    t.Owner[n] = t.Kind[n] == 2 ? 0 : t.Owner[face];
    if (floorPlanOutline) t.Z1[n] = t.Z1[face], t.Param[n] = t.Param[face];
  };
  const int32_t p = f.PolylineCount;
  for (int32_t k = 2; k <= p; ++k) addRow(f.PolylineX[k - 1], f.PolylineY[k - 1], f.PolylineX[k], f.PolylineY[k]);

  // The outline edges of the part that goes.
  const auto& gx = f.Side == 1 ? f.AX : f.BX;
  const auto& gy = f.Side == 1 ? f.AY : f.BY;
  const int32_t goes = f.Side == 1 ? f.ACount : f.BCount;
  for (int32_t b = p + 1; b <= goes + 1; ++b) {
    OpCode = static_cast<float>(gx[b - 1]), OpArg1 = static_cast<float>(gy[b - 1]);
    OpArg2 = static_cast<float>(gx[b]), OpArg3 = static_cast<float>(gy[b]);
    FaceOps(7);
  }

  // The rows the ends of the polyline split: shortened to the polyline, or bridged by a new row.
  const auto& sx = f.Side == 1 ? f.BX : f.AX;
  const auto& sy = f.Side == 1 ? f.BY : f.AY;
  const int32_t stays = f.Side == 1 ? f.BCount : f.ACount;
  const int32_t n = f.OutlineCount;
  auto wrap = [&](int32_t k) { return ((k - 1) % n + n) % n + 1; };
  auto same = [](double ax, double ay, double bx, double by) { return Close(ax, ay, bx, by, 0.0001); };
  auto splitRow = [&](int32_t lo, int32_t hi, double keepX, double keepY, double toX, double toY) {
    lo = wrap(lo), hi = wrap(hi);
    const double ax = f.OutlineX[lo], ay = f.OutlineY[lo], bx = f.OutlineX[hi], by = f.OutlineY[hi];
    for (size_t i = 1; i < f.Rows.size(); ++i) {
      const int32_t r = f.Rows[i];
      if (!t.IsRef(r) || !IsLiveState(t.State[r])) continue;
      const bool match = (same(t.X1[r], t.Y1[r], ax, ay) && same(t.X2[r], t.Y2[r], bx, by)) ||
                         (same(t.X1[r], t.Y1[r], bx, by) && same(t.X2[r], t.Y2[r], ax, ay));
      if (!match) continue;
      if (same(t.X1[r], t.Y1[r], keepX, keepY))
        face_ops::SetRowEnds(r, t.X1[r], t.Y1[r], t.Z1[r], toX, toY, t.Z2[r]);
      else
        face_ops::SetRowEnds(r, toX, toY, t.Z1[r], t.X2[r], t.Y2[r], t.Z2[r]);
      return;
    }
    addRow(keepX, keepY, toX, toY);
  };
  const int32_t w8 = f.StartVertex, w9 = f.EndVertex;
  if (f.StartSplit == 1) {
    int32_t lo = w8 - 1, hi = w8 + 1;
    if (f.EndSplit == 1 && w8 == wrap(w9 + 1)) lo = w8 - 2;
    if (f.EndSplit == 1 && w9 == wrap(w8 + 1)) hi = w8 + 2;
    splitRow(lo, hi, sx[stays], sy[stays], f.PolylineX[1], f.PolylineY[1]);
  }
  if (f.EndSplit == 1) {
    int32_t lo = w9 - 1, hi = w9 + 1;
    if (f.StartSplit == 1 && w9 == wrap(w8 + 1)) lo = w9 - 2;
    if (f.StartSplit == 1 && w8 == wrap(w9 + 1)) hi = w9 + 2;
    splitRow(lo, hi, sx[p + 1], sy[p + 1], f.PolylineX[p], f.PolylineY[p]);
  }

  const int32_t owner = t.Owner[face];
  if (t.Kind[face] >= 5 && t.Kind[face] <= 8 && CurrentOverlay == 2) {
    const int32_t upper = t.UpperZoneEnd;
    t.UpperZoneEnd = 0;
    for (const int32_t op : {4, 7, 8}) {
      OpCode = static_cast<float>(op), OpArg1 = static_cast<float>(owner);
      up::RoofProfileUpdateOps();
    }
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
      if (IsLiveState(t.State[r]) && t.Owner[r] == owner && t.Kind[r] >= 5 && t.Kind[r] <= 8) {
        UndoSaveRecord(r);
        FlagLinkedRecordSides(r, r);
      }
      return true;
    });
    t.UpperZoneEnd = upper;
  }
  if (FaceHoleMode == 127) {
    OpCode = 5, OpArg1 = static_cast<float>(owner);
    up::RoofProfileUpdateOps();
    const int32_t u = t.UpperZoneEnd;
    if (u > 0 && t.IsRef(u) && (t.SubCode[u] == 9 || t.SubCode[u] == 1 || t.SubCode[u] == 6 || t.SubCode[u] == 14)) {
      t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
      CurrentTool = 0;
      FaceHoleMode = 0;
      DrawnCount = 0;
      if (CurrentOverlay == 2) {
        TextScale = 0;
        if (CurrentStorey == UpperStoreyCount || CurrentStorey == 0) up::UpdateProfileMarks(1, 0, 0);
        OpCode = 2, OpArg2 = 0;
        RefreshMemberProcessings();
        OpCode = 5;
        up::DrawPolylines();
        OpCode = 12;
        CurrentElementOps();
      }
    }
  }
  if (floorPlanOutline) {
    OpCode = 7, OpArg1 = static_cast<float>(face);
    up::RoomModuleOps();
  }
}

void ChooseFaceCutMode(bool outline) {
  FaceCutPanel.OutlineMode = outline;
  ShowPanel();
  ModeHint();
}

void SwapFaceCutSide() {
  auto& f = FaceCut;
  if (f.ActiveFaceRecord == 0 || f.PolylineCount < 2) return;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  f.Side = f.Side == 1 ? 0 : 1;
  if (IsPlateFaceToCut(f.ActiveFaceRecord)) {
    OpArg1 = 1;
    up::CutSurface();
    return;
  }
  ApplyFaceCut();
  RedrawAboutCentre();
  HighlightCount = 0;
  ShowCutResult();
}

}  // namespace vovida
