// Records that the program and the modelling component exchange by value.
#pragma once
#include <cstdint>

namespace vovida::korvovida {

// One point of the exchange list: x, y, z and a per-point value w, and a code.
struct ExchangePointRecord {
  float X = 0, Y = 0, Z = 0, W = 0;
  uint32_t Code = 0;
};

}  // namespace vovida::korvovida
