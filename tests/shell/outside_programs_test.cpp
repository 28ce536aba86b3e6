// Outside programs that the menus start: by path and argument vector, never through a shell, and
// a message where the program does not exist here.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "base/param_block.h"
#include "model/system_helpers.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "shell/main_window.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "shell/shell_test_support.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;
namespace headless = platform::headless;
using test::ReadWholeFile;
using test::WriteWholeFile;

// Waits for a file that a started program writes; the program runs on its own.
bool WaitForFile(const fs::path& p) {
  for (int i = 0; i < 500 && !fs::exists(p); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return fs::exists(p);
}

// A small program that writes its arguments, one per line, into the file `out`.
void WriteEchoProgram(const fs::path& program, const fs::path& out) {
  WriteWholeFile(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.string() + "'\n");
  ::chmod(program.c_str(), 0755);
}

class OutsideProgramsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    sandbox_.reset();
  }
  std::unique_ptr<test::StartSandbox> sandbox_;
};

TEST_F(OutsideProgramsTest, ArgumentsReachTheProgramUnchanged) {
  const fs::path program = sandbox_->Root() / "echo args";
  const fs::path out = sandbox_->Root() / "args.txt";
  WriteEchoProgram(program, out);
  const std::vector<std::string> args = {"a b", "$(touch gotcha)", "; rm -rf x", "\"quoted\"", "*"};
  ASSERT_GT(platform::StartProgram(program.string(), args), 0);
  ASSERT_TRUE(WaitForFile(out));
  EXPECT_EQ(ReadWholeFile(out), "a b\n$(touch gotcha)\n; rm -rf x\n\"quoted\"\n*\n");
  EXPECT_FALSE(fs::exists("gotcha"));
  EXPECT_FALSE(fs::exists(sandbox_->Root() / "gotcha"));
}

TEST_F(OutsideProgramsTest, MissingOrNonExecutableProgramsAreNotStarted) {
  EXPECT_EQ(platform::StartProgram((sandbox_->Root() / "missing").string(), {}), 0);
  const fs::path plain = sandbox_->Root() / "plain.exe";
  WriteWholeFile(plain, "MZ");
  EXPECT_EQ(platform::StartProgram(plain.string(), {}), 0);
  EXPECT_EQ(platform::FindProgram("no-such-program-vovida"), "");
  EXPECT_NE(platform::FindProgram("sh"), "");
}

TEST_F(OutsideProgramsTest, RemoteSupportItemStartsTheProgramOrSaysItIsMissing) {
  test::Arguments a({});
  ASSERT_TRUE(RunProgramStart(a.Count(), a.Values()));
  forms::MDIForm1& main = *MDIForm1.IfLoaded();

  headless::ExpectMsgBox(platform::MbResultOk, "teamviewerqs_de.exe\" nicht gefunden");
  main.mnuTeamViewer.UserClick();
  EXPECT_EQ(headless::Shown().back().Title, "TeamViewer");
  EXPECT_EQ(ShelledProcessId, 0);

  // Present but not a program of this system.
  WriteWholeFile(sandbox_->UserFolder() / "teamviewerqs_de.exe", "MZ");
  headless::ExpectMsgBox(platform::MbResultOk, "kann auf diesem System nicht gestartet werden");
  main.mnuTeamViewer.UserClick();

  // A program of this system is started from the user data folder.
  const fs::path out = sandbox_->Root() / "started.txt";
  fs::remove(sandbox_->UserFolder() / "teamviewerqs_de.exe");
  WriteEchoProgram(sandbox_->UserFolder() / "teamviewerqs_de.exe", out);
  main.mnuTeamViewer.UserClick();
  EXPECT_GT(ShelledProcessId, 0);
  EXPECT_TRUE(WaitForFile(out));
}

TEST_F(OutsideProgramsTest, ASecondRunningCopyIsAskedAbout) {
  // Two running copies of a program of this name, each with a working set above 770 KB.
  const std::string name = "mainwin_copy_" + std::to_string(::getpid());
  const fs::path copy = sandbox_->Root() / name;
  fs::copy_file("/bin/sleep", copy);
  ProgramExecutableName = name + ".exe";
  std::vector<int> copies;
  for (int i = 0; i < 2; ++i) copies.push_back(platform::StartProgram(copy.string(), {"30"}));
  for (int pid : copies) ASSERT_GT(pid, 0);
  // Wait until both run as the program (no longer as the starting process).
  for (int i = 0; i < 500; ++i) {
    OpCode = 0;
    IsProcessRunning(ProgramExecutableName);
    if (OpCode >= 2) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GE(OpCode, 2);

  test::Arguments a({});
  headless::ExpectMsgBox(platform::MbResultCancel, "zweites Mal");
  EXPECT_FALSE(RunProgramStart(a.Count(), a.Values()));
  EXPECT_FALSE(MDIForm1.Loaded());
  EXPECT_EQ(headless::Shown().back().Title, "Korvane öffnen");
  EXPECT_EQ(headless::Shown().back().Flags, platform::MbOkCancel | platform::MbQuestion);

  headless::ExpectMsgBox(platform::MbResultOk, "zweites Mal");
  EXPECT_TRUE(RunProgramStart(a.Count(), a.Values()));
  EXPECT_TRUE(MDIForm1.Loaded());

  for (int pid : copies) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }
}

}  // namespace
}  // namespace vovida
