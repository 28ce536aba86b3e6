// Numbered output files: lines in the code page with CR LF, put in place only when closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/files.h"
#include "platform/output_files.h"

namespace vovida::platform {
namespace {

namespace fs = std::filesystem;

class OutputFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOutputFiles();
    folder_ = fs::temp_directory_path() / ("vovida_output_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    ResetOutputFiles();
    fs::remove_all(folder_);
  }
  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path folder_;
};

TEST_F(OutputFilesTest, WritesOnCloseInTheCodePage) {
  const std::string path = (folder_ / "a.txt").string();
  std::ofstream(path) << "old";
  const int32_t n = FreeOutputFileNumber();
  ASSERT_EQ(OpenOutputFile(n, path), FileOk);
  EXPECT_EQ(FreeOutputFileNumber(), n + 1);
  EXPECT_EQ(OpenOutputFile(n, path), ErrFileAlreadyOpen);
  PrintText(n, "Länge ");
  PrintLine(n, "1");
  PrintLine(n, "Łódź");
  EXPECT_EQ(Slurp(path), "old") << "nothing in place before the close";
  ASSERT_EQ(CloseOutputFile(n), FileOk);
  EXPECT_EQ(Slurp(path), "L\xE4nge 1\r\n?\xF3" "d?\r\n");
  EXPECT_FALSE(IsOutputFileOpen(n));
  EXPECT_FALSE(PrintLine(n, "late"));
}

TEST_F(OutputFilesTest, AppendDiscardAndErrors) {
  const std::string path = (folder_ / "b.txt").string();
  std::ofstream(path) << "first\r\n";
  ASSERT_EQ(OpenOutputFile(3, path, true), FileOk);
  PrintLine(3, "second");
  ASSERT_EQ(CloseOutputFile(3), FileOk);
  EXPECT_EQ(Slurp(path), "first\r\nsecond\r\n");
  ASSERT_EQ(OpenOutputFile(3, path), FileOk);
  PrintLine(3, "lost");
  DiscardOutputFile(3);
  EXPECT_EQ(Slurp(path), "first\r\nsecond\r\n");
  EXPECT_EQ(OpenOutputFile(4, (folder_ / "no" / "c.txt").string()), ErrPathNotFound);
  EXPECT_EQ(OpenOutputFile(0, path), ErrBadFileNameOrNumber);
  EXPECT_EQ(OpenOutputFile(512, path), ErrBadFileNameOrNumber);
  EXPECT_EQ(OpenOutputFile(5, folder_.string()), ErrPathFileAccess);
  EXPECT_EQ(CloseOutputFile(6), ErrBadFileNameOrNumber);
}

}  // namespace
}  // namespace vovida::platform
