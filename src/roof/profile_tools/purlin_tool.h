// The purlin tools of the roof profile: the ridge purlin ("Firstpfette", profile tool 2), the sill
// ("Schwelle", 3, on a wall whose outer face the caller may hand over) and the middle purlin
// ("Mittelpfette", 5). Each asks the section, how deep the active rafter (CurrentOwnerRecord) is
// notched over it or the height of an edge, the notch offsets and where the member stands, and
// appends its block: two parameter rows, the notch, position, notch-label, height and section rows
// and the four outline rows (the sill: a wall-face row in front and four wall lines behind). With
// WallFlag set the stored block with its head in WallLoopIndex is rewritten in place.
#pragma once
#include <cstdint>

namespace vovida {

// Parameters: 0 width, 1 height, 2 the rafter's square depth left above the notch (slot 0 = 5) or
// the height of the top (6, 7) or bottom edge (8, 9), 3 the outer edge or centre (slot 0 above 5),
// 4 and 5 the notch point's horizontal and vertical offset from the outer top corner, 6 the position
// by slot 1 (ridge purlin: 1 outer edge, 2 centre, 3 top, 4 bottom, 10 distance from the ridge,
// 11 the other side's notch; middle purlin: 1, 2 inner edge, 3, 4, 10 the continuing rafter's notch,
// 11 distance from the ridge), 10 the rafter depth. Sill: 6 the wall's outer face, 7 the set-back
// from it (slot 1 = 1) or a height (3, 4), 8 the wall's bottom, 9 its width, 19 the plan x of the
// wall face handed in a with events 13 and 36.
void xtoolnr2(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);
void xtoolnr3(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);
void xtoolnr5(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

}  // namespace vovida
