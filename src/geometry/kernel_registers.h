// Shared registers of the 3D kernel: the status of the last plane computation and the running
// write indexes into the zones of the PointBuffer.
#pragma once
#include <cstdint>

#include "state/member_cut_state.h"

namespace vovida {

// Running write indexes into PointBuffer zones; each user sets one to the start of its zone before
// a pass. Closing a face appends its extent record at PointCursor4 + 1.
inline int32_t PointCursor1 = 0, PointCursor2 = 0, PointCursor3 = 0, PointCursor4 = 0;

inline void ResetKernelRegisters() {
  MemberCutState = 0;
  PointCursor1 = PointCursor2 = PointCursor3 = PointCursor4 = 0;
}

}  // namespace vovida
