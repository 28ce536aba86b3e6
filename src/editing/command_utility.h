// The command-utility dispatcher of the plan editing commands (operations reached through OpCode).
#pragma once

namespace vovida {

// OpCode 30: grows every element-table column by one step, moving the zones up with their marks.
// OpCode 31: the same with the capacity set to OpArg1.
// OpCode 18: the dimension rows of a member just created (see member_dimension_rows.h).
void CommandUtilityOps();

}  // namespace vovida
