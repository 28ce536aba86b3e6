// The wall list ("Wandaufmass"): one row per wall (or ceiling or roof element) with its number,
// storey and side, thickness, rail length and areas, the sum rows of inside and outside walls,
// and its option handlers.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/line_geometry.h"
#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "state/command_state.h"
#include "state/master_data.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"

namespace vovida::forms {

namespace wall_list {

using platform::CellAlign;
using platform::CellType;

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

// The storey label of a storey code.
std::string StoreyLabel(int32_t code, bool ceiling) {
  switch (code) {
    case 0: return T(2477);
    case 1: return T(2478);
    case 6: return T(2480);
    case 9: return ceiling ? std::string() : T(3778) + "  ";
    case 2: case 3: case 4: case 5:
      if (code == UpperStoreyCount) return T(2480);
      return T(code == 2 ? 2479 : code == 3 ? 2481 : code == 4 ? 2482 : 2483);
    default: return std::string();
  }
}

struct WallAreas {
  double W = 0, D = 0, F = 0, X = 0, H = 0;
  bool bottomRail = false;
};

// The areas of a wall without face record, from its outline members (36.101).
WallAreas OutlineAreas(int32_t n, int32_t overlay, double deduction) {
  const auto& t = ElementTable;
  WallAreas a;
  a.H = t.Z2[static_cast<size_t>(n) - 2];
  double J = -1000, K = 1000;
  int32_t E = 0, I = 0, O = 0;
  double M = 0, N = 0;
  int32_t lastEnd = 0;
  const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(overlay)];
  int32_t r = OverlayTable.MemberChainHead[static_cast<size_t>(overlay)];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(r);
    if (t.Kind[i] == 150 && lastEnd == 0) lastEnd = r;
    if (IsLiveState(t.State[i]) && r > 4 && t.IsRef(static_cast<int64_t>(r) + 6)) {
      const int32_t k = t.Kind[i];
      const float z1 = t.Z1[i];
      if (k == 148 && (z1 == 148 || t.Z1[i - 3] == 158)) {
        K = -t.Y1[i];
        a.bottomRail = true;
        break;
      }
      if (k == 145 && (t.SubCode[i] == 3 || t.SubCode[i + 1] == 3)) {
        if (z1 == 2145) {
          const double area = (t.X2[i] - t.X1[i]) * t.Z1[i - 1];
          a.D += area;
          if (area > deduction + 0.0001) a.X += area;
        } else if (z1 == 1145) {
          const double area = (t.X2[i] - t.X1[i]) * (t.Y1[i + 4] - t.Y1[i + 2]);
          a.F += area;
          if (area > deduction + 0.0001) a.X += area;
        } else if (z1 == 145) {
          K = std::min(K, -static_cast<double>(t.Y1[i + 2]));
        }
      } else if (k == 144 && (z1 == 144 || z1 == 145)) {
        ++E;
        if (E == 1) {
          J = -t.Y1[i];
          I = r;
        } else if (E == 2) {
          if (std::fabs(t.Angle[static_cast<size_t>(I)]) < 0.001f) J = -t.Y1[i];
          else if (std::fabs(t.Angle[static_cast<size_t>(I)] - t.Angle[i]) < 0.001f)
            J = t.Angle[i] > 0 ? (-t.Y2[static_cast<size_t>(I)] - t.Y1[i]) / 2 : (-t.Y1[static_cast<size_t>(I)] - t.Y2[i]) / 2;
          else O = r;
        } else if (E == 3) {
          N = t.X2[i];
          K = -t.Y1[i];
        } else if (E == 4) {
          M = t.X1[i];
          if (std::fabs(t.Angle[static_cast<size_t>(I)]) > 0.001f && O != 0) {
            double xr = 0, yr = 0;
            line_geometry_detail::IntersectRecordLines(I, O, xr, yr);
            a.W = (xr - M) * ((-t.Y1[static_cast<size_t>(O)] - yr) / 2 - K) + (N - xr) * ((-t.Y2[static_cast<size_t>(I)] - yr) / 2 - K);
          } else {
            a.W = (N - M) * (J - K);
          }
        }
      } else if (k == 147 && z1 == 147 && std::fabs(t.Angle[i]) <= 0.0001f) {
        if (-t.Y1[i - 2] > J) {
          J = -t.Y1[i - 2];
          I = r;
          if (std::fabs(t.Y1[i - 2] - t.Y1[i + 4]) < 0.001f && std::fabs(t.Y2[i - 2] - t.Y2[i + 4]) < 0.001f) J = -t.Y2[i + 2];
        }
      }
    }
    if (r == tail) break;
    r = t.Link[i];
  }
  if (a.bottomRail) {
    double left = 0, right = 0;
    if (E == 4) {
      left = M, right = N;
    } else if (lastEnd > 1) {
      left = t.X1[static_cast<size_t>(lastEnd)], right = t.X2[static_cast<size_t>(lastEnd) - 1];
    } else if (t.IsRef(static_cast<int64_t>(tail) + 1)) {
      left = t.X1[static_cast<size_t>(tail)], right = t.X1[static_cast<size_t>(tail) + 1];
    }
    a.W = (J - K) * (right - left);
  }
  return a;
}

}  // namespace wall_list

using namespace wall_list;

void Form13::WallList() {
  platform::Grid& g = Grid1;
  const bool sketch = Check1.Value() == 1 && SettingStrings[3] == "1";
  const bool lengths = ckkLaengeHoehe.Value() == 1 || WallListFaceChoice == 6;
  fraSchnittklasse.SetVisible(false);
  StandardGridStyle(g);
  g.SetMaxCols(lengths ? 11 : 9);
  const double normal[10] = {4, 300, 1070, 450, 900, 900, 900, 1050, 1030, 1030};
  const double sketches[10] = {4, 300, 900, 400, 2900, 900, 700, 700, 0, 900};
  BaseColumnWidths.fill(0);
  for (int c = 0; c <= 9; ++c) BaseColumnWidths[static_cast<size_t>(c)] = c == 0 ? 4 : (sketch ? sketches[c] : normal[c]) / 126;
  ApplyColumnWidths();
  g.SetText(0, 0, "-");
  for (int32_t c = 1; c <= 9; ++c) g.SetText(c, 0, "A-Z");
  for (int32_t r = 1; r <= 3; ++r) g.SetText(0, r, "-");
  g.SetText(0, 4, T(2400));
  for (int32_t r = 7; r <= g.MaxRows(); ++r) g.SetText(0, r, std::to_string(r - 6));
  const auto type = [&](int32_t c, CellType ty, int16_t dec, CellAlign al) {
    g.Format(c, -1, c, -1, [&](platform::CellStyle& s) { s.type = ty, s.decimals = dec, s.align = al; });
  };
  type(1, CellType::Integer, 0, CellAlign::Right);
  type(2, CellType::Edit, 0, CellAlign::Left);
  type(3, CellType::Number, 1, CellAlign::Right);
  for (int32_t c = 4; c <= 8; ++c) type(c, CellType::Number, 3, CellAlign::Right);
  type(9, CellType::Number, WallListFaceChoice == 6 ? 2 : 3, CellAlign::Right);
  // Header band.
  g.Format(1, 1, 9, 1, [](platform::CellStyle& s) { s.back = platform::Rgb(255, 255, 190); });
  g.Format(3, 1, 5, 1, [](platform::CellStyle& s) { s.type = CellType::Edit; });
  g.Format(1, 1, 1, 1, [](platform::CellStyle& s) { s.type = CellType::Edit, s.overflow = true, s.fontSize = 20, s.align = CellAlign::General; });
  const std::array<std::string, 4> project = ReadProjectTexts();
  g.SetText(1, 1, project[0].empty() ? T(2486) : T(2485) + project[0]);
  g.Format(1, 2, 7, 3, [](platform::CellStyle& s) { s.type = CellType::Edit, s.overflow = true, s.align = CellAlign::General; });
  g.SetText(1, 2, !SettingStrings[157].empty() ? "  " + SettingStrings[157] + " " + project[1] : T(2403) + FirmName + "," + UserFirmTown);
  if (!SettingStrings[158].empty()) g.SetText(5, 2, SettingStrings[158]);
  g.Format(9, 2, 9, 2, [](platform::CellStyle& s) { s.type = CellType::Edit, s.align = CellAlign::Right; });
  g.SetText(9, 2, ListDateText());
  g.SetText(1, 3, T(2405));
  g.SetText(5, 3, T(2404) + FirmText2);
  g.Format(8, 3, 8, 3, [](platform::CellStyle& s) { s.type = CellType::Edit, s.align = CellAlign::Right, s.back = platform::QBColor(7); });
  g.SetText(8, 3, T(3457));
  if (WallListFaceChoice == 6) {
    g.SetBackColor(9, 3, platform::QBColor(15));
    g.SetText(9, 3, "");
  } else {
    g.SetBackColor(9, 3, platform::QBColor(7));
    g.SetNumber(9, 3, WallListDeductionLimit);
  }
  const int headings[8] = {2487, 2488, 828, 829, 830, 831, 832, 833};
  g.Format(1, 4, 9, 4, [](platform::CellStyle& s) { s.type = CellType::Button; });
  for (int32_t c = 1; c <= 8; ++c) {
    std::string h = T(headings[c - 1]);
    if (sketch && c == 4) h.clear();
    if (sketch && c == 5 && h.size() >= 4 && h.substr(h.size() - 4) == "(m2)") h.resize(h.size() - 4);
    if (sketch && c >= 6 && h.rfind("(m2)", 0) == 0) h = h.substr(4);
    g.SetText(c, 4, h);
  }
  g.SetText(9, 4, WallListFaceChoice == 6 ? T(828) : "m2(-" + StrText(WallListDeductionLimit) + "m2)");
  if (lengths) {
    for (int32_t c = 10; c <= 11; ++c) {
      g.SetColWidth(c, 960.0 / 126);
      type(c, CellType::Number, 3, CellAlign::Right);
      g.SetText(c, 0, "A-Z");
      g.SetBackColor(c, 1, platform::Rgb(255, 255, 190));
      g.SetCellType(c, 4, CellType::Button);
      g.SetText(c, 4, c == 10 ? "Länge" : "Höhe");
    }
    BaseColumnWidths[4] = BaseColumnWidths[8] = 0;
    g.SetColWidth(4, 0);
    g.SetColWidth(8, 0);
  }
  g.SetFrozenRows(4);

  // Filters.
  const std::string typeText = Combo1.Text();
  int32_t construction = 0;
  const std::pair<int, int32_t> types[] = {{1580, -1}, {3881, 0}, {3882, 1}, {3883, 2}, {3884, 3}, {3885, 4}, {3878, 5}, {5258, 10}, {5259, 20}};
  for (auto [text, v] : types)
    if (typeText == T(text)) construction = v;
  const std::string sideText = Combo4.Text();
  int32_t side = 0;
  bool storeyFilter = true;
  for (auto [text, v] : {std::pair<int, int32_t>{1580, -1}, {797, 0}, {690, 1}}) {
    if (sideText == T(text)) side = v, storeyFilter = false;
    if (sideText == T(text) + "(Akt.G)") side = v, storeyFilter = true;
  }
  const bool ceilings = construction == 10 || construction == 20;

  // Rows.
  const auto& t = ElementTable;
  int32_t row = 4;
  int32_t n = OverlayTable.LineChainLast[1];
  for (int64_t steps = 0; t.IsRef(n) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(n);
    const bool head = t.IsRef(static_cast<int64_t>(n) + 13) && IsLiveState(t.State[i]) && t.Kind[i + 1] == 232 &&
                      (ceilings ? t.Kind[i] == 283 : t.Kind[i] == 246);
    if (head && n > 4) {
      const int32_t ov = static_cast<int32_t>(t.Z1[i]);
      bool pass = OverlayTableColumns::IsOverlay(ov);
      const int32_t tail = pass ? OverlayTable.MemberChainTail[static_cast<size_t>(ov)] : 0;
      pass = pass && t.IsRef(static_cast<int64_t>(tail) + 11);
      if (pass && ov > 2) {
        if (ceilings) {
          const bool ceiling = t.Angle[i + 1] == 1;
          pass = (construction == 10) == ceiling && t.Owner[i] > 4;
        } else if (construction != -1 && t.X2[static_cast<size_t>(tail) + 10] != construction) {
          pass = false;
        }
        const int32_t digit = (t.Code[i] % 1000) / 100;
        const int32_t storey = digit == 1 ? 2 : digit == 2 ? 1 : digit;
        if (storeyFilter && storey != 0 && storey != CurrentStorey) pass = false;
        if (side != -1 && t.Z1[static_cast<size_t>(tail) + 10] != side) pass = false;
      }
      if (pass) {
        ++row;
        if (row + 5 > g.MaxRows()) g.SetMaxRows(g.MaxRows() + 10);
        g.SetNumber(1, row, t.Z1[static_cast<size_t>(tail) + 11]);
        double thick = -1;
        if (ceilings) {
          const int32_t o = t.Owner[i];
          if (t.IsRef(o)) thick = VbRound(1000.0 * t.Angle[static_cast<size_t>(o)]) / 10;
        } else {
          const double dx = t.X2[i + 5] - t.X1[i + 5], dy = t.Y2[i + 5] - t.Y1[i + 5];
          if (std::fabs(dx) < 1000 && std::fabs(dy) < 1000) {
            const double a = t.Angle[i + 2];
            thick = VbRound(1000.0 * std::fabs(dx * SinDeg(a) + dy * CosDeg(a))) / 10;
          }
        }
        if (thick >= 0) {
          g.SetNumber(3, row, thick);
          WallAreas a;
          const bool faceRecord = t.Param[i + 12] == 50 && t.Kind[i + 13] == 279 && t.SubCode[i + 13] >= -2;
          if (!faceRecord) a = OutlineAreas(n, ov, WallListDeductionLimit);
          else a.bottomRail = true;  // the 3D faces of the wall come with the 3D model views
          double R = 0;
          if (!sketch) {
            int32_t r = OverlayTable.MemberChainHead[static_cast<size_t>(ov)];
            for (int64_t s2 = 0; t.IsRef(r) && s2 <= t.Capacity; ++s2) {
              const size_t j = static_cast<size_t>(r);
              if (IsLiveState(t.State[j]) && t.Kind[j] == 145 && t.IsRef(static_cast<int64_t>(r) + 1) && t.Kind[j + 1] == 146 &&
                  t.Param[j] == 170) {
                const int32_t f = t.Owner[j + 1];
                if (f > 5 && t.IsRef(static_cast<int64_t>(f) + 2) && t.Kind[static_cast<size_t>(f) + 1] == -1 &&
                    t.Owner[static_cast<size_t>(f) + 2] == r && t.Z1[static_cast<size_t>(f) - 2] > 0.01f &&
                    t.Z2[static_cast<size_t>(f) - 2] > 0.01f && t.Z1[static_cast<size_t>(f) - 3] > 0)
                  R += t.Z1[static_cast<size_t>(f) - 3];
              }
              if (r == OverlayTable.MemberChainTail[static_cast<size_t>(ov)]) break;
              r = t.Link[j];
            }
          }
          const bool blue = !faceRecord && std::fabs(a.W) < 0.0001;
          g.Format(5, row, 7, row, [blue](platform::CellStyle& s) { s.fore = platform::QBColor(blue ? 9 : 0); });
          if (R > 0.01 && a.W > 0.01) g.SetNumber(4, row, R);
          if (a.W > 0.01 && a.bottomRail) g.SetNumber(5, row, a.W);
          if (a.D > 0.01) g.SetNumber(6, row, a.D);
          if (a.F > 0.01) g.SetNumber(7, row, a.F);
          const double insulation = a.W - a.D - a.F - 0.06 * R;
          if (insulation > 0.01) g.SetNumber(8, row, insulation);
          if (a.W - a.X > 0.01) g.SetNumber(9, row, a.W - a.X);
          if (WallListFaceChoice == 6) {
            for (int32_t c = 5; c <= 7; ++c) g.SetText(c, row, "");
            g.SetNumber(9, row, 0);
            g.SetNumber(10, row, 0);
            g.SetNumber(11, row, 0);
          } else if (ckkLaengeHoehe.Value() == 1) {
            g.SetNumber(10, row, t.Z1[i - 3]);
            g.SetNumber(11, row, a.H);
          }
        }
        const int32_t storeyCode = static_cast<int32_t>(t.Z2[static_cast<size_t>(tail) + 11]);
        const std::string label = StoreyLabel(storeyCode, ceilings);
        g.SetText(2, row, label + (ceilings ? T(3422) : t.Z1[static_cast<size_t>(tail) + 10] == 1 ? T(690) : T(797)));
      }
    }
    if (n == OverlayTable.LineChainFirst[1]) break;
    n = t.Link[i];
  }

  // Sum rows: inside walls, outside walls, all.
  if (row + 8 > g.MaxRows()) g.SetMaxRows(row + 10);
  const int32_t s = row + 1;
  for (int32_t k = 0; k < 3; ++k) {
    g.SetText(0, s + k, T(757));
    g.SetCellType(1, s + k, CellType::StaticText);
  }
  g.SetText(1, s, T(835));
  g.SetText(1, s + 1, T(836));
  for (int32_t k = 0; k < 2; ++k) {
    g.Format(1, s + k, lengths ? 11 : 9, s + k, [](platform::CellStyle& st) { st.back = platform::Rgb(230, 230, 230); });
    g.Format(4, s + k, 9, s + k, [](platform::CellStyle& st) {
      st.type = CellType::Number, st.decimals = 3, st.align = CellAlign::Right;
    });
    g.SetCellType(2, s + k, CellType::StaticText);
  }
  g.Format(3, s, 3, s, [](platform::CellStyle& st) { st.type = CellType::Number, st.decimals = 3, st.align = CellAlign::Right; });
  g.SetCellType(3, s + 1, CellType::StaticText);
  g.Format(1, s + 2, lengths ? 11 : 9, s + 2, [](platform::CellStyle& st) { st.back = platform::QBColor(7); });
  g.SetRow(s + 2);
  nummern();
  if (WallListFaceChoice != 6) wnd_kalk();
  SaveUndoCopy();
}

void Form13::wnd_kalk() {
  if (WallListFaceChoice == 6) return;
  platform::Grid& g = Grid1;
  const ListMarkers mk = ScanMarkers(g);
  if (mk.sum == 0) return;
  double inside[6] = {0}, outside[6] = {0};
  const std::string& innen = T(797);
  for (int32_t r = mk.heading + 1; r < mk.sum; ++r) {
    const std::string name = g.Text(2, r);
    const bool in = name.size() >= innen.size() && name.compare(name.size() - innen.size(), innen.size(), innen) == 0;
    for (int32_t c = 4; c <= 9; ++c)
      if (CellFilled(g, c, r)) (in ? inside : outside)[c - 4] += CellNumber(g, c, r);
  }
  for (int32_t c = 4; c <= 9; ++c) {
    if (inside[c - 4] > 0.001) g.SetNumber(c, mk.sum, inside[c - 4]);
    if (outside[c - 4] > 0.001 && mk.sum + 1 <= g.MaxRows()) g.SetNumber(c, mk.sum + 1, outside[c - 4]);
  }
}

// ---- option handlers of the wall list ----------------------------------------------------------

void Form13::Combo4_Click() {
  ClearGrid();
  Holzauf5();
}

void Form13::Combo5_Click() {
  if (!Combo5.Enabled()) return;
  WallListFaceChoice = static_cast<int16_t>(Combo5.ListIndex() - 5);
  const bool outer = Combo5.ListIndex() == 11;
  ckkLaengeHoehe.SetVisible(!outer);
  Check8.SetVisible(!outer);
  ClearGrid();
  Holzauf5();
}

void Form13::Check6_Click() {
  if (!Check6.Enabled()) return;
  WallListCurrentDefinitionOnly = Check6.Value() == 1 ? -1 : 0;
  ClearGrid();
  Holzauf5();
}

void Form13::ckkLaengeHoehe_Click() {
  if (WorkLong15 == 4711) return;
  Bezeichnung1.SetCaption("");
  Bezeichnung2.SetCaption("");
  ClearGrid();
  Holzauf5();
}

void Form13::Check8_Click() {
  if (!Check8.Enabled()) return;
  WallListLayerOnly = Check8.Value() == 1 ? -1 : 0;
  ClearGrid();
  Holzauf5();
}

void Form13::Text2_Change() {
  std::string text = Text2.Text();
  WallListDeductionLimit = static_cast<float>(ReadLeadingNumber(NormalizeNumberText(text)));
}

}  // namespace vovida::forms
