// The timber list ("Holzaufmass"): its sheet layout, its builder and its option handlers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "lists/cutting_classes.h"
#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "lists/planing.h"
#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_extent.h"
#include "geometry/member_list_order.h"
#include "model/current_element.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/ui_text.h"
#include "state/master_data.h"
#include "state/work_registers.h"
#include "platform/color.h"

namespace vovida::forms {

namespace timber_list {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

// A member of the work list and what a section needs of it.
struct Member {
  int32_t h;
  int32_t kind;
  bool dormer;
  int32_t sub;  // Owner(h - 2): 11 rafter trimmer, 70 under-beam
};

enum class Naming { Name, NameAndElement };

bool PointLikePost(int32_t h) {
  const auto& t = ElementTable;
  return std::fabs(t.X1[static_cast<size_t>(h)] - t.X2[static_cast<size_t>(h)]) <= 0.001f &&
         std::fabs(t.Y1[static_cast<size_t>(h)] - t.Y2[static_cast<size_t>(h)]) <= 0.001f;
}

// The text a number cell shows for the whole number k of units of 10^-d (k = 5493, d = 3: "5.493").
std::string UnitsText(int64_t k, int d) {
  std::string digits = std::to_string(k < 0 ? -k : k);
  if (static_cast<int>(digits.size()) <= d) digits.insert(0, static_cast<size_t>(d + 1) - digits.size(), '0');
  digits.insert(digits.size() - static_cast<size_t>(d), 1, '.');
  return k < 0 ? "-" + digits : digits;
}

// The rows written so far by the texts their position search compares (designation, width,
// height and length as shown, and the position number when numbers are taken over), so that the
// search looks only at rows that can match and stays fast for long lists. It finds the same row
// as a walk over every row from the top: the first that meets the tolerances.
class PositionIndex {
 public:
  void Add(const platform::Grid& g, int32_t r, bool takeOver) {
    if (!CellFilled(g, 6, r)) return;
    rows_[Key(g.Text(2, r), g.Text(3, r), g.Text(4, r), g.Text(6, r), takeOver ? g.Text(1, r) : std::string())].push_back(r);
  }
  // The first row up to `last` that matches, or 0. Every row of a bucket shows the texts of its
  // key, so the tolerances are tested on those texts' numbers.
  int32_t Find(const std::string& name, double bCm, double tCm, double L, const std::string* position,
               int32_t last) const {
    // The shown width and height that can lie within 0.002 of the member's: the nearest tenths.
    const double bUnits = std::nearbyint(bCm * 10), tUnits = std::nearbyint(tCm * 10);
    if (std::fabs(bUnits / 10 - bCm) >= 0.002 || std::fabs(tUnits / 10 - tCm) >= 0.002 || std::fabs(L) > 1e12) return 0;
    const std::string bText = UnitsText(static_cast<int64_t>(bUnits), 1), tText = UnitsText(static_cast<int64_t>(tUnits), 1);
    int32_t best = 0;
    for (double k = std::floor((L - 0.001) * 1000); k <= std::ceil((L + 0.001) * 1000); ++k) {
      if (std::fabs(k / 1000 - L) >= 0.001) continue;
      const std::string lText = UnitsText(static_cast<int64_t>(k), 3);
      auto it = rows_.find(Key(name, bText, tText, lText, position ? *position : std::string()));
      if (it == rows_.end() || it->second.empty()) continue;
      const int32_t r = it->second.front();
      if (r <= last && (best == 0 || r < best)) best = r;
    }
    return best;
  }

 private:
  static std::string Key(const std::string& name, const std::string& b, const std::string& t, const std::string& L,
                         const std::string& position) {
    return name + '\x1f' + b + '\x1f' + t + '\x1f' + L + '\x1f' + position;
  }
  std::unordered_map<std::string, std::vector<int32_t>> rows_;
};

// The section (1 to 15) that lists a member, 0 for none; a member meets at most one section.
int SectionOf(int32_t m) {
  const auto& t = ElementTable;
  const size_t i = static_cast<size_t>(m);
  const int32_t kind = t.Kind[i];
  const bool dormer = t.Owner[i + 3] == 100;
  const int32_t sub = t.Owner[i - 2];
  const bool purlin = kind == 20 || kind == 30 || kind == 50;
  if (kind == 10) return dormer ? 12 : 1;
  if (kind >= 150 && kind <= 153) return 2;
  if (purlin) return dormer ? 13 : (std::fabs(t.Z2[i - 3]) <= 0.01f ? 3 : 4);
  if (kind == 40) return dormer ? 14 : 5;
  if (kind == 70) return sub == 70 ? 9 : dormer ? 15 : 6;
  if (kind == 60) return dormer ? 15 : sub == 70 ? 0 : PointLikePost(m) ? 7 : 8;
  if (kind == 90) return 10;
  if (kind == 170 || kind == 171) return 11;
  return 0;
}

bool Collectable(int32_t h) {
  const auto& t = ElementTable;
  const size_t i = static_cast<size_t>(h);
  if (h <= 3 || !t.IsRef(static_cast<int64_t>(h) + 3) || !IsLiveState(t.State[i]) || t.Kind[i + 1] != -1) return false;
  const int32_t k = t.Kind[i];
  const bool kindOk = k == 10 || k == 20 || k == 30 || k == 40 || k == 50 || k == 60 || k == 70 || k == 90 ||
                      (k >= 150 && k <= 153) || k == 170 || k == 171;
  if (!kindOk) return false;
  if (k == 60 && (t.SubCode[i] == 1 || t.SubCode[i] == 6 || t.SubCode[i] == 8)) return false;
  const bool element = IsElementMember(h);
  if ((k == 170 || k == 171 || element) && WallRailsInTimberList != 1) return false;
  if (CurrentCuttingClass != -1) {
    if (const int32_t w = ElementEntryRow(h)) {
      if (t.Z1[static_cast<size_t>(w) + 3] != static_cast<float>(CurrentCuttingClass)) return false;
    } else if (t.Owner[i + 2] != CurrentCuttingClass) {
      return false;
    }
  }
  if (CurrentPackageFilter != -1 && MemberPackage(h) != CurrentPackageFilter) return false;
  return true;
}

}  // namespace timber_list

using namespace timber_list;

// ---- the sheet layout of the timber list ------------------------------------------------------

void Form13::Holzauf5() {
  const std::string title = Caption();
  if (title == T(795)) TimberListLayout();
  else if (title == T(3456)) RoofWindowList();
  else WallList();
}

void Form13::TimberListLayout() {
  fraSchnittklasse.SetVisible(true);
  fraSchnittklasse.SetWidth(5800);
  Text1.SetWidth(5005);
  Text1.SetTop(1860);
  if (BaseGridWidth == 0) {
    Frame3.SetTop(8100);
    SetHeight(9900);
  }
  chkHobeln.SetVisible(true);
  chkHobeln.SetEnabled(false);
  chkHobeln.SetValue(PlaningInSquareMetres == 1 ? 1 : 0);
  chkHobeln.SetEnabled(true);
  chkFläche.SetVisible(true);
  Bezeichnung1.SetCaption("");
  Bezeichnung2.SetCaption("");

  platform::Grid& g = Grid1;
  StandardGridStyle(g);
  g.SetFrozenRows(0);
  g.SetMaxCols(12);
  const bool sketch = WritePositionNumbers == 1;
  const double w[10] = {4, sketch ? 300.0 : 450.0, 1500, 650, 550, 400, sketch ? 800.0 : 750.0, 0, 0, 830};
  BaseColumnWidths.fill(0);
  BaseColumnWidths[0] = 4;
  for (int c = 1; c <= 9; ++c) BaseColumnWidths[static_cast<size_t>(c)] = (c == 7 || c == 8 ? w[6] : w[c]) / 110;
  for (int c = 10; c <= 12; ++c) BaseColumnWidths[static_cast<size_t>(c)] = 0;
  ApplyColumnWidths();

  g.SetText(0, 0, "-");
  for (int32_t r = 1; r <= 5; ++r) g.SetText(0, r, "-");
  for (int32_t c = 1; c <= 9; ++c) g.SetText(c, 0, "A-Z");
  g.SetText(11, 0, "A-Z");
  g.SetText(0, 6, T(2400));
  for (int32_t r = 7; r <= g.MaxRows(); ++r) g.SetText(0, r, std::to_string(r - 6));

  // Column formats for all rows.
  g.Format(1, -1, 1, -1, [](platform::CellStyle& s) { s.type = platform::CellType::Integer, s.align = platform::CellAlign::Right; });
  g.Format(2, -1, 2, -1, [](platform::CellStyle& s) { s.type = platform::CellType::Edit, s.align = platform::CellAlign::Left; });
  const auto number = [&g](int32_t c, int16_t d) {
    g.Format(c, -1, c, -1, [d](platform::CellStyle& s) {
      s.type = platform::CellType::Number, s.decimals = d, s.align = platform::CellAlign::Right;
    });
  };
  number(3, 1);
  number(4, 1);
  g.Format(5, -1, 5, -1, [](platform::CellStyle& s) { s.type = platform::CellType::Integer, s.align = platform::CellAlign::Right; });
  for (int32_t c = 6; c <= 8; ++c) number(c, 3);
  if (!SettingStrings[60].empty())
    g.Format(9, -1, 9, -1, [](platform::CellStyle& s) { s.type = platform::CellType::Integer, s.align = platform::CellAlign::Right; });
  else
    number(9, 3);
  for (int32_t c = 10; c <= 12; ++c) number(c, 3);

  // The heading row.
  const int headings[8] = {738, 739, 740, 741, 2419, 2420, 2421, 2422};
  g.Format(1, 6, 11, 6, [](platform::CellStyle& s) { s.type = platform::CellType::Button; });
  for (int32_t c = 1; c <= 8; ++c) g.SetText(c, 6, T(headings[c - 1]));
  g.SetText(9, 6, !SettingStrings[60].empty() ? SettingStrings[60].substr(0, 13) : T(2423));
  g.SetText(11, 6, T(2424));
  g.SetRow(6);
  cmdP8.SetVisible(true);
  Command2.SetCaption(T(4076));
  Command2.SetVisible(true);
}

// ---- the builder ------------------------------------------------------------------------------

void Form13::Holzauf() {
  chkHobeln.SetVisible(false);
  chkFläche.SetVisible(false);
  Command1.SetVisible(false);
  Text1.SetWidth(8205);
  if (Caption() == T(735) || CurrentOverlay != 2) {
    Holzauf2();
    return;
  }
  Holzauf5();
  auto& t = ElementTable;
  platform::Grid& g = Grid1;

  // Planing set-up of the class.
  const PlaningDefinition planing = FindPlaningDefinition(CurrentCuttingClass);
  OpArg9 = planing.sides[0];
  OpArg10 = planing.sides[1];
  OpArg11 = planing.sides[2];
  OpArg12 = planing.sides[3];

  // Collect the members, newest first, and order them.
  int32_t n = 0;
  int32_t h = OverlayTable.MemberChainHead[2];
  for (int64_t steps = 0; t.IsRef(h) && steps <= t.Capacity; ++steps) {
    if (Collectable(h) && n + 1 <= t.Capacity) t.Mark[static_cast<size_t>(++n)] = h;
    if (h == OverlayTable.MemberChainTail[2]) break;
    h = t.Link[static_cast<size_t>(h)];
  }
  OpArg1 = static_cast<float>(n);
  OrderMemberHeadList(n);

  double totalLength = 0, totalVolume = 0;
  const bool faces = chkFläche.Value() == 1;
  const bool takeOver = TakePositionNumbers == 1;
  PositionIndex positions;
  for (int32_t r = 7; r <= g.Row(); ++r) positions.Add(g, r, takeOver);

  // The position records of a member listed on grid row r.
  const auto records = [&](int32_t m, int32_t r) {
    const size_t i = static_cast<size_t>(m);
    if (takeOver) {
      t.Mark4[i] = VbRoundInt32(t.Z1[i - 4]);
    } else if (WritePositionNumbers == 1) {
      t.Z1[i - 4] = static_cast<float>(r - 6);
    } else {
      t.Mark2[i] = r - 6;
      t.Mark4[i] = r - 6;
    }
  };

  // The members of each section in work-list order.
  std::vector<std::vector<int32_t>> bySection(16);
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t m = t.Mark[static_cast<size_t>(k)];
    bySection[static_cast<size_t>(SectionOf(m))].push_back(m);
  }
  for (int section = 1; section <= 15; ++section) {
    if (section == 11 && WallRailsInTimberList != 1) continue;
    for (const int32_t m : bySection[static_cast<size_t>(section)]) {
      const size_t i = static_cast<size_t>(m);
      const int32_t kind = t.Kind[i];
      const bool dormer = t.Owner[i + 3] == 100;
      const int32_t sub = t.Owner[i - 2];
      const bool purlin = kind == 20 || kind == 30 || kind == 50;
      const float cant = std::fabs(t.Z2[i - 3]);
      std::string name;
      Naming naming = Naming::Name;
      int roundUpTo = 0;  // round rafter data read for Param 100 to this value
      bool face = false;
      bool allFaces = false;
      bool refresh = true;
      switch (section) {
        case 1:
          if (kind != 10 || dormer) continue;
          if (sub == 11) {
            name = T(124);
          } else {
            const double a = SegmentAngle(t.X1[i], t.Y1[i], t.X2[i], t.Y2[i]);
            const double c = CosDeg(-a), s = SinDeg(-a);
            const double d1 = std::fabs(c * (t.X1[i + 2] - t.X1[i]) + s * (t.Y1[i + 2] - t.Y1[i]));
            const double d2 = std::fabs(c * (t.X2[i + 2] - t.X2[i]) + s * (t.Y2[i + 2] - t.Y2[i]));
            name = d1 > 0.005 || d2 > 0.005 ? T(742) : T(149);
          }
          roundUpTo = 102, face = true;
          break;
        case 2:
          if (kind < 150 || kind > 153) continue;
          name = T(kind == 150 ? 743 : kind == 151 ? 744 : kind == 152 ? 745 : 746);
          roundUpTo = 103, face = true;
          break;
        case 3:
          // A cant of exactly 0.01 counts as a plain purlin, so that no purlin is left out.
          if (!purlin || dormer || cant > 0.01f) continue;
          name = T(76), face = true;
          break;
        case 4:
          if (!purlin || dormer || cant <= 0.01f) continue;
          name = T(747), face = true;
          break;
        case 5:
          if (kind != 40 || dormer) continue;
          name = T(151), face = true;
          break;
        case 6:
          if (kind != 70 || sub == 70 || dormer) continue;
          name = T(144), naming = Naming::NameAndElement;
          break;
        case 7:
          if (kind != 60 || !PointLikePost(m) || sub == 70 || dormer) continue;
          name = T(28), naming = Naming::NameAndElement, allFaces = true;
          break;
        case 8:
          if (kind != 60 || PointLikePost(m) || sub == 70 || dormer) continue;
          name = T(750), refresh = false;
          break;
        case 9:
          if (kind != 70 || sub != 70) continue;
          name = T(145), naming = Naming::NameAndElement;
          break;
        case 10:
          if (kind != 90) continue;
          name = T(203), naming = Naming::NameAndElement;
          break;
        case 11:
          if (kind != 170 && kind != 171) continue;
          name = T(146), naming = Naming::NameAndElement;
          break;
        case 12:
          if (kind != 10 || !dormer) continue;
          name = T(343), roundUpTo = 102;
          break;
        case 13:
          if (!purlin || !dormer) continue;
          name = T(754);
          break;
        case 14:
          if (kind != 40 || !dormer) continue;
          name = T(755);
          break;
        default:
          if (!dormer || !(kind == 60 || (kind == 70 && sub != 70))) continue;
          name = kind == 60 ? "Gaubensäule" : T(756);
          break;
      }

      const float b = t.Z1[i - 2], th = t.Z2[i - 2];
      if (refresh) RefreshMemberLength(m);
      double L = t.Z1[i - 3];
      if (naming == Naming::Name) {
        OpCode = 4;
        OpArg1 = static_cast<float>(m);
        CurrentElementOps();
        if (!MemberNameText.empty()) name = MemberNameText;
      } else {
        OpCode = 16;
        OpArg1 = static_cast<float>(m);
        OpText = name;
        CurrentElementOps();
        name = OpText;
      }
      if (roundUpTo > 0 && m > 9) {
        const int32_t p = t.Param[i - 9];
        const float radius = t.Angle[i - 9];
        if (radius != 0 && p >= 100 && p <= roundUpTo) {
          L = t.Z2[i - 9];
          name += radius > 0 ? "(r=" + FixedText(radius, 2) + ")" : std::string("(r=?)");
        }
      }
      if (face && faces) {
        const int32_t o = t.Owner[i];
        name += T(2425) + std::to_string(t.IsRef(o) ? t.Param[static_cast<size_t>(o)] : 0) + ")";
      }
      OpArg1 = static_cast<float>(m);
      OpText = name;
      AddPaketname();
      name = OpText;

      double P = 0;
      if (planing.mode == 2) {
        P = L;
      } else if (planing.mode == 1) {
        OpCode = static_cast<float>(planing.handle);
        OpArg1 = static_cast<float>(m);
        PlaningAndPackagingOps(11);
        P = OpArg2;
      }

      // The member's position: an equal row written before, or a new one.
      const int32_t current = g.Row();
      const double tCm = VbRound(1000.0 * static_cast<double>(th)) / 10.0;
      const std::string posText = std::to_string(VbRoundInt32(t.Z1[i - 4]));
      bool found = false;
      if (current > 6) {
        const int32_t r = positions.Find(name, 100.0 * b, tCm, L, takeOver ? &posText : nullptr, current);
        if (r > 0) {
          g.SetNumber(5, r, std::trunc(g.Value(5, r).value_or(0)) + 1);
          g.SetNumber(9, r, P + g.Value(9, r).value_or(0));
          records(m, r);
          g.SetRow(current);
          found = true;
        }
      }
      if (!found) {
        if (g.MaxRows() - 5 < current) g.SetMaxRows(g.MaxRows() + 10);
        const int32_t r = current + 1;
        g.SetRow(r);
        g.SetNumber(1, r, takeOver ? VbRound(t.Z1[i - 4]) : r - 6);
        g.SetText(2, r, name);
        g.SetNumber(3, r, 100.0 * b);
        g.SetNumber(4, r, 100.0 * th);
        g.SetText(5, r, "1");
        g.SetNumber(6, r, L);
        const std::string R = std::to_string(r);
        g.SetFormula(7, r, "E" + R + "*F" + R);
        g.SetFormula(8, r, "E" + R + "*F" + R + "*C" + R + "*D" + R + "/10000");
        g.SetNumber(9, r, P);
        g.SetCol(10);
        if (allFaces) {
          g.SetFormula(10, r, "C" + R + "+C" + R + "+D" + R + "+D" + R);
        } else {
          PlaningAndPackagingOps(12);
        }
        g.SetFormula(11, r, "I" + R + "*J" + R + "*0.01");
        records(m, r);
        positions.Add(g, r, takeOver);
      }
      totalLength += L;
      totalVolume += static_cast<double>(b) * th * L;
    }
  }

  // Totals and the sum row.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f ", totalLength);
  Bezeichnung1.SetCaption(buf);
  std::snprintf(buf, sizeof buf, "%.3f ", totalVolume);
  Bezeichnung2.SetCaption(buf);
  const int32_t s = g.Row() + 1;
  if (s > g.MaxRows()) g.SetMaxRows(s);
  g.SetRow(s);
  g.SetText(0, s, T(757));
  g.Format(1, s, 6, s, [](platform::CellStyle& st) { st.type = platform::CellType::StaticText; });
  g.Format(1, s, 11, s, [](platform::CellStyle& st) { st.back = platform::Rgb(192, 192, 192); });

  nummern();

  // The visible planing column.
  BaseColumnWidths[11] = PlaningInSquareMetres == 1 ? 830.0 / 110 : 0;
  BaseColumnWidths[9] = PlaningInSquareMetres == 1 ? 0 : 830.0 / 110;
  g.SetColWidth(9, BaseColumnWidths[9] * ColumnScale);
  g.SetColWidth(11, BaseColumnWidths[11] * ColumnScale);

  PlaceConfiguredColumns();

  Holzauf11();
  g.SetEditEnterAction(platform::GridEnterNextCell);
  SaveUndoCopy();
}

// Columns 2 to 5 (designation, width, height, count) moved to the columns the settings name.
void Form13::PlaceConfiguredColumns() {
  if (SettingStrings[142].empty()) return;
  platform::Grid& g = Grid1;
  g.SetMaxCols(16);
  for (int32_t c = 2; c <= 5; ++c) {
    g.MoveColumn(c, c + 11);
    BaseColumnWidths[static_cast<size_t>(c + 11)] = BaseColumnWidths[static_cast<size_t>(c)];
  }
  for (int k = 0; k < 4; ++k) {
    std::string text = SettingStrings[static_cast<size_t>(142 + k)];
    NormalizeNumberText(text);
    const int32_t to = VbRoundInt32(TextNumber(text));
    if (to < 1 || to > 12) continue;
    g.MoveColumn(13 + k, to);
    BaseColumnWidths[static_cast<size_t>(to)] = BaseColumnWidths[static_cast<size_t>(13 + k)];
  }
  g.SetMaxCols(12);
  ApplyColumnWidths();
}

// ---- the option handlers ----------------------------------------------------------------------

void Form13::chkFläche_Click() {
  ClearGrid();
  Holzauf();
}

void Form13::Check4_Click(int16_t Index) {
  if (!Check4[Index].Enabled()) return;
  const int16_t v = Check4[Index].Value() == 1 ? 1 : 0;
  if (Index == 0) WallRailsInTimberList = v;
  else TakePositionNumbers = v;
  ClearGrid();
  if (CurrentCuttingClass == 16) CurrentCuttingClass = 0;
  Holzauf();
}

// ---- the package suffix of a member's text ----------------------------------------------------

void Form13::AddPaketname() {
  if (TakePositionNumbers != 1) return;
  const int32_t h = VbRoundInt32(OpArg1);
  if (!HasPackageRow(h)) return;
  const int32_t sub = ElementTable.SubCode[static_cast<size_t>(h) - 5];
  if (sub < -17 || sub > -1) return;
  if (SettingStrings[159] != "1") {
    OpText += T(4058) + std::to_string(-sub) + ")";
  } else if (sub >= -15) {
    OpText += "(" + T(PackageNameTextBase - sub) + ")";
  } else if (sub == -16) {
    OpText += "(" + T(RestPackageNameText) + ")";
  }
}

}  // namespace vovida::forms
