// The element input panels of the opening tools and of the new-element tool that the wall and
// opening tools draw themselves: the door and window heights, the plate, surface plate, concrete
// part and 3D line, the timber-frame wall's layer fields, and the new element of the wall view.
// Not built yet: each call records its operation, and the beam and opening panels set the column
// of MemberProfileTable their fields edit, so that the panel's highlight finds its rows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// Calls as "BeamOpeningPanelOps N" / "ShowNewElementPanel N" in order.
inline std::vector<std::string> OpeningPanelRequests;

// OpCode 1 window (column 39), 2 door (38), 3 plate (12), 4 surface plate (13), 5 concrete part
// (9), 6 3D line (18), 7 the layer fields of the timber-frame wall.
void BeamOpeningPanelOps();
// OpCode 1: the panel of the new-element tool by the kind chosen in the tool panel's list.
void ShowNewElementPanel();

void ResetOpeningPanelsState();

}  // namespace vovida
