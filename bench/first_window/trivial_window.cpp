// The reference of the start-up benchmark: a trivial Qt program with a main window and a menu,
// built like the program.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  QMenu* file = window.menuBar()->addMenu("&Datei");
  file->addAction("&Neu");
  file->addAction("Ö&ffnen");
  file->addAction("&Speichern");
  file->addSeparator();
  file->addAction("&Beenden", &app, &QApplication::quit);
  window.menuBar()->addMenu("&Hilfe")->addAction("&Info");
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
