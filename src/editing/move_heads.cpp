// Moving a head record (a row followed by an edge row of kind -1): a free-form head with its
// outline, or a timber member with its cut rows, outline points, processings, plan rows and label.
// Purlins may follow the roof slope after a question, windows and doors move only along their
// wall, rafters go to the rafter division unless the move comes from the 3D roof (WorkLong15 3745).
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "editing/move_records.h"
#include "editing/move_records_parts.h"
#include "editing/upcalls.h"
#include "geometry/annotation_follow.h"
#include "geometry/base_lines.h"
#include "geometry/change_member.h"
#include "geometry/member_block.h"
#include "geometry/member_end_geometry.h"
#include "geometry/member_frame.h"
#include "geometry/processing_records.h"
#include "geometry/trim_upcalls.h"
#include "geometry/wall_element_record.h"
#include "geometry/upcalls.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/picture_registers.h"
#include "state/work_registers.h"

namespace vovida {
namespace move_heads {

bool Row(int64_t n) { return n >= 1 && n <= ElementTable.Capacity; }
int32_t KindAt(int64_t n) { return Row(n) ? ElementTable.Kind[n] : 0; }
bool BelongsTo(int64_t x, int32_t h) { return Row(x) && ElementTable.Kind[x] + x == h; }

void Shift(int32_t n, float dx, float dy) {
  auto& t = ElementTable;
  t.X1[n] += dx, t.X2[n] += dx;
  t.Y1[n] -= dy, t.Y2[n] -= dy;
}

// The old position of a row or segment put into the scratch row at the top of the table, so that
// the annotations on it follow the move.
void FollowOldPosition(float x1, float y1, float x2, float y2, float dx, float dy) {
  auto& t = ElementTable;
  const int32_t s = t.Capacity - 1;
  if (s < 4) return;
  t.X1[s] = x1, t.Y1[s] = y1, t.X2[s] = x2, t.Y2[s] = y2;
  const int32_t keep = EditRangeFirst;
  EditRangeFirst = s;
  int32_t row = s;
  UpdateAttachedAnnotations(row, 1, dx, dy);
  EditRangeFirst = keep;
}

bool InMemberViewInsert() { return CurrentOverlay == 170 && InsertMode == 10; }

// The direction angle of the move, and whether a direction (degrees) runs parallel to it.
bool ParallelToMove(double angle, float dx, float dy) {
  const double m = SegmentAngle(0.0, 0.0, static_cast<double>(dx), static_cast<double>(-dy));
  const double d = angle - m;
  return std::fabs(d) < 0.0001 || std::fabs(d - 180) < 0.0001 || std::fabs(d + 180) < 0.0001;
}

void MoveProcessingRow(int32_t r, float dx, float dy) {
  auto& t = ElementTable;
  UndoSaveRecord(r);
  t.X1[r] += dx;
  t.Y1[r] += dy;
}

void DeleteRow(int32_t r) {
  UndoSaveRecord(r);
  ElementTable.State[r] = StateDeleted;
}

void ProcessingOp(int32_t op, int32_t r, float arg2) {
  OpCode = static_cast<float>(op);
  OpArg1 = static_cast<float>(r);
  OpArg2 = arg2;
  ProcessingRecordOps();
}

bool SamePoint(int32_t a, int32_t b) {
  const auto& t = ElementTable;
  return Row(a) && Row(b) && std::fabs(t.X1[a] - t.X1[b]) < 0.001f && std::fabs(t.Y1[a] - t.Y1[b]) < 0.001f;
}

// A processing row of kind 275 (a machined block): only paired blocks move with the member.
void MoveBlockProcessing(int32_t r, float dx, float dy) {
  auto& t = ElementTable;
  const int32_t code = t.Param[r];
  const double angle = (code == 12 || code == 13) && Row(r - 1) ? SegmentAngle(0.0f, 0.0f, t.X1[r - 1], t.Y1[r - 1])
                                                                 : SegmentAngle(0.0f, 0.0f, t.X2[r], t.Y2[r]);
  const bool parallel = ParallelToMove(angle, dx, dy);
  auto partnerAt = [&](int32_t offset, std::initializer_list<int32_t> codes) {
    const int32_t p = r + offset;
    if (!Row(p) || t.Kind[p] != 275 || !SamePoint(r, p)) return 0;
    for (int32_t c : codes)
      if (t.Param[p] == c) return p;
    return 0;
  };
  int32_t partner = 0;
  if (code == 12) partner = partnerAt(4, {13});
  else if (code == 2 || code == 4) partner = partnerAt(6, {3, 5});
  if (partner != 0) {
    for (int32_t q : {partner, r}) MoveProcessingRow(q, dx, dy);
    if (!parallel)
      for (int32_t q : {partner, r}) {
        ProcessingOp(5, q, 0);
        DeleteRow(q);
      }
    return;
  }
  int32_t before = 0;
  if (code == 13) before = partnerAt(-4, {12});
  else if (code == 3 || code == 5) before = partnerAt(-6, {2, 4});
  if (before != 0) {
    UndoSaveRecord(r);
    if (!parallel) DeleteRow(r);
    return;
  }
  if (code >= 6 && code <= 11 && KindAt(r + 6) == 275) ProcessingOp(4, r, 0);
}

// Any other processing row, with its 258/262 partners and, for a member (notchPairs), its 263/264
// partners.
void MovePlainProcessing(int32_t r, float dx, float dy, bool notchPairs) {
  auto& t = ElementTable;
  const bool parallel = ParallelToMove(t.Angle[r], dx, dy);
  int32_t partner = 0;
  if (t.Kind[r] == 258 && KindAt(r + 1) == 262 && SamePoint(r, r + 1)) partner = r + 1;
  if (t.Kind[r] == 262 && KindAt(r - 1) == 258 && SamePoint(r, r - 1)) partner = r - 1;
  if (partner != 0) {
    MoveProcessingRow(partner, dx, dy);
    if (!parallel) DeleteRow(partner);
  }
  if (notchPairs && t.Kind[r] == 264 && KindAt(r - 1) == 263) DeleteRow(r - 1);
  if (notchPairs && t.Kind[r] == 263 && KindAt(r + 1) == 264) DeleteRow(r + 1);
  MoveProcessingRow(r, dx, dy);
  if (!parallel) DeleteRow(r);
}

void MoveProcessings(int32_t h, float dx, float dy) {
  auto& t = ElementTable;
  if (!Row(h + 6)) return;
  int32_t row = t.Owner[h + 6];
  for (int32_t step = 0; step < 50 && Row(row) && row > 3 && t.Kind[row] >= 258 && row != h; ++step) {
    const int32_t next = t.Ref[row];
    if (t.Kind[row] == 275) MoveBlockProcessing(row, dx, dy);
    else MovePlainProcessing(row, dx, dy, true);
    row = next;
  }
}

}  // namespace move_heads

// The member's outline point windows of the segment list (read by GetMemberFrame) with the
// annotations on them.
void MoveSegmentWindows(float dx, float dy, bool withAxisWindow) {
  using move_heads::FollowOldPosition;
  auto& s = SegmentList;
  if (s.X1.size() <= 132) return;
  auto window = [&](int32_t first, int32_t last) {
    if (!(s.X1[first] > SegmentListEnd)) return;
    for (int32_t e = first; e <= last && s.X1[e] > SegmentListEnd; ++e) {
      FollowOldPosition(s.X1[e], s.Y1[e], s.X1[e], s.Y1[e], dx, dy);
      s.X1[e] += dx, s.X2[e] += dx;
      s.Y1[e] -= dy, s.Y2[e] -= dy;
    }
  };
  if (withAxisWindow) window(23, 132);
  window(13, 20);
  window(3, 10);
}

void MoveGroupProcessings(int32_t g, float dx, float dy) {
  using namespace move_heads;
  auto& t = ElementTable;
  if (!Row(g + 2)) return;
  int32_t row = t.Owner[g + 2];
  for (int32_t step = 0; step < 50 && Row(row) && row > 3 && t.Kind[row] >= 258 && row != g; ++step) {
    const int32_t next = t.Ref[row];
    MovePlainProcessing(row, dx, dy, false);
    row = next;
  }
}

namespace move_heads {

// The cut rows of a member with a plan block: the chain from Owner(h + 7) through Owner.
void MoveCutRows(int32_t h, float dx, float dy) {
  auto& t = ElementTable;
  int32_t row = t.Owner[h + 7];
  for (int32_t step = 0; step < 2000; ++step) {
    if (row < 4 || !BelongsTo(row, h)) return;
    if (t.State[row] == StateDeleted && t.SubCode[row] < 25) return;
    const int32_t sub = t.SubCode[row];
    if (sub == 0 || sub == 20 || sub == 21 || sub == 22) {
      UndoSaveRecord(row);
      t.X1[row] += dx, t.Y1[row] -= dy, t.Z1[row] += MoveHeightShift;
      if (sub != 21) t.X2[row] += dx, t.Y2[row] -= dy, t.Z2[row] += MoveHeightShift;
    }
    row = t.Owner[row];
  }
}

}  // namespace move_heads

using namespace move_heads;

void WriteDistanceLabel(int32_t label, double axisAngle, double ax, double ay, double bx, double by) {
  auto& t = ElementTable;
  if (!Row(label)) return;
  double w = axisAngle - 90;
  while (w <= -89.999) w += 180;
  while (w > 90) w -= 180;
  double x0 = 0, y0 = 0;
  if (t.Kind[1] == 253) x0 = t.X1[1], y0 = -t.Y1[1];
  auto distance = [&](double x, double y) { return CosDeg(w) * (x - x0) - SinDeg(w) * (y - y0); };
  const double da = distance(ax, ay), db = distance(bx, by);
  const bool first = std::fabs(da) <= std::fabs(db);
  const double d = first ? da : db, px = first ? ax : bx, py = first ? ay : by;
  double side = d > 0 ? -1 : 1;
  double angle = w + 90;
  if (angle > 90) angle -= 180, side = -side;
  MemberCreatedFlag = 1;
  float a = static_cast<float>(angle), style = 1000;
  ChangeRecord(label, static_cast<float>(std::fabs(d)), static_cast<float>(230 * side), static_cast<float>(px),
               static_cast<float>(-py), 1000, 1000, a, style, d > 0 ? 244.0f : 245.0f, 2);
}

void MoveFreeFormHead(int32_t h, float dx, float dy) {
  auto& t = ElementTable;
  UndoSaveRecord(h);
  FollowOldPosition(t.X1[h], t.Y1[h], t.X2[h], t.Y2[h], dx, dy);
  Shift(h, dx, dy);
  EditRangeLast = h;
  int32_t row = t.Param[h];
  for (int32_t step = 0; step < 1000 && row > 0 && BelongsTo(row, h); ++step) {
    UndoSaveRecord(row);
    FollowOldPosition(t.X1[row], t.Y1[row], t.X2[row], t.Y2[row], dx, dy);
    Shift(row, dx, dy);
    row = t.Param[row];
  }
  const int32_t o = Row(h - 1) ? t.Owner[h - 1] : 0;
  if (o > 0 && Row(o + 2) && KindAt(o + 1) == ElementKind::MemberEdge1 && t.Owner[o + 2] == h) {
    OpPoint1X = dx, OpPoint1Y = dy;
    up::UpdateWallFraming(h);
  }
}

void MoveWallElement(int32_t h, float dx, float dy) {
  auto& t = ElementTable;
  if (h < 4 || !Row(h + 11)) return;
  // The move's components along the wall and across it.
  const int32_t owner = t.Owner[h];
  const double dir = Row(owner) ? t.Angle[owner] : 0.0;
  const double along = dx * CosDeg(dir) + dy * SinDeg(dir);
  const double across = std::fabs(dx * SinDeg(dir) - dy * CosDeg(dir));
  WallElementRecord rec;
  rec.Row = h;
  if (!ReadWallElementRecord(rec)) return;
  const float keepArg4 = OpArg4;
  OpArg4 = 1;
  for (double* x : {&rec.Ax, &rec.Bx, &rec.Cx, &rec.Dx}) *x += dx;
  for (double* y : {&rec.Ay, &rec.By, &rec.Cy, &rec.Dy}) *y -= dy;
  up::RecomputeWallElement(rec);
  OpArg4 = keepArg4;

  // Moved straight across: the distance label shows the new distance of the nearer face.
  if (std::fabs(along) <= 0.001 && across > 0.001) {
    WallElementRecord now;
    now.Row = h;
    if (ReadWallElementRecord(now) && PointDistance(now.Ax, now.Ay, now.Bx, now.By) > 0.002) {
      UndoSaveRecord(h - 3);
      WriteDistanceLabel(h - 3, SegmentAngle(now.Ax, now.Ay, now.Bx, now.By), (now.Ax + now.Bx) / 2,
                         -(now.Ay + now.By) / 2, (now.Cx + now.Dx) / 2, -(now.Cy + now.Dy) / 2);
    }
  }
  const auto& o = OverlayTable;
  // The framing in the element's own view.
  const int32_t view = VbRoundInt32(t.Z1[h - 2]);
  if (OverlayTableColumns::IsOverlay(view) && o.MemberChainTail[view] != 0) {
    const int32_t keepMode = PlanMode;
    PlanMode = 20;
    std::vector<int32_t> framing;
    WalkChain(o.MemberChainHead[view], o.MemberChainTail[view], [&](int32_t r) {
      const int32_t p = t.Param[r];
      if (t.Kind[r] == 145 && (p == 170 || p == 70 || p == 60 || p == 90)) framing.push_back(r);
      return true;
    });
    for (int32_t r : framing) up::UpdateWallFraming(r);
    PlanMode = keepMode;
  }
  // Its parts in the floor plan: profile member groups and the windows and doors of the wall.
  std::vector<int32_t> groups, openings;
  if (o.MemberChainTail[2] != 0)
    WalkChain(o.MemberChainHead[2], o.MemberChainTail[2], [&](int32_t q) {
      if (t.Kind[q] == 145 && KindAt(q + 1) == 146 && t.Param[q + 1] == 171 && t.Owner[q + 1] == h) groups.push_back(q);
      const int32_t k = t.Kind[q];
      if ((k == 185 || k == 187 || k == 188) && KindAt(q + 1) == ElementKind::MemberEdge1 && t.Owner[q] == h - 2)
        openings.push_back(q);
      return true;
    });
  auto shiftLine = [&](int32_t r) {
    if (!Row(r)) return;
    float x2 = t.X2[r] + dx, y2 = t.Y2[r] - dy, kind = 1000;
    ChangeRecordLine(r, t.X1[r] + dx, t.Y1[r] - dy, x2, y2, 1000, kind, -100);
  };
  for (int32_t q : groups)
    for (int32_t r = q; r <= q + 3; ++r) shiftLine(r);
  for (int32_t q : openings) {
    if (!Row(q + 11)) continue;
    for (int32_t r = q + 8; r <= q + 11; ++r) {
      UndoSaveRecord(r);
      shiftLine(r);
    }
    MemberFrameArgs f;
    f.Row = q;
    GetMemberFrame(f);
    WorkLong19 = 1;
    SegA.X += dx, SegA.Y -= dy, SegB.X += dx, SegB.Y -= dy;
    CreateMemberArgs a = MemberArgsFromFrame(f);
    a.X1 += dx, a.X2 += dx, a.Y1 -= dy, a.Y2 -= dy;
    for (float* x : {&a.X3, &a.X4, &a.X5, &a.X6, &a.X7, &a.X8}) *x += dx;
    for (float* y : {&a.Y3, &a.Y4, &a.Y5, &a.Y6, &a.Y7, &a.Y8}) *y -= dy;
    a.Result = 0;
    ChangeMember(q, a);
    const int32_t text = t.Param[q + 11];
    if (text > 3 && Row(text)) {
      UndoSaveRecord(text);
      t.X1[text] += dx, t.Y1[text] += dy;
    }
  }
  // Its faces in the floor plan, saved for undo like every other changed row.
  if (o.LineChainLast[2] != 0)
    WalkChain(o.LineChainLast[2], o.LineChainFirst[2], [&](int32_t q) {
      if (q <= 4 || t.Kind[q] != 279 || KindAt(q - 1) != 272 || t.Owner[q] != h - 2 || t.SubCode[q] <= 0) return true;
      const int32_t code = t.Param[q - 1];
      if (code != 51 && code != 52 && code != 53) return true;
      UndoSaveRecord(q - 2);
      t.X1[q - 2] += dx, t.Y1[q - 2] -= dy;
      int32_t r = q + 1;
      for (int32_t step = 0; step < 1500 && BelongsTo(r, q); ++step) {
        UndoSaveRecord(r);
        t.X1[r] += dx, t.Y1[r] -= dy;
        if (t.Ref[r] > 9) break;
        r = t.Owner[r];
      }
      return true;
    });
}

bool MoveMemberHead(int32_t h, float dx, float dy) {
  auto& t = ElementTable;
  if (!Row(h + 11) || h < 8) return true;
  double c = 0;
  const bool planBlock = KindAt(h - 6) == 271 && t.Owner[h + 7] > h + 7;
  const int32_t kind = t.Kind[h];
  if (std::fabs(t.Z2[h - 3]) >= 0.001f) {
    // A sloped member: both axis ends shifted and raised along the slope.
    MemberEndArgs e;
    e.Row = h;
    ReadMemberAxisEnds(e);
    const double dir = SegmentAngle(e.B0X, e.B0Y, e.B1X, e.B1Y);
    const double run = PointDistance(e.B0X, e.B0Y, e.B1X, e.B1Y);
    const double slope = run > 0.0001 ? std::atan2(e.B1Z - e.B0Z, run) * 180 / 3.14159265358979323846 : 0.0;
    if (InMemberViewInsert()) {
      c = MoveHeightShift;
    } else {
      const double x = dy * SinDeg(dir) - dx * CosDeg(dir);
      if (std::fabs(x) > 0.001) c = x * TanDeg(slope);
    }
    e.B0X += dx, e.B1X += dx, e.B0Y -= dy, e.B1Y -= dy;
    e.B0Z += static_cast<float>(c), e.B1Z += static_cast<float>(c);
    e.Mode = 0;
    MemberEndGeometry(e);
    return true;
  }
  // Purlins may follow the roof slope.
  if (!InMemberViewInsert() && (kind == 20 || kind == 30 || kind == 50)) {
    const int32_t owner = t.Owner[h];
    const double dir = Row(owner) ? t.Angle[owner] : 0.0;
    const double x = dx * CosDeg(dir) + dy * SinDeg(dir);
    if (WorkLong15 != 3745 && std::fabs(x) > 0.001) {
      const int answer = platform::MsgBox(UiText[2024], platform::MbYesNo | platform::MbQuestion, UiText[3350]);
      if (answer == platform::MbResultYes) {
        const int32_t roof = Row(owner) ? t.Owner[owner] : 0;
        const double s = Row(roof) ? t.Angle[roof] : 0.0;
        c = std::fabs(TanDeg(s)) * x;
      }
    }
  }
  // Windows and doors move only along their wall, with their text.
  if (kind == 185 || kind == 187) {
    const double a = t.Angle[h];
    if (std::fabs(dy * CosDeg(a) - dx * SinDeg(a)) > 0.001) {
      platform::MsgBox(UiText[2025], platform::MbWarning, UiText[3351]);
      return false;
    }
    const int32_t text = t.Param[h + 11];
    if (Row(text) && text > 3) {
      UndoSaveRecord(text);
      t.X1[text] += dx;
      t.Y1[text] += dy;
    }
  }
  // Rafters are placed again by the rafter division.
  if (kind == 10 && !InMemberViewInsert()) {
    const bool rafterBlock = KindAt(h - 6) == 271 && std::fabs(t.Angle[h - 6]) > 0.001f && t.Owner[h + 7] > h + 7;
    if (!rafterBlock && WorkLong15 != 3745) {
      auto& s = SegmentList;
      for (int32_t e : {3, 13, 23})
        if (static_cast<size_t>(e) < s.X1.size()) s.X1[e] = SegmentListEnd;
      float x = dx, y = dy, third = static_cast<float>(h), result = 0;
      up::DivideRaftersAt(x, y, third, result, 22);
      if (result != 4711) return true;
    }
  }
  MemberFrameArgs f;
  f.Row = h;
  GetMemberFrame(f);
  if (planBlock) {
    if (!InMemberViewInsert()) MoveHeightShift = static_cast<float>(c);
    MoveCutRows(h, dx, dy);
  }
  MoveSegmentWindows(dx, dy, true);
  MoveProcessings(h, dx, dy);
  if (planBlock) {
    UndoSaveRecord(h - 6);
    Shift(h - 6, dx, dy);
    t.Z1[h - 6] += MoveHeightShift;
    for (int32_t r : {h - 4, h - 3, h - 2}) {
      UndoSaveRecord(r);
      t.X1[r] += dx, t.Y1[r] += dy;
    }
    // The distance label: from the moved axis midpoint or its other side, the nearer one.
    const double mx = (f.A0X + f.A1X) / 2 + dx, my = -((f.A0Y + f.A1Y) / 2 - dy);
    const double wx = MemberFrame.VX * f.Width, wy = -MemberFrame.VY * f.Width;
    const int32_t state = t.State[h - 1];
    UndoSaveRecord(h - 1);
    WriteDistanceLabel(h - 1, SegmentAngle(f.A0X, f.A0Y, f.A1X, f.A1Y), mx, my, mx - wx, my - wy);
    t.State[h - 1] = state;
    for (int32_t r = h; r <= h + 7; ++r) {
      UndoSaveRecord(r);
      Shift(r, dx, dy);
      t.Z1[r] += MoveHeightShift, t.Z2[r] += MoveHeightShift;
    }
    int32_t line = 0;
    if (KindAt(h - 7) == 246) line = h - 7;
    else if (KindAt(h - 11) == 246 && KindAt(h - 7) == 282) line = h - 11;
    if (line != 0) {
      UndoSaveRecord(line);
      t.X1[line] += dx, t.Y1[line] += dy;
    }
    if (SettingsMatrix(11, 30) > 0 && IsLiveState(t.State[h])) {
      OpCode = 7;
      OpArg1 = static_cast<float>(h);
      up::RegisterElementsWithComponent();
    }
    return true;
  }
  // Without a plan block the member is written anew at its new place.
  c += MoveHeightShift;
  CreateMemberArgs a = MemberArgsFromFrame(f);
  const auto fc = static_cast<float>(c);
  a.X1 += dx, a.Y1 -= dy, a.Z1 += fc, a.X2 += dx, a.Y2 -= dy, a.Z2 += fc;
  for (float* x : {&a.X3, &a.X4, &a.X5, &a.X6, &a.X7, &a.X8}) *x += dx;
  for (float* y : {&a.Y3, &a.Y4, &a.Y5, &a.Y6, &a.Y7, &a.Y8}) *y -= dy;
  if (PointDistance(f.A0X, f.A0Y, f.A1X, f.A1Y) < 0.0001) {
    auto& s = SegmentList;
    for (int32_t e : {3, 13})
      if (static_cast<size_t>(e) < s.X1.size()) s.X1[e] = SegmentListEnd;
    for (float* z : {&CutPoint.X1, &CutPoint.Y1, &CutPoint.Z1, &CutPoint.X2, &CutPoint.Y2, &CutPoint.Z2}) *z += fc;
  } else {
    SegA.X += dx, SegA.Y -= dy, SegA.Z += fc;
    SegB.X += dx, SegB.Y -= dy, SegB.Z += fc;
    SegProjA.X += dx, SegProjA.Y -= dy;
    SegProjB.X += dx, SegProjB.Y -= dy;
    SegDepth += fc, SegDepth2 += fc;
  }
  a.Result = 0;
  ChangeMember(h, a);
  return true;
}

}  // namespace vovida
