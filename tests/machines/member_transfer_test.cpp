// The member transfer on small plans: members by package into numbered parts with their end cuts,
// equal parts folded together, the file read back by the test reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "base/param_block.h"
#include "machines/machine_transfer_state.h"
#include "machines/member_transfer.h"
#include "machines/part_pre_conversion.h"
#include "model/edit_steps.h"
#include "model/project_file.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/output_files.h"
#include "state/command_state.h"
#include "state/cutting_class.h"
#include "state/interaction_registers.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/master_data.h"
#include "machines/btl_reader.h"
#include "component/korvovida_object.h"
#include "component/machine_job.h"
#include "korvovida/unavailable_operations.h"
#include "machines/linked_processings.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

class MemberTransferTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() / ("vovida_transfer_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    DataFolder = folder_.string();
    SettingsMatrix(5, 26) = 7;
    SettingStrings[98] = "viewer";  // the fixed file name List1.btl in the data folder
    MachineTransferOptions[23] = 0;
    CurrentOverlay = 2;
    HelpContext = 117;
  }
  void TearDown() override {
    fs::remove_all(folder_);
    ProgramTest::TearDown();
  }

  // A member along the given edge in package `package` (0 the rest package).
  static int32_t Member(int32_t package, double x1, double y1, double z1, double x2, double y2, double z2,
                        int32_t category = 70) {
    test::MemberSpec s;
    s.x1 = x1, s.y1 = y1, s.z1 = z1, s.x2 = x2, s.y2 = y2, s.z2 = z2;
    s.category = category;
    const int32_t h = test::BuildMember(s);
    ElementTable.SubCode[h - 5] = package == 0 ? 1 : -package;
    PackageInUse[static_cast<size_t>(package == 0 ? 16 : package)] = 1;
    return h;
  }

  // Moves every stored point of member h's rows that lies at (x, y, z) by (dx, dy, 0).
  static void MoveCorner(int32_t h, double x, double y, double z, double dx, double dy) {
    auto& t = ElementTable;
    auto near = [&](float a, float b, float c) {
      return std::fabs(a - x) < 1e-4 && std::fabs(b - y) < 1e-4 && std::fabs(c - z) < 1e-4;
    };
    for (int32_t r = h; r <= h + 7; ++r) {
      if (near(t.X1[r], t.Y1[r], t.Z1[r])) t.X1[r] += static_cast<float>(dx), t.Y1[r] += static_cast<float>(dy);
      if (near(t.X2[r], t.Y2[r], t.Z2[r])) t.X2[r] += static_cast<float>(dx), t.Y2[r] += static_cast<float>(dy);
    }
  }

  test::BtlFile Transfer() {
    TransferMembersToMachine();
    EXPECT_EQ(CancelFlag, 0);
    std::ifstream in(folder_ / "List1.btl", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    test::BtlFile file = test::ReadBtlFile(s.str());
    for (const std::string& f : file.Faults) ADD_FAILURE() << f;
    return file;
  }

  // The rows of the part with head row k up to the next head row.
  static std::vector<int32_t> RowsOf(int32_t k) {
    std::vector<int32_t> rows;
    for (int32_t r = k + 1; r <= MachineProcessingCount && MachineProcessingList.Kind[r] != -801; ++r)
      rows.push_back(r);
    return rows;
  }

  fs::path folder_;
};

TEST_F(MemberTransferTest, AllPackagesNumberEachPackageFromItsThousand) {
  MachineTransferOptions[12] = 1;  // "Alle Pakete"
  const int32_t a = Member(1, 0, 0, 0, 4, 0, 0);
  const int32_t b = Member(1, 0, 2, 0, 4, 2, 0);
  const int32_t c = Member(2, 0, 5, 0, 3, 5, 0);
  const int32_t rest = Member(0, 0, 8, 0, 2, 8, 0);
  Member(3, 0, 9, 0, 2, 9, 0);
  PackageInUse[3] = 0;  // a package the list does not show is left out
  const int32_t post = Member(1, 6, 0, 0, 6, 0, 2.5, 60);
  ElementTable.SubCode[post] = 8;  // a post of this kind is never transferred

  test::BtlFile file = Transfer();
  ASSERT_EQ(MachinePackageWrites.size(), 3u);
  EXPECT_EQ(MachinePackageWrites[0].Package, 1);
  EXPECT_EQ(MachinePackageWrites[0].Parts, 1);
  EXPECT_EQ(MachinePackageWrites[0].EqualMembers, 1);
  EXPECT_EQ(MachinePackageWrites[1].Package, 2);
  EXPECT_EQ(MachinePackageWrites[2].Package, 16);
  // Equal members fold: b (first in the list order) and a have the same part, c and rest do not.
  ASSERT_EQ(file.Parts.size(), 3u);
  EXPECT_EQ(file.Parts[0].Keys["SINGLEMEMBERNUMBER"], "1001");
  EXPECT_EQ(file.Parts[0].Transformations.size(), 2u);
  EXPECT_EQ(file.Parts[1].Keys["SINGLEMEMBERNUMBER"], "2001");
  EXPECT_EQ(file.Parts[2].Keys["SINGLEMEMBERNUMBER"], "16001");
  // The numbers go back into the members; the folded member carries its part's number + 0.1.
  EXPECT_FLOAT_EQ(ElementTable.Z1[b - 4], 1001);
  EXPECT_FLOAT_EQ(ElementTable.Z1[a - 4], 1001.1f);
  EXPECT_EQ(EqualMemberRows[1], a);
  EXPECT_FLOAT_EQ(ElementTable.Z1[c - 4], 2001);
  EXPECT_FLOAT_EQ(ElementTable.Z1[rest - 4], 16001);
  // Each part has its two end cuts as records.
  for (const auto& part : file.Parts) EXPECT_EQ(part.Records.size(), 2u);
}

TEST_F(MemberTransferTest, NumberingOptionsAndPackagesLeftOut) {
  MachineTransferOptions[12] = 1;
  MachineTransferOptions[18] = 1;  // "Positinsnr. <1000": carry the counter on
  MachineTransferOptions[15] = 0;  // start each package at the next ten
  MachineTransferOptions[20] = 1;  // without package 15 and the rest
  for (int i = 0; i < 7; ++i) Member(1, 0, i, 0, 1 + 0.1 * i, i, 0);
  const int32_t second = Member(2, 0, 20, 0, 3, 20, 0);
  Member(15, 0, 30, 0, 3, 30, 0);
  Member(0, 0, 40, 0, 3, 40, 0);
  Transfer();
  ASSERT_EQ(MachinePackageWrites.size(), 2u);
  EXPECT_EQ(MachinePackageWrites[0].Parts, 7);
  EXPECT_FLOAT_EQ(ElementTable.Z1[second - 4], 11);
}

TEST_F(MemberTransferTest, CancelledFileChoiceConvertsNothing) {
  MachineTransferOptions[23] = 1;
  SettingStrings[98].clear();
  CurrentCuttingClass = -1;
  HelpContext = 0;
  Member(1, 0, 0, 0, 4, 0, 0);
  platform::headless::ExpectFileDialogCancel();
  TransferMembersToMachine();
  EXPECT_EQ(CancelFlag, -1);
  EXPECT_EQ(MachineProcessingCount, 0);
  EXPECT_TRUE(MachinePackageWrites.empty());
}

// The end-cut rows of one member: square ends, a sloped member, and a plan bevel at the far end.
TEST_F(MemberTransferTest, EndCutRows) {
  struct Case {
    const char* name;
    double x2, y2, z2;
    double bevel;  // B1 and D1 moved forward along the axis
    float endPosition, endBevel, inclination;
  };
  const double slope = std::hypot(4.0, 1.0);
  const Case cases[] = {
      {"square", 4, 0, 0, 0, 4, 0, 0},
      {"turned and sloped", 0, -4, 1, 0, static_cast<float>(slope), 0, static_cast<float>(std::atan2(1.0, 4.0) * 180 / M_PI / 1000)},
      {"bevelled far end", 4, 0, 0, 0.1, 4.1f, -0.045f, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ResetProgramState();
    SetUp();
    MachineTransferOptions[12] = 1;
    const int32_t h = Member(1, 0, 0, 0, k.x2, k.y2, k.z2);
    if (k.bevel != 0) {
      MoveCorner(h, 4, -0.1, 0, k.bevel, 0);
      MoveCorner(h, 4, -0.1, -0.2, k.bevel, 0);
    }
    test::BtlFile file = Transfer();
    ASSERT_EQ(MachineProcessingList.Kind[1], -801);
    EXPECT_FLOAT_EQ(MachineProcessingList.P3[1], 0.2f);
    EXPECT_FLOAT_EQ(MachineProcessingList.P5[1], 0.1f);
    EXPECT_NEAR(MachineProcessingList.P6[1], k.inclination, 1e-6);
    const auto rows = RowsOf(1);
    ASSERT_EQ(rows.size(), 2u);
    const auto& L = MachineProcessingList;
    EXPECT_EQ(L.P1[rows[0]], 1);
    EXPECT_EQ(L.P2[rows[0]], 0);
    EXPECT_NEAR(L.P4[rows[0]], 0.09, 1e-6);
    EXPECT_NEAR(L.P5[rows[0]], 0, 1e-5);
    EXPECT_NEAR(L.P6[rows[0]], 0, 1e-6);
    EXPECT_EQ(L.P2[rows[1]], 1);
    EXPECT_NEAR(L.P4[rows[1]], 0.09, 1e-6);
    EXPECT_NEAR(L.P5[rows[1]], k.endPosition, 1e-4);
    EXPECT_NEAR(L.P6[rows[1]], k.endBevel, 1e-5);
    EXPECT_EQ(L.State[rows[1]], 11);  // released for writing
    ASSERT_EQ(file.Parts.size(), 1u);
    EXPECT_EQ(file.Parts[0].Records.size(), 2u);
  }
}

// A start cut without depth or a member without plan width gives a part without end cuts.
TEST_F(MemberTransferTest, DegenerateMemberHasNoCutRows) {
  MachineTransferOptions[12] = 1;
  const int32_t h = Member(1, 0, 0, 0, 4, 0, 0);
  MoveCorner(h, 4, -0.1, 0, 0, 0.1);    // B1 onto A1
  MoveCorner(h, 0, -0.1, 0, 0, 0.1);    // B0 onto A0
  MoveCorner(h, 4, -0.1, -0.2, 0, 0.1);
  MoveCorner(h, 0, -0.1, -0.2, 0, 0.1);
  Transfer();
  EXPECT_EQ(MachineProcessingCount, 1);
}

// The rows of group `group` of the first part, by position along the part.
std::vector<float> MarkPositions(float group, float variant) {
  std::vector<float> at;
  const auto& L = MachineProcessingList;
  for (int32_t r = 2; r <= MachineProcessingCount && L.Kind[r] != -801; ++r)
    if (L.P1[r] == group && L.P2[r] == variant) at.push_back(L.P5[r]);
  return at;
}

// Marks on a level purlin: where an outer wall line crosses it nearly square, and at both edges of
// a hip rafter resting on it; nothing near the ends, for a slanting wall line, or on a sloping
// purlin; the options switch them off.
TEST_F(MemberTransferTest, PurlinMarksOfWallLinesAndHips) {
  MachineTransferOptions[12] = 1;
  struct Case {
    const char* name;
    double endZ;        // the purlin's far end height
    int16_t plates, hips;  // options 13 and 14 (0 = on)
    std::vector<float> plateAt, hipAt;
  };
  const Case cases[] = {
      {"level purlin", 0, 0, 0, {2.0f, 4.5f}, {0.3f, 4.0f, 4.1f}},
      {"options off", 0, 1, 1, {}, {}},
      {"sloping purlin", 0.01, 0, 0, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ResetProgramState();
    SetUp();
    MachineTransferOptions[12] = 1;
    MachineTransferOptions[13] = k.plates;
    MachineTransferOptions[14] = k.hips;
    MachineTransferOptions[6] = 1;  // no contact markers of the hips on the purlin (crossing tests)
    Member(2, 0, 0, 0, 6, 0, k.endZ, 30);  // axis at y = -0.05
    // Wall lines: square across at x = 2; at 40 degrees at x = 3; square across 0.005 from the end.
    EditStepOps(2, 1, 2, -1, 0, 2, 0, 0);
    EditStepOps(3, -1, 3 + 2 / std::tan(40 * M_PI / 180), 1, 0, 2, 0, 0);
    EditStepOps(5.995, 1, 5.995, -1, 0, 2, 0, 0);
    // A wall line that ends on the purlin's axis, drawn towards it and away from it.
    EditStepOps(4.5, 1, 4.5, -0.05, 0, 2, 0, 0);
    EditStepOps(4.5, -0.05, 4.5, -1, 0, 2, 0, 0);
    // Hips resting on it (0.15 above its top edge), their edges at x = 4.1 and 4.0, and at 0.3 and
    // 0.2 (too near the purlin's start).
    for (double x : {4.1, 0.3}) {
      test::MemberSpec hip;
      hip.x1 = x, hip.y1 = 2, hip.z1 = 0.15, hip.x2 = x, hip.y2 = -2, hip.z2 = 0.15, hip.category = 150;
      const int32_t h = test::BuildMember(hip);
      ElementTable.SubCode[h - 5] = -1;  // a package not in use: the hips are not transferred
    }
    Transfer();
    auto near = [](std::vector<float> got, const std::vector<float>& want) {
      std::sort(got.begin(), got.end());
      if (got.size() != want.size()) return false;
      for (size_t i = 0; i < got.size(); ++i)
        if (std::fabs(got[i] - want[i]) > 1e-4) return false;
      return true;
    };
    // The purlin's part is the only one in the list.
    EXPECT_TRUE(near(MarkPositions(2, 7), k.plateAt));
    EXPECT_TRUE(near(MarkPositions(6, 1), k.hipAt)) << ::testing::PrintToString(MarkPositions(6, 1));
  }
}

// The ridge cut-back: a rafter whose plumb far end meets an opposite rafter's end face in one plane
// ends shorter by the cut-back; without a partner, or with 0.1 mm or less, it keeps its length.
TEST_F(MemberTransferTest, RidgeCutBackOfButtingRafters) {
  struct Case {
    const char* name;
    float cutBack;
    bool partner;
    float end;
  };
  const Case cases[] = {{"butting", 20, true, 3.98f}, {"no partner", 20, false, 4}, {"too small", 0.1f, true, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ResetProgramState();
    SetUp();
    MachineTransferOptions[12] = 1;
    RidgeCutBackValue = k.cutBack;
    Member(1, 0, 0, 0, 4, 0, 0, 10);
    if (k.partner) Member(1, 8, -0.1, 0, 4, -0.1, 0, 10);  // its end face in the same plane, facing back
    Transfer();
    const std::vector<float> ends = MarkPositions(1, 1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0], k.end, 1e-4);
  }
}

// Planing ("Hobeln" ticked): the hidden planing record of the member's class planes sides 1 and 3
// over the whole length; without the box, or without a record, no planing row.
TEST_F(MemberTransferTest, PlaningRecordOfTheClassPlanesTheWholeLength) {
  for (int16_t box : {1, 0}) {
    SCOPED_TRACE(box);
    ResetProgramState();
    SetUp();
    MachineTransferOptions[12] = 1;
    MachineTransferOptions[7] = box;
    Member(1, 0, 0, 0, 4, 0, 0);  // cutting class 0
    AppendRecord(1, 0, 1, 0, 0, 0, 0, 0, 272, 1);  // the sides: Z1 side 1, X1 side 3
    ElementTable.Param[ElementTable.Count] = 220;
    ElementTable.Owner[ElementTable.Count] = 0;
    AppendRecord(44758, 0, 0, 0, 0, 0, 0, 1, 272, 1);
    ElementTable.SubCode[ElementTable.Count] = 1;
    ElementTable.State[ElementTable.Count] = -3;
    Transfer();
    const std::vector<float> rows = MarkPositions(25, 2);
    if (box == 1) {
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_FLOAT_EQ(rows[0], 0);
      for (int32_t r = 2; r <= MachineProcessingCount; ++r)
        if (MachineProcessingList.P1[r] == 25) {
          EXPECT_NEAR(MachineProcessingList.P4[r], 0.013, 1e-6);
        }
    } else {
      EXPECT_TRUE(rows.empty());
    }
  }
}

// Touching wall rails: each touching pair is converted once, from the rail met first; rails beside
// each other, apart along x or at another height do not touch.
TEST_F(MemberTransferTest, TouchingWallRailsAreConvertedOncePerPair) {
  MachineTransferOptions[12] = 1;
  WallRailsInTimberList = 1;
  auto& t = ElementTable;
  // A rail: its second edge row names a wall row whose next row names the rail back.
  auto rail = [&](double x1, double y1, double z, double x2, double y2) {
    const int32_t h = Member(1, x1, y1, z, x2, y2, z, 170);
    const int32_t w = t.Count + 1;
    for (int i = 0; i < 4; ++i) AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    t.Owner[h + 2] = w;
    t.Owner[w + 1] = h;
    t.Z1[w + 3] = 1;
    return h;
  };
  const int32_t a = rail(0, 0, 0, 4, 0);
  const int32_t b = rail(2, 1, 0, 2, -1);   // across a
  const int32_t c = rail(10, 0, 0, 14, 0);  // beyond a's end along x
  rail(0, 2, 0, 4, 2);                      // beside a
  rail(2, 1, 1, 2, -1);                     // across a, one metre higher
  const int32_t d = rail(13, 1, 0, 13, -1); // across c
  Transfer();
  std::vector<std::pair<int32_t, int32_t>> pairs;
  for (const LinkedProcessingCall& call : LinkedProcessingCalls) {
    EXPECT_EQ(call.Method, 0);
    pairs.emplace_back(std::min(call.A, call.B), std::max(call.A, call.B));
  }
  std::sort(pairs.begin(), pairs.end());
  const std::vector<std::pair<int32_t, int32_t>> expected = {{std::min(a, b), std::max(a, b)},
                                                             {std::min(c, d), std::max(c, d)}};
  EXPECT_EQ(pairs, expected);
  // Without rails in the timber list they are not transferred at all.
  ResetProgramState();
  SetUp();
  MachineTransferOptions[12] = 1;
  WallRailsInTimberList = 0;
  rail(0, 0, 0, 4, 0);
  rail(2, 1, 0, 2, -1);
  Transfer();
  EXPECT_TRUE(LinkedProcessingCalls.empty());
  EXPECT_EQ(MachineProcessingCount, 0);
}

// Machine type 8: the component is told of the job, given the table and the member range, and at
// the end takes over the chosen file with the switches of the settings.
TEST_F(MemberTransferTest, ComponentJobOfMachineTypeEight) {
  struct Recording : korvovida::UnavailableOperations {
    std::vector<std::string> calls;
    korvovida::SetMemberRangeCall range;
    korvovida::HandOverMachineFileCall handOver;
    korvovida::Result BeginMachineJob(korvovida::BeginMachineJobCall&) override {
      calls.push_back("begin");
      return korvovida::Result::Yes;
    }
    korvovida::Result SendElementTable(const ElementTableColumns&, int32_t) override {
      calls.push_back("table");
      return korvovida::Result::Yes;
    }
    korvovida::Result SetMemberRange(korvovida::SetMemberRangeCall& c) override {
      calls.push_back("range");
      range = c;
      return korvovida::Result::Yes;
    }
    korvovida::Result HandOverMachineFile(korvovida::HandOverMachineFileCall& c) override {
      calls.push_back("file");
      handOver = c;
      return korvovida::Result::Yes;
    }
  };
  auto owned = std::make_unique<Recording>();
  Recording* component = owned.get();
  KorVovidaObject = std::move(owned);
  SettingsMatrix(5, 26) = 8;
  SettingStrings[83] = "cambium";  // the fixed file name 00001.bvx in the data folder
  SettingsMatrix(3, 26) = 1;
  SettingsMatrix(3, 30) = 2.5f;
  MachineTransferOptions[8] = 1;
  MachineTransferOptions[12] = 1;
  FirmText2 = "Zimmerei";
  Member(1, 0, 0, 0, 4, 0, 0);
  TransferMembersToMachine();
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(component->calls, (std::vector<std::string>{"begin", "table", "range", "file"}));
  EXPECT_EQ(component->range.Oldest, OverlayTable.MemberChainTail[2]);
  EXPECT_EQ(component->range.Newest, OverlayTable.MemberChainHead[2]);
  EXPECT_EQ(component->handOver.File, platform::JoinPath(folder_.string(), "00001.bvx"));
  EXPECT_NE(component->handOver.IniFile.find("MaschinenAnsteuerung.ini"), std::string::npos);
  EXPECT_EQ(component->handOver.Switches.TearOutFree, -1);
  EXPECT_EQ(component->handOver.Switches.Switch2, -1);
  EXPECT_EQ(component->handOver.Switches.Switch3, 0);
  EXPECT_FLOAT_EQ(component->handOver.Switches.Value, 0.0025f);
  EXPECT_EQ(component->handOver.FirmText, "Zimmerei");
  // Machine type 7 hands over the table and range only.
  component->calls.clear();
  SettingsMatrix(5, 26) = 7;
  TransferMembersToMachine();
  EXPECT_EQ(component->calls, (std::vector<std::string>{"table", "range"}));
  KorVovidaObject.reset();
}

}  // namespace
}  // namespace vovida
