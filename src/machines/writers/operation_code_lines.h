// The operation-code writer's queries that the machine transfer asks before it writes a part.
#pragma once

namespace vovida {

// OpCode 2, the ridge query: OpArg1 = a rafter's head row h; point registers 1 to 3 = its far end
// point, its end corner at distance f and its far corner (each with its height); OpPoint4X = the
// smaller of its section sizes; OpArg2 = 0 before the call. OpArg2 = 1 when another live rafter of
// the floor plan (no compound far end) butts against this one's end face in the same plane from
// the opposite side. The frame registers of h are restored when another rafter was read. Other
// operations are not built; they change nothing.
void WriteOperationCodeLines();

}  // namespace vovida
