// The footprint outlines of the three house shapes: the straight house with corner recesses,
// annexes, hips and cross roofs, the L-shaped house of two wings, and the house with garages.
#include "shell/new_house_outline.h"

#include <cmath>

#include "base/trig.h"
#include "geometry/kernel_registers.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "shell/new_house_internal.h"
#include "state/new_house_state.h"

namespace vovida {

namespace new_house_outline {

struct P {
  double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double k, P a) { return {k * a.x, k * a.y}; }
P operator-(P a) { return {-a.x, -a.y}; }

double F(int n) { return NewHouseValues[n]; }
bool Tick(int n) { return NewHouseInputs[n][NewHouseShape] == 1; }
bool Present(double v) { return std::fabs(v) > 0.0001; }

// The meeting point of two lines given by point and direction. Parallel lines give the first
// line's point moved along the second line's normal onto it: the shared point of two lines in
// line, moved by their offset, instead of the value left over from an earlier corner.
P Meet(P a, P da, P b, P db) {
  double x = 0, y = 0;
  int parallel = 0;
  IntersectLines2D(a.x, a.y, da.x, da.y, b.x, b.y, db.x, db.y, parallel, y, x);
  if (parallel == 0) return {x, y};
  const double len = std::hypot(db.x, db.y);
  if (len < 1e-12) return a;
  const P n{-db.y / len, db.x / len};
  const double d = (b.x - a.x) * n.x + (b.y - a.y) * n.y;
  return a + d * n;
}
// The point of a line at the height c.
P AtY(P a, P da, double c) { return Meet(a, da, {0, c}, {1, 0}); }

void Append(P p, P d, double overhang, int tag) {
  const int32_t i = ++PointBuffer.Count;
  PointBuffer.X[i] = static_cast<float>(p.x);
  PointBuffer.Y[i] = static_cast<float>(p.y);
  PointBuffer.Attr3[i] = static_cast<float>(d.x);
  PointBuffer.Attr4[i] = static_cast<float>(d.y);
  PointBuffer.Attr5[i] = static_cast<float>(overhang);
  PointBuffer.Attr2[i] = static_cast<float>(tag);
}
void MoveLast(P p) {
  PointBuffer.X[PointBuffer.Count] = static_cast<float>(p.x);
  PointBuffer.Y[PointBuffer.Count] = static_cast<float>(p.y);
}
P Last() { return {PointBuffer.X[PointBuffer.Count], PointBuffer.Y[PointBuffer.Count]}; }
void RoofLine(P a, P b) {
  const int32_t i = ++PointCursor3;
  PointBuffer.X[i] = static_cast<float>(a.x);
  PointBuffer.Y[i] = static_cast<float>(a.y);
  PointBuffer.Code[i] = static_cast<float>(b.x);
  PointBuffer.Attr1[i] = static_cast<float>(b.y);
}

// The end walls of a rectangular house of width W and length L with the interior angles aR, aL.
struct Ends {
  double W = 0, L = 0, aR = 90, aL = 90;
  P dR, dL, TR, TL;
  P RightPoint(double c) const { return AtY({L, 0}, dR, c); }
  P LeftPoint(double c) const { return AtY({0, 0}, dL, c); }
};
Ends MakeEnds(double W, double L, double aR, double aL) {
  Ends e;
  e.W = W;
  e.L = L;
  e.aR = aR;
  e.aL = aL;
  e.dR = {-CosDeg(aR), -SinDeg(aR)};
  e.dL = {-CosDeg(aL), SinDeg(aL)};
  e.TR = e.RightPoint(-W);
  e.TL = e.LeftPoint(-W);
  return e;
}

// The bottom side with its annex (start s0, length la, width wa, angle al, overhangs of the sides,
// the far edge and the bottom side, cross roof tick).
void BottomSide(const Ends& e, double s0, double la, double wa, double al, double oS, double oF, double oB,
                bool cross) {
  if (!Present(la)) {
    Append({e.L, 0}, {1, 0}, oB, 5);
    return;
  }
  const P a{-CosDeg(al), SinDeg(al)}, b{SinDeg(al), CosDeg(al)};
  Append({s0, 0}, {1, 0}, oB, 5);
  const P p3 = P{s0, 0} + la * a;
  Append(p3, a, oS, cross ? 9 : 0);
  const P p4 = p3 + wa * b;
  Append(p4, b, oF, cross ? 0 : 15);
  Append(AtY(p4, a, 0), -a, oS, cross ? 9 : 0);
  Append({e.L, 0}, {1, 0}, oB, 15);
  if (cross) {
    const P r0 = 0.5 * (p3 + p4) + oF * a;
    const P r1 = AtY(r0, a, oB - (wa / 2 + oS));
    RoofLine(r0, r1);
    RoofLine(r1, AtY(p4 + oS * b, a, oB));
    RoofLine(r1, AtY(p3 - oS * b, a, oB));
  }
}

// The main ridge on y = -W/2 between the verges moved out by oR and oL, shortened by a hip at an end.
void MainRidge(const Ends& e, double oR, double oL, bool hipRight, bool hipLeft) {
  const double W = e.W;
  const P rDir{CosDeg(e.aR), SinDeg(e.aR)}, lDir{-CosDeg(e.aL), SinDeg(e.aL)};
  auto rightBase = [&](double o) { return P{e.L, 0} + o * P{SinDeg(e.aR), -CosDeg(e.aR)}; };
  auto leftBase = [&](double o) { return o * P{-SinDeg(e.aL), -CosDeg(e.aL)}; };
  const P right = AtY(rightBase(hipRight ? oR - W / 4 : oR), rDir, -W / 2);
  const P left = AtY(leftBase(hipLeft ? oL - W / 4 : oL), lDir, -W / 2);
  RoofLine(right, left);
  if (hipRight) {
    RoofLine(right, AtY(rightBase(oR), rDir, -0.75 * W));
    RoofLine(right, AtY(rightBase(oR), rDir, -0.25 * W));
  }
  if (hipLeft) {
    RoofLine(left, AtY(leftBase(oL), lDir, -0.75 * W));
    RoofLine(left, AtY(leftBase(oL), lDir, -0.25 * W));
  }
}

void BottomRightRecess(const Ends& e, double s, double l, double verge, double eaves) {
  if (!Present(s)) return;
  MoveLast({e.L - l, 0});
  Append({e.L - l, -s}, {0, -1}, verge, 0);
  Append(e.RightPoint(-s), {1, 0}, eaves, 15);
}

// The top-right corner: a recess, or TR. endTag is the end wall's tag.
void TopRightRecess(const Ends& e, double s, double l, double endOverhang, int endTag, double eaves, double verge) {
  if (!Present(s)) {
    Append(e.TR, e.dR, endOverhang, endTag);
    return;
  }
  Append(e.RightPoint(-e.W + s), e.dR, endOverhang, endTag);
  Append({e.TR.x - l, -e.W + s}, {-1, 0}, eaves, 16);
  Append({e.TR.x - l, -e.W}, {0, -1}, verge, 0);
}

void TopLeftRecess(const Ends& e, double s, double l, double verge, double eaves) {
  if (!Present(s)) return;
  MoveLast({e.TL.x + l, -e.W});
  Append({e.TL.x + l, -e.W + s}, {0, 1}, verge, 0);
  Append(e.LeftPoint(-e.W + s), {-1, 0}, eaves, 16);
}

void BottomLeftRecess(const Ends& e, double s, double l, double endOverhang, int endTag, double eaves,
                      double verge) {
  if (!Present(s)) {
    Append({0, 0}, e.dL, endOverhang, endTag);
    return;
  }
  Append(e.LeftPoint(-s), e.dL, endOverhang, endTag);
  Append({l, -s}, {1, 0}, eaves, 15);
  Append({l, 0}, {0, 1}, verge, 0);
  PointBuffer.X[1] = static_cast<float>(l);
}

void StraightHouseOutline() {
  const Ends e = MakeEnds(F(0), F(1), F(2), F(3));
  const bool mono = Tick(50);
  BottomSide(e, F(17), F(15), F(16), F(35), F(29), F(21), F(23), Tick(56));
  if (!mono) MainRidge(e, F(19), F(18), Tick(51), Tick(57));
  BottomRightRecess(e, F(10), F(11), F(33), F(27));
  TopRightRecess(e, F(4), F(5), F(19), 7, F(24), F(30));
  if (!Present(F(12))) {
    Append(e.TL, {-1, 0}, F(22), 6);
  } else {
    const double a34 = F(34);
    const P c{CosDeg(a34), SinDeg(a34)}, side{SinDeg(a34), -CosDeg(a34)}, back{-SinDeg(a34), CosDeg(a34)};
    const P A{e.TL.x + F(14), -F(0)};
    const P B = A - F(12) * c;
    const P C = B + F(13) * side;
    const P D = AtY(C, c, -F(0));
    const bool cross = Tick(52);
    Append(D, {-1, 0}, F(22), 16);
    Append(C, -c, F(28), cross ? 10 : 0);
    Append(B, back, F(20), cross && !mono ? 0 : 16);
    Append(A, c, F(28), cross ? 10 : 0);
    Append(e.TL, {-1, 0}, F(22), 6);
    if (cross && !mono) {
      const P r0 = 0.5 * (C + B) - F(20) * c;
      const P r1 = AtY(r0, c, -F(0) - F(22) + (F(13) / 2 + F(28)));
      RoofLine(r0, r1);
      RoofLine(r1, AtY(B + F(28) * back, c, -F(0) - F(22)));
      RoofLine(r1, AtY(C + F(28) * side, c, -F(0) - F(22)));
    }
  }
  TopLeftRecess(e, F(6), F(7), F(31), F(25));
  BottomLeftRecess(e, F(8), F(9), F(18), 8, F(26), F(32));
}

void LShapedHouseOutline() {
  const P dR{-CosDeg(F(4)), -SinDeg(F(4))};
  const P br1 = AtY({F(0), 0}, dR, -F(2));
  const P w{CosDeg(F(6)), -SinDeg(F(6))}, n{SinDeg(F(6)), CosDeg(F(6))};
  const P E = F(1) * w;
  const double beta = F(6) - (180 - F(5));
  const P e{CosDeg(beta), -SinDeg(beta)};
  const P ie = Meet(E + F(3) * n, w, E, e);
  const P ic = Meet(br1, {1, 0}, ie, w);

  Append({F(0), 0}, {1, 0}, F(18), 5);
  if (Present(F(13))) {
    MoveLast({F(0) - F(14), 0});
    Append({F(0) - F(14), -F(13)}, {0, -1}, F(24), 0);
    Append(AtY({F(0), 0}, dR, -F(13)), {1, 0}, F(25), 15);
  }
  if (Present(F(7))) {
    Append(AtY({F(0), 0}, dR, -F(2) + F(7)), dR, F(16), 7);
    Append({br1.x - F(8), -F(2) + F(7)}, {-1, 0}, F(26), 16);
    Append({br1.x - F(8), -F(2)}, {0, -1}, F(21), 0);
  } else {
    Append(br1, dR, F(16), 7);
  }
  Append(ic, {-1, 0}, F(17), 6);
  Append(ie, w, F(19), 26);

  const P gIn = Meet({0, -F(2) - F(17)}, {1, 0}, ie + F(19) * n, w);
  const P gOut = Meet({0, F(18)}, {1, 0}, -F(20) * n, w);
  RoofLine(gIn, gOut);
  if (!Tick(50) && !Tick(52)) {
    P u = gIn - gOut;
    const double len = std::hypot(u.x, u.y);
    u = len > 0 ? (1 / len) * u : P{0, 1};
    const P out1{SinDeg(F(4)), -CosDeg(F(4))};
    const bool hip1 = Tick(51), hip2 = Tick(57);
    const P s1 = AtY(br1 + (hip1 ? F(16) - F(2) / 4 : F(16)) * out1, dR, -F(2) / 2);
    const P k = AtY(gIn, u, -F(2) / 2);
    const P out2{-SinDeg(beta), -CosDeg(beta)};
    const P end2 = Meet(k, w, ie + (hip2 ? F(15) - F(3) / 4 : F(15)) * out2, e);
    RoofLine(s1, k);
    RoofLine(k, end2);
    if (hip1) {
      RoofLine(s1, AtY(br1 + F(16) * out1, dR, -0.75 * F(2)));
      RoofLine(s1, AtY(br1 + F(16) * out1, dR, -0.25 * F(2)));
    }
    if (hip2) {
      RoofLine(end2, Meet(k - 0.25 * F(3) * n, w, ie + F(15) * out2, e));
      RoofLine(end2, Meet(k + 0.25 * F(3) * n, w, ie + F(15) * out2, e));
    }
  }
  if (Present(F(9))) {
    MoveLast(ie - F(10) * w);
    Append(ie - F(10) * w - F(9) * n, -n, F(22), 0);
    Append(Meet(E, e, E + (F(3) - F(9)) * n, w), w, F(27), 36);
  }
  if (Present(F(11))) {
    Append(Meet(E, e, E + F(11) * n, w), -e, F(15), 8);
    Append(E + F(11) * n - F(12) * w, -w, F(28), 35);
    Append(E - F(12) * w, -n, F(23), 0);
  } else {
    Append(E, -e, F(15), 8);
  }
  Append({0, 0}, -w, F(20), 25);
}

void GarageHouseOutline() {
  const bool right = Tick(51), left = Tick(57);
  const Ends e = MakeEnds(F(0), F(1), right ? 90 : F(2), left ? 90 : F(3));
  const double W = e.W;
  BottomSide(e, F(18), F(16), F(17), F(35), F(29), F(21), F(23), Tick(56));
  MainRidge(e, F(20), F(19), false, false);
  BottomRightRecess(e, F(14), F(15), F(33), F(27));
  const double xR = e.TR.x;
  if (right) {
    const P g1 = e.RightPoint(-W + F(4));
    Append(g1, e.dR, F(20), 0);
    Append({xR - F(5) + F(6), -W + F(4)}, {1, 0}, F(24), 7);
    Append({xR - F(5) + F(6), -W + F(4) - F(7)}, {0, -1}, F(36), 0);
    Append({xR - F(5), -W + F(4) - F(7)}, {-1, 0}, F(37), 16);
    Append({xR - F(5), -W}, {0, 1}, F(30), 0);
    const double yc = -W + F(4) - F(7) / 2, ye = -W + F(4) + F(24), xw = g1.x;
    RoofLine({xR - F(5) + F(6) + F(36), yc}, {xw, yc});
    RoofLine({xR, yc}, {xw, ye});
    RoofLine({xR + F(20), yc}, {xw + F(20), ye});
    RoofLine({xR, ye}, {xw + F(20), ye});
  } else if (Present(F(4))) {
    Append(e.RightPoint(-W + F(4)), e.dR, F(20), 0);
    Append({xR - F(5), -W + F(4)}, {-1, 0}, F(24), 16);
    Append({xR - F(5), -W}, {0, -1}, F(30), 0);
  } else {
    Append(e.TR, e.dR, F(20), 0);
  }
  Append(e.TL, {-1, 0}, F(22), 6);
  const double xL = e.TL.x;
  if (left) {
    MoveLast({xL + F(9), -W});
    Append({xL + F(9), -W + F(8) - F(11)}, {0, -1}, F(31), 0);
    Append({xL + F(9) - F(10), -W + F(8) - F(11)}, {-1, 0}, F(39), 16);
    Append({xL + F(9) - F(10), -W + F(8)}, {0, 1}, F(38), 0);
    const P g2 = e.LeftPoint(-W + F(8));
    Append(g2, {1, 0}, F(25), 8);
    const double yc = -W + F(8) - F(11) / 2, ye = -W + F(8) + F(25), xw = g2.x;
    RoofLine({xL + F(9) - F(10) - F(38), yc}, {xw, yc});
    RoofLine({xL, yc}, {xw, ye});
    RoofLine({xL - F(19), yc}, {xw - F(19), ye});
    RoofLine({xL, ye}, {xw - F(19), ye});
  } else if (Present(F(8))) {
    MoveLast({xL + F(9), -W});
    Append({xL + F(9), -W + F(8)}, {0, 1}, F(31), 0);
    Append(e.LeftPoint(-W + F(8)), {-1, 0}, F(25), 16);
  }
  BottomLeftRecess(e, F(12), F(13), F(19), 0, F(26), F(32));
}

}  // namespace new_house_outline

int32_t& NewHouseSegmentEnd() { return PointCursor1; }
int32_t& NewHouseRoofLineEnd() { return PointCursor3; }

void BuildFootprintOutline() {
  using namespace new_house_outline;
  PointBuffer.X[1] = 0;
  PointBuffer.Y[1] = 0;
  PointBuffer.Attr3[1] = 1;
  PointBuffer.Attr4[1] = 0;
  PointBuffer.Attr2[1] = 0;
  switch (NewHouseShape) {
    case StraightHouse: StraightHouseOutline(); break;
    case LShapedHouse: LShapedHouseOutline(); break;
    case HouseWithGarage: GarageHouseOutline(); break;
    default: break;
  }
}

}  // namespace vovida
