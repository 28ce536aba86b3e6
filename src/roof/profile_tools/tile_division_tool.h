// The tile and batten division tool of the roof profile ("Dachziegel", profile tool 14): the tile
// layers 1 to 3 of a rafter (tiles, battens, counter battens) and the division of its battens. Its
// callers: the profile menu's start and events, the re-run of a changed profile (event 0 in a batch
// run, then 141, 152 or 142 by its option slot 0 and 4777 with SelectedIndex 15), the copy of a
// profile (two calls, the second with SelectedIndex 15), the layer labels and the mirror.
//
// The tool itself comes with the tile work: until then every call is recorded and nothing else
// changes.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

void xtoolnr14(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

struct TileDivisionCall {
  int32_t Event = 0, Step = 0, Mark = 0;  // ev_nr, SelectedIndex, CurrentRefRecord at the call
  int32_t Batch = 0;                      // ToolBatchRun
};
inline std::vector<TileDivisionCall> TileDivisionCalls;

inline void ResetTileDivisionToolState() { TileDivisionCalls.clear(); }

}  // namespace vovida
