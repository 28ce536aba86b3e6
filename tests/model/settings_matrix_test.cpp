#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include <unistd.h>

#include "model/library_record.h"
#include "model/settings_matrix.h"
#include "platform/message_box.h"
#include "print/printer_profile.h"
#include "shell/main_window.h"
#include "state/master_data.h"
#include "shell/user_data_folder.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

// Reads the stored fields straight from the bytes, without the program's record decoder.
float FloatAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t u = 0;
  for (int k = 3; k >= 0; --k) u = (u << 8) | static_cast<unsigned char>(bytes[offset + k]);
  return std::bit_cast<float>(u);
}
std::int16_t IntAt(const std::string& bytes, std::size_t offset) {
  const auto lo = static_cast<unsigned char>(bytes[offset]);
  const auto hi = static_cast<unsigned char>(bytes[offset + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | hi << 8));
}
std::size_t RecordOffset(int record) { return 44 * static_cast<std::size_t>(record - 1); }
// Byte offset of row 8 to 15 inside a record: rows 9/10 and 14/15 sit crossed.
std::size_t IntegerRowOffset(int row) {
  static const std::size_t offsets[8] = {28, 32, 30, 34, 36, 38, 42, 40};
  return offsets[row - 8];
}

class SettingsMatrixTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() /
              ("vovida_matrix_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    MasterDataFolder = folder_.string();
    StammLibPath = MasterDataFolder + "\\Stamm.lib";
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path LibFile() const { return folder_ / "Stamm.lib"; }
  std::string FileBytes() const {
    std::ifstream in(LibFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void PutFileBytes(const std::string& bytes) const {
    std::ofstream out(LibFile(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // The defaults written by a first read into a fresh folder.
  std::string DefaultFile() {
    ReadSettingsMatrix();
    return FileBytes();
  }

  fs::path folder_;
};

TEST_F(SettingsMatrixTest, MissingFileGetsTheDefaultsAndIsWrittenWithFiftyRecords) {
  ReadSettingsMatrix();
  const std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 50u * 44u);
  EXPECT_EQ(RecordLength, 44);

  EXPECT_EQ(SettingsMatrix(1, 1), 15.0f);
  EXPECT_EQ(AutoSaveMinutes, 15);
  EXPECT_EQ(PrintLineWidthMode, 2);
  EXPECT_EQ(NotchDepth, 0.025f);
  EXPECT_EQ(SettingsMatrix(11, 31), 10.0f);
  EXPECT_EQ(SettingsMatrix(5, 1), -1.0f);
  // The exchanged cells in the file: (11,31) in F5 of record 1, (5,1) in I4 of record 31.
  EXPECT_EQ(FloatAt(bytes, RecordOffset(1) + 16), 10.0f);
  EXPECT_EQ(IntAt(bytes, RecordOffset(31) + 34), -10000);

  struct Cell {
    int row, column;
    float value;
  };
  const Cell cells[] = {
      {2, 1, 45},       {5, 1, -1},     {7, 1, -1},        {10, 1, 0.224f}, {15, 1, 0.223f}, {10, 2, 2},
      {14, 2, -0.03f},  {15, 2, -0.03f}, {7, 2, -1},       {8, 3, 0.03f},   {9, 3, -1},      {6, 4, 0.01f},
      {2, 11, 0.025f},  {3, 14, 2.135f}, {8, 14, 0.015f},  {1, 26, -1},     {4, 31, -0.25f}, {6, 31, -1},
      {8, 42, 0},       {15, 44, 0},     {3, 45, -1},      {8, 48, 0},      {10, 48, -30},   {15, 50, -30},
      {12, 50, 0},      {1, 42, -1},
  };
  for (const Cell& c : cells) EXPECT_EQ(SettingsMatrix(c.row, c.column), c.value) << c.row << "," << c.column;

  // Reading the written file gives every cell back exactly.
  const SettingsMatrixTable written = SettingsMatrix;
  SettingsMatrix = SettingsMatrixTable{};
  ReadSettingsMatrix();
  for (int r = 1; r <= 15; ++r)
    for (int c = 1; c <= 50; ++c) EXPECT_EQ(SettingsMatrix(r, c), written(r, c)) << r << "," << c;
}

TEST_F(SettingsMatrixTest, FullSaveWritesTheRecordsByteForByte) {
  const std::string before = DefaultFile();
  for (int c = 1; c <= 50; ++c) {
    for (int r = 1; r <= 7; ++r) SettingsMatrix(r, c) = 100.0f * c + r + 0.125f;
    for (int r = 8; r <= 15; ++r) {
      const bool whole = (c >= 34 && c <= 37) || c >= 42;
      SettingsMatrix(r, c) = whole ? static_cast<float>(1000 * (r - 7) + c) : 0.1234f * (r - 7) - c / 100.0f;
    }
  }
  SettingsMatrix(5, 1) = 0.5f;     // stored as I4 of record 31, scaled
  SettingsMatrix(11, 31) = 12.5f;  // stored as F5 of record 1
  const SettingsMatrixTable memory = SettingsMatrix;
  WriteSettingsMatrix(0);
  const std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), before.size());

  for (int c = 1; c <= 41; ++c) {
    const std::size_t at = RecordOffset(c);
    for (int r = 1; r <= 7; ++r) {
      const float expected = (c == 1 && r == 5) ? memory(11, 31) : memory(r, c);
      EXPECT_EQ(std::memcmp(bytes.data() + at + 4 * (r - 1), &expected, 4), 0) << "record " << c << " F" << r;
    }
    for (int r = 8; r <= 15; ++r) {
      const float v = (c == 31 && r == 11) ? memory(5, 1) : memory(r, c);
      const bool whole = c >= 34 && c <= 37;
      const auto expected = static_cast<std::int16_t>(std::nearbyint(whole ? v : v * 10000.0f));
      EXPECT_EQ(IntAt(bytes, at + IntegerRowOffset(r)), expected) << "record " << c << " row " << r;
    }
  }
  // Records 42 to 50 are not part of the full save.
  EXPECT_EQ(bytes.substr(RecordOffset(42)), before.substr(RecordOffset(42)));
  // The matrix in memory keeps its own layout.
  EXPECT_EQ(SettingsMatrix(5, 1), 0.5f);
  EXPECT_EQ(SettingsMatrix(11, 31), 12.5f);

  // A printer-profile record saved on its own holds whole numbers.
  WriteSettingsMatrix(45);
  const std::string after = FileBytes();
  for (int r = 8; r <= 15; ++r)
    EXPECT_EQ(IntAt(after, RecordOffset(45) + IntegerRowOffset(r)), 1000 * (r - 7) + 45) << r;
  EXPECT_EQ(after.substr(0, RecordOffset(45)), bytes.substr(0, RecordOffset(45)));
  EXPECT_EQ(after.substr(RecordOffset(46)), bytes.substr(RecordOffset(46)));
}

TEST_F(SettingsMatrixTest, FlemishLanguageCodeSurvivesSaveAndLoadExactly) {
  DefaultFile();
  SettingsMatrix(10, 3) = 3.1f;
  SettingsMatrix(5, 1) = 0.75f;
  SettingsMatrix(11, 31) = 20.0f;
  WriteSettingsMatrix(3);
  // The language command saves record 3 alone and leaves the exchanged cells in memory alone.
  EXPECT_EQ(SettingsMatrix(5, 1), 0.75f);
  EXPECT_EQ(SettingsMatrix(11, 31), 20.0f);
  EXPECT_EQ(IntAt(FileBytes(), RecordOffset(3) + IntegerRowOffset(10)), 31000);

  SettingsMatrix = SettingsMatrixTable{};
  ReadSettingsMatrix();
  EXPECT_EQ(SettingsMatrix(10, 3), 3.1f);
  // Only record 3 was saved: the exchanged cells read back as they were on disk.
  EXPECT_EQ(SettingsMatrix(5, 1), -1.0f);
  EXPECT_EQ(SettingsMatrix(11, 31), 10.0f);
}

TEST_F(SettingsMatrixTest, StoredValuesReadBackAsThePartOfTheirFieldAllows) {
  struct Case {
    int row, column;
    float stored, readBack;
  };
  const Case cases[] = {
      {10, 1, 0.22449f, 0.2245f},  // four decimals
      {10, 2, 1, 2},               // the print driver setting: anything but 3 becomes 2
      {10, 2, 3, 3},
      {10, 2, -1, 2},
      {15, 1, 0, 0},               // a zero in the first record is read as it stands
      {8, 34, 255, 255},           // colour columns hold whole numbers
      {11, 42, -30, -30},
      {3, 7, 1.0e7f, 1.0e7f},      // float rows bit for bit
  };
  for (const Case& c : cases) {
    DefaultFile();
    SettingsMatrix(c.row, c.column) = c.stored;
    WriteSettingsMatrix(c.column <= 41 ? 0 : c.column);
    SettingsMatrix = SettingsMatrixTable{};
    ReadSettingsMatrix();
    EXPECT_EQ(SettingsMatrix(c.row, c.column), c.readBack) << c.row << "," << c.column;
  }
}

TEST_F(SettingsMatrixTest, ValueOutOfRangeStopsTheSaveAndKeepsTheRestOfTheFile) {
  const std::string before = DefaultFile();
  for (int c = 1; c <= 41; ++c) SettingsMatrix(2, c) = 7.0f;
  SettingsMatrix(8, 5) = 3.5f;  // 35000 does not fit
  SettingsMatrix(1, 1) = 4.0f;
  PrinterProfile = 3;
  WriteSettingsMatrix(0);
  const std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), before.size());
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(FloatAt(bytes, RecordOffset(c) + 4), 7.0f) << c;
  EXPECT_EQ(bytes.substr(RecordOffset(5)), before.substr(RecordOffset(5)));
  // The derived values are set and the printer profile is chosen again (all three are free).
  EXPECT_EQ(AutoSaveMinutes, 4);
  EXPECT_EQ(PrinterProfile, 1);

  // Not-a-number cannot be stored either; whole-number columns take large values.
  SettingsMatrix(8, 5) = std::numeric_limits<float>::quiet_NaN();
  WriteSettingsMatrix(5);
  EXPECT_EQ(FileBytes().substr(RecordOffset(5), 44), before.substr(RecordOffset(5), 44));
  SettingsMatrix(8, 5) = 0.0f;
  SettingsMatrix(8, 34) = 30000.0f;
  SettingsMatrix(8, 35) = 40000.0f;
  WriteSettingsMatrix(0);
  SettingsMatrix = SettingsMatrixTable{};
  ReadSettingsMatrix();
  EXPECT_EQ(SettingsMatrix(8, 34), 30000.0f);
  EXPECT_EQ(SettingsMatrix(8, 35), -1.0f);  // record 35 kept its old contents
}

TEST_F(SettingsMatrixTest, EmptyShortAndDamagedFilesNeverLoseTheSettings) {
  // Shorter than one record: damaged. The defaults serve in memory, the file stays as it is, and
  // the user hears of it once.
  const std::string shortFile(43, '\x7f');
  PutFileBytes(shortFile);
  for (int run = 0; run < 2; ++run) {
    if (run == 0) platform::headless::ExpectMsgBox(platform::MbResultOk, StammLibPath);
    SettingsMatrix = SettingsMatrixTable{};
    ReadSettingsMatrix();
    EXPECT_EQ(SettingsMatrix(1, 1), 15.0f);
    EXPECT_EQ(AutoSaveMinutes, 15);
    EXPECT_EQ(FileBytes(), shortFile);
  }
  // Empty: the defaults, saved in full.
  PutFileBytes("");
  SettingsMatrix = SettingsMatrixTable{};
  ReadSettingsMatrix();
  EXPECT_EQ(SettingsMatrix(1, 1), 15.0f);
  EXPECT_EQ(FileBytes().size(), 50u * 44u);

  // Three records and a partial fourth: the file's columns, the defaults for the rest; the file
  // stays as it is.
  std::string bytes = FileBytes().substr(0, 3 * 44 + 10);
  std::string record(44, '\0');
  LibraryRecord rec;
  rec.F1 = 2.0f;
  rec.F2 = std::numeric_limits<float>::infinity();  // damaged: the default stays
  rec.I4 = 1234;                                    // row 11
  StoreLibraryRecord(rec, reinterpret_cast<unsigned char*>(record.data()));
  bytes.replace(RecordOffset(2), 44, record);
  PutFileBytes(bytes);
  SettingsMatrix = SettingsMatrixTable{};
  ReadSettingsMatrix();
  EXPECT_EQ(SettingsMatrix(1, 2), 2.0f);
  EXPECT_EQ(SettingsMatrix(2, 2), 1.0f);
  EXPECT_EQ(SettingsMatrix(11, 2), 0.1234f);
  EXPECT_EQ(SettingsMatrix(10, 1), 0.224f);   // column 1 from the file
  EXPECT_EQ(SettingsMatrix(5, 4), 0.07f);     // column 4 from the defaults
  EXPECT_EQ(SettingsMatrix(11, 31), 10.0f);   // exchanged cells right in both
  EXPECT_EQ(SettingsMatrix(5, 1), -1.0f);
  EXPECT_EQ(SettingsMatrix(10, 48), -30.0f);
  EXPECT_EQ(FileBytes(), bytes);

  // A single record saved behind the end fills the gap from memory.
  SettingsMatrix(8, 6) = 0.5f;
  SettingsMatrix(9, 45) = 77.0f;
  WriteSettingsMatrix(45);
  const std::string grown = FileBytes();
  ASSERT_EQ(grown.size(), 45u * 44u);
  EXPECT_EQ(grown.substr(0, RecordOffset(3) + 44), bytes.substr(0, RecordOffset(3) + 44));
  SettingsMatrix = SettingsMatrixTable{};
  ReadSettingsMatrix();
  EXPECT_EQ(SettingsMatrix(8, 6), 0.5f);
  EXPECT_EQ(SettingsMatrix(9, 45), 77.0f);
  EXPECT_EQ(SettingsMatrix(1, 2), 2.0f);
}

TEST_F(SettingsMatrixTest, DefaultsThatCannotBeSavedStayInMemory) {
  // A folder in the place of the file, then a missing master-data folder.
  fs::create_directories(LibFile());
  ReadSettingsMatrix();
  EXPECT_EQ(SettingsMatrix(1, 1), 15.0f);
  EXPECT_EQ(AutoSaveMinutes, 15);
  EXPECT_TRUE(fs::is_directory(LibFile()));

  StammLibPath = MasterDataFolder + "\\missing\\Stamm.lib";
  SettingsMatrix = SettingsMatrixTable{};
  ReadSettingsMatrix();
  EXPECT_EQ(SettingsMatrix(2, 11), 0.025f);
  EXPECT_EQ(PrintLineWidthMode, 2);
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

TEST_F(SettingsMatrixTest, DerivedValuesFollowTheirCells) {
  struct Case {
    float autoSave, lineWidth, notch;
    std::int32_t minutes;
    bool timer;
    std::int16_t mode;
    float notchDepth;
  };
  const Case cases[] = {
      {15, 1, 0.025f, 15, true, 2, 0.025f},
      {2.6f, 2, 0, 3, true, 3, 1000},
      {2.5f, 0, -0.1f, 2, true, 1, 1000},
      {0, 3, 0.3f, 0, false, 1, 0.3f},
      {-5, -1, 1, 0, false, 1, 1},
      // The timer runs for every positive interval (it also writes the backups), even when the
      // minutes of automatic saving round to none or are too many to count.
      {0.4f, 0, 0, 0, true, 1, 1000},
      {1e20f, 1.5f, 2, 0, true, 1, 2},
  };
  // The main window, loaded with its files in the test folder, owns the auto-save timer.
  ProgramFolder = folder_.string();
  forms::MDIForm1& main = MDIForm1.Get();
  for (const Case& c : cases) {
    SettingsMatrix(1, 1) = c.autoSave;
    SettingsMatrix(1, 2) = c.lineWidth;
    SettingsMatrix(2, 11) = c.notch;
    SetSettingsDerivedValues();
    EXPECT_EQ(AutoSaveMinutes, c.minutes) << c.autoSave;
    EXPECT_EQ(main.Timer2.Enabled(), c.timer) << c.autoSave;
    EXPECT_EQ(PrintLineWidthMode, c.mode) << c.lineWidth;
    EXPECT_EQ(NotchDepth, c.notchDepth) << c.notch;
  }
}

TEST_F(SettingsMatrixTest, SavingAPrinterObjectMarginColumnTakesItIntoTheMargins) {
  DefaultFile();
  SettingsMatrix(10, 2) = 0;
  SettingsMatrix(8, 48) = 5;
  WriteSettingsMatrix(47);
  EXPECT_EQ(LandscapeMarginTopTwips, 0);
  WriteSettingsMatrix(48);
  EXPECT_EQ(PrinterProfile, 1);
  EXPECT_EQ(LandscapeMarginTopTwips, -285);
  EXPECT_EQ(LandscapeMarginBottomTwips, -1710);
}

TEST_F(SettingsMatrixTest, SaveKeepsTheOldFileUntilTheNewOneIsComplete) {
  const std::string before = DefaultFile();
  // Records outside 0 to 50 are no records.
  SettingsMatrix(1, 1) = 99.0f;
  WriteSettingsMatrix(51);
  WriteSettingsMatrix(-1);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(AutoSaveMinutes, 15);
  // No file is left beside the target.
  WriteSettingsMatrix(0);
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(folder_)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u);
  EXPECT_EQ(AutoSaveMinutes, 99);
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

TEST(SettingsMatrixCellsTest, CellsOutsideTheTableReadZeroAndTakeNothing) {
  SettingsMatrixTable m;
  m(15, 50) = 7;
  m(16, 1) = 5;
  m(1, 51) = 5;
  m(-1, 3) = 5;
  EXPECT_EQ(m(16, 1), 0.0f);
  EXPECT_EQ(m(1, 51), 0.0f);
  EXPECT_EQ(m(15, 50), 7.0f);
  const SettingsMatrixTable& c = m;
  EXPECT_EQ(c(100, 100), 0.0f);
  for (const auto& row : m.Cells)
    for (float v : row) EXPECT_TRUE(v == 0.0f || v == 7.0f);
}

}  // namespace
}  // namespace vovida
