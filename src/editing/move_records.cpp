#include "editing/move_records.h"

#include <cmath>

#include "base/param_block.h"
#include "editing/delete_marked.h"
#include "editing/move_records_parts.h"
#include "editing/upcalls.h"
#include "geometry/annotation_follow.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/project_state.h"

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

void MoveRange(float dx, float dy, int32_t r, int32_t first, int32_t last) {
  auto& t = ElementTable;
  EditRangeLast = r;
  bool refusedShown = false;
  const int32_t tail = OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainTail[CurrentOverlay] : 0;
  for (int32_t b = first; b <= last && Row(b); ++b) {
    const int32_t kind = t.Kind[b];
    if (kind >= MemberHead && kind <= 148) continue;  // profile member groups move with their own tools
    EditRangeFirst = first;
    int32_t row = b;
    UpdateAttachedAnnotations(row, 1, dx, dy);
    if (b > tail + 1 && b > 2 && kind > 0) {
      if (kind >= PlanLine) {
        MoveDrawingRow(b, dx, dy);
      } else if (kind == 2 && WallLineHeld(b)) {
        if (!refusedShown) platform::MsgBox(UiText[2918], platform::MbWarning, UiText[1140]);
        refusedShown = true;
      } else if (kind >= 5 && kind <= 8 && t.Ref[b] != 0) {
        // Lines of holes in the roof move with the roof geometry.
      } else {
        UndoSaveRecord(b);
        if (kind == Arc) {
          t.X1[b] += dx;
          t.Y1[b] -= dy;
          if (t.X2[b] == 116 || t.X2[b] == 117) PolylinesChanged = 1;
        } else {
          Shift(b, dx, dy);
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
    MoveRange(dx, dy, r, first, last);
  }
  OpArg2 = result;
}

void ResetMoveRecordsState() { MoveHeightShift = 0; }

}  // namespace vovida
