// The vovida program: the Qt backend, then the main window.
#include "platform/form.h"
#include "platform/qt/qt_backend.h"

namespace {

// The MDI main window until the program's own main window takes its place.
class MainWindow : public vovida::platform::Form {
 public:
  MainWindow() : Form("MDIForm1", vovida::platform::FormKind::Mdi) {
    SetCaption("vovida");
    Move(0, 0, 15 * 1024, 15 * 768);
  }
};

}  // namespace

int main(int argc, char** argv) {
  vovida::platform::qt::Application app(argc, argv);
  vovida::platform::FormRef<MainWindow> mainWindow;
  mainWindow->Show();
  return app.Exec();
}
