// Registers of wall, ceiling and roof element creation that the callers set before they create an
// element (tool panel, dialogs, the new-house wizard, importers), and the running element number.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

// The storeys' edge heights (m): entry 2n-1 the lower, 2n the upper edge of storey n (entries 1 and
// 2 when no storey is chosen). Walls take them when the caller says the heights are given.
inline std::array<float, 21> StoreyEdgeHeights{};
// The project's base height (m); 1000 = not set.
inline float ProjectBaseHeight = 1000;
// The next number of an element of construction type 6 (the element panel's running number).
inline int32_t NextElementNumber = 1;
// The row of the last wall's span end the rail lists found (0 when the element's own span served);
// the wall element view starts its plan strip at its x.
inline int32_t WallNumber = 0;

// Ceiling and roof elements: the core thickness (m) of a ceiling and of a roof element, the
// direction of a ceiling element (degrees) and its type 0 to 4 (the ceiling dialog's list).
inline float CeilingThickness = 0;
inline float RoofElementThickness = 0;
inline float CeilingBeamDirection = 0;
inline int16_t CeilingType = 0;
// The ceiling dialog's bottom-edge choice ("Unterkante"): a roof element's height entry gives its
// lower face.
inline bool CeilingBottomEdge = false;
// The thickness that shifts the ceiling section labels of layers 7 to 11 (m).
inline float CeilingElementThickness = 0;
// The ceiling dialog's roof-element choices: -1 when the outline is drawn point by point on the
// active face, and -1 when roof elements go on all faces (0 the active face only).
inline int16_t RoofElementPointwise = 0, RoofElementAllFaces = 0;
// The layer thicknesses (cm) of the dialog's build-up sketch, entries 0 to 9 (0 to 2 the layers
// below the core from the core outwards, 3 to 7 the layers above it from the core outwards, 8 and
// 9 the two outermost below).
inline std::array<float, 10> CeilingLayerThickness{}, RoofLayerThickness{};

inline void ResetWallCreationState() {
  StoreyEdgeHeights.fill(0);
  ProjectBaseHeight = 1000;
  NextElementNumber = 1;
  WallNumber = 0;
  CeilingThickness = RoofElementThickness = CeilingBeamDirection = CeilingElementThickness = 0;
  CeilingType = 0;
  CeilingBottomEdge = false;
  RoofElementPointwise = RoofElementAllFaces = 0;
  CeilingLayerThickness.fill(0);
  RoofLayerThickness.fill(0);
}

}  // namespace vovida
