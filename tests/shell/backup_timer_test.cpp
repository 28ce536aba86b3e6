// The rotating backups and automatic saves of the main window's 60-second timer, and the damaged
// file warning of its 10 ms timer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/param_block.h"
#include "drawing/drawing_window.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/model_changes.h"
#include "model/project_file.h"
#include "model/settings_matrix.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "platform/files.h"
#include "program_state.h"
#include "shell/backup_timer.h"
#include "shell/main_window.h"
#include "shell/shell_test_support.h"
#include "state/master_data.h"
#include "state/project_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;
namespace headless = platform::headless;

class BackupTimerTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
    test::Arguments a({});
    ASSERT_TRUE(RunProgramStart(a.Count(), a.Values()));
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox_.reset();
  }
  static void Draw() { AppendRecord(0, 0, 0, 0, 1, 1, 0, 8, 200, 1); }
  // Minutes of the backup and the automatic save; the timer runs while the save minutes are set.
  static void Minutes(float save, float backup) {
    SettingsMatrix(1, 1) = save;
    SettingsMatrix(2, 1) = backup;
    AutoSaveMinutes = static_cast<int32_t>(save);
    MDIForm1->Timer2.SetEnabled(save > 0);
  }
  fs::path Backup(int k) const { return sandbox_->UserFolder() / ("Absich" + std::to_string(k) + ".zig"); }
  std::unique_ptr<test::StartSandbox> sandbox_;
};

TEST_F(BackupTimerTest, BackupsRotateOverFourteenFilesOnTheMinutesWithChanges) {
  Minutes(100, 2);
  Draw();
  // Minutes with changes count; the third counted minute writes the backup.
  headless::AdvanceClock(2 * 60000);
  EXPECT_FALSE(fs::exists(Backup(1)));
  headless::AdvanceClock(60000);
  ASSERT_TRUE(fs::exists(Backup(1)));
  // The backup is a project file of the model as it was.
  const int32_t count = ElementTable.Count;
  // Unchanged: no minute counts for the backup.
  headless::AdvanceClock(10 * 60000);
  EXPECT_FALSE(fs::exists(Backup(2)));
  for (int k = 2; k <= 15; ++k) {
    Draw();
    for (int m = 0; m < 3; ++m) BackupTimerTick();
    EXPECT_EQ(BackupSlot, k <= 14 ? k : 1) << k;
  }
  EXPECT_FALSE(fs::exists(Backup(15)));
  ElementTable.Count = 3;
  ASSERT_EQ(ReadProjectFile(Backup(14).string()), platform::FileOk);
  EXPECT_EQ(ElementTable.Count, count + 13);
}

TEST_F(BackupTimerTest, AnEditThatKeepsTheCountStillGetsItsBackup) {
  Minutes(100, 1);
  Draw();
  for (int m = 0; m < 2; ++m) BackupTimerTick();
  ASSERT_TRUE(fs::exists(Backup(1)));
  UndoSaveRecord(ElementTable.Count);
  ElementTable.X1[ElementTable.Count] = 5;
  for (int m = 0; m < 2; ++m) BackupTimerTick();
  EXPECT_TRUE(fs::exists(Backup(2)));
}

TEST_F(BackupTimerTest, SwitchesAndSmallModels) {
  // No save minutes: the timer does not run at all.
  Minutes(0, 5);
  Draw();
  headless::AdvanceClock(30 * 60000);
  EXPECT_FALSE(fs::exists(Backup(1)));
  // A model of three rows: neither backups nor saves.
  Minutes(1, 1);
  ElementTable.Count = 3;
  for (int m = 0; m < 5; ++m) BackupTimerTick();
  EXPECT_FALSE(fs::exists(Backup(1)));
}

TEST_F(BackupTimerTest, AutomaticSaveOfANeverSavedProjectTellsAndAsksForAName) {
  Minutes(2, 0);
  Draw();
  BackupTimerTick();
  const fs::path p = sandbox_->Root() / "auto.zim";
  headless::ExpectMsgBox(platform::MbResultOk, "automatisch");
  headless::ExpectFileDialog(p.string());
  BackupTimerTick();
  EXPECT_TRUE(fs::exists(p));
  EXPECT_EQ(ProjectPath, p.string());
  // Unchanged: the next automatic save waits for a change.
  for (int m = 0; m < 4; ++m) BackupTimerTick();
  EXPECT_EQ(headless::Shown().size(), 2u);
}

TEST_F(BackupTimerTest, MemberViewWorkRowsStayOutOfTheBackupAndTheCountStays) {
  Minutes(100, 1);
  Draw();
  const int32_t model = ElementTable.Count;
  CurrentOverlay = 170;
  WorkOverlayStart = model;
  EditStepOps(0, 0, 1, 0, 0, 2, 0, 0);
  EditStepOps(0, 0, 1, 1, 0, 2, 0, 0);
  EditStepOps(0, 0, 1, 2, 0, 2, 0, 0);
  const int32_t withWork = ElementTable.Count;
  for (int m = 0; m < 2; ++m) BackupTimerTick();
  ASSERT_TRUE(fs::exists(Backup(1)));
  EXPECT_EQ(ElementTable.Count, withWork);
  CurrentOverlay = 2;
  ASSERT_EQ(ReadProjectFile(Backup(1).string()), platform::FileOk);
  EXPECT_EQ(ElementTable.Count, model);
}

TEST_F(BackupTimerTest, DamagedFileWarningStaysInTheHintLine) {
  ModelFaulty = true;
  MDIForm1->Timer1.SetEnabled(true);
  headless::AdvanceClock(30);
  EXPECT_EQ(DrawingWindow(1).HintText.rfind(FileFaultyHint, 0), 0u);
  EXPECT_EQ(DrawingWindow(1).HintColourMode, 1175);
}

}  // namespace
}  // namespace vovida
