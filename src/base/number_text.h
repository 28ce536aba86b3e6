// Number texts: reading numbers from typed and stored texts, writing numbers as texts, feet and
// inches as texts, and the small text conversions of catalogue files. Lengths in the user's
// display unit are model/length_text.h.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vovida {

// ---- Number to text ----------------------------------------------------------------------------

// The decimal separator of every number text the program writes. Readers accept a comma as well.
inline constexpr char NumberDecimalSeparator = '.';

// A double as text: the shortest text of up to 15 significant digits, "-" for negative values,
// a zero before the point ("0.5"); exponent form ("1E+15", "1.5E-07") from 1E+15 and below 1E-04.
std::string NumberText(double v);
// A single-precision value as text in the same form with up to 7 significant digits.
std::string SingleText(float v);
// The plain form of a double: as NumberText but with a blank in front of zero and positive values
// and no zero before the point (" 2", " .05", "-.5").
std::string StrText(double v);
// The plain form of a single-precision value (7 significant digits).
std::string StrTextSingle(float v);

// ---- Text to number ----------------------------------------------------------------------------

// The leading number of a text. Blanks, tabs and line feeds anywhere are ignored; then an
// optional sign, digits with at most one point, and an optional exponent after E or D are read;
// reading stops at the first character that cannot continue the number. "&H" and "&O" read
// hexadecimal and octal digits (up to four hex digits as a 16-bit, up to eight as a 32-bit signed
// value). A text without a leading number, or one out of the range of a double, gives 0.
// A comma is not a decimal separator here; pass such texts through NormalizeNumberText first.
double ReadLeadingNumber(std::string_view text);

// Removes the leading blanks of text (in the caller's variable too) and returns it with every
// "," replaced by "."; trailing blanks stay.
std::string NormalizeNumberText(std::string& text);
// The same for a text that is not a variable of the caller.
std::string NormalizeNumberText(std::string_view text);


// The register readers. Each reads OpText.
// OpArg1 = the leading number of the normalised text, rounded to a whole number.
void ParseInteger();
// OpArg1 = the leading number of the normalised text, rounded to 3 decimals.
void ParseNumber3();
// The leading number of the normalised text / 10000 (the catalogue form of a length); OpText
// loses its leading blanks.
float ParseScaled();

// ---- Rounding ----------------------------------------------------------------------------------

// round(v * steps) / steps through a 32-bit integer; v unchanged when the scaled value does not fit.
namespace number_text_detail {
double RoundToSteps(double v, double steps);
// One foot, one inch and one sixteenth of an inch in metres.
inline constexpr double FootMetres = 0.3048;
inline constexpr double InchMetres = 0.0254;
inline constexpr double SixteenthMetres = 0.0015875;
}  // namespace number_text_detail
// Rounded to 4 decimals when |a| < 1,000,000 and the scaled value fits into a 32-bit integer;
// otherwise a unchanged.
float Round4(float a);

// A length in metres as feet, inches and sixteenths of an inch: 1 m gives "3'3''6", 0.0127 m
// "0''8", 0.2794 m "0'11" (whole inches below a foot keep the foot mark, so that the text reads
// back as the same length).
std::string FormatFeetInch(double v);

// ---- Catalogue texts ---------------------------------------------------------------------------

// The text of the value in OpCode times 10000 to one decimal (0.0125 gives "125").
std::string NumberText4();
// -1 when OpText is exactly "1", else 0.
int16_t TextToFlag();
// "1" when OpFlag1 is set, else "0".
std::string FlagToText();
// OpTextScratch = OpText filled up to OpArg1 characters with the first character of OpText2,
// after it (PadRight) or before it (PadLeft); a longer text is not cut.
void PadRight();
void PadLeft();

}  // namespace vovida
