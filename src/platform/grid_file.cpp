// The grid file (".ss"), version 1: UTF-8 text, lines ended by CR LF, two parts.
//
// 1. The sheet as it shows: one line per row from row 0 (the column headings) to the last row,
//    each line the texts of columns 0 (the row headings) to the last column joined by TAB. A TAB,
//    CR or LF inside a text is written as a blank. A spreadsheet program opens this part as a
//    tab-separated table and sees the list.
// 2. The line "#vovida-grid 1", then one record per line, fields joined by TAB, texts escaped
//    (backslash as "\\", TAB as "\t", CR as "\r", LF as "\n"):
//      size      columns  rows                       (first record; rows + 1 lines precede the marker)
//      options   h-lines  v-lines  line-colour  replace  enter-action  frozen-rows  active-col  active-row
//      style     index    <format>                   (the cell formats, index from 0)
//      colstyle  column   <format>                   (the format of new cells of a column)
//      width     column   width                      (column widths that are not the default)
//      height    row      height                     (row heights that are not the default)
//      cell      column   row  style  kind  content  formula
//    <format> is: type decimals max-length align back fore bold font-size overflow items picture,
//    with type 0 edit, 1 number, 2 integer, 3 static text, 4 button, 5 choice, 6 check box,
//    7 picture and align 0 general, 1 left, 2 right, 3 centre; colours as 32-bit numbers
//    (4294967295 the grid's default). A cell's kind is "t" (content is its text) or "n" (content is
//    its number, written exactly); a cell record is written for every cell with content, a formula
//    or a format other than its column's.
// Reading checks every count and index; a file that is not a grid file or is damaged changes
// nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/grid.h"
#include "platform/grid_cell.h"

namespace vovida::platform {

namespace grid_file {

constexpr const char* Marker = "#vovida-grid 1";
constexpr int32_t MaxRows = 1'000'000;
constexpr int32_t MaxCols = 1'000;
constexpr double DefaultColWidth = 8.43;
constexpr double DefaultRowHeight = 13;

std::string Escape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char n = s[++i];
    out += n == 't' ? '\t' : n == 'r' ? '\r' : n == 'n' ? '\n' : n;
  }
  return out;
}

std::string Flat(std::string s) {
  for (char& c : s)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return s;
}

std::string Num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> f;
  size_t pos = 0;
  while (true) {
    const size_t tab = line.find('\t', pos);
    f.push_back(line.substr(pos, tab == std::string_view::npos ? std::string_view::npos : tab - pos));
    if (tab == std::string_view::npos) break;
    pos = tab + 1;
  }
  return f;
}

bool ToInt(std::string_view s, int64_t lo, int64_t hi, int64_t& out) {
  if (s.empty() || s.size() > 20) return false;
  const std::string t(s);
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  if (end != t.c_str() + t.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

bool ToDouble(std::string_view s, double& out) {
  if (s.empty() || s.size() > 40) return false;
  const std::string t(s);
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

std::string FormatFields(const CellStyle& s) {
  std::string out;
  out += std::to_string(static_cast<int>(s.type)) + '\t' + std::to_string(s.decimals) + '\t' +
         std::to_string(s.maxLength) + '\t' + std::to_string(static_cast<int>(s.align)) + '\t' +
         std::to_string(s.back) + '\t' + std::to_string(s.fore) + '\t' + (s.bold ? "1" : "0") + '\t' +
         Num(s.fontSize) + '\t' + (s.overflow ? "1" : "0") + '\t' + Escape(s.items) + '\t' + Escape(s.picture);
  return out;
}

// Reads a format from fields f[at] to f[at + 10].
bool ParseFormat(const std::vector<std::string_view>& f, size_t at, CellStyle& s) {
  if (f.size() != at + 11) return false;
  int64_t type, dec, maxLen, align, back, fore, bold, overflow;
  double size;
  if (!ToInt(f[at], 0, 7, type) || !ToInt(f[at + 1], 0, 15, dec) || !ToInt(f[at + 2], 0, 1'000'000, maxLen) ||
      !ToInt(f[at + 3], 0, 3, align) || !ToInt(f[at + 4], 0, 0xFFFFFFFFll, back) ||
      !ToInt(f[at + 5], 0, 0xFFFFFFFFll, fore) || !ToInt(f[at + 6], 0, 1, bold) || !ToDouble(f[at + 7], size) ||
      size < 0 || size > 400 || !ToInt(f[at + 8], 0, 1, overflow))
    return false;
  s.type = static_cast<CellType>(type);
  s.decimals = static_cast<int16_t>(dec);
  s.maxLength = static_cast<int32_t>(maxLen);
  s.align = static_cast<CellAlign>(align);
  s.back = static_cast<Color>(back);
  s.fore = static_cast<Color>(fore);
  s.bold = bold != 0;
  s.fontSize = static_cast<float>(size);
  s.overflow = overflow != 0;
  s.items = Unescape(f[at + 9]);
  s.picture = Unescape(f[at + 10]);
  return true;
}

}  // namespace grid_file

// Reads and writes the private state of a grid.
struct GridFileAccess {
  static std::string Write(const Grid& g) {
    using namespace grid_file;
    std::string out;
    for (int32_t r = 0; r <= g.maxRows_; ++r) {
      for (int32_t c = 0; c <= g.maxCols_; ++c) {
        if (c > 0) out += '\t';
        out += Flat(g.Text(c, r));
      }
      out += "\r\n";
    }
    out += Marker;
    out += "\r\n";
    out += "size\t" + std::to_string(g.maxCols_) + '\t' + std::to_string(g.maxRows_) + "\r\n";
    out += "options\t" + std::string(g.hLines_ ? "1" : "0") + '\t' + (g.vLines_ ? "1" : "0") + '\t' +
           std::to_string(g.gridColor_) + '\t' + (g.editReplace_ ? "1" : "0") + '\t' +
           std::to_string(g.enterAction_) + '\t' + std::to_string(g.frozenRows_) + '\t' +
           std::to_string(g.activeCol_) + '\t' + std::to_string(g.activeRow_) + "\r\n";
    for (size_t i = 0; i < g.styles_.size(); ++i)
      out += "style\t" + std::to_string(i) + '\t' + FormatFields(g.styles_[i]) + "\r\n";
    for (int32_t c = 1; c <= g.maxCols_; ++c)
      if (!(g.colStyles_[static_cast<size_t>(c)] == CellStyle{}))
        out += "colstyle\t" + std::to_string(c) + '\t' + FormatFields(g.colStyles_[static_cast<size_t>(c)]) + "\r\n";
    for (int32_t c = 0; c <= g.maxCols_; ++c)
      if (g.colWidths_[static_cast<size_t>(c)] != DefaultColWidth)
        out += "width\t" + std::to_string(c) + '\t' + Num(g.colWidths_[static_cast<size_t>(c)]) + "\r\n";
    for (int32_t r = 0; r <= g.maxRows_; ++r)
      if (g.rowHeights_[static_cast<size_t>(r)] != DefaultRowHeight)
        out += "height\t" + std::to_string(r) + '\t' + Num(g.rowHeights_[static_cast<size_t>(r)]) + "\r\n";
    for (int32_t r = 0; r <= g.maxRows_; ++r) {
      const auto& row = g.rows_[static_cast<size_t>(r)];
      for (int32_t c = 0; c < static_cast<int32_t>(row.size()); ++c) {
        const Grid::Cell& cell = row[static_cast<size_t>(c)];
        const bool headerCell = r == 0 || c == 0;
        const CellStyle& own = g.styles_[cell.style];
        const bool plainFormat = headerCell ? own == CellStyle{} : own == g.colStyles_[static_cast<size_t>(c)];
        if (cell.text.empty() && !cell.number && cell.formula.empty() && plainFormat) continue;
        out += "cell\t" + std::to_string(c) + '\t' + std::to_string(r) + '\t' + std::to_string(cell.style) + '\t';
        out += cell.number ? "n\t" + Num(*cell.number) : "t\t" + Escape(cell.text);
        out += '\t' + Escape(cell.formula) + "\r\n";
      }
    }
    return out;
  }

  static bool Read(Grid& g, std::string_view bytes) {
    using namespace grid_file;
    // Lines, without their CR.
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
      size_t end = bytes.find('\n', pos);
      if (end == std::string_view::npos) end = bytes.size();
      std::string_view line = bytes.substr(pos, end - pos);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
      pos = end + 1;
    }
    // The marker: the line whose next line gives a row count that matches its place.
    size_t marker = lines.size();
    int64_t cols = 0, rows = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i] != Marker) continue;
      const auto f = Split(lines[i + 1]);
      if (f.size() == 3 && f[0] == "size" && ToInt(f[1], 0, MaxCols, cols) && ToInt(f[2], 0, MaxRows, rows) &&
          static_cast<size_t>(rows) + 1 == i) {
        marker = i;
        break;
      }
    }
    if (marker == lines.size()) return false;

    Grid::Image img;  // the new state, applied only when the whole file reads
    img.maxCols = static_cast<int32_t>(cols);
    img.maxRows = static_cast<int32_t>(rows);
    img.rows.resize(static_cast<size_t>(rows) + 1);
    img.colStyles.assign(static_cast<size_t>(cols) + 1, CellStyle{});
    img.colWidths.assign(static_cast<size_t>(cols) + 1, DefaultColWidth);
    img.rowHeights.assign(static_cast<size_t>(rows) + 1, DefaultRowHeight);
    img.styles.clear();
    std::vector<bool> styleSeen;
    struct PendingCell {
      int32_t col, row;
      int64_t style;
      bool number;
      std::string content, formula;
    };
    std::vector<PendingCell> cells;
    for (size_t i = marker + 2; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      const auto f = Split(lines[i]);
      int64_t a = 0, b = 0;
      if (f[0] == "options") {
        int64_t h, v, color, replace, enter, frozen, ac, ar;
        if (f.size() != 9 || !ToInt(f[1], 0, 1, h) || !ToInt(f[2], 0, 1, v) || !ToInt(f[3], 0, 0xFFFFFFFFll, color) ||
            !ToInt(f[4], 0, 1, replace) || !ToInt(f[5], 0, 100, enter) || !ToInt(f[6], 0, rows, frozen) ||
            !ToInt(f[7], 0, MaxCols, ac) || !ToInt(f[8], 0, MaxRows, ar))
          return false;
        img.hLines = h != 0, img.vLines = v != 0, img.gridColor = static_cast<Color>(color);
        img.editReplace = replace != 0, img.enterAction = static_cast<int16_t>(enter);
        img.frozenRows = static_cast<int32_t>(frozen);
        img.activeCol = static_cast<int32_t>(ac), img.activeRow = static_cast<int32_t>(ar);
      } else if (f[0] == "style") {
        CellStyle s;
        if (f.size() < 2 || !ToInt(f[1], 0, 100'000, a) || a != static_cast<int64_t>(img.styles.size()) ||
            !ParseFormat(f, 2, s))
          return false;
        img.styles.push_back(s);
      } else if (f[0] == "colstyle") {
        if (f.size() < 2 || !ToInt(f[1], 1, cols, a) || !ParseFormat(f, 2, img.colStyles[static_cast<size_t>(a)]))
          return false;
      } else if (f[0] == "width" || f[0] == "height") {
        double w = 0;
        const bool width = f[0] == "width";
        if (f.size() != 3 || !ToInt(f[1], 0, width ? cols : rows, a) || !ToDouble(f[2], w) || w < 0 || w > 100'000)
          return false;
        (width ? img.colWidths : img.rowHeights)[static_cast<size_t>(a)] = w;
      } else if (f[0] == "cell") {
        int64_t style = 0;
        if (f.size() != 7 || !ToInt(f[1], 0, cols, a) || !ToInt(f[2], 0, rows, b) || !ToInt(f[3], 0, 100'000, style) ||
            (f[4] != "t" && f[4] != "n"))
          return false;
        cells.push_back({static_cast<int32_t>(a), static_cast<int32_t>(b), style, f[4] == "n", Unescape(f[5]),
                         Unescape(f[6])});
      } else {
        return false;
      }
    }
    if (img.styles.empty()) img.styles.push_back(CellStyle{});
    for (PendingCell& p : cells) {
      if (p.style >= static_cast<int64_t>(img.styles.size())) return false;
      auto& row = img.rows[static_cast<size_t>(p.row)];
      if (row.size() <= static_cast<size_t>(p.col)) {
        const size_t old = row.size();
        row.resize(static_cast<size_t>(p.col) + 1);
        for (size_t c = old; c < row.size(); ++c) {
          const CellStyle& cs = (p.row == 0 || c == 0) ? CellStyle{} : img.colStyles[c];
          row[c].style = Intern(img.styles, cs);
        }
      }
      Grid::Cell& cell = row[static_cast<size_t>(p.col)];
      cell.style = static_cast<uint32_t>(p.style);
      if (p.number) {
        double v = 0;
        if (!ToDouble(p.content, v)) return false;
        cell.number = v;
      } else {
        cell.text = std::move(p.content);
      }
      cell.formula = std::move(p.formula);
    }
    g.Adopt(std::move(img));
    return true;
  }

  static uint32_t Intern(std::vector<CellStyle>& styles, const CellStyle& s) {
    for (size_t i = 0; i < styles.size(); ++i)
      if (styles[i] == s) return static_cast<uint32_t>(i);
    styles.push_back(s);
    return static_cast<uint32_t>(styles.size() - 1);
  }
};

bool Grid::SaveToFile(const std::string& path) const {
  return WriteFileReplacing(path, GridFileAccess::Write(*this)) == FileOk;
}

bool Grid::LoadFromFile(const std::string& path) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return false;
  return GridFileAccess::Read(*this, *bytes);
}

}  // namespace vovida::platform
