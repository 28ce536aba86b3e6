// The grid control: a spreadsheet sheet of cells in rows and columns, as the list windows and
// the catalogue tables use it. Row 0 is the column-heading row and column 0 the row-heading
// column; the sheet's cells are rows 1 to MaxRows and columns 1 to MaxCols. Every cell has a
// type (edit text, number with decimals, whole number, static text, button, choice list, check
// box, picture), colours, a font size and bold, alignment and text overflow, and either a text
// or a formula. Formulas are recomputed whenever they are read after a change, so sums are always
// live. Number cells show their value with their decimals and the decimal point ".".
//
// Code changes the sheet without events; the user's actions (the User... functions, which the Qt
// view and tests call) raise the grid's events: a click on a cell, leaving a cell, a selected
// block, the change of a cell, a value picked in a choice or check cell, and the key and mouse
// events of every control.
//
// The grid saves itself with its formatting to the grid file format described in grid_file.h.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace vovida::platform {

enum class CellType : std::uint8_t { Edit, Number, Integer, StaticText, Button, Combo, Check, Picture };
enum class CellAlign : std::uint8_t { General, Left, Right, Centre };

// "Use the grid's default" for a cell colour.
inline constexpr Color CellDefaultColor = 0xFFFFFFFFu;

struct CellStyle {
  CellType type = CellType::Edit;
  int16_t decimals = 2;         // number cells
  int32_t maxLength = 60;       // what the user may type into an edit cell
  CellAlign align = CellAlign::General;
  Color back = CellDefaultColor, fore = CellDefaultColor;
  bool bold = false;
  float fontSize = 0;           // points; 0 the grid's font size
  bool overflow = false;        // the text runs on into empty cells to its right
  std::string items;            // choice list: the items, separated by TAB; check box: its caption
  std::string picture;          // picture cell: the image file
  bool operator==(const CellStyle&) const = default;
};

// What Enter does after an edit: the next cell of the row, or the first cell of the next row.
inline constexpr int16_t GridEnterNextCell = 5;
inline constexpr int16_t GridEnterNextRow = 8;

// A block of cells; a column of -1 means whole rows, a row of -1 whole columns.
struct GridBlock {
  int32_t col1 = 0, row1 = 0, col2 = 0, row2 = 0;
  bool operator==(const GridBlock&) const = default;
};

class Grid : public Control {
 public:
  Grid(Control* parent, std::string name);
  ~Grid() override;

  // ---- size ----
  int32_t MaxRows() const { return maxRows_; }
  int32_t MaxCols() const { return maxCols_; }
  // Growing adds empty cells with the formats of their columns; shrinking drops cells.
  void SetMaxRows(int32_t n);
  void SetMaxCols(int32_t n);

  // ---- cell data ----
  // The text the cell shows: a number cell's value with its decimals, a formula's result (or
  // "#Fehler"), a button's caption, a choice's chosen item, a check box's value "0" or "1".
  std::string Text(int32_t col, int32_t row) const;
  // Sets a cell's content by code (no event). A number cell takes the number in the text (a
  // decimal comma is read as a point) and stays empty for text that is no number. A formula
  // written before is dropped.
  void SetText(int32_t col, int32_t row, std::string_view text);
  void SetNumber(int32_t col, int32_t row, double value);
  bool IsEmpty(int32_t col, int32_t row) const { return Text(col, row).empty(); }
  // The cell's numeric value: a number cell's value, a formula's result, the number an edit
  // text reads as; nullopt for an empty cell, text that is no number, and an error.
  std::optional<double> Value(int32_t col, int32_t row) const;
  // The formula (without "="), empty when the cell holds none. Setting a formula that does not
  // parse keeps it, and the cell shows the error.
  std::string Formula(int32_t col, int32_t row) const;
  void SetFormula(int32_t col, int32_t row, std::string_view formula);
  bool IsError(int32_t col, int32_t row) const;

  // ---- formats; a column or row of -1 means every column or row of the sheet ----
  const CellStyle& Style(int32_t col, int32_t row) const;
  void SetCellType(int32_t col, int32_t row, CellType type, int16_t decimals = 2);
  void SetBackColor(int32_t col, int32_t row, Color c);
  void SetForeColor(int32_t col, int32_t row, Color c);
  void SetFontBold(int32_t col, int32_t row, bool bold);
  void SetFontSize(int32_t col, int32_t row, float size);
  void SetAlign(int32_t col, int32_t row, CellAlign a);
  void SetOverflow(int32_t col, int32_t row, bool on);
  void SetMaxLength(int32_t col, int32_t row, int32_t n);
  // The items of a choice cell (TAB-separated) or the caption of a check box.
  void SetItems(int32_t col, int32_t row, std::string items);
  void SetPicture(int32_t col, int32_t row, std::string file);
  // Applies f to the style of every cell of the block (col1..col2, row1..row2; -1 for all).
  template <class F>
  void Format(int32_t col1, int32_t row1, int32_t col2, int32_t row2, F&& f) {
    ForBlock(col1, row1, col2, row2, [&](CellStyle& s) { f(s); });
  }

  // ---- columns and rows ----
  // Column widths in the grid's width units (about one character; 105 twips); rows in points.
  // A height of 0 hides the row.
  double ColWidth(int32_t col) const;
  void SetColWidth(int32_t col, double width);
  double RowHeight(int32_t row) const;
  void SetRowHeight(int32_t row, double height);

  // ---- sheet options ----
  bool HorizontalLines() const { return hLines_; }
  bool VerticalLines() const { return vLines_; }
  void SetGridLines(bool horizontal, bool vertical);
  Color GridLineColor() const { return gridColor_; }
  void SetGridLineColor(Color c);
  // Typing replaces the cell's content (true) or edits it.
  bool EditModeReplace() const { return editReplace_; }
  void SetEditModeReplace(bool b) { editReplace_ = b; }
  int16_t EditEnterAction() const { return enterAction_; }
  void SetEditEnterAction(int16_t a) { enterAction_ = a; }
  // Rows kept in view when the sheet scrolls.
  int32_t FrozenRows() const { return frozenRows_; }
  void SetFrozenRows(int32_t n);

  // ---- the cell that code addresses (the current row and column; no event) ----
  int32_t Row() const { return row_; }
  int32_t Col() const { return col_; }
  void SetRow(int32_t r) { row_ = r; }
  void SetCol(int32_t c) { col_ = c; }

  // ---- the active cell and the block selection ----
  int32_t ActiveCol() const { return activeCol_; }
  int32_t ActiveRow() const { return activeRow_; }
  // Moves the active cell by code (no event).
  void SetActiveCell(int32_t col, int32_t row);
  std::optional<GridBlock> Selection() const { return selection_; }
  // Whether the selection is a block of whole rows.
  bool WholeRowsSelected() const { return selection_ && selection_->col1 == -1; }
  void SetSelection(const GridBlock& b);
  void ClearSelection();

  // ---- actions ----
  // Empties every cell and drops every format (sizes and widths stay).
  void ClearAll();
  // Empties the cells of a block (their formats stay).
  void ClearBlock(int32_t col1, int32_t row1, int32_t col2, int32_t row2);
  // Inserts n empty rows before row `row` (formats of their columns), shifting the rows below
  // and every formula reference to them; MaxRows grows by n.
  void InsertRows(int32_t row, int32_t n = 1);
  // Deletes n rows from row `row`; references to them become errors; MaxRows shrinks by n.
  void DeleteRows(int32_t row, int32_t n = 1);
  // Sorts the rows row1..row2 by column keyCol: whole rows move (their formulas move with them
  // and keep referring to their own row). Numbers sort before texts and empty cells last; the
  // sort is stable.
  void SortRows(int32_t row1, int32_t row2, int32_t keyCol, bool ascending);
  // Moves the cells of column `from` (every row, formats included) into column `to`, whose former
  // cells are lost; `from` is left empty with its column's format. Formulas keep their text.
  void MoveColumn(int32_t from, int32_t to);
  // Recomputes every formula (they are also recomputed on every read after a change).
  void Recalc();

  // The texts of a block: the cells of a row joined by TAB, rows ended by CR LF.
  std::string ClipText(int32_t col1, int32_t row1, int32_t col2, int32_t row2) const;
  // Writes TAB-separated texts into the block from (col1, row1); a line with fewer fields fills
  // the first columns, fields and lines beyond the block are dropped.
  void SetClipText(int32_t col1, int32_t row1, int32_t col2, int32_t row2, std::string_view text);

  // ---- files (grid_file.h) ----
  // Writes the sheet with its formats; false when the file cannot be written.
  bool SaveToFile(const std::string& path) const;
  // Reads a grid file; false, with the grid unchanged, when the file is missing or damaged.
  bool LoadFromFile(const std::string& path);

  // ---- events ----
  Event<int32_t, int32_t> OnCellClick;                               // col, row (row 0: heading)
  Event<int32_t, int32_t, int32_t, int32_t, bool&> OnLeaveCell;      // col, row, new col, new row, cancel
  Event<int32_t, int32_t, int32_t, int32_t> OnBlockSelected;         // col1, row1, col2, row2
  Event<int32_t, int32_t> OnCellChange;                              // the user changed the cell
  Event<int32_t, int32_t> OnValueChanged;                            // a choice or check box picked

  // ---- the user's actions (the view and tests) ----
  // A click on a cell (row 0 is the heading row): mouse down and up, the active cell moves there
  // (LeaveCell), Click.
  void UserClickCell(int32_t col, int32_t row);
  // The two halves of a click as a view reports them: the press on a cell (-1 outside the cells)
  // and the release; the click follows the release.
  void UserPressCell(int32_t col, int32_t row);
  void UserReleaseCell();
  // The user moves to another cell by keyboard (arrow, Tab) or mouse: LeaveCell.
  void UserMoveTo(int32_t col, int32_t row);
  // The user types a text into a cell and confirms it: the content changes, Change.
  void UserEdit(int32_t col, int32_t row, std::string_view text);
  // Enter after an edit: moves as EditEnterAction says (LeaveCell).
  void UserEnter();
  // The user picks an item of a choice cell or toggles a check box: ValueChanged.
  void UserPick(int32_t col, int32_t row, std::string_view text);
  // The user selects a block (whole rows with col1 = col2 = -1): BlockSelected.
  void UserSelect(const GridBlock& b);

  // Backends: a number that changes with every change of content or format.
  uint64_t Revision() const { return revision_; }
  void UserClick() override;

 private:
  struct Cell;
  // The whole state of a sheet, as a file read builds it.
  struct Image {
    int32_t maxRows = 0, maxCols = 0;
    std::vector<std::vector<Cell>> rows;
    std::vector<CellStyle> styles, colStyles;
    std::vector<double> colWidths, rowHeights;
    bool hLines = true, vLines = true, editReplace = false;
    Color gridColor = 0xC0C0C0;
    int16_t enterAction = 0;
    int32_t frozenRows = 0, activeCol = 1, activeRow = 1;
  };
  void Adopt(Image&& img);
  uint32_t Intern(const CellStyle& s);
  Cell& At(int32_t col, int32_t row);
  const Cell* Find(int32_t col, int32_t row) const;
  void ForBlock(int32_t col1, int32_t row1, int32_t col2, int32_t row2, const std::function<void(CellStyle&)>& f);
  void Touch();
  std::optional<double> Evaluate(const Cell& cell) const;
  std::string Shown(const Cell& cell) const;

  int32_t maxRows_ = 500, maxCols_ = 500;
  std::vector<std::vector<Cell>> rows_;  // rows_[row][col], rows 0..maxRows_, created on demand
  std::vector<CellStyle> colStyles_;     // the format of new cells, by column
  std::vector<uint32_t> colStyleIndex_;  // the same as indices into styles_
  void IndexColumnStyles();
  std::vector<double> colWidths_;
  std::vector<double> rowHeights_;
  bool hLines_ = true, vLines_ = true, editReplace_ = false;
  Color gridColor_ = 0xC0C0C0;
  int16_t enterAction_ = 0;
  int32_t frozenRows_ = 0;
  int32_t activeCol_ = 1, activeRow_ = 1;
  int32_t row_ = 0, col_ = 0;
  std::optional<GridBlock> selection_;
  std::vector<CellStyle> styles_{CellStyle{}};  // the formats in use; cells name them by index
  int32_t pendingCol_ = -1, pendingRow_ = -1;  // the cell of a click in progress
  uint64_t revision_ = 0;
  mutable uint64_t calcGeneration_ = 1;
  mutable int evalDepth_ = 0;
  friend struct GridFileAccess;
};

}  // namespace vovida::platform
