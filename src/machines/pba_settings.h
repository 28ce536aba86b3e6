// Settings of the board processing line.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

// Option switches 0 to 30 (0 or 1); option i is the state of check box i of the board processing
// window; option 24 ("Platte") is switched on by the master-data load.
inline std::array<std::uint8_t, 31> PbaOptions{};

// The board-line settings (entries 0 to 100, from "PBA.ini"): 1 the first column of the board-line
// plan, 2 its parts per column ("ProSpalte"), further entries the board line's own values.
inline std::array<float, 101> PbaSettings{};

void ResetPbaSettings();

}  // namespace vovida
