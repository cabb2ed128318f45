// The revision builder of the suite. The launcher starts it with the pupil's
// start record, or with the settings record of a class, on the suite's
// clipboard; it works in its own folder, the install folder.
#include "revisio1.h"

#include "platform/process.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vezuvevo"));
  const QString dossier = QCoreApplication::applicationDirPath();
  QDir::setCurrent(dossier);
  platform::setSuiteFolder(dossier);

  revision::Revisio1 accueil;
  accueil.Show();
  return QApplication::exec();
}
