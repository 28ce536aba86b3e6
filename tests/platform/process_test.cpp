#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/param_block.h"
#include "model/system_helpers.h"
#include "platform/process.h"
#include "support/fixture.h"

extern char** environ;

namespace vovida {
namespace {

namespace fs = std::filesystem;
using platform::ProcessInfo;

using RunningInstanceTest = test::ProgramTest;

TEST_F(RunningInstanceTest, CountsProcessesOfTheNameAboveTheWorkingSetBound) {
  const std::vector<ProcessInfo> list = {
      {10, "vovida", 788481},    // just above 770 KB
      {11, "vovida", 788480},    // exactly 770 KB: not counted
      {12, "VOVIDA", 50000000},  // the name under any case
      {13, "vovida.exe", 900000},
      {14, "vovida2", 50000000},
      {15, "xvovida", 50000000},
  };
  EXPECT_EQ(CountRunningInstances(list, "vovida.exe"), 3);
  EXPECT_EQ(CountRunningInstances(list, "  Vovida.EXE "), 3);
  EXPECT_EQ(CountRunningInstances(list, "vovida"), 3);
  EXPECT_EQ(CountRunningInstances(list, "vovida2.exe"), 1);
  EXPECT_EQ(CountRunningInstances(list, "andere.exe"), 0);
  EXPECT_EQ(CountRunningInstances({}, "vovida.exe"), 0);
}

// Copies of a small program under a name no other process has, started and stopped by the test.
class ProbeProcesses : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    name_ = "vovidaprobe" + std::to_string(::getpid());
    folder_ = fs::temp_directory_path() / name_;
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy_file("/bin/sleep", folder_ / name_);
  }
  void TearDown() override {
    for (pid_t pid : children_) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    fs::remove_all(folder_);
  }
  void Start() {
    const std::string exe = (folder_ / name_).string();
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>("60"), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ), 0);
    children_.push_back(pid);
  }
  // The count for the given name once the started copies have settled (a fresh process may not
  // yet have its libraries mapped).
  float CountSettled(const std::string& name, float expected) {
    float count = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
      OpCode = 0;
      IsProcessRunning(name);
      count = OpCode;
      if (count == expected) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return count;
  }
  std::string name_;
  fs::path folder_;
  std::vector<pid_t> children_;
};

TEST_F(ProbeProcesses, CountsRunningCopiesByExecutableName) {
  OpCode = 0;
  IsProcessRunning(name_ + ".exe");
  EXPECT_EQ(OpCode, 0);
  Start();
  EXPECT_EQ(CountSettled(" " + name_ + ".EXE ", 1), 1);
  Start();
  EXPECT_EQ(CountSettled(name_ + ".exe", 2), 2);
  // It adds to what OpCode holds.
  OpCode = 5;
  IsProcessRunning(name_);
  EXPECT_EQ(OpCode, 7);
  const auto list = platform::ListProcesses();
  ASSERT_TRUE(list);
  int found = 0;
  for (const ProcessInfo& p : *list)
    if (p.pid == children_[0] || p.pid == children_[1]) {
      EXPECT_EQ(p.executableName, name_);
      EXPECT_GT(p.workingSetBytes, 0u);
      ++found;
    }
  EXPECT_EQ(found, 2);
  ::kill(children_[1], SIGKILL);
  ::waitpid(children_[1], nullptr, 0);
  children_.pop_back();
  EXPECT_EQ(CountSettled(name_ + ".exe", 1), 1);
}

TEST_F(ProbeProcesses, ThisProgramFindsItself) {
  const auto list = platform::ListProcesses();
  ASSERT_TRUE(list);
  bool self = false;
  for (const ProcessInfo& p : *list)
    if (p.pid == ::getpid()) {
      self = true;
      EXPECT_EQ(p.executableName, fs::read_symlink("/proc/self/exe").filename().string());
      EXPECT_GT(p.workingSetBytes, 770u * 1024);
    }
  EXPECT_TRUE(self);
}

}  // namespace
}  // namespace vovida
