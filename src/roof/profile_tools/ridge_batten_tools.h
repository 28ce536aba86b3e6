// The build-up and ridge-batten tool (profile tool 21) and the ridge over two rafters ("First (2
// Seiten)", tool 22) of the roof profile. Their callers: the profile menu's events (the ridge kinds
// 10, 11, 12 and the picks 110, 111, 112 for tool 22), the mirror (event 141 for tool 21).
//
// The tools themselves come with the ridge and build-up work: until then every call is recorded
// and nothing else changes.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

void xtoolnr21(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);
void xtoolnr22(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

struct RidgeBattenToolCall {
  int32_t Tool = 0, Event = 0, Input = 0, Step = 0, Mark = 0;  // tool, ev_nr, inp_nr, SelectedIndex, CurrentRefRecord
  float A = 0;
};
inline std::vector<RidgeBattenToolCall> RidgeBattenToolCalls;

inline void ResetRidgeBattenToolState() { RidgeBattenToolCalls.clear(); }

}  // namespace vovida
