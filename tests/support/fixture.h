// The base fixture: every test starts from the program's start state, and ends with every
// scripted dialog answer used and no unexpected dialog shown. Every test also checks the index of
// members by position against the walk of the member chain it stands in for.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/member_index.h"
#include "platform/headless/headless.h"
#include "program_state.h"

namespace vovida::test {

// Every test program works in an empty temporary folder of its own, so that a file written by a
// relative name never lands in the source tree or the build folder; the folder must be empty
// again when the program ends. Tests write into temporary folders only.
class WorkingFolderCheck : public ::testing::Environment {
 public:
  void SetUp() override {
    namespace fs = std::filesystem;
    folder_ = fs::temp_directory_path() / ("vovida_working_folder_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    namespace fs = std::filesystem;
    fs::current_path(previous_);
    for (const auto& e : fs::directory_iterator(folder_))
      ADD_FAILURE() << "a test wrote into the working folder: " << e.path().filename();
    fs::remove_all(folder_);
  }

 private:
  std::filesystem::path folder_, previous_;
};
inline ::testing::Environment* const WorkingFolder = ::testing::AddGlobalTestEnvironment(new WorkingFolderCheck);

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    MemberIndexCheck = true;
  }
  void TearDown() override {
    EXPECT_EQ(MemberIndexMismatches, 0) << "the index of members by position answered unlike the chain walk";
    for (const std::string& failure : platform::headless::TakeFailures()) ADD_FAILURE() << failure;
    EXPECT_EQ(platform::headless::PendingAnswers(), 0u) << "scripted dialog answers left unused";
  }
};

}  // namespace vovida::test
