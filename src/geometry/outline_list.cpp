#include "geometry/outline_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/element_table.h"
#include "base/param_block.h"
#include "model/record_chains.h"
#include "base/trig.h"
#include "base/vb_math.h"

namespace vovida {
namespace outline_list_detail {

constexpr int32_t OutlineKind = 117;
constexpr double JoinTolerance = 0.005;

struct Point {
  double x, y, z;
};

bool Meets(const Point& a, const Point& b) {
  return std::fabs(a.x - b.x) < JoinTolerance && std::fabs(a.y - b.y) < JoinTolerance;
}

int64_t Whole(float reg) { return VbRoundInt32(reg); }

// The shared point list, entries 1..; Last() is the highest entry that can be written.
struct PointList {
  int64_t Last() const {
    const std::size_t n = std::min({RoofFaceValues.A.size(), RoofFaceValues.B.size(),
                                    RoofFaceValues.C.size(), SurfaceIndex.size()});
    return static_cast<int64_t>(n) - 1;
  }
  static Point Get(int64_t k) { return {RoofFaceValues.A[k], RoofFaceValues.B[k], RoofFaceValues.C[k]}; }
  static void Set(int64_t k, const Point& p) {
    RoofFaceValues.A[k] = static_cast<float>(p.x);
    RoofFaceValues.B[k] = static_cast<float>(p.y);
    RoofFaceValues.C[k] = static_cast<float>(p.z);
  }
  static void Swap(int64_t i, int64_t j) {
    std::swap(RoofFaceValues.A[i], RoofFaceValues.A[j]);
    std::swap(RoofFaceValues.B[i], RoofFaceValues.B[j]);
    std::swap(RoofFaceValues.C[i], RoofFaceValues.C[j]);
  }
};

void Collect() {
  const auto& t = ElementTable;
  const PointList list;
  const int64_t last = list.Last();
  FaceCount = 0;
  if (last < 3) return;

  int64_t r = Whole(OpArg1);
  const int64_t kind = Whole(OpArg2), owner = Whole(OpArg3), subCode = Whole(OpArg4);
  const int64_t overlay = Whole(OpArg5), holder = Whole(OpArg7);
  const bool reverseFirst = Whole(OpArg6) == 1;
  // The newest row of the overlay's member chain; an overlay outside the table holds no rows.
  const int64_t newest = OverlayTableColumns::IsOverlay(overlay) ? OverlayTable.MemberChainHead[overlay] : 0;

  int64_t f = 0;
  for (int64_t step = 0; step < t.Capacity; ++step) {
    // A row number outside the table ends the walk like a row that does not belong.
    if (!t.IsRef(r)) break;
    if (t.Kind[r] != OutlineKind || t.Owner[r] != holder) break;
    if (t.Kind[r] != kind) break;
    if (owner != 0 && t.Owner[r] != owner) break;
    if (subCode != 0 && t.SubCode[r] != subCode) break;
    if (t.State[r] <= 0) break;
    if (PointDistance(t.X1[r], t.Y1[r], t.X2[r], t.Y2[r]) <= 0.0002) break;
    if (r > newest) break;
    // Room for one more point and, after the walk, the copy of point 1.
    if (f + 1 > last) break;

    const Point first{t.X1[r], t.Y1[r], t.Z1[r]};
    const Point second{t.X2[r], t.Y2[r], t.Z2[r]};
    if (f == 0) {
      list.Set(1, reverseFirst ? second : first);
      list.Set(2, reverseFirst ? first : second);
      SurfaceIndex[2] = static_cast<int32_t>(r);
      f = 2;
    } else if (f == 2) {
      const Point p1 = list.Get(1), p2 = list.Get(2);
      bool swapFirstTwo = false;
      if (Meets(first, p2)) {
        list.Set(3, second);
      } else if (Meets(second, p2)) {
        list.Set(3, first);
      } else if (Meets(first, p1)) {
        list.Set(3, second);
        swapFirstTwo = true;
      } else if (Meets(second, p1)) {
        list.Set(3, first);
        swapFirstTwo = true;
      } else {
        break;
      }
      if (swapFirstTwo) list.Swap(1, 2);
      SurfaceIndex[3] = static_cast<int32_t>(r);
      f = 3;
    } else {
      const Point end = list.Get(f);
      if (Meets(first, end)) {
        list.Set(f + 1, second);
      } else if (Meets(second, end)) {
        list.Set(f + 1, first);
      } else {
        break;
      }
      ++f;
      SurfaceIndex[f] = static_cast<int32_t>(r);
    }
    r = t.Param[r];
  }

  // Nothing collected, or a chain that did not come back to its first point.
  if (f == 0 || !Meets(list.Get(f), list.Get(1))) return;
  --f;
  list.Set(f + 1, list.Get(1));

  // Minus the signed area: negative for a counter-clockwise polygon, which is turned round.
  double s = 0;
  for (int64_t k = 2; k <= f + 1; ++k) {
    s += (static_cast<double>(RoofFaceValues.B[k - 1]) + RoofFaceValues.B[k]) / 2 *
         (static_cast<double>(RoofFaceValues.A[k]) - RoofFaceValues.A[k - 1]);
  }
  if (s < 0) {
    for (int64_t i = 1, j = f; i < j; ++i, --j) list.Swap(i, j);
    // Entry k names the edge that ends at point k: after the turn the edges 2 .. f run the other
    // way in reverse order, and the closing edge (entry f + 1) stays the closing edge.
    std::reverse(SurfaceIndex.begin() + 2, SurfaceIndex.begin() + f + 1);
    list.Set(f + 1, list.Get(1));
  }
  SurfaceIndex[1] = SurfaceIndex[f + 1];
  FaceCount = static_cast<int32_t>(f);
}

}  // namespace outline_list_detail

void CollectOutlineRecordList() {
  if (OpCode == 1) outline_list_detail::Collect();
}

}  // namespace vovida
