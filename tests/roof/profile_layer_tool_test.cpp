// The layer stack tool of the roof profile run as a batch caller runs it: the records of one layer
// (parameter set with its layer code, hidden rows, main outline and the two placeholders), its faces
// above or below the rafter, the distance proposed from the neighbour layer, the division handed to
// the layer engine, and a re-edit in place.
#include "roof/profile_tools/profile_layer_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/controls.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/roof_layer_stack.h"
#include "roof/upcalls.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ProfileLayerToolTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileRafterScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    rafter_ = scene.rafter;
  }

  // One layer built in a single batch call; the row's memory and boxes as the batch caller leaves them.
  int32_t Layer(int32_t row, int text, float p0, float p1, int32_t bits = 16 | 8 | 4,
                std::initializer_list<std::pair<int, float>> more = {}, int32_t secondEnd = 3) {
    ProfileTool = 25;
    CurrentProfileLayer = row;
    CurrentRefRecord = mark_;
    CurrentOwnerRecord = rafter_;
    CurrentOverlay = static_cast<int32_t>(ElementTable.Z1[mark_]);
    for (int i = 0; i <= 32; ++i) ProfileToolParams[static_cast<std::size_t>(i)] = 1000;
    for (int i = 0; i <= 19; ++i) SetProfileDefault(i, 21 + row, i == 0 || i == 1 ? 0 : 1000);
    SetProfileDefault(10, 21 + row, 0);
    SetProfileDefault(14, 21 + row, 0);
    SetToolFlag(ToolFlagsA, 0, 21 + row, 0);
    SetToolFlag(ToolFlagsA, 1, 21 + row, secondEnd);
    SetToolFlag(ToolFlagsA, 2, 21 + row, bits);
    ProfileToolParams[0] = p0;
    ProfileToolParams[1] = p1;
    for (const auto& [i, v] : more) {
      ProfileToolParams[static_cast<std::size_t>(i)] = v;
      SetProfileDefault(i, 21 + row, v);
    }
    up::ProfilePanel().cmbWechsel->SetText(UiText[static_cast<std::size_t>(text)]);
    SelectedIndex = -1;
    ToolBatchRun = 1;
    int32_t ev = 0, inp = 0;
    float a = 0, b = 0;
    EditRoofProfileLayers(ev, inp, a, b);
    ToolBatchRun = 0;
    return SelectedIndex == 20 ? ProfileLayerMainRow : 0;
  }

  // Distance of a table point from the rafter's top line, positive above it.
  double AboveTop(float x, float y) const {
    const auto& t = ElementTable;
    const int32_t o = rafter_;
    const double a = t.Angle[o];
    return -(x - t.X1[o]) * SinDeg(a) - (y - t.Y1[o]) * CosDeg(a);
  }
  void Faces(int32_t r, double& lo, double& hi) const {
    const auto& t = ElementTable;
    lo = 1e9, hi = -1e9;
    for (int32_t n = r; n < r + 4; ++n)
      for (double d : {AboveTop(t.X1[n], t.Y1[n]), AboveTop(t.X2[n], t.Y2[n])}) lo = std::min(lo, d), hi = std::max(hi, d);
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, rafter_ = 0;
};

// Above the rafter and below it: the records of a layer, its faces, its code and its division.
TEST_F(ProfileLayerToolTest, LayerRecordsFacesAndDivision) {
  struct Case {
    int32_t row, text;
    float p0, p1;
    int32_t code, divisionType;
    double lo, hi;  // faces from the top line (below the rafter: less its depth 0.2)
  } cases[] = {
      {8, 3947, 0, 0.024f, 806, 1, 0, 0.024},                   // rough boarding on the rafter
      {6, 3945, 0.05f, 1000, 604, 0, 0.05, 0.052},              // a membrane: thickness 0.002
      {10, 3949, 0, 1000, 1028, 0, -0.2 - 0.003, -0.2},         // vapour barrier below: 0.003
  };
  const auto& t = ElementTable;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    RoofLayerStackRequests.clear();
    const int32_t r = Layer(c.row, c.text, c.p0, c.p1);
    ASSERT_GT(r, 0);
    EXPECT_EQ(t.Kind[r - 6], ToolParamKind);
    EXPECT_EQ(t.Ref[r - 6], FourRowSetRef);
    EXPECT_EQ(t.Param[r - 6], 25);
    EXPECT_EQ(t.Ref[r - 4], c.code);
    EXPECT_EQ(t.Kind[r - 2], 206);
    EXPECT_EQ(t.Kind[r - 1], 211);
    EXPECT_EQ(t.State[r - 1], StateDeleted);
    EXPECT_EQ(t.Z1[r], 7145);
    EXPECT_EQ(t.Z2[r], c.code % 100);
    EXPECT_EQ(t.Owner[r], mark_);
    EXPECT_EQ(t.State[r], StateShown);
    for (int32_t placeholder : {r + 4, r + 8}) EXPECT_EQ(t.State[placeholder], StateDeleted);
    EXPECT_EQ(t.Z1[r + 4], 7146);
    EXPECT_EQ(t.Z1[r + 8], 7147);
    double lo = 0, hi = 0;
    Faces(r, lo, hi);
    EXPECT_NEAR(lo, c.lo, 1e-4);
    EXPECT_NEAR(hi, c.hi, 1e-4);
    const bool divided = std::any_of(RoofLayerStackRequests.begin(), RoofLayerStackRequests.end(),
                                     [&](const RoofLayerStackRequest& q) { return q.Op == 1 && q.Outline == r; });
    EXPECT_EQ(divided, c.divisionType != 0);
    EXPECT_EQ(t.Z1[r + 1], c.divisionType);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
}

// Double layers: tongue-and-groove eaves boarding holding whole cover widths under rough boarding,
// and over-rafter insulation with counter rafters, a batten at the transition and insulation boards.
TEST_F(ProfileLayerToolTest, DoubleLayers) {
  const auto& t = ElementTable;
  // "Schalung" with "N+F" and "Rauh": the main piece from 1 m up the slope, the eaves piece 0.03 out.
  const int32_t r = Layer(8, 3947, 0, 0.024f, 4, {{2, 0.03f}, {3, 0.022f}, {7, 0.12f}, {8, 0.01f}, {15, 1.0f}, {19, 0}});
  ASSERT_GT(r, 0);
  EXPECT_EQ(t.State[r + 4], StateDeleted);
  EXPECT_EQ(t.State[r + 8], StateShown);
  EXPECT_EQ(t.Param[r + 8], 0);
  const double a = t.Angle[rafter_];
  double lo = 1e9, hi = -1e9;
  for (int32_t n = r + 8; n < r + 12; ++n)
    for (auto [x, y] : {std::pair{t.X1[n], t.Y1[n]}, std::pair{t.X2[n], t.Y2[n]}}) {
      const double along = x * CosDeg(a) - y * SinDeg(a);
      lo = std::min(lo, along), hi = std::max(hi, along);
    }
  const double widths = (hi - lo) / 0.12;
  EXPECT_NEAR(widths, std::round(widths), 1e-3);
  bool eavesBoards = false, roughMain = false;
  for (const RoofLayerStackRequest& q : RoofLayerStackRequests) {
    if (q.Op == 1 && q.Outline == r + 8) eavesBoards = q.Type == 1 && std::fabs(q.First - 0.12f) < 1e-6f && std::fabs(q.Thickness - 0.022f) < 1e-6f;
    if (q.Op == 1 && q.Outline == r) roughMain = q.Type == 1 && std::fabs(q.First - 0.2f) < 1e-6f;
  }
  EXPECT_TRUE(eavesBoards);
  EXPECT_TRUE(roughMain);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);

  // "Aufdachdämmung" with "K.Sparren", "Latte" and "WäDä".
  const int32_t q = Layer(7, 3944, 0.03f, 0.1f, 0,
                          {{2, 0.02f}, {3, 0.08f}, {4, 0.01f}, {5, 0.04f}, {6, 0.06f}, {7, 0.6f}, {8, 0.03f}, {15, 1.0f}, {19, 0}});
  ASSERT_GT(q, 0);
  EXPECT_EQ(t.State[q + 4], StateShown);
  EXPECT_EQ(t.Param[q + 4], 30);
  EXPECT_EQ(t.Z1[q + 4], 7146);
  EXPECT_EQ(t.State[q + 8], StateShown);
  EXPECT_EQ(t.Param[q + 8], 16);
  EXPECT_EQ(t.Z1[q + 1], 11);  // boards with insulation
}

// A row never used takes its distance from the neighbour layer nearer to the rafter; a membrane is
// offered it instead (the tool then waits for the distance).
TEST_F(ProfileLayerToolTest, DistanceProposedFromTheNeighbour) {
  ASSERT_GT(Layer(8, 3947, 0, 0.024f), 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t r = Layer(7, 3942, 1000, 0.03f);
  ASSERT_GT(r, 0);
  EXPECT_NEAR(ProfileToolParams[0], 0.024f, 1e-6);
  double lo = 0, hi = 0;
  Faces(r, lo, hi);
  EXPECT_NEAR(lo, 0.024, 1e-4);
  EXPECT_NEAR(hi, 0.054, 1e-4);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EXPECT_EQ(Layer(6, 3945, 1000, 1000), 0);
  EXPECT_EQ(SelectedIndex, 0);
  EXPECT_NEAR(ProfileDefault(0, 21 + 6), 0.054f, 1e-6);
}

// A placed layer rebuilt with another thickness keeps its rows; its old pieces are removed first.
TEST_F(ProfileLayerToolTest, ReEditRewritesInPlace) {
  const int32_t r = Layer(8, 3947, 0, 0.024f);
  ASSERT_GT(r, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = ElementTable.Count;
  RoofLayerStackRequests.clear();
  WallFlag = 1;
  WallLoopIndex = r;
  const int32_t again = Layer(8, 3947, 0, 0.04f);
  WallFlag = 0;
  EXPECT_EQ(again, r);
  EXPECT_EQ(ElementTable.Count, count);
  double lo = 0, hi = 0;
  Faces(r, lo, hi);
  EXPECT_NEAR(hi, 0.04, 1e-4);
  EXPECT_NEAR(ElementTable.Y1[r - 6], 0.04f, 1e-6);  // the stored thickness
  ASSERT_FALSE(RoofLayerStackRequests.empty());
  EXPECT_TRUE(std::any_of(RoofLayerStackRequests.begin(), RoofLayerStackRequests.end(),
                          [&](const RoofLayerStackRequest& q) { return q.Op == 3 && q.Outline == r; }));
}

// A steeper rafter rebuilds the placed layer in place on its new top line.
TEST_F(ProfileLayerToolTest, RafterChangeRebuildsTheLayer) {
  const int32_t r = Layer(8, 3947, 0, 0.024f);
  ASSERT_GT(r, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  OpCode = 11;
  OpArg1 = static_cast<float>(mark_);
  OpArg2 = 0;
  RoofProfileUpdateOps();
  const int32_t count = ElementTable.Count;
  up::ProfilePanel().cmbWechsel->SetText(UiText[3945]);
  ProfileTool = 1;
  ASSERT_GT(BuildProfileMember(test::SceneRafterInput(mark_, 35)), 0);
  EXPECT_EQ(ProfileMembersRebuilt, 1);
  EXPECT_EQ(ElementTable.Count, count);
  double lo = 0, hi = 0;
  Faces(r, lo, hi);
  EXPECT_NEAR(lo, 0, 1e-4);
  EXPECT_NEAR(hi, 0.024, 1e-4);
  EXPECT_EQ(up::ProfilePanel().cmbWechsel->Text(), UiText[3947]);
}

// Ticking the kind's first box ("N+F" of a boarding) keeps it in the layer's flags, takes the
// unfinished layer back and starts the tool again with the box ticked.
TEST_F(ProfileLayerToolTest, FirstBoxKeptAndToolRestarted) {
  const int32_t count = ElementTable.Count;
  ASSERT_GT(Layer(8, 3947, 0, 0.024f), 0);
  platform::CheckBox* box = up::ProfilePanel().chkBlatt;
  ASSERT_TRUE(box->Visible() && box->Enabled());
  ASSERT_EQ(box->Value(), 0);
  box->UserClick();
  EXPECT_EQ(ToolFlag(ToolFlagsA, 2, 21 + 8) & 16, 0);
  EXPECT_EQ(ToolFlag(ToolFlagsA, 2, 21 + 8) & 8, 8);
  EXPECT_EQ(box->Value(), 1);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(ProfileTool, 25);
  // A disabled box does nothing.
  box->SetEnabled(false);
  box->SetValue(0);
  EXPECT_EQ(ToolFlag(ToolFlagsA, 2, 21 + 8) & 16, 0);
}

}  // namespace
}  // namespace vovida
