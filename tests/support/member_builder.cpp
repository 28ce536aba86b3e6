#include "support/member_builder.h"

#include <algorithm>
#include <cmath>

#include "model/number_width.h"
#include "model/element_table.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "state/command_state.h"

namespace vovida::test {

namespace {

struct V3 {
  double x, y, z;
};
V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Mul(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 Unit(V3 a) {
  const double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return Mul(1.0 / l, a);
}
void Put(double (&d)[3], V3 v) { d[0] = v.x, d[1] = v.y, d[2] = v.z; }
V3 Get(const double (&d)[3]) { return {d[0], d[1], d[2]}; }

double Fold(double a) {
  while (a > 90) a -= 180;
  while (a < -89.999) a += 180;
  return a;
}

int32_t NewRow() {
  auto& t = ElementTable;
  const int32_t n = ++t.Count;
  t.X1[n] = t.Y1[n] = t.Z1[n] = t.X2[n] = t.Y2[n] = t.Z2[n] = t.Angle[n] = 0;
  t.Param[n] = t.Kind[n] = t.Owner[n] = t.Link[n] = t.SubCode[n] = t.Code[n] = t.State[n] = t.Ref[n] = 0;
  return n;
}

int32_t CodeOf(int32_t digit) { return CurrentDrawingLayer * 1000 + StoreyCodePart(CurrentStorey) + digit; }

// A hidden drawing row linked into the current overlay's drawing chain.
int32_t DrawingRow(int32_t kind) {
  const int32_t ov = CurrentOverlay;
  const int32_t n = NewRow();
  auto& t = ElementTable;
  t.Kind[n] = kind;
  t.State[n] = StateDeleted;
  if (OverlayTable.LineChainFirst[ov] != 0) t.Link[n] = OverlayTable.LineChainAnchor[ov];
  else OverlayTable.LineChainFirst[ov] = n;
  OverlayTable.LineChainAnchor[ov] = OverlayTable.LineChainLast[ov] = n;
  return n;
}

// A label row as the drawing-row append fills it.
int32_t LabelRow(int32_t kind, int32_t code) {
  auto& t = ElementTable;
  const int32_t n = DrawingRow(kind);
  t.SubCode[n] = code;
  t.Code[n] = CodeOf(0);
  t.Ref[n] = CurrentRefRecord;
  return n;
}

// A member row linked into the current overlay's member chain, its points ordered.
int32_t MemberRow(V3 p, V3 q, int32_t kind, int32_t code, int32_t digit) {
  const int32_t ov = CurrentOverlay;
  auto& t = ElementTable;
  const int32_t n = NewRow();
  int32_t swapped = 0;
  if (p.x > q.x) std::swap(p, q), swapped = 1;
  if (std::fabs(p.x - q.x) < 0.0001 && q.y > p.y) std::swap(p, q), swapped = 1 - swapped;
  t.X1[n] = static_cast<float>(p.x), t.Y1[n] = static_cast<float>(p.y), t.Z1[n] = static_cast<float>(p.z);
  t.X2[n] = static_cast<float>(q.x), t.Y2[n] = static_cast<float>(q.y), t.Z2[n] = static_cast<float>(q.z);
  const float x1 = t.X1[n], y1 = t.Y1[n], x2 = t.X2[n], y2 = t.Y2[n];
  if (PointDistance(x1, y1, x2, y2) < 0.000099) {
    t.State[n] = StateDeleted;
  } else {
    t.State[n] = StateShown;
    t.Angle[n] = static_cast<float>(SegmentAngle(x1, y1, x2, y2));
  }
  t.Param[n] = swapped;
  t.Kind[n] = kind;
  t.SubCode[n] = code % 100;
  t.Ref[n] = 10 * ((code % 1000) / 100) + std::max(1, code / 1000);
  t.Code[n] = CodeOf(digit);
  if (OverlayTable.MemberChainTail[ov] != 0) t.Link[n] = OverlayTable.MemberChainAnchor[ov];
  else OverlayTable.MemberChainTail[ov] = n;
  OverlayTable.MemberChainAnchor[ov] = OverlayTable.MemberChainHead[ov] = n;
  return n;
}

}  // namespace

MemberCorners CornersOf(const MemberSpec& s) {
  const V3 a0{s.x1, s.y1, s.z1}, a1{s.x2, s.y2, s.z2};
  const V3 w = Unit(Sub(a1, a0));
  const V3 v = Unit(Cross({0, 0, 1}, w));
  const V3 u = Unit(Cross(w, v));
  MemberCorners c;
  Put(c.a0, a0);
  Put(c.a1, a1);
  Put(c.b0, Sub(a0, Mul(s.width, v)));
  Put(c.b1, Sub(a1, Mul(s.width, v)));
  Put(c.c0, Sub(a0, Mul(s.height, u)));
  Put(c.c1, Sub(a1, Mul(s.height, u)));
  Put(c.d0, Sub(Get(c.b0), Mul(s.height, u)));
  Put(c.d1, Sub(Get(c.b1), Mul(s.height, u)));
  return c;
}

int32_t BuildMember(const MemberSpec& s) {
  auto& t = ElementTable;
  const MemberCorners c = CornersOf(s);
  const V3 a0 = Get(c.a0), a1 = Get(c.a1), b0 = Get(c.b0), b1 = Get(c.b1);
  const V3 c0 = Get(c.c0), c1 = Get(c.c1), d0 = Get(c.d0), d1 = Get(c.d1);

  // Length and start offset along the sloped axis.
  const double plan = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
  const double length = std::sqrt(plan * plan + (s.z2 - s.z1) * (s.z2 - s.z1));
  const double direction = Fold(SegmentAngle(s.x1, s.y1, s.x2, s.y2));

  for (int i = 0; i < 4; ++i) DrawingRow(i == 0 ? 252 : 282);
  const int32_t axis = t.Count;
  if (s.axisRow) {
    t.Kind[axis] = 271;
    t.X1[axis] = static_cast<float>(s.x1), t.Y1[axis] = static_cast<float>(s.y1), t.Z1[axis] = static_cast<float>(s.z1);
    t.X2[axis] = static_cast<float>(s.x2 - s.x1), t.Y2[axis] = static_cast<float>(s.y2 - s.y1);
    t.Z2[axis] = static_cast<float>(s.z2 - s.z1);
  }
  const double cx = (a0.x + a1.x + b0.x + b1.x) / 4, cy = (a0.y + a1.y + b0.y + b1.y) / 4;
  const int32_t anchor = LabelRow(272, 0);
  t.X1[anchor] = static_cast<float>(cx), t.Y1[anchor] = static_cast<float>(-cy);
  t.Angle[anchor] = static_cast<float>(direction);
  const int32_t position = LabelRow(255, s.code);
  double lx = cx, ly = cy;
  if (length > 0.7) {
    lx = ((a0.x + (a1.x - a0.x) / 7) + (b0.x + (b1.x - b0.x) / 7)) / 2;
    ly = ((a0.y + (a1.y - a0.y) / 7) + (b0.y + (b1.y - b0.y) / 7)) / 2;
  }
  t.X1[position] = static_cast<float>(lx), t.Y1[position] = static_cast<float>(-ly);
  t.Angle[position] = static_cast<float>(direction);
  const int32_t lengthRow = LabelRow(248, s.code);
  t.Z1[lengthRow] = static_cast<float>(length);
  t.X1[lengthRow] = static_cast<float>(cx), t.Y1[lengthRow] = static_cast<float>(-cy);
  t.Angle[lengthRow] = static_cast<float>(direction);
  t.Param[lengthRow] = static_cast<int32_t>(NumberTextWidth(t.Z1[lengthRow]));
  const int32_t section = LabelRow(247, s.code);
  t.Z1[section] = static_cast<float>(s.width), t.Z2[section] = static_cast<float>(s.height);
  t.X1[section] = static_cast<float>(cx), t.Y1[section] = static_cast<float>(-cy);
  t.Angle[section] = static_cast<float>(direction);
  t.Param[section] = static_cast<int32_t>(NumberTextWidth(t.Z1[section]));
  // The distance label from the zero point across the member.
  double rx = 0, ry = 0;
  if (t.Kind[1] == ElementKind::ReferencePoint) rx = t.X1[1], ry = -static_cast<double>(t.Y1[1]);
  const double q = Fold(direction - 90);
  const double ma[2] = {(a0.x + a1.x) / 2, (b0.x + b1.x) / 2}, mb[2] = {(a0.y + a1.y) / 2, (b0.y + b1.y) / 2};
  auto dist = [&](int i) { return CosDeg(q) * (ma[i] - rx) - SinDeg(q) * (mb[i] - ry); };
  const int nearIdx = std::fabs(dist(1)) < std::fabs(dist(0)) ? 1 : 0;
  const double d = dist(nearIdx);
  double sign = d > 0 ? -1 : 1;
  double labelAngle = q + 90;
  if (labelAngle > 90) labelAngle -= 180, sign = -sign;
  const int32_t distance = LabelRow(d > 0 ? 244 : 245, s.code);
  t.Z1[distance] = static_cast<float>(std::fabs(d));
  t.Z2[distance] = static_cast<float>(230 * sign);
  t.X1[distance] = static_cast<float>(ma[nearIdx]), t.Y1[distance] = static_cast<float>(-mb[nearIdx]);
  t.X2[distance] = static_cast<float>(ma[1 - nearIdx]), t.Y2[distance] = static_cast<float>(mb[1 - nearIdx]);
  t.Angle[distance] = static_cast<float>(labelAngle);
  t.Param[distance] = static_cast<int32_t>(NumberTextWidth(t.Z1[distance]));

  const int32_t head = MemberRow(a0, a1, s.category, s.code, 0);
  t.Owner[head] = CurrentRefRecord;
  t.Owner[anchor] = head;
  const V3 from[7] = {a1, b1, b0, c0, c1, d1, d0}, to[7] = {b1, b0, a0, c1, d1, d0, c0};
  for (int k = 1; k <= 7; ++k) {
    const int32_t r = MemberRow(from[k - 1], to[k - 1], -k, s.code, k == 7 ? 1 : 0);
    t.Owner[r] = k == 1 ? s.refRow : 0;
  }
  return head;
}

CreateMemberArgs CreateArgsFor(const MemberSpec& s) {
  const MemberCorners c = CornersOf(s);
  CreateMemberArgs a;
  auto f = [](double v) { return static_cast<float>(v); };
  a.X1 = f(c.a0[0]), a.Y1 = f(c.a0[1]), a.Z1 = f(c.a0[2]);
  a.X2 = f(c.a1[0]), a.Y2 = f(c.a1[1]), a.Z2 = f(c.a1[2]);
  a.Category = s.category;
  a.CodeValue = s.code;
  a.Width = f(s.width);
  a.Height = f(s.height);
  a.RefRow = s.refRow;
  a.X3 = f(c.b1[0]), a.Y3 = f(c.b1[1]);
  a.X4 = f(c.b0[0]), a.Y4 = f(c.b0[1]);
  a.X5 = f(c.c0[0]), a.Y5 = f(c.c0[1]);
  a.X6 = f(c.c1[0]), a.Y6 = f(c.c1[1]);
  a.X7 = f(c.d1[0]), a.Y7 = f(c.d1[1]);
  a.X8 = f(c.d0[0]), a.Y8 = f(c.d0[1]);
  return a;
}

}  // namespace vovida::test
