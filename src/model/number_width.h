// The drawn width of a length's number text in the vector digits of the dimension texts, in
// which a full digit is 120 wide.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

// Cells 1..7: sign code (-1 negative, -2 not negative), hundreds, tens, units, tenths, hundredths,
// thousandths. The width modes overwrite it in the metric layout.
inline std::array<int32_t, 8> DigitBuffer{};

// Mode 0: result = width of value (metres) in the number format of SettingsMatrix (7,1);
// mode -4: the same, but the metric layout always writes the units digit. A metric value whose
// magnitude is above 10,000 leaves result unchanged; so does, in every format, a value that is not
// a finite number or whose magnitude is above 10^15. Other modes are the print-preview frame,
// which is not part of this file; they leave result unchanged.
void MeasureNumberText(double value, double& result, int mode);

// Convenience: the width of value in mode 0 or -4, starting from 0.
double NumberTextWidth(double value, int mode = 0);

void ResetNumberWidthState();

}  // namespace vovida
