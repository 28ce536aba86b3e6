// Printer profiles: up to three printers whose print margins the user has calibrated, kept in
// SettingsMatrix columns 42 to 50 (name columns 45 to 47, millimetre margins of the driver mode
// in 42 to 44, margins of the printer-object mode in 48 to 50), and the print line width.
#pragma once
#include "state/print_options.h"
#include <cstdint>
#include <string>

namespace vovida {


// The profile of the current printer, 1 to 3; 0 when it has none.
inline std::int16_t PrinterProfile = 0;

// Margins in whole millimetres for printing through the driver's device context.
inline std::int32_t PortraitMarginTop = 0, PortraitMarginBottom = 0, PortraitMarginLeft = 0,
                    PortraitMarginRight = 0;
inline std::int32_t LandscapeMarginTop = 0, LandscapeMarginBottom = 0, LandscapeMarginLeft = 0,
                    LandscapeMarginRight = 0;

// Margins in twips for printing through the printer object; top and left are negated.
inline std::int16_t LandscapeMarginTopTwips = 0, LandscapeMarginLeftTwips = 0, LandscapeMarginBottomTwips = 0,
                    LandscapeMarginRightTwips = 0;
inline std::int16_t PortraitMarginTopTwips = 0, PortraitMarginLeftTwips = 0, PortraitMarginBottomTwips = 0,
                    PortraitMarginRightTwips = 0;

// The name stored in profile PrinterProfile; empty for a free profile or a number other than 1 to 3.
void ReadPrinterProfileName(std::string& name);
// Stores the first 19 characters of name in profile PrinterProfile (1 to 3), in memory only.
void ClearPrinterProfile(std::string& name);
// Finds the profile of the current printer (or a free one) and loads its margins for the
// current print mode, SettingsMatrix(10,2): above 0 the driver mode, else the printer object.
void SelectPrinterProfile();

void ResetPrinterProfileState();

}  // namespace vovida
