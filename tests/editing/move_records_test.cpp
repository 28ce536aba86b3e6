// Moving records by a plan vector: single rows, plain ranges with their drawing rows by kind, held
// outer wall lines; each move is one undo step restored bit for bit.
#include "editing/move_records.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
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

}  // namespace
}  // namespace vovida
