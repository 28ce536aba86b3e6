// Combining the cut plate pieces of a plate layout: pieces that lie side by side across exactly one
// joint are merged, their plates removed, and new plates laid along x over each merged extent. One
// pass merges pieces smaller than a full plate in both directions while the result still fits one
// plate; the other merges narrow strips across the layout.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "editing/face_cut_parts.h"
#include "geometry/element_surfaces.h"
#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "state/board_layout_settings.h"
#include "state/project_state.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"

namespace vovida {

namespace plate_pieces {

constexpr double Tol = 0.0001;
constexpr int32_t CopyOffset = 3100;  // the copy of the piece list for the output phase
constexpr int32_t StripFirst = 1200;  // the rectangle of a new plate, entries 1200 to 1205

struct Piece {
  double x1, x2, y1, y2;  // x range, y range
  int32_t row;            // the plate's first outline row
  int32_t state;          // 1 a piece, 2 absorbed others, 0 absorbed
  bool Live() const { return state == 1 || state == 2; }
};

struct Sizes {
  double K, L, widthJoint, lengthJoint, field1, field3, field6;
};

Sizes ReadSizes() {
  const int cov = ActiveCovering;
  Sizes s{};
  s.field1 = BoardLayoutSettings(1, cov);
  s.field3 = BoardLayoutSettings(3, cov);
  s.field6 = BoardLayoutSettings(6, cov);
  s.widthJoint = s.field3 / 100;
  s.lengthJoint = BoardLayoutSettings(7, cov) / 100;
  s.K = s.field1 - s.widthJoint;
  s.L = s.field6 - s.lengthJoint;
  return s;
}

// The plate record of outline row r: a kind-279 row after a kind-272 row of class 20 or 30 that
// names r as its first outline row.
int32_t PlateOf(int32_t r) {
  const auto& t = ElementTable;
  const int32_t f = t.Owner[r];
  if (f < 2 || !t.IsRef(f) || t.Kind[f] != 279 || t.Kind[f - 1] != 272) return 0;
  if (t.Param[f - 1] != 20 && t.Param[f - 1] != 30) return 0;
  return t.Param[f] == r ? f : 0;
}

std::vector<Piece> CollectPieces(int32_t op, const Sizes& s, double cs, double sn) {
  const auto& t = ElementTable;
  const auto& o = OverlayTable;
  std::vector<Piece> pieces;
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov) || o.MemberChainTail[ov] == 0) return pieces;
  const int32_t layer = VbRoundInt32(OpArg2);
  const int32_t before = WorkLong10;
  const double strip = s.field1 / 2 - s.field3 / 200 - OpArg11;
  WalkChain(o.MemberChainHead[ov], o.MemberChainTail[ov], [&](int32_t r) {
    if (r >= before || t.Kind[r] != 117 || !t.IsRef(r + 1) || t.Code[r] / 1000 != layer) return true;
    const int32_t f = PlateOf(r);
    if (f == 0) return true;
    const double xe = t.X2[f - 1], ye = t.Y2[f - 1];
    // The plate's lower left corner: the smallest x and y of its outline (a cut piece's first two
    // outline rows need not reach it).
    double x0 = 1e30, y0 = 1e30;
    int32_t q = r;
    for (int steps = 0; steps < 1000 && q > 0 && t.IsRef(q) && t.Owner[q] == f && t.Kind[q] == 117; ++steps) {
      x0 = std::min({x0, static_cast<double>(t.X1[q]), static_cast<double>(t.X2[q])});
      y0 = std::min({y0, static_cast<double>(t.Y1[q]), static_cast<double>(t.Y2[q])});
      q = t.Param[q];
    }
    if (op == MergeSmallPieces) {
      if ((xe + Tol > s.L && ye + Tol > s.K) || (xe + Tol > s.K && ye + Tol > s.L)) return true;
    } else {
      if (std::fabs(sn) < Tol) {
        if (!(ye < strip)) return true;
      } else if (std::fabs(cs) < Tol) {
        if (!(xe < strip)) return true;
      } else {
        return true;
      }
    }
    pieces.push_back({x0, x0 + xe, y0, y0 + ye, r, 1});
    return true;
  });
  return pieces;
}

// One merging pass: pieces with the same range across (alongX: the same y range) joined along.
template <class Fits, class Gap>
void MergePass(std::vector<Piece>& pieces, bool alongX, Gap&& gapFits, Fits&& fits) {
  for (size_t b = 0; b < pieces.size(); ++b) {
    for (size_t c = b + 1; c < pieces.size(); ++c) {
      Piece& pb = pieces[b];
      Piece& pc = pieces[c];
      if (!pb.Live() || !pc.Live()) continue;
      const double bs = alongX ? pb.x1 : pb.y1, be = alongX ? pb.x2 : pb.y2;
      const double cs = alongX ? pc.x1 : pc.y1, ce = alongX ? pc.x2 : pc.y2;
      const double os1 = alongX ? pb.y1 : pb.x1, oe1 = alongX ? pb.y2 : pb.x2;
      const double os2 = alongX ? pc.y1 : pc.x1, oe2 = alongX ? pc.y2 : pc.x2;
      if (std::fabs(os1 - os2) > 0.001 || std::fabs(oe1 - oe2) > 0.001) continue;
      const double gap = std::max(cs - be, bs - ce);
      if (!gapFits(gap)) continue;
      const double ms = std::min(bs, cs), me = std::max(be, ce);
      if (!fits(me - ms, oe1 - os1)) continue;
      (alongX ? pb.x1 : pb.y1) = ms;
      (alongX ? pb.x2 : pb.y2) = me;
      pb.state = 2;
      pc.state = 0;
    }
  }
}

void WritePieceList(const std::vector<Piece>& pieces) {
  auto& b = PointBuffer;
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(pieces.size()), PointBufferLast() - CopyOffset);
  for (int32_t i = 1; i <= n; ++i) {
    const Piece& p = pieces[static_cast<size_t>(i - 1)];
    for (int32_t e : {i, i + CopyOffset}) {
      b.X[e] = static_cast<float>(p.x1);
      b.Code[e] = static_cast<float>(p.x2);
      b.Z[e] = static_cast<float>(p.y1);
      b.Y[e] = static_cast<float>(p.y2);
      EdgeList.Flags[e] = p.row;
      EdgeList.State[e] = p.state;
    }
  }
  b.Count = n;
}

// A new plate over x1..x2, y1..y2 (y1 the lower edge) laid on the face element row `face`.
void LayPlate(double x1, double x2, double y1, double y2, int32_t face) {
  auto& b = PointBuffer;
  // The corners in the turning sense of the layout's own strips: from the upper left corner along
  // the upper edge first.
  const double c[4][2] = {{x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t e = StripFirst + 1 + k;
    b.X[e] = static_cast<float>(c[k][0]);
    b.Y[e] = static_cast<float>(c[k][1]);
    b.Z[e] = 0;
    EdgeList.State[e] = 1;
    EdgeList.Flags[e] = 0;
  }
  for (const auto& [to, from] : {std::pair<int32_t, int32_t>{StripFirst, StripFirst + 4}, {StripFirst + 5, StripFirst + 1}}) {
    b.X[to] = b.X[from];
    b.Y[to] = b.Y[from];
    b.Z[to] = 0;
    EdgeList.State[to] = -3;
    EdgeList.Flags[to] = 0;
  }
  PointCursor4 = 5;
  OpCode = 4;
  OpArg1 = static_cast<float>(face);
  OpArg7 = 0;
  OpArg12 = 0;
  OpPoint3X = SectionOriginX, OpPoint3Y = SectionOriginY, OpPoint3Z = SectionOriginZ;
  OpPoint4X = SectionDirX, OpPoint4Y = SectionDirY, OpPoint4Z = SectionDirZ;
  OpPoint5X = RefPointX, OpPoint5Y = RefPointY, OpPoint5Z = RefPointZ;
  OpFlag1 = OpFlag2 = OpFlag3 = 0;
  UpdateElementSurfaces();
}

}  // namespace plate_pieces

using namespace plate_pieces;

// `op`: MergeNarrowStrips (narrow strips across the layout) or MergeSmallPieces (pieces smaller than
// a plate).
void CombinePlatePieces(int32_t op) {
  const Sizes s = ReadSizes();
  const double dir = OpArg1;
  const double cs = CosDeg(dir), sn = SinDeg(dir);
  const int32_t face = VbRoundInt32(OpArg4);
  if (op == MergeNarrowStrips && std::fabs(sn) >= Tol) return;
  std::vector<Piece> pieces = CollectPieces(op, s, cs, sn);
  if (op == MergeSmallPieces) {
    auto fits = [&](double merged, double other) {
      return (merged - Tol < s.K && other - Tol < s.L) || (merged < s.L && other < s.K);
    };
    auto within = [](double joint) { return [joint](double gap) { return gap < joint + 0.001; }; };
    if (std::fabs(cs) < Tol) {
      MergePass(pieces, true, within(s.lengthJoint), fits);
      MergePass(pieces, false, within(s.widthJoint), fits);
    } else {
      MergePass(pieces, false, within(s.lengthJoint), fits);
      MergePass(pieces, true, within(s.widthJoint), fits);
    }
  } else {
    MergePass(
        pieces, true, [&](double gap) { return std::fabs(gap - s.widthJoint) <= 0.001; },
        [](double, double) { return true; });
  }
  WritePieceList(pieces);
  for (const Piece& p : pieces) {
    if (p.state != 0 && p.state != 2) continue;
    OpCode = 2;
    OpArg1 = static_cast<float>(p.row);
    UpdateElementSurfaces();
  }
  for (const Piece& p : pieces) {
    if (p.state != 2) continue;
    double start = p.x1;
    for (int guard = 0; guard < 100000; ++guard) {
      double end = start + s.field6 - s.lengthJoint;
      if (end >= p.x2 || s.field6 - s.lengthJoint <= Tol) end = p.x2;
      LayPlate(start, end, p.y1, p.y2, face);
      start = end + s.widthJoint;
      if (!(p.x2 - 0.001 > start)) break;
    }
  }
}

}  // namespace vovida
