// The rafter tool of the roof profile ("Sparren", profile tool 1): the top of the concrete, the
// rafter height, two reference points the rafter rests on (sill, middle purlin, ridge purlin, eaves,
// ridge, a free point, or one point and the pitch) with their supports, the boarding, the eaves end
// with its cut and the ridge end. It fills the fixed rows of the profile's row block behind the mark
// CurrentRefRecord (mark + 1 to mark + 54) and stores its inputs in the block's parameter rows.
#pragma once
#include <cstdint>

namespace vovida {

// The tool protocol of the profile menu. ev_nr 4777 replays from stored parameters (the ridge end is
// not preset), 11 and 12 mirror at the ridge step; a normal return sets ev_nr to 0. At the start, a
// b above 0 equal to WorkLong23 hands parameter 0 (the second wall's x) in a. Parameters: 1 concrete
// top, 2 rafter height, 3/4 point 1 height and x, 5 its clearance, 6/7 support 1 width and height,
// 8/9 point 2 (8 the pitch when slot 1 is 8), 10 its clearance, 11/12 support 2, 14 boarding
// thickness, 15 boarding start, 18 eaves end, 19 ridge end, 21/22 the walls under sills.
// WorkLong17 4712 suppresses every refresh.
void xtoolnr1(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

// A rafter shape chosen in the panel's combo ("Gerade", "Rund", "Tonne(180°)", "Fledermaus",
// "Zwiebel", "Freie Linie"; any other text is taken as "Gerade" and the combo shows it again):
// RafterShape set, the value labels hidden, the drawing so far taken back, the sketch frame drawn
// and the tool walked again from its first step (event 119). The curved shapes are handed on
// after the first steps.
void RafterShapeChosen();

// The construction values of the rafter drawn last in the profile frame (x from the base line,
// heights upward): pitch in degrees, top line h = G + x * H, rafter height, eaves end and upper end.
struct RafterLine {
  double Pitch = 0, G = 0, H = 0, Height = 0, EavesX = 0, UpperX = 0;
  double Top(double x) const { return G + x * H; }
  double Bottom(double x) const;
};
RafterLine CurrentRafterLine();

}  // namespace vovida
