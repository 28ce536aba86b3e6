#include "print/printer_profile.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "model/settings_matrix.h"
#include "base/text.h"
#include "model/text_records.h"
#include "base/vb_math.h"
#include "platform/printer.h"
#include "print/printer_choice.h"

namespace vovida {
namespace printer_profile_detail {

constexpr int MaxNameChars = 19;
constexpr std::size_t CompareChars = 18;

// Where the characters of a name lie in its column: three per float row, two per integer row.
struct NameCell {
  int row, chars;
};
constexpr NameCell NameCells[] = {{3, 3}, {6, 3}, {4, 3}, {5, 3}, {7, 3}, {8, 2}, {9, 2}};

// The name stored in a name column (45 to 47).
std::string DecodeName(int column) {
  std::string name;
  for (const NameCell& cell : NameCells) {
    const double v = SettingsMatrix(cell.row, column);
    double codes[3];
    if (cell.chars == 3) {
      codes[0] = VbFix(v / 10000);
      codes[1] = VbFix((v - 10000 * codes[0]) / 100);
      codes[2] = VbFix(v - 100 * codes[1] - 10000 * codes[0]);
    } else {
      codes[0] = VbFix(v / 100);
      codes[1] = VbFix(v - 100 * codes[0]);
    }
    for (int k = 0; k < cell.chars; ++k) {
      // A code below 0.1 ends the name; so does one that gives no character (a damaged cell).
      if (!(codes[k] >= 0.1)) return name;
      const std::string ch = TextRecordCodeChar(codes[k]);
      if (ch.empty()) return name;
      name += ch;
    }
  }
  return name;
}

int NameColumn(int profile) { return profile >= 1 && profile <= 3 ? 44 + profile : 0; }

// A margin register from a cell; a value that does not fit the register is ignored.
template <class T>
void LoadRegister(T& reg, double value) {
  const double r = VbRound(value);
  if (r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max()) reg = static_cast<T>(r);
}

}  // namespace printer_profile_detail

using namespace printer_profile_detail;

void ReadPrinterProfileName(std::string& name) {
  const int column = NameColumn(PrinterProfile);
  name = column ? DecodeName(column) : std::string();
}

void ClearPrinterProfile(std::string& name) {
  const int column = NameColumn(PrinterProfile);
  if (!column) return;
  for (const NameCell& cell : NameCells) SettingsMatrix(cell.row, column) = 0;
  SettingsMatrix(14, column) = 0;
  const std::u32string chars = TextToCodePoints(name);
  std::size_t next = 0;
  for (const NameCell& cell : NameCells) {
    float value = 0;
    const float weight[3] = {cell.chars == 3 ? 10000.0f : 100.0f, cell.chars == 3 ? 100.0f : 1.0f, 1.0f};
    for (int k = 0; k < cell.chars && next < chars.size() && next < MaxNameChars; ++k, ++next)
      value += weight[k] * static_cast<float>(TextRecordCharCode(chars[next]));
    SettingsMatrix(cell.row, column) = value;
  }
}

void SelectPrinterProfile() {
  const bool driverMode = SettingsMatrix(10, 2) > 0;
  // The printer chosen in the print dialog, or else the system printer object's.
  const bool chosen = PrinterPageWidth > 1 && PrinterPageHeight > 1 && !PrinterDeviceName.empty();
  const std::string current = driverMode && chosen ? PrinterDeviceName : platform::Printer().DeviceName();
  const std::string wanted = TextLeft(current, CompareChars);
  std::string name;
  for (PrinterProfile = 1; PrinterProfile <= 4; ++PrinterProfile) {
    ReadPrinterProfileName(name);
    if (TextLeft(name, CompareChars) == wanted) break;
  }
  if (PrinterProfile > 3) {
    for (PrinterProfile = 1; PrinterProfile <= 4; ++PrinterProfile) {
      ReadPrinterProfileName(name);
      if (name.empty()) break;
    }
  }
  if (PrinterProfile > 3) PrinterProfile = 0;
  const int profile = PrinterProfile == 0 ? 1 : PrinterProfile;
  auto cell = [](int row, int column) { return static_cast<double>(SettingsMatrix(row, column)); };
  if (driverMode) {
    const int c = 41 + profile;
    LoadRegister(PortraitMarginTop, cell(8, c));
    LoadRegister(PortraitMarginBottom, cell(9, c));
    LoadRegister(PortraitMarginLeft, cell(10, c));
    LoadRegister(PortraitMarginRight, cell(11, c));
    LoadRegister(LandscapeMarginTop, cell(12, c));
    LoadRegister(LandscapeMarginBottom, cell(13, c));
    LoadRegister(LandscapeMarginLeft, cell(14, c));
    LoadRegister(LandscapeMarginRight, cell(15, c));
  } else {
    const int c = 47 + profile;
    LoadRegister(LandscapeMarginTopTwips, -57 * cell(8, c));
    LoadRegister(LandscapeMarginLeftTwips, -57 * cell(9, c));
    LoadRegister(LandscapeMarginBottomTwips, 57 * cell(10, c));
    LoadRegister(LandscapeMarginRightTwips, 57 * cell(11, c));
    LoadRegister(PortraitMarginTopTwips, -57 * cell(12, c));
    LoadRegister(PortraitMarginLeftTwips, -57 * cell(13, c));
    LoadRegister(PortraitMarginBottomTwips, 57 * cell(14, c));
    LoadRegister(PortraitMarginRightTwips, 57 * cell(15, c));
  }
}

void ResetPrinterProfileState() {
  PrintLineWidthMode = 1;
  PrinterProfile = 0;
  PortraitMarginTop = PortraitMarginBottom = PortraitMarginLeft = PortraitMarginRight = 0;
  LandscapeMarginTop = LandscapeMarginBottom = LandscapeMarginLeft = LandscapeMarginRight = 0;
  LandscapeMarginTopTwips = LandscapeMarginLeftTwips = LandscapeMarginBottomTwips =
      LandscapeMarginRightTwips = 0;
  PortraitMarginTopTwips = PortraitMarginLeftTwips = PortraitMarginBottomTwips = PortraitMarginRightTwips = 0;
}

}  // namespace vovida
