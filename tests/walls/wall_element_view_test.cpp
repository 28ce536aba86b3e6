// The wall element view's context: the plan strip around the wall, the key plan, the label and the
// layer dimensions, member sections in the elevation, and roof-profile members over the wall.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/zone_rows.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/view_definitions.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "support/member_builder.h"
#include "walls/wall_creation.h"
#include "walls/wall_element_view.h"
#include "walls_test_support.h"

namespace vovida::test {
namespace {

class WallElementViewTest : public WallsTest {
 protected:
  void SetUp() override {
    WallsTest::SetUp();
    WriteProjectStartRows();
    StoreyHeights[1] = 0, StoreyHeights[2] = 2.8f;
    UpperStoreyCount = 1, CurrentStorey = 1;
    ProfileWidth = 0.2f;
    WallDefinition[10] = 16, WallValue = 1.5f, WallDefinition[1] = 4, WallDefinition[2] = 1.25f;
    OpFlag1 = 0, OpFlag2 = 0, OpArg19 = 2;
    OverlayTable.ViewX1[2] = 0, OverlayTable.ViewY1[2] = 0, OverlayTable.ViewX2[2] = 20, OverlayTable.ViewY2[2] = 10;
    // A 4 m wall along x from (0, 0), 0.2 m thick.
    CreateWallElement(0, 0, 0, 4, 0, 4, 0.2, 0, 0.2, 0, 0);
    head_ = static_cast<int32_t>(OpCode);
    E_ = head_ - 2;
    V_ = static_cast<int32_t>(ElementTable.Z1[E_]);
    h0_ = OverlayTable.MemberChainTail[static_cast<size_t>(V_)];
    OverlayTable.ViewY1[static_cast<size_t>(V_)] = -4, OverlayTable.ViewY2[static_cast<size_t>(V_)] = 3;
    CurrentOverlay = 2;
  }

  // A floor-plan member row (kind below 200) from (x1, y1) to (x2, y2).
  static int32_t PlanRow(double x1, double y1, double x2, double y2, int32_t kind) {
    CurrentOverlay = 2;
    EditStepOps(x1, y1, x2, y2, 8, kind, 0, 0);
    return ElementTable.Count;
  }

  // Rebuilds the view as the switch into it does: zone cleared, the element's overlay current.
  void Build() {
    // The floor plan's view as the key plan scales it (plan rows added by a test widen it).
    OverlayTable.ViewX1[2] = 0, OverlayTable.ViewY1[2] = 0, OverlayTable.ViewX2[2] = 20, OverlayTable.ViewY2[2] = 10;
    CurrentOverlay = V_;
    ElementTable.UpperZoneEnd = ElementTable.UpperZoneEnd2 = 0;
    first_ = ElementTable.Capacity - UpperZoneRows + 1;
    OpArg1 = 0;
    BuildWallElementView(0, 0, 0, 4, 0, 4, 0.2, 0, 0.2, 1, E_);
  }

  std::vector<int32_t> Rows(const std::function<bool(int32_t)>& f) const {
    std::vector<int32_t> out;
    for (int32_t n = first_; n <= ElementTable.UpperZoneNext; ++n)
      if (f(n)) out.push_back(n);
    return out;
  }
  static int32_t Layer(int32_t n) { return ElementTable.Code[n] / 1000; }

  int32_t head_ = 0, E_ = 0, V_ = 0, h0_ = 0, first_ = 0;
};

// The strip: u = x - 1 (the element's left end x is -1.0), v = y + 1.4 (the strip base row);
// window u -1.35 .. 3.35, v 0.98 .. 2.02.
TEST_F(WallElementViewTest, PlanRowsNearTheWallAreCopiedIntoTheStripClippedToItsWindow) {
  const auto& t = ElementTable;
  const int32_t across = PlanRow(2, -5, 2, 5, 1);
  const int32_t along = PlanRow(-10, 0.5, 20, 0.5, 1);
  const int32_t far = PlanRow(0, 8, 4, 8, 1);
  const int32_t plain = PlanRow(5, 5, 6, 5, 2);
  const int32_t circle = PlanRow(1, 0.1, 1.2, 0.1, 116);
  ElementTable.Kind[circle] = 116, ElementTable.Angle[circle] = 0.1f, ElementTable.X2[circle] = 0, ElementTable.Y2[circle] = 360;
  const int32_t bigCircle = PlanRow(1, 0.1, 1.2, 0.1, 116);
  ElementTable.Kind[bigCircle] = 116, ElementTable.Angle[bigCircle] = 1.0f, ElementTable.X2[bigCircle] = 0, ElementTable.Y2[bigCircle] = 360;
  Build();
  auto copyOf = [&](int32_t r) { return Rows([&](int32_t n) { return t.Z1[n] == r && t.Kind[n] < 200; }); };

  const auto a = copyOf(across);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_NEAR(t.X1[a[0]], 1, 1e-5);
  EXPECT_NEAR(t.X2[a[0]], 1, 1e-5);
  EXPECT_NEAR(std::fmin(t.Y1[a[0]], t.Y2[a[0]]), 0.98, 1e-5);
  EXPECT_NEAR(std::fmax(t.Y1[a[0]], t.Y2[a[0]]), 2.02, 1e-5);
  EXPECT_EQ(t.Kind[a[0]], 1);
  EXPECT_EQ(t.SubCode[a[0]], 8);
  EXPECT_EQ(t.Code[a[0]], 14000 + t.Code[across] % 1000);

  const auto b = copyOf(along);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NEAR(t.X1[b[0]], -1.35, 1e-5);
  EXPECT_NEAR(t.X2[b[0]], 3.35, 1e-5);
  EXPECT_NEAR(t.Y1[b[0]], 1.9, 1e-5);

  EXPECT_TRUE(copyOf(far).empty());
  EXPECT_TRUE(copyOf(bigCircle).empty());  // radius 1 or more never reaches the strip
  const auto c = copyOf(circle);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(t.Kind[c[0]], 116);
  EXPECT_NEAR(t.X1[c[0]], 0, 1e-5);
  EXPECT_NEAR(t.Y1[c[0]], 1.5, 1e-5);
  EXPECT_NEAR(t.Angle[c[0]], 0.1, 1e-6);

  // The plain line outside the strip only reaches the key plan: k = 7 / 10 / 7 = 0.1 about the
  // floor plan's centre (10, 5), placed at the key-plan row (X1 - 0.4, -Y1).
  const auto key = Rows([&](int32_t n) { return t.Kind[n] == 140 && t.Owner[n] == 11148 && t.SubCode[n] == t.SubCode[plain] && t.Ref[n] == 1 &&
                                                 std::fabs(t.Y1[n] - t.Y2[n]) < 1e-6 && std::fabs(std::fabs(t.X2[n] - t.X1[n]) - 0.1) < 1e-5; });
  ASSERT_EQ(key.size(), 1u);
  const double kx = t.X1[h0_ + 12] - 0.4, ky = -t.Y1[h0_ + 12];
  EXPECT_NEAR(t.X1[key[0]], (5 - 10) * 0.1 + kx, 1e-5);
  EXPECT_NEAR(t.Y1[key[0]], (5 - 5) * 0.1 + ky, 1e-5);
}

TEST_F(WallElementViewTest, TheOutlineLabelAndLayerDimensionsOfTheWall) {
  const auto& t = ElementTable;
  Build();
  // The outline in the strip: code 5, the first side names NewRecordMark.
  const auto outline = Rows([&](int32_t n) { return t.Kind[n] == 140 && t.SubCode[n] == 5 && t.Ref[n] == 1 && t.Z1[n] == 0; });
  ASSERT_EQ(outline.size(), 4u);
  EXPECT_EQ(NewRecordMark, outline[0]);
  EXPECT_NEAR(std::fmin(t.X1[outline[0]], t.X2[outline[0]]), -1, 1e-5);
  EXPECT_NEAR(std::fmax(t.X1[outline[0]], t.X2[outline[0]]), 3, 1e-5);
  EXPECT_NEAR(t.Y1[outline[0]], 1.4, 1e-5);
  // In the key plan the outline (4012) and the highlight (12).
  EXPECT_EQ(Rows([&](int32_t n) { return t.Kind[n] == 140 && t.SubCode[n] == 12 && t.Ref[n] == 4 && t.Owner[n] == 11148; }).size(), 4u);
  EXPECT_EQ(Rows([&](int32_t n) { return t.Kind[n] == 140 && t.SubCode[n] == 12 && t.Ref[n] == 1 && t.Owner[n] == 11148; }).size(), 4u);
  // The label at u(Q3) - 0.8, -v(Q3).
  const auto label = Rows([&](int32_t n) { return t.Kind[n] == 270; });
  ASSERT_EQ(label.size(), 1u);
  EXPECT_NEAR(t.X1[label[0]], 3 - 0.8, 1e-5);
  EXPECT_NEAR(t.Y1[label[0]], -1.6, 1e-5);
  EXPECT_EQ(t.Z1[label[0]], t.Z1[h0_ + 11]);
  // Layer end dimensions: two per layer that has rows, none of them shifted (the layers end with
  // the wall), the far-side ones below the strip and the reference side ones above it.
  const auto dims = Rows([&](int32_t n) { return t.Kind[n] == 226 && t.Z2[n] == 0; });
  EXPECT_FALSE(dims.empty());
  EXPECT_EQ(dims.size() % 2, 0u);
  for (int32_t n : dims) EXPECT_NEAR(t.Z1[n], 0, 1e-4);
  // Each on the row of its layer: the far-side layers 2 to 6 below the strip's far face (v 1.6,
  // stored -1.6), the reference-side layers 0, 1, 7, 8, 9 a wall thickness (0.2) and more above it.
  const double rows[10] = {0.2 + 0.83, 0.2 + 0.66, -0.90, -0.73, -0.56, -0.39, -0.22, 0.2 + 0.49, 0.2 + 0.32, 0.2 + 0.15};
  for (int32_t n : dims) {
    bool onARow = false;
    for (double w : rows) onARow = onARow || std::fabs(t.Y1[n] - (-1.6 + w)) < 1e-4;
    EXPECT_TRUE(onARow) << t.Y1[n];
  }
  // The zone is remembered and the view's dimensions were asked for (OpCode 0 afterwards).
  EXPECT_EQ(OpCode, 0);
  EXPECT_EQ(UpperZoneSavedMarks.Next, t.UpperZoneNext);
}

TEST_F(WallElementViewTest, LevelMembersThroughTheWallDrawTheirSectionsAtBothFaces) {
  const auto& t = ElementTable;
  CurrentOverlay = 2;
  MemberSpec beam;  // a beam 10 x 20 cm at 2.7 m crossing the wall at right angles at x 2
  beam.x1 = 2, beam.y1 = -1, beam.z1 = 2.7, beam.x2 = 2, beam.y2 = 1.5, beam.z2 = 2.7;
  const int32_t b = BuildMember(beam);
  MemberSpec joist = beam;  // ends inside the wall
  joist.x1 = 3, joist.y1 = -1, joist.x2 = 3, joist.y2 = 0.1;
  const int32_t j = BuildMember(joist);
  Build();
  const auto firsts = Rows([&](int32_t n) { return Layer(n) == 15 && t.Param[n] == 176; });
  ASSERT_EQ(firsts.size(), 2u);
  // The beam: both faces' rectangles with their diagonals at the same u, 1.0 to 1.1; heights -2.7 to -2.5.
  const int32_t fb = t.Owner[firsts[0]] == b ? firsts[0] : firsts[1];
  const int32_t fj = fb == firsts[0] ? firsts[1] : firsts[0];
  EXPECT_EQ(t.Owner[fb], b);
  EXPECT_EQ(t.Kind[fb], 141);
  EXPECT_EQ(t.SubCode[fb], 13);
  EXPECT_EQ(t.Ref[fb], 21);
  EXPECT_NEAR(t.X1[fb], 1.0, 1e-5);
  EXPECT_NEAR(std::fmin(t.Y1[fb], t.Y2[fb]), -2.7, 1e-5);
  EXPECT_NEAR(std::fmax(t.Y1[fb], t.Y2[fb]), -2.5, 1e-5);
  int low = 0, high = 0;
  for (int32_t n = fb; n < fb + 12; ++n) {
    EXPECT_EQ(Layer(n), 15) << n - fb;
    if (t.Ref[n] == 21) ++low;
    if (t.Ref[n] == 2) ++high;
    EXPECT_GE(std::fmin(t.X1[n], t.X2[n]), 1.0 - 1e-5);
    EXPECT_LE(std::fmax(t.X1[n], t.X2[n]), 1.1 + 1e-5);
  }
  EXPECT_EQ(low, 6);
  EXPECT_EQ(high, 6);
  // The joist ends inside: one rectangle without diagonals at the face it enters from.
  EXPECT_EQ(t.Owner[fj], j);
  EXPECT_EQ(t.Kind[fj], 143);
  EXPECT_EQ(t.Ref[fj], 21);
  for (int32_t n = fj + 1; n < fj + 4; ++n) EXPECT_EQ(t.Kind[n], 140);
  EXPECT_TRUE(fj + 4 > t.UpperZoneNext || Layer(fj + 4) != 15 || t.Param[fj + 4] == 176 || t.Ref[fj + 4] != 21);

  // The reduced view keeps the sections but hides them.
  SettingsMatrix(6, 26) = 1;
  Build();
  const auto hidden = Rows([&](int32_t n) { return Layer(n) == 15 && t.Param[n] == 176; });
  ASSERT_EQ(hidden.size(), 2u);
  for (int32_t n : hidden) EXPECT_EQ(t.State[n], 0);
}

TEST_F(WallElementViewTest, ATieLyingOnTheWallIsDrawnInSideViewWithItsMarkers) {
  const auto& t = ElementTable;
  MemberSpec tie;
  tie.x1 = 0.5, tie.y1 = 0.15, tie.z1 = 2.5, tie.x2 = 3.5, tie.y2 = 0.15, tie.z2 = 2.5;
  tie.category = 40;
  BuildMember(tie);
  Build();
  auto sectionLine = [&](int32_t n) { return Layer(n) == 15 && t.Kind[n] < 200 && (t.Ref[n] == 2 || t.Ref[n] == 21); };
  const auto lines = Rows(sectionLine);
  ASSERT_EQ(lines.size(), 4u);  // the four sides, no diagonals
  double lo = 1e9, hi = -1e9;
  for (int32_t n : lines) lo = std::fmin(lo, std::fmin(t.X1[n], t.X2[n])), hi = std::fmax(hi, std::fmax(t.X1[n], t.X2[n]));
  EXPECT_NEAR(lo, -0.5, 1e-5);
  EXPECT_NEAR(hi, 2.5, 1e-5);
  const auto marks = Rows([&](int32_t n) { return Layer(n) == 14 && t.Kind[n] >= 200; });
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(t.Kind[marks[0]], 227);
  EXPECT_EQ(t.Kind[marks[1]], 206);
  EXPECT_EQ(t.Kind[marks[2]], 211);
  EXPECT_NEAR(t.Z1[marks[2]], 3, 1e-5);    // width: the tie's length along the wall
  EXPECT_NEAR(t.Z2[marks[2]], 0.2, 1e-5);  // height
  // With the marker switch of "other members" off the section stays, without markers.
  SettingsMatrix(10, 20) = 0.4f;  // 4: beams only
  Build();
  EXPECT_EQ(Rows(sectionLine).size(), 4u);
  EXPECT_TRUE(Rows([&](int32_t n) { return Layer(n) == 14 && t.Kind[n] >= 200; }).empty());
  EXPECT_EQ(ProfileDirty[493], 1);
  EXPECT_EQ(ProfileDirty[494], 0);
}

// A gable wall under a roof profile whose plane runs along the wall: profile x is the elevation's x.
TEST_F(WallElementViewTest, RoofProfileMembersAreProjectedAndCutAtTheStoreyLimit) {
  auto& t = ElementTable;
  t.X1[h0_] = 0, t.X1[h0_ + 1] = 4;  // the element's ends in the elevation
  const int32_t P = TakeFreeOverlay();
  ASSERT_GT(P, 0);
  CurrentOverlay = P;
  EditStepOps(0, 0, 1, 0, 8, 1, 0, 0);  // the chain's oldest row is never drawn
  EditStepOps(0.5, -2.8, 3.5, -4.4, 8, 10, 0, 0);
  const int32_t rafter = t.Count;
  EditStepOps(1, -2.0, 3, -2.0, 8, 10, 0, 0);
  t.State[t.Count] = 0;  // hidden: not drawn
  EditStepOps(1, -2.0, 3, -2.0, 8, 200 - 5, 0, 0);  // a kind the view does not take
  CurrentOverlay = 2;
  EditStepOps(0, 0, 0, 1, 8, 1, 0, 0);
  const int32_t R = t.Count;  // the reference line, across the wall
  t.Angle[R] = 90;
  EditStepOps(0, 0, 1, 0, 8, 1, 0, 0);
  const int32_t L = t.Count;
  t.Z1[L] = static_cast<float>(P), t.Z2[L] = static_cast<float>(R), t.Angle[L] = 0, t.Owner[L] = 0;
  t.Z2[E_ + 1] = static_cast<float>(L);
  UpperStoreyCount = 2;  // ground storey: kept above min(-2.8 - 0.3, -0 - 2.8) = -3.1
  Build();
  const auto rows = Rows([&](int32_t n) { return Layer(n) == 13 && t.Kind[n] < 200; });
  ASSERT_EQ(rows.size(), 1u);
  const int32_t n = rows[0];
  EXPECT_EQ(t.SubCode[n], 8);
  EXPECT_EQ(t.State[n], 1);
  EXPECT_NEAR(std::fmin(t.X1[n], t.X2[n]), 0.5, 1e-5);
  EXPECT_NEAR(std::fmax(t.X1[n], t.X2[n]), 0.5 + 3 * 0.3 / 1.6, 1e-5);
  EXPECT_NEAR(std::fmin(t.Y1[n], t.Y2[n]), -3.1, 1e-5);
  EXPECT_NEAR(std::fmax(t.Y1[n], t.Y2[n]), -2.8, 1e-5);
  (void)rafter;
}

// The members cut by a box around the wall plane: outlines inside the box, and for a member crossing
// the wall at right angles a position mark and a width dimension at the top of its section.
TEST_F(WallElementViewTest, MembersCutByTheWallPlaneGetTheirOutlinesAndMarks) {
  const auto& t = ElementTable;
  MemberSpec beam;  // 10 x 20 cm at 2.7 m, crossing at x 2 from one side to the other
  beam.x1 = 2, beam.y1 = -1, beam.z1 = 2.7, beam.x2 = 2, beam.y2 = 1.5, beam.z2 = 2.7;
  const int32_t b = BuildMember(beam);
  // A level member is cut in the wall view only when the user asked to see penetrations of other
  // members ("Durchdringungen" = 1); the view is open, so the program is in the wall view.
  PlanMode = 20;
  SettingStrings[146] = "1";
  Build();
  const auto outline = Rows([&](int32_t n) { return Layer(n) == 15 && t.Kind[n] < 200 && (t.Ref[n] == 1 || t.Ref[n] == 3); });
  ASSERT_FALSE(outline.empty());
  int marked = 0;
  for (int32_t n : outline) {
    // Only what lies inside the box: the beam's section between the wall's faces.
    EXPECT_GE(std::fmin(t.X1[n], t.X2[n]), 2 - 1e-5);
    EXPECT_LE(std::fmax(t.X1[n], t.X2[n]), 2.1 + 1e-5);
    EXPECT_GE(std::fmin(t.Y1[n], t.Y2[n]), -2.7 - 1e-5);
    EXPECT_LE(std::fmax(t.Y1[n], t.Y2[n]), -2.5 + 1e-5);
    if (t.Param[n] == 177) {
      ++marked;
      EXPECT_EQ(t.Kind[n], 141);
      EXPECT_EQ(t.Ref[n], 3);  // an edge in the wall's opposite face
    }
  }
  EXPECT_EQ(marked, 1);  // the first vertical cut edge of the beam only
  const auto marks = Rows([&](int32_t n) { return Layer(n) == 14 && t.Kind[n] >= 200; });
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(t.Kind[marks[0]], 227);
  EXPECT_NEAR(t.X1[marks[0]], 2, 1e-5);
  EXPECT_NEAR(t.Y1[marks[0]], 2.7, 1e-5);
  EXPECT_EQ(t.Kind[marks[1]], 226);
  EXPECT_NEAR(t.Z1[marks[1]], 0.1, 1e-5);  // the beam's width
  EXPECT_NEAR(t.Y1[marks[1]], 2.75, 1e-5);
  EXPECT_EQ(t.Z2[marks[1]], 0.05f);
  (void)b;
}

}  // namespace
}  // namespace vovida::test
