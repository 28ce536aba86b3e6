// The extent of a timber member along its axis: the body outline projected onto the axis (and the
// developed length of a member whose axis runs along a polyline), or the reach of its processings
// beyond the body.
#pragma once
#include <cstdint>

namespace vovida {

// The in/out values of MemberAxisExtent in double precision.
struct MemberExtentValues {
  double ox = 0, oy = 0, oz = 0;  // axis origin (body mode, out) or measuring point (mode 2, in)
  double h = 0, l = 0;            // out: smallest and largest position found
  double m = 0;                   // in: processing mode 0 or 2; out: 1 when reaching below the start
  double o = 0;                   // in: 1 selects the body mode; out: 1 when reaching beyond the end
};

// See MemberAxisExtent.
void ComputeMemberAxisExtent(int32_t n, double a, double b, double c, double d, double e, double f, double g,
                             MemberExtentValues& v);

// n: the member row. Body mode (o = 1, n >= 7, row n - 6 an axis row with body sub-rows): h and l
// become the smallest and largest of a . (O - Q) over the body outline points Q (O the axis
// origin, returned in Ox, Oy, Oz; a the unit axis), both 0 with fewer than three points; for a
// member along a polyline, Z2 of row n - 9 becomes its developed length.
// Processing mode (otherwise, when m is 0 or 2): l starts at d and h at f; every processing of
// type 2, 4, 12 or 40 that reaches beyond l raises it and sets o = 1, one that reaches below h
// lowers it and sets m = 1. Positions are measured along the axis from (Ox, Oy, Oz) when m is 2,
// else from the axis origin. Tenon rows (kind 258) are measured by a, b (plan direction) and the
// angle c and compared with the end positions d, e (far end) and f, g (near end).
// Outlines are built in the OutlineBuffer, counted in PointBuffer.Count.
template <class P, class R, class F>
void MemberAxisExtent(int32_t n, P& ox, P& oy, P& oz, double a, double b, double c, double d, double e,
                      double f, double g, R& h, R& l, F& m, F& o) {
  MemberExtentValues v;
  v.ox = static_cast<double>(ox);
  v.oy = static_cast<double>(oy);
  v.oz = static_cast<double>(oz);
  v.h = static_cast<double>(h);
  v.l = static_cast<double>(l);
  v.m = static_cast<double>(m);
  v.o = static_cast<double>(o);
  ComputeMemberAxisExtent(n, a, b, c, d, e, f, g, v);
  ox = static_cast<P>(v.ox);
  oy = static_cast<P>(v.oy);
  oz = static_cast<P>(v.oz);
  h = static_cast<R>(v.h);
  l = static_cast<R>(v.l);
  m = static_cast<F>(v.m);
  o = static_cast<F>(v.o);
}

// Operation 35 of the command utilities (OpArg1 = head row h): refreshes the stored length Z1 of
// row h - 3 of a member whose row h - 6 is an axis row (kind 271) from the extent of its body.
// Any other member is left unchanged. Least form: no member is changed yet; the plan editing
// commands complete it.
void RefreshMemberLength(int32_t h);

// The same operation under its other name.
template <class P, class R, class F>
void CollectElementOutline(int32_t n, P& ox, P& oy, P& oz, double a, double b, double c, double d, double e,
                           double f, double g, R& h, R& l, F& m, F& o) {
  MemberAxisExtent(n, ox, oy, oz, a, b, c, d, e, f, g, h, l, m, o);
}

}  // namespace vovida
