#include "machines/writers/btl_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/vb_math.h"

namespace vovida {

namespace btl_format_detail {

// v x 10,000 to the nearest whole number, halves to even, kept as a double so that values of a
// thousand kilometres and more still print (their lines simply grow).
double TenThousandths(double v) {
  if (!std::isfinite(v)) return 0;
  return VbRound(v * 10000.0);
}

// The digits of |whole| by printf, for magnitudes beyond 64 bits.
[[gnu::noinline]] void AppendLongDigits(std::string& out, double magnitude, int width) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%0*.0f", width, magnitude);
  out += buffer;
}

// "00" to "99".
constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of n ending at end, two at a time; returns where they start.
template <typename Unsigned>
char* WriteDigits(char* end, Unsigned n) {
  while (n >= 100) {
    const auto pair = static_cast<unsigned>(n % 100);
    n /= 100;
    end -= 2;
    std::memcpy(end, DigitPairs + 2 * pair, 2);
  }
  if (n >= 10) {
    end -= 2;
    std::memcpy(end, DigitPairs + 2 * n, 2);
  } else {
    *--end = static_cast<char>('0' + n);
  }
  return end;
}

}  // namespace btl_format_detail

void AppendBtlNumber(std::string& out, double v) { BtlLineBuilder(out).Number(v); }

std::string FormatBtlNumber(double v) {
  std::string out;
  AppendBtlNumber(out, v);
  return out;
}

void AppendBtlMask8(std::string& out, double v) { BtlLineBuilder(out).Mask8(v); }

std::string FormatBtlMask8(double v) {
  std::string out;
  AppendBtlMask8(out, v);
  return out;
}

void AppendBtlQuoted(std::string& out, std::string_view text) { BtlLineBuilder(out).Quoted(text); }

BtlLineBuilder& BtlLineBuilder::Digits(double whole, bool negative, int width) {
  const double magnitude = std::fabs(whole);
  // A sign and up to twenty digits.
  if (sizeof chars_ - used_ < 24) Spill();
  if (!(magnitude < 1e18)) {
    if (negative) chars_[used_++] = '-';
    Spill();
    btl_format_detail::AppendLongDigits(out_, magnitude, width);
    return *this;
  }
  char* at = chars_ + used_;
  if (negative) *at++ = '-';
  const auto n = static_cast<uint64_t>(magnitude);
  int count = 1;
  for (uint64_t limit = 10; count < 20 && n >= limit; limit *= 10) ++count;
  if (count < width) {
    std::memcpy(at, "0000000000000000", 16);  // the zeros in front (width at most 16)
    count = width;
  }
  char* const end = at + count;
  if (n <= UINT32_MAX) btl_format_detail::WriteDigits(end, static_cast<uint32_t>(n));
  else btl_format_detail::WriteDigits(end, n);
  used_ = static_cast<std::size_t>(end - chars_);
  return *this;
}

BtlLineBuilder& BtlLineBuilder::LongNumber(double v, int width) {
  const double n = btl_format_detail::TenThousandths(v);
  // The number rule: a negative value has a minus sign and seven digits; the mask eight.
  if (n < 0) return Digits(n, true, width);
  return Digits(n, false, 8);
}

BtlLineBuilder& BtlLineBuilder::Quoted(std::string_view text) {
  Text("\"");
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '"' && c != '\r' && c != '\n') continue;
    Text(text.substr(from, i - from));
    Text(c == '"' ? "'" : " ");
    from = i + 1;
  }
  Text(text.substr(from));
  return Text("\"");
}

std::string BtlQuoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  AppendBtlQuoted(out, text);
  return out;
}

void BtlRecord::ZeroSmall(bool keepV16) {
  for (int n = 1; n <= 15; ++n) V[n] = std::fabs(V[n]) < 0.0001 ? 0.0 : V[n];
  if (!keepV16 && std::fabs(V[16]) < 0.0001) V[16] = 0;
}

void AppendBtlParameterLine(std::string& out, const BtlRecord& record) {
  BtlLineBuilder line(out);
  AppendBtlParameterLine(line, record);
}

void AppendBtlParameterLine(BtlLineBuilder& line, const BtlRecord& record) {
  // The keys "  P02:" to "  P16:", six characters each.
  static constexpr char Keys[] = "  P02:  P03:  P04:  P05:  P06:  P07:  P08:  P09:  P10:  P11:  P12:  P13:  P14:  P15:  P16:";
  static constexpr std::string_view Start = "PROCESSPARAMETERS: P01:";
  // The longest line of numbers of the usual size.
  constexpr std::size_t MaxLine = Start.size() + 16 * (6 + BtlLineBuilder::MaxSmallNumber);
  char* at = line.Room(MaxLine);
  std::memcpy(at, Start.data(), Start.size());
  at += Start.size();
  for (int n = 1; n <= 16; ++n) {
    if (n > 1) {
      if (!record.On[n]) continue;
      std::memcpy(at, Keys + 6 * (n - 2), 6);
      at += 6;
    }
    // Unused parameters are zero, so zero is the most frequent value of a record.
    if (record.V[n] == 0 && !(n == 15 && record.P15IsText)) {
      std::memcpy(at, "00000000", 8);
      at += 8;
      continue;
    }
    int32_t whole;
    if (!(n == 15 && record.P15IsText) && BtlLineBuilder::SmallTenThousandths(record.V[n], whole)) {
      at = BtlLineBuilder::PutNumber(at, whole);
      continue;
    }
    line.Advance(at);
    if (n == 15 && record.P15IsText) line.Quoted(record.P15Text);
    else line.Number(record.V[n]);
    at = line.Room(MaxLine);
  }
  line.Advance(at);
}

std::string BtlParameterLine(const BtlRecord& record) {
  std::string line;
  line.reserve(24 + 16 * 16);
  AppendBtlParameterLine(line, record);
  return line;
}

}  // namespace vovida
