// End cuts of profiled members in the machine transfer. A member built from a cross-section profile
// (an axis row of kind 271 six rows before its head) keeps its cuts as sub-rows of codes 25 (single
// face), 26 and 27 (the two faces of a double cut) behind its edge rows; these become the part's
// end-cut rows, by machine type.
#pragma once
#include <cstdint>

namespace vovida {

struct MemberFrameArgs;

// Where a cut face meets long edge `edge` of the section (1 to 4 around it, further numbers go
// round again), measured along the axis: x the face's position on edge 1, alpha its plan angle,
// beta its side-view angle, g the section's height and f its width.
double ProfiledFacePosition(double x, double alpha, double beta, double g, double f, int edge);

// The cut sub-rows of member h, live or marked (state -2 or more), of codes 25 to 27, in chain
// order into ElementTable.Mark entries 1 to PartListCount. The chain starts at the Owner of row
// h + 7 and follows Owner while a row is 4 or more and its number plus its kind is h; at most 2000
// rows. Returns the count.
int32_t CollectProfiledCutRows(int32_t h);

// Appends the end-cut rows of profiled member h (frame m as GetMemberFrame gave it) for part
// `part` to the machine processing list: upright and turned single cuts, upright and turned double
// cuts (with the saw rows of machine type 3) and the lap of a double cut with one upright face; on
// machine types 1 and 7 two turned single faces at one end first become one compound row. A rafter
// whose one turned far-end face is plumb gets the ridge cut-back. Angles of upright cuts are in
// degrees, those of turned cuts in degrees / 1000.
void ConvertProfiledEndCuts(int32_t h, int32_t part, const MemberFrameArgs& m);

}  // namespace vovida
