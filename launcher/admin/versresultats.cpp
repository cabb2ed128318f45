/*
 * Moves the results root to a folder typed by the user. The text is first resolved to a folder,
 * which must exist and accept a new file; only then is the setting rewritten, the root read back
 * from it and the class search run.
 */
#include "versresultats.h"

#include "depart0.h"
#include "fichiers.h"

#include "platform/files.h"
#include "platform/path.h"

#include <QDir>
#include <QTemporaryFile>

namespace vantelo::admin {

namespace {

// The size test comes first because at(1) needs a second character; "C:" and "\\x" count as
// absolute, "x" does not.
bool absolu(const QString& chemin) {
  return chemin.startsWith(u'\\') || chemin.startsWith(u'/') || (chemin.size() >= 2 && chemin.at(1) == u':');
}

// Whether a file can be created in the folder: the one sure test, whatever
// the rights, the mount or the network share say.
bool inscriptible(const QString& dossier) {
  // Qt replaces the X's with a unique ending and deletes the file when essai goes out of scope.
  QTemporaryFile essai(QDir(platform::nativePath(dossier)).filePath(QStringLiteral(".vantelo-essai-XXXXXX")));
  return essai.open();
}

} // namespace

QString DossierDeLaSaisie(const QString& saisie) {
  const QString lanceur = platform::suitePath(dossierLanceur());
  const QString valeur = saisie.trimmed();
  if (valeur.isEmpty())
    return lanceur;
  const QString chemin = platform::suitePath(valeur);
  return absolu(chemin) ? chemin : platform::joinPath(lanceur, chemin);
}

ChangementRacine ChangeRacineRésultats(const QString& saisie) {
  const QString valeur = saisie.trimmed();
  const QString dossier = DossierDeLaSaisie(valeur);
  try {
    if (!platform::folderExists(dossier))
      return ChangementRacine::DossierAbsent;
  } catch (const platform::FileError&) {
    return ChangementRacine::DossierAbsent;
  }
  if (!inscriptible(dossier))
    return ChangementRacine::ÉcritureImpossible;
  try {
    // The text is stored as typed, not resolved, so a relative folder stays relative to the
    // launcher's.
    RéécritLignes(QDir(dossierLanceur()).filePath(kVersRésultats), {valeur});
    module().RacineRésultats = LitVersRésultats();
  } catch (const platform::FileError&) {
    return ChangementRacine::FichierNonÉcrit;
  }
  ChercheClasses();
  return ChangementRacine::Fait;
}

} // namespace vantelo::admin
