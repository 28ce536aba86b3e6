// Text records: element-table rows of kind 252 that carry a short text of up to 19 characters in
// their numeric columns, so that texts travel with the model through undo and the project file.
// Each character is a two-digit code; the code table follows the interface language
// (SettingsMatrix(10,3); 2 is Polish).
//
//   Z1     characters 1-3    c1*10000 + c2*100 + c3, plus 1,000,000 * text size (0..3)
//   Z2     characters 4-6    X2  7-9    Y2  10-12    Angle  13-15
//   Param  characters 16-17  c16*100 + c17            Owner  18-19
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/detail_frame.h"

namespace vovida {

// The string slots that OutputTextRecord fills (modes 28 to 31). The project data dialog and its
// readers keep their four text fields here; other code uses PathBuffer and GridText as general
// text slots too.
inline std::string PathBuffer;    // mode 28
inline std::string GridText;      // mode 29
inline std::string DecodedTitle;  // mode 30
inline std::string DecodedText;   // mode 31

// A text row printed by OutputTextRecord mode 25, as the printer pass is to put it on the page:
// through the printer's device context (SettingsMatrix(10,2) above 0) in black with Font at the
// whole-number device position, or through the printer object at its current position in
// FontSize points.
struct TextRecordPrint {
  double X = 0, Y = 0;
  std::string Text;
  bool DeviceContext = false;
  PrinterFont Font;
  float FontSize = 8;
};
// The printed text rows since the last reset, oldest first.
inline std::vector<TextRecordPrint> TextRecordPrints;

// Characters a text row holds.
inline constexpr int TextRecordLength = 19;

// The two-digit code of one character under the current interface language: its ANSI value less
// 30 for ANSI values 31 to 129, 32 for anything else, with the umlauts, the sharp s and the degree
// sign (or under Polish the Polish letters) on codes of their own.
int TextRecordCharCode(char32_t ch);
// The character a code reads back as under the current language (UTF-8); empty when the code
// names no character.
std::string TextRecordCodeChar(double code);

// Writes the first 19 characters of the text into a text row. target 0 appends a new drawing row
// of kind 252 at (placeX, placeY) with the style to the current overlay (it is
// ElementTable.Count afterwards); -1 appends it to the upper zone (ElementTable.UpperZoneNext);
// any other target overwrites the text of that existing row without saving it for undo. size 2,
// 3 or 4 gives the text sizes 1, 2 or 3; any other value size 0.
void AddTextRecord(std::string_view text, double placeX, double placeY, double style, double size,
                   int64_t target);

// Replaces the text of the text row, saving the row for undo first; the text size becomes 0.
void RewriteTextRecord(int64_t row, std::string_view text);

// Reads the text back from a row of kind 252 (rows below 3 and other kinds are ignored). Modes 28
// to 31 store it in PathBuffer, GridText, DecodedTitle or DecodedText; mode 25 prints it at
// (x, y) in printer units.
void OutputTextRecord(int64_t row, double x, double y, int mode);

// The decoded text of a text row (empty for rows that are not text rows).
std::string DecodeTextRecord(int64_t row);

void ResetTextRecordState();

}  // namespace vovida
