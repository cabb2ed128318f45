// The launcher vantelo: the suite's entry point. It works in its own folder,
// the install folder, whatever folder it was started from, and runs once:
// a second start hands over to the running copy and ends.
#include "admin/admin.h"
#include "depart0.h"
#include "depart1.h"
#include "depart2.h"
#include "results/ouverture.h"
#include "unecopie.h"

#include "platform/process.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vantelo"));
  const QString dossier = QCoreApplication::applicationDirPath();
  QDir::setCurrent(dossier);
  platform::setSuiteFolder(dossier);
  vantelo::module().DossierLanceur = dossier;

  platform::SingleInstance copie(QString::fromLatin1(vantelo::kNomCopie));
  if (vantelo::AutreCopieActivée(copie))
    return 0;
  QObject::connect(&copie, &platform::SingleInstance::activated, &vantelo::ReçoitTouche);

  vantelo::InscritPagesÉlève();
  vantelo::InscritPagesRésultats();
  vantelo::admin::enregistrePagesAdmin();
  vantelo::depart1 accueil;
  accueil.Show();
  return QApplication::exec();
}
