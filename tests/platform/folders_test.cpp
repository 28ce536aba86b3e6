#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "model/system_helpers.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;
using platform::ReadFileBytes;
using platform::WriteFileReplacing;

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

using SpecialFolderTest = test::ProgramTest;

TEST_F(SpecialFolderTest, LocalAppDataIsTheXdgDataFolder) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/srv/daten/");
    EXPECT_EQ(SpecialFolderPath(CsidlLocalAppData), "/srv/daten");
  }
  ScopedEnv home("HOME", "/home/zimmerer");
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(SpecialFolderPath(CsidlLocalAppData), "/home/zimmerer/.local/share");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relativ/daten");  // not absolute: ignored
    EXPECT_EQ(SpecialFolderPath(CsidlLocalAppData), "/home/zimmerer/.local/share");
  }
}

TEST_F(SpecialFolderTest, TheProgramLiesUnderProgramFiles) {
  const std::string programFiles = SpecialFolderPath(CsidlProgramFiles);
  const std::string programFolder = platform::ExecutableFolder();
  ASSERT_FALSE(programFiles.empty());
  EXPECT_NE(programFiles.back(), '/');
  EXPECT_TRUE(programFolder.starts_with(programFiles)) << programFolder << " " << programFiles;
  EXPECT_EQ(SpecialFolderPath(CsidlWindows), "/usr");
  EXPECT_EQ(SpecialFolderPathFromIdList(CsidlProgramFiles), programFiles);
}

TEST_F(SpecialFolderTest, UnknownFolderNumbersGiveTheEmptyText) {
  for (int csidl : {-1, 0, 5, 0x1A, 0x25, 0x8000 | CsidlLocalAppData, 9999})
    EXPECT_EQ(SpecialFolderPath(csidl), "") << csidl;
}

TEST_F(SpecialFolderTest, TheProgramTakesTheModernBranch) {
  EXPECT_EQ(GetPlatformId(), 2);
  EXPECT_TRUE(IsVistaOrLater());
  EXPECT_TRUE(HasMouseWheel());
  EXPECT_EQ(ReadLongAt(-123456789), -123456789);
}

class ShellCopyTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    root_ = fs::temp_directory_path() / ("vovida_copy_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Programm" / "Bib99" / "Gruppe1");
    fs::create_directories(root_ / "Programm" / "Bib99" / "leer");
    fs::create_directories(root_ / "Daten");
    Write("Programm/Bib99/index.lib", "index");
    Write("Programm/Bib99/Gruppe1/a.lib", "a");
    Write("Programm/Stamm.ini", "[S]");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& rel, const std::string& bytes) {
    ASSERT_EQ(WriteFileReplacing((root_ / rel).string(), bytes), platform::FileOk);
  }
  std::string Read(const std::string& rel) { return ReadFileBytes((root_ / rel).string()).value_or("<none>"); }
  std::string Program(const std::string& rel) { return root_.string() + "\\" + rel; }
  fs::path root_;
};

TEST_F(ShellCopyTest, CopiesAFolderWithEverythingInIt) {
  EXPECT_EQ(ShellCopyFiles(Program("programm\\BIB99"), Program("Daten\\Bib99")), 0);
  EXPECT_EQ(Read("Daten/Bib99/index.lib"), "index");
  EXPECT_EQ(Read("Daten/Bib99/Gruppe1/a.lib"), "a");
  EXPECT_TRUE(fs::is_directory(root_ / "Daten" / "Bib99" / "leer"));
}

TEST_F(ShellCopyTest, MergesIntoAnExistingFolderKeepingFilesUnlessToldToOverwrite) {
  fs::create_directories(root_ / "Daten" / "Bib99");
  Write("Daten/Bib99/index.lib", "eigen");
  Write("Daten/Bib99/mein.lib", "mein");
  EXPECT_EQ(ShellCopyFiles(Program("Programm\\Bib99"), Program("Daten\\Bib99")), 0);
  EXPECT_EQ(Read("Daten/Bib99/index.lib"), "eigen");
  EXPECT_EQ(Read("Daten/Bib99/Gruppe1/a.lib"), "a");
  EXPECT_FALSE(fs::exists(root_ / "Daten" / "Bib99" / "Bib99"));
  EXPECT_EQ(ShellCopyFiles(Program("Programm\\Bib99"), Program("Daten\\Bib99"), true), 0);
  EXPECT_EQ(Read("Daten/Bib99/index.lib"), "index");
  EXPECT_EQ(Read("Daten/Bib99/mein.lib"), "mein");
}

TEST_F(ShellCopyTest, CopiesSingleFiles) {
  EXPECT_EQ(ShellCopyFiles(Program("Programm\\stamm.INI"), Program("Daten")), 0);  // into the folder
  EXPECT_EQ(Read("Daten/Stamm.ini"), "[S]");
  EXPECT_EQ(ShellCopyFiles(Program("Programm\\Stamm.ini"), Program("Daten\\Kopie.ini")), 0);
  EXPECT_EQ(Read("Daten/Kopie.ini"), "[S]");
}

TEST_F(ShellCopyTest, RefusesWhatCannotBeCopied) {
  EXPECT_EQ(ShellCopyFiles(Program("Programm\\fehlt"), Program("Daten\\fehlt")), platform::ErrFileNotFound);
  EXPECT_FALSE(fs::exists(root_ / "Daten" / "fehlt"));
  // A folder into itself would never end.
  EXPECT_NE(ShellCopyFiles(Program("Programm"), Program("Programm\\Bib99\\Kopie")), 0);
  EXPECT_FALSE(fs::exists(root_ / "Programm" / "Bib99" / "Kopie"));
}

}  // namespace
}  // namespace vovida
