// The pick dialog `frmAnklick` ("? Anklick "): the pick options (division points, distance from a
// line end, each on or for one click only) and, while the main window's "?" toggle is on, the list
// of the elements under an ambiguous click, from which the user chooses the one the running
// command receives.
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class frmAnklick : public platform::Form {
 public:
  frmAnklick();

  platform::Frame Frame1{this, "Frame1"};
  platform::Frame Frame2{this, "Frame2"};
  platform::ControlArray<platform::CheckBox> Check1{this, "Check1"};
  platform::ControlArray<platform::TextBox> Text1{this, "Text1"};
  platform::ControlArray<platform::CommandButton> Command2{this, "Command2"};
  platform::CommandButton Command3{this, "Command3"};
  platform::Label Label6{this, "Label6"}, Label4{this, "Label4"}, Label5{this, "Label5"}, Label7{this, "Label7"};
  // One row per candidate: button, description, face, layer, colour line, marker label.
  platform::ControlArray<platform::CommandButton> Command1{this, "Command1"};
  platform::ControlArray<platform::Label> Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"},
      Label8{this, "Label8"};
  platform::ControlArray<platform::LineControl> Line1{this, "Line1"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyUp(int16_t& KeyCode, int16_t Shift) override;
  void Check1_Click(int16_t index);
  void Text1_Change(int16_t index);
  void Command2_Click(int16_t index);
  void Command3_Click();
  // Chooses candidate row i (0-based row of the list).
  void Command1_Click(int16_t index);
  void RowHover(int16_t index);

  // Suppresses the check boxes' clicks while Load ticks them.
  bool Loading = false;
};

}  // namespace forms

inline platform::FormRef<forms::frmAnklick> frmAnklick;

// The description of a candidate row R for the list (a member's name and height, or the line kind)
// and the row whose layer and colour the list shows.
void CandidateDescription(int32_t R, std::string& text, int32_t& shownRow);
// Opens the dialog (unloaded and loaded again so that it lists the last pick's candidates) at the
// top left corner.
void ShowPickCandidates();
// The main window's "?" toggle: on (white on cyan) offers the candidate list at ambiguous clicks.
bool PickQueryOn();
void SetPickQuery(bool on);
void TogglePickQuery();

}  // namespace vovida
