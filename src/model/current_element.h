// Operations on the element being worked on (reached through OpCode).
#pragma once
#include <string>

namespace vovida {

// A member's own name text, as operation 4 reads it.
inline std::string MemberNameText;

// In the work overlay 170 only:
//   34  drops the rows appended since WorkOverlayStart (the count goes back to it when it lies
//       between 0 and the count), sets WorkOverlayStart to 0 and empties overlay 170's chains;
//   35  the same without touching the chains, and only when WorkOverlayStart lies in that range.
// In other overlays, and for other codes, nothing happens here.
// In every overlay (OpArg1 = the head row h of a member):
//   4   MemberNameText = the member's own name: when h > 8, row h - 8 is of kind 282, row h + 1 of
//       kind -1 and SubCode(h - 8) names a row t from 5 up, the text of t (a live text row of kind
//       252, or a row with Y1 = 47115); else empty.
//   16  OpText = the designation to show for the member: its name (operation 4) when it has one,
//       else the OpText passed; an element member gets "(Wand)" (UiText 4884), or "(Decke)"
//       (4885) / "(Dach)" (4886) when the head's owner names a row of kind 283 followed by a row
//       of kind 232 whose Angle is 1 / is not 1.
void CurrentElementOps();

}  // namespace vovida
