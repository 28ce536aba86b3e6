#include "geometry/quad_rows.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/base_lines.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class QuadRowsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CurrentOverlay = 3;
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
  }

  struct RowLine {
    float x1, y1, x2, y2;
    int32_t kind, state;
    bool operator==(const RowLine&) const = default;
  };
  static RowLine Line(int64_t r) {
    const auto& t = ElementTable;
    return {t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], t.Kind[r], t.State[r]};
  }

  // The outline (0,0) (4,0) (4,-1) (0,-1), appended; returns its first row. Its sides run
  // P (0,-1) -> Q (4,-1) -> R (4,0) -> S (0,0) -> P.
  static int64_t Outline(double d = 3) {
    AppendQuadRows(0, 0, 4, 0, 4, -1, 0, -1, 145, d, 0);
    return ElementTable.Count - 3;
  }
  static void Rewrite(int64_t n, double d = 3) { RewriteQuadRows(n, 0, 0, 4, 0, 4, -1, 0, -1, 145, d); }

  // Fills a segment list window with points and ends it.
  static void List(int first, const std::vector<std::pair<float, float>>& points) {
    int e = first;
    for (auto [x, y] : points) {
      SegmentList.X1[e] = x;
      SegmentList.Y1[e] = y;
      ++e;
    }
    SegmentList.X1[e] = SegmentListEnd;
  }

  // The kink rows hanging on the anchor row, in chain order.
  static std::vector<int64_t> Kinks(int64_t anchor) {
    std::vector<int64_t> rows;
    for (int64_t r = ElementTable.Param[anchor]; r > 0 && rows.size() < 20; r = ElementTable.Param[r]) rows.push_back(r);
    return rows;
  }
};

TEST_F(QuadRowsTest, EitherCornerOrderGivesTheSameRows) {
  AppendQuadRows(0, 0, 1, 0, 1, -1, 0, -1, 145, 3, 0);
  const int64_t a = ElementTable.Count - 3;
  AppendQuadRows(0, -1, 1, -1, 1, 0, 0, 0, 145, 3, 0);
  const int64_t b = ElementTable.Count - 3;
  ASSERT_EQ(b, a + 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Line(a + i), Line(b + i)) << i;
    EXPECT_EQ(ElementTable.Kind[a + i], 145 + i);
    EXPECT_EQ(ElementTable.State[a + i], 1);
    EXPECT_EQ(ElementTable.Code[a + i] % 10, i < 3 ? 0 : 1);  // the last side closes with code -1
  }
  // The first side is P -> Q along the bottom, the third the top.
  EXPECT_EQ(ElementTable.Y1[a], -1);
  EXPECT_EQ(ElementTable.Y2[a], -1);
  EXPECT_EQ(ElementTable.Y1[a + 2], 0);
}

TEST_F(QuadRowsTest, EveryOutlineRowIsShownEvenADegenerateSide) {
  AppendQuadRows(0, 0, 1, 0, 1, 0, 0, -1, 145, 3, 0);  // corners 2 and 3 coincide
  for (int64_t r = ElementTable.Count - 3; r <= ElementTable.Count; ++r) EXPECT_EQ(ElementTable.State[r], 1) << r;
}

TEST_F(QuadRowsTest, AnyOtherModeAppendsNothing) {
  const int32_t count = ElementTable.Count;
  AppendQuadRows(0, 0, 1, 0, 1, -1, 0, -1, 145, 3, 1);
  EXPECT_EQ(ElementTable.Count, count);
}

TEST_F(QuadRowsTest, RewriteBuildsKinkRowsAndReusesFreedOnesInChainOrder) {
  auto& t = ElementTable;
  const int64_t n = Outline();
  List(3, {{4.2f, -0.8f}, {4.3f, -0.5f}, {4.2f, -0.2f}});
  Rewrite(n);
  // The second side runs to the first kink point; three kink rows lead on to R.
  EXPECT_FLOAT_EQ(t.X2[n + 1], 4.2f);
  const std::vector<int64_t> first = Kinks(n + 2);
  ASSERT_EQ(first.size(), 3u);
  for (const int64_t k : first) {
    EXPECT_EQ(t.Kind[k] + k, n);
    EXPECT_EQ(t.State[k], 1);
  }
  EXPECT_EQ(Line(first[2]).x1, 4);  // the last piece ends at R (4, 0), stored left to right
  EXPECT_EQ(Line(first[2]).y1, 0);
  EXPECT_EQ(SegmentList.X1[3], SegmentListEnd);
  EXPECT_EQ(SegmentList.X1[13], SegmentListEnd);

  // Two points now: two of the three rows come back in chain order, the third stays freed.
  const int32_t count = t.Count;
  const int32_t undo = UndoChangeCount;
  List(3, {{4.5f, -0.5f}, {4.4f, -0.3f}});
  Rewrite(n);
  EXPECT_EQ(t.Count, count);
  const std::vector<int64_t> second = Kinks(n + 2);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0], first[0]);
  EXPECT_EQ(second[1], first[1]);
  EXPECT_EQ(t.State[first[2]], StateDeleted);
  EXPECT_EQ(t.State[second[0]], 1);
  EXPECT_FLOAT_EQ(t.X1[second[0]], 4.4f);  // the piece (4.5,-0.5)-(4.4,-0.3), stored left to right
  EXPECT_FLOAT_EQ(t.X2[second[1]], 4.4f);  // the piece (4.4,-0.3)-(4,0)
  EXPECT_EQ(t.Owner[second[1]], 1);        // its points were exchanged
  EXPECT_EQ(t.Owner[second[0]], 1);
  // The freed rows were saved for undo before they changed.
  bool saved = false;
  for (int32_t e = undo + 1; e <= UndoChangeCount; ++e) saved |= UndoChangeList[e] == first[2];
  EXPECT_TRUE(saved);
}

TEST_F(QuadRowsTest, FourthSideKinksEndAtP) {
  auto& t = ElementTable;
  const int64_t n = Outline();
  List(13, {{-0.3f, -0.5f}});
  Rewrite(n);
  const std::vector<int64_t> kinks = Kinks(n + 3);
  ASSERT_EQ(kinks.size(), 1u);
  EXPECT_TRUE(Kinks(n + 2).empty());
  // S (0,0) -> (-0.3,-0.5), then on to P (0,-1).
  EXPECT_FLOAT_EQ(t.X1[n + 3], -0.3f);
  EXPECT_EQ(Line(kinks[0]), (RowLine{-0.3f, -0.5f, 0, -1, static_cast<int32_t>(n - kinks[0]), 1}));
}

TEST_F(QuadRowsTest, AtMostEightPiecesPerSide) {
  const int64_t n = Outline();
  std::vector<std::pair<float, float>> points;
  for (int i = 0; i < 9; ++i) points.push_back({4.1f + 0.01f * i, -0.9f + 0.1f * i});
  List(3, points);
  Rewrite(n);
  const std::vector<int64_t> kinks = Kinks(n + 2);
  ASSERT_EQ(kinks.size(), 8u);
  // The eighth piece ends at the ninth point; nothing runs on from there to R.
  EXPECT_FLOAT_EQ(ElementTable.X2[kinks[7]], 4.18f);
}

TEST_F(QuadRowsTest, AListStartingAtACornerHasNoKinkRows) {
  auto& t = ElementTable;
  for (const auto& corner : {std::pair<float, float>{4, 0}, std::pair<float, float>{4.00005f, -1}}) {
    const int64_t n = Outline();
    List(3, {corner, {4.3f, -0.5f}});
    Rewrite(n);
    EXPECT_TRUE(Kinks(n + 2).empty());
    EXPECT_NEAR(t.X2[n + 1], corner.first, 1e-6);  // the side still runs to the listed point
  }
}

TEST_F(QuadRowsTest, OutlineMarked101KeepsItsKinkRows) {
  auto& t = ElementTable;
  const int64_t n = Outline();
  List(3, {{4.2f, -0.5f}});
  Rewrite(n);
  const std::vector<int64_t> kinks = Kinks(n + 2);
  ASSERT_EQ(kinks.size(), 1u);
  const RowLine kink = Line(kinks[0]);
  t.Param[n + 2] = 101;
  t.Param[n + 3] = 101;
  List(3, {{4.4f, -0.5f}});
  RewriteQuadRows(n, 0, 0, 5, 0, 5, -1, 0, -1, 145, 3);  // moved corners
  EXPECT_EQ(t.X1[n], 0);
  EXPECT_EQ(t.X2[n], 5);  // the four rows are rewritten
  EXPECT_EQ(t.Param[n + 2], 101);
  EXPECT_EQ(Line(kinks[0]), kink);
  EXPECT_FLOAT_EQ(SegmentList.X1[3], 4.4f);  // and the list is left for the next call
}

TEST_F(QuadRowsTest, RefStaysWhenTheDigitArgumentKeepsTheSubCode) {
  auto& t = ElementTable;
  const int64_t n = Outline(3);
  t.Ref[n] = 77;
  Rewrite(n, 3);
  EXPECT_EQ(t.Ref[n], 77);
  EXPECT_EQ(t.SubCode[n], 3);
  Rewrite(n, 1203);
  EXPECT_EQ(t.Ref[n], 21);
  EXPECT_EQ(t.SubCode[n], 3);
}

// When no kink row can be appended (no overlay to append to), the last row of the table, here the
// outline's fourth side, is not taken over as a kink row.
TEST_F(QuadRowsTest, KinkRowsThatCannotBeAppendedTakeOverNoRow) {
  auto& t = ElementTable;
  const int64_t n = Outline();
  const RowLine fourth = Line(n + 3);
  CurrentOverlay = 0;
  List(3, {{4.2f, -0.8f}});
  Rewrite(n);
  EXPECT_EQ(t.Count, n + 3);
  EXPECT_TRUE(Kinks(n + 2).empty());
  EXPECT_EQ(t.Kind[n + 3], fourth.kind);
  EXPECT_EQ(t.Param[n + 3], 0);
}

TEST_F(QuadRowsTest, RowsAndLinksOutsideTheTableAreLeftAlone) {
  auto& t = ElementTable;
  const int32_t undo = UndoChangeCount;
  RewriteQuadRows(t.Capacity - 2, 0, 0, 4, 0, 4, -1, 0, -1, 145, 3);
  RewriteQuadRows(0, 0, 0, 4, 0, 4, -1, 0, -1, 145, 3);
  EXPECT_EQ(UndoChangeCount, undo);
  const int64_t n = Outline();
  t.Param[n + 2] = t.Capacity + 5;
  t.Param[n + 3] = -3;
  Rewrite(n);
  EXPECT_EQ(t.Param[n + 2], 0);
  EXPECT_EQ(t.Param[n + 3], 0);
}

}  // namespace
}  // namespace vovida
