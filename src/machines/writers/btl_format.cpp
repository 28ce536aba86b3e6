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

// The digits of the whole number |whole|, zeros in front to the width (at most 16), appended to
// out in one piece.
void AppendDigits(std::string& out, double whole, int width) {
  const double magnitude = std::fabs(whole);
  if (!(magnitude < 1e18)) {
    AppendLongDigits(out, magnitude, width);
    return;
  }
  char buffer[32];
  char* const end = buffer + sizeof buffer;
  std::memcpy(end - 16, "0000000000000000", 16);  // the zeros in front
  const auto n = static_cast<uint64_t>(magnitude);
  char* const digits = n <= UINT32_MAX ? WriteDigits(end, static_cast<uint32_t>(n)) : WriteDigits(end, n);
  char* const padded = end - width;
  out.append(digits < padded ? digits : padded, end);
}

}  // namespace btl_format_detail

void AppendBtlNumber(std::string& out, double v) {
  const double n = btl_format_detail::TenThousandths(v);
  if (n < 0) {
    out += '-';
    btl_format_detail::AppendDigits(out, n, 7);
  } else {
    btl_format_detail::AppendDigits(out, n, 8);
  }
}

std::string FormatBtlNumber(double v) {
  std::string out;
  AppendBtlNumber(out, v);
  return out;
}

void AppendBtlMask8(std::string& out, double v) {
  const double n = btl_format_detail::TenThousandths(v);
  if (n < 0) out += '-';
  btl_format_detail::AppendDigits(out, n, 8);
}

std::string FormatBtlMask8(double v) {
  std::string out;
  AppendBtlMask8(out, v);
  return out;
}

void AppendBtlQuoted(std::string& out, std::string_view text) {
  out += '"';
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '"' && c != '\r' && c != '\n') continue;
    out.append(text.substr(from, i - from));
    out += c == '"' ? '\'' : ' ';
    from = i + 1;
  }
  out.append(text.substr(from));
  out += '"';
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
  out += "PROCESSPARAMETERS: P01:";
  AppendBtlNumber(out, record.V[1]);
  for (int n = 2; n <= 16; ++n) {
    if (!record.On[n]) continue;
    const char prefix[] = {' ', ' ', 'P', static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), ':'};
    out.append(prefix, sizeof prefix);
    if (n == 15 && record.P15IsText) AppendBtlQuoted(out, record.P15Text);
    else AppendBtlNumber(out, record.V[n]);
  }
}

std::string BtlParameterLine(const BtlRecord& record) {
  std::string line;
  line.reserve(24 + 16 * 16);
  AppendBtlParameterLine(line, record);
  return line;
}

}  // namespace vovida
