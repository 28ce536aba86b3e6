// The rafter tool on one roof face of the 10 x 8 m hip roof: its start (width asked for, panel, face
// lists, refused without roof faces), the click on the face, placing a rafter at the current point
// (the side and the chosen distance), the preview under the mouse and the picks of a line.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/member_frame.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "platform/controls.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "roof/profile_marks.h"
#include "roof/rafter_division.h"
#include "roof/roof_plan_panel.h"
#include "roof_plan_builder.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/segment_buffers.h"
#include "state/tool_values.h"
#include "state/view_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace hl = platform::headless;
using test::RoofPlan;

class RafterFaceToolTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
    const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
    face = plan.Mark(2, 90, profile);
    plan.Mark(4, -90, profile);
    plan.Mark(1, 0, profile);
    plan.Mark(3, 180, profile);
  }
  static void Op(int32_t mode, float x = 0, float y = 0, float third = 0, float fourth = 0) {
    DivideRafters(x, y, third, fourth, mode);
  }
  static int32_t NewestRafter() {
    int32_t head = 0;
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
      const auto& t = ElementTable;
      if (t.Kind[r] == 10 && t.IsRef(r + 1) && t.Kind[r + 1] == -1 && t.State[r] > 0) head = std::max(head, r);
      return true;
    });
    return head;
  }
  int32_t face = 0;
};

TEST_F(RafterFaceToolTest, StartAsksForTheWidthSetsUpThePanelAndRefusesAFaceWithoutRoofFaces) {
  // Before the faces are laid out: the width is asked (answer with a decimal comma), then refused.
  CurrentRefRecord = face;
  PickedHeight = 0;
  hl::ExpectInputBox("0,08");
  hl::ExpectMsgBox(platform::MbResultOk, UiText[1774]);
  Op(1);
  EXPECT_NEAR(PickedHeight, 0.08, 1e-6);
  // The wall line's first point is the current point; the two directions are the wall's and T.
  EXPECT_EQ(SnapX, 0);
  EXPECT_EQ(SnapY, 8);
  EXPECT_EQ(ToolAngle, 90);
  EXPECT_EQ(DimensionValues[1], 90);
  // With the faces: the panel and the lists of the face.
  UpdateProfileMarks(3, 0, 0);
  CurrentRefRecord = face;
  Op(1);
  EXPECT_EQ(CurrentOwnerRecord, ElementTable.Param[face]);
  EXPECT_GT(FaceCount, 3);
  EXPECT_EQ(ChimneyType, 23);
  auto* width = RoofPanel<platform::Label>("Bz4", 0);
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->Caption(), UiText[344] + "0.08");
  auto* takeOver = RoofPanel<platform::CommandButton>("Befehl18");
  ASSERT_NE(takeOver, nullptr);
  EXPECT_EQ(takeOver->Caption(), UiText[2161]);
  EXPECT_TRUE(takeOver->Visible());
  auto* box = RoofPanel<platform::ComboBox>("cmbSpar");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ListCount(), 9);
  EXPECT_EQ(box->List(8), "0.16");
  auto* distance = RoofPanel<platform::CheckBox>("chkSpar");
  ASSERT_NE(distance, nullptr);
  EXPECT_FALSE(distance->Value());
  // Cancelled width: stays 0.
  PickedHeight = 0;
  hl::ExpectInputBoxCancel();
  Op(1);
  EXPECT_EQ(PickedHeight, 0);
}

// A click on the face is brought onto the wall line; a click outside falls back to the wall line's
// first point. A rafter is then placed at the current point, on the other side of it by its width
// and the chosen distance when "Abstand" is ticked.
TEST_F(RafterFaceToolTest, ClickAndPlaceHonourTheSideAndTheDistance) {
  UpdateProfileMarks(3, 0, 0);
  CurrentRefRecord = face;
  PickedHeight = 0.08f;
  Op(1);
  SnapX = 5, SnapY = 6;
  Op(2);
  EXPECT_NEAR(SnapX, 5, 1e-5);
  EXPECT_NEAR(SnapY, 8, 1e-5);
  EXPECT_EQ(FreeClickState, 1);
  SnapX = 5, SnapY = 20;  // beyond the ridge of the other face
  Op(2);
  EXPECT_NEAR(SnapX, 0, 1e-5);
  EXPECT_NEAR(SnapY, 8, 1e-5);

  struct Case {
    int32_t side;
    bool distanceOn;
    float expectedFootX;
  };
  // n(T) for T = 90 is +x: the other side moves by w, the distance by -side * a.
  const Case cases[] = {{1, false, 5.0f}, {-1, false, 5.08f}, {-1, true, 5.14f}, {1, true, 4.94f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedFootX);
    RoofPanel<platform::CheckBox>("chkSpar")->SetValue(c.distanceOn);
    RoofPanel<platform::ComboBox>("cmbSpar")->SetText("0.06");
    ToolSide = c.side;
    SnapX = 5, SnapY = 8;
    FreeClickState = 1;
    const int32_t before = ElementTable.Count;
    Op(4);
    ASSERT_GT(ElementTable.Count, before);
    EXPECT_EQ(ElementTable.Code[ElementTable.Count] % 10, 3);  // the step ends on the last row
    EXPECT_EQ(FreeClickState, 0);                             // length mode after a placement
    MemberFrameArgs f;
    f.Row = NewestRafter();
    GetMemberFrame(f);
    EXPECT_NEAR(f.A0X, c.expectedFootX, 1e-4);
    EXPECT_NEAR(f.A0Y, 8.5, 1e-4);
  }
}

TEST_F(RafterFaceToolTest, PreviewShowsTheRafterOutlineOnlyOnTheFaceAndInClickMode) {
  UpdateProfileMarks(3, 0, 0);
  CurrentRefRecord = face;
  PickedHeight = 0.08f;
  Op(1);
  ToolSide = 1;
  FreeClickState = 1;
  SnapX = 5, SnapY = 8;
  Op(301);
  EXPECT_EQ(HighlightCount, 4);
  // The rafter runs from 0.5 outside the wall (y 8.5) to the ridge (y 4).
  bool eaves = false, ridge = false;
  for (int i = 1; i <= 4; ++i) {
    eaves |= std::fabs(HighlightBuffer.Y1[i] - 8.5f) < 1e-4 && std::fabs(HighlightBuffer.Y2[i] - 8.5f) < 1e-4;
    ridge |= std::fabs(HighlightBuffer.Y1[i] - 4) < 1e-4 && std::fabs(HighlightBuffer.Y2[i] - 4) < 1e-4;
  }
  EXPECT_TRUE(eaves);
  EXPECT_TRUE(ridge);
  SnapX = 30;  // far beyond the verge: nothing
  Op(301);
  EXPECT_EQ(HighlightCount, 0);
  EXPECT_EQ(MachValueB, 0);
  HighlightCount = 7;
  FreeClickState = 0;  // after a placement the preview rests
  Op(301);
  EXPECT_EQ(HighlightCount, 7);
}

// A picked line running with the rafters gives the current point on it; a line across them is
// refused with a message.
TEST_F(RafterFaceToolTest, APickedLineRunningWithTheRaftersGivesTheCurrentPoint) {
  UpdateProfileMarks(3, 0, 0);
  CurrentRefRecord = face;
  PickedHeight = 0.08f;
  Op(1);
  auto& t = ElementTable;
  EditStepOps(3, 8, 3, 4, 1, 1, 0, 0);
  const int32_t along = t.Count;
  t.Angle[along] = 90;
  EditStepOps(1, 6, 9, 6, 1, 1, 0, 0);
  const int32_t across = t.Count;
  t.Angle[across] = 0;
  ViewScale = 1, ViewOriginX = ViewOriginY = 0, ScreenRefX = ScreenRefY = 0;
  Mouse3DX = 3.4f, Mouse3DY = 6.5f;
  FreeClickState = 0;
  Op(7, static_cast<float>(along));
  EXPECT_NEAR(SnapX, 3, 1e-5);
  EXPECT_NEAR(SnapY, 6.5, 1e-5);
  EXPECT_EQ(FreeClickState, 1);
  EXPECT_EQ(LineToolInputState, 1);
  hl::ExpectMsgBox(platform::MbResultOk, UiText[222]);
  Op(7, static_cast<float>(across));
  EXPECT_NEAR(SnapX, 3, 1e-5);
}

}  // namespace
}  // namespace vovida
