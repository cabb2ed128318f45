// Exercise 3, a number between two bounds: the pairs of each level, their
// texts and the five possible answers; the form: the explanation, the
// blank rules, bounds refused, unreadable answers, marks below and above,
// the five answers after three misses, a right answer and another pair.
#include "exercice_fixture.h"
#include "paramname.h"
#include "teba4.h"

#include <cmath>

namespace daribolt::test {
namespace {

// Limits for one level's draw: BorneMin must lie from minBas to minHaut, and the gap up to
// BorneMax from largeurMin to largeurMax, ends included.
struct CasNiveau {
  const char* nom;
  int niveau;
  float minBas, minHaut, largeurMin, largeurMax;
};
// googletest finds this by argument-dependent lookup, so a failing case is reported by its name
// instead of as raw bytes.
void PrintTo(const CasNiveau& c, std::ostream* os) { *os << c.nom; }

class Paires : public testing::TestWithParam<CasNiveau> {};

TEST_P(Paires, EachPairHasItsWidthAndItsTexts) {
  const CasNiveau& c = GetParam();
  // The level number doubles as the seed, which ties each level's draws to a value of its own
  // rather than to the clock.
  platform::Random::Randomize(c.niveau);
  // At level 5 the upper bound's sixth character cuts a single-precision
  // 8,052 written 8,051999 to 8,051: the width can fall just below 0,01,
  // never to the five answers' 0,005.
  for (int n = 0; n < 2000; ++n) {
    const Encadrement e = tirageEncadrement(int16_t(c.niveau));
    ASSERT_GE(e.BorneMin, c.minBas);
    ASSERT_LE(e.BorneMin, c.minHaut);
    // The 1e-4 slack absorbs single-precision rounding of the decimals at level 5. At the whole
    // levels it changes nothing, because integers of this size are exact in a float.
    ASSERT_GE(e.BorneMax - e.BorneMin, c.largeurMin - 1e-4f);
    ASSERT_LE(e.BorneMax - e.BorneMin, c.largeurMax + 1e-4f);
    // The five answers are checked against the pair at level 5 alone. At the whole levels they are
    // the next five integers, and a gap of at least 10 already leaves room for them.
    if (c.niveau == 5) {
      // Never more than three decimals in the upper bound.
      EXPECT_LE(platform::numberText(e.BorneMax, 7).trimmed().section('.', 1).size(), 3);
      // The ending "  etc..." is 8 characters long, so chopping it leaves just the numbers, which
      // stand four blanks apart.
      const QStringList cinq = cinqRéponses(e.BorneMin, 5).chopped(8).split(QStringLiteral("    "));
      ASSERT_EQ(cinq.size(), 5);
      for (QString r : cinq) {
        // QString::toFloat reads the C locale, where a comma is not a decimal sign. The loop takes
        // each text by value so that it can be changed here.
        r.replace(u',', u'.');
        // Strictly inside, since a bound itself is refused as an answer. From 3,45 the fifth
        // answer is 3,455, and the smallest expected gap of 0,008 puts the upper bound at 3,458.
        EXPECT_GT(r.toFloat(), e.BorneMin) << r.toStdString();
        EXPECT_LT(r.toFloat(), e.BorneMax) << r.toStdString();
      }
    }
  }
}

// The limits keep both bounds at the same number of digits: 899 + 59 is 958 at level 1, and 899999
// + 109 is 900108 at level 4. At level 5 the sum stays under 10.
INSTANTIATE_TEST_SUITE_P(Teba4, Paires,
                         testing::Values(CasNiveau{"level1", 1, 100, 899, 10, 59},
                                         CasNiveau{"level2", 2, 1000, 8999, 10, 109},
                                         CasNiveau{"level3", 3, 10000, 89999, 10, 109},
                                         CasNiveau{"level4", 4, 100000, 899999, 10, 109},
                                         CasNiveau{"level5", 5, 1, 8.999f, 0.008f, 1}),
                         testing_support::ParamName());

TEST(Teba4Textes, TheLevelsWriteTheirNumbers) {
  EXPECT_EQ(texteNiveau(456, 1), "456");
  EXPECT_EQ(texteNiveau(4567, 2), "4 567");
  // Blanks group the digits by three from the right, so a number under a thousand gets none even
  // at level 2.
  EXPECT_EQ(texteNiveau(123, 2), "123");
  EXPECT_EQ(texteNiveau(456789, 4), "456 789");
  EXPECT_EQ(texteNiveau(2.5f, 5), "2,5");
  EXPECT_EQ(texteNiveau(0.5f, 5), "0,5");
  // The five answers start just after the lower bound and rise by 1 at the whole levels, by 0,001
  // at level 5.
  EXPECT_EQ(cinqRéponses(456, 1), "457    458    459    460    461  etc...");
  EXPECT_EQ(cinqRéponses(3.45f, 5), "3,451    3,452    3,453    3,454    3,455  etc...");
  // The count passes from five to six digits here, and the grouping has to follow it: 99 999, then
  // 100 000.
  EXPECT_EQ(cinqRéponses(99998, 3), "99 999    100 000    100 001    100 002    100 003  etc...");
}

class Teba4Test : public ExerciceTest<Teba4> {
protected:
  // Opens the form, leaves the explanation with its two clicks, then overwrites the drawn bounds.
  // TexteMin and TexteMax are not written here, so a test that uses this helper should compare
  // with the numeric bounds it gave.
  Teba4& paire(int16_t niveau, float min, float max) {
    Teba4& t = exercice(niveau, "Ecriture d'un nombre dans un ENCADREMENT donné", "Entiers de 4 chiffres");
    t.picSuite_Click();
    t.picSuite_Click();
    t.BorneMin = min;
    t.BorneMax = max;
    return t;
  }
  // Clears the box first, because a refused answer stays in it. With its last argument left out,
  // tape also submits: the counters move right after this call, while the key test passes false
  // and sends 13 itself.
  void répond(Teba4& t, const char* texte) {
    t.txtRép.setText(QString());
    // The handler takes the key by reference, which lets it turn a point into a comma or drop a
    // key before it reaches the box.
    tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, QString::fromUtf8(texte));
  }
  // "Suite" of an information frame.
  void suite(Teba4& t) {
    // The same button also says yes to "another number?", so the mode is checked before the click.
    // A failed ASSERT leaves this helper only, not the test that called it.
    ASSERT_EQ(t.ModeBoîte, 2);
    t.lblCmdBoxOui_Click();
    ASSERT_FALSE(t.boîte.visible());
  }
};

TEST_F(Teba4Test, TheExplanationComesFirstAndTwoClicksLeaveIt) {
  Teba4& t = exercice(1, "Ecriture");
  EXPECT_TRUE(t.fraExplic.Visible());
  EXPECT_FALSE(t.fraEncadre.Visible());
  t.picSuite_Click();
  EXPECT_TRUE(t.fraExplic.Visible());
  t.picSuite_Click();
  EXPECT_FALSE(t.fraExplic.Visible());
  EXPECT_TRUE(t.fraEncadre.Visible());
  // Three characters are enough at level 1, whose numbers have three digits and no blank.
  EXPECT_EQ(t.txtRép.MaxLength(), 3);
  EXPECT_EQ(t.lblConsignes.Caption(), "Trouve un nombre compris entre  " + t.TexteMin + "  et  " + t.TexteMax +
                                          " . Ecris ta réponse dans la fenêtre bleue.");
  EXPECT_TRUE(t.lblScore.Caption().isEmpty());
}

// One answer and its outcome. A fault in the blanks counts as a play (joués 1), while a bound or
// an unreadable text counts as none.
struct CasRéponse {
  const char* nom;
  int niveau;
  const char* réponse;
  const char* message;   // "" for a mark on the scale
  int joués;
};
void PrintTo(const CasRéponse& c, std::ostream* os) { *os << c.nom; }

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// beside the one Teba4Test already has.
class Réponses : public Teba4Test, public testing::WithParamInterface<CasRéponse> {};

TEST_P(Réponses, BlanksBoundsAndUnreadableAnswers) {
  const CasRéponse& c = GetParam();
  const bool décimal = c.niveau == 5;
  // Cases at level 5 play between 3,45 and 3,6, the others between 1200 and 1250. The level 1 case
  // uses these too, as its answer is refused before any comparison matters.
  Teba4& t = paire(int16_t(c.niveau), décimal ? 3.45f : 1200, décimal ? 3.6f : 1250);
  répond(t, c.réponse);
  EXPECT_EQ(module().CoupsJoués, c.joués);
  EXPECT_EQ(module().CoupsRéussis, 0);
  // Tests the first character, so an empty message leads to the branch that expects a mark.
  if (*c.message) {
    ASSERT_TRUE(t.boîte.visible());
    EXPECT_EQ(t.boîte.fraBox.Caption(), "Attention");
    EXPECT_EQ(t.boîte.lblBox.Caption(), QStringLiteral("\n\n") + QString::fromUtf8(c.message));
    EXPECT_FALSE(t.txtRép.Enabled());
    suite(t);
    // The refused text is still there once the frame is closed, so the pupil can correct it
    // instead of typing it again.
    EXPECT_EQ(t.txtRép.Text(), QString::fromUtf8(c.réponse).replace(u'.', u','));
  } else {
    EXPECT_FALSE(t.boîte.visible());
    // Both cases without a message lie under the lower bound (123 under 1200, 0,5 under 3,45),
    // hence the mark for answers too small.
    EXPECT_TRUE(t.lblNbreTropP.Visible());
  }
}

constexpr char kSansBlanc[] = "Ton nombre doit avoir un espace entre les chiffres.";
constexpr char kMalPlacé[] = "Je crois que l'espace entre les chiffres est mal placé.";
constexpr char kBorne[] = "Tu ne peux choisir un nombre écrit.";
constexpr char kIllisible[] = "Je ne peux pas lire ce nombre. Vérifie ce que tu as écrit.";

// "1 23" has its blank after the first digit, so it passes the blank rule and is judged as 123;
// "12 34" does not pass. "3,450" is refused as a bound because the comparison is by value, not by
// text.
INSTANTIATE_TEST_SUITE_P(Teba4, Réponses,
                         testing::Values(CasRéponse{"noBlank", 2, "1234", kSansBlanc, 1},
                                         CasRéponse{"blankAfterTheSecondDigit", 2, "12 34", kMalPlacé, 1},
                                         CasRéponse{"threeDigitsWithoutBlank", 2, "999", kSansBlanc, 1},
                                         CasRéponse{"blankRightButSmall", 2, "1 23", "", 1},
                                         CasRéponse{"aBoundTyped", 2, "1 200", kBorne, 0},
                                         CasRéponse{"aBoundWithMoreZeros", 5, "3,450", kBorne, 0},
                                         CasRéponse{"aLoneComma", 5, ",", kIllisible, 0},
                                         CasRéponse{"twoCommas", 5, "1,2,3", kIllisible, 0},
                                         CasRéponse{"aBlankAtLevelFive", 5, "3 5", kIllisible, 0},
                                         CasRéponse{"aBlankAtLevelOne", 1, "4 5", kIllisible, 0},
                                         CasRéponse{"aLoneCommaAmongThousands", 2, ",", kIllisible, 0},
                                         CasRéponse{"aHalfBelow", 5, "0.5", "", 1}),
                         testing_support::ParamName());

TEST_F(Teba4Test, MarksBelowAndAboveAndFiveAnswersAfterTheThirdMiss) {
  Teba4& t = paire(2, 1200, 1250);
  répond(t, "1 23");
  // The mark is written afresh from the value: typed as "1 23", it reads 123.
  EXPECT_EQ(t.lblNbreTropP.Caption(), "123");
  EXPECT_EQ(t.lblNbreTropP.Left(), 300);   // far below: at the scale's start
  répond(t, "9 999");
  EXPECT_EQ(t.lblNbretropG.Caption(), "9 999");
  // Too large for the scale, the mark is held with its right edge 100 units inside the picture.
  EXPECT_EQ(t.lblNbretropG.Left() + t.lblNbretropG.Width(), t.picEncadre.ScaleWidth() - 100);
  EXPECT_FALSE(t.boîte.visible());
  // One above the upper bound is still a miss, and being the third it opens the frame with the
  // five answers.
  répond(t, "1 251");
  ASSERT_TRUE(t.boîte.visible());
  EXPECT_EQ(t.boîte.fraBox.Caption(), "VOICI 5 REPONSES POSSIBLES et il y en a beaucoup d'autres...");
  EXPECT_EQ(t.boîte.lblBox.Caption(),
            "\n\n1 201    1 202    1 203    1 204    1 205  etc...\n\nChoisis-en une, et écris-la.");
  EXPECT_EQ(t.boîte.fraBox.BackColor(), platform::QBColor(12));
  suite(t);
  // The help belongs to the third miss alone: a fourth one is counted but opens nothing.
  répond(t, "1 252");
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_EQ(t.NbErreurs, 4);
  EXPECT_EQ(module().CoupsJoués, 4);
  EXPECT_EQ(t.lblScore.Caption(), "LEA  -  Ecriture d'un nombre dans un ENCADREMENT donné : Entiers de 4 chiffres -  "
                                  "Coups réussis :  0 -  Coups joués :  4");
}

TEST_F(Teba4Test, ARightAnswerOffersAnotherPairOrTheEnd) {
  Teba4& t = paire(2, 1200, 1250);
  // Two misses are set by hand so that the return to 0 after "Oui" proves a reset and not just an
  // untouched counter.
  t.NbErreurs = 2;
  répond(t, "1 225");
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_FALSE(t.txtRép.Visible());
  EXPECT_EQ(t.lblNbreJuste.Caption(), "1 225");
  EXPECT_EQ(t.lblNbreJuste.Left(), 3000 + 10 * 150);
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Réponse juste");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\n Veux-tu trouver un autre nombre?");
  t.lblCmdBoxOui_Click();
  EXPECT_EQ(t.NbErreurs, 0);
  EXPECT_TRUE(t.txtRép.Visible());
  EXPECT_TRUE(t.txtRép.Text().isEmpty());
  EXPECT_FALSE(t.lblNbreJuste.Visible());
  EXPECT_GE(t.BorneMin, 1000);
  // The pair is now a drawn one, so its bounds are read back from the form. The temporary
  // QByteArray lives until the end of the statement, which keeps constData() valid during the
  // call.
  répond(t, t.TexteMin.toUtf8().constData());
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nTu ne peux choisir un nombre écrit.");
  suite(t);
  t.txtRép.setText(QString());
  // The lower bound plus 1 always falls inside, as a level 2 pair is at least 10 wide; troichif
  // puts in the blank that the rule demands.
  répond(t, troichif(t.BorneMin + 1).toUtf8().constData());
  t.lblCmdBoxNon_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
  EXPECT_EQ(module().CoupsRéussis, 2);
}

TEST_F(Teba4Test, TheKeysOfTheAnswerBox) {
  Teba4& t = paire(5, 1, 2);
  // The point becomes a comma, the comma right after it is dropped, and so is the letter. A later
  // comma is taken, which is how "1,2,3" can reach the judging and be found unreadable.
  tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, "1.,2a,3", false);
  EXPECT_EQ(t.txtRép.Text(), "1,2,3");
  int entrée = 13;
  t.txtRép.setText(QString());
  // Enter on an empty box is neither a play nor an unreadable answer.
  t.txtRép_KeyPress(entrée);
  EXPECT_EQ(module().CoupsJoués, 0);
  EXPECT_FALSE(t.boîte.visible());
}

TEST_F(Teba4Test, TheReturnPictureLeavesDuringTheExplanation) {
  Teba4& t = exercice(1, "Ecriture");
  // Clicks the picture itself instead of calling a handler, so the link between the two is tested
  // as well.
  t.picRetour.Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_FALSE(common::écranNommé());
}

} // namespace
} // namespace daribolt::test
