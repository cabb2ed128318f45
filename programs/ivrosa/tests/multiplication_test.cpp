// The multiplication trainer's rules: the grid's colours by the tables, the
// lattice of two primes, the multiplications of a number with and without
// commutativity, the reading of a typed multiplication, the all-products
// exercise's list, the decomposition help and the summary's rows.
#include "multiplication.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace ivrosa::mult {
namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Builds the ticks from table numbers. Tables begin at 2, so table n is held at index n - 2:
// ticking 2 and 3 sets indexes 0 and 1. A number below 2 would fall outside the array.
Tables coche(std::initializer_list<int> tables) {
  Tables t{};
  for (int n : tables)
    t[std::size_t(n - 2)] = true;
  return t;
}

// Colours are compared as integers so that a failure prints readable values, and the message names
// the cell. A mismatch does not stop the remaining cells from being checked.
void attend(const Grille& g, Couleur c, std::initializer_list<int> cases) {
  for (int n : cases)
    EXPECT_EQ(int(g.cases[std::size_t(n)]), int(c)) << "cell " << n;
}

// Green cells are products of two factors up to 9, such as 45 = 5 x 9. Light green ones need a
// larger factor, such as 22 = 2 x 11 or 60 = 6 x 10. Grey cells, such as 11 or 97, have no product
// to offer.
TEST(Grille, KnownTablesColourTheMultiplesAndTickedOnesYellow) {
  Grille g = grilleInitiale();
  colorie(g, 1, coche({}));
  attend(g, Couleur::Vert, {4, 6, 8, 9, 10, 12, 18, 45, 81});
  attend(g, Couleur::VertClair, {22, 26, 33, 60, 70, 84, 99});
  attend(g, Couleur::Gris, {0, 1, 11, 13, 17, 97});
  attend(g, Couleur::Rouge, {2, 3, 5, 7});
  // The same grid is coloured again, so the new ticks must replace the earlier colours. Every even
  // number from 4 turns yellow, while odd ones keep their shade.
  colorie(g, 1, coche({2}));
  for (int n = 4; n <= 98; n += 2)
    attend(g, Couleur::Jaune, {n});
  attend(g, Couleur::Vert, {9, 15, 21});
  attend(g, Couleur::VertClair, {33, 99});
  EXPECT_EQ(g.remarque, QString());
}

TEST(Grille, TablesToStudyShowTheirCommonMultiplesWithTwoTicks) {
  Grille g = grilleInitiale();
  // In mode 2, yellow needs both tables: 12 has it, while 4 and 27 belong to one table only and
  // stay green. 25 belongs to neither and goes grey.
  colorie(g, 2, coche({2, 3}));
  attend(g, Couleur::Jaune, {6, 12, 18, 96});
  attend(g, Couleur::Vert, {4, 9, 16, 27});
  attend(g, Couleur::VertClair, {22, 33, 98});
  attend(g, Couleur::Gris, {25, 35, 49});
  attend(g, Couleur::Rouge, {2, 3, 5, 7});
  EXPECT_EQ(g.remarque, "En Jaune on a les multiples de  6");
  // With three ticks the remark must be emptied, not left over from the call before. 12 and 24 are
  // in all three tables and turn green; 6, 8 and 16 are in two of them and are yellow.
  colorie(g, 2, coche({2, 3, 4}));
  EXPECT_EQ(g.remarque, QString());
  attend(g, Couleur::Vert, {12, 24});
  attend(g, Couleur::VertClair, {48, 60});
  attend(g, Couleur::Jaune, {6, 8, 16});
  colorie(g, 2, coche({7, 9}));
  EXPECT_EQ(g.remarque, "En Jaune on a les multiples de  63");
}

// The cell at column m and row r has index m + 7r and holds the smaller prime to the power m times
// the larger to the power r. In row 1, 3 x 32 = 96 fits but 3 x 64 = 192 does not, so that cell is
// empty and grey. The cell for 1 is grey as well, and the two primes themselves are red.
TEST(Treillis, PowersOfTheTwoTickedPrimesBelowAHundred) {
  const auto t = treillis(coche({3, 2}));
  ASSERT_TRUE(t);
  QStringList lignes;
  for (int r = 0; r < 3; ++r) {
    QStringList l;
    for (int m = 0; m < 7; ++m)
      l << (*t)[std::size_t(m + 7 * r)].texte;
    lignes << l.join(u'|');
  }
  EXPECT_EQ(lignes, QStringList({" 1| 2| 4| 8| 16| 32| 64", " 3| 6| 12| 24| 48| 96|", " 9| 18| 36| 72|||"}));
  EXPECT_EQ(int((*t)[0].couleur), int(Couleur::Gris));
  EXPECT_EQ(int((*t)[1].couleur), int(Couleur::Rouge));
  EXPECT_EQ(int((*t)[7].couleur), int(Couleur::Rouge));
  EXPECT_EQ(int((*t)[6].couleur), int(Couleur::Vert));
  EXPECT_EQ(int((*t)[13].couleur), int(Couleur::Gris));

  const auto cinqSept = treillis(coche({5, 7}));
  ASSERT_TRUE(cinqSept);
  QStringList verts;
  for (const CaseTreillis& c : *cinqSept)
    if (c.couleur == Couleur::Vert)
      verts << c.texte;
  EXPECT_EQ(verts, QStringList({" 25", " 35", " 49"}));

  // A lattice needs exactly two primes; with three or one the function returns nothing, so callers
  // must test the result.
  EXPECT_FALSE(treillis(coche({2, 3, 5})));
  EXPECT_FALSE(treillis(coche({7})));
}

// With commutativity a pair is listed once, smaller factor first, and 36 shows that the square 6 *
// 6 is kept. Products with 1 are left out, so a prime gives an empty list.
TEST(Multiplications, WithAndWithoutCommutativity) {
  EXPECT_EQ(Multiplications(24, true), QStringList({" 2 *  12", " 3 *  8", " 4 *  6"}));
  EXPECT_EQ(Multiplications(24, false),
            QStringList({" 2 *  12", " 3 *  8", " 4 *  6", " 6 *  4", " 8 *  3", " 12 *  2"}));
  EXPECT_EQ(Multiplications(36, true), QStringList({" 2 *  18", " 3 *  12", " 4 *  9", " 6 *  6"}));
  EXPECT_EQ(Multiplications(6, true), QStringList({" 2 *  3"}));
  EXPECT_EQ(Multiplications(13, false), QStringList());
  // The blanks here differ from those in the lists, so a reversed product cannot be compared with
  // an entry before the blanks are removed. Without a sign the result is empty.
  EXPECT_EQ(InverseProduit("2*12"), "12 * 2");
  EXPECT_EQ(InverseProduit("12"), QString());
}

TEST(LitCalcul, FactorsOrTheRefusal) {
  // The factors a and b are checked only in rows where refus is empty.
  struct Cas {
    const char* texte;
    int a, b;
    const char* refus;
  };
  // A missing first factor reads as 0, and anything after a second sign is dropped, so 6*7*2 reads
  // as 6 x 7. The size limit applies to a factor too long for an int and also to a product: 200 is
  // readable, but 200 x 200 = 40000 is refused.
  const Cas cas[] = {
      {"7*6", 7, 6, ""},
      {"*6", 0, 6, ""},
      {"6*7*2", 6, 7, ""},
      {"6*", 0, 0, "Le calcul n'est pas valide. Recommence."},
      {"42", 0, 0, "Le calcul n'est pas valide. Recommence."},
      {"1*42", 0, 0, "Le calcul avec 1 n'est pas intéressant. Recommence."},
      {"42*1", 0, 0, "Le calcul avec 1 n'est pas intéressant. Recommence."},
      {"99999999999*2", 0, 0, "Ce calcul est trop grand pour les tables. Recommence."},
      {"200*200", 0, 0, "Ce calcul est trop grand pour les tables. Recommence."},
  };
  for (const Cas& c : cas) {
    const Lecture l = LitCalcul(QString::fromUtf8(c.texte));
    EXPECT_EQ(l.refus, QString::fromUtf8(c.refus)) << c.texte;
    if (*c.refus == 0) {
      // The result must exist before it is dereferenced, so this check stops the test when it
      // fails.
      ASSERT_TRUE(l.calcul) << c.texte;
      EXPECT_EQ(l.calcul->a, c.a) << c.texte;
      EXPECT_EQ(l.calcul->b, c.b) << c.texte;
    } else {
      EXPECT_FALSE(l.calcul) << c.texte;
    }
  }
}

// The list is changed in place. Blanks do not matter in the match: the typed 3*2 finds the entry
// for 2 and 3 when order is free, and only its own entry when it is not.
TEST(RetireProduit, TheReverseCountsOnlyWithCommutativity) {
  QStringList six = Multiplications(6, true);
  RetireProduit(six, "3*2", true);
  EXPECT_TRUE(six.isEmpty());
  QStringList sixNon = Multiplications(6, false);
  RetireProduit(sixNon, "3*2", false);
  EXPECT_EQ(sixNon, QStringList({" 2 *  3"}));
  QStringList douze = Multiplications(12, true);
  RetireProduit(douze, "6*2", true);
  EXPECT_EQ(douze, QStringList({" 3 *  4"}));
  RetireProduit(douze, "2*6", true);
  EXPECT_EQ(douze, QStringList({" 3 *  4"})) << "a product already found removes nothing";
}

TEST(Décomposition, TheEasierProductAndHowToFinish) {
  struct Cas {
    int a, b;
    const char* opération;
    int résultat;
    const char* aide;
  };
  // A 9 is rounded up to 10 and the other factor taken off: 10 * 3 = 30, less 3, is 27. Otherwise
  // an even factor is halved: 8 * 5 becomes 4 * 5 = 20, to be doubled. When both factors are even,
  // as in 4 * 6, the first is halved. The blanks at either end belong to the expected texts.
  const Cas cas[] = {
      {9, 3, "10 *  3", 30, "Il suffit ensuite de retirer  3."},
      {10, 9, " 10 * 10", 100, "Il suffit ensuite de retirer  10."},
      {8, 5, "4 *  5", 20, "Il suffit de multiplier par 2. "},
      {7, 8, " 7 * 4", 28, "Il suffit ensuite de multiplier par 2."},
      {4, 6, "2 *  6", 12, "Il suffit de multiplier par 2. "},
      {3, 4, " 3 * 2", 6, "Il suffit ensuite de multiplier par 2."},
      {6, 7, "3 *  7", 21, "Il suffit de multiplier par 2. "},
      {5, 6, " 5 * 3", 15, "Il suffit ensuite de multiplier par 2."},
  };
  for (const Cas& c : cas) {
    const auto e = Décomposition(c.a, c.b);
    ASSERT_TRUE(e) << c.a << " x " << c.b;
    EXPECT_EQ(e->opération, QString::fromUtf8(c.opération));
    EXPECT_EQ(e->résultat, c.résultat);
    EXPECT_EQ(e->aide, QString::fromUtf8(c.aide));
  }
  // 7 * 7 has neither a 9 nor an even factor. 10 * 10 has even factors but still gets no help.
  EXPECT_FALSE(Décomposition(7, 7));
  EXPECT_FALSE(Décomposition(10, 10));
  EXPECT_FALSE(AideOfferte(7, 7));
  EXPECT_FALSE(AideOfferte(3, 5));
  EXPECT_TRUE(AideOfferte(10, 3));
  EXPECT_TRUE(AideOfferte(2, 6));
}

// The total is right plus wrong answers, and the plural begins at 2 right ones. The singular is
// padded with an extra blank on each side.
TEST(TexteBilan, SingularAndPlural) {
  EXPECT_EQ(TexteBilan(3, 2), " 3 exercices justes sur 5");
  EXPECT_EQ(TexteBilan(1, 4), " 1 exercice  juste  sur 5");
  EXPECT_EQ(TexteBilan(0, 2), " 0 exercice  juste  sur 2");
}

} // namespace
} // namespace ivrosa::mult
