// The tilted rail in a wall element view: one piece per height band between the wall's members,
// ending under a sloped member where one crosses the position.
#include "editing/tilted_rail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/view_definitions.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"
#include "walls/element_members.h"

namespace vovida {
namespace {

struct Piece {
  double left, right, bottom, topLeft, topRight;  // x and heights
};

class TiltedRailTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  int32_t wall = 0;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 5;
    // The wall 0..6 long, 2.6 high: its outline first (bottom, right, top, left), then two rails
    // (lower sides 1.2 and 2.5 high) with the rail top 1.3 where the upper band starts.
    wall = Row(0, 0, 6, 0, 145, 145);
    Row(6, 0, 6, -2.6, 146, 146);
    Row(0, -2.6, 6, -2.6, 147, 147);
    Row(0, -2.6, 0, 0, 148, 148);
    Row(0, -1.2, 6, -1.2, 147, 147);
    Row(0, -1.3, 6, -1.3, 145, 145);
    Row(0, -2.5, 6, -2.5, 147, 147);
    Checkpoint();
    NewRecordMark = wall;
  }
  int32_t Row(double x1, double y1, double x2, double y2, int32_t kind, float z1) {
    EditStepOps(x1, y1, x2, y2, 0, kind, 0, 0);
    t.Z1[t.Count] = z1;
    return t.Count;
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  // The pieces appended from row first on (four member rows each; drawing rows skipped).
  std::vector<Piece> PiecesFrom(int32_t first) const {
    std::vector<Piece> out;
    for (int32_t r = first; r + 3 <= t.Count; ++r) {
      if (t.Kind[r] != 145 || t.Kind[r + 1] != 146 || t.Kind[r + 2] != 147 || t.Kind[r + 3] != 148) continue;
      out.push_back({t.X1[r], t.X1[r + 2], -t.Y1[r + 3], -t.Y1[r + 1],
                     -t.Y2[r + 1]});
      r += 3;
    }
    return out;
  }
  static void ExpectPieces(const std::vector<Piece>& got, const std::vector<Piece>& want, const char* name) {
    ASSERT_EQ(got.size(), want.size()) << name;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].left, want[i].left, 1e-4) << name << " piece " << i;
      EXPECT_NEAR(got[i].right, want[i].right, 1e-4) << name << " piece " << i;
      EXPECT_NEAR(got[i].bottom, want[i].bottom, 1e-4) << name << " piece " << i;
      EXPECT_NEAR(got[i].topLeft, want[i].topLeft, 1e-4) << name << " piece " << i;
      EXPECT_NEAR(got[i].topRight, want[i].topRight, 1e-4) << name << " piece " << i;
    }
  }
};

TEST_F(TiltedRailTest, OnePiecePerBandBetweenTheRails) {
  const int32_t first = t.Count + 1;
  BuildTiltedRail(2, -0.5f, 2.1f, -0.4f, 0);
  EXPECT_EQ(WallHeightListA[1], 0);
  EXPECT_FLOAT_EQ(WallHeightListA[2], 1.3f);
  EXPECT_EQ(WallHeightListA[3], 1000);
  EXPECT_FLOAT_EQ(WallHeightListB[1], 1.2f);
  EXPECT_FLOAT_EQ(WallHeightListB[2], 2.5f);
  ExpectPieces(PiecesFrom(first), {{2, 2.1, 0, 1.2, 1.2}, {2, 2.1, 1.3, 2.5, 2.5}}, "two bands");
  EXPECT_EQ(t.Param[first], 170);
  EXPECT_FLOAT_EQ(t.Z2[first], 0.5f) << "base height less the lower corner";
  EXPECT_FLOAT_EQ(t.Z2[first + 2], 0.4f);
  ASSERT_EQ(ElementMembersRequests.size(), 1u);
  EXPECT_EQ(ElementMembersRequests[0].Arg14, 0);
}

TEST_F(TiltedRailTest, UnderASlopedMemberThePieceFollowsTheSlope) {
  // A sloped member rising from 2.0 at x 0 to 2.6 at x 6: at x 1 it is 2.1 high, over 0.1 it rises 0.01.
  const int32_t slope = Row(0, -2.0, 6, -2.6, 147, 147);
  Checkpoint();
  OpArg14 = 7;
  const int32_t first = t.Count + 1;
  BuildTiltedRail(1, 0, 1.1f, -0.2f, 0);
  EXPECT_EQ(WallRailPicks[1], slope);
  ExpectPieces(PiecesFrom(first), {{1, 1.1, 0, 1.2, 1.2}, {1, 1.1, 1.3, 2.1, 2.11}}, "sloped top");
  EXPECT_EQ(OpArg14, 7) << "restored after the members' update";
  // The sloped piece has its two marks: one side's height and the length of the top along the member.
  int32_t marks = 0;
  for (int32_t r = first; r <= t.Count; ++r)
    if (t.Kind[r] == 227 || t.Kind[r] == 228) ++marks;
  EXPECT_EQ(marks, 2);
}

TEST_F(TiltedRailTest, APositionOutsideTheWallAppendsNothing) {
  struct Case {
    float x, w;
    bool pieces;
  };
  for (const Case& c : {Case{-0.2f, 0.1f, false}, Case{-0.05f, 0.1f, true}, Case{5.95f, 0.1f, false},
                        Case{5.91f, 0.1f, true}}) {
    const int32_t count = t.Count;
    BuildTiltedRail(c.x, 0, c.x + c.w, -0.1f, 0);
    EXPECT_EQ(t.Count > count, c.pieces) << c.x;
    Checkpoint();
  }
}

TEST_F(TiltedRailTest, AViewWithoutMemberRowsIsLeftAlone) {
  CurrentOverlay = 6;
  const int32_t count = t.Count;
  BuildTiltedRail(1, 0, 1.1f, -0.2f, 0);
  EXPECT_EQ(t.Count, count);
  EXPECT_TRUE(ElementMembersRequests.empty());
}

}  // namespace
}  // namespace vovida
