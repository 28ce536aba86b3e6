// Roof faces from profile marks on a 10 x 8 m outline (x 0..10, y 0..8; the walls walked as the
// layout walks them): a gable roof with marks on the two long walls, a hip roof with marks on all
// four, the preview in the upper zone, the model layout as one undo step, and the runs that write
// nothing. The profile: eaves 0.5 outside the wall at height 2.5, ridge 4 inside, pitch 45 degrees.
#include "roof/profile_marks.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "roof_plan_builder.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using test::HasSegment;
using test::RoofPlan;

class RoofOutlineTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  // Walls 1 west (0,0)-(0,8), 2 the wall at y 8, 3 east, 4 the wall at y 0.
  static std::vector<std::pair<double, double>> Outline() { return {{0, 0}, {0, 8}, {10, 8}, {10, 0}}; }
};

TEST_F(RoofOutlineTest, GableRoofHasTwoFacesWithVergesOnTheGableOverhangs) {
  RoofPlan plan(Outline());
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t m1 = plan.Mark(2, 90, profile);
  const int32_t m2 = plan.Mark(4, -90, profile);
  plan.Overhang(1, 0.3);
  plan.Overhang(3, 0.3);
  UpdateProfileMarks(3, 0, 0);
  const auto rows = RoofPlan::ModelFaces();
  ASSERT_EQ(rows.size(), 8u);
  // Face of the wall at y 8: first verge on the west gable, eaves, last verge on the east gable,
  // ridge; the gable overhang 0.3 lengthens the eaves.
  EXPECT_TRUE(HasSegment(rows, -0.3, 8.5, -0.3, 4, 5));
  EXPECT_TRUE(HasSegment(rows, -0.3, 8.5, 10.3, 8.5, 6));
  EXPECT_TRUE(HasSegment(rows, 10.3, 8.5, 10.3, 4, 5));
  EXPECT_TRUE(HasSegment(rows, -0.3, 4, 10.3, 4, 6));
  // Face of the wall at y 0.
  EXPECT_TRUE(HasSegment(rows, 10.3, -0.5, 10.3, 4, 5));
  EXPECT_TRUE(HasSegment(rows, -0.3, -0.5, 10.3, -0.5, 6));
  EXPECT_TRUE(HasSegment(rows, -0.3, -0.5, -0.3, 4, 5));
  int owners1 = 0, owners2 = 0, verges = 0;
  for (const auto& r : rows) {
    owners1 += r.owner == m1;
    owners2 += r.owner == m2;
    // Each verge names the gable line whose overhang it used.
    if (r.kind == 5 && r.x1 < 0) {
      EXPECT_EQ(r.param, plan.Wall(1));
      ++verges;
    }
    if (r.kind == 5 && r.x1 > 10) {
      EXPECT_EQ(r.param, plan.Wall(3));
      ++verges;
    }
  }
  EXPECT_EQ(owners1, 4);
  EXPECT_EQ(owners2, 4);
  EXPECT_GE(verges, 2);
}

TEST_F(RoofOutlineTest, GableWithoutOwnOverhangTakesTheProjectDefault) {
  RoofPlan plan(Outline());
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  plan.Mark(2, 90, profile);
  plan.Mark(4, -90, profile);
  plan.Overhang(1, 0);
  plan.Overhang(3, 0.00009);  // this small value is the overhang itself
  ProjectDefaultHeight = 0.6f;
  UpdateProfileMarks(3, 0, 0);
  const auto rows = RoofPlan::ModelFaces();
  EXPECT_TRUE(HasSegment(rows, -0.6, 8.5, 10.00009, 8.5, 6));
}

TEST_F(RoofOutlineTest, HipRoofJoinsFourFacesAtHipsAndOneRidge) {
  RoofPlan plan(Outline());
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  plan.Mark(1, 0, profile);
  plan.Mark(2, 90, profile);
  plan.Mark(3, 180, profile);
  plan.Mark(4, -90, profile);
  UpdateProfileMarks(3, 0, 0);
  const auto rows = RoofPlan::ModelFaces();
  // Four eaves 0.5 outside the walls.
  EXPECT_TRUE(HasSegment(rows, -0.5, 8.5, 10.5, 8.5, 6));
  EXPECT_TRUE(HasSegment(rows, 10.5, 8.5, 10.5, -0.5, 6));
  EXPECT_TRUE(HasSegment(rows, 10.5, -0.5, -0.5, -0.5, 6));
  EXPECT_TRUE(HasSegment(rows, -0.5, -0.5, -0.5, 8.5, 6));
  // Equal pitches: the hips bisect the corners and meet the ridge 4.5 in from the eaves.
  // Each face writes both of its hips (kind 5 where it starts, 6 where it ends), so that its own
  // rows close its outline.
  for (int kind : {5, 6}) {
    EXPECT_TRUE(HasSegment(rows, -0.5, 8.5, 4, 4, kind));
    EXPECT_TRUE(HasSegment(rows, 10.5, 8.5, 6, 4, kind));
    EXPECT_TRUE(HasSegment(rows, 10.5, -0.5, 6, 4, kind));
    EXPECT_TRUE(HasSegment(rows, -0.5, -0.5, 4, 4, kind));
  }
  // The ridge from 4 to 6, written by both long faces; the short faces end in a point.
  EXPECT_TRUE(HasSegment(rows, 4, 4, 6, 4, 6));
  EXPECT_EQ(rows.size(), 14u);
}

// An eaves step: the wall at y 8 steps out by 1 m over x 5..10 behind a short gable; the part in
// front has its own flatter rafter (30 degrees, base 1 m further out) that runs up into the main
// rafter 1 m inside the wall. Its eaves lie 0.5 outside its own wall (y 9.5) and the roof's ridge
// stays at y 4 in the step's readout, in whichever direction the walk meets the step.
struct StepCase {
  const char* what;
  std::vector<std::pair<double, double>> outline;
  int main, step, gable;  // wall lines (1-based) of the main part, the step part, the short gable
  std::vector<std::array<double, 4>> lines;  // golden lines of the main mark's face
};

TEST_F(RoofOutlineTest, EavesStepJoinsTheStepPartToTheFaceInBothDirections) {
  const StepCase cases[] = {
      {"step after the main part",
       {{0, 0}, {0, 8}, {5, 8}, {5, 9}, {10, 9}, {10, 0}},
       2, 4, 3,
       {{4.7, 9.5, 5, 8.5}, {10.3, 9.5, 4.7, 9.5}, {10.3, 9.5, 10.3, 4}, {10.3, 4, -0.3, 4}, {-0.3, 8.5, 5, 8.5}}},
      {"step before the main part",
       {{0, 0}, {0, 9}, {5, 9}, {5, 8}, {10, 8}, {10, 0}},
       4, 2, 3,
       {{-0.3, 9.5, -0.3, 4}, {5.3, 9.5, -0.3, 9.5}, {5.3, 8.5, 5.3, 9.5}, {10.3, 8.5, 5.3, 8.5}, {10.3, 4, -0.3, 4}}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    RoofPlan plan(c.outline);
    const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
    const int32_t lower = plan.Rafter(-1.5, 3.5 - 2 * std::tan(M_PI / 6), 0.5, 3.5);
    const int32_t m = plan.Mark(c.main, 90, profile);
    plan.Mark(c.step, 90, lower, -1);
    plan.Mark(6, -90, profile);
    for (int k : {1, c.gable, 5}) plan.Overhang(k, 0.3);
    UpdateProfileMarks(3, 0, 0);
    std::vector<test::RoofSegment> own;
    for (const auto& r : RoofPlan::ModelFaces())
      if (r.owner == m) own.push_back(r);
    for (const auto& g : c.lines) {
      const bool found = HasSegment(own, g[0], g[1], g[2], g[3], 5) || HasSegment(own, g[0], g[1], g[2], g[3], 6);
      EXPECT_TRUE(found) << g[0] << "," << g[1] << " - " << g[2] << "," << g[3];
    }
    EXPECT_EQ(own.size(), 6u);
  }
}

// One face over two collinear wall lines that carry the same mark: the corner between them stays
// on the shared wall corner (the marked line's Z2 is its eaves row, not an overhang), so the eaves
// run on straight.
TEST_F(RoofOutlineTest, FaceGoingOnOverASecondMarkedLineKeepsItsEavesStraight) {
  RoofPlan plan({{0, 0}, {0, 8}, {4, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t m = plan.Mark(2, 90, profile);
  ElementTable.Owner[plan.Wall(3)] = m;
  ElementTable.Z2[plan.Wall(3)] = static_cast<float>(profile);
  plan.Mark(5, -90, profile);
  plan.Overhang(1, 0.3);
  plan.Overhang(4, 0.3);
  UpdateProfileMarks(3, 0, 0);
  std::vector<test::RoofSegment> own;
  for (const auto& r : RoofPlan::ModelFaces())
    if (r.owner == m) own.push_back(r);
  EXPECT_TRUE(HasSegment(own, -0.3, 8.5, 4, 8.5, 5));
  EXPECT_TRUE(HasSegment(own, 4, 8.5, 10.3, 8.5, 6));
  EXPECT_TRUE(HasSegment(own, -0.3, 4, 10.3, 4, 6));
  for (const auto& r : own) {
    EXPECT_GT(r.x1, -0.31);
    EXPECT_LT(r.x2, 10.31);
  }
}

TEST_F(RoofOutlineTest, PreviewGoesToTheUpperZoneAndTheModelLayoutIsOneUndoStep) {
  RoofPlan plan(Outline());
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  plan.Mark(2, 90, profile);
  plan.Mark(4, -90, profile);
  plan.Overhang(1, 0.3);
  plan.Overhang(3, 0.3);
  const int32_t count = ElementTable.Count;
  UpdateProfileMarks(1, 0, 0);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(RoofPlan::PreviewFaces().size(), 8u);
  EXPECT_TRUE(RoofPlan::ModelFaces().empty());

  ElementTable.UpperZoneEnd = ElementTable.UpperZoneEnd2 = 0;
  UpdateProfileMarks(3, 0, 0);
  EXPECT_EQ(RoofPlan::ModelFaces().size(), 8u);
  // A second run finds every face in the model and writes nothing.
  const int32_t after = ElementTable.Count;
  UpdateProfileMarks(3, 0, 0);
  EXPECT_EQ(ElementTable.Count, after);
  // Undo takes the whole layout back in one step.
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_TRUE(RoofPlan::ModelFaces().empty());
}

TEST_F(RoofOutlineTest, RunsThatLayOutNothing) {
  // No marks; a mark without a profile owner; an overlay above the floor plan.
  {
    RoofPlan plan(Outline());
    UpdateProfileMarks(3, 0, 0);
    EXPECT_TRUE(RoofPlan::ModelFaces().empty());
  }
  SetUp();
  {
    RoofPlan plan(Outline());
    const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
    const int32_t m = plan.Mark(2, 90, profile);
    ElementTable.Owner[m] = 0;
    UpdateProfileMarks(3, 0, 0);
    EXPECT_TRUE(RoofPlan::ModelFaces().empty());
  }
  SetUp();
  {
    RoofPlan plan(Outline());
    const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
    plan.Mark(2, 90, profile);
    CurrentOverlay = 3;
    UpdateProfileMarks(3, 0, 0);
    CurrentOverlay = 2;
    EXPECT_TRUE(RoofPlan::ModelFaces().empty());
  }
}

}  // namespace
}  // namespace vovida
