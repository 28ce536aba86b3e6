// Suites that take pictures of the program's windows on the Qt backend: each test starts in a fresh
// start sandbox and saves its pictures into its own temporary folder, and also into the folder
// named by VOVIDA_SHOTS when that is set (to look at them by eye).
#pragma once
#include <QApplication>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "program_state.h"
#include "shell/shell_test_support.h"
#include "support/qt_application.h"

namespace vovida::test {

class QtShotTest : public WithQtApplication<> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox = std::make_unique<StartSandbox>();
    const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    shots = std::filesystem::temp_directory_path() / ("vovida_" + suite + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(shots);
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox.reset();
    std::filesystem::remove_all(shots);
  }
  static void Pump(int rounds = 5) {
    for (int i = 0; i < rounds; ++i) QApplication::processEvents();
  }
  // Saves the picture under the name and hands it back.
  QImage Keep(const QImage& shot, const std::string& name) {
    EXPECT_TRUE(shot.save(QString::fromStdString((shots / name).string()))) << name;
    if (const char* keep = std::getenv("VOVIDA_SHOTS")) shot.save(QString::fromStdString(std::string(keep) + "/" + name));
    return shot;
  }
  std::unique_ptr<StartSandbox> sandbox;
  std::filesystem::path shots;
};

}  // namespace vovida::test
