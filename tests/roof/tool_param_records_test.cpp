#include <array>
#include <cstring>
#include <vector>

#include "base/param_block.h"
#include "drawing/redraw.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/profile_support/tool_param_records.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/opening_tool_state.h"
#include "state/profile_tool_state.h"
#include "state/wall_tool_presets.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ToolParamRecordsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    test::ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  // Gives the running tool distinct parameters, options and label points.
  static void FillToolInputs(int tool) {
    ProfileTool = tool;
    for (int i = 0; i < ProfileParamSlots; ++i) ProfileToolParams[static_cast<std::size_t>(i)] = 0.25f * i + tool;
    for (int k = 0; k < ProfileOptionSlots; ++k) {
      ProfileToolOptions[static_cast<std::size_t>(k)] = k + 1;
      ToolOptionLabelX[static_cast<std::size_t>(k)] = -1500.0f + 100 * k + 0.4f;
      ToolOptionLabelY[static_cast<std::size_t>(k)] = 600.0f + 50 * k;
    }
  }
  static int32_t Store(int32_t mode, int32_t row = 0) {
    ToolParamRecordStoreOps(row, mode);
    return ElementTable.Count;
  }
  // Every saved column of the rows from..to, as bits.
  static std::vector<uint32_t> Bits(int32_t from, int32_t to) {
    std::vector<uint32_t> out;
    const ElementTableColumns& t = ElementTable;
    for (int32_t n = from; n <= to; ++n) {
      for (const auto* c : {&t.X1, &t.Y1, &t.Z1, &t.X2, &t.Y2, &t.Z2, &t.Angle}) {
        uint32_t b;
        std::memcpy(&b, &(*c)[static_cast<std::size_t>(n)], 4);
        out.push_back(b);
      }
      for (const auto* c : {&t.Param, &t.Kind, &t.Owner, &t.Link, &t.SubCode, &t.Code, &t.State, &t.Ref})
        out.push_back(static_cast<uint32_t>((*c)[static_cast<std::size_t>(n)]));
    }
    return out;
  }
};

TEST_F(ToolParamRecordsTest, FourRowSetGivesBackParametersOptionsAndLabels) {
  FillToolInputs(1);
  ProfileSide = -1;
  MemberCreatedFlag = 0;
  const int32_t last = Store(0);
  const int32_t first = last - 3;
  EXPECT_EQ(MemberCreatedFlag, 1);
  for (int32_t n = first; n <= last; ++n) {
    EXPECT_EQ(ElementTable.Kind[n], ToolParamKind);
    EXPECT_EQ(ElementTable.State[n], StateDeleted);
  }
  EXPECT_EQ(ElementTable.Ref[first], FourRowSetRef);
  EXPECT_EQ(ElementTable.Param[first], 1);
  EXPECT_EQ(ElementTable.Ref[first + 1], -1);
  EXPECT_EQ(ElementTable.Code[first + 2], 3);
  EXPECT_EQ(ElementTable.Code[first + 3], 3);

  // Loaded while another tool runs: the values go into that tool's tables.
  const auto stored = ProfileToolParams;
  ProfileToolParams.fill(1000);
  ProfileTool = 3;
  int32_t row = first, mode = 2;
  ToolParamRecordLoadOps(row, mode);
  EXPECT_EQ(mode, 0);
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(ProfileToolParams[static_cast<std::size_t>(i)], stored[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(ProfileToolParams[21], 1000);
  for (int k = 0; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(ToolFlagsA(k, 3), k + 1);
    EXPECT_EQ(ToolFlagsB(k, 3), -1500 + 100 * k);  // labels as whole numbers
    EXPECT_EQ(ToolFlagsC(k, 3), 600 + 50 * k);
    EXPECT_EQ(ToolFlagsA(k, 1), 0);
  }
}

TEST_F(ToolParamRecordsTest, LoadsRefuseRowsThatAreNoSetHead) {
  FillToolInputs(2);
  const int32_t last = Store(3);
  struct Case {
    const char* what;
    int32_t row, mode;
  };
  const Case cases[] = {
      {"a two-row set as four rows", last - 1, 2},
      {"the second row of a set", last, 3},
      {"row 0", 0, 3},
      {"beyond the table", ElementTable.Capacity + 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpCode = 0;
    ProfileToolParams.fill(1000);
    int32_t row = c.row, mode = c.mode;
    ToolParamRecordLoadOps(row, mode);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(OpCode, 1);
    EXPECT_EQ(ProfileToolParams[0], 1000);
  }
}

TEST_F(ToolParamRecordsTest, SearchTakesTheNewestSetOfTheToolNumber) {
  FillToolInputs(10);
  Store(0);
  ProfileToolParams[0] = 77;
  Store(0);
  FillToolInputs(15);
  Store(0);

  ProfileTool = 10;
  ProfileToolParams.fill(1000);
  ProfileToolOptions[2] = 0;
  int32_t tool = 10, mode = 1;
  ToolParamRecordLoadOps(tool, mode);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(ProfileToolParams[0], 77);
  EXPECT_EQ(ProfileToolOptions[2], 3);  // search loads option slot 2 into the open tool

  int32_t missing = 8;
  mode = 1;
  ToolParamRecordLoadOps(missing, mode);
  EXPECT_EQ(mode, 1);
}

TEST_F(ToolParamRecordsTest, ExtendedSetCarriesTheUpperParameters) {
  FillToolInputs(15);
  int32_t none = 0, mode = 5;
  ToolParamRecordLoadOps(none, mode);
  const auto stored = ProfileToolParams;
  ProfileToolParams.fill(1000);
  ProfileToolOptions[2] = 9;
  int32_t tool = 15;
  mode = 4;
  ToolParamRecordLoadOps(tool, mode);
  EXPECT_EQ(mode, 0);
  for (int i = 20; i <= 35; ++i) EXPECT_EQ(ProfileToolParams[static_cast<std::size_t>(i)], stored[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(ToolFlagsA(5, 15), 6);
  EXPECT_EQ(ToolFlagsA(6, 15), 7);
  EXPECT_EQ(ToolFlagsB(6, 15), -900);
  EXPECT_EQ(ToolFlagsC(6, 15), 900);
  EXPECT_EQ(ProfileToolOptions[2], 9);  // the extended set keeps no slot 2: the open tool's stays
}

TEST_F(ToolParamRecordsTest, TwoRowSetVariantFollowsThePlanMode) {
  // Floor plan: the profile variant.
  FillToolInputs(6);
  const int32_t profileSet = Store(3) - 1;
  EXPECT_EQ(ElementTable.Param[profileSet], 6);
  EXPECT_EQ(ElementTable.Ref[profileSet + 1], ProfileSide);
  EXPECT_EQ(ElementTable.SubCode[profileSet + 1], 4);

  // Element view: the opening tool's inputs.
  PlanMode = 40;
  WallTool = 3;
  TypePreviewPick = {2, 5, 1, 4};
  PickedStorey = 2;
  for (int i = 0; i < 14; ++i) OpeningParams[static_cast<std::size_t>(i)] = 0.1f * i;
  const int32_t viewSet = Store(3) - 1;
  EXPECT_EQ(ElementTable.Param[viewSet], 3);
  EXPECT_EQ(ElementTable.SubCode[viewSet], 2);

  OpeningParams.fill(0);
  PickedStorey = 0;
  int32_t row = viewSet, mode = 3;
  ToolParamRecordLoadOps(row, mode);
  EXPECT_EQ(mode, 0);
  EXPECT_FLOAT_EQ(OpeningParams[13], 1.3f);
  EXPECT_EQ(PickedStorey, 2);
  EXPECT_EQ(WallToolPickChoice(0, 3), 2);
  EXPECT_EQ(WallToolPickChoice(1, 3), 1);  // a stored 5 loads as choice 1
  EXPECT_EQ(WallToolPickChoice(2, 3), 1);
  EXPECT_EQ(WallToolPickChoice(3, 3), 4);

  // The profile set loaded in the floor plan fills the running tool's tables.
  PlanMode = 1;
  ProfileTool = 4;
  row = profileSet;
  mode = 3;
  ToolParamRecordLoadOps(row, mode);
  EXPECT_EQ(ToolFlagsA(0, 4), 1);
  EXPECT_EQ(ToolFlagsA(3, 4), 4);
  EXPECT_FLOAT_EQ(ProfileToolParams[13], 0.25f * 13 + 6);
}

TEST_F(ToolParamRecordsTest, RewriteIsUndoneBitForBitAndSparesMemberRows) {
  FillToolInputs(5);
  const int32_t first = Store(3) - 1;
  FillToolInputs(2);
  const int32_t four = Store(0) - 3;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const std::vector<uint32_t> before = Bits(first, four + 3);

  FillToolInputs(7);
  ProfileSide = -1;
  Store(4, first);
  Store(1, four);
  EXPECT_EQ(ElementTable.Param[first], 7);
  EXPECT_EQ(ElementTable.Ref[four + 1], -1);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(Bits(first, four + 3), before);

  // Aimed at a member row a rewrite writes nothing.
  EditStepOps(0, 0, 0, 0, 1, 10, 0, 0);
  const int32_t member = ElementTable.Count;
  ASSERT_LT(ElementTable.Kind[member], 200);
  const std::vector<uint32_t> memberBits = Bits(member, member);
  Store(4, member);
  Store(1, member);
  EXPECT_EQ(Bits(member, member), memberBits);
}

TEST_F(ToolParamRecordsTest, ProfileRecordOfKindIsTheOldestOfTheProfile) {
  auto member = [](int32_t kind, int32_t owner) {
    EditStepOps(0, 0, 1, 0, 1, kind, 0, 0);
    ElementTable.Owner[ElementTable.Count] = owner;
    return ElementTable.Count;
  };
  CurrentRefRecord = 4;
  member(30, 9);
  const int32_t older = member(30, 4);
  member(30, 4);
  member(20, 4);
  int32_t kind = 30, result = -1;
  FindProfileRecordOfKind(kind, result);
  EXPECT_EQ(result, older);
  kind = 40;
  FindProfileRecordOfKind(kind, result);
  EXPECT_EQ(result, 0);
  CurrentOverlay = 1;
  result = -1;
  FindProfileRecordOfKind(kind, result);
  EXPECT_EQ(result, -1);
}

// Mode 6 prepares the running tool for a re-run without its panel: the active rafter's frame in
// the profile's own direction (the lower end R, the upper end S, the pitch) and the tool's option
// slots from its saved table; it writes no row and calls no tool.
TEST_F(ToolParamRecordsTest, PrepareForRerunTakesTheRafterFrameBySide) {
  auto& t = ElementTable;
  EditStepOps(2, -3, 6, -5, 0, 10, 0, 0);  // the rafter's top line from (2, -3) to (6, -5)
  const int32_t h = t.Count;
  t.Angle[h] = 26.5f;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  CurrentOwnerRecord = h;
  ProfileBaseX = 1;
  struct Case {
    int32_t side;
    float refX, refY, startX, startY, pitch;
  } cases[] = {{1, 1, t.Y1[h], 5, t.Y2[h], 26.5f}, {-1, -5, t.Y2[h], -1, t.Y1[h], -26.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    ProfileSide = c.side;
    ProfileTool = 12;
    SetToolFlag(ToolFlagsA, 0, 12, 3);
    SetToolFlag(ToolFlagsA, 3, 12, 7);
    ProfileToolOptions.fill(0);
    ToolPrepareCalls.clear();
    const int32_t count = t.Count;
    int32_t row = 40, mode = 6;
    ToolParamRecordStoreOps(row, mode);
    EXPECT_EQ(t.Count, count);
    EXPECT_FLOAT_EQ(RafterRefX, c.refX);
    EXPECT_FLOAT_EQ(RafterRefY, c.refY);
    EXPECT_FLOAT_EQ(RafterStartX, c.startX);
    EXPECT_FLOAT_EQ(RafterStartY, c.startY);
    EXPECT_FLOAT_EQ(ProfilePitch, c.pitch);
    EXPECT_EQ(ProfileToolOptions[0], 3);
    EXPECT_EQ(ProfileToolOptions[3], 7);
    ASSERT_EQ(ToolPrepareCalls.size(), 1u);
    EXPECT_EQ(ToolPrepareCalls[0].Row, 40);
    EXPECT_EQ(ToolPrepareCalls[0].Tool, 12);
    EXPECT_EQ(ToolPrepareCalls[0].Mode, 6);
  }
}

}  // namespace
}  // namespace vovida
