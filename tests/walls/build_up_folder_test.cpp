// The folder lists of the definition dialogs' catalogue frame (a folder of the root and one of its
// sub-folders, remembered between openings) and the folder menu's commands new, rename and delete.
#include <filesystem>
#include <fstream>

#include "base/param_block.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/project_state.h"
#include "walls/build_up_dialog.h"
#include "walls/upcalls.h"
#include "walls_test_support.h"

namespace vovida::test {
namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;

// The folder menu the dialog asks the main window to show, answered with one of its items.
int g_menusShown = 0;
enum class MenuItem { Neu, Umbenennen, Loeschen };

class CatalogueFolderTest : public WallsTest {
 protected:
  void SetUp() override {
    WallsTest::SetUp();
    // wand_def: the two shipped entries, folder "Holzbau" with two entries and its sub-folder
    // "Alt" with one.
    const fs::path root = master_ / "wand_def";
    fs::create_directories(root / "Holzbau" / "Alt");
    fs::copy_file(root / "Außenwand Holzrahmen.ss", root / "Holzbau" / "HR 1.ss");
    fs::copy_file(root / "Innenwand Holzständer.ss", root / "Holzbau" / "HR 2.ss");
    fs::copy_file(root / "Innenwand Holzständer.ss", root / "Holzbau" / "Alt" / "Alt 1.ss");
  }
  void TearDown() override {
    Form15.Reset();
    frmDeckdef.Reset();
    WallsTest::TearDown();
  }
  static void Choose(platform::ComboBox& list, const std::string& item) {
    for (int32_t i = 0; i < list.ListCount(); ++i)
      if (list.List(i) == item) return list.SetListIndex(i);
    ADD_FAILURE() << "no item " << item;
  }
  static std::vector<std::string> Entries(forms::BuildUpDialog& f) {
    std::vector<std::string> names;
    for (int32_t r = 1; r <= f.fpSpread4.MaxRows(); ++r) names.push_back(f.fpSpread4.Text(1, r));
    return names;
  }
};

TEST_F(CatalogueFolderTest, FolderListsWalkTheCatalogueAndAreRememberedBetweenOpenings) {
  {
    forms::Form15& f = *Form15;
    // The root holds entries: the first list stands on "- - -", the second is hidden.
    ASSERT_EQ(f.cmbDir.ListCount(), 2);
    EXPECT_EQ(f.cmbDir.List(0), "- - -");
    EXPECT_EQ(f.cmbDir.ListIndex(), 0);
    EXPECT_FALSE(f.cmbDir2.Visible());
    EXPECT_EQ(Entries(f), (std::vector<std::string>{"Außenwand Holzrahmen", "Innenwand Holzständer"}));
    // The second root entry is current; in a folder the same row becomes current and is loaded.
    f.fpSpread4.UserClickCell(1, 2);
    Choose(f.cmbDir, "Holzbau");
    EXPECT_EQ(Entries(f), (std::vector<std::string>{"HR 1", "HR 2"}));
    EXPECT_EQ(f.CurrentName, "HR 2");
    EXPECT_TRUE(f.cmbDir2.Visible());
    ASSERT_EQ(f.cmbDir2.ListCount(), 2);
    // A folder with fewer entries: the first becomes current.
    Choose(f.cmbDir2, "Alt");
    EXPECT_EQ(Entries(f), (std::vector<std::string>{"Alt 1"}));
    EXPECT_EQ(f.CurrentName, "Alt 1");
    EXPECT_TRUE(fs::exists(fs::path(platform::HostPath(f.EntryFolder)) / "Alt 1.ss"));
    Form15.Reset();
  }
  {
    // The next opening stands on the same folders and entry.
    forms::Form15& f = *Form15;
    EXPECT_EQ(f.cmbDir.Text(), "Holzbau");
    EXPECT_EQ(f.cmbDir2.Text(), "Alt");
    EXPECT_EQ(f.CurrentName, "Alt 1");
    // "- - -" in the first list hides the second and lists the root's entries again.
    Choose(f.cmbDir, "- - -");
    EXPECT_FALSE(f.cmbDir2.Visible());
    EXPECT_EQ(Entries(f).size(), 2u);
    EXPECT_EQ(f.CurrentName, "Außenwand Holzrahmen");
  }
}

TEST_F(CatalogueFolderTest, ARootWithoutEntriesOpensOnItsFirstFolderAndStaleIndexesFallBack) {
  // The roofs' root: no entries of its own, two folders.
  const fs::path root = master_ / "dach_def";
  fs::create_directories(root / "A");
  fs::create_directories(root / "B");
  fs::rename(root / "Sparrendach.ss", root / "A" / "Sparrendach.ss");
  fs::remove(root / "Sparrendach.bmp");
  fs::remove(root / "Sparrendach_.bmp");
  // Remembered from the ceilings (they share the selection): folder 5, entry 4, beyond both lists.
  CeilingRoofCatalogueFolderIndex[0] = 5;
  CeilingRoofCatalogueFileIndex[0] = 4;
  CeilingRoofCatalogueSlot = 1;
  RoofPlanTool = 27;
  forms::frmDeckdef& f = *frmDeckdef;
  EXPECT_EQ(CeilingRoofCatalogueSlot, 0);
  EXPECT_EQ(f.cmbDir.Text(), "A");
  EXPECT_EQ(CeilingRoofCatalogueFolderIndex[0], 1);
  EXPECT_EQ(Entries(f), (std::vector<std::string>{"Sparrendach"}));
  EXPECT_EQ(f.CurrentName, "Sparrendach");
  EXPECT_EQ(CeilingRoofCatalogueFileIndex[0], 0);
}

TEST_F(CatalogueFolderTest, FolderMenuCommandsNewRenameDelete) {
  const fs::path root = master_ / "wand_def";
  forms::Form15& f = *Form15;
  up::ShowCatalogueFolderMenu = [] { ++g_menusShown; };
  // The "..." button of a list shows the folder menu; the item chosen runs its command.
  auto menu = [&](int list, MenuItem item) {
    const int shown = g_menusShown;
    (list == 1 ? f.cmdOrdner : f.cmdOrdner2).UserClick();
    EXPECT_EQ(g_menusShown, shown + 1);
    EXPECT_EQ(CatalogMenuContext, list == 1 ? 400 : 401);
    item == MenuItem::Neu ? f.mnuNew_Click() : item == MenuItem::Umbenennen ? f.munUmbennen_Click() : f.munLoeschen_Click();
  };
  // New folder in the first list: selected at once, its catalogue list empty.
  hl::ExpectInputBox("Massiv");
  menu(1, MenuItem::Neu);
  EXPECT_TRUE(fs::is_directory(root / "Massiv"));
  EXPECT_EQ(f.cmbDir.Text(), "Massiv");
  EXPECT_EQ(f.fpSpread4.MaxRows(), 0);
  EXPECT_TRUE(f.CurrentName.empty());
  // An existing name is refused, and so is a name that would reach another folder.
  hl::ExpectInputBox("Holzbau");
  hl::ExpectMsgBox(platform::MbResultOk, "existiert bereits");
  menu(1, MenuItem::Neu);
  for (const char* bad : {"..", "../../x", "a\\b"}) {
    hl::ExpectInputBox(bad);
    hl::ExpectMsgBox(platform::MbResultOk, "nicht als Datei- oder Ordnername");
    menu(1, MenuItem::Neu);
  }
  EXPECT_FALSE(fs::exists(master_ / "x"));
  EXPECT_FALSE(fs::exists(root / "a"));
  // The empty folder is deleted after the question; the list falls back onto the root.
  hl::ExpectMsgBox(platform::MbResultOk, "Wollen Sie den Ordner( Massiv ) unwiederruflich");
  menu(1, MenuItem::Loeschen);
  EXPECT_FALSE(fs::exists(root / "Massiv"));

  // Rename the folder of the current entry: saving afterwards writes into the renamed folder.
  Choose(f.cmbDir, "Holzbau");
  hl::ExpectInputBox("Holzrahmenbau");
  menu(1, MenuItem::Umbenennen);
  EXPECT_EQ(f.cmbDir.Text(), "Holzrahmenbau");
  EXPECT_FALSE(fs::exists(root / "Holzbau"));
  fs::remove(root / "Holzrahmenbau" / (f.CurrentName + ".ss"));
  f.cmdSp.UserClick();
  EXPECT_TRUE(fs::exists(root / "Holzrahmenbau" / (f.CurrentName + ".ss")));
  // A folder that still holds entries or pictures is not deleted.
  hl::ExpectMsgBox(platform::MbResultOk, "Holzrahmenbau");
  hl::ExpectMsgBox(platform::MbResultOk, "erst gelöscht werden");
  menu(1, MenuItem::Loeschen);
  EXPECT_TRUE(fs::is_directory(root / "Holzrahmenbau"));
  EXPECT_EQ(f.cmbDir.Text(), "Holzrahmenbau");
  // New folder in the second list lies in the first-level folder.
  hl::ExpectInputBox("Neu");
  menu(2, MenuItem::Neu);
  EXPECT_TRUE(fs::is_directory(root / "Holzrahmenbau" / "Neu"));
  EXPECT_EQ(f.cmbDir2.Text(), "Neu");
  // Cancel at the question keeps the folder.
  hl::ExpectMsgBox(platform::MbResultCancel, "Neu");
  menu(2, MenuItem::Loeschen);
  EXPECT_TRUE(fs::is_directory(root / "Holzrahmenbau" / "Neu"));
}

}  // namespace
}  // namespace vovida::test
