// Lengths in the display unit: reading typed lengths and writing lengths as texts in the display
// unit (millimetres, centimetres, metres, or feet and inches), rounding to its step.
//
// The model keeps lengths in metres. The display unit is SettingsMatrix(9,1): 3 millimetres,
// 2 centimetres, 0.5 feet and inches, any other value metres; UnitFactor is one display unit in
// metres.
#pragma once
#include <string>
#include <string_view>

#include "base/number_text.h"

namespace vovida {

// The length in metres of a feet-and-inch entry: fields separated by ".", "," or blanks are feet,
// inches (at most 11), sixteenths of an inch (at most 15) and a decimal fraction of a sixteenth.
// The program's own marks read the same way: one apostrophe ends the feet, two end the inches, so
// every length as FormatFeetInch shows it ("3'3''6", "12'6", "0''8") reads back as itself, a sign
// in front of such a text belonging to the whole length. Leading blanks are removed from text.
// errorFlag becomes 0, or 1 when the inches or sixteenths are too many; then a warning is shown
// and the result is 0.
double ParseUserNumber(std::string& text, int& errorFlag);
// The same for a text that is not a variable of the caller, with the error flag not wanted.
double ParseUserNumber(std::string_view text);

// OpArg1 = the typed length in metres: the number times UnitFactor, or with feet and inches
// ParseUserNumber of OpText (which then loses its leading blanks).
void ParseLength();

// True when the display unit is feet and inches (SettingsMatrix(9,1) = 0.5).
bool FeetInchDisplay();

// A display value rounded to the step of the display unit: whole millimetres, hundredths of a
// centimetre, thousandths of a metre. A value whose scaled form does not fit into a 32-bit
// integer is returned unrounded.
double RoundToDisplayUnit(double v);
// One step finer: tenths of a millimetre, thousandths of a centimetre, ten-thousandths of a metre
// (and then 0 above 10000 in magnitude).
double RoundToDisplayUnitFine(double v);

// The display text of a length in metres.
std::string FormatLength(float a);
// Mode 0: FormatLength(a); mode 1: FormatLength(b); any other mode: the empty text.
std::string FormatLengthMode(int mode, float a, float b);

}  // namespace vovida
