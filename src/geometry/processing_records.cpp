#include "geometry/processing_records.h"

#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "geometry/change_member.h"
#include "geometry/member_block.h"
#include "geometry/member_end_geometry.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "geometry/processing_parameter_logic.h"
#include "geometry/upcalls.h"
#include "geometry/vector3.h"
#include "model/current_element.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/processing_panel_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace processing_records_detail {

bool IsProcessing(int32_t d) {
  const auto& t = ElementTable;
  return d > 6 && t.IsRow(d) && t.Kind[d] == ProcessingBlockKind;
}
int32_t CodeOf(int32_t d) { return ElementTable.Param[d + ProcessingRow::Axis]; }
int32_t RowArg(float v) { return std::isfinite(v) && std::fabs(v) < 2.0e9f ? VbRoundInt32(v) : 0; }

// Appends one drawing row of the block (hidden rows are set to State -3 by the caller).
int32_t Append(int32_t kind) {
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, static_cast<float>(kind), 1);
  auto& t = ElementTable;
  const int32_t r = t.Count;
  t.X1[r] = t.Y1[r] = t.Z1[r] = t.X2[r] = t.Y2[r] = t.Z2[r] = t.Angle[r] = 0;
  t.Param[r] = t.Owner[r] = t.SubCode[r] = 0;
  return r;
}

void PackContour(int32_t r, const float (&v)[8]) {
  auto& t = ElementTable;
  t.X1[r] = v[0], t.Y1[r] = v[1], t.Z1[r] = v[2], t.X2[r] = v[3], t.Y2[r] = v[4], t.Z2[r] = v[5];
  t.Angle[r] = v[6];
  t.Owner[r] = VbRoundInt32(static_cast<double>(v[7]) * 10000);
}

void Create() {
  auto& t = ElementTable;
  if (CurrentOverlay == 170 && WorkLong11 == 1 && OverlayTable.MemberChainTail[170] > 2) {
    OpCode = 34;
    CurrentElementOps();
  }
  const int32_t overlay = CurrentOverlay;
  if (!(CurrentOverlay == 170 && SteelPartEntryMode > 0)) CurrentOverlay = 2;
  RoofChangedFlag = 1;
  const int32_t code = RowArg(OpArg1);
  const int32_t n = RowArg(OpArg2);
  const int32_t contours = OpArg3 > 0 ? RowArg(OpArg3) : 0;
  if (OpWithParameterRecord == 1) {
    const int mode = ProcessingEditMode;
    auto setting = [&](int k) {
      return mode >= 0 && mode <= ProcessingParamCells::MaxColumn ? ProcessingParams(k, mode) : 0.0f;
    };
    for (int half = 0; half < 2; ++half) {
      const int32_t r = Append(252);
      const int base = half == 0 ? 1 : 8;
      float* cols[7] = {&t.X1[r], &t.Y1[r], &t.Z1[r], &t.X2[r], &t.Y2[r], &t.Z2[r], &t.Angle[r]};
      for (int k = 0; k < 7; ++k) *cols[k] = setting(base + k);
      t.Param[r] = mode;
      t.Owner[r] = half == 0 ? VbRoundInt32(setting(20)) : 0;
      t.SubCode[r] = half == 0 ? VbRoundInt32(setting(19)) : 0;
      t.Code[r] = half == 0 ? VbRoundInt32(setting(17)) : 0;
      t.Ref[r] = 0;
      t.State[r] = StateDeleted;
    }
  }
  auto hidden = [&]() {
    const int32_t r = Append(272);
    t.State[r] = StateDeleted;
    return r;
  };
  if (n > 5) hidden();
  if (n > 4) {
    const int32_t r = hidden();
    if (contours > 8)
      PackContour(r, {OpOutline9X, OpOutline9Y, OpOutline10X, OpOutline10Y, OpOutline11X, OpOutline11Y, OpOutline12X,
                      OpOutline12Y});
  }
  if (n > 3) {
    const int32_t r = hidden();
    if (contours > 0)
      PackContour(r, {OpOutline5X, OpOutline5Y, OpOutline6X, OpOutline6Y, OpOutline7X, OpOutline7Y, OpOutline8X,
                      OpOutline8Y});
  }
  if (n > 2) {
    const int32_t r = hidden();
    if (contours > 0)
      PackContour(r, {OpOutline1X, OpOutline1Y, OpOutline2X, OpOutline2Y, OpOutline3X, OpOutline3Y, OpOutline4X,
                      OpOutline4Y});
    t.Param[r] = contours;
  }
  const int32_t size = hidden();
  t.X1[size] = OpPoint5X, t.Y1[size] = OpPoint5Y, t.Z1[size] = OpPoint5Z;
  t.X2[size] = OpPoint6X, t.Y2[size] = OpPoint6Y, t.Z2[size] = OpPoint6Z;
  t.Owner[size] = RowArg(OpArg6);
  const int32_t axis = hidden();
  t.X1[axis] = OpPoint3X, t.Y1[axis] = OpPoint3Y, t.Z1[axis] = OpPoint3Z;
  t.X2[axis] = OpPoint4X, t.Y2[axis] = OpPoint4Y, t.Z2[axis] = OpPoint4Z;
  t.Angle[axis] = OpArg5;
  const int32_t d = Append(ProcessingBlockKind);
  t.State[d] = StateShown;
  t.Angle[d] = OpArg4;
  t.X1[d] = OpPoint1X, t.Y1[d] = -OpPoint1Y, t.Z1[d] = OpPoint1Z;
  t.X2[d] = OpPoint2X, t.Y2[d] = OpPoint2Y, t.Z2[d] = OpPoint2Z;
  t.Owner[d] = RowArg(OpArg11);
  if ((code >= 1 && code <= 42) || (code >= 97 && code <= 99) || (code >= 101 && code <= 107)) {
    t.Param[axis] = code;
    t.Owner[axis] = n;
    const auto round = [](double v) { return VbRoundInt32(v); };
    switch (code) {
      case 3:
        t.SubCode[d] = ProcessingParams(10, 8) == 1 ? 1 : 0;
        break;
      case 4:
      case 5:
        t.Angle[size] = OpArg10;
        t.Param[d] = ProcessingCentred == 1 ? 1 : 0;
        break;
      case 7:
        t.Param[d] = 34562;
        break;
      case 8:
      case 9:
        t.Angle[size] = ProcessingParams(4, 6);
        t.Param[d] = round(ProcessingParams(5, 6));
        break;
      case 10:
      case 11:
        t.Param[d] = round(ProcessingParams(3, 7));
        break;
      case 12:
        t.Angle[size] = ProcessingParams(10, 1);
        t.Param[d] = round(ProcessingParams(12, 1));
        break;
      case 13:
        t.Param[d] = round(ProcessingParams(12, 1));
        break;
      case 14: {
        t.Angle[size] = ProcessingParams(2, 2);
        const double lap = ProcessingParams(3, 2);
        t.Param[d] = std::fabs(lap) >= 0.0001 && std::fabs(lap) <= 0.4 ? round(lap * 10000) : 0;
        if (std::fabs(OpArg10) < 0.3) t.SubCode[axis] = round(static_cast<double>(OpArg10) * 10000);
        break;
      }
      case 15: {
        const double v = ProcessingParams(10, 10);
        t.SubCode[d] = std::fabs(v) > 0.1 && ProcessingCentred != 1 && LowerSideChecked == 1 ? round(v * 10000) : 0;
        break;
      }
      case 34:
        t.SubCode[d] = round(OpArg19);
        break;
      case 37:
        t.Param[d] = round(ProcessingParams(10, 19));
        break;
      case 40:
      case 41:
        t.Angle[size] = OpArg10;
        break;
      default:
        break;
    }
  }
  RoofChangedFlag = 0;
  CurrentOverlay = overlay;
}

// The floor-plan drawing rows (kind 140 in the upper zone) of processing d deleted.
void DropPlanRows(int32_t d) {
  auto& t = ElementTable;
  if (PlanMode != 1 || t.UpperZoneEnd == 0) return;
  const int32_t stop = OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainTail[CurrentOverlay] : 0;
  int32_t r = t.UpperZoneEnd;
  for (int64_t i = 0; i < t.Capacity && t.IsRef(r); ++i) {
    if (t.Kind[r] == 140 && t.Owner[r] == d) {
      UndoSaveRecord(r);
      t.State[r] = StateDeleted;
    }
    if (r == stop || t.Link[r] == r) break;
    r = t.Link[r];
  }
}

// Reads member m and writes it again from its stored geometry.
void RebuildMember(int32_t m) {
  auto& t = ElementTable;
  if (!IsMemberHead(m) || m < 10) return;
  if (std::fabs(t.Z2[m - 3]) < 0.001) {
    MemberFrameArgs f;
    f.Row = m;
    GetMemberFrame(f);
    CreateMemberArgs a;
    a.X1 = f.A0X, a.Y1 = f.A0Y, a.Z1 = f.A0Z, a.X2 = f.A1X, a.Y2 = f.A1Y, a.Z2 = f.A1Z;
    a.Category = f.Category, a.CodeValue = f.Colour, a.Width = f.Width, a.Height = f.Height;
    a.Layer = f.Layer, a.Storey = f.Storey, a.RefRow = f.EdgeLink;
    a.X3 = f.B1X, a.Y3 = f.B1Y, a.X4 = f.B0X, a.Y4 = f.B0Y, a.X5 = f.C0X, a.Y5 = f.C0Y;
    a.X6 = f.C1X, a.Y6 = f.C1Y, a.X7 = f.D1X, a.Y7 = f.D1Y, a.X8 = f.D0X, a.Y8 = f.D0Y;
    a.Result = m;
    ChangeMember(m, a);
  } else {
    MemberEndArgs e;
    e.Row = m;
    ReadMemberAxisEnds(e);
    e.Mode = m;
    MemberEndGeometry(e);
  }
}

// The end-shift row of a block that shortened its member: directly below its lowest row, below
// the two parameter rows when the block carries them; 0 when there is none.
int32_t EndShiftRow(int32_t d) {
  const auto& t = ElementTable;
  const int32_t n = t.Owner[d + ProcessingRow::Axis];
  if (n < 2 || n > 6) return 0;
  int32_t r = d - n - 1;
  if (r > 2 && t.Kind[r] == 252 && t.State[r] == StateDeleted && t.IsRow(r - 1) && t.Kind[r - 1] == 252) r -= 2;
  return r > 0 && t.Kind[r] == 272 && t.Param[r] == EndShiftMarker ? r : 0;
}

// The member rebuild after processing d (code c) was deleted; returns the shift L of the pair test.
double RebuildAfterDelete(int32_t d, bool own) {
  auto& t = ElementTable;
  const int32_t c = CodeOf(d);
  const int32_t m = t.Owner[d];
  const int32_t shiftRow = (c >= 6 && c <= 11) || c == 14 ? EndShiftRow(d) : 0;
  if (shiftRow == 0) {
    if (!own || m > 4) RebuildMember(m);
    return 0;
  }
  const double s[4] = {t.X1[shiftRow], t.Y1[shiftRow], t.Z1[shiftRow], t.X2[shiftRow]};
  OpPoint1X = t.X1[d], OpPoint1Y = t.Y1[d], OpPoint1Z = t.Z1[d];
  const Vector3 ax{t.X2[d], t.Y2[d], t.Z2[d]};
  MemberFrameArgs f;
  f.Row = m;
  GetMemberFrame(f);
  if (f.Status == NoMemberMarker()) return 0;
  const Vector3 v{MemberFrame.VX, MemberFrame.VY, MemberFrame.VZ}, u{MemberFrame.UX, MemberFrame.UY, MemberFrame.UZ};
  const Vector3 a0{f.A0X, f.A0Y, f.A0Z}, a1{f.A1X, f.A1Y, f.A1Z};
  const double w = f.Width, h = f.Height;
  bool start;
  if (c == 14) {
    start = (VbRoundInt32(t.Angle[d + ProcessingRow::Axis]) / 10) % 10 == 0;
  } else {
    const Vector3 origin{t.X1[d], -static_cast<double>(t.Y1[d]), t.Z1[d]};
    auto near = [&](const Vector3& p) {
      return std::fabs(origin.x - p.x) < 0.01 && std::fabs(origin.y - p.y) < 0.01 && std::fabs(origin.z - p.z) < 0.01;
    };
    start = near(a0) || near(a0 - w * v);
  }
  // Axis point, B = -wV, D = -wV - hU, C = -hU at that end, moved along the processing axis.
  const Vector3 base = start ? a0 : a1;
  const Vector3 pa = base + s[0] * ax, pb = base - w * v + s[1] * ax, pd = base - w * v - h * u + s[2] * ax;
  const Vector3 pc = base - h * u + s[3] * ax;
  CreateMemberArgs a;
  a.X1 = f.A0X, a.Y1 = f.A0Y, a.Z1 = f.A0Z, a.X2 = f.A1X, a.Y2 = f.A1Y, a.Z2 = f.A1Z;
  a.Category = f.Category, a.CodeValue = f.Colour, a.Width = f.Width, a.Height = f.Height;
  a.Layer = f.Layer, a.Storey = f.Storey, a.RefRow = f.EdgeLink;
  a.X3 = f.B1X, a.Y3 = f.B1Y, a.X4 = f.B0X, a.Y4 = f.B0Y, a.X5 = f.C0X, a.Y5 = f.C0Y;
  a.X6 = f.C1X, a.Y6 = f.C1Y, a.X7 = f.D1X, a.Y7 = f.D1Y, a.X8 = f.D0X, a.Y8 = f.D0Y;
  const auto fl = [](double x) { return static_cast<float>(x); };
  if (start) {
    a.X1 = fl(pa.x), a.Y1 = fl(pa.y), a.Z1 = fl(pa.z), a.X4 = fl(pb.x), a.Y4 = fl(pb.y);
    a.X8 = fl(pd.x), a.Y8 = fl(pd.y), a.X5 = fl(pc.x), a.Y5 = fl(pc.y);
  } else {
    a.X2 = fl(pa.x), a.Y2 = fl(pa.y), a.Z2 = fl(pa.z), a.X3 = fl(pb.x), a.Y3 = fl(pb.y);
    a.X7 = fl(pd.x), a.Y7 = fl(pd.y), a.X6 = fl(pc.x), a.Y6 = fl(pc.y);
  }
  OpArg2 = start ? 0.0f : 1.0f;
  a.Result = m;
  const float end = OpArg2;
  ChangeMember(m, a);
  OpArg2 = end;
  const double shift = t.X1[d + ProcessingRow::Size];
  if (c == 14) {
    OpCode = 7;
    OpArg1 = static_cast<float>(m);
    FitMemberEndInElementView(m, end == 0);
  }
  return shift;
}

void Delete(int32_t d, bool rebuildOwn) {
  auto& t = ElementTable;
  if (!IsProcessing(d) || t.State[d] < -2) return;
  const int32_t code = CodeOf(d);
  if (t.Owner[d + ProcessingRow::Size] == SteelGroupMarker) {
    if (code == 1 || code == 6 || code == 16 || (code >= 99 && code <= 107)) {
      OpCode = 10;
      OpArg1 = static_cast<float>(d);
      ProcessingParameterLogic();
    }
    return;
  }
  DropPlanRows(d);
  const int32_t overlay = CurrentOverlay;
  CurrentOverlay = 2;
  UndoSaveRecord(d);
  t.State[d] = StateDeleted;
  double shift = 0;
  if (rebuildOwn) shift = RebuildAfterDelete(d, true);
  const int32_t p = ProcessingPartner(d, (code >= 6 && code <= 11) ? shift : 0);
  if (p != 0 && t.State[p] >= -2) {
    UndoSaveRecord(p);
    t.State[p] = StateDeleted;
    RebuildAfterDelete(p, false);
    CurrentOverlay = overlay;
    DropPlanRows(p);
  }
  CurrentOverlay = overlay;
}

void Move(int32_t d) {
  auto& t = ElementTable;
  if (!IsProcessing(d) || t.State[d] < -2) return;
  const int32_t code = CodeOf(d);
  if (code == 3 || code == 5 || code == 7 || code == 9 || code == 11 || code == 13) return;
  const double shift = (code == 6 || code == 8 || code == 10) ? t.X1[d + ProcessingRow::Size] : 0.0;
  int32_t p = 0;
  if (code == 2 || code == 4 || code == 6 || code == 8 || code == 10 || code == 12 || code == 27 || code == 28)
    p = ProcessingPartner(d, shift);
  for (int32_t r : {d, p}) {
    if (r == 0) continue;
    UndoSaveRecord(r);
    t.X1[r] += OpArg9;
    t.Y1[r] += OpArg10;
    t.Z1[r] += OpArg11;
  }
  if (PlanMode == 20) ElementGeometryChanged = 1;
}

}  // namespace processing_records_detail

void LinkProcessingToMember(int32_t m, int32_t p) {
  auto& t = ElementTable;
  if (!t.IsRef(m) || !t.IsRef(p) || !t.IsRow(static_cast<int64_t>(m) + 6)) return;
  const bool member = t.Kind[m + 1] == -1;
  int32_t last = m + 2;
  if (member) {
    if (m > 3 && m < t.Count && SettingsMatrix(11, 30) > 0 && t.State[m] >= -2) {
      const float code = OpCode, arg = OpArg1;
      OpCode = 7;
      OpArg1 = static_cast<float>(m);
      up::RegisterElementsWithComponent();
      OpCode = code, OpArg1 = arg;
    }
    int32_t n = t.Owner[m + 6];
    for (int32_t i = 0; i < 150 && n > 0 && t.IsRow(n); ++i) {
      if (t.Kind[n] < ProcessingRowKindFirst) break;
      last = n;
      n = t.Ref[n];
      for (int32_t k = 0; k < 150 && n > 0 && t.IsRow(n) && n != m && t.State[n] == StateDeleted; ++k) n = t.Ref[n];
      if (n == m) break;
    }
    if (last == m + 2) {
      UndoSaveRecord(m + 6);
      t.Owner[m + 6] = p;
    } else {
      UndoSaveRecord(last);
      t.Ref[last] = p;
    }
    UndoSaveRecord(p);
  } else {
    int32_t n = t.Owner[m + 2];
    for (int32_t i = 0; i < 150 && n > 0 && t.IsRow(n); ++i) {
      if (t.Kind[n] <= 257) break;
      last = n;
      n = t.Ref[n];
      if (n == m) break;
    }
    if (last == m + 2) {
      UndoSaveRecord(m + 2);
      t.Owner[m + 2] = p;
      UndoSaveRecord(p);
    } else {
      UndoSaveRecord(last);
      t.Ref[last] = p;
    }
  }
  t.Ref[p] = m;
  const int32_t own = t.Code[p] - (t.Code[p] / 10) * 10;
  t.Code[p] = (t.Code[m] / 10) * 10 + own;
}

int32_t ProcessingPartner(int32_t d, double shift) {
  using namespace processing_records_detail;
  const auto& t = ElementTable;
  if (!IsProcessing(d)) return 0;
  const int32_t code = CodeOf(d);
  auto sameOrigin = [&](int32_t p, double dx, double dy, double dz) {
    return std::fabs(t.X1[p] - (t.X1[d] + dx)) < 0.001 && std::fabs(t.Y1[p] - (t.Y1[d] + dy)) < 0.001 &&
           std::fabs(t.Z1[p] - (t.Z1[d] + dz)) < 0.001;
  };
  auto check = [&](int32_t p, int32_t partnerCode, bool shifted) {
    if (!IsProcessing(p) || CodeOf(p) != partnerCode) return 0;
    if (shifted) {
      if (!sameOrigin(p, t.X2[d] * shift, -t.Y2[d] * shift, t.Z2[d] * shift)) return 0;
    } else if (!sameOrigin(p, 0, 0, 0)) {
      return 0;
    }
    return p;
  };
  switch (code) {
    case 2: return check(d + 6, 3, false);
    case 3: return check(d - 6, 2, false);
    case 4: return check(d + 6, 5, false);
    case 5: return check(d - 6, 4, false);
    case 6: case 8: case 10: return check(d + 7, code + 1, true);
    case 7: case 9: case 11: return check(d - 7, code - 1, true);
    case 12: return check(d + 4, 13, false);
    case 13: return check(d - 4, 12, false);
    case 27: return check(d + 6, 28, false);
    case 37: return check(d + 4, 38, false);
    case 38: return check(d - 4, 37, false);
    case 40: return check(d + 6, 41, false);
    case 41: return check(d - 6, 40, false);
    default: break;
  }
  if (code == 28) {
    if (const int32_t p = check(d - 6, 27, false)) return p;
  }
  // Blocks cross-linked through their size rows: a lap and its counterpart (code 14, also the
  // Tyrolean lap with its counterpart 28) and the longitudinal joints with theirs (24, 25).
  const int32_t size = d + ProcessingRow::Size;
  for (int32_t p : {t.Param[size], t.Owner[size]}) {
    if (!IsProcessing(p) || p == d) continue;
    const int32_t pc = CodeOf(p);
    if (code == 14 && pc == 14) return p;
    const bool linksBack = t.Param[p + ProcessingRow::Size] == d || t.Owner[p + ProcessingRow::Size] == d;
    if (linksBack && (code == 14 || code == 28 || code == 24 || code == 25 || pc == 28 || pc == 24 || pc == 25))
      return p;
  }
  return 0;
}

void ProcessingRecordOps() {
  using namespace processing_records_detail;
  auto& t = ElementTable;
  const int op = static_cast<int>(std::lround(OpCode));
  const int32_t arg = RowArg(OpArg1);
  switch (op) {
    case 1:
      Create();
      break;
    case 2:
      DrawProcessingBody(false);
      break;
    case 3:
      DrawProcessingBody(true);
      break;
    case 4:
      Delete(arg, RowArg(OpArg2) == 0);
      break;
    case 5:
      if (IsProcessing(arg) && t.State[arg] >= -2 && !(CodeOf(arg) >= 6 && CodeOf(arg) <= 11)) {
        const int32_t overlay = CurrentOverlay;
        CurrentOverlay = 2;
        RebuildMember(t.Owner[arg]);
        CurrentOverlay = overlay;
      }
      break;
    case 6:
      Move(arg);
      break;
    case 7:
      FitMemberEndInElementView(arg, OpArg2 == 0);
      break;
    case 8: {
      if (!IsMemberHead(arg)) break;
      int32_t r = t.Owner[arg + 6];
      for (int32_t i = 0; i < 50 && r > 0 && t.IsRow(r) && t.Kind[r] >= ProcessingRowKindFirst; ++i) {
        const int32_t next = t.Ref[r];
        if (t.Kind[r] == ProcessingBlockKind) {
          OpCode = 4;
          OpArg1 = static_cast<float>(r);
          OpArg2 = 0;
          Delete(r, true);
        } else if (t.Kind[r] == 266) {
          UndoSaveRecord(r);
          t.State[r] = StateDeleted;
        }
        if (next == arg) break;
        r = next;
      }
      break;
    }
    case 13: {
      if (!IsMemberHead(arg)) break;
      int32_t r = t.Owner[arg + 6];
      for (int32_t i = 0; i < 150 && r > 0 && t.IsRow(r) && t.Kind[r] >= ProcessingRowKindFirst; ++i) {
        if (t.Kind[r] == ProcessingBlockKind) {
          UndoSaveRecord(r);
          t.State[r] = StateDeleted;
        }
        r = t.Ref[r];
        for (int32_t k = 0; k < 150 && r > 0 && t.IsRow(r) && r != arg && t.State[r] == StateDeleted; ++k) r = t.Ref[r];
        if (r == arg) break;
      }
      break;
    }
    default:
      break;
  }
}

void ProcessingContourPoint(int32_t d, int32_t i, double& u, double& v) {
  const auto& t = ElementTable;
  const int32_t r = d - 3 - (i - 1) / 4;
  const double vals[8] = {t.X1[r], t.Y1[r], t.Z1[r], t.X2[r], t.Y2[r], t.Z2[r], t.Angle[r], t.Owner[r] / 10000.0};
  const int j = (i - 1) % 4;
  u = vals[2 * j], v = vals[2 * j + 1];
}

void LoadProcessingContour(int32_t d, int32_t points) {
  const int last = points > 8 ? 12 : 8;
  for (int i = 1; i <= last; ++i) {
    double u = 0, v = 0;
    ProcessingContourPoint(d, i, u, v);
    PointBuffer.X[3000 + i] = static_cast<float>(u);
    PointBuffer.Y[3000 + i] = static_cast<float>(v);
  }
}

}  // namespace vovida
