#include "geometry/outline_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/element_table.h"
#include "base/param_block.h"
#include "model/record_chains.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class OutlineListTest : public test::ProgramTest {
 protected:
  static constexpr int32_t Holder = 50;  // the record that owns the outline
  static constexpr int32_t Overlay = 2;

  void SetUp() override {
    ProgramTest::SetUp();
    OverlayTable.MemberChainHead[Overlay] = 1000;
  }

  // An outline row (kind 117) from (x1, y1, z1) to (x2, y2, z2), followed by row next.
  static void Row(int64_t n, float x1, float y1, float x2, float y2, int32_t next, float z1 = 0, float z2 = 0) {
    auto& t = ElementTable;
    t.X1[n] = x1, t.Y1[n] = y1, t.Z1[n] = z1, t.X2[n] = x2, t.Y2[n] = y2, t.Z2[n] = z2;
    t.Kind[n] = 117, t.Owner[n] = Holder, t.State[n] = 1, t.Param[n] = next, t.SubCode[n] = 0;
  }

  static void Collect(int32_t first, int reverseFirst = 0) {
    OpCode = 1;
    OpArg1 = static_cast<float>(first);
    OpArg2 = 117;
    OpArg3 = 0;
    OpArg4 = 0;
    OpArg5 = Overlay;
    OpArg6 = static_cast<float>(reverseFirst);
    OpArg7 = Holder;
    CollectOutlineRecordList();
  }

  struct Pt {
    float x, y;
  };
  static std::vector<Pt> Points() {
    std::vector<Pt> p;
    for (int k = 1; k <= FaceCount; ++k) p.push_back({RoofFaceValues.A[k], RoofFaceValues.B[k]});
    return p;
  }

  // The returned polygon is closed by a copy of point 1, runs clockwise (y up), and entry k of the
  // row list is the row of the edge from point k - 1 (point FaceCount for k = 1) to point k, each
  // row exactly once.
  static void ExpectConsistent(std::vector<int32_t> rows) {
    const int f = FaceCount;
    ASSERT_EQ(f, static_cast<int>(rows.size()));
    EXPECT_EQ(RoofFaceValues.A[f + 1], RoofFaceValues.A[1]);
    EXPECT_EQ(RoofFaceValues.B[f + 1], RoofFaceValues.B[1]);
    double area2 = 0;
    for (int k = 1; k <= f; ++k) {
      const int j = k == f ? 1 : k + 1;
      area2 += RoofFaceValues.A[k] * RoofFaceValues.B[j] - RoofFaceValues.A[j] * RoofFaceValues.B[k];
    }
    EXPECT_LT(area2, 0) << "not clockwise";
    std::vector<int32_t> seen;
    const auto& t = ElementTable;
    for (int k = 1; k <= f; ++k) {
      const int prev = k == 1 ? f : k - 1;
      const int32_t r = SurfaceIndex[k];
      seen.push_back(r);
      auto near = [](float a, float b) { return std::fabs(a - b) < 0.006; };
      const bool forward = near(t.X1[r], RoofFaceValues.A[prev]) && near(t.Y1[r], RoofFaceValues.B[prev]) &&
                           near(t.X2[r], RoofFaceValues.A[k]) && near(t.Y2[r], RoofFaceValues.B[k]);
      const bool backward = near(t.X2[r], RoofFaceValues.A[prev]) && near(t.Y2[r], RoofFaceValues.B[prev]) &&
                            near(t.X1[r], RoofFaceValues.A[k]) && near(t.Y1[r], RoofFaceValues.B[k]);
      EXPECT_TRUE(forward || backward) << "entry " << k << " row " << r;
    }
    std::sort(seen.begin(), seen.end());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(seen, rows);
  }
};

TEST_F(OutlineListTest, ClockwiseSquare) {
  Row(101, 0, 0, 0, 1, 102);
  Row(102, 0, 1, 1, 1, 103);
  Row(103, 1, 1, 1, 0, 104);
  Row(104, 1, 0, 0, 0, 0);
  Collect(101);
  ASSERT_EQ(FaceCount, 4);
  const std::vector<Pt> p = Points();
  EXPECT_EQ(p[0].x, 0);
  EXPECT_EQ(p[0].y, 0);
  EXPECT_EQ(p[1].y, 1);
  EXPECT_EQ(p[2].x, 1);
  EXPECT_EQ(SurfaceIndex[1], 104);
  EXPECT_EQ(SurfaceIndex[2], 101);
  EXPECT_EQ(SurfaceIndex[4], 103);
  ExpectConsistent({101, 102, 103, 104});
}

TEST_F(OutlineListTest, CounterClockwiseSquareComesBackClockwiseWithEveryRowOnce) {
  Row(101, 0, 0, 1, 0, 102);
  Row(102, 1, 0, 1, 1, 103);
  Row(103, 1, 1, 0, 1, 104);
  Row(104, 0, 1, 0, 0, 0);
  Collect(101);
  ASSERT_EQ(FaceCount, 4);
  ExpectConsistent({101, 102, 103, 104});
  EXPECT_EQ(SurfaceIndex[1], 104);  // the closing edge
  EXPECT_EQ(SurfaceIndex[2], 103);
  EXPECT_EQ(SurfaceIndex[4], 101);
}

TEST_F(OutlineListTest, PentagonInEitherSenseAndWithRowsInMixedDirections) {
  const float xs[] = {0, 0, 2, 3, 2};
  const float ys[] = {0, 2, 3, 1, 0};
  for (int sense : {1, -1}) {
    for (int flips = 0; flips < 32; flips += 7) {
      SCOPED_TRACE(testing::Message() << "sense " << sense << " flips " << flips);
      for (int i = 0; i < 5; ++i) {
        const int a = sense > 0 ? i : (5 - i) % 5;
        const int b = sense > 0 ? (i + 1) % 5 : (4 - i + 5) % 5;
        const bool flip = (flips >> i) & 1;
        Row(201 + i, xs[flip ? b : a], ys[flip ? b : a], xs[flip ? a : b], ys[flip ? a : b], i < 4 ? 202 + i : 0);
      }
      Collect(201);
      ASSERT_EQ(FaceCount, 5);
      ExpectConsistent({201, 202, 203, 204, 205});
    }
  }
}

TEST_F(OutlineListTest, SecondRowAtTheFirstPointOfTheFirstTurnsThePathRound) {
  Row(101, 0, 1, 1, 1, 102);  // top edge
  Row(102, 0, 0, 0, 1, 103);  // meets the top edge at its first point
  Row(103, 0, 0, 1, 0, 104);
  Row(104, 1, 0, 1, 1, 0);
  Collect(101);
  ASSERT_EQ(FaceCount, 4);
  ExpectConsistent({101, 102, 103, 104});
  // Taking the first row the other way round gives the same outline.
  Collect(101, 1);
  ASSERT_EQ(FaceCount, 4);
  ExpectConsistent({101, 102, 103, 104});
}

TEST_F(OutlineListTest, PointsCarryTheHeightsOfTheirRowEnds) {
  Row(101, 0, 0, 0, 1, 102, 5, 6);
  Row(102, 0, 1, 1, 1, 103, 6, 7);
  Row(103, 1, 0, 1, 1, 104, 8, 7);  // stored backwards: its first point ends the path here
  Row(104, 1, 0, 0, 0, 0, 8, 5);
  Collect(101);
  ASSERT_EQ(FaceCount, 4);
  EXPECT_EQ(RoofFaceValues.C[1], 5);
  EXPECT_EQ(RoofFaceValues.C[2], 6);
  EXPECT_EQ(RoofFaceValues.C[3], 7);
  EXPECT_EQ(RoofFaceValues.C[4], 8);
  EXPECT_EQ(RoofFaceValues.C[5], 5);
}

TEST_F(OutlineListTest, JoinToleranceIsFiveThousandths) {
  for (float gap : {0.004f, 0.006f}) {
    Row(101, 0, 0, 0, 1, 102);
    Row(102, 0, 1 + gap, 1, 1, 103);
    Row(103, 1, 1, 1, 0, 104);
    Row(104, 1, 0, 0, 0, 0);
    Collect(101);
    EXPECT_EQ(FaceCount, gap < 0.005f ? 4 : 0) << gap;
  }
}

TEST_F(OutlineListTest, WalkEndsAtARowThatDoesNotBelong) {
  auto square = [] {
    Row(101, 0, 0, 0, 1, 102);
    Row(102, 0, 1, 1, 1, 103);
    Row(103, 1, 1, 1, 0, 104);
    Row(104, 1, 0, 0, 0, 0);
  };
  auto& t = ElementTable;
  struct Case {
    const char* what;
    void (*spoil)();
  };
  const Case cases[] = {
      {"open chain", [] { ElementTable.Param[103] = 0; }},
      {"row of another owner", [] { ElementTable.Owner[104] = Holder + 1; }},
      {"row of another kind", [] { ElementTable.Kind[104] = 118; }},
      {"deleted row", [] { ElementTable.State[104] = -3; }},
      {"hidden row", [] { ElementTable.State[104] = 0; }},
      {"row of length 0.0001", [] {
         ElementTable.X2[103] = 1, ElementTable.Y2[103] = 0.9999f;
       }},
      {"row above the newest of the member chain", [] { OverlayTable.MemberChainHead[Overlay] = 103; }},
      {"link outside the table", [] { ElementTable.Param[103] = ElementTable.Capacity + 10; }},
      {"negative link", [] { ElementTable.Param[103] = -104; }},
  };
  for (const Case& c : cases) {
    square();
    OverlayTable.MemberChainHead[Overlay] = 1000;
    c.spoil();
    FaceCount = 9;
    Collect(101);
    EXPECT_EQ(FaceCount, 0) << c.what;
  }
  square();
  Collect(t.Capacity + 1);
  EXPECT_EQ(FaceCount, 0);
  square();
  OpCode = 1, OpArg1 = 101, OpArg2 = 117, OpArg3 = 0, OpArg4 = 0, OpArg6 = 0, OpArg7 = Holder;
  OpArg5 = 501;  // an overlay outside the table holds no rows
  CollectOutlineRecordList();
  EXPECT_EQ(FaceCount, 0);
}

TEST_F(OutlineListTest, OwnerAndSubCodeFilters) {
  Row(101, 0, 0, 0, 1, 102);
  Row(102, 0, 1, 1, 1, 103);
  Row(103, 1, 1, 1, 0, 104);
  Row(104, 1, 0, 0, 0, 0);
  for (int64_t r = 101; r <= 104; ++r) ElementTable.SubCode[r] = 7;
  OpCode = 1, OpArg1 = 101, OpArg2 = 117, OpArg3 = Holder, OpArg4 = 7, OpArg5 = Overlay, OpArg6 = 0,
  OpArg7 = Holder;
  CollectOutlineRecordList();
  EXPECT_EQ(FaceCount, 4);
  ElementTable.SubCode[103] = 8;
  CollectOutlineRecordList();
  EXPECT_EQ(FaceCount, 0);
  OpArg4 = 0;
  OpArg3 = Holder + 1;
  CollectOutlineRecordList();
  EXPECT_EQ(FaceCount, 0);
}

TEST_F(OutlineListTest, RegistersAreLeftAsTheyWereAndOtherCodesDoNothing) {
  Row(101, 0, 0, 0, 1, 102);
  Row(102, 0, 1, 1, 1, 103);
  Row(103, 1, 1, 0, 0, 0);
  Collect(101);
  EXPECT_EQ(FaceCount, 3);
  ExpectConsistent({101, 102, 103});
  EXPECT_EQ(OpCode, 1);
  EXPECT_EQ(OpArg1, 101);
  EXPECT_EQ(OpArg7, Holder);
  OpCode = 2;
  FaceCount = 9;
  CollectOutlineRecordList();
  EXPECT_EQ(FaceCount, 9);
}

TEST_F(OutlineListTest, ARingOfLinksEndsWithinThePointList) {
  Row(101, 0, 0, 0, 1, 102);
  Row(102, 0, 1, 1, 1, 103);
  Row(103, 1, 1, 0, 0, 101);  // links back to the first row
  Collect(101);
  EXPECT_GE(FaceCount, 0);
  EXPECT_LT(FaceCount, static_cast<int>(RoofFaceValues.A.size()));
}

}  // namespace
}  // namespace vovida
