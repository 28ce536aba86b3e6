// The profile menu's entries that lead out of the tool panel's own page: the eaves and eaves-step
// tools waiting for their wall line, the member inputs by line and by purlin kind, the project data
// dialog of a new project, the trimmer, ridge and build-up tools reached through the tool protocol,
// a changed opening trimmer's opening and value, and the rafter end-cut dialog.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/number_text.h"
#include "drawing/drawing_window.h"
#include "drawing/upcalls.h"
#include "model/project_file.h"
#include "model/text_blocks.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "profile_two_marks.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/eaves_step_tool.h"
#include "roof/profile_tools/profile_menu.h"
#include "roof/profile_tools/rafter_end_cut_form.h"
#include "roof/profile_tools/ridge_batten_tools.h"
#include "roof/profile_tools/trimmer_tools.h"
#include "roof/roof_tools.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "shell/project_data_dialog.h"
#include "shell/tool_panel.h"
#include "state/element_input_registers.h"
#include "state/line_input_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/tool_values.h"
#include "state/wall_tool_state.h"

namespace vovida {
namespace {

class ProfileMenuEntryTest : public test::TwoMarkProfileTest {
 protected:
  void SetUp() override {
    TwoMarkProfileTest::SetUp();
    rafter = Rafter(scene.mark, 4);
    ActiveRafter(scene.mark);
    ConcreteTopHeight = 0;
  }
  void Event(int32_t ev, int32_t a = 0, float x = 0, int32_t entry = 0) {
    int32_t pri = 0;
    atools1(ev, a, pri, x, 0, entry);
  }
  std::vector<std::string> ComboItems(const platform::ComboBox& c) const {
    std::vector<std::string> items;
    for (int32_t i = 0; i < c.ListCount(); ++i) items.push_back(c.List(i));
    return items;
  }
  static std::vector<std::string> Texts(std::initializer_list<int> numbers) {
    std::vector<std::string> t;
    for (int n : numbers) t.push_back(UiText[static_cast<std::size_t>(n)]);
    return t;
  }

  int32_t rafter = 0;
};

// "Traufsprung" and "Pultsprung": each opens its tool waiting for the wall line's outer face, with
// its own caption and help topic; the pick's offset (event 36) then reaches the tool.
TEST_F(ProfileMenuEntryTest, EavesAndEavesStepWaitForTheWallLine) {
  struct Case {
    int32_t event, tool, caption, help;
  } cases[] = {{31, 16, 214, 82}, {37, 20, 3031, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    ProfileMenuPickState = 11;
    WorkWindowRequests.clear();
    Event(c.event);
    ASSERT_EQ(WorkWindowRequests.size(), 1u);  // the floor plan shown for the wall line
    EXPECT_EQ(WorkWindowRequests[0].Mode, 1);
    EXPECT_EQ(ProfileTool, c.tool);
    EXPECT_EQ(ProfileMenuPickState, 1);
    EXPECT_EQ(Form1->Caption(), UiText[static_cast<std::size_t>(c.caption)]);
    EXPECT_EQ(HelpContext, c.help);
    EXPECT_EQ(WindowMode, 5);
    EXPECT_TRUE(Form1->Bild8.Visible());
  }
  const std::size_t calls = EavesStepCalls.size();
  Event(36, 0, 0.6f);
  ASSERT_EQ(EavesStepCalls.size(), calls + 1);
  EXPECT_EQ(EavesStepCalls.back().Mark, scene.mark);
}

// Member input by line: "Linienzug" offered unchecked, the kind list and the kind of the last input
// chosen, and the line tool started in the profile.
TEST_F(ProfileMenuEntryTest, MemberInputByLineStartsTheLineTool) {
  static std::vector<int32_t> lineToolEvents;
  lineToolEvents.clear();
  up::HandleLineTool = [](int32_t event, float, float, int32_t, int32_t, int32_t, int32_t, float, float) {
    lineToolEvents.push_back(event);
  };
  struct Case {
    int32_t kind, text;
    bool brace;
  } cases[] = {{20, 149, false}, {22, 208, false}, {26, 28, false}, {36, 148, false}, {0, 203, true}, {23, 203, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    MemberViewSide = 0;
    MemberProfileTable(1, 23) = 0;
    ElementInputKind = c.kind;
    Form1->chkLinienzug.SetValue(int16_t{1});
    ProfileTool = 24;
    Event(15);
    EXPECT_TRUE(Form1->chkLinienzug.Visible());
    EXPECT_EQ(Form1->chkLinienzug.Value(), 0);
    EXPECT_EQ(Form1->chkLinienzug.Top(), 1250);
    EXPECT_EQ(Form1->chkLinienzug.Caption(), UiText[204]);
    EXPECT_EQ(ComboItems(Form1->cmbStab), Texts({149, 207, 208, 203, 151, 144, 28, 147, 148}));
    EXPECT_EQ(Form1->cmbStab.Text(), UiText[static_cast<std::size_t>(c.text)]);
    EXPECT_EQ(CurrentTool, 124);
    EXPECT_EQ(WindowMode, 2);
    EXPECT_EQ(ToolStep, 1);
    EXPECT_EQ(HelpContext, 75);
    EXPECT_EQ(lineToolEvents, std::vector<int32_t>{2});
    lineToolEvents.clear();
    EXPECT_EQ(MemberViewSide, c.brace ? 23 : 0);
    EXPECT_FLOAT_EQ(MemberProfileTable(1, 23), c.brace ? 0.12f : 0);
  }
}

// Purlin-kind member input: the profile's own kinds (MemberProfileTool above 19) go straight to the
// line tool, any other kind opens the element input panel first.
TEST_F(ProfileMenuEntryTest, PurlinKindInputByItsKind) {
  struct Case {
    int32_t kind, text, window, step;
    bool panel;
  } cases[] = {{27, 209, 2, 2, false}, {30, 144, 2, 2, false}, {33, 148, 2, 2, false}, {25, 212, 2, 2, false},
               {5, 212, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    MemberProfileTool = c.kind;
    ToolStep = 0;
    Form1->chkLinienzug.SetVisible(true);
    ProfileTool = 23;
    Event(15);
    EXPECT_FALSE(Form1->chkLinienzug.Visible());
    EXPECT_EQ(ComboItems(Form1->cmbStab), Texts({209, 210, 211, 144, 145, 147, 148}));
    EXPECT_EQ(Form1->cmbStab.Text(), UiText[static_cast<std::size_t>(c.text)]);
    EXPECT_EQ(CurrentTool, 126);
    EXPECT_EQ(WindowMode, c.window);
    EXPECT_EQ(ToolStep, c.step);
    EXPECT_EQ(HelpContext, 76);
    if (c.panel) {
      EXPECT_TRUE(Form1->Bild5.Visible());
      EXPECT_TRUE(Form1->stab_bild.Visible());
      EXPECT_EQ(Form1->stab_bild.Height(), 3000);
    }
  }
}

// Entering the menu: on a profile with members but no active rafter the rafter tool starts in place
// of the event; the profile page shows exactly when a tool is active. Events from the roof plan (40
// and above) change no tool and put the plan's pages away. Every entry hides the general page and
// the two layer-set buttons and shows the mode menu.
TEST_F(ProfileMenuEntryTest, EnteringStartsTheRafterToolWhereNoneIsActive) {
  const int32_t tail = OverlayTable.MemberChainTail[static_cast<std::size_t>(overlay)];
  ASSERT_GT(tail, 0);
  struct Case {
    const char* name;
    bool members, active;
    int32_t tool, event;
    int32_t toolAfter;
    bool started;  // the tool was started (the event became 15)
  } cases[] = {
      {"members, no rafter, post", true, false, 6, 0, 1, true},
      {"members, no rafter, no tool", true, false, 0, 0, 1, true},
      {"members, no rafter, rafter tool", true, false, 1, 0, 1, false},
      {"members, rafter, post", true, true, 6, 0, 6, false},
      {"members, rafter, rafter tool", true, true, 1, 0, 1, false},
      {"no members, no rafter, post", false, false, 6, 0, 6, false},
      {"no members, no rafter, no tool", false, false, 0, 0, 0, false},
      {"no members, rafter, rafter tool", false, true, 1, 0, 1, false},
      {"plan event, members, no rafter, post", true, false, 6, 82, 6, false},
      {"plan event, members, no rafter, rafter tool", true, false, 1, 82, 1, false},
      {"plan event, no members, rafter, post", false, true, 6, 82, 6, false},
  };
  forms::Form1& f = *Form1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OverlayTable.MemberChainTail[static_cast<std::size_t>(overlay)] = c.members ? tail : 0;
    CurrentOverlay = overlay;
    CurrentRefRecord = scene.mark;
    CurrentOwnerRecord = c.active ? rafter : 0;
    ProfileTool = c.tool;
    ProfileMenuPickState = 11;
    RidgePickMode = 11;  // a start clears it
    FirstPointMarked = 1;
    WindowMode = 0;
    const bool planEvent = c.event >= 40;
    for (platform::Control* p : std::initializer_list<platform::Control*>{&f.Bild5, &f.Befehl29, &f.Befehl30,
                                                                          &f.Bild6, &f.Bild10})
      p->SetVisible(true);
    f.Bild8.SetVisible(c.tool == 0);  // the opposite of what a profile event leaves
    frmMenü->Hide();
    Event(c.event, 0, 0, 1);
    OverlayTable.MemberChainTail[static_cast<std::size_t>(overlay)] = tail;
    EXPECT_EQ(ProfileTool, c.toolAfter);
    EXPECT_EQ(RidgePickMode == 0, c.started);
    EXPECT_EQ(WindowMode, 5);
    EXPECT_EQ(FirstPointMarked, 0);
    if (!c.started) {
      EXPECT_EQ(ProfileMenuPickState, 1);
    }
    EXPECT_FALSE(f.Bild5.Visible());
    EXPECT_FALSE(f.Befehl29.Visible());
    EXPECT_FALSE(f.Befehl30.Visible());
    EXPECT_TRUE(frmMenü->Visible());
    if (planEvent) {
      EXPECT_FALSE(f.Bild6.Visible());
      EXPECT_FALSE(f.Bild10.Visible());
    }
    if (!planEvent) {
      EXPECT_EQ(f.Bild8.Visible(), c.toolAfter != 0);
    } else {
      EXPECT_EQ(f.Bild8.Visible(), c.tool == 0);  // untouched
    }
  }
}

// Entering the menu in a new project (the concrete top never entered, the dialog never opened) with
// no rafter opens the project data dialog instead; its closing enters the menu and starts the tool.
TEST_F(ProfileMenuEntryTest, NewProjectOpensTheProjectDataDialogFirst) {
  struct Case {
    const char* name;
    float concreteTop;
    int32_t dialogState, owner, event;
    bool opens;
  } cases[] = {{"new project", 1000, 0, 0, 15, true},
               {"data entered", 0, 0, 0, 15, false},
               {"dialog already shown", 1000, 2, 0, 15, false},
               {"rafter active", 1000, 0, 1, 15, false},
               {"event from the plan", 1000, 0, 0, 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWindowRequests.clear();
    ConcreteTopHeight = c.concreteTop;
    ProjectDataDialogState = c.dialogState;
    CurrentOwnerRecord = c.owner == 0 ? 0 : rafter;
    UpperStoreyCount = 2;
    WorkLong9 = 0;
    ProfileTool = 6;
    ProfileMenuPickState = 11;
    Event(c.event, 0, 0, 1);
    const forms::MDIForm1* main = MDIForm1.IfLoaded();
    const std::string request = "frmBaust " + NumberText((main ? main->Left() : 0.0f) + 2000);
    EXPECT_EQ(MenuWindowRequests == std::vector<std::string>{request}, c.opens);
    EXPECT_EQ(ProfileMenuPickState, c.opens ? 11 : 1);
    if (c.opens) {
      EXPECT_EQ(WorkLong9, 2);
      EXPECT_EQ(ProjectDataDialogState, 3);
    }
  }
  // Closing the dialog (state 3) starts the tool in the menu.
  ProjectDataDialogState = 3;
  WindowMode = 5;
  ProfileTool = 6;
  CurrentOwnerRecord = rafter;
  Form1->Bild8.SetVisible(false);
  ProjectDataDialogClosed();
  EXPECT_TRUE(Form1->Bild8.Visible());
  EXPECT_EQ(SelectedIndex, 0);  // the post asks its width
}

// The trimmer, ridge and build-up tools are reached through the tool protocol with the event and
// its input kind; the help topic of each is set.
TEST_F(ProfileMenuEntryTest, TrimmerRidgeAndBuildUpToolsReceiveTheEvents) {
  struct Case {
    int32_t tool, help;
  } cases[] = {{11, 73}, {12, 0}, {13, 72}, {21, 74}, {22, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    TrimmerToolCalls.clear();
    RidgeBattenToolCalls.clear();
    ProfileTool = c.tool;
    ProfileMenuPickState = 1;
    HelpContext = 1;
    Event(2);  // "Enter": input kind 1
    ASSERT_EQ(TrimmerToolCalls.size() + RidgeBattenToolCalls.size(), 1u);
    const int32_t event = TrimmerToolCalls.empty() ? RidgeBattenToolCalls[0].Event : TrimmerToolCalls[0].Event;
    const int32_t input = TrimmerToolCalls.empty() ? RidgeBattenToolCalls[0].Input : TrimmerToolCalls[0].Input;
    EXPECT_EQ(event, 2);
    EXPECT_EQ(input, 1);
    EXPECT_EQ(HelpContext, c.help == 0 ? 1 : c.help);
  }
  // "Spiegeln" with the build-up tool hands it event 141.
  RidgeBattenToolCalls.clear();
  ProfileTool = 21;
  AdaptProfileMember(true);
  ASSERT_EQ(RidgeBattenToolCalls.size(), 1u);
  EXPECT_EQ(RidgeBattenToolCalls[0].Tool, 21);
  EXPECT_EQ(RidgeBattenToolCalls[0].Event, 141);
}

// A roof-opening trimmer reopened with "Aendern": its tool gets the opening's text (the text block
// 21 rows after the head) and value (Z1 17 rows after), and its stored inputs.
TEST_F(ProfileMenuEntryTest, ChangedOpeningTrimmerBringsItsOpening) {
  auto& t = ElementTable;
  ProfileTool = 11;
  ProfileToolParams.fill(1000);
  ProfileToolParams[0] = 0.16f;
  int32_t row = 0, mode = 3;
  ToolParamRecordStoreOps(row, mode);
  const int32_t set = t.Count - 1;
  auto append = [](int32_t kind) {
    if (kind < 200) EditStepOps(0, 0, 1, 0, 0, kind, 0, 0);
    else AppendRecord(0, 0, 0, 0, 1, 0, 0, 0, static_cast<float>(kind), 1);
    return ElementTable.Count;
  };
  append(110), append(200);
  const int32_t head = append(145);
  ASSERT_EQ(head, set + 4);
  t.Param[head] = 130;
  const int32_t next = append(146);
  t.Param[next] = 110;
  t.Owner[next] = scene.mark;
  while (t.Count < head + 20) append(110);
  t.Z1[head + 17] = 0.94f;
  TextLines.assign(8, "");
  TextLines[0] = "Wohndachfenster";
  float a[8] = {0, 0, 0, 7, 0, 0, 0, 0};
  TextRecordOps(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], 0);
  ASSERT_EQ(t.Kind[head + 21], 259);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);

  ActiveRafter(scene.mark);
  GridText.clear();
  RoofValueB = 0;
  TrimmerToolCalls.clear();
  Event(131);
  WorkLong18 = head;
  Event(7, head);
  EXPECT_EQ(ProfileTool, 11);
  EXPECT_EQ(WallLoopIndex, head);
  EXPECT_EQ(GridText, "Wohndachfenster");
  EXPECT_FLOAT_EQ(RoofValueB, 0.94f);
  ASSERT_FALSE(TrimmerToolCalls.empty());
  EXPECT_FLOAT_EQ(TrimmerToolCalls.back().Param0, 0.16f);
  EXPECT_EQ(TrimmerToolCalls.back().Text, "Wohndachfenster");
}

// The end-cut button of the rafter sketch opens the end-cut dialog only inside its square, only
// past step 14 of the rafter tool (past 12 of the dormer front) and only for rafters whose foot it
// draws.
TEST_F(ProfileMenuEntryTest, EndCutButtonOpensTheDialog) {
  struct Case {
    const char* name;
    int32_t tool, step, side, shape;
    float x, y;
    bool opens;
  } cases[] = {{"rafter, side +1", 1, 15, 1, 0, 200, 2000, true},
               {"rafter, side -1", 1, 15, -1, 0, 3000, 2000, true},
               {"side -1 at the +1 square", 1, 15, -1, 0, 200, 2000, false},
               {"on the edge", 1, 15, 1, 0, 100, 2000, false},
               {"below the square", 1, 15, 1, 0, 200, 2250, false},
               {"early step", 1, 14, 1, 0, 200, 2000, false},
               {"round rafter", 1, 15, 1, 1, 200, 2000, true},
               {"free line", 1, 15, 1, 5, 200, 2000, true},
               {"barrel rafter", 1, 15, 1, 2, 200, 2000, false},
               {"dormer front", 10, 13, 1, 0, 200, 1200, true},
               {"dormer front, rafter square", 10, 13, 1, 0, 200, 2000, false},
               {"other tool", 4, 20, 1, 0, 200, 2000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form12Openings.clear();
    ProfileTool = c.tool;
    SelectedIndex = c.step;
    ProfileSide = c.side;
    RafterShape = c.shape;
    EXPECT_EQ(ProfileSketchEndCutClick(c.x, c.y), c.opens);
    EXPECT_EQ(Form12Openings.size(), c.opens ? 1u : 0u);
  }
  RafterShape = 0;
}

// The dialog's "O.K." sets the rafter foot and its values, takes back what the tool built last and
// refreshes the menu, so that the tool builds again.
TEST_F(ProfileMenuEntryTest, EndCutOkSetsTheFootAndRebuilds) {
  ProfileSide = 1;
  ProfileTool = 0;
  const int32_t count = ElementTable.Count;
  EditStepOps(0, 0, 1, 0, 0, 110, 0, 0);  // the tool's last build, its step still open
  ASSERT_EQ(ElementTable.Count, count + 1);
  ProfileToolParams[35] = 0;
  Form12Ok(5, 0.04f, 0.3f, 80, 70);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(RafterEndCutKind, 4);
  EXPECT_FLOAT_EQ(RafterEndCutValue, 0.04f);
  EXPECT_FLOAT_EQ(RafterEndCutLength, 0.3f);
  EXPECT_FLOAT_EQ(RafterEndCutAngle1, 80);
  EXPECT_FLOAT_EQ(RafterEndCutAngle2, 70);
  EXPECT_EQ(ProfileToolParams[35], 0);  // the refresh ran through
  RafterEndCutKind = 2;
  Form12Ok(8, 1, 1, 1, 1);
  EXPECT_EQ(RafterEndCutKind, 2);
}

}  // namespace
}  // namespace vovida
