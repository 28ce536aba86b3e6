// The record chain check after a redraw and the repair of a broken chain.
#include <gtest/gtest.h>

#include <vector>

#include "base/param_block.h"
#include "model/chain_check.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ChainCheckTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    OverlayTable.Clear();
    if (ElementTable.Capacity < 200) GrowElementTableTo(200);
    ElementTable.Count = 0;
    // Three rows of the project overlay, then five plan lines and four member rows of overlay 2.
    CurrentOverlay = 1;
    for (int i = 0; i < 3; ++i) AppendRecord(0, 0, 0, 0, 0, 0, 0, 8, 200, 1);
    CurrentOverlay = 2;
    for (int i = 0; i < 5; ++i) lines.push_back(Line(i));
    for (int i = 0; i < 4; ++i) members.push_back(Member(i));
  }
  int32_t Line(int i) {
    AppendRecord(0, 0, static_cast<float>(i), 0, static_cast<float>(i) + 1, 0, 0, 8, 200, 1);
    return ElementTable.Count;
  }
  int32_t Member(int i) {
    EditStepOps(static_cast<float>(i), 1, static_cast<float>(i) + 1, 1, 0, 2, 0, 0);
    return ElementTable.Count;
  }
  bool Check() {
    OpArg1 = 7;  // whatever it held
    CheckDrawingChains();
    EXPECT_TRUE(OpArg1 == 0 || OpArg1 == 1);
    return OpArg1 == 1;
  }
  // The rows of a chain from its newest row, at most 100.
  std::vector<int32_t> Chain(ChainSort sort) {
    std::vector<int32_t> rows;
    int32_t row = sort == ChainSort::Drawing ? OverlayTable.LineChainLast[2] : OverlayTable.MemberChainHead[2];
    const int32_t end = sort == ChainSort::Drawing ? OverlayTable.LineChainFirst[2] : OverlayTable.MemberChainTail[2];
    for (int i = 0; i < 100 && row > 0; ++i) {
      rows.push_back(row);
      if (row == end) break;
      row = ElementTable.Link[row];
    }
    return rows;
  }
  std::vector<int32_t> lines, members;
};

TEST_F(ChainCheckTest, IntactAndEmptyChainsPass) {
  EXPECT_FALSE(Check());
  EXPECT_TRUE(ChainIntact(2, ChainSort::Drawing, true));
  EXPECT_TRUE(ChainIntact(2, ChainSort::Member, true));
  CurrentOverlay = 77;  // no rows at all
  EXPECT_FALSE(Check());
}

TEST_F(ChainCheckTest, BrokenLinksAreFound) {
  auto& t = ElementTable;
  const std::vector<std::pair<const char*, int32_t>> links = {
      {"below the chain's first row", 1},
      {"above the table's count", 100000},
      {"above the chain's last row", -1},  // set below to the newest line + 1 (a member row)
      {"a loop back to a newer row", -2},
  };
  for (const auto& [what, link] : links) {
    const int32_t row = lines[2];
    const int32_t saved = t.Link[row];
    t.Link[row] = link == -1 ? members[3] : link == -2 ? lines[4] : link;
    EXPECT_TRUE(Check()) << what;
    t.Link[row] = saved;
    EXPECT_FALSE(Check()) << what;
  }
}

TEST_F(ChainCheckTest, RepairRelinksTheDrawingChainFirstThenTheMemberChain) {
  auto& t = ElementTable;
  // The newest line skips to a row beyond the chain, and a member row loops to itself.
  t.Link[lines[3]] = 100000;
  t.Link[members[2]] = members[3];
  ASSERT_FALSE(ChainIntact(2, ChainSort::Drawing, true));
  ASSERT_FALSE(ChainIntact(2, ChainSort::Member, true));
  RepairRecordChains();
  EXPECT_TRUE(ChainIntact(2, ChainSort::Drawing, true));
  EXPECT_FALSE(ChainIntact(2, ChainSort::Member, true));
  RepairRecordChains();
  EXPECT_TRUE(ChainIntact(2, ChainSort::Member, true));
  EXPECT_FALSE(Check());
  // Every line and member is on its chain again.
  for (int32_t r : lines) EXPECT_NE(std::find(Chain(ChainSort::Drawing).begin(), Chain(ChainSort::Drawing).end(), r), Chain(ChainSort::Drawing).end()) << r;
}

TEST_F(ChainCheckTest, ProfileMarkOverlaysAreCheckedToo) {
  auto& t = ElementTable;
  // A profile mark in the project rows names overlay 5, whose member chain is broken.
  CurrentOverlay = 1;
  AppendRecord(0, 0, 0, 0, 1, 0, 0, 8, 231, 1);
  t.Z1[t.Count] = 5;
  CurrentOverlay = 5;
  const int32_t a = Member(0);
  Member(1);
  CurrentOverlay = 2;
  EXPECT_FALSE(Check());
  t.Link[OverlayTable.MemberChainHead[5]] = 100000;
  EXPECT_TRUE(Check());
  t.Link[OverlayTable.MemberChainHead[5]] = a;
  EXPECT_FALSE(Check());
}

}  // namespace
}  // namespace vovida
