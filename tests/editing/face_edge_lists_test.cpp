// The board and polygon edge lists of the face operations 8 and 9: the board's edges collected,
// both lists split at their crossings, and the pieces inside the other outline marked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "base/param_block.h"
#include "editing/face_ops.h"
#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using Seg = std::tuple<double, double, double, double>;

class FaceEdgeListsTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  int32_t head = 0;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    // The board 0..4 x 0..4: head row (kind 118 after a kind-272 row) and its four edges.
    EditStepOps(0, 0, 1, 0, 0, 1, 0, 0);
    t.Kind[t.Count] = 272;
    EditStepOps(0, 0, 0.5, 0, 0, 118, 0, 0);
    head = t.Count;
    for (const Seg& s : {Seg{0, 0, 4, 0}, Seg{4, 0, 4, 4}, Seg{4, 4, 0, 4}, Seg{0, 4, 0, 0}}) {
      EditStepOps(std::get<0>(s), std::get<1>(s), std::get<2>(s), std::get<3>(s), 0, 118, 0, 0);
      t.Owner[t.Count] = head;
    }
    EditStepOps(1, 1, 1.00005, 1, 0, 118, 0, 0);  // too short to be an edge
    t.Owner[t.Count] = head;
  }
  // Rounded segments with the points of each in a fixed order.
  static Seg Key(double x1, double y1, double x2, double y2) {
    auto r = [](double v) { return std::round(v * 1000) / 1000; };
    if (std::make_pair(r(x2), r(y2)) < std::make_pair(r(x1), r(y1))) std::swap(x1, x2), std::swap(y1, y2);
    return {r(x1), r(y1), r(x2), r(y2)};
  }
  static std::set<Seg> Marked(int32_t first, int32_t last) {
    std::set<Seg> out;
    const auto& b = PointBuffer;
    for (int32_t e = first; e <= last; ++e)
      if (EdgeList.State[e] == 1) out.insert(Key(b.X[e], b.Y[e], b.Code[e], b.Attr1[e]));
    return out;
  }
  static void Polygon(const std::vector<Seg>& edges) {
    auto& b = PointBuffer;
    int32_t e = 2000;
    for (const Seg& s : edges) {
      ++e;
      b.X[e] = b.Attr3[e] = static_cast<float>(std::get<0>(s));
      b.Y[e] = b.Attr4[e] = static_cast<float>(std::get<1>(s));
      b.Code[e] = b.Attr2[e] = static_cast<float>(std::get<2>(s));
      b.Attr1[e] = b.Attr5[e] = static_cast<float>(std::get<3>(s));
    }
    PointCursor1 = PointCursor2 = static_cast<int32_t>(edges.size());
  }
};

TEST_F(FaceEdgeListsTest, TheBoardsEdgesAreCollectedOnlyForABoardHead) {
  OpCode = static_cast<float>(head);
  FaceOps(8);
  EXPECT_EQ(PointBuffer.Count, 4);
  EXPECT_EQ(PointCursor3, 4);
  OpCode = static_cast<float>(head + 1);  // an edge row, not a head
  FaceOps(8);
  EXPECT_EQ(PointBuffer.Count, 0);
  EXPECT_EQ(PointCursor3, 0);
}

TEST_F(FaceEdgeListsTest, BothOutlinesAreSplitAtTheirCrossingsAndThePiecesInsideMarked) {
  OpCode = static_cast<float>(head);
  FaceOps(8);
  // The polygon 2..6 x 1..3 crosses the board's right edge twice.
  Polygon({{2, 1, 6, 1}, {6, 1, 6, 3}, {6, 3, 2, 3}, {2, 3, 2, 1}});
  FaceOps(9);
  EXPECT_EQ(PointBuffer.Count, 6) << "the right edge in three pieces";
  EXPECT_EQ(PointCursor1, 6) << "the lower and upper polygon edges in two pieces each";
  EXPECT_EQ(Marked(1, PointBuffer.Count), (std::set<Seg>{Key(4, 1, 4, 3)}));
  EXPECT_EQ(Marked(2001, 2000 + PointCursor1),
            (std::set<Seg>{Key(2, 1, 4, 1), Key(2, 3, 4, 3), Key(2, 1, 2, 3)}));
}

TEST_F(FaceEdgeListsTest, AnEdgeEndingOnTheOtherOutlineIsNotSplitThere) {
  OpCode = static_cast<float>(head);
  FaceOps(8);
  // A triangle whose corner (4, 2) touches the right edge from outside.
  Polygon({{4, 2, 6, 1}, {6, 1, 6, 3}, {6, 3, 4, 2}});
  FaceOps(9);
  EXPECT_EQ(PointCursor1, 3) << "the polygon's edges end at the touching point";
  EXPECT_TRUE(Marked(2001, 2000 + PointCursor1).empty());
}

}  // namespace
}  // namespace vovida
