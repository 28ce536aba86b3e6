// The end-cut dialog and the trim panel: the dialog's value boxes placed by the sketch and their
// typing rules (range while typing, bounds on Enter, focus order), the shapes offered in an element
// view, the preview's side view, the angle check of the sketch; the trim panel's target list by view
// and the dialog opened for an immediate cut only.
#include "roof/end_cut_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/member_end_trims.h"
#include "geometry/point_buffer.h"
#include "base/param_block.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "roof/roof_plan_panel.h"
#include "state/command_state.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

namespace hl = platform::headless;

class EndCutDialogTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    test::MemberSpec s;
    s.height = 0.24;
    head_ = test::BuildMember(s);
    RecordList.Count = 0;
    NextRecordListSlot();
    RecordList.C[1] = head_;
  }
  static forms::frmAbschnitt& Open() {
    ShowEndCutDialog();
    forms::frmAbschnitt& f = *frmAbschnitt;
    f.Form_Activate();
    return f;
  }
  static void Enter(forms::frmAbschnitt& f, int16_t k, const std::string& text) {
    f.Text1[k].SetText(text);
    int16_t key = 13;
    f.Text1_KeyPress(k, key);
  }
  int32_t head_ = 0;
};

TEST_F(EndCutDialogTest, BoxesArePlacedByTheSketchAndKeepTheirRangeWhileTyping) {
  forms::frmAbschnitt& f = Open();
  EXPECT_EQ(f.Top(), 1400);
  EXPECT_EQ(f.Left(), 2700);
  EXPECT_TRUE(f.Option2[0].Value());
  // Shape 1's angle box beside its sketch, light cyan as the current shape's; shape 2's not.
  EXPECT_EQ(f.Text1[0].Left(), 750);
  EXPECT_EQ(f.Text1[0].Top(), 900);
  EXPECT_EQ(f.Text1[0].BackColor(), platform::QBColor(11));
  EXPECT_NE(f.Text1[1].BackColor(), platform::QBColor(11));
  EXPECT_EQ(f.Text1[1].Text(), "0.05");
  struct Case {
    const char* text;
    float stored;
  };
  // Values must lie strictly between 0.001 and 179 to be taken while typing.
  const Case cases[] = {{"0,07", 0.07f}, {"0.001", 0.07f}, {"179", 0.07f}, {"  0.12", 0.12f}};
  for (const Case& c : cases) {
    f.Text1[1].SetText(c.text);
    EXPECT_NEAR(EndCutSettings[2], c.stored, 1e-6) << c.text;
  }
}

TEST_F(EndCutDialogTest, EnterStoresTheBoundsWithAMessageAndMovesTheFocus) {
  forms::frmAbschnitt& f = Open();
  hl::ExpectMsgBox(platform::MbResultOk, UiText[1231]);
  Enter(f, 2, "abc");
  EXPECT_NEAR(EndCutSettings[3], 0.001, 1e-7);
  hl::ExpectMsgBox(platform::MbResultOk, UiText[1232]);
  Enter(f, 2, "200");
  EXPECT_EQ(EndCutSettings[3], 179);
  // Enter in the notch height goes on to the notch length, then to OK.
  f.Text1[3].SetVisible(true);
  Enter(f, 2, "0.08");
  EXPECT_TRUE(f.Text1[3].HasFocus());
  Enter(f, 3, "0.09");
  EXPECT_TRUE(f.cmdOk.HasFocus());
  EXPECT_NEAR(EndCutSettings[4], 0.09, 1e-6);
}

TEST_F(EndCutDialogTest, ElementViewsOfferShapesOneAndFiveOnly) {
  PlanMode = 20;
  EndCutKind = 4;
  auto& t = ElementTable;
  t.Owner[head_ + 1] = head_;
  forms::frmAbschnitt& f = Open();
  EXPECT_EQ(EndCutKind, 1);
  for (int16_t i = 0; i < 7; ++i) EXPECT_EQ(f.Option2[i].Visible(), i == 0 || i == 4) << i;
  EXPECT_FALSE(f.Frame1.Visible());
  EXPECT_FALSE(f.Frame3.Visible());
  EXPECT_EQ(f.cmdOk.Top(), 2500);
}

TEST_F(EndCutDialogTest, PreviewAndSketchAngleCheck) {
  forms::frmAbschnitt& f = Open();
  EndCutSettings[5] = 0.1f, EndCutSettings[6] = 0.2f;
  f.Option2[3].SetValue(true);  // shape 4: a top notch 0.1 deep and 0.2 long
  EXPECT_EQ(EndCutKind, 4);
  ASSERT_EQ(PointBuffer.Count, 4);
  const float want[6][2] = {{-0.3f, 0}, {-0.2f, 0}, {-0.2f, -0.1f}, {0, -0.1f}, {0, -0.24f}, {-0.3f, -0.24f}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(PointBuffer.X[i], want[i][0], 1e-5) << i;
    EXPECT_NEAR(PointBuffer.Y[i], want[i][1], 1e-5) << i;
  }
  // An angle below 1 is corrected with the message when the sketch is drawn.
  EndCutSettings[7] = 0.5f;
  hl::ExpectMsgBox(platform::MbResultOk, UiText[2139]);
  OpCode = 1;
  TrimMemberEnds();
  EXPECT_EQ(EndCutSettings[7], 1);
}

TEST_F(EndCutDialogTest, TrimPanelListsTheTargetsOfTheViewAndOpensTheDialogForAnImmediateCut) {
  platform::ComboBox* list = RoofPanel<platform::ComboBox>("Combo2");
  ASSERT_NE(list, nullptr);
  CurrentOverlay = 2;
  WorkLong20 = 0;
  OpCode = 11;
  TrimMemberEnds();
  ASSERT_GT(list->ListCount(), 4);
  EXPECT_EQ(list->List(0), UiText[2320]);
  EXPECT_EQ(list->List(1), UiText[2391]);
  EXPECT_EQ(list->List(3), UiText[2321]);
  EXPECT_EQ(list->List(list->ListCount() - 1), "An Profil");  // "An Element" only when the settings ask
  // In a 3D view the plane comes first; in a profile view there are no end cuts.
  WorkLong20 = 1;
  CurrentOverlay = 3;
  OpCode = 11;
  TrimMemberEnds();
  EXPECT_EQ(list->List(0), UiText[4672]);
  for (int i = 0; i < list->ListCount(); ++i) EXPECT_NE(list->List(i), UiText[2321]);
  // " Abschnitte" chosen at step 3: the dialog opens for "sofort", not for "beim Trimmen".
  WorkLong20 = 0;
  CurrentOverlay = 2;
  WindowMode = 2, ToolStep = 3;
  RoofPanel<platform::TextBox>("txtCombo")->SetText(UiText[2321]);
  EndCutSettings[18] = 1;
  OpCode = 11;
  TrimMemberEnds();
  EXPECT_FALSE(frmAbschnitt.Loaded());
  EndCutSettings[18] = 0;
  OpCode = 11;
  TrimMemberEnds();
  ASSERT_TRUE(frmAbschnitt.Loaded());
  EXPECT_EQ(frmAbschnitt.IfLoaded()->Left(), 2700);
  EXPECT_EQ(WorkLong6, head_);  // the marked member is the one the dialog works on
}

}  // namespace
}  // namespace vovida
