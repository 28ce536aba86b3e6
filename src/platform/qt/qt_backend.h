// The Qt backend: real windows for the forms (an MDI main window with its child windows, tool
// windows and dialogs), Qt's dialogs, timers and printing. The program creates one Application
// in main(), which makes this backend the current one.
#pragma once
#include <memory>

namespace vovida::platform::qt {

class Application {
 public:
  // Creates the Qt application (QApplication) and installs the backend.
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  // Runs the event loop until the program ends; returns the exit code.
  int Exec();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vovida::platform::qt
