#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "editing/line_tool.h"
#include "geometry/wall_element_record.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "shell/command_ui.h"
#include "shell/tool_panel.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "walls/build_up_dialog.h"
#include "walls/edit_openings.h"

namespace vovida {
namespace {

namespace input = platform::input;
namespace headless = platform::headless;

// The element input panel driven as a user drives it: fields typed into, boxes ticked, lists
// chosen, buttons pressed.
class ElementInputPanelTest : public test::ProgramTest {
 protected:
  forms::Form1* f = nullptr;
  std::filesystem::path master_;
  void SetUp() override {
    ProgramTest::SetUp();
    // Master data (settings, build-up catalogues) the windows may write go into a folder of the test.
    master_ = std::filesystem::temp_directory_path() /
              ("vovida_panel_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(master_);
    std::filesystem::create_directories(master_);
    MasterDataFolder = master_.string();
    StammLibPath = (master_ / "Stamm.lib").string();
    f = &Form1.Get();
    f->Show();
    f->stab_bild.SetVisible(true);
  }
  void TearDown() override {
    ResetProgramState();
    std::error_code ec;
    std::filesystem::remove_all(master_, ec);
    ProgramTest::TearDown();
  }
  void Retype(int16_t field, const std::string& text) {
    platform::TextBox& t = f->txtStab[field];
    t.SetText("");
    input::Type(t, text);
  }
  bool Requested(const std::string& what) const {
    return std::find(CommandStateRequests.begin(), CommandStateRequests.end(), what) != CommandStateRequests.end();
  }
};

void DisplayUnit(float code, double factor) {
  SettingsMatrix(9, 1) = code;
  UnitFactor = factor;
}

// A field shows its value in the display unit and stores what is typed the same way; an empty field
// stores 0.
TEST_F(ElementInputPanelTest, FieldsShowAndTakeTheDisplayUnit) {
  struct Case {
    float unit;
    double factor;
    const char* shown;  // 0.125 m
    const char* typed;
    float stored;
  } cases[] = {
      {1, 1, "0.125", "2.5", 2.5f},
      {2, 0.01, "12.5", "30,5", 0.305f},
      {3, 0.001, "125", "1200", 1.2f},
      {0.5, 0.3048, "0''4", "3.3.6", 1.0f},
  };
  CurrentTool = 123;
  MemberProfileTool = 5;
  for (const Case& c : cases) {
    DisplayUnit(c.unit, c.factor);
    MemberProfileTable(2, 5) = 0.125f;
    f->stm_eingabe(2, 100, 100, 900, 100, 300, 400, 1);
    if (c.unit == 0.5f) EXPECT_EQ(f->txtStab[1].Text(), FormatFeetInch(0.125)) << c.unit;
    else EXPECT_EQ(f->txtStab[1].Text(), c.shown) << c.unit;
    EXPECT_TRUE(f->txtStab[1].Visible());
    EXPECT_FLOAT_EQ(f->txtStab[1].Left(), 300);
    EXPECT_FLOAT_EQ(f->txtStab[1].Width(), 500);
    Retype(1, c.typed);
    EXPECT_NEAR(MemberProfileTable(2, 5), c.stored, 0.0005) << c.unit << " " << c.typed;
  }
  f->txtStab[1].SetText("");
  EXPECT_FLOAT_EQ(MemberProfileTable(2, 5), 0);
}

// Digits, comma, point and Backspace pass; "-" only in the third field; letters, blanks and Enter
// are refused.
TEST_F(ElementInputPanelTest, FieldsTakeOnlyNumberKeys) {
  struct Case {
    int16_t field;
    int16_t key;
    bool passes;
  } cases[] = {{0, '7', true}, {0, ',', true}, {0, '.', true}, {0, 8, true}, {0, 'a', false}, {0, ' ', false},
               {0, 13, false}, {0, '-', false}, {2, '-', true}, {3, '-', false}};
  for (const Case& c : cases)
    EXPECT_EQ(input::FilterKeyPress(f->txtStab[c.field], c.key) != 0, c.passes) << c.field << " " << c.key;
}

// The wall tool's fields: width in the display unit, layers as plain numbers in cm; leaving a
// field warns for each rule that fails, the values stay as typed.
TEST_F(ElementInputPanelTest, WallFieldsWarnOnLeavingAndKeepTheValues) {
  DisplayUnit(1, 1);
  CurrentTool = 22;
  Retype(0, "1.2");
  Retype(1, "0");
  Retype(2, "0.02");
  EXPECT_FLOAT_EQ(ProfileWidth, 1.2f);
  EXPECT_FLOAT_EQ(WallValue, 0);
  EXPECT_FLOAT_EQ(WallDefinition[1], 0.02f);
  headless::ExpectMsgBox(platform::MbResultOk, UiText[644]);
  headless::ExpectMsgBox(platform::MbResultOk, UiText[649]);
  f->txtStab_LostFocus(2);
  EXPECT_FLOAT_EQ(ProfileWidth, 1.2f);
  Retype(0, "0.2");
  Retype(1, "0.02");
  WallDefinition[1] = 0;
  headless::ExpectMsgBox(platform::MbResultOk, UiText[647]);
  f->txtStab_LostFocus(0);
  // The glulam lay-up has no such checks.
  WallDefinition[11] = 6;
  Retype(0, "1.5");
  f->txtStab_LostFocus(0);
}

// The glulam lay-up holds its thickness to 0.2 to 20 m (after the unit) and its count to 0 to 200.
TEST_F(ElementInputPanelTest, GlulamLayUpValuesAreHeld) {
  DisplayUnit(2, 0.01);
  CurrentTool = 22;
  WallDefinition[11] = 6;
  struct Case {
    int16_t field;
    const char* text;
    float thickness;
    int32_t count;
  } cases[] = {{2, "2500", 20, 0}, {2, "10", 0.2f, 0}, {2, "45", 0.45f, 0}, {3, "250", 0.45f, 200},
               {3, "-5", 0.45f, 0}, {3, "12", 0.45f, 12}};
  for (const Case& c : cases) {
    f->txtStab[c.field].SetText(c.text);
    EXPECT_FLOAT_EQ(LayUpThickness, c.thickness) << c.text;
    EXPECT_EQ(LayUpCount, c.count) << c.text;
  }
  f->txtStab[1].SetText("7");
  EXPECT_EQ(LayUpNumber, 7);
  // The fields show the lay-up's own values when the panel is set up again.
  f->stm_eingabe(3, 0, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(f->txtStab[2].Text(), "45");
  f->stm_eingabe(4, 0, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(f->txtStab[3].Text(), "12");
}

// The wall tool's list chooses the construction kind; a text not in the list changes nothing.
TEST_F(ElementInputPanelTest, ConstructionKindFromTheList) {
  WindowMode = 2;
  CurrentTool = 22;
  f->cmbStab.Clear();
  for (int t : {4207, 4208, 4209, 4210, 3885, 4211}) f->cmbStab.AddItem(UiText[t]);
  f->cmbStab.AddItem("Stroh");
  input::SelectItem(f->cmbStab, 4);
  EXPECT_FLOAT_EQ(WallDefinition[11], 4);
  input::SelectItem(f->cmbStab, 6);
  EXPECT_FLOAT_EQ(WallDefinition[11], 4);
  input::SelectItem(f->cmbStab, 5);
  EXPECT_FLOAT_EQ(WallDefinition[11], 5);
}

// A field's focus highlights its dimension; the wall tool's fields 10 and 11 are asked for as -10
// and -9, so that they do not select the set-up's own operations.
TEST_F(ElementInputPanelTest, FocusHighlightsTheFieldsDimension) {
  CurrentTool = 22;
  const auto red = static_cast<int64_t>(platform::QBColor(12));
  platform::PictureBox& p = f->stab_bild;
  f->txtStab[3].SetText("12");
  input::FocusTo(f->txtStab[3]);
  EXPECT_EQ(p.Point(1030, 1140), red);  // the third layer below
  EXPECT_EQ(f->txtStab[3].SelLength(), 2);
  f->txtStab_GotFocus(9);
  EXPECT_EQ(p.Point(1230, 1185), red);  // the fourth layer below, field 10
  EXPECT_NE(p.Point(1030, 1140), red);  // the previous highlight is gone
  f->txtStab_GotFocus(10);
  EXPECT_EQ(p.Point(1430, 1235), red);  // the fifth layer below, field 11
}

// The options write their cells; a box the set-up ticks itself (1147) is not taken as a user's tick.
TEST_F(ElementInputPanelTest, OptionsWriteTheirCells) {
  f->Check9.SetCaption("Dose");
  input::Click(f->Check9);
  input::Click(f->Check11);
  EXPECT_FLOAT_EQ(MemberProfileTable(5, 43), 5);
  input::Click(f->Check10);
  EXPECT_FLOAT_EQ(MemberProfileTable(5, 43), 7);
  f->Check3.SetCaption("Feder");
  input::Click(f->Check3);
  EXPECT_FLOAT_EQ(MemberProfileTable(5, 10), 1);
  EXPECT_FALSE(f->Check3.Visible());  // the panel was set up again, which hides the option boxes
  f->Combo6.AddItem("Belag");
  f->Combo6.AddItem("BSH");
  input::SelectItem(f->Combo6, 1);
  EXPECT_FLOAT_EQ(MemberProfileTable(5, 17), 2);

  CurrentTool = 24;
  WorkLong15 = 1147;
  f->chkLinienzug.SetValue(1);
  EXPECT_EQ(AbsoluteHeightFlag, 0);
  EXPECT_EQ(WorkLong15, 0);
  input::Click(f->chkLinienzug);
  input::Click(f->chkLinienzug);
  EXPECT_EQ(AbsoluteHeightFlag, 1);
  f->Check3.SetCaption("Höhen bekannt");
  f->Check3.SetVisible(true);
  input::Click(f->Check3);  // ticked before as "Feder": now cleared
  EXPECT_EQ(HeightsKnownFlag, 0);
  input::Click(f->Check3);
  EXPECT_EQ(HeightsKnownFlag, 1);
  const EditOpeningsCall setUp{0, 0, 0, 0, 132, 0, 24};
  EXPECT_EQ(EditOpeningsCalls, (std::vector<EditOpeningsCall>{setUp, setUp}));
}

// The memory slots of the opening tools: storing takes input box 0's text; a slot without a text only
// selects; a slot with one hands it to the line tool as typed.
TEST_F(ElementInputPanelTest, MemorySlotsOfTheOpeningTools) {
  CurrentTool = 23;
  WindowMode = 2;
  ActiveInputIndex = 0;
  f->Text1[0].SetText("1.01");
  input::Click(f->cmdMemorySp1[2]);
  EXPECT_EQ(f->lblMemory[2].Caption(), "1.01");
  EXPECT_EQ(DoorInputMemory[2], "1.01");
  f->Text1[0].SetText("");
  const size_t events = LineToolEvents.size();
  input::Click(f->lblMemory[1]);
  EXPECT_EQ(InputMemorySelection[0], 1);
  EXPECT_EQ(f->lblMemory[1].BackColor(), platform::QBColor(3));
  EXPECT_TRUE(f->Label6.Visible());
  EXPECT_EQ(LineToolEvents.size(), events);
  input::Click(f->lblMemory[2]);
  EXPECT_EQ(f->lblMemory[1].BackColor(), f->BackColor());
  EXPECT_EQ(InputMemorySelection[0], 2);
  EXPECT_GT(LineToolEvents.size(), events);
}

// "Höhe Ok" and "Höhe Uk" wait for the clicked element; in the wall tool they open the definitions.
TEST_F(ElementInputPanelTest, HeightButtonsAndTheWallDefinition) {
  CurrentTool = 123;
  WindowMode = 2;
  input::Click(f->cmdStab_ok);
  EXPECT_EQ(WorkLong10, 4712);
  EXPECT_EQ(WindowMode, 0);
  input::Click(f->cmdStab_uk);
  EXPECT_EQ(WorkLong10, 4713);
  CurrentTool = 22;
  input::Click(f->cmdStab_ok);
  ASSERT_TRUE(Form15.Loaded());
  EXPECT_EQ(Form15->Caption(), UiText[399]);
  EXPECT_TRUE(Form15->Label1.Visible());
  input::Click(f->cmdStab_uk);
  EXPECT_EQ(MenuWindowRequests.back(), "frmEck 800 800 12010 8910");
}

// A library icon opens the library window in its mode 2; the command reset ends the pick it starts.
TEST_F(ElementInputPanelTest, LibraryIconStartsAPanelPick) {
  f->Picture4[3].SetVisible(true);
  input::Click(f->Picture4[3]);
  EXPECT_EQ(LibraryPickFromPanel, 1);
  ASSERT_FALSE(MenuWindowRequests.empty());
  EXPECT_EQ(MenuWindowRequests.back().rfind("frmBiblio 2 0 ", 0), 0u);
  ResetCommand();
  EXPECT_EQ(LibraryPickFromPanel, 0);
}


// The field's markers on the sketch: its dimension in grey and, when highlighted, in light red; the
// level mark of a height field the same way.
TEST_F(ElementInputPanelTest, FieldMarkersOnTheSketch) {
  CurrentTool = 123;
  MemberProfileTool = 5;
  platform::PictureBox& p = f->stab_bild;
  p.SetAutoRedraw(true);
  f->stm_eingabe(1, 300, 600, 1500, 600, 700, 200, 1);
  EXPECT_EQ(p.Point(900, 600), static_cast<int64_t>(platform::QBColor(8)));
  f->stm_eingabe(1, 300, 600, 1500, 600, 700, 200, 2);
  EXPECT_EQ(p.Point(900, 600), static_cast<int64_t>(platform::QBColor(12)));
  f->stm_eingabe(3, 300, 1500, 0, 0, 800, 1200, 3);
  EXPECT_TRUE(f->txtStab[2].Visible());
  EXPECT_EQ(p.Point(400, 1500), static_cast<int64_t>(platform::QBColor(8)));
  EXPECT_EQ(p.Point(650, 1400), static_cast<int64_t>(platform::QBColor(8)));  // the triangle's top side
  f->stm_eingabe(3, 300, 1500, 0, 0, 800, 1200, 4);
  EXPECT_EQ(p.Point(650, 1400), static_cast<int64_t>(platform::QBColor(12)));
}


// The glulam lay-up ("Höhe Ok" with the lay-up switch): elements of the profile width stacked at the
// lay-up's spacing from the first free height above the floor plan's walls, closed by a short row of
// kind 8 where the next layer would start.
class GlulamLayUpStackTest : public ElementInputPanelTest {
 protected:
  void SetUp() override {
    ElementInputPanelTest::SetUp();
    WriteProjectStartRows();
    StoreyHeights[1] = 0, StoreyHeights[2] = 2.8f;
    UpperStoreyCount = 1, CurrentStorey = 1;
    CurrentTool = 22;
    WallDefinition[11] = 6;
    SettingStrings[172] = "2";
    ProfileWidth = 0.2f;
    LayUpThickness = 0.5f;
  }
  // The lowest and highest y of every wall of the floor plan, oldest first.
  static std::vector<std::pair<double, double>> WallSpans() {
    std::vector<std::pair<double, double>> spans;
    const auto& t = ElementTable;
    for (int32_t r = 1; r + 2 <= t.Count; ++r) {
      if (t.Kind[r] != ElementKind::WallHead2 || t.Kind[r + 1] != ElementKind::WallHead || !IsLiveState(t.State[r]))
        continue;
      WallElementRecord rec;
      rec.Row = r + 2;
      if (!ReadWallElementRecord(rec)) continue;
      const double ys[4] = {rec.Ay, rec.By, rec.Cy, rec.Dy};
      spans.emplace_back(*std::min_element(ys, ys + 4), *std::max_element(ys, ys + 4));
    }
    return spans;
  }
  // The y of the newest member row of kind 8, or -1.
  static double ClosingRowY() {
    const auto& t = ElementTable;
    for (int32_t r = t.Count; r >= 1; --r)
      if (t.Kind[r] == 8 && IsLiveState(t.State[r])) return t.Y1[r];
    return -1;
  }
};

TEST_F(GlulamLayUpStackTest, StacksTheElementsAndContinuesAboveTheWallsAlreadyThere) {
  LayUpCount = 0;
  const int32_t before = ElementTable.Count;
  input::Click(f->cmdStab_ok);
  EXPECT_EQ(ElementTable.Count, before);  // nothing to stack
  EXPECT_FALSE(Form15.Loaded());

  LayUpCount = 3;
  input::Click(f->cmdStab_ok);
  auto spans = WallSpans();
  ASSERT_EQ(spans.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(spans[k].first, 0.5 * static_cast<double>(k), 1e-5) << k;
    EXPECT_NEAR(spans[k].second, 0.5 * static_cast<double>(k) + 0.2, 1e-5) << k;
  }
  EXPECT_NEAR(ClosingRowY(), 1.5, 1e-5);

  // A second stack starts one spacing above the highest wall less its width.
  LayUpCount = 1;
  input::Click(f->cmdStab_ok);
  spans = WallSpans();
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_NEAR(spans[3].first, 1.5, 1e-5);
  EXPECT_NEAR(spans[3].second, 1.7, 1e-5);
  EXPECT_NEAR(ClosingRowY(), 2.0, 1e-5);
}

}  // namespace
}  // namespace vovida
