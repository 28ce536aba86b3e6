#include "model/length_text.h"

#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/master_data.h"

namespace vovida {

namespace length_text_detail {

// The warning of a refused feet-and-inch entry.
void ShowInchEntryWarning(int textNumber) {
  platform::MsgBox(UiText[textNumber], platform::MbOk | platform::MbWarning, UiText[3394]);
}

}  // namespace length_text_detail

using length_text_detail::ShowInchEntryWarning;

double ParseUserNumber(std::string& text, int& errorFlag) {
  text = TextLTrim(text);
  errorFlag = 0;
  double result = 0;
  int field = 0;
  std::string token;
  using number_text_detail::FootMetres;

  // Adds field k of the entry to the result; false when the entry is refused.
  auto convert = [&](int k, const std::string& t) {
    const double value = ReadLeadingNumber(t);
    switch (k) {
      case 1:
        result = value * FootMetres;
        break;
      case 2:
        if (value > 11) {
          ShowInchEntryWarning(2153);
          return false;
        }
        result += value * FootMetres / 12;
        break;
      case 3:
        if (value > 15) {
          ShowInchEntryWarning(2154);
          return false;
        }
        result += value * FootMetres / 12 / 16;
        break;
      case 4:
        result += ReadLeadingNumber("0." + t) * FootMetres / 12 / 16;
        break;
      default:
        break;
    }
    return true;
  };

  // The program shows lengths with a foot mark after the feet and two after the inches ("3'3''6",
  // "0''8"); a shown length typed back is read through its marks, and a sign in front of such a
  // text belongs to the whole length.
  std::string_view rest = text;
  const bool marked = rest.find('\'') != std::string_view::npos;
  const bool negative = marked && !rest.empty() && rest.front() == '-';
  if (negative) rest.remove_prefix(1);

  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    const bool inchMark = c == '\'' && i + 1 < rest.size() && rest[i + 1] == '\'';
    if (c == '.' || c == ' ' || c == ',' || c == '\'') {
      // A mark ends the field it names: the feet, or (two marks) the inches.
      field = c != '\'' ? field + 1 : inchMark ? 2 : 1;
      if (inchMark) ++i;
      if (!token.empty() && !convert(field, token)) {
        errorFlag = 1;
        return 0;
      }
      token.clear();
    } else {
      token.push_back(c);
    }
  }
  if (field < 4 && !token.empty() && !convert(field + 1, token)) {
    errorFlag = 1;
    return 0;
  }
  return negative ? -result : result;
}

double ParseUserNumber(std::string_view text) {
  std::string copy(text);
  int errorFlag = 0;
  return ParseUserNumber(copy, errorFlag);
}

void ParseLength() {
  if (FeetInchDisplay()) {
    int errorFlag = 0;
    OpArg1 = static_cast<float>(ParseUserNumber(OpText, errorFlag));
  } else {
    OpArg1 = static_cast<float>(ReadLeadingNumber(NormalizeNumberText(OpText)) * UnitFactor);
  }
}

bool FeetInchDisplay() { return SettingsMatrix(9, 1) == 0.5f; }

double RoundToDisplayUnit(double v) {
  const float code = SettingsMatrix(9, 1);
  if (code == 3) return number_text_detail::RoundToSteps(v, 1);
  if (code == 2) return number_text_detail::RoundToSteps(v, 100);
  return number_text_detail::RoundToSteps(v, 1000);
}

double RoundToDisplayUnitFine(double v) {
  const float code = SettingsMatrix(9, 1);
  if (code == 3) return number_text_detail::RoundToSteps(v, 10);
  if (code == 2) return number_text_detail::RoundToSteps(v, 1000);
  if (std::fabs(v) > 10000) return 0;
  return number_text_detail::RoundToSteps(v, 10000);
}

std::string FormatLength(float a) {
  if (FeetInchDisplay()) return FormatFeetInch(a);
  return NumberText(RoundToDisplayUnitFine(a / UnitFactor));
}

std::string FormatLengthMode(int mode, float a, float b) {
  if (mode == 0) return FormatLength(a);
  if (mode == 1) return FormatLength(b);
  return {};
}

}  // namespace vovida
