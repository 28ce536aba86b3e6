// The profile-mark tool of the roof plan (RoofPlanTool 7): profile marks placed on outer-wall lines
// create, extend, copy, turn and delete roof profiles, tie further wall lines to a profile as the same
// eaves and start an eaves step. The option labels of the roof-plan page choose what a pick does.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Events: 1 start (or refresh) the panel, 10 a pick (a the picked row, b the pick kind: 1 a point,
// 2 a line, 3 a profile mark), 11 tie the collinear free outer-wall lines to the active mark (a := 1
// when one was tied), 12 turn the newest mark by 180 degrees, 21 ask for the mark to delete. input is
// not used.
void xtoolgrnr7(int32_t& event, int32_t& input, int32_t& a, int32_t& b);

// "Gleiche Traufe" on a parallel line: the eaves-step values handed to the profile's eaves tool
// (ProfileToolParams(4)), kept until the eaves tool of the profile editor takes them.
inline std::vector<float> SameEavesStepRequests;

}  // namespace vovida
