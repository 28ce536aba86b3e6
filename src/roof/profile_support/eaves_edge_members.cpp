#include "roof/profile_support/eaves_edge_members.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/chain_walk.h"
#include "drawing/redraw.h"
#include "geometry/base_lines.h"
#include "geometry/point_buffer.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "roof/profile_support/mark_face_polygon.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_tools/eaves_step_tool.h"
#include "roof/profile_tools/eaves_tool.h"
#include "roof/rafter_division.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace eaves_edge_members {

constexpr int32_t EavesTool = 16, StepTool = 20;
constexpr int32_t ListAEnd = 99, ListBStart = 100, ListBEnd = 496;

bool IsRow(int64_t n) { return ElementTable.IsRef(n); }
float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }

// The rafter outline R of mark m lies on the mirrored side when its angle is not above 0.
bool Mirrored(int32_t m) {
  const auto& t = ElementTable;
  const int32_t R = t.Owner[m];
  return IsRow(R) && t.Angle[R] <= 0;
}

void List(int32_t m) {
  const auto& t = ElementTable;
  ProfileEavesMembers = {};
  CollectedCountA = 0;
  CollectedCountB = ListBStart;
  if (!IsRow(int64_t{m} + 3)) return;
  const float b = t.X1[m + 3];
  const bool mirrored = Mirrored(m);
  const auto overlay = static_cast<int32_t>(t.Z1[m]);
  WalkMemberRows(overlay, WalkChainOnly, [&](int32_t r) {
    if (t.Owner[r] != m) return true;
    const bool head = t.Kind[r] == 145 && t.State[r] >= -2;
    const int32_t code = t.Param[r];
    if (head && (code == 15 || code == 11) && CollectedCountB < ListBEnd) {
      EdgeList.Flags[++CollectedCountB] = r;
      ProfileEavesMembers.B.push_back(mirrored ? b - t.X1[r] : t.X2[r] - b);
    }
    if (((head && (code == 11 || code == 12)) || t.Kind[r] == 17 || t.Kind[r] == 19) && CollectedCountA < ListAEnd) {
      EdgeList.Flags[++CollectedCountA] = r;
      ProfileEavesMembers.A.push_back(mirrored ? b - t.X2[r] : t.X1[r] - b);
    }
    return true;
  });
}

// ---- batten slots ----------------------------------------------------------------------------

ProfileBattenSlots ReadSlots(int32_t m) {
  const auto& t = ElementTable;
  ProfileBattenSlots s;
  if (!IsRow(int64_t{m} + 3)) return s;
  const auto overlay = static_cast<int32_t>(t.Z1[m]);
  if (!OverlayTableColumns::IsOverlay(overlay)) return s;
  const int32_t ref = t.Param[m + 3] > 0 ? t.Param[m + 3] : m;  // a dormer profile names its own
  const float b = t.X1[m + 3];
  // The walk goes from the newest drawing row to the oldest; the lines are taken oldest first.
  std::vector<int32_t> lines;
  const auto o = static_cast<std::size_t>(overlay);
  const int32_t first = OverlayTable.LineChainFirst[o];
  int32_t n = OverlayTable.LineChainLast[o];
  for (int64_t steps = 0; steps < t.Capacity && IsRow(n); ++steps) {
    if (t.Kind[n] >= 222 && t.Kind[n] <= 225 && t.Ref[n] == ref && t.State[n] != StateDeleted) lines.push_back(n);
    if (n == first || t.Link[n] == n) break;
    n = t.Link[n];
  }
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    const int32_t r = *it;
    const int32_t kind = t.Kind[r];
    const double x = kind == 222 || kind == 224 ? t.X1[r] - b : b - t.X1[r];
    if (kind <= 223) {
      BattenSlot line{true, x, t.Z1[r] - VbRound(t.Z1[r]), t.Z2[r], t.Z2[r]};
      if (!s.Eaves1.Filled) s.Eaves1 = line;
      else if (!s.Eaves2.Filled && x < s.Eaves1.X - s.Eaves1.Y / 2) s.Eaves2 = line;
    } else if (!s.Ridge1.Filled) {
      // The first ridge line's Z is its Z2 as well (the second one's is read from there).
      s.Ridge1 = {true, x, t.Z1[r], t.Z2[r], t.Z2[r]};
    } else if (!s.Ridge2.Filled && x > s.Ridge1.X + s.Eaves1.Y / 2 && IsRow(int64_t{r} - 5)) {
      const double spacing = PointDistance(t.X1[r - 1], t.Y1[r - 1], t.X1[r - 5], t.Y1[r - 5]);
      s.Ridge2 = {true, x, t.Z1[r], t.Z2[r], spacing};
    }
  }
  return s;
}

bool OnGrid(double d, double start, double spacing) {
  if (std::fabs(spacing) < 1e-9) return false;
  const double off = d - start;
  return std::fabs(off - spacing * VbRound(off / spacing)) < 0.001;
}

// ---- driving the tools -----------------------------------------------------------------------

// What the face-edge run shares between its edges.
struct Run {
  int32_t m = 0, R = 0, overlay = 0;
  bool mainRafter = false;
  double pitch = 0;
  bool single = false;  // op 9
  ProfileBattenSlots slots;
};

// The registers a driven build changes and gives back.
struct Kept {
  int32_t owner = CurrentOwnerRecord, savedOwner = SavedOwnerRecord, ref = CurrentRefRecord, wl6 = WorkLong6;
  float base = ProfileBaseX;
  int32_t cutKind = RafterEndCutKind;
  float cutValue = RafterEndCutValue, cutAngle1 = RafterEndCutAngle1, cutAngle2 = RafterEndCutAngle2,
        cutLength = RafterEndCutLength;
  void Restore() const {
    WorkLong17 = 0;
    CurrentOverlay = 2;
    ToolBatchRun = 0;
    RoofChangedFlag = 0;
    CurrentOwnerRecord = owner;
    SavedOwnerRecord = savedOwner;
    CurrentRefRecord = ref;
    WorkLong6 = wl6;
    ProfileBaseX = base;
    RafterEndCutKind = cutKind;
    RafterEndCutValue = cutValue, RafterEndCutAngle1 = cutAngle1, RafterEndCutAngle2 = cutAngle2;
    RafterEndCutLength = cutLength;
  }
};

void Prepare(const Run& run, int32_t tool, int lastParam) {
  const auto& t = ElementTable;
  WallFlag = 0;
  ProfileTool = tool;
  SelectedIndex = -1;
  CurrentOverlay = run.overlay;
  ProfileSide = t.Angle[run.R] > 0 ? 1 : -1;
  SavedOwnerRecord = CurrentOwnerRecord = run.R;
  ProfileBaseX = t.X1[run.m + 3];
  RoofChangedFlag = 1;
  ScaledInput = 0;
  SetToolFlag(ToolFlagsA, 0, tool, 1);
  SetToolFlag(ToolFlagsB, 0, tool, 0);
  SetToolFlag(ToolFlagsC, 0, tool, 0);
  for (int i = 1; i <= lastParam; ++i) P(i) = 1000;
  WorkLong17 = 4712;
  ToolBatchRun = 1;
}

// The eaves step at distance d. True when the tool built it.
bool BuildStep(Run& run, double d) {
  const Kept kept;
  Prepare(run, StepTool, 5);
  int32_t ev = 0, inp = 0;
  float a = ProfileBaseX, b = 0;
  xtoolnr20(ev, inp, a, b);
  if (SelectedIndex == -1) {
    kept.Restore();
    return false;
  }
  if (run.single) P(1) = 0, P(2) = 1000, P(3) = 0.4f, P(4) = 0.4f;
  P(5) = static_cast<float>(d);
  RafterEndCutKind = 2;
  WorkLong17 = 4712;
  SelectedIndex = 4;
  ProfileBattenSlots& s = run.slots;
  if (P(10) != 1000 && run.mainRafter && s.Eaves1.Filled && s.Ridge1.Filled) {
    s.Ridge1.Spacing = s.Eaves1.Z;
    const bool second = s.Ridge2.Filled && d > s.Ridge1.X + 0.001;
    const BattenSlot& slot = second ? s.Ridge2 : s.Ridge1;
    const double c = CosDeg(run.pitch);
    const double D = second ? s.Ridge1.Z + s.Ridge1.Y + (d - s.Ridge1.X) / c - slot.Y - slot.Z : (d - s.Ridge1.X) / c;
    if (std::fabs(slot.Spacing) > 1e-9) P(8) = static_cast<float>(VbRound(D / slot.Spacing));
    if (OnGrid(d, slot.X, c * slot.Spacing)) {
      P(4) = static_cast<float>(slot.Spacing);
      P(2) = static_cast<float>(slot.Y);
      P(3) = static_cast<float>(slot.Z);
      SelectedIndex = 9;
    } else {
      P(10) = 1000;
    }
  }
  xtoolnr20(ev, inp, a, b);
  const bool built = SelectedIndex == 16;
  kept.Restore();
  return built;
}

// The end cut of the rafter outline at its eaves (x measured outwards on the rafter's side).
bool ClassifyCut(int32_t rafter, int32_t side, RafterEavesCut& cut) {
  const auto& t = ElementTable;
  ElementBaseLines l;
  SegmentList.X1[3] = SegmentListEnd;
  SegmentList.X1[13] = SegmentListEnd;
  if (!IsRow(rafter) || !base_lines_detail::ReadElementBaseLines(rafter, l)) return false;
  const double a = std::fabs(t.Angle[rafter]);
  const double base = ProfileBaseX;
  auto lx = [&](double x) { return side == 1 ? x - base : base - x; };
  const double topX = lx(side == 1 ? l.Ax : l.Bx), topY = side == 1 ? l.Ay : l.By;
  const double lowX = lx(side == 1 ? l.Dx : l.Cx), lowY = side == 1 ? l.Dy : l.Cy;
  const int corner = side == 1 ? 13 : 3;
  auto round3 = [](double v) { return static_cast<float>(VbRound(v * 1000) / 1000); };
  auto near = [](double v, double tol) { return std::fabs(v) < tol; };
  if (SegmentList.X1[corner] <= SegmentListEnd) {
    const double p = -SegmentAngle(topX, topY, lowX, lowY);
    bool any = false;
    if (near(p, 0.0001)) cut.Kind = 2, any = true;
    if (near(p - 90, 0.0001)) cut.Kind = 1, any = true;
    if (near(p - 90 + a, 0.001)) cut.Kind = 0, any = true;
    if (!any) {
      cut.Kind = 5;
      cut.Value = round3(p + a);
    }
    return true;
  }
  // A two-part cut: down to the extra corner, then on to the lower corner. The seat is carried as
  // the rafter end-cut dialog codes it: the level run of a seat for kinds 3 and 4, the cut's depth
  // across the rafter for kind 6.
  const double cx = lx(SegmentList.X1[corner]), cy = SegmentList.Y1[corner];
  const double p = -SegmentAngle(topX, topY, cx, cy);
  const double a2 = -SegmentAngle(cx, cy, lowX, lowY);
  if (near(a2, 0.001) && near(p - 90 + a, 0.001)) {
    cut.Kind = 3;
    cut.Value = round3(std::fabs(lowX - cx));
  } else if (near(a2, 0.001) && near(p - 90, 0.001)) {
    cut.Kind = 4;
    cut.Value = round3(std::fabs(lowX - cx));
  } else {
    cut.Kind = 6;
    cut.Angle1 = round3(p + a);
    cut.Angle2 = round3(a + a2);
    // Depth of the extra corner below the top line, square to the rafter.
    const double s = SinDeg(a), c = CosDeg(a);
    cut.Length = round3(std::fabs((cx - topX) * s + (cy - topY) * c));
  }
  return true;
}

// The eaves detail at distance d. True when the tool built it.
bool BuildDetail(Run& run, double d) {
  const Kept kept;
  Prepare(run, EavesTool, 4);
  CurrentRefRecord = run.m;
  if (run.single) WorkLong6 = 0;
  // Parameter 10 is the tile division's, set by the first call only when the profile has one.
  P(10) = 1000;
  int32_t ev = 0, inp = 0;
  // The eaves reference at the profile's base: parameter 4 then reaches the edge's distance.
  float a = ProfileBaseX, b = 0;
  EditRoofProfileEaves(ev, inp, a, b);
  if (SelectedIndex == -1) {
    kept.Restore();
    return false;
  }
  P(1) = 0, P(2) = 1000, P(3) = 0.4f, P(4) = static_cast<float>(-d);
  WorkLong17 = 4712;
  const float pitch = ProfilePitch;
  RafterEavesCut cut;
  if (ClassifyCut(CurrentOwnerRecord, ProfileSide < 0 ? -1 : 1, cut)) {
    RafterEndCutKind = cut.Kind;
    if (cut.Kind == 5 || cut.Kind == 3 || cut.Kind == 4) RafterEndCutValue = cut.Value;
    if (cut.Kind == 6) RafterEndCutAngle1 = cut.Angle1, RafterEndCutAngle2 = cut.Angle2, RafterEndCutLength = cut.Length;
  }
  ProfilePitch = pitch;
  bool tiled = false;
  const ProfileBattenSlots& s = run.slots;
  if (P(10) != 1000 && WorkLong6 == 1 && run.mainRafter && s.Eaves1.Filled && s.Ridge1.Filled) {
    const bool second = s.Eaves2.Filled && d < s.Eaves1.X - 0.001;
    const BattenSlot& slot = second ? s.Eaves2 : s.Eaves1;
    const double c = CosDeg(run.pitch);
    if (second && std::fabs(slot.Z) > 1e-9)
      P(8) = static_cast<float>(VbRound(-(slot.Y + (d - s.Eaves1.X) / c - s.Eaves1.Y) / slot.Z));
    else if (!second && std::fabs(slot.Z) > 1e-9)
      P(8) = static_cast<float>(-((d - s.Eaves1.X) / c) / slot.Z);
    if (OnGrid(d, slot.X, c * slot.Z)) {
      P(3) = static_cast<float>(slot.Z);
      P(2) = static_cast<float>(slot.Y);
      SelectedIndex = run.single ? 15 : 12;
      tiled = true;
    }
  }
  if (!tiled) {
    SelectedIndex = 4;
    P(10) = 1000;
    WorkLong6 = 0;
  }
  EditRoofProfileEaves(ev, inp, a, b);
  const bool built = SelectedIndex == 16;
  kept.Restore();
  return built;
}

bool Listed(const std::vector<float>& list, double d) {
  for (float x : list)
    if (std::fabs(x - d) < 0.001) return true;
  return false;
}

// One edge c of the polygon: a member at its distance unless one is listed there already.
void TreatEdge(Run& run, const MarkFacePolygon& poly, int32_t c) {
  const MarkFacePolygon::Edge e = poly.EdgeAt(c);
  if (std::fabs(e.Across) <= 0.01 || std::fabs(e.Along) >= 0.0001) return;
  const double d = poly.Distance(run.m, c);
  // A member built here counts for the later edges at the same distance.
  if (e.Across > 0) {
    if (!Listed(ProfileEavesMembers.B, d) && BuildStep(run, d)) ProfileEavesMembers.B.push_back(static_cast<float>(d));
  } else if (!Listed(ProfileEavesMembers.A, d) && BuildDetail(run, d)) {
    ProfileEavesMembers.A.push_back(static_cast<float>(d));
  }
}

bool StartRun(Run& run, int32_t m) {
  const auto& t = ElementTable;
  if (!IsProfileAnchor(m) || CurrentOverlay != 2) return false;
  run.m = m;
  run.R = t.Owner[m];
  if (!IsRow(run.R)) return false;
  run.overlay = static_cast<int32_t>(t.Z1[m]);
  if (t.Z1[m] > 0) UndoSaveRecord(int64_t{t.Capacity} + run.overlay);
  WorkLong1 = m;
  run.slots = ReadSlots(m);
  run.mainRafter = run.R > 4 && IsRow(int64_t{run.R} + 1) && t.Kind[run.R] == 145 && t.Param[run.R] == 10;
  run.pitch = std::fabs(t.Angle[run.R]);
  return true;
}

void Refit(int32_t m) {
  OpCode = 10;
  OpArg1 = static_cast<float>(m);
  OpArg2 = 0;
  RoofProfileUpdateOps();
}

// List counts handed back by op 7 trim the distance lists (a caller may hand fewer).
void TakeCounts() {
  const auto a = static_cast<std::size_t>(std::max(0, VbRoundInt32(OpArg9)));
  const auto b = static_cast<std::size_t>(std::max(0, VbRoundInt32(OpArg10) - ListBStart));
  if (ProfileEavesMembers.A.size() > a) ProfileEavesMembers.A.resize(a);
  if (ProfileEavesMembers.B.size() > b) ProfileEavesMembers.B.resize(b);
}

}  // namespace eaves_edge_members

void ListProfileEavesMembers() {
  using namespace eaves_edge_members;
  List(VbRoundInt32(OpArg1));
  OpArg9 = static_cast<float>(CollectedCountA);
  OpArg10 = static_cast<float>(CollectedCountB);
}

void BuildFaceEdgeEavesMembers() {
  using namespace eaves_edge_members;
  auto& t = ElementTable;
  const int32_t m = VbRoundInt32(OpArg1);
  TakeCounts();
  const int32_t keepUpper = t.UpperZoneEnd;
  t.UpperZoneEnd = 0;
  Run run;
  if (!StartRun(run, m)) {
    t.UpperZoneEnd = keepUpper;
    return;
  }
  const int32_t face = FindMarkFaceRow(m);
  if (face > 0) {
    const MarkFacePolygon poly = CollectMarkFacePolygon(face, m);
    for (int32_t c = 2; c <= poly.Count + 1; ++c) TreatEdge(run, poly, c);
  }
  Refit(m);
  t.UpperZoneEnd = keepUpper;
}

void BuildEdgeEavesMember() {
  using namespace eaves_edge_members;
  const int32_t m = VbRoundInt32(OpArg1), edge = WorkLong11;
  TakeCounts();
  Run run;
  run.single = true;
  if (!StartRun(run, m)) return;
  if (IsRow(edge)) {
    const MarkFacePolygon poly = CollectMarkFacePolygon(edge, m);
    for (int32_t c = 2; c <= poly.Count + 1; ++c) {
      if (poly.Row(c - 2) != edge) continue;
      TreatEdge(run, poly, c);
      break;
    }
  }
  Refit(m);
}

ProfileBattenSlots ReadProfileBattenSlots(int32_t m) { return eaves_edge_members::ReadSlots(m); }

bool ClassifyRafterEavesCut(int32_t rafter, int32_t side, RafterEavesCut& cut) {
  return eaves_edge_members::ClassifyCut(rafter, side, cut);
}

}  // namespace vovida
