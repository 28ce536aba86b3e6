// The base fixture: every test starts from the program's start state, and ends with every
// scripted dialog answer used and no unexpected dialog shown.
#pragma once
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "program_state.h"

namespace vovida::test {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
  void TearDown() override {
    for (const std::string& failure : platform::headless::TakeFailures()) ADD_FAILURE() << failure;
    EXPECT_EQ(platform::headless::PendingAnswers(), 0u) << "scripted dialog answers left unused";
  }
};

}  // namespace vovida::test
