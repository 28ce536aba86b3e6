#include "lists/list_grid.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "base/number_text.h"
#include "model/element_table.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "platform/grid.h"
#include "platform/grid_formula.h"

namespace vovida {

double TextNumber(const std::string& text) { return ReadLeadingNumber(NormalizeNumberText(std::string_view(text))); }

std::string FixedText(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::isfinite(v) ? v : 0.0);
  return buf;
}

double CellNumber(const platform::Grid& g, int32_t col, int32_t row) { return TextNumber(g.Text(col, row)); }

bool CellFilled(const platform::Grid& g, int32_t col, int32_t row) { return !g.Text(col, row).empty(); }

ListMarkers ScanMarkers(const platform::Grid& g) {
  ListMarkers m;
  const std::string& nr = UiText[2400];
  const std::string& sum = UiText[757];
  for (int32_t r = 1; r <= g.MaxRows(); ++r) {
    const std::string t = g.Text(0, r);
    if (t == nr) m.heading = r;
    if (t == sum) {
      m.sum = r;
      break;
    }
  }
  return m;
}

std::string CellName(int32_t col, int32_t row) { return platform::grid_formula::ColumnLetters(col) + std::to_string(row); }

std::array<std::string, 4> ReadProjectTexts() {
  std::array<std::string, 4> texts;
  const auto& t = ElementTable;
  int32_t r = OverlayTable.LineChainLast[1];
  const int32_t first = OverlayTable.LineChainFirst[1];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    if (t.Kind[static_cast<size_t>(r)] == 252 && t.Y1[static_cast<size_t>(r)] == 0) {
      if (r < 4) return texts;
      for (int k = 0; k < 4; ++k) texts[static_cast<size_t>(k)] = DecodeTextRecord(r - 3 + k);
      bool continued = t.IsRef(static_cast<int64_t>(r) + 4);
      for (int k = 1; continued && k <= 4; ++k)
        continued = t.Kind[static_cast<size_t>(r + k)] == 252 && t.Y1[static_cast<size_t>(r + k)] == -131;
      if (continued)
        for (int k = 0; k < 4; ++k) texts[static_cast<size_t>(k)] += DecodeTextRecord(r + 1 + k);
      return texts;
    }
    if (r == first) break;
    r = t.Link[static_cast<size_t>(r)];
  }
  return texts;
}

std::string ListDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  // The date and time text of the program without its time part (its last 8 characters).
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d ", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return buf;
}

}  // namespace vovida
