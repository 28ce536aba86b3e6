#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/param_block.h"
#include "base/text.h"
#include "base/vb_math.h"

namespace vovida {

namespace number_text_detail {


// Rounds halves to even and reports whether the result fits into a 32-bit signed integer, the
// range through which the program rounds. A value that does not fit (or is not a number) leaves
// `out` untouched.
bool RoundToInt32(double v, int32_t& out) {
  const double r = VbRound(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return false;
  out = static_cast<int32_t>(r);
  return true;
}

// round(v * steps) / steps through a 32-bit integer; v unchanged when the scaled value does not
// fit.
double RoundToSteps(double v, double steps) {
  int32_t r = 0;
  if (!RoundToInt32(v * steps, r)) return v;
  return r / steps;
}

// The nearest whole number through a 32-bit integer; beyond that range it is rounded as a double
// (a single-precision register holds only whole numbers there anyway).
double RoundWhole(double v) {
  int32_t r = 0;
  if (RoundToInt32(v, r)) return r;
  return VbRound(v);
}

// Up to `precision` significant digits, trailing zeros dropped, exponent form "1E+15" or
// "1.5E-07" outside 1E-04 .. 10^precision; negative zero is written as "0".
std::string SignificantText(double v, int precision, char separator) {
  if (v == 0) return "0";
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
  std::string s(buf, res.ptr);
  for (char& c : s) {
    if (c == 'e') c = 'E';
    else if (c == '.') c = separator;
  }
  return s;
}

// The plain form: a blank before zero and positive values, no zero before the point.
std::string PlainForm(std::string s) {
  if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  else if (s.size() > 2 && s[0] == '-' && s[1] == '0' && s[2] == '.') s.erase(1, 1);
  if (s.empty() || s[0] != '-') s.insert(s.begin(), ' ');
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIgnoredInNumber(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 99;
}

// Hexadecimal or octal digits after "&H" / "&O". Values up to &HFFFF are 16-bit signed, up to
// &HFFFFFFFF 32-bit signed (so "&HFFFF" reads as -1); more gives 0.
double ReadRadixDigits(std::string_view s, int radix) {
  uint64_t v = 0;
  std::size_t count = 0;
  for (char c : s) {
    const int d = DigitValue(c);
    if (d >= radix) break;
    v = v * radix + d;
    if (v > 0xFFFFFFFFull) return 0;
    ++count;
  }
  if (count == 0) return 0;
  if (v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
  return static_cast<int32_t>(static_cast<uint32_t>(v));
}

// OpText filled up to OpArg1 characters with the first character of OpText2 (a blank when
// OpText2 is empty), on the right or on the left.
void Pad(bool onTheLeft) {
  OpTextScratch = OpText;
  int32_t width = 0;
  if (!RoundToInt32(OpArg1, width)) return;
  const std::size_t length = TextLen(OpText);
  if (width <= 0 || length >= static_cast<std::size_t>(width)) return;
  std::string fillChar = TextLeft(OpText2, 1);
  if (fillChar.empty()) fillChar = " ";
  std::string fill;
  const std::size_t count = static_cast<std::size_t>(width) - length;
  fill.reserve(count * fillChar.size());
  for (std::size_t k = 0; k < count; ++k) fill += fillChar;
  OpTextScratch = onTheLeft ? fill + OpText : OpText + fill;
}

}  // namespace number_text_detail

// ---- Number to text ----------------------------------------------------------------------------

std::string NumberText(double v) {
  return number_text_detail::SignificantText(v, 15, NumberDecimalSeparator);
}

std::string SingleText(float v) {
  return number_text_detail::SignificantText(v, 7, NumberDecimalSeparator);
}

std::string StrText(double v) {
  return number_text_detail::PlainForm(number_text_detail::SignificantText(v, 15, '.'));
}

std::string StrTextSingle(float v) {
  return number_text_detail::PlainForm(number_text_detail::SignificantText(v, 7, '.'));
}

// ---- Text to number ----------------------------------------------------------------------------

double ReadLeadingNumber(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (!number_text_detail::IsIgnoredInNumber(c)) s.push_back(c);

  if (s.size() >= 2 && s[0] == '&') {
    const std::string_view digits = std::string_view(s).substr(2);
    if (s[1] == 'H' || s[1] == 'h') return number_text_detail::ReadRadixDigits(digits, 16);
    if (s[1] == 'O' || s[1] == 'o') return number_text_detail::ReadRadixDigits(digits, 8);
    return 0;
  }

  std::size_t i = 0;
  const std::size_t n = s.size();
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string number;  // digits, point, digits, exponent: the form from_chars reads
  std::size_t digits = 0;
  while (i < n && number_text_detail::IsDigit(s[i])) number.push_back(s[i++]), ++digits;
  if (i < n && s[i] == '.') {
    number.push_back('.');
    ++i;
    while (i < n && number_text_detail::IsDigit(s[i])) number.push_back(s[i++]), ++digits;
  }
  if (digits == 0) return 0;

  if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
    if (j < n && number_text_detail::IsDigit(s[j])) {
      long exponent = 0;
      while (j < n && number_text_detail::IsDigit(s[j])) {
        if (exponent < 1000000) exponent = exponent * 10 + (s[j] - '0');
        ++j;
      }
      number += 'e';
      number += std::to_string(expNegative ? -exponent : exponent);
    }
  }

  double v = 0;
  const auto res = std::from_chars(number.data(), number.data() + number.size(), v,
                                   std::chars_format::general);
  if (res.ec != std::errc() || !std::isfinite(v) || v == 0) return 0;
  return negative ? -v : v;
}

std::string NormalizeNumberText(std::string& text) {
  text = TextLTrim(text);
  std::string out = text;
  for (char& c : out)
    if (c == ',') c = '.';
  return out;
}

std::string NormalizeNumberText(std::string_view text) {
  std::string copy(text);
  return NormalizeNumberText(copy);
}

void ParseInteger() {
  const double n = ReadLeadingNumber(NormalizeNumberText(std::string_view(OpText)));
  OpArg1 = static_cast<float>(number_text_detail::RoundWhole(n));
}

void ParseNumber3() {
  const double n = ReadLeadingNumber(NormalizeNumberText(std::string_view(OpText)));
  OpArg1 = static_cast<float>(number_text_detail::RoundToSteps(n, 1000));
}

float ParseScaled() {
  return static_cast<float>(ReadLeadingNumber(NormalizeNumberText(OpText)) / 10000);
}



float Round4(float a) {
  if (!(std::fabs(a) < 1000000.0f)) return a;
  return static_cast<float>(number_text_detail::RoundToSteps(a, 10000));
}


std::string FormatFeetInch(double v) {
  if (!std::isfinite(v) || std::fabs(v) < 0.00011) return "0";
  using number_text_detail::FootMetres, number_text_detail::InchMetres,
      number_text_detail::SixteenthMetres;
  const std::string sign = v < -0.0001 ? "-" : "";
  const double m = std::fabs(v);
  double feet = VbFix(m / FootMetres);
  double rest = m - FootMetres * feet;
  double inches = VbFix(rest / InchMetres);
  rest -= InchMetres * inches;
  const double sixteenths = VbRound(rest / SixteenthMetres);

  // Every count from 1 to 15 is written in full, 10 as "''10": the reader takes the field as a
  // number of sixteenths.
  std::string sixteenthsText;
  if (sixteenths == 16) {
    inches += 1;
    if (inches > 11) {
      inches = 0;
      feet += 1;
    }
  } else if (sixteenths != 0) {
    sixteenthsText = "''" + NumberText(sixteenths);
  }
  // Whole inches below a foot carry the foot mark ("0'11"): a bare "11" would read back as feet.
  const bool markedInches = feet == 0 && sixteenthsText.empty() && inches > 0;
  const std::string feetText = feet > 0 || markedInches ? NumberText(feet) + "'" : "";
  return sign + feetText + NumberText(inches) + sixteenthsText;
}

// ---- Catalogue texts ---------------------------------------------------------------------------

std::string NumberText4() {
  return NumberText(number_text_detail::RoundWhole(static_cast<double>(OpCode) * 100000) / 10);
}

int16_t TextToFlag() { return OpText == "1" ? VbTrue : VbFalse; }

std::string FlagToText() { return OpFlag1 != 0 ? "1" : "0"; }

void PadRight() { number_text_detail::Pad(false); }

void PadLeft() { number_text_detail::Pad(true); }

}  // namespace vovida
