#include "model/text_records.h"

#include <cmath>
#include <utility>

#include "state/plot_context.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "model/zone_rows.h"

namespace vovida {
namespace text_records_detail {

struct SpecialCode {
  char32_t character;
  int code;
};
// Characters with codes of their own, by interface language.
constexpr SpecialCode GermanCodes[] = {{U'Ä', 97}, {U'Ö', 95}, {U'Ü', 96}, {U'ä', 1},
                                       {U'ö', 61}, {U'ü', 63}, {U'ß', 93}, {U'°', 98}};
constexpr SpecialCode PolishCodes[] = {
    {U'Ą', 1},  {U'ą', 4},  {U'Ć', 5},  {U'ć', 6},  {U'Ę', 8},  {U'ę', 34},
    {U'ł', 61}, {U'Ń', 63}, {U'ń', 64}, {U'Ó', 66}, {U'ó', 93}, {U'Ś', 94},
    {U'ś', 95}, {U'Ż', 96}, {U'ź', 97}, {U'Ź', 98}, {U'ż', 99}};

bool PolishInterface() { return SettingsMatrix(10, 3) == 2; }

template <std::size_t N>
const SpecialCode* ByCharacter(const SpecialCode (&table)[N], char32_t ch) {
  for (const SpecialCode& s : table)
    if (s.character == ch) return &s;
  return nullptr;
}

template <std::size_t N>
const SpecialCode* ByCode(const SpecialCode (&table)[N], double code) {
  for (const SpecialCode& s : table)
    if (s.code == code) return &s;
  return nullptr;
}

// The ANSI value of a character for the values 31 to 129, where code pages 1252 and 1250 agree;
// 0 for every other character.
int AnsiValueInRange(char32_t ch) {
  if (ch >= 31 && ch <= 127) return static_cast<int>(ch);
  if (ch == 0x20AC) return 128;  // euro sign
  if (ch == 0x0081) return 129;  // the unassigned byte 129
  return 0;
}

// Writes the codes of the first 19 characters of text into row n's seven text columns.
void WriteCodes(int64_t n, std::string_view text) {
  auto& t = ElementTable;
  t.Z1[n] = t.Z2[n] = t.X2[n] = t.Y2[n] = t.Angle[n] = 0;
  t.Param[n] = t.Owner[n] = t.Ref[n] = 0;
  const std::u32string chars = TextToCodePoints(TextLeft(text, TextRecordLength));
  // Three characters per float column (10000, 100, 1), two per integer column (100, 1).
  int32_t groups[5] = {0, 0, 0, 0, 0};
  int32_t pairs[2] = {0, 0};
  for (std::size_t i = 0; i < chars.size() && i < TextRecordLength; ++i) {
    const int32_t c = TextRecordCharCode(chars[i]);
    if (i < 15) {
      static constexpr int32_t Weight[3] = {10000, 100, 1};
      groups[i / 3] += Weight[i % 3] * c;
    } else {
      pairs[(i - 15) / 2] += ((i - 15) % 2 == 0 ? 100 : 1) * c;
    }
  }
  t.Z1[n] = static_cast<float>(groups[0]);
  t.Z2[n] = static_cast<float>(groups[1]);
  t.X2[n] = static_cast<float>(groups[2]);
  t.Y2[n] = static_cast<float>(groups[3]);
  t.Angle[n] = static_cast<float>(groups[4]);
  t.Param[n] = pairs[0];
  t.Owner[n] = pairs[1];
}

// The 19 codes of row n, in character order.
void ReadCodes(int64_t n, double (&codes)[TextRecordLength]) {
  const auto& t = ElementTable;
  const double z1 = t.Z1[n];
  const double size = VbInt(z1 / 1000000.0);
  const double columns[5] = {z1, t.Z2[n], t.X2[n], t.Y2[n], t.Angle[n]};
  for (int g = 0; g < 5; ++g) {
    const double sizeTerm = g == 0 ? 1000000.0 * size : 0.0;
    const double v = columns[g];
    const double c1 = VbInt((v - sizeTerm) / 10000.0);
    const double c2 = VbInt((v - 10000.0 * c1 - sizeTerm) / 100.0);
    codes[3 * g] = c1;
    codes[3 * g + 1] = c2;
    codes[3 * g + 2] = v - 100.0 * c2 - 10000.0 * c1 - sizeTerm;
  }
  const int32_t pairColumns[2] = {t.Param[n], t.Owner[n]};
  for (int p = 0; p < 2; ++p) {
    const double high = VbInt(pairColumns[p] / 100.0);
    codes[15 + 2 * p] = high;
    codes[16 + 2 * p] = pairColumns[p] - 100.0 * high;
  }
}

// Prints the text of row n at (x, y) in printer units, moved by the row's placement offset.
void PrintTextRow(int64_t n, double x, double y) {
  const auto& t = ElementTable;
  const double dx = VbRound(t.Ref[n] / 100.0);
  const double dy = t.Ref[n] - 100 * dx;
  const double size = VbInt(t.Z1[n] / 1000000.0);
  TextRecordPrint print;
  print.Text = DecodeTextRecord(n);
  if (SettingsMatrix(10, 2) > 0) {
    const double h = size == 1 ? -200 : size == 2 ? -240 : size == 3 ? -360 : -160;
    const double divisor = PrintScaleDivisor;
    const double f = divisor / 56700;
    PlaceDetailFrame(0, h / (4.8 / (divisor / 11823)), print.Font, 113);
    print.DeviceContext = true;
    print.X = VbRound(x + f * 50 * dx);
    print.Y = VbRound(y + f * 50 * dy);
  } else {
    print.FontSize = size == 1 ? 10.0f : size == 2 ? 12.0f : size == 3 ? 18.0f : 8.0f;
    print.X = x + 50 * dx;
    print.Y = y + 50 * dy;
  }
  TextRecordPrints.push_back(std::move(print));
}

bool IsTextRow(int64_t row) {
  return row >= 3 && ElementTable.IsRef(row) && ElementTable.Kind[row] == ElementKind::Text;
}

}  // namespace text_records_detail

using namespace text_records_detail;

int TextRecordCharCode(char32_t ch) {
  const SpecialCode* special = PolishInterface() ? ByCharacter(PolishCodes, ch) : ByCharacter(GermanCodes, ch);
  if (special) return special->code;
  const int ansi = AnsiValueInRange(ch);
  return ansi ? ansi - 30 : 32;
}

std::string TextRecordCodeChar(double code) {
  const bool polish = PolishInterface();
  const SpecialCode* special = polish ? ByCode(PolishCodes, code) : ByCode(GermanCodes, code);
  std::string out;
  if (special) {
    AppendCodePoint(out, special->character);
    return out;
  }
  const double ansi = VbRound(code + 30);
  // Only a byte value names a character; codes beyond it (a damaged row) name none.
  if (ansi < 0 || ansi > 255) return out;
  const char byte = static_cast<char>(static_cast<unsigned char>(ansi));
  return DecodeCodePage(std::string_view(&byte, 1), polish ? CodePage::Windows1250 : CodePage::Windows1252);
}

std::string DecodeTextRecord(int64_t row) {
  std::string text;
  if (!IsTextRow(row)) return text;
  double codes[TextRecordLength];
  ReadCodes(row, codes);
  for (double c : codes) {
    if (c < 0.1 || c > 226) break;
    const std::string ch = TextRecordCodeChar(c);
    if (ch.empty()) break;
    text += ch;
  }
  return text;
}

void AddTextRecord(std::string_view text, double placeX, double placeY, double style, double size,
                   int64_t target) {
  auto& t = ElementTable;
  int64_t n = 0;
  const float x = static_cast<float>(placeX), y = static_cast<float>(placeY);
  const float st = static_cast<float>(style);
  if (target == 0) {
    AppendRecord(0, 0, x, y, x, y, 0, st, ElementKind::Text, 1);
    n = t.Count;
  } else if (target == -1) {
    const int32_t before = t.UpperZoneNext;
    AppendUpperZoneRecord(0, 0, x, y, x, y, 0, st, ElementKind::Text);
    // A full zone appends nothing: then there is no row to write into.
    if (t.UpperZoneNext == before) return;
    n = t.UpperZoneNext;
  } else {
    if (!t.IsRef(target)) return;
    n = target;
  }
  WriteCodes(n, text);
  if (size == 2 || size == 3 || size == 4) t.Z1[n] += static_cast<float>(1000000.0 * (size - 1));
}

void RewriteTextRecord(int64_t row, std::string_view text) {
  if (!ElementTable.IsRef(row)) return;
  UndoSaveRecord(row);
  WriteCodes(row, text);
}

void OutputTextRecord(int64_t row, double x, double y, int mode) {
  if (!IsTextRow(row)) return;
  switch (mode) {
    case 28: PathBuffer = DecodeTextRecord(row); break;
    case 29: GridText = DecodeTextRecord(row); break;
    case 30: DecodedTitle = DecodeTextRecord(row); break;
    case 31: DecodedText = DecodeTextRecord(row); break;
    case 25: PrintTextRow(row, x, y); break;
    default: break;
  }
}

void ResetTextRecordState() {
  PathBuffer.clear();
  GridText.clear();
  DecodedTitle.clear();
  DecodedText.clear();
  TextRecordPrints.clear();
}

}  // namespace vovida
