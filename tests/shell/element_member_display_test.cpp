#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "model/element_table.h"
#include "shell/name_list_ops.h"
#include "state/command_state.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

// An element view in overlay 5 whose member chain is built by hand: the element's first row
// (the chain's tail) at 100, member heads of kind 145 from 300 on.
class ElementMemberDisplayTest : public test::ProgramTest {
 protected:
  static constexpr int32_t Tail = 100;
  void SetUp() override {
    ProgramTest::SetUp();
    ElementTable.Count = 2000;
    CurrentOverlay = 5;
    PlanMode = 20;
    ElementTable.State[Tail] = 1;
    // The wall view's section: looking along +y from the origin.
    SectionOriginX = SectionOriginY = SectionOriginZ = 0;
    SectionDirX = 0, SectionDirY = 1, SectionDirZ = 0;
  }
  // A member standing across the view from x 1 to 1.2 (both heights 0: the full height).
  int32_t Across(int32_t h, int32_t category = 70) {
    auto& t = ElementTable;
    t.Kind[h] = 145, t.Param[h] = category, t.State[h] = 1, t.Angle[h] = 90, t.SubCode[h] = 5;
    t.X1[h] = 1, t.X1[h + 2] = 1.2f;
    heads_.push_back(h);
    return h;
  }
  void Chain() {
    auto& t = ElementTable;
    std::vector<int32_t> rows = heads_;
    rows.push_back(Tail);
    for (size_t i = 0; i + 1 < rows.size(); ++i) t.Link[rows[i]] = rows[i + 1];
    OverlayTable.MemberChainHead[5] = rows.front();
    OverlayTable.MemberChainTail[5] = Tail;
  }
  static void Op(float code, float a1 = 0, float a2 = 0) {
    OpCode = code, OpArg1 = a1, OpArg2 = a2;
    NameListOps();
  }
  static std::vector<int32_t> Display() {
    const auto& t = ElementTable;
    std::vector<int32_t> out;
    for (int32_t n = t.Capacity - UpperZoneRows + 1; n <= t.UpperZoneNext; ++n) out.push_back(n);
    return out;
  }
  std::vector<int32_t> heads_;
};

TEST_F(ElementMemberDisplayTest, BoxRowsAreReservedAndTheirParametersStored) {
  auto& t = ElementTable;
  OpArg2 = 0.0003f;
  Op(13, 7, 0.0003f);
  EXPECT_EQ(OpArg1, 0);
  EXPECT_EQ(t.Count, 2000);
  Op(13, 7, 0.05f);
  ASSERT_EQ(t.Count, 2004);
  EXPECT_EQ(OpArg1, 2001);
  const int32_t kinds[] = {274, 272, 272, 272};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.Kind[2001 + i], kinds[i]);
    EXPECT_EQ(t.State[2001 + i], StateDeleted);
  }

  // Operation 14 writes the member's parameter row g - 8 only with a depth.
  const int32_t g = 500;
  t.Kind[g + 1] = -1, t.Kind[g - 8] = 282;
  OpCode = 14, OpArg1 = g, OpArg2 = 3, OpArg3 = 2001, OpArg4 = 0, OpArg5 = 0.4f;
  NameListOps();
  EXPECT_EQ(t.Param[g - 8], 0);
  OpCode = 14, OpArg4 = 0.05f;
  NameListOps();
  EXPECT_EQ(t.Param[g - 8], 120);
  EXPECT_EQ(t.X2[g - 8], 0.05f);
  EXPECT_EQ(t.Y1[g - 8], 0.4f);
  EXPECT_EQ(t.Y2[g - 8], 2001);
  EXPECT_EQ(t.Owner[g - 8], 3);
}

// Operation 15: the twelve edges of a box 1 m wide across the view, 0.5 m high from z 2.
TEST_F(ElementMemberDisplayTest, MemberBoxIsDrawnInTheSectionFrame) {
  auto& t = ElementTable;
  const int32_t m = 500, b = 600;
  t.Y2[m - 8] = b;
  t.Kind[b] = 274, t.SubCode[b] = 1;
  const float x[4] = {0, 1, 1, 0};
  for (int i = 0; i < 4; ++i) {
    t.X1[b + i] = x[i], t.Y1[b + i] = 3, t.Z1[b + i] = 2;
    t.X2[b + i] = x[i], t.Y2[b + i] = 3.2f, t.Z2[b + i] = 2.5f;
  }
  Op(15, m);
  const auto rows = Display();
  ASSERT_EQ(rows.size(), 12u);
  float lo = 1e9f, hi = -1e9f, uMin = 1e9f, uMax = -1e9f;
  for (int32_t n : rows) {
    EXPECT_EQ(t.Kind[n], 140);
    lo = std::min({lo, t.Y1[n], t.Y2[n]}), hi = std::max({hi, t.Y1[n], t.Y2[n]});
    uMin = std::min({uMin, t.X1[n], t.X2[n]}), uMax = std::max({uMax, t.X1[n], t.X2[n]});
  }
  // Heights upward in the frame, stored negated; the width across the view is the box's x extent.
  EXPECT_NEAR(lo, -2.5, 1e-5);
  EXPECT_NEAR(hi, -2, 1e-5);
  EXPECT_NEAR(uMax - uMin, 1, 1e-5);
  // A member whose parameter row names no box row draws nothing.
  t.SubCode[b] = 0;
  Op(15, m);
  EXPECT_EQ(Display().size(), 12u);
}

// Operation 16 in the wall view: a standing member with both heights 0 becomes a crossed rectangle
// from level b to level a; a hidden member and categories 186/188 are left out.
TEST_F(ElementMemberDisplayTest, StandingMemberIsACrossedRectangleBetweenTheLevels) {
  auto& t = ElementTable;
  const int32_t h = Across(300);
  Across(320, 188);
  const int32_t hidden = Across(340);
  t.State[hidden] = StateDeleted;
  Chain();
  Op(16, 2.5f, 0.1f);
  const auto rows = Display();
  ASSERT_EQ(rows.size(), 6u);
  std::vector<int32_t> kinds;
  for (int32_t n : rows) {
    kinds.push_back(t.Kind[n]);
    EXPECT_EQ(t.SubCode[n], 5);  // the member's colour
    EXPECT_GE(std::min(t.X1[n], t.X2[n]), 1 - 1e-5);
    EXPECT_LE(std::max(t.X1[n], t.X2[n]), 1.2 + 1e-5);
    EXPECT_GE(std::min(t.Y1[n], t.Y2[n]), 0.1 - 1e-5);
    EXPECT_LE(std::max(t.Y1[n], t.Y2[n]), 2.5 + 1e-5);
  }
  EXPECT_EQ(kinds, (std::vector<int32_t>{145, 145, 145, 146, 147, 148}));
  EXPECT_EQ(t.Param[rows[2]], 70);                // the side carries the category
  EXPECT_EQ(t.Code[rows[5]] % 10, 1);             // the closing side's mode -1
  (void)h;
  // The floor plan itself has no member display.
  CurrentOverlay = 2;
  Op(16, 2.5f, 0.1f);
  EXPECT_EQ(Display().size(), 6u);
}

// A member with a profile polygon of five points (point 0 not drawn): four profile rows, and the
// profile's vertical edges as lines along its base line; in the ceiling view with the element's
// row t + 2 hidden, the member rows are hidden too.
TEST_F(ElementMemberDisplayTest, ProfileMembersAndHiddenCeilingRows) {
  auto& t = ElementTable;
  PlanMode = 40;
  const int32_t h = Across(300, 70), l = 400, g = 450;
  t.Owner[h + 1] = l;
  t.Kind[l - 6] = 271, t.Owner[l + 2] = h, t.Kind[l - 9] = 252, t.Ref[l - 9] = g;
  t.Kind[g] = 284, t.Angle[g] = 5, t.Param[g] = 3;
  t.X1[g] = 9, t.Y1[g] = 9;                                        // point 0
  t.X2[g] = 0, t.Y2[g] = 0, t.Z1[g] = 0.1f, t.Z2[g] = 0;           // points 1, 2
  t.Kind[g + 1] = 285, t.Param[g + 1] = 2;
  t.X1[g + 1] = 0.1f, t.Y1[g + 1] = 0.2f, t.X2[g + 1] = 0, t.Y2[g + 1] = 0.2f;  // points 3, 4
  // The member's base line for the profile's edge lines.
  t.X1[h] = 1, t.Y1[h] = 0, t.X2[h] = 1, t.Y2[h] = 3;
  Chain();
  Op(16, 2.5f, 0.1f);
  auto rows = Display();
  int profileRows = 0;
  for (int32_t n : rows) {
    EXPECT_EQ(t.Kind[n], 1);
    if (t.SubCode[n] == 5) ++profileRows;
  }
  EXPECT_EQ(profileRows, 4);
  EXPECT_EQ(rows.size(), 6u);  // and two edge lines (x 0 and x 0.1)

  t.State[Tail + 2] = 0;
  t.UpperZoneNext = 0, t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
  Op(16, 2.5f, 0.1f);
  rows = Display();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](int32_t n) { return t.State[n] == 0; }), 4);
}

// The element face's outline inset by the layer value of its key: a 2 x 1 face whose first edge
// carries an inset of 0.1 (key 0.5) gives a closed outline of four rows with that edge moved.
TEST_F(ElementMemberDisplayTest, FaceOutlineIsInsetByItsLayerValues) {
  auto& t = ElementTable;
  PlanMode = 40;
  OverlayTable.MemberChainHead[5] = OverlayTable.MemberChainTail[5] = Tail;
  SectionDirX = 0, SectionDirY = 0, SectionDirZ = -1;
  RefPointX = 0, RefPointY = 1, RefPointZ = 0;
  const int32_t f = 1500;
  t.Kind[f - 1] = 272, t.Param[f - 1] = 50, t.Ref[f - 1] = 1;  // a polygon face
  t.Kind[f] = 279, t.Angle[f] = 0.5f, t.SubCode[f] = 0;
  const float xs[4] = {0, 2, 2, 0}, ys[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    const int32_t r = f + 1 + i;
    t.Kind[r] = f - r, t.X1[r] = xs[i], t.Y1[r] = ys[i], t.Owner[r] = i < 3 ? r + 1 : 0;
    t.Ref[r] = i == 3 ? 11 : 1;
  }
  t.X2[f + 1] = 1000.25f;  // key 0.5, value 0.1
  WorkLong24 = 1600;
  t.Owner[WorkLong24] = f;
  Op(116, 2.5f, 0.1f);
  const auto rows = Display();
  ASSERT_EQ(rows.size(), 4u);
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (int32_t n : rows) {
    EXPECT_EQ(t.Owner[n], f);
    x0 = std::min({x0, t.X1[n], t.X2[n]}), x1 = std::max({x1, t.X1[n], t.X2[n]});
    y0 = std::min({y0, t.Y1[n], t.Y2[n]}), y1 = std::max({y1, t.Y1[n], t.Y2[n]});
  }
  EXPECT_NEAR(x1 - x0, 2, 1e-4);
  EXPECT_NEAR(std::fabs((y1 - y0) - 1), 0.1, 1e-4);
  // Without an inset of the face's key nothing is drawn.
  t.Angle[f] = 0.25f;
  t.UpperZoneNext = 0, t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
  Op(116, 2.5f, 0.1f);
  EXPECT_TRUE(Display().empty());
}

}  // namespace
}  // namespace vovida
