// Kim's game of words: the introductions, the column of styled words, the
// answer compared exactly, one record a question whatever the wrong
// answers, and the replay past the allowance of difficulties.
#include "exercises/kimmots.h"

#include "melkavi_fixture.h"
#include "paramname.h"

#include "platform/surface.h"

#include <gtest/gtest.h>

namespace melkavi::test {
namespace {

// Five questions: sizes, icons, styles, icons again, plain.
const QStringList kBloc = {"$Modul1", "$jeu1", "5", "3",
                           "3", "Ecris le mot affiché avec les plus grosses lettres.", "lune",
                           "chat,10", "lune,30", "table,14",
                           "5", "Ecris le mot précédé d'un triangle vert.", "table",
                           "chat,2", "lune,0", "table,1",
                           "4", "Ecris le mot affiché en lettres penchées.", "chat",
                           "chat,2", "lune,1", "table,0",
                           "5", "Ecris le mot précédé d'une flèche bleue.", "lune",
                           "chat,2", "lune,0", "table,1",
                           "6", "Ecris le mot qui avait 5 lettres.", "table",
                           "chat,0", "lune,0", "table,0",
                           "$Modul2"};
const QStringList kRéponses = {"lune", "table", "chat", "lune", "table"};

class Kim : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    copieLivré("image01.mlk");
    écris("data01.mlk", kBloc);
    Etat& e = état();
    e.FichierModule = "data01.mlk";
    e.EnTêteModule = "$Modul1";
    e.NoEtape = 1;
  }
  void ouvre(KimMots& f) {
    ASSERT_TRUE(f.litBloc());
    f.Show();
  }
  static void répond(KimMots& f, const QString& réponse) {
    f.txtRép.setText(réponse);
    int entrée = 13;
    f.txtRép_KeyPress(entrée);
  }
  // Shows the words, asks, and answers right.
  static void trouve(KimMots& f) {
    f.picSuite_Click();
    f.picSuite_Click();
    répond(f, kRéponses[f.NoQuestion]);
    f.lblCmdBoxOui_Click();
  }
  // A wrong answer closed.
  static void rate(KimMots& f) {
    répond(f, "zzz");
    f.lblCmdBoxOui_Click();
  }
};

struct CasIntro {
  const char* nom;
  int16_t type;
  const char* première;   // "" when the kind is unknown
  const char* exemple;
};
void PrintTo(const CasIntro& c, std::ostream* os) { *os << c.nom; }

class LesIntroductions : public testing::TestWithParam<CasIntro> {};

TEST_P(LesIntroductions, DeChaqueSorteDAffichage) {
  const CasIntro& c = GetParam();
  const QString attendue =
      *c.première == 0 ? QString()
                       : QString::fromUtf8("\n%1\nRegarde-les bien. Je les effacerai et il faudra récrire l'un d'eux.\n%2")
                             .arg(QString::fromUtf8(c.première), QString::fromUtf8(c.exemple));
  EXPECT_EQ(introductionKim(c.type), attendue);
}

INSTANTIATE_TEST_SUITE_P(
    Sortes, LesIntroductions,
    testing::Values(
        CasIntro{"couleur", 1, "Je vais te présenter des mots de couleurs différentes.",
                 "Par exemple, je te dirai : < Ecris le mot qui était rouge. >"},
        CasIntro{"fond", 2, "Je vais te présenter des mots affichés dans des rectangles de couleurs différentes.",
                 "Par exemple, je te dirai : < Ecris le mot affiché sur fond rouge. >"},
        CasIntro{"taille", 3, "Je vais te présenter des mots affichés avec des lettres de tailles différentes.",
                 "Par exemple, je te dirai : < Ecris le mot affiché avec les plus grosses lettres >."},
        CasIntro{"style", 4, "Je vais te présenter des mots écrits de façons différentes.",
                 "Par exemple, je te dirai : < Ecris le mot affiché en lettres penchées >."},
        CasIntro{"icone", 5, "Je vais te présenter des mots précédés d'une icône.",
                 "Par exemple, je te dirai : < Ecris le mot précédé d'un triangle vert >."},
        CasIntro{"simple", 6, "Je vais te présenter des mots.",
                 "Par exemple, je te dirai : < Ecris le mot qui avait 5 lettres >."},
        CasIntro{"inconnue_0", 0, "", ""}, CasIntro{"inconnue_7", 7, "", ""}),
    testing_support::ParamName());

// The words stand one under the other, all as wide as the first, centred
// under the instruction; the first question's are bold, the next ones' not.
TEST_F(Kim, LaColonneDeMotsEtSesStyles) {
  KimMots f;
  ouvre(f);
  EXPECT_EQ(f.lblConsigne.Caption(), introductionKim(3));
  EXPECT_EQ(f.lblConsigne.BackColor(), platform::QBColor(11));
  f.picSuite_Click();
  const double w = f.lblMots(0).Width();
  for (int m = 0; m < 3; ++m) {
    const platform::Label& mot = f.lblMots(m);
    EXPECT_TRUE(mot.Visible());
    EXPECT_DOUBLE_EQ(mot.Width(), w);
    EXPECT_DOUBLE_EQ(mot.Left(), (f.lblConsigne.Width() - w) / 2);
    EXPECT_DOUBLE_EQ(mot.Top(), 1320 + m * 495);
    EXPECT_TRUE(mot.FontBold());
  }
  EXPECT_EQ(f.lblMots(1).FontSize(), 30);
  EXPECT_EQ(f.lblMots(2).Caption(), "table");
  f.picSuite_Click();   // hidden, asked
  EXPECT_FALSE(f.lblMots(1).Visible());
  EXPECT_FALSE(f.picSuite.Visible());
  EXPECT_EQ(f.lblConsigne.Caption(), QString::fromUtf8("\nEcris le mot affiché avec les plus grosses lettres."));
  f.picRevoir_Click();   // a review shows each word at its size again
  EXPECT_TRUE(f.lblMots(1).Visible());
  EXPECT_EQ(f.lblMots(1).FontSize(), 30);
  EXPECT_EQ(f.lblMots(0).FontSize(), 10);
  f.picSuite_Click();
  répond(f, "lune");
  f.lblCmdBoxOui_Click();
  EXPECT_FALSE(f.lblMots.exists(1));
  f.picSuite_Click();
  for (int m = 0; m < 3; ++m)
    EXPECT_FALSE(f.lblMots(m).FontBold()) << m;
}

// Kind 5: each word's icon before it, cut from the course's sheet; the
// icons stay while the question is asked and go after the right answer;
// a second question of kind 5 shows them again.
TEST_F(Kim, LesIcônesRestentPendantLaQuestion) {
  KimMots f;
  ouvre(f);
  trouve(f);
  for (int passage = 0; passage < 2; ++passage) {
    SCOPED_TRACE(passage);
    f.picSuite_Click();
    const QImage flèche = platform::LoadPicturePart("image01.mlk", 1695, 2520, 390, 390);
    const QImage triangle = platform::LoadPicturePart("image01.mlk", 3120, 1635, 390, 390);
    EXPECT_EQ(f.picIcone(1).Picture(), flèche);   // lune, icon 0
    EXPECT_EQ(f.picIcone(2).Picture(), triangle);
    EXPECT_DOUBLE_EQ(f.picIcone(2).Left(), f.lblMots(2).Left() - f.picIcone(2).Width());
    EXPECT_DOUBLE_EQ(f.picIcone(2).Top(), f.lblMots(2).Top());
    f.picSuite_Click();
    EXPECT_TRUE(f.picIcone(2).Visible());
    répond(f, kRéponses[f.NoQuestion]);
    f.lblCmdBoxOui_Click();
    EXPECT_FALSE(f.picIcone(0).Visible());
    EXPECT_FALSE(f.picIcone.exists(1));
    if (passage == 0)
      trouve(f);   // the slanted word, between the two icon questions
  }
}

// The answer without its blanks must be the word exactly; a wrong one
// keeps the text, two record the word once and count twice; a review
// counts once and records nothing; the caret never reaches the box.
TEST_F(Kim, LesRéponsesEtCeQuiEstNoté) {
  KimMots f;
  ouvre(f);
  f.picSuite_Click();
  f.picSuite_Click();
  répond(f, "   ");
  EXPECT_FALSE(f.fraBox.Visible());
  répond(f, "Lune");
  EXPECT_EQ(f.fraBox.Caption(), "Erreur");
  EXPECT_EQ(f.lblBox.Caption(), QString::fromUtf8("\n\nCe n'est pas le bon mot.\n\nDemande à revoir les mots."));
  EXPECT_EQ(f.lblCmdBoxOui.Caption(), "Fermer");
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.txtRép.Text(), "Lune");
  rate(f);
  EXPECT_EQ(état().FautesElève, "lune/");
  EXPECT_EQ(état().FautesClasse, "lune/");
  EXPECT_EQ(état().NbFautesElève, 1);
  EXPECT_EQ(f.NbDifficultés, 2);
  f.picRevoir_Click();
  EXPECT_EQ(f.NbDifficultés, 3);
  EXPECT_EQ(état().NbFautesElève, 1);
  f.picSuite_Click();
  int caret = 94;
  f.txtRép_KeyPress(caret);
  EXPECT_EQ(caret, 0);
  répond(f, " lune ");
  EXPECT_EQ(f.fraBox.Caption(), "Exact");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nC'est le bon mot.");
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.lblScore.Caption(), " 1 /  5");
}

struct CasFin {
  const char* nom;
  int difficultés;
  const char* titre;
  const char* texte;
};
void PrintTo(const CasFin& c, std::ostream* os) { *os << c.nom; }

class LaFinDuJeu : public Kim, public testing::WithParamInterface<CasFin> {};

// Five questions: six difficulties still end on "Bravo", seven offer the
// game again.
TEST_P(LaFinDuJeu, SelonLesDifficultés) {
  KimMots f;
  ouvre(f);
  for (int q = 0; q < 5; ++q) {
    f.picSuite_Click();
    f.picSuite_Click();
    for (int d = q; d < GetParam().difficultés; d += 5)
      rate(f);
    répond(f, kRéponses[q]);
    f.lblCmdBoxOui_Click();
  }
  EXPECT_EQ(f.NbDifficultés, GetParam().difficultés);
  EXPECT_EQ(f.fraBox.Caption(), QString::fromUtf8(GetParam().titre));
  EXPECT_EQ(f.lblBox.Caption(), QString::fromUtf8(GetParam().texte));
  EXPECT_DOUBLE_EQ(f.fraBox.Top(), (7200 - f.fraBox.Height()) / 2);
  f.lblCmdBoxOui_Click();
  if (GetParam().difficultés <= 6) {
    EXPECT_EQ(f.fin(), CadreExercice::Fin::Suite);
    EXPECT_EQ(état().NoEtape, 2);
  } else {
    EXPECT_EQ(f.fin(), CadreExercice::Fin::EnCours);
    EXPECT_EQ(f.NoQuestion, 0);
    EXPECT_EQ(f.NbDifficultés, 0);
    EXPECT_EQ(f.lblScore.Caption(), " 0 /  5");
    EXPECT_EQ(f.lblConsigne.Caption(), introductionKim(3));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Difficultés, LaFinDuJeu,
    testing::Values(CasFin{"six", 6, "Bravo", "\n\nTu as trouvé les mots."},
                    CasFin{"sept", 7, "Terminé",
                           "\n\nTu as trouvé les mots.\nMais tu as eu un peu de peine à y arriver.\n"
                           "Je te propose donc de refaire ce jeu."}),
    testing_support::ParamName());

// The replay keeps the words recorded in the first run, and a word missed
// again is recorded again.
TEST_F(Kim, LeRejeuNoteÀNouveauLeMotManqué) {
  KimMots f;
  ouvre(f);
  for (int q = 0; q < 5; ++q) {
    f.picSuite_Click();
    f.picSuite_Click();
    rate(f);
    if (q < 2)
      rate(f);
    répond(f, kRéponses[q]);
    f.lblCmdBoxOui_Click();
  }
  ASSERT_EQ(f.fraBox.Caption(), QString::fromUtf8("Terminé"));
  f.lblCmdBoxOui_Click();
  f.picSuite_Click();
  f.picSuite_Click();
  rate(f);
  EXPECT_EQ(état().FautesElève, "lune/table/chat/lune/table/lune/");
  EXPECT_EQ(état().NbFautesElève, 6);
}

} // namespace
} // namespace melkavi::test
