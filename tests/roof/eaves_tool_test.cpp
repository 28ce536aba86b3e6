// The eaves tool of the roof profile driven as the roof plan, the wizard and the profile update
// drive it: the rows of one plain eaves (marker, parameter rows, measures, the two eaves pieces and
// the hidden member slots), the pieces cut at the new end, the floor-plan line linked and marked,
// the change of an existing eaves in place, and undo of a whole build.
#include "roof/profile_tools/eaves_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "geometry/base_lines.h"
#include "geometry/quad_rows.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/controls.h"
#include "roof/profile_mark_records.h"
#include "roof/upcalls.h"
#include "roof/profile_support/eaves_members.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/rafter_tool.h"
#include "roof/roof_tools.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/trim_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class EavesToolTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileRafterScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    rafter_ = scene.rafter;
    base_ = ProfileBaseX;
  }

  // The driver's contract: first call from outside, then parameter 4 and the build.
  int32_t DrivePlain(float overhang, float eavesX, int32_t option = 1, bool quiet = true) {
    return test::DriveScenePlainEaves(mark_, rafter_, overhang, eavesX, plan_->Wall(2), option, quiet);
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, rafter_ = 0;
  float base_ = 0;
};

// The first point of the row n..n+3 outline nearest to x (its end there).
struct Corner {
  float x, y;
};
Corner TopAtEnd(int32_t head, bool low) {
  const auto& t = ElementTable;
  Corner best{t.X1[head], t.Y1[head]};
  for (float x : {t.X1[head], t.X2[head]}) {
    const float y = x == t.X1[head] ? t.Y1[head] : t.Y2[head];
    if (low ? x < best.x : x > best.x) best = {x, y};
  }
  return best;
}
bool HiddenEdgeAt(int32_t head, float x) {
  const auto& t = ElementTable;
  for (int32_t r = head; r < head + 4; ++r)
    if (std::fabs(t.X1[r] - x) < 1e-4f && std::fabs(t.X2[r] - x) < 1e-4f) return t.State[r] == StateDeleted;
  return false;
}

// One plain eaves: the layout of its rows, the measures, the two pieces ending at the new eaves end
// and cut plumb 0.3 inside the rafter's foot, and the floor-plan line linked. The rafter's top
// runs from (-0.6, height 1.769) at 30 degrees; the wall's outer face (the eaves reference) is x 0.
TEST_F(EavesToolTest, PlainEavesRowsPiecesAndLink) {
  struct Case {
    int32_t option;
    float value;       // overhang (option 1) or eaves height (option 2)
    float endX, endH;  // the new end of the pieces' top edge
  } cases[] = {
      {1, 0.8f, -0.8f, 1.769060f - 0.2f * 0.577350f},
      {1, 0.6f, -0.6f, 1.769060f},  // no shift: the pieces keep the rafter's own end
      {2, 1.5f, -0.6f - (1.769060f - 1.5f) / 0.577350f, 1.5f},
  };
  const auto& t = ElementTable;
  const int32_t wall = plan_->Wall(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const int32_t before = t.Count;
    SetToolFlag(ToolFlagsA, 0, 16, c.option);
    const int32_t v = DrivePlain(c.value, base_, c.option);
    ASSERT_EQ(v, before + 11);
    EXPECT_EQ(SelectedIndex, 16);
    const int32_t kinds[] = {202, 110, 256, 256, 206, 202, 201, 226, 222, 213};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(t.Kind[before + 1 + k], kinds[k]) << "row h" << k - 10;
    EXPECT_EQ(t.State[v - 3], StateDeleted);
    EXPECT_EQ(t.State[v - 2], StateDeleted);
    EXPECT_EQ(t.Param[v - 9], 110);
    EXPECT_EQ(t.Param[v], 12);
    EXPECT_EQ(t.Param[v + 4], 13);
    EXPECT_EQ(t.Count, v + 23);  // four hidden member slots follow the pieces
    for (int32_t n = v + 8; n <= v + 23; ++n) EXPECT_EQ(t.State[n], StateDeleted);
    EXPECT_EQ(t.Owner[v + 9], v - 2);
    // Measures: height of the new end, horizontal and sloped rafter length, distance to the wall.
    const float run = 4.0f - c.endX;
    EXPECT_NEAR(t.Z1[v - 6], c.endH, 1e-4);
    EXPECT_NEAR(t.Z1[v - 5], run, 1e-4);
    EXPECT_NEAR(t.Z1[v - 4], -c.endX, 1e-4);
    EXPECT_NEAR(t.Z1[v - 1], run / 0.866025f, 1e-4);
    // Both pieces end at the new eaves end and are cut plumb at x -0.2.
    for (int32_t piece : {v, v + 4}) {
      const Corner e = TopAtEnd(piece, true), u = TopAtEnd(piece, false);
      EXPECT_NEAR(e.x, c.endX, 1e-4);
      EXPECT_NEAR(-e.y, c.endH, 1e-4);
      EXPECT_NEAR(u.x, -0.2f, 1e-4);
      EXPECT_TRUE(HiddenEdgeAt(piece, -0.2f));
    }
    // The floor-plan line knows the eaves, the eaves its line.
    EXPECT_EQ(t.Z2[wall], static_cast<float>(v));
    EXPECT_EQ(t.Owner[wall], mark_);
    EXPECT_EQ(t.Z2[v + 1], static_cast<float>(wall));
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
}

// A whole build is one step: taking it back restores every row bit for bit.
TEST_F(EavesToolTest, BuildStepsBackBitForBit) {
  const int32_t count = ElementTable.Count;
  const test::RowSnapshot before = test::TakeRows(1, count);
  ASSERT_GT(DrivePlain(0.8f, base_), 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(ElementTable.Count, count);
  test::ReportRowDifferences(before, test::TakeRows(1, count));
}

// Outside a driven run the floor plan gets one eaves mark per profile and line; building again
// changes it in place.
TEST_F(EavesToolTest, FloorPlanMarkOncePerLine) {
  const auto& t = ElementTable;
  const int32_t wall = plan_->Wall(2);
  auto marks = [&] {
    std::vector<int32_t> rows;
    for (int32_t n = 1; n <= t.Count; ++n)
      if (t.Kind[n] == 280 && IsLiveState(t.State[n])) rows.push_back(n);
    return rows;
  };
  for (float overhang : {0.8f, 0.5f}) {
    DrivePlain(overhang, base_, 1, false);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  const std::vector<int32_t> rows = marks();
  ASSERT_EQ(rows.size(), 1u);
  const int32_t m = rows[0];
  EXPECT_EQ(t.Param[m], wall);
  EXPECT_EQ(t.Owner[m], mark_);
  EXPECT_NEAR(t.X1[m], (t.X1[wall] + t.X2[wall]) / 2, 1e-5);
  EXPECT_NEAR(t.Y1[m], -(t.Y1[wall] + t.Y2[wall]) / 2, 1e-5);
}

// An existing eaves changed in place: its marker rows and pieces are rewritten, nothing is appended.
TEST_F(EavesToolTest, EditRewritesInPlace) {
  const auto& t = ElementTable;
  const int32_t v = DrivePlain(0.8f, base_);
  ASSERT_GT(v, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = t.Count;
  ProfileTool = 16;
  WallFlag = 1;
  WallLoopIndex = v;
  SelectedIndex = -1;
  WorkLong17 = 4712;
  ToolBatchRun = 1;
  int32_t row = v - 8, mode = 3;
  ToolParamRecordLoadOps(row, mode);
  ASSERT_EQ(mode, 0);
  EXPECT_NEAR(ProfileToolParams[4], 0.8f, 1e-6);
  ProfileToolParams[4] = 0.5f;
  int32_t ev = 0, inp = 0;
  float a = static_cast<float>(v), b = 0;
  EditRoofProfileEaves(ev, inp, a, b);
  WorkLong17 = 0;
  ToolBatchRun = 0;
  EXPECT_EQ(SelectedIndex, 16);
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(t.Kind[v - 9], 110);
  EXPECT_NEAR(TopAtEnd(v, true).x, -0.5f, 1e-4);
  EXPECT_NEAR(TopAtEnd(v + 4, true).x, -0.5f, 1e-4);
  EXPECT_NEAR(t.Z1[v - 5], 4.5f, 1e-4);
}

// The user's way: "Traufsprung", the wall face handed back by the pick, the overhang taken with
// Enter; then "Aendern" on the eaves piece opens the tool on the stored eaves and rebuilds it in place.
TEST_F(EavesToolTest, MenuPathBuildsAndReopens) {
  const auto& t = ElementTable;
  CurrentRefRecord = mark_;
  CurrentOwnerRecord = rafter_;
  CurrentOverlay = static_cast<int32_t>(t.Z1[mark_]);
  SetToolFlag(ToolFlagsA, 0, 16, 1);
  const int32_t before = t.Count;
  int32_t none = 0;
  atools1(31, 0, none, 0, 0, 0);
  EXPECT_EQ(ProfileTool, 16);
  EXPECT_EQ(SelectedIndex, -1);
  atools1(36, plan_->Wall(2), none, base_, 0, 0);
  EXPECT_EQ(SelectedIndex, 4);  // parameters 2 and 3 are not asked without a tile division
  SetProfileDefault(4, 16, 0.8f);
  atools1(2, 0, none, 0, 0, 0);
  ASSERT_EQ(SelectedIndex, 16);
  const int32_t v = before + 11;
  EXPECT_EQ(t.Param[v], 12);
  EXPECT_NEAR(TopAtEnd(v + 4, true).x, -0.8f, 1e-4);
  EXPECT_EQ(t.Z2[plan_->Wall(2)], static_cast<float>(v));
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);

  const int32_t count = t.Count;
  atools1(131, 0, none, 0, 0, 0);
  WorkLong18 = v;
  atools1(7, v, none, 0, 0, 0);
  EXPECT_EQ(ProfileTool, 16);
  EXPECT_EQ(WallFlag, 1);
  EXPECT_EQ(WallLoopIndex, v);
  EXPECT_EQ(SelectedIndex, 16);
  EXPECT_FLOAT_EQ(ProfileToolParams[4], 0.8f);
  EXPECT_EQ(t.Count, count);
  EXPECT_NEAR(TopAtEnd(v + 4, true).x, -0.8f, 1e-4);
}

// A profile with a tile division (profile_rafter_scene.h).
class TiledEavesTest : public EavesToolTest {
 protected:
  void SetUp() override {
    EavesToolTest::SetUp();
    division_ = test::AddSceneTileDivision(mark_);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  // First call from outside, then the tile count (12) and the build.
  int32_t DriveTiled(float overhang, float tiles, bool quiet) {
    ProfileTool = 16;
    SelectedIndex = -1;
    WallFlag = 0;
    CurrentRefRecord = mark_;
    CurrentOwnerRecord = rafter_;
    CurrentOverlay = static_cast<int32_t>(ElementTable.Z1[mark_]);
    SetToolFlag(ToolFlagsA, 0, 16, 1);
    for (int i = 0; i <= 32; ++i) ProfileToolParams[static_cast<std::size_t>(i)] = 1000;
    WorkLong17 = quiet ? 4712 : 0;
    ToolBatchRun = 1;
    int32_t ev = 0, inp = 0;
    float a = base_, b = static_cast<float>(plan_->Wall(2));
    EditRoofProfileEaves(ev, inp, a, b);
    EXPECT_EQ(WorkLong6, 1);
    EXPECT_EQ(SelectedIndex, 4);
    ProfileToolParams[4] = overhang;
    ProfileToolParams[8] = tiles;
    SelectedIndex = 12;
    EditRoofProfileEaves(ev, inp, a, b);
    WorkLong17 = 0;
    return static_cast<int32_t>(std::lround(OpArg4));
  }

  std::vector<int32_t> Battens(int32_t h) const {
    std::vector<int32_t> rows;
    const auto& t = ElementTable;
    for (int32_t n = h + 24; n + 3 <= t.Count; n += 4)
      if (t.Kind[n] == 145 && t.Param[n + 1] == 140 && t.Owner[n + 1] == h - 2 && IsLiveState(t.State[n])) rows.push_back(n);
    return rows;
  }

  int32_t division_ = 0;
};

// The division's values are taken over; the driven build places the eaves for the given tile count:
// the eaves' own division record, the layer band, the batten on edge, the first tile and the regular
// battens up to the division's first batten.
TEST_F(TiledEavesTest, DrivenBuildFollowsTheTileCount) {
  const auto& t = ElementTable;
  const int32_t h = DriveTiled(0.8f, 2, true);
  ASSERT_GT(h, 0);
  EXPECT_EQ(SelectedIndex, 16);
  EXPECT_FLOAT_EQ(ProfileToolParams[2], 0.35f);
  EXPECT_FLOAT_EQ(ProfileToolParams[3], 0.33f);
  EXPECT_FLOAT_EQ(ProfileToolParams[10], 0.1f);
  EXPECT_EQ(EavesTileCount, 2);
  // The shift along the slope: first overhang (the division's overhang 0.05) + eaves batten + two
  // spaces - the division's first batten (its eaves batten + overhang).
  EXPECT_NEAR(EavesShift, 0.05 + 0.35 + 0.66 - 0.40, 1e-5);
  const int32_t kinds[] = {206, 202, 201, 226, 222, 213};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(t.Kind[h - 6 + k], kinds[k]);
  EXPECT_EQ(t.Owner[h - 2], 1100);
  EXPECT_NEAR(t.Z1[h - 2], 5 + 2 + 0.05 + 0.35, 1e-4);
  EXPECT_EQ(t.Param[h], 12);
  EXPECT_EQ(t.Param[h + 4], 13);
  EXPECT_EQ(t.State[h + 12], StateShown);
  EXPECT_EQ(t.State[h + 16], StateDeleted);
  ElementBaseLines tile;
  ASSERT_TRUE(base_lines_detail::ReadElementBaseLines(h + 20, tile));
  EXPECT_EQ(tile.Code % 1000, 12);
  const std::vector<int32_t> battens = Battens(h);
  ASSERT_EQ(battens.size(), 3u);
  // Spaced by the division's spacing along the slope.
  EXPECT_NEAR(t.X1[battens[1]] - t.X1[battens[0]], 0.33 * 0.866025, 1e-4);
  EXPECT_EQ(t.Code[t.Count] % 10, 3);
}

// " +" then "-" (each stepping the previous build back) return to the same construction.
TEST_F(TiledEavesTest, OneTileMoreThenLessIsTheSame) {
  const int32_t h = DriveTiled(0.8f, 1000, false);
  ASSERT_GT(h, 0);
  const float count = EavesTileCount;
  const int32_t last = ElementTable.Count;
  const test::RowSnapshot built = test::TakeRows(h - 10, last);
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  for (int32_t step : {13, 14}) {
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    SelectedIndex = step;
    EditRoofProfileEaves(ev, inp, a, b);
    EXPECT_EQ(EavesTileCount, step == 13 ? count + 1 : count);
  }
  ASSERT_EQ(ElementTable.Count, last);
  test::ReportRowDifferences(built, test::TakeRows(h - 10, last));
}

// Unticking "mit Überblattung" while the tool waits for the overhang: the eaves turns plain (the
// two change boxes go), the marker of the first call is taken back and written again, and the tool
// waits at the overhang once more.
TEST_F(TiledEavesTest, HalfLapBoxRestartsThePlainEaves) {
  ProfileTool = 16;
  SelectedIndex = -1;
  WallFlag = 0;
  CurrentRefRecord = mark_;
  CurrentOwnerRecord = rafter_;
  CurrentOverlay = static_cast<int32_t>(ElementTable.Z1[mark_]);
  SetToolFlag(ToolFlagsA, 0, 16, 1);
  for (int i = 0; i <= 32; ++i) ProfileToolParams[static_cast<std::size_t>(i)] = 1000;
  int32_t ev = 0, inp = 0;
  float a = base_, b = static_cast<float>(plan_->Wall(2));
  EditRoofProfileEaves(ev, inp, a, b);
  ASSERT_EQ(WorkLong6, 1);
  ASSERT_EQ(SelectedIndex, 4);
  const int32_t count = ElementTable.Count;
  const ProfilePanelControls panel = up::ProfilePanel();
  ASSERT_TRUE(panel.chkBlatt->Enabled());
  panel.chkBlatt->UserClick();
  EXPECT_EQ(WorkLong6, 0);
  EXPECT_FALSE(panel.chkWechsel_l->Visible());
  EXPECT_FALSE(panel.chkWechsel_r->Visible());
  EXPECT_EQ(SelectedIndex, 4);
  EXPECT_EQ(ElementTable.Count, count);
}

}  // namespace
}  // namespace vovida
