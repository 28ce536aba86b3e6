// Copy through the clipboard file: marked elements written into slot 0 and read back, placed by
// the copy tool turned, mirrored and scaled, each placing one undo step; paste of an earlier copy;
// a missing, damaged or foreign clipboard file, or a marked set larger than the clipboard, refused
// with a message.
#include "editing/clipboard_copy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

#include "editing/element_tool.h"
#include "editing/line_tool.h"
#include "editing/upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/library_files.h"
#include "model/library_record.h"
#include "model/member_index.h"
#include "model/symbol_files.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/copy_state.h"
#include "state/drawing_window_state.h"
#include "state/element_mode_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/machine_processing_list.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/selection.h"
#include "state/tool_values.h"
#include "state/view_state.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {
namespace fs = std::filesystem;

class ClipboardCopyTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  fs::path folder_;
  int32_t a = 0, b = 0;
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() / ("vovida_clipboard_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ClipboardSymbolPath = (folder_ / "Zbiblio.lib").string();
    WriteProjectStartRows();
    a = Line(1, 1, 3, 1);
    b = Line(3, 1, 3, 2);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    ViewScale = 100;
    EnterElementMode();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    fs::remove_all(folder_);
  }
  int32_t Line(float x1, float y1, float x2, float y2) {
    EditStepOps(x1, y1, x2, y2, 0, 1, 0, 1);
    return t.Count;
  }
  static void EnterElementMode() {
    WindowMode = 21;
    RecordList.Count = 0;
    HandleElementToolEvent(-1);
  }
  static void Click(int32_t record, float x, float y) {
    RoofValueC = ScreenRefX - (ViewOriginX - x) * ViewScale;
    RoofValueD = ScreenRefY - (ViewOriginY - y) * ViewScale;
    int32_t event = 10, hit = 2;
    HandleElementTool(event, record, hit, x, y);
  }
  // Marks both lines by clicks near (1, 1) and copies them.
  void CopyBoth() {
    Click(a, 1.1f, 1);
    Click(b, 3, 1.9f);
    HandleElementToolEvent(45);
  }
  void PlaceAt(float x, float y) {
    SnapX = x, SnapY = y;
    CopyMarkedElementsEvent(70);
  }
  bool HasLine(float x1, float y1, float x2, float y2) const {
    for (int32_t n = 4; n <= t.Count; ++n) {
      if (t.State[n] <= 0) continue;
      auto near = [](float p, float q) { return std::fabs(p - q) < 1e-4f; };
      if ((near(t.X1[n], x1) && near(t.Y1[n], y1) && near(t.X2[n], x2) && near(t.Y2[n], y2)) ||
          (near(t.X1[n], x2) && near(t.Y1[n], y2) && near(t.X2[n], x1) && near(t.Y2[n], y1)))
        return true;
    }
    return false;
  }
};

TEST_F(ClipboardCopyTest, CopyStartsTheCopyToolAtTheClickedBasePoint) {
  CopyBoth();
  EXPECT_EQ(WindowMode, 2);
  EXPECT_EQ(ToolStep, 2);
  EXPECT_EQ(CurrentTool, 229);
  EXPECT_FLOAT_EQ(PickDX, 1);  // the end of the first click
  EXPECT_FLOAT_EQ(PickDY, 1);
  EXPECT_EQ(MachineProcessingCount, 3);  // the base point and two lines
  EXPECT_TRUE(fs::exists(ClipboardSymbolPath));
}

// Drop point (10, 10); the copy's lines run from the base point (0, 0) to (2, 0) and (2, 0) to (2, 1)
// in u, v. The table gives the placed end points of the first line's far end and the second line's.
TEST_F(ClipboardCopyTest, PlacedTurnedMirroredAndScaled) {
  struct Case {
    std::string name;
    int16_t rotate, mirror;
    float direction;  // DimensionValues (1) when placing
    float factorHeight, factorWidth;
    float ax, ay, bx, by;  // where (2, 0) and (2, 1) land
  };
  const Case cases[] = {
      {"no turning: moved only", 0, 0, 0, 1, 1, 12, 10, 12, 11},
      {"turned to 90", -1, -1, 90, 1, 1, 10, 8, 11, 8},
      {"turned to 0", -1, -1, 0, 1, 1, 12, 10, 12, 11},
      {"width factor 2", 0, 0, 0, 1, 2, 14, 10, 14, 11},
      {"height factor -1 mirrors across", 0, 0, 0, -1, 1, 12, 10, 12, 9},
  };
  for (const Case& c : cases) {
    CopyRotate = c.rotate;
    CopyMirror = c.mirror;
    CopyBoth();
    // The factors as typed in the copy dialog.
    static float height = 1, width = 1;
    height = c.factorHeight, width = c.factorWidth;
    up::CopyDialogFactors = [](float& h, float& w) { h = height, w = width; };
    DimensionValues[1] = c.direction;
    FreeClickState = 1;
    const int32_t before = t.Count;
    PlaceAt(10, 10);
    EXPECT_EQ(t.Count, before + 2) << c.name;
    EXPECT_TRUE(HasLine(10, 10, c.ax, c.ay)) << c.name;
    EXPECT_TRUE(HasLine(c.ax, c.ay, c.bx, c.by)) << c.name;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);  // undo the placing
    EXPECT_EQ(t.Count, before) << c.name;
    EnterElementMode();
  }
}

TEST_F(ClipboardCopyTest, PlacingIsOneUndoStepAndDeletesTheOriginalOnRequest) {
  const auto before = test::TakeRows(1, t.Count);
  CopyDeleteOriginal = -1;
  CopyRotate = 0;
  CopyBoth();
  PlaceAt(5, 5);
  EXPECT_EQ(t.State[a], StateDeleted);
  EXPECT_EQ(t.State[b], StateDeleted);
  EXPECT_TRUE(HasLine(5, 5, 7, 5));
  EXPECT_EQ(RecordList.Count, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  test::ReportRowDifferences(test::TakeRows(1, t.Count), before);
  EXPECT_EQ(t.Count, before.i.size() / 8);
}

TEST_F(ClipboardCopyTest, PasteReadsTheLastCopyBack) {
  CopyRotate = 0;
  CopyBoth();
  // A later session: nothing marked, the clipboard file is read again.
  EnterElementMode();
  MachineProcessingCount = 0;
  HandleElementToolEvent(45);
  EXPECT_EQ(CurrentTool, 229);
  EXPECT_EQ(MachineProcessingCount, 3);
  PlaceAt(20, 0);
  EXPECT_TRUE(HasLine(20, 0, 22, 0));
}

TEST_F(ClipboardCopyTest, PasteWithoutAClipboardFileExplains) {
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Zwischenablage");
  HandleElementToolEvent(45);
  EXPECT_EQ(WindowMode, 21);
  EXPECT_NE(CurrentTool, 229);
}

// A clipboard file that is damaged or not one of ours is refused with a message and nothing placed.
TEST_F(ClipboardCopyTest, DamagedOrForeignFilesAreRefused) {
  CopyRotate = 0;
  CopyBoth();
  std::string good;
  {
    std::ifstream in(ClipboardSymbolPath, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto put = [&](const std::string& bytes) {
    std::ofstream out(ClipboardSymbolPath, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  auto patchFloat = [&](std::string s, size_t record, size_t field, float v) {
    std::memcpy(&s[(record - 1) * LibraryRecordSize + field * 4], &v, 4);
    return s;
  };
  auto patchShort = [&](std::string s, size_t record, size_t field, int16_t v) {
    std::memcpy(&s[(record - 1) * LibraryRecordSize + 28 + field * 2], &v, 2);
    return s;
  };
  struct Case {
    std::string name, bytes;
  };
  const std::string text = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('a foreign file'),'2;1');\nENDSEC;\n";
  const Case cases[] = {
      {"a text file", text},
      {"cut inside a record", good.substr(0, good.size() - 7)},
      {"rows missing", good.substr(0, 2 * LibraryRecordSize)},
      {"a coordinate not a number", patchFloat(good, 3, 0, std::numeric_limits<float>::quiet_NaN())},
      {"an unknown kind", patchShort(good, 3, 1, 30000)},  // the second integer holds the row's kind
      {"more rows than the buffer", patchShort(good, 1, 2, 32000)},  // the header's count
  };
  CurrentTool = 0;
  for (const Case& c : cases) {
    put(c.bytes);
    EnterElementMode();
    platform::headless::ExpectMsgBox(platform::MbResultOk, "Zwischenablage");
    HandleElementToolEvent(45);
    EXPECT_NE(CurrentTool, 229) << c.name;
    EXPECT_EQ(platform::headless::PendingAnswers(), 0u) << c.name << ": no message";
    CurrentTool = 0;
  }
}

TEST_F(ClipboardCopyTest, MoreThanNineHundredNinetyNineLinesGoThroughTheOverflowArea) {
  MemberIndexCheck = false;  // the chain walk after every one of the 2,400 appends would take minutes
  for (int i = 0; i < 1200; ++i) Line(100 + i * 0.01f, 100, 100 + i * 0.01f, 101);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  // A window left to right over all of them.
  RoofValueC = ScreenRefX - (ViewOriginX - 99) * ViewScale;
  RoofValueD = ScreenRefY - (ViewOriginY - 99) * ViewScale;
  int32_t event = 10, r = 0, hit = 0;
  float x = 99, y = 99;
  HandleElementTool(event, r, hit, x, y);
  event = 12;
  float sx = ScreenRefX - (ViewOriginX - 120) * ViewScale, sy = ScreenRefY - (ViewOriginY - 102) * ViewScale;
  HandleElementTool(event, r, hit, sx, sy);
  RoofValueC = sx, RoofValueD = sy;
  event = 10;
  HandleElementTool(event, r, hit, x, y);
  ASSERT_EQ(RecordList.Count, 1200);
  HandleElementToolEvent(45);
  ASSERT_EQ(MachineProcessingCount, 1201);
  EnterElementMode();
  MachineProcessingCount = 0;
  HandleElementToolEvent(45);  // paste: read back from the file
  ASSERT_EQ(MachineProcessingCount, 1201);
  CopyRotate = 0;
  const int32_t before = t.Count;
  PlaceAt(200, 200);
  EXPECT_EQ(t.Count, before + 1200);
}


// A marked set with more lines than the clipboard holds is refused with a message: nothing is
// written and the last copy stays in the file; a set that just fits is copied whole.
TEST_F(ClipboardCopyTest, AMarkedSetLargerThanTheClipboardIsRefusedAndTheLastCopyKept) {
  MemberIndexCheck = false;
  CopyRotate = 0;
  CopyBoth();
  auto bytes = [] {
    std::ifstream in(ClipboardSymbolPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string lastCopy = bytes();
  ASSERT_FALSE(lastCopy.empty());
  const int32_t first = a;
  while (t.Count < first + 30000) {
    EnsureAppendRoom();
    const float x = 100 + static_cast<float>(t.Count % 1000) * 0.01f;
    AppendRecord(0, 0, x, 100, x, 101, 0, 1, ElementKind::PlanLine, 1);
  }
  struct Case {
    int32_t lines;
    bool copied;
  };
  const Case cases[] = {
      {MarkedSetBufferRows, false},      // one line more than fits next to the base point row
      {30000, false},                    // far more
      {MarkedSetBufferRows - 1, true},   // just fits: every line reaches the clipboard
  };
  for (const Case& c : cases) {
    EnterElementMode();
    Click(a, 1.1f, 1);
    ASSERT_EQ(RecordList.Count, 1);
    RecordList.A[1] = first;
    RecordList.B[1] = first + c.lines - 1;
    CurrentTool = 0;
    if (!c.copied) platform::headless::ExpectMsgBox(platform::MbResultOk, "nichts kopiert");
    HandleElementToolEvent(45);
    EXPECT_EQ(platform::headless::PendingAnswers(), 0u) << c.lines << ": no message";
    if (c.copied) {
      EXPECT_EQ(CurrentTool, 229) << c.lines;
      EXPECT_EQ(MachineProcessingCount, c.lines + 1) << c.lines;
      EXPECT_NE(bytes(), lastCopy) << c.lines;
    } else {
      EXPECT_NE(CurrentTool, 229) << c.lines;
      EXPECT_EQ(MachineProcessingCount, 0) << c.lines;
      EXPECT_EQ(bytes(), lastCopy) << c.lines << ": the last copy was overwritten";
    }
    EXPECT_FALSE(MarkedSetOverflow);
  }
}

}  // namespace
}  // namespace vovida
