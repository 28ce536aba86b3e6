// Moving records by a plan vector: single rows, plain ranges with their drawing rows by kind, held
// outer wall lines; each move is one undo step restored bit for bit.
#include "editing/move_records.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/param_block.h"
#include "editing/upcalls.h"
#include "geometry/member_trim.h"
#include "geometry/roof_geometry_3d.h"
#include "geometry/trim_upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/selection.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {
using namespace ElementKind;

std::vector<std::array<uint32_t, 15>> Rows() {
  const auto& t = ElementTable;
  std::vector<std::array<uint32_t, 15>> rows;
  for (int32_t n = 1; n <= t.Count; ++n) {
    std::array<float, 7> f{t.X1[n], t.Y1[n], t.Z1[n], t.X2[n], t.Y2[n], t.Z2[n], t.Angle[n]};
    std::array<uint32_t, 15> r{};
    std::memcpy(r.data(), f.data(), sizeof f);
    const int32_t i[8] = {t.Kind[n], t.Param[n], t.Owner[n], t.SubCode[n], t.Link[n], t.Code[n], t.State[n], t.Ref[n]};
    std::memcpy(r.data() + 7, i, sizeof i);
    rows.push_back(r);
  }
  return rows;
}

class MoveRecordsTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    Checkpoint();
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }
  int32_t Add(int32_t kind, float x1, float y1, float x2, float y2) {
    const int32_t n = ++t.Count;
    t.Kind[n] = kind;
    t.X1[n] = x1, t.Y1[n] = y1, t.X2[n] = x2, t.Y2[n] = y2;
    t.Z1[n] = 1, t.Z2[n] = 2;
    t.State[n] = 1;
    return n;
  }
};

TEST_F(MoveRecordsTest, RangeRowsMoveByTheirKind) {
  const float dx = 2, dy = 0.5f;
  struct Case {
    int32_t kind;
    std::array<float, 6> after;  // X1, Y1, X2, Y2, Z1, Z2 from (1, 1, 3, 4, 1, 2)
  };
  const Case cases[] = {
      {1, {3, 0.5f, 5, 3.5f, 1, 2}},        // a line: both points, y the plan way
      {Arc, {3, 0.5f, 3, 4, 1, 2}},         // an arc row: its first point only
      {202, {3, 1.5f, 3, 4, -1, 2}},
      {203, {3, 1.5f, 3, 4, 3, 2}},
      {206, {3, 1.5f, 3, 4, 1.5f, 2}},
      {236, {3, 1.5f, 5, 4.5f, 1, 2}},
      {Text, {3, 1.5f, 3, 4, 1, 2}},        // other drawing rows: the anchor
      {Dimension, {1, 1, 3, 4, 1, 2}},      // dimensions stay
  };
  std::vector<int32_t> rows;
  for (const Case& c : cases) rows.push_back(Add(c.kind, 1, 1, 3, 4));
  Checkpoint();
  const auto before = Rows();
  int32_t first = rows.front(), last = rows.back();
  MovePurlinOrOpening(dx, dy, first, first, last, 0);
  Checkpoint();
  EXPECT_EQ(OpArg2, 0);
  for (size_t k = 0; k < rows.size(); ++k) {
    const int32_t n = rows[k];
    SCOPED_TRACE(cases[k].kind);
    const std::array<float, 6> got{t.X1[n], t.Y1[n], t.X2[n], t.Y2[n], t.Z1[n], t.Z2[n]};
    EXPECT_EQ(got, cases[k].after);
  }
  Undo();
  EXPECT_EQ(Rows(), before);
}

TEST_F(MoveRecordsTest, SingleRowTakesTheHeightShift) {
  const int32_t n = Add(111, 1, 1, 2, 2);
  MoveHeightShift = 0.25f;
  int32_t first = n, last = n;
  MovePurlinOrOpening(0, 0, n, first, last, 0);
  EXPECT_EQ(t.Z1[n], 1.25f);
  EXPECT_EQ(t.Z2[n], 2.25f);
  EXPECT_EQ(t.X1[n], 1);
}

TEST_F(MoveRecordsTest, OuterWallLineHeldByABoardStays) {
  const int32_t line = Add(2, 0, 0, 5, 0);
  const int32_t free = Add(2, 0, 1, 5, 1);
  t.Owner[line] = 4;
  const int32_t board = Add(280, 0, 0, 1, 1);
  t.Param[board] = line;
  OverlayTable.LineChainLast[2] = OverlayTable.LineChainFirst[2] = board;
  platform::headless::ExpectMsgBox(platform::MbResultOk);
  int32_t first = line, last = free;
  MovePurlinOrOpening(1, 0, line, first, last, 0);
  EXPECT_EQ(t.X1[line], 0);
  EXPECT_EQ(t.X1[free], 1);
}

TEST_F(MoveRecordsTest, NoRowNoMove) {
  Add(1, 0, 0, 1, 1);
  const auto before = Rows();
  for (int32_t r : {0, -3, t.Capacity + 1}) {
    int32_t first = 1, last = t.Count;
    MovePurlinOrOpening(1, 1, r, first, last, 0);
  }
  EXPECT_EQ(Rows(), before);
}

// What the profile services were asked during a move.
struct ServiceLog {
  std::vector<std::array<float, 4>> toolEdits;  // head, dx, dy, mode
  std::vector<std::array<int32_t, 2>> refreshes;  // op, row
  std::vector<std::array<int32_t, 2>> roofOps;    // op, row
  std::vector<std::array<float, 4>> rafterMoves;  // dx, dy, rafter, mode
  std::vector<int32_t> framing;
};
ServiceLog Log;

class MoveProfileGroupTest : public MoveRecordsTest {
 protected:
  void SetUp() override {
    MoveRecordsTest::SetUp();
    Log = {};
    up::ApplyProfileToolEdit = [](int32_t h, float a, float b, int32_t mode) {
      Log.toolEdits.push_back({static_cast<float>(h), a, b, static_cast<float>(mode)});
    };
    up::ProfileEditRefreshOps = [] {
      Log.refreshes.push_back({static_cast<int32_t>(OpCode), static_cast<int32_t>(OpArg1)});
    };
    up::RoofProfileUpdateOps = [] { Log.roofOps.push_back({static_cast<int32_t>(OpCode), static_cast<int32_t>(OpArg1)}); };
    up::Sp_versch = [](float a, float b, int32_t g, int32_t mode) {
      Log.rafterMoves.push_back({a, b, static_cast<float>(g), static_cast<float>(mode)});
    };
    up::UpdateWallFraming = [](int32_t g) { Log.framing.push_back(g); };
  }
  // A profile member group: a rectangle w by h at (x, y) as rows of kind 145 to 148, member code
  // `code`, owned by row `owner`.
  int32_t Group(int32_t code, float x, float y, float w, float h, int32_t owner = 4) {
    const int32_t g = Add(MemberHead, x, y, x + w, y);
    Add(MemberHead2, x + w, y, x + w, y + h);
    Add(147, x, y + h, x + w, y + h);  // the opposite face, D to C
    Add(148, x, y + h, x, y);
    t.Param[g] = code;
    t.Owner[g] = owner;
    return g;
  }
};

TEST_F(MoveProfileGroupTest, PurlinInARoofProfileReachesItsRefreshesAndTheProfileTool) {
  CurrentOverlay = 3;
  PlanMode = 1;
  const int32_t g = Group(20, 1, 1, 2, 0.2f);
  const int32_t line = Add(1, 0, 0, 1, 0);
  const int32_t mark = Add(202, 0, 0, 0, 0);
  const int32_t hole = Add(5, 0, 0, 1, 0);
  t.Ref[hole] = 1;
  RoofGeometryRequests.clear();
  Checkpoint();
  int32_t first = g, last = hole;
  MovePurlinOrOpening(0.5f, 0.25f, g, first, last, 0);
  ASSERT_EQ(Log.toolEdits.size(), 1u);
  EXPECT_EQ(Log.toolEdits[0], (std::array<float, 4>{static_cast<float>(g), 0.5f, 0.25f, 1}));
  // Before and after the group's rewrite, then once after the drawing row.
  const std::vector<std::array<int32_t, 2>> refreshes{{2, g}, {1, g}, {1, g}};
  EXPECT_EQ(Log.refreshes, refreshes);
  EXPECT_TRUE(Log.rafterMoves.empty());
  EXPECT_EQ(first, g);
  EXPECT_NEAR(t.X1[g], 1.5f, 1e-6);
  EXPECT_NEAR(t.X1[line], 0.5f, 1e-6);
  EXPECT_NEAR(t.Z1[mark], 0.5f, 1e-6);  // 1 - dx
  // The hole's line is left to the roof geometry.
  ASSERT_EQ(RoofGeometryRequests.size(), 1u);
  EXPECT_EQ(RoofGeometryRequests[0].op, 10);
  EXPECT_EQ(RoofGeometryRequests[0].arg1, hole);
  EXPECT_EQ(t.X1[hole], 0);
}

// A rafter group: in the roof plan the range takes the five rows before it and the rafter's profile
// is computed again; in a roof profile the profile follows the rafter.
TEST_F(MoveProfileGroupTest, RafterGroupByView) {
  struct Case {
    const char* name;
    int32_t planMode, overlay;
    int32_t firstShift;
    std::vector<int32_t> roofOps, refreshOps;
  };
  const Case cases[] = {
      {"roof plan", 10, 2, -5, {14, 12}, {}},
      {"roof profile", 1, 3, 0, {11}, {4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlanMode = c.planMode;
    CurrentOverlay = c.overlay;
    for (int k = 0; k < 5; ++k) Add(1, 0, static_cast<float>(k), 1, static_cast<float>(k));
    const int32_t g = Group(10, 1, 1, 4, 0.2f, 5);
    WindowMode = 0;
    int32_t first = g, last = g + 3;
    MovePurlinOrOpening(0.5f, 0, g, first, last, 0);
    EXPECT_EQ(first, g + c.firstShift);
    ASSERT_EQ(Log.rafterMoves.size(), 1u);
    EXPECT_EQ(Log.rafterMoves[0], (std::array<float, 4>{0.5f, 0, static_cast<float>(g), 1}));
    std::vector<int32_t> roofOps, refreshOps;
    for (const auto& op : Log.roofOps) roofOps.push_back(op[0]);
    for (const auto& op : Log.refreshes) refreshOps.push_back(op[0]);
    EXPECT_EQ(roofOps, c.roofOps);
    EXPECT_EQ(refreshOps, c.refreshOps);
    EXPECT_EQ(WindowMode, 21);
    EXPECT_NEAR(t.X1[g - 1], c.firstShift == 0 ? 0 : 0.5f, 1e-6);  // a row before the group
  }
}

TEST_F(MoveProfileGroupTest, BoardingAndStepsAreRefusedInTheRoofPlan) {
  PlanMode = 10;
  CurrentOverlay = 2;
  for (int32_t code : {11, 12, 13, 14, 15}) {
    SCOPED_TRACE(code);
    const int32_t g = Group(code, 1, 1, 2, 0.2f);
    const int32_t line = Add(1, 0, 0, 1, 0);
    const auto before = Rows();
    platform::headless::ExpectMsgBox(platform::MbResultOk, "verschoben");
    int32_t first = g, last = line;
    MovePurlinOrOpening(1, 0, g, first, last, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(Log.toolEdits.empty());
  }
}

// A tie moved up or down has its sloped ends trimmed along the slope; a square end, or a move with a
// part across, trims nothing.
TEST_F(MoveProfileGroupTest, TieMovedVerticallyTrimsItsSlopedEnds) {
  struct Case {
    const char* name;
    float startX;  // the start end's lower corner; 1 is square
    float dx, dy;
    size_t trims;
  };
  const Case cases[] = {
      {"sloped start, moved up", 0.8f, 0, 0.5f, 1},
      {"square ends, moved up", 1, 0, 0.5f, 0},
      {"sloped start, moved across", 0.8f, 0.5f, 0.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    CurrentOverlay = 3;
    const int32_t g = Group(40, 1, 1, 4, 0.2f);
    t.X1[g + 2] = t.X1[g + 3] = c.startX;
    PendingTrimRequests.clear();
    PickDX = PickDY = -7;
    WorkLong5 = 9;
    int32_t first = g, last = g + 3;
    MovePurlinOrOpening(c.dx, c.dy, g, first, last, 0);
    EXPECT_EQ(PendingTrimRequests.size(), c.trims);
    if (c.trims == 0) continue;
    EXPECT_EQ(WorkLong5, 0);
    EXPECT_FLOAT_EQ(PickDX, t.X1[g]);
    EXPECT_FLOAT_EQ(PickDY, t.Y1[g]);
  }
}

// Every row a group move touches comes back bit for bit, also the rows after a vertical group with a
// sloped top that the move saves only once.
TEST_F(MoveProfileGroupTest, MoveAndUndoRestoreEveryRow) {
  struct Case {
    const char* name;
    int32_t code;
    float dx, dy;
    bool slopedTop;
  };
  const Case cases[] = {
      {"purlin", 20, 0.5f, 0.25f, false},
      {"post with sloped top", 60, 0.5f, 0, true},
      {"tie", 40, 0, 0.3f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    CurrentOverlay = 3;
    const int32_t d1 = Add(227, 0, 0, 0, 3);
    Add(227, 0, 0, 0, 3);
    const int32_t g = Group(c.code, 1, 1, 4, 0.2f);
    if (c.slopedTop) {
      // Standing upright from (1, 4) to (1, 1), its top cut along the slope.
      t.X1[g] = 1, t.Y1[g] = 4, t.X2[g] = 1, t.Y2[g] = 1;
      t.X1[g + 1] = 1, t.Y1[g + 1] = 1, t.X2[g + 1] = 1.2f, t.Y2[g + 1] = 0.9f;
      t.X1[g + 2] = 1.2f, t.Y1[g + 2] = 4, t.X2[g + 2] = 1.2f, t.Y2[g + 2] = 0.9f;
      t.X1[g + 3] = 1.2f, t.Y1[g + 3] = 4, t.X2[g + 3] = 1, t.Y2[g + 3] = 4;
    } else {
      t.X1[g + 2] = t.X1[g + 3] = 0.8f;
    }
    for (int k = 0; k < 4; ++k) Add(1, 0, static_cast<float>(k), 1, static_cast<float>(k));
    Add(202, 1, 1, 2, 2);
    Checkpoint();
    const auto before = Rows();
    const float dimensionY = t.Y1[d1];
    int32_t first = d1, last = t.Count;
    MovePurlinOrOpening(c.dx, c.dy, g, first, last, 0);
    Checkpoint();
    EXPECT_NE(Rows(), before);
    EXPECT_EQ(t.Y1[d1] != dimensionY, c.slopedTop);  // the dimensions follow only a sloped top
    Undo();
    EXPECT_EQ(Rows(), before);
  }
}

}  // namespace
}  // namespace vovida
