// The operations on the processings of one member that the processing editor owns. Only the
// request record is here until the editor is built: the machine transfer calls operation 25 (the
// check that the counterpart of a paired processing still exists) for every record it converts.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

struct MemberProcessingOpsCall {
  int32_t Op = 0;
  int32_t Row = 0;
};
inline std::vector<MemberProcessingOpsCall> MemberProcessingOpsCalls;

// By OpCode; OpArg1 the processing row. Records the call and changes nothing.
void MemberProcessingOps();

void ResetMemberProcessingOpsState();

}  // namespace vovida
