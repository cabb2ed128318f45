/*
 * Reports the themes or grids finished in three programs, each holding its progress as single
 * characters at fixed positions of the item. The names come from a data file read in step with
 * those positions. Each decoder counts what is finished while it builds its list, then uses the
 * count for the summary line. The first two gather lines for Bloc, while the last joins its own
 * text and closes it with Règle.
 */
#include "results/decoders/devinettes.h"

#include "results/decoders/outils_a.h"

#include <QStringList>

namespace vantelo::resultats {
using namespace outilsA;

QString BilanZiridi::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("ZIRIDI")));

  QStringList thèmes;
  {
    FichierDonnées f(QStringLiteral("systeme.dev"));
    f.passe(7);
    const int n = f.nombre();
    for (int k = 0; k < n; ++k) {
      f.passe();
      thèmes << VersAnsi(f.item());
      f.passe();
    }
  }

  QStringList lignes{QString(), QString(), QString()};
  QString enCours = QStringLiteral("  ZIRIDI.. - Thème en cours : ");
  // "A" means that no theme is in progress. It has to be singled out first, since its value of 0
  // would be refused as a theme number below.
  const bool aucunEnCours = Est(d, 1, u'A');
  if (aucunEnCours) {
    lignes << enCours + QStringLiteral("    Aucun");
  } else {
    const int thème = ValeurCaractère(d, 1);
    // Theme numbers start at 1, so both ends are checked before the list is indexed with thème -
    // 1.
    if (thème < 1 || thème > thèmes.size())
      throw ÉchecDécodage("thème en cours hors du catalogue");
    lignes << enCours + thèmes[thème - 1];
  }
  // The score is held in two characters, as a number in base 190: "B" then "C" gives 1 * 190 + 2 =
  // 192. It is read even with no theme in progress, so an item shorter than four characters
  // throws.
  const int score = ValeurCaractère(d, 3) * 190 + ValeurCaractère(d, 4);
  if (!aucunEnCours)
    lignes << QString(kTab) + kTab + QStringLiteral("Devinette à trouver : No ") +
                  (Est(d, 2, u'A') ? QStringLiteral("1") : TexteSigné(ValeurCaractère(d, 2)));
  lignes << QString() << kTab + QStringLiteral("- Les thèmes suivants ont été faits entièrement : ")
         << QString();

  int faits = 0;
  // The theme marks follow the four leading characters: theme 1 is at position 5, theme 2 at
  // position 6. Only "B" means finished.
  for (int k = 1; k <= thèmes.size(); ++k)
    if (Est(d, 4 + k, u'B')) {
      lignes << QString(kTab) + kTab + thèmes[k - 1];
      ++faits;
    }
  if (faits == 0)
    lignes << QStringLiteral("                  AUCUN");
  lignes << QString() << kTab + QStringLiteral("- Score : ") + TexteSigné(score);

  QString bilan = faits == 0   ? QStringLiteral("Aucun thème n'a été fait.")
                  : faits == 1 ? QStringLiteral("Un seul thème a été fait.")
                               : QString::number(faits) + QStringLiteral(" thèmes faits.");
  if (faits != 0)
    bilan += QStringLiteral("  -  ") + TexteSigné(score) + QStringLiteral(" points obtenus.");
  travail.publieBilan(bilan);
  return Bloc(lignes, travail);
}

QString BilanDudoreva::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("DUDOREVA")));
  QStringList lignes{QString(), QString(), QStringLiteral("  DUDOREVA  LES  MOTS"), QString()};

  FichierDonnées f(QStringLiteral("titres.cro"));
  int faites = 0;
  for (int k = 1; k <= 50; ++k) {
    const QString titre = f.item();
    // Done before any continue, so that the file moves on by one whole entry per grid and the next
    // title still belongs to the next mark.
    f.passe();
    // A grid past the end of a short item was never started.
    if (k > d.size() || Est(d, k, u'A'))
      continue;
    // "B", "C" and "D" are stages of a grid under way. Any other character that gets this far
    // counts as finished.
    if (EstParmi(d, k, u"BCD")) {
      lignes << QString(9, u' ') + titre + QStringLiteral(": >>>>> en cours");
    } else {
      lignes << QString(9, u' ') + titre + QStringLiteral(" : fait ");
      ++faites;
    }
  }
  lignes << QString();

  travail.publieBilan(faites == 0   ? QStringLiteral("Aucune grille n'a été achevée.")
                      : faites == 1 ? QStringLiteral("Une seule grille a été trouvée.")
                                    : QString::number(faites) + QStringLiteral(" grilles trouvées."));
  return Bloc(lignes, travail);
}

QString BilanBivola::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(TitreEx(QStringLiteral("BIVOLA")));

  FichierDonnées f(QStringLiteral("titres.bvl"));
  QString liste;
  int réussis = 0;
  for (int k = 1; k <= 20; ++k) {
    const QString titre = f.item();
    f.passe();
    if (!Est(d, k, u'B'))
      continue;
    // Titles are padded to 19 characters to form columns; a longer one is kept whole.
    liste += QString(kTab) + kTab + VersAnsi(titre).leftJustified(19, u' ');
    // The count goes up before the test, so the line breaks after the 3rd, 6th and 9th finished
    // theme, whatever their places in the file.
    if (++réussis % 3 == 0)
      liste += fl + kTab;
  }

  const QString bloc = fl + fl +
                       QStringLiteral("  BIVOLA    -   Les thèmes suivants ont été faits entièrement : ") + fl +
                       fl + (réussis == 0 ? QStringLiteral("    Aucun thème n'a été réussi.") : liste) + fl +
                       Règle();
  travail.publieBilan(réussis == 1 ? QStringLiteral("Un seul thème a été fait.")
                                   : QString::number(réussis) + QStringLiteral(" thèmes ont été faits."));
  return bloc;
}

} // namespace vantelo::resultats
