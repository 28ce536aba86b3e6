// The main window `MDIForm1`: the frame of the whole program, an MDI parent with the menu bar,
// the picture tool bar `bild3` (buttons 0 to 28) in the frame `Frame1`, the layer label, the
// plan list, two timers and the logo pictures. Its load sets the program's start values and
// loads the master data; its first activation lays out the tool panel, the menu window, the first
// drawing window and the drawing-info window and starts the outer-wall line tool; closing it asks
// to save and stores the window position.
#pragma once
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class MDIForm1 : public platform::Form {
 public:
  MDIForm1();

  // ---- menu Datei ----
  platform::Menu mnuDatei{this, "mnuDatei"};
  platform::Menu mnuNeu{&mnuDatei, "mnuNeu"};
  platform::Menu mnuÖffnen{&mnuDatei, "mnuÖffnen"};
  platform::Menu mnuSpeichern{&mnuDatei, "mnuSpeichern"};
  platform::Menu mnuSpeichernunter{&mnuDatei, "mnuSpeichernunter"};
  platform::Menu mnuSicherung{&mnuDatei, "mnuSicherung"};
  platform::Menu mnuRep{&mnuDatei, "mnuRep"};
  platform::Menu mnuDxfAktuell{&mnuDatei, "mnuDxfAktuell"};
  platform::Menu mnuSep1{&mnuDatei, "mnuSep1"};
  platform::Menu mnuDXFladen{&mnuDatei, "mnuDXFladen"};
  platform::Menu mnuDxfspeichern{&mnuDatei, "mnuDxfspeichern"};
  platform::Menu mnuCdl_öff{&mnuDatei, "mnuCdl_öff"};
  platform::Menu mnuCdl_sp{&mnuDatei, "mnuCdl_sp"};
  platform::Menu mnuIfcOeffnen{&mnuDatei, "mnuIfcOeffnen"};
  platform::Menu mnuIfc{&mnuDatei, "mnuIfc"};
  platform::Menu mnuHli{&mnuDatei, "mnuHli"};
  platform::Menu mnuLeica{&mnuDatei, "mnuLeica"};
  platform::Menu mnuLog{&mnuDatei, "mnuLog"};
  platform::Menu mnuSymKon{&mnuDatei, "mnuSymKon"};
  platform::Menu mnuSep2{&mnuDatei, "mnuSep2"};
  platform::Menu munMasch{&mnuDatei, "munMasch"};
  platform::Menu mnuStatik{&mnuDatei, "mnuStatik"};
  platform::Menu mnuLadePlan{&mnuDatei, "mnuLadePlan"};
  platform::Menu mnuArcon{&mnuDatei, "mnuArcon"};
  platform::Menu mnuTreppe{&mnuDatei, "mnuTreppe"};
  platform::Menu mnuDrucken{&mnuDatei, "mnuDrucken"};
  platform::Menu mnuSep3{&mnuDatei, "mnuSep3"};
  platform::Menu mnuStammdatenAuslagern{&mnuDatei, "mnuStammdatenAuslagern"};
  platform::Menu mnuStammFolder{&mnuDatei, "mnuStammFolder"};
  platform::Menu mnuLokal{&mnuDatei, "mnuLokal"};
  platform::Menu mnuTeamViewer{&mnuDatei, "mnuTeamViewer"};
  platform::Menu mnu2{&mnuDatei, "mnu2"};
  platform::Menu mnuAkt_dat{&mnuDatei, "mnuAkt_dat"};
  platform::Menu mnuAkt_dat1{&mnuDatei, "mnuAkt_dat1"};
  platform::Menu mnuAkt_dat2{&mnuDatei, "mnuAkt_dat2"};
  platform::Menu mnuAkt_dat3{&mnuDatei, "mnuAkt_dat3"};
  platform::Menu mnuSep4{&mnuDatei, "mnuSep4"};
  platform::Menu mnuBeenden{&mnuDatei, "mnuBeenden"};

  // ---- menu Bearbeiten ----
  platform::Menu munBearbeiten{this, "munBearbeiten"};
  platform::Menu mnuZurück{&munBearbeiten, "mnuZurück"};
  platform::Menu mnuVor{&munBearbeiten, "mnuVor"};
  platform::Menu mnuSep5{&munBearbeiten, "mnuSep5"};
  platform::Menu mnuElement{&munBearbeiten, "mnuElement"};
  platform::Menu mnuBiliotek{&munBearbeiten, "mnuBiliotek"};
  platform::Menu mnuFolie{&munBearbeiten, "mnuFolie"};
  platform::Menu muText{&munBearbeiten, "muText"};
  platform::Menu mnuListe{&munBearbeiten, "mnuListe"};
  platform::Menu mnuSchraffur{&munBearbeiten, "mnuSchraffur"};
  platform::Menu mnuEinteilung{&munBearbeiten, "mnuEinteilung"};
  platform::Menu mnuFlaeche{&munBearbeiten, "mnuFlaeche"};
  platform::Menu mnuWinkel{&munBearbeiten, "mnuWinkel"};
  platform::Menu mnuHilfslinie{&munBearbeiten, "mnuHilfslinie"};
  platform::Menu mnuFarbe{&munBearbeiten, "mnuFarbe"};
  platform::Menu mnuDetail{&munBearbeiten, "mnuDetail"};
  platform::Menu mnuKreis{&munBearbeiten, "mnuKreis"};
  platform::Menu mnuBezier{&munBearbeiten, "mnuBezier"};
  platform::Menu mnuLinienzug{&munBearbeiten, "mnuLinienzug"};
  platform::Menu mnuPLattenBearb{&munBearbeiten, "mnuPLattenBearb"};
  platform::Menu mnuNullpunkt{&munBearbeiten, "mnuNullpunkt"};
  platform::Menu mnuBem_verz{&munBearbeiten, "mnuBem_verz"};
  platform::Menu mnuRaumfl{&munBearbeiten, "mnuRaumfl"};
  platform::Menu mnuGrWände{&munBearbeiten, "mnuGrWände"};
  platform::Menu mnuFensterPl{&munBearbeiten, "mnuFensterPl"};
  platform::Menu mnuAussen{&munBearbeiten, "mnuAussen"};
  platform::Menu mnu3DFenster{&munBearbeiten, "mnu3DFenster"};

  // ---- menu Ansicht ----
  platform::Menu mnuAnsicht{this, "mnuAnsicht"};
  platform::Menu mnuSchnitt{&mnuAnsicht, "mnuSchnitt"};
  platform::Menu mnuWaage{&mnuAnsicht, "mnuWaage"};
  platform::Menu mnuUmklappung{&mnuAnsicht, "mnuUmklappung"};
  platform::Menu mnuMauerer{&mnuAnsicht, "mnuMauerer"};
  platform::Menu mnuPLatte{&mnuAnsicht, "mnuPLatte"};
  platform::Menu mnuGrundriss{&mnuAnsicht, "mnuGrundriss"};
  platform::Menu mnuFensteraufmass{&mnuAnsicht, "mnuFensteraufmass"};
  platform::Menu mnuDachfläche{&mnuAnsicht, "mnuDachfläche"};
  platform::Menu mnuDachziegel{&mnuAnsicht, "mnuDachziegel"};
  platform::Menu mnuGrundrissPlatte{&mnuAnsicht, "mnuGrundrissPlatte"};

  // ---- top-level items and menu Aufmasse ----
  platform::Menu mnuBauvorhaben{this, "mnuBauvorhaben"};
  platform::Menu mnuAufmasse{this, "mnuAufmasse"};
  platform::Menu mnuHolzliste{&mnuAufmasse, "mnuHolzliste"};
  platform::Menu mnuWandliste{&mnuAufmasse, "mnuWandliste"};
  platform::Menu mnuGleicheRiegel{&mnuAufmasse, "mnuGleicheRiegel"};
  platform::Menu mnuPlattenauf{&mnuAufmasse, "mnuPlattenauf"};
  platform::Menu munFensterliste{&mnuAufmasse, "munFensterliste"};
  platform::Menu mnuSchnitklasse{&mnuAufmasse, "mnuSchnitklasse"};
  platform::Menu mnuPaket{&mnuAufmasse, "mnuPaket"};
  platform::Menu mnuVordachschalung{&mnuAufmasse, "mnuVordachschalung"};
  platform::Menu mnuDachschichten{&mnuAufmasse, "mnuDachschichten"};
  platform::Menu mnuDff{&mnuAufmasse, "mnuDff"};
  platform::Menu mnuVarnos{&mnuAufmasse, "mnuVarnos"};
  platform::Menu mnuMattext{&mnuAufmasse, "mnuMattext"};
  platform::Menu mnuMatTexteAlle{&mnuAufmasse, "mnuMatTexteAlle"};
  platform::Menu mnuMatdef{&mnuAufmasse, "mnuMatdef"};
  platform::Menu mnuMaterial{&mnuAufmasse, "mnuMaterial"};
  platform::Menu mnuRaumfläche{&mnuAufmasse, "mnuRaumfläche"};
  platform::Menu mnuAngebot{&mnuAufmasse, "mnuAngebot"};
  platform::Menu mnuStammsätze{this, "mnuStammsätze"};

  // ---- menu Fenster ----
  platform::Menu mnuFenster{this, "mnuFenster"};
  platform::Menu mnuBildname{&mnuFenster, "mnuBildname"};
  platform::Menu mnuMenü{&mnuFenster, "mnuMenü"};
  platform::Menu mnuNeuesFenster{&mnuFenster, "mnuNeuesFenster"};

  // ---- menu Sprache ----
  platform::Menu mnuSprache{this, "mnuSprache"};
  platform::Menu mnuDeutsch{&mnuSprache, "mnuDeutsch"};
  platform::Menu mnuEnglisch{&mnuSprache, "mnuEnglisch"};
  platform::Menu mnuPol{&mnuSprache, "mnuPol"};
  platform::Menu mnuFranz{&mnuSprache, "mnuFranz"};
  platform::Menu mnuFlämisch{&mnuSprache, "mnuFlämisch"};

  // ---- menu Hilfe ----
  platform::Menu mnuHilfe{this, "mnuHilfe"};
  platform::Menu mnuNeues{&mnuHilfe, "mnuNeues"};
  platform::Menu mnuKontext{&mnuHilfe, "mnuKontext"};
  platform::Menu mnuinhalt{&mnuHilfe, "mnuinhalt"};
  platform::Menu mnuInfo{&mnuHilfe, "mnuInfo"};

  // The catalogue windows' pop-up menu (not on the menu bar).
  platform::Menu mnuPopup{this, "mnuPopup"};
  platform::Menu mnuPop_Neu{&mnuPopup, "mnuPop_Neu"};
  platform::Menu mnuPop_Umbenennen{&mnuPopup, "mnuPop_Umbenennen"};
  platform::Menu mnuPop_Delete{&mnuPopup, "mnuPop_Delete"};

  // ---- the tool bar: a strip docked at the top that holds the frame Frame1 ----
  platform::PictureBox picToolbar{this, "picToolbar"};
  platform::Frame Frame1{&picToolbar, "Frame1"};
  platform::ControlArray<platform::PictureBox> bild3{&Frame1, "bild3"};
  platform::Label Label1{&Frame1, "Label1"};
  platform::Label lblfolie{&Frame1, "lblfolie"};
  platform::ComboBox Combo1{&Frame1, "Combo1"};
  platform::ComboBox cmbBelag{&Frame1, "cmbBelag"};
  platform::CommandButton Command1{&Frame1, "Command1"};
  platform::Label Label2{&Frame1, "Label2"};
  platform::Label bezeichnung17{&Frame1, "bezeichnung17"};
  // Logo pictures and the hidden holder of the plan picture.
  platform::PictureBox Picture2{&picToolbar, "Picture2"};
  platform::PictureBox Picture3{&picToolbar, "Picture3"};
  platform::PictureBox Picture4{&picToolbar, "Picture4"};
  platform::PictureBox Picture5{&picToolbar, "Picture5"};
  platform::PictureBox Picture7{&picToolbar, "Picture7"};
  platform::PictureBox Picture8{&picToolbar, "Picture8"};
  // The preview boxes handed to the open dialog (element 1 while it is open).
  platform::ControlArray<platform::PictureBox> picPreview{&picToolbar, "picPreview"};

  // The 10 ms timer and the 60 s backup and auto-save timer.
  platform::Timer Timer1{this, "Timer1"};
  platform::Timer Timer2{this, "Timer2"};

  // ---- events ----
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
  void Form_Unload(int16_t& Cancel) override;

  void mnuBeenden_Click();
  void mnuDeutsch_Click();
  void mnuEnglisch_Click();
  void mnuPol_Click();
  void mnuFranz_Click();
  void mnuFlämisch_Click();
  void mnuTeamViewer_Click();
  void mnuStammFolder_Click();
  void mnuLokal_Click();
  void mnuBildname_Click();
  void mnuMenü_Click();

  // Opens a project file (mode 1: the path given, else the open dialog).
  void dat_öff(const std::string& path, int32_t mode);

  // ---- project commands (project_commands.cpp, project_open.cpp, project_new.cpp) ----
  void mnuNeu_Click();
  void mnuÖffnen_Click();
  void mnuSpeichern_Click();
  void mnuSpeichernunter_Click();
  void mnuSicherung_Click();
  void mnuRep_Click();
  void mnuAkt_dat_Click(int32_t entry);
  void mnuZurück_Click();
  void mnuVor_Click();
  void Timer1_Timer();
  void Timer2_Timer();
  void Combo1_Click();
  void cmbBelag_Click();
  // Connects the project commands' menu items, timers and lists to their handlers.
  void WireProjectCommands();
  // The main tool bar: a click starts the button's command, a press on the storey strip picks a
  // storey, hovering frames the button under the pointer.
  void bild3_Click(int16_t index);
  void bild3_MouseDown(int16_t index, int16_t button, int16_t shift, float x, float y);
  void bild3_MouseMove(int16_t index, int16_t button, int16_t shift, float x, float y);
  // Paints button index sunken with its icon; above 1 it becomes ActiveToolButton.
  void ShowToolButtonSunken(int16_t index);
  void WireToolbarCommands();
  // Connects the other items of the main menu (menu_commands.cpp).
  void WireMenuCommands();

 private:
  // The language menu: stores the code, rebuilds the texts and ends the running command.
  void SwitchLanguage(float code);
};

}  // namespace forms

inline platform::FormRef<forms::MDIForm1> MDIForm1;

// The start-up routine before the main window exists: asks before a second running instance,
// decides the program title, takes the command line, decides the user data folder and shows the
// main window at its stored left position. False when the user chose not to start a second
// instance.
bool RunProgramStart(int argc, const char* const* argv);

// True when the model counts as changed since the last save or refusal: more than 3 rows and a
// comparison count (in the member view without its work rows) that differs from SavedCount, or
// a change of the rows since then.
bool ModelChangedSinceSave();
// Asks "Wollen Sie ihre Arbeit abspeichern?" when the model has changed; Yes saves. False when
// the user cancelled, or when the save asked for did not happen.
bool AskSaveBeforeEnd();

// Tool bar button n of the loaded main window; nullptr when the main window is not loaded or has
// no button n.
platform::PictureBox* ToolbarButton(int32_t n);
// Draws tool bar button n in its sunken look.
void DrawToolbarButtonPressed(int32_t n);
// Places drawing window 1 beside the tool panel.
void LayoutDrawingWindow();

// The "Lade Plan" item of the File menu and the auto-save timer Timer2, when the main window is
// loaded (the master settings switch them).
void ShowLoadPlanMenu(bool visible);
void EnableAutoSaveTimer(bool enabled);

}  // namespace vovida
