// The drawing step of the chimney tool ("Zeichnen"): a chimney member with its outline and flue
// rows, or the tie or beam trimmers around chimney WorkLong4 with the members through the opening
// cut back; the rafter trimmer opens the roof profile of the chimney's roof face.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// a to d are scratch (overwritten); event is the chimney input's event (4). By ChimneyPanelItem:
//   1 the chimney at (SnapX, SnapY) in the direction of the current input direction, from the
//     project's base height (0 when not set) to 3 m above the top storey height (3 m when not set);
//   2 the rafter trimmer: the profile of mark WorkLong1 with its chimney trimmer values;
//   3, 4 the tie or beam trimmers around chimney WorkLong4 along tie or beam WorkLong7.
// The edit step is closed first; the chimney and the trimmers end their own edit step.
void TrimmerByProfile(float& a, float& b, float& c, float& d, int32_t& event);

// The head row of the chimney built last (0 = none).
inline int32_t LastChimneyHead = 0;
// The profile marks whose chimney trimmer values were handed to the profile (the profile's chimney
// trimmer tool opens from there once it exists).
inline std::vector<int32_t> ChimneyTrimmerHandOvers;

inline void ResetChimneyBuildState() {
  LastChimneyHead = 0;
  ChimneyTrimmerHandOvers.clear();
}

}  // namespace vovida
