#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "drawing/view_commands.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "shell/drawing_info.h"
#include "shell/info_dialogs.h"
#include "shell/main_window.h"
#include "shell/project_commands.h"
#include "shell/user_data_folder.h"
#include "shell_test_support.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace headless = platform::headless;
namespace input = platform::input;
namespace fs = std::filesystem;

class InfoDialogsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
    fs::create_directories(sandbox_->Root() / "data");
    DataFolder = (sandbox_->Root() / "data").string();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox_.reset();
  }
  fs::path List() const { return sandbox_->Root() / "data" / "Datoffen.txt"; }
  std::unique_ptr<test::StartSandbox> sandbox_;
};

// Saving the firm texts keeps the four recent projects in their places; a list that cannot be read
// is replaced by one with empty recent-file lines.
TEST_F(InfoDialogsTest, FirmTextsKeepTheRecentProjects) {
  test::WriteWholeFile(List(), "1\r\n/p/a.zim\r\n/p/b.zim\r\n/p/c.zim\r\n/p/d.zim\r\nalt\r\nalt\r\nalt\r\n/p\r\n");
  DefaultProjectFolder = "/projekte";
  FirmName = "Zimmerei Holz";
  forms::info2& w = info2.Get();
  w.Show();
  EXPECT_EQ(w.Caption(), UiText[1775]);
  EXPECT_EQ(w.Text1[0].Text(), "Zimmerei Holz");
  w.Text1[1].SetText("Gera");
  w.Text1[2].SetText("M. Muster");
  input::Click(w.Command1);
  EXPECT_FALSE(info2.Loaded());
  EXPECT_EQ(UserFirmTown, "Gera");
  EXPECT_EQ(test::ReadWholeFile(List()),
            "0\r\n/p/a.zim\r\n/p/b.zim\r\n/p/c.zim\r\n/p/d.zim\r\nZimmerei Holz\r\nGera\r\nM. Muster\r\n/projekte\r\n\r\n");

  fs::remove(List());  // a list that cannot be read
  info2.Get().Show();
  input::Click(info2->Command1);
  EXPECT_EQ(test::ReadWholeFile(List()), "0\r\n\r\n\r\n\r\n\r\nZimmerei Holz\r\nGera\r\nM. Muster\r\n/projekte\r\n\r\n");
}

// The news window shows the news file of the program folder, or says that it is missing.
TEST_F(InfoDialogsTest, NewsWindow) {
  ProgramFolder = sandbox_->Program().string();
  headless::ExpectMsgBox(platform::MbResultOk, UiText[1651]);
  frmNeues.Get().Show();
  EXPECT_EQ(frmNeues->Label2.Caption(), DataFolder);
  frmNeues->Unload();
  test::WriteWholeFile(sandbox_->Program() / NewsFileName, "Neu:\nDachfenster\n");
  frmNeues.Get().Show();
  EXPECT_EQ(frmNeues->Text1.Text(), "Neu:\r\nDachfenster\r\n");
  EXPECT_EQ(frmNeues->Caption(), UiText[1650]);
}

// The value input: Enter or OK hands the number on after the window has closed; closing only
// tells the input that the window is gone.
TEST_F(InfoDialogsTest, ValueInputHandsTheNumberOn) {
  struct Case {
    std::string typed;
    bool ok;
    float value;
  } cases[] = {{"2,5", false, 2.5f}, {"", true, 0}, {"  7.25", true, 7.25f}};
  for (const Case& c : cases) {
    CircleArcInputCalls.clear();
    InputDialogOpen = 1;
    forms::frmInput& w = frmInput.Get();
    w.Show();
    EXPECT_EQ(w.Command1[1].Caption(), UiText[79]);
    w.Text1.SetText(c.typed);
    if (c.ok) {
      input::Click(w.Command1[0]);
    } else {
      int16_t enter = 13;
      w.Text1_KeyUp(enter, 0);
    }
    EXPECT_FLOAT_EQ(OpArg3, c.value) << c.typed;
    EXPECT_EQ(CircleArcInputCalls, (std::vector<int32_t>{3, 2})) << c.typed;
    EXPECT_EQ(InputDialogOpen, 0);
    EXPECT_FALSE(frmInput.Loaded());
  }
  CircleArcInputCalls.clear();
  frmInput.Get().Show();
  input::Click(frmInput->Command1[1]);
  EXPECT_EQ(CircleArcInputCalls, (std::vector<int32_t>{3}));
}

// The drawing-info window shown from the menu keeps its place as home when it closes.
TEST_F(InfoDialogsTest, DrawingInfoRemembersItsPlace) {
  test::Arguments a({});
  ASSERT_TRUE(RunProgramStart(a.Count(), a.Values()));
  input::Click(MDIForm1->mnuBildname);
  EXPECT_TRUE(BildnameShownFromMenu);
  bildname->Move(1234, 567, bildname->Width(), bildname->Height());
  bildname->Unload();
  EXPECT_FLOAT_EQ(BildnameHomeLeft, 1234);
  EXPECT_FLOAT_EQ(BildnameHomeTop, 567);
  EXPECT_FALSE(BildnameShownFromMenu);
  input::Click(MDIForm1->mnuBildname);
  EXPECT_FLOAT_EQ(bildname->Left(), 1234);
  EXPECT_EQ(bildname->Caption(), UiText[12]);
}

}  // namespace
}  // namespace vovida
