#include "model/number_width.h"

#include <cmath>
#include <string>

#include "model/settings_matrix.h"
#include "model/upcalls.h"
#include "base/vb_math.h"

namespace vovida {

namespace number_width_detail {

// The largest magnitude whose thousandths still fit a 64-bit whole number.
inline constexpr double MaxMeasuredValue = 1e15;

double MetricWidth(double value, double& result, int mode) {
  // Also refuses a value that is not a number, whose digits would not be whole numbers.
  if (!(std::fabs(value) <= 10000)) return result;
  if (value < 0) {
    DigitBuffer[1] = -1;
    value = -value;
  } else {
    DigitBuffer[1] = -2;
  }
  value = VbRound(1000 * value) / 1000 + 0.0001;
  const double weights[] = {100, 10, 1, 0.1, 0.01};
  for (int i = 0; i < 5; ++i) {
    const double digit = VbInt(value / weights[i]);
    DigitBuffer[2 + i] = static_cast<int32_t>(digit);
    value -= digit * weights[i];
  }
  DigitBuffer[7] = static_cast<int32_t>(VbRound(1000 * value));

  bool seen = false;
  double total = 0;
  for (int cell = 1; cell <= 7; ++cell) {
    const int32_t d = DigitBuffer[cell];
    if (cell == 1) {
      if (d == -1) total += 90;
    } else if (d == 4 || d == 7 || d == 9) {
      seen = true;
      total += 120;
    } else if (d == 1) {
      seen = true;
      total += 90;
    } else if (d == 2 || d == 3 || d == 5 || d == 6 || d == 8) {
      seen = true;
      total += 105;
    } else if (d == 0 && cell <= 6 &&
               (seen || cell == 6 || (mode == -4 && cell == 4))) {
      seen = true;
      total += 120;
    }
    if (cell == 4 && seen) total += 60;
  }
  result = total;
  return result;
}

// The number of characters of a whole number written as text ("-12" has three).
int TextLength(double whole) { return static_cast<int>(std::to_string(static_cast<long long>(whole)).size()); }

double FeetInchWidth(double value) {
  if (std::fabs(value) < 0.00011) return 120;
  double width = value < -0.0001 ? 90 : 0;
  double feet = VbFix(value / 0.3048);
  double rest = std::fabs(value) - std::fabs(0.3048 * feet);
  double inches = VbFix(rest / 0.0254);
  rest -= 0.0254 * inches;
  double sixteenths = VbRound(rest / 0.0015875);
  if (sixteenths == 16) {
    sixteenths = 0;
    inches += 1;
    if (inches > 11) {
      inches = 0;
      feet += 1;
    }
  }
  if (sixteenths != 0) {
    // Every count is written in full, ten as "10", as the feet-and-inch texts write it.
    std::string s = std::to_string(static_cast<long long>(sixteenths));
    width += 120.0 * static_cast<double>(s.size() + 2) - 60;  // "''" and the digits
  }
  if (feet > 0) width += 120.0 * (TextLength(feet) + 1) - 60;  // the digits and "'"
  width += 120.0 * TextLength(inches);
  return width;
}

double CentimetreWidth(double value) {
  double c = VbFix(100 * value);
  const double scaled = std::fabs(100 * value);
  double t = scaled - VbFix(scaled);
  bool tenth = false;
  if (t > 0) {
    t = VbRound(10 * t);
    if (t == 10) {
      t = 0;
      c += 1;
    }
    tenth = t > 0;
  }
  const std::string text = std::to_string(static_cast<long long>(c));
  double width = 120.0 * static_cast<double>(text.size());
  if (tenth) width += 120;
  if (text[0] == '-') width -= 30;
  return width;
}

double MillimetreWidth(double value) {
  const std::string text = std::to_string(static_cast<long long>(VbFix(1000 * value)));
  double width = 120.0 * static_cast<double>(text.size());
  if (text[0] == '-') width -= 30;
  return width;
}

}  // namespace number_width_detail

void MeasureNumberText(double value, double& result, int mode) {
  using namespace number_width_detail;
  if (mode == 302) {
    up::PreviewSheetFrame();
    return;
  }
  if (mode == 301) {
    up::PreviewRectangle(static_cast<int32_t>(result));
    return;
  }
  if (mode != 0 && mode != -4) return;
  // No layout writes a value that is not a finite number or too large for its digits to be
  // counted as whole numbers.
  if (!(std::fabs(value) <= MaxMeasuredValue)) return;
  const float format = SettingsMatrix(7, 1);
  if (format == 1 || format < 0 || mode == -4) {
    MetricWidth(value, result, mode);
  } else if (format == 0.5f) {
    result = FeetInchWidth(value);
  } else if (format == 2) {
    result = CentimetreWidth(value);
  } else if (format == 3) {
    result = MillimetreWidth(value);
  } else {
    result = 0;
  }
}

double NumberTextWidth(double value, int mode) {
  double width = 0;
  MeasureNumberText(value, width, mode);
  return width;
}

void ResetNumberWidthState() { DigitBuffer.fill(0); }

}  // namespace vovida
