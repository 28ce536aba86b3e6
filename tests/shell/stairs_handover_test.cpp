#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "model/element_table.h"
#include "model/library_record.h"
#include "model/settings_loader.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "shell/main_window.h"
#include "shell_test_support.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace headless = platform::headless;
namespace fs = std::filesystem;

// The stairs hand-over into a staircase folder of the test; the staircase program is a small
// script that notes its arguments.
class StairsHandOverTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
    test::Arguments a({});
    ASSERT_TRUE(RunProgramStart(a.Count(), a.Values()));
    folder_ = sandbox_->Root() / "Trevanto mit Leerzeichen; echo x";
    fs::create_directories(folder_);
    SettingStrings[1] = folder_.string();
    MDIForm1->mnuTreppe.SetVisible(true);  // as the master data show it with the folder set
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox_.reset();
  }
  void InstallProgram() {
    const fs::path p = folder_ / "vovida.exe";
    test::WriteWholeFile(p, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/gestartet\"\n");
    ::chmod(p.c_str(), 0755);
  }
  void Click() { platform::input::Click(MDIForm1->mnuTreppe); }
  static LibraryRecord RecordAt(const std::string& bytes, int n) {
    LibraryRecord r;
    const size_t at = static_cast<size_t>(n - 1) * LibraryRecordSize;
    if (bytes.size() >= at + LibraryRecordSize) {
      std::memcpy(&r.F1, bytes.data() + at, 28);
      std::memcpy(&r.I1, bytes.data() + at + 28, 16);
    }
    return r;
  }
  std::unique_ptr<test::StartSandbox> sandbox_;
  fs::path folder_;
};

// Without the program in its folder, or outside the floor plan, nothing is written.
TEST_F(StairsHandOverTest, RefusedWithoutTheProgramOrOutsideTheFloorPlan) {
  headless::ExpectMsgBox(platform::MbResultOk, "vovida.exe wurde im angegeben Unterverzeichnis nicht gefunden");
  Click();
  InstallProgram();
  CurrentOverlay = 5;
  headless::ExpectMsgBox(platform::MbResultOk, UiText[2100]);
  Click();
  ASSERT_FALSE(headless::Shown().empty());
  EXPECT_EQ(headless::Shown().back().Title, "Treppe in Trevanto");
  EXPECT_FALSE(fs::exists(folder_ / "Zbiblio2.lib"));
  EXPECT_FALSE(fs::exists(folder_ / "gestartet"));
}

// The hand-over file holds the placed view's rows with the storey heights in the second entry and
// the end mark on the last; the model is as before; the program gets "-a" as its one argument,
// whatever the folder's name holds; no staging file is left behind.
TEST_F(StairsHandOverTest, WritesTheFileAndStartsTheProgram) {
  InstallProgram();
  CurrentOverlay = 2;
  for (int i = 0; i < 4; ++i) AppendRecord(0, 0, static_cast<float>(i), 0, static_cast<float>(i) + 1, 1, 0, 8, 200, 1);
  const int32_t count = ElementTable.Count;
  Click();
  EXPECT_EQ(ElementTable.Count, count);
  const std::string bytes = test::ReadWholeFile(folder_ / "Zbiblio2.lib");
  ASSERT_GE(bytes.size(), 2 * LibraryRecordSize);
  const LibraryRecord head = RecordAt(bytes, 1), first = RecordAt(bytes, 2);
  ASSERT_GE(head.I3, 1);
  EXPECT_EQ(first.I2, 277);  // the view placement row
  EXPECT_EQ(RecordAt(bytes, 1 + head.I3).I6, 3);
  // The program runs on by itself: its note comes a moment later.
  for (int i = 0; i < 500 && test::ReadWholeFile(folder_ / "gestartet").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(test::ReadWholeFile(folder_ / "gestartet"), "-a|");
  for (const auto& e : fs::directory_iterator(folder_))
    EXPECT_TRUE(e.path().filename() == "vovida.exe" || e.path().filename() == "Zbiblio2.lib" ||
                e.path().filename() == "gestartet")
        << e.path();
}

}  // namespace
}  // namespace vovida
