// A sandbox for starting the program in tests, all in a temporary folder: a program folder that
// counts as installed (as under the Program Files folder), a per-user data folder, and the shipped
// data files as the defaults to install.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "shell/user_data_folder.h"

namespace vovida::test {

namespace fs = std::filesystem;

inline std::string ReadWholeFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteWholeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class StartSandbox {
 public:
  StartSandbox() {
    const std::string tag = std::to_string(::getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root_ = fs::temp_directory_path() / ("vovida_mainwin_" + tag);
    program_ = root_ / "installed" / "vovida";
    fs::remove_all(root_);
    fs::remove_all(program_);
    fs::create_directories(root_ / "xdg");
    fs::create_directories(program_);
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldXdg_ = old, hadXdg_ = true;
    ::setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
    Apply();
  }
  ~StartSandbox() {
    if (hadXdg_)
      ::setenv("XDG_DATA_HOME", oldXdg_.c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(root_);
    fs::remove_all(program_);
  }
  StartSandbox(const StartSandbox&) = delete;
  StartSandbox& operator=(const StartSandbox&) = delete;

  // The folders as the start-up takes them (again after a reset of the program state).
  void Apply() const {
    platform::InstallFolderOverride = (root_ / "installed").string();
    ProgramFolder = program_.string();
    DefaultDataFolder = VOVIDA_DATA;
  }
  const fs::path& Root() const { return root_; }
  const fs::path& Program() const { return program_; }
  fs::path UserFolder() const { return root_ / "xdg" / "Korvane"; }

 private:
  fs::path root_, program_;
  std::string oldXdg_;
  bool hadXdg_ = false;
};

// argv as the program receives it: the program's path, then the arguments.
struct Arguments {
  explicit Arguments(std::vector<std::string> args) : strings(std::move(args)) {
    strings.insert(strings.begin(), "vovida");
    for (const std::string& s : strings) pointers.push_back(s.c_str());
  }
  int Count() const { return static_cast<int>(pointers.size()); }
  const char* const* Values() const { return pointers.data(); }
  std::vector<std::string> strings;
  std::vector<const char*> pointers;
};

}  // namespace vovida::test
