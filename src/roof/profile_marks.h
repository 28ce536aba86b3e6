// The roof faces of the floor plan that profile marks define, recomputed when a profile changed.
#pragma once
#include <cstdint>

namespace vovida {

// Recomputes the roof faces of the profile marks (mode 1: every mark of the floor plan). The roof
// faces are not built from profile marks yet, so nothing changes.
void UpdateProfileMarks(int32_t mode, int32_t a, int32_t b);

}  // namespace vovida
