// The element-row dispatcher: the tool bar repaint and hiding the rows of an element.
#include <gtest/gtest.h>

#include <memory>

#include "base/param_block.h"
#include "model/element_table.h"
#include "platform/color.h"
#include "program_state.h"
#include "shell/main_window.h"
#include "shell/name_list_ops.h"
#include "shell/shell_test_support.h"
#include "state/main_window_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class NameListOpsTest : public test::ProgramTest {
 protected:
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox_.reset();
  }
  std::unique_ptr<test::StartSandbox> sandbox_;
};

TEST_F(NameListOpsTest, ToolbarRepaintHighlightsOneButton) {
  sandbox_ = std::make_unique<test::StartSandbox>();
  test::Arguments a({});
  ASSERT_TRUE(RunProgramStart(a.Count(), a.Values()));
  forms::MDIForm1& main = *MDIForm1.IfLoaded();
  OpArg1 = 26;
  OpCode = 10;
  NameListOps();
  EXPECT_EQ(ActiveToolButton, 26);
  EXPECT_EQ(main.bild3[26].BackColor(), HighlightBackColor);
  OpArg1 = -1;
  OpCode = 10;
  NameListOps();
  EXPECT_EQ(ActiveToolButton, -1);
  EXPECT_EQ(main.bild3[26].BackColor(), main.Frame1.BackColor());
  for (int16_t i = 0; i <= 12; ++i) EXPECT_EQ(main.bild3[i].BackColor(), main.Frame1.BackColor()) << i;
}

TEST_F(NameListOpsTest, HidingAnElementsRowsTwiceIsLikeOnce) {
  auto& t = ElementTable;
  if (t.Capacity < 200) GrowElementTableTo(200);
  t.Count = 100;
  for (int32_t r = 1; r <= 100; ++r) t.State[r] = 1, t.Kind[r] = 200;
  const int32_t h = 60;
  t.Kind[h] = 145;
  t.Kind[h + 1] = -1;
  t.Kind[h - 29] = 145;
  t.Owner[h - 29] = h - 2;
  t.State[h - 10] = -3;
  t.State[h - 9] = 0;
  for (int pass = 0; pass < 2; ++pass) {
    OpArg1 = h;
    OpCode = 9;
    NameListOps();
    for (int32_t r = h - 29; r <= h + 8; ++r) {
      const int32_t expected = r == h - 10 ? -3 : r == h - 9 ? 0 : -1;
      EXPECT_EQ(t.State[r], expected) << "pass " << pass << " row " << r;
    }
    EXPECT_EQ(t.State[h - 30], 1);
    EXPECT_EQ(t.State[h + 9], 1);
  }
  // Codes that are not operations change nothing.
  for (float code : {0.0f, 21.0f, 2.5f}) {
    OpCode = code;
    NameListOps();
  }
  EXPECT_EQ(t.State[h - 30], 1);
}

}  // namespace
}  // namespace vovida
