// The calculator `Rechner`: a small pocket calculator beside the drawing windows with the four
// basic operations, powers, sine, cosine, tangent, sign change and reciprocal, one memory, and a
// hand-over of its result into the tool panel's active input box.
#pragma once
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {

// The calculator's state that outlives its window: the state letter ("s" start, "i" entering,
// "f" a function applied, "o" an operator pressed, "=" equals pressed), the running result and
// the memory.
inline std::string CalculatorState = "s";
inline float CalculatorAccumulator = 0;
inline float CalculatorMemory = 0;

namespace forms {

class Rechner : public platform::Form {
 public:
  Rechner();

  platform::TextBox Opr{this, "Opr"};
  platform::ControlArray<platform::CommandButton> Nr{this, "Nr"};
  platform::CommandButton Dot{this, "Dot"}, Minus{this, "Minus"}, Clear{this, "Clear"}, Equal{this, "Equal"};
  // The operators "+", "-", "*", "/", "^" and the functions sin, cos, tan, "+/-", "1/x".
  platform::ControlArray<platform::CommandButton> Command2{this, "Command2"};
  platform::ControlArray<platform::CommandButton> Command1{this, "Command1"};
  // Memory "Speichern" (0) and "Abrufen" (1), and the hand-over.
  platform::ControlArray<platform::CommandButton> Spei{this, "Spei"};
  platform::CommandButton Übergabe{this, "Übergabe"};
  platform::Label Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"}, Accu{this, "Accu"};
  platform::Menu View{this, "View"};
  platform::Menu menVorr{&View, "menVorr"};
  platform::Menu menSpei{&View, "menSpei"};
  platform::Menu Help{this, "Help"};
  platform::Menu Over{&Help, "Over"};
  platform::Menu Input{&Help, "Input"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
  void Form_KeyUp(int16_t& KeyCode, int16_t Shift) override;
  void Nr_Click(int16_t index);
  void Dot_Click();
  void Minus_Click();
  void Clear_Click();
  void Equal_Click();
  void Command1_Click(int16_t index);
  void Command2_Click(int16_t index);
  void Spei_Click(int16_t index);
  void Übergabe_Click();
  void Opr_KeyPress(int16_t& KeyAscii);
  void menVorr_Click();
  void menSpei_Click();
  // The apply step: the applied operator with the entry's value on the result.
  void OprProcess();

  // Operator indices 0 "+", 1 "-", 2 "*", 3 "/", 4 "^", 5 none.
  int32_t PendingOperator = 5, AppliedOperator = 5, SavedLowOperator = -1;
  float SavedAccumulator = 0;
  // Clear while precedence applies ("Vorrang" ticked).
  bool PrecedenceOff = false;
  // Beeps (a refused key or operation), counted for the tests.
  int32_t Beeps = 0;

 private:
  void FocusEntry();
  void MoveOperatorButton(int32_t op, float left);
  void TakeBackHeldOperator();
};

}  // namespace forms

inline platform::FormRef<forms::Rechner> Rechner;

// Opens the calculator, taking the tool panel's active input box (or the measured length) as its
// entry and result.
void OpenCalculator();
// The calculator's memory, for the tool panel's key M.
float CalculatorMemoryValue();
// The hand-over value of v: rounded to 5 decimals (halves to even), for large values cut to 5
// decimals; never beyond the range of the arithmetic.
double CalculatorHandOverValue(double v);

void ResetCalculatorState();

}  // namespace vovida
