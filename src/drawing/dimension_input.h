// The measuring and dimension input of the tool panel as the line tool reaches it.
#pragma once
#include <string>
#include <vector>

namespace vovida {

// Register procedure: OpCode 2 places the measuring or dimension input at the point (OpArg1,
// OpArg2). Until the dimension input is built, each call is kept as "DimensionInputOps <OpCode>
// (x,y)".
void DimensionInputOps();
inline std::vector<std::string> DimensionInputRequests;
inline void ResetDimensionInputState() { DimensionInputRequests.clear(); }

}  // namespace vovida
