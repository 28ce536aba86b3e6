#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "shell/tool_panel.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/picture_registers.h"
#include "state/project_state.h"
#include "state/wall_tool_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "walls/opening_panels.h"

namespace vovida {
namespace {

namespace headless = platform::headless;
namespace input = platform::input;

int64_t Colour(int n) { return static_cast<int64_t>(platform::QBColor(n)); }

// The element input panel set up for each tool and kind, as the tools call it; the prompts for
// missing values are answered through the program's input box.
class ElementPanelSetUpTest : public test::ProgramTest {
 protected:
  forms::Form1* f = nullptr;
  struct Asked {
    std::string prompt, title, cancel;
  };
  std::vector<Asked> asked;

  void SetUp() override {
    ProgramTest::SetUp();
    f = &Form1.Get();
    f->Show();
    f->stab_bild.SetVisible(true);
    f->stab_bild.Move(0, 0, 4000, 1455);
  }
  // The next input box is answered with text (OK) and what it asked is kept.
  void Answer(const std::string& text) {
    headless::ExpectModal("frmInput2", [this, text](platform::Form& form) {
      auto* label = static_cast<platform::Label*>(form.FindControl("lbl"));
      auto* cancel = static_cast<platform::CommandButton*>(form.FindControl("cmdCancel"));
      asked.push_back({label->Caption(), form.Caption(), cancel->Caption()});
      static_cast<platform::TextBox*>(form.FindControl("txt"))->SetText(text);
      input::Click(*form.FindControl("cmdOK"));
    });
  }
  void Choose(const std::string& kind) {
    f->cmbStab.Clear();
    f->cmbStab.AddItem(kind);
    f->cmbStab.SetText(kind);
  }
  platform::TextBox& Field(int n) { return f->txtStab[static_cast<int16_t>(n - 1)]; }
  bool At(int n, float left, float top) { return Field(n).Left() == left && Field(n).Top() == top; }
  int64_t Pixel(float x, float y) { return f->stab_bild.Point(x, y); }
  // The colour at the point or at a pixel next to it (lines fall on whole pixels).
  bool Near(float x, float y, int64_t colour) {
    for (float dx : {0.0f, -15.0f, 15.0f})
      for (float dy : {0.0f, -15.0f, 15.0f})
        if (Pixel(x + dx, y + dy) == colour) return true;
    return false;
  }
};

// A tool without a panel of its own gets the cleared frame; a field's highlight replaces the
// previous one; -10 and -9 stand for fields 10 and 11, and numbers without a marker only clear.
TEST_F(ElementPanelSetUpTest, FrameAndHighlight) {
  CurrentTool = 4;
  f->stab_bild.Move(0, 0, 4000, 2000);
  for (platform::CheckBox* c : {&f->Check3, &f->Check9, &f->Check10, &f->Check11}) c->SetVisible(true);
  f->stab_pic(10);
  EXPECT_EQ(f->stab_bild.Height(), 1455);
  for (platform::CheckBox* c : {&f->Check3, &f->Check9, &f->Check10, &f->Check11}) EXPECT_FALSE(c->Visible());

  CurrentTool = 22;
  ProfileWidth = 0.2f;
  f->stab_pic(10);
  const int64_t kept = Pixel(830, 1085);
  f->stab_pic(3);
  EXPECT_EQ(Pixel(830, 1085), Colour(12));
  f->stab_pic(-10);
  EXPECT_EQ(Pixel(1230, 1185), Colour(12));
  EXPECT_EQ(Pixel(830, 1085), kept);  // the kept sketch is back under the old highlight
  f->stab_pic(-9);
  EXPECT_EQ(Pixel(1430, 1235), Colour(12));
  for (int16_t none : {-8, 0, 12}) {
    f->stab_pic(none);
    EXPECT_NE(Pixel(1430, 1235), Colour(12)) << none;
  }
}

// "Höhe Ok" / "Höhe Uk" take the height of a clicked member; anything else is refused with a message.
TEST_F(ElementPanelSetUpTest, HeightOfAClickedMember) {
  auto& t = ElementTable;
  t.Kind[10] = 145;  // a wall element
  t.Kind[11] = -1;
  t.Kind[20] = 150;  // a member
  t.Kind[21] = -1;
  t.Z1[20] = 2.6f, t.Z2[20] = 2.8f;
  t.Z1[24] = 2.3f, t.Z2[24] = 2.1f;
  CurrentTool = 123;
  Choose(UiText[144]);
  MemberProfileTool = 5;
  MemberProfileTable(1, 5) = 0.1f;
  MemberProfileTable(2, 5) = 0.2f;
  WindowMode = 0;

  WorkLong10 = 4712;
  WorkLong18 = 10;
  headless::ExpectMsgBox(1, UiText[252]);
  f->stab_pic(11);
  ASSERT_FALSE(headless::Shown().empty());
  EXPECT_EQ(headless::Shown().back().Title, UiText[3051]);
  EXPECT_EQ(WindowMode, 0);
  EXPECT_FLOAT_EQ(MemberProfileTable(3, 5), 0);

  WorkLong18 = 20;
  f->stab_pic(11);
  EXPECT_FLOAT_EQ(MemberProfileTable(3, 5), 2.8f);
  EXPECT_EQ(WindowMode, 2);
  EXPECT_EQ(ToolStep, 1);

  WorkLong10 = 4713;
  f->stab_pic(11);
  EXPECT_FLOAT_EQ(MemberProfileTable(3, 5), 2.1f);
}

// A prompt's answer: a decimal comma in metric display, scaled by the unit; blanks, an empty answer
// or Cancel store 0 (asked again next time); feet and inches through the length reader.
TEST_F(ElementPanelSetUpTest, PromptedValues) {
  CurrentTool = 29;
  UnitFactor = 1;
  Answer("2,5");
  f->stab_pic(10);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].prompt, "\r\r\r" + UiText[4204]);
  EXPECT_EQ(asked[0].title, UiText[3742]);
  EXPECT_EQ(asked[0].cancel, UiText[911]);
  EXPECT_FLOAT_EQ(MemberProfileTable(1, 43), 2.5f);

  MemberProfileTable(1, 43) = 0.0005f;  // counts as missing for a height
  Answer("   ");
  f->stab_pic(10);
  EXPECT_FLOAT_EQ(MemberProfileTable(1, 43), 0);
  headless::ExpectInputBoxCancel();
  f->stab_pic(10);
  EXPECT_FLOAT_EQ(MemberProfileTable(1, 43), 0);

  UnitFactor = 0.01;  // typed in cm
  Answer("30");
  f->stab_pic(10);
  EXPECT_FLOAT_EQ(MemberProfileTable(1, 43), 0.3f);
}

// Sockets: the option boxes from the option sum, the height as a level mark in absolute mode.
TEST_F(ElementPanelSetUpTest, SocketPanel) {
  CurrentTool = 29;
  MemberProfileTable(1, 43) = 0.3f;
  struct Case {
    float options;
    int box, toTop, upright;
  } cases[] = {{7, 1, 1, 1}, {5, 1, 0, 1}, {2, 0, 1, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    MemberProfileTable(5, 43) = c.options;
    f->stab_pic(10);
    EXPECT_EQ(f->Check9.Value(), c.box) << c.options;
    EXPECT_EQ(f->Check10.Value(), c.toTop) << c.options;
    EXPECT_EQ(f->Check11.Value(), c.upright) << c.options;
    EXPECT_FLOAT_EQ(MemberProfileTable(5, 43), c.options);
  }
  EXPECT_EQ(MemberProfileTool, 43);
  EXPECT_EQ(f->Check9.Caption(), UiText[4248]);
  EXPECT_TRUE(At(1, 200, 900));
  EXPECT_EQ(Field(2).Width(), 200);
  EXPECT_EQ(Field(3).Width(), 500);

  AbsoluteHeightFlag = 1;
  f->stab_pic(10);
  EXPECT_EQ(f->chkLinienzug.Value(), 1);
  EXPECT_EQ(AbsoluteHeightFlag, 1);  // set by the program, not taken as a click
  EXPECT_EQ(WorkLong15, 0);
  EXPECT_TRUE(At(1, 150, 600));
  EXPECT_TRUE(Near(700, 850, Colour(8)));  // the level line
  f->stab_pic(3);
  EXPECT_TRUE(Near(1100, 900, Colour(12)));  // every socket field highlights the height
}

// Recess: both heights asked in the mode's words, the fields at the mode's places.
TEST_F(ElementPanelSetUpTest, RecessPanel) {
  CurrentTool = 26;
  AbsoluteHeightFlag = 1;
  Answer("2,1");
  Answer("0,9");
  f->stab_pic(10);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].prompt, "\r\r\r" + UiText[255]);
  EXPECT_EQ(asked[1].prompt, "\r\r\r" + UiText[257]);
  EXPECT_EQ(asked[1].title, UiText[133]);
  EXPECT_TRUE(At(1, 1250, 350));
  EXPECT_TRUE(At(2, 1250, 720));
  EXPECT_EQ(Field(2).Text(), "0.9");
  EXPECT_TRUE(Near(900, 900, Colour(9)));  // the opening

  AbsoluteHeightFlag = 0;
  f->stab_pic(10);  // nothing missing: nothing asked
  EXPECT_TRUE(At(1, 200, 800));
  EXPECT_TRUE(At(2, 1300, 970));
  EXPECT_EQ(asked.size(), 2u);
}

// The timber-frame wall: layers in magenta without a definition, in the definition's colours with
// one; the width from the settings; the material list; the glulam plan mode's plain sketch.
TEST_F(ElementPanelSetUpTest, TimberFrameWallPanel) {
  CurrentTool = 22;
  ProfileWidth = 0;
  SettingsMatrix(4, 10) = 0.24f;
  WallDefinition[11] = 4;
  f->stab_pic(10);
  EXPECT_EQ(f->stab_bild.Height(), 1700);
  EXPECT_FLOAT_EQ(ProfileWidth, 0.24f);
  EXPECT_EQ(Field(1).Text(), "0.24");
  EXPECT_TRUE(Near(1500, 1060, Colour(5)));  // first layer below
  EXPECT_TRUE(Near(1500, 380, Colour(5)));   // fifth layer above
  EXPECT_TRUE(Near(615, 810, Colour(5)));    // the crossed end
  EXPECT_EQ(f->cmbStab.Text(), UiText[3885]);
  EXPECT_EQ(f->cmbStab.ListCount(), 6);
  EXPECT_TRUE(f->cmdStab_ok.Visible());
  EXPECT_EQ(f->cmdStab_ok.Caption(), UiText[260]);
  EXPECT_EQ(f->cmdStab_uk.Caption(), UiText[261]);
  EXPECT_TRUE(f->cmdStab_Alle.Visible());
  EXPECT_FALSE(f->cmdStab_Alle.Enabled());  // no wall in the plan
  EXPECT_EQ(f->chkLinienzug.Caption(), UiText[4206]);
  EXPECT_EQ(OpeningPanelRequests.back(), "BeamOpeningPanelOps 7");

  ActiveWallBuildUp(2, 6) = 1;
  ActiveWallBuildUp(1, 7) = 203;  // colour 3
  ActiveWallBuildUp(1, 1) = -1;   // no layer: magenta
  WallDefinition[11] = 7;         // no material of the list: the text stays
  f->stab_pic(10);
  EXPECT_TRUE(Near(1500, 1060, Colour(3)));
  EXPECT_TRUE(Near(1500, 380, Colour(5)));
  EXPECT_EQ(f->cmbStab.Text(), UiText[3885]);

  SettingStrings[172] = "2";
  f->stab_pic(10);
  EXPECT_FLOAT_EQ(WallDefinition[11], 6);
  EXPECT_FALSE(Near(615, 810, Colour(5)));
  EXPECT_FALSE(Near(1500, 1060, Colour(3)));
  EXPECT_FALSE(f->cmbStab.Visible());
  EXPECT_FALSE(f->cmdStab_ok.Visible());
  EXPECT_FALSE(f->cmdStab_Alle.Visible());
}

// The element tool's member view: the kind's name in both prompts ("Platte" as "Platten"), its key;
// the 3D line without width and depth and without the cross-section preview.
TEST_F(ElementPanelSetUpTest, MemberViewVariant) {
  CurrentTool = 123;
  CurrentOverlay = 170;
  InsertMode = 10;
  Choose("Platte");
  Answer("0,4");
  Answer("0,02");
  f->stab_pic(10);
  EXPECT_EQ(MemberProfileTool, 12);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].prompt, "\r\r\rPlatten" + UiText[262]);
  EXPECT_EQ(asked[1].prompt, "\r\r\rPlatten" + UiText[263]);
  EXPECT_EQ(asked[0].title, "Platten");
  EXPECT_FLOAT_EQ(MemberProfileTable(2, 12), 0.02f);
  EXPECT_TRUE(Field(2).Visible());

  Choose(UiText[5237]);
  MemberProfileTable(3, 18) = -1000;
  f->Picture4[3].SetVisible(true);
  f->stab_pic(10);
  EXPECT_EQ(MemberProfileTool, 18);
  EXPECT_FLOAT_EQ(MemberProfileTable(3, 18), 0);
  EXPECT_FALSE(Field(1).Visible());
  EXPECT_TRUE(Field(3).Visible());
  EXPECT_FALSE(f->Picture4[3].Visible());
}

// The element tool in the plan: the steel part asks with the beam's words and offers the height
// buttons; a rafter with its sizes set asks nothing and offers none; kinds of the beam and opening
// panels are handed to it.
TEST_F(ElementPanelSetUpTest, PlanVariant) {
  CurrentTool = 123;
  Choose(UiText[147]);
  Answer("0,1");
  Answer("0,2");
  Answer("2,4");
  f->stab_pic(10);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].prompt, "\r\r\r" + UiText[271]);
  EXPECT_EQ(asked[2].prompt, "\r\r\r" + UiText[273]);
  EXPECT_EQ(asked[2].title, UiText[144]);
  EXPECT_EQ(MemberProfileTool, 8);
  EXPECT_TRUE(Near(900, 1000, Colour(1)));  // the steel part's box is blue
  EXPECT_TRUE(f->cmdStab_ok.Visible());
  EXPECT_EQ(f->cmdStab_ok.Caption(), UiText[4212]);
  EXPECT_TRUE(f->cmdStab_uk.Visible());
  EXPECT_TRUE(At(3, 1200, 450));
  EXPECT_TRUE(Near(1300, 800, Colour(8)));  // field 3 is a level mark

  Choose(UiText[149]);
  MemberProfileTable(1, 2) = 0.08f;
  MemberProfileTable(2, 2) = 0.2f;
  f->stab_pic(10);
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_FALSE(f->cmdStab_ok.Visible());
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Field(n).Visible()) << n;

  Choose(UiText[294]);
  f->stab_pic(10);
  EXPECT_EQ(OpeningPanelRequests.back(), "BeamOpeningPanelOps 3");
  EXPECT_EQ(MemberProfileTool, 12);

  Choose("Kein Bauteil");
  for (int n = 1; n <= 3; ++n) Field(n).SetVisible(false);
  f->stab_pic(10);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Field(n).Visible()) << n;
}

// Roof-profile members: the kind name with "breite" where the kind has no prompt of its own; the
// polyline mode hands the clicks to the drawing windows instead.
TEST_F(ElementPanelSetUpTest, RoofProfileMembers) {
  CurrentTool = 124;
  f->chkLinienzug.SetVisible(false);
  for (const char* kind : {"Aufschiebling", "Stahlteil"}) {
    Choose(kind);
    Answer("0,06");
    f->stab_pic(10);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().prompt, std::string("\r\r\r") + kind + UiText[287]);
    EXPECT_EQ(asked.back().title, kind);
    EXPECT_TRUE(At(1, 1370, 550));
  }
  EXPECT_EQ(ElementInputKind, 35);
  f->stab_pic(5);  // any field: the sloping member's width
  EXPECT_EQ(Pixel(1258, 766), Colour(12));

  f->chkLinienzug.SetVisible(true);
  f->chkLinienzug.SetValue(0);
  Field(1).SetVisible(true);
  WindowMode = 2;
  input::Click(f->chkLinienzug);  // the user's tick sets the panel up again
  EXPECT_EQ(WindowMode, 46);
  EXPECT_EQ(PickFilter[1], 2);
  EXPECT_EQ(PickFilter[2], 1);
  EXPECT_FALSE(Field(1).Visible());
}

// Purlins and plates: the single plate's prompts and caption; the middle purlin's option and window
// mode; the member shown in the profile for purlins and sills only.
TEST_F(ElementPanelSetUpTest, PurlinsAndPlates) {
  CurrentTool = 126;
  Choose(UiText[294]);
  Answer("1,2");
  Answer("2,5");
  f->stab_pic(10);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].prompt, "\r\r\r" + UiText[295] + UiText[294] + UiText[3057]);
  EXPECT_EQ(asked[1].prompt, "\r\r\r" + UiText[295] + UiText[294] + UiText[3058]);
  EXPECT_EQ(f->Caption(), UiText[296]);
  EXPECT_FALSE(f->cmbStab.Visible());
  EXPECT_TRUE(At(2, 150, 900));

  Choose(UiText[210]);
  for (int n = 1; n <= 3; ++n) MemberProfileTable(n, 28) = 0.2f;
  WindowMode = 5;
  CommandStateRequests.clear();
  f->stab_pic(10);
  EXPECT_EQ(WindowMode, 2);
  EXPECT_TRUE(f->Check10.Visible());
  EXPECT_EQ(f->Check10.Caption(), "> 45°");
  EXPECT_NE(std::find(CommandStateRequests.begin(), CommandStateRequests.end(), "xtoolnr24 301"),
            CommandStateRequests.end());

  Choose(UiText[145]);
  MemberProfileTable(1, 31) = MemberProfileTable(2, 31) = 0.2f;
  CommandStateRequests.clear();
  Field(3).SetVisible(false);
  f->stab_pic(10);
  EXPECT_TRUE(CommandStateRequests.empty());
  EXPECT_TRUE(Field(2).Visible());
  EXPECT_FALSE(Field(3).Visible());
}

}  // namespace
}  // namespace vovida
