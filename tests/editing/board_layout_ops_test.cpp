// The face operations of the board and batten layout: joints around openings (15), full-height
// gaps (16), free stretches between wall elements (18), the cross-section designation (22) and
// the combining of plate pieces on a real face with an opening (17, 23).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "editing/face_ops.h"
#include "geometry/element_face_ops.h"
#include "geometry/element_surfaces.h"
#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/board_layout_settings.h"
#include "state/command_state.h"
#include "state/customer_profiles.h"
#include "state/element_polygon.h"
#include "state/project_state.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class BoardJointTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ActiveCovering = 3;
    BoardLayoutSettings(1, 3) = 0.6f;   // board width
    BoardLayoutSettings(6, 3) = 2.5f;   // board length
    BoardLayoutSettings(13, 3) = 0;     // long board: the board length
  }
  struct Open {
    float start, end, lower, upper;
    int32_t cls;
  };
  // The opening list from 17001 and the registers of one call; returns the joint.
  static float Joint(const std::vector<Open>& list, float a, float p, float r, int rule0, int rule1, float u = 100,
                     float minPiece = 0, float minGap = 0) {
    int32_t e = 17000;
    for (const Open& o : list) {
      ++e;
      PointBuffer.X[e] = o.start, PointBuffer.Code[e] = o.end;
      PointBuffer.Y[e] = o.lower, PointBuffer.Attr1[e] = o.upper;
      EdgeList.Index[e] = o.cls;
    }
    OpArg1 = a, OpArg2 = p, OpArg3 = r, OpArg4 = static_cast<float>(e), OpArg5 = static_cast<float>(rule0),
    OpArg6 = static_cast<float>(rule1), OpArg7 = 0, OpArg8 = 0.05f, OpArg9 = 0, OpArg10 = minGap, OpArg11 = 0,
    OpArg12 = u, OpArg13 = minPiece, OpArg14 = 1;
    FaceOps(15);
    return OpArg1;
  }
};

TEST_F(BoardJointTest, JointsMoveToOpeningsAndGapsByTheirRules) {
  struct Case {
    const char* what;
    std::vector<Open> list;
    float a, p, r;
    int rule0, rule1;
    float joint, start;
    int cuts;
  };
  const std::vector<Case> cases = {
      {"no opening", {}, 2.5f, 0, 2.5f, 3, 3, 2.5f, 0, 0},
      {"touching within the tolerance is no overlap", {{2.50005f, 3, 0, 1, 0}}, 2.5f, 0, 2.5f, 4, 4, 2.5f, 0, 0},
      {"rule 3: joint at the opening's end", {{1, 2, 0.5f, 1.5f, 0}}, 2.5f, 0, 2.5f, 3, 3, 2, 0, 0},
      {"rule 3: inside the opening nothing", {{1, 3, 0.5f, 1.5f, 0}}, 2.5f, 0, 2.5f, 3, 3, 2.5f, 0, 0},
      {"rule 4: joint at the opening's start", {{1, 3, 0.5f, 1.5f, 0}}, 2.5f, 0, 2.5f, 4, 4, 1, 0, 0},
      {"rule 4: joint beyond the opening goes to its end", {{2.4f, 3, 0.5f, 1.5f, 0}}, 4.9f, 2.5f, 2.5f, 4, 4, 3, 2.5f, 0},
      {"rule 2: half a board back", {{2, 4, 0.5f, 1.5f, 0}}, 4.5f, 2, 2.5f, 2, 2, 3.25f, 2, 0},
      {"gap ahead pulls the end back", {{1.5f, 1.6f, 0, 3, 2}}, 2.5f, 0, 2.5f, 0, 0, 1.5f, 0, 0},
      {"board starting in a gap moves behind it", {{-0.1f, 0.2f, 0, 3, 2}}, 2.5f, 0, 2.5f, 0, 0, 2.7f, 0.2f, 0},
      {"rule 5 on the first board: long board", {{1, 2, 0.5f, 1.5f, 0}}, 2.5f, 0, 2.5f, 5, 5, 2.5f, 0, 1},
  };
  for (const Case& c : cases) {
    PointBuffer.X[17100] = -1;
    WorkLong9 = 0;
    EXPECT_NEAR(Joint(c.list, c.a, c.p, c.r, c.rule0, c.rule1), c.joint, 1e-4) << c.what;
    EXPECT_NEAR(OpArg2, c.start, 1e-4) << c.what;
    EXPECT_EQ(OpArg7, c.cuts) << c.what;
  }
  // Rule 4, a joint inside the opening that would leave a piece shorter than the least piece: the
  // joint goes to the opening's end, with a cut the row's offset above the opening's lower edge.
  EXPECT_NEAR(Joint({{2.4f, 6, 0.5f, 1.5f, 0}}, 4.9f, 2.5f, 2.5f, 4, 4, 100, 3), 6, 1e-5);
  EXPECT_EQ(OpArg7, 1);
  EXPECT_NEAR(PointBuffer.X[17100], 0.55, 1e-5);
  EXPECT_NEAR(Joint({{2.4f, 6, 0.5f, 1.5f, 0}}, 4.9f, 2.5f, 2.5f, 4, 4, 100, 2), 4.9f, 1e-5);  // long enough
  EXPECT_EQ(OpArg7, 0);
}

TEST_F(BoardJointTest, AJointAtAnOpeningEdgeMakesTheNextBoardAHalfBoard) {
  BoardLayoutHalfBoardStart = 1;
  WorkLong9 = 0;
  EXPECT_NEAR(Joint({{1, 2, 0.5f, 1.5f, 0}}, 2.5f, 0, 2.5f, 3, 3), 2, 1e-5);
  EXPECT_EQ(WorkLong9, 1);
  // The next board (from the opening's end, a full length proposed) is a half board.
  EXPECT_NEAR(Joint({}, 4.5f, 2, 2.5f, 3, 3), 3.25f, 1e-5);
  EXPECT_EQ(WorkLong9, 0);
  // Without the box the request is not made.
  BoardLayoutHalfBoardStart = 0;
  Joint({{1, 2, 0.5f, 1.5f, 0}}, 2.5f, 0, 2.5f, 3, 3);
  EXPECT_EQ(WorkLong9, 0);
}

TEST_F(BoardJointTest, AJointBeyondTheFurthestPositionIsPulledBack) {
  EXPECT_NEAR(Joint({}, 2.5f, 0, 2.5f, 3, 3, 1.8f), 1.8f, 1e-5);
  EXPECT_NEAR(Joint({}, 1.8005f, 0, 2.5f, 3, 3, 1.8f), 1.8005f, 1e-5);  // within 0.001 it stays
}

TEST_F(BoardJointTest, ClassOneOpeningsGiveTheirCutHeights) {
  // An opening high above the row: three heights; a low one: two.
  EXPECT_NEAR(Joint({{1, 3, 1.5f, 2.5f, 1}}, 3.5f, 1.2f, 2.5f, 4, 4), 3, 1e-5);
  EXPECT_EQ(OpArg7, 3);
  EXPECT_NEAR(PointBuffer.X[17100], 0.55, 1e-5);
  EXPECT_NEAR(PointBuffer.X[17101], 1.55, 1e-5);
  EXPECT_NEAR(PointBuffer.X[17102], 2.45, 1e-5);
  Joint({{1, 3, 0.2f, 1.5f, 1}}, 3.5f, 1.2f, 2.5f, 4, 4);
  EXPECT_EQ(OpArg7, 2);
  EXPECT_NEAR(PointBuffer.X[17100], 0.25, 1e-5);
  EXPECT_NEAR(PointBuffer.X[17101], 1.45, 1e-5);
}

class LayoutGapsTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
  }
  // A member head pair 145/146 with its two further rows, the head from (x, y1) to (x, y2).
  int32_t Member(float x, float y1, float y2, float width, int32_t param = 170) {
    EditStepOps(x, y1, x, y2, 0, 145, 0, 0);
    const int32_t h = t.Count;
    EditStepOps(x, y1, x, y2, 0, 146, 0, 0);
    t.Param[h + 1] = param;
    EditStepOps(x + width, y1, x + width, y2, 0, 147, 0, 0);
    EditStepOps(x + width, y1, x + width, y2, 0, 148, 0, 0);
    return h;
  }
};

TEST_F(LayoutGapsTest, TallMembersOfCoveringTenLeaveFullHeightGaps) {
  ActiveCovering = 10;
  Member(1, 0, -3, 0.1f);      // tall and wide enough
  Member(3, 0, -3, 0.05f);     // too narrow
  Member(5, -1.5f, -3, 0.1f);  // too short across the band
  Member(7, 0, -3, 0.1f, 60);  // not a rail-type member pair
  PointBuffer.X[1] = 0, PointBuffer.Y[1] = 0;
  OpArg1 = 4, OpArg2 = 0, OpArg3 = 3, OpArg4 = 1, OpArg5 = 0;
  FaceOps(16);
  ASSERT_EQ(OpArg1, 5);
  EXPECT_NEAR(PointBuffer.Attr3[5], 1, 1e-5);
  EXPECT_NEAR(PointBuffer.Attr2[5], 1.1, 1e-5);
  EXPECT_EQ(EdgeList.Index[5], 2);
}

TEST_F(LayoutGapsTest, FreeStretchesLieBetweenUprightWallElements) {
  const auto& o = OverlayTable;
  // No element: the whole range at entry 3001.
  OpCode = 0, OpArg1 = 6;
  FaceOps(18);
  EXPECT_EQ(OpCode, 3001);
  EXPECT_NEAR(PointBuffer.Y[3001], 0, 1e-6);
  EXPECT_NEAR(PointBuffer.Z[3001], 6, 1e-6);
  ASSERT_NE(o.MemberChainTail[2], 0);
  // Two elements inside split it; an element over its end shortens the last part.
  Member(2, 0, -3, 0.2f);
  Member(4, 0, -3, 0.2f);
  Member(5.9f, 0, -3, 0.3f);
  OpCode = 0, OpArg1 = 6;
  FaceOps(18);
  ASSERT_EQ(OpCode, 3003);
  const float want[3][2] = {{0, 2}, {2.2f, 4}, {4.2f, 5.9f}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(PointBuffer.Y[3001 + i], want[i][0], 1e-4) << i;
    EXPECT_NEAR(PointBuffer.Z[3001 + i], want[i][1], 1e-4) << i;
  }
}

class SectionDesignationTest : public test::ProgramTest {
 protected:
  static void Row(int r, float a, float b, int16_t c1, int16_t c2, const char* name, float value) {
    auto& p = CustomerProfileTable;
    p.SizeA[r] = a, p.SizeB[r] = b, p.Code1[r] = c1, p.Code2[r] = c2, p.Name[r] = name, p.ProfileKey[r] = name;
    p.Value[r] = value, p.Turned[r] = 1, p.SectionName[r] = std::string("S ") + name;
    CustomerProfileCount = static_cast<int16_t>(std::max<int>(CustomerProfileCount, r));
  }
  static void Ask(float a, float b, float kind) {
    OpArg1 = a, OpArg2 = b, OpArg4 = kind, OpArg3 = -1;
    OpText = "old";
    FaceOps(22);
  }
};

TEST_F(SectionDesignationTest, FlatBarsAndCustomerRows) {
  struct Case {
    float a, b;
    int result;
    const char* text;
  };
  const Case cases[] = {
      {0.2f, 0.008f, 30, "Bl 200x8.0"}, {0.008f, 0.2f, 30, "Bl 200x8.0"}, {0.2f, 0.03f, 30, "Bl 200x30"},
      {0.0125f, 0.2f, 0, ""},           {1.6f, 0.1f, 0, ""},              {1.2f, 1.1f, 0, ""},
  };
  for (const Case& c : cases) {
    Ask(c.a, c.b, 0);
    EXPECT_EQ(OpArg3, c.result) << c.a << " x " << c.b;
    EXPECT_EQ(OpText, c.text) << c.a << " x " << c.b;
  }
  EXPECT_EQ(OpText2, "50x30x4.0");
  // Rows from the largest sizes down; a row limited to other kinds is passed over.
  Row(1, 300, 100, 0, 0, "big", 1);
  Row(2, 200, 8, 5, 6, "only 5 and 6", 2);
  Row(3, 200, 8, 0, 0, "any", 3);
  Row(4, 100, 50, 0, 0, "small", 4);
  Ask(0.2f, 0.008f, 7);
  EXPECT_EQ(OpArg3, 1);
  EXPECT_EQ(OpText, "any");
  EXPECT_EQ(OpArg6, 3);
  EXPECT_EQ(OpArg4, 3);
  EXPECT_EQ(OpArg5, 1);
  EXPECT_EQ(OpText3, "S any");
  Ask(0.2f, 0.008f, 6);
  EXPECT_EQ(OpText, "only 5 and 6");
  // Sizes between two rows: the search ends at the first row below them, the flat bar stays.
  Ask(0.25f, 0.01f, 0);
  EXPECT_EQ(OpArg3, 30);
  EXPECT_EQ(OpArg4, 0);
}

// Plate pieces on a wall face 7 x 3 with a window: plates 3 long and 1.25 wide laid in rows from
// the top, the column at the right end cut to 1 wide.
class PlatePiecesTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  int32_t face = 0;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    PlanMode = 20;
    ActiveCovering = 2;
    BoardLayoutSettings(1, 2) = 1.25f;
    BoardLayoutSettings(6, 2) = 3;
    SectionDirX = 1, SectionDirY = 0, SectionDirZ = 0;
    RefPointX = 0, RefPointY = 0, RefPointZ = 1;
    SectionOriginX = SectionOriginY = SectionOriginZ = 0;
    // The wall face with the window x 6.2..6.8, y -0.5..-1.
    Fill({{{0, 0}, {7, 0}, {7, -3}, {0, -3}}, {{6.2f, -0.5f}, {6.2f, -1}, {6.8f, -1}, {6.8f, -0.5f}}});
    Frame();
    OpCode = 1;
    OpArg1 = 1, OpArg2 = 117, OpArg3 = 0, OpArg5 = 10, OpArg7 = 1, OpArg8 = 5;
    OpPoint1X = 1, OpPoint1Y = 0, OpPoint1Z = 0, OpPoint2X = 0, OpPoint2Y = 0, OpPoint2Z = 1;
    OpPoint3X = OpPoint3Y = OpPoint3Z = 0;
    UpdateElementSurfaces();
    face = static_cast<int32_t>(OpArg1);
    const float rows[3][2] = {{0, -1.25f}, {-1.25f, -2.5f}, {-2.5f, -3}};
    const float cols[3][2] = {{0, 3}, {3, 6}, {6, 7}};
    for (const auto& r : rows)
      for (const auto& c : cols) Strip(c[0], c[1], r[0], r[1]);
    WorkLong10 = t.Count + 1;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  static void Frame() {
    OpPoint4X = 1, OpPoint4Y = 0, OpPoint4Z = 0;
    OpPoint5X = 0, OpPoint5Y = 0, OpPoint5Z = 1;
  }
  static void Fill(const std::vector<std::vector<std::pair<float, float>>>& contours) {
    ElementPolygonCount = 0;
    ElementPolygonFlag = 0;
    ElementPolygon = ElementPolygonColumns{};
    ElementPolygon.Ensure(64);
    for (const auto& c : contours) {
      for (const auto& [x, y] : c) {
        const auto i = static_cast<size_t>(++ElementPolygonCount);
        ElementPolygon.X[i] = x, ElementPolygon.Y[i] = y, ElementPolygon.Z[i] = 0;
      }
      ElementPolygon.Flag2[static_cast<size_t>(++ElementPolygonFlag)] = ElementPolygonCount;
    }
  }
  void Strip(float x1, float x2, float y1, float y2) {
    const float pts[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    auto put = [](int32_t slot, const float* v, int32_t state) {
      PointBuffer.X[slot] = v[0], PointBuffer.Y[slot] = v[1], PointBuffer.Z[slot] = 0;
      EdgeList.State[slot] = state, EdgeList.Flags[slot] = 0;
    };
    put(1200, pts[3], -3);
    for (int32_t i = 0; i < 4; ++i) put(1201 + i, pts[i], 1);
    put(1205, pts[0], -3);
    PointCursor4 = 5;
    Frame();
    OpCode = 4, OpArg1 = static_cast<float>(face), OpArg7 = 0, OpArg12 = 0, OpFlag1 = OpFlag2 = OpFlag3 = 0;
    UpdateElementSurfaces();
  }
  // The live plates of the face: their extents in the face's plane and their contour counts.
  struct Plate {
    float x1, x2, y1, y2;
    int contours;
  };
  std::vector<Plate> Plates() {
    std::vector<Plate> out;
    for (int32_t r = face + 1; r <= t.Count; ++r) {
      if (t.Kind[r] != 279 || t.Owner[r] != face || t.SubCode[r] == StateDeleted) continue;
      Frame();
      OpCode = 1, OpArg1 = static_cast<float>(r), OpArg7 = 1;
      ElementFaceOps();
      Plate p{1e9f, -1e9f, 1e9f, -1e9f, std::max<int>(ElementPolygonFlag, 1)};
      for (int i = 1; i <= ElementPolygonCount; ++i) {
        const float x = ElementPolygon.X[static_cast<size_t>(i)], y = ElementPolygon.Y[static_cast<size_t>(i)];
        p.x1 = std::min(p.x1, x), p.x2 = std::max(p.x2, x), p.y1 = std::min(p.y1, y), p.y2 = std::max(p.y2, y);
      }
      out.push_back(p);
    }
    return out;
  }
  static bool Has(const std::vector<Plate>& plates, float x1, float x2, float y1, float y2, int contours = 1) {
    return std::any_of(plates.begin(), plates.end(), [&](const Plate& p) {
      return std::fabs(p.x1 - x1) < 1e-4 && std::fabs(p.x2 - x2) < 1e-4 && std::fabs(p.y1 - y1) < 1e-4 &&
             std::fabs(p.y2 - y2) < 1e-4 && p.contours == contours;
    });
  }
};

TEST_F(PlatePiecesTest, SmallPiecesMergeWhileTheyFitOnePlateAndAreLaidAgain) {
  auto before = Plates();
  ASSERT_EQ(before.size(), 9u);
  ASSERT_TRUE(Has(before, 6, 7, -1.25f, 0, 2));  // the piece with the window
  OpArg1 = 0, OpArg2 = 0, OpArg4 = static_cast<float>(face);
  FaceOps(23);
  const auto after = Plates();
  // The pieces are taken newest first: the lowest piece of the right column absorbs the one above
  // it (1.75 long, it still fits a plate 3 long); the piece with the window would make it 3 long,
  // more than fits, and stays as it was, window and all. The full plates were not taken.
  EXPECT_EQ(after.size(), 8u);
  EXPECT_TRUE(Has(after, 6, 7, -3, -1.25f));
  EXPECT_TRUE(Has(after, 6, 7, -1.25f, 0, 2));
  EXPECT_FALSE(Has(after, 6, 7, -3, -2.5f));
  EXPECT_TRUE(Has(after, 0, 3, -1.25f, 0));
  EXPECT_TRUE(Has(after, 0, 3, -3, -2.5f));
  // The piece list for the caller: its states and the copy 3,100 entries higher.
  ASSERT_EQ(PointBuffer.Count, 5);
  int merged = 0, absorbed = 0;
  for (int32_t i = 1; i <= 5; ++i) {
    merged += EdgeList.State[i] == 2, absorbed += EdgeList.State[i] == 0;
    EXPECT_EQ(EdgeList.State[i + 3100], EdgeList.State[i]);
  }
  EXPECT_EQ(merged, 1);
  EXPECT_EQ(absorbed, 1);
  // One undo step takes it all back.
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(Plates().size(), 9u);
  EXPECT_TRUE(Has(Plates(), 6, 7, -3, -2.5f));
}

TEST_F(PlatePiecesTest, NarrowStripsAcrossTheLayoutMergeOnlyAcrossTheJoint) {
  auto newPlates = [&](int32_t from) {
    int n = 0;
    for (int32_t r = from + 1; r <= t.Count; ++r) n += t.Kind[r] == 279 && t.Owner[r] == face;
    return n;
  };
  OpArg1 = 0, OpArg2 = 0, OpArg4 = static_cast<float>(face), OpArg11 = 0;
  // A joint of 2 cm across: the strips of the lowest row touch, so they stay apart.
  BoardLayoutSettings(3, 2) = 2;
  int32_t from = t.Count;
  FaceOps(17);
  EXPECT_EQ(newPlates(from), 0);
  EXPECT_EQ(Plates().size(), 9u);
  // Without a joint the three strips (0.5 high, narrower than half a plate) merge and are laid
  // again along x in plate lengths; the rows of full height are not taken.
  BoardLayoutSettings(3, 2) = 0;
  from = t.Count;
  OpArg1 = 0, OpArg2 = 0, OpArg4 = static_cast<float>(face), OpArg11 = 0;
  FaceOps(17);
  EXPECT_EQ(newPlates(from), 3);
  const auto plates = Plates();
  EXPECT_EQ(plates.size(), 9u);
  EXPECT_TRUE(Has(plates, 0, 3, -3, -2.5f));
  EXPECT_TRUE(Has(plates, 3, 6, -3, -2.5f));
  EXPECT_TRUE(Has(plates, 6, 7, -3, -2.5f));
  // A layout direction across x is not this operation's.
  from = t.Count;
  OpArg1 = 90, OpArg4 = static_cast<float>(face);
  FaceOps(17);
  EXPECT_EQ(newPlates(from), 0);
}

}  // namespace
}  // namespace vovida
