#include "roof/profile_tools/purlin_tool.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "geometry/base_lines.h"
#include "geometry/line_geometry.h"
#include "geometry/quad_rows.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/zone_rows.h"
#include "platform/controls.h"
#include "roof/profile_support/profile_notch_marks.h"
#include "roof/profile_support/profile_option_slots.h"
#include "roof/profile_support/profile_tool_edit.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/member_lookup.h"
#include "roof/profile_tools/profile_mirror.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/roof_face_ops.h"
#include "roof/upcalls.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_plan_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {

namespace purlin_tool {

enum class Kind { Ridge, Sill, Middle };

struct ToolInfo {
  int32_t tool, category, caption;
};

ToolInfo Info(Kind k) {
  switch (k) {
    case Kind::Ridge: return {2, 20, 209};
    case Kind::Sill: return {3, 30, 211};
    default: return {5, 50, 210};
  }
}

float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }
int32_t& Slot(int s) { return ProfileToolOptions[static_cast<std::size_t>(s)]; }
bool Quiet() { return WorkLong17 == 4712 || ToolBatchRun == 1; }
double PlanX(double xi) { return ProfileBaseX + ProfileSide * xi; }
double Xi(double planX) { return ProfileSide == 1 ? planX - ProfileBaseX : ProfileBaseX - planX; }
int32_t Pair(int32_t first, int32_t second) { return ProfileSide == 1 ? first : second; }

// The active rafter: its top edge row R, reference point, pitch and upper end (profile frame).
struct Rafter {
  int32_t R = 0;
  double xiR = 0, yR = 0, P = 0, xiS = 0, yS = 0, depth = 0;
  bool curved = false;  // positions come from the outline the rafter follows
  bool valid() const { return R > 0; }
  double Top(double xi) const { return -yR + TanDeg(P) * (xi - xiR); }
  double Notch(double xi, double o) const { return Top(xi) - o / CosDeg(P); }
};

Rafter ActiveRafter() {
  Rafter r;
  const auto& t = ElementTable;
  const int32_t R = CurrentOwnerRecord;
  if (R <= 0 || !t.IsRef(R + 2)) return r;
  r.R = R;
  if (ProfileSide == 1) {
    r.xiR = t.X1[R] - ProfileBaseX, r.yR = t.Y1[R], r.P = t.Angle[R], r.xiS = t.X2[R] - ProfileBaseX, r.yS = t.Y2[R];
  } else {
    r.xiR = ProfileBaseX - t.X2[R], r.yR = t.Y2[R], r.P = -t.Angle[R], r.xiS = ProfileBaseX - t.X1[R], r.yS = t.Y1[R];
  }
  const double xi2 = ProfileSide == 1 ? t.X1[R + 2] - ProfileBaseX : ProfileBaseX - t.X2[R + 2];
  const double y2 = ProfileSide == 1 ? t.Y1[R + 2] : t.Y2[R + 2];
  r.depth = CosDeg(r.P) * (y2 - r.yR + TanDeg(r.P) * (xi2 - r.xiR));
  // A curved rafter keeps its depth on the row before its outline ring.
  if (int32_t ring = 0; IsCurvedRafter(R, &ring)) {
    r.curved = true;
    r.depth = t.IsRef(ring - 1) ? t.Angle[ring - 1] : 0;
  }
  return r;
}

// The registers the other tools read of the active rafter.
void TakeRafter(Kind k, const Rafter& r) {
  RafterRefX = static_cast<float>(r.xiR);
  RafterRefY = static_cast<float>(r.yR);
  ProfilePitch = static_cast<float>(r.P);
  if (k == Kind::Middle) ProfileValueJ = static_cast<float>(r.xiS);
  else RafterStartX = static_cast<float>(r.xiS);
  if (k == Kind::Sill) RafterStartY = static_cast<float>(r.yS);
}

// The rafter meeting the active one at its upper end: of the other pitch sign (ridge purlin) or of
// the same sign (middle purlin, a kink).
int32_t Neighbour(bool otherSide) {
  const auto& t = ElementTable;
  const int32_t R = CurrentOwnerRecord;
  if (R <= 0 || !t.IsRef(R)) return 0;
  int32_t last = 0, category = 0, count = 0;
  Bauteil_such(10, last, category, count);
  if (count <= 1) return 0;
  const float aR = t.Angle[R];
  for (int32_t i = 1; i <= std::min<int32_t>(count, 49); ++i) {
    const int32_t F = FoundRecords[static_cast<std::size_t>(i)];
    if (F == R || !t.IsRef(F)) continue;
    const bool meets = aR > 0 ? std::fabs(t.X1[F] - t.X2[R]) < 0.0001f && std::fabs(t.Y1[F] - t.Y2[R]) < 0.0001f
                              : std::fabs(t.X2[F] - t.X1[R]) < 0.0001f && std::fabs(t.Y2[F] - t.Y1[R]) < 0.0001f;
    if (!meets) continue;
    const bool sameSign = (t.Angle[F] > 0) == (aR > 0);
    if (sameSign != otherSide) return F;
  }
  return 0;
}

struct SlotDefault {
  int32_t value;
  float x, y;
};

// Slots 0 and 1 from the saved per-tool state, or their defaults.
void RestoreSlots(Kind k, const Rafter& r) {
  const ToolInfo info = Info(k);
  for (int s = 0; s <= 1; ++s) {
    const auto i = static_cast<std::size_t>(s);
    const bool saved = ToolFlag(ToolFlagsB, s, info.tool) != 0 || ToolFlag(ToolFlagsC, s, info.tool) != 0;
    if (WallFlag != 0 || saved || ProfileReplayFlag == 1) {
      ProfileToolOptions[i] = ToolFlag(ToolFlagsA, s, info.tool);
      ToolOptionLabelX[i] = ToolFlag(ToolFlagsB, s, info.tool);
      ToolOptionLabelY[i] = ToolFlag(ToolFlagsC, s, info.tool);
      ToolOptionCaption1[i] = ProfileOptionCaption1ByTool(s, info.tool);
      ToolOptionCaption2[i] = ProfileOptionCaption2ByTool(s, info.tool);
      // A slot saved without a choice takes the default choice.
      if (ProfileToolOptions[i] != 0) continue;
    }
    SlotDefault d{5, -300, 1050};
    if (s == 1) {
      if (k == Kind::Ridge) d = {10, -300, 1500};
      else if (k == Kind::Sill) d = {1, -500, 1900};
      else {
        d = {1, -300, 1550};
        const auto& t = ElementTable;
        if (r.valid() && ((t.Kind[r.R + 1] == 12) ||
                          (t.Kind[r.R] == 145 && ((IsLiveState(t.State[r.R + 1]) && t.Angle[r.R] > 0) ||
                                                  (t.IsRef(r.R + 3) && IsLiveState(t.State[r.R + 3]) && t.Angle[r.R] < 0)))))
          d = {3, -300, 1050};
      }
    }
    ProfileToolOptions[i] = d.value;
    ToolOptionLabelX[i] = d.x;
    ToolOptionLabelY[i] = d.y;
    ToolOptionCaption1[i] = s == 0 ? UiText[static_cast<std::size_t>(info.caption)] : std::string();
    ToolOptionCaption2[i].clear();
  }
}

// The neighbour rafter found at the start, on the sketch: the other roof side's rafter at the ridge
// (ridge purlin), the rafter above the kink (middle purlin).
void NeighbourSketch(Kind k) {
  if (ProfileRecordReg <= 0 || Quiet()) return;
  if (k == Kind::Ridge) {
    xtools8(0, 1000, 1000, 1500);
    xtools8(0, 400, 1000, 900);
  } else if (k == Kind::Middle) {
    SketchColouredLine(0, 1000, 1000, 500, 15);
    SketchColouredLine(0, 400, 1000, -100, 15);
    xtools8(0, 1000, 1000, 800);
    xtools8(0, 400, 1000, 200);
    xtools8(0, 400, 1000, 1000);
  }
}

// The sketch once the notch offsets are given: the notch point Q1 moved by them, its foot Q2 on
// the sketch rafter (drawn at 26.56 degrees), the picture drawn anew with the marks of the values
// set so far.
void RedrawNotchSketch(Kind k) {
  PurlinSketchNotch& n = PurlinNotchSketch;
  if (P(0) > 0) n.EndX = n.Q1X = static_cast<float>(VbRound(P(4) / P(0) * 600 - 300));
  if (P(1) > 0) n.EndY = n.Q1Y = static_cast<float>(VbRound(1050 + P(5) / P(1) * 950));
  const double c = CosDeg(26.56), sn = SinDeg(26.56);
  n.Q2X = static_cast<float>(VbRound(-525 + c * c * (n.EndX + 300) - c * sn * (n.EndY - 1050)));
  n.Q2Y = static_cast<float>(VbRound(650 - TanDeg(26.56) * (n.Q2X + 525)));
  if (Quiet()) return;
  if (platform::PictureBox* pic = up::ProfilePanel().Bild8) pic->Cls();
  DrawProfileToolSketch(1);
  NeighbourSketch(k);
  const bool sill = k == Kind::Sill;
  SketchPointMarks(500, 1050, 500, sill ? 1700.0f : 2000.0f);
  const float y0 = sill ? 1950.0f : 2250.0f;
  SketchPointMarks(-300, y0, 300, y0);
  SketchPointMarks(-300, 1050, n.EndX, 1050);
  SketchPointMarks(-300, 1050, -300, n.EndY);
  SketchPointMarks(n.Q1X, n.Q1Y, n.Q2X, n.Q2Y);
}

void Start(Kind k, int32_t ev, int32_t& inp, float a) {
  const ProjectMemberDefaultValues& d = ProjectMemberDefaults;
  auto preset = [](int i, float v) {
    if (P(i) == 1000) P(i) = v;
  };
  if (k == Kind::Ridge && d.RidgePurlinHeight < 999) preset(0, d.RidgePurlinWidth), preset(1, d.RidgePurlinHeight);
  if (k == Kind::Middle && d.MiddlePurlinHeight < 999)
    preset(0, d.MiddlePurlinWidth), preset(1, d.MiddlePurlinHeight);
  if (k == Kind::Sill && d.SillHeight < 999) {
    preset(0, d.SillWidth), preset(1, d.SillHeight);
    preset(7, d.SillSetBack);
  }
  if (k == Kind::Ridge) ProfileValueK = 0;
  if (k == Kind::Sill) {
    if (ev == 13 || ev == 36) P(19) = a, P(6) = a;
    if (CurrentOwnerRecord == 0 && ElementTable.IsRef(CurrentRefRecord))
      CurrentOwnerRecord = ElementTable.Owner[CurrentRefRecord];
    const Rafter r = ActiveRafter();
    // The wall's bottom and width are preset unless the caller gave them.
    if (r.valid()) {
      preset(8, -ElementTable.Y1[r.R - 1]);
      TakeRafter(k, r);
    }
    inp = 0;
    const float depth = ProfileDefault(9, 3);
    if (depth != 0) {
      preset(9, depth);
    } else {
      preset(9, ProfileDefaultDepth);
      SetProfileDefault(9, 3, ProfileDefaultDepth);
    }
  }
  ProfileRecordReg = k == Kind::Sill ? 0 : Neighbour(k == Kind::Ridge);
  OppositeRafterFound = ProfileRecordReg > 0 ? 1 : 0;
  NeighbourSketch(k);
  if (k == Kind::Middle) {
    // The mark to mirror the purlin to: the other roof side's, else the rafter's above the kink.
    WorkLong1 = ElementTable.IsRef(ProfileRecordReg) ? ElementTable.Owner[ProfileRecordReg] : 0;
    if (const int32_t other = OppositeRafterMark(CurrentOwnerRecord)) WorkLong1 = other;
  }
  const Rafter r = ActiveRafter();
  PurlinNotchSketch = {};
  RestoreSlots(k, r);
  SelectedIndex = 0;
  if (WallFlag == 0) {
    P(4) = P(5) = 0;
    // The ridge purlin is centred under the ridge by default: distance from the ridge line half
    // its width. Other position rules keep a given value and ask for a missing one (a preset of half
    // the width would stand for a centre, a height or a notch depth the user never gave).
    if (k == Kind::Ridge && Slot(1) == 10) P(6) = 0;
    if (k != Kind::Ridge && ProfileValueC != 0) P(2) = ProfileValueC;
    if (k == Kind::Sill) Slot(1) = 1;
  }
  OpenToolOptionSlots();
}

// The curved rafter's outline moved `o` into the rafter: the height at profile x `xi` (RoofFaceOps code 6)
// or the profile x at height `h` (code 5); false when the outline gives no answer.
bool CurvedHeightAt(double o, double xi, double& h) {
  const float keep = OpCode;
  OpCode = 6;
  OpArg1 = static_cast<float>(o);
  OpArg2 = static_cast<float>(PlanX(xi));
  RoofFaceOps();
  const bool ok = OpArg1 == 0;
  if (ok) h = -OpArg3;
  OpCode = keep;
  return ok;
}
bool CurvedXiAt(double o, double h, double& xi) {
  const float keep = OpCode;
  OpCode = 5;
  OpArg1 = static_cast<float>(o);
  OpArg2 = static_cast<float>(-h);
  RoofFaceOps();
  const bool ok = OpArg1 == 0;
  if (ok) xi = Xi(OpArg3);
  OpCode = keep;
  return ok;
}

// The outer top corner from the position rule of slot 1 (o, w, v: notch depth and offsets).
void Position(Kind k, const Rafter& r) {
  const double o = P(2), w = P(4), v = P(5);
  const bool withRafter = r.valid() && r.P > 0.0001;
  // On a curved rafter the notch line is the outline moved o into the rafter; where the outline
  // gives no answer the straight rafter line stands in.
  auto fromOuterEdge = [&] {
    if (!withRafter) return;
    double h = 0;
    if (r.curved && CurvedHeightAt(o, ProfileValueA + w, h)) ProfileValueB = static_cast<float>(v + h);
    else ProfileValueB = static_cast<float>(v + r.Notch(ProfileValueA + w, o));
  };
  auto fromHeight = [&] {
    if (!withRafter) return;
    double xi = 0;
    if (r.curved && CurvedXiAt(o, ProfileValueB - v, xi)) ProfileValueA = static_cast<float>(xi - w);
    else ProfileValueA = static_cast<float>(r.xiR - w + (ProfileValueB - v + r.yR + o / CosDeg(r.P)) / TanDeg(r.P));
  };
  const int s1 = Slot(1);
  const float p6 = k == Kind::Sill ? P(7) : P(6);
  if (k == Kind::Sill) {
    if (s1 == 1) {
      ProfileValueA = P(6) + P(7);
      fromOuterEdge();
    } else if (s1 == 3 || s1 == 4) {
      ProfileValueB = s1 == 3 ? P(7) : P(7) + P(1);
      fromHeight();
    }
    return;
  }
  const bool neighbourNotch = (k == Kind::Ridge && s1 == 11) || (k == Kind::Middle && s1 == 10);
  const bool fromRidge = (k == Kind::Ridge && s1 == 10) || (k == Kind::Middle && s1 == 11);
  if (s1 == 1 || s1 == 2) {
    ProfileValueA = s1 == 1 ? p6 : k == Kind::Ridge ? p6 - P(0) / 2 : p6 - P(0);
    fromOuterEdge();
  } else if (s1 == 3 || s1 == 4) {
    ProfileValueB = s1 == 3 ? p6 : p6 + P(1);
    fromHeight();
  } else if (fromRidge) {
    ProfileValueA = static_cast<float>(r.xiS - p6);
    fromOuterEdge();
  } else if (neighbourNotch && r.valid() && ElementTable.IsRef(ProfileRecordReg)) {
    const auto& t = ElementTable;
    const double a1 = t.Angle[r.R], a2 = t.Angle[ProfileRecordReg];
    const double ex = a1 > 0 ? t.X2[r.R] : t.X1[r.R];
    const double eh = -(a1 > 0 ? t.Y2[r.R] : t.Y1[r.R]);
    double h1 = eh - o / CosDeg(a1);
    if (k == Kind::Ridge) h1 -= P(0) * std::fabs(TanDeg(a1));
    const double h2 = eh - p6 / CosDeg(a2);
    double x = ex, h = h1;
    int parallel = 0;
    IntersectLines2D(ex, h1, CosDeg(a1), SinDeg(a1), ex, h2, CosDeg(a2), SinDeg(a2), parallel, h, x);
    ProfileValueB = static_cast<float>(h);
    ProfileValueA = static_cast<float>(r.xiR + (ProfileValueB - v + r.yR + o / CosDeg(r.P)) / TanDeg(r.P));
    double hc = 0;
    if (k == Kind::Ridge && r.curved && CurvedHeightAt(o, ProfileValueA + w, hc)) ProfileValueB = static_cast<float>(v + hc);
  }
}

// The notch depth square to the rafter from its top edge to the outer top corner.
double NotchDepthAt(const Rafter& r) {
  if (!r.valid()) return 0;
  const double p = r.P;
  if (Slot(0) == 5) return P(2) - SinDeg(p) * P(4) - CosDeg(p) * P(5);
  return std::fabs(CosDeg(p)) * (-r.yR + std::fabs(TanDeg(p)) * (ProfileValueA - r.xiR) - ProfileValueB);
}

// The curved rafter's answer at the purlin's outer top corner (RoofFaceOps code 7): asked on a curved
// rafter; found when the outline has a segment there. The foot on the outline (plan x, height) and
// the two lengths along the outline (from its first point, to its end).
struct CurvedNotch {
  bool asked = false, found = false;
  double footX = 0, footH = 0, fromFirst = 0, toEnd = 0, pitch = 0;
};

struct DrawRow {
  bool empty = false;
  int32_t kind = 200;
  float z1 = 0, z2 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, angle = 0, sub = 0;
  int32_t state = StateShown;
  int32_t owner = -1;
  bool dimension = false;  // automatic dimensioning places its label once written
};

// The five drawing rows of the block: notch, position, notch label, height mark, section label.
void DrawRows(Kind k, const Rafter& r, double d, const CurvedNotch& c, DrawRow (&rows)[5]) {
  const double xA = PlanX(ProfileValueA), B = ProfileValueB, K = ProfileValueK;
  const double p = c.found ? c.pitch : r.P;
  const float sideP = static_cast<float>(ProfileSide == 1 ? p : -p);
  DrawRow& notch = rows[0];
  if (!r.valid() || d >= K + 0.01) {
    notch.empty = true;
  } else if (c.found) {
    notch = {false, Pair(250, 251), static_cast<float>(ProfileSide == 1 ? c.toEnd : c.fromFirst),
             static_cast<float>(ProfileSide == 1 ? c.fromFirst : c.toEnd), static_cast<float>(c.footX),
             static_cast<float>(c.footH), ProfileBaseX, 1, sideP, 0, StateShown, -1, true};
  } else {
    notch = {false, Pair(204, 205), static_cast<float>((r.xiS - ProfileValueA) / CosDeg(p)),
             static_cast<float>((ProfileValueA - r.xiR) / CosDeg(p)), static_cast<float>(xA),
             static_cast<float>(B + d / CosDeg(p)), 200, 1, sideP, 0, StateShown, -1, true};
  }
  notch.owner = 300;
  rows[1] = {false, Pair(202, 203), static_cast<float>(r.xiS - ProfileValueA), 0, static_cast<float>(xA),
             static_cast<float>(B), ProfileBaseX, 0, static_cast<float>(p), 0, StateShown, -1, false};
  // A curved rafter whose outline gave no answer shows no notch label.
  const bool live = r.valid() && !(c.asked && !c.found) && d < K + 0.01 && std::fabs(d) > 0.0001 &&
                    (c.found || NotchDepth > 998 || std::fabs(K - d - NotchDepth) > 0.001);
  const bool leftSide = (k == Kind::Ridge || k == Kind::Sill) && ProfileSide == 1;
  const float e = live && c.found ? 100.0f : leftSide ? -450.0f : 450.0f;
  rows[2] = {false, 219, static_cast<float>(d), 0, static_cast<float>(xA), static_cast<float>(B),
             e, 0, sideP, 4, live ? StateShown : StateDeleted, -1, false};
  rows[3] = {false, Pair(206, 207), static_cast<float>(B), 0, static_cast<float>(xA), static_cast<float>(B),
             k == Kind::Middle ? 50.0f : 250.0f, 0, 0, 0, StateShown, -1, false};
  rows[4] = {false, Pair(211, 212), P(0), P(1), static_cast<float>(xA), static_cast<float>(B), 0, 0, 0, 0, StateShown,
             -1, false};
}

void WriteDrawRow(const DrawRow& d, int32_t rewriteRow) {
  auto& t = ElementTable;
  int32_t r = rewriteRow;
  float angle = d.angle, style = d.sub;
  if (r == 0) {
    if (d.empty) AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 200, 0);
    else AppendRecord(d.z1, d.z2, d.x1, d.y1, d.x2, d.y2, d.angle, d.sub, static_cast<float>(d.kind), 1);
    r = t.Count;
  } else {
    ChangeRecord(r, d.z1, d.z2, d.x1, d.y1, d.x2, d.y2, angle, style, static_cast<float>(d.kind), d.empty ? 0 : 1);
    if (d.empty) UndoSaveRecord(r);
  }
  if (!d.empty) {
    t.Kind[r] = d.kind;
    t.State[r] = d.state;
  }
  if (d.owner >= 0) t.Owner[r] = d.owner;
  if (d.dimension && !d.empty) DimensionOps(t.Angle[r], r, 80);
}

// The four wall lines under a sill (profile frame: xi of the outer face, heights upward).
struct WallLine {
  double x1, h1, x2, h2;
};
void SillWall(std::array<WallLine, 4>& w) {
  const double xW = P(6), p9 = P(9), p8 = P(8), b = ProfileValueB - P(1);
  if (Slot(1) == 1 && p8 < b) {
    w = {WallLine{xW, p8 - 0.1, xW, b}, {xW, b, xW + p9, b}, {xW, p8, xW + p9 + 0.2, p8}, {xW + p9, b, xW + p9, p8}};
  } else {
    w = {WallLine{xW, b - 0.1, xW, b}, {xW, b, xW + p9, b}, {xW + p9, b, xW + p9, b - 0.1}, {xW + p9, b, xW + p9, b - 0.1}};
  }
}

// Appends or rewrites the member's block; returns its head row.
int32_t WriteBlock(Kind k, const Rafter& r, double d, const CurvedNotch& c) {
  auto& t = ElementTable;
  const ToolInfo info = Info(k);
  DrawRow rows[5];
  DrawRows(k, r, d, c, rows);
  const double A = ProfileValueA, B = ProfileValueB, w = P(0), h = P(1);
  const double xA = PlanX(A), xB = PlanX(A + w);
  const bool sill = k == Kind::Sill;
  std::array<WallLine, 4> wall{};
  if (sill) SillWall(wall);
  const auto y = [](double height) { return 0.0 - height; };
  int32_t H = 0;
  if (WallFlag == 0) {
    int32_t row = 0, mode = 3;
    ToolParamRecordStoreOps(row, mode);
    if (sill) {
      if (std::fabs(P(7)) > 0.0001) {
        const double top = r.valid() ? r.Top(P(6)) : B;
        AppendRecord(static_cast<float>(std::fabs(r.xiS - P(6))), 0, static_cast<float>(PlanX(P(6))),
                     static_cast<float>(top - 0.2), ProfileBaseX, 0, 0, 8, 202, 1);
      } else {
        AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 200, 0);
        t.State[t.Count] = StateDeleted;
      }
    }
    for (const DrawRow& dr : rows) WriteDrawRow(dr, 0);
    PointInSegmentAxes(xA, y(B - h), xA, y(B), xB, y(B), xB, y(B - h), 145, 2003, 0);
    H = t.Count - 3;
    if (sill && DormerMode < 1) {
      for (int i = 0; i < 4; ++i) {
        const WallLine& l = wall[static_cast<std::size_t>(i)];
        EditStepOps(PlanX(l.x1), y(l.h1), PlanX(l.x2), y(l.h2), 0, 110, 0, i < 3 ? 0 : -2);
        if (P(9) < 0.01f) t.State[t.Count] = StateDeleted;
      }
    }
  } else {
    H = WallLoopIndex;
    if (!t.IsRef(H - 7) || !t.IsRef(H + 3)) return 0;
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
    int32_t row = H - 7, mode = 4;
    if (sill && t.IsRef(H - 8) && t.Kind[H - 8] == 256 && t.Ref[H - 8] == 1773) row = H - 8;
    ToolParamRecordStoreOps(row, mode);
    for (int i = 0; i < 5; ++i) WriteDrawRow(rows[i], H - 5 + i);
    OrientPointsToSegment(H, xA, y(B - h), xA, y(B), xB, y(B), xB, y(B - h), 145, 2003);
    if (sill && DormerMode < 1 && t.IsRef(H + 7)) {
      for (int i = 0; i < 4; ++i) {
        const WallLine& l = wall[static_cast<std::size_t>(i)];
        float x2 = static_cast<float>(PlanX(l.x2)), y2 = static_cast<float>(y(l.h2)), kind = 110;
        ChangeRecordLine(H + 4 + i, static_cast<float>(PlanX(l.x1)), static_cast<float>(y(l.h1)), x2, y2, 0, kind,
                         -100);
        if (P(9) < 0.01f) t.State[H + 4 + i] = StateDeleted;
      }
    }
  }
  t.Param[H] = info.category;
  t.Z2[H] = 0;
  PurlinBlockRecord = H;
  // The rafters of other profiles that sit on the member get their notch marks.
  OpCode = 1;
  OpArg1 = static_cast<float>(H);
  ProfileEditRefreshOps();
  return H;
}

// A changed purlin carried over to its copy in the roof plan.
void CarryToPlan(int32_t H) {
  if (WallFlag != 1 || SkipProfileUpdateFlag != 0) return;
  if (const int32_t F = FindOldOutlineRow(H)) {
    OpCode = static_cast<float>(F);
    ApplyProfileToolEdit(H, 0, 0, 3);
  }
}

// The mirror button after a new middle purlin, unless the other side already has one at this height.
void OfferMirror() {
  const auto& t = ElementTable;
  FindOppositeMemberAtHeight(50, ProfileValueB, false);
  OfferProfileMirror(WorkLong1 > 0 && SelectedIndex == 9 && t.Count < PurlinBlockRecord + 4 && WorkLong3 == 0 &&
                         DormerMode == 0 && WallFlag == 0,
                     360, 330);
}

// Operation 7 of the curved rafter at the outer top corner: on an answer the notch depth is the
// corner's distance from the outline and the pitch the outline's there.
CurvedNotch AskCurvedNotch(const Rafter& r, double& d) {
  CurvedNotch c;
  if (!r.valid() || !r.curved) return c;
  c.asked = true;
  const float keep = OpCode;
  OpCode = 7;
  OpArg1 = static_cast<float>(PlanX(ProfileValueA));
  OpArg2 = -ProfileValueB;
  RoofFaceOps();
  if (OpArg1 == 0) {
    c.found = true;
    d = OpArg6;
    c.pitch = ProfileSide == 1 ? OpArg7 - 90.0 : 90.0 - OpArg7;
    ProfilePitch = static_cast<float>(c.pitch);
    c.footX = OpArg2, c.footH = -OpArg3, c.fromFirst = OpArg4, c.toEnd = OpArg5;
  }
  OpCode = keep;
  return c;
}

void Build(Kind k, const Rafter& r) {
  ProfileValueK = P(10);
  double d = NotchDepthAt(r);
  const CurvedNotch c = AskCurvedNotch(r, d);
  const int32_t H = WriteBlock(k, r, d, c);
  if (H == 0) return;
  CarryToPlan(H);
  SkipProfileUpdateFlag = 0;
  const int32_t done = k == Kind::Sill ? 11 : 9;
  if (ToolBatchRun == 1) {
    if (k == Kind::Ridge) SelectedIndex = 9;
    return;
  }
  SelectedIndex = done;
  // The automatic dimension chains of the profile follow the member.
  float y1 = 0, y2 = 0;
  OpCode = 1;
  up::RegenerateElementDimensions(y1, y2);
  if (Quiet()) return;
  if (k == Kind::Middle) OfferMirror();
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  RedrawProfileInPlace();
  if (k != Kind::Middle) FocusDrawingWindow(1);
}

void Run(Kind k, int32_t& ev, int32_t& inp, float& a) {
  const ToolInfo info = Info(k);
  int32_t& s = SelectedIndex;
  if (s == -1) Start(k, ev, inp, a);
  Rafter r = ActiveRafter();
  const bool sill = k == Kind::Sill;
  if (s == 0) {
    const float y = sill ? 1950.0f : 2250.0f;
    xtoolin(0, 0, 900, UiText[545], 0, s, inp, -300, y, 300, y, 0, sill ? 1830.0f : 2100.0f, 0.3f, 1, 0, 0);
    if (s == 1) {
      if (k == Kind::Ridge && P(6) == 0) P(6) = r.valid() ? P(0) / 2 : 1000;
      if (sill && P(20) == 1000 && WallFlag == 0) {
        P(6) = static_cast<float>(Xi(P(19) < 999 ? P(19) : ProfileBaseX));
        P(20) = 0;
      }
    }
  }
  if (s == 1) {
    const bool middle = k == Kind::Middle;
    xtoolin(0, 0, 900, UiText[546], 1, s, inp, 500, 1050, 500, sill ? 1700.0f : 2000.0f, 500,
            sill ? 1300.0f : 1500.0f, middle ? 0.7f : 0.3f, middle ? 1.5f : 1.0f, 0, 0);
    if (s == 2) {
      if (!sill) TakeRafter(k, r);
      if (P(2) == 1000 && NotchDepth < 998 && r.valid()) {
        P(2) = static_cast<float>(r.depth - NotchDepth);
        ProfileValueK = P(2) + NotchDepth;
      } else {
        ProfileValueK = static_cast<float>(r.depth);
      }
      P(10) = ProfileValueK;
      if (!r.valid()) s = 5;
    }
  }
  if (s == 2) {
    CurrentOptionSlot = 0;
    SketchClickToTool = 1;
    if (!Quiet()) DrawProfileToolSketch(2);
    const PurlinSketchNotch& n = PurlinNotchSketch;
    if (Slot(0) == 5)
      xtoolin(3000, 0, 900, UiText[547], 2, s, inp, n.Q1X, n.Q1Y, n.Q2X, n.Q2Y, -300, 700, 0.3f, 1, 0, 0);
    else xtoolin1(ToolOptionLabelX[0], ToolOptionLabelY[0], 2, s, inp, 1);
    if (s == 3) {
      if (Slot(0) == 6 || Slot(0) == 7) ProfileValueB = P(2);
      else if (Slot(0) == 8 || Slot(0) == 9) ProfileValueB = P(2) + P(1);
      if (Slot(0) == 5) s = 4;
      SketchClickToTool = 0;
    }
  }
  if (s == 3) {
    xtoolin2(ToolOptionLabelX[0], ToolOptionLabelY[0], 3, s, inp, sill ? 0 : 1);
    if (s == 3) {
      const bool centre = Slot(0) == 7 || Slot(0) == 9;
      ProfileParamPrompt = UiText[sill ? (centre ? 561 : 3139) : (centre ? 548 : 571)];
    } else if (s == 4) {
      const bool centre = Slot(0) == 7 || Slot(0) == 9;
      ProfileValueA = centre ? (k == Kind::Ridge ? P(3) - P(0) / 2 : P(3) - P(0)) : P(3);
      if (sill) s = 8;
      else if (k == Kind::Middle || WallFlag == 0) s = 8;
    }
  }
  if (s == 4) {
    const float ex = std::max(PurlinNotchSketch.EndX, -150.0f);
    xtoolin(0, 0, 900, UiText[549], 4, s, inp, -300, 1050, ex, 1050, -50, 900, 0.3f, 1, 0, 0);
  }
  if (s == 5) {
    const bool ridge = k == Kind::Ridge;
    const float ey = std::max(PurlinNotchSketch.EndY, 1200.0f);
    xtoolin(0, 0, 900, UiText[550], 5, s, inp, -300, 1050, -300, ey, -400, 1050, ridge ? 0.5f : 0.3f,
            ridge ? 1.5f : 1.0f, 0, 0);
  }
  if (s == 6) {
    if (r.valid()) RedrawNotchSketch(k);
    CurrentOptionSlot = 1;
    SketchClickToTool = 1;
    if (!Quiet()) DrawProfileToolSketch(2);
    if (sill) {
      if (r.valid()) s = 7;
    } else {
      const int s1 = Slot(1);
      if (s1 == 1 || s1 == 2) {
        xtoolin2(ToolOptionLabelX[1], ToolOptionLabelY[1], 6, s, inp, 1);
        if (s == 6) ProfileParamPrompt = UiText[s1 == 1 ? (k == Kind::Ridge ? 551 : 571) : (k == Kind::Ridge ? 3137 : 548)];
      } else if (s1 == 3 || s1 == 4) {
        xtoolin1(ToolOptionLabelX[1], ToolOptionLabelY[1], 6, s, inp, 0);
        if (s == 6)
          ProfileParamPrompt = UiText[k == Kind::Ridge ? (s1 == 3 ? 552 : 3138) : (s1 == 3 ? 572 : 3142)];
      } else if ((k == Kind::Ridge && s1 == 10) || (k == Kind::Middle && s1 == 10) || (k == Kind::Ridge && s1 == 11)) {
        const bool obholz = !(k == Kind::Ridge && s1 == 10);
        xtoolin(3000, 0, 900, UiText[obholz ? 547 : 553], 6, s, inp, -300, 1300, 0, 1300, -100, 1350, 0.3f, 1, 0, 0);
      } else if (k == Kind::Middle && s1 == 11) {
        xtoolin(3000, 0, 900, UiText[570], 6, s, inp, ToolOptionLabelX[1], ToolOptionLabelY[1], 1500, 1300, 1000, 1050,
                10, 30, 0, 0);
      }
      if (s == 7) {
        SketchClickToTool = 0;
        Position(k, r);
        s = 8;
      }
    }
  }
  if (sill && s == 7) {
    const int s1 = Slot(1);
    if (s1 <= 2) {
      xtoolin(3000, 0, 900, UiText[562], 7, s, inp, -300, 1500, -500, 1500, -400, 1450, 0.3f, 1, -0.3f, -10);
      if (s == 7 && s1 == 1) ProfileParamPrompt = UiText[563];
    } else {
      xtoolin1(ToolOptionLabelX[1], ToolOptionLabelY[1], 7, s, inp, 0);
      if (s == 7) ProfileParamPrompt = UiText[s1 == 3 ? 564 : 3140];
    }
    if (s == 8) Position(k, r);
  }
  if (sill && s == 8) {
    xtoolin1(1300, 2200, 8, s, inp, 0);
    if (s == 8) ProfileParamPrompt = UiText[565];
  }
  if (sill && s == 9)
    xtoolin(0, 0, 1250, UiText[491], 9, s, inp, -500, 2250, 650, 2250, 0, 2150, 1, 2, -0.0001f, -0.0001f);
  if ((!sill && s == 8) || (sill && s == 10)) Build(k, r);
  (void)info;
}

}  // namespace purlin_tool

void xtoolnr2(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)b;
  purlin_tool::Run(purlin_tool::Kind::Ridge, ev_nr, inp_nr, a);
}
void xtoolnr3(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)b;
  purlin_tool::Run(purlin_tool::Kind::Sill, ev_nr, inp_nr, a);
}
void xtoolnr5(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)b;
  purlin_tool::Run(purlin_tool::Kind::Middle, ev_nr, inp_nr, a);
}

}  // namespace vovida
