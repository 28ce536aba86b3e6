#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "state/machine_processing_list.h"
#include "model/element_table.h"
#include "model/library_capture.h"
#include "model/library_files.h"
#include "model/library_record.h"
#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "model/symbol_files.h"
#include "platform/color.h"
#include "platform/files.h"
#include "platform/headless/recorder_surface.h"
#include "print/library_dialog.h"
#include "state/dormer_state.h"
#include "state/master_data.h"
#include "state/selection.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;
using Op = platform::headless::DrawRecord::Op;

class LibraryFilesTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() / ("vovida_library_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    MasterDataFolder = folder_.string();
    LibraryPath = (folder_ / "a1.lib").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static LibraryRecord RecordAt(const std::string& bytes, int r) {
    return LoadLibraryRecord(reinterpret_cast<const unsigned char*>(bytes.data()) + 44 * static_cast<std::size_t>(r - 1));
  }
  static void SetRow(std::int32_t i, float x1, float y1, float x2, float y2, std::int32_t kind, std::int32_t ref = 0) {
    auto& b = LibraryBuffer;
    b.X1[i] = x1, b.Y1[i] = y1, b.X2[i] = x2, b.Y2[i] = y2;
    b.Z1[i] = 0.5f * i, b.Z2[i] = -0.25f * i, b.Angle[i] = 30;
    b.Param[i] = i, b.Kind[i] = kind, b.Owner[i] = -i, b.SubCode[i] = 4, b.CodeDigit[i] = 3, b.State[i] = 1, b.Ref[i] = ref;
  }

  fs::path folder_;
};

// ---- names ------------------------------------------------------------------------------------

TEST_F(LibraryFilesTest, NamesComeBackFromTheirPackedCodes) {
  struct Case {
    std::string name, back;
  };
  const Case cases[] = {
      {"Querschnitt 1", "Querschnitt 1"},
      {"Gaube-A (2,5m)", "Gaube-A (2,5m)"},
      {"Fläche Öl Übergroß°", "Fläche Öl Übergroß°"},
      {"a[b]c{d}e~", "aöbücßdÖeÜ"},  // these share their codes with the umlauts
      {"Sparrenanschluss links oben", "Sparrenanschluss li"},  // cut to 19 characters
      {"", ""},
  };
  for (const Case& c : cases) {
    LibraryRecord r;
    PackLibraryName(c.name, r);
    EXPECT_EQ(UnpackLibraryName(r), c.back) << c.name;
  }
}

TEST_F(LibraryFilesTest, DirectoryExtentsKeepHundredths) {
  // Written as floor(odd * 100) + floor(even * 100) * 10000, read back as hundredths.
  LibraryEntryGroup[1] = LibraryEntryGroup[2] = 1;
  LibraryExtents.MinX[1] = 1.234f;
  LibraryExtents.MinX[2] = 0.5f;
  LibraryExtents.FirstRecord[1] = 10, LibraryExtents.LastRecord[1] = 20;
  LibraryExtents.FirstRecord[2] = 21, LibraryExtents.LastRecord[2] = 30;
  LibraryEntryCount = 2;
  CurrentLibraryEntry = 2;
  WriteLibraryFile(2);
  const LibraryRecord dir = RecordAt(Bytes(LibraryPath), 32);
  EXPECT_EQ(dir.F1, 500123.0f);
  EXPECT_EQ(dir.F3, 10.0f);
  EXPECT_EQ(dir.F7, 20.0f);
  EXPECT_EQ(dir.I2, 30);

  ResetProgramState();
  MasterDataFolder = folder_.string();
  LibraryPath = (folder_ / "a1.lib").string();
  ASSERT_EQ(ReadLibraryFile(1), 0);
  ASSERT_EQ(ReadLibraryFile(2), 0);
  EXPECT_FLOAT_EQ(LibraryExtents.MinX[1], 1.23f);
  EXPECT_FLOAT_EQ(LibraryExtents.MinX[2], 0.5f);
  EXPECT_EQ(LibraryExtents.FirstRecord[2], 21);
  EXPECT_EQ(LibraryExtents.LastRecord[2], 30);
}

// ---- group libraries ----------------------------------------------------------------------------

TEST_F(LibraryFilesTest, AGroupLibraryRoundTrips) {
  LibraryGroupName[1] = "Allgemein";
  LibraryGroupLayout[1] = 2;
  LibraryGroupName[2] = "Gauben";
  LibraryGroupLayout[2] = 3;
  MachineProcessingCount = 0;  // the file's line counter: the first entry starts at line 0
  LibraryEntryCount = 0;
  WriteLibraryFile(1);

  // Entry 1: head row and four rows, captured into the buffer.
  CurrentLibraryGroup = 2;
  CurrentLibraryPosition = 3;
  std::int32_t row = 0;
  CaptureLibraryRow(0, 10, 20, row);
  ASSERT_EQ(CurrentLibraryEntry, 1);
  for (int i = 2; i <= 5; ++i) SetRow(i, i * 0.1f, -i * 0.2f, i * 0.3f, 0.7f, 100 + i, 12);
  LibraryExtents.LastRecord[1] = 4;  // lines 0..4
  LibraryExtents.MaxX[1] = 1.5f;
  LibraryRecord head;
  PackLibraryName("Schleppgaube", head);
  LibraryBuffer.Z1[1] = head.F3, LibraryBuffer.Z2[1] = head.F6, LibraryBuffer.X2[1] = head.F4;
  LibraryBuffer.Y2[1] = head.F5, LibraryBuffer.Angle[1] = head.F7, LibraryBuffer.Param[1] = head.I1;
  LibraryBuffer.Owner[1] = head.I3;
  MachineProcessingCount = 5;
  WriteLibraryFile(2);
  WriteLibraryFile(3);
  std::vector<LibraryRecord> rows;
  for (int i = 1; i <= 5; ++i) {
    LibraryRecord r;
    ASSERT_TRUE(LibraryRowRecord(i, r));
    rows.push_back(r);
  }

  ResetProgramState();
  MasterDataFolder = folder_.string();
  LibraryPath = (folder_ / "a1.lib").string();
  ASSERT_EQ(ReadLibraryFile(1), 0);
  EXPECT_EQ(LibraryEntryLoaded, 0.0f);
  EXPECT_EQ(LibraryGroupName[1], "Allgemein");
  EXPECT_EQ(LibraryGroupLayout[1], 2);
  EXPECT_EQ(LibraryGroupNamed, 1);
  EXPECT_EQ(MachineProcessingCount, 5);
  EXPECT_EQ(LibraryEntryCount, 1);
  ASSERT_EQ(ReadLibraryFile(2), 0);
  EXPECT_EQ(LibraryEntryGroup[1], 2);
  EXPECT_EQ(LibraryEntryPosition[1], 3);
  EXPECT_EQ(LibraryExtents.FirstRecord[1], 0);
  EXPECT_EQ(LibraryExtents.LastRecord[1], 4);
  EXPECT_FLOAT_EQ(LibraryExtents.MaxX[1], 1.5f);
  CurrentLibraryEntry = 1;
  ASSERT_EQ(ReadLibraryFile(3), 0);
  for (int i = 1; i <= 5; ++i) {
    LibraryRecord r;
    ASSERT_TRUE(LibraryRowRecord(i, r));
    EXPECT_EQ(r.F1, rows[i - 1].F1) << i;
    EXPECT_EQ(r.F5, rows[i - 1].F5) << i;
    EXPECT_EQ(r.I2, rows[i - 1].I2) << i;
    EXPECT_EQ(r.I8, rows[i - 1].I8) << i;
  }
  const float names[5] = {LibraryBuffer.Z1[1], LibraryBuffer.Z2[1], LibraryBuffer.X2[1], LibraryBuffer.Y2[1],
                          LibraryBuffer.Angle[1]};
  const std::int32_t ints[2] = {LibraryBuffer.Param[1], LibraryBuffer.Owner[1]};
  EXPECT_EQ(UnpackLibraryName(names, ints), "Schleppgaube");
}

TEST_F(LibraryFilesTest, TheDirectoryIsReadPairwiseUpToTheFirstFreeGroup) {
  for (int e = 1; e <= 6; ++e) {
    LibraryEntryGroup[e] = e == 3 ? 0 : 1;
    LibraryExtents.FirstRecord[e] = 10 * e;
    LibraryExtents.LastRecord[e] = 10 * e + 5;
  }
  LibraryEntryCount = 6;
  for (std::int16_t e : {1, 3, 5}) {
    CurrentLibraryEntry = e;
    WriteLibraryFile(2);
  }
  ResetProgramState();
  LibraryPath = (folder_ / "a1.lib").string();
  ASSERT_EQ(ReadLibraryFile(1), 0);
  EXPECT_EQ(LibraryEntryCount, 6);
  ASSERT_EQ(ReadLibraryFile(2), 0);
  EXPECT_EQ(LibraryExtents.FirstRecord[4], 40);  // record 33 is read
  EXPECT_EQ(LibraryExtents.FirstRecord[5], 0);   // record 34 is not
}

TEST_F(LibraryFilesTest, LibraryWritesStopAtTheFirstValueThatDoesNotFit) {
  CurrentLibraryEntry = 1;
  LibraryExtents.FirstRecord[1] = 0;
  LibraryExtents.LastRecord[1] = 3;
  for (int i = 1; i <= 4; ++i) SetRow(i, i, i, i, i, 200 + i);
  LibraryBuffer.Param[2] = 50000;  // written as 0
  LibraryBuffer.Kind[3] = 40000;   // does not fit: the write ends here
  WriteLibraryFile(3);
  const std::string bytes = Bytes(LibraryPath);
  ASSERT_EQ(bytes.size(), 44u * 1032);  // lines 0 and 1 written
  EXPECT_EQ(RecordAt(bytes, 1032).I1, 0);
  EXPECT_EQ(LibraryBuffer.Param[2], 50000);

  // The head row of entry 0 is not written at all.
  fs::remove(LibraryPath);
  CurrentLibraryEntry = 0;
  WriteLibraryFile(5);
  EXPECT_FALSE(fs::exists(LibraryPath));
}

TEST_F(LibraryFilesTest, ADamagedGroupLibraryIsReadWithinItsTables) {
  // Counts beyond the tables, line ranges beyond the file and values of no number.
  LibraryRecordFile f(LibraryPath);
  LibraryRecord counter;
  counter.F1 = 3e9f;
  counter.F2 = 90000;
  f.Put(31, counter);
  for (int k = 1; k <= 600; ++k) {
    LibraryRecord dir;
    dir.F3 = 2e9f, dir.F7 = 2.1e9f, dir.I1 = 1, dir.I3 = 1, dir.I2 = 32767, dir.F6 = -5;
    f.Put(31 + k, dir);
  }
  ASSERT_EQ(f.Save(), 0);
  ASSERT_EQ(ReadLibraryFile(1), 0);
  EXPECT_EQ(LibraryEntryCount, 1000);
  EXPECT_EQ(ReadLibraryFile(2), 0);
  CurrentLibraryEntry = 1000;
  EXPECT_EQ(ReadLibraryFile(3), 0);
  CurrentLibraryEntry = 1;
  EXPECT_EQ(ReadLibraryFile(3), 0);

  LibraryRecord bad;
  bad.F3 = std::nanf("");
  f.Put(32, bad);
  ASSERT_EQ(f.Save(), 0);
  EXPECT_EQ(ReadLibraryFile(2), platform::ErrInputPastEnd);
}

// ---- single-entry files -------------------------------------------------------------------------

TEST_F(LibraryFilesTest, SingleEntryFilesAreListedAndRead) {
  const fs::path group = folder_ / "bib99" / "Querschnitte" / "Allgemein";
  fs::create_directories(group);
  auto& dialog = *Form14;
  dialog.Combo1[0].SetText("Querschnitte");
  dialog.Combo1[1].SetText("Allgemein");
  for (const char* name : {"balken", "ohne", "pfette"}) dialog.Combo1[2].AddItem(name);

  // Two single-entry files written as symbols with the marker, one plain group file.
  for (int i = 1; i <= 5; ++i) SetRow(i, i, -i, i + 1, -i - 1, 100);
  MachineProcessingCount = 5;
  LegendExtents.MinX[0] = -1, LegendExtents.MinY[0] = -2, LegendExtents.MaxX[0] = 3, LegendExtents.MaxY[0] = 4;
  LibraryPath = (group / "balken.lib").string();
  WriteSymbolFile(6, 0);
  const std::string bytes = Bytes(LibraryPath);
  EXPECT_EQ(RecordAt(bytes, 1).I3, 6);
  EXPECT_EQ(RecordAt(bytes, 1).I5, 4711);
  EXPECT_EQ(RecordAt(bytes, 6).F1, 5.0f);
  MachineProcessingCount = 2;
  LibraryPath = (group / "pfette.lib").string();
  WriteSymbolFile(6, 0);
  LibraryPath = (group / "ohne.lib").string();
  WriteLibraryFile(1);

  ResetProgramState();
  MasterDataFolder = folder_.string();
  auto& d = *Form14;
  d.Combo1[0].SetText("Querschnitte");
  d.Combo1[1].SetText("Allgemein");
  for (const char* name : {"balken", "ohne", "pfette"}) d.Combo1[2].AddItem(name);
  LibraryPath = (group / "balken.lib").string();
  ASSERT_EQ(ReadLibraryFile(1), 0);
  EXPECT_EQ(LibraryEntryLoaded, 1.0f);
  EXPECT_EQ(MachineProcessingCount, 6);
  CurrentLibraryGroup = 4;
  ASSERT_EQ(ReadLibraryFile(2), 0);
  ASSERT_EQ(LibraryEntryCount, 2);  // "ohne" has no marker
  EXPECT_EQ(LibraryEntryPath[2], MasterDataFolder + "\\bib99\\Querschnitte\\Allgemein\\pfette.lib");
  EXPECT_EQ(LibraryExtents.FirstRecord[1], 6);
  EXPECT_EQ(LibraryExtents.LastRecord[2], 3);
  EXPECT_EQ(LibraryEntryGroup[2], 4);
  EXPECT_EQ(LibraryEntryPosition[2], 2);
  EXPECT_EQ(LibraryExtents.MaxY[1], 4.0f);

  LibraryBuffer.X1[1] = 77;
  CurrentLibraryEntry = 1;
  ASSERT_EQ(ReadLibraryFile(3), 0);
  EXPECT_EQ(LibraryBuffer.X1[1], 77.0f);  // row 1 is left as it is
  EXPECT_EQ(LibraryBuffer.X1[2], 1.0f);   // record r into row r
  EXPECT_EQ(LibraryBuffer.Y2[6], -6.0f);
}

// ---- capture ------------------------------------------------------------------------------------

class LibraryCaptureTest : public LibraryFilesTest {
 protected:
  // Row n of the table as a drawing or member row.
  static void TableRow(std::int32_t n, std::int32_t kind, float x1, float y1, float x2, float y2,
                       std::int32_t state = 1, std::int32_t param = 0, std::int32_t ref = 0) {
    auto& t = ElementTable;
    t.Kind[n] = kind, t.X1[n] = x1, t.Y1[n] = y1, t.X2[n] = x2, t.Y2[n] = y2;
    t.State[n] = state, t.Param[n] = param, t.Ref[n] = ref, t.Code[n] = 1237, t.Angle[n] = 2;
    t.Count = std::max(t.Count, n);
  }
  std::int32_t Start(float x0, float y0) {
    std::int32_t row = -1;
    CaptureLibraryRow(0, x0, y0, row);
    return row;
  }
  std::int32_t Capture(std::int32_t n, float x0, float y0) {
    std::int32_t row = -1;
    CaptureLibraryRow(n, x0, y0, row);
    return row;
  }
};

TEST_F(LibraryCaptureTest, RowsAreTakenRelativeToTheInsertionPoint) {
  MachineProcessingCount = 40;  // the file's line counter
  LibraryEntryGroup[1] = 1;
  LibraryExtents.FirstRecord[1] = 1, LibraryExtents.LastRecord[1] = 39;
  CurrentLibraryGroup = 1;
  CurrentLibraryPosition = 5;
  EXPECT_EQ(Start(10, 20), 1);
  EXPECT_EQ(CurrentLibraryEntry, 2);
  EXPECT_EQ(LibraryEntryCount, 2);
  EXPECT_EQ(LibraryExtents.FirstRecord[2], 40);
  EXPECT_EQ(LibraryEntryPosition[2], 5);
  EXPECT_EQ(LibraryBuffer.X1[1], 10.0f);

  TableRow(100, 70, 11, 22, 13, 25);          // a member row
  TableRow(101, 200, 12, 21, 14, 23);         // a drawing line: y negated about the point
  TableRow(102, 226, 12, 21, 14, 23);         // a dimension: both points
  TableRow(103, 260, 12, 21, 14, 23);         // a text line: kept absolute
  TableRow(104, 253, 12, 21, 14, 23, 0);      // hidden: not taken
  TableRow(105, 70, 0, 0, 0, 0, -3);          // deleted: not taken
  EXPECT_EQ(Capture(100, 10, 20), 2);
  EXPECT_EQ(Capture(101, 10, 20), 3);
  EXPECT_EQ(Capture(102, 10, 20), 4);
  EXPECT_EQ(Capture(103, 10, 20), 5);
  EXPECT_EQ(Capture(104, 10, 20), -1);
  EXPECT_EQ(Capture(105, 10, 20), -1);
  const auto& b = LibraryBuffer;
  EXPECT_EQ(b.X1[2], 1.0f);
  EXPECT_EQ(b.Y1[2], 2.0f);
  EXPECT_EQ(b.X2[2], 3.0f);
  EXPECT_EQ(b.Y2[2], 5.0f);
  EXPECT_EQ(b.State[2], 1);
  EXPECT_EQ(b.CodeDigit[2], 7);
  EXPECT_EQ(b.X1[3], 2.0f);
  EXPECT_EQ(b.Y1[3], -41.0f);
  EXPECT_EQ(b.X2[3], 14.0f);
  EXPECT_EQ(b.Y2[4], -43.0f);
  EXPECT_EQ(b.X1[5], 12.0f);
  EXPECT_EQ(LibraryExtents.LastRecord[2], 44);
  // The box: the member row's two points about the start box.
  EXPECT_FLOAT_EQ(LibraryExtents.MinX[2], -0.001f);
  EXPECT_FLOAT_EQ(LibraryExtents.MaxX[2], 3.0f);
  EXPECT_FLOAT_EQ(LibraryExtents.MaxY[2], 5.0f);
}

TEST_F(LibraryCaptureTest, HiddenToolParametersAndDeletedBoardRowsAreKept) {
  Start(5, 5);
  TableRow(50, 256, 7, 8, 9, 10, -3, 0, 1771);
  TableRow(51, 256, 7, 8, 9, 10, -3, 0, 0);  // Ref 1771 one row before
  TableRow(60, 272, 1, 1, 2, 2, -3);
  TableRow(61, 272, 1, 1, 2, 2, -3);
  TableRow(62, 112, 1, 1, 2, 2);
  TableRow(70, 272, 1, 1, 2, 2, -3);  // not before a row of kind 112
  EXPECT_EQ(Capture(50, 5, 5), 2);
  EXPECT_EQ(Capture(51, 5, 5), 3);
  EXPECT_EQ(Capture(60, 5, 5), 4);
  EXPECT_EQ(Capture(61, 5, 5), 5);
  EXPECT_EQ(Capture(70, 5, 5), -1);
  EXPECT_EQ(LibraryBuffer.X1[2], 7.0f);
  EXPECT_EQ(LibraryBuffer.Y1[3], 8.0f);
  EXPECT_EQ(LibraryBuffer.State[2], -3);
  EXPECT_EQ(LibraryBuffer.X1[4], -4.0f);
}

TEST_F(LibraryCaptureTest, CirclesWidenTheBoxByTheirCentreAndArcsNotAtAll) {
  Start(0, 0);
  const int e = CurrentLibraryEntry;
  TableRow(10, 116, 4, -3, 0, 360);  // circle: centre counts
  Capture(10, 0, 0);
  EXPECT_FLOAT_EQ(LibraryExtents.MaxX[e], 4.0f);
  EXPECT_FLOAT_EQ(LibraryExtents.MinY[e], -3.0f);
  EXPECT_EQ(LibraryBuffer.Y2[2], 360.0f);  // the angles stay as they are
  TableRow(11, 116, 9, 9, 30, 120);  // arc
  Capture(11, 0, 0);
  EXPECT_FLOAT_EQ(LibraryExtents.MaxX[e], 4.0f);
  EXPECT_FLOAT_EQ(LibraryExtents.MaxY[e], 0.001f);
}

TEST_F(LibraryCaptureTest, ChainedDimensionsPointAtTheirHeadsBufferRow) {
  Start(0, 0);
  for (int i = 2; i <= 6; ++i) {
    TableRow(400 + i, 200, 0, 0, 1, 1);
    Capture(400 + i, 0, 0);
  }
  TableRow(500, 226, 0, 0, 1, 1, 1, 500);
  TableRow(501, 226, 0, 0, 1, 1, 1, 500);
  TableRow(502, 226, 0, 0, 1, 1, 1, 500);
  EXPECT_EQ(Capture(500, 0, 0), 7);
  EXPECT_EQ(Capture(501, 0, 0), 8);
  EXPECT_EQ(Capture(502, 0, 0), 9);
  EXPECT_EQ(LibraryBuffer.Param[7], 7);
  EXPECT_EQ(LibraryBuffer.Param[8], 7);
  EXPECT_EQ(LibraryBuffer.Param[9], 7);
  // Any other drawing row ends the chain.
  TableRow(503, 200, 0, 0, 1, 1);
  TableRow(504, 226, 0, 0, 1, 1, 1, 500);
  Capture(503, 0, 0);
  Capture(504, 0, 0);
  EXPECT_EQ(LibraryBuffer.Param[11], 500);
  EXPECT_EQ(OpArg1, 0.0f);
}

TEST_F(LibraryCaptureTest, TheBufferTakesAtMost19997Rows) {
  Start(0, 0);
  TableRow(10, 200, 0, 0, 1, 1);
  std::int32_t last = 0;
  for (int i = 0; i < 20005; ++i) {
    const std::int32_t r = Capture(10, 0, 0);
    if (r > 0) last = r;
  }
  EXPECT_EQ(last, 19997);
  EXPECT_EQ(LibraryCaptureRow, 19997);
  EXPECT_EQ(LibraryExtents.LastRecord[CurrentLibraryEntry] - LibraryExtents.FirstRecord[CurrentLibraryEntry], 19996);
}

TEST_F(LibraryCaptureTest, AFullDirectoryTakesNoNewEntry) {
  for (int e = 1; e <= LibraryEntries; ++e) {
    LibraryEntryGroup[e] = 1;
    LibraryExtents.FirstRecord[e] = LibraryExtents.LastRecord[e] = e;
  }
  EXPECT_EQ(Start(0, 0), 0);
  EXPECT_EQ(CurrentLibraryEntry, 0);
  TableRow(10, 200, 0, 0, 1, 1);
  EXPECT_EQ(Capture(10, 0, 0), -1);
  EXPECT_EQ(LibraryExtents.LastRecord[1000], 1000);
}

// ---- previews -----------------------------------------------------------------------------------

class LibraryPreviewTest : public LibraryCaptureTest {
 protected:
  void SetUp() override {
    LibraryCaptureTest::SetUp();
    Form14->Picture1.Move(0, 0, 6040, 6060);
  }
  platform::headless::RecorderSurface& Rec() {
    return static_cast<platform::headless::RecorderSurface&>(Form14->Picture1.GetSurface());
  }
  std::vector<platform::headless::DrawRecord> Drawn(Op op) {
    std::vector<platform::headless::DrawRecord> out;
    for (const auto& r : Rec().Records())
      if (r.op == op) out.push_back(r);
    return out;
  }
};

TEST_F(LibraryPreviewTest, TheGridPlacesPositionsByLayout) {
  struct Case {
    int layout, position;
    float centreX, centreY;
  };
  // Cells of the 6000 x 6000 twips grid: 2 x 4, 3 x 6, 4 x 8.
  const Case cases[] = {{1, 1, 1500, 750}, {1, 4, 4500, 2250}, {2, 4, 1000, 1500}, {3, 6, 2250, 1125}};
  for (const Case& c : cases) {
    CurrentLibraryGroup = 1;
    LibraryGroupLayout[1] = static_cast<std::int16_t>(c.layout);
    CurrentLibraryPosition = static_cast<std::int16_t>(c.position);
    CurrentLibraryEntry = 0;
    LayoutLibraryPreviews(1);
    EXPECT_FLOAT_EQ(PreviewCentreX, c.centreX) << c.layout << " " << c.position;
    EXPECT_FLOAT_EQ(PreviewCentreY, c.centreY) << c.layout << " " << c.position;
  }
}

TEST_F(LibraryPreviewTest, AnEntryIsDrawnWithItsStylesAndTheInsertionMark) {
  PreviewCellWidth = PreviewCellHeight = 2200;
  PreviewCentreX = PreviewCentreY = 1100;
  CurrentLibraryEntry = 1;
  CurrentLibraryPosition = 2;
  LibraryEntryLoaded = 0;
  LibraryExtents.FirstRecord[1] = 10, LibraryExtents.LastRecord[1] = 14;
  LibraryExtents.MinX[1] = -1, LibraryExtents.MinY[1] = -1, LibraryExtents.MaxX[1] = 1, LibraryExtents.MaxY[1] = 1;
  LibraryRecord head;
  PackLibraryName("Kehle", head);
  PutLibraryRow(1, head);
  SetRow(2, -1, -1, 1, 1, 100, 23);   // style 2, width 3
  SetRow(3, 0, 0, 1, 0, 100, 20);     // style 2, width 1
  SetRow(4, 0, 0, 0, 1, 100, 16);     // style 1, width 6
  SetRow(5, 0, 0, 0, 0, 116, 0);      // full circle of radius 0.5
  LibraryBuffer.Angle[5] = 0.5f;
  LibraryBuffer.Y2[5] = 360;
  LibraryEntryPreviewOps(1);
  EXPECT_EQ(LibraryEntryName[2], "Kehle");
  const auto lines = Drawn(Op::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].state.pen.style, platform::DashStyle::Dot);
  EXPECT_EQ(lines[0].state.pen.width, 3);
  EXPECT_EQ(lines[1].state.pen.width, 1);
  EXPECT_EQ(lines[2].state.pen.style, platform::DashStyle::Dash);
  EXPECT_EQ(lines[2].state.pen.width, 6);
  EXPECT_EQ(lines[0].state.pen.color, platform::QBColor(4));
  // Scale (2200 - 200) / 2 = 1000 twips per unit about the cell centre: (-1,-1) at (100, 100).
  EXPECT_NEAR(lines[0].points[0].X, 100.0 / 15, 0.01);
  const auto circles = Drawn(Op::Ellipse);
  ASSERT_EQ(circles.size(), 2u);  // the circle, then the insertion mark
  EXPECT_NEAR(circles[0].rx, 500.0 / 15, 0.01);
  EXPECT_EQ(circles[1].state.pen.color, platform::QBColor(12));
  EXPECT_EQ(Form14->Picture1.DrawWidth(), 1);
}

TEST_F(LibraryPreviewTest, ASelectionIsDrawnFromTheMarkedBlocks) {
  PreviewCellWidth = PreviewCellHeight = 2200;
  LibraryExtents.MinX[1000] = 0, LibraryExtents.MinY[1000] = 0;
  LibraryExtents.MaxX[1000] = 4, LibraryExtents.MaxY[1000] = 4;
  TableRow(20, 200, 0, 0, 1, 1);        // a drawing row: not drawn
  TableRow(21, 70, 0, 0, 4, 4);         // drawn
  TableRow(22, 70, 0, 0, 4, 0, 1, 0, 21);
  ElementTable.SubCode[22] = 1;         // a marker row: not drawn
  TableRow(23, 116, 2, 2, 0, 360);      // a circle
  ElementTable.Angle[23] = 1;
  NextRecordListSlot();
  RecordList.A[1] = 20, RecordList.B[1] = 23, RecordList.C[1] = 21;
  PickDX = 5, PickDY = 5;
  LibraryEntryPreviewOps(2);
  EXPECT_EQ(Drawn(Op::Line).size(), 1u);
  EXPECT_EQ(Drawn(Op::Ellipse).size(), 2u);  // the circle and the pick point
  EXPECT_EQ(Drawn(Op::Line)[0].state.pen.color, platform::QBColor(9));

  // While a dormer is being built, the dormer members of the current overlay are drawn.
  Rec().ClearRecords();
  DormerMode = 1;
  SelectedDormerRecord = -4711;
  CurrentOverlay = 2;
  TableRow(30, 144, 0, 0, 1, 0);
  TableRow(31, 150, 0, 0, 0, 1);
  TableRow(32, 70, 0, 0, 1, 1);
  ElementTable.Link[32] = 31, ElementTable.Link[31] = 30, ElementTable.Link[30] = 32;  // a loop
  OverlayTable.MemberChainHead[2] = 32, OverlayTable.MemberChainTail[2] = 99;
  LibraryEntryPreviewOps(2);
  EXPECT_EQ(Drawn(Op::Line).size(), 2u);
}

}  // namespace
}  // namespace vovida
