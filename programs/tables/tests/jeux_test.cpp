// The fixed content of the games, checked against the arithmetic it
// stands for: every key names the right target, cell or line.
#include "jeux.h"

#include "calcul.h"

#include <gtest/gtest.h>

#include <set>

namespace tables::test {
namespace {

// Walks through the game tables and recomputes their answers with `produit` and `nbOpérations`, so
// a slip in a key, a product or a cell shows up without playing the game. Keys are strings of
// letters, A standing for index 0, and are bounds-checked before use in the falling and ordering
// games. Here the letter at rank i names the target for the number at rank i: C means target 2.
// The lookups return null for a game that does not exist.
TEST(DonnéesJeux, EachFallingNumberIsTheProductOfTheTargetItsKeyNames) {
  for (const JeuChute& j : jeuxChute()) {
    SCOPED_TRACE(j.code.toStdString());
    ASSERT_EQ(j.CodeRéponses.size(), j.NombresChute.size());
    EXPECT_EQ(j.OpsCibles.size(), 8);
    for (int i = 0; i < j.NombresChute.size(); ++i) {
      const int cible = j.CodeRéponses[i].unicode() - 'A';
      ASSERT_TRUE(cible >= 0 && cible < 8) << i;
      EXPECT_EQ(produit(j.OpsCibles[cible]), j.NombresChute[i].toInt()) << i;
      // No other target takes the number: the pupil has one column to find.
      int colonnes = 0;
      for (const QString& op : j.OpsCibles)
        colonnes += produit(op) == j.NombresChute[i].toInt();
      // Two targets such as 5 x 8 and 8 x 5 would both take 40 and give a count of 2, though the
      // key names only one of them.
      EXPECT_EQ(colonnes, 1) << i;
    }
  }
  EXPECT_EQ(jeuChute("26-3")->NombresChute.size(), 12);
  EXPECT_EQ(jeuChute("19-6")->NombresChute.size(), 10);
  EXPECT_EQ(jeuChute("26-5"), nullptr);
}

TEST(DonnéesJeux, EachOrderingKeyListsDistinctOperationsInAscendingProducts) {
  for (const JeuClass* c : classements()) {
    SCOPED_TRACE(c->CodeRéponses.toStdString());
    ASSERT_EQ(c->OpsJeu.size(), c->RépsJeu.size());
    ASSERT_EQ(c->CodeRéponses.size(), c->OpsJeu.size());
    // A repeated letter collapses in the set and makes it smaller than the key. With equal lengths
    // and letters in range, this means the key uses each operation once.
    std::set<QChar> lettres(c->CodeRéponses.begin(), c->CodeRéponses.end());
    EXPECT_EQ(int(lettres.size()), c->CodeRéponses.size());
    int avant = 0;
    for (QChar l : c->CodeRéponses) {
      const int i = l.unicode() - 'A';
      ASSERT_TRUE(i >= 0 && i < c->OpsJeu.size());
      EXPECT_EQ(produit(c->OpsJeu[i]), c->RépsJeu[i].toInt()) << c->OpsJeu[i].toStdString();
      // Strictly greater: two operations with the same product would have no single right order.
      // Starting from 0 also rejects a product that failed to convert to a number.
      EXPECT_GT(c->RépsJeu[i].toInt(), avant);
      avant = c->RépsJeu[i].toInt();
    }
  }
  EXPECT_EQ(classementCour(4)->OpsJeu.size(), 7);
  EXPECT_EQ(classementCour(6)->OpsJeu[10], "7 x 9 ");
  EXPECT_EQ(classementEtape("26-5")->EtapeJeu, 5);
  EXPECT_EQ(classementEtape("22-7")->OpsJeu.size(), 12);
  // Not every court game is an ordering: game 5 has none, between 4 and 6, which do.
  EXPECT_EQ(classementCour(5), nullptr);
}

TEST(DonnéesJeux, EachGridProductFitsExactlyOneFreeCellItsListedOne) {
  for (int jeu : jeuxGrille()) {
    SCOPED_TRACE(jeu);
    const JeuGrille& g = *jeuGrille(jeu);
    const int colonnes = int(g.FacteursCol.size());
    ASSERT_EQ(g.NombresGrille.size(), 10u);
    ASSERT_EQ(g.CasesJustes.size(), 10u);
    const std::set<int> noires(g.CasesNoires.begin(), g.CasesNoires.end());
    for (std::size_t k = 0; k < g.NombresGrille.size(); ++k) {
      std::vector<int> libres;
      for (std::size_t r = 0; r < g.FacteursLig.size(); ++r)
        for (int c = 0; c < colonnes; ++c) {
          // Cells are numbered row by row from 0: with 5 columns, row 2 and column 3 make cell 13.
          const int cellule = int(r) * colonnes + c;
          if (g.FacteursLig[r] * g.FacteursCol[c] == g.NombresGrille[k] && !noires.count(cellule))
            libres.push_back(cellule);
        }
      // Comparing the whole list checks two things at once, that a single free cell gives the
      // product and that it is the listed one. When a product occurs twice in the grid, the other
      // cell must be black.
      EXPECT_EQ(libres, std::vector<int>{g.CasesJustes[k]}) << g.NombresGrille[k];
    }
  }
}

// The families of the court: king 24, queen 36, the guards of 5 (0 or 5
// at the end, 25 aside), the cousins of 9 (digits adding up to 9), the
// squares, and the courtiers.
QString famille(int n) {
  // The order of the tests decides: 36 is also a square and a multiple of 9, 25 a multiple of 5,
  // 81 a multiple of 9. And 45, which divides by both 5 and 9, goes to the guards because that
  // test comes first.
  if (n == 24)
    return QStringLiteral("Le roi");
  if (n == 36)
    return QStringLiteral("La reine");
  if (n == 16 || n == 25 || n == 49 || n == 64 || n == 81)
    return QStringLiteral("Les carrés");
  if (n % 5 == 0)
    return QStringLiteral("Les gardes du 5");
  if (n % 9 == 0)
    return QStringLiteral("Les cousins du 9");
  return QStringLiteral("Les courtisans");
}

TEST(DonnéesJeux, TheWhichFamilyKeysNameTheFamilyAndTheCountOfOperations) {
  const JeuFamille& f = *jeuFamille(0);
  ASSERT_EQ(f.CodeRéponses.size(), 8);
  for (std::size_t i = 0; i < f.nombres.size(); ++i)
    EXPECT_EQ(f.lignes[f.CodeRéponses[int(i)].unicode() - 'A'], famille(f.nombres[i])) << f.nombres[i];
  // In this second game the lines to choose from are counts written as text, hence the conversion
  // before comparing.
  const JeuFamille& c = *jeuFamille(1);
  ASSERT_EQ(c.CodeRéponses.size(), 8);
  for (std::size_t i = 0; i < c.nombres.size(); ++i)
    EXPECT_EQ(c.lignes[c.CodeRéponses[int(i)].unicode() - 'A'].toInt(), nbOpérations(c.nombres[i])) << c.nombres[i];
  EXPECT_EQ(jeuFamille(2), nullptr);
}

TEST(DonnéesJeux, TheCrossingsHoldFifteenOperationsWithTheirProducts) {
  for (int jeu : {9, 14}) {
    const SérieTrav s = sérieTraversée(jeu);
    ASSERT_EQ(s.OpsJeu.size(), 15);
    ASSERT_EQ(s.RépsJeu.size(), 15);
    for (int i = 0; i < 15; ++i)
      EXPECT_EQ(produit(s.OpsJeu[i]), s.RépsJeu[i].toInt()) << s.OpsJeu[i].toStdString();
  }
  // A crossing may hold the same product twice, unlike an ordering, where products must differ.
  EXPECT_EQ(sérieTraversée(14).RépsJeu.count("20"), 2);
  // A game without a crossing gives an empty series, not a null pointer as the other lookups do.
  EXPECT_TRUE(sérieTraversée(8).OpsJeu.isEmpty());
}

} // namespace
} // namespace tables::test
