#include "shell/menu_window.h"

#include "platform/color.h"
#include "shell/tool_panel.h"

namespace vovida::forms {

frmMenü::frmMenü() : Form("frmMenü", platform::FormKind::MdiChild) {
  SetBorderStyle(4);
  SetCaption("GrundrissMenü");
  Move(0, 0, 3800, 3765);
  // The drawn tool menu of the floor plan fills the window.
  Picture1.Move(0, 0, 3700, 3300);
  Picture1.SetBorderStyle(0);
  Picture1.SetAutoRedraw(true);
  gaubebild.Move(0, 0, 3700, 3300);
  gaubebild.SetVisible(false);
  picTooltip.Move(100, 100, 2400, 300);
  picTooltip.SetVisible(false);
  // The buttons and lists of the other modes, hidden in the floor plan.
  const char* const command7[] = {"Anfang", "<- Zurück", "Weiter ->", "Ende", "Grundriss", "Gaube speichern"};
  for (int16_t i = 0; i <= 5; ++i) Command7.Add(i).SetCaption(command7[i]);
  Command3.Add(2).SetCaption("Legende");
  Command3.Add(4).SetCaption("Drucken");
  for (int16_t i = 0; i <= 3; ++i) Combo2.Add(i);
  for (int16_t i = 0; i <= 8; ++i) Check1.Add(i);
  for (int16_t i = 0; i <= 13; ++i) Label6.Add(i);
  Command1.SetCaption("Aendern");
  Command2.SetCaption("Neues Bild");
  Command4.SetCaption("Nächste(n)");
  Command5.SetCaption("Löschen");
  Command6.SetCaption("Zurück");
  cmdTurbo.SetCaption("Weiter");
  for (platform::Control* c : Controls()) {
    if (c == &Picture1 || c == this) continue;
    c->SetVisible(false);
  }
}

void frmMenü::Form_Load() {
  ApplyColourScheme(*this);
  gaubebild.SetBackColor(BackColor());
  Picture1.SetBackColor(BackColor());
  picTooltip.SetBackColor(platform::Rgb(250, 250, 220));
}

}  // namespace vovida::forms
