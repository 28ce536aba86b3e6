#include "geometry/members_in_section.h"

namespace vovida {

void MembersInSection(int32_t head) { MembersInSectionRequests.push_back(head); }

}  // namespace vovida
