#include "geometry/geometry_state.h"

#include "geometry/base_lines.h"
#include "geometry/face_list.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_profile.h"
#include "geometry/point_buffer.h"
#include "geometry/profile_outline.h"
#include "geometry/room_cell_frame.h"

namespace vovida {

void ResetGeometryState() {
  ResetKernelRegisters();
  ResetPointBuffer();
  ResetProfileOutlineState();
  ResetFaceList();
  ResetBaseLinesState();
  ResetMemberProfileState();
  ResetRoomCellFrameState();
}

}  // namespace vovida
