// What the profile page hands from one tool to the next or from another view to the tool: the
// offer label under a finished purlin or eaves (" Riegelwand ", " Schwelle ", " Säule ") that
// starts the next tool on its geometry, and the buttons that take a height from another profile or
// a width from the floor plan in the work window.
#pragma once
#include <cstdint>

namespace vovida {

// The offer label Form1.Bezeichnung13 clicked (event 14), chosen by its caption: the rail wall or
// the post under the purlin built last (PurlinBlockRecord), or the sill on the eaves' wall marker
// (its row in ProfileToolParams 19). The new tool starts with what it can take from the member;
// the event becomes 13 and `a` the value the new tool receives with it.
void SwitchToolByOfferLabel(int32_t& event, float& a);

// "Höhe aus anderem Profil" (event 29): the work window waits for a height picked in another profile.
void PickHeightFromOtherProfile();

// " Weite aus Grundriss" (event 30): the floor plan in the work window waits for a width, with the
// wall line of the profile mark highlighted.
void PickWidthFromFloorPlan();

}  // namespace vovida
