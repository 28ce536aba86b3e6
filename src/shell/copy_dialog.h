// The copy dialog `frmKopieren` ("Element kopieren"): the four orientation variants of the copied
// elements side by side to choose from, and the options of the copy: move by a typed length or
// place freely, rotate, mirror, delete the originals, the height and width factors and a new
// insertion point. It changes no model data; the copy command reads its settings.
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "state/copy_state.h"

namespace vovida {

// The copy's options (CopyRotate, CopyMirror, CopyDeleteOriginal) are in state/copy_state.h.
inline int16_t CopyVariant = 0;

namespace forms {

class frmKopieren : public platform::Form {
 public:
  frmKopieren();

  platform::PictureBox Picture1{this, "Picture1"};
  platform::ControlArray<platform::CheckBox> Check1{this, "Check1"};
  platform::CheckBox chkFrei{this, "chkFrei"}, chkVerschieben{this, "chkVerschieben"};
  platform::CommandButton cmdZeichnen{this, "cmdZeichnen"}, cmdAbsetz{this, "cmdAbsetz"};
  platform::CommandButton cmdM1{this, "cmdM1"}, cmdM2{this, "cmdM2"}, cmdM3{this, "cmdM3"};
  platform::TextBox txtZeichnen{this, "txtZeichnen"}, Text1{this, "Text1"}, Text2{this, "Text2"};
  platform::Label Label1{this, "Label1"}, Label2{this, "Label2"}, Label8{this, "Label8"}, lblAbsetz{this, "lblAbsetz"};
  platform::Frame Frame1{this, "Frame1"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
  void Form_KeyUp(int16_t& KeyCode, int16_t Shift) override;
  void Picture1_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
  void Check1_Click(int16_t index);
  void chkVerschieben_Click();
  void chkFrei_Click();
  void cmdZeichnen_Click();
  void cmdAbsetz_Click();
  void CopyVariantButton(int16_t target);
  void txtZeichnen_KeyPress(int16_t& KeyAscii);

  // Shows the controls for the current DimensionValueSlot (the "Verschieben" switch).
  void SetZeichen();
  // Focuses the control that takes the next input.
  void SetZeichenFocus();
  // Draws the four previews and the frame of the chosen one.
  void bib2_bilds();
  // Draws variant k into its quadrant.
  void kop_bild(int16_t k);

  // Raised while the window ticks its check boxes itself.
  bool SettingBoxes = false;
};

}  // namespace forms

inline platform::FormRef<forms::frmKopieren> frmKopieren;

// The quadrant of the preview picture at (x, y): 0 top left, 1 top right, 2 bottom left, 3 bottom right.
int16_t CopyVariantAt(float x, float y);

}  // namespace vovida
