// Exercise 4, writing in digits a number given in words: the explanation,
// the keys each level takes, the answers accepted and refused with their
// helps and template, the answer given at the second wrong one, the box of
// too many tries, the controlled progression's frame, the word file
// missing, and the ways out.
#include "exercice_fixture.h"
#include "paramname.h"
#include "teba5.h"

#include "platform/screen.h"

#include <QFile>

namespace daribolt::test {
namespace {

class Teba5Test : public ExerciceTest<Teba5> {
protected:
  // The form at the level, past its explanation, showing the number given.
  Teba5& nombre(int16_t niveau, const char* chiffres) {
    // The form must exist and have made its own draw first, because tirage is dereferenced just
    // below. A test without the word file therefore cannot use this helper.
    Teba5& t = exercice(niveau, "Ecriture en CHIFFRES de nombres écrits en lettres", "Niveau");
    t.lblCmdSuite_Click();
    // The digits are held with a point at level 5, as in "2.012", although the pupil types and
    // reads a comma. AffNbre must follow for the form to take up the new number.
    t.tirage->NbreEnChiffres = QString::fromUtf8(chiffres);
    t.AffNbre();
    return t;
  }
  // The form at level 1 with the controlled progression and the rate given.
  Teba5& progression(float taux) {
    // The steps are spelled out here instead of going through exercice(), because the level, the
    // progression and the rate must be in the module before the form is built and shown.
    démarre(record());
    modals();
    Module& m = module();
    m.Niveau = 1;
    m.ProgressionContrôlée = 1;
    // The rate is a fraction: 0.9 is shown as 90 %.
    m.TauxSouhaité = taux;
    // The fixture owns the form, so the reference returned is good only until forme_ is reset or
    // replaced.
    forme_ = std::make_unique<Teba5>();
    forme_->Show();
    return *forme_;
  }
  // Empties the box, then types the answer and submits it. The clearing matters after a wrong
  // answer or a "0", whose text could otherwise run into the next one.
  void répond(Teba5& t, const QString& réponse) {
    t.txtRép.setText(QString());
    tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, réponse);
  }
};

TEST_F(Teba5Test, TheExplanationOfTheLevelComesFirst) {
  Teba5& t = exercice(2, "Ecriture en CHIFFRES de nombres écrits en lettres");
  EXPECT_TRUE(t.fraExplic.Visible());
  EXPECT_FALSE(t.fraEcriChif.Visible());
  EXPECT_EQ(t.lblExplic.Caption(), "J'écrirai un nombre en lettres. Exemple :\n\nDeux-cents-mille-quatre-cent-deux\n\n"
                                   "Tu devras l'écrire en chiffres, ce qui donnera : \n\n"
                                   "                    200 402\n                       ^\n\n"
                                   "Tu penseras bien à laisser 1 espace entre les chiffres.");
  // Seven characters hold the longest form of this level, three digits, a blank and three digits,
  // as in 200 402.
  EXPECT_EQ(t.txtRép.MaxLength(), 7);
  // The level 5 text has no caret line and no advice on blanks, since its numbers are written with
  // a comma and without blanks.
  EXPECT_EQ(explication(5), "J'écrirai un nombre en lettres. Exemple :\n\nDeux unités et douze millièmes\n\n"
                            "Tu devras l'écrire en chiffres, ce qui donnera : \n\n                    2,012");
  t.lblCmdSuite_Click();
  EXPECT_FALSE(t.fraExplic.Visible());
  EXPECT_TRUE(t.fraEcriChif.Visible());
  EXPECT_TRUE(t.lblAffNbre.Caption().startsWith(u'\n'));
  EXPECT_TRUE(t.lblScore.Caption().isEmpty());
}

// One run of keys and the text it must leave. The number matters as well as the level: at level 5
// the zeros taken at the start depend on whether it is above or below one.
struct Touches {
  const char* nom;
  int16_t niveau;
  const char* nombre;
  const char* tapé;
  const char* écrit;
  friend void PrintTo(const Touches& c, std::ostream* os) { *os << c.nom; }
};

class Teba5ToucheTest : public Teba5Test, public testing::WithParamInterface<Touches> {};

TEST_P(Teba5ToucheTest, TheBoxTakesTheKeysOfTheLevel) {
  const Touches& c = GetParam();
  Teba5& t = nombre(c.niveau, c.nombre);
  // The false keeps the answer from being submitted; a right one would empty the box before its
  // text could be read.
  tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, QString::fromUtf8(c.tapé), false);
  EXPECT_EQ(t.txtRép.Text(), QString::fromUtf8(c.écrit));
}

// For 2.012 the keys "02,0" leave "2,0", as the leading zero is refused. For 0.05 the keys "00,05"
// leave "0,05": one zero is needed before the comma and the second is dropped.
INSTANTIATE_TEST_SUITE_P(
    Niveaux, Teba5ToucheTest,
    testing::Values(Touches{"Level1NoBlankNorComma", 1, "250", "2 5,0.a", "250"},
                    Touches{"Level2Blanks", 2, "25 030", "25 030", "25 030"},
                    Touches{"Level5PointBecomesComma", 5, "2.012", "2.012", "2,012"},
                    Touches{"Level5AboveOneNoLeadingZero", 5, "2.012", "02,0", "2,0"},
                    Touches{"Level5BelowOneNoSecondZero", 5, "0.05", "00,05", "0,05"},
                    Touches{"Level5NoBlank", 5, "0.05", "0, 5", "0,5"}),
    testing_support::ParamName());

// An answer and the help it must bring. The number uses the point of NbreEnChiffres, while the
// answer and the template use the comma.
struct Réponse {
  const char* nom;
  int16_t niveau;
  const char* nombre;
  const char* réponse;
  const char* aide;        // "" : a right answer
  const char* gabarit;     // the template shown, "" when none
  friend void PrintTo(const Réponse& c, std::ostream* os) { *os << c.nom; }
};

class Teba5RéponseTest : public Teba5Test, public testing::WithParamInterface<Réponse> {};

TEST_P(Teba5RéponseTest, AnswersAreJudgedWithTheirHelp) {
  const Réponse& c = GetParam();
  Teba5& t = nombre(c.niveau, c.nombre);
  // Kept to show that a first wrong answer leaves the same number in play; after a right one this
  // comparison would make no sense, and that branch returns early.
  const QString avant = t.tirage->NbreEnChiffres;
  répond(t, QString::fromUtf8(c.réponse));
  // Right or wrong, each of these answers counts as one play.
  EXPECT_EQ(module().CoupsJoués, 1);
  if (!*c.aide) {
    EXPECT_EQ(module().CoupsRéussis, 1);
    EXPECT_FALSE(t.lblAide.Visible());
    // The box is emptied for the next number.
    EXPECT_TRUE(t.txtRép.Text().isEmpty());
    return;
  }
  EXPECT_EQ(module().CoupsRéussis, 0);
  EXPECT_TRUE(t.lblAide.Visible());
  EXPECT_EQ(t.lblAide.Caption(), QString::fromUtf8(c.aide));
  EXPECT_EQ(t.txtGabarit.Visible(), *c.gabarit != 0);
  // The text is compared only when a template is expected, since a hidden box may still hold
  // anything.
  if (*c.gabarit)
    EXPECT_EQ(t.txtGabarit.Text(), QString::fromUtf8(c.gabarit));
  EXPECT_EQ(t.tirage->NbreEnChiffres, avant);
}

// The template puts a dash for each digit and keeps the separators: 2.012 gives "-,---". Missing
// blanks are counted: 30 000 000 042 needs three, "30 000000042" has one, so two were forgotten.
// Zeros without value are dropped before judging, which makes "025 030" and "2,0120" right.
INSTANTIATE_TEST_SUITE_P(
    Réponses, Teba5RéponseTest,
    testing::Values(
        Réponse{"Level1Right", 1, "250", "250", "", ""},
        Réponse{"Level1MissingDigit", 1, "250", "25",
                "Il manque un ou plusieurs chiffres à ta réponse.\nChaque tiret représente un chiffre.", "---"},
        Réponse{"Level1DigitTooMany", 1, "25", "250",
                "Dans ta réponse, il y a un ou plusieurs chiffres en trop.\nChaque tiret représente un chiffre.", "--"},
        Réponse{"Level2LeadingZerosGo", 2, "25 030", "025 030", "", ""},
        Réponse{"Level2BlankMisplaced", 2, "25 030", "250 30",
                "Je crois que l'espace n'est pas à la bonne place.\nChaque tiret représente un chiffre.", ""},
        Réponse{"Level2BlankMisplacedInALongerNumber", 2, "250 030", "2500 30",
                "Je crois que l'espace n'est pas à la bonne place.\nChaque tiret représente un chiffre.", ""},
        Réponse{"Level3NoBlank", 3, "102 000 150", "102000150",
                "Tu as oublié les espaces entre les chiffres.\nChaque tiret représente un chiffre.", "--- --- ---"},
        Réponse{"Level3OneBlank", 3, "102 000 150", "102 000150",
                "Tu as oublié un espace entre les chiffres.\nChaque tiret représente un chiffre.", "--- --- ---"},
        Réponse{"Level3BlanksMisplaced", 3, "102 000 150", "10 2000 150",
                "Je crois que les espaces ne sont pas à la bonne place.\nChaque tiret représente un chiffre.",
                "--- --- ---"},
        Réponse{"Level4OneBlank", 4, "30 000 000 042", "30 000000042",
                "Tu as oublié 2 espaces entre les chiffres.\nChaque tiret représente un chiffre.", "-- --- --- ---"},
        Réponse{"Level4Right", 4, "30 000 000 042", "30 000 000 042", "", ""},
        Réponse{"Level5TrailingZerosGo", 5, "2.012", "2,0120", "", ""},
        Réponse{"Level5CommaMisplaced", 5, "2.012", "20,12",
                "La virgule n'est pas à la bonne place.\nChaque tiret représente un chiffre.", "-,---"},
        Réponse{"Level5CommaForgotten", 5, "2.012", "2012",
                "Tu as oublié la virgule.\nChaque tiret représente un chiffre.", "-,---"},
        Réponse{"FirstWrongDigits", 1, "250", "260", "Je crois que tu devrais vérifier les chiffres que tu as écrits.",
                ""}),
    testing_support::ParamName());

TEST_F(Teba5Test, AtLevelTwoTheMissingBlankIsForgivenWithAWarning) {
  Teba5& t = nombre(2, "25 030");
  // The digits are right and the blank is missing. Level 2 warns in a message box and counts a
  // success, whereas level 3 refuses the same slip with a help and a template.
  répond(t, "25030");
  EXPECT_EQ(titles(), QStringList{"ATTENTION"});
  EXPECT_EQ(texts(), QStringList{"Tu aurais dû écrire 25 030 avec un espace entre les chiffres.\n"
                                 "J'accepte ta réponse car le nombre n'est pas trop grand."});
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_EQ(t.lblScore.Caption(), "LEA - Ecriture en CHIFFRES de nombres écrits en lettres : Niveau -  Coups réussis :  1 "
                                  "-  Coups joués :  1");
}

TEST_F(Teba5Test, TheSecondWrongAnswerShowsTheAnswerAndTheButtonGoesOn) {
  Teba5& t = nombre(5, "2.012");
  // The first wrong answer raises ErreurFaite to 1 and leaves the box open for a second try.
  répond(t, "2,013");
  EXPECT_EQ(t.ErreurFaite, 1);
  répond(t, "2,014");
  EXPECT_FALSE(t.txtRép.Visible());
  EXPECT_TRUE(t.txtGabarit.Visible());
  // The box of the template now serves to show the answer itself, with a comma in place of the
  // stored point.
  EXPECT_EQ(t.txtGabarit.Text(), "2,012");
  EXPECT_EQ(t.lblCmdSuite2.Caption(), "Je te fournis la bonne réponse.\nClique sur le bouton.>>>");
  EXPECT_TRUE(t.imaBouton.Visible());
  // Enter does nothing while the answer is shown.
  int entrée = 13;
  // Called directly, because the box is hidden at this stage; the count must stay at the 2 plays
  // already made.
  t.txtRép_KeyPress(entrée);
  EXPECT_EQ(module().CoupsJoués, 2);
  // The button brings the answer box back and starts the error count again at 0, but the number
  // given away is not counted as a success.
  t.imaBouton_Click();
  EXPECT_TRUE(t.txtRép.Visible());
  EXPECT_FALSE(t.txtGabarit.Visible());
  EXPECT_FALSE(t.imaBouton.Visible());
  EXPECT_EQ(t.ErreurFaite, 0);
  EXPECT_EQ(module().CoupsRéussis, 0);
}

TEST_F(Teba5Test, TheSixthTryOnANumberOpensTheBoxOfTooManyTries) {
  // Five tries are allowed on one number, so the box is due at the sixth.
  module().NbEssais = 5;
  Teba5& t = nombre(5, "0.05");
  for (int i = 0; i < 5; ++i)
    répond(t, "0");   // worth 0: a try, no play
  EXPECT_EQ(module().CoupsJoués, 0);
  EXPECT_TRUE(boxes().shown().empty());
  // The reply is set before the answer that opens the box, since the box is modal and needs it at
  // once.
  boxes().answer(platform::vbCancel);
  // Sixth try. Cancel lets the judging go on, so this wrong answer becomes the first play counted.
  répond(t, "0,06");
  ASSERT_EQ(titles(), QStringList{"TROP D'ERREURS DANS CETTE QUESTION"});
  EXPECT_EQ(texts().first(), "La réponse était 0,05.\n\nJe crois que tu fais un peu n'importe quoi\nou alors cet "
                             "exercice est trop difficile pour toi.\n\nChoisis un autre exercice en cliquant sur < OK "
                             ">,\nou clique sur < ANNULER > pour continuer.");
  EXPECT_EQ(module().CoupsJoués, 1);   // Cancel: the answer is judged
  for (int i = 0; i < 5; ++i)
    répond(t, "0");
  // Same order as before: the reply must be ready before the try that reopens the box.
  boxes().answer(platform::vbOK);
  // The answer is right, yet the box comes before the judging and OK ends the question there, so
  // it is not counted.
  répond(t, "0,05");
  EXPECT_EQ(module().CoupsJoués, 1);   // OK: only the stop is left
  EXPECT_FALSE(t.txtRép.Visible());
  EXPECT_FALSE(t.lblAffNbre.Visible());
  EXPECT_TRUE(t.picStop.Visible());
}

TEST_F(Teba5Test, TheAgreementWindowOpensAndAHelpClosesIt) {
  Teba5& t = nombre(1, "280");
  t.lblCmdAccords_Click();
  EXPECT_TRUE(t.fraAccord.Visible());
  EXPECT_FALSE(t.lblCmdAccords.Visible());
  EXPECT_TRUE(t.lblAccords.Caption().startsWith(
      "> Cette règle d'accord demande que vingt et cent s'accordent s'ils ne sont pas suivis d'un autre numéral. "
      "Exemples :\ndeux-cents, quatre-vingts (avec un s)\n"));
  EXPECT_TRUE(t.lblAccords.Caption().endsWith("\ntrente-deux milliards vingt-sept millions trente-huit"));
  // Two digits for 280 is a wrong answer, and showing its help closes the window and brings its
  // button back.
  répond(t, "28");
  EXPECT_FALSE(t.fraAccord.Visible());
  EXPECT_TRUE(t.lblCmdAccords.Visible());
}

TEST_F(Teba5Test, TheAgreementTextGrowsWithTheScreen) {
  Teba5& petit = nombre(1, "280");
  petit.lblCmdAccords_Click();
  // The sizes are copied into plain numbers because petit refers to a form that is destroyed on
  // the next line.
  const double design = petit.lblAccords.FontSize(), cadre = petit.fraAccord.FontSize();
  forme_.reset();
  // The screen is changed while no form exists, so the second form is built entirely at the new
  // size. Width and height are given as pixels times 15.
  platform::Screen::set(1280 * 15, 1024 * 15, 15);
  Teba5& grand = nombre(1, "280");
  grand.lblCmdAccords_Click();
  // A frame's font stays as designed: the text took it and was tiny.
  EXPECT_GT(grand.lblAccords.FontSize(), 1.8 * design);
  EXPECT_EQ(grand.fraAccord.FontSize(), cadre);
}

TEST_F(Teba5Test, TheControlledProgressionShowsItsFrameAndIsClearedOnLeaving) {
  Teba5& t = progression(0.9f);
  EXPECT_TRUE(t.fraProgressif.Visible());
  EXPECT_EQ(t.fraProgressif.Caption(), "Progression contrôlée");
  EXPECT_EQ(t.lblprogressifpartiel.Caption(), "Nombres de 10 à 19");
  EXPECT_EQ(t.lblProgressifTotal.Caption(), "Taux de réussites souhaité : 90 %");
  EXPECT_DOUBLE_EQ(t.lblProgressifTotal.Height(), 6 * t.lblprogressifpartiel.Height());
  t.lblCmdSuite_Click();
  // A level 1 number has neither blank nor comma, so toInt reads its whole text. A failed reading
  // would give 0, which the range check below rejects.
  const int v = t.tirage->NbreEnChiffres.toInt();
  EXPECT_TRUE(v >= 10 && v <= 19) << v;
  // With the progression on, the number is followed by 25 blanks in its label.
  EXPECT_TRUE(t.lblAffNbre.Caption().endsWith(QString(25, u' ')));
  // Leaving from the explanation would keep it on for a later choice.
  t.picRetour_Click();
  // Leaving by the return picture must reset the flag, because it lives in the module and outlasts
  // the form.
  EXPECT_EQ(module().ProgressionContrôlée, 0);
}

TEST_F(Teba5Test, AMissingWordFileSendsThePupilBackToTheChoice) {
  // The file has to go before the form is shown, for it is missed on opening and not at the first
  // number.
  QFile::remove(path("NbEnLett.teb"));
  Teba5& t = exercice(1, "Ecriture en CHIFFRES de nombres écrits en lettres");
  EXPECT_EQ(titles(), QStringList{"FICHIER ABSENT"});
  EXPECT_EQ(texts(), QStringList{"Le fichier des nombres en lettres (NbEnLett.teb) est absent ou incomplet.\n\n"
                                 "Cet exercice ne peut pas fonctionner : choisis-en un autre."});
  EXPECT_FALSE(t.isVisible());
  // There is no draw object in this case, so whatever uses tirage must first be sure that the file
  // was read.
  EXPECT_FALSE(t.tirage);
  EXPECT_EQ(module().FormeSuivante, kChoixExer);
}

TEST_F(Teba5Test, StoppingGoesToTheResults) {
  // The progression is switched on so that the same test can show that leaving by the stop clears
  // it too.
  Teba5& t = progression(0.8f);
  t.lblCmdSuite_Click();
  t.picStop_Click();
  ASSERT_TRUE(t.boîte.visible());
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nEs-tu sûr(e) de vouloir arrêter?");
  // The answer box is locked while the question is open, and saying no unlocks it.
  EXPECT_FALSE(t.txtRép.Enabled());
  t.boîte.lblCmdBoxNon.Click();
  EXPECT_TRUE(t.txtRép.Enabled());
  // The second request follows the same path as the first and is confirmed this time; only then
  // does the exercise lead to the results.
  t.picStop_Click();
  t.lblCmdBoxOui_Click();
  EXPECT_EQ(module().ProgressionContrôlée, 0);
  EXPECT_EQ(module().FormeSuivante, kRésultats);
  EXPECT_FALSE(t.isVisible());
}

} // namespace
} // namespace daribolt::test
