// Taking a line once its length is known: the end point, the tool's records, the next start
// point and direction; extending to a picked line; closing the chain; the panel's value prompts.
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/dimension_input.h"
#include "drawing/drawing_window.h"
#include "drawing/magnifier.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "editing/clipboard_copy.h"
#include "editing/command_utility.h"
#include "editing/element_tool.h"
#include "editing/face_outline_line.h"
#include "editing/free_drawing_panel.h"
#include "editing/line_tool.h"
#include "editing/line_tool_parts.h"
#include "editing/offset_band.h"
#include "editing/sloped_rafter.h"
#include "editing/tilted_rail.h"
#include "editing/upcalls.h"
#include "geometry/line_geometry.h"
#include "geometry/member_trim.h"
#include "geometry/point_buffer.h"
#include "geometry/quad_rows.h"
#include "geometry/trim_services.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "model/zone_rows.h"
#include "platform/input_box.h"
#include "platform/message_box.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/plan_render_state.h"
#include "state/project_state.h"
#include "state/selection.h"
#include "state/tool_preview_state.h"
#include "state/tool_values.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida::line_tool {

namespace line_take {

bool FeetInches() { return SettingsMatrix(9, 1) == 0.5f; }

// Keeps the view on the new start point: when it left the window's visible model rectangle the
// window is redrawn with the rectangle widened to take it in.
void PanToStart() {
  if (ViewScale <= 0 || ActiveWindowWidth <= 0) return;
  const float hx = (ActiveWindowWidth - 800) / 2.0f / ViewScale;
  const float hy = (ActiveWindowHeight - ToolbarHeight - 800) / 2.0f / ViewScale;
  float x1 = ViewOriginX - hx, x2 = ViewOriginX + hx, y1 = ViewOriginY - hy, y2 = ViewOriginY + hy;
  if (SnapX >= x1 && SnapX <= x2 && SnapY >= y1 && SnapY <= y2) return;
  x1 = std::min(x1, SnapX), x2 = std::max(x2, SnapX), y1 = std::min(y1, SnapY), y2 = std::max(y2, SnapY);
  up::Redraw(x1, y1, x2, y2, CurrentOverlay);
}

// Appends one plain line through the member-row append; remembers the first line of a chain and
// its open end so that "Schliessen" can run into it.
void AppendChainLine(double sx, double sy, double ex, double ey, int32_t style, int32_t kind) {
  auto& t = ElementTable;
  const int32_t before = t.Count;
  RowPointsSwapped = 0;
  EditStepOps(sx, sy, ex, ey, style, kind, 0, 1);
  if (t.Count == before) return;
  const int32_t n = t.Count;
  if (ChainStartPending) {
    ChainStartPending = false;
    CloseTargetRecord = n;
    // The chain's open end is where it began: the row's first point unless the append swapped them.
    CloseAtStart = RowPointsSwapped == 1 ? 0 : 1;
    ChainLineCount = 1;
  } else {
    ++ChainLineCount;
  }
}

void StepZeroAction(double sx, double sy, double& ex, double& ey, double a, int32_t record) {
  auto& t = ElementTable;
  switch (CurrentTool) {
    case 15:
      // A construction line lies in the upper zone with the construction-line style.
      ResetDirectionAfterLine(a);
      UpperZoneRowOps(sx, sy, ex, ey, 201, 1, 0, 1);
      RedrawView(1);
      return;
    case 23:
    case 24:
    case 26:
      FreeClickState = 0;
      ToEditOpenings(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ex), static_cast<float>(ey), 0);
      return;
    case 13: AppendFaceOutlineLine(sx, sy, ex, ey, 1); return;
    case 715: {
      ResetDirectionAfterLine(a);
      auto ax = static_cast<float>(sx), ay = static_cast<float>(sy);
      auto bx = static_cast<float>(ex), by = static_cast<float>(ey);
      int32_t status = 0, aux = TrimEnd, row = record;
      float auxValue = 0;
      int32_t mode = 3;
      TrimMembersToTarget(ax, ay, bx, by, status, aux, row, auxValue, mode);
      return;
    }
    case 716: {
      // The face operation takes the segment in OpCode, OpArg1 (start) and OpArg2, OpArg3 (end)
      // and hands it back, possibly reversed.
      OpCode = static_cast<float>(sx), OpArg1 = static_cast<float>(sy);
      OpArg2 = static_cast<float>(ex), OpArg3 = static_cast<float>(ey);
      up::FaceOps(3);
      ex = OpArg2, ey = OpArg3;
      ResetDirectionAfterLine(a);
      return;
    }
    case 125:
      // The polyline editor takes the segment and answers the end it used.
      ResetDirectionAfterLine(a);
      OpPoint1X = static_cast<float>(sx), OpPoint1Y = static_cast<float>(sy);
      OpPoint2X = static_cast<float>(ex), OpPoint2Y = static_cast<float>(ey);
      OpCode = 2;
      up::PolylineEditorOps();
      ex = OpPoint2X, ey = OpPoint2Y;
      return;
    case 12: {
      ResetDirectionAfterLine(a);
      const int32_t storey = CurrentStorey, before = t.Count;
      CurrentStorey = 0;
      AppendChainLine(sx, sy, ex, ey, SavedKindSelection, 0);
      if (t.Count != before) t.Param[t.Count] = 1212;
      CurrentStorey = storey;
      return;
    }
    case 713: AppendChainLine(sx, sy, ex, ey, 13, 144); return;
    default:
      ResetDirectionAfterLine(a);
      AppendChainLine(sx, sy, ex, ey, SavedKindSelection, 0);
      return;
  }
}

// Returns false when the call ends at the tool.
bool StepTwoAction(double sx, double sy, double ex, double ey, double ox, double oy, int32_t record) {
  switch (CurrentTool) {
    case 31:
      OpCode = 23;
      OpArg1 = static_cast<float>(sx), OpArg2 = static_cast<float>(sy);
      up::WritePbaFile();
      return true;
    case 51:
      OpCode = 2;
      OpArg1 = static_cast<float>(sx), OpArg2 = static_cast<float>(sy);
      DimensionInputOps();
      return true;
    case 229: CopyMarkedElementsEvent(70, static_cast<float>(sx), static_cast<float>(sy)); return true;
    case 228: up::LibraryOps(70, record, PickPriority, static_cast<float>(sx), static_cast<float>(sy)); return true;
    case 230:
      OpArg1 = static_cast<float>(sx), OpArg2 = static_cast<float>(sy), OpArg4 = 1;
      up::NewHouseWizardOps(18);
      return true;
    case 217:
      RoofWidth = static_cast<float>(sx), RoofValueB = static_cast<float>(sy);
      SlopedRafterStep(0, 0, 0, 0, 2);
      return false;
    case 14:
    case 25:
    case 114:
    case 126:
    case 235:
    case 236:
      Panel(4, static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ex), static_cast<float>(ey));
      return !(CurrentTool == 235 || CurrentTool == 236);
    case 201:
      BuildTiltedRail(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ex + ox),
                      static_cast<float>(ey + oy), 0);
      return true;
    case 29:
      FreeClickState = 0;
      ToEditOpenings(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ex), static_cast<float>(ey), 0);
      return true;
    case 36:
    case 37:
      OpPoint1X = static_cast<float>(sx), OpPoint1Y = static_cast<float>(sy);
      OpPoint2X = static_cast<float>(ex), OpPoint2Y = static_cast<float>(ey);
      OpPoint3X = static_cast<float>(ex + ox), OpPoint3Y = static_cast<float>(ey + oy);
      OpPoint4X = static_cast<float>(sx + ox), OpPoint4Y = static_cast<float>(sy + oy);
      OpCode = 1;
      CommandUtilityOps();
      return true;
    default:
      (void)record;
      if (std::fabs(ox) < 0.0001 && std::fabs(oy) < 0.0001 && std::fabs(sx - ex) < 0.0001 &&
          std::fabs(sy - ey) < 0.0001) {
        OpArg1 = 0;
        EditStepOps(sx, sy, 0, 0, SavedKindSelection, ElementKind::Arc, 0, 1);
      } else {
        PointInSegmentAxes(sx, sy, ex, ey, ex + ox, ey + oy, sx + ox, sy + oy, ElementKind::MemberHead,
                           SavedKindSelection, 0);
        RedrawView(1);
      }
      return true;
  }
}

}  // namespace line_take

using namespace line_take;

double UnitFactorForKeys() { return FeetInches() ? 1.0 : UnitFactor; }

void TakeLength(int32_t request, double ix, double iy, int32_t record) {
  const double a = CurrentDirection();
  const double ca = CosDeg(a), sa = SinDeg(a);
  const double sx = SnapX, sy = SnapY;
  const bool drawMode = FreeClickState == 1;
  if (!(ToolStep == 4 && drawMode)) {
    PickDX = SnapX, PickDY = SnapY;
    PreviousPointX = SnapX, PreviousPointY = SnapY;
    ClickLock = 1;
    // The length options hold for this one line; a length along an axis the direction never
    // reaches (sine or cosine 0) is taken as typed.
    if (LineLengthOption == 2 && std::fabs(sa) > 1e-6) InputValue = static_cast<float>(InputValue / std::fabs(sa));
    if (LineLengthOption == 1 && std::fabs(ca) > 1e-6) InputValue = static_cast<float>(InputValue / std::fabs(ca));
    LineLengthOption = 3;
    if (ToolStep == 2 && drawMode) InputValue = RectangleLongSide;
  }
  double ex = sx + InputValue * ca, ey = sy - InputValue * sa;
  if (request == 2) {
    if (std::fabs(ex - ix) > 0.0001 || std::fabs(ey - iy) > 0.0001) InputValue = -InputValue;
    ex = ix, ey = iy;
  }
  if (ToolStep == 0 || !drawMode) {
    SnapX = static_cast<float>(ex);
    SnapY = static_cast<float>(ey);
  }
  DrawMagnifier(SnapX, SnapY, 6000);

  if (ToolStep == 5) {
    SnapX = static_cast<float>(ex), SnapY = static_cast<float>(ey);
    WindowMode = 21;
    HandleElementToolEvent(15, 0, 0, static_cast<float>(sx), static_cast<float>(sy));
    return;
  }
  if (CurrentTool == 103) {
    SnapX = static_cast<float>(ex), SnapY = static_cast<float>(ey);
    WorkLong5 = request == 2 ? record : 0;
    WindowMode = 21;
    HandleElementToolEvent(16, 0, 0, static_cast<float>(sx), static_cast<float>(sy));
    return;
  }

  bool ends = false;
  if (drawMode) {
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    switch (ToolStep) {
      case 1: {
        if (PointDistance(sx, sy, ex, ey) < 0.001) return;
        const float code = OpCode, p1x = OpPoint1X, p1y = OpPoint1Y, p2x = OpPoint2X, p2y = OpPoint2Y,
                    p3x = OpPoint3X, p3y = OpPoint3Y, arg1 = OpArg1;
        OpPoint1X = static_cast<float>(sx), OpPoint1Y = static_cast<float>(sy);
        OpPoint2X = static_cast<float>(ex), OpPoint2Y = static_cast<float>(ey);
        OpArg1 = static_cast<float>(request);
        OpPoint3X = OffsetMeetX, OpPoint3Y = OffsetMeetY;
        OpCode = 2;
        DrawOffsetLine();
        OpCode = code, OpPoint1X = p1x, OpPoint1Y = p1y, OpPoint2X = p2x, OpPoint2Y = p2y;
        OpPoint3X = p3x, OpPoint3Y = p3y, OpArg1 = arg1;
        if (WindowMode != 2) return;
        // The band leaves the next start point at its far end.
        SnapX = static_cast<float>(ex), SnapY = static_cast<float>(ey);
        break;
      }
      case 2: {
        const double ox = RectangleShortSide * ToolSide * -sa, oy = RectangleShortSide * ToolSide * -ca;
        if (!StepTwoAction(sx, sy, ex, ey, ox, oy, record)) return;
        if (InputDialogOpen == 1 || CurrentTool == 114) return;
        FreeClickState = 0;
        if (CurrentTool == 12 || CurrentTool == 14) up::DrawFloorPlanMenu(1);
        ShowLengthBox();
        UpdateScreenStart();
        RedrawView(1);
        break;
      }
      case 3:
        if (CurrentTool == 125) {
          WorkLong5 = record;
          OpArg1 = static_cast<float>(InputValue * ca), OpArg2 = static_cast<float>(-InputValue * sa);
          OpCode = 12;
          up::PolylineEditorOps();
        } else {
          OpArg1 = static_cast<float>(TrimRecord), OpArg2 = static_cast<float>(record);
          TrimToPoint(sx, sy, ex, ey);
          LineInputMode = 5;
          ends = true;
        }
        break;
      case 4: ToLengthTool(4, static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ex), static_cast<float>(ey)); break;
      case 0: {
        FreeClickState = 1;
        StepZeroAction(sx, sy, ex, ey, a, record);
        SnapX = PickDX = static_cast<float>(ex);
        SnapY = PickDY = static_cast<float>(ey);
        PreviousPointX = static_cast<float>(sx), PreviousPointY = static_cast<float>(sy);
        LineCloseButtonShown = CloseTargetRecord > 0 && ChainLineCount >= 2 && WindowMode == 2;
        UpdateScreenStart();
        RedrawView(1);
        break;
      }
      default: break;
    }
    if (ends) return;
    PanToStart();
  } else {
    // Move mode: the start point has moved to the end point; nothing is appended.
    PickDX = SnapX, PickDY = SnapY;
    FreeClickState = 1;
    ChainStartPending = true;
    ChainLineCount = 0;
    LineCloseButtonShown = false;
    if (ToolStep == 2 || ToolStep == 4) OwnerSetZeichen();
    else ShowDrawButton();
    if (ToolStep == 1 && CurrentTool == 128) up::BoardMachiningSetZeichen();
    if (WindowMode == 2 && ToolStep == 2) Panel(13);
    // The member tools' cursor widths for the preview.
    if (CurrentTool == 115 || CurrentTool == 116 || CurrentTool == 117) {
      float a1 = 0, a2 = 0, a3 = 0, a4 = 0;
      const up::ToolInput ask = CurrentTool == 116   ? up::DrawMemberByLength
                                : CurrentTool == 115 ? up::BuildRoofWindowTrimmer
                                                     : up::BeamUnderInput;
      ask(a1, a2, a3, a4, 301);
    }
    if (ToolStep < 2 && CurrentTool != 23 && CurrentTool != 24 && CurrentTool != 26) ResetDirectionAfterLine(a);
    UpdateScreenStart();
    PanToStart();
  }
  LineToolInputState = 1;
  LengthTextTyped = false;
  up::PrepareToolInput(1);
  if (WindowMode == 2) LengthHint();
  up::RefreshLineToolPanel();
  if (ToolStep < 2 && LineConnectMode == 2 && WindowMode == 2) BeginSecondPoint();
}

// Writes the direction scratch row: a line of length 1 from the start point along the current
// direction, its angle folded into -90 .. 90.
int32_t WriteDirectionRow() {
  auto& t = ElementTable;
  const int32_t c = t.Capacity;
  const double a = CurrentDirection();
  t.X1[c] = SnapX, t.Y1[c] = SnapY;
  t.X2[c] = static_cast<float>(SnapX + CosDeg(a));
  t.Y2[c] = static_cast<float>(SnapY - SinDeg(a));
  double folded = a;
  while (folded > 90) folded -= 180;
  while (folded < -90) folded += 180;
  t.Angle[c] = static_cast<float>(folded);
  t.Kind[c] = 1;
  t.State[c] = StateShown;
  return c;
}

double MemberWidthForTool() {
  switch (CurrentTool) {
    case 22: return ProfileWidth;
    case 251: return TextFieldHeight;
    case 30: return PbaBoardWidth;
    default: return MemberDrawWidth;
  }
}

void ExtendToLine(int32_t record, float x, float y, float modelX, float modelY) {
  (void)modelX, (void)modelY;
  auto& t = ElementTable;
  if (!t.IsRef(record) || record >= t.Capacity - 2) return;
  if (WorkLong20 != 0) {
    // In an elevation or section view the picked row stands for the 3D line kept in the PointBuffer
    // entry WorkLong20 below it; the scratch row two below the top takes that line.
    const int32_t e = record - WorkLong20;
    if (e < 0 || e > PointBufferLast()) return;
    const int32_t r = t.Capacity - 2;
    t.X1[r] = PointBuffer.X[e], t.Y1[r] = PointBuffer.Y[e], t.Z1[r] = PointBuffer.Z[e];
    t.X2[r] = PointBuffer.Code[e], t.Y2[r] = PointBuffer.Attr1[e], t.Z2[r] = PointBuffer.Attr2[e];
    PickedZ = PointBuffer.Z[e];
    record = r;
    if (WorkLong20 > 0) {
      // The elevation view trims the lines to the plane at the picked height instead.
      OpArg1 = PickedZ;
      OpArg4 = 2;
      OpCode = 13;
      TrimLinesToPlane();
      return;
    }
    if (PointDistance(t.X1[r], t.Y1[r], t.X2[r], t.Y2[r]) < 0.0001) {
      // A vertical line has no direction in the plan to extend to.
      platform::MsgBox(UiText[2873], platform::MbOk, UiText[1140]);
      return;
    }
    t.Angle[r] = static_cast<float>(SegmentAngle(t.X1[r], t.Y1[r], t.X2[r], t.Y2[r]));
  }
  if (ToolStep == 4 && (CurrentOverlay == 2 || CurrentTool == 118)) {
    ToLengthTool(7, static_cast<float>(record), 0, x, y);
    return;
  }
  if (ToolStep == 2) {
    float picked = static_cast<float>(record), answer = 0, sx = x, sy = y;
    FreeDrawingPanel(picked, answer, sx, sy, 7);
    if (answer == 1) return;
    if (FreeClickState == 1) platform::MsgBox(UiText[118], platform::MbOk, UiText[1088]);
    return;
  }
  const int32_t c = WriteDirectionRow();
  OffsetMeetX = OffsetMeetY = 0;
  if (ToolStep == 1) {
    const double a = CurrentDirection(), w = MemberWidthForTool();
    const double ox = w * ToolSide * -SinDeg(a), oy = w * ToolSide * -CosDeg(a);
    const int32_t o = c - 1;
    t.X1[o] = static_cast<float>(t.X1[c] + ox), t.Y1[o] = static_cast<float>(t.Y1[c] + oy);
    t.X2[o] = static_cast<float>(t.X2[c] + ox), t.Y2[o] = static_cast<float>(t.Y2[c] + oy);
    t.Angle[o] = t.Angle[c];
    t.Kind[o] = 1;
    t.State[o] = StateShown;
    DistancePointToRecordLine(o, record, MemberCutState, OffsetMeetY, OffsetMeetX);
  }
  int32_t flag = 0;
  double ix = 0, iy = 0;
  IntersectRecordLines(c, record, flag, iy, ix);
  if (flag == 1) return;
  InputValue = static_cast<float>(PointDistance(SnapX, SnapY, ix, iy));
  TakeLength(2, ix, iy, record);
}

void CloseChain() {
  auto& t = ElementTable;
  const int32_t target = CloseTargetRecord;
  if (!t.IsRef(target) || target > t.Count || t.State[target] <= 0 || ChainLineCount < 2) return;
  const int32_t c = WriteDirectionRow();
  int32_t flag = 0;
  double ix = 0, iy = 0;
  IntersectRecordLines(c, target, flag, iy, ix);
  if (flag == 1) return;
  const bool atStart = CloseAtStart == 1;
  const double endX = atStart ? t.X1[target] : t.X2[target], endY = atStart ? t.Y1[target] : t.Y2[target];
  const double gap = VbRound(PointDistance(ix, iy, endX, endY) * 1000.0) / 1000.0;
  if (gap > 0.003) {
    const std::string text = UiText[2871] + NumberText(gap) + UiText[3328];
    if (platform::MsgBox(text, platform::MbOkCancel, UiText[79]) == platform::MbResultCancel) {
      WindowMode = 0;
      up::ResetCommand();
      return;
    }
  }
  InputValue = static_cast<float>(PointDistance(SnapX, SnapY, ix, iy));
  const int32_t chainTarget = target, open = CloseAtStart;
  TakeLength(2, ix, iy, target);
  // The first line's open end meets the last line; its other end and its heights stay. An end
  // already there is left alone: an outer-wall line would otherwise be reported as changed.
  float keep = 1000, kind = 1000;
  const auto mx = static_cast<float>(ix), my = static_cast<float>(iy);
  const float ox = open == 1 ? t.X1[chainTarget] : t.X2[chainTarget];
  const float oy = open == 1 ? t.Y1[chainTarget] : t.Y2[chainTarget];
  if (std::fabs(ox - mx) > 0.0001f || std::fabs(oy - my) > 0.0001f) {
    if (open == 1) ChangeRecordLine(chainTarget, mx, my, keep, keep, 1000, kind, 0);
    else ChangeRecordLine(chainTarget, 1000, 1000, mx, my, 1000, kind, 0);
  }
  LineCloseButtonShown = false;
  CloseTargetRecord = 0;
  ChainLineCount = 0;
  ChainStartPending = true;
  up::RefreshLineToolPanel();
}

void ValuePrompt(int32_t event) {
  struct Prompt {
    float* value;
    int ask, title, label;
    std::string* shown;
  };
  Prompt p{};
  if (event == 21) {
    if (ToolStep == 1) {
      float a = 0, b = 0, c = 0, d = 0;
      up::SetupMemberDrawPanel(a, b, c, d, 2);
      RedrawView(1);
      return;
    }
    if (ToolStep == 4) {
      ToLengthTool(14);
      RedrawView(1);
      return;
    }
    if (ToolStep != 2) return;
    p = CurrentTool == 114 ? Prompt{&SectionDepth, 1949, 2011, 1950, &LineValueLabelA}
                           : Prompt{&RectangleLongSide, 1951, 1088, 1952, &LineValueLabelA};
  } else if (CurrentTool == 22) {
    p = Prompt{&WallValue, 1953, 539, 1954, &LineValueLabelB};
  } else if (CurrentTool == 115) {
    p = Prompt{&LineToolDistance, 3526, 539, 3426, &LineValueLabelB};
  } else {
    p = Prompt{&RectangleShortSide, 1955, 1088, 1956, &LineValueLabelB};
  }
  InputBoxOptions o;
  o.CaptionCancel = UiText[911];
  const std::string answer = InputBoxEx("\n\n\n" + UiText[p.ask], UiText[p.title], "", o);
  double v = 0;
  std::string shown;
  if (FeetInches()) {
    v = answer.empty() ? 0.0 : ParseUserNumber(answer);
    if (p.value == &LineToolDistance) v = VbRound(v * 1000.0) / 1000.0;
    shown = FormatFeetInch(v);
  } else {
    v = answer.empty() ? 0.0 : ReadLeadingNumber(NormalizeNumberText(std::string_view(answer))) * UnitFactor;
    shown = NumberText(VbRound(v / UnitFactor * 1000.0) / 1000.0);
  }
  *p.value = static_cast<float>(v);
  *p.shown = UiText[p.label] + shown;
  up::RefreshLineToolPanel();
  if (event == 21) RedrawView(1);
}

}  // namespace vovida::line_tool
