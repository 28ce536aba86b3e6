// The second-point input of the line tool (the end point clicked instead of typed, alone or as a
// chain of points) and the band between two points that it and the member tools lay.
#include <cmath>
#include <utility>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/buffer_drawing.h"
#include "drawing/drawing_mouse.h"
#include "drawing/magnifier.h"
#include "drawing/point_markers.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "editing/command_utility.h"
#include "editing/element_tool.h"
#include "editing/face_outline_line.h"
#include "editing/line_tool.h"
#include "editing/line_tool_parts.h"
#include "editing/offset_band.h"
#include "editing/upcalls.h"
#include "geometry/member_end_trims.h"
#include "geometry/member_processings.h"
#include "geometry/member_trim.h"
#include "geometry/quad_rows.h"
#include "geometry/trim_services.h"
#include "geometry/trim_upcalls.h"
#include "model/change_record.h"
#include "model/current_element.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "model/zone_rows.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/element_mode_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace offset_band {

double BandWidth() {
  switch (CurrentTool) {
    case 22: return ProfileWidth;
    case 30: return PbaBoardWidth;
    default: return MemberDrawWidth;
  }
}

void Preview() {
  float sx = 0, sy = 0;
  line_tool::ScreenStart(sx, sy);
  const float mx = OpArg3, my = OpArg4;
  // The preview goes to the drawing window's temporary layer; the last one is replaced.
  const float px1 = (sx - ScreenRefX) / ViewScale + ViewOriginX, py1 = (sy - ScreenRefY) / ViewScale + ViewOriginY;
  const float px2 = (mx - ScreenRefX) / ViewScale + ViewOriginX, py2 = (my - ScreenRefY) / ViewScale + ViewOriginY;
  DrawClippedLine(px1, py1, px2, py2, 4, 0);
  RubberBandDrawn = 1;
  OpArg1 = mx;
  OpArg2 = my;
}

// True when P1 to P2 runs opposite to the chosen direction DimensionValues(1) (within 0.001 degrees).
bool AgainstDirection(double p1x, double p1y, double p2x, double p2y) {
  if (PointDistance(p1x, p1y, p2x, p2y) <= 0) return false;
  const double d = std::fabs(std::fmod(SegmentAngle(p1x, p1y, p2x, p2y) - DimensionValues[1], 360.0));
  return std::fabs(d - 180.0) < 0.001;
}

void Create() {
  const double p1x = OpPoint1X, p1y = OpPoint1Y, p2x = OpPoint2X, p2y = OpPoint2Y;
  const double phi = line_tool::CurrentDirection(), s = ToolSide;
  const double w = CurrentTool == 125 ? static_cast<double>(PolylineOpeningWidth) : CurrentTool == 128 ? 1.0 : BandWidth();
  const double ox = -s * w * SinDeg(phi), oy = -s * w * CosDeg(phi);
  const bool far = OpArg1 == 2;
  const double fx = far ? OpPoint3X : p2x + ox, fy = far ? OpPoint3Y : p2y + oy;
  switch (CurrentTool) {
    case 22:
    case 121:
    case 122:
    case 123:
    case 124: {
      // The band from the first point over the far corners back to the start side; drawn against
      // the chosen direction it is turned end for end, so that both ways give the same object.
      double c[8] = {p1x, p1y, p2x, p2y, fx, fy, p1x + ox, p1y + oy};
      if (AgainstDirection(p1x, p1y, p2x, p2y)) {
        std::swap(c[0], c[2]), std::swap(c[1], c[3]);
        std::swap(c[4], c[6]), std::swap(c[5], c[7]);
      }
      if (CurrentTool == 22) {
        OpFlag1 = up::WallPolylineChecked() ? -1 : 0;
        OpFlag2 = -1;
        OpArg19 = 0;
        up::CreateWallElement(0, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], 0, 0);
      } else {
        up::MemberFromProfile(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                              static_cast<float>(c[3]), static_cast<float>(c[4]), static_cast<float>(c[5]),
                              static_cast<float>(c[6]), static_cast<float>(c[7]), 0);
      }
      break;
    }
    case 30:
      // The board line's figure, always over P2 + o (a far corner given does not count).
      OpPoint3X = static_cast<float>(p2x + ox), OpPoint3Y = static_cast<float>(p2y + oy);
      OpPoint4X = static_cast<float>(p1x + ox), OpPoint4Y = static_cast<float>(p1y + oy);
      OpCode = 12;
      CommandUtilityOps();
      break;
    case 36:
    case 37:
      OpPoint3X = static_cast<float>(fx), OpPoint3Y = static_cast<float>(fy);
      OpPoint4X = static_cast<float>(p1x + ox), OpPoint4Y = static_cast<float>(p1y + oy);
      OpCode = 1;
      CommandUtilityOps();
      break;
    case 117: {
      float x1 = static_cast<float>(p1x), y1 = static_cast<float>(p1y);
      float x2 = static_cast<float>(p2x), y2 = static_cast<float>(p2y);
      up::BeamUnderInput(x1, y1, x2, y2, 117);
      break;
    }
    case 125:
      // The opening strip of the polyline editor, its corners in order around the strip.
      OpPoint3X = static_cast<float>(fx), OpPoint3Y = static_cast<float>(fy);
      OpPoint4X = static_cast<float>(p1x + ox), OpPoint4Y = static_cast<float>(p1y + oy);
      OpCode = 18;
      up::PolylineEditorOps();
      break;
    case 128:
      // The board processing's band, without a third point.
      OpPoint3X = static_cast<float>(p2x + ox), OpPoint3Y = static_cast<float>(p2y + oy);
      OpPoint4X = static_cast<float>(p1x + ox), OpPoint4Y = static_cast<float>(p1y + oy);
      OpCode = 18;
      up::BoardProcessingOps();
      break;
    case 251:
      // The text field between the two points; OpPoint1 and OpPoint2 hold them.
      OpCode = 1;
      up::LegendTextOps();
      break;
    default: {
      const int32_t code = CurrentTool == 713 ? 13 : SavedKindSelection;
      PointInSegmentAxes(p1x, p1y, p2x, p2y, fx, fy, p1x + ox, p1y + oy, ElementKind::MemberHead, code, 0);
      break;
    }
  }
  FreeClickState = 0;
  line_tool::SetBothDirections(static_cast<float>(line_tool::IsParallelToToolAngle(DimensionValues[0])
                                                      ? NormaliseLineAngle(ToolAngle + 90.0)
                                                      : NormaliseLineAngle(ToolAngle)));
  if (CurrentTool == 12 || CurrentTool == 14) up::DrawFloorPlanMenu(1);
  line_tool::UpdateScreenStart();
  RedrawView(1);
}

void AskSecondPoint() {
  float colour = 0;
  DrawPointMarker(1, colour);
  up::ShowHint(UiText[3325], "", "", 0);
  Gesture.MouseButtonDown = 0;
  FirstPointMarked = 1;
  BandInputActive = 1;
}

}  // namespace offset_band

void DrawOffsetLine() {
  switch (static_cast<int>(OpCode)) {
    case 1: offset_band::Preview(); break;
    case 2: offset_band::Create(); break;
    case 3: offset_band::AskSecondPoint(); break;
    default: break;
  }
}

namespace line_tool {

namespace line_second_point {

// The end of a member clicked with "Abstand": turned so that the member's edge passes the clicked
// point at the distance.
void SpacedEnd(double sx, double sy, double& px, double& py) {
  const double a = BandDistance, len = PointDistance(sx, sy, px, py);
  if (!BandDistanceOn || len <= a + 0.01) return;
  const double b = SegmentAngle(sx, sy, px, py);
  const double c = ACosDeg(a / len);
  const double v = (c - 90) * -ToolSide - b;
  px += a * ToolSide * -SinDeg(v);
  py += a * ToolSide * CosDeg(v);
}

void BackToLength() {
  LineToolInputState = 1;
  LineInputMode = 2;
  FreeClickState = 1;
  BandInputActive = 0;
  up::PrepareToolInput(1);
  LengthHint();
}

void SecondPointPicked(double px, double py) {
  const double sx = SnapX, sy = SnapY;
  if (ToolStep == 5) {
    SnapX = static_cast<float>(px), SnapY = static_cast<float>(py);
    ElementEditWindowShown = true;
    WindowMode = 21;
    HandleElementToolEvent(15, 0, 0, static_cast<float>(sx), static_cast<float>(sy));
    Gesture.MouseButtonDown = 0;
    ClearPressState();
    return;
  }
  double usedDirection = CurrentDirection();
  if (FreeClickState == 1) {
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    if (ToolStep != 0) {
      double ex = px, ey = py;
      const float savedWidth = MemberDrawWidth, savedDirection = DimensionValues[1];
      const int32_t savedSide = ToolSide;
      if (ToolStep == 2) {
        const double a = CurrentDirection(), ca = CosDeg(a), sa = SinDeg(a);
        const double along = ca * (px - sx) - sa * (py - sy);
        const double across = sa * (px - sx) + ca * (py - sy);
        ex = sx + along * ca, ey = sy - along * sa;
        MemberDrawWidth = static_cast<float>(across);
        ToolSide = along > 0 ? -1 : 1;
      } else {
        SpacedEnd(sx, sy, ex, ey);
      }
      if (PointDistance(sx, sy, ex, ey) < 0.001) {
        MemberDrawWidth = savedWidth, ToolSide = savedSide;
        return;
      }
      const float code = OpCode, arg1 = OpArg1, p1x = OpPoint1X, p1y = OpPoint1Y, p2x = OpPoint2X, p2y = OpPoint2Y;
      DimensionValues[1] = static_cast<float>(SegmentAngle(sx, sy, ex, ey));
      usedDirection = DimensionValues[1];
      OpPoint1X = static_cast<float>(sx), OpPoint1Y = static_cast<float>(sy);
      OpPoint2X = static_cast<float>(ex), OpPoint2Y = static_cast<float>(ey);
      OpArg1 = 0;
      OpCode = 2;
      const int32_t state = FreeClickState;
      FreeClickState = 1;
      DrawOffsetLine();
      FreeClickState = state;
      OpCode = code, OpArg1 = arg1, OpPoint1X = p1x, OpPoint1Y = p1y, OpPoint2X = p2x, OpPoint2Y = p2y;
      MemberDrawWidth = savedWidth, ToolSide = savedSide, DimensionValues[1] = savedDirection;
    } else {
      usedDirection = PointDistance(sx, sy, px, py) > 0.00001 ? SegmentAngle(sx, sy, px, py) : CurrentDirection();
      auto& t = ElementTable;
      switch (CurrentTool) {
        case 15: UpperZoneRowOps(sx, sy, px, py, 201, 1, 0, 1); break;
        case 13: AppendFaceOutlineLine(sx, sy, px, py, 1); break;
        case 23:
        case 24:
        case 26:
          FreeClickState = 0;
          ToEditOpenings(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(px), static_cast<float>(py), 0);
          break;
        case 715: {
          auto ax = static_cast<float>(sx), ay = static_cast<float>(sy);
          auto bx = static_cast<float>(px), by = static_cast<float>(py);
          int32_t status = 0, aux = TrimEnd, row = 0, mode = 3;
          float auxValue = 0;
          TrimMembersToTarget(ax, ay, bx, by, status, aux, row, auxValue, mode);
          break;
        }
        case 716:
          // The face-cut tool may hand the segment back reversed: its end is the next start.
          OpCode = static_cast<float>(sx), OpArg1 = static_cast<float>(sy);
          OpArg2 = static_cast<float>(px), OpArg3 = static_cast<float>(py);
          up::FaceOps(3);
          px = OpArg2, py = OpArg3;
          break;
        case 125:
          OpPoint1X = static_cast<float>(sx), OpPoint1Y = static_cast<float>(sy);
          OpPoint2X = static_cast<float>(px), OpPoint2Y = static_cast<float>(py);
          OpCode = 2;
          up::PolylineEditorOps();
          break;
        default: {
          const int32_t before = t.Count;
          RowPointsSwapped = 0;
          const bool wall = CurrentTool == 12;
          const int32_t storey = CurrentStorey;
          if (wall) CurrentStorey = 0;
          EditStepOps(sx, sy, px, py, CurrentTool == 713 ? 13 : SavedKindSelection, CurrentTool == 713 ? 144 : 0, 0, 1);
          if (wall) CurrentStorey = storey;
          if (t.Count != before) {
            if (wall) t.Param[t.Count] = 1212;
            if (ChainStartPending) {
              ChainStartPending = false;
              CloseTargetRecord = t.Count;
              CloseAtStart = RowPointsSwapped == 1 ? 0 : 1;
              ChainLineCount = 1;
            } else {
              ++ChainLineCount;
            }
          }
          // The outer walls just closed the floor plan: the tool has ended.
          if ((CurrentTool == 12 || CurrentTool == 14) && t.X1[t.Capacity] == 99 && WindowMode != 2) return;
          break;
        }
      }
    }
  }
  SnapX = PickDX = static_cast<float>(px);
  SnapY = PickDY = static_cast<float>(py);
  DrawMagnifier(SnapX, SnapY, 6000);
  ResetDirectionAfterLine(usedDirection);
  ShownDirection = CurrentDirection() + static_cast<float>(ToolSide);
  UpdateScreenStart();
  LineCloseButtonShown = CloseTargetRecord > 0 && ChainLineCount >= 2;
  BackToLength();
  if (ToolStep < 2 && LineConnectMode == 2) BeginSecondPoint();
  RedrawView(1);
  up::PrepareToolInput(11);
  up::RefreshLineToolPanel();
}

}  // namespace line_second_point

using namespace line_second_point;

void BeginSecondPoint() {
  const float code = OpCode;
  OpCode = 3;
  DrawOffsetLine();
  OpCode = code;
  LineInputMode = 4;
}

void SecondPointMode(int32_t event, float x, float y, int32_t key, int32_t pick, float modelX, float modelY) {
  if (event == 22 && key == 70) {
    FreePointChosen = !FreePointChosen;
    up::RefreshLineToolPanel();
  }
  switch (event) {
    case 54:
      LineInputMode = 2;
      BandInputActive = 0;
      return;
    case 2: {
      const float code = OpCode, a1 = OpArg1, a2 = OpArg2, a3 = OpArg3, a4 = OpArg4;
      OpArg1 = RubberBandX, OpArg2 = RubberBandY, OpArg3 = x, OpArg4 = y;
      OpCode = 1;
      DrawOffsetLine();
      RubberBandX = OpArg1, RubberBandY = OpArg2;
      OpCode = code, OpArg1 = a1, OpArg2 = a2, OpArg3 = a3, OpArg4 = a4;
      return;
    }
    case 3: {
      RubberBandDrawn = 0;
      float sx = 0, sy = 0;
      ScreenStart(sx, sy);
      if (PointDistance(sx, sy, x, y) < 40) BackToLength();
      RedrawView(1);
      return;
    }
    case 10:
      if (pick == 3) return;
      if (pick == 1) {
        SecondPointPicked(modelX, modelY);
        return;
      }
      if (ToolStep == 0) platform::MsgBox(UiText[2874], platform::MbOk, UiText[1206]);
      else if (ToolStep == 1) platform::MsgBox(UiText[2874], platform::MbOk, UiText[144]);
      return;
    default: return;
  }
}

// The object to trim: a plain line, or the member WorkLong18 by its edge nearest to the click; the
// end nearer to the click moves, and the directions point away from the line there.
void TrimTargetPick(int32_t record, int32_t pick, float modelX, float modelY) {
  auto& t = ElementTable;
  if (pick == 3) return;
  const int32_t member = WorkLong18;
  if (member > 0 && t.IsRef(member) && t.Kind[member] == 115) {
    platform::MsgBox(UiText[1957], platform::MbWarning, UiText[1142]);
    return;
  }
  if (pick != 1 && pick != 2) {
    platform::MsgBox(UiText[119], platform::MbWarning, UiText[1142]);
    return;
  }
  int32_t r = record;
  if (member > 0 && t.IsRef(member)) {
    if (t.State[member] == 2) return;
    // The edge rows m and m + 2 (and m + 6 with a processing row of kind 271 at m - 6) taken through
    // their first point in the member's direction: the one passing nearest to the click.
    auto across = [&](int32_t e) {
      const double a = t.Angle[member];
      return std::fabs(SinDeg(a) * (t.X1[e] - modelX) + CosDeg(a) * (t.Y1[e] - modelY));
    };
    r = across(member) < across(member + 2) ? member : member + 2;
    if (member > 8 && t.IsRef(member + 6) && t.Kind[member - 6] == 271 && across(member + 6) < across(r)) r = member + 6;
    ToolAngle = t.Angle[member];
  } else {
    if (!t.IsRef(r) || t.State[r] == 2) return;
  }
  ToolAngle = t.Angle[r];
  if (PointDistance(t.X1[r], t.Y1[r], modelX, modelY) < PointDistance(t.X2[r], t.Y2[r], modelX, modelY)) {
    SnapX = PickDX = t.X1[r], SnapY = PickDY = t.Y1[r];
    SetBothDirections(ToolAngle - 180);
    TrimEnd = 1;
  } else {
    SnapX = PickDX = t.X2[r], SnapY = PickDY = t.Y2[r];
    SetBothDirections(ToolAngle);
    TrimEnd = 2;
  }
  ShownDirection = CurrentDirection() + static_cast<float>(ToolSide);
  up::ShowHint("", UiText[3329], "", 0);
  ShowLengthBox();
  up::PrepareToolInput(0);
  TrimRecord = member > 0 ? member : r;
  WorkLong6 = TrimRecord;
  auto ax = static_cast<float>(SnapX), ay = static_cast<float>(SnapY), bx = 0.0f, by = 0.0f;
  int32_t status = 0, aux = TrimEnd, row = r, mode = 2;
  auto auxValue = static_cast<float>(TrimRecord);
  TrimMembersToTarget(ax, ay, bx, by, status, aux, row, auxValue, mode);
  SuppressRedraw = 0;
  RedrawView(1);
  LineInputMode = 2;
}

namespace line_trim_faces {

// The targets of the trim panel's box that trim members to a face of an element or to a plane.
bool IsFaceTarget(const std::string& text) {
  return text == UiText[2872] || text == UiText[2932] || text == UiText[2933] || text == UiText[2934] ||
         text == "An Profil" || text == "An Element" || text == "An Element Kamm";
}

void TrimMemberToFace(int32_t member, int32_t picked) {
  auto ax = static_cast<float>(SnapX), ay = static_cast<float>(SnapY), bx = 0.0f, by = 0.0f;
  int32_t status = 0, aux = TrimEnd, row = member, mode = 11;
  auto auxValue = static_cast<float>(picked);
  TrimMembersToTarget(ax, ay, bx, by, status, aux, row, auxValue, mode);
}

}  // namespace line_trim_faces

bool TrimToTarget(int32_t record, int32_t pick, float modelX, float modelY) {
  using namespace line_trim_faces;
  auto& t = ElementTable;
  if (pick == 3 && WorkLong12 > 0) {
    // The face being trimmed goes to where the two roof planes meet; the picked face is given by
    // its profile mark.
    auto face = static_cast<float>(record), ay = 0.0f, bx = 0.0f, by = 0.0f;
    int32_t status = 0, aux = record, row = TrimRecord, mode = 3;
    auto end = static_cast<float>(TrimEnd);
    TrimRoofFace(face, ay, bx, by, status, aux, row, end, mode);
    LineInputMode = 5;
    RedrawView(1);
    return true;
  }
  if (WorkLong18 > 0 && IsFaceTarget(TrimTargetText)) {
    const float sx = SnapX, sy = SnapY;
    OpCode = 19;
    PickDX = sx, PickDY = sy;
    TrimMemberEnds();
    const double nx = OpPoint1X, ny = OpPoint1Y;
    if (RecordList.Count < 1) {
      TrimMemberToFace(WorkLong6, record);
    } else {
      // Each marked member from its end that faces the target plane.
      for (int32_t i = 1; i <= RecordList.Count && i < static_cast<int32_t>(RecordList.C.size()); ++i) {
        const int32_t k = RecordList.C[i];
        if (!t.IsRef(k) || !t.IsRef(k + 1) || t.Kind[k + 1] != -1) continue;
        double e1x = t.X1[k], e1y = t.Y1[k], e2x = t.X2[k], e2y = t.Y2[k];
        if (t.Param[k] != 0) std::swap(e1x, e2x), std::swap(e1y, e2y);
        const bool first = nx * (e1x - e2x) + ny * (e1y - e2y) > 0;
        SnapX = static_cast<float>(first ? e1x : e2x), SnapY = static_cast<float>(first ? e1y : e2y);
        TrimMemberToFace(k, record);
      }
      SnapX = sx, SnapY = sy;
    }
    if (TrimTargetText == "An Profil") {
      t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
      if (CurrentStorey == UpperStoreyCount || CurrentStorey == 0) up::UpdateProfileMarks(1, 0, 0);
      OpCode = 2, OpArg2 = 0;
      RefreshMemberProcessings();
      const float code = OpCode;
      OpCode = 5;
      up::DrawPolylines();
      OpCode = code;
      OpCode = 12;
      CurrentElementOps();
      float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      VisibleModelArea(x1, y1, x2, y2);
      up::Redraw(x1, y1, x2, y2, CurrentOverlay);
    }
    LineInputMode = 5;
    return true;
  }
  if (pick == 1) {
    if (WorkLong20 < 1) {
      platform::MsgBox(UiText[119], platform::MbWarning, UiText[1142]);
    } else {
      OpCode = 13, OpArg1 = PickedZ, OpArg2 = modelX, OpArg3 = modelY, OpArg4 = 1;
      TrimLinesToPlane();
    }
    return true;
  }
  return false;
}

// The trim of TrimRecord to the point (ex, ey) that the take found from the start point: a member
// by its end trim, a plain line by moving its end TrimEnd there.
void TrimToPoint(double sx, double sy, double ex, double ey) {
  auto& t = ElementTable;
  const int32_t r = TrimRecord;
  if (!t.IsRef(r) || !IsLiveState(t.State[r])) return;
  if (t.IsRef(r + 1) && t.Kind[r + 1] == -1) {
    auto ax = static_cast<float>(ex - sx), ay = static_cast<float>(sy - ey), bx = 0.0f, by = 0.0f, aux = 0.0f;
    int32_t status = 0, auxRow = 0, member = r, mode = 1;
    TrimMembersToTarget(ax, ay, bx, by, status, auxRow, member, aux, mode);
    return;
  }
  float kind = 1000;
  auto x = static_cast<float>(ex), y = static_cast<float>(ey);
  if (TrimEnd == 1) {
    float x2 = t.X2[r], y2 = t.Y2[r];
    ChangeRecordLine(r, x, y, x2, y2, 1000, kind, 0);
  } else {
    ChangeRecordLine(r, t.X1[r], t.Y1[r], x, y, 1000, kind, 0);
  }
}

}  // namespace line_tool

}  // namespace vovida
