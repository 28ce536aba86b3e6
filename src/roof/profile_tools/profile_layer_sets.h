// Whole layer stacks of a rafter as one set: the layers of the active rafter gathered into a set
// ("Alle Schichten speichern") and a stored set built on the active rafter or on every rafter of the
// profile ("Alle Schichten einlesen"). A set has a row per layer row of the stack (1 to 14); its
// columns 1 to 20 hold the layer's parameters 1 to 20, 21 to 23 its option flags 0 to 2, 24 its kind
// code and 25 its parameter 0. The set's file and its dialog belong to the layer-set dialog.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

struct ProfileLayerSetRow {
  bool Used = false;
  std::array<float, 26> Col{};  // columns 1 to 25
};
using ProfileLayerSet = std::array<ProfileLayerSetRow, 15>;  // rows 1 to 14

// The layers of the active rafter as a set. Without a layer: the message "Keine Schicht am aktiven
// Sparren gefunden" and false. The running tool's parameters and option flags stay as they were.
bool GatherActiveRafterLayers(ProfileLayerSet& set);

// Builds the layers of a set on the active rafter, or on every rafter of the profile: each row with
// a kind the row can hold and no layer yet at that rafter becomes a layer, built by the layer tool
// in one run; then the tool waits for a kind again and the view is redrawn.
void BuildProfileLayerSet(const ProfileLayerSet& set, bool allRafters);

}  // namespace vovida
