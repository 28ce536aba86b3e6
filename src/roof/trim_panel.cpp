// The trim panel of the tool window at the start of the trim tool: the four option labels that
// decide how a cut joins the cuts already on a member end, a small pictogram, and the list of trim
// targets; with " Abschnitte" chosen for immediate execution the end-cut dialog opens as well.
#include <string>

#include "base/number_text.h"
#include "geometry/plane_cut.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "roof/end_cut_dialog.h"
#include "roof/roof_plan_panel.h"
#include "drawing/view_redraw.h"
#include "state/segment_buffers.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace trim_panel {

using platform::QBColor;

template <class T>
T* Panel(const char* name, int16_t index = -1) {
  return RoofPanel<T>(name, index);
}

void Show(const char* name, bool shown, int16_t index = -1) {
  if (platform::Control* c = Panel<platform::Control>(name, index)) c->SetVisible(shown);
}

void Colours(const char* name, int back, int fore) {
  if (platform::Control* c = Panel<platform::Control>(name)) {
    c->SetBackColor(QBColor(back));
    c->SetForeColor(QBColor(fore));
  }
}

void Pictogram() {
  platform::PictureBox* b = Panel<platform::PictureBox>("Bild5");
  if (!b) return;
  const platform::Color grey = platform::Rgb(170, 170, 170);
  const float ends[] = {1720, 1770, 1790, 1790, 1790, 1790, 1790, 1790, 1820, 1850};
  const float ys[] = {930, 960, 970, 1000, 1030, 1130, 1160, 1170, 1200, 1230};
  b->SetDrawWidth(3);
  for (int i = 0; i < 10; ++i) b->Line(1600, ys[i], ends[i], ys[i], grey);
  b->SetDrawWidth(1);
  const platform::Color cyan = QBColor(3);
  b->Line(1600, 900, 1725, 900, cyan);
  b->LineTo(1800, 975, cyan);
  b->LineTo(1800, 1050, cyan);
  b->Line(1600, 1050, 1800, 1050, cyan);
  b->Line(1600, 1100, 1800, 1100, cyan);
  b->LineTo(1800, 1175, cyan);
  b->LineTo(1875, 1250, cyan);
  b->LineTo(1600, 1250, cyan);
}

bool ElementView() { return PlanMode == 20 || PlanMode == 40 || PlanMode == 50; }

}  // namespace trim_panel

void TrimTargetChosen() {
  using namespace trim_panel;
  platform::ComboBox* list = Panel<platform::ComboBox>("Combo2");
  if (!list) return;
  TrimTargetText = list->Text();
  if (platform::TextBox* shown = Panel<platform::TextBox>("txtCombo")) shown->SetText(TrimTargetText);
  if (WorkLong20 > 0) {
    PlanePickCursor() = 40000;
    HighlightCount = 0;
    RedrawView(1);
  }
  if (TrimTargetText == UiText[2321]) {
    if (PlanMode == 20 && RecordList.Count > 0) WorkLong6 = RecordList.C[1];
    ShowEndCutDialog();
  }
}

void TrimPanelSetUp() {
  using namespace trim_panel;
  const auto& t = ElementTable;
  // 1. The four option labels.
  if (auto* l = Panel<platform::Label>("lblMenu1")) l->SetCaption(UiText[2928]);
  for (const char* n : {"lblMenu2", "lblMenu3"})
    if (auto* l = Panel<platform::Label>(n)) l->SetCaption(UiText[2929]), l->SetWidth(1500);
  if (auto* l = Panel<platform::Label>("lblMenu4")) l->SetCaption(UiText[2930]);
  for (const char* n : {"lblMenu1", "lblMenu2", "lblMenu3", "lblMenu4"}) Show(n, true);
  // 2. The pictogram.
  Pictogram();
  // 3. The target list.
  Show("Bezeichnung29", false);
  platform::ComboBox* list = Panel<platform::ComboBox>("Combo2");
  platform::TextBox* shown = Panel<platform::TextBox>("txtCombo");
  if (list) {
    list->Clear();
    if (WorkLong20 < 1) {
      for (int n : {2320, 2391, 2931}) list->AddItem(UiText[n]);
    } else {
      list->AddItem(UiText[4672]);
      list->AddItem(UiText[2320]);
      if (shown) shown->SetText(UiText[4672]);
    }
    if (CurrentOverlay == 2 || ElementView()) list->AddItem(UiText[2321]);
    for (int n : {2322, 2872, 2932, 2933, 2934, 3922, 3923, 3921}) list->AddItem(UiText[n]);
    list->AddItem("An Profil");
    if (SettingStrings[111] == "1") list->AddItem("An Element");
    std::string comb = SettingStrings[114];
    while (!comb.empty() && comb.front() == ' ') comb.erase(comb.begin());
    while (!comb.empty() && comb.back() == ' ') comb.pop_back();
    if (ReadLeadingNumber(NormalizeNumberText(std::string_view(comb))) > 0.1) list->AddItem("An Element Kamm");
  }
  if (CurrentOverlay == 2 && RecordList.Count > 0 && RecordList.C[1] > 0 && t.IsRef(RecordList.C[1]) &&
      t.State[RecordList.C[1]] > 0)
    WorkLong6 = RecordList.C[1];
  // 4. The list shows the chosen target.
  if (list && shown) list->SetText(shown->Text());
  // 5. The reset to the first option and the default target.
  if (TrimPanelReset == 1) {
    for (const char* n : {"lblMenu2", "lblMenu3", "lblMenu4"}) Colours(n, 7, 0);
    Colours("lblMenu1", 3, 15);
    Colours("txtCombo", 3, 15);
    std::string target = UiText[2320];
    if (WorkLong20 >= 1) {
      target = RememberedTrimChoice.empty() ? UiText[4672] : RememberedTrimChoice;
      Show("Text1", false, static_cast<int16_t>(ActiveInputIndex));
      Show("cmdMess", false);
      Show("Bezeichnung25", false);
    }
    if (list) list->SetText(target);
    if (shown) shown->SetText(target);
    TrimPanelReset = 0;
    PlanePickCursor() = 40000;
  }
  // 6. The list's look.
  if (list) {
    list->SetTop(1530);
    list->SetBackColor(QBColor(7));
    list->SetFontBold(true);
    if (WorkLong18 > 0) {
      list->SetVisible(true);
      if (shown) shown->SetVisible(true);
    }
  }
  if (list) TrimTargetText = list->Text();
  // 7. The hint of the plane trim in the 3D views.
  if (WorkLong20 > 0) up::ShowHint(UiText[4737], UiText[4738], "", 0);
  // 8. The end-cut dialog for an immediate cut.
  if (WindowMode == 2 && ToolStep == 3 && list && list->Text() == UiText[2321] && EndCutSettings[18] == 0) {
    if (ElementView() && RecordList.Count > 0) WorkLong6 = RecordList.C[1];
    Colours("lblMenu1", 7, 0);
    ShowEndCutDialog();
    Show("cmdMess", true);
    Show("Bezeichnung25", true);
  }
}

}  // namespace vovida
