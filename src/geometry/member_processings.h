// Refresh of the processings (joints and machinings) of the members after the visible layers or
// the model changed.
#pragma once

namespace vovida {

// OpCode 2 with OpArg2 0: brings the processing rows of the floor plan's members up to date. The
// members carry no processing rows yet, so there is nothing to bring up to date.
void RefreshMemberProcessings();

}  // namespace vovida
