// The build-up of the element shown in an element view as its rows describe it (read by the main
// window's name-list operations 18, 20 and 5): the element's build-up number, the core's layer
// code, the running layer offsets of one element for the opening outline and the plate geometry,
// and the layer labels of an element's legend by slot.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// The build-up number of the current element (its tail row's Param / 10000).
inline float CurrentBuildUpElement = 0;
// The code of the core's naming text block.
inline std::uint8_t BuildUpCoreCode = 0;
// Running sums of the layer thicknesses of one wall element (metres, index 0 next to the core).
struct LayerOffsetArrays {
  std::array<float, 5> Side1{}, Side2{};
};
inline LayerOffsetArrays LayerOffsetsAlt;
// Names read back from an element's legend, entries 1 to 11 by legend slot (1 to 5 the outer
// layers 5 to 1, 6 the core, 7 to 11 the inner layers 1 to 5).
inline std::vector<std::string> NameList(12);

inline void ResetElementBuildUpState() {
  CurrentBuildUpElement = 0;
  BuildUpCoreCode = 0;
  LayerOffsetsAlt = LayerOffsetArrays{};
  NameList.assign(12, std::string());
}

}  // namespace vovida
