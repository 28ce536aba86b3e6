// Applying processings to the marked members (ApplyProcessingToMarked). Two of its services are
// complete here, because many commands call them directly: the end-cut corners of a member with an
// axis row (mode 51) and the rebuild of the member behind an element row (mode 40). The editor
// modes that apply, delete and place processings on the marked members are kept as requests until
// the processing editor is built.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

struct ApplyProcessingRequest {
  int32_t row = 0, mode = 0;
};
inline std::vector<ApplyProcessingRequest> ApplyProcessingRequests;

// mode 51: m = a member head. Sets OpPoint1..OpPoint4 to the corners 0, U, VU and V of the start
//          end's cut and OpPoint5..OpPoint8 to those of the far end's cut (the end's first cut
//          record, replaced by its second; later ones ignored), OpArg1 = the section height,
//          OpArg2 = the width, WorkLong19 / WorkLong21 = 1 when the start / far end has two or more
//          cut records, else 0. An end without a cut record keeps its four registers. The member
//          frame registers and the part lists are those of the member afterwards.
// mode 40: m = a row of a processing chain. Walks up the chain (at most 50 steps) to its kind-145
//          element row; when that row stands for a member, the member is rewritten in place with
//          the values it holds, which rebuilds it with its present processings (saved for undo).
// Other modes are recorded in ApplyProcessingRequests. p2..p6 are not read by modes 40 and 51.
void ApplyProcessingToMarked(int32_t m, int32_t p2, int32_t p3, int32_t p4, int32_t p5, int32_t p6, int32_t mode);

void ResetApplyProcessingState();

}  // namespace vovida
