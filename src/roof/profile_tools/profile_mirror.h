// "Spiegeln" and " Anpassen" of the profile panel: the member the active tool has just finished is
// carried over to the other side of the roof and built there again with its parameters. The rafter
// looks for a free profile mark on the other side of the same profile, is cut at the middle between
// the two marks, and the rafter tool runs on the new mark from the rafter's own ends, end cut and
// boarding; the middle purlin and the tie run their tool again on the opposite rafter's mark
// (WorkLong1, found by the tool when it started).
#pragma once
#include <cstdint>

namespace vovida {

// The panel's mirror button (Form1.Command10, fromButton true) and the " Anpassen" label
// (Form1.Bezeichnung33). The two differ only for the tile division, where the button first
// re-runs the profile's members.
void AdaptProfileMember(bool fromButton);

// The mirror button " Spiegeln" at (left, top) in the profile panel, shown or hidden; the member
// tools offer it after a build.
void OfferProfileMirror(bool shown, float left, float top);

// The profile's side and base x taken from the side marker of mark m (rows m + 2 and m + 3), as the
// panel reset takes them: side -1 when the two markers start 0.2 apart, base then X2 of m + 3.
void TakeProfileSideOfMark(int32_t m);

// The free profile mark on the other side of the profile of mark `mark` for a rafter rising
// (rises) or falling: of the same profile, without a rafter, on the opposite side and further on
// (rising) or further back (falling) in x; of several, the oldest. 0 when none.
int32_t FreeOppositeProfileMark(int32_t mark, bool rises);

// The profile mark of the rafter across the ridge from rafter row h (the member tools' WorkLong1):
// a rafter of the profile of the other pitch sign whose upper end is h's upper end (within 0.0001).
// 0 when the profile has no such rafter. Fills FoundRecords with the profile's rafters.
int32_t OppositeRafterMark(int32_t h);

// Before a mirror offer: the members of `category` in the profile counted into WorkLong2, and
// WorkLong3 = 1 when one of them already stands on the opposite rafter's mark WorkLong1 (its head
// owned by it or, with nextRowToo, its next row) with its top at height `top`. Nothing is counted
// while WorkLong1 is 0.
void FindOppositeMemberAtHeight(int32_t category, float top, bool nextRowToo);

}  // namespace vovida
