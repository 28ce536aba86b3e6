#include "shell/member_band_search.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "geometry/member_frame.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_loader.h"
#include "state/command_state.h"
#include "state/picture_registers.h"
#include "state/work_registers.h"

namespace vovida {
namespace member_band_search {

bool OneOf(int32_t kind, std::initializer_list<int32_t> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A row of the table, read as 0 outside it.
template <class Column>
auto At(const Column& c, int64_t r) -> std::decay_t<decltype(c[0])> {
  return ElementTable.IsRef(r) ? c[static_cast<int32_t>(r)] : std::decay_t<decltype(c[0])>{};
}

// A member with processing rows that has already been cut: listed without a test.
bool CutWithProcessings(int32_t m) {
  const auto& t = ElementTable;
  return At(t.Kind, int64_t{m} - 6) == 271 && At(t.Owner, int64_t{m} + 7) > m + 7;
}

// Mode 13 in the wall view: a member of another wall linked back through its row m + 2.
bool LinkedBack(int32_t m) {
  const auto& t = ElementTable;
  const int32_t s = At(t.Owner, int64_t{m} + 2);
  return s >= 1 && s <= t.Capacity - 1 && At(t.Owner, int64_t{s} + 1) == m;
}

// The bounds test of a candidate against the band: heights, the side band along the frame's
// second axis and the two end planes.
bool MeetsBand(int32_t m) {
  const auto& t = ElementTable;
  const bool second = t.Param[m] != 0;
  const double sx = second ? t.X2[m] : t.X1[m], sy = second ? t.Y2[m] : t.Y1[m], sz = second ? t.Z2[m] : t.Z1[m];
  const double ex = second ? t.X1[m] : t.X2[m], ey = second ? t.Y1[m] : t.Y2[m], ez = second ? t.Z1[m] : t.Z2[m];
  double ux = ex - sx, uy = ey - sy, uz = ez - sz;
  const double len = std::sqrt(ux * ux + uy * uy + uz * uz);
  if (len > 0) ux /= len, uy /= len, uz /= len;
  const double e = At(t.Param, int64_t{m} - 4) / 10000.0;
  const double add = At(t.Z1, int64_t{m} - 3), wide = At(t.Z2, int64_t{m} - 3);
  const double w = At(t.Z1, int64_t{m} - 2), h = At(t.Z2, int64_t{m} - 2);
  double px, py, qx, qy, zLow, zHigh;
  if (std::fabs(ux) < 0.001 && std::fabs(uy) < 0.001) {
    px = sx, py = sy;
    qx = At(t.X2, int64_t{m} + 4), qy = At(t.Y2, int64_t{m} + 4);
    zLow = sz - e - 0.0001;
    zHigh = sz + e + add + 0.0001;
  } else {
    const double a = e + std::fabs(uz) * h + add;
    px = sx + e * ux, py = sy + e * uy;
    qx = sx + a * ux, qy = sy + a * uy;
    zLow = sz - h - 0.0001;
    zHigh = ez + 0.0001;
  }
  if (!(zLow < OpArg3 && zHigh > OpArg4)) return false;
  const double r = std::fabs(wide) >= 0.001 ? w + h : w;
  const double vx = MemberFrame.VX, vy = MemberFrame.VY, nx = OpArg6, ny = OpArg7;
  const double o6x = OpPoint6X, o6y = OpPoint6Y, o7x = OpPoint7X, o7y = OpPoint7Y;
  auto dot = [](double ax, double ay, double bx, double by) { return ax * bx + ay * by; };
  const double sideP = dot(vx, vy, o6x - px, o6y - py), sideQ = dot(vx, vy, o6x - qx, o6y - qy);
  if (sideP > r + 0.001 + OpArg5 && sideQ > r + 0.001 + OpArg5) return false;
  if (sideP < -(r + 0.001) && sideQ < -(r + 0.001)) return false;
  if (dot(nx, ny, o6x - px, o6y - py) > r + 0.001 && dot(nx, ny, o6x - qx, o6y - qy) > r + 0.001) return false;
  if (dot(nx, ny, px - o7x, py - o7y) > r + 0.001 && dot(nx, ny, qx - o7x, qy - o7y) > r + 0.001) return false;
  return true;
}

}  // namespace member_band_search

using namespace member_band_search;

void FindMembersInBand() {
  auto& t = ElementTable;
  const int mode = static_cast<int>(std::lround(OpArg2));
  const bool wallView13 = mode == 13 && PlanMode == 20;
  const bool showOthers = SettingStrings[146] == "1";
  int32_t n = 0;
  auto list = [&](int32_t m) {
    if (n + 1 < static_cast<int32_t>(t.Mark.size())) t.Mark[++n] = m;
  };
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t m) {
    if (m <= 7 || At(t.Kind, int64_t{m} + 1) != -1) return true;
    if (mode == 13 ? t.State[m] <= -3 : t.State[m] <= 0) return true;
    const int32_t kind = t.Kind[m];
    const bool ownElement = wallView13 && LinkedBack(m) && t.Owner[m] == WorkLong24;
    if (std::fabs(t.Z1[m] - t.Z2[m]) > 0.001) {
      if (!OneOf(kind, {10, 20, 30, 40, 50, 60, 70, 90, 120, 150, 151, 152, 153, 170, 171, 172})) return true;
      if (CutWithProcessings(m)) {
        list(m);
        return true;
      }
      bool g = true;
      if (wallView13 && LinkedBack(m) && (!showOthers || t.Owner[m] == WorkLong24)) g = false;
      if ((mode == 14 || g) && MeetsBand(m)) list(m);
      return true;
    }
    const bool admitted = InsertMode == 7 ? OneOf(kind, {20, 30, 50, 60, 70, 120})
                                          : OneOf(kind, {10, 20, 30, 40, 50, 60, 70, 90, 120, 150, 151, 152, 153, 171, 170});
    if (!admitted) return true;
    if (CutWithProcessings(m)) {
      if (!ownElement) list(m);
      return true;
    }
    const double wide = std::fabs(At(t.Z2, int64_t{m} - 3));
    bool g = wallView13 && showOthers && !ownElement;
    if (wide > 0.001) g = true;
    if (InsertMode == 11 && (kind == 10 || wide > 0.001)) g = true;
    if ((mode == 14 || g) && MeetsBand(m)) list(m);
    return true;
  });
  OpArg1 = static_cast<float>(n);
}

}  // namespace vovida
