// The chimney and trimmer parameter area: the walk through the chimney's two fields (asked in turn,
// known ones shown and skipped, "Zeichnen" at the end), a typed value beyond the field's limit
// refused, a label click asking a field again, and the tie trimmer's fields skipped by its boxes.
#include "roof/chimney/chimney_panel.h"

#include <gtest/gtest.h>

#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "roof/chimney/chimney_input.h"
#include "shell/tool_panel.h"
#include "state/chimney_panel_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ChimneyPanelTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentTool = 14;
    CurrentOverlay = 2;
  }
  static void Open() {
    float a = 0, b = 0, c = 0, d = 0;
    int32_t one = 1;
    ChimneyInput(a, b, c, d, one);
  }
  static void Type(const char* text) {
    ActiveInputIndex = 5;
    Form1->Text1[5].SetText(text);
    NumericEntryState = 1;
    int16_t enter = 13;
    ChimneyPostPanelEvent(4, 0, &enter);
  }
  static bool Shown(const platform::Control& c) { return c.Visible(); }
};

TEST_F(ChimneyPanelTest, ChimneyFieldsAskedInTurn) {
  Open();
  EXPECT_EQ(PostChimneyPanelKind, 2);
  EXPECT_EQ(ChimneyPanelItem, 1);
  EXPECT_EQ(Form1->cmbPic2.Text(), UiText[26]);
  EXPECT_EQ(PostChimneyPanelStep, 0);
  EXPECT_EQ(Form1->lblG_Enter.Caption(), UiText[1991]);
  EXPECT_TRUE(Shown(Form1->Text1[5]));
  EXPECT_FALSE(Shown(Form1->cmdGZeichnen));

  Type("1");
  EXPECT_FLOAT_EQ(PostChimneyFieldValues[0], 1.0f);
  EXPECT_EQ(PostChimneyPanelStep, 1);
  EXPECT_EQ(Form1->lblG_Enter.Caption(), UiText[1992]);
  EXPECT_TRUE(Shown(Form1->lblG_ein[0]));

  // Beyond the hard limit of 3 m: refused, the field is asked again.
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[484]);
  Type("5");
  EXPECT_EQ(PostChimneyFieldValues[1], FieldNotGiven);
  EXPECT_EQ(PostChimneyPanelStep, 1);

  Type("0.4");
  EXPECT_FLOAT_EQ(PostChimneyFieldValues[1], 0.4f);
  EXPECT_EQ(PostChimneyPanelStep, 3);
  EXPECT_TRUE(Shown(Form1->cmdGZeichnen));
  EXPECT_FALSE(Shown(Form1->Text1[5]));
  EXPECT_EQ(PostChimneyInputActive, 0);
  EXPECT_FLOAT_EQ(PostChimneyStoredValues[2][1], 0.4f);

  // A click on the first label asks it again; the second stays known and is skipped.
  ChimneyPostPanelEvent(5, 0);
  EXPECT_EQ(PostChimneyPanelStep, 0);
  EXPECT_EQ(Form1->lblG_Enter.Caption(), UiText[1991]);
  Type("0.8");
  EXPECT_FLOAT_EQ(PostChimneyFieldValues[0], 0.8f);
  EXPECT_FLOAT_EQ(PostChimneyFieldValues[1], 0.4f);
  EXPECT_EQ(PostChimneyPanelStep, 3);
}

// The tie trimmer: the distances come from the settings; with every box ticked the trimmer width is
// asked first (the side piece fields took the section of the neighbours or are asked after it).
TEST_F(ChimneyPanelTest, TieTrimmerFieldsFollowTheBoxes) {
  SettingsMatrix(5, 4) = 0.06f;
  ChimneyPanelItem = 3;
  Open();
  EXPECT_TRUE(Shown(Form1->chkS));
  EXPECT_EQ(Form1->chkRb.Value(), 1);
  for (int i = 8; i <= 11; ++i) EXPECT_FLOAT_EQ(PostChimneyFieldValues[static_cast<std::size_t>(i)], 0.06f) << i;
  // No neighbours: the side piece width is asked first.
  EXPECT_EQ(PostChimneyPanelStep, 2);
  EXPECT_EQ(Form1->lblG_Enter.Caption(), UiText[1993]);
  // Without the side pieces and the back trimmer, the fields 2 to 4 and 7 are skipped.
  WorkLong11 = 4711;
  for (platform::CheckBox* b : {&Form1->chkLb, &Form1->chkRb, &Form1->chkSt}) b->SetValue(0);
  WorkLong11 = 0;
  ChimneyPostPanelEvent(6, 0);
  EXPECT_EQ(PostChimneyPanelStep, 12);
  EXPECT_TRUE(Shown(Form1->cmdGZeichnen));
}

}  // namespace
}  // namespace vovida
