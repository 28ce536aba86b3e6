// The faces of a member's solid into the face collection of the views.
#pragma once

namespace vovida {

// OpCode 1, OpArg1 = a member head: the member loaded as solid A (BuildMemberSolid operation 1)
// with MemberFrame kept, each face of the solid clipped by the cut planes into the face collection
// (BuildMemberFaces mode 3, normals pointing out of the solid). Other codes do nothing.
void BuildMemberFacesFromSolid();

}  // namespace vovida
