// The drawing-title operations of the plan (reached through OpCode): the title and information
// block of a print sheet. Until the title block itself is built, op 6 (the size of the info block)
// answers an empty block; every call is kept in DrawingTitleOpCalls.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// OpCode 6: the info block's width into OpArg1 and its height, negative, into OpArg2.
void DrawingTitleOps();

inline std::vector<int32_t> DrawingTitleOpCalls;
inline void ResetDrawingTitleOpsState() { DrawingTitleOpCalls.clear(); }

}  // namespace vovida
