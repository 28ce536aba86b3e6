// The reference of the start-up benchmark: a trivial Qt program with a main window and a menu,
// built like the program. Its window is 1024 x 768 pixels, or as large as the first argument says
// ("1272x848"), so that it can paint as many pixels as the program's first window.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdio>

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
  int width = 1024, height = 768;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) width = 1024, height = 768;
  window.resize(width, height);
  window.show();
  return app.exec();
}
