#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform_test_support.h"

namespace vovida {
namespace {

namespace input = platform::input;
using platform::LeftButton;
using platform::RightButton;

class InputForm : public platform::Form {
 public:
  std::vector<std::string> log;
  platform::PictureBox pic{this, "pic"};
  platform::TextBox txt{this, "txt"};
  platform::CommandButton cmdOK{this, "cmdOK"};
  platform::CommandButton cmdCancel{this, "cmdCancel"};
  bool swallowF1 = false;

  InputForm() : Form("InputForm") {
    cmdOK.SetDefault(true);
    cmdCancel.SetCancel(true);
    auto mouse = [this](const char* what) {
      return [this, what](int16_t b, int16_t s, float x, float y) {
        log.push_back(std::string(what) + ":" + std::to_string(b) + "," + std::to_string(s) + "," +
                      std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
      };
    };
    pic.OnMouseDown = mouse("Down");
    pic.OnMouseUp = mouse("Up");
    pic.OnMouseMove = mouse("Move");
    pic.OnClick = [this] { log.push_back("Click"); };
    pic.OnDblClick = [this] { log.push_back("DblClick"); };
    txt.OnKeyDown = [this](int16_t& k, int16_t s) { log.push_back("txt_KeyDown:" + std::to_string(k) + "," + std::to_string(s)); };
    txt.OnKeyUp = [this](int16_t& k, int16_t) { log.push_back("txt_KeyUp:" + std::to_string(k)); };
    txt.OnKeyPress = [this](int16_t& a) {
      log.push_back("txt_KeyPress:" + std::to_string(a));
      if (a == '#') a = 0;  // refused character
    };
    cmdOK.OnClick = [this] { log.push_back("cmdOK_Click"); };
    cmdCancel.OnClick = [this] { log.push_back("cmdCancel_Click"); };
  }
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override {
    log.push_back("Form_KeyDown:" + std::to_string(KeyCode));
    if (swallowF1 && KeyCode == platform::KeyF1) KeyCode = 0;
  }
};

class InputTest : public test::PlatformTest {
 protected:
  InputForm f;
  void SetUp() override {
    PlatformTest::SetUp();
    f.Load();
  }
};

TEST_F(InputTest, MouseEventsComeInTheOrderTheHandlersRelyOn) {
  // A release without its press (the press closed a dialog elsewhere) is dropped.
  input::MouseUp(f.pic, LeftButton, 0, 10, 20);
  EXPECT_TRUE(f.log.empty());

  input::MouseDown(f.pic, RightButton, platform::ShiftMask | platform::CtrlMask, 30, 45);
  input::MouseMove(f.pic, RightButton, 0, 31, 46);
  input::MouseUp(f.pic, RightButton, 0, 32, 47);
  EXPECT_EQ(f.log, (std::vector<std::string>{"Down:2,3,30,45", "Move:2,0,31,46", "Up:2,0,32,47", "Click"}));

  f.log.clear();
  input::DoubleClickFull(f.pic, LeftButton, 5, 5);
  EXPECT_EQ(f.log, (std::vector<std::string>{"Down:1,0,5,5", "Up:1,0,5,5", "Click", "DblClick", "Up:1,0,5,5"}));

  // A release of another button than the one pressed is dropped too.
  f.log.clear();
  input::MouseDown(f.pic, LeftButton, 0, 1, 1);
  input::MouseUp(f.pic, RightButton, 0, 1, 1);
  input::MouseUp(f.pic, LeftButton, 0, 1, 1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"Down:1,0,1,1", "Up:1,0,1,1", "Click"}));
}

TEST_F(InputTest, KeyPreviewGivesTheFormTheKeyFirstAndCanSwallowIt) {
  input::KeyDown(f.txt, platform::KeyF1, 0);
  EXPECT_EQ(f.log, (std::vector<std::string>{"txt_KeyDown:112,0"})) << "without KeyPreview the form sees nothing";

  f.SetKeyPreview(true);
  f.log.clear();
  input::KeyDown(f.txt, platform::KeyF1, platform::ShiftMask);
  EXPECT_EQ(f.log, (std::vector<std::string>{"Form_KeyDown:112", "txt_KeyDown:112,1"}));

  f.swallowF1 = true;
  f.log.clear();
  input::KeyDown(f.txt, platform::KeyF1, 0);
  EXPECT_EQ(f.log, (std::vector<std::string>{"Form_KeyDown:112"}));
}

TEST_F(InputTest, EnterAndEscapePressTheDefaultAndCancelButtons) {
  input::PressKey(f.txt, platform::KeyReturn);
  input::PressKey(f.txt, platform::KeyEscape);
  EXPECT_EQ(f.log, (std::vector<std::string>{"cmdOK_Click", "txt_KeyUp:13", "cmdCancel_Click", "txt_KeyUp:27"}));
  // A disabled default button is not pressed.
  f.cmdOK.SetEnabled(false);
  f.log.clear();
  input::KeyDown(f.txt, platform::KeyReturn, 0);
  EXPECT_EQ(f.log, (std::vector<std::string>{"txt_KeyDown:13,0"}));
}

TEST_F(InputTest, TypingKeepsMaxLengthAndRefusedCharacters) {
  f.txt.SetMaxLength(4);
  input::Type(f.txt, "ab#cdé");
  EXPECT_EQ(f.txt.Text(), "abcd") << "'#' refused by KeyPress, 'é' beyond MaxLength";
  // Typing replaces the selection, counted in characters.
  f.txt.SetText("äöü");
  f.txt.SetSelStart(1);
  f.txt.SetSelLength(1);
  input::Type(f.txt, "ß");
  EXPECT_EQ(f.txt.Text(), "äßü");
  EXPECT_EQ(f.txt.SelStart(), 2);
  input::PressKey(f.txt, platform::KeyBack);
  EXPECT_EQ(f.txt.Text(), "äü");
}

TEST_F(InputTest, DisabledControlsAndUnloadedFormsGetNoInput) {
  f.pic.SetEnabled(false);
  input::Click(f.pic);
  EXPECT_TRUE(f.log.empty());
  f.pic.SetEnabled(true);
  f.Unload();
  input::Click(f.pic);
  input::KeyDown(f.txt, platform::KeyA, 0);
  EXPECT_TRUE(f.log.empty());
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

TEST_F(InputTest, WheelEventsGoToTheMainWindowsHook) {
  std::vector<int> seen;
  platform::input::MouseWheel(120, 0, 5, 5);  // no hook: nothing happens
  platform::input::SetWheelHook([&](int delta, int16_t shift, int x, int y) {
    seen.insert(seen.end(), {delta, shift, x, y});
  });
  platform::input::MouseWheel(-240, platform::CtrlMask, 300, 200);
  EXPECT_EQ(seen, (std::vector<int>{-240, 2, 300, 200}));
  ResetProgramState();
  platform::input::MouseWheel(120, 0, 5, 5);
  EXPECT_EQ(seen.size(), 4u) << "the reset removes the hook";
}

}  // namespace
}  // namespace vovida
