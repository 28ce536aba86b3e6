#include "platform/grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "platform/grid_cell.h"
#include "platform/grid_formula.h"
#include "platform/input.h"
#include "platform/keys.h"

namespace vovida::platform {

namespace grid_cells {

constexpr int32_t MaxSheetRows = 1'000'000;
constexpr int32_t MaxSheetCols = 1'000;
constexpr int MaxEvalDepth = 200;
constexpr double DefaultColWidth = 8.43;
constexpr double DefaultRowHeight = 13;
const char* const ErrorText = "#Fehler";

// The number in a text: blanks around it, a decimal comma read as a point; nothing else.
std::optional<double> ParseNumber(std::string_view text) {
  size_t a = 0, b = text.size();
  while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
  while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
  if (a == b || b - a > 64) return std::nullopt;
  std::string s(text.substr(a, b - a));
  for (char& c : s)
    if (c == ',') c = '.';
  if (std::count(s.begin(), s.end(), '.') > 1) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  // strtod reads hexadecimal numbers, infinities and NaN names: only plain decimals count.
  for (char c : s)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
  return v;
}

std::string FixedText(double v, int decimals) {
  decimals = std::clamp(decimals, 0, 15);
  if (std::fabs(v) >= 1e15) decimals = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s(buf);
  // No "-0.000".
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

// The shortest plain text of a number (up to 15 significant digits).
std::string GeneralText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string s(buf);
  if (s == "-0") s = "0";
  return s;
}

double RoundHalfEven(double v) { return std::nearbyint(v); }

bool IsNumberType(CellType t) { return t == CellType::Number || t == CellType::Integer; }

}  // namespace grid_cells

using namespace grid_cells;


uint32_t Grid::Intern(const CellStyle& s) {
  for (size_t i = 0; i < styles_.size(); ++i)
    if (styles_[i] == s) return static_cast<uint32_t>(i);
  styles_.push_back(s);
  return static_cast<uint32_t>(styles_.size() - 1);
}

void Grid::IndexColumnStyles() {
  colStyleIndex_.resize(colStyles_.size());
  for (size_t c = 0; c < colStyles_.size(); ++c) colStyleIndex_[c] = c == 0 ? 0 : Intern(colStyles_[c]);
}

Grid::Grid(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::Grid) {
  maxRows_ = 100;
  maxCols_ = 26;
  rows_.resize(static_cast<size_t>(maxRows_) + 1);
  colStyles_.assign(static_cast<size_t>(maxCols_) + 1, CellStyle{});
  colWidths_.assign(static_cast<size_t>(maxCols_) + 1, DefaultColWidth);
  rowHeights_.assign(static_cast<size_t>(maxRows_) + 1, DefaultRowHeight);
  IndexColumnStyles();
}

Grid::~Grid() = default;

void Grid::Touch() {
  ++revision_;
  ++calcGeneration_;
  Changed(Prop::Content);
}

// ---- size -------------------------------------------------------------------------------------

void Grid::SetMaxRows(int32_t n) {
  n = std::clamp(n, 0, MaxSheetRows);
  if (n == maxRows_) return;
  maxRows_ = n;
  rows_.resize(static_cast<size_t>(n) + 1);
  rowHeights_.resize(static_cast<size_t>(n) + 1, DefaultRowHeight);
  if (activeRow_ > n) activeRow_ = std::max(n, 1);
  Touch();
}

void Grid::SetMaxCols(int32_t n) {
  n = std::clamp(n, 0, MaxSheetCols);
  if (n == maxCols_) return;
  maxCols_ = n;
  colStyles_.resize(static_cast<size_t>(n) + 1);
  IndexColumnStyles();
  colWidths_.resize(static_cast<size_t>(n) + 1, DefaultColWidth);
  // Rows hold cells up to the last column written; columns beyond the sheet go.
  for (auto& row : rows_)
    if (row.size() > static_cast<size_t>(n) + 1) row.resize(static_cast<size_t>(n) + 1);
  if (activeCol_ > n) activeCol_ = std::max(n, 1);
  Touch();
}

// A row keeps cells from column 0 up to the last column written; the others take their column's
// format until they are written.
Grid::Cell& Grid::At(int32_t col, int32_t row) {
  auto& r = rows_[static_cast<size_t>(row)];
  if (r.size() <= static_cast<size_t>(col)) {
    const size_t old = r.size();
    r.resize(static_cast<size_t>(col) + 1);
    for (size_t c = old; c < r.size(); ++c) r[c].style = (row == 0 || c == 0) ? 0 : colStyleIndex_[c];
  }
  return r[static_cast<size_t>(col)];
}

const Grid::Cell* Grid::Find(int32_t col, int32_t row) const {
  if (col < 0 || row < 0 || col > maxCols_ || row > maxRows_) return nullptr;
  const auto& r = rows_[static_cast<size_t>(row)];
  if (r.size() <= static_cast<size_t>(col)) return nullptr;
  return &r[static_cast<size_t>(col)];
}

// ---- data -------------------------------------------------------------------------------------

std::optional<double> Grid::Evaluate(const Cell& cell) const {
  if (cell.calcGen == calcGeneration_) return cell.cached;
  if (cell.visiting || evalDepth_ >= MaxEvalDepth) return std::nullopt;  // a cycle, or too deep
  cell.visiting = true;
  ++evalDepth_;
  const auto read = [this](int32_t col, int32_t row) -> std::optional<double> {
    if (col > maxCols_ || row > maxRows_) return std::nullopt;
    const Cell* c = Find(col, row);
    if (!c) return 0.0;
    if (!c->formula.empty()) return Evaluate(*c);
    if (c->number) return *c->number;
    return ParseNumber(c->text).value_or(0.0);
  };
  std::optional<double> v = grid_formula::Evaluate(cell.formula, read);
  --evalDepth_;
  cell.visiting = false;
  // A value found inside a cycle is not kept: the next read starts afresh.
  cell.cached = v;
  cell.calcGen = calcGeneration_;
  return v;
}

std::string Grid::Shown(const Cell& cell) const {
  const CellStyle& s = styles_[cell.style];
  if (!cell.formula.empty()) {
    std::optional<double> v = Evaluate(cell);
    if (!v) return ErrorText;
    if (s.type == CellType::Number) return FixedText(*v, s.decimals);
    if (s.type == CellType::Integer) return FixedText(RoundHalfEven(*v), 0);
    return GeneralText(*v);
  }
  if (IsNumberType(s.type)) {
    if (!cell.number) return cell.text;  // header cells keep their texts
    return FixedText(*cell.number, s.type == CellType::Integer ? 0 : s.decimals);
  }
  return cell.text;
}

std::string Grid::Text(int32_t col, int32_t row) const {
  const Cell* c = Find(col, row);
  return c ? Shown(*c) : std::string();
}

std::optional<double> Grid::Value(int32_t col, int32_t row) const {
  const Cell* c = Find(col, row);
  if (!c) return std::nullopt;
  if (!c->formula.empty()) return Evaluate(*c);
  if (c->number) return *c->number;
  return ParseNumber(c->text);
}

void Grid::SetText(int32_t col, int32_t row, std::string_view text) {
  if (!Find(col, row) && (col < 0 || row < 0 || col > maxCols_ || row > maxRows_)) return;
  Cell& c = At(col, row);
  c.formula.clear();
  const CellStyle& s = styles_[c.style];
  if (IsNumberType(s.type) && row > 0 && col > 0) {
    c.text.clear();
    c.number = ParseNumber(text);
    if (c.number && s.type == CellType::Integer) c.number = RoundHalfEven(*c.number);
  } else {
    c.number.reset();
    c.text = std::string(text);
  }
  Touch();
}

void Grid::SetNumber(int32_t col, int32_t row, double value) {
  if (col < 0 || row < 0 || col > maxCols_ || row > maxRows_) return;
  if (!std::isfinite(value)) value = 0;
  Cell& c = At(col, row);
  c.formula.clear();
  const CellStyle& s = styles_[c.style];
  if (IsNumberType(s.type) && row > 0 && col > 0) {
    c.text.clear();
    c.number = s.type == CellType::Integer ? RoundHalfEven(value) : value;
  } else {
    c.number.reset();
    c.text = GeneralText(value);
  }
  Touch();
}

std::string Grid::Formula(int32_t col, int32_t row) const {
  const Cell* c = Find(col, row);
  return c ? c->formula : std::string();
}

void Grid::SetFormula(int32_t col, int32_t row, std::string_view formula) {
  if (col < 0 || row < 0 || col > maxCols_ || row > maxRows_) return;
  Cell& c = At(col, row);
  if (!formula.empty() && formula.front() == '=') formula.remove_prefix(1);
  c.formula = std::string(formula);
  if (c.formula.empty()) {
    c.text.clear();
    c.number.reset();
  }
  Touch();
}

bool Grid::IsError(int32_t col, int32_t row) const {
  const Cell* c = Find(col, row);
  return c && !c->formula.empty() && !Evaluate(*c);
}

// ---- formats ----------------------------------------------------------------------------------

const CellStyle& Grid::Style(int32_t col, int32_t row) const {
  static const CellStyle plain;
  if (col < 0 || row < 0 || col > maxCols_ || row > maxRows_) return plain;
  if (const Cell* c = Find(col, row)) return styles_[c->style];
  if (row == 0 || col == 0) return plain;
  return colStyles_[static_cast<size_t>(col)];
}

void Grid::ForBlock(int32_t col1, int32_t row1, int32_t col2, int32_t row2,
                    const std::function<void(CellStyle&)>& f) {
  const bool allRows = row1 == -1, allCols = col1 == -1;
  if (allRows) row1 = 1, row2 = maxRows_;
  if (allCols) col1 = 1, col2 = maxCols_;
  if (col2 < col1) std::swap(col1, col2);
  if (row2 < row1) std::swap(row1, row2);
  col1 = std::max(col1, 0), row1 = std::max(row1, 0);
  col2 = std::min(col2, maxCols_), row2 = std::min(row2, maxRows_);
  if (col1 > col2 || row1 > row2) return;
  std::unordered_map<uint32_t, uint32_t> done;  // old style -> new style within this call
  const auto apply = [&](uint32_t old) {
    auto it = done.find(old);
    if (it != done.end()) return it->second;
    CellStyle s = styles_[old];
    f(s);
    const uint32_t n = Intern(s);
    done.emplace(old, n);
    return n;
  };
  if (allRows) {
    // Whole columns: the format of their future cells too; rows not yet made keep using it.
    for (int32_t c = std::max(col1, 1); c <= col2; ++c) {
      const uint32_t index = apply(Intern(colStyles_[static_cast<size_t>(c)]));
      colStyles_[static_cast<size_t>(c)] = styles_[index];
      colStyleIndex_[static_cast<size_t>(c)] = index;
    }
    for (int32_t r = row1; r <= row2; ++r) {
      auto& row = rows_[static_cast<size_t>(r)];
      for (int32_t c = col1; c <= col2 && c < static_cast<int32_t>(row.size()); ++c)
        row[static_cast<size_t>(c)].style = apply(row[static_cast<size_t>(c)].style);
    }
  } else {
    for (int32_t r = row1; r <= row2; ++r)
      for (int32_t c = col1; c <= col2; ++c) {
        Cell& cell = At(c, r);
        cell.style = apply(cell.style);
      }
  }
  // A number cell keeps only a number; a text cell takes the number's text.
  for (int32_t r = row1; r <= row2; ++r) {
    auto& row = rows_[static_cast<size_t>(r)];
    if (r == 0) continue;
    for (int32_t c = std::max(col1, 1); c <= col2 && c < static_cast<int32_t>(row.size()); ++c) {
      Cell& cell = row[static_cast<size_t>(c)];
      const CellType t = styles_[cell.style].type;
      if (IsNumberType(t) && !cell.text.empty()) {
        cell.number = ParseNumber(cell.text);
        if (cell.number && t == CellType::Integer) cell.number = RoundHalfEven(*cell.number);
        cell.text.clear();
      } else if (!IsNumberType(t) && cell.number) {
        cell.text = GeneralText(*cell.number);
        cell.number.reset();
      } else if (t == CellType::Integer && cell.number) {
        cell.number = RoundHalfEven(*cell.number);
      }
    }
  }
  Touch();
}

void Grid::SetCellType(int32_t col, int32_t row, CellType type, int16_t decimals) {
  ForBlock(col, row, col, row, [&](CellStyle& s) {
    s.type = type;
    if (type == CellType::Number) s.decimals = decimals;
  });
}
void Grid::SetBackColor(int32_t col, int32_t row, Color c) {
  ForBlock(col, row, col, row, [&](CellStyle& s) { s.back = c; });
}
void Grid::SetForeColor(int32_t col, int32_t row, Color c) {
  ForBlock(col, row, col, row, [&](CellStyle& s) { s.fore = c; });
}
void Grid::SetFontBold(int32_t col, int32_t row, bool bold) {
  ForBlock(col, row, col, row, [&](CellStyle& s) { s.bold = bold; });
}
void Grid::SetFontSize(int32_t col, int32_t row, float size) {
  ForBlock(col, row, col, row, [&](CellStyle& s) { s.fontSize = size; });
}
void Grid::SetAlign(int32_t col, int32_t row, CellAlign a) {
  ForBlock(col, row, col, row, [&](CellStyle& s) { s.align = a; });
}
void Grid::SetOverflow(int32_t col, int32_t row, bool on) {
  ForBlock(col, row, col, row, [&](CellStyle& s) { s.overflow = on; });
}
void Grid::SetMaxLength(int32_t col, int32_t row, int32_t n) {
  ForBlock(col, row, col, row, [&](CellStyle& s) { s.maxLength = n; });
}
void Grid::SetItems(int32_t col, int32_t row, std::string items) {
  ForBlock(col, row, col, row, [&](CellStyle& s) { s.items = items; });
}
void Grid::SetPicture(int32_t col, int32_t row, std::string file) {
  ForBlock(col, row, col, row, [&](CellStyle& s) { s.picture = file; });
}

// ---- columns, rows, options -------------------------------------------------------------------

double Grid::ColWidth(int32_t col) const {
  if (col < 0 || col > maxCols_) return 0;
  return colWidths_[static_cast<size_t>(col)];
}
void Grid::SetColWidth(int32_t col, double width) {
  if (col < 0 || col > maxCols_ || !std::isfinite(width)) return;
  colWidths_[static_cast<size_t>(col)] = std::max(0.0, width);
  Touch();
}
double Grid::RowHeight(int32_t row) const {
  if (row < 0 || row > maxRows_) return 0;
  return rowHeights_[static_cast<size_t>(row)];
}
void Grid::SetRowHeight(int32_t row, double height) {
  if (row < 0 || row > maxRows_ || !std::isfinite(height)) return;
  rowHeights_[static_cast<size_t>(row)] = std::max(0.0, height);
  Touch();
}
void Grid::SetGridLines(bool horizontal, bool vertical) {
  hLines_ = horizontal;
  vLines_ = vertical;
  Touch();
}
void Grid::SetGridLineColor(Color c) {
  gridColor_ = c;
  Touch();
}
void Grid::SetFrozenRows(int32_t n) {
  frozenRows_ = std::max(0, n);
  Touch();
}

// ---- active cell and selection ----------------------------------------------------------------

void Grid::SetActiveCell(int32_t col, int32_t row) {
  activeCol_ = std::clamp(col, 1, std::max(1, maxCols_));
  activeRow_ = std::clamp(row, 1, std::max(1, maxRows_));
  Changed(Prop::Selection);
}
void Grid::SetSelection(const GridBlock& b) {
  selection_ = b;
  Changed(Prop::Selection);
}
void Grid::ClearSelection() {
  selection_.reset();
  Changed(Prop::Selection);
}

// ---- actions ----------------------------------------------------------------------------------

void Grid::ClearAll() {
  for (auto& r : rows_) r.clear();
  styles_.assign(1, CellStyle{});
  std::fill(colStyles_.begin(), colStyles_.end(), CellStyle{});
  IndexColumnStyles();
  Touch();
}

void Grid::ClearBlock(int32_t col1, int32_t row1, int32_t col2, int32_t row2) {
  if (row1 == -1) row1 = 1, row2 = maxRows_;
  if (col1 == -1) col1 = 1, col2 = maxCols_;
  if (col2 < col1) std::swap(col1, col2);
  if (row2 < row1) std::swap(row1, row2);
  for (int32_t r = std::max(row1, 0); r <= std::min(row2, maxRows_); ++r) {
    auto& row = rows_[static_cast<size_t>(r)];
    for (int32_t c = std::max(col1, 0); c <= std::min(col2, maxCols_) && c < static_cast<int32_t>(row.size()); ++c) {
      Cell& cell = row[static_cast<size_t>(c)];
      cell.text.clear();
      cell.number.reset();
      cell.formula.clear();
    }
  }
  Touch();
}

void Grid::InsertRows(int32_t row, int32_t n) {
  if (row < 1 || row > maxRows_ + 1 || n < 1 || maxRows_ + n > MaxSheetRows) return;
  for (auto& r : rows_)
    for (auto& cell : r)
      if (!cell.formula.empty())
        cell.formula = grid_formula::MoveRows(cell.formula, [&](int32_t x) -> std::optional<int32_t> {
          return x >= row ? x + n : x;
        });
  rows_.insert(rows_.begin() + row, static_cast<size_t>(n), std::vector<Cell>{});
  rowHeights_.insert(rowHeights_.begin() + row, static_cast<size_t>(n), DefaultRowHeight);
  maxRows_ += n;
  Touch();
}

void Grid::DeleteRows(int32_t row, int32_t n) {
  if (row < 1 || row > maxRows_ || n < 1) return;
  n = std::min(n, maxRows_ - row + 1);
  rows_.erase(rows_.begin() + row, rows_.begin() + row + n);
  rowHeights_.erase(rowHeights_.begin() + row, rowHeights_.begin() + row + n);
  maxRows_ -= n;
  for (auto& r : rows_)
    for (auto& cell : r)
      if (!cell.formula.empty())
        cell.formula = grid_formula::MoveRows(cell.formula, [&](int32_t x) -> std::optional<int32_t> {
          if (x < row) return x;
          if (x < row + n) return std::nullopt;
          return x - n;
        });
  if (activeRow_ > maxRows_) activeRow_ = std::max(1, maxRows_);
  Touch();
}

void Grid::SortRows(int32_t row1, int32_t row2, int32_t keyCol, bool ascending) {
  if (row2 < row1) std::swap(row1, row2);
  row1 = std::max(row1, 1);
  row2 = std::min(row2, maxRows_);
  if (row1 >= row2 || keyCol < 0 || keyCol > maxCols_) return;
  struct Key {
    int32_t row;
    int kind;  // 0 number, 1 text, 2 empty
    double number;
    std::string text;
  };
  std::vector<Key> keys;
  for (int32_t r = row1; r <= row2; ++r) {
    Key k{r, 2, 0, {}};
    const std::string t = Text(keyCol, r);
    if (!t.empty()) {
      if (auto v = ParseNumber(t)) k.kind = 0, k.number = *v;
      else k.kind = 1, k.text = t;
    }
    keys.push_back(std::move(k));
  }
  std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    if (a.kind != b.kind) {
      if (a.kind == 2 || b.kind == 2) return b.kind == 2;
      return ascending ? a.kind < b.kind : a.kind > b.kind;
    }
    if (a.kind == 2) return false;
    if (a.kind == 0) return ascending ? a.number < b.number : a.number > b.number;
    return ascending ? a.text < b.text : a.text > b.text;
  });
  std::vector<std::vector<Cell>> moved;
  std::vector<double> heights;
  for (const Key& k : keys) {
    auto cells = std::move(rows_[static_cast<size_t>(k.row)]);
    const int32_t to = row1 + static_cast<int32_t>(moved.size());
    const int32_t delta = to - k.row;
    if (delta != 0)
      for (auto& cell : cells)
        if (!cell.formula.empty())
          cell.formula = grid_formula::MoveRows(cell.formula, [&](int32_t x) -> std::optional<int32_t> {
            return x + delta >= 1 ? std::optional<int32_t>(x + delta) : std::nullopt;
          });
    moved.push_back(std::move(cells));
    heights.push_back(rowHeights_[static_cast<size_t>(k.row)]);
  }
  for (size_t i = 0; i < moved.size(); ++i) {
    rows_[static_cast<size_t>(row1) + i] = std::move(moved[i]);
    rowHeights_[static_cast<size_t>(row1) + i] = heights[i];
  }
  Touch();
}

void Grid::Recalc() { Touch(); }

void Grid::MoveColumn(int32_t from, int32_t to) {
  if (from < 1 || to < 1 || from > maxCols_ || to > maxCols_ || from == to) return;
  for (size_t r = 0; r < rows_.size(); ++r) {
    auto& row = rows_[r];
    if (row.size() <= static_cast<size_t>(from)) {
      if (row.size() > static_cast<size_t>(to)) {
        row[static_cast<size_t>(to)] = Cell{};
        row[static_cast<size_t>(to)].style = r == 0 ? 0 : colStyleIndex_[static_cast<size_t>(from)];
      }
      continue;
    }
    At(std::max(from, to), static_cast<int32_t>(r));
    row[static_cast<size_t>(to)] = std::move(row[static_cast<size_t>(from)]);
    row[static_cast<size_t>(from)] = Cell{};
    row[static_cast<size_t>(from)].style = r == 0 ? 0 : colStyleIndex_[static_cast<size_t>(from)];
  }
  colStyles_[static_cast<size_t>(to)] = colStyles_[static_cast<size_t>(from)];
  IndexColumnStyles();
  colWidths_[static_cast<size_t>(to)] = colWidths_[static_cast<size_t>(from)];
  Touch();
}

void Grid::Adopt(Image&& img) {
  maxRows_ = img.maxRows;
  maxCols_ = img.maxCols;
  rows_ = std::move(img.rows);
  styles_ = std::move(img.styles);
  colStyles_ = std::move(img.colStyles);
  IndexColumnStyles();
  colWidths_ = std::move(img.colWidths);
  rowHeights_ = std::move(img.rowHeights);
  hLines_ = img.hLines, vLines_ = img.vLines, editReplace_ = img.editReplace;
  gridColor_ = img.gridColor;
  enterAction_ = img.enterAction;
  frozenRows_ = img.frozenRows;
  activeCol_ = std::clamp(img.activeCol, 1, std::max(1, maxCols_));
  activeRow_ = std::clamp(img.activeRow, 1, std::max(1, maxRows_));
  selection_.reset();
  Touch();
}

std::string Grid::ClipText(int32_t col1, int32_t row1, int32_t col2, int32_t row2) const {
  if (col2 < col1) std::swap(col1, col2);
  if (row2 < row1) std::swap(row1, row2);
  std::string out;
  for (int32_t r = row1; r <= row2; ++r) {
    for (int32_t c = col1; c <= col2; ++c) {
      if (c > col1) out += '\t';
      std::string t = Text(c, r);
      for (char& ch : t)
        if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
      out += t;
    }
    out += "\r\n";
  }
  return out;
}

void Grid::SetClipText(int32_t col1, int32_t row1, int32_t col2, int32_t row2, std::string_view text) {
  if (col2 < col1) std::swap(col1, col2);
  if (row2 < row1) std::swap(row1, row2);
  int32_t r = row1;
  size_t pos = 0;
  while (pos <= text.size() && r <= row2) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (end == text.size() && line.empty() && pos > 0) break;
    int32_t c = col1;
    size_t f = 0;
    while (c <= col2) {
      size_t tab = line.find('\t', f);
      const std::string_view field = line.substr(f, tab == std::string_view::npos ? std::string_view::npos : tab - f);
      if (c <= maxCols_ && r <= maxRows_) SetText(c, r, field);
      ++c;
      if (tab == std::string_view::npos) break;
      f = tab + 1;
    }
    ++r;
    if (end == text.size()) break;
    pos = end + 1;
  }
}

// ---- the user's actions -----------------------------------------------------------------------

void Grid::UserMoveTo(int32_t col, int32_t row) {
  if (!Live()) return;
  col = std::clamp(col, 1, std::max(1, maxCols_));
  row = std::clamp(row, 1, std::max(1, maxRows_));
  if (col == activeCol_ && row == activeRow_) return;
  bool cancel = false;
  const int32_t oldCol = activeCol_, oldRow = activeRow_;
  Raise(OnLeaveCell, oldCol, oldRow, col, row, cancel);
  if (cancel) return;
  SetActiveCell(col, row);
}

void Grid::UserClickCell(int32_t col, int32_t row) {
  UserPressCell(col, row);
  if (row >= 1 && col >= 1) UserMoveTo(col, row);
  UserReleaseCell();
}

void Grid::UserPressCell(int32_t col, int32_t row) {
  pendingCol_ = col;
  pendingRow_ = row;
  input::MouseDown(*this, LeftButton, 0, 0, 0);
}

void Grid::UserReleaseCell() { input::MouseUp(*this, LeftButton, 0, 0, 0); }

void Grid::UserClick() {
  if (pendingCol_ >= 0 && pendingRow_ >= 0) Raise(OnCellClick, pendingCol_, pendingRow_);
  pendingCol_ = pendingRow_ = -1;
}

void Grid::UserEdit(int32_t col, int32_t row, std::string_view text) {
  if (!Live() || col < 1 || row < 1 || col > maxCols_ || row > maxRows_) return;
  UserMoveTo(col, row);
  if (activeCol_ != col || activeRow_ != row) return;  // the move was cancelled
  const CellStyle& s = Style(col, row);
  if (s.type != CellType::Edit && !IsNumberType(s.type)) return;
  std::string t(text);
  if (s.type == CellType::Edit && s.maxLength > 0 && static_cast<int32_t>(t.size()) > s.maxLength) {
    // Cut at a character boundary.
    size_t cut = static_cast<size_t>(s.maxLength);
    while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
    t.resize(cut);
  }
  SetText(col, row, t);
  Raise(OnCellChange, col, row);
}

void Grid::UserEnter() {
  if (!Live()) return;
  if (enterAction_ == GridEnterNextCell) {
    if (activeCol_ < maxCols_) UserMoveTo(activeCol_ + 1, activeRow_);
    else UserMoveTo(1, activeRow_ + 1);
  } else if (enterAction_ == GridEnterNextRow) {
    UserMoveTo(1, activeRow_ + 1);
  }
}

void Grid::UserPick(int32_t col, int32_t row, std::string_view text) {
  if (!Live() || col < 1 || row < 1 || col > maxCols_ || row > maxRows_) return;
  const CellStyle& s = Style(col, row);
  if (s.type != CellType::Combo && s.type != CellType::Check) return;
  SetText(col, row, text);
  Raise(OnValueChanged, col, row);
}

void Grid::UserSelect(const GridBlock& b) {
  if (!Live()) return;
  SetSelection(b);
  Raise(OnBlockSelected, b.col1, b.row1, b.col2, b.row2);
}

}  // namespace vovida::platform
