// The eaves of a curved rafter: the piece of the curve from the new eaves point over the extension,
// the old end classified into the rafter end-cut codes, the new end cut the same way, and the
// eaves block of a curved rafter while the curve's outline cannot be read yet.
#include "roof/profile_support/eaves_members.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/profile_tools/eaves_tool.h"
#include "roof/roof_face_ops.h"
#include "profile_rafter_scene.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using Line = std::vector<CurvePoint>;

void ExpectLine(const Line& got, const Line& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_NEAR(got[k].x, want[k].x, 1e-6) << "point " << k;
    EXPECT_NEAR(got[k].y, want[k].y, 1e-6) << "point " << k;
  }
}

// An outline rising at 45 degrees (stored y grows downwards): (0, 0), (1, -1), (2, -2), then level.
const Line kOutline = {{0, 0}, {1, -1}, {2, -2}, {3, -2}};

class CurvedEavesTest : public test::ProgramTest {};

TEST_F(CurvedEavesTest, PieceFromTheFootOverTheExtension) {
  const double r = std::sqrt(0.5);  // 0.5 along the first segment
  struct Case {
    const char* what;
    CurvePoint eaves;
    double s;
    Line piece;
  } cases[] = {
      {"before the start: up to the old end", {-r, r}, 1.0, {{-r, r}, {0, 0}}},
      {"before the start, 0.004 off the curve", {-r + 0.004, r}, 1.0, {{-r + 0.002, r - 0.002}, {0, 0}}},
      {"on the curve, no extension", {0.5, -0.5}, 0, {{0.5, -0.5}}},
      {"over a bend, the end on a segment", {1.5, -1.5}, std::sqrt(0.5) + 0.5, {{1.5, -1.5}, {2, -2}, {2.5, -2}}},
      {"a remainder of 0.005 adds no point", {1.5, -1.5}, std::sqrt(0.5) + 0.005, {{1.5, -1.5}, {2, -2}}},
      {"0.02 off the curve", {0.5, -0.48}, 1.0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectLine(CurvedEavesPiece(kOutline, c.eaves, c.s), c.piece);
  }
}

// The existing end of a rafter rising at 30 degrees from its first point (0, 0), 0.2 deep.
TEST_F(CurvedEavesTest, OldEndClassifiedInTheEndCutCodes) {
  const double c = CosDeg(30), s = SinDeg(30);
  const CurvePoint first{0, 0}, second{c, -s};
  struct Case {
    const char* what;
    int32_t flag;
    CurvePoint next, after;
    RafterEavesCut cut;
  } cases[] = {
      {"level", 1, {0.3, 0}, {}, {2}},
      {"plumb", 1, {0, 0.23}, {}, {1}},
      {"square to the rafter", 1, {0.2 * s, 0.2 * c}, {}, {0}},
      {"oblique", 1, {0.1, 0.2}, {}, {5, static_cast<float>(30 - SegmentAngle(0.0, 0.0, 0.1, 0.2))}},
      {"plumb, then a level seat", 0, {0.15, 0.1}, {0, 0.1}, {4, 0.15f}},
      {"square, then a level seat", 0, {0.3, 0.1 * c}, {0.1 * s, 0.1 * c}, {3, static_cast<float>(0.3 - 0.1 * s)}},
      {"two oblique cuts", 0, {0.2, 0.2}, {0.05, 0.1},
       {6, 0, static_cast<float>(30 - SegmentAngle(0.0, 0.0, 0.05, 0.1)),
        static_cast<float>(30 - SegmentAngle(0.05, 0.1, 0.2, 0.2)), static_cast<float>(0.2 - (0.05 * s + 0.1 * c))}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CurvedRafterEnd e{first, second, k.next, k.after, k.flag, 0.2};
    const RafterEavesCut cut = ClassifyCurvedRafterEnd(e);
    EXPECT_EQ(cut.Kind, k.cut.Kind);
    EXPECT_NEAR(cut.Value, k.cut.Value, 1e-4);
    EXPECT_NEAR(cut.Angle1, k.cut.Angle1, 1e-4);
    EXPECT_NEAR(cut.Angle2, k.cut.Angle2, 1e-4);
    EXPECT_NEAR(cut.Length, k.cut.Length, 1e-4);
  }
}

// The new end of a piece rising at 30 degrees, 0.2 deep: the underside begins where the cut meets
// it; on side -1 the same cut mirrored.
TEST_F(CurvedEavesTest, NewEndUndersideBeginsAtTheCut) {
  const double c = CosDeg(30), s = SinDeg(30), t = std::tan(30 * Pi / 180);
  for (const int32_t side : {1, -1}) {
    SCOPED_TRACE(side);
    const double m = side;
    const Line top = {{0, 0}, {m * 2 * c, -2 * s}};
    // The underside, 0.2 below square to the slope, reaching back beyond the cut.
    const CurvePoint u0{m * (0.2 * s - 0.5 * c), 0.2 * c + 0.5 * s};
    const Line bottom = {u0, {u0.x + m * 2.5 * c, u0.y - 2.5 * s}};
    const double plumbY = 0.2 / c;  // the plumb line through the top corner meets the underside there
    struct Case {
      RafterEavesCut cut;
      Line want;
    } cases[] = {
        {{0}, {{m * 0.2 * s, 0.2 * c}, bottom[1]}},
        {{1}, {{0, plumbY}, bottom[1]}},
        {{4, 0.1f}, {{m * 0.1, 0}, {m * 0.1, plumbY - 0.1 * t}, bottom[1]}},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.cut.Kind);
      Line under = bottom;
      CutCurvedPieceEnd(top, under, k.cut, 0.2, side);
      ExpectLine(under, k.want);
    }
  }
}

// A curved rafter's eaves: the point is asked on the curve and its slope there, the block is
// built; while the roof-face operations cannot read the curve the piece keeps its straight outline
// and the request is kept.
TEST_F(CurvedEavesTest, BlockBuiltWhileTheCurveIsNotReadable) {
  test::ProfileRafterScene scene = test::BuildProfileRafterScene();
  auto& t = ElementTable;
  const int32_t R = scene.rafter;
  // The rafter marked curved, its outline ring standing after it.
  t.Param[R + 1] = CurvedRafterMarker;
  t.Z1[R + 2] = static_cast<float>(t.Count);
  ProfileTool = 16;
  SelectedIndex = -1;
  WallFlag = 0;
  CurrentRefRecord = scene.mark;
  CurrentOwnerRecord = R;
  CurrentOverlay = static_cast<int32_t>(t.Z1[scene.mark]);
  SetToolFlag(ToolFlagsA, 0, 16, 1);
  for (int i = 0; i <= 32; ++i) ProfileToolParams[static_cast<std::size_t>(i)] = 1000;
  WorkLong17 = 4712;
  ToolBatchRun = 1;
  RoofFaceOpRequests.clear();
  int32_t ev = 0, inp = 0;
  float a = ProfileBaseX, b = 0;
  EditRoofProfileEaves(ev, inp, a, b);
  ProfileToolParams[4] = 0.8f;
  ProfileToolParams[10] = 1000;
  WorkLong6 = 0;
  SelectedIndex = 4;
  EditRoofProfileEaves(ev, inp, a, b);
  const auto w = static_cast<int32_t>(std::lround(OpArg4));
  ASSERT_GT(w, R);
  EXPECT_EQ(SelectedIndex, 16);
  EXPECT_EQ(RoofFaceOpRequests, (std::vector<int32_t>{6, 7, 7, 4}));
  EXPECT_EQ(CurvedEavesRequests, std::vector<int32_t>{R});
  EXPECT_NE(t.Param[w + 5], CurvedRafterMarker);
  EXPECT_EQ(t.Owner[w + 9], w - 2);  // the member slots keep their link to the block's division row
}

}  // namespace
}  // namespace vovida
