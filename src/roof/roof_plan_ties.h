// The roof-plan tie tool ("Zange"): the user clicks a first and a second rafter of one roof face and
// a tie of the face's profile is placed across the rafters between them, on both sides, the left or
// the right side, or centred (the option labels of the roof-plan page).
#pragma once
#include <cstdint>

namespace vovida {

// The set-up at the tool choice: caption, option labels, the tie width (asked when unknown), pick
// stage 8.
void SetUpRoofPlanTies();
// A drawing-window click at pick stage 8 (first rafter) or 9 (second rafter); b the pick kind. The
// rafter is WorkLong18. Stage 8 sets the event to 0 when it moves on to stage 9.
void RoofPlanTieStage(int32_t& event, int32_t b);
// 1 the preview for the rafter WorkLong18 (a receives it), 2 the profile's next tie, 3 build the ties
// between WorkLong4 and WorkLong6.
void RoofPlanTieOps(int32_t operation, int32_t& a);

}  // namespace vovida
