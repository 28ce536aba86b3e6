// The cell record of the grid control (grid.cpp and grid_file.cpp only).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/grid.h"

namespace vovida::platform {

struct Grid::Cell {
  std::string text;              // the text of every type but the number types
  std::optional<double> number;  // number types
  std::string formula;
  uint32_t style = 0;            // index into the grid's format table
  mutable uint64_t calcGen = 0;  // the recalculation the cached value belongs to
  mutable std::optional<double> cached;
  mutable bool visiting = false;
};

namespace grid_cells {
// The number in a text: blanks around it, a decimal comma read as a point; nothing else.
std::optional<double> ParseNumber(std::string_view text);
}  // namespace grid_cells

}  // namespace vovida::platform
