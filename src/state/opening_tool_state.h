// Inputs of the wall-opening tools (door, window, recess) in the element views that their
// tool-parameter rows keep: the running wall tool, the type picks of the tool's preview, the storey
// picked and the numbered opening parameters. The opening tools give their meaning.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

inline int32_t WallTool = 0;
inline std::array<int32_t, 4> TypePreviewPick{};
inline int32_t PickedStorey = 0;
inline std::array<float, 16> OpeningParams{};
// The numbered-input step of the wall tools (0 = the first input).
inline int32_t WallInputStep = 0;
// The library slot an opening's shape is prepared in: 1 door, 0 window.
inline int32_t OpeningDefSlot = 0;

inline void ResetOpeningToolState() {
  WallTool = 0;
  TypePreviewPick.fill(0);
  PickedStorey = 0;
  OpeningParams.fill(0);
  WallInputStep = 0;
  OpeningDefSlot = 0;
}

}  // namespace vovida
