// What every BTL V10.1 writer shares: the number rule, text values, key lines and the
// PROCESSPARAMETERS line of a processing record. Files are Windows-1252 text with CR LF lines
// (platform/output_files.h writes them).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vovida {

// The number rule of the BTL file: the whole number nearest to v x 10,000 (halves to even), at
// least eight digits ("00012000"), or a minus sign and at least seven digits ("-0005000").
std::string FormatBtlNumber(double v);
// The same appended to a line being built.
void AppendBtlNumber(std::string& out, double v);
// The whole number nearest to v x 10,000 with the mask "00000000" (a negative value gets a minus
// sign before eight digits): the fixed-mask keys LENGTH, HEIGHT, WIDTH and the part offset.
std::string FormatBtlMask8(double v);
void AppendBtlMask8(std::string& out, double v);

// A text value between double quotes. The file has no escaping, so a double quote inside the text
// becomes an apostrophe and a line break a blank: a value can never break its line.
std::string BtlQuoted(std::string_view text);
void AppendBtlQuoted(std::string& out, std::string_view text);

// One line of the file put together in a small buffer of its own and appended to the text in one
// piece (when the buffer is full, and at the latest when the builder goes).
class BtlLineBuilder {
 public:
  explicit BtlLineBuilder(std::string& out) : out_(out) {}
  ~BtlLineBuilder() { Spill(); }
  BtlLineBuilder(const BtlLineBuilder&) = delete;
  BtlLineBuilder& operator=(const BtlLineBuilder&) = delete;

  BtlLineBuilder& Text(std::string_view text) {
    if (text.size() > sizeof chars_ - used_) {
      Spill();
      if (text.size() > sizeof chars_) {
        out_.append(text);
        return *this;
      }
    }
    std::memcpy(chars_ + used_, text.data(), text.size());
    used_ += text.size();
    return *this;
  }
  // The number rule (FormatBtlNumber).
  BtlLineBuilder& Number(double v) {
    int32_t n;
    if (!SmallTenThousandths(v, n) || sizeof chars_ - used_ < MaxSmallNumber) return LongNumber(v, 7);
    used_ = static_cast<std::size_t>(PutNumber(chars_ + used_, n) - chars_);
    return *this;
  }
  // The mask "00000000" (FormatBtlMask8).
  BtlLineBuilder& Mask8(double v) {
    int32_t n;
    if (!SmallTenThousandths(v, n) || sizeof chars_ - used_ < MaxSmallNumber) return LongNumber(v, 8);
    char* at = chars_ + used_;
    if (n < 0) {
      *at++ = '-';
      n = -n;
    }
    EightDigits(at, static_cast<uint32_t>(n));
    used_ = static_cast<std::size_t>(at + 8 - chars_);
    return *this;
  }
  // A text value between double quotes (BtlQuoted).
  BtlLineBuilder& Quoted(std::string_view text);
  // The characters gathered so far appended to the text.
  void Spill() {
    out_.append(chars_, used_);
    used_ = 0;
  }

  // For lines written character by character: room for `count` more characters (at most the
  // buffer's size), the gathered ones appended to the text first when they would not fit; returns
  // where the next character goes. Advance(to) takes the characters written up to `to`.
  char* Room(std::size_t count) {
    if (sizeof chars_ - used_ < count) Spill();
    return chars_ + used_;
  }
  void Advance(char* to) { used_ = static_cast<std::size_t>(to - chars_); }

  // The characters a number of the usual size takes at most: a sign and eight digits.
  static constexpr std::size_t MaxSmallNumber = 9;
  // v x 10,000 to the nearest whole number (halves to even) when its magnitude has at most eight
  // digits, the usual case; false for larger values and those that are no number. Adding
  // 1.5 x 2^52 rounds to a whole number as rounding to the nearest does, and leaves that number
  // in the low bits of the sum (as a 32-bit two's complement value at these magnitudes). The
  // product is rounded before the sum, as two statements in ISO mode are compiled.
  static bool SmallTenThousandths(double v, int32_t& n) {
    const double scaled = v * 10000.0;
    if (!(scaled < 99999999.5 && scaled > -99999999.5)) return false;
    const double shifted = scaled + 6755399441055744.0;
    uint64_t bits;
    std::memcpy(&bits, &shifted, sizeof bits);
    n = static_cast<int32_t>(static_cast<uint32_t>(bits));
    return true;
  }
  // n (from SmallTenThousandths) by the number rule at `at`; returns the end.
  static char* PutNumber(char* at, int32_t n) {
    if (n >= 0) {
      EightDigits(at, static_cast<uint32_t>(n));
      return at + 8;
    }
    const auto magnitude = static_cast<uint32_t>(-n);
    if (magnitude < 10000000) {
      // "-" and seven digits: the eight digits of the magnitude begin with a zero.
      EightDigits(at, magnitude);
      *at = '-';
      return at + 8;
    }
    *at = '-';
    EightDigits(at + 1, magnitude);
    return at + 9;
  }

 private:
  // The eight digits of n (below 100,000,000) with zeros in front, at `at`: the halves, their
  // pairs and the pairs' digits split within one 64-bit word, the first digit in the lowest byte.
  static void EightDigits(char* at, uint32_t n) {
    const uint64_t halves = n / 10000 | static_cast<uint64_t>(n % 10000) << 32;
    const uint64_t hundreds = (halves * 10486) >> 20 & 0x0000007F0000007Full;
    const uint64_t pairs = hundreds | (halves - 100 * hundreds) << 16;
    const uint64_t tens = (pairs * 103) >> 10 & 0x000F000F000F000Full;
    const uint64_t digits = (tens | (pairs - 10 * tens) << 8) | 0x3030303030303030ull;
    std::memcpy(at, &digits, 8);
  }
  // The number rule with at least `width` digits for values beyond eight digits, those that are
  // no number and a nearly full buffer.
  BtlLineBuilder& LongNumber(double v, int width);
  BtlLineBuilder& Digits(double whole, bool negative, int width);

  std::string& out_;
  std::size_t used_ = 0;
  char chars_[496];
};

// The values V01 to V16 of one processing record, which of them are written, and P15 as a text.
struct BtlRecord {
  std::array<double, 17> V{};
  std::array<bool, 17> On{};
  bool P15IsText = false;
  std::string P15Text;

  void Enable(std::initializer_list<int> numbers) {
    for (int n : numbers) On[n] = true;
  }
  void EnableRange(int from, int to) {
    for (int n = from; n <= to; ++n) On[n] = true;
  }
  // Every value whose magnitude is below 0.0001 set to 0 (V16 kept when keepV16).
  void ZeroSmall(bool keepV16);
};

// "PROCESSPARAMETERS: " followed by "P01:" and its number and "  Pnn:" and its number for every
// further enabled parameter in rising order; P15 as a text writes "  P15:" and the quoted text.
std::string BtlParameterLine(const BtlRecord& record);
// The same appended to the text or line being built (without a line end).
void AppendBtlParameterLine(std::string& out, const BtlRecord& record);
void AppendBtlParameterLine(BtlLineBuilder& line, const BtlRecord& record);

}  // namespace vovida
