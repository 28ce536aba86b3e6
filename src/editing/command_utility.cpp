#include "editing/command_utility.h"

#include "editing/member_dimension_rows.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void CommandUtilityOps() {
  const int32_t code = VbRoundInt32(VbFix(OpCode));
  if (code == 30) {
    GrowElementTableStep();
  } else if (code == 18) {
    AppendCreatedMemberDimensionRows();
  } else if (code == 31) {
    GrowElementTableTo(VbRoundInt32(OpArg1));
  }
}

}  // namespace vovida
