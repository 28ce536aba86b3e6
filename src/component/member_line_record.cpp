#include "component/member_line_record.h"

#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

void WallPlateHelper274() { LineRecordRefits.push_back(VbRoundInt32(OpArg1)); }

void ResetMemberLineRecordState() { LineRecordRefits.clear(); }

}  // namespace vovida
