#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform_test_support.h"

namespace vovida {
namespace {

namespace headless = platform::headless;

class TimerForm : public platform::Form {
 public:
  std::vector<std::string> log;
  platform::Timer Timer1{this, "Timer1"};
  platform::Timer Timer2{this, "Timer2"};
  platform::CommandButton cmdOK{this, "cmdOK"};
  TimerForm() : Form("TimerForm") {
    Timer1.SetInterval(10);
    Timer2.SetInterval(25);
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    Timer2.OnTimer = [this] { log.push_back("T2@" + std::to_string(platform::TickCount())); };
    cmdOK.OnClick = [this] { Hide(); };
  }
  void Timer1_Timer() {
    log.push_back("T1@" + std::to_string(platform::TickCount()));
    if (nested) platform::DoEvents();  // lets pending events run inside the handler
  }
  bool nested = false;
};

// A window held by a global form reference, as the program holds its windows.
platform::FormRef<TimerForm> GlobalTimerForm;

class TimersTest : public test::PlatformTest {
 protected:
  TimerForm f;
};

TEST_F(TimersTest, TimersFireOnTheVirtualClockInTimeOrderOnlyWhileLoadedAndEnabled) {
  headless::AdvanceClock(100);
  EXPECT_TRUE(f.log.empty()) << "the form is not loaded";
  f.Load();
  headless::AdvanceClock(30);
  EXPECT_EQ(f.log, (std::vector<std::string>{"T1@110", "T1@120", "T2@125", "T1@130"}));
  f.log.clear();
  f.Timer1.SetEnabled(false);
  headless::AdvanceClock(30);
  EXPECT_EQ(f.log, (std::vector<std::string>{"T2@150"}));
  f.log.clear();
  f.Timer1.SetEnabled(true);  // restarts its interval
  f.Timer2.SetInterval(0);    // an interval of 0 stops it
  headless::AdvanceClock(20);
  EXPECT_EQ(f.log, (std::vector<std::string>{"T1@170", "T1@180"}));
  f.log.clear();
  f.Unload();
  headless::AdvanceClock(100);
  EXPECT_TRUE(f.log.empty());
}

TEST_F(TimersTest, TimersKeepFiringInsideModalLoopsAndDoEvents) {
  TimerForm dialog;
  dialog.Timer1.SetEnabled(false);
  dialog.Timer2.SetEnabled(false);
  f.Load();
  headless::ExpectModal("TimerForm", [&](platform::Form& shown) {
    EXPECT_EQ(&shown, &dialog);
    headless::AdvanceClock(20);  // the user takes 20 ms to decide
    platform::input::Click(dialog.cmdOK);
  });
  dialog.Show(1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"T1@10", "T1@20"}));
  EXPECT_FALSE(dialog.Visible());

  // A loop that lets events run until a posted key event ends it.
  f.log.clear();
  bool keyHeld = true;
  headless::SetDoEventsClockStep(5);
  int passes = 0;
  headless::SetDoEventsHook([&] {
    if (++passes == 4) headless::Post([&] { keyHeld = false; });
  });
  while (keyHeld) platform::DoEvents();
  EXPECT_EQ(passes, 4);
  EXPECT_EQ(f.log, (std::vector<std::string>{"T2@25", "T1@30", "T1@40"}));
  EXPECT_EQ(platform::TickCount(), 40u);
}

TEST_F(TimersTest, ATimerDoesNotReenterItsOwnHandler) {
  f.Load();
  f.Timer2.SetEnabled(false);
  f.nested = true;
  headless::SetDoEventsClockStep(10);  // each DoEvents in the handler lets 10 ms pass
  headless::AdvanceClock(10);
  // The first tick's DoEvents moves the clock to 20: Timer1 is due but still busy, so that
  // tick is skipped.
  EXPECT_EQ(f.log.front(), "T1@10");
  EXPECT_EQ(f.log.size(), 1u);
  EXPECT_EQ(platform::TickCount(), 20u);
}

TEST_F(TimersTest, AModalFormTheScriptDoesNotExpectFails) {
  TimerForm dialog;
  EXPECT_THROW(dialog.Show(1), headless::UnexpectedDialog);
  EXPECT_EQ(headless::TakeFailures().size(), 1u);
  // A scripted answer that leaves the window open fails too.
  TimerForm other;
  headless::ExpectModal("TimerForm", [](platform::Form&) {});
  EXPECT_THROW(other.Show(1), headless::UnexpectedDialog);
  EXPECT_EQ(headless::TakeFailures().size(), 1u);
}

TEST_F(TimersTest, AGlobalWindowWithARunningTimerClosesCleanlyAtProgramEnd) {
  // The global windows are torn down after everything made later, the backend included; their
  // timers must still find it.
  EXPECT_EXIT(
      {
        GlobalTimerForm->Timer1.SetEnabled(true);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vovida
