#include "shell/angle_dialog.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class AngleDialogTest : public test::ProgramTest {
 protected:
  void Type(forms::Form3& f, const std::string& text) {
    platform::input::Type(f.Text1, text);
    platform::input::KeyPress(f.Text1, 13);
  }
};

TEST_F(AngleDialogTest, TypedAnglesBecomeDirections) {
  struct Case {
    int option;
    float before;
    int32_t tool;
    const char* typed;
    float angle;
  } cases[] = {
      {1, 0, 0, "135", -45}, {2, 0, 0, "135", 45},   {1, 0, 0, "-90", 90},     {1, 0, 0, "90", 90},
      {3, 30, 0, "20", 50},  {1, 0, 0, "12,5", 12.5f}, {1, 0, 229, "-180", 180}, {1, 0, 229, "135", 135},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    ToolAngle = c.before;
    if (c.tool == 229) {
      WindowMode = 2;
      ToolStep = 2;
      CurrentTool = 229;
    }
    OpenAngleDialog();
    forms::Form3& f = Form3.Get();
    EXPECT_EQ(PickPointPurpose, 1);
    platform::OptionButton* options[] = {&f.Option1, &f.Option2, &f.Option3};
    options[c.option - 1]->SetValue(true);
    Type(f, c.typed);
    EXPECT_FLOAT_EQ(ToolAngle, c.angle) << c.typed;
    EXPECT_FALSE(Form3.Loaded());
    EXPECT_EQ(PickPointPurpose, 0);
  }
}

TEST_F(AngleDialogTest, AnglesBeyond180AreRefusedAndTheWindowStays) {
  ToolAngle = 30;
  OpenAngleDialog();
  forms::Form3& f = Form3.Get();
  f.Option3.SetValue(true);
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Winkel größer 180");
  Type(f, "170");
  EXPECT_FLOAT_EQ(ToolAngle, 30);
  EXPECT_TRUE(Form3.Loaded());
  EXPECT_EQ(f.Text1.Text(), "");
  platform::input::Type(f.Text1, "123456789");
  EXPECT_EQ(f.Text1.Text(), "12345678");
  f.Befehl5_Click();
  EXPECT_FLOAT_EQ(ToolAngle, 45);
}

}  // namespace
}  // namespace vovida
