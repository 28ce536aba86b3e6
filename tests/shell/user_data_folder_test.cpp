#include "shell/user_data_folder.h"

#include <gtest/gtest.h>

#include "base/param_block.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "model/ui_text.h"
#include "state/master_data.h"
#include "shell/name_list_ops.h"
#include "shell/shell_test_support.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace headless = platform::headless;
using test::ReadWholeFile;
using test::WriteWholeFile;
namespace fs = std::filesystem;

class UserDataFolderTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
    // Default data of our own, so that each case decides what the installation ships.
    defaults_ = sandbox_->Root() / "defaults";
    WriteWholeFile(defaults_ / "texts_de.txt", "1\tx\n");
    WriteWholeFile(defaults_ / "korva_english.txt", "    1 first\r\n");
    WriteWholeFile(defaults_ / "Datoffen.txt", "1\r\n");
    WriteWholeFile(defaults_ / "Texture" / "Holz.bmp", "BM");
    WriteWholeFile(defaults_ / "Bib99" / "Allgemein" / "a.lib", "lib");
    WriteWholeFile(defaults_ / "STAMM.LIB", std::string(44, '\0'));
    WriteWholeFile(defaults_ / "Stamm.ini", "[Dateipfade]\r\n");
    DefaultDataFolder = defaults_.string();
  }
  void TearDown() override {
    sandbox_.reset();
    ProgramTest::TearDown();
  }

  std::unique_ptr<test::StartSandbox> sandbox_;
  fs::path defaults_;
};

TEST_F(UserDataFolderTest, InstalledProgramGetsThePerUserFolderFilledOnce) {
  InitUserDataFolder();
  const fs::path user = sandbox_->UserFolder();
  EXPECT_EQ(DataFolder, user.string());
  EXPECT_EQ(OpArg1, 0.0f);
  for (const char* name : {"korva_english.txt", "Datoffen.txt", "Texture/Holz.bmp", "Bib99/Allgemein/a.lib",
                           "STAMM.LIB", "Stamm.ini"})
    EXPECT_TRUE(fs::exists(user / name)) << name;

  // A second start copies nothing over what the user has.
  WriteWholeFile(user / "korva_english.txt", "mine");
  WriteWholeFile(user / "Texture" / "Holz.bmp", "my texture");
  fs::remove(user / "Stamm.ini");
  InitUserDataFolder();
  EXPECT_EQ(ReadWholeFile(user / "korva_english.txt"), "mine");
  EXPECT_EQ(ReadWholeFile(user / "Texture" / "Holz.bmp"), "my texture");
  // A file that is missing again comes back.
  EXPECT_TRUE(fs::exists(user / "Stamm.ini"));
}

TEST_F(UserDataFolderTest, ProgramOutsideTheInstallFoldersKeepsItsOwnFolder) {
  const fs::path elsewhere = sandbox_->Root() / "portable";
  fs::create_directories(elsewhere);
  ProgramFolder = elsewhere.string();
  InitUserDataFolder();
  EXPECT_EQ(DataFolder, elsewhere.string());
  EXPECT_FALSE(fs::exists(sandbox_->UserFolder()));
}

TEST_F(UserDataFolderTest, AnotherMasterDataFolderKeepsTheCataloguesWhereTheyAre) {
  const fs::path master = sandbox_->Root() / "firm";
  WriteWholeFile(master / "Stamm.lib", std::string(44, '\0'));
  WriteWholeFile(sandbox_->UserFolder() / "Datoffen3.txt", master.string() + "\r\n");
  InitUserDataFolder();
  const fs::path user = sandbox_->UserFolder();
  EXPECT_EQ(DataFolder, user.string());
  EXPECT_TRUE(fs::exists(user / "korva_english.txt"));
  EXPECT_TRUE(fs::exists(user / "Texture"));
  EXPECT_FALSE(fs::exists(user / "Bib99"));
  EXPECT_FALSE(fs::exists(user / "STAMM.LIB"));
}

TEST_F(UserDataFolderTest, WithoutMasterSettingsTheProgramFolderServes) {
  fs::remove(defaults_ / "STAMM.LIB");
  headless::ExpectMsgBox(platform::MbResultOk, sandbox_->UserFolder().string());
  InitUserDataFolder();
  EXPECT_EQ(DataFolder, sandbox_->Program().string());
  // It serves for reading only, and the user was told once.
  EXPECT_EQ(platform::WriteProtectedFolder, sandbox_->Program().string());
  InitUserDataFolder();
  // The per-user folder was made and filled as far as it goes.
  EXPECT_TRUE(fs::exists(sandbox_->UserFolder() / "korva_english.txt"));
}

TEST_F(UserDataFolderTest, WindowPositionIsReadAndWrittenInDat4) {
  InitUserDataFolder();
  const fs::path dat4 = sandbox_->UserFolder() / "Dat4.txt";
  struct Case {
    const char* text;
    float left;
  };
  const Case cases[] = {{"-120\r\n", -120}, {"  2400.6 twips\r\n", 2401}, {"\r\n1500\r\n", 0}, {"", 0}, {"abc", 0},
                       {"1e300\r\n", 0}};  // beyond a single: taken as no position
  for (const Case& c : cases) {
    WriteWholeFile(dat4, c.text);
    InitUserDataFolder();
    EXPECT_EQ(OpArg1, c.left) << c.text;
  }
  OpArg1 = -120;
  WriteWindowPosition();
  EXPECT_EQ(ReadWholeFile(dat4), "-120\r\n");
  OpArg1 = 3000.5f;
  WriteWindowPosition();
  EXPECT_EQ(ReadWholeFile(dat4), "3000.5\r\n");
}

TEST_F(UserDataFolderTest, PathAndFolderTests) {
  struct Case {
    const char* path;
    const char* folder;
    bool under;
  };
  const Case cases[] = {{"/usr/lib/vovida", "/usr", true}, {"/usr", "/usr", true},     {"/us", "/usr", false},
                        {"/home/a", "/usr", false},        {"", "/usr", false},         {"/usr", "", false},
                        {"/USR/lib", "/usr", false}};
  for (const Case& c : cases) {
    OpText = c.path;
    OpText2 = c.folder;
    EXPECT_EQ(IsPathUnderFolder(), c.under) << c.path << " " << c.folder;
  }
  EXPECT_TRUE(FolderHasEntries(sandbox_->Root().string()));
  EXPECT_TRUE(FolderHasEntries(sandbox_->Root().string() + "/"));
  EXPECT_FALSE(FolderHasEntries((sandbox_->Root() / "missing").string()));
}

TEST_F(UserDataFolderTest, NameListsReplaceTheirEntriesLineByLine) {
  MasterDataFolder = sandbox_->Root().string();
  const std::string oldClass2 = UiText[1731];
  const std::string oldPackage3 = UiText[5223];
  const std::string oldAfterVerges = UiText[4926];
  // Windows-1252 text: "F\xfcllholz" is "Füllholz"; the empty line keeps cutting class 2.
  WriteWholeFile(sandbox_->Root() / "Schnitkl.txt", " Name A \r\n\r\nF\xfcllholz\r\n");
  WriteWholeFile(sandbox_->Root() / "PaketNamen.txt", "P1\r\nP2\r\n");
  std::string verges;
  for (int k = 1; k <= 7; ++k) verges += "V" + std::to_string(k) + "\r\n";
  WriteWholeFile(sandbox_->Root() / "DachFlaeche.txt", verges);
  OpCode = 3;
  NameListOps();
  EXPECT_EQ(UiText[1732], " Name A ");
  EXPECT_EQ(UiText[1731], oldClass2);
  EXPECT_EQ(UiText[989], "Füllholz");
  EXPECT_EQ(UiText[5221], "P1");
  EXPECT_EQ(UiText[5222], "P2");
  EXPECT_EQ(UiText[5223], oldPackage3);
  EXPECT_EQ(UiText[4925], "V5");
  EXPECT_EQ(UiText[4926], oldAfterVerges);  // lines after the fifth are not read
  for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(CuttingClassMasterNames[k], UiText[CuttingClassTextEntries[k]]) << k;

  // Without the files the entries stay and the master names still follow the table.
  fs::remove(sandbox_->Root() / "Schnitkl.txt");
  UiText[1705] = "Rest";
  NameListOps();
  EXPECT_EQ(UiText[1732], " Name A ");
  EXPECT_EQ(CuttingClassMasterNames[15], "Rest");
}

}  // namespace
}  // namespace vovida
