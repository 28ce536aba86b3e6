// The end-cut dialog `frmAbschnitt` ("Abschnitt") of the trim tool: the seven end-cut shapes as
// sketches of a member end with one value box per dimension, the options "winkelrecht zu" and
// "Ausführen" (at once or with the next trim), a preview of the chosen shape on the picked member's
// height, and the OK button that applies the cut or returns to the tool panel. The values live in
// EndCutKind and EndCutSettings (state/trim_state.h); the dialog keeps nothing of its own and
// closes as soon as another window gets the focus.
#pragma once
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class frmAbschnitt : public platform::Form {
 public:
  frmAbschnitt();

  platform::ControlArray<platform::OptionButton> Option2{this, "Option2"};
  platform::ControlArray<platform::TextBox> Text1{this, "Text1"};
  platform::Frame Frame1{this, "Frame1"}, Frame2{this, "Frame2"}, Frame3{this, "Frame3"};
  platform::ControlArray<platform::OptionButton> Option1{&Frame1, "Option1"};
  platform::ControlArray<platform::OptionButton> Option3{&Frame2, "Option3"};
  platform::TextBox Text2{&Frame3, "Text2"};
  platform::CheckBox Check1{&Frame3, "Check1"};
  platform::Label Label1{this, "Label1"};
  platform::PictureBox Picture1{this, "Picture1"};
  platform::CommandButton cmdOk{this, "cmdOk"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Option2_Click(int16_t index);
  void Option1_Click(int16_t index);
  void Option3_Click(int16_t index);
  void Check1_Click();
  void Text2_Change();
  void Text1_GotFocus(int16_t index);
  void Text1_Change(int16_t index);
  void Text1_KeyPress(int16_t index, int16_t& key);
  void cmdOk_Click();
  // The side view of the chosen shape on the picked member's height.
  void DrawPreview();
};

}  // namespace forms

inline platform::FormRef<forms::frmAbschnitt> frmAbschnitt;

// A number typed into one of the dialog's boxes: leading blanks removed, a decimal comma read as a
// point, the leading numeric part (0 without one).
double EndCutBoxNumber(const std::string& text);

// Opens the dialog without blocking at its place (top 1400, left 2700).
void ShowEndCutDialog();

// The sketch of the seven shapes on the dialog (op 1) and its length (2) and angle (3) dimensions;
// the trim panel of the tool window (11). Reached from TrimMemberEnds by its OpCode.
void EndCutDialogOps(int32_t code);

// A choice in the trim panel's target list Form1.Combo2: the trims read it from TrimTargetText and
// the box txtCombo shows it; in a 3D view a new plane sequence starts; " Abschnitte" opens the dialog.
void TrimTargetChosen();

// The trim panel of the tool window at the start of the trim tool (TrimMemberEnds 11): its option
// labels, pictogram and target list; opens the dialog for an immediate end cut.
void TrimPanelSetUp();

}  // namespace vovida
