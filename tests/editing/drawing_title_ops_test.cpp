// The drawing-title operations as the print layout asks them for the info block's size.
#include <gtest/gtest.h>

#include "base/param_block.h"
#include "drawing/overlay_upcalls.h"
#include "editing/drawing_title_ops.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class DrawingTitleOpsTest : public test::ProgramTest {};

TEST_F(DrawingTitleOpsTest, InfoBlockSizeIsAskedThroughTheDrawingLayer) {
  OpCode = 6;
  OpArg1 = 123;
  OpArg2 = -45;
  up::DrawingTitleOps();
  EXPECT_EQ(OpArg1, 0);
  EXPECT_EQ(OpArg2, 0);
  ASSERT_EQ(DrawingTitleOpCalls.size(), 1u);
  EXPECT_EQ(DrawingTitleOpCalls[0], 6);
}

}  // namespace
}  // namespace vovida
