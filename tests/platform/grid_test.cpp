#include "platform/grid.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/grid_formula.h"
#include "support/fixture.h"

namespace vovida::test {
namespace {

using platform::CellType;
using platform::Grid;

class GridForm : public platform::Form {
 public:
  GridForm() : Form("GridForm") {
    Sheet.SetMaxRows(20);
    Sheet.SetMaxCols(8);
  }
  Grid Sheet{this, "Sheet"};
};

class GridTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    form_.Load();
  }
  GridForm form_;
  Grid& g = form_.Sheet;
};

// Values of cells for formulas: A1 = 2, B1 = 3, C1 = "x" (text), D1 empty.
std::optional<double> Eval(const std::string& f) {
  return platform::grid_formula::Evaluate(f, [](int32_t c, int32_t r) -> std::optional<double> {
    if (r > 100 || c > 10) return std::nullopt;
    if (r == 1 && c == 1) return 2.0;
    if (r == 1 && c == 2) return 3.0;
    return 0.0;
  });
}

TEST(GridFormula, EvaluatesWhatTheListsWriteAndTurnsFaultsIntoErrors) {
  struct Case {
    const char* formula;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"A1*B1", 6},         {"A1*B1*A1*B1/10000", 0.0036}, {"SUM(A1:B1)", 5},   {"SUM(A1,B1,A1)", 7},
      {"(A1+B1)*-2", -10},  {"C1+D1", 0},                  {"a1 + b1", 5},      {"SUM()", 0},
      {"1.5E2/A1", 75},     {"SUM(B1:A1)", 5},             {"A1/D1", std::nullopt},
      {"A1*", std::nullopt}, {"SUM(A1:B1", std::nullopt},  {"Z999*2", std::nullopt},
      {"FOO(1)", std::nullopt}, {"", std::nullopt},        {"((((1))))", 1},   {"A1 B1", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> v = Eval(c.formula);
    ASSERT_EQ(v.has_value(), c.value.has_value()) << c.formula;
    if (v) {
      EXPECT_NEAR(*v, *c.value, 1e-12) << c.formula;
    }
  }
  EXPECT_FALSE(Eval(std::string(200, '(') + "1" + std::string(200, ')')).has_value());
}

TEST(GridFormula, MovesReferencesWithRows) {
  using platform::grid_formula::MoveRows;
  const auto insertAt5 = [](int32_t r) -> std::optional<int32_t> { return r >= 5 ? r + 1 : r; };
  EXPECT_EQ(MoveRows("E7*F7*C4/1E4", insertAt5), "E8*F8*C4/1E4");
  EXPECT_EQ(MoveRows("SUM(E3:E9)", insertAt5), "SUM(E3:E10)");
  const auto delete7 = [](int32_t r) -> std::optional<int32_t> {
    if (r == 7) return std::nullopt;
    return r > 7 ? r - 1 : r;
  };
  EXPECT_EQ(MoveRows("SUM(E7:E9)+E6", delete7), "SUM(E7:E8)+E6");
  EXPECT_EQ(MoveRows("E7*F7", delete7), "#REF!*#REF!");
  EXPECT_EQ(MoveRows("SUM(E7:E7)", delete7), "SUM(#REF!)");
}

TEST_F(GridTest, NumberCellsShowTheirDecimalsWithAPoint) {
  g.SetCellType(1, -1, CellType::Number, 1);
  g.SetCellType(2, -1, CellType::Integer);
  g.SetCellType(3, -1, CellType::Number, 3);
  struct Case {
    int32_t col;
    const char* in;
    const char* shown;
  };
  const Case cases[] = {{1, "10", "10.0"},   {1, "12,25", "12.2"}, {1, " 7.5 ", "7.5"},  {1, "abc", ""},
                        {1, "", ""},         {2, "2.5", "2"},      {2, "3.5", "4"},     {3, "-0.0001", "0.000"},
                        {3, "5.4935", "5.494"}, {4, "text", "text"}};
  for (const Case& c : cases) {
    g.SetText(c.col, 1, c.in);
    EXPECT_EQ(g.Text(c.col, 1), c.shown) << c.col << " " << c.in;
  }
  // The value keeps its digits; formulas use it.
  g.SetText(3, 2, "2.0004");
  g.SetFormula(3, 3, "C2*1000");
  EXPECT_EQ(g.Text(3, 3), "2000.400");
  // A new row of a formatted column takes its column's format.
  g.SetMaxRows(30);
  g.SetText(1, 30, "3");
  EXPECT_EQ(g.Text(1, 30), "3.0");
}

TEST_F(GridTest, FormulasRecomputeOnEveryChangeAndShowErrors) {
  g.SetCellType(3, -1, CellType::Number, 2);
  g.SetText(1, 1, "2");
  g.SetText(2, 1, "4");
  g.SetFormula(3, 1, "A1*B1");
  g.SetFormula(3, 2, "SUM(C1:C1)+1");
  EXPECT_EQ(g.Text(3, 2), "9.00");
  g.SetText(2, 1, "5");
  EXPECT_EQ(g.Text(3, 2), "11.00");
  // A cycle, a division by zero and a formula that does not parse are error cells.
  g.SetFormula(4, 1, "D2+1");
  g.SetFormula(4, 2, "D1+1");
  EXPECT_EQ(g.Text(4, 1), "#Fehler");
  EXPECT_TRUE(g.IsError(4, 2));
  g.SetFormula(5, 1, "A1/E2");
  EXPECT_EQ(g.Text(5, 1), "#Fehler");
  g.SetFormula(5, 2, "A1**");
  EXPECT_EQ(g.Text(5, 2), "#Fehler");
  EXPECT_FALSE(g.Value(5, 2).has_value());
}

TEST_F(GridTest, InsertDeleteAndSortKeepFormulasOnTheirRows) {
  for (int32_t r = 1; r <= 4; ++r) {
    g.SetText(1, r, std::to_string(5 - r));
    g.SetText(2, r, "10");
    g.SetFormula(3, r, "A" + std::to_string(r) + "*B" + std::to_string(r));
  }
  g.SetFormula(3, 6, "SUM(C1:C4)");
  g.InsertRows(3);
  EXPECT_EQ(g.MaxRows(), 21);
  EXPECT_EQ(g.Formula(3, 4), "A4*B4");
  EXPECT_EQ(g.Formula(3, 7), "SUM(C1:C5)");
  EXPECT_EQ(g.Text(3, 7), "100");
  g.DeleteRows(3);
  EXPECT_EQ(g.Formula(3, 6), "SUM(C1:C4)");
  g.SortRows(1, 4, 1, true);
  EXPECT_EQ(g.Text(1, 1), "1");
  EXPECT_EQ(g.Formula(3, 1), "A1*B1");
  EXPECT_EQ(g.Text(3, 1), "10");
  EXPECT_EQ(g.Text(3, 4), "40");
  g.SortRows(1, 4, 1, false);
  EXPECT_EQ(g.Text(1, 1), "4");
  EXPECT_EQ(g.Text(3, 6), "100");
}

TEST_F(GridTest, ClipTextIsTabSeparatedRows) {
  g.SetClipText(1, 1, 3, 2, "a\tb\tc\td\r\nx\r\n");
  EXPECT_EQ(g.ClipText(1, 1, 3, 2), "a\tb\tc\r\nx\t\t\r\n");
}

TEST_F(GridTest, UserActionsRaiseTheGridEvents) {
  std::vector<std::string> log;
  g.OnMouseDown = [&](int16_t, int16_t, float, float) { log.push_back("down"); };
  g.OnMouseUp = [&](int16_t, int16_t, float, float) { log.push_back("up"); };
  g.OnLeaveCell = [&](int32_t c, int32_t r, int32_t nc, int32_t nr, bool& cancel) {
    log.push_back("leave " + std::to_string(c) + "," + std::to_string(r) + ">" + std::to_string(nc) + "," +
                  std::to_string(nr));
    cancel = nc == 8;
  };
  g.OnCellClick = [&](int32_t c, int32_t r) { log.push_back("click " + std::to_string(c) + "," + std::to_string(r)); };
  g.OnCellChange = [&](int32_t c, int32_t r) { log.push_back("change " + std::to_string(c) + "," + std::to_string(r)); };
  g.OnBlockSelected = [&](int32_t c1, int32_t r1, int32_t, int32_t r2) {
    log.push_back("block " + std::to_string(c1) + "," + std::to_string(r1) + "-" + std::to_string(r2));
  };
  g.UserClickCell(2, 3);
  g.UserClickCell(4, 0);
  g.UserEdit(2, 3, "typed");
  g.SetEditEnterAction(platform::GridEnterNextRow);
  g.UserEnter();
  g.UserMoveTo(8, 1);
  g.UserSelect({-1, 2, -1, 4});
  // Setting cells by code raises nothing.
  g.SetText(1, 1, "code");
  EXPECT_EQ(log, (std::vector<std::string>{"down", "leave 1,1>2,3", "up", "click 2,3", "down", "up", "click 4,0",
                                           "change 2,3", "leave 2,3>1,4", "leave 1,4>8,1", "block -1,2-4"}));
  EXPECT_EQ(g.ActiveCol(), 1);
  EXPECT_EQ(g.ActiveRow(), 4);
  EXPECT_TRUE(g.WholeRowsSelected());
  // Static text and buttons are not typed into.
  g.SetCellType(1, 5, CellType::StaticText);
  g.UserEdit(1, 5, "x");
  EXPECT_EQ(g.Text(1, 5), "");
}

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(GridTest, GridFilesKeepTextsFormulasAndFormatsAndRefuseDamage) {
  const auto dir = std::filesystem::temp_directory_path() / ("vovida_grid_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "sheet.ss").string();
  g.SetCellType(2, -1, CellType::Number, 3);
  g.SetText(0, 1, "  Nr.");
  g.SetText(1, 1, "Sparren\twith tab");
  g.SetText(2, 1, "5.4934");
  g.SetText(2, 2, "2");
  g.SetFormula(3, 1, "SUM(B1:B2)");
  g.SetBackColor(1, 1, platform::Rgb(255, 255, 190));
  g.SetFontSize(1, 1, 20);
  g.SetItems(4, 4, "0.00\t0.05\t0.10");
  g.SetColWidth(2, 0);
  g.SetRowHeight(3, 0);
  ASSERT_TRUE(g.SaveToFile(path));
  const std::string bytes = ReadAll(path);
  // The sheet comes first, as a spreadsheet program shows it.
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "\t\t\t\t\t\t\t\t");
  EXPECT_NE(bytes.find("\r\n  Nr.\tSparren with tab\t5.493\t7.4934\t\t\t\t\t\r\n"), std::string::npos);

  GridForm other;
  other.Load();
  Grid& h = other.Sheet;
  ASSERT_TRUE(h.LoadFromFile(path));
  for (int32_t r = 0; r <= g.MaxRows(); ++r)
    for (int32_t c = 0; c <= g.MaxCols(); ++c) EXPECT_EQ(h.Text(c, r), g.Text(c, r)) << c << "," << r;
  EXPECT_EQ(h.Formula(3, 1), "SUM(B1:B2)");
  EXPECT_EQ(h.Style(1, 1), g.Style(1, 1));
  EXPECT_EQ(h.Style(4, 4).items, "0.00\t0.05\t0.10");
  EXPECT_EQ(h.ColWidth(2), 0);
  EXPECT_EQ(h.RowHeight(3), 0);
  h.SetText(2, 2, "3");  // still live after loading
  EXPECT_EQ(h.Text(3, 1), "8.4934");

  // Damaged files change nothing.
  const std::vector<std::string> damaged = {
      "", "no grid at all\r\n", bytes.substr(0, bytes.size() / 2),
      std::string(bytes).replace(bytes.find("size\t8\t20"), 9, "size\t8\t99"),
      std::string(bytes).replace(bytes.find("cell\t"), 5, "cell\t999"),
      bytes + "cell\t1\t1\t99999\tt\tx\t\r\n", bytes + "bogus\t1\r\n"};
  for (const std::string& d : damaged) {
    { std::ofstream(path, std::ios::binary | std::ios::trunc) << d; }
    EXPECT_FALSE(h.LoadFromFile(path)) << d.size();
    EXPECT_EQ(h.Text(1, 1), "Sparren\twith tab");
  }
  EXPECT_FALSE(h.LoadFromFile((dir / "missing.ss").string()));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vovida::test
