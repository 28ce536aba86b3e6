// The shared values of the roof and plan tools: points, widths and results that one step of a tool
// leaves for the next (a picked point, the corners of a marking rectangle, a strip width, a
// midpoint). Each tool that uses them says what it stores; returning to the floor plan clears them.
#pragma once

namespace vovida {

inline float RoofWidth = 0, RoofValueB = 0, RoofValueC = 0, RoofValueD = 0, RoofValueE = 0,
             RoofValueF = 0;

inline void ResetToolValues() {
  RoofWidth = RoofValueB = RoofValueC = RoofValueD = RoofValueE = RoofValueF = 0;
}

}  // namespace vovida
