// The roof covering layer stacks of the floor plan, as the storey filter asks them.
#pragma once

namespace vovida {

// By operation code in OpCode:
//   7  OpArg1 = a row: OpArg2 = 1 when it is a row of a roof covering layer, with its layer slot in
//      OpArg4 and its roof face in OpArg3; else OpArg2 = 0. The covering layers are not built in
//      the floor plan yet, so every row answers 0.
// Any other code does nothing.
void RoofLayerStackOps();

}  // namespace vovida
