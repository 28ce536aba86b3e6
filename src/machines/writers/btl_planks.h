// The log-plank parts of the Auer machine and their lists. So far only the two services the BTL
// part writer and the dispatcher call: the plank test and the plank writer, which claim no part.
#pragma once

namespace vovida {

// By OpCode:
//   6  the plank test of the part whose head row is OpArg1: OpArg2 = 1 when the part is a log
//      plank (written by this writer, left out of the member file), else 0.
//   2  writes the plank parts of the machine processing list (none are recognised yet).
void WriteBtlHeaderAndLists();

}  // namespace vovida
