#include "roof/profile_support/eaves_members.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/base_lines.h"
#include "drawing/redraw.h"
#include "geometry/point_buffer.h"
#include "geometry/quad_rows.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/controls.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/upcalls.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_plan_state.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace eaves_members {

float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }
bool IsRow(int64_t n) { return ElementTable.IsRef(n); }

int16_t Ticked(platform::CheckBox* box) { return box && box->Value() == 1 ? 1 : 0; }

void SetDigit(int32_t r, int32_t digit) {
  if (IsRow(r)) ElementTable.Code[r] = ElementTable.Code[r] / 10 * 10 + digit;
}

void SetState(int32_t r, int32_t state, bool save) {
  if (!IsRow(r)) return;
  if (save) UndoSaveRecord(r);
  ElementTable.State[r] = state;
}

// The values one build writes, worked out from the shift and the rafter.
struct Block {
  int32_t R = 0, T = 0, side = 1;
  double p = 0, xk = 0, yk = 0, xe = 0, ye = 0, XT = 0;
  // The rafter's eaves point (first point on side +1, second on side -1).
  double Rx = 0, Ry = 0;
};

Block Compute(double x0, double y0) {
  Block b;
  b.R = CurrentOwnerRecord;
  b.side = ProfileSide < 0 ? -1 : 1;
  b.p = ProfilePitch;
  const double c = CosDeg(b.p), s = SinDeg(b.p);
  if (P(2) >= 1000) {
    x0 += b.side * P(1) * c;
    y0 += P(1) * s;
  }
  b.xk = x0, b.yk = y0;
  const double E = ScaledInput - P(1);
  b.xe = b.xk + b.side * E * c;
  b.ye = b.yk + E * s;
  b.T = static_cast<int32_t>(std::lround(P(19)));
  b.XT = IsRow(b.T) ? ElementTable.X1[b.T] : 0;
  const auto& t = ElementTable;
  b.Rx = b.side == 1 ? t.X1[b.R] : t.X2[b.R];
  b.Ry = b.side == 1 ? t.Y1[b.R] : t.Y2[b.R];
  return b;
}

struct Row {
  int32_t kind;
  float z1, z2, x1, y1, x2, y2, angle;
};

// The measure rows 206, 202, 201 and 213 (their mirrored kinds on side -1).
Row Height(const Block& b) {
  const auto& t = ElementTable;
  const float ex = static_cast<float>(b.Rx - b.xe), ey = static_cast<float>(-b.Ry - b.ye);
  return {b.side == 1 ? 206 : 207, ey, 0, ex, ey, static_cast<float>(t.X1[b.R] - b.xe), 1, 0};
}
Row Run(const Block& b) {
  const auto& t = ElementTable;
  const float ex = static_cast<float>(b.Rx - b.xe), ey = static_cast<float>(-b.Ry - b.ye);
  const double z = b.side == 1 ? t.X2[b.R] - t.X1[b.R] + b.xe : t.X2[b.R] - b.xe - t.X1[b.R];
  return {b.side == 1 ? 202 : 203, static_cast<float>(z), 0, ex, ey, 0, -200, 0};
}
Row Reference(const Block& b) {
  const auto& t = ElementTable;
  const float ex = static_cast<float>(b.Rx - b.xe), ey = static_cast<float>(-b.Ry - b.ye);
  const double z = b.side == 1 ? b.XT - t.X1[b.R] + b.xe : t.X2[b.R] - b.xe - b.XT;
  return {201, static_cast<float>(z), 0, ex, ey, static_cast<float>(b.XT), 1.5f, 0};
}
Row Slope(const Block& b) {
  const auto& t = ElementTable;
  const float ex = static_cast<float>(b.Rx - b.xe), ey = static_cast<float>(-b.Ry - b.ye);
  const double run = b.side == 1 ? t.X2[b.R] - t.X1[b.R] + b.xe : t.X2[b.R] - t.X1[b.R] - b.xe;
  const double c = CosDeg(b.p);
  return {b.side == 1 ? 213 : 214, static_cast<float>(std::fabs(c) > 1e-9 ? run / c : 0), 0, ex, ey,
          ProfileBaseX, 0, static_cast<float>(b.side * b.p)};
}
Row TileRecord(const Block& b) {
  const double x = b.side == 1 ? RafterRefX - b.xk + ProfileBaseX : ProfileBaseX - RafterRefX - b.xk;
  return {b.side == 1 ? 222 : 223, P(2) + EavesTileCount + P(18), EavesTileCount > 0 ? P(3) : EavesSavedParam2,
          static_cast<float>(x), static_cast<float>(-RafterRefY - b.yk), P(10), 1,
          static_cast<float>(b.side * b.p)};
}

int32_t Append(const Row& r) {
  AppendRecord(r.z1, r.z2, r.x1, r.y1, r.x2, r.y2, r.angle, 8, static_cast<float>(r.kind), 1);
  return ElementTable.Count;
}

void Change(int32_t n, const Row& r) {
  if (!IsRow(n)) return;
  UndoSaveRecord(n);
  float angle = r.angle, style = 8;
  ChangeRecord(n, r.z1, r.z2, r.x1, r.y1, r.x2, r.y2, angle, style, static_cast<float>(r.kind), 1);
  ElementTable.Kind[n] = r.kind;
}

// Row 213/214 after its write: label place, units digit and the reference x.
void FinishSlope(int32_t n, const Block& b) {
  if (!IsRow(n)) return;
  ElementTable.Y2[n] = 300;
  SetDigit(n, 1);
  ElementTable.Z2[n] = static_cast<float>(b.XT);
}

using Section = ProfileSectionCorners;
Section Read(int32_t n) { return ReadProfileSection(n); }

int32_t AppendSection(const Section& s) {
  PointInSegmentAxes(s.ax, s.ay, s.bx, s.by, s.cx, s.cy, s.dx, s.dy, s.kind, s.code, 0);
  return ElementTable.Count - 3;
}

void NewBlock(const Block& b) {
  auto& t = ElementTable;
  int32_t zero = 0, three = 3;
  ToolParamRecordStoreOps(zero, three);
  Append(Height(b));
  Append(Run(b));
  Append(Reference(b));
  MemberCreatedFlag = 1;
  const int32_t dim = Append({226, 0, 0, 0, 0, 1, 1, 0});
  SetState(dim, StateDeleted, false);
  const int32_t l222 = Append(TileRecord(b));
  SetState(l222, StateDeleted, false);
  const int32_t slope = Append(Slope(b));
  FinishSlope(slope, b);
  if (b.side == -1) DimensionOps(t.Angle[slope], slope, 80);

  // The two eaves pieces: the companion line and the rafter, their eaves corners moved.
  const float mx = static_cast<float>(b.xk), my = static_cast<float>(b.yk);
  // The companion line's eaves corners are B and C on side +1, the rafter's A and D.
  auto piece = [&](int32_t row, bool bc, int32_t code) {
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
    Section s = Read(row);
    if (bc) s.bx -= mx, s.by += my, s.cx -= mx, s.cy += my;
    else s.ax -= mx, s.ay += my, s.dx -= mx, s.dy += my;
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
    const int32_t h = AppendSection(s);
    t.Param[h] = code;
    return h;
  };
  const int32_t w = piece(b.R - 5, b.side == 1, 12);
  piece(b.R, b.side != 1, 13);
  const Section r = Read(b.R);

  // Four hidden member slots for the eaves members.
  const int32_t codes[4] = {0, 0, 0, 12};
  for (int k = 0; k < 4; ++k) {
    Section s = r;
    if (k == 0) s = {r.ax, r.ay, r.ax, r.ay, r.dx, r.dy, r.dx, r.dy, r.kind, 0};
    s.kind = 145;
    s.code = codes[k];
    const int32_t h = AppendSection(s);
    t.Param[h] = 0;
    t.Owner[h] = CurrentRefRecord;
    t.Param[h + 1] = 140;
    t.Owner[h + 1] = l222;
    for (int32_t n = h; n < h + 4; ++n) t.State[n] = StateDeleted;
    if (k == 3 && b.side == 1) SetDigit(h + 3, 3);
  }
  SelectedIndex = 16;
  OpArg4 = static_cast<float>(w);
}

// The eaves members listed after the block (head above w + 23) are deleted; their heads go into
// FoundRecords for the tiled eaves to reuse.
void DeleteLaterEavesMembers(int32_t w) {
  auto& t = ElementTable;
  PointBuffer.Count = 0;
  const auto o = static_cast<std::size_t>(CurrentOverlay);
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  int32_t n = OverlayTable.MemberChainHead[o];
  const int32_t tail = OverlayTable.MemberChainTail[o];
  for (int64_t steps = 0; steps < t.Capacity && IsRow(n) && IsRow(int64_t{n} + 1); ++steps) {
    if (n > w + 23 && t.Kind[n] == 145 && t.Kind[n + 1] == 146 && t.Param[n] == 0 &&
        t.Owner[n] == CurrentRefRecord && t.Param[n + 1] == 140 && t.Owner[n + 1] == w - 2) {
      for (int32_t r = n; r < n + 4; ++r)
        if (t.State[r] != StateDeleted) SetState(r, StateDeleted, true);
      if (PointBuffer.Count < 170) {
        ++PointBuffer.Count;
        FoundRecords[static_cast<std::size_t>(PointBuffer.Count)] = n;
      }
    }
    if (n == tail) break;
    n = t.Link[n];
  }
}

void Rebuild(const Block& b) {
  auto& t = ElementTable;
  const int32_t w = WallLoopIndex;
  int32_t params = w - 8, four = 4;
  if (IsRow(params) && t.Kind[params] == ToolParamKind && t.Ref[params] == TwoRowSetRef)
    ToolParamRecordStoreOps(params, four);
  SegmentList.X1[3] = SegmentListEnd;
  SegmentList.X1[13] = SegmentListEnd;
  DeleteLaterEavesMembers(w);
  Change(w - 6, Height(b));
  Change(w - 5, Run(b));
  Change(w - 4, Reference(b));
  Change(w - 1, Slope(b));
  FinishSlope(w - 1, b);
  DimensionOps(t.Angle[w - 1], w - 1, 80);
  if (b.side == 1) {
    SetState(w - 3, StateDeleted, true);
    SetState(w - 2, StateDeleted, true);
  } else {
    SetState(w - 3, StateDeleted, true);
    Change(w - 2, TileRecord(b));
    if (EavesTileCount != 0) {
      t.Owner[w - 2] = 1100;
      DimensionOps(t.Angle[w - 2], w - 2, 80);
    } else {
      t.State[w - 2] = StateDeleted;
    }
  }
  for (int32_t n = w + 8; n <= w + 23; ++n)
    if (IsRow(n) && t.State[n] != StateDeleted) SetState(n, StateDeleted, true);
  SelectedIndex = 16;
  OpArg4 = static_cast<float>(w);
}

bool CurvedRafter(int32_t R) {
  return IsRow(int64_t{R} + 2) && ElementTable.Param[R + 1] == 4114 && ElementTable.Z1[R + 2] > static_cast<float>(R);
}

}  // namespace eaves_members

ProfileSectionCorners ReadProfileSection(int32_t n) {
  ProfileSectionCorners s;
  double thickness = 0;
  ReadElementBaseLines(n, s.ax, s.ay, s.bx, s.by, s.cx, s.cy, s.dx, s.dy, s.kind, thickness, s.code);
  return s;
}

void BuildEavesMembers() {
  using namespace eaves_members;
  OpArg4 = 0;
  const int32_t R = CurrentOwnerRecord;
  if (OpCode != 1 || !IsRow(R) || !IsRow(int64_t{R} - 5) || !IsRow(int64_t{R} + 3) || CurvedRafter(R)) {
    CurvedEavesRequests.push_back(R);
    return;
  }
  const ProfilePanelControls panel = up::ProfilePanel();
  P(11) = WorkLong6 == 0 ? 0 : Ticked(panel.chkBlatt);
  P(12) = Ticked(panel.chkWechsel_r);
  P(13) = Ticked(panel.chkWechsel_l);
  const Block b = Compute(OpArg1, OpArg2);
  if (WallFlag != 0 && IsRow(WallLoopIndex)) Rebuild(b);
  else NewBlock(b);
}

void ResetEavesMembersState() { CurvedEavesRequests.clear(); }

}  // namespace vovida
