// The corpus of the fuzz targets (fuzz/corpus/<target>/, with every crash they found) read through
// the same readers and checks as the targets do, so that a fixed fault stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "../../fuzz/fuzz_readers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusOf(const std::string& target) {
  const fs::path folder = fs::path(VOVIDA_FIXTURES) / ".." / ".." / "fuzz" / "corpus" / target;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzCorpusTest : public test::ProgramTest {
 protected:
  // Each file is read from a copy, as the targets read theirs from a scratch file.
  std::string Copy(const fs::path& file) {
    const fs::path copy = fs::temp_directory_path() / ("vovida_corpus_" + std::to_string(::getpid()) + "_" +
                                                       file.filename().string());
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    copies_.push_back(copy);
    return copy.string();
  }
  void TearDown() override {
    for (const auto& c : copies_) fs::remove(c);
  }
  std::vector<fs::path> copies_;
};

TEST_F(FuzzCorpusTest, ProjectFileCorpusIsReadSafely) {
  const auto files = CorpusOf("project_file");
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) EXPECT_EQ(fuzz::ReadProjectFileChecked(Copy(f)), "") << f.filename();
}

TEST_F(FuzzCorpusTest, LibraryFileCorpusIsReadSafely) {
  const auto files = CorpusOf("library_file");
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) EXPECT_EQ(fuzz::ReadLibraryFileChecked(Copy(f)), "") << f.filename();
}

TEST_F(FuzzCorpusTest, GridFormulaCorpusIsEvaluatedSafely) {
  const auto files = CorpusOf("grid_formula");
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    EXPECT_EQ(fuzz::CheckGridFormula(std::string(std::istreambuf_iterator<char>(in), {})), "") << f.filename();
  }
}

TEST_F(FuzzCorpusTest, GridFileCorpusIsReadSafely) {
  const auto files = CorpusOf("grid_file");
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) EXPECT_EQ(fuzz::ReadGridFileChecked(Copy(f)), "") << f.filename();
}

}  // namespace
}  // namespace vovida
