// The polyline editor's operations on stored polylines (delete, move, with their group walk and
// undo) and the entries the line tool uses while the editor's own polyline is not built.
#include "machines/polyline_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/element_polygon.h"
#include "state/main_window_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using RowBits = std::array<uint32_t, 15>;
uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
std::vector<RowBits> Rows() {
  const auto& t = ElementTable;
  std::vector<RowBits> rows;
  for (int32_t n = 1; n <= t.Count; ++n)
    rows.push_back({Bits(t.X1[n]), Bits(t.Y1[n]), Bits(t.Z1[n]), Bits(t.X2[n]), Bits(t.Y2[n]), Bits(t.Z2[n]),
                    Bits(t.Angle[n]), static_cast<uint32_t>(t.Kind[n]), static_cast<uint32_t>(t.Param[n]),
                    static_cast<uint32_t>(t.Owner[n]), static_cast<uint32_t>(t.SubCode[n]),
                    static_cast<uint32_t>(t.Link[n]), static_cast<uint32_t>(t.Code[n]),
                    static_cast<uint32_t>(t.State[n]), static_cast<uint32_t>(t.Ref[n])});
  return rows;
}

class PolylineEditorTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  int32_t Add(int32_t kind, float x1, float y1, float x2, int32_t state = 1) {
    const int32_t n = ++t.Count;
    t.Kind[n] = kind, t.X1[n] = x1, t.Y1[n] = y1, t.X2[n] = x2, t.State[n] = state;
    return n;
  }
  // A stored polyline through the nodes: its header row, then four rows per segment (closed: one
  // more segment back to node 0), each group's row B naming the next group's row A. Returns the
  // first row A.
  int32_t Store(const std::vector<std::array<float, 2>>& nodes, bool closed) {
    const int32_t header = Add(272, 0, 0, 0, -3);
    t.Ref[header] = closed ? 1 : 0;
    const size_t groups = closed ? nodes.size() : nodes.size() - 1;
    const int32_t first = t.Count + 1;
    for (size_t g = 0; g < groups; ++g) {
      const auto& a = nodes[g];
      const auto& d = nodes[(g + 1) % nodes.size()];
      const int32_t ra = Add(116, a[0], a[1], 116);
      Add(116, a[0] + 0.1f, a[1], 118);
      Add(116, d[0] - 0.1f, d[1], 118);
      Add(116, d[0], d[1], 118);
      t.Param[ra] = first;
      t.Param[ra + 1] = g + 1 < groups ? ra + 4 : ra;
    }
    return first;
  }
  static void Op(int32_t code, int32_t first, float dx = 0, float dy = 0) {
    OpCode = static_cast<float>(code);
    OpArg1 = static_cast<float>(first);
    OpArg2 = static_cast<float>(first);
    OpPoint1X = dx, OpPoint1Y = dy;
    PolylineEditorOps();
  }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }
};

// A closed triangle between two foreign rows: its twelve group rows go, the header and the
// neighbours stay; one undo step brings every row back bit for bit.
TEST_F(PolylineEditorTest, DeleteTakesEveryGroupAndUndoRestoresIt) {
  const int32_t before = Add(116, 5, 5, 118);
  const int32_t first = Store({{{0, 0}}, {{4, 0}}, {{0, 3}}}, true);
  const int32_t after = Add(116, 7, 7, 116);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const auto rows = Rows();
  Op(20, first);
  for (int32_t n = first; n < first + 12; ++n) EXPECT_EQ(t.State[n], StateDeleted) << n;
  EXPECT_EQ(t.State[first - 1], -3);
  EXPECT_EQ(t.State[before], 1);
  EXPECT_EQ(t.State[after], 1);
  EXPECT_EQ(PolylinesChanged, 1);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  Undo();
  EXPECT_EQ(Rows(), rows);
}

// A move by (1, 1) shifts every row by +1 in x and -1 in y; the markers and the header stay.
TEST_F(PolylineEditorTest, MoveShiftsXUpAndYDown) {
  const int32_t first = Store({{{0, 0}}, {{4, 0}}, {{4, 3}}}, false);
  t.X1[first - 1] = 9;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const auto rows = Rows();
  Op(21, first, 1, 1);
  for (int32_t n = first; n < first + 8; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Bits(t.X1[n]), Bits(std::bit_cast<float>(rows[n - 1][0]) + 1));
    EXPECT_EQ(Bits(t.Y1[n]), Bits(std::bit_cast<float>(rows[n - 1][1]) - 1));
    EXPECT_EQ(Bits(t.X2[n]), rows[n - 1][3]);
  }
  EXPECT_EQ(t.X1[first - 1], 9);
  EXPECT_EQ(PolylinesChanged, 1);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  Undo();
  EXPECT_EQ(Rows(), rows);
}

// Where the walk ends: the rows the move reaches, of a polyline of three groups whose second
// group's row B is bent to name something else.
TEST_F(PolylineEditorTest, WalkEndsAtTheFirstRowThatDoesNotContinueThePolyline) {
  struct Case {
    const char* name;
    int bend;  // what row B of group 2 names: 0 keep, 1 group 1 (a loop), 2 a foreign polyline's
               // row A, 3 a deleted group, 4 a row of another kind
    int moved;  // groups moved
  };
  const Case cases[] = {{"whole", 0, 3}, {"loop", 1, 2}, {"foreign", 2, 2}, {"deleted", 3, 2}, {"kind", 4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgramState();
    WriteProjectStartRows();
    const int32_t first = Store({{{0, 0}}, {{1, 0}}, {{2, 0}}, {{3, 0}}}, false);
    const int32_t other = Store({{{0, 5}}, {{1, 5}}}, false);
    const int32_t third = first + 8;
    if (c.bend == 1) t.Param[first + 5] = first;
    if (c.bend == 2) t.Param[first + 5] = other;
    if (c.bend == 3) t.State[third] = -3;
    if (c.bend == 4) t.Kind[third] = 117;
    Op(21, first, 10, 0);
    for (int32_t g = 0; g < 3; ++g) EXPECT_EQ(t.X1[first + 4 * g] >= 10, g < c.moved) << "group " << g;
    EXPECT_LT(t.X1[first], 11) << "a group moved twice";
    EXPECT_LT(t.X1[other], 10);
  }
}

TEST_F(PolylineEditorTest, RowsUpToThreeAreNoPolyline) {
  const auto rows = Rows();
  for (int code : {20, 21}) {
    Op(code, 3, 1, 1);
    Op(code, 0, 1, 1);
  }
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(PolylinesChanged, 0);
}

// The opening strip: refused with its message while the width is 0, otherwise its four corners
// in the point list, in order.
TEST_F(PolylineEditorTest, OpeningNeedsAWidth) {
  OpCode = 18;
  OpPoint1X = 0, OpPoint1Y = 0, OpPoint2X = 2, OpPoint2Y = 0, OpPoint3X = 2, OpPoint3Y = 1, OpPoint4X = 0,
  OpPoint4Y = 1;
  PolylineOpeningWidth = 0;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Die Öffnungsbreite muss > 0 sein.");
  PolylineEditorOps();
  ASSERT_FALSE(platform::headless::Shown().empty());
  EXPECT_EQ(platform::headless::Shown().back().Title, "Linienzug");
  EXPECT_EQ(ElementPolygonCount, 0);
  EXPECT_TRUE(PolylineEditorRequests.empty());

  PolylineOpeningWidth = 1;
  OpCode = 18;
  PolylineEditorOps();
  ASSERT_EQ(ElementPolygonCount, 4);
  const float xs[] = {0, 2, 2, 0}, ys[] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ElementPolygon.X[i + 1], xs[i]);
    EXPECT_EQ(ElementPolygon.Y[i + 1], ys[i]);
  }
  EXPECT_EQ(PolylineEditorRequests, std::vector<std::string>{"PolylineEditorOps 18 (0,0)-(2,0)-(2,1)-(0,1)"});
  EXPECT_EQ(OpArg1, 0);
}

// The line tool's segment answers the end it was given; the typed length and the properties are
// noted; an unknown code does nothing.
TEST_F(PolylineEditorTest, LineToolEntriesAreNoted) {
  OpCode = 2, OpPoint1X = 1, OpPoint1Y = 2, OpPoint2X = 3.5f, OpPoint2Y = 4;
  PolylineEditorOps();
  EXPECT_EQ(OpPoint2X, 3.5f);
  EXPECT_EQ(OpPoint2Y, 4);
  OpCode = 12, WorkLong5 = 801, OpArg1 = 0.5f, OpArg2 = -0.25f;
  PolylineEditorOps();
  OpCode = 27, OpArg1 = 900, OpArg2 = 7;
  PolylineEditorOps();
  EXPECT_EQ(OpArg2, 0);
  OpCode = 99;
  PolylineEditorOps();
  EXPECT_EQ(PolylineEditorRequests, (std::vector<std::string>{"PolylineEditorOps 2 (1,2)-(3.5,4)",
                                                              "PolylineEditorOps 12 801 (0.5,-0.25)",
                                                              "PolylineEditorOps 27 900"}));
}

}  // namespace
}  // namespace vovida
