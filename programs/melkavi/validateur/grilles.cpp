/*
 * Works out which cells each hidden word covers and reports, as lines of text, what would keep a
 * word-search grid or a word caterpillar from being finished. The grid check leans on casesDuMot,
 * whose empty answer stands for a word that cannot be placed. Faults are gathered without stopping
 * at the first.
 */
#include "grilles.h"

#include <QHash>
#include <QSet>

namespace melkavi::validateur {

QVector<int> casesDuMot(const MotCaché& m, int colonnes, int lignes) {
  if (m.mot.isEmpty() || (m.sens != 1 && m.sens != 2) || colonnes < 1 || lignes < 1 || m.début < 0 ||
      m.début >= colonnes * lignes)
    return {};
  // With 10 columns, cell 23 is row 2, column 3: a word of 7 letters along the row just fits (3 +
  // 7 = 10), one of 8 is refused. Without this test its last letter would run on into the next
  // row.
  const int rangée = m.début / colonnes, colonne = m.début % colonnes;
  const int longueur = int(m.mot.size());
  if ((m.sens == 1 && colonne + longueur > colonnes) || (m.sens == 2 && rangée + longueur > lignes))
    return {};
  QVector<int> cases;
  for (int j = 0; j < longueur; ++j)
    cases << m.début + (m.sens == 1 ? j : j * colonnes);
  return cases;
}

QStringList défautsGrille(int colonnes, int lignes, const QVector<MotCaché>& mots) {
  QStringList fautes;
  QHash<int, QChar> lettres;
  QSet<QString> vus;
  QSet<QPair<int, int>> départs;
  for (const MotCaché& m : mots) {
    const QVector<int> cases = casesDuMot(m, colonnes, lignes);
    if (cases.isEmpty()) {
      fautes << QStringLiteral("%1 (direction %2, cell %3) leaves the grid").arg(m.mot).arg(m.sens).arg(m.début);
      // A misplaced word has no cells to compare, so it is left out of the tests for repeats,
      // shared starts and crossings.
      continue;
    }
    if (vus.contains(m.mot))
      fautes << m.mot + QStringLiteral(" twice");
    vus.insert(m.mot);
    if (départs.contains({m.début, m.sens}))
      fautes << QStringLiteral("two words begin in cell %1 with direction %2").arg(m.début).arg(m.sens);
    départs.insert({m.début, m.sens});
    for (int j = 0; j < cases.size(); ++j) {
      const auto déjà = lettres.constFind(cases[j]);
      if (déjà != lettres.constEnd() && *déjà != m.mot[j])
        fautes << QStringLiteral("%1 crosses another word on cell %2 with another letter").arg(m.mot).arg(cases[j]);
      lettres.insert(cases[j], m.mot[j]);
    }
  }
  return fautes;
}

QStringList défautsChenille(const QStringList& mots) {
  QStringList fautes;
  if (mots.size() < 2)
    fautes << QStringLiteral("a caterpillar of %1 word(s)").arg(mots.size());
  for (qsizetype i = 0; i < mots.size(); ++i) {
    // An empty word is reported at its own turn; the word before it skips the comparison, so
    // front() is not called on an empty text.
    if (mots[i].isEmpty())
      fautes << QStringLiteral("an empty word");
    else if (i + 1 < mots.size() && !mots[i + 1].isEmpty() && mots[i].back() != mots[i + 1].front())
      fautes << QStringLiteral("%1 does not end with the letter %2 begins with").arg(mots[i], mots[i + 1]);
  }
  return fautes;
}

} // namespace melkavi::validateur
