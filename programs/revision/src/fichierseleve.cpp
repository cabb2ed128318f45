/*
 * Stamps the score into the work sheet, appends finished sheets to the pupil's file, and writes or
 * deletes the resume record.
 */
#include "fichierseleve.h"

#include "etat.h"
#include "fiche.h"
#include "lignes.h"

#include "common/reecriture.h"

#include "platform/files.h"
#include "platform/textcodec.h"

namespace revision {

QString PièceSéparation() { return u'2' + LigneTirets() + kLivre; }

bool TamponneScore(QString& fiche, const QString& libelléScore) {
  const qsizetype mot = libelléScore.indexOf(QString::fromUtf8("Révision"));
  const qsizetype deuxPoints = mot < 0 ? -1 : libelléScore.indexOf(u':', mot);
  const qsizetype x = fiche.indexOf(QStringLiteral("XXXXXX"));
  if (deuxPoints < 0 || x < 0)
    return false;
  const QString score = libelléScore.mid(deuxPoints + 1);
  // As many characters are replaced as are written, so the sheet keeps its length: " 12/20" covers
  // six of fifteen X and leaves nine.
  const qsizetype n = std::min(score.size(), fiche.size() - x);
  fiche.replace(x, n, score.left(n));
  return true;
}

void EcritReprise(const QString& préfixe, const QString& nom, int16_t partie) {
  // Nothing separates the prefix from the name; both prefixes have seven letters, and one of
  // another length would shift where the name starts.
  const QString ligne = préfixe + nom + u'/' + platform::numberText(partie);
  common::RéécritFichier(dansLaClasse(état().NomElv + QStringLiteral(".rex")),
                         [&ligne](platform::TextFile& f) { f.printLine(ligne); });
}

void EffaceReprise() {
  try {
    const QString chemin = dansLaClasse(état().NomElv + QStringLiteral(".rex"));
    if (platform::fileExists(chemin))
      platform::removeFile(chemin);
  } catch (const platform::FileError&) {
    // The record stays: the next start offers to resume a finished run.
  }
}

void AjouteFiche(const QString& fiche) {
  const QString chemin = dansLaClasse(état().NomElv + QStringLiteral(".rrp"));
  // The sheet must hold no line break of its own, or it would count as several.
  platform::FileLock verrou(chemin, true);
  platform::appendToFile(chemin, platform::toCp1252(fiche) + "\r\n");
}

} // namespace revision
