/*
 * Decodes three programs whose items hold one letter per game, theme or level, read by position.
 * Each decoder opens a new exercise in travail, builds a detailed block and a short summary from
 * the same letters, publishes the summary and returns the block. Hobrak and Drumelo take their
 * names from tables here, while Gresk needs its catalogue file to name the themes.
 */
#include "results/decoders/recreations.h"

#include "results/decoders/outils_a.h"

#include <QStringList>

namespace vantelo::resultats {

using namespace outilsA;

namespace {

// position is the place, from 1, of the game's letter in the item; the games lie ten positions
// apart.
struct Jeu {
  int position;
  const char* libellé;   // with the tabs that line the levels up
  const char* abrégé;
};

constexpr Jeu kJeux[] = {
    {1, "Radu-Vezo\t", "Puz"}, {11, "RerOvuz\t\t", "Sym"}, {21, "Varad-Varad\t", "Pou"},
    {31, "Kim\t\t", "Kim"},    {41, "ZodEzo\t\t", "Méo"},  {51, "Zare Rev Evuv\t", "Tmo"},
};

} // namespace

QString BilanHobrak::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("HOBRAK")));
  QString bilan = QStringLiteral("Niveaux : ");
  QStringList lignes{QString(), QString(), QStringLiteral(" HOBRAK :"),
                     kTab + QStringLiteral("Le niveau atteint dans chaque jeu est :")};
  for (const Jeu& jeu : kJeux) {
    const int niveau = ValeurCaractère(d, jeu.position);
    lignes << kTab + QString::fromUtf8(jeu.libellé) + TexteSigné(niveau);
    // A game still at "A" is listed in the block but left out of the summary.
    if (!Est(d, jeu.position, u'A'))
      bilan += QString::fromUtf8(jeu.abrégé) + TexteSigné(niveau) + QStringLiteral(" / ");
  }
  lignes << QString();
  travail.publieBilan(bilan);
  return Bloc(lignes, travail);
}

QString BilanGresk::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  constexpr int kPositions = 20;
  travail.nouvelExercice(TitreEx(QStringLiteral("GRESK")));

  QStringList titres;
  {
    // The catalogue starts with a count, followed by two items per theme: the first is passed over
    // and the second is the title. The reader lives only in this scope, as the titles are all that
    // is needed afterwards.
    FichierDonnées f(QStringLiteral("catalog.grk"));
    const int n = f.nombre();
    for (int i = 0; i < n; ++i) {
      f.passe();
      titres << f.item();
    }
  }
  const auto titre = [&](int i) -> const QString& {
    // Themes are numbered from 1 and the list from 0. A letter marking a theme that the catalogue
    // does not hold stops the decoding instead of reading outside the list; unmarked positions are
    // not looked up, so a catalogue shorter than 20 does no harm by itself.
    if (i > titres.size())
      throw ÉchecDécodage("thème hors du catalogue");
    return titres[i - 1];
  };

  QString bilan, enCours;
  // The letters are gone through twice because the themes in progress ("B") come before the
  // heading of the finished ones ("C").
  for (int i = 1; i <= kPositions; ++i)
    if (Est(d, i, u'B')) {
      enCours += QStringLiteral("Thème en cours : ") + titre(i);
      bilan += QStringLiteral("En cours : ") + titre(i) + QStringLiteral(" - ");
    }
  QStringList lignes{QString(), QString(), QStringLiteral(" Gresk :"), QString(),
                     kTab + (enCours.isEmpty() ? QStringLiteral("Aucun thème en cours.") : enCours), QString(),
                     kTab + QStringLiteral("Thèmes entièrement faits :")};
  int faits = 0;
  for (int i = 1; i <= kPositions; ++i)
    if (Est(d, i, u'C')) {
      lignes << QString(kTab) + kTab + titre(i);
      ++faits;
    }
  lignes << QString(kTab) + kTab + (faits == 0 ? QStringLiteral("Aucun") : QString());

  // The wording depends on the count: none, a single one, or a number with the plural.
  bilan += faits == 0   ? QStringLiteral(" - Aucun thème terminé")
           : faits == 1 ? QStringLiteral(" - Un seul thème terminé")
                        : QString::number(faits) + QStringLiteral(" thèmes terminés");
  travail.publieBilan(bilan);
  return Bloc(lignes, travail);
}

namespace {

struct Opération {
  const char* libellé;
  const char* abrégé;
};

// In the order of the operations in the item, where each one takes seven consecutive positions.
constexpr Opération kOpérations[] = {
    {"        ADDITION       - Niveau ", " Add :"},
    {"        SOUSTRACTION   - Niveau ", " Sou :"},
    {"        MULTIPLICATION - Niveau ", " Mul :"},
    {"        DIVISION       - Niveau ", " Div :"},
};
constexpr int kNiveauxParOpération = 7;
constexpr int kPositionsDrumelo = 4 * kNiveauxParOpération;

} // namespace

QString BilanDrumelo::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("DRUMELO")));
  QStringList lignes{QString(), QString(), QStringLiteral("    DRUMELO   -   Meilleurs scores réalisés : "),
                     QString()};
  // A level done holds its best score, the moves needed, from "C" = 1; "B"
  // is a level given up.
  for (int i = 1; i <= kPositionsDrumelo && i <= d.size(); ++i) {
    // With a base of 0 the letter's own code comes back, ready to be compared with 'A' and 'B'.
    const int code = ValeurCaractère(d, i, 0);
    if (code <= 'A')
      continue;
    // Position 9, for example, gives op = 8 / 7 = 1 and niveau = 9 - 7 = 2: subtraction, level 2.
    const int op = (i - 1) / kNiveauxParOpération;
    const int niveau = i - op * kNiveauxParOpération;
    // 66 is the code of "B", so "C" (67) shows 1 and "F" (70) shows 4.
    lignes << QString::fromUtf8(kOpérations[op].libellé) + TexteSigné(niveau) +
                  (code == 'B' ? QStringLiteral(" : Abandon") : QStringLiteral(" : ") + TexteSigné(code - 66));
    if (niveau == 1 && op > 0)
      lignes << QString();
  }
  lignes << QString();

  QString bilan;
  // The summary shows "0" for a level at "A" and the level's number otherwise: an item "AC" gives
  // " Add :0,2,". This loop runs over the whole item, so the test against kPositionsDrumelo must
  // come before kOpérations[op], which has only four entries.
  for (int i = 1; i <= d.size(); ++i) {
    const int op = (i - 1) / kNiveauxParOpération;
    if (i <= kPositionsDrumelo && (i - 1) % kNiveauxParOpération == 0)
      bilan += QString::fromUtf8(kOpérations[op].abrégé);
    if (Est(d, i, u'A'))
      bilan += QStringLiteral("0,");
    else if (i <= kPositionsDrumelo)
      bilan += QString::number(i - op * kNiveauxParOpération) + u',';
  }
  travail.publieBilan(bilan);
  return Bloc(lignes, travail);
}

} // namespace vantelo::resultats
