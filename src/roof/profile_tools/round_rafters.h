// The curved and free rafters of the rafter tool (round, barrel, bat-wing, onion, free line): the
// rafter tool hands them every event after its shape-independent first steps.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// OpCode the event, OpArg1 the input number, OpArg2 and OpArg3 the tool's a and b. The curved
// shapes are not built yet: the call is recorded and nothing is drawn.
void EditRoundRafters();

struct RoundRafterCall {
  int32_t Event, Input, Shape;
};
inline std::vector<RoundRafterCall> RoundRafterCalls;

}  // namespace vovida
