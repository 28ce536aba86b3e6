#include "drawing/plan_fonts.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "base/text.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "platform/canvas.h"

namespace vovida {

// The stroke font (data/stroke_font.txt), compiled into the program.
extern const unsigned char StrokeFontData[];
extern const std::size_t StrokeFontDataSize;

namespace plan_fonts_detail {

const char* const Faces[38] = {"Arial",
                               "Abadi MT Condensed",
                               "Algerian",
                               "Arial",
                               "Arial Black",
                               "Arial Narrow",
                               "Arial Rounded MT Bold",
                               "Book Antiqua",
                               "Bookman Old Style",
                               "Bookshelf Symbol 1",
                               "Bookshelf Symbol 2",
                               "Bookshelf Symbol 3",
                               "Braggadocio",
                               "Britannic Bold",
                               "Brush Script MT",
                               "Century Gothic",
                               "Century Schoolbook",
                               "Colonna MT",
                               "Courier New",
                               "Ms LineDraw",
                               "Desdemona",
                               "Footlight MT Light",
                               "Garamond",
                               "Haettenschweiler",
                               "Impact",
                               "Kino MT",
                               "Marlett",
                               "Matura MT Script Capitals",
                               "Modern",
                               "Monotype Sorts",
                               "Playbill",
                               "Symbol",
                               "Tahoma",
                               "Times New Roman",
                               "Wide Latin",
                               "Wingdings",
                               "Wingdings 2",
                               "Wingdings 3"};

StrokeGlyphTable German, Polish;
bool Loaded = false;

// Parses the compiled-in font file into the two tables; false when it is damaged.
bool Parse() {
  German = StrokeGlyphTable{};
  Polish = StrokeGlyphTable{};
  std::istringstream in(std::string(reinterpret_cast<const char*>(StrokeFontData), StrokeFontDataSize));
  std::string line;
  StrokeGlyphTable* t = nullptr;
  int glyphs = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("language ", 0) == 0) {
      t = line.substr(9) == "polish" ? &Polish : &German;
      continue;
    }
    if (!t) return false;
    std::istringstream ls(line);
    int col = 0, extra = 0;
    if (!(ls >> col >> extra) || col < 3 || col > 102) return false;
    t->X[1][col] = static_cast<int16_t>(extra);
    int row = 2;
    std::string tok;
    bool any = false;
    while (ls >> tok) {
      if (row > 54) return false;
      if (tok == "|") {
        t->X[row][col] = StrokeEnd;
        ++row;
        continue;
      }
      const auto comma = tok.find(',');
      if (comma == std::string::npos) return false;
      t->X[row][col] = static_cast<int16_t>(std::atoi(tok.substr(0, comma).c_str()));
      t->Y[row][col] = static_cast<int16_t>(std::atoi(tok.substr(comma + 1).c_str()));
      ++row;
      any = true;
    }
    if (!any) ++row;  // an empty glyph: one point at the origin
    t->Y[row][col] = StrokeEnd;
    ++glyphs;
  }
  return glyphs > 0;
}

}  // namespace plan_fonts_detail

std::string PlanFontTable(int32_t fontNumber) {
  if (fontNumber < 1 || fontNumber > 37) return "Arial";
  return plan_fonts_detail::Faces[fontNumber];
}

SelectedFont SelectPlanFont(platform::Canvas& c, const LogFontRecord& f) {
  SelectedFont s;
  s.canvas = &c;
  platform::Font font;
  font.Name = f.FaceName;
  font.Size = static_cast<float>(std::fabs(static_cast<double>(f.Height)) * 72.0 / c.DeviceDpiY());
  font.Bold = f.Weight >= 700;
  font.Italic = f.Italic != 0;
  font.Underline = f.Underline != 0;
  const auto previous = c.SelectGdiFont(font);
  s.had = previous.has_value();
  if (previous) {
    s.previousFace = previous->Name;
    s.previousSize = previous->Size;
    s.previousBold = previous->Bold;
    s.previousItalic = previous->Italic;
    s.previousUnderline = previous->Underline;
  }
  s.previousEscapement = c.FontEscapement();
  c.SetFontEscapement(f.Escapement);
  return s;
}

void DeselectPlanFont(const SelectedFont& s) {
  if (!s.canvas) return;
  if (s.had) {
    platform::Font f;
    f.Name = s.previousFace;
    f.Size = s.previousSize;
    f.Bold = s.previousBold;
    f.Italic = s.previousItalic;
    f.Underline = s.previousUnderline;
    s.canvas->SelectGdiFont(f);
  } else {
    s.canvas->SelectGdiFont(std::nullopt);
  }
  s.canvas->SetFontEscapement(s.previousEscapement);
}

const StrokeGlyphTable& StrokeGlyphs() {
  if (!plan_fonts_detail::Loaded) LoadStrokeFont(0);
  return SettingsMatrix(10, 3) == 2 ? plan_fonts_detail::Polish : plan_fonts_detail::German;
}

void LoadStrokeFont(int32_t) {
  plan_fonts_detail::Loaded = true;
  StrokeFontMissing = plan_fonts_detail::Parse() ? 0 : 1;
  if (StrokeFontMissing) {
    plan_fonts_detail::German = StrokeGlyphTable{};
    plan_fonts_detail::Polish = StrokeGlyphTable{};
  }
}

int StrokeGlyphColumn(char32_t ch) {
  const int code = TextRecordCharCode(ch);
  if (code == 98 && SettingsMatrix(10, 3) != 2 && ch == U'\u00B0') return 102;
  return code + 2;
}

double StrokeTextWidth(std::string_view text) {
  double w = 0;
  for (char32_t ch : TextToCodePoints(text)) {
    const int col = StrokeGlyphColumn(ch);
    w += 150 + (col >= 3 && col <= 102 ? StrokeGlyphX(1, col) : 0);
  }
  return w;
}

void ResetPlanFontsState() {
  PlanLogFont = LogFontRecord{};
}

}  // namespace vovida
