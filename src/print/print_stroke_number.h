// Dimension numbers on the printer object drawn as line strokes of the vector digits (the printer
// path when plan texts do not print as TrueType).
#pragma once
#include <cstdint>

namespace vovida {

// (x, y) in printer units; draws nothing when SettingsMatrix (10,2) > 0 or |value| > 1000.
void PrintStrokeNumber(float x, float y, float angle, float value, int32_t mode, int32_t colour);

}  // namespace vovida
