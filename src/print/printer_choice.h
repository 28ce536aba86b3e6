// The printer chosen in this run: what the print dialogs keep of the printer the user picked.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// Device name of the chosen printer.
inline std::string PrinterDeviceName;
// Page width and height of the chosen printer (tenths of a millimetre); both above 1 once a
// printer has been chosen in this run.
inline std::int32_t PrinterPageWidth = 0;
inline std::int32_t PrinterPageHeight = 0;

void ResetPrinterChoice();

}  // namespace vovida
