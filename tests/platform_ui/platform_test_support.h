// A fixture for tests of the platform layer: the program state is reset first, and at the end no
// dialog may have been unexpected and every scripted answer must have been used.
#pragma once
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "support/fixture.h"

namespace vovida::test {

class PlatformTest : public ProgramTest {
 protected:
  void TearDown() override {
    for (const auto& f : platform::headless::TakeFailures()) ADD_FAILURE() << f;
    EXPECT_EQ(platform::headless::PendingAnswers(), 0u) << "scripted answers left unused";
  }
};

}  // namespace vovida::test
