// The catalogue list of the definition dialogs: the entries of the root with the current one
// marked and remembered, choosing another entry (with the question about unsaved changes), and the
// entry commands new, save under a new name, rename and delete.
#include <filesystem>

#include "base/param_block.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/work_registers.h"
#include "walls/build_up_dialog.h"
#include "walls_test_support.h"

namespace vovida::test {
namespace {

namespace hl = platform::headless;
using CatalogueListTest = WallsTest;

constexpr platform::Color kCurrent = platform::Rgb(200, 240, 255);

TEST_F(CatalogueListTest, TheRootsEntriesAreListedAndTheChosenOneIsRemembered) {
  {
    forms::Form15& f = *Form15;
    ASSERT_EQ(f.fpSpread4.MaxRows(), 2);
    EXPECT_EQ(f.fpSpread4.Text(1, 1), "Außenwand Holzrahmen");
    EXPECT_EQ(f.fpSpread4.Text(1, 2), "Innenwand Holzständer");
    EXPECT_EQ(f.Label5.Caption(), "Außenwand Holzrahmen");
    EXPECT_EQ(f.fpSpread4.Style(1, 1).back, kCurrent);
    // The user clicks the inner wall: it is loaded and marked.
    f.fpSpread4.UserClickCell(1, 2);
    EXPECT_EQ(f.CurrentName, "Innenwand Holzständer");
    EXPECT_EQ(f.fpSpread4.Style(1, 2).back, kCurrent);
    EXPECT_NE(f.fpSpread4.Style(1, 1).back, kCurrent);
    EXPECT_TRUE(f.cmdUm.Visible());
    Form15.Reset();
  }
  forms::Form15& again = *Form15;
  EXPECT_EQ(again.CurrentName, "Innenwand Holzständer") << "the next opening stands on the same entry";
  Form15.Reset();
}

TEST_F(CatalogueListTest, LeavingAChangedEntryAsksWhetherToSaveIt) {
  forms::Form15& f = *Form15;
  f.fpSpread2.SetText(2, 1, "3");
  WorkLong13 = 1;
  hl::ExpectMsgBox(platform::MbResultOk, "Außenwand Holzrahmen");
  f.fpSpread4.UserClickCell(1, 2);
  EXPECT_EQ(WorkLong13, 0);
  // The change was saved with the entry it belongs to.
  platform::Grid& check = host_->spare;
  ASSERT_TRUE(check.LoadFromFile((master_ / "wand_def" / "Außenwand Holzrahmen.ss").string()));
  EXPECT_EQ(check.Text(2, 1), "3");
  Form15.Reset();
}

TEST_F(CatalogueListTest, NewSaveAsRenameAndDelete) {
  forms::Form15& f = *Form15;
  const auto folder = master_ / "wand_def";
  // New: the first free "Neue Wand n", a copy of the grid on screen, made current.
  f.cmdNeu.UserClick();
  EXPECT_TRUE(std::filesystem::exists(folder / "Neue Wand 1.ss"));
  EXPECT_EQ(f.CurrentName, "Neue Wand 1");
  f.cmdNeu.UserClick();
  EXPECT_EQ(f.CurrentName, "Neue Wand 2");
  EXPECT_EQ(f.fpSpread4.MaxRows(), 4);

  // Save as: a listed name is refused; a new one is saved and made current.
  hl::ExpectInputBox("Innenwand Holzständer");
  hl::ExpectMsgBox(platform::MbResultOk, "existiert bereits");
  f.cmdSp_un.UserClick();
  EXPECT_EQ(f.CurrentName, "Neue Wand 2");
  hl::ExpectInputBox("Dachgeschoss");
  f.Command7.UserClick();
  EXPECT_EQ(f.CurrentName, "Dachgeschoss");
  EXPECT_TRUE(std::filesystem::exists(folder / "Dachgeschoss.ss"));

  // Rename: the entry and its two pictures; its own name again changes nothing, silently.
  hl::ExpectInputBox("Dachgeschoss");
  f.cmdUm.UserClick();
  hl::ExpectInputBox("Giebelwand");
  f.cmdUm.UserClick();
  EXPECT_EQ(f.CurrentName, "Giebelwand");
  for (const char* file : {"Giebelwand.ss", "Giebelwand.bmp", "Giebelwand_.bmp"})
    EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
  EXPECT_FALSE(std::filesystem::exists(folder / "Dachgeschoss.ss"));
  // An empty answer is a cancel.
  hl::ExpectInputBox("");
  f.cmdUm.UserClick();
  EXPECT_EQ(f.CurrentName, "Giebelwand");

  // Delete: Cancel keeps it; OK removes the entry with its pictures and another becomes current.
  hl::ExpectMsgBox(platform::MbResultCancel, "Giebelwand");
  f.cmdlösch.UserClick();
  EXPECT_TRUE(std::filesystem::exists(folder / "Giebelwand.ss"));
  hl::ExpectMsgBox(platform::MbResultOk, "Giebelwand");
  f.cmdlösch.UserClick();
  for (const char* file : {"Giebelwand.ss", "Giebelwand.bmp", "Giebelwand_.bmp"})
    EXPECT_FALSE(std::filesystem::exists(folder / file)) << file;
  EXPECT_FALSE(f.CurrentName.empty());
  EXPECT_NE(f.CurrentName, "Giebelwand");
  EXPECT_EQ(f.fpSpread4.MaxRows(), 4);
  Form15.Reset();
}

}  // namespace
}  // namespace vovida::test
