// The base fixture: every test starts from the program's start state.
#pragma once
#include <gtest/gtest.h>

#include "program_state.h"

namespace vovida::test {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
};

}  // namespace vovida::test
