#include "geometry/geometry_state.h"

#include "geometry/annotation_follow.h"
#include "geometry/apply_processing.h"
#include "geometry/base_lines.h"
#include "geometry/change_member.h"
#include "geometry/face_exchange.h"
#include "geometry/member_faces.h"
#include "geometry/roof_geometry_3d.h"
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
  ResetMemberFacesState();
  ResetRoofGeometry3DState();
  ResetFaceExchangeState();
  ResetChangeMemberState();
  ResetAnnotationFollowState();
  ResetApplyProcessingState();
}

}  // namespace vovida
