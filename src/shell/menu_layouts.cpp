#include "shell/menu_layouts.h"

#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/vb_math.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "roof/roof_layer_stack.h"
#include "shell/menu_window.h"
#include "shell/quick_builder.h"
#include "state/command_state.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/picture_registers.h"
#include "state/roof_plan_state.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"

namespace vovida {
namespace menu_layouts {

using platform::QBColor;
using platform::Rgb;

template <class Fn>
void WalkDrawingChain(int32_t overlay, Fn&& fn) {
  if (!OverlayTableColumns::IsOverlay(overlay) || OverlayTable.LineChainLast.empty() || OverlayTable.LineChainLast[overlay] == 0)
    return;
  WalkChain(OverlayTable.LineChainLast[overlay], OverlayTable.LineChainFirst[overlay], fn);
}

template <class Fn>
void WalkMemberChain(int32_t overlay, Fn&& fn) {
  if (!OverlayTableColumns::IsOverlay(overlay) || OverlayTable.MemberChainHead.empty()) return;
  WalkChain(OverlayTable.MemberChainHead[overlay], OverlayTable.MemberChainTail[overlay], fn);
}

std::string WholeText(double v) { return std::to_string(static_cast<long long>(VbRound(v))); }

std::string StoreyName(int32_t k) {
  if (k == 0) return UiText[1625];
  if (k == UpperStoreyCount || k == 6) return UiText[13];
  static const int names[] = {0, 1626, 2668, 2669, 2670, 2671};
  if (k >= 1 && k <= 5) return UiText[names[k]];
  return {};
}

}  // namespace menu_layouts

using namespace menu_layouts;

void MenuDormerLayout(forms::frmMenü& m) {
  m.Command5.SetVisible(true);
  for (platform::CommandButton* b : {&m.Command8, &m.Command9, &m.Command10, &m.Command11}) b->SetVisible(false);
  m.gaubebild.SetVisible(true);
  m.SetCaption(UiText[2665]);
  m.SetHeight(3765);
  m.Check1[3].SetTop(2340);
  m.Check1[4].SetTop(2610);
  m.Check1[5].SetTop(2820);
  m.Check1[6].SetTop(3060);
  auto tops = [&](int first, std::initializer_list<float> ts) {
    int i = first;
    for (float t : ts) m.Check1[static_cast<int16_t>(i++)].SetTop(t);
  };
  switch (DormerMode) {
    case 2:
    case 3:
    case 6:
    case 7:
      m.Label4.SetCaption(UiText[DormerMode == 2 ? 3729 : DormerMode == 3 ? 3730 : DormerMode == 6 ? 3731 : 3732]);
      for (int16_t i = 0; i <= 8; ++i) m.Check1[i].SetVisible(true);
      tops(0, {1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000, 3200});
      break;
    case 4:
      m.Label4.SetCaption(UiText[3728]);
      for (int16_t i = 0; i <= 8; ++i) m.Check1[i].SetVisible(i >= 3 && i <= 6);
      tops(3, {1620, 1845, 2050, 2270});
      break;
    case 5:
    case 8:
    case 9:
      m.Label4.SetCaption(UiText[DormerMode == 5 ? 3733 : DormerMode == 8 ? 3734 : 3735]);
      for (int16_t i = 0; i <= 8; ++i)
        if (i != 6) m.Check1[i].SetVisible(false);
      m.Check1[6].SetTop(1620);
      break;
    default:
      m.Label4.SetCaption(UiText[3736]);
      for (int16_t i = 0; i <= 8; ++i) m.Check1[i].SetVisible(i >= 6);
      tops(6, {1620, 1860, 2070});
      break;
  }
}

void MenuMemberViewLayout(forms::frmMenü& m) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &m.cmdListe, &m.cmdP8, &m.cmdTurbo, &m.Befehl31, &m.Befehl4, &m.Befehl32, &m.cmdSparren, &m.cmdA, &m.Command1,
           &m.Command8, &m.Command9, &m.Command10, &m.Command11, &m.Command5})
    c->SetVisible(false);
  m.SetHeight(1100);
  const std::string symbolOk = UiText[178];
  switch (InsertMode) {
    case 1:
      m.SetCaption(UiText[1614]);
      m.cmdUm_sparren.SetWidth(885);
      m.cmdUm_sparren.SetVisible(true);
      break;
    case 10:
      m.SetCaption(UiText[1615]);
      m.cmdUm_sparren.SetWidth(2000);
      m.cmdUm_sparren.SetCaption(UiText[152]);
      m.cmdUm_sparren.SetVisible(true);
      m.Command12.SetWidth(2000);
      m.Command12.SetVisible(true);
      m.SetHeight(1400);
      break;
    case 18:
      m.SetCaption(UiText[1616]);
      m.cmdUm_sparren.SetVisible(true);
      m.SetHeight(1100);
      if (m.cmdUm_sparren.Caption() != symbolOk) {
        m.cmdUm_sparren.SetWidth(2000);
        m.cmdUm_sparren.SetCaption(symbolOk);
        m.Combo1.Clear();
        for (int n : {1206, 1617, 1618, 69, 2666, 1619, 149, 144, 76, 657, 763, 539}) m.Combo1.AddItem(UiText[n]);
        m.Combo1.SetText(UiText[1206]);
        m.Combo1.SetVisible(true);
      } else {
        m.cmdUm_sparren.SetLeft(250);
        m.Combo1.SetVisible(false);
      }
      MenuPanel.SymbolLineKind = 1;
      break;
    case 23:
      m.SetCaption(UiText[3737]);
      m.cmdUm_sparren.SetWidth(2000);
      m.cmdUm_sparren.SetCaption(UiText[3738]);
      m.cmdUm_sparren.SetVisible(true);
      m.SetHeight(1100);
      m.Combo1.SetVisible(false);
      break;
    default: {
      const std::string& c = m.cmdUm_sparren.Caption();
      m.cmdUm_sparren.SetVisible(c == symbolOk || c == " " + symbolOk);
      break;
    }
  }
  m.Cls();
}

void MenuLayerList(forms::frmMenü& m) {
  m.Label5.SetBackColor(QBColor(3));
  m.Label5.SetForeColor(QBColor(15));
  for (int16_t i = 0; i <= 13; ++i) {
    m.Label6[i].SetBackColor(QBColor(7));
    m.Label6[i].SetForeColor(QBColor(0));
  }
  m.Label6[8].SetBackColor(Rgb(230, 150, 230));
  const auto& t = ElementTable;
  // Covering test: a profile with a covering layer shades the three covering rows.
  bool covering = false;
  WalkDrawingChain(1, [&](int32_t mark) {
    if (t.State[mark] <= 0 || t.Kind[mark] != 231) return true;
    const int32_t p = VbRoundInt32(t.Z1[mark]);
    WalkMemberChain(p, [&](int32_t r) {
      if (!t.IsRow(r + 1) || t.Kind[r] != 145 || t.Kind[r + 1] != 146 || t.State[r] < -2 || t.Owner[r] != mark ||
          t.Param[r] != 0 || t.Param[r + 1] != 140)
        return true;
      const int32_t o = t.Owner[r + 1];
      if (o > 0 && t.IsRow(o + 1) &&
          ((t.Kind[o] == 222 && t.Kind[o + 1] == 224) || (t.Kind[o] == 223 && t.Kind[o + 1] == 225))) {
        covering = true;
        return false;
      }
      return true;
    });
    return !covering;
  });
  if (covering)
    for (int16_t i = 0; i <= 2; ++i) m.Label6[i].SetBackColor(Rgb(150, 150, 150));
  // Layer test: the layers found in the profiles.
  WalkDrawingChain(1, [&](int32_t mark) {
    if (t.State[mark] < -2 || t.Kind[mark] != 231) return true;
    const int32_t p = VbRoundInt32(t.Z1[mark]);
    WalkMemberChain(p, [&](int32_t r) {
      if (t.State[r] < -2 || t.Owner[r] != mark || !t.IsRow(r + 3) || r < 5) return true;
      if (t.Kind[r] == 145 && t.Kind[r + 1] == 146 && t.Kind[r + 2] == 147 && t.Kind[r + 3] == 148 && t.Z1[r] == 7145) {
        const int32_t c = static_cast<int32_t>(VbFix(t.Ref[r - 4] / 100.0));
        if (c > 3 && c < 15) {
          if (c == 9) m.Label6[8].SetBackColor(Rgb(250, 0, 250));
          else m.Label6[static_cast<int16_t>(c - 1)].SetBackColor(Rgb(150, 150, 150));
        }
      }
      return true;
    });
    return true;
  });
  const int32_t sel = CurrentRoofLayerRow - 1;
  if (sel >= 0 && sel <= 13) {
    m.Label6[static_cast<int16_t>(sel)].SetBackColor(QBColor(3));
    m.Label6[static_cast<int16_t>(sel)].SetForeColor(QBColor(15));
  }
  OpCode = 4;
  RoofLayerStackOps();
}

void MenuPaintTurbo(forms::frmMenü& m) {
  PaintQuickBuilderButton(m, ">>", QuickBuilderStepWidth);
  m.cmdTurbo.SetVisible(true);
}

void MenuMachineButton(forms::frmMenü& m) {
  const int kind = VbRoundInt32(SettingsMatrix(5, 26));
  m.cmdP8.SetVisible(kind > 0);
  switch (kind) {
    case 1: m.cmdP8.SetCaption("K1"); break;
    case 2: m.cmdP8.SetCaption("P8"); break;
    case 3: m.cmdP8.SetCaption("P10"); break;
    case 4: m.cmdP8.SetCaption("Schm."); break;
    case 5: m.cmdP8.SetCaption(UiText[3459]); break;
    case 6: m.cmdP8.SetCaption("Auer"); break;
    case 7: m.cmdP8.SetCaption("Btl"); break;
    case 8: m.cmdP8.SetCaption("Camb."); break;
    case 10: m.cmdP8.SetCaption(UiText[1621]); break;
    default: break;
  }
}

void MenuPrintLayoutLists(forms::frmMenü& m) {
  const auto& t = ElementTable;
  std::string scale = "100";
  const int32_t tail = OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainTail[CurrentOverlay] : 0;
  const int32_t r = tail - 2;
  if (r > 3 && t.IsRow(r)) {
    if (t.Z2[r] < 0.1f) {
      m.SetCaption(UiText[1623]);
      scale = "25";
    } else {
      scale = StrText(t.Z2[r]);
      while (!scale.empty() && scale.front() == ' ') scale.erase(0, 1);
      m.SetCaption(UiText[1624] + scale);
    }
  } else {
    m.SetCaption(UiText[1624] + "100");
  }
  m.Text2.SetText(scale);
  m.Cls();
  m.Command4.SetEnabled(false);
  platform::ComboBox& storeys = m.Combo2[0];
  storeys.Clear();
  for (int32_t k = 0; k <= UpperStoreyCount; ++k) storeys.AddItem(StoreyName(k));
  storeys.SetText(StoreyName(1));
  if (HasBasement == 1) storeys.AddItem(UiText[117]);
  platform::ComboBox& profiles = m.Combo2[1];
  profiles.Clear();
  if (OverlayTable.LineChainLast.empty() || OverlayTable.LineChainLast[1] == 0) return;
  std::vector<int32_t> marks;
  WalkDrawingChain(1, [&](int32_t mk) {
    if (t.State[mk] >= -2 && t.Kind[mk] == 231) {
      const int32_t p = VbRoundInt32(t.Z1[mk]);
      if (OverlayTableColumns::IsOverlay(p) && OverlayTable.MemberChainTail[p] == mk + 2) marks.push_back(mk);
    }
    return true;
  });
  for (auto it = marks.rbegin(); it != marks.rend(); ++it) profiles.AddItem(UiText[197] + WholeText(t.Param[*it]));
  if (profiles.ListCount() > 0) profiles.SetText(profiles.List(0));
  platform::ComboBox& walls = m.Combo2[2];
  walls.Clear();
  if (OverlayTable.LineChainLast[2] == 0) return;
  std::vector<int32_t> wallRows;
  WalkDrawingChain(2, [&](int32_t w) {
    if (w > 4 && t.State[w] >= -2 && t.Kind[w] == 232 && t.Kind[w - 1] == 246) wallRows.push_back(w);
    return true;
  });
  for (auto it = wallRows.rbegin(); it != wallRows.rend(); ++it) walls.AddItem(UiText[199] + WholeText(t.Z1[*it]));
  if (walls.ListCount() > 0) walls.SetText(walls.List(0));
  platform::ComboBox& views = m.Combo2[3];
  views.Clear();
  for (int k = 1; k <= 7; ++k)
    if (ViewTable[k].InUse == 1) views.AddItem(ViewTable[k].Name);
  for (int n : {1627, 1628, 1629, 1630, 1631}) views.AddItem(UiText[n]);
  views.SetText(views.List(0));
  WorkLong12 = WorkLong13 = 0;
}

}  // namespace vovida
