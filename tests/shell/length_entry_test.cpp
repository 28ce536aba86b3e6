#include "shell/length_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "shell/tool_panel.h"
#include "state/interaction_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace headless = platform::headless;

// The tool panel's input box 0 with every typed character passed through the length entry, as the
// tools' key handling does (soft limit 30 m, hard limit 100 m like the line tool).
class LengthEntryTest : public test::ProgramTest {
 protected:
  float value = -1;
  int32_t result = -1;
  platform::TextBox* box = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    box = &Form1->Text1[0];
    box->OnKeyPress = [this](int16_t& k) { HandleLengthEntryKey(0, k, value, result, 30, 100); };
    ActiveInputIndex = 0;
  }
  void Unit(float code) { SettingsMatrix(9, 1) = code; }
  void Type(const std::string& text) { platform::input::Type(*box, text); }
  void Enter() {
    int16_t k = 13;
    HandleLengthEntryKey(0, k, value, result, 30, 100);
  }
};

TEST_F(LengthEntryTest, EnterTakesTheValueInTheDisplayUnitAndShowsItAsTyped) {
  struct Case {
    float unit;
    int32_t plain;
    const char* typed;
    float metres;
    const char* shown;
  } cases[] = {
      {1, 0, "2,5", 2.5f, "2.5"},      {2, 0, "12,5", 0.125f, "12.5"}, {3, 0, "1250", 1.25f, "1250"},
      {2, 1, "25", 25.0f, "25"},       {3, 1, "7", 7.0f, "7"},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    SetUp();
    Unit(c.unit);
    PlainNumberEntry = c.plain;
    Type(c.typed);
    Enter();
    EXPECT_EQ(result, 2) << c.typed;
    EXPECT_FLOAT_EQ(value, c.metres) << c.typed;
    EXPECT_EQ(box->Text(), c.shown) << c.typed;
    EXPECT_EQ(NumericEntryState, 0);
  }
}

TEST_F(LengthEntryTest, TheFilterTakesDigitsSeparatorsAndMinusUpToEightCharacters) {
  Type("1a2 ,3-x456789");
  EXPECT_EQ(box->Text(), "12.3-456");
  Enter();
  EXPECT_EQ(result, 2);
  EXPECT_FLOAT_EQ(value, 12.3f);  // the number read up to the minus
}

TEST_F(LengthEntryTest, EnterWithNothingTypedGivesResult1AndKeepsTheValue) {
  value = 7;
  Enter();
  EXPECT_EQ(result, 1);
  EXPECT_FLOAT_EQ(value, 7);
}

// The limits in metres: above the hard limit a warning refuses the value; beyond the soft limit a
// question asks, and Cancel refuses it; refusing empties the box.
TEST_F(LengthEntryTest, TheLimitsWarnAndAsk) {
  struct Case {
    const char* typed;
    int answer;          // the answer to a question, 0 for a warning
    const char* message;
    int32_t result;
  } cases[] = {
      {"120", platform::MbResultOk, "Eingabe > 100m", 0},
      {"40", platform::MbResultCancel, "Eingabe > 30m", 0},
      {"40", platform::MbResultOk, "Eingabe > 30m", 2},
      {"-40", platform::MbResultCancel, "Eingabe < -30m", 0},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    SetUp();
    headless::ExpectMsgBox(c.answer, c.message);
    Type(c.typed);
    Enter();
    EXPECT_EQ(result, c.result) << c.typed;
    if (c.result == 0) {
      EXPECT_EQ(box->Text(), "") << c.typed;
    }
  }
}

TEST_F(LengthEntryTest, FeetAndInchesTakeElevenCharactersAndBackspaceEdits) {
  Unit(0.5f);
  Type("10.11.15.5x");
  EXPECT_EQ(box->Text(), "10.11.15.5");
  int16_t back = 8;
  HandleLengthEntryKey(0, back, value, result, 30, 100);
  EXPECT_EQ(back, 8);  // Backspace passes to the box in every unit
  Type("12");
  EXPECT_EQ(box->Text(), "10.11.15.51");  // the twelfth character is swallowed
}

}  // namespace
}  // namespace vovida
