// The floating tool panel `Form1`: one picture per tool family (the general and measuring page
// `Bild5` with the element input panel `stab_bild`, the roof-plan pages `Bild6` and `Bild10`, the
// roof-profile page `Bild8`, the wall page `Bild12`, the line options `Picture1` and the chimney,
// trimmer and post input `Picture2`), the numeric input boxes `Text1`(0..5), one per page, the
// measuring button `cmdMess`, and the two timers: the tool tip of the menu window and the eye of
// the plan's perspective view.
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class Form1 : public platform::Form {
 public:
  Form1();

  // ---- on the window ----
  platform::Label Bezeichnung29{this, "Bezeichnung29"};
  platform::CommandButton cmdMess{this, "cmdMess"};
  // The numeric input boxes, one per page: 0 Bild5, 1 Bild8, 2 Bild10, 3 Bild6, 4 Bild12, 5 Picture2.
  platform::ControlArray<platform::TextBox> Text1{this, "Text1"};

  // ---- Bild5: general and measuring ----
  platform::PictureBox Bild5{this, "Bild5"};
  platform::Label lblMenu1{&Bild5, "lblMenu1"}, lblMenu2{&Bild5, "lblMenu2"}, lblMenu3{&Bild5, "lblMenu3"},
      lblMenu4{&Bild5, "lblMenu4"}, lblMenu5{&Bild5, "lblMenu5"}, lblMenu6{&Bild5, "lblMenu6"};
  platform::Label lblStrichart{&Bild5, "lblStrichart"}, lblStrichst{&Bild5, "lblStrichst"}, lblFarbe{&Bild5, "lblFarbe"};
  platform::OptionButton Option1{&Bild5, "Option1"}, Option2{&Bild5, "Option2"}, Option3{&Bild5, "Option3"},
      Option4{&Bild5, "Option4"};
  platform::Label lblMw{&Bild5, "lblMw"}, lblMs{&Bild5, "lblMs"}, lblMl{&Bild5, "lblMl"};
  platform::Label Bezeichnung25{&Bild5, "Bezeichnung25"};
  platform::CheckBox chkFortmass{&Bild5, "chkFortmass"};
  platform::PictureBox befehl2{&Bild5, "befehl2"};
  platform::PictureBox Command2{&Bild5, "Command2"};
  platform::CommandButton Befehl18{&Bild5, "Befehl18"}, Befehl19{&Bild5, "Befehl19"}, Befehl37{&Bild5, "Befehl37"};
  platform::CommandButton cmdNeueGaube{&Bild5, "cmdNeueGaube"}, cmdGaubeturbo{&Bild5, "cmdGaubeturbo"};
  platform::Label Label1{&Bild5, "Label1"};
  platform::Frame Frame3{&Bild5, "Frame3"};
  platform::PictureBox picVers{&Bild5, "picVers"};
  platform::ControlArray<platform::Label> Bz4{&Bild5, "Bz4"};
  // The short side of the free-drawing rectangles, under Bz4.
  platform::ControlArray<platform::Label> Bz3{&Bild5, "Bz3"};
  // The memory panel of the opening tools.
  platform::PictureBox picMemory{&Bild5, "picMemory"};
  platform::ControlArray<platform::Label> lblMemory{&picMemory, "lblMemory"};
  platform::ControlArray<platform::CommandButton> cmdMemorySp1{&picMemory, "cmdMemorySp1"};
  platform::ComboBox Combo5{&picMemory, "Combo5"};
  platform::Label Label6{&picMemory, "Label6"};
  // The circle values and the storey heights of the wall input.
  platform::PictureBox Picture3{&Bild5, "Picture3"};
  platform::ControlArray<platform::Label> lblKreis{&Picture3, "lblKreis"};
  // The element input panel.
  platform::PictureBox stab_bild{&Bild5, "stab_bild"};
  platform::ControlArray<platform::TextBox> txtStab{&stab_bild, "txtStab"};
  platform::ComboBox cmbStab{&stab_bild, "cmbStab"};
  platform::CommandButton cmdStab_ok{&stab_bild, "cmdStab_ok"}, cmdStab_uk{&stab_bild, "cmdStab_uk"},
      cmdStab_Alle{&stab_bild, "cmdStab_Alle"};
  platform::CheckBox Check3{&stab_bild, "Check3"}, Check9{&stab_bild, "Check9"}, Check10{&stab_bild, "Check10"},
      Check11{&stab_bild, "Check11"}, chkLinienzug{&stab_bild, "chkLinienzug"};
  platform::ComboBox Combo6{&stab_bild, "Combo6"};

  // ---- Bild6: roof plan, profiles and purlins ----
  platform::PictureBox Bild6{this, "Bild6"};
  platform::Label lblGrmenü1{&Bild6, "lblGrmenü1"}, lblGrMenü2{&Bild6, "lblGrMenü2"}, lblGrMenü3{&Bild6, "lblGrMenü3"},
      lblGrMeü4{&Bild6, "lblGrMeü4"}, lblGrMenü5{&Bild6, "lblGrMenü5"}, lblGrMenü6{&Bild6, "lblGrMenü6"},
      lblGrMenü7{&Bild6, "lblGrMenü7"};
  platform::CommandButton Befehl25{&Bild6, "Befehl25"}, Befehl33{&Bild6, "Befehl33"}, Befehl43{&Bild6, "Befehl43"},
      Befehl44{&Bild6, "Befehl44"}, Befehl45{&Bild6, "Befehl45"}, Command1{&Bild6, "Command1"},
      Command8{&Bild6, "Command8"}, Command9{&Bild6, "Command9"}, cmdDoppelSparren{&Bild6, "cmdDoppelSparren"};
  platform::CheckBox Check5{&Bild6, "Check5"};
  platform::Label Bezeichnung27{&Bild6, "Bezeichnung27"};

  // ---- Bild10: roof-plan tools ----
  platform::PictureBox Bild10{this, "Bild10"};
  platform::ControlArray<platform::Label> grtoolb1{&Bild10, "grtoolb1"};
  platform::Label Bezeichnung41{&Bild10, "Bezeichnung41"}, Label5{&Bild10, "Label5"}, lblWeite{&Bild10, "lblWeite"},
      lblWeite2{&Bild10, "lblWeite2"}, lblZ_anz{&Bild10, "lblZ_anz"}, Bezeichnung45{&Bild10, "Bezeichnung45"},
      Bezeichnung3{&Bild10, "Bezeichnung3"};
  // The prompt of the numbered input and the option boxes of the roof layer types.
  platform::Label grtoolb2{&Bild10, "grtoolb2"};
  platform::ControlArray<platform::CheckBox> Check8{&Bild10, "Check8"};
  platform::Frame Frame1{&Bild10, "Frame1"};
  platform::ControlArray<platform::CheckBox> Check4{&Frame1, "Check4"};
  platform::Frame Frame2{&Bild10, "Frame2"};
  platform::ControlArray<platform::CheckBox> Check7{&Frame2, "Check7"};
  platform::ComboBox Combo4{&Bild10, "Combo4"};
  platform::CommandButton cmdOrt{&Bild10, "cmdOrt"}, cmdOrt2{&Bild10, "cmdOrt2"}, cmdBrett{&Bild10, "cmdBrett"},
      Befehl20{&Bild10, "Befehl20"}, Befehl38{&Bild10, "Befehl38"};

  // ---- Bild8: roof profile ----
  platform::PictureBox Bild8{this, "Bild8"};
  platform::ControlArray<platform::Label> toolb1{&Bild8, "toolb1"};
  platform::ControlArray<platform::CommandButton> beftool{&Bild8, "beftool"};
  platform::PictureBox beftool9{&Bild8, "beftool9"};
  platform::CommandButton Befehl3{&Bild8, "Befehl3"}, Befehl26{&Bild8, "Befehl26"}, Befehl29{&Bild8, "Befehl29"},
      Befehl30{&Bild8, "Befehl30"}, Smlöschen{&Bild8, "Smlöschen"}, cmdGrundriss{&Bild8, "cmdGrundriss"},
      Command10{&Bild8, "Command10"};
  platform::CheckBox chkBlatt{&Bild8, "chkBlatt"}, chkSenk{&Bild8, "chkSenk"}, chkWaag{&Bild8, "chkWaag"},
      chkWechsel_l{&Bild8, "chkWechsel_l"}, chkWechsel_r{&Bild8, "chkWechsel_r"};
  platform::Label Bezeichnung7{&Bild8, "Bezeichnung7"}, Bezeichnung10{&Bild8, "Bezeichnung10"},
      Bezeichnung13{&Bild8, "Bezeichnung13"}, Bezeichnung14{&Bild8, "Bezeichnung14"},
      Bezeichnung15{&Bild8, "Bezeichnung15"}, Bezeichnung16{&Bild8, "Bezeichnung16"},
      Bezeichnung19{&Bild8, "Bezeichnung19"}, Bezeichnung20{&Bild8, "Bezeichnung20"},
      Bezeichnung21{&Bild8, "Bezeichnung21"},
      Bezeichnung33{&Bild8, "Bezeichnung33"}, Bezeichnung34{&Bild8, "Bezeichnung34"},
      Bezeichnung35{&Bild8, "Bezeichnung35"}, Bezeichnung38{&Bild8, "Bezeichnung38"},
      Bezeichnung11{&Bild8, "Bezeichnung11"}, Bezeichnung12{&Bild8, "Bezeichnung12"};
  // The prompt of the parameter being asked, above the entry box Text1(1).
  platform::Label toolb2{&Bild8, "toolb2"};
  // The rafter shape (trimmer variant, layer type) and the profile combo.
  platform::ComboBox cmbWechsel{&Bild8, "cmbWechsel"}, Combo2{&Bild8, "Combo2"};
  // The trim target chosen in Combo2 while the trim tool runs.
  platform::TextBox txtCombo{&Bild8, "txtCombo"};

  // ---- Bild12: wall ----
  platform::PictureBox Bild12{this, "Bild12"};
  platform::ControlArray<platform::Label> rwtoolb1{&Bild12, "rwtoolb1"};
  platform::ControlArray<platform::Label> belmen{&Bild12, "belmen"};
  platform::ControlArray<platform::Label> schichmem{&Bild12, "schichmem"};
  platform::CheckBox Kontroll1{&Bild12, "Kontroll1"}, Check12{&Bild12, "Check12"}, Check13{&Bild12, "Check13"},
      Check14{&Bild12, "Check14"}, Check15{&Bild12, "Check15"};
  platform::CommandButton Befehl47{&Bild12, "Befehl47"}, Befehl48{&Bild12, "Befehl48"}, Command5{&Bild12, "Command5"},
      Command6{&Bild12, "Command6"}, Command7{&Bild12, "Command7"};
  platform::Label Label2{&Bild12, "Label2"}, Bezeichnung48{&Bild12, "Bezeichnung48"},
      Bezeichnung51{&Bild12, "Bezeichnung51"}, Bezeichnung54{&Bild12, "Bezeichnung54"},
      Bezeichnung55{&Bild12, "Bezeichnung55"}, lblV_Riegel{&Bild12, "lblV_Riegel"};
  platform::Frame fraFenster{&Bild12, "fraFenster"};
  // The storey an opening step of the quick builder works in.
  platform::ComboBox Combo1{&Bild12, "Combo1"};

  // ---- Picture1: line drawing options ----
  platform::PictureBox Picture1{this, "Picture1"};
  platform::ControlArray<platform::Label> lblMenü_zeich{&Picture1, "lblMenü_zeich"};
  platform::CheckBox chkFrei{&Picture1, "chkFrei"}, chkSpar{&Picture1, "chkSpar"};
  platform::ComboBox cmbSpar{&Picture1, "cmbSpar"};
  platform::ControlArray<platform::OptionButton> Option5{&Picture1, "Option5"};
  platform::Label lblVers{&Picture1, "lblVers"};

  // ---- Picture2: chimney, trimmer and post input ----
  platform::PictureBox Picture2{this, "Picture2"};
  platform::ComboBox cmbPic2{&Picture2, "cmbPic2"};
  platform::CommandButton cmdAs{&Picture2, "cmdAs"}, cmdGZeichnen{&Picture2, "cmdGZeichnen"};
  platform::CheckBox chkS{&Picture2, "chkS"}, chkRb{&Picture2, "chkRb"}, chkLb{&Picture2, "chkLb"}, chkSt{&Picture2, "chkSt"};
  platform::ControlArray<platform::CheckBox> Check6{&Picture2, "Check6"};
  platform::ControlArray<platform::Label> lblG_ein{&Picture2, "lblG_ein"};
  platform::Label lblG_Enter{&Picture2, "lblG_Enter"};

  // ---- library icons (on Picture2, Bild12, Bild10, Bild5, Bild6), timers, common dialogs ----
  platform::ControlArray<platform::PictureBox> Picture4{this, "Picture4"};
  platform::PictureBox Bild4{this, "Bild4"};
  // The tool tip of the menu window (1,500 ms) and the eye of the perspective view (500 ms).
  platform::Timer ToolTimer{this, "ToolTimer"};
  platform::Timer Zeit1{this, "Zeit1"};

  void Form_Load() override;
  void Form_Paint() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
  void Form_Unload(int16_t& Cancel) override;
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
  void Form_KeyUp(int16_t& KeyCode, int16_t Shift) override;
  void ToolTimer_Timer();
  void Zeit1_Timer();
  void Text1_Change(int16_t Index);
  void Text1_KeyPress(int16_t Index, int16_t& KeyAscii);

  // The angle of the eye point that the eye timer moves (degrees).
  int32_t EyeCircleAngle = 0;

  // True when input box 0 is empty and a memory slot or the memory list is selected.
  bool MemoryLabel6Visible();

  // ---- the element input panel stab_bild (element_input_panel.cpp) ----
  // Places input field Nr (1 to 11, txtStab(Nr - 1)) with its left and top at (ma_w3, ma_h3), fills it
  // from its store and draws its marker on stab_bild: phase 1 the dimension between the points
  // (ma_w1, ma_h1) and (ma_w2, ma_h2), 2 its highlight, 3 the level mark at (ma_w1, ma_h1), 4 its
  // highlight.
  void stm_eingabe(int16_t Nr, float ma_w1, float ma_h1, float ma_w2, float ma_h2, float ma_w3, float ma_h3,
                   int16_t nr2);
  // The panel set-up: 10 for the running tool, 11 the height of a clicked member, any other value the
  // highlight of that field (fields 10 and 11 asked for as -10 and -9).
  void stab_pic(int16_t op);
  // The general element tool's events (301 its preview).
  void xtoolnr24(int32_t event);
  void txtStab_Change(int16_t Index);
  void txtStab_GotFocus(int16_t Index);
  void txtStab_LostFocus(int16_t Index);
  void txtStab_KeyPress(int16_t Index, int16_t& KeyAscii);
  void cmbStab_Click();
  void cmbStab_GotFocus();
  void cmbStab_LostFocus();
  void cmbStab_KeyPress(int16_t& KeyAscii);
  void cmdStab_ok_Click();
  void cmdStab_uk_Click();
  void cmdStab_Alle_Click();
  void Check3_Click();
  void Check9_Click();
  void Check10_Click();
  void Check11_Click();
  void chkLinienzug_Click();
  void Combo6_Click();
  void lblMemory_Click(int16_t Index);
  void cmdMemorySp1_Click(int16_t Index);
  void Combo5_Click();
  void Picture4_Click(int16_t Index);
  // Binds the element input panel's controls to the handlers above.
  void BindElementInputPanel();
  // Paints a picture button raised with its caption, its left edge captionLeft twips before the
  // middle (befehl2, Command2, beftool9, the quick builder).
  static void PaintRaisedButton(platform::PictureBox& p, const std::string& caption, float captionLeft = 400);
};

}  // namespace forms

inline platform::FormRef<forms::Form1> Form1;

// Gives a window and its plain controls (labels, buttons, check and option boxes, frames) the
// colour of the window colour scheme, or the system button colour for scheme 0.
void ApplyColourScheme(platform::Form& form);

// The tool tip of a code of the drawn menus: its UI text and place on the menu window; false for a
// code without a tip.
bool ToolTipOf(int32_t code, int32_t& uiText, int32_t& left, int32_t& top);

// The selected memory slot or list per opening tool (0 door, 1 window, 2 recess: -1 none, 0 to 3 a
// slot, 4 the list), read by the memory hint.
inline int32_t InputMemorySelection[3] = {-1, -1, -1};

void ResetToolPanelState();

// Binds the roof-plan pages' option labels, buttons and value labels to the roof-plan menu
// (shell/roof_plan_panel_events.cpp).
void BindRoofPlanPanel(forms::Form1& f);

}  // namespace vovida
