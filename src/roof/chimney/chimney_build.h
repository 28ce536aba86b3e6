// The drawing step of the chimney tool ("Zeichnen"): a chimney member with its outline and flue
// rows, or the tie or beam trimmers around chimney WorkLong4 with the members through the opening
// cut back; the rafter trimmer opens the roof profile of the chimney's roof face.
#pragma once
#include <cstdint>

namespace vovida {

// a to d are scratch (overwritten); event is the chimney input's event (4). By ChimneyPanelItem:
//   1 the chimney at (SnapX, SnapY) in the direction of the current input direction, from the
//     project's base height (0 when not set) to 3 m above the top storey height (3 m when not set);
//   2 the rafter trimmer: the drawing window switched to the profile of mark WorkLong1 (the roof
//     face that holds chimney WorkLong4) and the profile's chimney trimmer tool started with the
//     panel's side-piece values and the chimney's length and distance along the mark; from the
//     enlarged work window only when it shows that profile with the rafter tool, otherwise the work
//     window shows the profile and nothing starts;
//   3, 4 the tie or beam trimmers around chimney WorkLong4 along tie or beam WorkLong7.
// The edit step is closed first; the chimney and the trimmers end their own edit step.
void TrimmerByProfile(float& a, float& b, float& c, float& d, int32_t& event);

// The head row of the chimney built last (0 = none).
inline int32_t LastChimneyHead = 0;
inline void ResetChimneyBuildState() { LastChimneyHead = 0; }

}  // namespace vovida
