// The copy dialog: the chosen orientation variant by the quadrant clicked, the options it keeps for
// the copy command, and the switch between a typed length and free placing.
#include "shell/copy_dialog.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "shell/window_mode_dispatch.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace input = platform::input;

class CopyDialogTest : public test::ProgramTest {
 protected:
  forms::frmKopieren& Open() {
    forms::frmKopieren& f = frmKopieren.Get();
    f.Show();
    return f;
  }
};

TEST_F(CopyDialogTest, TheQuadrantClickedChoosesTheVariant) {
  const struct {
    float x, y;
    int16_t variant;
  } cases[] = {{10, 10, 0}, {1300, 500, 1}, {1299, 1300, 2}, {2599, 2599, 3}, {1299, 1299, 0}};
  for (const auto& c : cases) EXPECT_EQ(CopyVariantAt(c.x, c.y), c.variant) << c.x << ", " << c.y;
  forms::frmKopieren& f = Open();
  WindowMode = 36;
  WindowModeHandOvers.clear();
  f.Picture1_MouseUp(1, 0, 2000, 400);
  EXPECT_EQ(CopyVariant, 1);
  ASSERT_EQ(WindowModeHandOvers.size(), 1u);
  EXPECT_EQ(WindowModeHandOvers[0].Receiver, "CopyMarkedElements");
  EXPECT_EQ(WindowModeHandOvers[0].Event, 17) << "the copy follows the new variant";
}

TEST_F(CopyDialogTest, OptionsAreShownAsKeptAndChangedOnlyByTheUser) {
  CopyRotate = -1;
  CopyMirror = -1;
  CopyDeleteOriginal = 0;
  forms::frmKopieren& f = Open();
  EXPECT_EQ(f.Check1[1].Value(), 1);
  EXPECT_TRUE(f.Check1[2].Visible());
  EXPECT_EQ(f.Check1[2].Value(), 1);
  EXPECT_EQ(f.Check1[0].Value(), 0);
  EXPECT_EQ(CopyMirror, -1) << "opening changes no setting";

  // Unticking "Drehen" hides "spiegeln" and keeps the mirror setting.
  input::Click(f.Check1[1]);
  EXPECT_EQ(CopyRotate, 0);
  EXPECT_FALSE(f.Check1[2].Visible());
  EXPECT_EQ(CopyMirror, -1);
  input::Click(f.Check1[0]);
  EXPECT_EQ(CopyDeleteOriginal, -1);
}

TEST_F(CopyDialogTest, FreePlacingAndDrawingSwitchBackToTheTypedLength) {
  DimensionValueSlot = 0;
  forms::frmKopieren& f = Open();
  EXPECT_EQ(f.chkVerschieben.Value(), 1);
  EXPECT_TRUE(f.txtZeichnen.Visible());
  EXPECT_FALSE(f.cmdZeichnen.Visible());

  input::Click(f.chkVerschieben);  // unticked: the copy follows the pointer
  EXPECT_EQ(DimensionValueSlot, 1);
  EXPECT_TRUE(f.cmdZeichnen.Visible());

  WindowModeHandOvers.clear();
  input::Click(f.cmdZeichnen);
  ASSERT_FALSE(WindowModeHandOvers.empty());
  EXPECT_EQ(WindowModeHandOvers[0].Event, 70) << "placed at the pointer";
  EXPECT_EQ(DimensionValueSlot, 0);
  EXPECT_EQ(f.chkVerschieben.Value(), 1);
  EXPECT_TRUE(f.txtZeichnen.Visible());

  // "Ablegepunkt neu": the next click in mode 36 sets the insertion point.
  WindowModeHandOvers.clear();
  input::Click(f.cmdAbsetz);
  EXPECT_EQ(WindowMode, 36);
  EXPECT_TRUE(f.lblAbsetz.Visible());
  EXPECT_FALSE(f.Picture1.Visible());
  ASSERT_FALSE(WindowModeHandOvers.empty());
  EXPECT_EQ(WindowModeHandOvers[0].Event, 2);
}

}  // namespace
}  // namespace vovida
