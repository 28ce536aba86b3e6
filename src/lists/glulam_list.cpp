// The two lists of the current glued laminated beam: the lay-up plan "Lamellen" (the glue plan,
// editable and taken back into the lamella records) and the lamella extract "LamellenAuszug" (the
// order sheet of the lamellas by width).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "lists/glulam_layup.h"
#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/text_blocks.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/message_box.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/work_registers.h"

namespace vovida::forms {

namespace glulam_list {

using platform::CellAlign;
using platform::CellType;

// A lamella: row R of kind 272 (Z1 11457) whose row R + 5 is a member row of kind 1 (Z1 12457);
// row R - 1 (Z1 11456) carries its measuring line, grade and flags.
constexpr float LamellaMark = 11457, LamellaTailMark = 12457, LayupTextMark = 12455;

struct Collected {
  std::vector<int32_t> lamellas;  // newest first, as the member chain runs
  std::vector<int32_t> texts;     // the position text rows
};

// Walks the member chain of the current overlay.
Collected Collect() {
  Collected out;
  const auto& t = ElementTable;
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov)) return out;
  const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(ov)];
  int32_t x = OverlayTable.MemberChainHead[static_cast<size_t>(ov)];
  for (int64_t steps = 0; t.IsRef(x) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(x);
    if (t.Kind[i] == 1 && t.Z1[i] == LamellaTailMark && x > 6) {
      const size_t r = i - 5;
      if (t.Kind[r] == 272 && t.Z1[r] == LamellaMark && t.X1[r] > 0.001f) out.lamellas.push_back(x - 5);
    } else if (t.Kind[i] == 1 && t.Z1[i] == LayupTextMark) {
      out.texts.push_back(x);
    }
    if (x == tail) break;
    x = t.Link[i];
  }
  return out;
}

std::string Fixed1(double v) { return FixedText(v, 1); }

std::string DateText(const GlulamDate& d) {
  if (d.IsNone()) return {};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.Day, d.Month, d.Year);
  return buf;
}

const char* const MeasureTexts[3] = {"-Messen von Links-", "-Messen von Mitte-", "-Messen Senkrecht-"};
constexpr const char* DryJoint = "-Trockenfuge-";
constexpr const char* SecondLayer = "-2.Lage-";

// The grid style of both glulam lists.
void GlulamGridStyle(platform::Grid& g) {
  g.SetGridLines(true, true);
  g.SetGridLineColor(platform::Rgb(230, 230, 230));
  g.SetEditModeReplace(true);
}

// Row 0 letters, the "  Nr." corner and the row numbers from row 7 on.
void RowAndColumnHeadings(platform::Grid& g, int32_t lastLetterCol) {
  for (int32_t c = 1; c <= lastLetterCol; ++c) g.SetText(c, 0, "A-Z");
  g.SetText(0, 0, UiText[2400]);
  for (int32_t r = 7; r <= g.MaxRows(); ++r) g.SetText(0, r, std::to_string(r - 6));
}

void SetStyle(platform::Grid& g, int32_t col, int32_t row, CellType type, int16_t decimals, CellAlign align) {
  g.Format(col, row, col, row, [&](platform::CellStyle& s) {
    s.type = type, s.decimals = decimals, s.align = align;
  });
}

void ColumnFormat(platform::Grid& g, int32_t col, CellType type, int16_t decimals, CellAlign align) {
  g.Format(col, -1, col, -1, [&](platform::CellStyle& s) { s.type = type, s.decimals = decimals, s.align = align; });
}

// The text of a plain cell with the given look.
void Put(platform::Grid& g, int32_t col, int32_t row, const std::string& text, bool bold = false, bool overflow = false) {
  g.Format(col, row, col, row, [&](platform::CellStyle& s) {
    s.bold = bold;
    if (overflow) s.overflow = true;
  });
  g.SetText(col, row, text);
}

// The first line of a position text block (its head follows the text row).
std::string PositionText(int32_t textRow) {
  float a1 = static_cast<float>(textRow + 1), a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0, a8 = 0;
  if (TextLines.empty()) TextLines.resize(8);
  TextLines[0].clear();
  TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 3088);
  return TextLines.empty() ? std::string() : TextLines[0];
}

bool IsMarkerOrText(const platform::Grid& g, int32_t row) {
  const CellType k = g.Style(1, row).type;
  return k == CellType::StaticText || k == CellType::Edit;
}

// Index, PointBuffer.Attr3 and Attr4 of position p, when the stores reach it.
bool HandOverSlot(int32_t p) {
  return p > 0 && static_cast<size_t>(p) < EdgeList.Index.size() && static_cast<size_t>(p) < PointBuffer.Attr3.size() &&
         static_cast<size_t>(p) < PointBuffer.Attr4.size();
}

}  // namespace glulam_list

using namespace glulam_list;

void Form13::Holzauf13() {
  switch (static_cast<int32_t>(OpCode)) {
    case 1: GlulamPlanLayout(); break;
    case 2: GlulamInsertControls(); break;
    case 3: GlulamColumnsByMode(); break;
    case 4: GlulamRowHeights(); break;
    case 5: GlulamTakeOver(); break;
    case 6: GlulamPlanFill(); break;
    case 7: GlulamExtractLayout(); break;
    case 8: GlulamExtractColumns(); break;
    case 9: GlulamExtractFill(); break;
    default: break;
  }
}

void Form13::HideForGlulamLists() {
  mnuZug.SetVisible(false);
  mnuOp.SetVisible(false);
  Frame7.SetTop(800);
  Frame7.SetLeft(60);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Frame6, &Frame4, &Frame5, &Frame3, &Bezeichnung1,
                                                                         &Bezeichnung2, &Command1, &Command2, &chkFläche,
                                                                         &chkHobeln})
    c->SetVisible(false);
}

// ---- the lamella extract ----------------------------------------------------------------------

void Form13::GlulamExtractLayout() {
  HideForGlulamLists();
  Grid1.SetTop(900);
  Grid1.SetHeight(8000);
  Text1.SetTop(665);
  Text1.SetWidth(8180);
  GlulamGridStyle(Grid1);
  Grid1.SetMaxCols(8);
  GlulamExtractColumns();
  GlulamExtractFill();
}

void Form13::GlulamExtractColumns() {
  BaseColumnWidths.fill(0);
  BaseColumnWidths[0] = 4;
  for (size_t c = 1; c <= 7; ++c) BaseColumnWidths[c] = 550.0 / 73;
  BaseColumnWidths[8] = 600.0 / 73;
  ApplyColumnWidths();
}

void Form13::GlulamExtractFill() {
  platform::Grid& g = Grid1;
  const auto& t = ElementTable;
  const GlulamPlan& plan = CurrentGlulamPlan;
  const std::vector<int32_t> lam = Collect().lamellas;
  const int32_t n = static_cast<int32_t>(lam.size());
  const auto R = [&](int32_t k) { return static_cast<size_t>(lam[static_cast<size_t>(k - 1)]); };

  // Layers and distinct widths, oldest lamella first.
  std::vector<int32_t> layer(static_cast<size_t>(n) + 1, 1);
  std::vector<double> widths;
  int32_t current = 1;
  for (int32_t k = n; k >= 1; --k) {
    if (t.Ref[R(k)] == 2) ++current;
    layer[static_cast<size_t>(k)] = current;
    const double w = t.Y2[R(k)];
    if (std::none_of(widths.begin(), widths.end(), [&](double x) { return std::fabs(x - w) <= 0.001; })) widths.push_back(w);
  }

  g.SetMaxRows(n + 50);
  RowAndColumnHeadings(g, 9);
  ColumnFormat(g, 1, CellType::Integer, 0, CellAlign::Centre);
  ColumnFormat(g, 2, CellType::Integer, 0, CellAlign::Centre);
  ColumnFormat(g, 3, CellType::Number, 2, CellAlign::Centre);
  ColumnFormat(g, 4, CellType::Number, 2, CellAlign::Centre);
  ColumnFormat(g, 5, CellType::Edit, 2, CellAlign::Centre);
  ColumnFormat(g, 6, CellType::Edit, 2, CellAlign::Centre);
  ColumnFormat(g, 7, CellType::Number, 1, CellAlign::Centre);
  ColumnFormat(g, 8, CellType::Number, 2, CellAlign::Right);

  // The header.
  g.Format(1, 1, 8, 1, [](platform::CellStyle& s) { s.back = platform::Rgb(255, 255, 190); });
  g.Format(3, 1, 8, 1, [](platform::CellStyle& s) { s.type = CellType::Edit; });
  g.Format(1, 1, 1, 1, [](platform::CellStyle& s) { s.type = CellType::Edit, s.overflow = true, s.fontSize = 20; });
  const auto project = ReadProjectTexts();
  g.SetText(1, 1, " Lamellen-Auszug " + std::to_string(plan.Number) + " " + project[0]);
  g.Format(1, 2, 8, 14, [](platform::CellStyle& s) { s.type = CellType::Edit; });
  Put(g, 1, 2, "Lamellen für Brettschichtholz, Bestellung beim Lamellenlieferanten", false, true);
  Put(g, 1, 3, "Projekt:", false, true);
  Put(g, 2, 3, project[1], true, true);
  Put(g, 5, 3, "Festigkeitsklasse", false, true);
  Put(g, 7, 3, GlulamStrengthClass, true);
  Put(g, 5, 5, "Leimtag");
  Put(g, 6, 5, DateText(plan.GlueDay), true);
  Put(g, 4, 6, "Lamellendicke fertig/roh", false, true);
  Put(g, 6, 6, Fixed1(plan.LamellaThickness * 1000.0), true);
  Put(g, 7, 6, Fixed1((static_cast<double>(plan.LamellaThickness) + plan.ThicknessAllowance) * 1000.0), true);
  Put(g, 1, 8, "Holzfeuchte:");
  Put(g, 3, 8, GlulamWoodMoisture, true);
  Put(g, 1, 9, "Die Lamellen T21 dürfen keine Markröhren aufweisen.", true, true);
  Put(g, 1, 10, "Die Jahrringbreite darf max. 4mm betragebsonst nach EN 14080:2013", true, true);
  Put(g, 1, 11, "Die minimale Holzfeuchte darf 8% nicht unterschreiten!!", true, true);
  Put(g, 5, 12, "Datum", false, true);
  Put(g, 6, 12, DateText(plan.IssueDate), false, true);
  g.SetCellType(1, 13, CellType::StaticText);
  g.SetText(1, 13, "Anzahl/Stück:");
  SetStyle(g, 3, 13, CellType::Integer, 0, CellAlign::Centre);
  g.SetFontBold(3, 13, true);
  g.SetNumber(3, 13, plan.BeamCount);

  // One group per width.
  static const char* const headings[8] = {"LF.Nr", "Stück", "Einz.Länge", "Ges.Länge", "Festigkl.", "Sortierkl.", "Lage", "Ges.Länge"};
  int32_t row = 13;
  for (const double W : widths) {
    double total = 0;
    for (int32_t k = 1; k <= n; ++k)
      if (std::fabs(t.Y2[R(k)] - W) <= 0.001 && t.Owner[R(k)] > 0) total += t.Owner[R(k)] * static_cast<double>(t.Y1[R(k)]);
    if (row + 4 > g.MaxRows()) g.SetMaxRows(row + 50);
    row += 2;
    g.SetCellType(4, row, CellType::StaticText);
    Put(g, 4, row, "Lamellenbreite fertig/roh", false, true);
    Put(g, 6, row, Fixed1(W * 1000.0), true);
    Put(g, 7, row, Fixed1((W + plan.WidthAllowance) * 1000.0), true);
    ++row;
    g.SetCellType(4, row, CellType::StaticText);
    Put(g, 4, row, "Ges.lfm / 5cm pro 4m ", false, true);
    SetStyle(g, 6, row, CellType::Number, 2, CellAlign::Right);
    SetStyle(g, 7, row, CellType::Number, 2, CellAlign::Right);
    g.SetNumber(6, row, plan.BeamCount * total);
    g.SetNumber(7, row, 1.0125 * plan.BeamCount * total);
    ++row;
    for (int32_t c = 1; c <= 8; ++c) {
      g.SetCellType(c, row, CellType::Button);
      g.SetText(c, row, headings[c - 1]);
    }
    double S = 0;
    int32_t run = 0, written = 1;
    for (int32_t k = n; k >= 1; --k) {
      const size_t r = R(k);
      if (std::fabs(t.Y2[r] - W) > 0.001) continue;
      if (written >= 199) break;
      const int32_t grade = t.Code[r - 1];
      const bool gradeChanges = k > 1 && std::abs(grade - t.Code[R(k - 1) - 1]) > 0;
      ++run;
      const int32_t pieces = t.Owner[r];
      if (!gradeChanges && pieces <= 0) continue;
      ++written;
      ++row;
      if (row + 2 > g.MaxRows()) g.SetMaxRows(row + 50);
      g.SetNumber(1, row, t.Param[r]);
      const double length = t.Y1[r];
      if (pieces >= 1) {
        g.SetNumber(2, row, pieces);
        g.SetNumber(3, row, length);
        g.SetNumber(4, row, pieces * length);
      }
      S += pieces * length;
      const std::string T = "T" + std::to_string(grade);
      g.SetText(5, row, run == pieces ? T : std::to_string(run) + " * " + T);
      run = 0;
      g.SetText(6, row, grade == 21 ? "S13" : "S10");
      SetStyle(g, 7, row, CellType::Integer, 0, CellAlign::Centre);
      g.SetNumber(7, row, layer[static_cast<size_t>(k)]);
      if (pieces >= 1) g.SetNumber(8, row, S);
    }
  }
}

// ---- the lay-up plan --------------------------------------------------------------------------

void Form13::GlulamPlanLayout() {
  chkBshBearbeiten.Move(120, 480, chkBshBearbeiten.Width(), chkBshBearbeiten.Height());
  chkBshBearbeiten.SetVisible(true);
  chkBshBearbeiten.SetEnabled(false);
  chkBshBearbeiten.SetValue(LayupEditMode != 0 ? 1 : 0);
  chkBshBearbeiten.SetEnabled(true);
  cmbBshUebernehmen.SetLeft(6000);
  cmbBshUebernehmen.SetVisible(true);
  Combo6.Clear();
  for (const char* s : {"Trockenfuge", "Text", "Bemassungsart"}) Combo6.AddItem(s);
  Combo6.SetListIndex(LayupInsertKind);
  Combo7.Clear();
  for (const char* s : {"Von Links", "Von Mitte", "Senkrecht"}) Combo7.AddItem(s);
  Combo7.SetListIndex(LayupMeasureMode);
  Text8.SetText(LayupInsertText);
  Text7.SetText(FixedText(std::round(LayupMeasureValue * 1000.0) / 1000.0, 3));
  GlulamInsertControls();
  HideForGlulamLists();
  Grid1.SetTop(1800);
  GlulamGridStyle(Grid1);
  Grid1.SetMaxCols(10);
  GlulamColumnsByMode();
  GlulamPlanFill();
  GlulamRowHeights();
}

void Form13::GlulamInsertControls() {
  switch (LayupInsertKind) {
    case 0:
      for (platform::Control* c : std::initializer_list<platform::Control*>{&Combo7, &Text7, &Text8, &lblPlus}) c->SetVisible(false);
      break;
    case 1:
      Text8.SetVisible(true);
      for (platform::Control* c : std::initializer_list<platform::Control*>{&Combo7, &Text7, &lblPlus}) c->SetVisible(false);
      break;
    case 2:
      for (platform::Control* c : std::initializer_list<platform::Control*>{&Combo7, &Text7, &lblPlus}) c->SetVisible(true);
      Text8.SetVisible(false);
      break;
    default: break;
  }
}

void Form13::GlulamColumnsByMode() {
  const bool edit = LayupEditMode != 0;
  Frame7.SetVisible(edit);
  cmbBshUebernehmen.SetVisible(edit);
  static const double view[11] = {4, 400.0 / 54, 500.0 / 54, 700.0 / 54, 500.0 / 54, 550.0 / 54, 630.0 / 54, 0, 0, 0, 0};
  static const double editing[11] = {4, 400.0 / 70, 500.0 / 70, 700.0 / 70, 500.0 / 70, 550.0 / 70, 0, 600.0 / 70,
                                     340.0 / 70, 340.0 / 70, 300.0 / 70};
  BaseColumnWidths.fill(0);
  for (size_t c = 0; c <= 10; ++c) BaseColumnWidths[c] = edit ? editing[c] : view[c];
  ApplyColumnWidths();
}

void Form13::GlulamRowHeights() {
  platform::Grid& g = Grid1;
  const bool edit = LayupEditMode != 0;
  for (int32_t r = 3; r <= g.MaxRows() && !g.IsEmpty(1, r); ++r) {
    if (edit || IsMarkerOrText(g, r)) g.SetRowHeight(r, 10);
    else g.SetRowHeight(r, g.Style(1, r).align == CellAlign::Centre ? 10 : 0);
  }
}

void Form13::GlulamPlanFill() {
  platform::Grid& g = Grid1;
  const auto& t = ElementTable;
  const GlulamPlan& plan = CurrentGlulamPlan;
  const Collected found = Collect();
  const int32_t n = static_cast<int32_t>(found.lamellas.size());

  g.SetMaxRows(n + 50);
  g.SetMaxCols(10);
  RowAndColumnHeadings(g, 10);
  ColumnFormat(g, 1, CellType::Integer, 0, CellAlign::Right);
  ColumnFormat(g, 2, CellType::Integer, 0, CellAlign::Right);
  ColumnFormat(g, 3, CellType::Number, 2, CellAlign::Right);
  ColumnFormat(g, 4, CellType::Number, 1, CellAlign::Right);
  ColumnFormat(g, 5, CellType::Number, 1, CellAlign::General);
  ColumnFormat(g, 6, CellType::Number, 2, CellAlign::Centre);
  ColumnFormat(g, 7, CellType::Number, 2, CellAlign::Right);
  ColumnFormat(g, 8, CellType::Integer, 0, CellAlign::Centre);
  ColumnFormat(g, 9, CellType::Integer, 0, CellAlign::Centre);
  ColumnFormat(g, 10, CellType::Integer, 0, CellAlign::Centre);

  g.Format(1, 1, 10, 1, [](platform::CellStyle& s) { s.back = platform::Rgb(255, 255, 190); });
  g.Format(3, 1, 10, 1, [](platform::CellStyle& s) { s.type = CellType::Edit; });
  g.Format(1, 1, 1, 1, [](platform::CellStyle& s) { s.type = CellType::Edit, s.overflow = true, s.fontSize = 20; });
  const std::string first = ReadProjectTexts()[0];
  g.SetText(1, 1, (first.empty() ? std::string("Leimplan ") : first + " Leimplan ") + std::to_string(plan.Number));
  static const char* const headings[10] = {"Pos", "Stück", "Länge", "Stärke", "Breite", "Versatz", "Orig. Versatz",
                                           "PosNr. si.", "Maß si.", "T"};
  for (int32_t c = 1; c <= 10; ++c) {
    g.SetCellType(c, 2, CellType::Button);
    g.SetText(c, 2, headings[c - 1]);
  }
  g.ClearBlock(1, 5, 9, g.MaxRows());

  OpCode = 4;
  GlulamLayupOps();
  const bool explicitRows = GlulamLayupRowCount[0] > 0 || GlulamLayupRowCount[1] > 0;

  int32_t row = 2, written = 1;
  const auto next = [&] {
    ++row;
    if (row + 2 > g.MaxRows()) g.SetMaxRows(row + 50);
  };
  for (int32_t k = n; k >= 1; --k) {
    if (written >= 199) break;
    const size_t R = static_cast<size_t>(found.lamellas[static_cast<size_t>(k - 1)]);
    const int32_t pos = t.Param[R];
    const double thick = static_cast<double>(t.X1[R]) + plan.ThicknessAllowance;
    const double width = (explicitRows ? static_cast<double>(t.Y2[R]) : plan.BeamWidth) + plan.WidthAllowance;
    const bool grey = t.Owner[R] <= 0;

    for (const int32_t T : found.texts) {
      if (t.Param[static_cast<size_t>(T)] != pos || t.Owner[static_cast<size_t>(T)] != 1) continue;
      const std::string text = PositionText(T);
      if (!text.empty()) {
        next();
        SetStyle(g, 1, row, CellType::Edit, 2, CellAlign::General);
        g.SetText(1, row, text);
        g.SetAlign(2, row, CellAlign::Right);
      }
      break;
    }
    if (pos != 1 && (t.Ref[R] == 1 || t.Ref[R] == 2)) {
      next();
      SetStyle(g, 1, row, CellType::StaticText, 2, CellAlign::General);
      g.SetText(1, row, t.Ref[R] == 2 ? SecondLayer : DryJoint);
      g.SetAlign(2, row, CellAlign::Left);
    }
    const int32_t mode = t.Ref[R - 1];
    if (mode > 0) {
      next();
      SetStyle(g, 1, row, CellType::StaticText, 2, CellAlign::General);
      g.SetText(1, row, mode >= 10 && mode <= 12 ? MeasureTexts[mode - 10] : "");
      g.SetAlign(2, row, CellAlign::Centre);
      g.SetNumber(7, row, t.X1[R - 1]);
    }
    ++written;
    next();
    SetStyle(g, 1, row, CellType::Integer, 0, grey ? CellAlign::Right : CellAlign::Centre);
    g.SetNumber(1, row, pos);
    g.SetNumber(2, row, t.Owner[R]);
    g.SetNumber(3, row, t.Y1[R]);
    g.SetNumber(4, row, 1000 * thick);
    g.SetNumber(5, row, 1000 * width);
    g.SetNumber(6, row, t.X2[R]);
    g.SetNumber(7, row, t.X2[R - 1]);
    g.SetNumber(8, row, t.Param[R - 1]);
    g.SetNumber(9, row, t.SubCode[R - 1]);
    g.SetNumber(10, row, t.Code[R - 1]);
    const platform::Color fore = platform::QBColor(grey ? 7 : 0);
    for (int32_t c = 1; c <= 10; ++c) g.SetForeColor(c, row, fore);
  }
}

void Form13::GlulamTakeOver() {
  if (LayupEditMode == 0) return;
  platform::Grid& g = Grid1;
  auto& t = ElementTable;
  const Collected found = Collect();
  for (const int32_t T : found.texts) t.Owner[static_cast<size_t>(T)] = 0;
  bool changed = false, regenerate = false;
  int32_t highest = 0;

  for (int32_t r = 3; r <= g.MaxRows() && !g.IsEmpty(1, r); ++r) {
    if (IsMarkerOrText(g, r)) {
      g.SetRowHeight(r, 10);
      continue;
    }
    const int32_t p = static_cast<int32_t>(std::lround(CellNumber(g, 1, r)));
    const auto whole = [&](int32_t c) { return CellFilled(g, c, r) ? static_cast<int32_t>(std::lround(CellNumber(g, c, r))) : 0; };
    const int32_t mirroredPos = whole(8), mirroredDim = whole(9), grade = whole(10);
    if (!CellFilled(g, 3, r) || !CellFilled(g, 7, r)) continue;
    // The typed numbers, not their shown roundings.
    const double length = g.Value(3, r).value_or(CellNumber(g, 3, r));
    const double reference = g.Value(7, r).value_or(CellNumber(g, 7, r));
    int32_t R = 0;
    for (auto it = found.lamellas.rbegin(); it != found.lamellas.rend(); ++it)
      if (t.Param[static_cast<size_t>(*it)] == p) {
        R = *it;
        break;
      }
    if (R == 0) continue;
    const size_t Ri = static_cast<size_t>(R), Rb = Ri - 1;
    if (p > 0 && HandOverSlot(p)) EdgeList.Index[static_cast<size_t>(p)] = 0;
    if (p > 0) highest = std::max(highest, p);

    // The lines above the lamella line: the topmost of each kind counts.
    std::string text;
    bool hasText = false, hasJoint = false;
    int32_t mode = 0;
    double value = 0;
    for (int32_t a = r - 1; a >= 3 && !g.IsEmpty(1, a) && IsMarkerOrText(g, a); --a) {
      const CellAlign al = g.Style(2, a).align;
      if (al == CellAlign::Right) {
        hasText = true;
        text = g.Text(1, a);
      } else if (al == CellAlign::Centre) {
        const std::string s = g.Text(1, a);
        for (int32_t m = 0; m < 3; ++m)
          if (s == MeasureTexts[m]) mode = 10 + m;
        value = CellNumber(g, 7, a);
      } else {
        hasJoint = true;
      }
    }

    if (hasText && !text.empty()) {
      int32_t T = 0;
      for (const int32_t x : found.texts)
        if (t.Param[static_cast<size_t>(x)] == p) {
          T = x;
          break;
        }
      if (TextLines.size() < 8) TextLines.resize(8);
      for (auto& l : TextLines) l.clear();
      TextLines[0] = text;
      float a1 = 0, a2 = 0, a3 = 0, a4 = 7, a5 = 0, a6 = 0, a7 = 0, a8 = 0;
      if (T != 0) {
        t.Owner[static_cast<size_t>(T)] = 1;
        const float keep = OpArg1;
        OpArg1 = static_cast<float>(T + 1);
        TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 3089);
        OpArg1 = keep;
      } else {
        const int32_t before = t.Count;
        EditStepOps(0, 0, 0, 0, 0, 1, 0, -1);
        if (t.Count > before) {
          const size_t x = static_cast<size_t>(t.Count);
          t.Param[x] = p;
          t.Owner[x] = 1;
          t.Z1[x] = LayupTextMark;
          t.State[x] = StateDeleted;
          const int32_t head = t.Count;
          TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 0);
          for (int32_t y = head + 1; y <= t.Count; ++y) t.State[static_cast<size_t>(y)] = StateDeleted;
        }
      }
    }
    if (hasJoint) {
      if (t.Ref[Ri] != 1 && t.Ref[Ri] != 2) t.Ref[Ri] = 1, changed = true;
    } else if (t.Ref[Ri] != 0) {
      t.Ref[Ri] = 0, changed = true;
    }
    if (t.Ref[Rb] != mode || std::fabs(t.X1[Rb] - value) > 0.004) {
      t.Ref[Rb] = mode;
      t.X1[Rb] = static_cast<float>(value);
      changed = true;
    }
    const int32_t textFlag = hasText ? 1 : 0;
    if (t.Owner[Rb] != textFlag) t.Owner[Rb] = textFlag, changed = true;
    if (std::fabs(reference - t.X2[Rb]) > 0.0049) {
      t.X2[Rb] = static_cast<float>(reference);
      if (p > 0) regenerate = true, t.Y2[Rb] = 1;
    }
    if (std::fabs(length - t.Y1[Ri]) > 0.0049) {
      t.Y1[Ri] = static_cast<float>(length);
      if (p > 0) regenerate = true, t.Y2[Rb] = 1;
    }
    if (t.Y2[Rb] == 1 && HandOverSlot(p)) {
      EdgeList.Index[static_cast<size_t>(p)] = 1;
      PointBuffer.Attr3[static_cast<size_t>(p)] = t.Y1[Ri];
      PointBuffer.Attr4[static_cast<size_t>(p)] = t.X2[Rb];
    }
    if (t.Param[Rb] != mirroredPos || t.SubCode[Rb] != mirroredDim) {
      t.Param[Rb] = mirroredPos;
      t.SubCode[Rb] = mirroredDim;
      changed = true;
    }
    if (grade >= 1 && grade != t.Code[Rb]) t.Code[Rb] = grade;
  }
  if (regenerate) {
    OpArg1 = static_cast<float>(highest);
    LamellenErzeugen();
  } else if (!changed) {
    return;
  }
  LamellenEinfuegen();
  GlulamPlanFill();
  GridEdited = 0;
}

// ---- the handlers of the lay-up plan ----------------------------------------------------------

void Form13::chkBshBearbeiten_Click() {
  if (!chkBshBearbeiten.Enabled()) return;
  if (chkBshBearbeiten.Value() == 1) {
    LayupEditMode = -1;
  } else {
    LayupEditMode = 0;
    if (GridEdited != 0)
      platform::MsgBox("Wollen Sie die Änderungen übernehmen?", platform::MbYesNo | platform::MbQuestion, "BSH Liste");
  }
  GlulamColumnsByMode();
  GlulamRowHeights();
}

void Form13::cmbBshUebernehmen_Click() { GlulamTakeOver(); }

void Form13::Combo6_Click() {
  if (!chkBshBearbeiten.Enabled()) return;
  LayupInsertKind = static_cast<uint8_t>(std::max<int32_t>(Combo6.ListIndex(), 0));
  GlulamInsertControls();
}

void Form13::Combo7_Click() { LayupMeasureMode = static_cast<uint8_t>(std::max<int32_t>(Combo7.ListIndex(), 0)); }

void Form13::Text7_Change() { LayupMeasureValue = static_cast<float>(TextNumber(Text7.Text())); }

void Form13::Text8_Change() { LayupInsertText = Text8.Text(); }

void Form13::Command27_Click() {
  platform::Grid& g = Grid1;
  GridEdited = -1;
  const int32_t r = std::max(g.ActiveRow(), 1);
  g.InsertRows(r, 1);
  switch (LayupInsertKind) {
    case 0:
      SetStyle(g, 1, r, CellType::StaticText, 2, CellAlign::General);
      g.SetText(1, r, DryJoint);
      g.SetAlign(2, r, CellAlign::Left);
      break;
    case 1:
      SetStyle(g, 1, r, CellType::Edit, 2, CellAlign::General);
      g.SetText(1, r, LayupInsertText.empty() ? std::string("-") : LayupInsertText);
      g.SetAlign(2, r, CellAlign::Right);
      break;
    case 2:
      SetStyle(g, 1, r, CellType::StaticText, 2, CellAlign::General);
      g.SetText(1, r, MeasureTexts[std::min<int32_t>(LayupMeasureMode, 2)]);
      g.SetAlign(2, r, CellAlign::Centre);
      SetStyle(g, 7, r, CellType::Number, 2, CellAlign::Right);
      g.SetNumber(7, r, LayupMeasureValue);
      break;
    default: break;
  }
}

}  // namespace vovida::forms
