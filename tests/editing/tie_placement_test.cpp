// Ties placed along the rafters of a roof face: the sides of the tool's menu, which rafters take a
// tie (between the picks, of the face, reaching the tie's height), the wizard's range of positions,
// and an existing tie lengthened instead of a second one.
#include "editing/tie_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "geometry/base_lines.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"
#include "support/roof_plan_builder.h"

namespace vovida {
namespace {

using test::RoofPlan;

// A house of 10 x 8 m; the face of the mark on the line y = 8 falls towards y = 0 from its eaves.
// The profile's tie lies 1.5 to 2.5 m in from the eaves line, its top at 3.7 m, 0.2 high.
class TiePlacementTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    plan_ = std::make_unique<RoofPlan>(std::vector<std::pair<double, double>>{{0, 0}, {0, 8}, {10, 8}, {10, 0}});
    profile_ = plan_->Profile(-0.5, 2.5, 4, 45);
    mark_ = plan_->Mark(2, 90, profile_);
    other_ = plan_->Mark(4, -90, profile_);
    tie_ = Tie(1.5, 2.5);
    CurrentOverlay = 2;
    TieWidth = 0.06f;
  }
  // A tie member of the profile from a to b in from the eaves line.
  int32_t Tie(double a, double b) const {
    return RoofPlan::Element(mark_, 40, {a, -3.7}, {b, -3.7}, {b, -3.5}, {a, -3.5});
  }
  // A rafter 0.1 wide of the face of mark m, its side edges at x and x - 0.1, from the eaves at
  // height low to the ridge at height high.
  static int32_t Rafter(double x, int32_t m, double low = 2, double high = 6.5) {
    test::MemberSpec s;
    s.x1 = x, s.y1 = 8.5, s.z1 = low, s.x2 = x, s.y2 = 4, s.z2 = high;
    s.width = 0.1, s.height = 0.2, s.category = 10;
    const int32_t r = test::BuildMember(s);
    ElementTable.Owner[r] = m;
    return r;
  }
  void Place(int side, int32_t first, int32_t second, int op = 1) const {
    OpCode = static_cast<float>(op);
    OpArg1 = static_cast<float>(side);
    WorkLong1 = mark_, WorkLong3 = tie_, WorkLong4 = first, WorkLong6 = second;
    TiePlacementOps();
  }
  struct Piece {
    double lo, hi;  // across (x)
    double from, to;  // along the plan y
    int32_t head;
  };
  // The live ties of the floor plan, by their across range.
  static std::vector<Piece> Ties() {
    std::vector<Piece> out;
    const auto& t = ElementTable;
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t h) {
      if (t.Kind[h] != 40 || !t.IsRef(h + 2) || t.Kind[h + 1] != -1 || !IsLiveState(t.State[h])) return true;
      out.push_back({std::min(t.X1[h], t.X1[h + 2]), std::max(t.X1[h], t.X1[h + 2]), std::min(t.Y1[h], t.Y2[h]),
                     std::max(t.Y1[h], t.Y2[h]), h});
      return true;
    });
    std::sort(out.begin(), out.end(), [](const Piece& a, const Piece& b) { return a.lo < b.lo; });
    return out;
  }
  std::unique_ptr<RoofPlan> plan_;
  int32_t profile_ = 0, mark_ = 0, other_ = 0, tie_ = 0;
};

TEST_F(TiePlacementTest, EachSideOfTheMenuPlacesTheTiesWhereItSays) {
  // The rafters' across values: u at the head row, v = u - 0.1 at the row two after it.
  struct Case {
    int side;
    std::vector<std::pair<double, double>> perRafter;  // offsets of the tie pieces from u
  };
  const Case cases[] = {
      {1, {{0, 0.06}, {-0.16, -0.1}}},  // both sides: u to u + m and v - m to v
      {2, {{0, 0.06}}},                 // left: u to u + m
      {3, {{-0.16, -0.1}}},             // right: flush with the far side, pb - pa - m from u
      {4, {{-0.08, -0.02}}},            // centred on the rafter
  };
  for (const Case& c : cases) {
    SetUp();
    const int32_t r1 = Rafter(2, mark_), r2 = Rafter(3, mark_), r3 = Rafter(4, mark_);
    Place(c.side, r1, r3);
    const std::vector<Piece> ties = Ties();
    ASSERT_EQ(ties.size(), 3 * c.perRafter.size()) << "side " << c.side;
    size_t k = 0;
    for (double u : {2.0, 3.0, 4.0}) {
      std::vector<std::pair<double, double>> want = c.perRafter;
      std::sort(want.begin(), want.end());
      for (const auto& [a, b] : want) {
        EXPECT_NEAR(ties[k].lo, u + std::min(a, b), 1e-4) << "side " << c.side << " rafter at " << u;
        EXPECT_NEAR(ties[k].hi, u + std::max(a, b), 1e-4) << "side " << c.side << " rafter at " << u;
        // Along the slope the tie keeps the profile's extent: 1.5 to 2.5 in from the line y = 8.
        EXPECT_NEAR(ties[k].from, 5.5, 1e-4);
        EXPECT_NEAR(ties[k].to, 6.5, 1e-4);
        EXPECT_EQ(ElementTable.State[ties[k].head - 1], StateDeleted) << "the distance label is hidden";
        ++k;
      }
    }
    EXPECT_EQ(EdgeList.Index[1], r3) << "the rafters in chain order, newest first";
    EXPECT_EQ(EdgeList.Index[4], 0);
    EXPECT_EQ(r2, EdgeList.Index[2]);
    TearDown();
  }
}

TEST_F(TiePlacementTest, OnlyRaftersOfTheFaceBetweenThePicksThatReachTheTieGetOne) {
  const int32_t first = Rafter(2, mark_), last = Rafter(4, mark_);
  Rafter(3, other_);                 // another roof face
  Rafter(3.5, mark_, 4.0, 6.5);      // starts above the tie's top (3.7)
  Rafter(2.6, mark_, 0.5, 3.4);      // ends below the tie's underside (3.5)
  Rafter(4.2, mark_);                // inside the 0.25 margin beyond the last pick (4 + 0.25)
  Rafter(1.64, mark_);               // just outside the margin before the first pick (1.9 - 0.25)
  Rafter(5, mark_);                  // far beyond the picks
  const int32_t tilted = Rafter(3.2, mark_);
  ElementTable.Z2[tilted - 3] = 0.001f;  // a rafter tilted about its axis
  HighlightCount = 12;
  Place(2, first, last);
  const std::vector<Piece> ties = Ties();
  const double want[] = {2, 4, 4.2};
  ASSERT_EQ(ties.size(), 3u);
  for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(ties[k].lo, want[k], 1e-4) << "left side ties from u";
  EXPECT_EQ(HighlightCount, 0) << "the tool's preview is cleared";
}

TEST_F(TiePlacementTest, TheSecondPickOnAnotherRowOfTheRafterCountsAsItsHead) {
  const int32_t first = Rafter(2, mark_), last = Rafter(3, mark_);
  ElementTable.Kind[last + 3] = 13;  // a row of the rafter's block the pick may land on
  Place(2, first, last + 3);
  EXPECT_EQ(WorkLong6, last);
  EXPECT_EQ(Ties().size(), 2u);
}

TEST_F(TiePlacementTest, TheWizardPlacesOnlyTiesWhoseMiddleLiesInItsRange) {
  // The position of a tie's middle along the mark's line is its x - 5 (the mark sits at x = 5); the
  // left-side tie of the rafter at x has its middle at x + 0.03.
  struct Case {
    float from, to;
    size_t count;
  };
  for (const Case& c : {Case{-10, 10, 11}, Case{-2.5, 1.5, 4}, Case{3, -3, 0}}) {
    SetUp();
    for (int x = 1; x <= 9; ++x) Rafter(x, mark_);
    const int32_t a = Rafter(0.5, mark_), b = Rafter(9.5, mark_);
    CurrentRefRecord = mark_;
    OpArg2 = c.from, OpArg3 = c.to;
    Place(2, a, b, 2);
    EXPECT_EQ(Ties().size(), c.count) << c.from << " to " << c.to;
    TearDown();
  }
}

TEST_F(TiePlacementTest, ATieEndingWhereTheNewOneStartsIsLengthened) {
  struct Case {
    int32_t param;     // Param of the profile's tie member: only 0 allows lengthening
    float heightShift;  // the existing tie's height moved by this much
    bool lengthened;
  };
  for (const Case& c : {Case{0, 0, true}, Case{0, 0.01f, false}, Case{5, 0, false}}) {
    SetUp();
    const int32_t r = Rafter(2, mark_);
    // A first tie of the profile further up the slope (2.5 to 3.5 in), on the left side.
    const int32_t lower = tie_;
    tie_ = Tie(2.5, 3.5);
    Place(2, r, r);
    std::vector<Piece> ties = Ties();
    ASSERT_EQ(ties.size(), 1u);
    EXPECT_NEAR(ties[0].from, 4.5, 1e-4);
    EXPECT_NEAR(ties[0].to, 5.5, 1e-4);
    ElementTable.Z1[ties[0].head] += c.heightShift;
    const int32_t count = ElementTable.Count;
    // The profile's lower tie on the same side starts where the first ends.
    tie_ = lower;
    ElementTable.Param[tie_] = c.param;
    EdgeList.Flags[1] = ties[0].head;
    WorkLong10 = 1;
    Place(2, r, r);
    ties = Ties();
    if (c.lengthened) {
      ASSERT_EQ(ties.size(), 1u) << "no second tie";
      EXPECT_EQ(ElementTable.Count, count) << "no member rows appended";
      EXPECT_NEAR(ties[0].from, 4.5, 1e-4);
      EXPECT_NEAR(ties[0].to, 6.5, 1e-4);
      EXPECT_NEAR(ties[0].lo, 2, 1e-4);
      EXPECT_NEAR(ties[0].hi, 2.06, 1e-4);
    } else {
      EXPECT_EQ(ties.size(), 2u) << "param " << c.param << " shift " << c.heightShift;
    }
    TearDown();
  }
}

// The profile member's end point carries over as an end cut of each tie: the ridge line of the cut
// lies across the tie where the profile's point lies along the slope.
TEST_F(TiePlacementTest, TheProfileMembersEndPointBecomesTheTiesEndCut) {
  const int32_t r = Rafter(2, mark_);
  // A point chain of the profile's tie 2.3 in, 3.9 high (a row of the member's block:
  // Kind + row = the head), linked from the tie's row two after the head.
  CurrentOverlay = 3;
  EditStepOps(2.3, -3.9, 2.3, -3.9, 1, 146, 0, 0);
  const int32_t v = ElementTable.Count;
  ElementTable.Kind[v] = tie_ - v;
  ElementTable.Owner[v] = 0;
  ElementTable.Param[v] = 0;
  ElementTable.Param[tie_ + 2] = v;
  CurrentOverlay = 2;
  Place(2, r, r);
  const std::vector<Piece> ties = Ties();
  ASSERT_EQ(ties.size(), 1u);
  const int32_t n = ties[0].head;
  EXPECT_EQ(ElementTable.State[n - 1], StateDeleted);
  const auto& t = ElementTable;
  EXPECT_NEAR(t.Y1[n + 7], 5.7, 1e-3) << "the cut's ridge line at the profile point's place along the slope";
  EXPECT_NEAR(t.Y2[n + 7], 5.7, 1e-3);
  EXPECT_NEAR(std::fabs(t.X2[n + 7] - t.X1[n + 7]), 0.06, 1e-3) << "across the tie";
  EXPECT_FLOAT_EQ(SegmentList.X1[3], 2.3f) << "the profile's end point is given back";
}

TEST_F(TiePlacementTest, OtherCodesAndMissingRowsPlaceNothing) {
  const int32_t r = Rafter(2, mark_);
  const int32_t count = ElementTable.Count;
  Place(1, r, r, 3);
  EXPECT_TRUE(TiePlacementRequests.empty());
  Place(1, r, 0);
  Place(1, r, ElementTable.Capacity + 5);
  tie_ = ElementTable.Capacity;
  Place(1, r, r);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(TiePlacementRequests.size(), 3u) << "each call is kept";
}

}  // namespace
}  // namespace vovida
