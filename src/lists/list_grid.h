// Helpers of the list window's grid shared by its builders and editing commands: reading cells
// as numbers the way the lists compare them, the row markers of column 0, formula texts, and the
// project's four texts that list headers show.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vovida {
namespace platform {
class Grid;
}

// The number a text reads as: leading blanks dropped, a decimal comma read as a point, then the
// leading number (0 when there is none). Number texts are written with NumberText (base).
double TextNumber(const std::string& text);
// The number a cell shows (TextNumber of its text).
// A number with a fixed count of decimals and the decimal point ("0.00" for 2, "##0.00" alike).
std::string FixedText(double v, int decimals);
double CellNumber(const platform::Grid& g, int32_t col, int32_t row);
bool CellFilled(const platform::Grid& g, int32_t col, int32_t row);

// The marker scan of column 0: the heading row is the last row marked "  Nr." (UiText 2400) before
// the first row marked "Sum" (UiText 757), which is the sum row; either is 0 when missing.
struct ListMarkers {
  int32_t heading = 0, sum = 0;
};
ListMarkers ScanMarkers(const platform::Grid& g);

// A cell name of the grid's formulas: column letter and row number ("E7").
std::string CellName(int32_t col, int32_t row);

// The project's four texts (client or building project, project, town, street) from the project
// data block of overlay 1; all empty without one.
std::array<std::string, 4> ReadProjectTexts();

// The current date as the lists write it (day.month.year).
std::string ListDateText();

}  // namespace vovida
