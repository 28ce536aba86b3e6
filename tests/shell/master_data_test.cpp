#include "state/master_data.h"
#include "shell/command_ui.h"
#include "shell/master_data_ops.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "state/view_definitions.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "model/project_file.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "state/command_state.h"
#include "shell/main_window.h"
#include "state/main_window_state.h"
#include "shell/shell_test_support.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

class MasterDataTest : public test::ProgramTest {};

void RunMasterData(float code) {
  OpCode = code;
  MasterDataOps();
}

TEST_F(MasterDataTest, EmptyProjectResetSetsTheStartRegistersAndKeepsTheRows) {
  ElementTable.Count = 7;
  CurrentOverlay = 170;
  WindowMode = 21;
  CurrentStorey = 3;
  ProjectPath = "x.zim";
  ModelFaulty = true;
  ViewScale = 55;
  WindowOpen[3] = 1;
  WindowOpen[1] = 1;
  RunMasterData(5);
  EXPECT_EQ(ElementTable.Count, 7);
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_EQ(WindowMode, 2);
  EXPECT_EQ(CurrentStorey, 1);
  EXPECT_TRUE(ProjectPath.empty());
  EXPECT_FALSE(ModelFaulty);
  EXPECT_EQ(ViewScale, 0);
  EXPECT_EQ(SectionDirZ, -1);
  EXPECT_EQ(FitZoom, 200010);
  EXPECT_EQ(WindowOpen[3], 0);
  EXPECT_EQ(WindowOpen[1], 1);  // slot 1 stays
  EXPECT_EQ(ActiveWindowIndex, 1);
  EXPECT_EQ(PlanMode, 1);
  EXPECT_EQ(ViewDistance, 1000);
  EXPECT_EQ(ToolSide, -1);
  EXPECT_EQ(OverlayCount, 2);
  for (int slot = 1; slot <= 7; ++slot) EXPECT_EQ(ProjectPresets[slot], 999) << slot;
  EXPECT_EQ(ProjectPresets[8], 1000);
  EXPECT_EQ(NotchDepth, 1000);
  EXPECT_EQ(SavedKindSelection, 1008);
  EXPECT_EQ(MeasureMode, 8);
  EXPECT_EQ(ProfileDefaultDepth, 0.365f);
  EXPECT_EQ(ProjectDefaultHeight, 1);
  EXPECT_EQ(WallRailsInTimberList, 1);
  EXPECT_EQ(OpCode, 5);
}

TEST_F(MasterDataTest, UndoSnapshotCapacityIsSetAndGrown) {
  RunMasterData(31);  // OpArg1 0
  OpArg1 = 20000.4f;
  RunMasterData(31);
  EXPECT_EQ(UndoCapacity, 20000);
  OpArg1 = 2000;
  RunMasterData(31);
  EXPECT_EQ(UndoCapacity, 2000);
  EXPECT_EQ(UndoChangeList.size(), 2001u);
  struct Case {
    int32_t inUse, capacityAfter;
  };
  for (const Case c : {Case{1980, 2000}, Case{1981, 4000}}) {
    OpArg1 = 2000;
    RunMasterData(31);
    UndoChangeCount = c.inUse;
    RunMasterData(32);
    EXPECT_EQ(UndoCapacity, c.capacityAfter) << c.inUse;
    EXPECT_EQ(UndoSnapshot.S15.size(), static_cast<std::size_t>(c.capacityAfter) + 1);
  }
  // A code outside the table changes nothing.
  UndoChangeCount = 0;
  RunMasterData(20);
  EXPECT_EQ(UndoCapacity, 4000);
}

class MasterDataLoadTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
    MasterDataFolder = SettingsFolder = DataFolder = sandbox_->Root().string();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    sandbox_.reset();
  }
  std::unique_ptr<test::StartSandbox> sandbox_;
};

TEST_F(MasterDataLoadTest, ColourTableTakesTheDefaultsOrTheStoredValues) {
  RunMasterData(1);  // writes the default "Stamm.lib"
  EXPECT_EQ(OpCode, 3);
  // Defaults, with the halves rounded to even.
  const int16_t defaults[10][3] = {{}, {}, {}, {202, 112, 112}, {158, 0, 0}, {180, 180, 135},
                                   {112, 112, 68}, {225, 225, 225}, {135, 135, 135}, {1, 1, 1}};
  for (int e = 3; e <= 9; ++e) {
    EXPECT_EQ(ColourTable.Red[e], defaults[e][0]) << e;
    EXPECT_EQ(ColourTable.Green[e], defaults[e][1]) << e;
    EXPECT_EQ(ColourTable.Blue[e], defaults[e][2]) << e;
  }
  EXPECT_EQ(ColourTable.Red[11], static_cast<int16_t>(std::lround(SettingsMatrix(10, 1) * 1000)));
  EXPECT_EQ(ColourTable.Blue[10], static_cast<int16_t>(std::lround(SettingsMatrix(15, 1) * 1000)));
  EXPECT_EQ(PrintSheetOptions & 12, 12);
  // Every drawing window takes colour entry 10 as its back colour.
  for (int32_t slot = 1; slot <= 5; ++slot) ASSERT_TRUE(DrawingWindows[slot].Loaded()) << slot;

  // A stored table: one black component is a stored value, not "never stored".
  SettingsMatrix(8, 34) = 0;
  SettingsMatrix(9, 34) = 10;
  SettingsMatrix(10, 34) = 20;
  SettingsMatrix(14, 36) = 7;
  SettingsMatrix(11, 37) = 0;
  WriteSettingsMatrix(0);
  Shadow3D = 3;
  RunMasterData(1);
  EXPECT_EQ(ColourTable.Red[1], 0);
  EXPECT_EQ(ColourTable.Green[1], 10);
  EXPECT_EQ(ColourTable.Blue[1], 20);
  EXPECT_EQ(ColourTable.Red[9], 7);
  EXPECT_EQ(Shadow3D, 0);
}

TEST_F(MasterDataLoadTest, LibrarySelectionsBeyondTheirRegistersAreLeftAlone) {
  test::WriteWholeFile(sandbox_->Root() / "Datoffen2.txt", "99999\r\n-70000\r\n12\r\n");
  LibraryDir1Selection[0] = 4;
  RunMasterData(1);
  EXPECT_EQ(LibraryDir1Selection[0], 4);
  EXPECT_EQ(LibraryDir2Selection[0], 0);
  EXPECT_EQ(LibraryFileSelection[0], 12);
}

// A line the file does not hold leaves its selection as it was.
TEST_F(MasterDataLoadTest, MissingLibrarySelectionLinesKeepTheirSelections) {
  struct Case {
    const char* file;
    int16_t dir1, dir2, file3;
  };
  for (const Case& c : {Case{"7\r\n", 7, 4, 5}, Case{"7\r\n8", 7, 8, 5}, Case{"7\r\n8\r\n", 7, 8, 5}, Case{"", 3, 4, 5}}) {
    test::WriteWholeFile(sandbox_->Root() / "Datoffen2.txt", c.file);
    LibraryDir1Selection[0] = 3;
    LibraryDir2Selection[0] = 4;
    LibraryFileSelection[0] = 5;
    RunMasterData(1);
    EXPECT_EQ(LibraryDir1Selection[0], c.dir1) << c.file;
    EXPECT_EQ(LibraryDir2Selection[0], c.dir2) << c.file;
    EXPECT_EQ(LibraryFileSelection[0], c.file3) << c.file;
  }
}

TEST_F(MasterDataLoadTest, ConstructionKindSetsBoardColoursAndNames) {
  RunMasterData(1);
  struct Case {
    float kind;
    int16_t first;
  };
  for (const Case c : {Case{0, 255}, Case{4, 128}, Case{2, 57}, Case{1, 255}}) {
    SettingsMatrix(6, 26) = c.kind;
    WriteSettingsMatrix(0);
    RunMasterData(1);
    EXPECT_EQ(BoardColourTriples[1], c.first) << c.kind;
  }
  // Kind 2 renamed the cutting-class texts and copied them on.
  EXPECT_EQ(UiText[1000], "Varnonen");
  EXPECT_EQ(UiText[805], "Varnonen");
  EXPECT_EQ(UiText[1728], "Varnonen");
  EXPECT_EQ(CustomerDisplaySettings[1], 1);
}

TEST_F(MasterDataLoadTest, HintAndLibrarySelectionsAtTheEnd) {
  test::WriteWholeFile(sandbox_->Root() / "Datoffen2.txt", "3\r\n 4.6\r\nx\r\n");
  RunMasterData(1);
  EXPECT_EQ(LibraryDir1Selection[0], 3);
  EXPECT_EQ(LibraryDir2Selection[0], 5);
  EXPECT_EQ(LibraryFileSelection[0], 0);
  EXPECT_EQ(CommandStateRequests.back(), "ShowHint 0   Außenkante Mauer zeichen  ");
}

}  // namespace
}  // namespace vovida
