// "Aendern" in the profile menu on the members whose head tells the way back to their tool: the
// rafter (its inputs kept at its mark) and a layer of the stack clicked on any of its groups.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "profile_two_marks.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_layer_tool.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/roof_tools.h"
#include "roof/upcalls.h"
#include "shell/tool_panel.h"

namespace vovida {
namespace {

class ProfileChangeTest : public test::TwoMarkProfileTest {
 protected:
  void SetUp() override {
    TwoMarkProfileTest::SetUp();
    rafter = Rafter(scene.mark, 4);
    ActiveRafter(scene.mark);
  }
  void Event(int32_t ev, int32_t a = 0) {
    int32_t pri = 2;
    atools1(ev, a, pri, 0, 0, 0);
  }
  // A click on row `row` of the member whose head is `head` while the menu waits for it.
  void ClickMember(int32_t row, int32_t head) {
    Event(131);
    ASSERT_EQ(ProfileMenuPickState, 11);
    ProfileToolParams.fill(1000);
    WorkLong18 = head;
    Event(7, row);
  }
  // A boarding layer on the rafter (row 8), built as the layer tool's batch callers build it.
  int32_t BoardingLayer() {
    const int32_t row = 8;
    ProfileTool = 25;
    CurrentProfileLayer = row;
    CurrentRefRecord = scene.mark;
    CurrentOwnerRecord = rafter;
    CurrentOverlay = overlay;
    for (int i = 0; i <= 32; ++i) ProfileToolParams[static_cast<std::size_t>(i)] = 1000;
    for (int i = 0; i <= 19; ++i) SetProfileDefault(i, 21 + row, i == 0 || i == 1 ? 0 : 1000);
    SetProfileDefault(10, 21 + row, 0);
    SetProfileDefault(14, 21 + row, 0);
    SetToolFlag(ToolFlagsA, 0, 21 + row, 0);
    SetToolFlag(ToolFlagsA, 1, 21 + row, 3);
    SetToolFlag(ToolFlagsA, 2, 21 + row, 16 | 8 | 4);
    ProfileToolParams[0] = 0;
    ProfileToolParams[1] = 0.024f;
    up::ProfilePanel().cmbWechsel->SetText(UiText[3947]);
    SelectedIndex = -1;
    ToolBatchRun = 1;
    int32_t ev = 0, inp = 0;
    float a = 0, b = 0;
    EditRoofProfileLayers(ev, inp, a, b);
    ToolBatchRun = 0;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    ActiveRafter(scene.mark);
    return ProfileLayerMainRow;
  }

  int32_t rafter = 0;
};

// The rafter reopens with the inputs kept at its mark; a rafter without them (drawn before they
// were kept) is refused and the menu keeps waiting.
TEST_F(ProfileChangeTest, RafterReopensWithItsInputsOrIsRefused) {
  ClickMember(rafter + 1, rafter);
  EXPECT_EQ(ProfileTool, 1);
  EXPECT_EQ(WallFlag, 1);
  EXPECT_EQ(ProfileMenuPickState, 1);
  EXPECT_EQ(CurrentRefRecord, scene.mark);
  EXPECT_FLOAT_EQ(ProfileToolParams[8], 30);  // the pitch it was built with
  EXPECT_FLOAT_EQ(ProfileToolParams[2], 0.2f);
  Event(81);

  ActiveRafter(scene.mark);
  ElementTable.Kind[scene.mark + 4] = 200;
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[228]);
  ClickMember(rafter + 1, rafter);
  EXPECT_EQ(ProfileMenuPickState, 11);
  EXPECT_EQ(WallFlag, 0);
}

// A layer clicked on its main outline, on its batten group or on its eaves group reopens the layer
// tool on that layer's row and kind.
TEST_F(ProfileChangeTest, LayerReopensFromEveryGroup) {
  const int32_t r = BoardingLayer();
  ASSERT_GT(r, 0);
  for (const int32_t group : {r, r + 4, r + 8}) {
    SCOPED_TRACE(group - r);
    ActiveRafter(scene.mark);
    CurrentProfileLayer = 4;
    up::ProfilePanel().cmbWechsel->SetText(UiText[3957]);
    ClickMember(group, group);
    EXPECT_EQ(ProfileTool, 25);
    EXPECT_EQ(WallFlag, 1);
    EXPECT_EQ(WallLoopIndex, r);
    EXPECT_EQ(CurrentProfileLayer, 8);
    EXPECT_EQ(up::ProfilePanel().cmbWechsel->Text(), UiText[3947]);
    EXPECT_FLOAT_EQ(ProfileToolParams[1], 0.024f);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    WallFlag = 0;
  }
}

// The reopened member's tool is opened on the member's head row once per click (rafter, and a layer
// clicked on its batten group), and it ran on the stored inputs: its step counter left the start.
TEST_F(ProfileChangeTest, ReopenedToolIsPreparedOnTheMembersRow) {
  ClickMember(rafter + 1, rafter);
  ASSERT_EQ(ToolPrepareCalls.size(), 1u);
  EXPECT_EQ(ToolPrepareCalls[0].Tool, 1);
  EXPECT_EQ(ToolPrepareCalls[0].Row, rafter);
  EXPECT_NE(SelectedIndex, -1);
  Event(81);

  const int32_t r = BoardingLayer();
  ASSERT_GT(r, 0);
  ToolPrepareCalls.clear();
  ActiveRafter(scene.mark);
  ClickMember(r + 4, r + 4);
  ASSERT_EQ(ToolPrepareCalls.size(), 1u);
  EXPECT_EQ(ToolPrepareCalls[0].Tool, 25);
  EXPECT_EQ(ToolPrepareCalls[0].Row, r);  // the layer's main outline
  EXPECT_NE(SelectedIndex, -1);
}

}  // namespace
}  // namespace vovida
