#include "roof/profile_support/eaves_members.h"

#include <algorithm>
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
#include "model/project_file.h"
#include "platform/controls.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/roof_face_ops.h"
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
  // A curved rafter: the slope length from the eaves point to the rafter's end along the curve.
  bool curved = false;
  double curveLength = 0;
};

Block Compute(double x0, double y0, double pitch) {
  Block b;
  b.R = CurrentOwnerRecord;
  b.side = ProfileSide < 0 ? -1 : 1;
  b.p = pitch;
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
  const double length = b.curved ? b.curveLength : (std::fabs(c) > 1e-9 ? run / c : 0);
  return {b.side == 1 ? 213 : 214, static_cast<float>(length), 0, ex, ey, ProfileBaseX, 0,
          static_cast<float>(b.side * b.p)};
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

int32_t RowOf(float v) { return std::isfinite(v) && std::fabs(v) < 2e9f ? static_cast<int32_t>(std::lround(v)) : 0; }

// ---- the curved rafter ----

// The eaves point put on the curve (its height there) and the slope of the curve at it; when the
// roof-face operations find no outline the straight values stay.
void PlaceOnCurve(double x0, double& y0, double& pitch, CurvePoint& onCurve) {
  const auto& t = ElementTable;
  const int32_t R = CurrentOwnerRecord, side = ProfileSide < 0 ? -1 : 1;
  const double Rx = side == 1 ? t.X1[R] : t.X2[R], Ry = side == 1 ? t.Y1[R] : t.Y2[R];
  const float keep = OpCode;
  P(1) = 0;
  onCurve = {Rx - x0, Ry + y0};
  OpCode = 6;
  OpArg1 = 0;
  OpArg2 = static_cast<float>(Rx - x0);
  RoofFaceOps();
  if (OpArg1 == 0) {
    y0 = OpArg3 - Ry;
    onCurve.y = OpArg3;
  }
  OpCode = 7;
  OpArg1 = static_cast<float>(onCurve.x);
  OpArg2 = static_cast<float>(onCurve.y);
  RoofFaceOps();
  if (OpArg1 == 0) pitch = side == 1 ? OpArg7 - 90 : 90 - OpArg7;
  OpCode = keep;
}

// The slope length from the new end to the rafter's end along the curve (0 when not found).
void CurveLength(Block& b) {
  const float keep = OpCode;
  OpCode = 7;
  OpArg1 = static_cast<float>(b.Rx - b.xe);
  OpArg2 = static_cast<float>(b.Ry + b.ye);
  RoofFaceOps();
  b.curved = true;
  b.curveLength = OpArg1 == 0 ? OpArg5 : 0;
  OpCode = keep;
}

CurvePoint Entry(int32_t i) { return {PointBuffer.X[i], PointBuffer.Y[i]}; }

// A polyline into the PointBuffer from entry `first`, with each segment's unit direction.
void PutPolyline(int32_t first, const std::vector<CurvePoint>& pts) {
  auto& b = PointBuffer;
  const auto n = static_cast<int32_t>(pts.size());
  for (int32_t k = 0; k < n; ++k) {
    const CurvePoint& p = pts[static_cast<std::size_t>(k)];
    b.X[first + k] = static_cast<float>(p.x);
    b.Y[first + k] = static_cast<float>(p.y);
    b.Code[first + k] = k == 0 ? 0.0f : -1000.0f;
    double ux = 0, uy = 0;
    if (k + 1 < n) {
      const CurvePoint& q = pts[static_cast<std::size_t>(k + 1)];
      const double len = std::hypot(q.x - p.x, q.y - p.y);
      if (len > 1e-12) ux = (q.x - p.x) / len, uy = (q.y - p.y) / len;
    }
    b.Attr3[first + k] = static_cast<float>(ux);
    b.Attr4[first + k] = static_cast<float>(uy);
  }
}

// The line offset by `depth` below the top line (stored y grows downwards), per point along the
// mean normal of its segments.
std::vector<CurvePoint> Underside(const std::vector<CurvePoint>& top, double depth) {
  std::vector<CurvePoint> out;
  const std::size_t n = top.size();
  auto normal = [&](std::size_t i) {
    const CurvePoint a = top[i], b = top[i + 1];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len < 1e-12) return CurvePoint{0, 1};
    const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    CurvePoint m{-uy, ux};
    if (m.y < 0) m = {uy, -ux};
    return m;
  };
  for (std::size_t i = 0; i < n; ++i) {
    CurvePoint m = i + 1 < n ? normal(i) : normal(i - 1);
    if (i > 0 && i + 1 < n) {
      const CurvePoint a = normal(i - 1);
      m = {(m.x + a.x) / 2, (m.y + a.y) / 2};
      const double len = std::hypot(m.x, m.y);
      if (len > 1e-12) m = {m.x / len, m.y / len};
    }
    out.push_back({top[i].x + depth * m.x, top[i].y + depth * m.y});
  }
  return out;
}

// OpCode 2: the eaves piece of a curved rafter.
void CurvedOutline() {
  auto& t = ElementTable;
  auto& b = PointBuffer;
  const int32_t R = CurrentOwnerRecord, side = ProfileSide < 0 ? -1 : 1;
  const int32_t head = RowOf(OpArg3);
  const double depth = OpArg6;
  const CurvePoint eaves{OpArg1, OpArg2};
  int32_t ring = 0;
  if (!IsRow(int64_t{head} + 3) || !IsCurvedRafter(R, &ring)) {
    CurvedEavesRequests.push_back(R);
    return;
  }
  const float keep = OpCode;
  auto restore = [&] { OpCode = keep; };
  // The outline as a polyline, walked from the eaves end.
  const int32_t zone = 70000;
  b.Count = zone;
  OpCode = 4;
  OpArg1 = t.Z1[R + 2];
  OpArg3 = static_cast<float>(head);
  RoofFaceOps();
  const int32_t endFlag = VbRoundInt32(OpArg8);
  const int32_t last = b.Count;
  if (last - zone < 2 || last >= PointBufferLast() - 10000) {
    CurvedEavesRequests.push_back(R);
    restore();
    return;
  }
  std::vector<CurvePoint> outline;
  for (int32_t i = zone + 1; i <= last; ++i) outline.push_back(Entry(i));
  if (side == -1) std::reverse(outline.begin(), outline.end());
  // The end as it stands: its first two points and the end cut's further corners.
  CurvedRafterEnd end;
  end.first = outline[0];
  end.second = outline[1];
  end.next = Entry(side == 1 ? 2001 : 1001);
  end.after = Entry(side == 1 ? 2002 : 1002);
  end.endFlag = endFlag;
  end.depth = depth;
  // Where the eaves point lies along the curve: before its start, the piece is the extension.
  OpCode = 7;
  OpArg1 = static_cast<float>(eaves.x);
  OpArg2 = static_cast<float>(eaves.y);
  RoofFaceOps();
  const double d = OpArg1 == 0 ? (side == 1 ? OpArg4 : OpArg5) : 0;
  const double s = d < -0.001 ? -d : 0;
  const std::vector<CurvePoint> top = CurvedEavesPiece(outline, eaves, s);
  if (top.size() < 2) {
    CurvedEavesRequests.push_back(R);
    restore();
    return;
  }
  const RafterEavesCut cut = ClassifyCurvedRafterEnd(end);
  RafterEndCutKind = cut.Kind;
  if (cut.Kind == 3 || cut.Kind == 4 || cut.Kind == 5) RafterEndCutValue = cut.Value;
  if (cut.Kind == 6) RafterEndCutLength = cut.Length, RafterEndCutAngle1 = cut.Angle1, RafterEndCutAngle2 = cut.Angle2;
  std::vector<CurvePoint> bottom = Underside(top, depth);
  const bool cutEnd = side == 1 ? IsRow(int64_t{ring} - 2) && t.Param[ring - 2] == 1 : RafterShape == 1 || RafterShape == 5;
  if (cutEnd) CutCurvedPieceEnd(top, bottom, cut, depth, side);
  PutPolyline(zone + 1, top);
  PutPolyline(zone + 5001, top);
  PutPolyline(zone + 10001, bottom);
  b.Count = zone + 10000 + static_cast<int32_t>(bottom.size());
  OpCode = 10;
  OpArg3 = 3;
  OpArg4 = static_cast<float>(zone + 10001);
  OpArg5 = 4;
  OpArg8 = static_cast<float>(head);
  OpArg9 = static_cast<float>(depth);
  RoofFaceOps();
  const int32_t written = RowOf(OpArg8);
  restore();
  // The piece takes the new outline only when one was written.
  if (written == head || ReadOutlineRing(written).empty()) {
    CurvedEavesRequests.push_back(R);
    return;
  }
  for (int32_t r = head + 1; r <= head + 3; ++r) UndoSaveRecord(r);
  t.Param[head + 1] = CurvedRafterMarker;
  t.Z1[head + 2] = static_cast<float>(written);
  t.Z1[head + 3] = 0;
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
  const int32_t R = CurrentOwnerRecord;
  if (OpCode == 2) {
    CurvedOutline();
    return;
  }
  OpArg4 = 0;
  if (OpCode != 1 || !IsRow(R) || !IsRow(int64_t{R} - 5) || !IsRow(int64_t{R} + 3)) return;
  const ProfilePanelControls panel = up::ProfilePanel();
  P(11) = WorkLong6 == 0 ? 0 : Ticked(panel.chkBlatt);
  P(12) = Ticked(panel.chkWechsel_r);
  P(13) = Ticked(panel.chkWechsel_l);
  const bool curved = CurvedRafter(R);
  double x0 = OpArg1, y0 = OpArg2, pitch = ProfilePitch;
  CurvePoint onCurve;
  if (curved) PlaceOnCurve(x0, y0, pitch, onCurve);
  Block b = Compute(x0, y0, pitch);
  if (curved) CurveLength(b);
  if (WallFlag != 0 && IsRow(WallLoopIndex)) {
    Rebuild(b);
    return;
  }
  NewBlock(b);
  if (!curved) return;
  const float w = OpArg4;
  const float keep = OpCode;
  const int32_t ring = RowOf(ElementTable.Z1[R + 2]);
  OpCode = 2;
  OpArg1 = static_cast<float>(onCurve.x);
  OpArg2 = static_cast<float>(onCurve.y);
  OpArg3 = w + 4;
  OpArg6 = IsRow(int64_t{ring} - 1) ? ElementTable.Angle[ring - 1] : 0;
  CurvedOutline();
  OpCode = keep;
  OpArg4 = w;
}

std::vector<CurvePoint> CurvedEavesPiece(const std::vector<CurvePoint>& outline, CurvePoint eaves, double s) {
  std::vector<CurvePoint> piece;
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const CurvePoint a = outline[i], b = outline[i + 1];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len < 1e-12) continue;
    const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    // The first segment reaches back beyond the outline's start: the eaves point may lie there.
    double along = (eaves.x - a.x) * ux + (eaves.y - a.y) * uy;
    along = std::min(along, len);
    if (i > 0) along = std::max(along, 0.0);
    const CurvePoint foot{a.x + along * ux, a.y + along * uy};
    if (std::hypot(eaves.x - foot.x, eaves.y - foot.y) >= 0.01) continue;
    piece.push_back(foot);
    std::vector<CurvePoint> ahead;
    if (along < 0) ahead.push_back(a);
    for (std::size_t k = i + 1; k < n; ++k) ahead.push_back(outline[k]);
    double left = s;
    CurvePoint at = foot;
    for (const CurvePoint& q : ahead) {
      const double step = std::hypot(q.x - at.x, q.y - at.y);
      if (step >= left) {
        if (left > 0.01 && step > 1e-12)
          piece.push_back({at.x + (q.x - at.x) * left / step, at.y + (q.y - at.y) * left / step});
        break;
      }
      piece.push_back(q);
      left -= step;
      at = q;
    }
    return piece;
  }
  return piece;
}

RafterEavesCut ClassifyCurvedRafterEnd(const CurvedRafterEnd& e) {
  RafterEavesCut cut;
  const double len = std::hypot(e.second.x - e.first.x, e.second.y - e.first.y);
  const double ux = len > 1e-12 ? (e.second.x - e.first.x) / len : 1, uy = len > 1e-12 ? (e.second.y - e.first.y) / len : 0;
  const double rafter = SegmentAngle(e.first.x, e.first.y, e.second.x, e.second.y);
  auto along = [&](CurvePoint p) { return (p.x - e.first.x) * ux + (p.y - e.first.y) * uy; };
  // Across the rafter, positive towards its top side (stored y grows downwards).
  auto across = [&](CurvePoint p) { return (p.x - e.first.x) * uy - (p.y - e.first.y) * ux; };
  auto same = [](double a, double b) { return std::fabs(a - b) < 0.0005; };
  auto angle = [](CurvePoint a, CurvePoint b) { return SegmentAngle(a.x, a.y, b.x, b.y); };
  if (e.endFlag == 1) {
    if (same(e.next.y, e.first.y)) cut.Kind = 2;
    else if (same(e.next.x, e.first.x)) cut.Kind = 1;
    else if (std::fabs(along(e.next)) < 0.001) cut.Kind = 0;
    else cut.Kind = 5, cut.Value = static_cast<float>(rafter - angle(e.first, e.next));
    return cut;
  }
  const bool level = same(e.next.y, e.after.y);
  if (level && same(e.first.x, e.after.x)) {
    cut.Kind = 4;
    cut.Value = static_cast<float>(e.next.x - e.after.x);
  } else if (level && std::fabs(along(e.after)) < 0.001) {
    cut.Kind = 3;
    cut.Value = static_cast<float>(e.next.x - e.after.x);
  } else {
    // Any other two-line end (a level seat below an oblique cut among them) is coded by its two
    // angles and the depth left below the first cut.
    cut.Kind = 6;
    cut.Length = static_cast<float>(e.depth + across(e.after));
    cut.Angle1 = static_cast<float>(rafter - angle(e.first, e.after));
    cut.Angle2 = static_cast<float>(rafter - angle(e.after, e.next));
  }
  return cut;
}

void CutCurvedPieceEnd(const std::vector<CurvePoint>& top, std::vector<CurvePoint>& bottom, const RafterEavesCut& cut,
                       double depth, int32_t side) {
  if (top.size() < 2 || bottom.size() < 2) return;
  // Worked on side +1: side -1 mirrors x there and back.
  const double sx = side == -1 ? -1 : 1;
  auto mirror = [&](CurvePoint p) { return CurvePoint{sx * p.x, p.y}; };
  std::vector<CurvePoint> under;
  for (const CurvePoint& p : bottom) under.push_back(mirror(p));
  const CurvePoint p0 = mirror(top[0]), p1 = mirror(top[1]);
  const double rafter = SegmentAngle(p0.x, p0.y, p1.x, p1.y);
  auto dir = [](double a) { return CurvePoint{CosDeg(a), -SinDeg(a)}; };
  CurvePoint start = p0;
  double a = rafter - 90;
  bool corner = false;
  switch (cut.Kind) {
    case 1: a = -90; break;
    case 2: a = 0; break;
    case 3: start.x += cut.Value, corner = true; break;
    case 4: a = -90, start.x += cut.Value, corner = true; break;
    case 5: a = rafter - cut.Value; break;
    case 6: {
      const CurvePoint d1 = dir(rafter - cut.Angle1);
      const double s1 = SinDeg(cut.Angle1);
      const double run = std::fabs(cut.Angle1 - 90) < 0.01 || std::fabs(s1) < 1e-9 ? depth - cut.Length
                                                                                      : (depth - cut.Length) / s1;
      start = {p0.x + run * d1.x, p0.y + run * d1.y};
      a = rafter - cut.Angle2;
      corner = true;
      break;
    }
    default: break;
  }
  const CurvePoint d = dir(a);
  // The first underside segment the cut line crosses; the underside begins there.
  for (std::size_t i = 0; i + 1 < under.size(); ++i) {
    const CurvePoint q = under[i], r = under[i + 1];
    const double ex = r.x - q.x, ey = r.y - q.y;
    const double den = d.x * ey - d.y * ex;
    if (std::fabs(den) < 1e-12) continue;
    const double u = ((q.x - start.x) * ey - (q.y - start.y) * ex) / den;
    const double v = ((q.x - start.x) * d.y - (q.y - start.y) * d.x) / den;
    if (v < -1e-9 || v > 1 + 1e-9) continue;
    std::vector<CurvePoint> cutLine;
    if (corner) cutLine.push_back(start);
    cutLine.push_back({start.x + u * d.x, start.y + u * d.y});
    for (std::size_t k = i + 1; k < under.size(); ++k) cutLine.push_back(under[k]);
    bottom.clear();
    for (const CurvePoint& p : cutLine) bottom.push_back(mirror(p));
    return;
  }
}

void ResetEavesMembersState() { CurvedEavesRequests.clear(); }

}  // namespace vovida
