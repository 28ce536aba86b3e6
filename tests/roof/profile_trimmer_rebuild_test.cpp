// A changed rafter rebuilds the trimmers and the tile and batten division of its profile through
// their tools: each member found in the member chain, its stored inputs loaded from the fixed
// distance before its head, its tool prepared (store mode 6) and called once in a batch run, the
// last collected first. A change of the boarding alone rebuilds only the opening trimmers and the
// tile division.
#include "roof/profile_support/profile_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/text_blocks.h"
#include "model/text_records.h"
#include "profile_rafter_scene.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/tile_division_tool.h"
#include "roof/profile_tools/trimmer_tools.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/tool_values.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class ProfileTrimmerRebuildTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileMarkScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    NotchDepth = 1000;
    ASSERT_GT(BuildProfileMember(test::SceneRafterInput(mark_, 30)), 0);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  // A member row (kinds below 200) or a drawing row.
  static int32_t AppendRow(int32_t kind) {
    if (kind < 200) EditStepOps(0, 0, 1, 0, 0, kind, 0, 0);
    else AppendRecord(0, 0, 0, 0, 1, 0, 0, 0, static_cast<float>(kind), 1);
    return ElementTable.Count;
  }

  // A member of the profile: the two-row input set of `tool` (parameter 0 = id, option slot 0 =
  // option), filler rows up to the head `distance` rows after the set (the last of kind `before`),
  // the head (kind
  // `headKind`, Param code, Owner the mark), a row of kind 146 with Param `next` and `after` more
  // rows. The head's row number.
  int32_t AppendMember(int32_t tool, int32_t distance, int32_t headKind, int32_t code, int32_t next, int32_t after,
                       float id, int16_t option = 0, int32_t before = 200) {
    auto& t = ElementTable;
    ProfileTool = tool;
    ProfileToolParams.fill(1000);
    ProfileToolParams[0] = id;
    ProfileToolOptions[0] = option;
    int32_t row = 0, mode = 3;
    ToolParamRecordStoreOps(row, mode);
    const int32_t set = t.Count - 1;
    while (t.Count < set + distance - 2) AppendRow(110);
    AppendRow(before);
    const int32_t c = AppendRow(headKind);
    EXPECT_EQ(c, set + distance);
    t.Param[c] = code;
    t.Owner[c] = mark_;
    const int32_t n = AppendRow(146);
    t.Param[n] = next;
    t.Owner[n] = mark_;
    for (int k = 0; k < after; ++k) AppendRow(110);
    ProfileTool = 0;
    return c;
  }

  // A roof-opening trimmer with its opening's text at head + 21 and its value at head + 17.
  int32_t AppendOpeningTrimmer(float id, const std::string& text, float value) {
    const int32_t c = AppendMember(11, 4, 145, 130, 110, 19, id);
    ElementTable.Z1[c + 17] = value;
    TextLines.assign(8, "");
    TextLines[0] = text;
    float a[8] = {0, 0, 0, 7, 0, 0, 0, 0};
    TextRecordOps(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], 0);
    EXPECT_EQ(ElementTable.Kind[c + 21], 259);
    return c;
  }

  void Snapshot() const {
    OpCode = 11;
    OpArg1 = static_cast<float>(mark_);
    OpArg2 = 0;
    RoofProfileUpdateOps();
  }

  void RebuildRafter(float pitch, float boarding = 0) {
    ProfileMemberInput in = test::SceneRafterInput(mark_, pitch);
    in.Params[15] = boarding;
    ASSERT_GT(BuildProfileMember(in), 0);
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0;
};

// One member of each kind the rebuild knows besides the purlins and eaves; a changed pitch re-runs
// each one's tool on its own inputs, in the reverse order of collection (the chain is walked from
// its newest row: pass 3 oldest first, then the tile division of pass 2, then the opening trimmer of
// pass 1).
TEST_F(ProfileTrimmerRebuildTest, ChangedPitchRebuildsTrimmersAndTileDivision) {
  auto& t = ElementTable;
  const int32_t opening = AppendOpeningTrimmer(11, "Dachfenster 1", 0.78f);
  // A copy of the opening trimmer (its head names the original): a full rebuild leaves it.
  const int32_t copy = AppendMember(11, 4, 145, 130, 110, 2, 99);
  t.Z2[copy] = static_cast<float>(opening);
  const int32_t tile = AppendMember(14, 5, 145, 0, 140, 2, 14, 2, 224);
  const int32_t chimney = AppendMember(12, 3, 145, 130, 120, 2, 12);
  const int32_t upperLower = AppendMember(13, 6, 145, 130, 130, 2, 13);
  const int32_t row131 = AppendMember(13, 6, 131, 0, 0, 1, 131, 0, 250);
  // A chimney trimmer row that names its head: the head's inputs are loaded.
  const int32_t head121 = AppendMember(12, 3, 145, 0, 0, 2, 121);
  t.Param[head121] = 7;  // no member code of its own
  const int32_t row121 = AppendRow(121);
  t.Owner[row121] = mark_;
  t.Z2[row121] = static_cast<float>(head121);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);

  Snapshot();
  GridText.clear();
  RoofValueB = 0;
  RebuildRafter(35);

  struct Expect {
    int32_t tool, member;
    float id;
  } expected[] = {{12, chimney, 12}, {13, upperLower, 13}, {13, row131, 131}, {12, head121, 121}, {11, opening, 11}};
  ASSERT_EQ(TrimmerToolCalls.size(), std::size(expected));
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    SCOPED_TRACE(k);
    const TrimmerToolCall& c = TrimmerToolCalls[k];
    EXPECT_EQ(c.Tool, expected[k].tool);
    EXPECT_EQ(c.Member, expected[k].member);
    EXPECT_EQ(c.Param0, expected[k].id);
    EXPECT_EQ(c.Event, 0);
    EXPECT_EQ(c.Step, -1);
    EXPECT_EQ(c.Batch, 1);
    EXPECT_EQ(c.Mark, mark_);
  }
  EXPECT_EQ(TrimmerToolCalls.back().Text, "Dachfenster 1");
  EXPECT_EQ(TrimmerToolCalls.back().Value, 0.78f);

  // The tile division: its own run, the ridge connection of its saved choice 2 (event 152), its last
  // build step; all between the trimmers of pass 3 and the opening trimmer.
  ASSERT_EQ(TileDivisionCalls.size(), 3u);
  const int32_t events[] = {0, 152, 4777}, steps[] = {-1, -1, 15};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(TileDivisionCalls[k].Event, events[k]) << k;
    EXPECT_EQ(TileDivisionCalls[k].Step, steps[k]) << k;
    EXPECT_EQ(TileDivisionCalls[k].Batch, 1) << k;
  }
  // Every rebuilt member's tool was prepared on its row first (mode 6).
  std::vector<int32_t> prepared;
  for (const ToolPrepareCall& p : ToolPrepareCalls)
    if (p.Mode == 6) prepared.push_back(p.Row);
  EXPECT_EQ(prepared, (std::vector<int32_t>{chimney, upperLower, row131, head121, tile, opening}));
  EXPECT_EQ(ToolBatchRun, 0);
  EXPECT_EQ(KeepFocusFlag, 0);
}

// The boarding alone: only the opening trimmers (a copy through the row its head names) and the
// tile division, with no ridge-connection call.
TEST_F(ProfileTrimmerRebuildTest, BoardingChangeRebuildsOpeningTrimmersAndTileOnly) {
  auto& t = ElementTable;
  const int32_t opening = AppendOpeningTrimmer(11, "Gaube", 0.5f);
  const int32_t copy = AppendMember(11, 4, 145, 130, 110, 2, 99);
  t.Z2[copy] = static_cast<float>(opening);
  AppendMember(14, 5, 145, 0, 140, 2, 14, 1, 225);
  AppendMember(12, 3, 145, 130, 120, 2, 12);
  AppendMember(13, 6, 145, 130, 130, 2, 13);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);

  Snapshot();
  RebuildRafter(30, 0.1f);
  ASSERT_EQ(TrimmerToolCalls.size(), 2u);
  for (const TrimmerToolCall& c : TrimmerToolCalls) {
    EXPECT_EQ(c.Tool, 11);
    EXPECT_EQ(c.Member, opening);
    EXPECT_EQ(c.Param0, 11);
    EXPECT_EQ(c.Text, "Gaube");
  }
  ASSERT_EQ(TileDivisionCalls.size(), 2u);
  EXPECT_EQ(TileDivisionCalls[0].Event, 0);
  EXPECT_EQ(TileDivisionCalls[1].Event, 4777);
  EXPECT_EQ(TileDivisionCalls[1].Step, 15);
}

// Members the rebuild must not touch: one of another mark, a tile division whose row before is no
// tile row, a trimmer row 131 without its marker row before it, and one whose stored inputs are gone.
TEST_F(ProfileTrimmerRebuildTest, ForeignAndBrokenMembersAreLeft) {
  auto& t = ElementTable;
  const int32_t other = AppendMember(13, 6, 145, 130, 130, 2, 1);
  t.Owner[other] = mark_ + 1;
  AppendMember(14, 5, 145, 0, 140, 2, 2, 0, 200);
  AppendMember(13, 6, 131, 0, 0, 1, 3, 0, 200);
  const int32_t gone = AppendMember(12, 3, 145, 130, 120, 2, 4);
  t.Kind[gone - 3] = 200;  // its input set overwritten
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  Snapshot();
  RebuildRafter(35);
  EXPECT_TRUE(TrimmerToolCalls.empty());
  EXPECT_TRUE(TileDivisionCalls.empty());
}

// The undo history records a column only when it changed by more than its tolerance: a value the
// rafter tool computes again (a last-bit difference) is not taken back. Integers and deleted-state
// flags must come back exactly, reals to 1e-6.
void ExpectRowsBack(const test::RowSnapshot& a, const test::RowSnapshot& b) {
  ASSERT_EQ(a.f.size(), b.f.size());
  for (std::size_t k = 0; k < a.f.size(); ++k)
    EXPECT_NEAR(a.f[k], b.f[k], 1e-6) << "row +" << k / 7 << " column " << k % 7;
  EXPECT_EQ(a.i, b.i);
}

// The rafter change that re-runs the trimmers is one edit step: its undo brings every row back.
TEST_F(ProfileTrimmerRebuildTest, UndoOfTheRafterChangeRestoresTheRows) {
  AppendOpeningTrimmer(11, "Dachfenster 1", 0.78f);
  AppendMember(13, 6, 145, 130, 130, 2, 13);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = ElementTable.Count;
  const int32_t head = mark_ + 51;
  const float angle = ElementTable.Angle[head];
  const test::RowSnapshot before = test::TakeRows(mark_, count);
  Snapshot();
  RebuildRafter(35);
  ASSERT_EQ(TrimmerToolCalls.size(), 2u);
  EXPECT_NE(ElementTable.Angle[head], angle);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(ElementTable.Count, count);
  ExpectRowsBack(before, test::TakeRows(mark_, count));
}

}  // namespace
}  // namespace vovida
