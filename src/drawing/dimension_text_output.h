// Dimension numbers as text in the face "Arial" on the active drawing window (twips) or on the
// printer page (device units): the number in the dimension number style of the settings (metres
// with a raised millimetre digit, centimetres, millimetres, feet and inches), turned by the angle,
// placed by TextAnchor, coloured, and on the screen entered in the hit list.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// Formats: 0 plain; 1 angle with degree sign; -15 whole units; -16 metre digits without the
// decimal point; -1 and -2 the two texts of a pair. Colours 16 to 99 draw nothing.
void DrawDimensionText(float x, float y, float angle, float value, int32_t format, int32_t colour);

// The number text of a value: main text, raised digit (empty or one digit), nominal width N and
// advance P (a digit 120, the point 60, the minus sign 90). printer: rounded to 0.001, else 0.0001.
struct DimensionNumberText {
  std::string main, raised;
  double width = 0, advance = 0;
  bool drawn = false;  // false: out of range, nothing is drawn
};
DimensionNumberText FormatDimensionNumber(double value, int32_t format, bool printer);

}  // namespace vovida
