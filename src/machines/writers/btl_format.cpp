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

BtlLineBuilder& BtlLineBuilder::Number(double v) {
  const double n = btl_format_detail::TenThousandths(v);
  return n < 0 ? Digits(n, true, 7) : Digits(n, false, 8);
}

BtlLineBuilder& BtlLineBuilder::Mask8(double v) {
  const double n = btl_format_detail::TenThousandths(v);
  return Digits(n, n < 0, 8);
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
  for (int n = 1; n <= 16; ++n) {
    if (n == 16 && keepV16) continue;
    if (std::fabs(V[n]) < 0.0001) V[n] = 0;
  }
}

void AppendBtlParameterLine(std::string& out, const BtlRecord& record) {
  BtlLineBuilder line(out);
  AppendBtlParameterLine(line, record);
}

void AppendBtlParameterLine(BtlLineBuilder& line, const BtlRecord& record) {
  line.Text("PROCESSPARAMETERS: P01:").Number(record.V[1]);
  for (int n = 2; n <= 16; ++n) {
    if (!record.On[n]) continue;
    const char prefix[] = {' ', ' ', 'P', static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), ':'};
    line.Text(std::string_view(prefix, sizeof prefix));
    if (n == 15 && record.P15IsText) line.Quoted(record.P15Text);
    else line.Number(record.V[n]);
  }
}

std::string BtlParameterLine(const BtlRecord& record) {
  std::string line;
  line.reserve(24 + 16 * 16);
  AppendBtlParameterLine(line, record);
  return line;
}

}  // namespace vovida
