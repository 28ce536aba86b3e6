// The tie tool on a curved rafter: the ends, the hole and the lengths along the rafter come from
// the rafter's outline. An outline along the straight rafter gives the straight values; a kinked
// one the values of its lower edge; a side -1 run takes the lengths the other way round; an outline
// without a usable edge keeps the straight record forms. The new rows ask for their labels, the
// profile's dimension chains are regenerated, and undo takes the tie back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "curved_rafter_ring.h"
#include "editing/element_dimensions.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "profile_rafter_scene.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/rafter_tool.h"
#include "roof/profile_tools/tie_tool.h"
#include "roof/roof_face_ops.h"
#include "roof_plan_builder.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class TieCurvedRafterTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildOpenProfileRafterScene(8);
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    rafter_ = scene.rafter;
    line_ = CurrentRafterLine();
    const test::OppositeRafter other = test::AddOppositeRafter(line_, 8, false);
    mark2_ = other.mark;
    rafter2_ = other.rafter;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  // A tie of depth 0.2, shortening 0.01, bottom edge at 2.4, with the bolt hole at its defaults.
  int32_t BuildTie(int32_t mark, int32_t side) {
    SetToolFlag(ToolFlagsA, 4, 4, 1);
    ProfileMemberInput in;
    in.Tool = 4;
    in.Mark = mark;
    in.Side = side;
    in.Options = {2, 0, 0, 0, 0, 0};
    in.Params.fill(1000);
    in.Params[0] = 0.2f;
    in.Params[1] = 0.01f;
    in.Params[2] = 2.4f;
    return BuildProfileMember(in);
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, mark2_ = 0, rafter_ = 0, rafter2_ = 0;
  RafterLine line_;
};

// The expected end of a tie on one straight piece of rafter top line, in plan x: the piece from
// (x0, h0) rising at `pitch` towards +x (side +1) or -x (side -1), `lenToLow` the length along
// the rafter from its low end (R) to (x0, h0), `total` the rafter's whole length.
struct Piece {
  double x0, h0, pitch, lenToLow, total;
  int side;
  // Plan x where the line moved `offset` into the rafter reaches `h`.
  double At(double offset, double h) const {
    return x0 + side * ((h - h0) / TanDeg(pitch) + offset / SinDeg(pitch));
  }
  double ToR(double x) const { return lenToLow + side * (x - x0) / CosDeg(pitch); }
  double ToS(double x) const { return total - ToR(x); }
};

TEST_F(TieCurvedRafterTest, EndsHoleAndLengthsFromTheOutline) {
  auto& t = ElementTable;
  const double P = 30;
  struct Case {
    std::string name;
    int side;
    double lift;  // the kink at the ridge-side third raised by this much (0: along the straight line)
  };
  const Case cases[] = {{"along the straight rafter, side +1", 1, 0},
                        {"kinked, side +1", 1, 0.3},
                        {"along the straight rafter, side -1", -1, 0},
                        {"kinked, side -1", -1, 0.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t R = c.side == 1 ? rafter_ : rafter2_;
    // The top line from the eaves end (R) through the kink to the ridge end (S), in plan x.
    const double xR = c.side == 1 ? t.X1[R] : t.X2[R], hR = c.side == 1 ? -t.Y1[R] : -t.Y2[R];
    const double xS = c.side == 1 ? t.X2[R] : t.X1[R], hS = c.side == 1 ? -t.Y2[R] : -t.Y1[R];
    const double xK = xR + (xS - xR) * 2 / 3, hK = hR + (hS - hR) * 2 / 3 + c.lift;
    std::vector<test::RingPoint> top = {{xR, -hR}, {xK, -hK}, {xS, -hS}};
    const int32_t ring = test::MakeCurvedRafter(R, top, 0.26f);
    ASSERT_GT(ring, R);
    const double pitch = std::atan((hK - hR) / std::fabs(xK - xR)) * 180 / Pi;
    const double total = std::hypot(xK - xR, hK - hR) + std::hypot(xS - xK, hS - hK);
    const Piece low{xR, hR, pitch, 0, total, c.side};
    if (c.lift == 0) {
      EXPECT_NEAR(pitch, P, 1e-3);
    }

    RoofFaceOpRequests.clear();
    const int32_t K = BuildTie(c.side == 1 ? mark_ : mark2_, c.side);
    ASSERT_GT(K, 0);
    EXPECT_EQ(RoofFaceOpRequests, (std::vector<int32_t>{5, 5, 5, 5, 7, 7, 7}));
    // The hole's distance from the rafter's face defaults to half the depth kept with the outline.
    EXPECT_NEAR(ProfileToolParams[3], 0.13, 1e-6);
    const double top_ = 2.6, bottom = 2.4, holeH = 2.5, p3 = 0.13;
    const double v = low.At(0.01, top_), tEnd = low.At(0.01, bottom), u = low.At(0, bottom), o = low.At(p3, holeH);
    const double w = o - c.side * p3 * SinDeg(pitch), yw = holeH + p3 * CosDeg(pitch);
    const double along = c.side == 1 ? pitch : -pitch;
    const double square = c.side == 1 ? pitch - 90 : 90 - pitch;
    const int32_t hole = c.side == 1 ? K - 18 : K - 13, end = c.side == 1 ? K - 8 : K - 5;
    // The member from the shortened rafter end to the ridge axis.
    const double outer = c.side == 1 ? std::min(t.X1[K], t.X2[K]) : std::max(t.X1[K], t.X2[K]);
    EXPECT_NEAR(outer, v, 2e-4);
    const double outerBottom = c.side == 1 ? std::min(t.X1[K + 2], t.X2[K + 2]) : std::max(t.X1[K + 2], t.X2[K + 2]);
    EXPECT_NEAR(outerBottom, tEnd, 2e-4);
    // Hole mark, foot mark with the outline lengths, hole distance dimension.
    EXPECT_NEAR(t.X1[hole], o, 2e-4);
    EXPECT_NEAR(t.Angle[hole], along, 1e-3);
    EXPECT_EQ(t.Kind[hole + 1], c.side == 1 ? 250 : 251);
    EXPECT_NEAR(t.X1[hole + 1], w, 2e-4);
    EXPECT_NEAR(t.Y1[hole + 1], yw, 2e-4);
    EXPECT_NEAR(t.Z1[hole + 1], low.ToS(w), 2e-4);
    EXPECT_NEAR(t.Z2[hole + 1], low.ToR(w), 2e-4);
    EXPECT_NEAR(t.Angle[hole + 1], along, 1e-3);
    EXPECT_NEAR(t.Angle[hole + 3], square, 1e-3);
    // Shortening dimension square to the rafter at the top end; rafter position mark at u.
    EXPECT_NEAR(t.Angle[end], square, 1e-3);
    EXPECT_EQ(t.Kind[end + 1], c.side == 1 ? 234 : 235);
    EXPECT_NEAR(t.X1[end + 1], u, 2e-4);
    EXPECT_NEAR(t.Z1[end + 1], low.ToS(u), 2e-4);
    EXPECT_NEAR(t.Z2[end + 1], low.ToR(u), 2e-4);
    EXPECT_NEAR(t.Angle[end + 1], along, 1e-3);
    EXPECT_NEAR(t.X1[end + 2], tEnd, 2e-4);
    EXPECT_NEAR(ProfilePitch, pitch, 1e-3);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    t.Param[R + 1] = 0;  // straight again for the next case
  }
}

// An outline without a usable edge answers no query: the tie keeps the straight positions and
// record forms.
TEST_F(TieCurvedRafterTest, OutlineWithoutEdgesKeepsTheStraightForms) {
  const auto& t = ElementTable;
  test::MakeCurvedRafter(rafter_, {{1, -2}, {1, -2}, {1, -2}}, 0.2f);
  const int32_t K = BuildTie(mark_, 1);
  ASSERT_GT(K, 0);
  const double yS = -line_.Top(4);
  const double u = 4 + (yS + 2.4) / TanDeg(30);
  EXPECT_NEAR(std::min(t.X1[K], t.X2[K]), 4 + (yS + 2.6) / TanDeg(30) + 0.01 / SinDeg(30), 1e-4);
  EXPECT_NEAR(t.X1[K - 7], u, 1e-4);
  EXPECT_NEAR(t.Z1[K - 7], (4 - u) / CosDeg(30), 1e-4);
  EXPECT_NEAR(t.Angle[K - 7], 30, 1e-3);
  EXPECT_NEAR(t.Angle[K - 8], -60, 1e-3);
  EXPECT_NEAR(t.Angle[K - 17], 30, 1e-3);
}

// The foot mark and the rafter position mark ask for their labels once written; the profile's
// dimension chains are regenerated after the build; undo takes the whole block back.
TEST_F(TieCurvedRafterTest, LabelsDimensionChainsAndUndo) {
  const auto& t = ElementTable;
  test::MakeCurvedRafter(rafter_, {{t.X1[rafter_], t.Y1[rafter_]}, {t.X2[rafter_], t.Y2[rafter_]}}, 0.2f);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  SettingsMatrix(7, 31) = 1;
  const int32_t count = t.Count;
  DimensionRequests.clear();
  ElementDimensionRequests.clear();
  const int32_t K = BuildTie(mark_, 1);
  ASSERT_GT(K, 0);
  auto asked = [](int32_t row) {
    int n = 0;
    for (const DimensionRequest& d : DimensionRequests) n += d.Row == row ? 1 : 0;
    return n;
  };
  // Beside the request every appended row makes, the foot mark and the rafter position mark ask
  // once more with their owner set.
  EXPECT_EQ(asked(K - 17), asked(K - 16) + 1);
  EXPECT_EQ(asked(K - 7), asked(K - 6) + 1);
  ASSERT_EQ(ElementDimensionRequests.size(), 1u);
  EXPECT_EQ(ElementDimensionRequests[0].Operation, 1);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(t.Count, count);
}

// Both rafters curved: the run from the other mark at the same heights completes the half tie, its
// own slots taking the curved forms with the lengths counted from its own ridge end.
TEST_F(TieCurvedRafterTest, CompletionFromTheOtherCurvedRafter) {
  auto& t = ElementTable;
  for (const int32_t R : {rafter_, rafter2_})
    test::MakeCurvedRafter(R, {{t.X1[R], t.Y1[R]}, {t.X2[R], t.Y2[R]}}, 0.2f);
  const int32_t K = BuildTie(mark_, 1);
  ASSERT_GT(K, 0);
  const int32_t count = t.Count;
  EXPECT_EQ(BuildTie(mark2_, -1), K);
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(t.Param[K + 1], mark2_);
  // Side -1 slots: foot mark 251 and rafter position mark 235, lengths to S (x 4) and to R (x 8.6).
  EXPECT_EQ(t.Kind[K - 12], 251);
  EXPECT_EQ(t.Kind[K - 4], 235);
  const double u = t.X1[K - 4];
  const double xS = t.X1[rafter2_], xR = t.X2[rafter2_];
  EXPECT_NEAR(t.Z1[K - 4], (u - xS) / CosDeg(30), 2e-4);
  EXPECT_NEAR(t.Z2[K - 4], (xR - u) / CosDeg(30), 2e-4);
  EXPECT_NEAR(t.Angle[K - 4], -30, 1e-3);
  // Mirrored about the ridge at x 4: the same distance from the ridge as the side +1 end.
  EXPECT_NEAR(u - 4, 4 - t.X1[K - 7], 2e-4);
}

}  // namespace
}  // namespace vovida
