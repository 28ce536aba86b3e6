#include "shell/calculator.h"

#include <cmath>

#include "base/number_text.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "drawing/gl_drawing_window.h"
#include "model/ui_text.h"
#include "platform/controls.h"
#include "shell/shortcuts.h"
#include "shell/tool_panel.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"

namespace vovida {
namespace calculator {

double EntryValue(const std::string& text) {
  return ReadLeadingNumber(NormalizeNumberText(std::string_view(text)));
}

std::string ResultText(float v) { return TextLTrim(StrTextSingle(v)); }

}  // namespace calculator

using namespace calculator;

double CalculatorHandOverValue(double v) {
  // Values of 20,000 and more in size are cut to 5 decimals, smaller ones rounded; both in double
  // precision, so that no size of value overflows.
  if (std::fabs(v) < 20000) return VbRound(v * 100000.0) / 100000.0;
  return VbFix(v * 100000.0) / 100000.0;
}

float CalculatorMemoryValue() { return CalculatorMemory; }

void OpenCalculator() {
  forms::Rechner& r = vovida::Rechner.Get();
  r.Show();
  forms::Form1* panel = vovida::Form1.IfLoaded();
  if (panel && panel->Text1.Exists(static_cast<int16_t>(ActiveInputIndex)) &&
      panel->Text1[static_cast<int16_t>(ActiveInputIndex)].Visible()) {
    const std::string text = NormalizeNumberText(std::string_view(panel->Text1[static_cast<int16_t>(ActiveInputIndex)].Text()));
    r.Opr.SetText(text);
    r.Opr.SetSelStart(static_cast<int32_t>(text.size()));
    CalculatorState = "=";
    CalculatorAccumulator = static_cast<float>(EntryValue(text));
  } else if (panel && panel->lblMl.Visible()) {
    const std::string text = TextLTrim(StrTextSingle(DimensionValue));
    r.Opr.SetText(text);
    CalculatorState = "=";
    CalculatorAccumulator = DimensionValue;
  }
}

namespace forms {

Rechner::Rechner() : Form("Rechner") {
  SetBorderStyle(4);
  SetCaption("Rechner");
  Move(0, 0, 3500, 4200);
  Opr.Move(100, 300, 3200, 300);
  Label2.Move(100, 60, 1500, 225);
  Label2.SetCaption("Eingabe");
  Label3.Move(1700, 60, 800, 225);
  Label3.SetCaption("Speicher");
  Accu.Move(2500, 60, 800, 225);
  Label1.Move(100, 3500, 1500, 225);
  Label1.SetCaption("Ergebnis");
  for (int16_t i = 0; i <= 9; ++i) {
    platform::CommandButton& b = Nr.Add(i);
    b.SetCaption(std::to_string(i));
    const int row = i == 0 ? 3 : 2 - (i - 1) / 3, col = i == 0 ? 0 : (i - 1) % 3;
    b.Move(100 + 500.0f * col, 800 + 450.0f * row, 450, 400);
  }
  Dot.SetCaption(",");
  Dot.Move(600, 2150, 450, 400);
  Minus.SetCaption("-");
  Minus.Move(1100, 2150, 450, 400);
  Clear.SetCaption("CE");
  Clear.Move(1700, 800, 700, 400);
  Equal.SetCaption("=");
  Equal.Move(1700, 2150, 700, 400);
  const char* ops[] = {"+", "-", "*", "/", "^"};
  for (int16_t i = 0; i <= 4; ++i) {
    platform::CommandButton& b = Command2.Add(i);
    b.SetCaption(ops[i]);
    b.Move(2640, 800 + 400.0f * i, 600, 380);
  }
  const char* fns[] = {"sin", "cos", "tan", "+/-", "1/x"};
  for (int16_t i = 0; i <= 4; ++i) {
    platform::CommandButton& b = Command1.Add(i);
    b.SetCaption(fns[i]);
    b.Move(100 + 640.0f * i, 2700, 600, 380);
  }
  Spei.Add(0).SetCaption("Speichern");
  Spei[0].Move(100, 3150, 1500, 330);
  Spei.Add(1).SetCaption("Abrufen");
  Spei[1].Move(1700, 3150, 1500, 330);
  Übergabe.SetCaption("Übergabe");
  Übergabe.Move(1700, 3500, 1500, 330);
  View.SetCaption("Ansicht");
  menVorr.SetCaption("Vorrang");
  menVorr.SetChecked(true);
  menSpei.SetCaption("Speicher");
  menSpei.SetChecked(true);
  Help.SetCaption("Hilfe");
  Over.SetCaption("Inhalt");
  Input.SetCaption("Info");
  Nr.Bind([this](platform::CommandButton& b, int16_t i) { b.OnClick = [this, i] { Nr_Click(i); }; });
  Command1.Bind([this](platform::CommandButton& b, int16_t i) { b.OnClick = [this, i] { Command1_Click(i); }; });
  Command2.Bind([this](platform::CommandButton& b, int16_t i) { b.OnClick = [this, i] { Command2_Click(i); }; });
  Spei.Bind([this](platform::CommandButton& b, int16_t i) { b.OnClick = [this, i] { Spei_Click(i); }; });
  Dot.OnClick = [this] { Dot_Click(); };
  Minus.OnClick = [this] { Minus_Click(); };
  Clear.OnClick = [this] { Clear_Click(); };
  Equal.OnClick = [this] { Equal_Click(); };
  Übergabe.OnClick = [this] { Übergabe_Click(); };
  Opr.OnKeyPress = [this](int16_t& k) { Opr_KeyPress(k); };
  menVorr.OnClick = [this] { menVorr_Click(); };
  menSpei.OnClick = [this] { menSpei_Click(); };
}

void Rechner::Form_Load() {
  if (DialogOpenFlag != 0) return;
  ApplyColourScheme(*this);
  const struct {
    platform::Control* c;
    int n;
  } texts[] = {{&Spei[1], 1912}, {&Spei[0], 1913}, {&Übergabe, 1914}, {&Label2, 1915}, {&Label3, 1916}, {&Label1, 1917}};
  for (const auto& t : texts) {
    if (UiText[t.n].empty()) continue;
    if (t.c->Kind() == platform::ControlKind::Label) static_cast<platform::Label*>(t.c)->SetCaption(UiText[t.n]);
    else static_cast<platform::CommandButton*>(t.c)->SetCaption(UiText[t.n]);
  }
  if (!UiText[1911].empty()) SetCaption(UiText[1911]);
  for (auto [m, n] : {std::pair{&View, 1918}, {&menVorr, 1919}, {&menSpei, 1920}, {&Help, 1921}, {&Over, 1922}})
    if (!UiText[n].empty()) m->SetCaption(UiText[n]);
}

void Rechner::Form_Activate() {
  SetKeyPreview(true);
  Accu.SetCaption(ResultText(CalculatorMemory));
  FocusEntry();
}

void Rechner::Form_Deactivate() { Hide(); }

void Rechner::Form_KeyDown(int16_t& KeyCode, int16_t Shift) { GlKeyDown(KeyCode); }

void Rechner::Form_KeyUp(int16_t& KeyCode, int16_t Shift) {
  GlKeyUp(KeyCode);
  k_pre(KeyCode, Shift);
}

void Rechner::FocusEntry() {
  Opr.SetSelStart(static_cast<int32_t>(Opr.Text().size()));
  if (Opr.Visible() && Live()) Opr.SetFocus();
}

void Rechner::MoveOperatorButton(int32_t op, float left) {
  if (op >= 0 && op < 5) Command2[static_cast<int16_t>(op)].SetLeft(left);
}

void Rechner::OprProcess() {
  MoveOperatorButton(AppliedOperator, 2640);
  MoveOperatorButton(PendingOperator, 2500);
  if (Opr.Text().empty()) return;
  const double v = EntryValue(Opr.Text());
  double r = CalculatorAccumulator;
  switch (AppliedOperator) {
    case 0: r += v; break;
    case 1: r -= v; break;
    case 2: r *= v; break;
    case 3:
      if (v == 0) ++Beeps;
      else r /= v;
      break;
    case 4: r = std::pow(r, v); break;
    default: r = v; break;
  }
  CalculatorAccumulator = static_cast<float>(r);
  Opr.SetText(ResultText(CalculatorAccumulator));
  FocusEntry();
}

void Rechner::TakeBackHeldOperator() {
  OprProcess();
  AppliedOperator = SavedLowOperator;
  SavedLowOperator = -1;
  CalculatorAccumulator = SavedAccumulator;
}

void Rechner::Nr_Click(int16_t index) {
  const std::string digit = std::to_string(index);
  if (CalculatorState != "i") {
    CalculatorState = "i";
    Opr.SetText(digit);
  } else {
    Opr.SetText(Opr.Text() + digit);
  }
  FocusEntry();
}

void Rechner::Dot_Click() {
  if (CalculatorState != "i") {
    CalculatorState = "i";
    Opr.SetText(".");
  } else {
    Opr.SetText(Opr.Text() + ".");
  }
  FocusEntry();
}

void Rechner::Minus_Click() {
  if (CalculatorState != "i") {
    CalculatorState = "i";
    Opr.SetText("-");
  } else if (Opr.Text().empty() || Opr.Text()[0] != '-') {
    Opr.SetText("-" + Opr.Text());
  }
  FocusEntry();
}

void Rechner::Clear_Click() {
  for (int16_t i = 0; i <= 4; ++i) Command2[i].SetLeft(2640);
  CalculatorState = "s";
  PendingOperator = 5;
  SavedLowOperator = -1;
  Opr.SetText("");
}

void Rechner::Command2_Click(int16_t op) {
  std::string state = CalculatorState == "f" ? "i" : CalculatorState;
  if (state == "i") {
    if (!PrecedenceOff && (op == 2 || op == 3 || op == 4) && SavedLowOperator < 0) {
      SavedLowOperator = PendingOperator;
      PendingOperator = 5;
      SavedAccumulator = CalculatorAccumulator;
    }
    CalculatorState = "o";
    AppliedOperator = PendingOperator;
    PendingOperator = op;
    if (!PrecedenceOff && (op == 0 || op == 1) && SavedLowOperator >= 0) TakeBackHeldOperator();
    OprProcess();
  } else if (state == "s") {
    ++Beeps;
  } else {
    CalculatorState = "o";
    MoveOperatorButton(PendingOperator, 2640);
    MoveOperatorButton(op, 2500);
    PendingOperator = op;
  }
}

void Rechner::Equal_Click() {
  const std::string state = CalculatorState == "f" ? "i" : CalculatorState;
  if (state == "i") {
    CalculatorState = "=";
    AppliedOperator = PendingOperator;
    PendingOperator = 5;
    if (!PrecedenceOff && SavedLowOperator >= 0) TakeBackHeldOperator();
    OprProcess();
  } else if (state == "o") {
    CalculatorState = "=";
    MoveOperatorButton(PendingOperator, 2640);
    PendingOperator = 5;
    if (SavedLowOperator >= 0) {
      AppliedOperator = SavedLowOperator;
      SavedLowOperator = -1;
      CalculatorAccumulator = SavedAccumulator;
      OprProcess();
    }
  } else {
    ++Beeps;
  }
}

void Rechner::Command1_Click(int16_t index) {
  if (CalculatorState == "s") return;
  if (CalculatorState == "i") CalculatorState = "f";
  double x = EntryValue(Opr.Text());
  const double pi = 3.14159265358979;
  switch (index) {
    case 0: x = std::sin(x * pi / 180); break;
    case 1: x = std::cos(x * pi / 180); break;
    case 2: x = std::tan(x * pi / 180); break;
    case 3: x = -x; break;
    case 4:
      if (x == 0) ++Beeps;
      else x = 1 / x;
      break;
    default: break;
  }
  Opr.SetText(TextLTrim(StrText(x)));
  FocusEntry();
}

void Rechner::Spei_Click(int16_t index) {
  if (index == 0) {
    Accu.SetCaption(Opr.Text());
    CalculatorMemory = static_cast<float>(EntryValue(Opr.Text()));
  } else {
    Opr.SetText(Accu.Caption());
    CalculatorState = "i";
  }
  FocusEntry();
}

void Rechner::Übergabe_Click() {
  const double v = EntryValue(Opr.Text());
  if (v != 0) {
    InputValue = static_cast<float>(CalculatorHandOverValue(v));
    forms::Form1& panel = vovida::Form1.Get();
    const int16_t i = static_cast<int16_t>(ActiveInputIndex);
    if (panel.Text1.Exists(i)) {
      platform::TextBox& box = panel.Text1[i];
      box.SetText(NormalizeNumberText(std::string_view(TextLTrim(StrTextSingle(InputValue)))));
      NumericEntryState = 1;
      box.SetSelStart(static_cast<int32_t>(box.Text().size()));
      if (box.Visible() && box.GetForm().Visible()) box.SetFocus();
    }
  }
  Hide();
}

void Rechner::Opr_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 8) return;
  if (KeyAscii == ',') KeyAscii = '.';
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  if (KeyAscii != '.' && !digit) {
    const int16_t k = KeyAscii;
    KeyAscii = 0;
    switch (k) {
      case '+': Command2_Click(0); break;
      case '-': Command2_Click(1); break;
      case '*': Command2_Click(2); break;
      case '/': Command2_Click(3); break;
      case '^': Command2_Click(4); break;
      case 13: Equal_Click(); break;
      case 's': Command1_Click(0); break;
      case 'c': Command1_Click(1); break;
      case 't': Command1_Click(2); break;
      case 'n': Command1_Click(3); break;
      case 'k': Command1_Click(4); break;
      case 0xFC: Übergabe_Click(); break;
      case 'l': Clear_Click(); break;
      default: ++Beeps; break;
    }
    return;
  }
  if (CalculatorState != "i") {
    CalculatorState = "i";
    Opr.SetText("");
  }
}

// The tick of "Vorrang" shows whether precedence applies, on every click.
void Rechner::menVorr_Click() {
  menVorr.SetChecked(!menVorr.Checked());
  PrecedenceOff = !menVorr.Checked();
}

void Rechner::menSpei_Click() {
  menSpei.SetChecked(!menSpei.Checked());
  Accu.SetVisible(menSpei.Checked());
  Label3.SetVisible(menSpei.Checked());
}

}  // namespace forms

void ResetCalculatorState() {
  CalculatorState = "s";
  CalculatorAccumulator = 0;
  CalculatorMemory = 0;
}

}  // namespace vovida
