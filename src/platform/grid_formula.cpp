#include "platform/grid_formula.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace vovida::platform::grid_formula {

namespace grid_formula_parse {

constexpr size_t MaxFormulaLength = 8192;
constexpr int MaxDepth = 64;
constexpr int32_t MaxColumn = 18278;  // "ZZZ"
constexpr int32_t MaxRow = 99999999;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int Upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

struct Ref {
  int32_t col = 0, row = 0;
};

// Reads a reference at pos (letters then digits, not followed by a letter, digit or "(").
bool ReadRef(std::string_view s, size_t& pos, Ref& ref) {
  size_t p = pos;
  int32_t col = 0;
  int letters = 0;
  while (p < s.size() && IsLetter(s[p])) {
    if (++letters > 3) return false;
    col = col * 26 + (Upper(s[p]) - 'A' + 1);
    ++p;
  }
  if (letters == 0 || p >= s.size() || !IsDigit(s[p])) return false;
  int64_t row = 0;
  int digits = 0;
  while (p < s.size() && IsDigit(s[p])) {
    if (++digits > 8) return false;
    row = row * 10 + (s[p] - '0');
    ++p;
  }
  if (p < s.size() && (IsLetter(s[p]) || s[p] == '(' || s[p] == '.')) return false;
  if (col < 1 || col > MaxColumn || row < 1 || row > MaxRow) return false;
  ref.col = col;
  ref.row = static_cast<int32_t>(row);
  pos = p;
  return true;
}

class Parser {
 public:
  Parser(std::string_view s, const CellReader* read) : s_(s), read_(read) {}

  // Parses the whole text; false on a syntax error. With a reader, value_ holds the result and
  // error_ whether a value was missing.
  bool Run() {
    if (s_.size() > MaxFormulaLength) return false;
    double v = 0;
    if (!Expr(v, 0)) return false;
    Skip();
    if (pos_ != s_.size()) return false;
    value_ = v;
    return true;
  }
  double Value() const { return value_; }
  bool Error() const { return error_; }

 private:
  void Skip() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  bool Peek(char c) {
    Skip();
    return pos_ < s_.size() && s_[pos_] == c;
  }
  double Read(const Ref& r) {
    if (!read_) return 0;
    std::optional<double> v = (*read_)(r.col, r.row);
    if (!v) {
      error_ = true;
      return 0;
    }
    return *v;
  }
  void Check(double& v) {
    if (!std::isfinite(v)) error_ = true, v = 0;
  }

  bool Expr(double& v, int depth) {
    if (depth > MaxDepth) return false;
    if (!Term(v, depth)) return false;
    while (true) {
      Skip();
      if (pos_ >= s_.size() || (s_[pos_] != '+' && s_[pos_] != '-')) return true;
      const char op = s_[pos_++];
      double r = 0;
      if (!Term(r, depth)) return false;
      v = op == '+' ? v + r : v - r;
      Check(v);
    }
  }
  bool Term(double& v, int depth) {
    if (!Factor(v, depth)) return false;
    while (true) {
      Skip();
      if (pos_ >= s_.size() || (s_[pos_] != '*' && s_[pos_] != '/')) return true;
      const char op = s_[pos_++];
      double r = 0;
      if (!Factor(r, depth)) return false;
      if (op == '*') {
        v = v * r;
      } else if (r == 0) {
        error_ = true;
        v = 0;
      } else {
        v = v / r;
      }
      Check(v);
    }
  }
  bool Factor(double& v, int depth) {
    if (depth > MaxDepth) return false;
    Skip();
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_];
    if (c == '-' || c == '+') {
      ++pos_;
      if (!Factor(v, depth + 1)) return false;
      if (c == '-') v = -v;
      return true;
    }
    if (c == '(') {
      ++pos_;
      if (!Expr(v, depth + 1)) return false;
      if (!Peek(')')) return false;
      ++pos_;
      return true;
    }
    if (IsDigit(c) || c == '.') return Number(v);
    if (IsLetter(c)) {
      Ref r;
      if (ReadRef(s_, pos_, r)) {
        v = Read(r);
        return true;
      }
      return Function(v, depth);
    }
    return false;
  }
  bool Number(double& v) {
    const size_t start = pos_;
    while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
    }
    if (pos_ - start == 1 && s_[start] == '.') return false;
    if (pos_ < s_.size() && (s_[pos_] == 'E' || s_[pos_] == 'e')) {
      size_t p = pos_ + 1;
      if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
      if (p < s_.size() && IsDigit(s_[p])) {
        while (p < s_.size() && IsDigit(s_[p])) ++p;
        pos_ = p;
      }
    }
    const std::string text(s_.substr(start, pos_ - start));
    v = std::strtod(text.c_str(), nullptr);
    Check(v);
    return true;
  }
  // SUM(argument, ...), each argument a range or an expression.
  bool Function(double& v, int depth) {
    const size_t start = pos_;
    while (pos_ < s_.size() && IsLetter(s_[pos_])) ++pos_;
    std::string name;
    for (size_t i = start; i < pos_; ++i) name += static_cast<char>(Upper(s_[i]));
    if (name != "SUM" || !Peek('(')) return false;
    ++pos_;
    v = 0;
    if (Peek(')')) {
      ++pos_;
      return true;
    }
    while (true) {
      double a = 0;
      if (!Argument(a, depth + 1)) return false;
      v += a;
      Check(v);
      Skip();
      if (pos_ >= s_.size()) return false;
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == ')') {
        ++pos_;
        return true;
      }
      return false;
    }
  }
  bool Argument(double& v, int depth) {
    Skip();
    size_t p = pos_;
    Ref a, b;
    if (ReadRef(s_, p, a)) {
      size_t q = p;
      while (q < s_.size() && s_[q] == ' ') ++q;
      if (q < s_.size() && s_[q] == ':') {
        ++q;
        while (q < s_.size() && s_[q] == ' ') ++q;
        if (!ReadRef(s_, q, b)) return false;
        pos_ = q;
        v = SumRange(a, b);
        return true;
      }
    }
    return Expr(v, depth);
  }
  double SumRange(Ref a, Ref b) {
    if (a.col > b.col) std::swap(a.col, b.col);
    if (a.row > b.row) std::swap(a.row, b.row);
    double sum = 0;
    if (!read_) return 0;
    // A range larger than any sheet is an error rather than a long loop.
    if (static_cast<int64_t>(b.col - a.col + 1) * (b.row - a.row + 1) > 50'000'000) {
      error_ = true;
      return 0;
    }
    for (int32_t r = a.row; r <= b.row && !error_; ++r)
      for (int32_t c = a.col; c <= b.col && !error_; ++c) sum += Read({c, r});
    Check(sum);
    return sum;
  }

  std::string_view s_;
  const CellReader* read_;
  size_t pos_ = 0;
  double value_ = 0;
  bool error_ = false;
};

}  // namespace grid_formula_parse

using namespace grid_formula_parse;

std::optional<double> Evaluate(std::string_view formula, const CellReader& read) {
  Parser p(formula, &read);
  if (!p.Run() || p.Error()) return std::nullopt;
  return p.Value();
}

bool Parses(std::string_view formula) {
  Parser p(formula, nullptr);
  return p.Run();
}

std::string ColumnLetters(int32_t col) {
  std::string s;
  while (col > 0) {
    const int32_t d = (col - 1) % 26;
    s.insert(s.begin(), static_cast<char>('A' + d));
    col = (col - 1) / 26;
  }
  return s;
}

namespace grid_formula_move {

std::string RefText(int32_t col, int32_t row) { return ColumnLetters(col) + std::to_string(row); }

// The first row from `from` towards `to` (inclusive) that survives the move.
std::optional<int32_t> Survivor(const RowMover& move, int32_t from, int32_t to) {
  const int32_t step = from <= to ? 1 : -1;
  for (int32_t r = from, n = 0; n < 100000; r += step, ++n) {
    if (auto m = move(r)) return m;
    if (r == to) break;
  }
  return std::nullopt;
}

}  // namespace grid_formula_move

std::string MoveRows(std::string_view formula, const RowMover& move) {
  using namespace grid_formula_move;
  if (!Parses(formula)) return std::string(formula);
  std::string out;
  size_t pos = 0;
  while (pos < formula.size()) {
    const char c = formula[pos];
    const bool startsWord =
        IsLetter(c) && (pos == 0 || !(IsLetter(formula[pos - 1]) || IsDigit(formula[pos - 1]) || formula[pos - 1] == '.'));
    Ref a;
    size_t p = pos;
    if (!startsWord || !ReadRef(formula, p, a)) {
      // Skip a whole word (a function name) or one character.
      if (IsLetter(c)) {
        while (pos < formula.size() && (IsLetter(formula[pos]) || IsDigit(formula[pos]))) out += formula[pos++];
      } else {
        out += formula[pos++];
      }
      continue;
    }
    size_t q = p;
    while (q < formula.size() && formula[q] == ' ') ++q;
    Ref b;
    if (q < formula.size() && formula[q] == ':') {
      size_t r = q + 1;
      while (r < formula.size() && formula[r] == ' ') ++r;
      if (ReadRef(formula, r, b)) {
        const int32_t lo = std::min(a.row, b.row), hi = std::max(a.row, b.row);
        std::optional<int32_t> nlo = Survivor(move, lo, hi), nhi = Survivor(move, hi, lo);
        if (!nlo || !nhi) {
          out += "#REF!";
        } else {
          out += RefText(a.col, a.row <= b.row ? *nlo : *nhi) + ":" + RefText(b.col, a.row <= b.row ? *nhi : *nlo);
        }
        pos = r;
        continue;
      }
    }
    if (auto m = move(a.row)) out += RefText(a.col, *m);
    else out += "#REF!";
    pos = p;
  }
  return out;
}

}  // namespace vovida::platform::grid_formula
