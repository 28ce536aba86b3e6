#include "drawing/dxf_entities.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "state/plot_context.h"

namespace vovida {

namespace dxf_entities_detail {

std::map<int32_t, std::string> OpenFiles;
int32_t LastNumber = 0;

void Put(std::string& out, const char* group, const std::string& value) {
  out += group;
  out += "\r\n";
  out += value;
  out += "\r\n";
}

std::string* Current() { return OutputText(CurrentFileNumber); }

}  // namespace dxf_entities_detail

int32_t OpenOutputText() {
  using namespace dxf_entities_detail;
  do {
    LastNumber = LastNumber >= 511 ? 1 : LastNumber + 1;
  } while (OpenFiles.count(LastNumber));
  OpenFiles[LastNumber].clear();
  return LastNumber;
}

std::string* OutputText(int32_t fileNumber) {
  auto& files = dxf_entities_detail::OpenFiles;
  auto it = files.find(fileNumber);
  return it == files.end() ? nullptr : &it->second;
}

std::string CloseOutputText(int32_t fileNumber) {
  auto& files = dxf_entities_detail::OpenFiles;
  auto it = files.find(fileNumber);
  if (it == files.end()) return {};
  std::string text = std::move(it->second);
  files.erase(it);
  return text;
}

int32_t DxfColour(int32_t n) {
  static constexpr int32_t Table[16] = {8, 13, 11, 12, 9, 14, 10, 0, 8, 5, 3, 4, 1, 6, 2, 7};
  return n >= 0 && n <= 15 ? Table[n] : 0;
}

std::string DxfPrintedInteger(int64_t v) {
  return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " ";
}

std::string DxfNumber(double v, bool single) {
  if (!std::isfinite(v)) return " 0 ";
  const double a = std::fabs(v);
  const double n = std::trunc(a);
  if (a - n == 0) return DxfPrintedInteger(static_cast<int64_t>(v < 0 ? -n : n));
  char buf[64];
  // The digits after the point of the ordinary decimal text of the fraction plus 1.
  if (single)
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(static_cast<float>(a - n + 1)));
  else
    std::snprintf(buf, sizeof buf, "%.15g", a - n + 1);
  const std::string text = buf;
  const auto point = text.find('.');
  if (point == std::string::npos || text.find('e') != std::string::npos) {
    // The fraction vanished or rounded up to a whole unit: the value is written as a whole number.
    const double whole = text == "2" ? n + 1 : n;
    return DxfPrintedInteger(static_cast<int64_t>(v < 0 ? -whole : whole));
  }
  char whole[32];
  std::snprintf(whole, sizeof whole, "%.0f", n);
  return (v < 0 ? "-" : "") + std::string(whole) + text.substr(point);
}

void WriteDxfLine(double x1, double y1, double x2, double y2, int32_t colourNumber, bool sheetLine,
                  bool single) {
  using dxf_entities_detail::Put;
  std::string* out = dxf_entities_detail::Current();
  if (!out) return;
  const int32_t c = DxfColour(colourNumber);
  Put(*out, "  0", "LINE");
  Put(*out, "  8", "FOLIE2");
  Put(*out, "  6", "CONTINUOUS");
  Put(*out, " 62", colourNumber == 8 ? DxfPrintedInteger(8) : std::to_string(c));
  Put(*out, "10", DxfNumber(x1, single));
  Put(*out, " 20", DxfNumber(y1, single));
  Put(*out, " 11", DxfNumber(x2, single));
  Put(*out, " 21", DxfNumber(y2, single));
  Put(*out, " 39", sheetLine ? "2.5" : "0");
}

void WriteDxfText(double x, double y, const std::string& text, double height,
                  const std::string& colourText, bool writeRotation, double rotation) {
  using dxf_entities_detail::Put;
  std::string* out = dxf_entities_detail::Current();
  if (!out) return;
  Put(*out, "  0", "TEXT");
  Put(*out, "  8", "FOLIE2");
  Put(*out, "  6", "CONTINUOUS");
  Put(*out, " 62", colourText);
  Put(*out, " 10", DxfNumber(x));
  Put(*out, " 20", DxfNumber(y));
  Put(*out, "  1", text);
  Put(*out, " 40", DxfNumber(height));
  if (writeRotation) Put(*out, " 50", std::to_string(static_cast<int64_t>(std::nearbyint(rotation))));
  Put(*out, "  7", "ROMAN");
}

void WriteDxfSheetLine(double x1, double y1, double x2, double y2, int32_t colour) {
  auto mx = [](double x) { return SheetModelCentreX + (x - SheetCentreX) / SheetUnitsPerMetre; };
  auto my = [](double y) { return SheetModelCentreY + (y - SheetCentreY) / SheetUnitsPerMetre; };
  WriteDxfLine(mx(x1), -my(y1), mx(x2), -my(y2), colour, true, false);
}

void WriteDxfPlanStart(int32_t fileNumber) {
  using dxf_entities_detail::Put;
  std::string* out = OutputText(fileNumber);
  if (!out) return;
  Put(*out, "  0", "SECTION");
  Put(*out, "  2", "HEADER");
  Put(*out, "  9", "$ACADVER");
  Put(*out, "  1", "AC1009");
  Put(*out, "  0", "ENDSEC");
  Put(*out, "  0", "SECTION");
  Put(*out, "  2", "TABLES");
  // The line type, the layer and the text style that the entities name.
  Put(*out, "  0", "TABLE");
  Put(*out, "  2", "LTYPE");
  Put(*out, " 70", "1");
  Put(*out, "  0", "LTYPE");
  Put(*out, "  2", "CONTINUOUS");
  Put(*out, " 70", "0");
  Put(*out, "  3", "Solid line");
  Put(*out, " 72", "65");
  Put(*out, " 73", "0");
  Put(*out, " 40", "0.0");
  Put(*out, "  0", "ENDTAB");
  Put(*out, "  0", "TABLE");
  Put(*out, "  2", "LAYER");
  Put(*out, " 70", "1");
  Put(*out, "  0", "LAYER");
  Put(*out, "  2", "FOLIE2");
  Put(*out, " 70", "0");
  Put(*out, " 62", "7");
  Put(*out, "  6", "CONTINUOUS");
  Put(*out, "  0", "ENDTAB");
  Put(*out, "  0", "TABLE");
  Put(*out, "  2", "STYLE");
  Put(*out, " 70", "1");
  Put(*out, "  0", "STYLE");
  Put(*out, "  2", "ROMAN");
  Put(*out, " 70", "0");
  Put(*out, " 40", "0.0");
  Put(*out, " 41", "1.0");
  Put(*out, " 50", "0.0");
  Put(*out, " 71", "0");
  Put(*out, " 42", "0.2");
  Put(*out, "  3", "romans.shx");
  Put(*out, "  4", "");
  Put(*out, "  0", "ENDTAB");
  Put(*out, "  0", "ENDSEC");
  Put(*out, "  0", "SECTION");
  Put(*out, "  2", "ENTITIES");
}

void WriteDxfPlanEnd(int32_t fileNumber) {
  using dxf_entities_detail::Put;
  std::string* out = OutputText(fileNumber);
  if (!out) return;
  Put(*out, "  0", "ENDSEC");
  Put(*out, "  0", "EOF");
}

void ResetDxfEntitiesState() {
  dxf_entities_detail::OpenFiles.clear();
  dxf_entities_detail::LastNumber = 0;
  SheetUnitsPerMetre = 2835.0f;
  SheetCentreX = SheetCentreY = SheetModelCentreX = SheetModelCentreY = 0.0f;
}

}  // namespace vovida
