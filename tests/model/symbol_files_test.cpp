#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "state/machine_processing_list.h"
#include "model/library_files.h"
#include "model/library_record.h"
#include "model/symbol_files.h"
#include "model/text_records.h"
#include "state/master_data.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

class SymbolFilesTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() / ("vovida_symbol_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "bib99" / "Legende" / "Allgemein");
    DataFolder = MasterDataFolder = folder_.string();
    ClipboardSymbolPath = DataFolder + "\\Zbiblio.lib";
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static LibraryRecord RecordAt(const std::string& bytes, int r) {
    return LoadLibraryRecord(reinterpret_cast<const unsigned char*>(bytes.data()) + 44 * static_cast<std::size_t>(r - 1));
  }
  // count rows that tell their symbol and row number: X1 = 1000 * tag + i.
  static void FillBuffer(std::int32_t count, int tag) {
    auto& b = LibraryBuffer;
    for (std::int32_t i = 1; i <= count; ++i) {
      b.X1[i] = 1000.0f * tag + i, b.Y1[i] = -i * 0.5f, b.X2[i] = i + 1.0f, b.Y2[i] = 2.0f;
      b.Z1[i] = 0.1f, b.Z2[i] = 0.2f, b.Angle[i] = 45;
      b.Param[i] = i % 100, b.Kind[i] = 70, b.Owner[i] = tag, b.SubCode[i] = 3, b.CodeDigit[i] = 1;
      b.State[i] = 1, b.Ref[i] = 12;
    }
    MachineProcessingCount = count;
  }
  static void Clear(std::int32_t count) {
    for (std::int32_t i = 1; i <= count; ++i) LibraryBuffer.X1[i] = LibraryBuffer.Y1[i] = -1, LibraryBuffer.Owner[i] = 0;
  }
  static bool Holds(std::int32_t count, int tag) {
    for (std::int32_t i = 1; i <= count; ++i)
      if (LibraryBuffer.X1[i] != 1000.0f * tag + i || LibraryBuffer.Owner[i] != tag) return false;
    return true;
  }
  // Writes a symbol into the slot with ops 2 and 3 and reads it back with ops 2 and 3.
  static void WriteSlot(int n, std::int32_t count, int tag) {
    FillBuffer(count, tag);
    WriteSymbolFile(2, n);
    WriteSymbolFile(3, n);
  }
  static bool ReadSlot(int n, std::int32_t& count) {
    int op = 2;
    ReadSymbolFile(op, n);
    if (op == -1) return false;
    count = MachineProcessingCount;
    Clear(count);
    op = 3;
    ReadSymbolFile(op, n);
    return op != -1;
  }

  fs::path folder_;
};

TEST_F(SymbolFilesTest, ASlotLiesAtItsThousandRecords) {
  WriteSlot(0, 3, 1);
  WriteSlot(3, 4, 3);
  WriteSlot(2, 10, 2);
  const std::string bytes = Bytes(folder_ / "Zbiblio.lib");
  EXPECT_EQ(RecordAt(bytes, 2001).I3, 10);
  EXPECT_EQ(RecordAt(bytes, 2001).I5, 0);
  EXPECT_EQ(RecordAt(bytes, 2002).F1, 2001.0f);
  EXPECT_EQ(RecordAt(bytes, 2011).F1, 2010.0f);
  std::int32_t count = 0;
  for (int n : {0, 3}) {
    ASSERT_TRUE(ReadSlot(n, count)) << n;
    EXPECT_TRUE(Holds(count, n == 0 ? 1 : 3)) << n;
  }
  EXPECT_EQ(count, 4);
}

TEST_F(SymbolFilesTest, ABigSymbolNeverSpillsIntoTheNextSlot) {
  WriteSlot(1, 20, 7);
  WriteSlot(0, 2500, 5);  // more than the 999 rows slot 0 has room for before slot 1
  WriteSlot(2, 1200, 6);
  WriteSlot(3, 3000, 8);  // the last slot holds its rows in its own records
  std::int32_t count = 0;
  ASSERT_TRUE(ReadSlot(1, count));
  EXPECT_EQ(count, 20);
  EXPECT_TRUE(Holds(20, 7));
  ASSERT_TRUE(ReadSlot(0, count));
  EXPECT_EQ(count, 2500);
  EXPECT_TRUE(Holds(2500, 5));
  ASSERT_TRUE(ReadSlot(2, count));
  EXPECT_TRUE(Holds(1200, 6));
  ASSERT_TRUE(ReadSlot(3, count));
  EXPECT_TRUE(Holds(3000, 8));
}

TEST_F(SymbolFilesTest, ASingleEntryFileCarriesTheMarker) {
  FillBuffer(5, 1);
  LibraryPath = (folder_ / "eintrag.lib").string();
  WriteSymbolFile(6, 0);
  const std::string bytes = Bytes(folder_ / "eintrag.lib");
  ASSERT_EQ(bytes.size(), 44u * 6);
  EXPECT_EQ(RecordAt(bytes, 1).I3, 6);
  EXPECT_EQ(RecordAt(bytes, 1).I5, 4711);
  EXPECT_EQ(RecordAt(bytes, 6).F1, 1005.0f);
}

TEST_F(SymbolFilesTest, BigValuesAreTamedInFileAndBuffer) {
  FillBuffer(1, 1);
  LibraryBuffer.Param[1] = 32001;
  LibraryBuffer.Owner[1] = 40000;
  LibraryBuffer.SubCode[1] = 32500;
  LibraryBuffer.Ref[1] = 99999;
  WriteSlot(0, 0, 0);  // header only
  MachineProcessingCount = 1;
  WriteSymbolFile(3, 0);
  EXPECT_EQ(LibraryBuffer.Param[1], 0);
  EXPECT_EQ(LibraryBuffer.Owner[1], 1);
  EXPECT_EQ(LibraryBuffer.SubCode[1], 0);
  EXPECT_EQ(LibraryBuffer.Ref[1], 1);
  const LibraryRecord r = RecordAt(Bytes(folder_ / "Zbiblio.lib"), 2);
  EXPECT_EQ(r.I3, 1);
  EXPECT_EQ(r.I8, 1);
}

TEST_F(SymbolFilesTest, AValueThatDoesNotFitEndsTheWrite) {
  FillBuffer(4, 1);
  LibraryBuffer.Kind[3] = -40000;
  WriteSymbolFile(2, 0);
  WriteSymbolFile(3, 0);
  const std::string bytes = Bytes(folder_ / "Zbiblio.lib");
  EXPECT_EQ(bytes.size(), 44u * 3);  // header and rows 1 and 2
}

TEST_F(SymbolFilesTest, TheBoxIsRecomputedFromTheRows) {
  struct Row {
    std::int32_t kind, subCode, ref;
    float x1, y1, x2, y2;
  };
  struct Case {
    const char* what;
    std::vector<Row> rows;
    float minX, minY, maxX, maxY;
  };
  const Case cases[] = {
      {"a line", {{70, 0, 0, 1, 1, 3, 2}}, 1, 1, 3, 2},
      {"only a circle", {{116, 0, 0, 5, 5, 0, 360}}, 0.1f, -0.1f, -0.1f, 0.1f},
      {"drawing rows count for nothing", {{200, 0, 0, 9, 9, 9, 9}, {70, 0, 0, 1, 1, 2, 2}}, 1, 1, 2, 2},
      {"an outline run",
       {{121, 0, 0, 50, 50, 50, 50}, {122, 20, 100, 0, 0, 4, 0}, {122, 0, 0, 4, 3, 1, 3}, {122, 21, 0, -2, 1, 0, 0}},
       -2, 0, 4, 3},
      {"an outline switched off", {{121, 0, 0, 50, 50, 50, 50}, {122, 20, 0, 0, 0, 4, 0}, {122, 0, 0, 9, 9, 9, 9}},
       0.1f, -0.1f, -0.1f, 0.1f},
      {"a closing 22", {{121, 0, 0, 0, 0, 0, 0}, {122, 20, 200, 1, 1, 2, 1}, {122, 22, 0, 2, 5, -3, 4}}, -3, 1, 2, 5},
      {"outline rows outside a run", {{122, 20, 100, 7, 7, 8, 8}, {70, 0, 0, 1, 1, 2, 2}}, 1, 1, 2, 2},
  };
  for (const Case& c : cases) {
    auto& b = LibraryBuffer;
    std::int32_t i = 0;
    for (const Row& r : c.rows) {
      ++i;
      b.Kind[i] = r.kind, b.SubCode[i] = r.subCode, b.Ref[i] = r.ref;
      b.X1[i] = r.x1, b.Y1[i] = r.y1, b.X2[i] = r.x2, b.Y2[i] = r.y2;
      b.Param[i] = b.Owner[i] = b.CodeDigit[i] = 0, b.State[i] = 1;
    }
    MachineProcessingCount = i;
    WriteSymbolFile(2, 1);
    WriteSymbolFile(3, 1);
    std::int32_t count = 0;
    ASSERT_TRUE(ReadSlot(1, count)) << c.what;
    EXPECT_EQ(LegendExtents.MinX[1], c.minX) << c.what;
    EXPECT_EQ(LegendExtents.MinY[1], c.minY) << c.what;
    EXPECT_EQ(LegendExtents.MaxX[1], c.maxX) << c.what;
    EXPECT_EQ(LegendExtents.MaxY[1], c.maxY) << c.what;
  }
}

TEST_F(SymbolFilesTest, LegendFilesRoundTripAndStayInTheirFolder) {
  FillBuffer(30, 4);
  LegendExtents.MinX[0] = -1, LegendExtents.MaxY[0] = 2;
  PathBuffer = "Fenster";
  WriteSymbolFile(4, 0);
  ASSERT_TRUE(fs::exists(folder_ / "bib99" / "Legende" / "Allgemein" / "Fenster.lib"));
  PathBuffer = "leer";
  WriteSymbolFile(5, 0);
  EXPECT_EQ(fs::file_size(folder_ / "bib99" / "Legende" / "Allgemein" / "leer.lib"), 0u);

  Clear(30);
  MachineProcessingCount = 0;
  PathBuffer = "Fenster.lib";
  int op = 4;
  ReadSymbolFile(op, 0);
  ASSERT_EQ(op, 4);
  EXPECT_EQ(MachineProcessingCount, 30);
  EXPECT_EQ(LegendExtents.MaxY[0], 2.0f);
  op = 5;
  ReadSymbolFile(op, 0);
  EXPECT_TRUE(Holds(30, 4));

  // A name that would lead out of the legend folder is refused.
  for (const char* name : {"..\\..\\Zbiblio", "../x", ".."}) {
    PathBuffer = name;
    WriteSymbolFile(4, 0);
    op = 4;
    ReadSymbolFile(op, 0);
    EXPECT_EQ(op, -1) << name;
  }
  EXPECT_FALSE(fs::exists(folder_ / "Zbiblio.lib"));
  EXPECT_FALSE(fs::exists(folder_ / "bib99" / "Legende" / "x.lib"));
}

TEST_F(SymbolFilesTest, ReadsFailWithoutAFileOrSlot) {
  int op = 2;
  ReadSymbolFile(op, 0);
  EXPECT_EQ(op, -1);
  WriteSlot(0, 3, 1);
  op = 2;
  ReadSymbolFile(op, 2);  // slot 2 was never written
  EXPECT_EQ(op, -1);
  op = 2;
  ReadSymbolFile(op, 4);  // the clipboard file has four slots
  EXPECT_EQ(op, -1);
}

TEST_F(SymbolFilesTest, TheStairsHandOverWritesItsOwnFile) {
  fs::create_directories(folder_ / "treppe");
  StairsFolder = (folder_ / "treppe").string();
  WriteSlot(0, 1500, 9);
  StairsFolder.clear();
  EXPECT_FALSE(fs::exists(folder_ / "Zbiblio.lib"));
  const std::string bytes = Bytes(folder_ / "treppe" / "Zbiblio2.lib");
  // One slot only: its rows follow each other.
  ASSERT_EQ(bytes.size(), 44u * 1501);
  EXPECT_EQ(RecordAt(bytes, 1501).F1, 10500.0f);
}

TEST_F(SymbolFilesTest, AHeaderBeyondTheBufferIsReadWithinIt) {
  LibraryRecordFile f(ClipboardSymbolPath);
  LibraryRecord head;
  head.I3 = 32000;
  f.Put(1, head);
  ASSERT_EQ(f.Save(), 0);
  int op = 2;
  ReadSymbolFile(op, 0);
  EXPECT_EQ(MachineProcessingCount, 19997);
  op = 3;
  ReadSymbolFile(op, 0);
  EXPECT_EQ(MachineProcessingCount, 19997);
}

}  // namespace
}  // namespace vovida
