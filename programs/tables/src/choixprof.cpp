/*
 * Turns the teacher's stage choices into a line of fields closed by slashes, and back again.
 * Reading passes through the shared routines with a table built on the caller's own record, while
 * the stage name is cut here from the same line. Writing builds the whole line anew and opens the
 * file for output under its lock.
 */
#include "choixprof.h"

#include "common/choixprof.h"

#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

#include <QStringList>

namespace tables {
namespace {

QString fichier(const QString& cheminClasse) {
  return platform::joinPath(cheminClasse, QStringLiteral("ChoixProf.tbl"));
}

// The number-to-text conversion: a blank before a number that is not negative.
QString signé(int n) { return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n); }

// The table keeps the addresses of two fields of `choix`, so it must not outlive that record. The
// name has no entry in it, hence the separate call to troisièmeChamp after each read.
common::ChoixProf table(ChoixEtape& choix) {
  return {.extension = QStringLiteral("tbl"),
          .ligneParDéfaut = LigneParam({0, 0, QStringLiteral("0")}),
          .moitiés = {{{{0, &choix.EtapeImposée, true}, {1, &choix.NoEtapeImposée, true}}}}};
}

// "1/3/abc/" splits into four pieces and gives "abc"; "1/3/abc" gives only three, so the name
// comes back empty.
QString troisièmeChamp(const QString& ligne) {
  const QStringList champs = ligne.split(u'/');
  // A field counts only when a "/" closes it.
  return champs.size() > 3 ? champs[2] : QString();
}

} // namespace

QString LigneParam(const ChoixEtape& choix) {
  return signé(choix.EtapeImposée) + u'/' + signé(choix.NoEtapeImposée) + u'/' + choix.NomEtapeImposée +
         u'/' + QStringLiteral("0/").repeated(7);
}

ChoixEtape ExtractionParam(const QString& ligne) {
  ChoixEtape choix;
  common::ExtractionParam(ligne, table(choix));
  choix.NomEtapeImposée = troisièmeChamp(ligne);
  return choix;
}

ChoixEtape ChargeChoixProf(const QString& cheminClasse) {
  ChoixEtape choix;
  const QString ligne = common::ChargeChoixProf(cheminClasse, table(choix));
  choix.NomEtapeImposée = troisièmeChamp(ligne);
  return choix;
}

bool SauveParam(const QString& cheminClasse, const ChoixEtape& choix) {
  try {
    const QString f = fichier(cheminClasse);
    // Taken before the file is opened, and declared first so that it is destroyed after `sortie`,
    // even when an error is thrown.
    platform::FileLock verrou(f, true);
    platform::TextFile sortie(f, platform::TextFile::Mode::Output);
    sortie.printLine(LigneParam(choix));
    sortie.close();
    return true;
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Impossible d'enregistrer ces paramètres."), platform::vbOKOnly, QString());
    return false;
  }
}

} // namespace tables
