// The vovida program: the Qt backend, the program's state at its start values, then the start-up
// routine that shows the main window.
#include "platform/qt/qt_backend.h"
#include "program_state.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
  vovida::platform::qt::Application app(argc, argv);
  vovida::ResetProgramState();
  if (!vovida::RunProgramStart(argc, argv)) return 0;
  return app.Exec();
}
