// Plan fonts: the font numbers of the plan texts and their faces, the one logical-font record
// every text primitive fills before it creates a font, the stroke font (glyph tables of the
// program's own stroke font, its loader and width measure) and the stroke-font encoding.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/plan_render_state.h"

namespace vovida {
namespace platform {
class Canvas;
struct Font;
}  // namespace platform

// Face of a font number (1 to 37); every other number gives "Arial".
std::string PlanFontTable(int32_t fontNumber);


// The logical font that every text primitive fills before it creates a font: height (negative =
// character height in device units), escapement in tenths of a degree, weight (200 normal, 800
// bold), italic and underline, face name. Fields a primitive does not set keep what the last one
// left.
struct LogFontRecord {
  int32_t Height = 0;
  int32_t Escapement = 0;
  int32_t Weight = 200;
  int16_t Italic = 0;
  int16_t Underline = 0;
  std::string FaceName = "Arial";
};
inline LogFontRecord PlanLogFont;

// Selects the logical font into the canvas's device text calls (height in pixels of that canvas)
// together with its escapement; returns what to select back.
struct SelectedFont {
  platform::Canvas* canvas = nullptr;
  bool had = false;
  int previousEscapement = 0;
  std::string previousFace;
  float previousSize = 0;
  bool previousBold = false, previousItalic = false, previousUnderline = false;
};
SelectedFont SelectPlanFont(platform::Canvas& c, const LogFontRecord& f);
void DeselectPlanFont(const SelectedFont& s);

// ---- the stroke font ----
// Glyph tables indexed (point row 1 to 55, glyph column 3 to 102): row 1 of X the glyph's extra
// advance (a character advances 150 plus it); rows 2 and up the stroke points; -30000 in X marks
// a pen lift, -30000 in Y the glyph's end. One table per text-code language (German, Polish).
inline constexpr int16_t StrokeEnd = -30000;
struct StrokeGlyphTable {
  std::array<std::array<int16_t, 103>, 56> X{}, Y{};
};
// The table of the current language (SettingsMatrix (10,3) = 2 Polish, else German).
const StrokeGlyphTable& StrokeGlyphs();
inline int16_t StrokeGlyphX(int row, int column) { return StrokeGlyphs().X[row][column]; }
inline int16_t StrokeGlyphY(int row, int column) { return StrokeGlyphs().Y[row][column]; }
// Set when the stroke font could not be read.
inline int16_t StrokeFontMissing = 0;
// Reads the program's stroke font (compiled in) into the glyph tables; the argument is not used.
void LoadStrokeFont(int32_t unused);
// Glyph column of a character by the stroke-font encoding (the text code + 2; under the German
// table the degree sign is column 102).
int StrokeGlyphColumn(char32_t ch);
// Width of a text in stroke units: 150 + the extra advance per character.
double StrokeTextWidth(std::string_view text);

void ResetPlanFontsState();

}  // namespace vovida
