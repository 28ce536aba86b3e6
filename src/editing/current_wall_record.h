// The layer selector of the roof-profile tool panel and the extent of the standing members of an
// element view. By OpCode:
//   1  marks in ProfileLayerOccupied the layers of the current profile (owner CurrentRefRecord in
//      the current overlay) that exist: layers 1 to 3 by a live kind-140 row, or a live layer
//      member (kinds 145, 146; Param 0 and 140) whose second row's owner starts a pair of kinds
//      222/224 or 223/225; layers 4 to 14 by their live layer blocks (kinds 145 to 148, Z1 7145,
//      a hidden tool-parameter row of Ref 1771 six rows before, layer = Ref of the row four before
//      / 100). An empty member chain changes nothing.
//   2  clears every mark, runs 1, and when the layer CurrentProfileLayer (1 to 14) is taken moves
//      it to the first free of the layers 8, 7, 6, 5, 4, then 10 to 14, then 9; with none free it
//      stays. OpCode is 1 afterwards.
//   3  OpArg1 = 1 and the plan extent (OpPoint1X/Y lower left, OpPoint2X/Y upper right) of the shown
//      posts, beams, braces and rails (kind 145 followed by 146, Param 60, 70, 90, 170 or 172, with
//      the row two on); OpArg1 = 0 and the corners 0 when there are none.
// Other codes do nothing. The tool panel shows an occupied layer label in RGB 150, 150, 150.
#pragma once
#include <array>

namespace vovida {

void CurrentWallRecordOps();

// Label k (0 to 13) stands for layer k + 1.
inline std::array<bool, 14> ProfileLayerOccupied{};

inline void ResetCurrentWallRecordState() { ProfileLayerOccupied.fill(false); }

}  // namespace vovida
