// Pradune, the logic-games program of the suite. The launcher starts it with
// the pupil's start record on the suite's clipboard; it works in its own
// folder, the install folder, whatever folder it was started from.
#include "pradune1.h"

#include "platform/process.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pradune"));
  const QString dossier = QCoreApplication::applicationDirPath();
  QDir::setCurrent(dossier);
  platform::setSuiteFolder(dossier);

  pradune::Pradune1 accueil;
  accueil.Show();
  return QApplication::exec();
}
