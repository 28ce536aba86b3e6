// The face operations: point tests on a face outline, the face-cut tool (pick, polyline, cut,
// "Andere Fläche"), the outline clean-up and the small services.
#include "editing/face_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "editing/line_tool.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

struct Seg {
  double x1, y1, x2, y2;
};

class FaceOpsTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    ViewScale = 100;
    Checkpoint();
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }
  int32_t Row(double x1, double y1, double x2, double y2, int32_t kind, int32_t owner = 0) {
    EditStepOps(x1, y1, x2, y2, 0, kind, 0, 0);
    t.Owner[t.Count] = owner;
    return t.Count;
  }
  // The square 0..10 x 0..10 of kind 9 rows: bottom, right, top, left.
  int32_t Square() {
    const int32_t first = Row(0, 0, 10, 0, 9);
    Row(10, 0, 10, 10, 9);
    Row(10, 10, 0, 10, 9);
    Row(0, 10, 0, 0, 9);
    Checkpoint();
    return first;
  }
  // Picks row r with the pointer at plan point (px, py).
  static void Pick(int32_t r, double px, double py) {
    Mouse3DX = static_cast<float>(ScreenRefX + (px - ViewOriginX) * ViewScale);
    Mouse3DY = static_cast<float>(ScreenRefY + (py - ViewOriginY) * ViewScale);
    WindowMode = 47;
    WorkLong11 = WorkLong18 = 0;
    OpCode = static_cast<float>(r);
    OpArg3 = 1;
    FaceOps(2);
  }
  static Seg Segment(const Seg& s) {
    OpCode = static_cast<float>(s.x1), OpArg1 = static_cast<float>(s.y1);
    OpArg2 = static_cast<float>(s.x2), OpArg3 = static_cast<float>(s.y2);
    FaceOps(3);
    return {OpCode, OpArg1, OpArg2, OpArg3};
  }
  // The live rows from row `first` on, each with its lower point first, sorted.
  std::vector<Seg> Live(int32_t first) const {
    std::vector<Seg> out;
    for (int32_t r = first; r <= t.Count; ++r) {
      if (!IsLiveState(t.State[r])) continue;
      Seg s{t.X1[r], t.Y1[r], t.X2[r], t.Y2[r]};
      if (std::make_pair(s.x2, s.y2) < std::make_pair(s.x1, s.y1)) s = {s.x2, s.y2, s.x1, s.y1};
      out.push_back(s);
    }
    std::sort(out.begin(), out.end(), [](const Seg& a, const Seg& b) {
      return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
    });
    return out;
  }
  static void ExpectSegs(const std::vector<Seg>& got, std::vector<Seg> want, const std::string& name) {
    for (Seg& s : want)
      if (std::make_pair(s.x2, s.y2) < std::make_pair(s.x1, s.y1)) s = {s.x2, s.y2, s.x1, s.y1};
    std::sort(want.begin(), want.end(), [](const Seg& a, const Seg& b) {
      return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
    });
    ASSERT_EQ(got.size(), want.size()) << name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x1, want[i].x1, 1e-4) << name << " row " << i;
      EXPECT_NEAR(got[i].y1, want[i].y1, 1e-4) << name << " row " << i;
      EXPECT_NEAR(got[i].x2, want[i].x2, 1e-4) << name << " row " << i;
      EXPECT_NEAR(got[i].y2, want[i].y2, 1e-4) << name << " row " << i;
    }
  }
};

TEST_F(FaceOpsTest, PointOnTheOutlineAndOnOneEdge) {
  // A triangle with a sloped edge from (10, 0) to (0, 10).
  const int32_t first = Row(0, 0, 10, 0, 9);
  Row(10, 0, 0, 10, 9);
  Row(0, 10, 0, 0, 9);
  Pick(first, 0, 0);
  ASSERT_EQ(FaceCut.OutlineCount, 3);
  struct Case {
    double x, y;
    int32_t onOutline;
  };
  const double d = std::sqrt(0.5);
  // Off the sloped edge across its line: 0.0004 is on it, 0.0006 is not; off the horizontal edge the
  // box widened by 0.0001 decides.
  for (const Case& c : std::vector<Case>{{0, 0, 1}, {10, 0, 1}, {5 + 0.0004 * d, 5 + 0.0004 * d, 1},
                                         {5 + 0.0006 * d, 5 + 0.0006 * d, 0}, {5, 0.00009, 1}, {5, 0.0004, 0},
                                         {3, 3, 0}, {11, 0, 0}}) {
    OpArg5 = static_cast<float>(c.x), OpArg6 = static_cast<float>(c.y);
    FaceOps(4);
    EXPECT_EQ(OpArg7, c.onOutline) << c.x << "," << c.y;
  }
  // Edge k runs from outline point k - 1 to point k: a point of the bottom edge lies on exactly one.
  int32_t edges = 0;
  for (int32_t k = 2; k <= FaceCut.OutlineCount + 1; ++k) {
    OpArg5 = 5, OpArg6 = 0, OpArg8 = static_cast<float>(k);
    FaceOps(5);
    edges += OpArg7 == 1;
  }
  EXPECT_EQ(edges, 1);
}

TEST_F(FaceOpsTest, PickTakesTheWholeFaceAndStartsTheLineToolAtTheNearerEnd) {
  const int32_t first = Square();
  Pick(first, 9, 0.2);
  EXPECT_EQ(FaceCut.ActiveFaceRecord, first);
  EXPECT_EQ(FaceCut.Rows.size(), 5u);
  EXPECT_EQ(WindowMode, 2);
  EXPECT_EQ(CurrentTool, 716);
  EXPECT_FLOAT_EQ(SnapX, 10);
  EXPECT_FLOAT_EQ(SnapY, 0);
  EXPECT_EQ(HighlightCount, 4);
  EXPECT_TRUE(FaceCutPanel.OutlineMode);
  EXPECT_TRUE(FaceCutPanel.ModeLabelsShown);

  // A single line is no face; an element picked instead of a line is refused.
  const int32_t single = Row(20, 0, 25, 0, 9);
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Einzelne Linie");
  Pick(single, 20, 0);
  EXPECT_EQ(FaceCut.ActiveFaceRecord, first);
  WorkLong18 = first;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Element angeklickt");
  OpCode = static_cast<float>(first), OpArg3 = 1;
  FaceOps(2);
}

// Cuts of the square 0..10 by a polyline: the larger part stays (B on a tie), split rows are
// shortened to the polyline, the rows of the other part go.
TEST_F(FaceOpsTest, CutsKeepTheLargerPart) {
  struct Case {
    std::string name;
    std::vector<Seg> polyline;
    std::vector<Seg> rows;
  };
  const std::vector<Case> cases = {
      {"across two edges", {{3, 0, 3, 10}}, {{3, 0, 10, 0}, {10, 0, 10, 10}, {3, 10, 10, 10}, {3, 0, 3, 10}}},
      {"a corner cut off by two segments",
       {{3, 0, 3, 5}, {3, 5, 0, 5}},
       {{3, 0, 10, 0}, {10, 0, 10, 10}, {0, 10, 10, 10}, {0, 5, 0, 10}, {3, 0, 3, 5}, {0, 5, 3, 5}}},
      {"drawn from inside to the outline first", {{3, 5, 3, 0}, {3, 5, 0, 5}},
       {{3, 0, 10, 0}, {10, 0, 10, 10}, {0, 10, 10, 10}, {0, 5, 0, 10}, {3, 0, 3, 5}, {0, 5, 3, 5}}},
      {"through two vertices: whole rows go, B stays on the tie",
       {{0, 0, 10, 10}},
       {{0, 0, 0, 10}, {0, 10, 10, 10}, {0, 0, 10, 10}}},
      {"start on a vertex, end on an edge", {{0, 0, 10, 4}}, {{0, 0, 0, 10}, {0, 10, 10, 10}, {10, 4, 10, 10}, {0, 0, 10, 4}}},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    ViewScale = 100;
    Checkpoint();
    const int32_t first = Square();
    const auto before = test::TakeRows(1, t.Count);
    const int32_t countBefore = t.Count;
    Pick(first, 0, 0);
    for (const Seg& s : c.polyline) Segment(s);
    EXPECT_EQ(WindowMode, 47) << c.name;
    EXPECT_TRUE(FaceCutPanel.OtherPartShown) << c.name;
    ExpectSegs(Live(first), c.rows, c.name);
    if (c.name.find("tie") != std::string::npos) {
      EXPECT_EQ(FaceCut.Side, 1) << c.name;
    }
    // The cut is one undo step, taken back bit for bit.
    Checkpoint();
    Undo();
    EXPECT_EQ(t.Count, countBefore) << c.name;
    EXPECT_TRUE(test::BitIdentical(test::TakeRows(1, t.Count), before)) << c.name;
  }
}

TEST_F(FaceOpsTest, FirstVertexFlagsAndTheFirstSegmentReversal) {
  Pick(Square(), 0, 0);
  // A first segment from inside to the outline is turned round: the polyline starts on the outline.
  const Seg back = Segment({3, 5, 3, 0});
  EXPECT_FLOAT_EQ(back.x1, 3);
  EXPECT_FLOAT_EQ(back.y1, 0);
  EXPECT_FLOAT_EQ(back.y2, 5);
  EXPECT_FLOAT_EQ(SnapY, 5);
  // 0.0002 from the last point continues without reversal.
  const Seg on = Segment({3.0002, 5, 6, 5});
  EXPECT_FLOAT_EQ(on.x2, 6);
  EXPECT_EQ(FaceCut.PolylineCount, 3);
}

TEST_F(FaceOpsTest, SegmentsThatCutNothing) {
  const int32_t first = Square();
  Pick(first, 0, 0);
  const int32_t count = t.Count;
  // Neither end on the outline: the polyline stays empty.
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Linienanfang");
  Segment({2, 2, 4, 4});
  EXPECT_EQ(FaceCut.PolylineCount, 0);
  // Along an outline edge: only the polyline's start moves.
  Segment({2, 0, 6, 0});
  EXPECT_EQ(FaceCut.PolylineCount, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(FaceCut.PolylineX[1]), 6);
  // Too short to count.
  Segment({6, 0, 6.0005, 0});
  EXPECT_EQ(FaceCut.PolylineCount, 1);
  // Back to the point where it left the outline: nothing is divided.
  Segment({6, 0, 6, 5});
  Segment({6, 5, 6, 0});
  EXPECT_EQ(t.Count, count);
  for (int32_t r = first; r <= t.Count; ++r) EXPECT_TRUE(IsLiveState(t.State[r]));
}

TEST_F(FaceOpsTest, OtherPartSwapsTheKeptPartAndBack) {
  const int32_t first = Square();
  Pick(first, 0, 0);
  Segment({3, 0, 3, 10});
  const std::vector<Seg> right = {{3, 0, 10, 0}, {10, 0, 10, 10}, {3, 10, 10, 10}, {3, 0, 3, 10}};
  ExpectSegs(Live(first), right, "first choice");
  SwapFaceCutSide();
  ExpectSegs(Live(first), {{0, 0, 3, 0}, {0, 0, 0, 10}, {0, 10, 3, 10}, {3, 0, 3, 10}}, "other part");
  SwapFaceCutSide();
  ExpectSegs(Live(first), right, "back to the first choice");
}

TEST_F(FaceOpsTest, HoleModeHandsTheClosedPolylineOn) {
  Pick(Square(), 0, 0);
  ChooseFaceCutMode(false);
  Segment({2, 2, 4, 2});
  Segment({4, 2, 4, 4});
  EXPECT_EQ(FaceCut.PolylineCount, 3);
  Segment({4, 4, 2.0002, 2});
  EXPECT_FLOAT_EQ(OutlineBuffer.X[3], 4);
  EXPECT_FLOAT_EQ(OutlineBuffer.Y[3], 4);
  EXPECT_EQ(FaceCut.PolylineCount, 0);
}

TEST_F(FaceOpsTest, LineToolDrawsTheCutPolyline) {
  const int32_t first = Square();
  Pick(first, 0, 0);
  // Start at (3, 0) and draw 10 upwards (direction -90 runs along +y).
  const auto sx = static_cast<float>(ScreenRefX + (3 - ViewOriginX) * ViewScale);
  const auto sy = static_cast<float>(ScreenRefY + (0 - ViewOriginY) * ViewScale);
  HandleLineTool(10, sx, sy, 0, 0, 1, 0, 3, 0);
  ToolAngle = 0;
  InputValue = 10;
  DimensionValues[1] = -90;
  DimensionValues[0] = -90;
  HandleLineTool(13, 0, 0);
  ExpectSegs(Live(first), {{3, 0, 10, 0}, {10, 0, 10, 10}, {3, 10, 10, 10}, {3, 0, 3, 10}}, "line tool");
}

TEST_F(FaceOpsTest, DeleteRowEitherWayRound) {
  const int32_t first = Square();
  Pick(first, 0, 0);
  OpCode = 10, OpArg1 = 10, OpArg2 = 10, OpArg3 = 0;  // the right edge drawn downwards
  FaceOps(7);
  EXPECT_EQ(t.State[first + 1], StateDeleted);
  OpCode = 0, OpArg1 = 0.00005f, OpArg2 = 10, OpArg3 = 0;
  FaceOps(7);
  EXPECT_EQ(t.State[first], StateDeleted);
}

TEST_F(FaceOpsTest, MomentSumAndBoundingBox) {
  PointBuffer.Count = 3;
  const float xs[] = {0, 1, 2, 4}, ys[] = {0, 10, 20, 30};
  for (int b = 1; b <= 3; ++b) PointBuffer.X[b] = xs[b], PointBuffer.Y[b] = ys[b];
  OpCode = 5, OpArg1 = 1, OpArg2 = 4;  // loads at 1 and 4 lie on the bounds and are left out
  FaceOps(14);
  EXPECT_FLOAT_EQ(OpCode, 20 * 3);
  PointBuffer.Count = 0;
  OpCode = 5;
  FaceOps(14);
  EXPECT_FLOAT_EQ(OpCode, 0);

  // A board object: rows 255, 272 (Param 20), 272, then its outline rows owned by the first one.
  const int32_t h0 = Row(0, 0, 0, 0, 155);
  t.Kind[h0] = 255;
  const int32_t p = Row(0, 0, 0, 0, 172);
  t.Kind[p] = 272, t.Param[p] = 20;
  const int32_t p2 = Row(0, 0, 0, 0, 172);
  t.Kind[p2] = 272;
  const int32_t h = Row(1, 2, 5, 2, 118);
  t.Owner[h] = h;
  Row(5, 2, 5, 7, 118, h);
  Row(5, 7, 5, 7.00005, 118, h);  // too short to count
  Row(5, 7, 1, 2, 118, h);
  OpCode = static_cast<float>(h);
  FaceOps(13);
  EXPECT_FLOAT_EQ(t.X1[h - 3], 3);
  EXPECT_FLOAT_EQ(t.Y1[h - 3], -4.5f);
  EXPECT_FLOAT_EQ(t.Z1[h - 2], 4);
  EXPECT_FLOAT_EQ(t.Z2[h - 2], 5);
}

// The outline clean-up merges collinear overlapping rows and joins rows that continue each other.
TEST_F(FaceOpsTest, CleanUpMergesAndJoins) {
  struct Case {
    std::string name;
    std::vector<Seg> rows;
    std::vector<Seg> after;
  };
  const std::vector<Case> cases = {
      {"one inside the other", {{0, 0, 10, 0}, {2, 0, 5, 0}}, {{0, 0, 10, 0}}},
      {"partial overlap", {{0, 0, 6, 0}, {4, 0, 10, 0}}, {{0, 0, 10, 0}}},
      {"end to end", {{0, 0, 4, 0}, {4, 0, 10, 0}}, {{0, 0, 10, 0}}},
      {"overlap of exactly 0.001 stays", {{0, 0, 4, 0}, {3.999f, 0, 10, 0}}, {{0, 0, 4, 0}, {3.999f, 0, 10, 0}}},
      {"parallel apart stay", {{0, 0, 4, 0}, {4, 1, 10, 1}}, {{0, 0, 4, 0}, {4, 1, 10, 1}}},
      {"too short goes", {{0, 0, 4, 0}, {5, 5, 5.0005f, 5}}, {{0, 0, 4, 0}}},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    const int32_t first = t.Count + 1;
    for (const Seg& s : c.rows) Row(s.x1, s.y1, s.x2, s.y2, 9);
    OpCode = static_cast<float>(first);
    FaceOps(10);
    ExpectSegs(Live(first), c.after, c.name);
    const int32_t named = static_cast<int32_t>(OpArg1);
    EXPECT_TRUE(IsLiveState(t.State[named])) << c.name << ": OpArg1 names a live row";
  }
}

TEST_F(FaceOpsTest, CleanUpLeavesRowsOfGroupTwentyOneAndApartSlopes) {
  const int32_t a = Row(0, 0, 4, 0, 9);
  const int32_t b = Row(4, 0, 10, 0, 9);
  t.Ref[b] = 21;
  OpCode = static_cast<float>(a);
  FaceOps(10);
  EXPECT_TRUE(IsLiveState(t.State[a]));
  EXPECT_TRUE(IsLiveState(t.State[b]));
  EXPECT_FLOAT_EQ(t.X2[a], 4);

  // Two roof-face rows meeting end to end in the plan with different slopes stay apart.
  const int32_t r1 = Row(0, 5, 4, 5, 5, 7);
  t.Z1[r1] = 0, t.Z2[r1] = 1;
  const int32_t r2 = Row(4, 5, 10, 5, 5, 7);
  t.Z1[r2] = 1, t.Z2[r2] = 4;
  OpCode = static_cast<float>(r1);
  FaceOps(10);
  EXPECT_TRUE(IsLiveState(t.State[r1]));
  EXPECT_TRUE(IsLiveState(t.State[r2]));
}

TEST_F(FaceOpsTest, RoofFaceRowsOfAGoneProfileMarkDisappear) {
  // Overlay 1 holds the profile marks (kind 231) on its drawing chain.
  CurrentOverlay = 1;
  auto mark = [&](int32_t param) {
    AppendRecord(10, 0, 0, 0, 1, 0, 0, 0, 231, 1);
    t.Param[t.Count] = param;
    t.Z1[t.Count] = 10;
    t.State[t.Count] = StateShown;
    return t.Count;
  };
  const int32_t live = mark(100);
  const int32_t gone = mark(600);
  CurrentOverlay = 2;
  const int32_t keep = Row(0, 0, 4, 0, 6, live);
  const int32_t keep2 = Row(4, 0, 10, 0, 6, live);
  const int32_t drop = Row(0, 2, 4, 2, 6, gone);
  const int32_t orphan = Row(0, 3, 4, 3, 6, 0);
  FaceOps(11);
  EXPECT_EQ(t.State[drop], StateDeleted);
  EXPECT_EQ(t.State[orphan], StateDeleted);
  // The live mark's face was cleaned up: its two rows joined into one.
  EXPECT_NE(IsLiveState(t.State[keep]), IsLiveState(t.State[keep2]));
}

// The member list order (operation 24): a beam under is marked by the beam-under input on the row
// two before its head (Owner 70), so that row decides its key (1005, before the other beams' 1106);
// a member kind without a key of its own gets 0 and comes first.
TEST_F(FaceOpsTest, MemberOrderReadsTheBeamUnderMarkTwoRowsBeforeTheHead) {
  auto member = [&](int32_t kind, float x, bool under) {
    const int32_t first = t.Count + 1;
    for (int i = 0; i < 8; ++i) Row(x, 0, x + 1, 0, 9);
    const int32_t h = first + 1;
    t.Kind[h] = kind;
    if (under) t.Owner[h - 2] = 70;
    t.Owner[h + 3] = 0;
    return h;
  };
  const int32_t plain = member(70, 0, false), under = member(70, 5, true), other = member(77, 9, false);
  t.Mark[1] = plain, t.Mark[2] = under, t.Mark[3] = other;
  OpArg1 = 3;
  FaceOps(24);
  EXPECT_EQ(t.Mark[1], other);
  EXPECT_EQ(t.Mark[2], under);
  EXPECT_EQ(t.Mark[3], plain);
}

}  // namespace
}  // namespace vovida
