#include "geometry/member_parts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/member_block.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

class MemberPartsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    head = test::BuildMember({0, 0, 0, 5, 0, 0, 0.1, 0.2, 70, 2, 0, true});
    tail = head + 7;
  }

  // Appends a sub-row of the given code behind the chain tail.
  int32_t Sub(int32_t subCode, int32_t state = 1) {
    auto& t = ElementTable;
    const int32_t r = ++t.Count;
    t.Kind[r] = head - r;
    t.SubCode[r] = subCode;
    t.State[r] = state;
    t.Owner[r] = 0;
    t.Link[r] = tail;
    t.Owner[tail] = r;
    tail = r;
    return r;
  }

  // The polygon of n points into the OutlineBuffer with its normal.
  static void Polygon(int n, double nx = 0, double ny = 0, double nz = 1) {
    for (int k = 1; k <= n; ++k) {
      const double a = 2 * M_PI * (k - 1) / n;
      OutlineBuffer.X[k] = static_cast<float>(std::cos(a));
      OutlineBuffer.Y[k] = static_cast<float>(std::sin(a));
      OutlineBuffer.Z[k] = 0;
    }
    OutlineBuffer.X[1000] = static_cast<float>(nx);
    OutlineBuffer.Y[1000] = static_cast<float>(ny);
    OutlineBuffer.Z[1000] = static_cast<float>(nz);
    PointBuffer.Count = n;
  }

  int32_t head = 0, tail = 0;
};

TEST_F(MemberPartsTest, EmptyChainAndHeadsWithoutAxisRow) {
  int32_t t = 123;
  PartListCount = 5;
  CollectMemberParts(head, 10, 0, t);
  EXPECT_EQ(t, 123);
  EXPECT_EQ(PartListCount, 0);
  EXPECT_EQ(SpareRowCount, 0);
  EXPECT_EQ(PathRowListEnd, 100000);
  // Mode 1 with the seventh edge row as tail starts the chain there.
  Polygon(3);
  int32_t faceTail = head + 7;
  CollectMemberParts(head, 1, 0, faceTail);
  const int32_t first = ElementTable.Owner[head + 7];
  EXPECT_EQ(ElementTable.Link[first], head + 7);
  EXPECT_EQ(faceTail, first + 1);  // a triangle takes two rows
  EXPECT_EQ(ElementTable.Link[faceTail], first);
  EXPECT_TRUE(BelongsToMember(faceTail, head));

  // A member without an axis row, and a head below 7 in mode 10, give empty lists.
  const int32_t plain = test::BuildMember({0, 1, 0, 5, 1, 0, 0.1, 0.2, 70, 2, 0, false});
  t = 9;
  CollectMemberParts(plain, 11, 0, t);
  EXPECT_EQ(t, 9);
  EXPECT_EQ(PartListCount, 0);
  CollectMemberParts(5, 10, 0, t);
  EXPECT_EQ(t, 9);
}

TEST_F(MemberPartsTest, CollectingModesSortTheChain) {
  const int32_t cut = Sub(25);
  const int32_t deletedCut = Sub(26, StateDeleted);
  const int32_t face = Sub(20);
  const int32_t path = Sub(29);
  const int32_t deletedPath = Sub(29, StateDeleted);
  const int32_t hint = Sub(30);
  int32_t t = 0;
  SpareRowsUsed = 3;
  CollectMemberParts(head, 10, 0, t);
  EXPECT_EQ(t, hint);
  ASSERT_EQ(PartListCount, 1);
  EXPECT_EQ(ElementTable.Mark[1], cut);
  ASSERT_EQ(SpareRowCount, 2);
  EXPECT_EQ(ElementTable.Mark[2001], face);
  EXPECT_EQ(ElementTable.Mark[2002], hint);
  EXPECT_EQ(SpareRowsUsed, 0);
  ASSERT_EQ(PathRowListEnd, 100001);
  EXPECT_EQ(EdgeList.Flags[100001], path);

  CollectMemberParts(head, 11, 0, t);
  ASSERT_EQ(PartListCount, 2);
  EXPECT_EQ(ElementTable.Mark[2], deletedCut);
  ASSERT_EQ(SpareRowCount, 4);  // path points go to the spare list in mode 11
  EXPECT_EQ(ElementTable.Mark[2002], path);
  EXPECT_EQ(ElementTable.Mark[2003], deletedPath);
}

TEST_F(MemberPartsTest, ChainEndsWhereARowLeavesTheMember) {
  Sub(25);
  const int32_t stray = Sub(25);
  ElementTable.Kind[stray] = 0;  // no longer leads back to the head
  Sub(25);
  int32_t t = 0;
  CollectMemberParts(head, 10, 0, t);
  EXPECT_EQ(PartListCount, 1);
  EXPECT_EQ(t, stray - 1);
}

TEST_F(MemberPartsTest, FaceRowsOfPolygons) {
  struct Case {
    int points;
    int32_t codes[4];
  };
  const Case cases[] = {{3, {20, 21}}, {4, {20, 22}}, {5, {20, 0, 21}}, {6, {20, 0, 22}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    SetUp();
    Polygon(c.points, 0, 0, -1);
    const int32_t before = ElementTable.Count;
    int32_t t = head + 7;
    CollectMemberParts(head, 1, 0, t);
    const int rows = (c.points + 1) / 2;
    EXPECT_EQ(ElementTable.Count, before + rows);
    for (int i = 0; i < rows; ++i) {
      const int32_t r = before + 1 + i;
      EXPECT_EQ(ElementTable.SubCode[r], c.codes[i]);
      EXPECT_EQ(ElementTable.Kind[r], head - r);
      EXPECT_EQ(ElementTable.State[r], 1);
    }
    // The normal (0, 0, -1).
    EXPECT_EQ(ElementTable.Angle[before + 1], 0);
    EXPECT_EQ(ElementTable.Param[before + 1], 0);
    EXPECT_EQ(ElementTable.Ref[before + 1], -10000);
    EXPECT_FLOAT_EQ(ElementTable.X1[before + 1], 1);
    EXPECT_FLOAT_EQ(ElementTable.X1[before + 2], OutlineBuffer.X[3]);
  }
}

TEST_F(MemberPartsTest, FarthestPointNumber) {
  // Six points on a circle: point 4 lies farthest from point 1.
  Polygon(6);
  OutlineBuffer.X[5] = -3;  // now point 5 is farthest
  int32_t t = head + 7;
  const int32_t first = ElementTable.Count + 1;
  CollectMemberParts(head, 1, 0, t);
  EXPECT_EQ(ElementTable.Code[first], 5);
  EXPECT_EQ(ElementTable.Code[first + 1], 0);  // points 3, 4
  EXPECT_EQ(ElementTable.Code[first + 2], 1);  // begins with point 5

  OpArg10 = -1111;
  const int32_t next = ElementTable.Count + 1;
  CollectMemberParts(head, 1, 0, t);
  EXPECT_EQ(ElementTable.Code[next], 117);
  // Four points or fewer: 0.
  OpArg10 = 0;
  Polygon(4);
  const int32_t quad = ElementTable.Count + 1;
  CollectMemberParts(head, 1, 0, t);
  EXPECT_EQ(ElementTable.Code[quad], 0);
}

TEST_F(MemberPartsTest, RebuildReusesTheRowsOfOldFaces) {
  Polygon(6);
  int32_t t = head + 7;
  CollectMemberParts(head, 1, 0, t);
  const int32_t count = ElementTable.Count;
  // The old faces become the spare list; a smaller face reuses their first rows in place.
  int32_t t2 = 0;
  CollectMemberParts(head, 10, 0, t2);
  ASSERT_EQ(SpareRowCount, 3);
  Polygon(4);
  CollectMemberParts(head, 1, 0, t2);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(ElementTable.SubCode[count - 2], 20);
  EXPECT_EQ(ElementTable.SubCode[count - 1], 22);
  EXPECT_EQ(SpareRowsUsed, 2);
  // A larger face appends only what the spare list lacks.
  Polygon(8);
  CollectMemberParts(head, 1, 0, t2);
  EXPECT_EQ(ElementTable.Count, count + 3);
  EXPECT_EQ(ElementTable.Owner[count], count + 1);
}

TEST_F(MemberPartsTest, FacesTooSmallOrTooLargeAreNotWritten) {
  const int32_t count = ElementTable.Count;
  int32_t t = head + 7;
  Polygon(3);
  PointBuffer.Count = 2;
  CollectMemberParts(head, 1, 0, t);
  PointBuffer.Count = 1000;  // would reach the normal's entry
  CollectMemberParts(head, 1, 0, t);
  CollectMemberParts(-1, 1, 0, t);
  EXPECT_EQ(ElementTable.Count, count);
}

}  // namespace
}  // namespace vovida
