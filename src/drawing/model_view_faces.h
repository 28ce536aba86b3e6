// Faces that the 3D model views add to the member geometry's collections: the box of a wall
// member's line record (MemberBoxOps) and the wall and board faces of the shown storey
// (Draw3DShapeOps), and the hidden-line face model (BuildHiddenLineFaces). They come with the 3D model views; until then the requests are kept here so
// that the views and their tests see them.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

struct ModelViewFaceRequest {
  int32_t op = 0, arg1 = 0, arg2 = 0, arg3 = 0;
};
inline std::vector<ModelViewFaceRequest> MemberBoxRequests;
inline std::vector<ModelViewFaceRequest> ShapeFaceRequests;
inline std::vector<ModelViewFaceRequest> HiddenLineModelRequests;

// Operation 1: OpArg1 = a member head, OpArg2 = face group (1 A, 2 B), OpArg3 = the closing code.
void MemberBoxOps();
// Operation 1: the wall faces of the current storey; 2: the board faces of the shown elements.
void Draw3DShapeOps();
// OpCode 1: the hidden-line face model of the shown building (which parts in OpFlag1 to OpFlag5,
// packed into arg1); OpArg2 is left as it was.
void BuildHiddenLineFaces();

void ResetModelViewFacesState();

}  // namespace vovida
