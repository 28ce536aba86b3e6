#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/profile_tools/member_lookup.h"
#include "state/roof_plan_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class MemberLookupTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    test::ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 5;
  }
  // A member row of a kind; for kind 145 the member category in Param.
  static int32_t Row(int32_t kind, int32_t param = 0) {
    EditStepOps(0, 0, 1, 0, 0, kind, 0, 0);
    ElementTable.Param[ElementTable.Count] = param;
    return ElementTable.Count;
  }
};

TEST_F(MemberLookupTest, MembersOfACategory) {
  int32_t isuch = -1, nr = -1, count = -1;
  Bauteil_such(10, isuch, nr, count);
  EXPECT_EQ(count, 0);  // an empty overlay

  const int32_t older = Row(145, 10);
  Row(146);
  const int32_t deleted = Row(145, 10);
  ElementTable.State[deleted] = StateDeleted;
  const int32_t plain = Row(10, 7);
  ElementTable.State[plain] = StateDeleted;  // a row of the kind counts whatever its state
  Row(145, 20);
  Bauteil_such(10, isuch, nr, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(isuch, older);
  EXPECT_EQ(nr, 10);
  EXPECT_EQ(FoundRecords[1], plain);
  EXPECT_EQ(FoundRecords[2], older);

  for (int i = 0; i < 58; ++i) Row(145, 60);
  FoundRecords.fill(0);
  Bauteil_such(60, isuch, nr, count);
  EXPECT_EQ(count, 58);
  EXPECT_NE(FoundRecords[49], 0);
  EXPECT_EQ(FoundRecords[50], 0);

  CurrentOverlay = 1;
  Bauteil_such(60, isuch, nr, count);
  EXPECT_EQ(count, 0);
}

TEST_F(MemberLookupTest, ShownDrawingRowsOfAKind) {
  int32_t isuch = 0, count = -1;
  Bauteil_bem_such(0, 226, isuch, count);
  EXPECT_EQ(count, 0);
  AppendRecord(1, 0, 0, 0, 1, 0, 0, 0, 226, 1);
  const int32_t first = ElementTable.Count;
  AppendRecord(1, 0, 0, 0, 1, 0, 0, 0, 226, 1);
  ElementTable.State[ElementTable.Count] = 0;  // not shown
  AppendRecord(1, 0, 0, 0, 1, 0, 0, 0, 219, 1);
  Bauteil_bem_such(0, 226, isuch, count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(isuch, first);
}

TEST_F(MemberLookupTest, HeadRowAboveAClickedRow) {
  const int32_t head = Row(145, 60);
  Row(146);
  Row(147);
  const int32_t last = Row(148);
  int32_t result = -1;
  FindRecordOfKindBackwards(last, 145, result);
  EXPECT_EQ(result, head);
  FindRecordOfKindBackwards(head, 145, result);
  EXPECT_EQ(result, head);
  // A row of a far kind in between ends the search.
  const int32_t h2 = Row(145, 70);
  Row(20);
  const int32_t after = Row(146);
  FindRecordOfKindBackwards(after, 145, result);
  EXPECT_EQ(result, 0);
  // More than ten rows down is too far.
  (void)h2;
  const int32_t h3 = Row(145, 70);
  int32_t tail = 0;
  for (int i = 0; i < 11; ++i) tail = Row(146);
  FindRecordOfKindBackwards(tail, 145, result);
  EXPECT_EQ(result, 0);
  FindRecordOfKindBackwards(h3 + 10, 145, result);
  EXPECT_EQ(result, h3);
  CurrentOverlay = 1;
  result = -1;
  FindRecordOfKindBackwards(h3 + 1, 145, result);
  EXPECT_EQ(result, -1);
}

}  // namespace
}  // namespace vovida
