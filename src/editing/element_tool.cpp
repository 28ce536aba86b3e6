#include "editing/element_tool.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "component/korvovida_bridge.h"
#include "component/korvovida_object.h"
#include "component/work_view.h"
#include "drawing/buffer_drawing.h"
#include "drawing/drawing_mouse.h"
#include "drawing/plot_output.h"
#include "drawing/section_view.h"
#include "drawing/view_commands.h"
#include "editing/clipboard_copy.h"
#include "editing/delete_marked.h"
#include "editing/line_tool.h"
#include "editing/move_records.h"
#include "editing/upcalls.h"
#include "geometry/annotation_follow.h"
#include "geometry/member_trim.h"
#include "geometry/model_extents.h"
#include "geometry/processing_between_members.h"
#include "geometry/roof_geometry_3d.h"
#include "geometry/upcalls.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/element_mode_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/picture_registers.h"
#include "state/processing_panel_state.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "state/tool_values.h"
#include "state/trim_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace element_tool {

float ModelX(float sx) { return (sx - ScreenRefX) / ViewScale + ViewOriginX; }
float ModelY(float sy) { return (sy - ScreenRefY) / ViewScale + ViewOriginY; }
float ScreenXOf(float x) { return ScreenRefX - (ViewOriginX - x) * ViewScale; }
float ScreenYOf(float y) { return ScreenRefY - (ViewOriginY - y) * ViewScale; }

// Of the highlight segments only the leading run of overlap marks stays (at most 1,000).
void KeepLeadingOverlapMarks() {
  int32_t keep = 0;
  while (keep < HighlightCount && keep < 1000 && static_cast<size_t>(keep + 1) < HighlightBuffer.Style.size() &&
         HighlightBuffer.Style[keep + 1] == OverlapMarkStyle)
    ++keep;
  HighlightCount = keep;
}

int32_t Pick(int32_t mode, int32_t row, float a = 0, float b = 0, float c = 0, float d = 0) {
  up::MemberPickOps(mode, row, a, b, c, d);
  return static_cast<int32_t>(a);
}

// The rubber band on the drawing window, drawn in invert mode so that drawing it again removes it.
void DrawBand() {
  platform::Canvas* canvas = PlotWindowTarget();
  if (canvas == nullptr) return;
  const float ax = ScreenXOf(PrintOffsetX), ay = ScreenYOf(PrintOffsetY);
  const auto mode = canvas->GetDrawMode();
  const auto style = canvas->DrawStyle();
  const auto width = canvas->DrawWidth();
  canvas->SetDrawMode(platform::DrawMode::Invert);
  if (ElementClickState == 2) {
    canvas->SetDrawStyle(DragCornerX < ax ? platform::DashStyle::Dash : platform::DashStyle::Solid);
    const platform::Color c = platform::QBColor(4);
    canvas->Line(ax, ay, DragCornerX, ay, c);
    canvas->Line(DragCornerX, ay, DragCornerX, DragCornerY, c);
    canvas->Line(DragCornerX, DragCornerY, ax, DragCornerY, c);
    canvas->Line(ax, DragCornerY, ax, ay, c);
  } else {
    canvas->SetDrawWidth(2);
    canvas->Line(ax, ay, DragCornerX, DragCornerY, platform::QBColor(0));
  }
  canvas->SetDrawMode(mode);
  canvas->SetDrawStyle(style);
  canvas->SetDrawWidth(width);
}

void StartBand(int32_t state) {
  Gesture.MouseButtonDown = 0;
  ClearPressState();
  ElementClickState = state;
  ElementBandDrawn = 0;
  PrintOffsetX = ModelX(RoofValueC);
  PrintOffsetY = ModelY(RoofValueD);
  DragCornerX = RoofValueC;
  DragCornerY = RoofValueD;
}

void Entry() {
  ElementCommandChoice = ElementCommand::Delete;
  MarkScope = 0;
  UnmarkMode = 0;
  LastClickedRecord = 0;
  ElementClickState = 1;
  up::RefreshElementEditWindow();
}

const char* FamilyText(int32_t kind, int& text) {
  switch (kind) {
    case 10: text = 2327; break;
    case 20: text = 2903; break;
    case 30: text = 2363; break;
    case 40: text = 2578; break;
    case 50: text = 2904; break;
    case 80: text = 2215; break;
    case 70: text = 2328; break;
    case 100: text = 2238; break;
    case 145: text = 2576; break;
    default: return nullptr;
  }
  return "";
}

bool ImmediateCommand() {
  return WorkFlag1 != -1 && RecordList.Count > 0 &&
         (ElementCommandChoice == ElementCommand::Move || ElementCommandChoice == ElementCommand::Trim ||
          ElementCommandChoice == ElementCommand::Cut);
}

// A marking click (event 10 in state 1). Returns true when the command is to run now.
bool MarkingClick(int32_t& record, int32_t& hitKind, float x, float y) {
  auto& t = ElementTable;
  const bool emptyBefore = RecordList.Count == 0;
  if (WorkFlag1 != -1 && MarkScope != 3 && (MarkScope == 4 || MemberEditDimensioningOption)) {
    ElementPickLabel.clear();
    const int32_t marked = Pick(2, record);
    if (marked == 0) {
      if (MarkScope == 4) StartBand(2);
      else if (CtrlKeyDown == -1) StartBand(3);
    }
    if (emptyBefore) {
      RoofWidth = RoofValueE = ModelX(RoofValueC);
      RoofValueB = RoofValueF = ModelY(RoofValueD);
    }
    if (marked != 0 || MarkScope == 4) return false;
  }
  if (hitKind <= 0) {
    StartBand(2);
    return false;
  }
  if (WorkFlag1 != -1) {
    if (WorkLong18 >= 1 && t.IsRef(WorkLong18)) {
      int text = 0;
      if (FamilyText(t.Kind[WorkLong18], text) != nullptr) {
        ElementPickLabel = UiText[text];
        ElementPickKind = t.Kind[WorkLong18];
      }
    } else {
      ElementPickLabel.clear();
      ElementPickKind = 0;
    }
  }
  if (hitKind == 1) {
    PickedX = x, PickedY = y;
  } else if (t.IsRef(record)) {
    int32_t r = record;
    if (WorkLong18 > 6 && WorkLong20 == 0 && t.IsRef(WorkLong18 - 6) && t.Kind[WorkLong18 - 6] != 271 &&
        (t.Kind[r] == -4 || t.Kind[r] == -6) && r > 4)
      r -= 4;
    if (t.Kind[r] == ElementKind::Arc) {
      PickedX = t.X1[r], PickedY = t.Y1[r];
    } else {
      const double d1 = PointDistance(t.X1[r], t.Y1[r], x, y), d2 = PointDistance(t.X2[r], t.Y2[r], x, y);
      if (d1 < d2) PickedX = t.X1[r], PickedY = t.Y1[r];
      else PickedX = t.X2[r], PickedY = t.Y2[r];
    }
  }
  if (emptyBefore || RecordList.Count == 0) {
    RoofWidth = RoofValueE = PickedX;
    RoofValueB = RoofValueF = PickedY;
  }
  LastClickedRecord = record;
  LineMarkMember = 0;
  if (View3DState == 2) {
    // The 3D roof structure marks through the component's work view.
    Pick(105, record);
  } else if (MarkScope <= 2) {
    Pick(2, record);
    if (MarkScope == 1) Pick(3, record);
    if (MarkScope == 2) Pick(5, record);
  }
  Gesture.MouseButtonDown = 0;
  ClearPressState();
  hitKind = 0;
  if (CtrlKeyDown == -1 && MarkScope == 0) {
    LineMarkMember = WorkLong18;
    StartBand(3);
    return false;
  }
  return ImmediateCommand();
}

// The end of a rubber band (event 10 in state 2 or 3). Returns true when the command is to run now.
bool EndBand() {
  const float x1 = PrintOffsetX, y1 = PrintOffsetY, x2 = ModelX(DragCornerX), y2 = ModelY(DragCornerY);
  RoofWidth = x1, RoofValueB = y1, RoofValueE = x2, RoofValueF = y2;
  if (ElementBandDrawn == 1) DrawBand();
  ElementBandDrawn = 0;
  if (ElementClickState == 2) {
    Pick(6, LastClickedRecord, x1, y1, x2, y2);
  } else {
    Pick(4, LastClickedRecord, x1, y1, x2, y2);
    CtrlKeyDown = 0;
    WorkLong18 = LineMarkMember;
  }
  ElementClickState = 1;
  return WorkFlag1 != -1 && RecordList.Count > 0 &&
         (ElementCommandChoice == ElementCommand::Move || ElementCommandChoice == ElementCommand::Trim);
}

// The run-time flags of the model rows cleared once a command is through with the marked set.
void ClearRowFlags() {
  OpCode = 16;
  up::ElementUtilityOps();
}

// The member view (WorkLong20 > 0) is redrawn as the 3D view and its element mode goes on.
void RefreshMemberView() {
  if (WorkLong20 <= 0) return;
  ShowPlan3DView(3);
  WindowMode = 21;
}

// The member view of a section inserted into the plan: its rows stand in work overlay 170 above
// WorkOverlayStart.
bool InInsertedSectionView() {
  return CurrentOverlay == 170 && WorkOverlayStart >= 1 && WorkOverlayStart <= ElementTable.Count - 1 &&
         (InsertMode == 10 || InsertMode == 19 || InsertMode == 14);
}

// The component's work view of the 3D roof structure follows the changed model.
void RefreshComponentWorkView() {
  OpArg1 = 22;
  PickInWorkView();
  SyncOverlaysWithComponent();
  if (EnsureKorVovida()) {
    korvovida::RebuildModelCall call{-1, 0, 0};
    KorVovida().RebuildModel(call);
  }
}

void Completion() {
  WorkLong7 = 30101;
  HighlightCount = 0;
  WorkLong22 = 0;
  CopyBaseCount = RecordList.Count;
  RecordList.Count = 0;
  ClearRowFlags();
  RefreshMemberView();
  if (InInsertedSectionView()) {
    float a = 0, b = 0, c = 0, d = 0;
    SectionViewOps(a, b, c, d, InsertMode == 10 ? 11 : 31);
    RedrawVisibleRectangle();
    WindowMode = 21;
    return;
  }
  if (View3DState == 2) RefreshComponentWorkView();
  else RedrawVisibleRectangle();
}

// Moves the end of a drawing line nearer to (PickDX, PickDY) by the plan vector (dx, dy): a row
// without a member block has nothing to recompute.
void MovePlainRowEnd(int32_t row, float dx, float dy) {
  auto& t = ElementTable;
  const bool secondMoves =
      PointDistance(t.X2[row], t.Y2[row], PickDX, PickDY) <= PointDistance(t.X1[row], t.Y1[row], PickDX, PickDY);
  float kind = 1000;
  if (secondMoves) ChangeRecordLine(row, t.X1[row], t.Y1[row], t.X2[row] + dx, t.Y2[row] - dy, 1000, kind, 0);
  else ChangeRecordLine(row, t.X1[row] + dx, t.Y1[row] - dy, t.X2[row], t.Y2[row], 1000, kind, 0);
}

bool IsMemberHead(int32_t row) {
  const auto& t = ElementTable;
  return t.IsRef(row + 1) && t.Kind[row + 1] == -1;
}

// The end of a member or line at the base point: (dx, dy) moves it.
void TrimRowEnd(int32_t row, float dx, float dy) {
  if (IsMemberHead(row)) {
    float ax = dx, ay = dy, bx = 0, by = 0, aux = 0;
    int32_t status = 0, auxRow = 0, member = row, mode = 1;
    TrimMembersToTarget(ax, ay, bx, by, status, auxRow, member, aux, mode);
  } else {
    MovePlainRowEnd(row, dx, dy);
  }
}

// The end of a move or trim whose target the line tool took: the marked set emptied, the step
// closed, the plan redrawn and the member edit window back.
void FinishTargetCommand() {
  WorkLong7 = 30101;
  KeepLeadingOverlapMarks();
  WorkLong22 = 0;
  CopyBaseCount = RecordList.Count;
  RecordList.Count = 0;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  RedrawVisibleRectangle();
  if (WorkFlag1 != -1) {
    ElementEditWindowShown = true;
    up::RefreshElementEditWindow();
  }
  ComputeModelExtents();
  WindowMode = 21;
}

// "Trimmen": the element and its end from the marking, then the line tool's element trim takes
// the target line.
void StartTrim() {
  auto& t = ElementTable;
  if (RecordList.Count == 0) platform::MsgBox(UiText[1201], platform::MbWarning, UiText[1946]);
  ElementEditWindowShown = false;
  up::RefreshElementEditWindow();
  const int32_t element = BasePointFromMarking(false);
  if (!t.IsRef(element)) return;
  ToolAngle = t.Angle[element];
  if (PointDistance(t.X1[element], t.Y1[element], PickDX, PickDY) <
      PointDistance(t.X2[element], t.Y2[element], PickDX, PickDY)) {
    PickDX = t.X1[element], PickDY = t.Y1[element];
    DimensionValues[0] = DimensionValues[1] = ToolAngle - 180;
  } else {
    PickDX = t.X2[element], PickDY = t.Y2[element];
    DimensionValues[0] = DimensionValues[1] = ToolAngle;
  }
  SnapX = PickDX, SnapY = PickDY;
  MachValueA = ToolAngle;
  MachValueB = DimensionValues[0];
  const int32_t highlights = HighlightCount;
  WindowMode = 2;
  ClickLock = 0;
  ToolStep = 3;
  CurrentTool = 103;
  FaceHoleMode = 2;
  ActiveInputIndex = 0;
  const float drawDirection = DimensionValues[1];
  HandleLineTool(41, PickedX, PickedY, 0, 0, 0, 1);
  DimensionValues[1] = drawDirection;
  if (WorkLong18 == 0 && RecordList.Count > 0 && IsMemberHead(RecordList.C[1])) WorkLong18 = RecordList.C[1];
  HighlightCount = highlights;
  HighlightOn = 0;
  up::DrawHighlightSegments();
}

// "Schneiden": the line tool's cutting tool 118 takes the marked element, across its direction.
void StartCut() {
  auto& t = ElementTable;
  if (WorkLong20 != 0) return;
  const int32_t first = RecordList.Count > 0 ? RecordList.C[1] : 0;
  if (first == 0 || !t.IsRef(first)) {
    platform::MsgBox(UiText[1201], platform::MbWarning, UiText[1125]);
    return;
  }
  WorkLong22 = HighlightCount;
  up::ResetCommand();
  ElementEditWindowShown = false;
  up::RefreshElementEditWindow();
  WorkLong12 = 0;
  const float a = t.Angle[first];
  ToolAngle = a + 90;
  DimensionValues[1] = a + 90;
  DimensionValues[0] = a;
  WindowMode = 2;
  ToolStep = 4;
  CurrentTool = 118;
  HandleLineTool(41, PickedX, PickedY, 0, 0, 0, 1);
  up::ShowHint("", "", UiText[3355], 0);
}

// The element trim started by the line tool (event 43).
void TrimToolStarted() {
  up::ShowHint("", UiText[3329], "", 0);
  FreeClickState = 0;
  ToolAngle = MachValueA;
  DimensionValues[0] = MachValueB;
  MachValueA = MachValueB = 0;
  SuppressRedraw = 0;
  ElementClickState = 2;
}

// The trim by the target the line tool took (event 16; x, y the base point).
void Trim(float bx, float by) {
  auto& t = ElementTable;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const float dx = SnapX - bx, dy = by - SnapY;
  const float px = PickDX, py = PickDY, sx = SnapX, sy = SnapY;
  for (int32_t l = 1; l <= RecordList.Count; ++l) {
    const int32_t row = RecordList.C[l];
    if (row <= 0 || !t.IsRef(row)) continue;
    AutoBackupLastCount = AutoBackupSeenCount = SavedCount = t.Count - 1;
    if (IsMemberHead(row)) {
      TrimRowEnd(row, dx, dy);
    } else {
      for (int32_t r = std::max(RecordList.A[l], 3); r <= RecordList.B[l] && t.IsRef(r); ++r)
        if (t.State[r] > 0) TrimRowEnd(r, dx, dy);
    }
  }
  PickDX = px, PickDY = py, SnapX = sx, SnapY = sy;
  ElementClickState = 1;
  FinishTargetCommand();
}

// The moves of the marked set: warned when it is empty, the edit window hidden; then, once the base
// point is set, the line tool takes the target (step 5) and reports it with event 15.
void PrepareMove() {
  if (RecordList.Count == 0) platform::MsgBox(UiText[1201], platform::MbWarning, UiText[1946]);
  ElementEditWindowShown = false;
  up::RefreshElementEditWindow();
}
void StartMoveTarget() {
  WindowMode = 2;
  ClickLock = 0;
  ToolStep = 5;
  CurrentTool = 0;
  FaceHoleMode = 0;
  HandleLineTool(41, PickedX, PickedY, 0, 0, 0, 1);
}

// "Verschieben": the base point from the marking, then the line tool takes the target.
void StartMove() {
  PrepareMove();
  BasePointFromMarking(false);
  const int32_t highlights = HighlightCount;
  StartMoveTarget();
  HighlightCount = highlights;
  up::DrawHighlightSegments();
}

// The move by the target the line tool took (event 15; x, y the base point).
void Move(float bx, float by) {
  auto& t = ElementTable;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const float dx = SnapX - bx, dy = by - SnapY;
  const double direction = SegmentAngle(0.0, 0.0, dx, dy);
  MoveHeightShift = 0;
  OpPoint2X = dx, OpPoint2Y = dy;
  PolylinesChanged = 0;
  bool refreshLayers = false;
  AnnotationBatch batch;
  for (int32_t l = 1; l <= RecordList.Count; ++l) {
    batch.RowsWritten();  // the records before are moved
    const int32_t row = RecordList.C[l];
    if (row <= 0 || !t.IsRef(row)) continue;
    AutoBackupLastCount = AutoBackupSeenCount = SavedCount = t.Count - 1;
    if (l == 1 && PlanMode == 1) {
      // A rafter or tie of a dormer's profile: move the whole dormer?
      int32_t owner = 0;
      if (t.Kind[row] >= 5 && t.Kind[row] <= 8) owner = t.Owner[row];
      else if (t.IsRef(row + 1) && t.Kind[row + 1] == -1 &&
               (t.Kind[row] == 10 || t.Kind[row] == 70 || t.Kind[row] == 60 || t.Kind[row] == 40))
        owner = t.Owner[row];
      if (owner > 3 && t.IsRef(owner) && t.Kind[owner] == ElementKind::ProfileMark) {
        const auto ov = static_cast<int32_t>(t.Z1[owner]);
        if (OverlayTableColumns::IsOverlay(ov) && OverlayTable.MemberChainTail[ov] > 4) {
          const int32_t k = t.Kind[OverlayTable.MemberChainTail[ov] - 2];
          if (k >= 101 && k <= 106 &&
              platform::MsgBox(UiText[4628], platform::MbOkCancel | platform::MbWarning, UiText[4629]) ==
                  platform::MbResultOk) {
            OpCode = 11;
            OpArg1 = static_cast<float>(owner), OpArg2 = dx, OpArg3 = dy;
            RoofGeometry3DOps();
            break;
          }
        }
      }
    }
    const bool parallel = [&] {
      double d = std::fmod(std::fabs(t.Angle[row] - direction), 180.0);
      return d < 0.001 || d > 180 - 0.001;
    }();
    const bool crosses = t.X1[row] < MachValueA || t.X2[row] > MachValueB || t.Y1[row] < ScaledInput ||
                         t.Y2[row] < ScaledInput || t.Y1[row] > SharedValueD || t.Y2[row] > SharedValueD;
    if (WorkLong15 == 3458 && t.Kind[row] != 111 && crosses && parallel) {
      // The stretch: the end inside the window moves, the other stays.
      WorkLong5 = 0;
      const bool secondMoves = t.X1[row] < MachValueA || t.Y1[row] < ScaledInput || t.Y1[row] > SharedValueD;
      const float px = PickDX, py = PickDY;
      const int32_t c1 = RecordList.C[1];
      PickDX = secondMoves ? t.X2[row] : t.X1[row];
      PickDY = secondMoves ? t.Y2[row] : t.Y1[row];
      RecordList.C[1] = row;
      if (t.IsRef(row + 1) && t.Kind[row + 1] == -1) {
        float ax = dx, ay = dy, bx2 = 0, by2 = 0, aux = 0;
        int32_t status = 0, auxRow = 0, member = row, mode = 1;
        TrimMembersToTarget(ax, ay, bx2, by2, status, auxRow, member, aux, mode);
      } else {
        MovePlainRowEnd(row, dx, dy);
      }
      PickDX = px, PickDY = py;
      RecordList.C[1] = c1;
      continue;
    }
    int32_t first = RecordList.A[l], last = RecordList.B[l];
    MovePurlinOrOpening(dx, dy, row, first, last, 0);
    RecordList.A[l] = first, RecordList.B[l] = last;
    if (OpArg2 == 1) refreshLayers = true;
    const int32_t k = t.Kind[row];
    if ((k == 185 || k == 187 || k == 188) && t.Owner[row] + 2 > 4) {
      OpArg1 = static_cast<float>(t.Owner[row] + 2);
      up::TextFieldOps(5, t.Owner[row] + 2);
    }
  }
  if (refreshLayers) {
    OpCode = 13;
    up::MasterDataOps();
  }
  if (PolylinesChanged == 1) {
    const float code = OpCode;
    OpCode = 5;
    up::DrawPolylines();
    OpCode = code;
  }
  // The stretch belongs to the window that armed it: it ends with the move.
  if (WorkLong15 == 3458) WorkLong15 = 0;
  ClearRowFlags();
  RefreshMemberView();
  FinishTargetCommand();
}

// The dimension commands of the frame "Bem. Bearbeiten" (with "Bemaßung" chosen): 0 delete, 3 hide
// (the marked set stays), 2 move the reference point through the line tool; 1 does nothing here.
void DimensionCommand() {
  auto& t = ElementTable;
  switch (DimensionCommandChoice) {
    case 0:
      DeleteMarkedElements();
      RedrawVisibleRectangle();
      break;
    case 3:
      for (int32_t i = 1; i <= RecordList.Count; ++i) {
        const int32_t r = RecordList.C[i];
        if (r <= 0 || !t.IsRef(r) || !IsLiveState(t.State[r])) continue;
        UndoSaveRecord(r);
        t.State[r] = 0;
      }
      RedrawVisibleRectangle();
      break;
    case 2: {
      PrepareMove();
      const int32_t first = RecordList.Count > 0 ? RecordList.C[1] : 0;
      if (t.IsRef(first)) PickDX = t.X1[first], PickDY = -t.Y1[first];
      StartMoveTarget();
      break;
    }
    default: break;
  }
}

void HideRow(int32_t r) {
  auto& t = ElementTable;
  if (!IsLiveState(t.State[r])) return;
  UndoSaveRecord(r);
  t.State[r] = 0;
}

// "Unsichtbar": the marked blocks hidden (state 0), members with their outline chain from edge row
// 5, wall elements with their plan rows.
void HideMarked() {
  auto& t = ElementTable;
  for (int32_t i = 1; i <= RecordList.Count; ++i) {
    const int32_t c = RecordList.C[i];
    if (c <= 0 || !t.IsRef(c) || t.State[c] <= 0) continue;
    if (IsMemberHead(c) && t.IsRef(c + 5)) {
      int32_t row = t.Owner[c + 5];
      for (int32_t step = 0; step < 50 && row > 0 && t.IsRef(row) && row + t.Kind[row] == c; ++step) {
        HideRow(row);
        row = t.Owner[row];
      }
    }
    for (int32_t h = std::max(RecordList.A[i], 3); h <= RecordList.B[i] && t.IsRef(h); ++h) {
      if (t.Kind[h] == ElementKind::MemberHead && IsMemberHead(h)) {
        OpCode = 6;
        OpArg1 = static_cast<float>(h);
        up::NameListOps();
      }
      HideRow(h);
    }
  }
  if (PlanMode == 1) {
    OpCode = 13;
    up::MasterDataOps();
  }
}

void Dispatch() {
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  if (WorkLong20 > 0) {
    OpCode = 42;
    up::MasterDataOps();
  }
  if (MarkScope == 4) {
    DimensionCommand();
    return;
  }
  switch (ElementCommandChoice) {
    case ElementCommand::Move: StartMove(); return;
    case ElementCommand::Trim: StartTrim(); return;
    case ElementCommand::Cut: StartCut(); return;
    case ElementCommand::Delete:
      DeleteMarkedElements();
      ComputeModelExtents();
      break;
    case ElementCommand::Merge:
      OpCode = 4;
      up::MasterDataOps();
      break;
    case ElementCommand::Hide: HideMarked(); break;
    case ElementCommand::Split: {
      // "Trennen": every marked element cut at the faces of the elements that cross it.
      float x = 0, y = 0, x3 = 0, y3 = 0;
      int32_t event = 5;
      up::JointInput(x, y, x3, y3, event);
      break;
    }
  }
  Completion();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
}

// A click while the processing editor runs goes to it first: the name list takes the pick in
// processing kind 28; a processing between members is placed at the marked members' edge.
bool ProcessingEditorClick(int32_t record, int32_t hitKind) {
  if (ProcessingEditMode == 28) {
    OpCode = 11;
    OpArg1 = static_cast<float>(hitKind);
    OpArg2 = static_cast<float>(record);
    up::NameListOps();
    return true;
  }
  const bool atEdge = !ProcessingExecutionText.empty() && (ProcessingExecutionText == UiText[4315] ||
                      (ProcessingExecutionText == UiText[4316] && SelectedProcessingName == UiText[4088]));
  if (RecordList.Count > 0 && ProcessingEditMode == 26 && ElementClickState != 3 &&
      (WorkLong20 != 0 || CurrentOverlay != 170 || (InsertMode != 10 && InsertMode != 19)) && atEdge) {
    OpCode = 3;
    AddProcessingBetweenMembers();
    return true;
  }
  return false;
}

}  // namespace element_tool

using namespace element_tool;

int32_t BasePointFromMarking(bool drawingRowsTurned) {
  const auto& t = ElementTable;
  int32_t element = RecordList.Count > 0 ? RecordList.C[1] : 0;
  if (PointDistance(RoofWidth, RoofValueB, RoofValueE, RoofValueF) <= 0.001) {
    PickDX = RoofWidth, PickDY = RoofValueB;
    return element;
  }
  const float x1 = std::min(RoofWidth, RoofValueE), x2 = std::max(RoofWidth, RoofValueE);
  const float y1 = std::min(RoofValueB, RoofValueF), y2 = std::max(RoofValueB, RoofValueF);
  double best = 1000;
  int32_t entry = 0;
  auto consider = [&](float px, float py) {
    if (!(px > x1 && px < x2 && py > y1 && py < y2)) return;
    const double d = PointDistance(px, py, RoofWidth, RoofValueB);
    if (d < best) best = d, PickDX = px, PickDY = py, element = RecordList.C[entry];
  };
  for (int32_t i = 1; i <= RecordList.Count; ++i) {
    if (RecordList.C[i] <= 0) continue;
    entry = i;
    for (int32_t r = std::max(RecordList.A[i], 3); r <= RecordList.B[i] && t.IsRef(r); ++r) {
      if (t.Kind[r] < -3) continue;
      // Drawing rows keep their y the other way round; the copy compares them in the plan's sense.
      const float sign = drawingRowsTurned && t.Kind[r] >= ElementKind::PlanLine ? -1.0f : 1.0f;
      consider(t.X1[r], sign * t.Y1[r]);
      consider(t.X2[r], sign * t.Y2[r]);
    }
  }
  return element;
}

void RedrawVisibleRectangle() {
  if (ViewScale <= 0) return;
  const float hx = (ActiveWindowWidth - 800) / 2.0f / ViewScale;
  const float hy = (ActiveWindowHeight - ToolbarHeight - 800) / 2.0f / ViewScale;
  up::Redraw(ViewOriginX - hx, ViewOriginY - hy, ViewOriginX + hx, ViewOriginY + hy, CurrentOverlay);
}

void HandleElementTool(int32_t& event, int32_t& record, int32_t& hitKind, float& x, float& y) {
  if (ElementClickState == 0) ElementClickState = 1;
  switch (event) {
    case -1: Entry(); return;
    case 151: ElementClickState = 1; return;
    case 10: {
      if (WindowMode == 21 && ProcessingEditorActive != 0 && element_tool::ProcessingEditorClick(record, hitKind)) return;
      bool run = false;
      if (ElementClickState == 1) run = MarkingClick(record, hitKind, x, y);
      else if (ElementClickState == 2 || ElementClickState == 3) run = EndBand();
      if (!run) return;
      event = 41;
      Dispatch();
      return;
    }
    case 12:
      if (ElementClickState != 2 && ElementClickState != 3) return;
      if (ElementBandDrawn == 1) DrawBand();
      DragCornerX = x, DragCornerY = y;
      DrawBand();
      ElementBandDrawn = 1;
      return;
    case 41: Dispatch(); return;
    case 45: CopyMarkedToClipboard(); return;
    case 15: Move(x, y); return;
    case 43: TrimToolStarted(); return;
    case 16: Trim(x, y); return;
    default: return;
  }
}

void ResetElementToolState() {
  ElementClickState = 0;
  DragCornerX = DragCornerY = 0;
  LastClickedRecord = 0;
  LineMarkMember = 0;
  ElementBandDrawn = 0;
}

}  // namespace vovida
