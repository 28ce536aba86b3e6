// The BTL V10.1 machine file: the number rule, the records of the processing codes, the deferred
// notch and lap records, and whole files through the dispatcher, each read back by the test
// reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "base/param_block.h"
#include "machines/machine_transfer_state.h"
#include "machines/writers/btl_format.h"
#include "machines/writers/btl_member_records.h"
#include "machines/writers/btl_part_writer.h"
#include "machines/writers/btl_processings.h"
#include "machines/writers/machine_file_dispatch.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/output_files.h"
#include "state/command_state.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "machines/btl_reader.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

TEST(BtlNumberTest, NumberRule) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {
      {0, "00000000"},       {-0.5, "-0005000"},       {123.45, "01234500"}, {1.2, "00012000"},
      {0.09, "00000900"},    {1, "00010000"},          {10000, "100000000"}, {-0.00004, "00000000"},
      {0.00005, "00000000"}, {-12345.6789, "-123456789"}, {0.0125, "00000125"},
      // where eight digits end (nine with the sign) and longer numbers begin
      {9999.9999, "99999999"}, {10000.0001, "100000001"}, {-999.9999, "-9999999"}, {-1000, "-10000000"},
      {-9999.9999, "-99999999"}, {-10000, "-100000000"},
      // halves to even (exact binary fractions: 10312.5, 10937.5)
      {1.03125, "00010312"}, {1.09375, "00010938"}, {-1.03125, "-0010312"}, {-1.09375, "-0010938"},
      {NAN, "00000000"}, {INFINITY, "00000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatBtlNumber(c.v), c.text) << c.v;
  const Case masks[] = {{-0.5, "-00005000"}, {9999.9999, "99999999"}, {-999.9999, "-09999999"},
                        {-10000, "-100000000"}, {-1.09375, "-00010938"}, {0, "00000000"}};
  for (const Case& c : masks) EXPECT_EQ(FormatBtlMask8(c.v), c.text) << c.v;
}

// Every digit position of numbers up to eight digits against printf's rounding to the nearest.
TEST(BtlNumberTest, DigitsAgreeWithPrintf) {
  char expected[32];
  for (uint32_t i = 0; i < 20000; ++i) {
    const double n = static_cast<double>((i * 2654435761u) % 100000000u) + (i % 4) * 0.25;
    const double v = (i % 2 ? -n : n) / 10000;
    const double whole = std::nearbyint(v * 10000);
    std::snprintf(expected, sizeof expected, whole < 0 ? "-%07.0f" : "%08.0f", std::fabs(whole));
    ASSERT_EQ(FormatBtlNumber(v), expected) << v;
    std::snprintf(expected, sizeof expected, whole < 0 ? "-%08.0f" : "%08.0f", std::fabs(whole));
    ASSERT_EQ(FormatBtlMask8(v), expected) << v;
  }
}

TEST(BtlNumberTest, ParameterLineHasOnlyEnabledParameters) {
  BtlRecord r;
  r.V[1] = 1.2;
  r.V[2] = -0.5;
  r.V[6] = 0.09;
  r.V[7] = 3;  // not enabled: not written
  r.Enable({1, 2, 6});
  EXPECT_EQ(BtlParameterLine(r), "PROCESSPARAMETERS: P01:00012000  P02:-0005000  P06:00000900");
  r.Enable({15});
  r.P15IsText = true;
  EXPECT_EQ(BtlParameterLine(r), "PROCESSPARAMETERS: P01:00012000  P02:-0005000  P06:00000900  P15:\"\"");
  EXPECT_EQ(BtlQuoted("a\"b\nc"), "\"a'b c\"");
}

// Lines longer than the line builder holds at once, and numbers beyond 64 bits, come out whole.
TEST(BtlNumberTest, LongLinesAndLargeNumbers) {
  EXPECT_EQ(FormatBtlNumber(1e15), "10000000000000000000");
  EXPECT_EQ(FormatBtlNumber(-1e15), "-10000000000000000000");
  EXPECT_EQ(FormatBtlMask8(-1e15), "-10000000000000000000");
  EXPECT_EQ(FormatBtlNumber(1099511627776.0), "10995116277760000");
  std::string text, quoted = "\"";
  for (int i = 0; i < 700; ++i) {
    text += i % 7 == 0 ? "\"" : "ab";
    quoted += i % 7 == 0 ? "'" : "ab";
  }
  quoted += '"';
  EXPECT_EQ(BtlQuoted(text), quoted);
  BtlRecord r;
  r.EnableRange(1, 16);
  std::string expected = "PROCESSPARAMETERS: P01:";
  for (int n = 1; n <= 16; ++n) {
    r.V[n] = n % 2 ? 1e15 : -0.5;
    if (n > 1) expected += std::string("  P") + (n < 10 ? "0" : "") + std::to_string(n) + ":";
    expected += n == 15 ? quoted : n % 2 ? "10000000000000000000" : "-0005000";
  }
  r.P15IsText = true;
  r.P15Text = text;
  std::string line = "x";
  AppendBtlParameterLine(line, r);
  EXPECT_EQ(line, "x" + expected);
}

// The part list's masks, against the printf forms they stand for ("000", "####0", "####.000";
// halves away from zero, no zero before the point).
TEST(BtlNumberTest, PartListMasks) {
  struct Case {
    double v;
    const char* mask000;
    const char* whole;
    const char* length;
  };
  const Case cases[] = {
      {0, "000", "0", ".000"},           {0.5, "001", "1", ".500"},          {-0.5, "-001", "-1", "-.500"},
      {1.0006, "001", "1", "1.001"},     {-0.0004, "000", "0", ".000"},     {7, "007", "7", "7.000"},
      {12.3456, "012", "12", "12.346"}, {1000.0004, "1000", "1000", "1000.000"}, {-42.07, "-042", "-42", "-42.070"},
      {123456789.25, "123456789", "123456789", "123456789.250"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatMask000(c.v), c.mask000) << c.v;
    EXPECT_EQ(FormatMaskWhole(c.v), c.whole) << c.v;
    EXPECT_EQ(FormatMaskLength(c.v), c.length) << c.v;
  }
  // A sweep of lengths and sizes as single-precision values give them, against printf.
  auto printfForm = [](const char* format, double v, int decimals) {
    const double scale = decimals == 3 ? 1000.0 : 1.0;
    const double r = std::copysign(std::floor(std::fabs(v) * scale + 0.5), v) / scale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, std::fabs(r));
    std::string s = buffer;
    if (decimals == 3 && s.rfind("0.", 0) == 0) s.erase(0, 1);
    return (r < 0 ? "-" : "") + s;
  };
  for (int i = -20000; i <= 20000; ++i) {
    const double v = static_cast<double>(static_cast<float>(i * 0.0123457f));
    ASSERT_EQ(FormatMask000(v), printfForm("%03.0f", v, 0)) << v;
    ASSERT_EQ(FormatMaskWhole(v * 1000.0), printfForm("%.0f", v * 1000.0, 0)) << v;
    ASSERT_EQ(FormatMaskLength(v), printfForm("%.3f", v, 3)) << v;
  }
  // Values beyond the plain digits and no numbers at all still give printf's text.
  EXPECT_EQ(FormatMaskWhole(1e20), "100000000000000000000");
  EXPECT_EQ(FormatMaskWhole(std::nan("")), "nan");
}

class BtlTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() / ("vovida_btl_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    DataFolder = folder_.string();
    SettingsMatrix(5, 26) = 7;
  }
  void TearDown() override {
    fs::remove_all(folder_);
    ProgramTest::TearDown();
  }

  // A part head row and its processing rows from row `at` on; returns the next free row.
  static int32_t Head(int32_t at, float number, float count, float height, float width, int32_t member) {
    auto& L = MachineProcessingList;
    L.Kind[at] = -801;
    L.P1[at] = number;
    L.P2[at] = count;
    L.P3[at] = height;
    L.P5[at] = width;
    L.Flag[at] = member;
    L.State[at] = 13;
    MachineProcessingCount = std::max(MachineProcessingCount, at);
    return at + 1;
  }
  struct Row {
    float p[12] = {};
    int32_t side = 0;
    int16_t p7 = 0;
  };
  static int32_t Processing(int32_t at, int32_t part, const Row& r) {
    auto& L = MachineProcessingList;
    L.P1[at] = r.p[1], L.P2[at] = r.p[2], L.P3[at] = r.p[3], L.P4[at] = r.p[4], L.P5[at] = r.p[5];
    L.P6[at] = r.p[6], L.P8[at] = r.p[8], L.P9[at] = r.p[9], L.P10[at] = r.p[10], L.P11[at] = r.p[11];
    L.P7[at] = r.p7;
    L.Side[at] = r.side;
    L.Kind[at] = part;
    L.State[at] = 11;
    MachineProcessingCount = std::max(MachineProcessingCount, at);
    return at + 1;
  }

  // The record of one processing row of a 0.1 wide, 0.2 high part without a member.
  static BtlRowRecord RecordOf(const Row& r, int32_t memberKind = 0) {
    MachineProcessingCount = 0;
    Head(1, 1, 1, 0.2f, 0.1f, 0);
    Processing(2, 1, r);
    BtlRowInput in;
    in.Row = 2;
    in.Head = 1;
    in.MemberKind = memberKind;
    in.ReferenceEnd = 5;
    BtlRowRecord out = BuildBtlMemberRecord(in);
    out.Record.ZeroSmall(true);
    return out;
  }

  static Row R(std::initializer_list<std::pair<int, float>> values, int32_t side = 0, int16_t p7 = 0) {
    Row r;
    for (auto [k, v] : values) r.p[k] = v;
    r.side = side;
    r.p7 = p7;
    return r;
  }

  // Writes the list through the dispatcher into a fixed-name file and reads it back.
  test::BtlFile WriteAndRead(int32_t equalCount = 0) {
    SettingStrings[98] = "viewer";  // the fixed file name List1.btl in the data folder
    MachineTransferOptions[23] = 0;
    WriteMemberMachineFile(1);
    EXPECT_EQ(platform::HostPath(OpText2), (folder_ / "List1.btl").string());
    OpArg1 = static_cast<float>(equalCount);
    WriteMemberMachineFile(2);
    EXPECT_EQ(platform::CloseOutputFile(MachineFileNumber), platform::FileOk);
    bytes_ = Slurp(folder_ / "List1.btl");
    test::BtlFile file = test::ReadBtlFile(bytes_);
    for (const std::string& f : file.Faults) ADD_FAILURE() << f;
    return file;
  }

  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path folder_;
  std::string bytes_;
};

TEST_F(BtlTest, CutRecords) {
  // A square jack cut: tan(0) = 0, so P01 is the position itself.
  BtlRowRecord sq = RecordOf(R({{1, 1}, {2, 0}, {4, 0.09f}, {5, 1.5f}, {6, 0.05f}}));
  EXPECT_EQ(sq.Key, "PROCESSKEY:  2-010-2        Schifterschnitt");
  EXPECT_EQ(BtlParameterLine(sq.Record), "PROCESSPARAMETERS: P01:00015000  P02:00000000  P03:00000000  P06:00000900  P07:00000400");
  EXPECT_NEAR(RecordOf(R({{1, 1}, {2, 1}, {4, 0.09f}, {6, 0.12f}})).Record.V[7], 0.03, 1e-6);
  EXPECT_NEAR(RecordOf(R({{1, 1}, {2, 1}, {4, 0.09f}, {6, 0.05f}})).Record.V[7], 0.14, 1e-6);
  // Variant 15 without angles has no record.
  EXPECT_TRUE(RecordOf(R({{1, 1}, {2, 15}})).Key.empty());
  // A face cut on face value 3 with no angle: side digit 1, full depth.
  BtlRowRecord face = RecordOf(R({{1, 74}, {4, 0.02f}}, 0, 3));
  EXPECT_EQ(face.Key, "PROCESSKEY: 4-010-1       Laengsschnitt");
  EXPECT_NEAR(face.Record.V[2], 0.1, 1e-6);
  EXPECT_EQ(face.Record.V[7], 0);
  // Hip cut variant 12 on face 2 reads the height less the packed side.
  BtlRowRecord hip = RecordOf(R({{1, 1}, {2, 12}, {9, 2}}, 500));
  EXPECT_EQ(hip.Key, "PROCESSKEY:  1-011-2        Hexenschnitt");
  EXPECT_NEAR(hip.Record.V[2], 0.15, 1e-6);
  EXPECT_NEAR(hip.Record.V[16], 0.09, 1e-9);
  EXPECT_TRUE(RecordOf(R({{1, 1}, {2, 12}, {9, 5}})).Key.empty());
}

TEST_F(BtlTest, DrillingsAndTenons) {
  EXPECT_TRUE(RecordOf(R({{1, 4}, {2, 1}}, 1)).Key.empty());
  EXPECT_TRUE(RecordOf(R({{1, 4}, {2, 2}}, 5)).Key.empty());
  SettingsMatrix(2, 32) = 1;
  BtlRowRecord slanted = RecordOf(R({{1, 4}, {2, 2}, {3, 0.2f}, {9, 60}}, 4));
  EXPECT_EQ(slanted.Key, "PROCESSKEY:  4-040-3     Bohrung ");
  EXPECT_EQ(FormatBtlNumber(slanted.Record.V[7]), "00001200");
  EXPECT_EQ(FormatBtlNumber(RecordOf(R({{1, 4}, {2, 2}, {9, 90}}, 1)).Record.V[7]), "00000900");
  // On the plank machine the tongue height comes off the drilling depth.
  SettingsMatrix(5, 26) = 6;
  SettingStrings[24] = "20";
  EXPECT_NEAR(RecordOf(R({{1, 4}, {2, 2}, {3, 0.2f}, {9, 90}}, 1)).Record.V[11], 0.18, 1e-6);
  // A packed tenon length: 400.05 is 0.04 and 0.05.
  BtlRowRecord tenon = RecordOf(R({{1, 16}, {2, 12}, {9, 400.05f}}));
  EXPECT_EQ(tenon.Key, "PROCESSKEY: 4-051-1       Zapfenloch Stirne");
  EXPECT_NEAR(tenon.Record.V[3], 0.065, 1e-5);
  // A marking ends with the empty text of P15.
  BtlRowRecord mark = RecordOf(R({{1, 6}, {2, 2}}));
  EXPECT_EQ(mark.Key, "PROCESSKEY:  3-060-2        Markierer");
  const std::string line = BtlParameterLine(mark.Record);
  EXPECT_EQ(line.substr(line.size() - 8), "  P15:\"\"");
}

TEST_F(BtlTest, NotchDrillingIsARequestOrP05) {
  SettingStrings[44] = "12";
  SettingsMatrix(3, 26) = 1;
  const Row notch = R({{1, 2}, {2, 0}, {3, 0.08f}});
  SettingStrings[88] = "50";
  BtlRowRecord separate = RecordOf(notch, 10);
  EXPECT_EQ(separate.DrillRequest, 1);
  EXPECT_EQ(separate.Record.V[5], 0);
  SettingStrings[88] = "";
  BtlRowRecord inline5 = RecordOf(notch, 10);
  EXPECT_EQ(inline5.DrillRequest, 0);
  EXPECT_EQ(FormatBtlNumber(inline5.Record.V[5]), "00000010");
  // A horizontal wall rail never asks.
  BtlRowRecord rail = RecordOf(notch, 170);
  EXPECT_EQ(rail.DrillRequest, 0);
  EXPECT_TRUE(rail.Record.On[5]);
  EXPECT_EQ(rail.Record.V[5], 0);
}

TEST_F(BtlTest, LapsDovetailsGroovesAndEnds) {
  // A plank lap over the whole part, and one touching the start only (reference end 5).
  EXPECT_EQ(FormatBtlNumber(RecordOf(R({{1, 71}, {3, 0.01f}, {5, 2.5f}, {6, 0.05f}, {8, 6}}, 1)).Record.V[4]), "00000150");
  EXPECT_EQ(FormatBtlNumber(RecordOf(R({{1, 71}, {3, 0.01f}, {5, 0.5f}, {6, 0.05f}, {8, 1}}, 1)).Record.V[4]), "00000130");
  // Ridge lap on face 12 is face 2.
  EXPECT_EQ(RecordOf(R({{1, 104}}, 12)).Key, "PROCESSKEY: 2-030-1       Firstblatt");
  // Dovetail mortise angles fold into +-180 degrees.
  EXPECT_NEAR(RecordOf(R({{1, 15}, {2, 3}, {9, 0}, {6, 0.05f}})).Record.V[6], 0.09, 1e-9);
  EXPECT_NEAR(RecordOf(R({{1, 15}, {2, 3}, {9, -100}, {6, 0.05f}})).Record.V[6], -0.17, 1e-9);
  // A tenon as deep as its face: P15 0 and P04 set.
  BtlRowRecord tenon = RecordOf(R({{1, 15}, {2, 1}, {6, 0.2f}}, 0, 1));
  EXPECT_EQ(tenon.Record.V[15], 0);
  EXPECT_EQ(FormatBtlNumber(tenon.Record.V[4]), "00000010");
  EXPECT_FALSE(tenon.Record.On[13]);
  SettingsMatrix(3, 30) = 2;
  EXPECT_NEAR(RecordOf(R({{1, 15}, {2, 3}, {11, 0.03f}})).Record.V[11], 0.032, 1e-6);
  EXPECT_NEAR(RecordOf(R({{1, 15}, {2, 1}, {11, 0.03f}}, 0, 1)).Record.V[11], 0.03, 1e-6);
  BtlRowRecord groove = RecordOf(R({{1, 151}, {3, 0.04f}}, 1));
  EXPECT_EQ(groove.Key, "PROCESSKEY:  3-032-2        Nut/Falz");
  EXPECT_NEAR(groove.Record.V[2], 0.16, 1e-6);
  EXPECT_NEAR(groove.Record.V[4], 0.008, 1e-9);
  EXPECT_EQ(RecordOf(R({{1, 902}}, -3)).Key, "PROCESSKEY: 3-103-1       Profilkopf geschweift");
  EXPECT_TRUE(RecordOf(R({{1, 999}})).Key.empty());
}

TEST_F(BtlTest, FileOfPartsWithDeferredRecords) {
  SettingStrings[40] = "20";  // rounded notch corners
  MachineJobText = "Müller \"Dach\"";
  int32_t row = Head(1, 1, 1, 0.2f, 0.1f, 0);
  row = Processing(row, 1, R({{1, 1}, {2, 0}, {4, 0.09f}, {5, 1.5f}}));
  // A rafter-seat notch with a jack cut and both depths: operation 2's four notch records.
  row = Processing(row, 1, R({{1, 103}, {3, 0.12f}, {4, 0.01f}, {5, 2}, {6, 0.03f}, {8, 20}, {9, 0.05f},
                                  {10, 0.03f}, {11, 0.02f}},
                                 1));
  // A lap without a second step writes exactly one record, with no PROCESSIDENT of the row itself.
  row = Processing(row, 1, R({{1, 107}, {3, 0.1f}, {4, 0.05f}, {5, 3}, {10, 0.04f}}, 1));
  // A dropped row is not written.
  row = Processing(row, 1, R({{1, 4}, {2, 2}}, 1));
  MachineProcessingList.State[row - 1] = 0;
  row = Head(row, 2, 3, 0.16f, 0.08f, 0);
  row = Processing(row, 2, R({{1, 6}, {2, 0}}));
  test::BtlFile file = WriteAndRead();
  EXPECT_EQ(file.General["LISTNAME"], "M\xFCller 'Dach'") << "Windows-1252 in the file";
  EXPECT_NE(bytes_.find("M\xFCller"), std::string::npos) << "Windows-1252 bytes";
  ASSERT_EQ(file.Parts.size(), 2u);
  test::BtlFilePart& p1 = file.Parts[0];
  EXPECT_EQ(p1.Keys["SINGLEMEMBERNUMBER"], "1");
  EXPECT_EQ(p1.Keys["DESIGNATION"], "\"Blockbohle\"");
  EXPECT_EQ(p1.Keys["STOREY"], "\"EG1 \"");
  EXPECT_EQ(p1.Keys["HEIGHT"], "00002000");
  EXPECT_EQ(p1.Keys["WIDTH"], "00001000");
  EXPECT_TRUE(p1.Transformations.empty());
  // Jack cut, four notch records, jack cut of the notch, the lap: idents run on through the part.
  ASSERT_GE(p1.Records.size(), 6u);
  EXPECT_EQ(p1.Records[0].Name, "Schifterschnitt");
  int kerve = 0;
  for (const auto& r : p1.Records) kerve += r.Name == "Kerve";
  EXPECT_EQ(kerve, 4);
  EXPECT_EQ(p1.Records.back().Name, "Blatt");
  EXPECT_EQ(p1.Records.back().Ident, static_cast<int>(p1.Records.size()));
  test::BtlFilePart& p2 = file.Parts[1];
  EXPECT_EQ(p2.Keys["COUNT"], "3");
  ASSERT_EQ(p2.Records.size(), 1u);
  EXPECT_EQ(p2.Records[0].Ident, 1);
  // The part list of the transfer window.
  EXPECT_EQ(TextLines[1], "001");
  EXPECT_EQ(MachinePartHeader.Text2[2], "80 / 160");
  EXPECT_EQ(TextLines[3], "");
}

TEST_F(BtlTest, RoundedNotchContourNamesTheRecordAfterIt) {
  SettingStrings[40] = "20";
  int32_t row = Head(1, 1, 1, 0.2f, 0.1f, 0);
  // Only the reduced notch: two notch records, the jack cut and a rounded contour.
  Processing(row, 1, R({{1, 103}, {3, 0.12f}, {4, 0.01f}, {5, 2}, {6, 0.03f}, {8, 20}, {9, 0.05f}, {10, 0.03f}}, 1));
  test::BtlFile file = WriteAndRead();
  ASSERT_EQ(file.Parts.size(), 1u);
  const auto& records = file.Parts[0].Records;
  int contour = -1;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].HasReferencePlane) contour = static_cast<int>(i);
  ASSERT_GE(contour, 0);
  EXPECT_EQ(records[static_cast<std::size_t>(contour)].Name, "Freie Profilierung");
  EXPECT_EQ(records[static_cast<std::size_t>(contour)].Params.at(1), "0000000");
  for (std::size_t i = static_cast<std::size_t>(contour); i + 1 < records.size(); ++i)
    EXPECT_EQ(records[i].Params.at(9), FormatBtlNumber((records[i].Ident + 1) / 1000.0)) << i;
  EXPECT_EQ(records.back().Params.at(9), "00000000");
}

TEST_F(BtlTest, ThousandthPartStopsTheList) {
  int32_t row = 1;
  for (int n = 1; n <= 1001; ++n) row = Head(row, static_cast<float>(n), 1, 0.2f, 0.1f, 0);
  platform::headless::ExpectMsgBox(1, "1000");
  test::BtlFile file = WriteAndRead();
  EXPECT_EQ(file.Parts.size(), 1000u);
  EXPECT_EQ(file.Parts.back().Keys["SINGLEMEMBERNUMBER"], "1000");
}

TEST_F(BtlTest, MemberGivesDesignationAndPosition) {
  WriteProjectStartRows();
  test::MemberSpec spec;
  spec.category = 10;
  spec.axisRow = true;
  const int32_t m = test::BuildMember(spec);
  Head(1, 7, 1, 0.2f, 0.1f, m);
  test::BtlFile file = WriteAndRead();
  ASSERT_EQ(file.Parts.size(), 1u);
  auto& part = file.Parts[0];
  EXPECT_EQ(part.Keys["DESIGNATION"], "\"Sparren\"");
  ASSERT_EQ(part.Transformations.size(), 1u);
  // Along +x with the height upwards: the file's x axis is reversed.
  EXPECT_NE(part.Transformations[0].find("XX:-0010000  XY:00000000  XZ:00000000  YX:00000000  YY:00000000  YZ:00010000"),
            std::string::npos)
      << part.Transformations[0];
  EXPECT_EQ(part.PartOffset, "PARTOFFSET:         P04:00000000  P11:00000000  P12:00000000  P13:00000000  P14:00000000");
}

TEST_F(BtlTest, DialogChoiceAndWrongEnding) {
  MachineTransferOptions[23] = 1;  // no fixed names: the save dialog
  CurrentCuttingClass = -1;        // all packages
  platform::headless::ExpectFileDialog((folder_ / "job.txt").string());
  platform::headless::ExpectMsgBox(1, ".BTL");
  WriteMemberMachineFile(1);
  EXPECT_TRUE(OpText2.empty());
  EXPECT_FALSE(platform::IsOutputFileOpen(MachineFileNumber));
  platform::headless::ExpectFileDialogCancel();
  WriteMemberMachineFile(1);
  EXPECT_TRUE(OpText2.empty());
  platform::headless::ExpectFileDialog((folder_ / "job.btl").string());
  WriteMemberMachineFile(1);
  EXPECT_EQ(OpText2, (folder_ / "job.btl").string());
  EXPECT_EQ(MachineTypeCaption, "Btl (Liste-01)");
  EXPECT_EQ(platform::CloseOutputFile(MachineFileNumber), platform::FileOk);
  EXPECT_TRUE(test::ReadBtlFile(Slurp(folder_ / "job.btl")).Faults.empty());
}

TEST(MachineFileNameTest, DefaultNames) {
  EXPECT_EQ(LetterNumber("Ärger"), 27);
  EXPECT_EQ(LetterDigit("7 Zwerge"), 0);
  EXPECT_EQ(LetterDigit("tischler"), 0);
  EXPECT_EQ(LetterDigit("Zimmerei"), 6);
  CurrentCuttingClass = -1;
  EXPECT_EQ(DefaultMachineFileName(1, "Huber", 117), "08399");
  EXPECT_EQ(DefaultMachineFileName(2, "Kunde", 0), "179");
  CurrentCuttingClass = 3;
  EXPECT_EQ(DefaultMachineFileName(1, "", 0), "27203");
}

}  // namespace
}  // namespace vovida
