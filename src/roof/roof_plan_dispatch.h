// The state machine of the roof-plan menu (agrtools1, declared in roof/roof_tools.h): the tool chosen
// in the menu window or by a shortcut, the panel's buttons, value labels and input box, and the clicks
// the drawing windows forward while WindowMode is 10, each handed to the tool of RoofPlanTool.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// A hand-over to a receiver that the roof-plan menu reaches but that is not built in this program yet
// (the tile, hip and boarding tools, the roof layer procedures, the plan element set-up): the
// receiver's name, the event and the tool state. Kept for tests and for the owners of those tools.
struct RoofPlanHandOver {
  std::string Receiver;
  int32_t Event = 0;
  int32_t Tool = 0;
};
inline std::vector<RoofPlanHandOver> RoofPlanHandOvers;

// The result value the dispatcher passes to the tools: 0, 1 after Enter, 2 after a typed value.
inline int32_t RoofPlanResult = 0;

void ResetRoofPlanDispatchState();

}  // namespace vovida
