// Eaves members for the edges of a roof face: the profile's eaves members listed by distance, and
// an eaves detail or an eaves step built, without asking, for every face edge across the profile
// that has none; the face's rafters refitted afterwards; one undo step takes it all back.
#include "roof/profile_support/eaves_edge_members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "drawing/redraw.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/profile_marks.h"
#include "roof/profile_support/face_rafter_refit.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_tools/eaves_step_tool.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

using Points = std::vector<std::pair<float, float>>;

// The scene's roof (10 x 8, verge and gable overhangs 0.3) with the face of the mark on the wall
// y = 8: eaves edge at y 8.6 (distance -0.6, the rafter's eaves), ridge edge at y 4 (distance 4).
// The rafter's boarding lists the profile at -0.6 (eaves side) and 4 (ridge side).
class EavesEdgeMembersTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileRafterScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    plan_->Overhang(1, 0.3);
    plan_->Overhang(3, 0.3);
    plan_->Overhang(4, 0.3);
    CurrentOverlay = 2;
    UpdateProfileMarks(3, 0, 0);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    const auto& t = ElementTable;
    for (int32_t r = 1; r <= t.Count; ++r) {
      if (t.Owner[r] != mark_ || t.Kind[r] < 5 || t.Kind[r] > 8 || !IsLiveState(t.State[r])) continue;
      if (t.Y1[r] == t.Y2[r] && std::fabs(t.Y1[r] - 8.6f) < 1e-4f) eaves_ = r;
      if (t.Y1[r] == t.Y2[r] && std::fabs(t.Y1[r] - 4.0f) < 1e-4f) ridge_ = r;
    }
  }

  // Replaces face row r by the polyline pts (from its first point's side to its second's): r takes
  // the first piece, the others are appended; the neighbours' ends follow.
  void ReplaceEdge(int32_t r, const Points& pts) {
    auto& t = ElementTable;
    const float x1 = t.X1[r], y1 = t.Y1[r], x2 = t.X2[r], y2 = t.Y2[r];
    std::vector<int32_t> face;
    for (int32_t n = 1; n <= t.Count; ++n)
      if (n != r && t.Owner[n] == mark_ && t.Kind[n] >= 5 && t.Kind[n] <= 8 && IsLiveState(t.State[n])) face.push_back(n);
    // Saved for undo, so that taking the step back restores the face.
    UndoSaveRecord(r);
    for (int32_t n : face) UndoSaveRecord(n);
    auto follow = [&](float ox, float oy, std::pair<float, float> p) {
      for (int32_t n : face) {
        if (t.X1[n] == ox && t.Y1[n] == oy) t.X1[n] = p.first, t.Y1[n] = p.second;
        if (t.X2[n] == ox && t.Y2[n] == oy) t.X2[n] = p.first, t.Y2[n] = p.second;
      }
    };
    follow(x1, y1, pts.front());
    follow(x2, y2, pts.back());
    t.X1[r] = pts[0].first, t.Y1[r] = pts[0].second, t.X2[r] = pts[1].first, t.Y2[r] = pts[1].second;
    CurrentOverlay = 2;
    CurrentRefRecord = mark_;
    for (std::size_t k = 1; k + 1 < pts.size(); ++k) {
      EditStepOps(pts[k].first, pts[k].second, pts[k + 1].first, pts[k + 1].second, 0, 6, 0, 0);
      const int32_t n = t.Count;
      t.Owner[n] = mark_;
      t.SubCode[n] = 6;
      t.Ref[n] = t.Ref[r];
    }
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  // A plan rafter of the face (kind 10, -1 and a third row) owned by the mark.
  int32_t PlanRafter() {
    CurrentOverlay = 2;
    CurrentRefRecord = 0;
    EditStepOps(4, 6, 5, 6, 0, 10, 0, 0);
    const int32_t c = ElementTable.Count;
    EditStepOps(4, 6, 5, 6, 0, -1, 0, 0);
    EditStepOps(4, 6, 5, 6, 0, 5, 0, 0);
    ElementTable.Owner[c] = mark_;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    return c;
  }

  // Ops 7 and 8 as the face cut runs them.
  void RunFace() {
    CurrentOverlay = 2;
    OpCode = 7;
    OpArg1 = static_cast<float>(mark_);
    RoofProfileUpdateOps();
    OpCode = 8;
    OpArg1 = static_cast<float>(mark_);
    RoofProfileUpdateOps();
  }

  // The live eaves pieces (heads of Param 12) of the mark's profile, by their eaves end x.
  std::vector<float> EavesEnds() const {
    const auto& t = ElementTable;
    std::vector<float> ends;
    for (int32_t n = 1; n + 3 <= t.Count; ++n)
      if (t.Kind[n] == 145 && t.Param[n] == 12 && IsLiveState(t.State[n])) ends.push_back(std::min(t.X1[n], t.X2[n]));
    return ends;
  }

  std::vector<float> ListedA() {
    OpCode = 7;
    OpArg1 = static_cast<float>(mark_);
    RoofProfileUpdateOps();
    return ProfileEavesMembers.A;
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, eaves_ = 0, ridge_ = 0;
};

// The rafter's boarding (a member of code 11) stands in both lists: its eaves end in list A, its
// ridge end in list B, at the distances of the face's eaves and ridge edges.
TEST_F(EavesEdgeMembersTest, ListsByDistance) {
  OpCode = 7;
  OpArg1 = static_cast<float>(mark_);
  RoofProfileUpdateOps();
  EXPECT_EQ(OpArg9, 1.0f);
  EXPECT_EQ(OpArg10, 101.0f);
  ASSERT_EQ(ProfileEavesMembers.A.size(), 1u);
  ASSERT_EQ(ProfileEavesMembers.B.size(), 1u);
  EXPECT_NEAR(ProfileEavesMembers.A[0], -0.6, 1e-4);
  EXPECT_NEAR(ProfileEavesMembers.B[0], 4.0, 1e-4);
  EXPECT_EQ(EdgeList.Flags[1], EdgeList.Flags[101]);
  EXPECT_EQ(ElementTable.Param[EdgeList.Flags[1]], 11);
}

// A stepped eaves: the part of the eaves edge further out gets its own eaves detail (its pieces
// ending at the edge), the part on the rafter's eaves and the step line across it get none; a
// second run finds the new detail listed and builds nothing; the plan rafter is refitted each time.
TEST_F(EavesEdgeMembersTest, SteppedEavesGetsOneDetail) {
  ASSERT_GT(eaves_, 0);
  ReplaceEdge(eaves_, {{-0.3f, 8.6f}, {5, 8.6f}, {5, 9.1f}, {10.3f, 9.1f}});
  const int32_t rafter = PlanRafter();
  RunFace();
  std::vector<float> ends = EavesEnds();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(ends[0], -1.1, 1e-4);
  EXPECT_TRUE(EavesStepCalls.empty());
  EXPECT_EQ(RafterRefitCalls, std::vector<int32_t>{rafter});
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_EQ(WorkLong17, 0);
  EXPECT_EQ(ToolBatchRun, 0);
  std::vector<float> listed = ListedA();
  std::sort(listed.begin(), listed.end());
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_NEAR(listed[0], -1.1, 1e-4);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = ElementTable.Count;
  RafterRefitCalls.clear();
  RunFace();
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(RafterRefitCalls, std::vector<int32_t>{rafter});
}

// Which edges get a member: the eaves edge 0.0005 off the listed eaves gets none, 0.002 off it
// gets one; an edge too short (|across| 0.009) or not quite across the profile (along 0.0002)
// gets none.
TEST_F(EavesEdgeMembersTest, EdgeTolerances) {
  struct Case {
    const char* what;
    Points eaves;
    std::size_t details;
  } cases[] = {
      {"0.0005 beyond the eaves", {{-0.3f, 8.6005f}, {10.3f, 8.6005f}}, 0},
      {"0.002 beyond the eaves", {{-0.3f, 8.602f}, {10.3f, 8.602f}}, 1},
      {"0.009 long", {{-0.3f, 8.6f}, {10.291f, 8.6f}, {10.291f, 9.1f}, {10.3f, 9.1f}}, 0},
      {"not across", {{-0.3f, 8.6f}, {5, 8.6f}, {5, 9.1f}, {10.3f, 9.1002f}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::RowSnapshot before = test::TakeRows(1, ElementTable.Count);
    const int32_t count = ElementTable.Count;
    ReplaceEdge(eaves_, c.eaves);
    RunFace();
    EXPECT_EQ(EavesEnds().size(), c.details);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    EXPECT_EQ(ElementTable.Count, count);
    test::ReportRowDifferences(before, test::TakeRows(1, count));
  }
}

// The builds of one run are one edit step: taking it back restores every row.
TEST_F(EavesEdgeMembersTest, OneUndoStep) {
  ReplaceEdge(eaves_, {{-0.3f, 8.6f}, {5, 8.6f}, {5, 9.1f}, {10.3f, 9.1f}});
  const int32_t count = ElementTable.Count;
  const test::RowSnapshot before = test::TakeRows(1, count);
  RunFace();
  ASSERT_GT(ElementTable.Count, count);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(ElementTable.Count, count);
  test::ReportRowDifferences(before, test::TakeRows(1, count));
}

// Two eaves edges at one new distance (a notch in the eaves) share one detail.
TEST_F(EavesEdgeMembersTest, OneDetailPerDistance) {
  ReplaceEdge(eaves_, {{-0.3f, 9.1f}, {3, 9.1f}, {3, 8.6f}, {6, 8.6f}, {6, 9.1f}, {10.3f, 9.1f}});
  RunFace();
  const std::vector<float> ends = EavesEnds();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(ends[0], -1.1, 1e-4);
}

// Operation 9 treats the one edge WorkLong11; outside the floor plan or for a row that is no
// profile mark nothing is built.
TEST_F(EavesEdgeMembersTest, SingleEdgeAndRefusals) {
  ReplaceEdge(eaves_, {{-0.3f, 9.1f}, {3, 9.1f}, {3, 8.6f}, {6, 8.6f}, {6, 8.2f}, {10.3f, 8.2f}});
  const int32_t count = ElementTable.Count;
  auto run = [&](int32_t overlay, int32_t mark, int32_t edge) {
    CurrentOverlay = overlay;
    OpCode = 9;
    OpArg1 = static_cast<float>(mark);
    OpArg9 = 0;
    OpArg10 = 100;
    WorkLong11 = edge;
    RoofProfileUpdateOps();
  };
  run(3, mark_, count);
  run(2, mark_ + 1, count);
  EXPECT_EQ(ElementTable.Count, count);
  // The last appended row is the edge at 8.2 (distance -0.2): only it gets a detail.
  run(2, mark_, count);
  const std::vector<float> ends = EavesEnds();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(ends[0], -0.2, 1e-4);
}

// An edge on the ridge side gets an eaves step at its distance; with the profile's battens
// (an eaves division line: first batten 0.03, spacing 0.3 at x -0.5; a ridge line at x 3.5) the
// step takes the batten division when the edge lies on the batten grid (plan spacing 0.3 cos 30),
// and none between battens.
TEST_F(EavesEdgeMembersTest, RidgeStepWithBattenGrid) {
  ASSERT_GT(ridge_, 0);
  const auto& t = ElementTable;
  const int32_t overlay = static_cast<int32_t>(t.Z1[mark_]);
  CurrentOverlay = overlay;
  CurrentRefRecord = mark_;
  AppendRecord(3.03f, 0.3f, -0.5f, 2, -0.4f, 2, 0, 8, 222, 1);
  AppendRecord(0.05f, 0.1f, 3.5f, 1, 3.6f, 1, 0, 8, 224, 1);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const ProfileBattenSlots slots = ReadProfileBattenSlots(mark_);
  ASSERT_TRUE(slots.Eaves1.Filled && slots.Ridge1.Filled);
  EXPECT_FALSE(slots.Eaves2.Filled || slots.Ridge2.Filled);
  EXPECT_NEAR(slots.Eaves1.Y, 0.03, 1e-5);
  EXPECT_NEAR(slots.Ridge1.X, 3.5, 1e-5);
  const double w = 0.3 * std::cos(30 * 3.14159265358979 / 180);
  struct Case {
    double d;
    int32_t step;
    float count;
  } cases[] = {{3.5 + 4 * w, 9, 4}, {4.5, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    const float y = static_cast<float>(8 - c.d);
    const int32_t count = t.Count;
    ReplaceEdge(ridge_, {{-0.3f, 4}, {5, 4}, {5, y}, {10.3f, y}});
    EavesStepCalls.clear();
    ProfileToolParams[10] = 0.1f;  // the division the step tool's first call takes over
    ProfileToolParams[8] = 0;
    RunFace();
    ASSERT_EQ(EavesStepCalls.size(), 2u);
    const EavesStepCall& build = EavesStepCalls[1];
    EXPECT_EQ(build.Mark, mark_);
    EXPECT_NEAR(build.Distance, c.d, 1e-4);
    EXPECT_EQ(build.EndCutKind, 2);
    EXPECT_EQ(build.Step, c.step);
    EXPECT_EQ(build.Count, c.count);
    if (c.step == 9) {
      EXPECT_NEAR(build.Parameter4, 0.3, 1e-6);
      EXPECT_NEAR(build.Batten, 0.05, 1e-6);
      EXPECT_NEAR(build.Spacing, 0.1, 1e-6);
    } else {
      EXPECT_EQ(build.Division, 1000);
    }
    EXPECT_EQ(SelectedIndex, 16);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    EXPECT_EQ(t.Count, count);
  }
}

// With a tile division in the profile (eaves division line at -0.6, spacing 0.33 along the slope)
// and a ridge division line, a new eaves detail on the batten grid is built tiled (its eaves area
// laid out, its tile count the tool's own), one between battens plainly.
TEST_F(EavesEdgeMembersTest, DetailTiledOnlyOnTheBattenGrid) {
  const auto& t = ElementTable;
  test::AddSceneTileDivision(mark_);
  AppendRecord(0.05f, 0.1f, 3.5f, 1, 3.6f, 1, 0, 8, 224, 1);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const double w = 0.33 * std::cos(30 * 3.14159265358979 / 180);
  struct Case {
    double d;
    bool tiled;
  } cases[] = {{-0.6 - 2 * w, true}, {-1.1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    const int32_t count = t.Count;
    const float y = static_cast<float>(8 - c.d);
    ReplaceEdge(eaves_, {{-0.3f, 8.6f}, {5, 8.6f}, {5, y}, {10.3f, y}});
    RunFace();
    int32_t head = 0;
    for (int32_t n = count + 1; n + 3 <= t.Count; ++n)
      if (t.Kind[n] == 145 && t.Param[n] == 12 && IsLiveState(t.State[n])) head = n;
    ASSERT_GT(head, 0);
    // A plain eaves ends at the edge; a tiled one where its whole tiles end, beyond the rafter's.
    const float end = std::min(t.X1[head], t.X2[head]);
    if (c.tiled) EXPECT_LT(end, -0.7f);
    else EXPECT_NEAR(end, c.d, 1e-4);
    // A tiled eaves lays out its eaves area in the member slots; a plain one keeps them hidden.
    EXPECT_EQ(t.State[head + 8] == StateShown, c.tiled);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    EXPECT_EQ(t.Count, count);
  }
}

// The rafter's eaves cut in the coding of the end-cut dialog.
TEST_F(EavesEdgeMembersTest, RafterEavesCutKinds) {
  RafterEavesCut cut;
  ProfileBaseX = ElementTable.X1[mark_ + 3];
  ASSERT_TRUE(ClassifyRafterEavesCut(ElementTable.Owner[mark_], 1, cut));
  EXPECT_EQ(cut.Kind, 0);  // the scene's rafter is cut square to its slope
  EXPECT_FALSE(ClassifyRafterEavesCut(0, 1, cut));
}

}  // namespace
}  // namespace vovida
