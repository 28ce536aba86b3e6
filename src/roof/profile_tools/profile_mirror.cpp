#include "roof/profile_tools/profile_mirror.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/redraw.h"
#include "geometry/base_lines.h"
#include "geometry/change_member.h"
#include "geometry/quad_rows.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "roof/profile_support/profile_member_ops.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/member_lookup.h"
#include "roof/profile_tools/profile_menu.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/profile_tools/purlin_tool.h"
#include "roof/profile_tools/rafter_tool.h"
#include "roof/profile_tools/tie_tool.h"
#include "roof/roof_tools.h"
#include "roof/upcalls.h"
#include "state/interaction_registers.h"
#include "state/profile_tool_state.h"
#include "state/roof_plan_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {

namespace profile_mirror {

struct Pt {
  double x, y;
};

bool IsRow(int64_t n) { return ElementTable.IsRef(n); }
float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }
double Round4(double v) { return VbRound(v * 10000.0) / 10000.0; }
double Round3(double v) { return VbRound(v * 1000.0) / 1000.0; }

// -1 when the side marker rows of mark m start 0.001 or more apart, else +1.
int32_t SideOf(int32_t m) {
  const auto& t = ElementTable;
  return std::fabs(t.X1[m + 2] - t.X1[m + 3]) >= 0.001f ? -1 : 1;
}

void ClearSketch() { ClearProfileSketch(); }

void ShowDeleteButton() {
  if (platform::CommandButton* b = up::ProfilePanel().DeleteButton) b->SetVisible(true);
}

// The new mark's profile: the panel shows it cleared with its sketch frame, the active rafter is
// the mark's own.
void OpenOnMark(int32_t mark) {
  CurrentRefRecord = mark;
  TakeProfileSideOfMark(mark);
  ClearSketch();
  HighlightCurrentElement();
  CurrentOwnerRecord = ElementTable.Owner[mark];
  DrawProfileToolSketch(1);
}

// The reference values of the active rafter h from base b on side `side`; d and e the eaves corner
// of its boarding face (row h - 5).
struct RafterRefs {
  double d = 0, e = 0;
};
RafterRefs TakeRafterRefs(int32_t h, double b, int32_t side) {
  const auto& t = ElementTable;
  RafterRefs r;
  if (side == 1) {
    RafterRefX = static_cast<float>(t.X1[h] - b), RafterRefY = t.Y1[h], ProfilePitch = t.Angle[h];
    RafterStartX = static_cast<float>(t.X2[h] - b), RafterStartY = t.Y2[h];
    r.d = t.X1[h - 5] - b, r.e = t.Y1[h - 5];
  } else {
    RafterRefX = static_cast<float>(b - t.X2[h]), RafterRefY = t.Y2[h], ProfilePitch = -t.Angle[h];
    RafterStartX = static_cast<float>(b - t.X1[h]), RafterStartY = t.Y1[h];
    r.d = b - t.X2[h - 5], r.e = t.Y2[h - 5];
  }
  return r;
}

// The outline rows n..n+3 cut at the vertical plan x `cut`: the corners beyond it (on the far side
// from the eaves) slide along their long edges onto the cut. The corner chains of the eaves end stay.
void CutOutlineAt(int32_t n, double cut, int32_t side) {
  if (!IsRow(int64_t{n} + 3)) return;
  ElementBaseLines q;
  if (!base_lines_detail::ReadElementBaseLines(n, q)) return;
  auto beyond = [&](float x) { return side == 1 ? x > cut + 0.00001 : x < cut - 0.00001; };
  bool any = false;
  auto slide = [&](float& x, float& y, float ox, float oy) {
    if (!beyond(x) || std::fabs(x - ox) < 1e-6f) return;
    y = static_cast<float>(oy + (y - oy) * (cut - ox) / (x - ox));
    x = static_cast<float>(cut);
    any = true;
  };
  const ElementBaseLines o = q;
  slide(q.Ax, q.Ay, o.Bx, o.By);
  slide(q.Bx, q.By, o.Ax, o.Ay);
  slide(q.Cx, q.Cy, o.Dx, o.Dy);
  slide(q.Dx, q.Dy, o.Cx, o.Cy);
  if (!any) return;
  for (int32_t r = n; r < n + 4; ++r) UndoSaveRecord(r);
  RewriteQuadRows(n, q.Ax, q.Ay, q.Bx, q.By, q.Cx, q.Cy, q.Dx, q.Dy, q.Kind, q.Code);
}

// The stored rafter's ends: the supports of the old block and the clearances from them.
void TakeEnds(int32_t old, double b, int32_t side) {
  const auto& t = ElementTable;
  auto x = [&](int32_t r) { return side == 1 ? t.X1[r] - b : b - t.X1[r]; };
  if (ToolFlag(ToolFlagsA, 0, 1) < 4) {
    P(7) = static_cast<float>(Round4(std::fabs(t.Y1[old + 16] - t.Y2[old + 16])));
    P(3) = static_cast<float>(Round4(-t.Y2[old + 16]));
    P(4) = static_cast<float>(Round4(x(side == 1 ? old + 16 : old + 18)));
  }
  if (ToolFlag(ToolFlagsA, 1, 1) < 4) {
    P(12) = static_cast<float>(Round4(std::fabs(t.Y1[old + 31] - t.Y2[old + 31])));
    P(8) = static_cast<float>(Round4(-t.Y2[old + 31]));
    P(9) = static_cast<float>(Round4(x(side == 1 ? old + 33 : old + 31)));
  }
  if (t.State[old + 16] == StateDeleted) P(6) = P(7) = 0;
  if (t.State[old + 31] == StateDeleted) P(11) = P(12) = 0;
}

// The option slots of the rafter tool from its flags: label point and captions by the chosen value,
// and the parameter a reference value stands for. Each flag sets its own slot (0, 1 the ends, 2 the
// eaves reference, 3 the ridge reference, 4 the boarding).
void TakeSlots(const RafterRefs& r, double sp, double cp) {
  struct Look {
    int value;
    float x, y;
    int c1, c2;
  };
  static constexpr Look Ends[] = {{1, -700, 1750, 391, 3079}, {2, 100, 1350, 392, 3080}, {3, 1200, 800, 393, 3081},
                                  {4, -1300, 1900, 394, 394}, {5, 1300, 600, 395, 395},   {6, -1000, 1620, 396, 396},
                                  {7, 700, 750, 396, 396}};
  static constexpr Look Eaves[] = {{9, -1300, 1900, 394, 394}, {10, -1100, 1900, 394, 394}};
  static constexpr Look Ridge[] = {{11, 1300, 600, 2306, 2306}, {12, 1300, 600, 2306, 2306}};
  static constexpr Look Boarding[] = {{3, -1400, 830, 2307, 2250}, {4, -1400, 830, 2250, 2250},
                                      {5, -1400, 830, 2308, 2308}};
  auto put = [](int slot, const Look& l) {
    const auto i = static_cast<std::size_t>(slot);
    ProfileToolOptions[i] = l.value;
    ToolOptionLabelX[i] = l.x, ToolOptionLabelY[i] = l.y;
    ToolOptionCaption1[i] = UiText[static_cast<std::size_t>(l.c1)];
    ToolOptionCaption2[i] = UiText[static_cast<std::size_t>(l.c2)];
    SetToolFlag(ToolFlagsB, slot, 1, l.x);
    SetToolFlag(ToolFlagsC, slot, 1, l.y);
    ProfileOptionCaption1ByTool(slot, 1) = ToolOptionCaption1[i];
    ProfileOptionCaption2ByTool(slot, 1) = ToolOptionCaption2[i];
  };
  auto choose = [&](int slot, const auto& table) -> const Look* {
    const int v = ToolFlag(ToolFlagsA, slot, 1);
    for (const Look& l : table)
      if (l.value == v) {
        put(slot, l);
        return &l;
      }
    return nullptr;
  };
  choose(0, Ends);
  choose(1, Ends);
  if (const Look* l = choose(2, Eaves)) P(18) = l->value == 9 ? RafterRefX : -RafterRefY;
  if (const Look* l = choose(3, Ridge)) P(19) = l->value == 11 ? RafterStartX : -RafterStartY;
  if (const Look* l = choose(4, Boarding)) {
    double v = l->value == 3 ? -r.e : l->value == 4 ? r.d : cp * (RafterRefX - r.d) - sp * (RafterRefY - r.e);
    P(15) = static_cast<float>(Round4(v));
  }
}

// The end cut of the rafter h read back from its outline: the eaves end's face and its corner.
void TakeEndCut(int32_t h, double b, int32_t side, double pitch) {
  ElementBaseLines l;
  if (!base_lines_detail::ReadElementBaseLines(h, l)) return;
  auto px = [&](double x) { return side == 1 ? x - b : b - x; };
  const int e = side == 1 ? 13 : 3;
  const Pt P0 = side == 1 ? Pt{px(l.Ax), l.Ay} : Pt{px(l.Bx), l.By};
  const Pt Q = side == 1 ? Pt{px(l.Dx), l.Dy} : Pt{px(l.Cx), l.Cy};
  const bool corner = SegmentList.X1[e] != SegmentListEnd;
  const Pt R = corner ? Pt{px(SegmentList.X1[e]), SegmentList.Y1[e]} : Q;
  const double pp = -SegmentAngle(P0.x, P0.y, R.x, R.y);
  ProfilePitch = static_cast<float>(pp);
  const double sp = SinDeg(pitch), cp = CosDeg(pitch);
  if (!corner) {
    RafterEndCutKind = 5;
    RafterEndCutValue = static_cast<float>(Round3(pp + pitch));
    if (std::fabs(pp) < 0.0001) RafterEndCutKind = 2;
    if (std::fabs(pp - 90) < 0.0001) RafterEndCutKind = 1;
    if (std::fabs(pp - 90 + pitch) < 0.001) RafterEndCutKind = 0;
    return;
  }
  const double a2 = -SegmentAngle(R.x, R.y, Q.x, Q.y);
  const double depth = sp * (R.x - P0.x) + cp * (R.y - P0.y);
  const bool square = std::fabs(pp - 90 + pitch) < 0.001, plumb = std::fabs(pp - 90) < 0.001;
  if (std::fabs(a2) < 0.001 && (square || plumb)) {
    RafterEndCutKind = square ? 3 : 4;
    RafterEndCutValue = static_cast<float>(Round3((P(2) - depth) / SinDeg(a2 + pitch)));
    return;
  }
  RafterEndCutKind = 6;
  RafterEndCutAngle1 = static_cast<float>(Round3(pp + pitch));
  RafterEndCutAngle2 = static_cast<float>(Round3(a2 + pitch));
  RafterEndCutLength = static_cast<float>(Round3(P(2) - depth));
}

// The rafter carried over to the free mark on the other side of its profile.
void MirrorRafter() {
  auto& t = ElementTable;
  const int32_t old = CurrentRefRecord, h = CurrentOwnerRecord;
  if (!IsRow(int64_t{old} + 54) || !IsRow(h) || h < 6) return;
  const int32_t found = FreeOppositeProfileMark(old, t.Angle[h] > 0);
  if (found == 0) {
    int32_t none = 0;
    atools1(15, 0, none, 0, 0, 0);
    BuildStartRecord3 = -1001;
    return;
  }
  WorkRecordValue = static_cast<float>(old);
  CurrentRefRecord = found;
  const int32_t side = SideOf(old);
  ProfileSide = side;
  const double b = side == -1 ? t.X2[old + 3] : t.X1[old + 3];
  // The middle between the two marks along the profile.
  const double alpha = t.Angle[old];
  const double c = CosDeg(-alpha), s = SinDeg(-alpha);
  const double m = (c * (t.X1[found] - t.X1[old]) - s * (t.Y1[found] - t.Y1[old])) / 2;
  TakeRafterRefs(h, b, side);
  const bool joined = IsRow(h + 2) && t.Param[h + 1] == 4114 && t.Z1[h + 2] > static_cast<float>(h);
  if (!joined) {
    CutOutlineAt(h - 5, m, side);
    CutOutlineAt(h, m, side);
  }
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const ProfilePanelControls panel = up::ProfilePanel();
  if (panel.Bild6) panel.Bild6->SetVisible(false);
  if (panel.Bild8) panel.Bild8->SetVisible(true);
  ClearSketch();
  DrawProfileToolSketch(1);
  ShowDeleteButton();

  int32_t row = old + 4, mode = 2;
  ToolParamRecordLoadOps(row, mode);
  const RafterRefs refs = TakeRafterRefs(h, b, side);
  TakeEnds(old, b, side);
  const double pitch = std::fabs(t.Angle[h]);
  const double sp = SinDeg(pitch), cp = CosDeg(pitch);
  P(5) = static_cast<float>(Round4(-(sp * (RafterRefX - P(4)) + cp * (RafterRefY + P(3)))));
  if (ToolFlag(ToolFlagsA, 1, 1) < 8)
    P(10) = static_cast<float>(Round4(-(sp * (RafterRefX - P(9)) + cp * (RafterRefY + P(8)))));
  SelectedIndex = -1;
  WallFlag = 0;
  TakeSlots(refs, sp, cp);
  if (!joined) TakeEndCut(h, b, side, pitch);

  // The new mark faces the other way; the tool builds from its own base.
  TakeProfileSideOfMark(found);
  SavedSketchSide = ProfileSide;
  HighlightCurrentElement();
  ClearSketch();
  DrawProfileToolSketch(1);
  int32_t ev = 0, inp = 0;
  float a = 0, bb = 0;
  xtoolnr1(ev, inp, a, bb);
  int32_t none = 0;
  atools1(82, 0, none, 0, 0, 0);
}

// The middle purlin built again on the opposite rafter's mark at the height just built.
void MirrorMiddlePurlin() {
  const float p0 = P(0), p1 = P(1);
  xtoolnr0(3);
  OpenOnMark(WorkLong1);
  P(0) = p0, P(1) = p1;
  ShowDeleteButton();
  const int32_t r = ElementTable.Count - 2;
  if (IsRow(r)) P(6) = -ElementTable.Y1[r];
  SetToolFlag(ToolFlagsA, 1, 5, 3);
  SetToolFlag(ToolFlagsB, 1, 5, -300);
  SetToolFlag(ToolFlagsC, 1, 5, 1050);
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  xtoolnr5(ev, inp, a, b);
}

// The tie run again for the opposite rafter's mark, so that it completes the half tie.
void MirrorTie() {
  float p[5];
  for (int i = 0; i < 5; ++i) p[i] = P(i);
  const int32_t changing = WallFlag;
  SetToolFlag(ToolFlagsA, 0, 4, ProfileToolOptions[0]);
  xtoolnr0(3);
  OpenOnMark(WorkLong1);
  for (int i : {0, 1, 3, 4}) P(i) = p[i];
  ShowDeleteButton();
  if (changing == 0) {
    const int32_t r = ElementTable.Count - 3;
    if (IsRow(r)) P(2) = -ElementTable.Y1[r];
    SetToolFlag(ToolFlagsA, 0, 4, 1);
    SetToolFlag(ToolFlagsB, 0, 4, 300);
    SetToolFlag(ToolFlagsC, 0, 4, 1200);
  } else {
    P(2) = p[2];
  }
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  xtoolnr4(ev, inp, a, b);
}

void RerunProfileMembers() {
  OpCode = 1;
  OpArg1 = static_cast<float>(CurrentRefRecord);
  OpArg2 = 1;
  RoofProfileMemberOps();
}

void TileDivision(bool fromButton) {
  ProfileToolProc tile = ProfileToolProcedure(14);
  if (SelectedIndex == 17) {
    float saved[5];
    for (int i = 0; i < 5; ++i) saved[i] = P(i);
    xtoolnr0(3);
    CurrentRefRecord = WorkLong1;
    TakeProfileSideOfMark(WorkLong1);
    ClearSketch();
    HighlightCurrentElement();
    CurrentOwnerRecord = ElementTable.Owner[WorkLong1];
    DrawProfileToolSketch(1);
    if (fromButton) RerunProfileMembers();
    for (int i = 0; i < 5; ++i) P(i) = saved[i];
    int32_t ev = 0, inp = 0;
    float a = 0, b = 0;
    if (tile) tile(ev, inp, a, b);
    return;
  }
  if (fromButton) RerunProfileMembers();
  int32_t ev = 152, inp = 0;
  float a = 0, b = 0;
  if (tile) tile(ev, inp, a, b);
}

// The opposite rafter's mark as the middle purlin, tie and tile tools found it at their start.
bool HasOppositeMark() {
  const auto& t = ElementTable;
  return IsRow(WorkLong1) && WorkLong1 > 0 && t.Kind[WorkLong1] == ElementKind::ProfileMark &&
         IsRow(int64_t{WorkLong1} + 3);
}

}  // namespace profile_mirror

void TakeProfileSideOfMark(int32_t m) {
  const auto& t = ElementTable;
  if (m <= 0 || !t.IsRef(int64_t{m} + 3)) return;
  if (t.X1[m + 2] != t.X1[m + 3]) {
    ProfileSide = -1;
    ProfileBaseX = t.X2[m + 3];
  } else {
    ProfileSide = 1;
    ProfileBaseX = t.X1[m + 3];
  }
}

int32_t FreeOppositeProfileMark(int32_t mark, bool rises) {
  const auto& t = ElementTable;
  if (!t.IsRef(int64_t{mark} + 3)) return 0;
  int32_t found = 0;
  const float x0 = t.X1[mark + 2];
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t m) {
    if (m == mark || t.Kind[m] != ElementKind::ProfileMark || t.State[m] < -2 || t.Owner[m] != 0 ||
        t.Z1[m] != t.Z1[mark] || !t.IsRef(int64_t{m} + 3))
      return true;
    const bool sideMinus = std::fabs(t.X1[m + 2] - t.X1[m + 3]) > 0.001f;
    const bool sidePlus = std::fabs(t.X1[m + 2] - t.X1[m + 3]) < 0.001f;
    if (rises ? sideMinus && t.X1[m + 2] > x0 + 0.01f : sidePlus && t.X1[m + 2] < x0 - 0.01f) found = m;
    return true;
  });
  return found;
}

int32_t OppositeRafterMark(int32_t h) {
  const auto& t = ElementTable;
  if (h <= 0 || !t.IsRef(h)) return 0;
  int32_t last = 0, category = 0, count = 0;
  Bauteil_such(10, last, category, count);
  if (count <= 1) return 0;
  const bool rises = t.Angle[h] > 0;
  for (int32_t i = 1; i <= std::min<int32_t>(count, 49); ++i) {
    const int32_t r = FoundRecords[static_cast<std::size_t>(i)];
    if (r == h || !t.IsRef(r)) continue;
    const bool meets = rises ? std::fabs(t.X1[r] - t.X2[h]) < 0.0001f && std::fabs(t.Y1[r] - t.Y2[h]) < 0.0001f &&
                                   t.Angle[r] < 0
                             : std::fabs(t.X2[r] - t.X1[h]) < 0.0001f && std::fabs(t.Y2[r] - t.Y1[h]) < 0.0001f &&
                                   t.Angle[r] > 0;
    if (meets) return t.Owner[r];
  }
  return 0;
}

void FindOppositeMemberAtHeight(int32_t category, float top, bool nextRowToo) {
  const auto& t = ElementTable;
  WorkLong2 = WorkLong3 = 0;
  if (WorkLong1 <= 0) return;
  int32_t last = 0, found = 0;
  Bauteil_such(category, last, found, WorkLong2);
  for (int32_t i = 1; i <= std::min<int32_t>(WorkLong2, 49); ++i) {
    const int32_t f = FoundRecords[static_cast<std::size_t>(i)];
    if (!t.IsRef(int64_t{f} + 1)) continue;
    const bool owned = t.Owner[f] == WorkLong1 || (nextRowToo && t.Owner[f + 1] == WorkLong1);
    if (owned && std::fabs(t.Y2[f] + top) < 0.0001f) WorkLong3 = 1;
  }
}

void OfferProfileMirror(bool shown, float left, float top) {
  platform::CommandButton* b = up::ProfilePanel().Command10;
  if (!b) return;
  if (shown) {
    b->SetCaption(UiText[2343]);
    b->SetLeft(left);
    b->SetTop(top);
  }
  b->SetVisible(shown);
}

void AdaptProfileMember(bool fromButton) {
  using namespace profile_mirror;
  if (ProfileTool == 14) {
    if (HasOppositeMark()) TileDivision(fromButton);
    return;
  }
  if (ProfileTool == 1) {
    MirrorRafter();
    return;
  }
  if (ProfileTool == 21) {
    if (ProfileToolProc p = ProfileToolProcedure(21)) {
      int32_t ev = 141, inp = 0;
      float a = 0, b = 0;
      p(ev, inp, a, b);
    }
  } else if (ProfileTool == 17) {
    ProfileTool = 1;
    int32_t none = 0;
    atools1(15, 0, none, 0, 0, 0);
    BuildStartRecord3 = -1001;
  } else if (ProfileTool == 5) {
    if (HasOppositeMark()) MirrorMiddlePurlin();
  } else if (ProfileTool == 4) {
    if (HasOppositeMark()) MirrorTie();
  }
}

}  // namespace vovida
