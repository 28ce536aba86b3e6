// The roof side of the new-house wizard: the level fields of the pages, the roof lines of a roof
// part, the cross-section sketch of a roof part, the profile mark with the base rows of its roof
// profile, and the house generator that turns the finished pages into outer-wall lines, profiles,
// roof faces, rafters and purlins and hands over to the storey generator.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "roof/profile_mark_records.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "state/main_window_state.h"
#include "state/new_house_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace new_house_roof {

float Cell(int row, int col) { return NewHouseInputs[row][col]; }

// The roof line of a roof-part page column: its point and its pitch.
void RoofLineOf(int col, double& x, double& y, double& p) {
  const double h = Cell(2, col), e = Cell(3, col), t = Cell(4, col);
  p = Cell(5, col);
  const int r = static_cast<int>(Cell(58, col));
  const double s = SinDeg(p), c = CosDeg(p);
  if (r == 1) x = -e + t * s, y = -h + t * c;
  else if (r == 2) x = e + t * s, y = -h + t * c;
  else x = e - t * s, y = -h - t * c;
}

// Operation 4: where the roof lines of two roof parts a span apart meet.
void MeetRoofLines() {
  const int a = static_cast<int>(OpArg1), b = static_cast<int>(OpArg2);
  double x1, y1, p1, x2, y2, p2;
  RoofLineOf(a, x1, y1, p1);
  RoofLineOf(b, x2, y2, p2);
  int parallel = 0;
  double x = 0, y = 0;
  IntersectLines2D(x1, y1, CosDeg(p1), -SinDeg(p1), OpArg3 - x2, y2, -CosDeg(p2), -SinDeg(p2), parallel, y, x);
  OpArg1 = parallel ? 0.0f : static_cast<float>(x);
  OpArg2 = parallel ? 0.0f : static_cast<float>(y);
}

// Operation 5: where the roof line of a roof part reaches the height OpArg2.
void RoofLineAtHeight() {
  double x1, y1, p;
  RoofLineOf(static_cast<int>(OpArg1), x1, y1, p);
  int parallel = 0;
  double x = 0, y = 0;
  IntersectLines2D(x1, y1, CosDeg(p), -SinDeg(p), 0, OpArg2, 1, 0, parallel, y, x);
  OpArg1 = parallel ? 0.0f : static_cast<float>(x);
}

// ---- the roof-part sketch --------------------------------------------------------------------

struct V {
  double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator*(double k, V a) { return {k * a.x, k * a.y}; }

V AtX(V p, V d, double x) {
  double rx = p.x, ry = p.y;
  int parallel = 0;
  IntersectLines2D(p.x, p.y, d.x, d.y, x, 0, 0, 1, parallel, ry, rx);
  return {rx, ry};
}
V AtY(V p, V d, double y) {
  double rx = p.x, ry = p.y;
  int parallel = 0;
  IntersectLines2D(p.x, p.y, d.x, d.y, 0, y, 1, 0, parallel, ry, rx);
  return {rx, ry};
}

// The sketch starts at entry 1 (the caller set PointBuffer.Count = 1); later entries are appended.
bool gEntryOneFree = false;

void SketchSegment(V a, V b, int colour) {
  const int32_t i = gEntryOneFree ? 1 : ++PointBuffer.Count;
  gEntryOneFree = false;
  PointBuffer.X[i] = static_cast<float>(a.x);
  PointBuffer.Y[i] = static_cast<float>(a.y);
  PointBuffer.Code[i] = static_cast<float>(b.x);
  PointBuffer.Attr1[i] = static_cast<float>(b.y);
  PointBuffer.Attr2[i] = static_cast<float>(colour);
}
void Rectangle(V q, double w, double h) {
  SketchSegment(q, q + V{w, 0}, 3);
  SketchSegment(q + V{w, 0}, q + V{w, h}, 3);
  SketchSegment(q + V{w, h}, q + V{0, h}, 3);
  SketchSegment(q + V{0, h}, q, 3);
}

bool PageHasValues(int page) { return Cell(0, page) > 0.001f; }

// r := where the lines of pages a and b meet, when page b has values.
void Meet(int a, int b, double& r) {
  if (!PageHasValues(b)) return;
  OpArg1 = static_cast<float>(a), OpArg2 = static_cast<float>(b), OpArg3 = static_cast<float>(2 * r);
  MeetRoofLines();
  r = OpArg1;
}
void Hip(int k, double& r) {
  if (!PageHasValues(5) || !PageHasValues(6)) return;
  OpArg1 = 6, OpArg2 = 5, OpArg3 = static_cast<float>(2 * r);
  MeetRoofLines();
  const float y = OpArg2;
  OpArg1 = static_cast<float>(k), OpArg2 = y;
  RoofLineAtHeight();
  r = OpArg1;
}

}  // namespace new_house_roof

void BuildRoofPartSketch() {
  using namespace new_house_roof;
  WorkLong5 = WorkLong6 = WorkLong7 = WorkLong8 = WorkLong9 = 0;
  const int page = NewHousePage;
  if (page >= 11) {
    // The rafter, ceiling and wall pages show their own sections instead of a roof part.
    if (page <= 13) NewHouseSectionOps(page == RafterPage ? 1 : page == CeilingPage ? 3 : 7);
    return;
  }
  const int shape = NewHouseShape;
  auto G = [&](int k) { return static_cast<double>(Cell(k, shape)); };
  double r = 0, u = 0, e = 0;
  if (shape == StraightHouse) {
    switch (page) {
      case 5:
        r = G(0) / 2, u = G(23);
        if (G(50) == 1) r = G(0), e = G(22);
        else Meet(5, 6, r);
        break;
      case 6: r = G(0) / 2, u = G(22), Meet(6, 5, r); break;
      case 7: r = G(0) / 2, u = G(19), Hip(7, r); break;
      case 8: r = G(0) / 2, u = G(18), Hip(8, r); break;
      case 9: r = G(16) / 2, u = G(29); break;
      case 10: r = G(13) / 2, u = G(28); break;
      default: break;
    }
  } else if (shape == LShapedHouse) {
    switch (page) {
      case 5:
        r = G(2) / 2, u = G(18);
        if (G(52) == 1) r = G(2), e = G(18), u = G(17);
        else if (G(50) == 1) r = G(2), e = G(17);
        else Meet(5, 6, r);
        break;
      case 6: r = G(2) / 2, u = G(17), Meet(6, 5, r); break;
      case 7: r = G(2) / 2, u = G(16), Hip(7, r); break;
      case 8: r = G(2) / 2, u = G(15), Hip(8, r); break;
      default: break;
    }
  } else if (shape == HouseWithGarage) {
    switch (page) {
      case 5: r = G(0) / 2, u = G(23), Meet(5, 6, r); break;
      case 6: r = G(0) / 2, u = G(22), Meet(6, 5, r); break;
      case 7: r = G(4) / 2, u = G(24), Meet(6, 5, r); break;
      case 8: r = G(8) / 2, u = G(25), Hip(8, r); break;
      case 9: r = G(17) / 2, u = G(29); break;
      default: break;
    }
  }
  auto F = [](int k) { return static_cast<double>(NewHouseValues[k]); };
  auto tick = [&](int k) { return Cell(k, page) == 1; };
  const double N = Cell(1, 5);
  const double p = F(5), c = CosDeg(p), s = SinDeg(p);
  const V dir{c, -s}, n{s, c};
  PointBuffer.Count = 1;
  gEntryOneFree = true;
  SketchSegment({0, 0}, {r, 0}, 0);
  const int ref = static_cast<int>(Cell(58, page));
  V R;
  if (ref == 0) {
    R = {F(3) - F(4) * s, -F(2) - F(4) * c};
    SketchSegment({0, 0.5 - F(2)}, {0, -F(2)}, 0);
  } else {
    const double wx = ref == 1 ? -F(3) : F(3);
    if (ref == 1) R = {-F(3) + F(4) * s, -F(2) + F(4) * c};
    else if (ref == 2) R = {F(3) + F(4) * s, -F(2) + F(4) * c};
    else R = {F(3) - F(4) * s, -F(2) - F(4) * c};
    SketchSegment({wx, 0.5 - F(2)}, {wx, -F(2)}, 8);
    if (!tick(50)) SketchSegment({0, 0.5 - F(2)}, {0, -F(2)}, 0);
  }
  const V E = AtX(R, dir, -u), T = AtX(R, dir, r + e);
  const V E2 = E + F(0) * n, T2 = AtX(E2, dir, r + e);
  WorkLong5 = PointBuffer.Count + 1;
  SketchSegment(E, T, 3);
  SketchSegment(E, E2, 3);
  SketchSegment(E2, T2, 3);
  SketchSegment(T, T2, 3);
  if (std::fabs(e) > 0.001) {
    const V P = AtX(E2, dir, r);
    SketchSegment({r, P.y}, {r, P.y + 0.5}, 0);
  }
  const V lower = E + (F(0) - N) * n;
  if (tick(50)) {
    V Q;
    if (ref == 0) {
      Q = AtX(E + F(4) * n, dir, F(3));
    } else {
      Q = AtX(lower, dir, F(6));
      SketchSegment({0, Q.y + 0.5}, {0, Q.y}, 0);
    }
    WorkLong6 = PointBuffer.Count + 1;
    Rectangle(Q, F(7), F(8));
  }
  if (tick(51)) {
    WorkLong7 = PointBuffer.Count + 1;
    Rectangle(AtY(lower, dir, -F(9)), F(10), F(11));
  }
  const bool ridgePage = page == 5 || page == 9 || page == 10 || (shape == HouseWithGarage && (page == 7 || page == 8));
  if (tick(52) && ridgePage) {
    const bool mono = (shape == StraightHouse && Cell(50, 1) == 1 && page >= 5 && page <= 8) ||
                      (shape == LShapedHouse && (Cell(50, 2) == 1 || Cell(52, 2) == 1));
    const double x = mono ? r - F(12) - F(13) : r - F(13) / 2;
    WorkLong8 = PointBuffer.Count + 1;
    Rectangle(AtX(lower, dir, x), F(13), F(14));
  }
  if (tick(56) && (page == 5 || page == 9 || page == 10)) {
    const V base = E + V{0.1 * s, 0.01 * c};
    const V A = AtY(base, dir, -F(16)), B = AtY(base, dir, -F(16) - F(15));
    WorkLong9 = PointBuffer.Count + 1;
    SketchSegment(A, {r, A.y}, 3);
    SketchSegment({r, A.y}, {r, B.y}, 3);
    SketchSegment({r, B.y}, B, 3);
    SketchSegment(B, A, 3);
  }
}

namespace new_house_roof {

// Operation 11/12: the profile mark on WorkLong23 and the base rows of its profile.
void ProfileAtMark(int op) {
  auto& t = ElementTable;
  int16_t mode = op == 12 ? 12 : 2;
  schnittmarke(mode);
  CurrentRefRecord = t.Count;
  const int32_t m = CurrentRefRecord;
  const double h = std::fabs(ViewDistance) <= 100 ? ViewDistance : 0;
  const double o = OpArg1;
  const double d = 0.2 * (ProfileSide < 0 ? -1 : 1);
  RoofChangedFlag = 1;
  auto drawing = [&](int32_t kind, bool hidden) {
    AppendRecord(0, 0, static_cast<float>(o), static_cast<float>(-h), static_cast<float>(o), static_cast<float>(-h), 0,
                 0, static_cast<float>(kind), 1);
    t.Kind[t.Count] = kind;
    t.Ref[t.Count] = m;
    if (hidden) t.State[t.Count] = -3;
  };
  auto member = [&](double x1, double y1, double x2, double y2, bool hidden) {
    EditStepOps(x1, y1, x2, y2, 1, 110, 0, 0);
    t.Owner[t.Count] = m;
    if (hidden) t.State[t.Count] = -3;
  };
  drawing(201, false);
  member(o + d, -h, o, -h, false);
  member(o, -h, o, -h + 0.2, false);
  for (int k = 0; k < 6; ++k) drawing(256, true);
  for (int k = 0; k < 6; ++k) drawing(200, true);
  for (int k = 0; k < 7; ++k) member(o + 0.2, -h, o, -h, true);
  for (int k = 0; k < 2; ++k) drawing(256, true);
  for (int k = 0; k < 6; ++k) drawing(200, true);
  for (int k = 0; k < 7; ++k) member(o + 0.2, -h, o, -h, true);
  for (int k = 0; k < 8; ++k) drawing(200, true);
  for (int k = 0; k < 9; ++k) member(o + 0.2, -h, o, -h, true);
  t.Code[t.Count] = t.Code[t.Count] / 10 * 10 + 3;
  RoofChangedFlag = 0;
  int16_t label = 5;
  schnittmarke(label);
}

}  // namespace new_house_roof

void NewHouseRoofOps() {
  using namespace new_house_roof;
  switch (static_cast<int>(std::lround(OpCode))) {
    case 1: NewHouseValueStep(NewHouseLevelLeft); break;
    case 2: NewHouseValueStep(NewHouseLevelRight); break;
    case 3: DrawFootprintPreview(); break;
    case 4: MeetRoofLines(); break;
    case 5: RoofLineAtHeight(); break;
    case 6: BuildNewHouse(); break;
    case 7: NewHouseRafterDivision(); break;
    case 9: PositionFree(); break;
    case 10: ListFaceRafters(); break;
    case 8: SecondWingSketch(); break;
    case 11: ProfileAtMark(11); break;
    case 12: ProfileAtMark(12); break;
    default: break;
  }
}

}  // namespace vovida
