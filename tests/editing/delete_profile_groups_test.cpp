// Deleting the profile member groups of a roof profile or an element view (four rows 145, 146, ..)
// met by the range deletion: what goes with each member code, and the deletion undone bit for bit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/param_block.h"
#include "editing/delete_marked.h"
#include "editing/element_dimensions.h"
#include "geometry/upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/selection.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

std::vector<int32_t> FreeFormDeletions;

class DeleteProfileGroupsTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    Checkpoint();
    FreeFormDeletions.clear();
    up::RoofFaceOps = [] {
      if (OpCode == 11) FreeFormDeletions.push_back(static_cast<int32_t>(OpArg1));
    };
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }
  int32_t Add(int32_t kind, int32_t owner = 0) {
    const int32_t n = ++t.Count;
    t.Kind[n] = kind;
    t.X1[n] = 1, t.X2[n] = 2;
    t.Owner[n] = owner;
    t.State[n] = StateShown;
    return n;
  }
  // Rows of kind 1 as room before or after a group.
  int32_t Filler(int32_t count) {
    const int32_t first = t.Count + 1;
    for (int32_t k = 0; k < count; ++k) Add(1);
    return first;
  }
  // A group with member code `code`: rows g (145), g + 1 (146), g + 2 and g + 3 (147, 148); g + 3
  // runs at the angle given.
  int32_t Group(int32_t code, float angle = 30) {
    const int32_t g = Add(ElementKind::MemberHead);
    Add(ElementKind::MemberHead2);
    Add(147);
    Add(148);
    t.Param[g] = code;
    t.Angle[g + 3] = angle;
    return g;
  }
  void DeleteRange(int32_t first, int32_t last) {
    RecordList.Count = 0;
    NextRecordListSlot();
    RecordList.C[1] = first, RecordList.A[1] = first, RecordList.B[1] = last;
    DeleteMarkedElements();
  }
  bool Deleted(int32_t n) const { return t.State[n] == StateDeleted; }
};

TEST_F(DeleteProfileGroupsTest, ARafterGroupTakesItsRowsItsOwnersHoldAndItsFreeFormHead) {
  for (const bool marker : {true, false}) {
    const int32_t held = Add(2);
    const int32_t owner = Add(ElementKind::ProfileMark);
    t.Z2[owner] = static_cast<float>(held);
    t.Z2[held] = 5;
    Filler(13);
    const int32_t g = Group(ElementKind::Rafter);
    t.Owner[g] = owner;
    t.Owner[owner] = g;
    const int32_t freeForm = Filler(2);
    t.Param[g + 1] = marker ? 4114 : 0;
    t.Z1[g + 2] = static_cast<float>(freeForm);
    const int32_t after = Filler(1);
    Checkpoint();
    const auto before = test::TakeRows(1, t.Count);
    CurrentOwnerRecord = owner;
    DeleteRange(g, g + 3);
    for (int32_t r = g - 13; r <= g + 3; ++r) EXPECT_TRUE(Deleted(r)) << "row " << r - g;
    EXPECT_FALSE(Deleted(after));
    EXPECT_EQ(t.Owner[owner], 0);
    EXPECT_EQ(t.Z2[held], 0) << "the row the owner names is no longer held";
    EXPECT_EQ(CurrentOwnerRecord, 0);
    if (marker) EXPECT_EQ(FreeFormDeletions, std::vector<int32_t>{freeForm});
    else EXPECT_TRUE(FreeFormDeletions.empty());
    Checkpoint();
    Undo();
    test::ReportRowDifferences(before, test::TakeRows(1, t.Count));
    FreeFormDeletions.clear();
  }
}

TEST_F(DeleteProfileGroupsTest, RailsPostsAndBracesTakeTheirMemberBlockAndRefreshTheViewWhenSquare) {
  struct Case {
    int32_t code, planMode;
    float angle;
    bool refresh;
  };
  const Case cases[] = {
      {60, 1, 0.005f, true},  {60, 1, 90, true},   {60, 1, 30, false},
      {90, 1, 0, false},      {90, 20, 90, true},  {170, 1, 89.995f, true},
  };
  for (const auto& c : cases) {
    PlanMode = c.planMode;
    // The member block m (rows m - 4 .. m + 7) the group drives.
    Filler(4);
    const int32_t m = Add(c.code == 90 ? ElementKind::Brace : ElementKind::Post);
    Filler(7);
    const int32_t g = Group(c.code, c.angle);
    t.Owner[g + 1] = m;
    t.Owner[m + 2] = g;
    const int32_t after = Filler(1);
    Checkpoint();
    ElementDimensionRequests.clear();
    DeleteRange(g, g + 3);
    for (int32_t r = m - 4; r <= m + 7; ++r) EXPECT_TRUE(Deleted(r)) << c.code << " row " << r - m;
    EXPECT_FALSE(Deleted(after));
    EXPECT_EQ(!ElementDimensionRequests.empty(), c.refresh) << c.code << " mode " << c.planMode << " angle " << c.angle;
    Checkpoint();
  }
  // A block whose row m + 2 names another group stays.
  PlanMode = 1;
  Filler(4);
  const int32_t m = Add(ElementKind::Post);
  Filler(7);
  const int32_t g = Group(60);
  t.Owner[g + 1] = m;
  t.Owner[m + 2] = g + 100;
  DeleteRange(g, g + 3);
  EXPECT_FALSE(Deleted(m));
}

TEST_F(DeleteProfileGroupsTest, AnUnlistedCodeLosesOnlyItsOwnSideChainsAndProcessingChain) {
  const int32_t before = Filler(3);
  const int32_t g = Group(999);
  // Side rows x with Kind (x) + x = g: two through Param from g + 2, one from g + 3.
  const int32_t x1 = Add(0), x2 = Add(0), x3 = Add(0);
  for (const int32_t x : {x1, x2, x3}) t.Kind[x] = g - x;
  t.Param[g + 2] = x1, t.Param[x1] = x2, t.Param[g + 3] = x3;
  // The processing chain from Owner (g + 2): a 258/262 pair at one point, then a lone 259.
  const int32_t p = Add(258), partner = Add(262), lone = Add(259), stranger = Add(258);
  t.X1[p] = t.X1[partner] = 4, t.Y1[p] = t.Y1[partner] = 2;
  t.Owner[g + 2] = p, t.Ref[p] = lone, t.Ref[lone] = 0;
  Checkpoint();
  const auto snapshot = test::TakeRows(1, t.Count);
  DeleteRange(g, g + 3);
  for (const int32_t r : {g, g + 1, g + 2, g + 3, x1, x2, x3, p, partner, lone}) EXPECT_TRUE(Deleted(r)) << r - g;
  for (const int32_t r : {before, before + 1, before + 2, stranger}) EXPECT_FALSE(Deleted(r)) << r - g;
  EXPECT_EQ(t.Param[g + 2], 0);
  EXPECT_EQ(t.Param[x1], 0);
  Checkpoint();
  Undo();
  test::ReportRowDifferences(snapshot, test::TakeRows(1, t.Count));
}

TEST_F(DeleteProfileGroupsTest, DimensionRowsAboveATrimmerGroupGoUpToTheFirstOtherKind) {
  CurrentOverlay = 4;
  EditStepOps(0, 0, 1, 0, 0, 1, 0, 0);  // the overlay's first member row
  const int32_t held = Add(2);
  t.Owner[held] = 9, t.Z2[held] = 9;
  Filler(7);
  const int32_t g = Group(13);
  t.Z2[g - 3] = static_cast<float>(held);
  const int32_t d1 = Add(222), d2 = Add(141), other = Add(5), d3 = Add(222);
  OverlayTable.MemberChainHead[4] = d3;
  Checkpoint();
  DeleteRange(g, g + 3);
  for (int32_t r = g - 10; r <= g - 1; ++r) EXPECT_TRUE(Deleted(r)) << r - g;
  EXPECT_EQ(t.Owner[held], 0);
  EXPECT_EQ(t.Z2[held], 0);
  // The walk starts after the group and stops at the first row of another kind.
  EXPECT_TRUE(Deleted(d1) && Deleted(d2));
  EXPECT_FALSE(Deleted(other) || Deleted(d3));
}

}  // namespace
}  // namespace vovida
