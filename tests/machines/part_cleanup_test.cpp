// The search for an equal earlier part: the index by length gives the same first equal part as a
// walk over every earlier part.
#include <gtest/gtest.h>

#include <random>

#include "machines/part_cleanup.h"
#include "machines/part_orientation.h"
#include "model/settings_loader.h"
#include "state/work_registers.h"
#include "state/machine_processing_list.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class EqualPartTest : public test::ProgramTest {};

// A part of `rows` processing rows appended to the list; returns its head row.
int32_t AppendPart(std::mt19937& rng, float length, int rows) {
  auto& L = MachineProcessingList;
  std::uniform_int_distribution<int> pick(0, 2);
  NextMachineListRow();
  const int32_t h = MachineProcessingCount;
  L.Kind[h] = -801;
  L.P1[h] = static_cast<float>(h);  // the position number differs between parts
  L.P3[h] = 0.2f, L.P5[h] = 0.1f, L.P11[h] = length;
  for (int i = 0; i < rows; ++i) {
    NextMachineListRow();
    const int32_t r = MachineProcessingCount;
    L.Kind[r] = 1;
    L.P1[r] = 1 + static_cast<float>(pick(rng));
    L.P5[r] = 0.5f * static_cast<float>(i + pick(rng));
    // Values that differ within, at and beyond the compare tolerance.
    const float offsets[3] = {0.0f, 0.0003f, 0.0006f};
    L.P4[r] = 0.09f + offsets[pick(rng)];
    L.Side[r] = pick(rng) == 0 ? 1 : 0;
  }
  return h;
}

TEST_F(EqualPartTest, IndexFindsTheSameFirstEqualPartAsTheWalk) {
  std::mt19937 rng(7);
  const float lengths[] = {4.0f, 4.0003f, 4.0004f, 4.0008f, 5.0f};
  std::uniform_int_distribution<int> len(0, 4), rows(1, 2);
  ClearEqualPartIndex();
  int folded = 0, single = 0;
  for (int i = 0; i < 1500 && MachineProcessingCount < MachineProcessingRows - 10; ++i) {
    const int32_t h = AppendPart(rng, lengths[len(rng)], rows(rng));
    const int32_t walk = FindEqualEarlierPartByWalk(h);
    ASSERT_EQ(FindEqualEarlierPart(h), walk) << "part " << i;
    if (walk != 0) {
      ++folded;
      MachineProcessingCount = h - 1;  // folded into the earlier part
    } else {
      ++single;
      IndexMachinePart(h);
    }
  }
  // Both outcomes occur, and among the folds some earlier part lies at the tolerance's edge.
  EXPECT_GT(folded, 100);
  EXPECT_GT(single, 50);
}

// One part of a member without rows in the model: the head row and the given rows (code, variant,
// side, position, P8, P9), then the clean-up for machine type `type`.
struct Row {
  float code, variant;
  int32_t side;
  float at, p8 = 0, p9 = 0, p4 = 0;
};
void CleanPart(const std::vector<Row>& rows, int32_t type) {
  auto& L = MachineProcessingList;
  MachineProcessingCount = 0;
  NextMachineListRow();
  L.Kind[1] = -801, L.P1[1] = 1, L.P3[1] = 0.2f, L.P5[1] = 0.1f, L.P11[1] = 4;
  for (const Row& r : rows) {
    NextMachineListRow();
    const int32_t k = MachineProcessingCount;
    L.Kind[k] = 1, L.P1[k] = r.code, L.P2[k] = r.variant, L.Side[k] = r.side, L.P5[k] = r.at;
    L.P8[k] = r.p8, L.P9[k] = r.p9, L.P4[k] = r.p4, L.State[k] = 1;
  }
  WorkLong25 = 1;
  PartCleanUpArgs a;
  a.Head = 1, a.Number = 1, a.Type = type;
  int32_t equal = 0;
  CleanUpMachinePart(a, equal);
}

std::vector<float> Codes() {
  std::vector<float> codes;
  for (int32_t r = 2; r <= MachineProcessingCount; ++r) codes.push_back(MachineProcessingList.P1[r]);
  return codes;
}

using CleanUpTest = EqualPartTest;

// A marking under a mortise on the same face, a lap or a dovetail is dropped; on another face, or
// outside the operation, it stays.
TEST_F(CleanUpTest, MarkingsUnderOperationsAreDropped) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    std::vector<float> left;
  };
  const Case cases[] = {
      {"mortise, same face", {{5, 0, 0, 1.0f, 0.1f}, {6, 2, 0, 1.05f}}, {5}},
      {"mortise, other face", {{5, 0, 0, 1.0f, 0.1f}, {6, 0, 0, 1.05f}}, {5, 6}},
      {"mortise, beyond its end", {{5, 0, 0, 1.0f, 0.1f}, {6, 2, 0, 1.13f}}, {5, 6}},
      {"lap", {{7, 1, 0, 2.0f}, {6, 0, 0, 2.03f}, {6, 0, 0, 2.04f}}, {7, 6}},
      {"dovetail of a kept variant", {{15, 3, 0, 1.0f, 0, 0, 0.04f}, {6, 1, 0, 1.02f}, {6, 0, 0, 1.03f}}, {15, 6}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CleanPart(k.rows, 7);
    EXPECT_EQ(Codes(), k.left);
  }
}

// Log walls: laps of code 72 at one place on faces 1, 2 and 3, equally deep on faces 1 and 2,
// become one joint of code 1600; two laps alone stay.
TEST_F(CleanUpTest, LogHouseLapsMerge) {
  SettingStrings[11] = "1";
  CleanPart({{72, 0, 1, 1.0f, 0.06f, 0.02f}, {72, 0, 2, 1.0f, 0.06f, 0.02f}, {72, 0, 3, 1.0f, 0.06f, 0.01f}}, 7);
  ASSERT_EQ(Codes(), std::vector<float>{1600});
  const auto& L = MachineProcessingList;
  EXPECT_FLOAT_EQ(L.P5[2], 1.03f);
  EXPECT_FLOAT_EQ(L.P3[2], 0.06f);
  EXPECT_FLOAT_EQ(L.P4[2], 0.01f);
  EXPECT_FLOAT_EQ(L.P6[2], 0);
  EXPECT_FLOAT_EQ(L.P9[2], 0.02f);
  CleanPart({{72, 0, 1, 1.0f, 0.06f, 0.02f}, {72, 0, 2, 1.0f, 0.06f, 0.02f}}, 7);
  EXPECT_EQ(Codes(), (std::vector<float>{72, 72}));
  SettingStrings[11] = "";
  CleanPart({{72, 0, 1, 1.0f, 0.06f, 0.02f}, {72, 0, 2, 1.0f, 0.06f, 0.02f}, {72, 0, 3, 1.0f, 0.06f, 0.01f}}, 7);
  EXPECT_EQ(Codes().size(), 3u);
}

// The clamping machines: the part is first tried in the position its operations ask for (a lap of
// variant 2 a quarter turn), and every reached row takes the state of the final clamping.
TEST_F(CleanUpTest, ClampingMachinesTryTheTurnOfTheirOperations) {
  CleanPart({{7, 2, 0, 2.0f}, {1, 0, 0, 0.0f}}, 2);
  ASSERT_FALSE(PartOrientationRequests.empty());
  EXPECT_EQ(PartOrientationRequests.front(), std::make_pair(1, 1));
  EXPECT_EQ(PartOrientationRequests.back(), std::make_pair(1, 1));
  EXPECT_FLOAT_EQ(MachineProcessingList.P3[1], 0.1f);  // a quarter turn exchanges the section sizes
  EXPECT_EQ(MachineProcessingList.State[2], 3);
  // Positions from the start cut of the final clamping.
  EXPECT_FLOAT_EQ(MachineProcessingList.P5[3], 2.0f);
  PartOrientationRequests.clear();
  CleanPart({{7, 2, 0, 2.0f}}, 7);  // a machine that takes the part as it lies
  EXPECT_TRUE(PartOrientationRequests.empty());
  EXPECT_EQ(MachineProcessingList.State[2], 11);
}

}  // namespace
}  // namespace vovida
