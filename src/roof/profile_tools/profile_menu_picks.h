// The profile menu's own flows beside the tools: choosing the active rafter (the mode menu's field
// and the click on a rafter), the pending picks of the ridge tool, the rafter taken out with
// "Löschen", the rafter's profile turned with "Um 180° drehen", the tile preset "Frankfurter" and
// the help topic of each tool.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The rafter heads of the current profile (kind 10, or an outline head of kind 145 with Param 10,
// whose next row a profile mark owns), newest first; the first 49 also go to FoundRecords.
std::vector<int32_t> ProfileRafterHeads();

// The mode menu's active-rafter field (event 25): with one or two rafters the other one becomes
// active (the rafter, sill and eaves tools close, any other tool starts again); with more the menu
// waits for a click on a rafter (pick state 9).
void SwitchActiveRafter();

// Pick state 9: the click on the rafter that becomes active (picked row, member head WorkLong18).
void ChooseActiveRafterClick(int32_t picked);

// A click while the ridge tool waits for a pick (RidgePickMode 11, 12, 13): false when the click is
// refused (the message says why) and the call ends; otherwise the event becomes 110, 111 or 112
// and for the second rafter `record` its head.
bool TakeRidgePick(int32_t& event, int32_t& record, int32_t hitKind);

// After the tool call of the ridge kinds (events 10, 11, 12): the pick the ridge tool waits for.
void ArmRidgePick(int32_t event);

// "Löschen" with the rafter tool: the rafter of the active profile and its attached rows deleted,
// the mark freed from its rafter and its wall line.
void DeleteProfileRafter();

// "Um 180° drehen" with the rafter tool: the profile's side flipped, its side marker moved 0.2 to
// the new side and the mark turned by 180 degrees.
void TurnProfileRafterSide();

// The tile preset "Frankfurter": batten spacing by the active rafter's pitch.
void FrankfurtTilePreset();

// Event 13 for the opening trimmer, the tile, eaves and build-up tools: the option label placed and
// the member built last taken back so that the tool builds it again.
void RestartToolForOption();

// "UkSparren an Mauerkante" (Form1.Befehl3 as the rafter tool captions it): the eaves support point
// moved so that the rafter's underside meets the wall's edge, and the rafter built again.
void RafterUndersideToWallEdge();

// The layer tool's cut boxes "Waagr." (level) and "Senkr." (plumb): they exclude each other; the
// layer built last is taken back and built again with the current layer's flag word (16 without
// "mit Überblattung", + 8, + 4 without either option box, + 2 plumb, + 1 level).
void LayerCutBoxClicked(bool level);

// The help topic of a profile tool state (0 keeps the current one).
int32_t ProfileToolHelpContext(int32_t tool);

}  // namespace vovida
