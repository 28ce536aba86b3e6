// The cutting-class and package dialog `frmSortier`: the user names the 16 cutting classes or the
// 16 packages, picks the current one and assigns members to it by kind (the "Hinzufügen" buttons)
// or by clicking them in the floor plan (window mode 29); in class mode the planing of the class is
// set in the same window. The caption tells the mode: UiText 1697 "Schnittklasse" or 1740
// "Paketierung".
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class frmSortier : public platform::Form {
 public:
  frmSortier();

  platform::ControlArray<platform::OptionButton> Option1{this, "Option1"};  // one per option row
  platform::ControlArray<platform::TextBox> Text2{this, "Text2"};           // the names

  platform::Frame Frame2{this, "Frame2"};  // "Hinzufügen": assignment by member kind
  platform::ControlArray<platform::CommandButton> Command1{&Frame2, "Command1"};
  platform::OptionButton optSicht{&Frame2, "optSicht"};
  platform::OptionButton optAlle{&Frame2, "optAlle"};
  platform::CheckBox Check3{&Frame2, "Check3"};

  platform::Frame Frame1{this, "Frame1"};  // what a click in the floor plan assigns
  platform::OptionButton Option2{&Frame1, "Option2"};    // "Dachfläche"
  platform::OptionButton Option19{&Frame1, "Option19"};  // "Element"
  platform::OptionButton Option18{&Frame1, "Option18"};  // "Elementgruppe"

  platform::Frame Frame3{this, "Frame3"};  // planing of the current class
  platform::ControlArray<platform::CheckBox> Check1{&Frame3, "Check1"};
  platform::TextBox Text1{&Frame3, "Text1"};
  platform::CommandButton cmdAkm{&Frame3, "cmdAkm"};
  platform::CommandButton cmdLinie{&Frame3, "cmdLinie"};
  platform::CommandButton cmdNicht{&Frame3, "cmdNicht"};
  platform::CommandButton cmdGanz{&Frame3, "cmdGanz"};
  platform::CommandButton Command2{&Frame3, "Command2"};
  platform::Label Label1{&Frame3, "Label1"};
  platform::Shape Shape1{&Frame3, "Shape1"};
  platform::LineControl Line1{&Frame3, "Line1"};
  platform::LineControl Line2{&Frame3, "Line2"};
  platform::LineControl Line3{&Frame3, "Line3"};
  platform::LineControl Line4{&Frame3, "Line4"};

  platform::CommandButton cmdhobelnn{this, "cmdhobelnn"};
  platform::Frame Frame4{this, "Frame4"};
  platform::CheckBox Check2{&Frame4, "Check2"};  // "in Holzliste anzeigen"
  platform::CheckBox Check4{this, "Check4"};     // "Nur sichtbare"

  platform::PictureBox Picture1{this, "Picture1"};  // the name-save panel
  platform::CommandButton Command4{&Picture1, "Command4"};
  platform::CommandButton Command5{&Picture1, "Command5"};
  platform::CommandButton Command3{&Picture1, "Command3"};
  platform::Label Label2{&Picture1, "Label2"};
  platform::Label Label3{&Picture1, "Label3"};

  // 0 while the activation runs, 1 otherwise.
  int16_t ActivationDone = 1;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int16_t& Cancel) override;
  void Form_KeyUp(int16_t& KeyCode, int16_t Shift) override;
  void Option1_Click(int16_t Index);
  void Text2_Change(int16_t Index);
  void Text2_Click(int16_t Index);
  void Text2_GotFocus(int16_t Index);
  void Text2_LostFocus(int16_t Index);
  void Command1_Click(int16_t Index);
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Check1_Click(int16_t Index);
  void Check2_Click();
  void Check4_Click();
  void cmdhobelnn_Click();
  void cmdGanz_Click();
  void cmdNicht_Click();
  void cmdAkm_Click();
  void cmdLinie_Click();
  void Command2_Click();

  // Package mode (the caption is UiText 1740).
  bool PackageMode() const;
};

}  // namespace forms

inline platform::FormRef<forms::frmSortier> frmSortier;

// What the menu commands "Schnittklasse" and "Pakete" do with the dialog after they ended the
// running command and set PathBuffer, WindowMode 29 and WorkLong5 = 0: the planing outline ends,
// the dialog is placed where it was last closed, set up for its mode and shown, and "Element" is
// selected.
void ShowClassDialog(bool packages);

// Recounts the classes (or packages) in use, greys the dialog's rows that are not, and outlines
// the members of the current class or package, and their planed parts, in the active drawing
// window with highlight segments.
void RefreshCuttingClassDialog(int32_t unused = 0);

}  // namespace vovida
