#include "shell/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/input.h"
#include "shell/tool_panel.h"
#include "state/interaction_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class CalculatorTest : public test::ProgramTest {
 protected:
  forms::Rechner* r = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    r = &Rechner.Get();
  }
  // Keys typed into the entry: digits, "+-*/^", "=" for Enter, letters for the functions.
  void Keys(const std::string& keys) {
    for (char c : keys) platform::input::KeyPress(r->Opr, static_cast<int16_t>(c == '=' ? 13 : c));
  }
  double Entry() const { return std::stod(r->Opr.Text()); }
};

TEST_F(CalculatorTest, OperatorsFollowThePrecedenceSwitch) {
  struct Case {
    const char* keys;
    double withPrecedence, without;
  } cases[] = {
      {"1+2*3=", 7, 9},
      {"2*3+4=", 10, 10},
      {"2+3*4=", 14, 20},
      {"9**=", 9, 9},
      {"2^3=", 8, 8},
  };
  for (const Case& c : cases) {
    for (bool precedence : {true, false}) {
      ResetProgramState();
      SetUp();
      if (!precedence) r->menVorr_Click();
      EXPECT_EQ(r->menVorr.Checked(), precedence);
      Keys(c.keys);
      EXPECT_DOUBLE_EQ(Entry(), precedence ? c.withPrecedence : c.without) << c.keys << " " << precedence;
    }
  }
}

TEST_F(CalculatorTest, FunctionsTakeDegreesAndRefusalsBeep) {
  Keys("30s");
  EXPECT_NEAR(Entry(), 0.5, 1e-12);
  r->Clear_Click();
  Keys("45t");
  EXPECT_NEAR(Entry(), 1, 1e-9);
  r->Clear_Click();
  Keys("0k");
  EXPECT_EQ(r->Beeps, 1);  // 1/0 keeps the entry
  r->Clear_Click();
  Keys("+");
  EXPECT_EQ(r->Beeps, 2);  // an operator right after "CE"
  Keys("3,5");
  EXPECT_EQ(r->Opr.Text(), "3.5");
}

// The hand-over rounds to 5 decimals below 20,000 in size and cuts to 5 decimals above, in both
// directions and without overflow for large negative values.
TEST_F(CalculatorTest, TheHandOverRoundsOrCutsToFiveDecimals) {
  struct Case {
    double v, expected;
  } cases[] = {
      {1.234567, 1.23457}, {25000.123456, 25000.12345}, {-1.234567, -1.23457}, {-25000.123459, -25000.12345},
      {-1e9, -1e9},
  };
  for (const Case& c : cases) EXPECT_NEAR(CalculatorHandOverValue(c.v), c.expected, 1e-9) << c.v;

  ActiveInputIndex = 0;
  Keys("1.234567");
  r->Übergabe_Click();
  EXPECT_FLOAT_EQ(InputValue, 1.23457f);
  EXPECT_EQ(Form1->Text1[0].Text(), "1.23457");
  EXPECT_EQ(NumericEntryState, 1);
}

}  // namespace
}  // namespace vovida
