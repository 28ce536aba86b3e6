// The remembered inputs of the wall tools: per wall tool the last value of each field and option,
// and per input step the recorded pick (the choice and its point in the tool's sketch). They
// travel with the project file.
#pragma once
#include <cstdint>

namespace vovida {

// Cell (field 0..30, wall tool number 0..20).
struct WallDefaultTable {
  static constexpr int MaxField = 30, MaxTool = 20;
  float Cells[MaxField + 1][MaxTool + 1] = {};
  float& operator()(int field, int tool) { return Cells[field][tool]; }
  float operator()(int field, int tool) const { return Cells[field][tool]; }
};
inline WallDefaultTable WallDefaults;

// Cell (step 0..4, wall tool number 0..20).
struct WallToolPickTable {
  static constexpr int MaxStep = 4, MaxTool = 20;
  std::int16_t Cells[MaxStep + 1][MaxTool + 1] = {};
  std::int16_t& operator()(int step, int tool) { return Cells[step][tool]; }
  std::int16_t operator()(int step, int tool) const { return Cells[step][tool]; }
};
inline WallToolPickTable WallToolPickChoice, WallToolPickX, WallToolPickY;

void ResetWallToolPresets();

}  // namespace vovida
