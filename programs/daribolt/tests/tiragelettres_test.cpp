// The numbers of exercise 11: written forms of chosen draws, many draws at
// every level read back by the tests' reader of French number words with
// the draw rules, the kept leading group of a list, the cutting into words,
// the words the games offer, and the difficulty that follows the pupil.
#include "tiragelettres.h"

#include "lecturenombres.h"
#include "paramname.h"

#include "platform/clock.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <vector>

// Checks how numbers are drawn and written in French words, and how the games built on them pick
// words and adjust their difficulty. One group of tests replays scripted draws and compares exact
// spellings; another seeds the generator, draws thousands of numbers and reads the words back to
// compare them with the digits. In both, TirageNombre fills the digits and the raw words, and
// MetTirets then rewrites the words with their hyphens. The generator is shared, so tests that set
// it reset it afterwards. The QString printer stands in the global namespace so that gtest finds
// it by argument lookup.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace daribolt::test {
namespace {

// Read once on first use, then shared as a constant. The result is dereferenced at once, so the
// suite's word file must be readable.
const TablesMots& tables() {
  static const TablesMots t = *lisTablesMots(QStringLiteral(SUITE_DIR "/NbEnLett.teb"));
  return t;
}

using Tirages = std::vector<Tirage>;

// Joins two scripts in the order in which the draws will be consumed. The left one is taken by
// value, so constants such as kSansDizaine stay unchanged.
Tirages operator+(Tirages a, const Tirages& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The tens (one draw of 2, then the digit − 1 of 9), the units after 1, 7
// and 9 tens (a draw of 10), the other units (one of 3, then the digit − 2
// of 8), and the hundreds (one of k, then the digit − 1 of 9).
const Tirages kSansDizaine{{0, 2}};
// Each pair is an outcome counted from zero and the number of possible outcomes. dizaine(8) gives
// {1, 2}, there is a ten, then {7, 9}, the eighth of nine digits.
Tirages dizaine(int t) { return {{1, 2}, {t - 1, 9}}; }
Tirages dixPlus(int u) { return {{u, 10}}; }
const Tirages kUnitéZéro{{0, 3}};
// Valid for 2 to 9 only; zero has its own script. A unit of 1 cannot be drawn here, so numbers
// such as 21 or 81 do not occur, while 71 and 91 come from dixPlus.
Tirages unité(int u) { return {{1, 3}, {u - 2, 8}}; }
Tirages pasDeCent(int k) { return {{0, k}}; }
// k is the number of outcomes of the draw that decides whether there are hundreds. It depends on
// the level: the scripts below use 3 at levels 2 and 5, 4 at level 3 and 5 at level 4.
Tirages cent(int h, int k) { return {{1, k}, {h - 1, 9}}; }

struct Écriture {
  const char* nom;
  int16_t niveau;
  Tirages tirages;
  const char* chiffres;
  const char* lettres;   // written form
  friend void PrintTo(const Écriture& c, std::ostream* os) { *os << c.nom; }
};

class ÉcritureLettresTest : public testing::TestWithParam<Écriture> {
protected:
  // Drops the scripted draws, so that none is left over for the next test.
  void TearDown() override { platform::Random::reset(); }
};

TEST_P(ÉcritureLettresTest, WritesTheNumberInDigitsAndWords) {
  const Écriture& e = GetParam();
  // The script must be in place before TirageNombre, which consumes it from left to right.
  rejoue(e.tirages);
  TirageLettres g(tables());
  g.Niveau = e.niveau;
  g.TirageNombre();
  g.MetTirets();
  EXPECT_EQ(g.NbreEnChiffres, QString::fromUtf8(e.chiffres));
  EXPECT_EQ(g.NbreEnLettres, QString::fromUtf8(e.lettres));
}

// An empty group of three still costs two draws, one for the absent hundreds and one for the
// absent ten. Leaving them out would shift every later draw.
const Tirages kRien = pasDeCent(3) + kSansDizaine;

// Scripts follow the number from left to right. For 45 030 012: no hundreds, 4 tens, unit 5; no
// hundreds, 3 tens, unit 0; no hundreds, 1 ten, then 2. At level 3 the first draw is the thousands
// digit, and there the outcome named kUnitéZéro gives 1, as in 1 045.
const Écriture kÉcritures[] = {
    {"Eighty", 1, dizaine(8) + kUnitéZéro, "80", "quatre-vingts"},
    {"SeventyOne", 1, dizaine(7) + dixPlus(1), "71", "soixante et onze"},
    {"NinetyOne", 1, dizaine(9) + dixPlus(1), "91", "quatre-vingt-onze"},
    {"Seventy", 1, dizaine(7) + dixPlus(0), "70", "soixante-dix"},
    {"NinetySeven", 1, dizaine(9) + dixPlus(7), "97", "quatre-vingt-dix-sept"},
    {"SixHundredForty", 2, cent(6, 3) + dizaine(4) + kUnitéZéro, "640", "six-cent-quarante"},
    {"TwoHundred", 2, cent(2, 3) + kSansDizaine, "200", "deux-cents"},
    {"TwoHundredEighty", 2, cent(2, 3) + dizaine(8) + kUnitéZéro, "280", "deux-cent-quatre-vingts"},
    {"ThousandFortyFive", 3, kUnitéZéro + pasDeCent(4) + dizaine(4) + unité(5), "1 045", "mille-quarante-cinq"},
    {"SixThousandTwoHundred", 3, unité(6) + cent(2, 4) + kSansDizaine, "6 200", "six-mille-deux-cents"},
    {"TwoHundredThousandEighty", 4, cent(2, 5) + kSansDizaine + pasDeCent(5) + dizaine(8) + kUnitéZéro, "200 080",
     "deux-cent-mille-quatre-vingts"},
    {"EightyThousand", 4, pasDeCent(5) + dizaine(8) + kUnitéZéro + pasDeCent(5) + kSansDizaine, "80 000",
     "quatre-vingt-mille"},
    {"TwoHundredThousand", 4, cent(2, 5) + kSansDizaine + pasDeCent(5) + kSansDizaine, "200 000", "deux-cent-mille"},
    {"TwoEtInOneNumber", 4, pasDeCent(5) + dizaine(7) + dixPlus(1) + pasDeCent(5) + dizaine(7) + dixPlus(1), "71 071",
     "soixante et onze-mille-soixante-et-onze"},
    {"EightyMillion", 5, pasDeCent(3) + dizaine(8) + kUnitéZéro + kRien + kRien, "80 000 000",
     "quatre-vingts millions"},
    {"TwoHundredMillion", 5, cent(2, 3) + kSansDizaine + kRien + kRien, "200 000 000", "deux-cents millions"},
    {"FortyFiveMillion", 5,
     pasDeCent(3) + dizaine(4) + unité(5) + pasDeCent(3) + dizaine(3) + kUnitéZéro + pasDeCent(3) + dizaine(1) +
         dixPlus(2),
     "45 030 012", "quarante-cinq millions trente-mille-douze"},
    {"ThirtyMilliardFortyTwo", 6, dizaine(3) + kUnitéZéro + kSansDizaine + kSansDizaine + dizaine(4) + unité(2),
     "30 000 000 042", "trente milliards quarante-deux"},
    {"TwelveMilliardEightyMillion", 6, dizaine(1) + dixPlus(2) + dizaine(8) + kUnitéZéro + kSansDizaine + kSansDizaine,
     "12 080 000 000", "douze milliards quatre-vingts millions"},
};
INSTANTIATE_TEST_SUITE_P(Nombres, ÉcritureLettresTest, testing::ValuesIn(kÉcritures), testing_support::ParamName());

// Bounds are long long because level 6 goes beyond ten milliards, more than 32 bits can hold.
struct Niveau {
  const char* nom;
  int16_t niveau;
  long long min, max;
  friend void PrintTo(const Niveau& c, std::ostream* os) { *os << c.nom; }
};

class TiragesLettresTest : public testing::TestWithParam<Niveau> {
protected:
  void TearDown() override { platform::Random::reset(); }
};

TEST_P(TiragesLettresTest, TheWordsOfEveryDrawGiveItsDigitsAndTheRulesHold) {
  const Niveau& n = GetParam();
  // A fixed seed for each level makes a failure repeatable.
  platform::Random::Randomize(n.niveau * 23.0);
  TirageLettres g(tables());
  g.Niveau = n.niveau;
  // Accepts one to three digits without a leading zero, then full groups of three separated by
  // blanks, such as 45 030 012.
  const QRegularExpression groupes(QStringLiteral("^[1-9]\\d{0,2}( \\d{3})*$"));
  QString avant;
  int milleSeul = 0;
  const int nb = 3000;
  for (int i = 0; i < nb; ++i) {
    g.TirageNombre();
    // Copied before MetTirets changes the words, so the comparison with the previous draw and the
    // length limit both apply to the raw form.
    const QString brut = g.NbreEnLettres;
    EXPECT_NE(brut, avant) << "two draws in a row";
    avant = brut;
    if (n.niveau >= 5) {
      EXPECT_LE(brut.size(), 80);
    }
    g.MetTirets();
    SCOPED_TRACE(g.NbreEnChiffres.toStdString() + " " + g.NbreEnLettres.toStdString());
    // An assertion that stops the test, because the conversion to a number below relies on this
    // shape.
    ASSERT_TRUE(groupes.match(g.NbreEnChiffres).hasMatch());
    const long long v = QString(g.NbreEnChiffres).remove(u' ').toLongLong();
    EXPECT_EQ(lit(g.NbreEnLettres), v);
    EXPECT_GE(v, n.min);
    EXPECT_LE(v, n.max);
    // The groups of three (the thousands digit of level 3 stands alone).
    QStringList trois = g.NbreEnChiffres.split(u' ');
    // For 4 205 the groups are 4 and 205. The lone 4 would break the rule on endings 01 to 09, so
    // it is taken off first.
    if (n.niveau == 3)
      trois.removeFirst();
    for (const QString& groupe : trois) {
      const int t = groupe.toInt();
      // The scripts draw a unit only after a ten. Without a ten the group ends in 00, so 01 to 09
      // cannot come out.
      EXPECT_FALSE(t % 100 >= 1 && t % 100 <= 9) << "a group ending 01 to 09";
      if (n.niveau == 6) {
        EXPECT_EQ(t / 100, 0) << "hundreds at the milliards level";
      }
    }
    if (n.niveau == 1) {
      EXPECT_FALSE(v == 21 || v == 31 || v == 41 || v == 51 || v == 61 || v == 81);
    }
    if (n.niveau >= 5) {
      EXPECT_TRUE(g.NbreEnLettres.contains(QStringLiteral("millions")) ||
                  g.NbreEnLettres.contains(QStringLiteral("milliards")));
      // The lookaheads find million or milliard not followed by an s. The smallest leading group
      // at these levels is 10, so the singular would be a mistake.
      EXPECT_FALSE(g.NbreEnLettres.contains(QRegularExpression(QStringLiteral("million(?!s)|milliard(?!s)"))));
    }
    milleSeul += n.niveau == 3 && v / 1000 == 1;
  }
  // With 3000 draws the standard error of this share is about 0.009, so a tolerance of 0.05 leaves
  // ample room for chance.
  if (n.niveau == 3) {
    // The thousands digit is 1 twice as often as all the others together.
    EXPECT_NEAR(double(milleSeul) / nb, 2.0 / 3, 0.05);
  }
}

// The top of level 6 is 99 099 099 099 because no group has hundreds there, which limits each of
// them to 99.
INSTANTIATE_TEST_SUITE_P(Niveaux, TiragesLettresTest,
                         testing::Values(Niveau{"Level1", 1, 10, 99}, Niveau{"Level2", 2, 100, 999},
                                         Niveau{"Level3", 3, 1000, 9999}, Niveau{"Level4", 4, 10000, 999999},
                                         Niveau{"Level5", 5, 10000000, 999999999},
                                         Niveau{"Level6", 6, 10000000000LL, 99099099099LL}),
                         testing_support::ParamName());

TEST(TirageLettres, UnderTheControlledProgressionNoGroupEndsInDoubleZero) {
  platform::Random::Randomize(5.0);
  TirageLettres g(tables());
  g.ProgressionContrôlée = 1;
  for (int16_t niveau = 1; niveau <= 6; ++niveau) {
    g.Niveau = niveau;
    for (int i = 0; i < 300; ++i) {
      g.TirageNombre();
      // An empty group 000 also gives zero here and is refused. The lone thousands digit of level
      // 3 passes by itself, since 4 % 100 is 4.
      for (const QString& groupe : g.NbreEnChiffres.split(u' '))
        EXPECT_NE(groupe.toInt() % 100, 0) << g.NbreEnChiffres.toStdString();
    }
  }
  platform::Random::reset();
}

TEST(TirageLettres, TheCandidatesOfOneListShareTheirLeadingGroup) {
  platform::Random::Randomize(9.0);
  TirageLettres g(tables());
  g.TypeExercice = 2;
  for (int16_t niveau : {5, 6}) {
    g.Niveau = niveau;
    for (int liste = 0; liste < 20; ++liste) {
      // Setting 1 asks for a new leading group. The first draw chooses it and moves the mark to 2,
      // and the draws that follow keep it as long as the mark stays there.
      g.TrancheFigée = 1;
      g.TirageNombre();
      EXPECT_EQ(g.TrancheFigée, 2);
      const QString tête = g.NbreEnChiffres.section(u' ', 0, 0);
      // The raw words may have blanks at their ends, so they are trimmed before the first word is
      // taken; otherwise the section could be empty.
      const QString motsTête = QString(g.NbreEnLettres).trimmed().section(u' ', 0, 0);
      for (int i = 0; i < 5; ++i) {
        g.TirageNombre();
        EXPECT_EQ(g.NbreEnChiffres.section(u' ', 0, 0), tête);
        EXPECT_EQ(QString(g.NbreEnLettres).trimmed().section(u' ', 0, 0), motsTête);
      }
    }
  }
  // Outside the list game at level 5 the millions change.
  g.Niveau = 5;
  // Same mark but another kind of exercise: the leading group must now vary, so twenty draws have
  // to show more than one.
  g.TypeExercice = 1;
  g.TrancheFigée = 1;
  QStringList têtes;
  for (int i = 0; i < 20; ++i) {
    g.TirageNombre();
    têtes << g.NbreEnChiffres.section(u' ', 0, 0);
  }
  têtes.removeDuplicates();
  EXPECT_GT(têtes.size(), 1);
  platform::Random::reset();
}

TEST(DécoupeMots, CutsAtEveryBlankAndHyphen) {
  TirageLettres g(tables());
  struct Cas {
    const char* lettres;
    QStringList mots;
    std::vector<int> positions;
  };
  // A position counts from 1 and points at the separator after the word. In quatre-vingt-dix-sept
  // the first hyphen is character 7, and the last word ends at 21, so its position is 22, one past
  // the end.
  for (const Cas& c : {Cas{"dix", {"dix"}, {4}},
                       Cas{"quatre-vingt-dix-sept", {"quatre", "vingt", "dix", "sept"}, {7, 13, 17, 22}},
                       Cas{"soixante et onze", {"soixante", "et", "onze"}, {9, 12, 17}}}) {
    g.NbreEnLettres = QString::fromUtf8(c.lettres);
    g.DécoupeMots();
    EXPECT_EQ(g.MotsNbre, c.mots);
    EXPECT_EQ(g.PosMots, c.positions);
  }
  g.NbreEnLettres = QStringLiteral("deux-cents");
  // This variant keeps the separators as entries of the list and adds a closing blank after the
  // last word, so two words count as four entries.
  g.DécoupeMotsEtSéparateurs();
  EXPECT_EQ(g.MotsNbre, (QStringList{"deux", "-", "cents", " "}));
  EXPECT_EQ(g.NbMotsNbre(), 4);
}

TEST(TirageLettres, ANewNumberHasTheWordsTheWorkNeeds) {
  platform::Random::Randomize(2.0);
  TirageLettres g(tables());
  for (int i = 0; i < 200; ++i) {
    // The argument is the least number of words the new number must have; the ends are also free
    // of blanks, unlike what a raw draw may give.
    g.nouveauNombre(3);
    EXPECT_GE(g.NbMotsNbre(), 3) << g.NbreEnLettres.toStdString();
    EXPECT_FALSE(g.NbreEnLettres.startsWith(u' ') || g.NbreEnLettres.endsWith(u' '));
  }
  platform::Random::reset();
}

TEST(MotsVoisins, EachRowBeginsWithItsWord) {
  EXPECT_EQ(motsVoisins(QStringLiteral("cent")).mid(0, 3), (QStringList{"cent", "un", "dix"}));
  EXPECT_EQ(motsVoisins(QStringLiteral("milliards")),
            (QStringList{"milliards", "un", "cent", "dix", "mille", "millions"}));
  EXPECT_EQ(motsVoisins(QStringLiteral("cinquante")),
            (QStringList{"cinquante", "cinq", "quinze", "zéro", "un", "soixante"}));
  // A word without a row of its own.
  EXPECT_EQ(motsVoisins(QStringLiteral("vingts")),
            (QStringList{"vingts", "douze", "trente", "mille", "zéro", "quatre"}));
}

TEST(MotsFaux, TheWrongWordsOfEachFamily) {
  EXPECT_EQ(motsFaux(QStringLiteral("un")), (QStringList{"deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"}));
  // The word asked about is left out of its own family, so a wrong choice can never be the right
  // one.
  EXPECT_EQ(motsFaux(QStringLiteral("quatre")), (QStringList{"deux", "trois", "cinq", "six", "sept", "huit", "neuf"}));
  EXPECT_EQ(motsFaux(QStringLiteral("dix")), (QStringList{"onze", "douze", "treize", "quatorze", "quinze", "seize"}));
  EXPECT_EQ(motsFaux(QStringLiteral("treize")),
            (QStringList{"dix", "onze", "douze", "quatorze", "quinze", "seize"}));
  EXPECT_EQ(motsFaux(QStringLiteral("trente")), (QStringList{"vingt", "quarante", "cinquante", "soixante"}));
  EXPECT_EQ(motsFaux(QStringLiteral("mille")), (QStringList{"dix", "cent", "million", "milliard"}));
  // The large units agree in number with the word given: mille is offered million and milliard,
  // millions is offered milliards.
  EXPECT_EQ(motsFaux(QStringLiteral("millions")), (QStringList{"dix", "cent", "mille", "milliards"}));
  EXPECT_EQ(motsFaux(QStringLiteral("et")), (QStringList{"en", "ou", "or", "el"}));
  // A word outside the families gets a general list, the same five words that follow vingts in its
  // list of neighbours above.
  EXPECT_EQ(motsFaux(QStringLiteral("cents")), (QStringList{"douze", "trente", "mille", "zéro", "quatre"}));
}

TEST(Difficulté, TheListsGrowWithSuccessUpToSix) {
  Difficulté d{1};
  // Arguments are the items played and the successes so far. Six played changes nothing yet and
  // the message repeats 3; at seven, 6 / 7 is about 0.86 and the list grows to 4.
  EXPECT_EQ(*d.adapte(6, 6), "La liste contient  3 mots.\nElle en contiendra jusqu'à 6.");
  EXPECT_EQ(*d.adapte(7, 6), "La liste contient  4 mots.\nElle en contiendra jusqu'à 6.");
  d.adapte(14, 12);
  EXPECT_EQ(d.NbMotsListe, 5);
  d.adapte(21, 16);   // 76 %: no change
  EXPECT_EQ(d.NbMotsListe, 5);
  // Seven more perfect stages are played, yet the length stops at 6, the limit that the message
  // announces.
  for (int16_t joués = 28; joués <= 70; joués += 7)
    d.adapte(joués, joués);
  EXPECT_EQ(d.NbMotsListe, 6);
  Difficulté liste{2};
  EXPECT_EQ(*liste.adapte(7, 7), "Tu dois choisir entre  4 mots.\nIl y en aura jusqu'à 6.");
  Difficulté intrus{3};
  EXPECT_EQ(*intrus.adapte(7, 7), "Il va y avoir  1 intrus dans la liste blanche. Il pourra y en avoir jusqu'à 4.");
  for (int16_t joués = 14; joués <= 70; joués += 7)
    intrus.adapte(joués, joués);
  EXPECT_EQ(intrus.NbIntrus, 4);
  // Some kinds have nothing to adapt; they return no message even at a perfect rate.
  EXPECT_FALSE(Difficulté{4}.adapte(7, 7));
  EXPECT_FALSE(Difficulté{7}.adapte(7, 7));
}

TEST(Difficulté, FewerErrorsAreAllowedAsThePupilSucceeds) {
  // The fourth value is the number of errors allowed at the start, here 2. Unlike the word lists,
  // success lowers it: 18 / 20 is 0.9, above the threshold, and leaves 1.
  Difficulté manque{5, 3, 0, 2};
  EXPECT_FALSE(manque.adapte(10, 8)) << "a rate of exactly 0.8 changes nothing";
  EXPECT_EQ(manque.NbErreursPermises, 2);
  EXPECT_EQ(*manque.adapte(20, 18), "  Maintenant, tu n'as plus droit qu'à une seule erreur. ");
  EXPECT_EQ(*manque.adapte(30, 28), "  Maintenant, tu n'as plus droit à AUCUNE erreur.  ");
  // Already at zero, the allowance stays there instead of going negative, and the message is given
  // again.
  EXPECT_EQ(*manque.adapte(40, 38), "  Maintenant, tu n'as plus droit à AUCUNE erreur.  ");
  EXPECT_EQ(manque.NbErreursPermises, 0);

  Difficulté tout{6, 3, 0, erreursPermisesÉcriture(5)};
  // At four played the message reports 5. The calls at 5, 10, 15, 20 and 25 then each take one
  // away, until none is left.
  EXPECT_EQ(*tout.adapte(4, 4), "  Maintenant, tu as encore droit à  5 erreurs.  ");
  EXPECT_EQ(*tout.adapte(5, 5), "  Maintenant, tu as encore droit à  4 erreurs.  ");
  EXPECT_EQ(*tout.adapte(10, 10), "  Maintenant, tu as encore droit à  3 erreurs.  ");
  EXPECT_EQ(*tout.adapte(15, 15), "  Maintenant, tu as encore droit à  2 erreurs.  ");
  EXPECT_EQ(*tout.adapte(20, 20), "  Maintenant, tu n'as plus droit qu'à une seule erreur. ");
  EXPECT_EQ(*tout.adapte(25, 25), "  Maintenant, tu n'as plus droit à AUCUNE erreur.  ");
  EXPECT_EQ(tout.NbErreursPermises, 0);
  EXPECT_EQ(erreursPermisesÉcriture(1), 3);
  EXPECT_EQ(erreursPermisesÉcriture(4), 4);
}

} // namespace
} // namespace daribolt::test
