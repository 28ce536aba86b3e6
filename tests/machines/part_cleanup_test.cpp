// The search for an equal earlier part: the index by length gives the same first equal part as a
// walk over every earlier part.
#include <gtest/gtest.h>

#include <random>

#include "machines/part_cleanup.h"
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

}  // namespace
}  // namespace vovida
