// The option table of the machine transfer window: the choices it keeps for the run (not saved).
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

// Options 1 to 34 (entry 0 is not used); several boxes are stored inverted, 0 meaning ticked.
// Slot 24 is the text-list choice of the "Auer" machine kind.
inline std::array<std::int16_t, 35> MachineTransferOptions{};

// The start values: every option 0 except 5 = 1, 12 = 3 and 23 = 2.
void ResetMachineTransferOptions();

}  // namespace vovida
