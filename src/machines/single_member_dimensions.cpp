#include "machines/single_member_dimensions.h"

namespace vovida {

void DimensionSingleMember() { ++SingleMemberDimensionCalls; }

void ResetSingleMemberDimensionsState() { SingleMemberDimensionCalls = 0; }

}  // namespace vovida
