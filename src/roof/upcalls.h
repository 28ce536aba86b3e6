// Calls of the roof tools up into the shell, as function pointers with empty defaults;
// InstallUpcalls() in program_state.cpp points them at the real functions.
#pragma once
#include <cstdint>

namespace vovida {
namespace platform {
class Form;
class PictureBox;
class ComboBox;
class Label;
class CheckBox;
class CommandButton;
class TextBox;
}  // namespace platform

// The controls of the tool panel's roof-profile page that the profile tools draw on and show.
// Every pointer may be null (no panel).
struct ProfilePanelControls {
  platform::Form* Window = nullptr;          // the tool panel Form1
  platform::PictureBox* Bild8 = nullptr;     // the profile page and its sketch
  platform::ComboBox* cmbWechsel = nullptr;  // rafter shape, trimmer variant, layer type
  platform::ComboBox* Combo2 = nullptr;      // the profile combo
  platform::Label* Bezeichnung10 = nullptr;  // " Schräger First"
  platform::Label* Bezeichnung14 = nullptr;  // " First(2 Seiten)"
  platform::Label* Bezeichnung35 = nullptr;  // " Senkrechter First"
  // The eaves tool's boxes ("mit Ziegel", "2.Latte", "Senkr."), its three result labels (canopy,
  // rafter length, tile count) and the labels it hides or offers at its end.
  platform::CheckBox *chkBlatt = nullptr, *chkWechsel_l = nullptr, *chkWechsel_r = nullptr;
  platform::Label *Bezeichnung19 = nullptr, *Bezeichnung20 = nullptr, *Bezeichnung21 = nullptr;
  platform::Label *Bezeichnung13 = nullptr, *Bezeichnung34 = nullptr;
  // The layer tool's end cut boxes ("Senkr.", "Waagr.") and the buttons that save and read a
  // layer set ("Alle Schichten speichern", "Alle Schichten einlesen").
  platform::CheckBox *chkSenk = nullptr, *chkWaag = nullptr;
  platform::CommandButton *Befehl29 = nullptr, *Befehl30 = nullptr;
  // The entry line of a value input: the entry box Text1(1), the default beside it, the prompt
  // and the "Enter" button beftool(0).
  platform::TextBox* Text1_1 = nullptr;
  platform::Label *Bezeichnung7 = nullptr, *toolb2 = nullptr;
  platform::CommandButton* beftool0 = nullptr;
  // The mirror button " Spiegeln" / " Anpassen" and the adapt label, the " Löschen" button
  // (beftool 3) and the roof-plan page Bild6.
  platform::CommandButton *Command10 = nullptr, *DeleteButton = nullptr;
  platform::Label* Bezeichnung33 = nullptr;
  platform::PictureBox* Bild6 = nullptr;
  // The element input page Bild5 with its panel stab_bild, which the member inputs of the profile
  // (by line, purlin kind) open: the kind combo cmbStab, "Linienzug", the boxes txtStab 0 to 10
  // (reached by index), the buttons "Höhe Ok", "Höhe Uk", "Alle" and the label Bezeichnung29.
  platform::PictureBox *Bild5 = nullptr, *stab_bild = nullptr;
  platform::ComboBox* cmbStab = nullptr;
  platform::CheckBox* chkLinienzug = nullptr;
  platform::TextBox* (*txtStab)(int16_t index) = nullptr;
  platform::CommandButton *cmdStab_ok = nullptr, *cmdStab_uk = nullptr, *cmdStab_Alle = nullptr;
  platform::Label* Bezeichnung29 = nullptr;
};

// The controls of the tool panel's chimney, trimmer and post area (Picture2) and the trimmer
// sketch Bild4. Every pointer may be null (no panel); lblG_ein and Check6 are reached by index.
struct ChimneyPanelControls {
  platform::Form* Window = nullptr;            // the tool panel Form1
  platform::PictureBox* Picture2 = nullptr;    // the area and its parameter sketch
  platform::PictureBox* Bild4 = nullptr;       // the trimmer picture
  platform::ComboBox* cmbPic2 = nullptr;       // chimney / rafter / tie / beam trimmer
  platform::CheckBox *chkS = nullptr, *chkRb = nullptr, *chkLb = nullptr, *chkSt = nullptr;
  platform::CheckBox* (*Check6)(int16_t index) = nullptr;  // "Mit Zapfen", "mit Schwalb."
  platform::Label* (*lblG_ein)(int16_t index) = nullptr;   // value labels 0 to 15 (loaded on demand)
  platform::Label* lblG_Enter = nullptr;       // caption of the field being asked
  platform::TextBox* Entry = nullptr;          // the entry box Text1(5)
  platform::CommandButton *cmdMess = nullptr, *cmdGZeichnen = nullptr, *cmdAs = nullptr;
};

namespace up {
// The tool panel's chimney, trimmer and post area.
inline ChimneyPanelControls (*ChimneyPanel)() = [] { return ChimneyPanelControls{}; };
// The tool panel's profile page (loading the panel when needed).
inline ProfilePanelControls (*ProfilePanel)() = [] { return ProfilePanelControls{}; };
// A key typed into the panel's entry box: the key (0 swallows it), the value in metres and the result
// (0 nothing taken, 1 Enter on an empty entry, 2 a value taken), with the soft and hard limits.
inline void (*LengthEntryKey)(int16_t& key, float& value, int32_t& result, float soft, float hard) =
    [](int16_t&, float&, int32_t& result, float, float) { result = 0; };
// Deletes the records of RecordList entries 1 to RecordList.Count (the plan editing's command).
inline void (*DeleteMarkedElements)() = [] {};
// Moves floor-plan record r with the rows first..last by the plan vector (dx, dy) (the plan
// editing's move of one record).
inline void (*MovePurlinOrOpening)(float dx, float dy, int32_t r, int32_t& first, int32_t& last, int32_t flag) =
    [](float, float, int32_t, int32_t&, int32_t&, int32_t) {};
// The member edit window "Bearbeiten" hidden (Form7.Hide).
inline void (*Form7Hide)() = [] {};
// The mode menu window set up for the mode now in force (frmMenü.menü_bild).
inline void (*SetUpModeMenu)() = [] {};
// The mode menu window shown (placed at its remembered position the first time) or hidden.
inline void (*ShowModeMenu)(bool shown) = [](bool) {};
// Opens the project data dialog ("Bauvorhaben") 2000 twips right of the main window's left edge;
// closing it enters the profile menu again.
inline void (*ShowProjectDataDialog)() = [] {};
}  // namespace up

}  // namespace vovida
