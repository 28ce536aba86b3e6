// The roof covering layer stacks of the floor plan, as the storey filter asks them.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// By operation code in OpCode:
//   7  OpArg1 = a row: OpArg2 = 1 when it is a row of a roof covering layer, with its layer slot in
//      OpArg4 and its roof face in OpArg3; else OpArg2 = 0. The covering layers are not built in
//      the floor plan yet, so every row answers 0.
//   1  divide the layer outline at row OpArg9 (type OpArg1, values OpArg2/OpArg3, thickness OpArg4,
//      style OpArg5, first spacing OpArg6, corners OpPoint1..4, rafter direction OpPoint5) into its
//      pieces; 3 remove the pieces made from the outline at row OpArg1. The layer engine is not
//      built yet: both are recorded in RoofLayerStackRequests and make no pieces.
// Any other code does nothing.
void RoofLayerStackOps();

struct RoofLayerStackRequest {
  int32_t Op = 0, Outline = 0, Type = 0;
  float First = 0, Second = 0, Thickness = 0, Style = 0, Spacing = 0, Flag = 0;
};
inline std::vector<RoofLayerStackRequest> RoofLayerStackRequests;
inline void ResetRoofLayerStackState() { RoofLayerStackRequests.clear(); }

}  // namespace vovida
