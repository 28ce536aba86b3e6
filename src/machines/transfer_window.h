// The machine transfer window `frmMasch`: the modeless dialog from which members (all packages, one
// package, the current cutting class) or whole walls, ceilings and roof elements are sent to the
// joinery machine. It keeps its choices in MachineTransferOptions and a few shared values, which the
// Start commands, the transfer drivers, the converters and the machine file writers read; the
// window itself converts nothing.
#pragma once
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class frmMasch : public platform::Form {
 public:
  frmMasch();

  platform::Label Label1{this, "Label1"};  // "Übergabe an"
  platform::Label Label2{this, "Label2"};  // the machine's name
  platform::Label Label4{this, "Label4"};  // "Kopfzeile"
  // Text1(0) the head line that the file writers put into the machine file; Text1(1) (in Frame1)
  // the ridge cut-back in mm.
  platform::ControlArray<platform::TextBox> Text1{this, "Text1"};
  platform::ComboBox Combo2{this, "Combo2"};  // after the transfer: open, save and open, nothing
  platform::CheckBox Check2{this, "Check2"};  // "Skizze"
  platform::CommandButton Command1{this, "Command1"};  // "Start" of the list and quick-menu openers

  platform::PictureBox Picture1{this, "Picture1"};  // "Bitte Warten," while a transfer works
  platform::Label Label7{&Picture1, "Label7"};
  platform::Label Label8{&Picture1, "Label8"};
  platform::Label Label9{&Picture1, "Label9"};  // the package or element in work

  platform::PictureBox Picture4{this, "Picture4"};  // "Geänderte Wände"
  platform::Label Label14{&Picture4, "Label14"};
  platform::TextBox RichTextBox1{&Picture4, "RichTextBox1"};
  platform::CommandButton Command11{&Picture4, "Command11"};

  platform::Frame Frame1{this, "Frame1"};  // "Einstellungen"
  platform::Label Label5{&Frame1, "Label5"};
  platform::Label Label6{&Frame1, "Label6"};
  platform::Frame Frame2{this, "Frame2"};  // aggregates of the list machines
  platform::Label Label12{&Frame2, "Label12"};
  platform::Label Label13{&Frame2, "Label13"};
  platform::Frame Frame3{this, "Frame3"};  // aggregates of the code-file machines
  // Check1(0) to (22), each in the frame of its topic.
  platform::ControlArray<platform::CheckBox> Check1{this, "Check1"};

  platform::Frame Frame4{this, "Frame4"};  // "Auswahl"
  platform::ControlArray<platform::OptionButton> Option1{&Frame4, "Option1"};
  platform::ComboBox Combo1{&Frame4, "Combo1"};  // the packages in use
  platform::ComboBox Combo3{&Frame4, "Combo3"};  // the sixteen cutting classes
  platform::CheckBox Check4{&Frame4, "Check4"};  // "Mit nächsten 10er anfangen"
  platform::ControlArray<platform::CheckBox> Check5{&Frame4, "Check5"};
  platform::CheckBox Check7{&Frame4, "Check7"};  // "Ohne Pakete 15,'Rest'"
  platform::CommandButton Command2{&Frame4, "Command2"};  // "Start" of the main menu
  platform::CommandButton Command3{&Frame4, "Command3"};  // "Varnonen Positionsnummern"

  platform::Frame Frame5{this, "Frame5"};  // "Holzliste"
  platform::CheckBox Check3{&Frame5, "Check3"};  // take over the position numbers
  platform::CheckBox Check6{&Frame5, "Check6"};  // "Wandriegel in Holzliste"
  platform::Label Label10{&Frame5, "Label10"};
  platform::Label Label11{&Frame5, "Label11"};
  platform::TextBox Text2{&Frame5, "Text2"};  // the position number to find
  platform::ControlArray<platform::CommandButton> Command4{&Frame5, "Command4"};  // "+" and "-"

  // Set by the first change of Text2; until then the window closes when it loses the focus.
  bool KeepOpen = false;
  // True while the load sets the controls (the ridge cut-back box then keeps the remembered value).
  bool Loading = false;

  void Form_Load() override;
  void Form_Deactivate() override;

  void Check1_Click(int16_t Index);
  void Check2_Click();
  void Check3_Click();
  void Check4_Click();
  void Check5_Click(int16_t Index);
  void Check6_Click();
  void Check7_Click();
  void Combo1_Click();
  void Combo2_Click();
  void Combo3_Click();
  void Option1_Click(int16_t Index);
  void Text1_Change(int16_t Index);
  void Text2_Change();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click(int16_t Index);
  void Command11_Click();

  // The head line that the selection gives (load step and option click); empty for "keep".
  std::string SelectionHeadLine(int32_t selection);
  // Check1(14) shown by the selection and the caption.
  void ShowKeepNumbersBox();
  // The package list of the main-menu opener: PackageInUse from the floor plan, Combo1 filled.
  void FillPackageList();
};

}  // namespace forms

inline platform::FormRef<forms::frmMasch> frmMasch;

// Who opens the window: the main menu "Maschinenübergabe", the list window's machine button or
// the quick menu's machine button. Each checks the machine type first (message 802 and nothing
// opened for an unknown type), closes an open window, places and titles it and shows it.
enum class MachineWindowOpener { MainMenu, ListWindow, QuickMenu };
void OpenMachineTransferWindow(MachineWindowOpener opener);

// The storey name of the head line ("Eg/Dg ", "DG ", "Erdgeschoss", ...).
std::string MachineStoreyName(int32_t storey);

// The program start after a transfer: the machine program of the machine type with the written
// file when its folder is set and MachineTransferOptions 23 is at most `limit`. Returns the
// process id, 0 when nothing was started.
int StartMachineProgram(int32_t limit);

}  // namespace vovida
