/*
 * Turns the PRADUNE item into a detailed block and a one-line summary. The item is first parsed
 * into a record, then the board game is written, then each further series that was started, with
 * both texts growing side by side. The summary goes out through travail and the block is returned.
 */
#include "results/decoders/pradune.h"

#include "items/pradune.h"

#include <QStringList>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vantelo::resultats {
namespace {

namespace item = items::pradune;

// In the order of their groups in the item.
struct Série {
  // Read as UTF-8, so accents are allowed here; abrégé and séparateur are read as Latin-1 and must
  // stay plain ASCII.
  const char* libellé;    // in the block
  const char* abrégé;     // in the summary
  const char* séparateur;
};

// Entry s describes r.séries[s], so reordering this table would put the wrong game names on the
// results.
constexpr Série kSéries[item::kNbSéries] = {
    {"Les fenêtres : jeu atteint : No ", "Fen", "/"},
    {"Recto verso : jeu atteint : No ", "ReV", "/ "},
    {"Images et mots : jeu atteint : No ", "IMo", "/ "},
    {"Mots en tas : jeu atteint : No ", "Tas", "/ "},
    {"Mots en face des trous : jeu atteint : No ", "Tro", "/ "},
    {"Labyrinthe : jeu atteint : No ", "Lab", "/ "},
    {"Rizudarodaru : jeu atteint : No ", "Cns", "/ "},
};

// Ten times the points, over the game to do, whole part kept: the program
// forms the product as a 16-bit number and divides in single precision.
int performance(int points, int jeu) {
  // The limit falls between 3276 points (32760, accepted) and 3277 (32770, above 32767, refused).
  // With 50 points at game 12, 500 / 12 = 41.67 gives 41.
  const int dixFois = points * 10;
  if (dixFois > std::numeric_limits<int16_t>::max() || dixFois < std::numeric_limits<int16_t>::min())
    throw ÉchecDécodage("points hors limites");
  // jeu must not be 0, as the quotient would then have no integer value; Bilan calls this only in
  // the branch where NoJeu is not 0.
  return int(std::floor(float(dixFois) / float(jeu)));
}

} // namespace

QString BilanPradune::Bilan(const Section& section, TravailRésultats& travail) const {
  item::Relevé r;
  // Parsing comes before anything is done to travail, so an unreadable item leaves it untouched.
  // The parser's exception is changed into the decoders' own type, with its message kept.
  try {
    r = item::relevé(section.donnée);
  } catch (const item::ItemIllisible& e) {
    throw ÉchecDécodage(e.what());
  }
  travail.nouvelExercice(TitreEx(QStringLiteral("PRADUNE")));
  QString bilan = QStringLiteral("Niveaux : ");
  QStringList lignes{QString(), QString(), QStringLiteral(" PRADUNE :")};

  if (r.NoJeu == 0) {
    lignes << QString(kTab) + kTab + QStringLiteral("Abandon dans le premier jeu.") << QString();
  } else {
    const QString retrait = QString(kTab) + kTab;
    lignes << QString(kTab) + QStringLiteral("Jeu de l'oie : 167 questions")
           << retrait + QStringLiteral("Le jeu à faire est le No ") + TexteSigné(r.NoJeu) + u'.'
           << retrait + QStringLiteral("Le nombre de points obtenus est : ") + TexteSigné(r.Points)
           << retrait + QStringLiteral("La performance est de : ") +
                  TexteSigné(performance(r.Points, r.NoJeu)) + QStringLiteral(" %.")
           << QString();
    bilan += QStringLiteral("Zun") + TexteSigné(r.NoJeu) + u'/';
  }

  for (int s = 0; s < item::kNbSéries; ++s) {
    const Série& série = kSéries[s];
    const int atteint = r.séries[s];
    // A series at 0 was not started and appears in neither text.
    if (atteint == 0)
      continue;
    lignes << QString(kTab) + QString::fromUtf8(série.libellé) + TexteSigné(atteint) +
                  QStringLiteral(" sur 35.")
           << QString();
    bilan += QLatin1String(série.abrégé) + TexteSigné(atteint) + QLatin1String(série.séparateur);
  }
  lignes << QString();

  travail.publieBilan(bilan);
  return lignes.join(travail.FinLigne) + travail.FinLigne + Règle();
}

} // namespace vantelo::resultats
