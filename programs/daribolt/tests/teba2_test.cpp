// Exercise 1: the series drawn for each level, how its numbers are
// written, and the form: right clicks in order, the order error at the
// wrong end, the help, the help column of level 5, another series, the
// stop box and the keys.
#include "classement.h"
#include "daribolt_fixture.h"
#include "paramname.h"
#include "teba2.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace daribolt::test {
namespace {

// ---- the series -------------------------------------------------------------------

class Tirage : public testing::TestWithParam<int> {};

// Draws 300 series for each level and checks the rules the form relies on. Neighbours in the order
// are compared pair by pair; as each step goes strictly the same way, the six numbers are also all
// different.
TEST_P(Tirage, SixDistinctNumbersTheFirstOnTheFirstLineAndTheOrderTheirs) {
  const int16_t niveau = int16_t(GetParam());
  // The seed is the level, so it does not depend on the clock.
  platform::Random::Randomize(niveau);
  for (int n = 0; n < 300; ++n) {
    const Série s = TirageNbres(niveau);
    EXPECT_EQ(s.Ligne[1], 1);
    // The arrays are used from index 1, so index 0 is skipped. Six entries that give the set 1 to
    // 6 are a permutation; a duplicate would leave a value out.
    std::set<int> lignes(s.Ligne.begin() + 1, s.Ligne.end());
    EXPECT_EQ(lignes, (std::set<int>{1, 2, 3, 4, 5, 6}));
    for (int k = 1; k < kNbNombres; ++k) {
      // Ordre[k] is an index into Nombres, not a number itself.
      const double a = s.Nombres[s.Ordre[k]], b = s.Nombres[s.Ordre[k + 1]];
      // Just under one thousandth, which leaves room for the rounding of decimals held in binary.
      EXPECT_GE(std::abs(a - b), 0.0009);
      EXPECT_TRUE(s.croissant ? a < b : a > b);
    }
    const double premier = s.Nombres[1];
    if (niveau == kNiveauDécimaux) {
      EXPECT_EQ(premier, std::floor(premier));
      EXPECT_GE(premier, 1);
      EXPECT_LE(premier, 8);
    } else {
      // Level 1 gives 100 to 899 and level 4 gives 100000 to 899999, so the leading digit of the
      // first number is never 9.
      const double p = std::pow(10, niveau + 1);
      EXPECT_GE(premier, p);
      EXPECT_LE(premier, 9 * p - 1);
    }
    // The five other numbers may leave the range of the first one; they are held to be above zero.
    for (int k = 1; k <= kNbNombres; ++k)
      EXPECT_GT(s.Nombres[k], 0);
  }
}

// The names come out as level1 to level5; without the lambda GoogleTest would number the cases
// from 0.
INSTANTIATE_TEST_SUITE_P(Teba2, Tirage, testing::Values(1, 2, 3, 4, 5),
                         [](const testing::TestParamInfo<int>& i) { return "level" + std::to_string(i.param); });

struct CasÉcriture {
  const char* nom;
  double nombre;
  int niveau;
  const char* ligne;
  // Null where the help is not compared, as for the whole numbers of levels 1 to 4.
  const char* aide;
};
void PrintTo(const CasÉcriture& c, std::ostream* os) { *os << c.nom; }

class Écriture : public testing::TestWithParam<CasÉcriture> {};

// The help is worked out from the written line, not from the number: "   3,25" is filled up to
// three decimals and becomes "=3,250".
TEST_P(Écriture, WritesTheLineAndItsHelp) {
  const CasÉcriture& c = GetParam();
  const QString ligne = ligneNombre(c.nombre, int16_t(c.niveau));
  EXPECT_EQ(ligne, QString::fromLatin1(c.ligne));
  if (c.aide)
    EXPECT_EQ(aideDécimale(ligne), QString::fromLatin1(c.aide));
}

// Below level 5 a line starts with two blanks and has its thousands parted; at level 5 it starts
// with three and has a comma. A number below one gets one blank more, and its help a blank after
// the sign. The last case is a sum that is not exactly 3.13 in binary and must still be written
// 3,13.
INSTANTIATE_TEST_SUITE_P(
    Teba2, Écriture,
    testing::Values(CasÉcriture{"three digits", 123, 1, "  123", nullptr},
                    CasÉcriture{"four digits", 1234, 2, "  1 234", nullptr},
                    CasÉcriture{"six digits", 123456, 4, "  123 456", nullptr},
                    CasÉcriture{"seven digits", 1234567, 4, "  1 234 567", nullptr},
                    CasÉcriture{"a decimal", 3.25, 5, "   3,25", "=3,250"},
                    CasÉcriture{"a whole number at level 5", 3, 5, "   3", "=3,000"},
                    CasÉcriture{"below one", 0.35, 5, "    0,35", "= 0,350"},
                    CasÉcriture{"a sum that binary cannot hold", 3 + 0.2 - 0.07, 5, "   3,13", "=3,130"}),
    testing_support::ParamName());

struct CasMilliers {
  const char* avant;
  int niveau;
  const char* après;
};
void PrintTo(const CasMilliers& c, std::ostream* os) { *os << c.avant << " at level " << c.niveau; }

class Milliers : public testing::TestWithParam<CasMilliers> {};

// The text is changed in place, so the argument must be a variable.
TEST_P(Milliers, PutsABlankBeforeTheLastThreeDigits) {
  QString texte = QString::fromLatin1(GetParam().avant);
  EspaceMilliers(texte, int16_t(GetParam().niveau));
  EXPECT_EQ(texte, QString::fromLatin1(GetParam().après));
}

// Outer blanks are dropped first, then one blank goes before the last three digits. The rule also
// holds when nothing stands in front of them, which is why "123" becomes " 123".
INSTANTIATE_TEST_SUITE_P(Module, Milliers,
                         testing::Values(CasMilliers{"12345", 3, "12 345"}, CasMilliers{" 1234 ", 2, "1 234"},
                                         CasMilliers{"123", 1, " 123"}, CasMilliers{"123456", 4, "123 456"}),
                         testing_support::ParamName());

// ---- the form -----------------------------------------------------------------------

class Teba2Test : public DariboltTest {
protected:
  // Starts the program, then sets level and titles before Show, because the form builds its score
  // line from them. The returned form belongs to forme_ and lasts until TearDown or the next call.
  Teba2& exercice(int16_t niveau) {
    démarre(record());
    modals();
    Module& m = module();
    m.Niveau = niveau;
    m.TitreExercice = QStringLiteral("CLASSEMENT de nombres par ordre croissant ou décroissant");
    m.TitreNiveau = QStringLiteral("Entiers de 3 chiffres");
    forme_ = std::make_unique<Teba2>();
    forme_->Show();
    return *forme_;
  }
  // The list line (from 0) of the number that comes k-th in the order.
  static int ligneDuRang(const Teba2& t, int k) {
    // Ligne[p] is the index of the number shown on line p, counted from 1. If Ordre[1] is 4 and
    // Ligne[3] is 4, the smallest or greatest number stands on the third line and the result is 2.
    for (int p = 1; p <= kNbNombres; ++p)
      if (t.série.Ligne[p] == t.série.Ordre[k])
        return p - 1;
    // Not reached for k from 1 to 6, since Ligne holds each index once.
    return -1;
  }
  void TearDown() override {
    // The form goes before the base fixture takes down what the form was started with.
    forme_.reset();
    DariboltTest::TearDown();
  }
  std::unique_ptr<Teba2> forme_;
};

TEST_F(Teba2Test, SixRightClicksOrderTheSeriesAndAskForAnother) {
  Teba2& t = exercice(1);
  EXPECT_EQ(t.lblScore.Caption(), "LEA  -  CLASSEMENT de nombres par ordre croissant ou décroissant : Entiers de 3 "
                                  "chiffres -  Coups réussis :  0 -  Coups joués :  0");
  // The direction is drawn with the series, so the expected texts are chosen from it and not
  // fixed.
  const QString signe = t.série.croissant ? "<" : ">";
  EXPECT_EQ(t.lblConsignes.Caption(),
            t.série.croissant ? "\n Classe par ordre CROISSANT ( < ) les 6 nombres affichés dans la fenêtre bleue.\n\n"
                                "Clique sur le nombre que tu as choisi."
                              : "\nClasse par ordre DECROISSANT ( > ) les 6 nombres affichés dans la fenêtre bleue.\n\n"
                                "Clique sur le nombre que tu as choisi.");
  QString attendu = "\n";
  for (int k = 1; k <= kNbNombres; ++k) {
    const int ligne = ligneDuRang(t, k);
    // The line has to be read before AnalyseRép, which empties it. Numbers keep their leading
    // blanks, and two blanks and the sign follow each one except the last.
    attendu += t.lstNombres.List(ligne) + (k < kNbNombres ? "  " + signe : QString());
    t.AnalyseRép(ligne);
    EXPECT_EQ(t.lstNombres.List(ligne), "");
  }
  EXPECT_EQ(t.lblClasser.Caption(), attendu);
  EXPECT_EQ(module().CoupsJoués, 6);
  EXPECT_EQ(module().CoupsRéussis, 6);
  EXPECT_TRUE(t.fraBox.Visible());
  EXPECT_EQ(t.fraBox.Caption(), "Une autre série ?");
  EXPECT_EQ(t.lblBox.Caption(), "\n\nVeux-tu classer une nouvelle série de nombres?");
  EXPECT_FALSE(t.lstNombres.Enabled());
  EXPECT_FALSE(t.picStop.Enabled());

  // Another series: the counts run on.
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.fraBox.Visible());
  EXPECT_TRUE(t.lstNombres.Enabled());
  EXPECT_EQ(t.lblClasser.Caption(), "");
  EXPECT_EQ(t.RangAttendu, 1);
  for (int i = 0; i < kNbNombres; ++i)
    EXPECT_NE(t.lstNombres.List(i), "");
  // The line is looked up again, because the new series has replaced the one ordered above.
  t.AnalyseRép(ligneDuRang(t, 1));
  EXPECT_EQ(module().CoupsJoués, 7);
  EXPECT_EQ(module().CoupsRéussis, 7);
}

TEST_F(Teba2Test, StartingAtTheWrongEndIsAnOrderError) {
  Teba2& t = exercice(2);
  // The last number of the order is clicked while the first is expected: the greatest in an
  // increasing series, the smallest in a decreasing one.
  t.AnalyseRép(ligneDuRang(t, kNbNombres));
  EXPECT_EQ(t.lstOuiNon.List(ligneDuRang(t, kNbNombres)), " NON");
  EXPECT_TRUE(t.lblConsignes.Caption().startsWith("\nATTENTION : erreur d'ordre. \n\n"));
  EXPECT_TRUE(t.lblConsignes.Caption().endsWith(t.série.croissant
                                                    ? "il faut commencer par le plus PETIT nombre."
                                                    : "il faut commencer par le plus GRAND nombre."));
  EXPECT_TRUE(t.lblAide.Visible());
  EXPECT_EQ(t.lblAide.Caption(), "\n  A   I   D   E\n\nORDRE CROISSANT : (croître signifie grandir)\n"
                                 "du plus petit au plus grand. Exemple : 5 < 8 < 11 < 23\n\n"
                                 "ORDRE DECROISSANT : (décroître signifie diminuer)\n"
                                 "du plus grand au plus petit. Exemple : 100 > 99 > 77 > 70");
  EXPECT_TRUE(t.picAide.Visible());
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(module().CoupsRéussis, 0);

  // Later, the same wrong click only marks it; the next click empties the mark.
  t.AnalyseRép(ligneDuRang(t, 1));
  // A right click removes the mark left on another line.
  EXPECT_EQ(t.lstOuiNon.List(ligneDuRang(t, kNbNombres)), "");
  const QString consignes = t.lblConsignes.Caption();
  // Rank 2 is expected now, so this is an ordinary mistake: it is marked and counted, but the
  // order message does not come back.
  t.AnalyseRép(ligneDuRang(t, kNbNombres));
  EXPECT_EQ(t.lstOuiNon.List(ligneDuRang(t, kNbNombres)), " NON");
  EXPECT_EQ(t.lblConsignes.Caption(), consignes);
  EXPECT_EQ(module().CoupsJoués, 3);
}

TEST_F(Teba2Test, TheHelpPictureShowsTheHelpAndHidesItself) {
  Teba2& t = exercice(1);
  t.picAide_Click();
  EXPECT_TRUE(t.lblAide.Visible());
  EXPECT_FALSE(t.picAide.Visible());
  EXPECT_EQ(t.lblAide.Caption(), texteAideOrdre());
}

TEST_F(Teba2Test, AtLevelFiveTheFirstWrongClickOfASeriesShowsThreeDecimals) {
  Teba2& t = exercice(5);
  // The second number is wrong as a first click without being at the wrong end, so the column does
  // not depend on the order error.
  const int mauvaise = ligneDuRang(t, 2);
  t.AnalyseRép(mauvaise);
  EXPECT_TRUE(t.lstAideNbres.Visible());
  for (int i = 0; i < kNbNombres; ++i)
    EXPECT_EQ(t.lstAideNbres.List(i), aideDécimale(t.lstNombres.List(i)));
  // Rules out a column that matches merely because both sides are empty.
  EXPECT_TRUE(t.lstAideNbres.List(0).startsWith("="));
  // The next click empties it, and it does not come back in this series.
  t.AnalyseRép(mauvaise);
  for (int i = 0; i < kNbNombres; ++i)
    EXPECT_EQ(t.lstAideNbres.List(i), "");
}

TEST_F(Teba2Test, AnEmptiedLineCountsNothing) {
  Teba2& t = exercice(1);
  const int ligne = ligneDuRang(t, 1);
  // Selecting the line acts as a click on it; a click again finds it empty.
  t.lstNombres.setListIndex(ligne);
  EXPECT_EQ(module().CoupsJoués, 1);
  // The line was emptied by the first click, so neither the count nor the expected rank moves.
  t.lstNombres_Click();
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(t.RangAttendu, 2);
}

TEST_F(Teba2Test, StoppingGoesToTheResultsOrBackToTheSeries) {
  Teba2& t = exercice(1);
  t.picStop_Click();
  EXPECT_TRUE(t.fraBox.Visible());
  EXPECT_EQ(t.fraBox.Caption(), "Arrêter?");
  EXPECT_EQ(t.lblBox.Caption(), "\n\nEs-tu sûr(e) de vouloir arrêter?");
  EXPECT_EQ(t.fraBox.Left(), 0);
  // The box sits on the lower limit at the left edge.
  EXPECT_EQ(t.fraBox.Top() + t.fraBox.Height(), t.lblBorneBas.Top());
  t.lblCmdBoxNon_Click();
  EXPECT_FALSE(t.fraBox.Visible());
  EXPECT_TRUE(t.lstNombres.Enabled());
  EXPECT_TRUE(t.isLoaded());

  t.picStop_Click();
  // Oui means stop in this box and go on in the one after a finished series. The two boxes share
  // the buttons, so the handler must know which question is open.
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
  EXPECT_TRUE(common::écranNommé());
}

TEST_F(Teba2Test, NoToAnotherSeriesGoesToTheResults) {
  Teba2& t = exercice(1);
  for (int k = 1; k <= kNbNombres; ++k)
    t.AnalyseRép(ligneDuRang(t, k));
  // Here Non is the answer that leaves for the results.
  t.lblCmdBoxNon_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
}

TEST_F(Teba2Test, TheKeyboardCannotChooseANumber) {
  Teba2& t = exercice(1);
  for (int touche : {13, 32, 40, 65}) {
    // Each handler gets its own copy, so that a key cancelled by one cannot pass for cancelled by
    // the other. Cancelling means setting the key to 0; 13 is Enter, 32 the space bar and 40 the
    // down arrow.
    int bas = touche, frappe = touche;
    t.lstNombres.KeyDown(bas, 0);
    t.lstNombres.KeyPress(frappe);
    EXPECT_EQ(bas, 0);
    EXPECT_EQ(frappe, 0);
  }
  // The up arrow, cancelled on release as well.
  int haut = 38;
  t.lstNombres.KeyUp(haut, 0);
  EXPECT_EQ(haut, 0);
}

} // namespace
} // namespace daribolt::test
