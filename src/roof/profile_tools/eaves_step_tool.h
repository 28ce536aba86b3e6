// The eaves-step tool of the roof profile ("Pultsprung", profile tool 20): a step of the eaves at
// the upper end of a mono-pitch face. Only its driven form is known here: the profile update
// calls it like the eaves tool, first with SelectedIndex -1 (initialise from the registers), then
// with parameter 5 = the step's distance, RafterEndCutKind 2 and SelectedIndex 9 (with the batten
// parameters 2, 3, 4 and 8) or 4 (build).
//
// The tool itself comes with the eaves-step work: until then every call is recorded, the first
// call leaves SelectedIndex 0 and a build call SelectedIndex 16, and no row is written.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

void xtoolnr20(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

struct EavesStepCall {
  int32_t Step = 0;  // SelectedIndex at the call
  int32_t Mark = 0;  // CurrentRefRecord
  float Distance = 0, Batten = 0, Spacing = 0, Parameter4 = 0, Count = 0, Division = 0;  // parameters 5, 2, 3, 4, 8, 10
  int32_t EndCutKind = 0;
};
inline std::vector<EavesStepCall> EavesStepCalls;

inline void ResetEavesStepToolState() { EavesStepCalls.clear(); }

}  // namespace vovida
