// Formulas of the grid control: A1 references (column letters, A = column 1, and the row
// number), numbers, + - * /, unary signs, parentheses and SUM over cells, ranges (E7:E12) and
// lists (SUM(E12,E27)). A formula that does not parse, refers outside the sheet, divides by zero
// or refers to itself evaluates to an error, never to a crash.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vovida::platform::grid_formula {

// The value of a referenced cell: nullopt makes the formula an error (a cell outside the sheet,
// a cell in error, a reference cycle).
using CellReader = std::function<std::optional<double>(int32_t col, int32_t row)>;

// The formula's value, or nullopt when it is in error.
std::optional<double> Evaluate(std::string_view formula, const CellReader& read);

// Whether the formula parses (a syntax check only; references are not looked at).
bool Parses(std::string_view formula);

// Column letters of a column number (1 = "A", 27 = "AA"); empty for numbers below 1.
std::string ColumnLetters(int32_t col);

// The formula rewritten with every reference changed by `move`, which gets a reference's
// column and row and returns the new row, or nullopt when the referenced row is gone. A range
// whose two ends are moved keeps its ends in order; a range whose end row is gone shrinks, and a
// reference (or a range) wholly gone becomes an error reference. Text that does not parse is
// returned unchanged.
using RowMover = std::function<std::optional<int32_t>(int32_t row)>;
std::string MoveRows(std::string_view formula, const RowMover& move);

}  // namespace vovida::platform::grid_formula
