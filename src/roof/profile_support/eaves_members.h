// The eaves block of a roof profile: the rows that carry the eaves construction of the active
// rafter. The eaves tool hands it the shift of the new eaves end; the block holds the tool's
// inputs, the measures of the eaves point, the eaves' own tile division record, the two eaves
// pieces cut from the rafter's companion line and from the rafter, and four hidden member slots.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// By OpCode: 1 builds the block for the shift (OpArg1, OpArg2) = (m, o) of the new eaves end from
// the rafter's reference point (the end lies at reference x - m, reference y + o): appended, or, with
// WallFlag set, rewritten in place at the block whose first piece is WallLoopIndex (eaves members
// listed after the block are deleted then). OpArg4 = the head row of the first eaves piece (4 or
// less when nothing was built). A curved rafter (and OpCode 2) is not built yet: the request is
// recorded in CurvedEavesRequests and nothing is written.
void BuildEavesMembers();

inline std::vector<int32_t> CurvedEavesRequests;

// A member outline of the profile as the base-line reader gives it: base line A-B, opposite face
// C-D (C across from B), kind and code; the segment list holds its extra corners afterwards.
struct ProfileSectionCorners {
  float ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0;
  int32_t kind = 0, code = 0;
};
ProfileSectionCorners ReadProfileSection(int32_t n);

void ResetEavesMembersState();

}  // namespace vovida
