#include "platform/files.h"

#include <filesystem>

#include <unistd.h>

#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;
using namespace platform;

class FilesTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    root_ = fs::temp_directory_path() / ("vovida_files_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Stamm" / "Bib99");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(FilesTest, BackslashPathsMatchExistingNamesCaseInsensitively) {
  ASSERT_EQ(WriteFileReplacing((root_ / "Stamm" / "Stamm.LIB").string(), "abc"), FileOk);
  const std::string program = root_.string() + "\\stamm\\STAMM.lib";
  EXPECT_EQ(HostPath(program), (root_ / "Stamm" / "Stamm.LIB").string());
  EXPECT_TRUE(FileExists(program));
  EXPECT_EQ(FileLength(program), 3);
  EXPECT_EQ(*ReadFileBytes(program), "abc");
  // A missing tail is kept as given.
  EXPECT_EQ(HostPath(root_.string() + "\\stamm\\bib99\\Neu\\x.lib"), (root_ / "Stamm" / "Bib99" / "Neu" / "x.lib").string());
  EXPECT_EQ(JoinPath("C:\\a", "b.txt"), "C:\\a\\b.txt");
}

TEST_F(FilesTest, ReplacingWriteKeepsTheOldFileWhenItCannotWrite) {
  const std::string target = (root_ / "p.dat").string();
  ASSERT_EQ(WriteFileReplacing(target, "old"), FileOk);
  ASSERT_EQ(WriteFileReplacing(target, "newer"), FileOk);
  EXPECT_EQ(*ReadFileBytes(target), "newer");
  // The folder does not exist: error, nothing written.
  EXPECT_NE(WriteFileReplacing((root_ / "missing" / "x").string(), "x"), FileOk);
  EXPECT_EQ(ListFolder(root_.string()), std::vector<std::string>{"p.dat"});
}

TEST_F(FilesTest, ErrorsAndCopy) {
  int err = 0;
  EXPECT_FALSE(ReadFileBytes((root_ / "none").string(), &err));
  EXPECT_EQ(err, ErrFileNotFound);
  const std::string a = (root_ / "a").string(), b = (root_ / "b").string();
  ASSERT_EQ(WriteFileReplacing(a, "1"), FileOk);
  ASSERT_EQ(WriteFileReplacing(b, "2"), FileOk);
  EXPECT_EQ(CopyFileTo(a, b, false), ErrFileExists);
  EXPECT_EQ(*ReadFileBytes(b), "2");
  EXPECT_EQ(CopyFileTo(a, b, true), FileOk);
  EXPECT_EQ(*ReadFileBytes(b), "1");
  EXPECT_EQ(FileErrorUiText(76), 438);
  EXPECT_EQ(FileErrorUiText(64), 436);
  EXPECT_EQ(FileErrorUiText(53), 0);
}

}  // namespace
}  // namespace vovida
