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
inline std::array<float, 14> OpeningParams{};

inline void ResetOpeningToolState() {
  WallTool = 0;
  TypePreviewPick.fill(0);
  PickedStorey = 0;
  OpeningParams.fill(0);
}

}  // namespace vovida
