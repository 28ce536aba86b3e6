// Operations on the current element: the element view's header rows by name, and the rebuild of
// the floor plan's auxiliary drawing.
#include "model/current_element.h"

#include <gtest/gtest.h>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/upcalls.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class CurrentElementTest : public test::ProgramTest {};

TEST_F(CurrentElementTest, HeaderRowsAreCountedFromTheViewsFirstMemberRow) {
  WriteProjectStartRows();
  CurrentOverlay = 40;
  for (int i = 0; i < 12; ++i) EditStepOps(0, 0, 1, 0, 0, 1, 0, 0);
  const int32_t h = OverlayTable.MemberChainTail[40];
  EXPECT_EQ(element_view::Head(40), h);
  EXPECT_EQ(element_view::Row(40, element_view::NumberRow), h + 11);
  EXPECT_EQ(element_view::Row(41, element_view::StoreyRow), 0) << "an empty overlay has no header";
  EXPECT_EQ(element_view::Row(0, 1), 0);
  EXPECT_EQ(element_view::Row(40, ElementTable.Capacity), 0) << "beyond the table";
}

TEST_F(CurrentElementTest, AuxiliaryDrawingIsRebuiltThroughTheMasterData) {
  float seen = 0;
  static float* seenCode = nullptr;
  seenCode = &seen;
  up::MasterDataOps = [] { *seenCode = OpCode; };
  OpCode = 36;
  CurrentElementOps();
  EXPECT_FLOAT_EQ(seen, 13);
  EXPECT_FLOAT_EQ(OpCode, 13);
  // A code outside the table changes nothing.
  seen = 0;
  OpCode = 20;
  CurrentElementOps();
  EXPECT_FLOAT_EQ(seen, 0);
  EXPECT_FLOAT_EQ(OpCode, 20);
}

}  // namespace
}  // namespace vovida
