// The members that the section of a roof profile cuts (the profile's cross-section view lists
// them). Not built yet: the calls are recorded for the member geometry's owner.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// head: the head row of a roof profile's section.
void MembersInSection(int32_t head);
inline std::vector<int32_t> MembersInSectionRequests;

}  // namespace vovida
