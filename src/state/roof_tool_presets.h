// The remembered inputs of the roof tools: per roof-plan tool and layer type the last value of
// each input, per roof-profile tool its parameter defaults and the saved option choices and label
// positions of its option slots. They travel with the project file.
#pragma once
#include <cstdint>

namespace vovida {

// Cell (parameter 0..16, roof-plan tool code 0..53).
struct RoofLayerParamTable {
  static constexpr int MaxParam = 16, MaxTool = 53;
  float Cells[MaxParam + 1][MaxTool + 1] = {};
  float& operator()(int param, int tool) { return Cells[param][tool]; }
  float operator()(int param, int tool) const { return Cells[param][tool]; }
};
inline RoofLayerParamTable RoofLayerParams;

// Cell (parameter number 0..30, profile tool column 0..40).
struct ProfileToolDefaultTable {
  static constexpr int MaxParam = 30, MaxTool = 40;
  float Cells[MaxParam + 1][MaxTool + 1] = {};
  float& operator()(int param, int tool) { return Cells[param][tool]; }
  float operator()(int param, int tool) const { return Cells[param][tool]; }
};
inline ProfileToolDefaultTable ProfileToolDefaults;

// Cell (option slot 0..6, profile tool column 0..40): the saved option choice (A) and the saved
// label position x (B) and y (C) of each option slot.
struct ToolFlagTable {
  static constexpr int MaxSlot = 6, MaxTool = 40;
  std::int16_t Cells[MaxSlot + 1][MaxTool + 1] = {};
  std::int16_t& operator()(int slot, int tool) { return Cells[slot][tool]; }
  std::int16_t operator()(int slot, int tool) const { return Cells[slot][tool]; }
};
inline ToolFlagTable ToolFlagsA, ToolFlagsB, ToolFlagsC;

void ResetRoofToolPresets();

}  // namespace vovida
