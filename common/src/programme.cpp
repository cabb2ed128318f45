/*
 * Runs a program from its description: sets the working folder, settles the single-instance
 * question, then shows the start form. When passeLaMain returns true, the process ends before
 * prépare or any form is reached.
 */
#include "common/programme.h"

#include "common/ecrans.h"

#include "platform/form.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QDir>

#include <memory>

namespace common {

int démarre(int argc, char** argv, const Programme& programme) {
  platform::Screen::prepareDisplay();
  QApplication app(argc, argv);
  QApplication::setApplicationName(programme.nom);
  const QString dossier = QCoreApplication::applicationDirPath();
  QDir::setCurrent(dossier);
  platform::setSuiteFolder(dossier);

  // Declared outside the block so that the instance object lives until démarre() returns, and its
  // activated signal can arrive while forms are shown.
  std::unique_ptr<platform::SingleInstance> copie;
  if (!programme.copieUnique.isEmpty()) {
    copie = std::make_unique<platform::SingleInstance>(programme.copieUnique);
    if (programme.passeLaMain && programme.passeLaMain(*copie))
      return 0;
    if (programme.appelé)
      QObject::connect(copie.get(), &platform::SingleInstance::activated, programme.appelé);
  }

  if (programme.prépare)
    programme.prépare();
  const std::unique_ptr<platform::Form> départ = programme.formulaireDépart();
  ensuite([&départ] { départ->ShowModal(); });
  enchaîne();
  return 0;
}

} // namespace common
