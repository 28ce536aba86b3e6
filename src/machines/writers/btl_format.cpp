#include "machines/writers/btl_format.h"

#include <cmath>
#include <cstdio>

#include "base/vb_math.h"

namespace vovida {

namespace btl_format_detail {

// v x 10,000 to the nearest whole number, halves to even, kept as a double so that values of a
// thousand kilometres and more still print (their lines simply grow).
double TenThousandths(double v) {
  if (!std::isfinite(v)) return 0;
  return VbRound(v * 10000.0);
}

std::string Digits(double whole, int width) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%0*.0f", width, std::fabs(whole));
  return buffer;
}

}  // namespace btl_format_detail

std::string FormatBtlNumber(double v) {
  const double n = btl_format_detail::TenThousandths(v);
  if (n < 0) return "-" + btl_format_detail::Digits(n, 7);
  return btl_format_detail::Digits(n, 8);
}

std::string FormatBtlMask8(double v) {
  const double n = btl_format_detail::TenThousandths(v);
  if (n < 0) return "-" + btl_format_detail::Digits(n, 8);
  return btl_format_detail::Digits(n, 8);
}

std::string BtlQuoted(std::string_view text) {
  std::string out = "\"";
  out.reserve(text.size() + 2);
  for (char c : text) {
    if (c == '"') out += '\'';
    else if (c == '\r' || c == '\n') out += ' ';
    else out += c;
  }
  out += '"';
  return out;
}

void BtlRecord::ZeroSmall(bool keepV16) {
  for (int n = 1; n <= 16; ++n) {
    if (n == 16 && keepV16) continue;
    if (std::fabs(V[n]) < 0.0001) V[n] = 0;
  }
}

std::string BtlParameterLine(const BtlRecord& record) {
  std::string line = "PROCESSPARAMETERS: P01:" + FormatBtlNumber(record.V[1]);
  for (int n = 2; n <= 16; ++n) {
    if (!record.On[n]) continue;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "  P%02d:", n);
    line += prefix;
    if (n == 15 && record.P15IsText) line += BtlQuoted(record.P15Text);
    else line += FormatBtlNumber(record.V[n]);
  }
  return line;
}

}  // namespace vovida
