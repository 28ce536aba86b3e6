// The option table of the machine transfer window: the choices it keeps for the run (not saved),
// and the two values it shows again at its next opening.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

// Options 1 to 34 (entry 0 is not used); several boxes are stored inverted, 0 meaning ticked.
// Slot 24 is the text-list choice of the "Auer" machine kind.
inline std::array<std::int16_t, 35> MachineTransferOptions{};

// The ridge cut-back last typed into the window ("Sparrenrückschnitt am First", mm), shown again at
// the next opening; the transfer itself reads the window's text.
inline float RidgeCutBackValue = 0;
// The position number that the window's finder highlighted last.
inline std::int32_t ShownPositionNumber = 0;

// Below this length a narrow slot through a member is sawn rather than milled (set when the main
// window loads).
inline double ConverterLengthThreshold = 0.031;

// The start values: every option 0 except 5 = 1, 12 = 3 and 23 = 2; the two values 0.
void ResetMachineTransferOptions();

}  // namespace vovida
