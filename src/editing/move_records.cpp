#include "editing/move_records.h"

#include <cmath>

#include <array>

#include "base/param_block.h"
#include "drawing/redraw.h"
#include "editing/delete_marked.h"
#include "editing/element_dimensions.h"
#include "editing/move_records_parts.h"
#include "editing/upcalls.h"
#include "geometry/annotation_follow.h"
#include "geometry/base_lines.h"
#include "geometry/member_trim.h"
#include "geometry/quad_rows.h"
#include "geometry/roof_geometry_3d.h"
#include "geometry/trim_upcalls.h"
#include "geometry/upcalls.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "model/zone_rows.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/element_mode_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/processing_panel_state.h"
#include "state/project_state.h"
#include "state/selection.h"
#include "state/work_registers.h"

namespace vovida {
namespace move_records {
using namespace ElementKind;

bool Row(int64_t n) { return n >= 1 && n <= ElementTable.Capacity; }
int32_t KindAt(int64_t n) { return Row(n) ? ElementTable.Kind[n] : 0; }

void Shift(int32_t n, float dx, float dy) {
  auto& t = ElementTable;
  t.X1[n] += dx;
  t.X2[n] += dx;
  t.Y1[n] -= dy;
  t.Y2[n] -= dy;
}

double Rad(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }

// An outer wall line b held by a profile mark or by a board of the floor plan.
bool WallLineHeld(int32_t b) {
  auto& t = ElementTable;
  const int32_t o = t.Owner[b];
  if (o <= 3) return false;
  if (Row(o) && t.Kind[o] == ProfileMark && IsLiveState(t.State[o]) && static_cast<int64_t>(t.Z2[o]) == b)
    return true;
  bool held = false;
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t q) {
    if (t.Kind[q] == 280 && IsLiveState(t.State[q]) && t.Param[q] == b) held = true;
    return !held;
  });
  return held;
}

// A drawing row (kind 200 and above), by kind.
void MoveDrawingRow(int32_t b, float dx, float dy) {
  auto& t = ElementTable;
  UndoSaveRecord(b);
  const double a = Rad(t.Angle[b]);
  switch (t.Kind[b]) {
    case 226: case 227: case 228: case 229: case 208: case 257: break;
    case 202: t.X1[b] += dx, t.Y1[b] += dy, t.Z1[b] -= dx; break;
    case 203: t.X1[b] += dx, t.Y1[b] += dy, t.Z1[b] += dx; break;
    case 204:
      t.X1[b] += dx;
      t.Y1[b] += static_cast<float>(dx * std::tan(a));
      t.Z1[b] -= static_cast<float>(dx / std::cos(a));
      t.Z2[b] += static_cast<float>(dx / std::cos(a));
      break;
    case 205:
      t.X1[b] += dx;
      t.Y1[b] += static_cast<float>(dx * std::tan(a));
      t.Z1[b] += static_cast<float>(dx / std::cos(a));
      t.Z2[b] -= static_cast<float>(dx / std::cos(a));
      break;
    case 206: case 207: t.X1[b] += dx, t.Y1[b] += dy, t.Z1[b] += dy; break;
    case 219: {
      t.State[b] = 1;
      t.X1[b] += dx;
      t.Y1[b] += dy;
      const int32_t ref = t.Ref[b];
      if (Row(ref) && Row(t.Owner[ref])) {
        const int32_t o = t.Owner[ref];
        const double ta = Rad(t.Angle[ref]);
        t.Z1[b] = static_cast<float>(-std::cos(ta) * (t.Y1[o] + t.Y1[b]) - std::sin(ta) * (t.X1[o] - t.X1[b]));
      }
      break;
    }
    case 234:
      t.X1[b] += static_cast<float>(dy / std::tan(a));
      t.Y1[b] += dy;
      t.Z1[b] -= static_cast<float>(dy / std::sin(a));
      t.Z2[b] += static_cast<float>(dy / std::sin(a));
      break;
    case 235:
      t.X1[b] += static_cast<float>(dy / std::tan(a));
      t.Y1[b] += dy;
      t.Z1[b] += static_cast<float>(dy / std::sin(a));
      t.Z2[b] -= static_cast<float>(dy / std::sin(a));
      break;
    case 236:
      t.X1[b] += dx, t.Y1[b] += dy, t.X2[b] += dx, t.Y2[b] += dy;
      break;
    default: t.X1[b] += dx, t.Y1[b] += dy; break;
  }
}

bool InRoofProfile() { return CurrentOverlay > 2; }
bool IsPurlinCode(int32_t code) { return code == 20 || code == 30 || code == 50; }
// A profile member group head: kind 145 followed by 146.
bool IsGroupHead(int32_t g) { return KindAt(g) == MemberHead && KindAt(g + 1) == MemberHead2; }

void RefreshOp(int32_t op, int32_t row) {
  OpCode = static_cast<float>(op);
  OpArg1 = static_cast<float>(row);
  up::ProfileEditRefreshOps();
}

void RoofProfileOp(int32_t op, int32_t arg1, int32_t arg2) {
  OpCode = static_cast<float>(op);
  OpArg1 = static_cast<float>(arg1);
  OpArg2 = static_cast<float>(arg2);
  up::RoofProfileUpdateOps();
}

// The profile view's upper zone and element dimensions drawn again.
void RefreshProfileView() {
  OpCode = 1;
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  float y1 = 0, y2 = 0;
  RegenerateElementDimensions(y1, y2);
}

// True when row n has been saved in the running edit step.
bool SavedInStep(int32_t n) {
  for (int32_t k = 1; k <= UndoChangeCount; ++k)
    if (UndoChangeList[k] == n) return true;
  return false;
}

// A rafter group moved in the roof plan: the rafter's profile is computed again with the profile
// registers pointed at it, and put back afterwards.
void RecomputeRafterProfile(int32_t g) {
  auto& t = ElementTable;
  const int32_t owner = CurrentOwnerRecord, ref = CurrentRefRecord, side = ProfileSide;
  const float baseX = ProfileBaseX;
  WallFlag = 1;
  CurrentRefRecord = t.Owner[g];
  CurrentOwnerRecord = g;
  ProfileSide = t.Angle[g] > 0 ? 1 : -1;
  const int32_t base = CurrentRefRecord + 3;
  if (Row(base)) ProfileBaseX = ProfileSide == 1 ? t.X1[base] : t.X2[base];
  for (int32_t op : {14, 12}) {
    OpCode = static_cast<float>(op);
    OpArg1 = static_cast<float>(CurrentRefRecord);
    up::RoofProfileUpdateOps();
  }
  CurrentOwnerRecord = owner, CurrentRefRecord = ref, ProfileSide = side, ProfileBaseX = baseX;
  WallFlag = 0;
  if (ElementEditWindowShown) up::FocusElementEditWindow();
}

// A vertical group with a sloped second row moved across: its sloped top follows along the slope,
// and the dimension rows of kind 227/228 before it with it. Returns true when it applied.
bool FollowSlopedTop(int32_t g, float dx) {
  auto& t = ElementTable;
  if (!Row(g + 3) || g < 3 || KindAt(g - 2) != 227) return false;
  const double slope = t.Angle[g + 1];
  const double u = dx * std::tan(Rad(slope));
  for (int32_t q : {g - 2, g - 1, g, g + 1, g + 2}) UndoSaveRecord(q);
  for (int32_t q : {g, g + 1, g + 2}) t.Y2[q] -= static_cast<float>(u);
  t.Y1[g + 1] -= static_cast<float>(u);
  const int32_t below = t.Kind[g - 1];
  if (below == 227 || below == 228) {
    const double sign = below == 227 ? 1 : -1;
    t.Y1[g - 1] += static_cast<float>(u);
    t.Y1[g - 2] += static_cast<float>(u);
    t.Z1[g - 2] += static_cast<float>(u);
    t.Z1[g - 1] += static_cast<float>(sign * u * std::sin(Rad(slope)));
    DimensionOps(t.Angle[g - 1], g - 1, 80);
    DimensionOps(t.Angle[g - 2], g - 2, 80);
  }
  return true;
}

// A tie moved up or down: its sloped ends are trimmed along their slope.
void TrimTieEnds(int32_t g, float dy, int32_t flag) {
  auto& t = ElementTable;
  if (!Row(g + 3)) return;
  WorkLong5 = 0;
  for (const int32_t end : {g + 3, g + 1}) {
    const double a = t.Angle[end];
    if (!(a >= 1 && a <= 89)) continue;
    PickDX = end == g + 3 ? t.X1[g] : t.X2[g];
    PickDY = t.Y1[g];
    float ax = static_cast<float>(dy / std::tan(Rad(a))), ay = 0, bx = 0, by = 0, aux = 0;
    int32_t status = flag, auxRow = 0, member = g, mode = 1;
    TrimMembersToTarget(ax, ay, bx, by, status, auxRow, member, aux, mode);
  }
}

// A profile member group g (rows g .. g + 3) with its outline, segment windows, processings,
// profile rows and the members it drives. Returns true when the group set the save counter.
bool MoveProfileGroup(int32_t g, float dx, float dy, int32_t first, int32_t flag) {
  auto& t = ElementTable;
  if (!Row(g + 3)) return false;
  const int32_t code = t.Param[g];
  const bool profile = InRoofProfile();
  const bool rafter = code == 10, purlin = IsPurlinCode(code);
  bool counterSet = false;
  if (rafter && profile) RoofProfileOp(11, t.Owner[g], 1);
  up::ApplyProfileToolEdit(g, dx, dy, 1);
  EditRangeFirst = first;
  int32_t row = g;
  UpdateAttachedAnnotations(row, 1, dx, dy);
  ElementBaseLines lines;
  const bool read = base_lines_detail::ReadElementBaseLines(g, lines);
  MoveSegmentWindows(dx, dy, false);
  MoveGroupProcessings(g, dx, dy);
  if (code == 130 && profile && Row(g - 1) && (t.Kind[g - 1] == 250 || t.Kind[g - 1] == 251)) {
    UndoSaveRecord(g - 1);
    const double a = Rad(t.Angle[g - 1]);
    const auto e = static_cast<float>(dx * std::cos(a) + dy * std::sin(a));
    const float sign = t.Kind[g - 1] == 250 ? 1.0f : -1.0f;
    t.Z1[g - 1] -= sign * e;
    t.Z2[g - 1] += sign * e;
  }
  if (purlin && profile) RefreshOp(2, g);
  if (read) {
    std::array<int32_t, 4> sub{};
    for (int32_t k = 0; k < 4; ++k) {
      sub[k] = t.SubCode[g + k];
      UndoSaveRecord(g + k);
    }
    const ElementBaseLines& l = lines;
    OrientPointsToSegment(g, l.Ax + dx, l.Ay - dy, l.Bx + dx, l.By - dy, l.Cx + dx, l.Cy - dy, l.Dx + dx,
                          l.Dy - dy, l.Kind, l.Code);
    if (code == 145 && (sub[0] == 5 || sub[0] == 13) && PlanMode == 1)
      for (int32_t k = 0; k < 4; ++k) t.SubCode[g + k] = sub[k];
  }
  if (purlin && profile) {
    RefreshOp(1, g);
    RefreshProfileView();
  }
  if (rafter && profile) RefreshOp(4, g);
  if (rafter) {
    up::Sp_versch(dx, dy, g, 1);
    if (PlanMode == 10) RecomputeRafterProfile(g);
    WindowMode = 21;
  }
  if (rafter && profile) {
    RefreshOp(3, g);
    RefreshProfileView();
  }
  if (std::fabs(dy) < 0.0001f && std::fabs(t.Angle[g] - 90) <= 0.001 && std::fabs(t.Angle[g + 1]) > 0.01)
    counterSet = FollowSlopedTop(g, dx);
  switch (code) {
    case 170: case 186: case 188: case 70: case 60: case 90: case 172: case 173: up::UpdateWallFraming(g); break;
    default: break;
  }
  if (PlanMode == 20 || PlanMode == 40 || PlanMode == 50) {
    const double a = t.Angle[g];
    const bool square = std::fabs(a) <= 0.01 || std::fabs(a - 90) <= 0.01 || std::fabs(a + 90) <= 0.01 ||
                        std::fabs(std::fabs(a) - 180) <= 0.01;
    if ((code == 60 || code == 170 || code == 173) && square) ElementGeometryChanged = 1;
    const int32_t m = t.Owner[g + 1];
    if (m > 3 && m < t.Count && KindAt(m + 1) == -1 && Row(m + 2) && t.Owner[m + 2] == g) {
      OpCode = 2;
      OpArg1 = static_cast<float>(m);
      OpFlag1 = 0;
      up::MemberBoxOps();
      if (OpFlag1 != 0) ElementGeometryChanged = 1;
    }
  }
  if (code == 40 && std::fabs(dx) < 0.0001f) TrimTieEnds(g, dy, flag);
  return counterSet;
}

void MoveRange(float dx, float dy, int32_t r, int32_t& first, int32_t& last, int32_t flag) {
  auto& t = ElementTable;
  EditRangeLast = r;
  const bool rGroup = IsGroupHead(r);
  const int32_t rCode = rGroup ? t.Param[r] : 0;
  if (PlanMode == 10 && rGroup) {
    if (rCode >= 11 && rCode <= 15) {
      platform::MsgBox(UiText[4634], platform::MbWarning, UiText[4635]);
      first = last = 0;
      return;
    }
    if (rCode == 10) first -= 5;
  }
  bool refusedShown = false;
  int32_t unsavedShifts = 0;  // rows of the generic shift after a sloped-top follow
  const int32_t tail = OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainTail[CurrentOverlay] : 0;
  for (int32_t b = first; b <= last && Row(b); ++b) {
    const int32_t kind = t.Kind[b];
    if (kind >= MemberHead && kind <= 148) {
      if (IsGroupHead(b) && MoveProfileGroup(b, dx, dy, first, flag)) unsavedShifts = 3;
    } else {
      EditRangeFirst = first;
      int32_t row = b;
      UpdateAttachedAnnotations(row, 1, dx, dy);
      if (b > tail + 1 && b > 2 && kind > 0) {
        if (kind >= PlanLine) {
          if (!(rGroup && rCode == 11)) {
            MoveDrawingRow(b, dx, dy);
            if (rGroup && IsPurlinCode(rCode) && InRoofProfile()) RefreshOp(1, r);
          }
        } else if (kind == 2 && WallLineHeld(b)) {
          if (!refusedShown) platform::MsgBox(UiText[2918], platform::MbWarning, UiText[1140]);
          refusedShown = true;
        } else if (kind >= 5 && kind <= 8 && t.Ref[b] != 0) {
          // Lines of holes in the roof move with the roof geometry, which refuses a move along the slope.
          OpCode = 10;
          OpArg1 = static_cast<float>(b);
          OpArg2 = dx;
          OpArg3 = dy;
          RoofGeometry3DOps();
        } else {
          // The rows right after a sloped-top follow skip the save unless they have none yet in
          // this step: a row changed without a save could not be undone.
          const bool skipSave = unsavedShifts >= 1 && SavedInStep(b);
          if (unsavedShifts >= 1) --unsavedShifts;
          if (!skipSave) UndoSaveRecord(b);
          if (kind == Arc) {
            t.X1[b] += dx;
            t.Y1[b] -= dy;
            if (t.X2[b] == 116 || t.X2[b] == 117) PolylinesChanged = 1;
          } else {
            Shift(b, dx, dy);
          }
        }
      }
    }
    // The edge rows of a head of kind 121 in the floor plan take the rows above them along.
    if (PlanMode == 1 && kind < 0 && KindAt(b + kind) == 121 && b + kind > 3) {
      const int32_t newest = OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainHead[CurrentOverlay] : 0;
      for (int32_t q = b; q <= newest && Row(q) && t.Kind[q] <= 0; ++q) {
        if (t.SubCode[q] == 19) continue;
        UndoSaveRecord(q);
        t.X1[q] += dx, t.Y1[q] += dy, t.X2[q] += dx, t.Y2[q] += dy;
      }
    }
  }
}

}  // namespace move_records

void MovePurlinOrOpening(float dx, float dy, int32_t r, int32_t& first, int32_t& last, int32_t flag) {
  using namespace move_records;
  auto& t = ElementTable;
  if (r <= 0 || !Row(r)) return;
  AutoBackupLastCount = AutoBackupSeenCount = SavedCount = t.Count - 1;
  float result = 0;
  if (r > 3 && t.Kind[r] == 116 && t.X2[r] == 116 && t.Param[r] == r) {
    // The first row of a stored polyline: the polyline editor moves it by point register 1.
    if (PlanMode == 20 || PlanMode == 40 || PlanMode == 50) {
      OpPoint1X = dx, OpPoint1Y = dy;
    } else {
      OpPoint1X = OpPoint2X, OpPoint1Y = OpPoint2Y;
      OpPoint2X = dx, OpPoint2Y = dy;
    }
    OpCode = 21;
    OpArg1 = static_cast<float>(r);
    OpArg2 = static_cast<float>(first);
    up::PolylineEditorOps();
  } else if (t.Kind[r] == 280) {
    OpCode = 14;
    OpArg1 = static_cast<float>(r);
    OpArg2 = static_cast<float>(first);
    OpPoint2X = dx;
    OpPoint2Y = dy;
    up::BoardObjectOps();
    result = OpArg2 == 1 ? 1.0f : 0.0f;
  } else if (t.Kind[r] == 111) {
    UndoSaveRecord(r);
    Shift(r, dx, dy);
    t.Z1[r] += MoveHeightShift;
    t.Z2[r] += MoveHeightShift;
  } else if (KindAt(r + 1) == MemberEdge1) {
    RoofChangedFlag = 2;
    EditRangeFirst = r - 6;
    EditRangeLast = r;
    int32_t row = r;
    UpdateAttachedAnnotations(row, 1, dx, dy);
    bool done = true;
    if (t.Kind[r] == MemberHead) {
      MoveWallElement(r, dx, dy);
    } else if (t.Kind[r] == 115 && KindAt(r - 1) == 272) {
      MoveFreeFormHead(r, dx, dy);
    } else {
      done = MoveMemberHead(r, dx, dy);
    }
    if (!done) return;  // a refused window or door: RoofChangedFlag stays 2, OpArg2 as it was
    RoofChangedFlag = 0;
  } else {
    MoveRange(dx, dy, r, first, last, flag);
  }
  OpArg2 = result;
}

void ResetMoveRecordsState() { MoveHeightShift = 0; }

}  // namespace vovida
