#include "geometry/base_lines.h"

#include <cstdint>

#include "model/element_table.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class BaseLinesTest : public test::ProgramTest {
 protected:
  static constexpr int64_t N = 40;  // head row of the block

  static void SetLine(int64_t n, float x1, float y1, float x2, float y2) {
    auto& t = ElementTable;
    t.X1[n] = x1, t.Y1[n] = y1, t.X2[n] = x2, t.Y2[n] = y2;
  }

  // Base line (0,0)-(4,0), next row from its end (4,0) up, opposite face (0,0.2)-(4,0.2).
  static void WallBlock() {
    SetLine(N, 0, 0, 4, 0);
    SetLine(N + 1, 4, 0, 4, 0.2f);
    SetLine(N + 2, 0, 0.2f, 4, 0.2f);
    SetLine(N + 3, 0, 0, 0, 0.2f);
    ElementTable.Kind[N] = 145;
  }

  struct Result {
    float ax = -9, ay = -9, bx = -9, by = -9, cx = -9, cy = -9, dx = -9, dy = -9;
    int kind = -9;
    double thickness = -9;
    int code = -9;
  };
  static Result Read(int64_t n) {
    Result r;
    ReadElementBaseLines(n, r.ax, r.ay, r.bx, r.by, r.cx, r.cy, r.dx, r.dy, r.kind, r.thickness, r.code);
    return r;
  }
};

TEST_F(BaseLinesTest, BaseLineOrientedTowardsTheCornerWithTheNextRow) {
  WallBlock();
  Result r = Read(N);
  EXPECT_EQ(r.ax, 0);
  EXPECT_EQ(r.ay, 0);
  EXPECT_EQ(r.bx, 4);
  EXPECT_EQ(r.by, 0);
  EXPECT_EQ(r.cx, 4);
  EXPECT_FLOAT_EQ(r.cy, 0.2f);
  EXPECT_EQ(r.dx, 0);
  EXPECT_FLOAT_EQ(r.dy, 0.2f);
  EXPECT_NEAR(r.thickness, 0.2, 1e-7);
  EXPECT_EQ(r.kind, 145);
  // Segment list entries 1, 2, 11 and 12 are A, B, C and D.
  EXPECT_EQ(SegmentList.X1[2], 4);
  EXPECT_EQ(SegmentList.X1[11], 4);
  EXPECT_FLOAT_EQ(SegmentList.Y1[11], 0.2f);
  EXPECT_EQ(SegmentList.X1[12], 0);
  // The next row may also meet the base line with its second point.
  SetLine(N + 1, 4, 0.2f, 4, 0);
  r = Read(N);
  EXPECT_EQ(r.bx, 4);
  EXPECT_EQ(r.cx, 4);
}

TEST_F(BaseLinesTest, BaseLineStoredTheOtherWayRound) {
  WallBlock();
  SetLine(N, 4, 0, 0, 0);
  Result r = Read(N);
  EXPECT_EQ(r.ax, 0);
  EXPECT_EQ(r.bx, 4);
  // C now comes from the first point of the opposite line.
  EXPECT_EQ(r.cx, 0);
  EXPECT_FLOAT_EQ(r.cy, 0.2f);
  EXPECT_EQ(r.dx, 4);
  EXPECT_NEAR(r.thickness, 0.2, 1e-7);
}

TEST_F(BaseLinesTest, ZeroLengthBaseLineMeasuresAcrossX) {
  SetLine(N, 1, 1, 1, 1);
  SetLine(N + 1, 1, 1, 2, 2);
  SetLine(N + 2, 2, 3, 1.5f, 3);  // C is its second point, across from B
  const Result r = Read(N);
  EXPECT_NEAR(r.thickness, 0.5, 1e-12);
}

TEST_F(BaseLinesTest, ElementCode) {
  struct Case {
    int32_t ref, subCode, code;
  };
  const Case cases[] = {{21, 31, 1231}, {10, 0, 100}, {32, 3, 2303}, {15, 0, -4800}};  // 15: 1.5 rounds to 2
  WallBlock();
  for (const Case& c : cases) {
    ElementTable.Ref[N] = c.ref;
    ElementTable.SubCode[N] = c.subCode;
    EXPECT_EQ(Read(N).code, c.code) << c.ref << " " << c.subCode;
  }
}

TEST_F(BaseLinesTest, PointChainsFollowParamWhileTheRowsBelongToTheBlock) {
  WallBlock();
  auto& t = ElementTable;
  // First chain: N+4 (owner 0: first point), N+5 (owner set: second point), then a row of
  // another block ends it.
  t.Param[N + 2] = N + 4;
  t.Kind[N + 4] = -4, t.Owner[N + 4] = 0, t.Param[N + 4] = N + 5;
  SetLine(N + 4, 1, 2, 3, 4);
  t.Kind[N + 5] = -5, t.Owner[N + 5] = N, t.Param[N + 5] = N + 6;
  SetLine(N + 5, 5, 6, 7, 8);
  t.Kind[N + 6] = 1;
  SegmentList.Y1[14] = 77;
  Read(N);
  EXPECT_EQ(SegmentList.X1[3], 1);
  EXPECT_EQ(SegmentList.Y1[3], 2);
  EXPECT_EQ(SegmentList.X1[4], 7);
  EXPECT_EQ(SegmentList.Y1[4], 8);
  for (int e = 5; e <= 10; ++e) EXPECT_EQ(SegmentList.X1[e], SegmentListEnd) << e;
  // No second chain: all -1000, the y values left as they were.
  for (int e = 13; e <= 20; ++e) EXPECT_EQ(SegmentList.X1[e], SegmentListEnd) << e;
  EXPECT_EQ(SegmentList.Y1[14], 77);
}

TEST_F(BaseLinesTest, ChainLinksOutsideTheTableEndTheChain) {
  WallBlock();
  ElementTable.Param[N + 2] = ElementTable.Capacity + 5;
  ElementTable.Param[N + 3] = -N;
  SegmentList.X1[3] = 1;
  SegmentList.X1[13] = 1;
  Read(N);
  EXPECT_EQ(SegmentList.X1[3], SegmentListEnd);
  EXPECT_EQ(SegmentList.X1[13], SegmentListEnd);
}

TEST_F(BaseLinesTest, BlockOutsideTheTableChangesNothing) {
  SegmentList.X1[1] = 123;
  for (const int64_t n : {int64_t{0}, int64_t{-4}, int64_t{ElementTable.Capacity} - 2}) {
    const Result r = Read(n);
    EXPECT_EQ(r.ax, -9) << n;
    EXPECT_EQ(r.thickness, -9) << n;
    EXPECT_EQ(r.code, -9) << n;
  }
  EXPECT_EQ(SegmentList.X1[1], 123);
  // The last block that fits ends at the capacity.
  const Result r = Read(ElementTable.Capacity - 3);
  EXPECT_EQ(r.kind, 0);
}

}  // namespace
}  // namespace vovida
