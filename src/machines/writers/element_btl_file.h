// The element machine file writer (BTL) as the element commands reach it, the operation in OpCode.
// The element writer itself is not built yet: each call only records its operation, so that the
// callers' hand-over can be seen.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The operations asked for, oldest first (OpCode at the call).
inline std::vector<int32_t> ElementBtlFileRequests;

// Operation in OpCode (20: the element file of a type-2 wall element, started by the single
// dimensioning of the element).
void WriteElementBtlFile();

void ResetElementBtlFileState();

}  // namespace vovida
