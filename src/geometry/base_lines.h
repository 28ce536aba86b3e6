// Element base lines: the geometry that almost every routine working on a member or element reads
// first from its block of rows, and the shared segment list that carries a block's corner points.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The shared segment list: points and segments handed between the block readers and writers.
// Entries are indexed from 1; an X1 of -1000 ends a sub-list. Fixed windows: 1 and 2 the base
// line, 3 to 10 the first point chain, 11 and 12 the opposite face line, 13 to 20 the second point
// chain; further windows from 23 on belong to their users.
struct SegmentListColumns {
  static constexpr int Size = 1000;  // upper index
  std::vector<float> X1, Y1, X2, Y2;
  std::vector<int32_t> Kind;
  std::vector<float> Param;
  std::vector<int32_t> Code;
  void Clear();  // every entry 0, every column sized 0..Size
};

inline SegmentListColumns SegmentList;

// The end-of-list marker of the segment list and of the point chains.
inline constexpr float SegmentListEnd = -1000.0f;

// What ReadElementBaseLines reads from the block at row n.
struct ElementBaseLines {
  float Ax = 0, Ay = 0, Bx = 0, By = 0;  // base line, B at the corner shared with row n + 1
  float Cx = 0, Cy = 0, Dx = 0, Dy = 0;  // opposite face line, C across from B, D across from A
  int32_t Kind = 0;                      // kind of row n
  double Thickness = 0;                  // distance of C from the line AB
  int32_t Code = 0;                      // element code from Ref and SubCode of row n
};

namespace base_lines_detail {
// Reads the block and fills the segment list entries 1 to 20; false (and nothing written) when the
// rows n to n + 3 do not all lie in the table.
bool ReadElementBaseLines(int64_t n, ElementBaseLines& out);
}  // namespace base_lines_detail

// Reads the block whose head row is n into the caller's variables and the segment list entries 1
// to 20. A block that does not lie in the table (n below 1 or n + 3 beyond the capacity) changes
// nothing.
template <class P, class K, class T, class C>
void ReadElementBaseLines(int64_t n, P& ax, P& ay, P& bx, P& by, P& cx, P& cy, P& dx, P& dy, K& kind,
                          T& thickness, C& code) {
  ElementBaseLines r;
  if (!base_lines_detail::ReadElementBaseLines(n, r)) return;
  ax = static_cast<P>(r.Ax);
  ay = static_cast<P>(r.Ay);
  bx = static_cast<P>(r.Bx);
  by = static_cast<P>(r.By);
  cx = static_cast<P>(r.Cx);
  cy = static_cast<P>(r.Cy);
  dx = static_cast<P>(r.Dx);
  dy = static_cast<P>(r.Dy);
  kind = static_cast<K>(r.Kind);
  thickness = static_cast<T>(r.Thickness);
  code = static_cast<C>(r.Code);
}

void ResetBaseLinesState();

}  // namespace vovida
