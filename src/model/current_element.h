// Operations on the element being worked on (reached through OpCode).
#pragma once
#include <string>

namespace vovida {

// The header rows of an element view, counted from its first member row h (the MemberChainTail
// entry of the view's overlay). Stored projects carry these offsets, so they never change.
namespace element_view {
inline constexpr int32_t StoreyRow = 1;         // Z1: the element's storey (0 = not set)
inline constexpr int32_t FlagsRow = 10;         // Z1, X2: element flags; Z2: reset when views open
inline constexpr int32_t ThicknessRow = 11;     // Param: thickness in 0.0001 m
inline constexpr int32_t NumberRow = 11;        // Z1: the element number of the drawing title
inline constexpr int32_t LayerBlocksRow = 15;   // ten layer blocks of four rows (kinds 145 to 148)
inline constexpr int32_t LayerHeightsRow = 55;  // two rows per layer: lower and upper height
inline constexpr int32_t CoveringSettingsRow = 75;       // two rows per covering 0 to 10 (Ref 1771)
inline constexpr int32_t CoveringSettingsRowPlan = 141;  // the same in PlanMode 40 and 50
inline constexpr int32_t LiningRow = 95;        // covering 10's first settings row: the linings
inline constexpr int32_t Covering10LayerRow = 96;
// The first member row of overlay o's element view (0 for no overlay or an empty one), and the
// row `offset` rows after it (0 when that is no row of the table).
int32_t Head(int32_t overlay);
int32_t Row(int32_t overlay, int32_t offset);
}  // namespace element_view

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
//   36  the floor plan's auxiliary drawing rebuilt (MasterDataOps with OpCode 13); OpCode is 13
//       afterwards.
//   16  OpText = the designation to show for the member: its name (operation 4) when it has one,
//       else the OpText passed; an element member gets "(Wand)" (UiText 4884), or "(Decke)"
//       (4885) / "(Dach)" (4886) when the head's owner names a row of kind 283 followed by a row
//       of kind 232 whose Angle is 1 / is not 1.
void CurrentElementOps();

}  // namespace vovida
