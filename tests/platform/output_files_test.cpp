// Numbered output files: lines in the code page with CR LF, put in place only when closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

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

// A file far larger than what is gathered before writing: every line arrives, umlauts encoded, and
// nothing is in place (and no stray file is left) until the close; a discarded large file leaves
// the old one and no temporary behind.
TEST_F(OutputFilesTest, LargeFilesWrittenInPiecesAndPutInPlaceAtClose) {
  const std::string path = (folder_ / "big.btl").string();
  std::ofstream(path) << "old";
  ASSERT_EQ(OpenOutputFile(1, path), FileOk);
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    const std::string line = "Zeile " + std::to_string(i) + (i % 7 == 0 ? " Länge" : " Breite");
    PrintLine(1, line);
    expected += "Zeile " + std::to_string(i) + (i % 7 == 0 ? " L\xE4nge" : " Breite") + "\r\n";
  }
  EXPECT_EQ(Slurp(path), "old");
  ASSERT_EQ(CloseOutputFile(1), FileOk);
  EXPECT_EQ(Slurp(path), expected);

  ASSERT_EQ(OpenOutputFile(2, path), FileOk);
  for (int i = 0; i < 20000; ++i) PrintLine(2, "verworfen");
  DiscardOutputFile(2);
  EXPECT_EQ(Slurp(path), expected);
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u) << "no temporary file stays behind";
}

// Blocks of whole lines, small (gathered) and large (written where they lie), mixed with single
// lines and text before a line end: the file holds the same bytes, in order and in the code page,
// as if every line had been printed alone, and nothing is in place before the close.
TEST_F(OutputFilesTest, BlocksOfLinesKeepOrderAndCodePage) {
  auto lines = [](int count, std::string_view word) {
    std::string block;
    for (int i = 0; i < count; ++i) block.append(word).append(std::to_string(i)).append("\r\n");
    return block;
  };
  struct Step {
    char what;  // 'T' PrintText, 'L' PrintLine, 'B' PrintLines
    std::string text;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    CodePage page;
  };
  const std::string small = lines(3, "k ");
  const std::string large = lines(5000, "Zeile ");  // well over what is gathered
  const std::string largeUmlaut = lines(4000, "Länge ") + "Maß\r\n";
  const Case cases[] = {
      {"small block alone", {{'B', small}}, CodePage::Windows1252},
      {"large block alone", {{'B', large}}, CodePage::Windows1252},
      {"text then large block", {{'T', "Länge "}, {'L', "1"}, {'T', "vor "}, {'B', large}}, CodePage::Windows1252},
      {"blocks between lines", {{'L', "a"}, {'B', small}, {'L', "b"}, {'B', large}, {'L', "c"}, {'B', small}},
       CodePage::Windows1252},
      {"large non-ASCII block", {{'L', "Kopf"}, {'B', largeUmlaut}, {'B', large}}, CodePage::Windows1252},
      {"large non-ASCII block in another code page", {{'B', largeUmlaut}, {'L', "Łódź"}}, CodePage::Windows1250},
      {"empty block", {{'L', "x"}, {'B', ""}, {'L', "y"}}, CodePage::Windows1252},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string viaBlocks = (folder_ / "blocks.txt").string();
    const std::string viaLines = (folder_ / "lines.txt").string();
    std::ofstream(viaBlocks) << "old";
    ASSERT_EQ(OpenOutputFile(1, viaBlocks, false, c.page), FileOk);
    ASSERT_EQ(OpenOutputFile(2, viaLines, false, c.page), FileOk);
    for (const Step& s : c.steps) {
      if (s.what == 'T') {
        PrintText(1, s.text), PrintText(2, s.text);
      } else if (s.what == 'L') {
        PrintLine(1, s.text), PrintLine(2, s.text);
      } else {
        EXPECT_TRUE(PrintLines(1, s.text));
        for (std::size_t at = 0; at < s.text.size();) {
          const std::size_t end = s.text.find("\r\n", at);
          PrintLine(2, std::string_view(s.text).substr(at, end - at));
          at = end + 2;
        }
      }
    }
    EXPECT_EQ(Slurp(viaBlocks), "old") << "nothing in place before the close";
    ASSERT_EQ(CloseOutputFile(1), FileOk);
    ASSERT_EQ(CloseOutputFile(2), FileOk);
    const std::string expected = Slurp(viaLines);
    EXPECT_GT(expected.size(), 0u);
    EXPECT_EQ(Slurp(viaBlocks), expected);
  }
  EXPECT_FALSE(PrintLines(7, "not open\r\n"));
}

// A folder the program may not write into refuses the file at the open, and the old file stays.
TEST_F(OutputFilesTest, ProtectedFolderRefusedAtOpen) {
  const std::string path = (folder_ / "a.btl").string();
  std::ofstream(path) << "old";
  WriteProtectedFolder = folder_.string();
  EXPECT_EQ(OpenOutputFile(1, path), ErrPermissionDenied);
  WriteProtectedFolder.clear();
  EXPECT_FALSE(IsOutputFileOpen(1));
  EXPECT_EQ(Slurp(path), "old");
}

}  // namespace
}  // namespace vovida::platform
