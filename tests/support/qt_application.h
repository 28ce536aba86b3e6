// Test suites that run with the program's Qt application (offscreen or on the Xvfb display): the
// application is made before the suite's first test and ended after its last.
#pragma once
#include <memory>

#include "platform/qt/qt_backend.h"
#include "support/fixture.h"

namespace vovida::test {

template <class Base = ProgramTest>
class WithQtApplication : public Base {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    App() = std::make_unique<platform::qt::Application>(argc, argv);
  }
  static void TearDownTestSuite() { App().reset(); }

 private:
  static std::unique_ptr<platform::qt::Application>& App() {
    static std::unique_ptr<platform::qt::Application> app;
    return app;
  }
};

}  // namespace vovida::test
