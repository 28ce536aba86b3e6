// The active build-ups: one set each for walls, ceilings and roofs, which the wall, ceiling and
// roof tools apply to every element they create until another one is chosen. A set holds the
// layer names, the build-up matrix (field, layer) and the layer thicknesses in cm. Layers 1 to 5
// are the coverings of side 2 (outermost first), 6 the core, 7 to 11 the coverings of side 1 (next
// to the core first). The definition dialogs fill a set (walls/build_up_apply.h); readers take the
// cells they need at the moment they build an element.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vovida {

enum class BuildUpFamily : int8_t { Wall, Ceiling, Roof };

inline constexpr int BuildUpLayerCount = 11;
inline constexpr int BuildUpFieldCount = 26;
inline constexpr int BuildUpCoreLayer = 6;
// The value of an empty layer style or of a layer value that is not set.
inline constexpr float BuildUpNotSet = -1000.0f;

// Fields 1 to 26 by layers 1 to 11. Field 1 the layer's style code, field 2 of the core the
// activity flag, fields 6 to 14 the layer values of grid columns 3 to 11 (cm), 15 to 26 the twelve
// board-layout values.
struct BuildUpMatrix {
  std::array<float, (BuildUpFieldCount + 1) * (BuildUpLayerCount + 1)> cells{};
  float& operator()(int field, int layer) { return cells[static_cast<size_t>(field * (BuildUpLayerCount + 1) + layer)]; }
  float operator()(int field, int layer) const {
    return cells[static_cast<size_t>(field * (BuildUpLayerCount + 1) + layer)];
  }
};

using BuildUpNames = std::array<std::string, BuildUpLayerCount + 1>;  // entries 1 to 11

inline BuildUpNames ActiveWallLayerNames, ActiveCeilingLayerNames, ActiveRoofLayerNames;
inline BuildUpMatrix ActiveWallBuildUp, ActiveCeilingBuildUp, ActiveRoofBuildUp;
// Layer thicknesses in cm by a fixed slot per layer (BuildUpThicknessSlot). WallDefinition 11 is
// the element input panel's own mode value, not part of the build-up.
inline std::array<float, 12> WallDefinition{};
inline float WallValue = 0;
inline std::array<float, 11> CeilingDefinition{}, RoofDefinition{};
// The remembered selection of the definition dialogs' catalogue frames, kept for the run of the
// program: the item of the first and of the second folder list and the catalogue row (0-based) of
// the current entry; -1 none. Ceilings and roofs share slot CeilingRoofCatalogueSlot (set to 0
// whenever frmDeckdef opens).
inline int32_t WallCatalogueFolderIndex = 0, WallCatalogueSubfolderIndex = 0, WallCatalogueFileIndex = 0;
inline int32_t CeilingRoofCatalogueSlot = 0;
inline std::array<int32_t, 2> CeilingRoofCatalogueFolderIndex{}, CeilingRoofCatalogueSubfolderIndex{},
    CeilingRoofCatalogueFileIndex{};

inline BuildUpNames& BuildUpNamesOf(BuildUpFamily f) {
  return f == BuildUpFamily::Wall ? ActiveWallLayerNames
         : f == BuildUpFamily::Ceiling ? ActiveCeilingLayerNames
                                       : ActiveRoofLayerNames;
}
inline BuildUpMatrix& BuildUpMatrixOf(BuildUpFamily f) {
  return f == BuildUpFamily::Wall ? ActiveWallBuildUp
         : f == BuildUpFamily::Ceiling ? ActiveCeilingBuildUp
                                       : ActiveRoofBuildUp;
}

// The thickness slot of layer 1 to 11: side 2 from the core outwards in slots 3 to 7, the core in
// slot 10, side 1 from the core outwards in slots 0 (walls: WallValue), 1, 2, 8, 9.
inline float& BuildUpThicknessSlot(BuildUpFamily f, int layer) {
  static constexpr int kSlot[12] = {0, 7, 6, 5, 4, 3, 10, 0, 1, 2, 8, 9};
  const int slot = kSlot[layer < 1 || layer > 11 ? 0 : layer];
  if (f == BuildUpFamily::Wall) return layer == 7 ? WallValue : WallDefinition[static_cast<size_t>(slot)];
  return (f == BuildUpFamily::Ceiling ? CeilingDefinition : RoofDefinition)[static_cast<size_t>(slot)];
}

inline bool BuildUpActive(BuildUpFamily f) { return BuildUpMatrixOf(f)(2, BuildUpCoreLayer) == 1.0f; }

// The layer's thickness in metres; 0 for no layer (below 0.001 cm).
inline double BuildUpLayerMetres(BuildUpFamily f, int layer) {
  const float cm = BuildUpThicknessSlot(f, layer);
  return cm < 0.001f ? 0.0 : cm / 100.0;
}

// The style of a layer's outline rows: its code while the set is active and the code is above -1,
// otherwise 5.
inline int32_t BuildUpLayerStyle(BuildUpFamily f, int layer) {
  const float code = BuildUpMatrixOf(f)(1, layer);
  return BuildUpActive(f) && code > -1.0f ? static_cast<int32_t>(code) : 5;
}

// A layer extension or protrusion (cm) counts only when its absolute value is below 100.
inline bool BuildUpValueSet(float cm) { return cm > -100.0f && cm < 100.0f; }

// The layer distances of the current element from its core in metres, each array indexed 0 to 4
// from the core outwards: LayerValue2/Side2 the side of layers 5 down to 1, LayerValue1/Side1 the
// side of layers 7 to 11; Side1/Side2 are the running sums (outer boundaries). Names and colours
// come from the layer labels of the element view that builds a section.
struct BuildUpOffsetArrays {
  std::array<float, 5> LayerValue1{}, LayerValue2{}, Side1{}, Side2{};
  std::array<std::string, 5> LayerName1, LayerName2;
  std::array<uint8_t, 5> LayerColour1{}, LayerColour2{};
};
inline BuildUpOffsetArrays BuildUpOffsets;

// The code a board and batten layout writes into the last row of each batten it cuts from a face
// (0 to 15; anything else is written as 0).
inline int32_t LayoutMemberCode = 0;

inline void ResetBuildUpState() {
  LayoutMemberCode = 0;
  BuildUpOffsets = BuildUpOffsetArrays{};
  for (BuildUpNames* n : {&ActiveWallLayerNames, &ActiveCeilingLayerNames, &ActiveRoofLayerNames}) n->fill({});
  ActiveWallBuildUp = ActiveCeilingBuildUp = ActiveRoofBuildUp = BuildUpMatrix{};
  WallDefinition.fill(0);
  WallValue = 0;
  CeilingDefinition.fill(0);
  RoofDefinition.fill(0);
  WallCatalogueFolderIndex = WallCatalogueSubfolderIndex = WallCatalogueFileIndex = 0;
  CeilingRoofCatalogueSlot = 0;
  CeilingRoofCatalogueFolderIndex.fill(0);
  CeilingRoofCatalogueSubfolderIndex.fill(0);
  CeilingRoofCatalogueFileIndex.fill(0);
}

}  // namespace vovida
