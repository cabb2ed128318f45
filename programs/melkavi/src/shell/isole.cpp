/*
 * Finds the modules that carry one isolated exercise and records the pupil's success on them.
 * ChercheExIsolé scans four module files and fills two parallel lists in the state, headers and
 * summaries, from which the start form builds its list. FinExIsolé, called once the exercise's
 * form has closed, uses LigneExIsolé and PlaceExIsolé, which must be set by then, to find the flag
 * to change in ChaîneIsolé.
 */
#include "isole.h"

#include "common/modulesmlk.h"
#include "common/sauvegarde.h"
#include "items/melkavi.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace melkavi {
namespace {

using platform::TextFile;

// The module's words of the section that began at `tête`, each with ",".
QString motsDeLaSection(const QString& fichier, const QString& tête) {
  // Words a and b give "a,b,". A section without words, or a file that cannot be read, gives an
  // empty string, so the caller still adds a summary and its two lists stay the same length.
  try {
    const auto s = common::modules::litSection(fichier, tête);
    if (s)
      return s->MotsModule.join(u',') + (s->MotsModule.isEmpty() ? QString() : QStringLiteral(","));
  } catch (const platform::FileError&) {
  }
  return {};
}

} // namespace

const QList<ExerciceIsolable>& exercicesIsolables() {
  static const QList<ExerciceIsolable> liste = {
      {QStringLiteral("Cascade"), QStringLiteral("CASCADE")},
      {QStringLiteral("Cherche mots"), QStringLiteral("CHERCHE MOTS")},
      {QStringLiteral("Confetti"), QStringLiteral("CONFETTI")},
      {QStringLiteral("Correcto"), QStringLiteral("CORRECTO")},
      {QStringLiteral("De ph. en ph."), QStringLiteral("DE PH EN PH")},
      {QStringLiteral("Mot commun"), QStringLiteral("MOT COMMUN")},
      {QStringLiteral("Phonétique"), QStringLiteral("PHONETIC")},
      {QStringLiteral("Chute des mots"), QStringLiteral("CHUTE MOTS")},
      {QStringLiteral("Mots explosés"), QStringLiteral("MOT EXPLOSE")}};
  return liste;
}

void ChercheExIsolé(Etat& e, QString& nom) {
  for (const ExerciceIsolable& ex : exercicesIsolables())
    if (nom == ex.nom)
      nom = ex.code;
  e.ModulesExIsolé.clear();
  e.RésumésExIsolé.clear();
  const bool cascade = nom == QLatin1String("CASCADE");
  for (int16_t n = 1; n <= 4; ++n) {
    const QString fichier = common::modules::nomFichier(n);
    try {
      TextFile f(fichier, TextFile::Mode::Input);
      QString tête;
      while (!f.eof()) {
        const QString ligne = f.readLine();
        if (ligne.startsWith(QLatin1String("$Modul"))) {
          tête = ligne;
        } else if (ligne == nom) {
          e.ModulesExIsolé << tête;
          QString résumé;
          if (cascade) {
            // Each pass overwrites the one before, so the third line is what remains; if the file
            // ends sooner, the last line read is kept.
            for (int i = 0; i < 3 && !f.eof(); ++i)
              résumé = f.readLine();
          } else {
            résumé = motsDeLaSection(fichier, tête);
          }
          e.RésumésExIsolé << résumé;
        }
      }
    } catch (const platform::FileError&) {
      // A missing module file holds no module of the exercise.
    }
  }
}

void FinExIsolé(Etat& e) {
  if (e.ArrêtElève == 1) {
    platform::MsgBox(QStringLiteral("Tu as arrêté cet exercice. Peut-être le referas-tu une prochaine fois."),
                     platform::vbInformation);
    e.ArrêtElève = 0;
    return;
  }
  const int lettre = items::melkavi::positionIsolé(e.ChaîneIsolé, e.LigneExIsolé);
  // pos counts from 1: with lettre 1 and place 2 it is 6, so index 5 is changed. A letter not
  // found, a place below 1 or a position past the end leaves the item unchanged and unsaved.
  const int pos = lettre + e.PlaceExIsolé + 3;
  if (lettre == 0 || e.PlaceExIsolé < 1 || pos > e.ChaîneIsolé.size())
    return;
  e.ChaîneIsolé[pos - 1] = u'1';
  common::enregistreRésultats([&e] { SauveRésultIsolé(e); });
}

} // namespace melkavi
