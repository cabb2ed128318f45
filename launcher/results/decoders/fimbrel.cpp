/*
 * Builds the dictation report in two parts from one item: the texts done at each level, then the
 * errors by kind. The error counts fill the first 51 positions and the text marks start at 71. A
 * text has the same mark for all four levels, so the marks are walked again for each level with
 * that level's own titles. The summary is published between the two parts, as it depends on the
 * texts alone.
 */
#include "results/decoders/fimbrel.h"

#include "results/decoders/outils_a.h"

#include <QStringList>
#include <algorithm>

namespace vantelo::resultats {
namespace {

using namespace outilsA;

struct Niveau {
  const char* marque;   // the item of the title file that opens the level's titles
  const char* nom;
};

// The order matters: an entry's place gives the level number, and with it the bit tested in the
// text marks.
constexpr Niveau kNiveaux[] = {
    {"CoursE", "NIVEAU 1 (CE)"},
    {"CoursM1", "NIVEAU 2 (CM1)"},
    {"CoursM2", "NIVEAU 3 (CM2)"},
    {"Sixieme", "NIVEAU 4 (Sixième)"},
};

constexpr int kSortes = 51;      // kinds of error, one item character each
constexpr int kDébutTextes = 70; // the text marks follow position 70

// The titles of one level: the file is read from its start for each level.
QStringList titresDuNiveau(const Niveau& niveau) {
  FichierDonnées f(QStringLiteral("titres.fmb"));
  const QString marque = QString::fromUtf8(niveau.marque);
  while (f.item() != marque) {
  }
  const int n = f.nombre();
  QStringList titres;
  for (int t = 0; t < n; ++t)
    titres << VersAnsi(f.item());
  return titres;
}

// A text mark holds one flag per level in its four low bits.
bool faitAuNiveau(int valeur, int niveau) {
  // Level 1 is the lowest bit. The letter "F" has the value 5, binary 0101, so that text is done
  // at levels 1 and 3. Values outside 1 to 15 count as not done at any level.
  return valeur >= 1 && valeur <= 15 && (valeur >> (niveau - 1) & 1) != 0;
}

} // namespace

QString BilanFimbrel::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("FIMBREL")));
  QStringList lignes{QString(), QString(), QStringLiteral(" FIMBREL   - Les textes suivants ont été faits :"),
                     QString(kTab)};

  int total = 0;
  for (int niveau = 1; niveau <= 4; ++niveau) {
    const QStringList titres = titresDuNiveau(kNiveaux[niveau - 1]);
    QStringList liste;
    QString ligne(kTab);
    int compte = 0;
    for (int t = 1; t <= titres.size(); ++t) {
      // Every title needs its mark: an item that ends before position 70 + t throws.
      if (!faitAuNiveau(ValeurCaractère(d, kDébutTextes + t), niveau))
        continue;
      ligne += titres[t - 1].leftJustified(12, u' ');
      ++compte;
      // Five titles to a line; the line under way is added after the loop.
      if (compte % 5 == 0) {
        liste << ligne;
        ligne = kTab;
      }
    }
    liste << ligne;
    // A text done at two levels counts twice in the total.
    total += compte;
    if (compte != 0)
      lignes << QString() << kTab + QString::fromUtf8(kNiveaux[niveau - 1].nom) << liste;
  }
  if (total == 0)
    lignes << QStringLiteral("     Aucun texte n'a encore été fait.") << QString();

  travail.publieBilan(total == 0   ? QStringLiteral("Aucun texte n'a été fait.")
                      : total == 1 ? QStringLiteral("Un seul texte a été fait.")
                                   : TexteSigné(total) + QStringLiteral(" textes ont été faits."));
  lignes << Règle(u'-');

  int erreurs[kSortes];
  for (int k = 1; k <= kSortes; ++k)
    erreurs[k - 1] = ValeurCaractère(d, k);

  QString noms[kSortes];
  {
    FichierDonnées f(QStringLiteral("data.fmb"));
    const int n = f.nombre();
    // Checked before the names are read, since they go into an array of fixed size. With fewer
    // names the remaining kinds keep an empty one.
    if (n > kSortes)
      throw ÉchecDécodage("data.fmb annonce trop de sortes d'erreurs");
    for (int k = 0; k < n; ++k)
      noms[k] = f.item();
  }

  lignes << kTab + QStringLiteral("Nombres d'erreurs classées par sortes :");
  for (int k = 1; k <= kSortes; k += 2) {
    QString ligne(kTab);
    // Two kinds to a line. As 51 is odd, the last line starts at k = 51 and std::min stops it
    // after one.
    for (int sorte = k; sorte <= std::min(k + 1, kSortes); ++sorte)
      ligne += VersAnsi(noms[sorte - 1]).leftJustified(20, u' ') + TexteSigné(erreurs[sorte - 1]) + kTab;
    lignes << ligne;
  }
  return Bloc(lignes, travail);
}

} // namespace vantelo::resultats
