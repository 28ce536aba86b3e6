// The project-file fuzz corpus (fuzz/corpus/project_file/) opened through the open command, as the
// fuzz target does: every file is refused with the model kept, or opened with its chains in the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "../../fuzz/fuzz_readers.h"
#include "shell/main_window.h"
#include "support/fixture.h"
#include "shell_test_support.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

class ProjectOpenCorpus : public test::ProgramTest {};

TEST_F(ProjectOpenCorpus, EveryFileIsOpenedOrRefusedSafely) {
  test::StartSandbox sandbox;
  test::Arguments a({});
  ASSERT_TRUE(RunProgramStart(a.Count(), a.Values()));
  const fs::path folder = fs::path(VOVIDA_FIXTURES) / ".." / ".." / "fuzz" / "corpus" / "project_file";
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  const fs::path copy = sandbox.Root() / "corpus.zim";
  for (const auto& f : files) {
    fs::copy_file(f, copy, fs::copy_options::overwrite_existing);
    EXPECT_EQ(fuzz::OpenProjectCommandChecked(copy.string()), "") << f.filename();
  }
  ResetProgramState();
}

}  // namespace
}  // namespace vovida
