// Building a member of a roof profile from typed values, without the tool panel: the new-house
// wizard, copies of a profile and tests run a profile tool once with every input given.
#pragma once
#include <array>
#include <cstdint>

#include "state/profile_tool_state.h"

namespace vovida {

struct ProfileMemberInput {
  // 1 rafter, 2 ridge purlin, 3 sill or eaves purlin, 4 tie, 5 middle purlin, 6 post, 7 beam, 9 brace.
  int32_t Tool = 0;
  // The profile's mark row; its row block holds the profile.
  int32_t Mark = 0;
  // The numbered parameters; 1000 leaves a parameter to the tool's preset or default.
  std::array<float, ProfileParamSlots> Params = Unset();
  // Option slots 0 to 5; 0 keeps the tool's saved choice (or its default).
  std::array<int32_t, 6> Options{};
  // 0 the side of the profile's row block, else +1 or -1.
  int32_t Side = 0;

  static std::array<float, ProfileParamSlots> Unset() {
    std::array<float, ProfileParamSlots> p;
    p.fill(1000.0f);
    return p;
  }
};

// Runs the tool once on the profile without questions, panel or redraw. Returns the member's row
// (the rafter: its outline row, mark + 51; the other tools: the first outline row of the member they
// appended), 0 when the tool built nothing (a refused value, a pitch out of range, a missing block).
int32_t BuildProfileMember(const ProfileMemberInput& in);

}  // namespace vovida
