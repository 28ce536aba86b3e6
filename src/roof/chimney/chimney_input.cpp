#include "roof/chimney/chimney_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/buffer_drawing.h"
#include "drawing/chain_walk.h"
#include "drawing/profile_marks.h"
#include "drawing/view_redraw.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/controls.h"
#include "roof/chimney/chimney_build.h"
#include "roof/chimney/chimney_panel.h"
#include "roof/chimney/rafter_trimmer_plan.h"
#include "roof/upcalls.h"
#include "state/chimney_panel_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/marker_state.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"

namespace vovida {

AxisFrame::AxisFrame(double angle) : c(CosDeg(angle)), s(SinDeg(angle)) {}

bool IsChimneyHead(int32_t head) {
  const auto& t = ElementTable;
  return RowsExist(head, 17) && IsLiveState(t.State[head]) && t.Kind[head] == 120 && t.Kind[head + 1] == -1;
}

ChimneyExtent ChimneyExtentIn(int32_t head, const AxisFrame& f) {
  ChimneyExtent e;
  if (!RowsExist(head, 6)) return e;
  const auto& t = ElementTable;
  const std::array<std::pair<double, double>, 4> corners{{{t.X1[head], t.Y1[head]},
                                                          {t.X2[head + 4], t.Y2[head + 4]},
                                                          {t.X1[head + 6], t.Y1[head + 6]},
                                                          {t.X2[head + 2], t.Y2[head + 2]}}};
  e.w = e.h = 1e30;
  e.v = e.o = -1e30;
  for (const auto& [x, y] : corners) {
    const double al = f.Along(x, y), ac = f.Across(x, y);
    e.w = std::min(e.w, al), e.v = std::max(e.v, al);
    e.h = std::min(e.h, ac), e.o = std::max(e.o, ac);
  }
  return e;
}

int ChimneyItemText(int item) {
  switch (item) {
    case 2: return 124;
    case 3: return 125;
    case 4: return 126;
    default: return 26;
  }
}

namespace chimney_input {

float& Field(int i) { return PostChimneyFieldValues[static_cast<std::size_t>(i)]; }
bool Given(int i) { return Field(i) < FieldNotGiven; }

bool Ticked(platform::CheckBox* box) { return box && box->Value() == 1; }

// Sets a check box of the panel while its click is held off.
void SetBox(platform::CheckBox* box, int16_t value) {
  if (!box) return;
  WorkLong11 = 4711;
  box->SetValue(value);
  WorkLong11 = 0;
}

void ClearTrimmerPicture() {
  if (platform::PictureBox* p = up::ChimneyPanel().Bild4) p->Cls();
}

bool ChimneyItemChosen() { return ChimneyPanelItem <= 1; }

// A member of the floor plan to fit against: its head row, its sides across (j < k) and its axis.
struct Member {
  int32_t head = 0;
  double j = 0, k = 0, a0 = 0, a1 = 0;
};

Member Read(int32_t c, const AxisFrame& f) {
  const auto& t = ElementTable;
  Member m;
  m.head = c;
  const double q1 = f.Across(t.X1[c], t.Y1[c]), q2 = f.Across(t.X1[c + 2], t.Y1[c + 2]);
  m.j = std::min(q1, q2), m.k = std::max(q1, q2);
  const double p1 = f.Along(t.X1[c], t.Y1[c]), p2 = f.Along(t.X2[c], t.Y2[c]);
  m.a0 = std::min(p1, p2), m.a1 = std::max(p1, p2);
  return m;
}

// A shown member head of kind `kind` followed by its first edge row.
bool IsMemberOfKind(int32_t c, int32_t kind) {
  const auto& t = ElementTable;
  return RowsExist(c, 3) && t.State[c] > 0 && t.Kind[c] == kind && t.Kind[c + 1] == -1;
}

// A rafter of the roof face of profile mark `mark`.
bool IsFaceRafter(int32_t c, int32_t mark) {
  const auto& t = ElementTable;
  return RowsExist(c - 3, 6) && IsMemberOfKind(c, 10) && t.Owner[c] == mark && std::fabs(t.Z2[c - 3]) < 0.001f &&
         (t.Kind[c - 1] == 245 || t.Kind[c - 1] == 244);
}

template <class Fn>
void WalkFloorPlanMembers(Fn fn) {
  WalkMemberRows(2, WalkChainOnly, [&](int32_t row) {
    fn(row);
    return true;
  });
}

// The nearest neighbours right and left of the extent across h..o with the side distances.
struct Gaps {
  double right = 100, left = -100;
  int32_t rightRow = 0, leftRow = 0;
  // Returns 1 when m became the right neighbour, 2 the left one (3 both), 0 neither.
  int Offer(const Member& m, const ChimneyExtent& e, double dl, double dr) {
    int changed = 0;
    const double g = m.j - (e.o + dr);
    if (g > -0.001 && g < right) right = g, rightRow = m.head, changed |= 1;
    const double f = m.k - (e.h - dl);
    if (f < 0.001 && f > left) left = f, leftRow = m.head, changed |= 2;
    return changed;
  }
};

void CopySection(int32_t c, bool trimmerWidth) {
  const auto& t = ElementTable;
  Field(2) = Field(4) = t.Z1[c - 2];
  if (trimmerWidth) Field(7) = t.Z1[c - 2];
  Field(3) = t.Z2[c - 2];
}

// Narrows the side piece widths to the gaps found; a side piece without room is switched off.
void NarrowSidePieces(const Gaps& g) {
  const ChimneyPanelControls p = up::ChimneyPanel();
  if (g.right < Field(2) - 0.001) {
    if (g.right > 0.04) Field(2) = static_cast<float>(g.right);
    SetBox(p.chkRb, 0);
  }
  const double left = -g.left;
  if (left < Field(4) - 0.001) {
    if (left > 0.04) Field(4) = static_cast<float>(left);
    SetBox(p.chkLb, 0);
  }
}

// ---- operation 5 and 7: the chimney ----

void NewestChimney() {
  WalkMemberRows(2, WalkChainOnly, [](int32_t row) {
    if (IsChimneyHead(row)) {
      WorkLong4 = row;
      return false;
    }
    return true;
  });
}

void RoofFaceOfChimney();

void PickedChimney() {
  if (ChimneyItemChosen()) return;
  const int32_t row = WorkLong18;
  if (!IsChimneyHead(row)) return;
  WorkLong4 = row;
  ClearTrimmerPicture();
  if (ChimneyPanelItem == 2) RoofFaceOfChimney();
  else ChimneyType = 0;
  PostChimneyPanelStep = -1;
  ChimneyPostPanelEvent(0, 0);
}

// ---- operation 6: the roof face that holds the chimney ----

struct RayCount {
  int right = 0, left = 0, up = 0, down = 0;
  bool onLine = false;
};

bool Odd(int n) { return std::fabs(n / 2.0) - std::floor(std::fabs(n / 2.0)) > 0.4; }

// Counts the crossings of the four rays from (cx, cy) with the listed face lines; a line through
// the centre ends the count. Lines may store their ends in either order.
RayCount CountRays(const std::vector<int32_t>& lines, double cx, double cy) {
  const auto& t = ElementTable;
  RayCount r;
  for (int32_t n : lines) {
    const double x1 = t.X1[n], y1 = t.Y1[n], x2 = t.X2[n], y2 = t.Y2[n];
    const double xl = std::min(x1, x2), xh = std::max(x1, x2), yl = std::min(y1, y2), yh = std::max(y1, y2);
    if (std::fabs(y1 - y2) < 0.01) {
      if (xl < cx + 0.01 && xh > cx - 0.01 && std::fabs(y1 - cy) < 0.01) return r.onLine = true, r;
    } else if (cy > yl && cy < yh) {
      const double x = std::fabs(x1 - x2) < 0.001 ? x1 : x1 - (x1 - x2) * (y1 - cy) / (y1 - y2);
      if (std::fabs(x - cx) < 0.01) return r.onLine = true, r;
      if (x > cx) ++r.right;
      else ++r.left;
    }
    if (std::fabs(x1 - x2) < 0.01) {
      if (std::fabs(x1 - cx) < 0.01 && cy > yl - 0.01 && cy < yh + 0.01) return r.onLine = true, r;
    } else if (cx > xl && cx < xh) {
      const double y = std::fabs(y1 - y2) < 0.001 ? y1 : y1 - (y1 - y2) * (x1 - cx) / (x1 - x2);
      if (std::fabs(y - cy) < 0.01) return r.onLine = true, r;
      if (y > cy) ++r.up;
      else ++r.down;
    }
  }
  return r;
}

void RoofFaceOfChimney() {
  if (ChimneyItemChosen()) return;
  const int32_t H = WorkLong4;
  if (!RowsExist(H, 6)) return;
  const auto& t = ElementTable;
  const double cx = (t.X1[H + 1] + t.X2[H + 5]) / 2.0, cy = (t.Y1[H + 1] + t.Y2[H + 5]) / 2.0;
  std::vector<int32_t> lines;
  const int32_t first = OverlayTable.LineChainFirst[1];
  int32_t n = OverlayTable.LineChainLast[1];
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(n); ++steps) {
    if (t.Kind[n] == ElementKind::ProfileMark && IsLiveState(t.State[n])) {
      lines.clear();
      WalkMemberRows(2, WalkUpperZone, [&](int32_t row) {
        if (t.Kind[row] >= 5 && t.Kind[row] <= 8 && IsLiveState(t.State[row]) && t.Owner[row] == n) lines.push_back(row);
        return true;
      });
      // The scratch list of the lines found, as the plan's mark column.
      for (std::size_t i = 0; i < lines.size() && static_cast<int64_t>(i + 1) <= t.Capacity; ++i)
        ElementTable.Mark[static_cast<int32_t>(i + 1)] = lines[i];
      const RayCount r = CountRays(lines, cx, cy);
      if (Odd(r.right) && Odd(r.left) && Odd(r.up) && Odd(r.down)) {
        CurrentRefRecord = n;
        break;
      }
    }
    if (n == first) break;
    n = t.Link[n];
  }
  WorkLong1 = CurrentRefRecord;
  ChimneyType = 32;
  DrawProfileMarks();
  RedrawView(1);
}

// ---- operation 17: the rafter trimmer fitted to the rafters of the roof face ----

void Preview();

void FitRafterTrimmer() {
  if (ChimneyItemChosen()) return;
  ClearTrimmerPicture();
  PostChimneyPanelStep = 0;
  WorkLong1 = CurrentRefRecord;
  const ChimneyPanelControls p = up::ChimneyPanel();
  SetBox(p.chkRb, 1);
  SetBox(p.chkLb, 1);
  FitRafterTrimmerToFace();
  Preview();
  ChimneyPostPanelEvent(0, 0);
  if (ChimneyPanelItem == 2) DrawProfileMarks();
  else ChimneyType = 0;
}

// ---- operations 23 to 25: ties and beams ----

struct TrimmerFields {
  int left, right, front, back;
};
TrimmerFields FieldsOf(int32_t kind) { return kind == 70 ? TrimmerFields{12, 13, 14, 15} : TrimmerFields{8, 9, 10, 11}; }

void MemberOverChimney(int32_t kind) {
  WorkLong7 = 0;
  const int32_t H = WorkLong4;
  if (!RowsExist(H, 6)) return;
  const auto& t = ElementTable;
  const TrimmerFields fl = FieldsOf(kind);
  double m1 = 0.049, m2 = 0.049;
  if (Given(fl.right)) m2 = Field(fl.right) - 0.01;
  if (Given(fl.left)) m1 = Field(fl.left) - 0.01;
  const double cx = (t.X1[H] + t.X1[H + 6]) / 2.0, cy = (t.Y1[H] + t.Y1[H + 6]) / 2.0;
  double best = -1000, bestDistance = 1e30;
  WalkFloorPlanMembers([&](int32_t c) {
    if (!IsMemberOfKind(c, kind)) return;
    const AxisFrame f(t.Angle[c]);
    const Member m = Read(c, f);
    const double C = f.Across(cx, cy), mid = (m.j + m.k) / 2;
    if (std::fabs(C - mid) >= 1.2) return;
    const ChimneyExtent e = ChimneyExtentIn(H, f);
    if (!(m.j < e.o + m1 && m.k > e.h - m2)) return;
    const double p1 = f.Along(t.X1[H], t.Y1[H]), p2 = f.Along(t.X2[H + 6], t.Y2[H + 6]);
    if (m.a1 < std::min(p1, p2) || m.a0 > std::max(p1, p2)) return;
    const double level = t.Z1[c], distance = std::fabs(mid - C);
    if (level > best + 0.001 || (std::fabs(level - best) <= 0.001 && distance < bestDistance)) {
      best = level;
      bestDistance = distance;
      WorkLong7 = c;
    }
  });
}

// The members of the kind beside the reference member WorkLong7 (same direction and level).
template <class Fn>
void WalkAlongside(int32_t kind, Fn fn) {
  const auto& t = ElementTable;
  const int32_t R = WorkLong7;
  WalkFloorPlanMembers([&](int32_t c) {
    if (!IsMemberOfKind(c, kind)) return;
    if (std::fabs(t.Angle[c] - t.Angle[R]) >= 0.0001f || std::fabs(t.Z1[c] - t.Z1[R]) >= 0.01f) return;
    fn(c);
  });
}

void FitMemberTrimmer(int32_t kind) {
  const int32_t H = WorkLong4, R = WorkLong7;
  if (H <= 0 || R <= 0 || !ElementTable.IsRef(R)) return;
  const TrimmerFields fl = FieldsOf(kind);
  const AxisFrame f(ElementTable.Angle[R]);
  const ChimneyExtent e = ChimneyExtentIn(H, f);
  Gaps g;
  WalkAlongside(kind, [&](int32_t c) {
    if (g.Offer(Read(c, f), e, Field(fl.left), Field(fl.right)) != 0) CopySection(c, true);
  });
  if (Given(fl.left) && Given(fl.right)) NarrowSidePieces(g);
}

// ---- operation 301: the preview ----

struct PreviewBuffer {
  void Add(double x1, double y1, double x2, double y2, int32_t style) {
    if (HighlightCount >= HighlightSlots) return;
    ++HighlightCount;
    AddHighlightSegment(HighlightCount, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                        static_cast<float>(y2), HighlightCount, style);
  }
  // The four sides of a box given by along and across ranges in a frame.
  void Box(const AxisFrame& f, double a0, double a1, double q0, double q1) {
    const double al[4] = {a0, a0, a1, a1}, ac[4] = {q0, q1, q1, q0};
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      Add(f.X(al[i], ac[i]), f.Y(al[i], ac[i]), f.X(al[j], ac[j]), f.Y(al[j], ac[j]), 9);
    }
  }
  // The two long sides (along the frame) of a box.
  void LongSides(const AxisFrame& f, double a0, double a1, double q0, double q1) {
    Add(f.X(a0, q0), f.Y(a0, q0), f.X(a1, q0), f.Y(a1, q0), 9);
    Add(f.X(a0, q1), f.Y(a0, q1), f.X(a1, q1), f.Y(a1, q1), 9);
  }
};

void PreviewChimney(PreviewBuffer& b) {
  const double D = DimensionValues[static_cast<std::size_t>(std::clamp(FreeClickOn, 0, 20))];
  const double c = CosDeg(D), s = SinDeg(D), side = ToolSide;
  auto X = [&](double lx, double ly) { return SnapX + lx * c + side * ly * s; };
  auto Y = [&](double lx, double ly) { return SnapY - lx * s + side * ly * c; };
  auto rect = [&](double u0, double v0, double u1, double v1) {
    const double u[4] = {u0, u0, u1, u1}, v[4] = {v0, v1, v1, v0};
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      b.Add(X(u[i], v[i]), Y(u[i], v[i]), X(u[j], v[j]), Y(u[j], v[j]), 1);
    }
  };
  const float W = Field(0), T = Field(1);
  rect(0, 0, W, -T);
  if (W > 0.2f && T > 0.2f) {
    if (W > 1.5f * T) {
      rect(0.07, -0.07, W / 2 - 0.035, 0.07 - T);
      rect(W / 2 + 0.035, -0.07, W - 0.07, 0.07 - T);
    } else {
      rect(0.07, -0.07, W - 0.07, 0.07 - T);
    }
  }
  DrawHighlightSegments();
  HighlightCount = 0;
}

// Gaps beyond 1.5 m count as no neighbour: the trimmer ends at the side piece's outer face.
void LimitGaps(Gaps& g) {
  if (g.right > 1.5) g.right = Field(2);
  if (g.left < -1.5) g.left = -Field(4);
}

void PreviewRafterTrimmer(PreviewBuffer& b, int32_t H) {
  const int32_t M = WorkLong1;
  if (!RowsExist(M, 3)) return;
  const auto& t = ElementTable;
  const AxisFrame f(t.Angle[M]);
  ChimneyExtent e = ChimneyExtentIn(H, f);
  Gaps g;
  const double dl = Field(5), dr = Field(6);
  WalkFloorPlanMembers([&](int32_t c) {
    if (!IsFaceRafter(c, M)) return;
    const Member m = Read(c, f);
    if (m.a1 < e.w - 0.07 || m.a0 > e.v + 0.07) return;
    g.Offer(m, e, dl, dr);
  });
  LimitGaps(g);
  const double tl = dl - g.left, u = g.right + dr;
  if (!(std::fabs(tl) < 2 && std::fabs(u) < 2)) return;
  b.Box(f, e.w - 0.17, e.w - 0.07, e.h - tl, e.o + u);
  // The back trimmer only where the chimney stays 0.1 below the ridge.
  const int32_t L = t.Owner[M];
  double ridge = 0;
  if (t.IsRef(L)) ridge = t.Angle[L] > 0 ? t.X2[L] - t.X2[M + 3] : t.X1[M + 3] - t.X1[L];
  const double Pm = f.Along(t.X1[M], -t.Y1[M]);
  if (e.v - Pm + 0.1 < ridge) b.Box(f, e.v + 0.07, e.v + 0.17, e.h - tl, e.o + u);
  else e.v = ridge + Pm - 0.07;
  const ChimneyPanelControls p = up::ChimneyPanel();
  if (Ticked(p.chkLb)) b.LongSides(f, e.w - 0.07, e.v + 0.07, e.h - dl - Field(4), e.h - dl);
  if (Ticked(p.chkRb)) b.LongSides(f, e.w - 0.07, e.v + 0.07, e.o + dr, e.o + dr + Field(2));
}

void PreviewMemberTrimmer(PreviewBuffer& b, int32_t H, int32_t kind) {
  const int32_t R = WorkLong7;
  if (!RowsExist(R, 3)) return;
  const TrimmerFields fl = FieldsOf(kind);
  const AxisFrame f(ElementTable.Angle[R]);
  const ChimneyExtent e = ChimneyExtentIn(H, f);
  const double dl = Field(fl.left), dr = Field(fl.right);
  Gaps g;
  WalkAlongside(kind, [&](int32_t c) {
    const Member m = Read(c, f);
    if (m.a1 < e.w || m.a0 > e.v) return;
    g.Offer(m, e, dl, dr);
  });
  LimitGaps(g);
  const double tl = dl - g.left, u = g.right + dr;
  if (!(std::fabs(tl) < 2 && std::fabs(u) < 2)) return;
  const double depth = kind == 70 ? 0.17 : 0.13;
  const double a = Given(fl.front) ? Field(fl.front) : 0.07, bk = Given(fl.back) ? Field(fl.back) : 0.07;
  const double farA = Given(fl.front) ? a + Field(7) : depth, farB = Given(fl.back) ? bk + Field(7) : depth;
  const ChimneyPanelControls p = up::ChimneyPanel();
  if (Ticked(p.chkS)) b.Box(f, e.w - farA, e.w - a, e.h - tl, e.o + u);
  if (Ticked(p.chkSt)) b.Box(f, e.v + bk, e.v + farB, e.h - tl, e.o + u);
  if (Ticked(p.chkLb)) b.LongSides(f, e.w - a, e.v + bk, e.h - dl - Field(4), e.h - dl);
  if (Ticked(p.chkRb)) b.LongSides(f, e.w - a, e.v + bk, e.o + dr, e.o + dr + Field(2));
}

void Preview() {
  HighlightCount = 0;
  PreviewBuffer b;
  if (ChimneyItemChosen()) {
    PreviewChimney(b);
    return;
  }
  const int32_t H = WorkLong4;
  if (IsChimneyHead(H)) {
    const auto& t = ElementTable;
    const int32_t rows[8] = {H + 1, H + 8, H + 5, H + 9, H + 10, H + 11, H + 12, H + 13};
    for (int32_t r : rows) b.Add(t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], 1);
    if (t.Kind[H + 14] == -14)
      for (int32_t r = H + 14; r <= H + 17; ++r) b.Add(t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], 1);
    if (ChimneyPanelItem == 2) PreviewRafterTrimmer(b, H);
    else PreviewMemberTrimmer(b, H, ChimneyPanelItem == 4 ? 70 : 40);
  }
  RedrawView(1);
}

}  // namespace chimney_input

void FitRafterTrimmerToFace() {
  using namespace chimney_input;
  const int32_t H = WorkLong4, M = WorkLong1;
  if (H <= 0 || M <= 0 || !ElementTable.IsRef(M)) return;
  const AxisFrame f(ElementTable.Angle[M]);
  const ChimneyExtent e = ChimneyExtentIn(H, f);
  Gaps g;
  WalkFloorPlanMembers([&](int32_t c) {
    if (!IsFaceRafter(c, M)) return;
    const Member m = Read(c, f);
    if (m.a1 < e.w || m.a0 > e.v) return;
    CopySection(c, false);
    g.Offer(m, e, Field(5), Field(6));
  });
  if (Given(5) && Given(6)) NarrowSidePieces(g);
}

void ChimneyInput(float& a, float& b, float& c, float& d, int32_t& op) {
  using namespace chimney_input;
  switch (op) {
    case 1:
      PostChimneyPanelKind = 2;
      ChimneyPostPanelEvent(1, 0);
      ChimneyPostPanelEvent(0, 0);
      break;
    case 3:
      if (platform::PictureBox* p = up::ChimneyPanel().Picture2) {
        p->SetHeight(2775);
        p->SetVisible(true);
      }
      ChimneyPostPanelEvent(0, 0);
      break;
    case 4: TrimmerByProfile(a, b, c, d, op); break;
    case 5: NewestChimney(); break;
    case 6: RoofFaceOfChimney(); break;
    case 7: PickedChimney(); break;
    case 8: RafterTrimmerInPlan(a, b, c, d); break;
    case 17: FitRafterTrimmer(); break;
    case 23: MemberOverChimney(VbRoundInt32(a)); break;
    case 24: FitMemberTrimmer(40); break;
    case 25: FitMemberTrimmer(70); break;
    case 301: Preview(); break;
    default: break;
  }
}

}  // namespace vovida
