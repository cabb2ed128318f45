#include "results/decoders/pradune.h"

#include <QStringList>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vantelo::resultats {
namespace {

struct Série {
  int position;           // in the item, from 1
  const char* libellé;    // in the block
  const char* abrégé;     // in the summary
  const char* séparateur;
};

constexpr Série kSéries[] = {
    {10, "Les fenêtres : jeu atteint : No ", "Fen", "/"},
    {14, "Recto verso : jeu atteint : No ", "ReV", "/ "},
    {18, "Images et mots : jeu atteint : No ", "IMo", "/ "},
    {22, "Mots en tas : jeu atteint : No ", "Tas", "/ "},
    {26, "Mots en face des trous : jeu atteint : No ", "Tro", "/ "},
    {30, "Labyrinthe : jeu atteint : No ", "Lab", "/ "},
    {34, "Rizudarodaru : jeu atteint : No ", "Cns", "/ "},
};

// Ten times the points, over the game to do, whole part kept: the program
// forms the product as a 16-bit number and divides in single precision.
int performance(int points, int jeu) {
  const int dixFois = points * 10;
  if (dixFois > std::numeric_limits<int16_t>::max() || dixFois < std::numeric_limits<int16_t>::min())
    throw ÉchecDécodage("points hors limites");
  return int(std::floor(float(dixFois) / float(jeu)));
}

} // namespace

QString BilanPradune::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("PRADUNE")));
  QString bilan = QStringLiteral("Niveaux : ");
  QStringList lignes{QString(), QString(), QStringLiteral(" PRADUNE :")};

  const int jeu = ValeurCaractère(d, 1);
  if (jeu == 0) {
    lignes << QString(kTab) + kTab + QStringLiteral("Abandon dans le premier jeu.") << QString();
  } else {
    const int points = 100 * ValeurCaractère(d, 3) + ValeurCaractère(d, 4);
    const QString retrait = QString(kTab) + kTab;
    lignes << QString(kTab) + QStringLiteral("Jeu de l'oie : 167 questions")
           << retrait + QStringLiteral("Le jeu à faire est le No ") + TexteSigné(jeu) + u'.'
           << retrait + QStringLiteral("Le nombre de points obtenus est : ") + TexteSigné(points)
           << retrait + QStringLiteral("La performance est de : ") +
                  TexteSigné(performance(points, jeu)) + QStringLiteral(" %.")
           << QString();
    bilan += QStringLiteral("Zun") + TexteSigné(jeu) + u'/';
  }

  for (const Série& série : kSéries) {
    const int atteint = ValeurCaractère(d, série.position);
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
