// The ceiling dialog `frmDecke` (modeless): the input values of ceiling elements (RoofPlanTool 26)
// and roof elements (27) — edge allowance, height of the top or bottom edge, beam direction, core
// and layer thicknesses, ceiling type — with the build-up sketch and the direction picture; it
// takes the floor plan's outline over as one ceiling, makes ceilings for all room modules and lays
// roof elements on roof faces. Outlines clicked into the floor plan while it is open go through
// CeilingOps operation 3.
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class frmDecke : public platform::Form {
 public:
  frmDecke();

  platform::Frame Frame1{this, "Frame1"};  // "Eingabe"
  platform::ControlArray<platform::OptionButton> Option1{&Frame1, "Option1"};
  platform::CommandButton Command1{this, "Command1"};  // "Grundriss übernehmen" / "Alle Raumzellen"
  platform::Frame Frame2{this, "Frame2"};              // "Zugabe am Rand"
  platform::Label Label1{&Frame2, "Label1"};
  platform::Frame Frame3{this, "Frame3"};  // the height
  platform::ControlArray<platform::OptionButton> Option3{&Frame3, "Option3"};
  platform::Frame Frame4{this, "Frame4"};  // "Ausführen"
  platform::ControlArray<platform::OptionButton> Option2{&Frame4, "Option2"};
  platform::CheckBox chKPunktweise{&Frame4, "chKPunktweise"};
  platform::CommandButton Command2{&Frame4, "Command2"};  // "Zeichnen"
  platform::Frame Frame5{this, "Frame5"};                 // "Balkenrichtung"
  platform::PictureBox Picture2{&Frame5, "Picture2"};     // the direction picture
  platform::Label Label5{&Frame5, "Label5"}, Label4{&Frame5, "Label4"};
  // 0 allowance, 1 height, 3 direction.
  platform::ControlArray<platform::TextBox> Text1{this, "Text1"};
  platform::PictureBox Picture1{this, "Picture1"};  // the build-up sketch
  platform::ComboBox Combo1{&Picture1, "Combo1"};   // the ceiling type
  platform::CommandButton Command3{&Picture1, "Command3"};  // "Deck.def." / "Dach.def"
  // 0 the core thickness, 1 to 10 the layer thicknesses (cm).
  platform::ControlArray<platform::TextBox> Text2{this, "Text2"};

  void Form_Load() override;
  void Form_KeyUp(int16_t& key, int16_t shift) override;
  void Option1_Click(int16_t i);
  void Option2_Click(int16_t i);
  void Option3_Click(int16_t i);
  void chKPunktweise_Click();
  void Combo1_Click();
  void Text1_Change(int16_t i);
  void Text1_GotFocus(int16_t i);
  void Text1_KeyUp(int16_t i, int16_t key);
  void Text2_Change(int16_t i);
  void Text2_GotFocus(int16_t i);
  void Picture2_MouseUp(float x, float y);
  void Command1_Click();  // the floor plan's outline, or all room modules
  void Command2_Click();  // roof elements on the chosen roof faces
  void Command3_Click();  // the build-up dialog

  bool Ceilings() const;     // the dialog serves ceilings (else roof elements)
  bool BottomEdge() const;   // "Unterkante" chosen
  int32_t InputKind() const;  // 0 point by point, 1 rectangle, 2 room module
  // Stores the choices (storey, edge, input kind) as one number in the tool's table column.
  void StoreChoice(int32_t units);

 private:
  double TypedLength(const std::string& text) const;
  std::string ShownLength(double metres) const;
  void LoadCeilingDefaults();
};

}  // namespace forms

inline platform::FormRef<forms::frmDecke> frmDecke;

// The roof-plan tools 26 (ceiling) and 27 (roof element) open the dialog at (0, top): a ceiling is
// refused in storey 0 of a house with more than one upper storey, a roof element outside the top
// storey (and storey 0); the dialog is loaded afresh for the tool. false when refused.
bool ShowCeilingDialog(float top);

// The ceiling dialog's operations by OpCode:
//   1  one dimension of the build-up sketch: OpArg1 its number n (1 to 11), OpArg2..OpArg5 the
//      dimension line, OpArg6/OpArg7 the left and top of box n, OpArg8 1 draw and fill the box,
//      2 highlight the dimension;
//   2  the direction picture for CeilingBeamDirection;
//   3  a click into the floor plan while the dialog is open (OpArg1 the picked record, OpArg2 the
//      event, 10 a click, OpArg3 the pick option, 1 a point, OpArg4/OpArg5 the point): an outline
//      corner, the rectangle's second corner, a room module, or the beam direction from a line;
//   4  the whole build-up sketch;
//   9  a ceiling from the closed outline in OutlineBuffer 1 to PointBuffer.Count (OpArg1 the
//      room-module value).
// Any other operation does nothing here.
void CeilingOps();

// Dimension n (1 to 11) of the build-up sketch through operation 1: mode 1 draws it and fills its
// box, 2 highlights it.
void DrawSketchDimension(int n, int mode);

// The sum that tells the turning sense of OutlineBuffer 1..n (negative: clockwise in the plan).
double OutlineTurnSum(int32_t n);

}  // namespace vovida
