// End cuts of profiled members: a member along x (length 4, width f = 0.1, height g = 0.2) with an
// axis row carries cut sub-rows; the rows of its part are checked against values worked out by
// hand per machine type.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "geometry/member_parts.h"
#include "geometry/member_processing_ops.h"
#include "machines/member_transfer.h"
#include "machines/part_pre_conversion.h"
#include "machines/profiled_end_cuts.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "platform/headless/headless.h"
#include "state/command_state.h"
#include "state/cutting_class.h"
#include "state/interaction_registers.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/master_data.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

struct Cut {
  int32_t code;  // 25 single face, 26 / 27 the faces of a double cut
  double x1, x2, y2, z1;
  int32_t state = 1;
};

struct Row {
  float p1, p2, p3, p4, p5, p6, p7, p8, p9;
  int32_t side, kind, state;
};

class ProfiledEndCutTest : public test::ProgramTest {
 protected:
  // The member with its cut sub-rows chained from row h + 7 in the given order.
  int32_t Member(const std::vector<Cut>& cuts, int32_t category = 70) {
    test::MemberSpec s;
    s.x1 = 0, s.x2 = 4, s.axisRow = true, s.category = category;
    const int32_t h = test::BuildMember(s);
    auto& t = ElementTable;
    int32_t prev = h + 7;
    for (const Cut& c : cuts) {
      const int32_t r = ++t.Count;
      t.Kind[r] = h - r, t.SubCode[r] = c.code, t.State[r] = c.state;
      t.X1[r] = static_cast<float>(c.x1), t.X2[r] = static_cast<float>(c.x2);
      t.Y2[r] = static_cast<float>(c.y2), t.Z1[r] = static_cast<float>(c.z1);
      t.Owner[prev] = r;
      prev = r;
    }
    t.Owner[prev] = 0;
    return h;
  }

  // Converts member h as part 7 on machine type `type` and gives the rows after a head row.
  std::vector<Row> Convert(int32_t h, int type) {
    SettingsMatrix(5, 26) = static_cast<float>(type);
    MachineProcessingCount = 1;
    MachineProcessingList.Kind[1] = -801;
    OpCode = 1, OpArg1 = static_cast<float>(h), OpArg2 = 7, OpArg3 = 1, OpArg4 = 1, OpArg5 = 0;
    ConvertPartForMachine();
    std::vector<Row> rows;
    const auto& L = MachineProcessingList;
    for (int32_t r = 2; r <= MachineProcessingCount; ++r)
      rows.push_back({L.P1[r], L.P2[r], L.P3[r], L.P4[r], L.P5[r], L.P6[r], static_cast<float>(L.P7[r]), L.P8[r],
                      L.P9[r], L.Side[r], L.Kind[r], L.State[r]});
    return rows;
  }
};

#define EXPECT_ROW(row, P2, P3, P4, P5, P6, P8, P9)  \
  do {                                              \
    EXPECT_NEAR((row).p2, P2, 1e-4);                \
    EXPECT_NEAR((row).p3, P3, 1e-4);                \
    EXPECT_NEAR((row).p4, P4, 1e-4);                \
    EXPECT_NEAR((row).p5, P5, 1e-4);                \
    EXPECT_NEAR((row).p6, P6, 1e-4);                \
    EXPECT_NEAR((row).p8, P8, 1e-4);                \
    EXPECT_NEAR((row).p9, P9, 1e-4);                \
  } while (false)

// The chain walk: only codes 25 to 27 of state -2 or more, and only rows that belong to the member.
TEST_F(ProfiledEndCutTest, CollectsTheLiveCutRowsOfTheMember) {
  const int32_t h = Member({{25, 1, 0, -45, 0}, {26, 2, 0, -30, 0, -3}, {24, 2, 0, 0, 0}, {27, 3, 0, -45, 0, -2}});
  EXPECT_EQ(CollectProfiledCutRows(h), 2);
  EXPECT_EQ(ElementTable.X1[ElementTable.Mark[1]], 1);
  EXPECT_EQ(ElementTable.X1[ElementTable.Mark[2]], 3);
  // A row whose kind does not lead back to the head ends the chain.
  ElementTable.Kind[ElementTable.Mark[2]] = 5;
  EXPECT_EQ(CollectProfiledCutRows(h), 1);
  EXPECT_EQ(PartListCount, 1);
}

// Upright cuts: a double cut and single faces by their side-view angle, in degrees; machine types
// without upright cuts get no row.
TEST_F(ProfiledEndCutTest, UprightCutsByMachineType) {
  // s = 30 through (0, 0) and u = 45 through (0.1, 0) meet at x = 0.1 / (1 - tan 30), y = -tan 30 x.
  const double x = 0.1 / (1 - std::tan(M_PI / 6)), y = -std::tan(M_PI / 6) * x;
  {
    const auto rows = Convert(Member({{26, 4, 0, -30, 0}, {27, 4, 0, -45, -0.1}}), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_ROW(rows[0], 11, -45, 60, 100, -y, -x, 2);
    EXPECT_EQ(rows[0].p1, 1);
    EXPECT_EQ(rows[0].kind, 7);
    EXPECT_EQ(rows[0].state, 1);
  }
  {
    const auto rows = Convert(Member({{26, 4, 0, -30, 0}, {27, 4, 0, -45, -0.1}}), 4);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_ROW(rows[0], 10, -120, 135, 100, -y, -x, 0);
  }
  for (int type : {2, 5, 6}) {
    SCOPED_TRACE(type);
    EXPECT_TRUE(Convert(Member({{26, 4, 0, -30, 0}, {27, 4, 0, -45, -0.1}, {25, 0, 0, -45, 0}}), type).empty());
  }
  struct Single {
    double s, z;
    float p2, p4, p8;
    bool row;
  };
  const Single singles[] = {{120, 0.05, 14, 30, 0.05, true},   {45, 0.05, 15, 45, -0.05, true},
                            {-90, 0.05, 11, 0, -0.05, true},   {-30, 0.05, 10, 60, -0.05, true},
                            {-30, -0.25, 0, 0, 0, false}};
  for (const Single& c : singles) {
    SCOPED_TRACE(c.s);
    const auto rows = Convert(Member({{25, 0, 0, -c.s, -c.z}}), 7);
    ASSERT_EQ(rows.size(), c.row ? 1u : 0u);
    if (c.row) EXPECT_ROW(rows[0], c.p2, 0, c.p4, 100, 0, c.p8, 0);
  }
  // Two upright single faces leaning the same way: one row for the pair.
  const auto pair = Convert(Member({{25, 4, 0, 30, 0}, {25, 4, 0, 45, -0.1}}), 7);
  ASSERT_EQ(pair.size(), 1u);
  // s = -30 and u = -45: the lines mirror those of the double cut, so the point is (x, -y).
  EXPECT_ROW(pair[0], 10, -45, 60, 100, y, -x, 0);
  EXPECT_EQ(pair[0].p7, 1);
}

// Two plumb faces meeting in a point at the far end (a: 45 degrees from 4.0, b: 135 degrees from
// 4.1, crossing between edges 2 and 3, ridge at 4.05 half way across the width): one turned double
// cut per machine type; the envelope types cut square at 4.1; type 3 adds its saw rows.
TEST_F(ProfiledEndCutTest, TurnedDoubleCutByMachineType) {
  const std::vector<Cut> faces = {{26, 4, 45, 90, 0}, {27, 4.1, 135, 90, 0}};
  for (int type : {7, 1}) {
    SCOPED_TRACE(type);
    const auto rows = Convert(Member(faces), type);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_ROW(rows[0], 12, 0.09, 0.045, 4.05, 0.09, 0.045, 3);
    EXPECT_EQ(rows[0].side, 500);
  }
  for (int type : {2, 5}) {
    SCOPED_TRACE(type);
    const auto rows = Convert(Member(faces), type);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_ROW(rows[0], 1, 0, 0.09, 4.1, 0, 0, 0);
  }
  const auto saw = Convert(Member(faces), 3);
  ASSERT_EQ(saw.size(), 3u);
  EXPECT_EQ(saw[0].p2, 12);  // the envelope row becomes the ridge row
  const double p8 = 0.05 / std::sin(M_PI / 4) * 10000;
  EXPECT_ROW(saw[1], 6, 0, 0.09, 4.1, -0.045, saw[1].p8, 0);
  EXPECT_NEAR(saw[1].p8, p8, 0.01);  // ten-thousandths of a metre
  EXPECT_EQ(saw[1].p7, 1);
  EXPECT_EQ(saw[1].state, -1);
  EXPECT_ROW(saw[2], 6, 0, 0.09, 4.1, -0.045, saw[2].p8, 0);
  EXPECT_NEAR(saw[2].p8, p8, 0.01);
  EXPECT_EQ(saw[2].p7, 3);
  EXPECT_EQ(saw[2].state, 0);
  // Two faces whose traces never cross give no row (not a cut of zeros).
  EXPECT_TRUE(Convert(Member({{26, 4, 45, 90, 0}, {27, 3, 45, 90, 0}}), 7).empty());
}

// Turned single faces: one row each; on machine type 7 two at one end are first one compound row
// (the same point as the double cut), type 1 keeps plumb pairs apart. A turned face with an upright
// partner is a lap to the member's end.
TEST_F(ProfiledEndCutTest, TurnedSinglesCompoundRowsAndLaps) {
  const std::vector<Cut> faces = {{25, 4, 45, 90, 0}, {25, 4.1, 135, 90, 0}};
  const auto compound = Convert(Member(faces), 7);
  ASSERT_EQ(compound.size(), 1u);
  EXPECT_ROW(compound[0], 12, 0.09, 0.135, 4.05, 0.09, 0.135, 3);
  EXPECT_EQ(compound[0].side, 500);
  EXPECT_EQ(compound[0].kind, 0);
  const auto apart = Convert(Member(faces), 1);
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_ROW(apart[0], 1, 0, 0.09, 4.1, 0.135, 0, 0);
  EXPECT_ROW(apart[1], 1, 0, 0.09, 4.0, 0.045, 0, 0);
  // A start face (negative plan angle) on type 7: c = atn(1 / r) = 45 with r = sin(90) / tan(45).
  const auto start = Convert(Member({{25, 0, -45, -90, 0}}), 7);
  ASSERT_EQ(start.size(), 1u);
  EXPECT_ROW(start[0], 0, 0, 0.09, -0.1, 0.045, 0, 0);
  const auto lap = Convert(Member({{26, 3.5, 30, 90, 0}, {27, 0, 0, -20, 0.05}}), 7);
  ASSERT_EQ(lap.size(), 1u);
  EXPECT_EQ(lap[0].p1, 305);
  EXPECT_ROW(lap[0], 0, 0, 0, 3.5, 0.1, 0.5, 0.15);
  EXPECT_EQ(lap[0].side, 3);
}

// Machine type 3 in the transfer: a ridge cut inside the section turns the part end for end (the
// ridge row then stands at the part's other end); a ridge on the section's edge asks the processing
// editor for the mirror instead.
TEST_F(ProfiledEndCutTest, MachineTypeThreeTurnsOrMirrorsThePart) {
  struct Case {
    const char* name;
    double z2;  // where the second face meets the reference edge
    bool turned;
  };
  for (const Case& c : {Case{"inside", -0.1, true}, Case{"on the edge", 0, false}}) {
    SCOPED_TRACE(c.name);
    ResetProgramState();
    SetUp();
    const int32_t h = Member({{26, 4, 0, -30, 0}, {27, 4, 0, -45, c.z2}}, 10);
    ElementTable.SubCode[h - 5] = -1;
    PackageInUse[1] = 1;
    SettingsMatrix(5, 26) = 3;
    MachineTransferOptions[12] = 1;
    HelpContext = 117;
    CurrentOverlay = 2;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vovida_profiled_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::headless::ExpectFileDialog((folder / "Teile.bv").string());
    TransferMembersToMachine();
    std::filesystem::remove_all(folder);
    bool mirrored = false;
    for (const auto& call : MemberProcessingOpsCalls) mirrored = mirrored || call.Op == 29;
    EXPECT_EQ(mirrored, !c.turned);
    float ridge = -1;
    for (int32_t r = 2; r <= MachineProcessingCount; ++r)
      if (MachineProcessingList.P1[r] == 1 && MachineProcessingList.P2[r] == 11) ridge = MachineProcessingList.P5[r];
    EXPECT_FLOAT_EQ(ridge, c.turned ? 0.0f : 100.0f);
  }
}

}  // namespace
}  // namespace vovida
