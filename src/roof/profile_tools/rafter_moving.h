// Keeping the dimension rows of the members that rest on a profile rafter in line with it: the
// place along the slope, the timber above the notch and the horizontal distance to the rafter's end
// of its purlins, sill and ties, the places of trimmers, and the rafter's own dimension block.
#pragma once
#include <cstdint>

namespace vovida {

// pw, ph the offsets of a move (horizontal, height); rafter a profile rafter head (kind 145,
// category 10; any other row changes nothing). Mode 1 after the rafter was moved by (pw, ph); mode 2
// when it is deleted (the rows are hidden); mode 3 after it was built or rebuilt (recomputed from
// the geometry). Only existing rows change, each saved for undo first; a row whose kind at its
// place differs from the expected one is left alone.
void Sp_versch(float pw, float ph, int32_t rafter, int32_t mode);

}  // namespace vovida
