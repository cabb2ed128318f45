/*
 * Checks the rules that need no file: what words and hints cost, how words are captioned, how
 * speeds become steps, and how the word lists of successive waves are built. PrépareVague takes
 * its random numbers from a function, so the wave tests pass scripted draws from tirages and can
 * predict the exact list. LigneCible must always index the word to find in the returned list,
 * whatever was drawn or sorted.
 */
#include "histoires/regles.h"

#include "paramname.h"

#include <gtest/gtest.h>

#include <deque>

namespace histoires {
namespace {

TEST(Boutons, PrixParBandes) {
  // The expected prices are the first argument times a factor set by the second: 9 gives 1, 12
  // gives 2, 20 gives 3, 30 and 99 give 4. So (3, 20) costs 3 × 3 = 9, while 0 and 100 cost
  // nothing.
  EXPECT_EQ(coûtMotsDeLongueur(2, 12), 4);
  EXPECT_EQ(coûtMotsDeLongueur(3, 0), 0);
  EXPECT_EQ(coûtMotsDeLongueur(2, 9), 2);
  EXPECT_EQ(coûtMotsDeLongueur(3, 20), 9);
  EXPECT_EQ(coûtMotsDeLongueur(4, 30), 16);
  EXPECT_EQ(coûtMotsDeLongueur(5, 99), 20);
  EXPECT_EQ(coûtMotsDeLongueur(5, 100), 0);
}

TEST(Boutons, LégendeDesMots) {
  // Pieces count from 1 and punctuation marks are pieces of their own: "Oui" is 1, "," is 2,
  // "dort" is 5, "." is 6 and "!" is 11. A word loses its trailing space before "," and "!" but
  // keeps it before "." and ":".
  const Découpage d = DécoupePh(QStringLiteral("Oui, le chat dort. Il dit : non!"));
  EXPECT_EQ(légendeMot(d, 1), QStringLiteral("Oui"));     // before ","
  EXPECT_EQ(légendeMot(d, 4), QStringLiteral("chat "));
  EXPECT_EQ(légendeMot(d, 5), QStringLiteral("dort "));   // before "."
  EXPECT_EQ(légendeMot(d, 8), QStringLiteral("dit "));    // before " :"
  EXPECT_EQ(légendeMot(d, 10), QStringLiteral("non"));    // before "!"
  EXPECT_EQ(légendeMot(d, 11), QStringLiteral("! "));
}

TEST(Aides, Textes) {
  EXPECT_EQ(aideNombreCaractères(QStringLiteral("le")), QStringLiteral(" 2 caractères"));
  EXPECT_EQ(aideNombreCaractères(QStringLiteral("à")), QStringLiteral(" 1 caractère"));
  // One hyphen stands for each hidden letter, so the hint also gives away the length; a single
  // character has nothing to hide and gets a sentence instead.
  EXPECT_EQ(aidePremièreDernière(QStringLiteral("chat")), QStringLiteral("c--t"));
  EXPECT_EQ(aidePremièreDernière(QStringLiteral(",")), QStringLiteral("Mot de 1 lettre ou signe de ponctuation"));
  EXPECT_EQ(aideTroisSuivants({QStringLiteral("le "), QStringLiteral("chat ")}), QStringLiteral("le chat "));
  EXPECT_EQ(listeAides(), (QStringList{"Définition", "Les 3 mots suivants", "Nombre de caractères",
                                       "Première et dernière lettres"}));
  EXPECT_EQ(coûtAide(kDéfinition), 0);
  EXPECT_EQ(coûtAide(kTroisSuivants), 2);
  EXPECT_EQ(coûtAide(kNombreCaractères), 1);
  EXPECT_EQ(coûtAide(kPremièreDernière), 2);
}

struct CasVitesse {
  int vitesse;
  float pas;
  // GoogleTest finds this by argument-dependent lookup and prints the speed for a failing case
  // instead of the raw bytes of the struct.
  friend void PrintTo(const CasVitesse& c, std::ostream* os) { *os << "vitesse " << c.vitesse; }
};
class Vitesses : public ::testing::TestWithParam<CasVitesse> {};
TEST_P(Vitesses, PasEntreDeuxPas) { EXPECT_FLOAT_EQ(PasDeVitesse(int16_t(GetParam().vitesse)), GetParam().pas); }
// Within 1 to 10 the step is (11 - vitesse) / 100, so 5 gives 0.06. Values outside are held to the
// nearest end: 0 and -3 act as 1, and 11 acts as 10.
INSTANTIATE_TEST_SUITE_P(Crossing, Vitesses,
                         ::testing::Values(CasVitesse{1, 0.10f}, CasVitesse{5, 0.06f}, CasVitesse{10, 0.01f},
                                           CasVitesse{0, 0.10f}, CasVitesse{11, 0.01f}, CasVitesse{-3, 0.10f}),
                         testing_support::ParamName());

// Draws from a list, the same list again and again.
std::function<double()> tirages(std::vector<double> valeurs) {
  // The queue is shared because std::function copies its target: every copy continues the same
  // sequence instead of restarting it. The list must not be empty, since front() needs an element
  // after the refill.
  auto file = std::make_shared<std::deque<double>>(valeurs.begin(), valeurs.end());
  return [file, valeurs] {
    if (file->empty())
      file->assign(valeurs.begin(), valeurs.end());
    const double v = file->front();
    file->pop_front();
    return v;
  };
}

QStringList mots(int n) {
  QStringList l;
  // Words run "mota", "motb" and so on, distinct and already in alphabetical order up to n = 26.
  for (int i = 0; i < n; ++i)
    l.append(QStringLiteral("mot%1").arg(QChar(u'a' + i)));
  return l;
}

TEST(Vagues, TaillesQuandLesMotsSuffisent) {
  const QStringList l = mots(10);
  const std::vector<int> attendues{4, 5, 6, 7, 8, 9, 10, 9, 10, 9};
  for (int n = 0; n < 10; ++n) {
    const Vague v = PrépareVague(l, n, tirages({0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95}));
    EXPECT_GE(v.mots.size(), attendues[std::size_t(n)]) << n;
    // Odd waves may hold one word more, because the word to find either replaces a drawn word or
    // is added after them: wave 1 has 5 or 6 words, wave 0 exactly 4.
    EXPECT_LE(v.mots.size(), attendues[std::size_t(n)] + (n % 2)) << n;
    EXPECT_EQ(v.mots.value(v.LigneCible), l[n]) << n;
    // indexOf returns the first match, so this also fails if the word to find appears a second
    // time higher up.
    EXPECT_EQ(v.mots.indexOf(l[n]), v.LigneCible);
  }
}

TEST(Vagues, UneVaguePaireEstEnOrdreAlphabétique) {
  const QStringList l{"zèbre", "Âne", "chat", "biche"};
  const Vague v = PrépareVague(l, 0, tirages({0.9, 0.6, 0.3}));
  // The sort must follow the language, not character codes, which would put "Âne" after "zèbre".
  // The target "zèbre" moves from index 0 to 3, and LigneCible has to follow it.
  EXPECT_EQ(v.mots, (QStringList{"Âne", "biche", "chat", "zèbre"}));
  EXPECT_EQ(v.LigneCible, 3);
}

TEST(Vagues, TroisMotsSeulement) {
  const QStringList l{"un", "deux", "trois"};
  EXPECT_EQ(PrépareVague(l, 0, tirages({0.5, 0.9})).mots.size(), 3);
  // Odd wave: two words drawn ("un", "trois"); the word to find takes the
  // place of one of them, or comes after them.
  const Vague remplacé = PrépareVague(l, 1, tirages({0.1, 0.9, 0.1}));
  EXPECT_EQ(remplacé.mots, (QStringList{"deux", "trois"}));
  const Vague ajouté = PrépareVague(l, 1, tirages({0.1, 0.9, 0.9}));
  EXPECT_EQ(ajouté.mots, (QStringList{"un", "trois", "deux"}));
  EXPECT_EQ(ajouté.LigneCible, 2);
}

} // namespace
} // namespace histoires
