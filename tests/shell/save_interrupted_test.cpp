// A save cut off at any moment (the program killed outright) leaves the project file complete:
// either the old project or the new one, never a mixture or a torn file, and the ".zig" copy of
// the previous project stays readable.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "base/param_block.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "platform/files.h"
#include "state/master_data.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

// A model of n rows whose values name the version.
void MakeModel(int32_t n, float version) {
  auto& t = ElementTable;
  if (t.Capacity < n + 10) GrowElementTableTo(n + 10);
  for (int32_t i = 1; i <= n; ++i) {
    t.X1[i] = version;
    t.Y1[i] = static_cast<float>(i);
    t.Kind[i] = 200;
    t.State[i] = 1;
    t.Link[i] = i - 1;
  }
  t.Count = n;
}

// The version of the model read from a file, or -1 when the rows are not all of one version.
float VersionOf(const std::string& path, int32_t& count) {
  if (ReadProjectFile(path) != platform::FileOk) return -2;
  const auto& t = ElementTable;
  count = t.Count;
  const float v = t.X1[1];
  for (int32_t i = 1; i <= t.Count; ++i)
    if (t.X1[i] != v || t.Y1[i] != static_cast<float>(i)) return -1;
  return v;
}

class SaveInterruptedTest : public test::ProgramTest {};

TEST_F(SaveInterruptedTest, KilledSavesLeaveTheOldOrTheNewProject) {
  const fs::path dir = fs::temp_directory_path() / ("vovida_kill_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "haus.zim").string();
  const std::string copy = (dir / "haus.zig").string();
  DataFolder = dir.string();  // the recent-file list goes there too

  constexpr int32_t kRows[2] = {60000, 61000};
  MakeModel(kRows[0], 0);
  ProjectPath = path;
  OpFlag1 = -1;
  SaveProject();
  ASSERT_TRUE(fs::exists(path));

  // How long one save takes, to spread the kills over it.
  MakeModel(kRows[1], 1);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(WriteProjectFile((dir / "timing.zim").string()), platform::FileOk);
  const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

  std::mt19937 random(12345);
  std::uniform_int_distribution<long> delay(0, std::max<long>(2 * saveTime.count(), 1000));
  float onDisk = 0;
  int completed = 0, cut = 0;
  for (int trial = 0; trial < 50; ++trial) {
    const float next = onDisk == 0 ? 1 : 0;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The saving program: the other version, saved as the user saves it.
      MakeModel(kRows[static_cast<int>(next)], next);
      ProjectPath = path;
      OpFlag1 = -1;
      try {
        SaveProject();
      } catch (...) {
      }
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) ++completed;
    else ++cut;

    int32_t count = 0;
    const float v = VersionOf(path, count);
    ASSERT_TRUE(v == 0 || v == 1) << "trial " << trial << ": the project file is torn (" << v << ")";
    EXPECT_EQ(count, kRows[static_cast<int>(v)]) << trial;
    // The copy of the previous project, once there is one, is always complete too.
    if (fs::exists(copy)) {
      int32_t copyCount = 0;
      const float c = VersionOf(copy, copyCount);
      EXPECT_TRUE(c == 0 || c == 1) << "trial " << trial << ": the .zig copy is torn";
    }
    onDisk = v;
  }
  EXPECT_GT(cut, 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vovida
