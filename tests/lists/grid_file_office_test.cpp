// The grid file of the timber list opens in a spreadsheet program: LibreOffice (headless) reads
// case A's undo copy as a tab-separated table and gives the grid's cell texts back.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "list_test_support.h"
#include "platform/grid.h"
#include "support/office_convert.h"

namespace vovida::test {
namespace {

using GridFileOfficeTest = ListTest;

TEST_F(GridFileOfficeTest, CaseAGridFileOpensInLibreOfficeWithTheSameTexts) {
  BuildCaseA();
  forms::Form13& f = OpenTimberList();
  const platform::Grid& g = f.Grid1;
  const std::filesystem::path file = work_ / "spread_z.ss";
  ASSERT_TRUE(std::filesystem::exists(file));

  const auto cells = OfficeCells(file, work_, g.MaxCols() + 1);
  ASSERT_TRUE(cells);
  const auto& rows = *cells;
  ASSERT_GT(rows.size(), static_cast<size_t>(g.MaxRows()));
  for (int32_t r = 0; r <= g.MaxRows(); ++r) {
    const auto& row = rows[static_cast<size_t>(r)];
    for (int32_t c = 0; c <= g.MaxCols(); ++c) {
      const std::string cell = static_cast<size_t>(c) < row.size() ? row[static_cast<size_t>(c)] : std::string();
      EXPECT_EQ(cell, g.Text(c, r)) << "row " << r << " column " << c;
    }
  }
  // After the sheet, the line that starts the grid's own records.
  EXPECT_EQ(rows[static_cast<size_t>(g.MaxRows()) + 1].front(), "#vovida-grid 1");
  EXPECT_EQ(rows[7][2], "Sparren");
  EXPECT_EQ(rows[7][7], "164.805");
}

}  // namespace
}  // namespace vovida::test
