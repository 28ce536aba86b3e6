#include "drawing/members_labelled.h"

namespace vovida {

void DrawMembersLabelled() { ++MembersLabelledCalls; }

}  // namespace vovida
