// The floor as a program of its own, for side-by-side measures of whole
// processes (bench/startup_probe.py): the window fills the screen, as the
// launcher's home page does.
#include "floorwindow.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  floorwindow::FloorWindow window(QGuiApplication::primaryScreen()->geometry().size());
  window.show();
  return QApplication::exec();
}
