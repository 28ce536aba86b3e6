// The definition dialogs: opening on the catalogue (and creating a missing root), choosing layer
// kinds from the colour table, the thickness check, editing slots, Ok and "Keine Wand", saving the
// entry, and the closing question.
#include <filesystem>

#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/work_registers.h"
#include "walls/build_up_dialog.h"
#include "walls_test_support.h"

namespace vovida::test {
namespace {

using BuildUpDialogTest = WallsTest;

constexpr platform::Color kError = platform::Rgb(255, 160, 160);

TEST_F(BuildUpDialogTest, OpensOnTheFirstEntryAndCreatesAMissingRoot) {
  forms::Form15& f = *Form15;
  EXPECT_EQ(f.Caption(), "Wände definieren");
  EXPECT_EQ(f.CurrentName, "Außenwand Holzrahmen");
  EXPECT_EQ(f.fpSpread2.Text(1, 6), "Holzständer");
  EXPECT_EQ(f.fpSpread2.Text(0, 6), "Wand");
  EXPECT_EQ(f.fpSpread1.Text(1, 2), "Gipskarton");
  Form15.Reset();

  // The roofs' root is missing: it is made with its first entry and both pictures.
  std::filesystem::remove_all(master_ / "dach_def");
  RoofPlanTool = 27;
  forms::frmDeckdef& d = *frmDeckdef;
  EXPECT_EQ(d.Caption(), "Dach Definition");
  EXPECT_EQ(d.CurrentName, "Neues Dach 1");
  for (const char* file : {"Neues Dach 1.ss", "Neues Dach 1.bmp", "Neues Dach 1_.bmp"})
    EXPECT_TRUE(std::filesystem::exists(master_ / "dach_def" / file)) << file;
  EXPECT_EQ(d.fpSpread2.Text(0, 6), "Dach");
  frmDeckdef.Reset();
}

TEST_F(BuildUpDialogTest, ALayerKindIsPickedFromTheColourTableAndAppliedWithOk) {
  forms::Form15& f = *Form15;
  // Picking a slot with no layer name cell selected only fills the slot editor.
  f.fpSpread1.UserClickCell(1, 3);
  EXPECT_EQ(f.fpSpread3.Text(1, 1), "OSB");
  EXPECT_EQ(f.fpSpread2.Text(1, 2), "");
  EXPECT_EQ(WorkLong13, 0);

  // Select the name cell of row 2, then the slot: the name goes into the row.
  f.fpSpread2.UserClickCell(1, 2);
  EXPECT_EQ(f.fpSpread2.Style(1, 2).back, platform::Rgb(0, 0, 100));
  EXPECT_TRUE(f.Command12.Visible());
  f.fpSpread1.UserClickCell(1, 3);
  EXPECT_EQ(f.fpSpread2.Text(1, 2), "OSB");
  EXPECT_EQ(WorkLong13, 1);
  EXPECT_FALSE(f.Command12.Visible());
  EXPECT_EQ(f.fpSpread2.Style(2, 2).back, kError);  // a name without a thickness
  // The thickness check: below 0.01 cm is an error.
  struct Case {
    const char* text;
    bool error;
  };
  for (const Case& c : {Case{"0,005", true}, Case{"0,01", false}, Case{" 2,2", false}}) {
    f.fpSpread2.UserEdit(2, 2, c.text);
    EXPECT_EQ(f.fpSpread2.Style(2, 2).back == kError, c.error) << c.text;
  }
  // Ok with unsaved layer changes: the question, then the grid becomes the active build-up.
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Speicherknopf an der Wand");
  f.Command6.UserClick();
  EXPECT_FALSE(Form15.Loaded());
  EXPECT_TRUE(BuildUpActive(BuildUpFamily::Wall));
  EXPECT_EQ(ActiveWallLayerNames[2], "OSB");
  EXPECT_FLOAT_EQ(WallDefinition[6], 2.2f);
  EXPECT_FLOAT_EQ(WallDefinition[10], 16);
}

TEST_F(BuildUpDialogTest, SlotsClearLayersSaveAndTheClosingQuestion) {
  forms::Form15& f = *Form15;
  // Editing a slot through the editor renames it; "Löschen" frees it and keeps its numbers.
  f.fpSpread1.UserClickCell(6, 2);  // "Lattung", 0,625
  f.fpSpread3.UserEdit(1, 1, "Lattung 24/48");
  EXPECT_EQ(f.fpSpread1.Text(6, 2), "Lattung 24/48");
  EXPECT_EQ(WorkLong12, 1);
  f.Command13.UserClick();
  EXPECT_EQ(f.fpSpread1.Text(6, 2), "--------");
  EXPECT_EQ(f.fpSpread1.Text(7, 2), "0.625");  // as the editor's number cell shows it
  // "Belag löschen" empties the selected layer's name only.
  f.fpSpread2.UserClickCell(1, 9);
  f.Command12.UserClick();
  EXPECT_EQ(f.fpSpread2.Text(1, 9), "");
  EXPECT_EQ(f.fpSpread2.Text(2, 9), "1,25");
  // Saving the entry writes it and clears the change flag.
  f.Command5.UserClick();
  EXPECT_EQ(WorkLong13, 0);
  platform::Grid& back = host_->spare;
  ASSERT_TRUE(LoadBuildUpEntry(back, platform::JoinPath(f.EntryFolder, "Außenwand Holzrahmen.ss"), BuildUpFamily::Wall));
  EXPECT_EQ(back.Text(1, 9), "");
  // Closing after a further change asks; Cancel keeps the dialog.
  f.fpSpread2.UserEdit(2, 8, "5");
  platform::headless::ExpectMsgBox(platform::MbResultCancel, "Schliessen?");
  EXPECT_FALSE(f.Unload());
  EXPECT_TRUE(Form15.Loaded());
  // "Keine Wand" switches the wall build-up off.
  ActiveWallBuildUp(2, 6) = 1;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Speicherknopf an der");
  f.Command11.UserClick();
  EXPECT_FALSE(BuildUpActive(BuildUpFamily::Wall));
}

}  // namespace
}  // namespace vovida::test
