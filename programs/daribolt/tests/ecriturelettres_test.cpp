// Exercise 11, writing numbers in words: the choice screen and its
// information, the start of a work, the score line and gauge, each work's
// main road and the edge cases that matter, the stop box, and the word
// file missing.
#include "ecriturelettres.h"
#include "exercice_fixture.h"
#include "lecturenombres.h"
#include "spelling.h"

#include <QFile>
#include <QTimer>

namespace daribolt::test {
namespace {

// Most cases start a work from the choice screen, put a known number in place of the drawn one,
// then call the work's own preparation method to show it. The score is read from the module, while
// the number and its split into words are held by `tirage`.
class EcritureLettresTest : public ExerciceTest<EcritureLettres> {
protected:
  EcritureLettres& choix() {
    return exercice(1, "Ecriture en LETTRES de nombres écrits en chiffres");
  }
  // The work started at the level, then the number given in its place.
  EcritureLettres& travail(int travail, int niveau = 1) {
    // The boxes are set by value alone and imaOk_Click reads them, so no mouse event is needed.
    // Works and levels count from 1, the boxes from 0.
    EcritureLettres& e = choix();
    e.chkChoixNiv(niveau - 1).setValue(true);
    e.chkChoixEx(travail - 1).setValue(true);
    e.imaOk_Click();
    return e;
  }
  // The number in play given; the last drawing marked, so that a test sees a new one come.
  static void pose(EcritureLettres& e, const char* lettres, const char* chiffres) {
    // The mark is a text that no drawing can give, and nouveauNombre looks for its disappearance.
    // DécoupeMots comes last because it splits the letters just written; without it the words
    // would still be those of the drawn number.
    e.tirage->DernierNbreEnLettres = QStringLiteral("(posé)");
    e.tirage->NbreEnLettres = QString::fromUtf8(lettres);
    e.tirage->NbreEnChiffres = QString::fromUtf8(chiffres);
    e.tirage->DécoupeMots();
  }
  // A click on the entry of the list that holds the word.
  static void choisit(platform::ListBox& l, const char* mot) {
    for (int i = 0; i < l.ListCount(); ++i)
      if (l.List(i) == QString::fromUtf8(mot)) {
        // Setting the index stands for the pupil's click: the form judges the word at once and may
        // fill the list anew, so the loop must not go on.
        l.setListIndex(i);
        return;
      }
    // The failure is recorded but the test goes on, so later checks may fail in its wake.
    ADD_FAILURE() << mot << " not in " << l.Name().toStdString();
  }
  static bool nouveauNombre(const EcritureLettres& e) { return e.tirage->DernierNbreEnLettres != u"(posé)"; }
  static void tapeMot(platform::TextBox& boîte, const std::function<void(int&)>& filtre, const char* texte) {
    tape(boîte, filtre, QString::fromUtf8(texte), false);
  }
};

// The frames of the works, the score and the stop button must stay hidden until a work is started,
// while the first level and the first work are already selected.
TEST_F(EcritureLettresTest, TheChoiceScreenOffersSixLevelsAndSevenWorks) {
  EcritureLettres& e = choix();
  EXPECT_TRUE(e.fraTsChoix.Visible());
  for (platform::Control* c : std::initializer_list<platform::Control*>{&e.fraScore, &e.lblScore, &e.imaStop, &e.fraCeQuiManque, &e.fraTT})
    EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
  EXPECT_EQ(e.fraTsChoix.Caption(), "Choix de l'exercice  ( Click droit = information )");
  const QStringList niveaux{"Nombres de 2 chiffres", "Nombres de 3 chiffres", "Nombres de 4 chiffres",
                            "Nombres de milliers",   "Nombres de millions",   "Nombres de milliards"};
  const QStringList travaux{"Jeu : trouver ce qui manque",       "Jeu : trouver le bon nombre dans une liste",
                            "Jeu : remettre un nombre en ordre", "Jeu : trouver l'erreur",
                            "Jeu : écrire ce qui manque",        "Ecrire tout le nombre en lettres",
                            "Trouver tout le nombre en lettres"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(e.chkChoixNiv(i).Caption(), niveaux[i]);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(e.chkChoixEx(i).Caption(), travaux[i]);
  EXPECT_TRUE(e.chkChoixNiv(0).Value());
  EXPECT_TRUE(e.chkChoixEx(0).Value());
  EXPECT_EQ(e.lblTsChoix.Caption(), "Tu vas écrire des nombres en lettres.\nPar exemple, je te demanderai d'écrire "
                                    "640.\n\nToi, tu écriras six-cent-quarante.\n\nMais avant, je te conseille de "
                                    "faire les petits jeux pour t'entraîner.");
  EXPECT_EQ(e.lblTaux2.Caption(), "Taux obtenu");
}

// Button 2 is the right click and button 1 the left. The right click only changes the text on
// show: the work type stays 0 and the level 1.
TEST_F(EcritureLettresTest, ARightClickTellsAboutAWorkAndChoosesNothing) {
  EcritureLettres& e = choix();
  e.chkChoixEx_MouseUp(1, 2);
  EXPECT_EQ(e.lblTsChoix.Caption(),
            "Il s'agit de trouver le bon nombre dans une liste.\n\nExemple :\n   Je te fournis le nombre 42.\n"
            "   Tu devras trouver comment il s'écrit en lettres.\n"
            "Est-ce TRENTE-DEUX ou QUARANTE-TROIS ou QUARANTE-DEUX ou VINGT-QUATRE?\n\n"
            "Bien sûr, tu as trouvé que c'est QUARANTE-DEUX.");
  e.chkChoixEx_MouseUp(0, 2);
  EXPECT_TRUE(e.lblTsChoix.Caption().startsWith("Il s'agit de trouver ce qui manque à un nombre écrit en lettres."
                                                "\n\nExemple :\n   Le nombre 128 sera écrit :\n   cent- ????? -huit"));
  e.chkChoixEx_MouseUp(4, 2);
  EXPECT_EQ(e.lblTsChoix.Caption(), "");
  EXPECT_EQ(e.TypeExercice, 0);
  e.chkChoixNiv_MouseUp(3, 2);
  EXPECT_EQ(module().Niveau, 1);
  // The work started is the selected one, whatever the last left click.
  e.chkChoixEx_MouseUp(5, 1);
  // The left click was on work 6, but the boxes then select index 2 in both lists, so work 3 at
  // level 3 starts.
  e.chkChoixEx(2).setValue(true);
  e.chkChoixNiv(2).setValue(true);
  e.imaOk_Click();
  EXPECT_EQ(e.TypeExercice, 3);
  EXPECT_EQ(module().Niveau, 3);
  EXPECT_EQ(module().TitreNiveau, "Niveau  3");
  EXPECT_TRUE(e.fraOR.Visible());
  EXPECT_FALSE(e.fraTsChoix.Visible());
  EXPECT_TRUE(e.imaStop.Visible());
  // The separators count as entries too, so three entries are two words and what joins them.
  EXPECT_GE(e.tirage->NbMotsNbre(), 3);
}

// The labels run down the columns: 0 to 4 fill the first and 5 starts the second. "et" is pushed
// down to the row of the last label, 25, instead of following the words above it.
TEST_F(EcritureLettresTest, TheWordGridHasEtAtTheFootOfItsFirstColumn) {
  EcritureLettres& e = choix();
  EXPECT_EQ(e.lblTTMots.Count(), 26);
  const platform::Label &cent = e.lblTTMots(0), &mille = e.lblTTMots(1), &et = e.lblTTMots(4),
                        &neuf = e.lblTTMots(25), &vingt = e.lblTTMots(5);
  EXPECT_EQ(et.Caption(), "et");
  EXPECT_EQ(et.Left(), cent.Left());
  EXPECT_EQ(et.Top(), neuf.Top());
  EXPECT_EQ(et.BackColor(), platform::QBColor(10));
  EXPECT_EQ(mille.Left(), cent.Left());
  EXPECT_GT(mille.Top(), cent.Top());
  EXPECT_EQ(vingt.Top(), cent.Top());
  EXPECT_GT(vingt.Left(), cent.Left() + cent.Width());
  EXPECT_GT(neuf.Left(), vingt.Left());
}

// Two successes of three plays give 66,67% and a gauge two thirds as high as its frame.
TEST_F(EcritureLettresTest, TheScoreLineAndGaugeFollowThePlays) {
  EcritureLettres& e = travail(4, 2);
  module().CoupsJoués = 3;
  module().CoupsRéussis = 2;
  e.MajScore();
  EXPECT_EQ(e.lblScore.Caption(), "LEA - Ecriture en LETTRES de nombres écrits en chiffres : Niveau  2 -  Coups "
                                  "réussis :  2 -  Coups joués :  3");
  EXPECT_EQ(e.lblTaux2.Caption(), "66,67%");
  const double H = std::round(e.Shape2.Height());
  // The gauge grows upwards: its height follows the rate while its foot stays on the foot of the
  // frame. The 15 twips allowed are one pixel of rounding.
  EXPECT_NEAR(e.lblTauxObtenu.Height(), std::floor(H * 2 / 3), 15);
  EXPECT_NEAR(e.lblTauxObtenu.Top() + e.lblTauxObtenu.Height(), e.Shape2.Top() + H, 15);
}

// The hidden word is picked by a draw, so the draws are imposed first; the list of neighbours is
// then checked for a word set by hand.
TEST_F(EcritureLettresTest, WorkOneHidesAWordAndOffersItsNeighbours) {
  EcritureLettres& e = travail(1);
  pose(e, "cinquante-cinq", "55");
  // Draw 1 of 2 is the second word, counted from 0: "cinq" is hidden and "cinquante" stays. With
  // the three words of 128, draw 1 hides "vingt".
  rejoue({{1, 2}});
  e.CacheMot();
  EXPECT_EQ(e.MotCaché, "cinq");
  EXPECT_EQ(e.lblAffNbrLet.Caption(), "cinquante- ?????????? ");
  pose(e, "cent-vingt-huit", "128");
  rejoue({{1, 3}});
  e.CacheMot();
  EXPECT_EQ(e.lblAffNbrLet.Caption(), "cent- ?????????? -huit");
  // Setting the word directly tests the list without hiding anything: "cent" comes with two
  // neighbours, three entries in all.
  e.MotCaché = "cent";
  e.ListeMotsVoisins();
  ASSERT_EQ(e.lstChoixManque.ListCount(), 3);
  EXPECT_EQ(e.lstChoixManque.List(0), "cent");
  EXPECT_EQ(e.lstChoixManque.List(1), "dix");
  EXPECT_EQ(e.lstChoixManque.List(2), "un");
  // The imposed draws end here, so that the number drawn after the success is an ordinary one.
  platform::Random::reset();

  // A wrong word counts a play and leaves the same number.
  e.MotCaché = "vingt";
  e.ListeMotsVoisins();
  e.lstChoixManque.setListIndex(0);   // cent
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(module().CoupsRéussis, 0);
  EXPECT_EQ(e.tirage->NbreEnChiffres, "128");
  EXPECT_TRUE(e.lstChoixManque.Enabled());
  EXPECT_EQ(e.lblNMotsPrésentés.Caption(), "La liste contient  3 mots.\nElle en contiendra jusqu'à 6.");
  // The word is looked up by its text because its place in the list depends on the neighbours
  // offered with it.
  choisit(e.lstChoixManque, "vingt");
  EXPECT_EQ(module().CoupsJoués, 2);
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_TRUE(nouveauNombre(e));
  EXPECT_GE(e.tirage->NbMotsNbre(), 3);
  EXPECT_TRUE(e.lblAffNbrLet.Caption().contains(" ?????????? "));
}

// Level 5 gives numbers in the millions, long enough for the candidates to look alike. They must
// differ from one another, and the right one must be among them.
TEST_F(EcritureLettresTest, WorkTwoOffersDistinctNumbersAndShowsTheDigitsOfAWrongOne) {
  EcritureLettres& e = travail(2, 5);
  ASSERT_EQ(e.lstBidon.ListCount(), 3);
  QStringList mots;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(e.lblTRNLet(i).Visible());
    // An entry of lstBidon holds the digits after its "=". The first group before a blank is the
    // millions, so for 12 345 678 it would be 12.
    mots << e.lblTRNLet(i).Caption();
    // All candidates share the millions of the number asked.
    EXPECT_EQ(e.lstBidon.List(i).section(u'=', 1).section(u' ', 0, 0), e.lblTR.Caption().section(u' ', 0, 0));
  }
  mots.removeDuplicates();
  EXPECT_EQ(mots.size(), 3);
  EXPECT_TRUE(mots.contains(e.BonNbreLettres));
  // Any candidate but the right one will do: the first, or the second when the first is right.
  // This holds because the three are distinct.
  const int faux = e.lblTRNLet(0).Caption() == e.BonNbreLettres ? 1 : 0;
  e.lblTRNLet_MouseUp(faux, 1);
  EXPECT_TRUE(e.lblTRNCh(faux).Visible());
  // The letters are read back as a number and compared with the digits shown, once the blanks
  // between groups are removed.
  EXPECT_EQ(lit(e.lblTRNLet(faux).Caption()), QString(e.lblTRNCh(faux).Caption()).remove(u' ').toLongLong());
  // A second click on the same wrong candidate is one more play, which makes two.
  e.lblTRNLet_MouseUp(faux, 1);
  EXPECT_EQ(module().CoupsJoués, 2);
  e.lblTRNLet_MouseUp(faux, 2);   // the whole number in a box, nothing counted
  ASSERT_FALSE(texts().isEmpty());
  EXPECT_EQ(texts().last(), e.lblTRNLet(faux).Caption());
  EXPECT_EQ(module().CoupsJoués, 2);
  e.tirage->DernierNbreEnLettres = QStringLiteral("(posé)");
  int bon = 0;
  while (e.lblTRNLet(bon).Caption() != e.BonNbreLettres)
    ++bon;
  e.lblTRNLet_MouseUp(bon, 1);
  EXPECT_EQ(module().CoupsJoués, 3);
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_TRUE(nouveauNombre(e));
  // The digits revealed for the wrong candidate must go with its number, or they would stand
  // beside a new one.
  EXPECT_FALSE(e.lblTRNCh(faux).Visible());
}

// A wrong word costs a play at once, while right words cost nothing until the last one, which
// counts one play and one success for the whole number.
TEST_F(EcritureLettresTest, WorkThreeRebuildsTheNumberWordByWord) {
  EcritureLettres& e = travail(3);
  pose(e, "quatre-vingt-quatre", "84");
  e.PrépareOR();
  // "quatre" occurs twice in the number but is listed once, and it stays available after its first
  // use.
  ASSERT_EQ(e.lstOR.ListCount(), 2);
  EXPECT_EQ(e.lstOR.List(0), "quatre");
  EXPECT_EQ(e.lstOR.List(1), "vingt");
  EXPECT_EQ(e.lblORNbreLet.Caption(), "      -     -      ");
  e.lstOR.setListIndex(1);   // vingt first: wrong
  EXPECT_EQ(module().CoupsJoués, 1);
  e.lstOR.setListIndex(0);
  // Only the first place is filled, although "quatre" also ends the number: words go in from left
  // to right.
  EXPECT_EQ(e.lblORNbreLet.Caption(), "quatre-     -      ");
  e.lstOR.setListIndex(1);
  e.lstOR.setListIndex(0);
  // The first "vingt" is the failed play, and the completed number is the second play.
  EXPECT_EQ(module().CoupsJoués, 2);
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_TRUE(nouveauNombre(e));
  EXPECT_EQ(e.NbMotsPlacés, 0);

  pose(e, "deux-cents", "200");
  e.PrépareOR();
  choisit(e.lstOR, "deux");
  // The list offers the number's own words, so the form without its s is added by hand to try the
  // agreement rule.
  e.lstOR.AddItem("cent");
  choisit(e.lstOR, "cent");
  ASSERT_FALSE(texts().isEmpty());
  EXPECT_EQ(texts().last(), "Lis la règle d'accord de < cent >.");
  // The missing s counts as an error: the play is added, the rule is recalled, and "deux" stays
  // the only word placed.
  EXPECT_EQ(module().CoupsJoués, 3);
  EXPECT_EQ(e.NbMotsPlacés, 1);
}

// Words and separators each have a label, so 71 reads 0 "soixante", 1 blank, 2 "et", 3 blank, 4
// "onze". The pupil has to click the altered one, and any other click is a failed play.
TEST_F(EcritureLettresTest, WorkFourCountsEveryClickOnARightWordOrASeparator) {
  EcritureLettres& e = travail(4);
  pose(e, "soixante et onze", "71");
  rejoue({{2, 6}, {0, 4}});   // the third entry, "et", becomes "el"
  e.PrépareER();
  EXPECT_EQ(e.MotCaché, "et");
  EXPECT_EQ(e.lblERMot(2).Caption(), "el");
  EXPECT_EQ(e.lblERMot(1).Caption(), " ");
  platform::Random::reset();
  e.lblERMot_Click(1);
  e.lblERMot_Click(0);
  EXPECT_EQ(module().CoupsJoués, 2);
  EXPECT_EQ(module().CoupsRéussis, 0);
  e.lblERMot_Click(2);
  EXPECT_EQ(module().CoupsJoués, 3);
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_TRUE(nouveauNombre(e));
  // The new number's words and separators, one label each, in a row.
  const int n = e.tirage->NbMotsNbre();
  // The labels are laid end to end, each starting where the one before ends, give or take a twip.
  // With n entries they are numbered 0 to n - 1, so label n must be hidden.
  for (int i = 1; i < n; ++i)
    EXPECT_NEAR(e.lblERMot(i).Left(), e.lblERMot(i - 1).Left() + e.lblERMot(i - 1).Width(), 1);
  EXPECT_FALSE(e.lblERMot(n).Visible());
}

// The letters are judged one at a time and the number counts as one play when its word is
// complete. It is a success if the errors made do not exceed those allowed, 2 at the start.
TEST_F(EcritureLettresTest, WorkFiveTakesTheMissingWordLetterByLetter) {
  EcritureLettres& e = travail(5);
  EXPECT_EQ(e.lblEMInfo2.Caption(), "  Au début, j'accepterai 2 erreurs par nombre.  ");
  auto filtre = [&e](int& k) { e.txtEMRép_KeyPress(k); };
  // The draw hides entry 2, "et", at each call, and the random numbers are freed only after
  // PrépareEM has used it.
  auto posEt = [&] {
    pose(e, "soixante et onze", "71");
    rejoue({{2, 6}});
    e.PrépareEM();
    platform::Random::reset();
  };
  posEt();
  EXPECT_EQ(e.lblEMMot(2).Caption(), "??");
  EXPECT_EQ(e.txtEMRép.Left(), e.lblEMMot(2).Left());
  // A wrong letter is refused, so the box stays empty, and the hint names the letter expected.
  tapeMot(e.txtEMRép, filtre, "a");
  EXPECT_EQ(e.lblEmInfo.Caption(), "C'est un < e > qu'il faut écrire.");
  EXPECT_EQ(e.txtEMRép.Text(), "");
  tapeMot(e.txtEMRép, filtre, "E");
  ASSERT_FALSE(titles().isEmpty());
  EXPECT_EQ(titles().last(), "Ecris en minuscules");
  EXPECT_EQ(texts().last(), "Attention, tu es en mode MAJUSCULES.");
  // The capital E brings a warning but no error: the count still stands at 1, from the "a".
  EXPECT_EQ(e.NbErreursFaites, 1);
  tapeMot(e.txtEMRép, filtre, "e");
  EXPECT_EQ(e.txtEMRép.Text(), "e");
  EXPECT_EQ(e.lblEMMot(2).Caption(), "e");
  // "x" is the second error, still within the two allowed, and "t" completes the word.
  tapeMot(e.txtEMRép, filtre, "xt");
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(module().CoupsRéussis, 1) << "two errors are allowed";
  EXPECT_EQ(e.NbErreursFaites, 0);
  EXPECT_TRUE(nouveauNombre(e));
  EXPECT_TRUE(e.txtEMRép.Visible());
  posEt();
  // x, y and z are three errors against the two allowed, so the completed word counts a play and
  // no success.
  tapeMot(e.txtEMRép, filtre, "xyzet");
  EXPECT_EQ(module().CoupsJoués, 2);
  EXPECT_EQ(module().CoupsRéussis, 1) << "three errors are too many";
}

// The pupil types only the letters and the form puts in the separator when the next letter
// arrives. The number is one play, judged by its errors once its last letter is in.
TEST_F(EcritureLettresTest, WorkSixAddsTheHyphensAndBlanksWhileThePupilTypes) {
  EcritureLettres& e = travail(6, 3);
  EXPECT_EQ(e.lblETInfo2.Caption(), "  Au début, j'accepterai  4 erreurs par nombre.  ");
  auto filtre = [&e](int& k) { e.txtETRép_KeyPress(k); };
  pose(e, "quatre-vingt-dix-sept", "97");
  e.PrépareET();
  // The "v" brings the hyphen in front of it, so seven keys give eight characters.
  tapeMot(e.txtETRép, filtre, "quatrev");
  EXPECT_EQ(e.txtETRép.Text(), "quatre-v");
  tapeMot(e.txtETRép, filtre, "ingt-dix");   // the hyphen typed at its place is taken too
  EXPECT_EQ(e.txtETRép.Text(), "quatre-vingt-dix");
  tapeMot(e.txtETRép, filtre, " 1é");        // a blank where a letter is expected: nothing
  EXPECT_EQ(e.txtETRép.Text(), "quatre-vingt-dix");
  EXPECT_EQ(e.NbErreursFaites, 0);
  // The small s is accepted after an added hyphen; the capital only brings the warning and is not
  // an error.
  tapeMot(e.txtETRép, filtre, "sS");
  ASSERT_FALSE(texts().isEmpty());
  EXPECT_EQ(texts().last(), "Attention, tu es en mode MAJUSCULES.");
  EXPECT_EQ(e.NbErreursFaites, 0);
  EXPECT_EQ(e.txtETRép.Text(), "quatre-vingt-dix-s");
  tapeMot(e.txtETRép, filtre, "a");
  EXPECT_EQ(e.lblETInfo.Caption(), "C'est un < e > qu'il faut écrire.");
  tapeMot(e.txtETRép, filtre, "ept");
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_TRUE(nouveauNombre(e));
  EXPECT_EQ(e.txtETRép.Text(), "");

  pose(e, "soixante et onze", "71");
  e.PrépareET();
  // The blanks around "et" are added in the same way as hyphens, so these letters alone complete
  // the number.
  tapeMot(e.txtETRép, filtre, "soixanteetonze");
  EXPECT_EQ(module().CoupsJoués, 2);
  int code = 37;   // an arrow
  e.txtETRép_KeyDown(code);
  // A key code set to 0 is swallowed, so the arrow cannot move the caret away from the end, where
  // the next letter goes.
  EXPECT_EQ(code, 0);
}

// Five numbers written without error bring the allowance from 5 down to 4, and the message then
// says so.
TEST_F(EcritureLettresTest, WorkSixAllowsFewerErrorsAsThePupilSucceeds) {
  EcritureLettres& e = travail(6, 5);
  EXPECT_EQ(e.lblETInfo2.Caption(), "  Au début, j'accepterai  5 erreurs par nombre.  ");
  auto filtre = [&e](int& k) { e.txtETRép_KeyPress(k); };
  for (int i = 0; i < 5; ++i) {
    // The number is read again at each turn, since completing one draws the next. Its blanks and
    // hyphens are taken out because the form adds them.
    QString sans = e.tirage->NbreEnLettres;
    sans.remove(u' ').remove(u'-');
    tape(e.txtETRép, filtre, sans, false);
  }
  EXPECT_EQ(module().CoupsRéussis, 5);
  EXPECT_EQ(e.difficulté.NbErreursPermises, 4);
  EXPECT_EQ(e.lblETInfo2.Caption(), "  Maintenant, tu as encore droit à  4 erreurs.  ");
}

// The words come from a fixed grid, which has "cent" but is used for "cents" as well. So the
// agreement in s is not asked here, unlike in the work that puts words in order.
TEST_F(EcritureLettresTest, WorkSevenBuildsTheNumberFromTheGrid) {
  EcritureLettres& e = travail(7);
  // The label is found by its caption. A word that is not in the grid clicks nothing, and the
  // checks that follow would then fail.
  auto clique = [&e](const char* mot) {
    for (int i = 0; i < 26; ++i)
      if (e.lblTTMots(i).Caption() == QString::fromUtf8(mot))
        e.lblTTMots_Click(i);
  };
  pose(e, "deux-cents", "200");
  e.PrépareTT();
  clique("deux");
  EXPECT_EQ(e.lblTTNbreLet.Caption(), "deux-");
  // "cent" completes "deux-cents": the play and the success are counted and the line is cleared
  // for the next number.
  clique("cent");
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_EQ(e.lblTTNbreLet.Caption(), "");

  pose(e, "soixante et onze", "71");
  e.PrépareTT();
  clique("soixante");
  EXPECT_EQ(e.lblTTNbreLet.Caption(), "soixante ");
  clique("onze");   // wrong: the number is no success, whatever follows
  EXPECT_EQ(e.lblTTNbreLet.Caption(), "soixante ");
  clique("et");
  EXPECT_EQ(e.lblTTNbreLet.Caption(), "soixante et ");
  clique("onze");
  // The wrong "onze" was not a play by itself, but it spoiled the number: completing it adds a
  // play and leaves the successes at 1.
  EXPECT_EQ(module().CoupsJoués, 2);
  EXPECT_EQ(module().CoupsRéussis, 1);
  e.lblTTMots_MouseMove(3);
  e.lblTTMots_MouseMove(7);
  // Only the word under the mouse has a border, so moving to another one must take it off the
  // last.
  EXPECT_EQ(e.lblTTMots(3).BorderStyle(), 0);
  EXPECT_EQ(e.lblTTMots(7).BorderStyle(), 1);
}

// The found number stays on show for a moment while events still run, so a second click can enter
// the handler before the first has finished. It must be ignored, or the same number would count
// twice.
TEST_F(EcritureLettresTest, AClickWhileAFoundNumberIsShownCountsItOnce) {
  EcritureLettres& e = travail(4);
  pose(e, "soixante et onze", "71");
  rejoue({{2, 6}, {0, 4}});
  e.PrépareER();
  platform::Random::reset();
  // The pupil clicks the wrong word again while the right one is shown.
  QTimer::singleShot(0, [&e] { e.lblERMot_Click(2); });
  e.lblERMot_Click(2);
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(module().CoupsRéussis, 1);

  EcritureLettres& g = travail(7);
  pose(g, "dix", "10");
  g.PrépareTT();
  QTimer::singleShot(0, [&g] { g.lblTTMots_Click(10); });   // "dix" again, the number finished
  g.lblTTMots_Click(10);
  // Starting a work again also starts the score again, so this is one play and not two.
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(module().CoupsRéussis, 1);
}

TEST_F(EcritureLettresTest, TheStopBoxAsksBeforeLeavingForTheResults) {
  EcritureLettres& e = travail(1);
  // The handler looks at whether a question is being asked. Without that check a stray call would
  // close the exercise.
  e.lblCmdBoxOui_Click();   // no box asked yet: nothing
  EXPECT_TRUE(e.isLoaded());
  e.imaStop_Click();
  EXPECT_TRUE(e.boîte.visible());
  EXPECT_EQ(e.boîte.lblBox.Caption(), "\n\nEs-tu sûr(e) de vouloir arrêter?");
  EXPECT_EQ(e.boîte.fraBox.Caption(), "Arrêter?");
  EXPECT_EQ(e.boîte.lblCmdBoxOui.Caption(), "OUI");
  EXPECT_EQ(e.boîte.lblCmdBoxNon.Caption(), "NON");
  e.lblCmdBoxNon_Click();
  EXPECT_FALSE(e.boîte.visible());
  EXPECT_TRUE(e.isLoaded());
  e.imaStop_Click();
  e.lblCmdBoxOui_Click();
  EXPECT_FALSE(e.isLoaded());
  // Leaving by OUI goes to the results, while NON only closes the box and lets the work go on.
  EXPECT_EQ(module().FormeSuivante, kRésultats);
}

// The check needs a French dictionary on the machine, and is skipped where there is none rather
// than failed.
TEST_F(EcritureLettresTest, TheTextsWriteGoodFrench) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell fr_FR is not installed";
  EcritureLettres& e = choix();
  QStringList textes{introductionÉcriture(), informationTravail(0), informationTravail(1), texteRègle(),
                     e.Caption(), e.fraTsChoix.Caption()};
  for (int travail = 1; travail <= 7; ++travail) {
    // Selecting a work first lets the form set up the texts that depend on the choice before they
    // are read.
    e.chkChoixEx(travail - 1).setValue(true);
    textes << e.chkChoixEx(travail - 1).Caption();
  }
  for (platform::Label* l : {&e.lblInfoManque, &e.lblTRInfo, &e.lblOrInfo, &e.lblERInfo, &e.lblEmInfo, &e.lblETInfo,
                             &e.lblTTInfo, &e.lblEMInfo2, &e.lblETInfo2})
    textes << l->Caption();
  for (int16_t type : {1, 2, 3, 5, 6})
    for (int16_t permises : {0, 1, 3}) {
      // The messages are built from the difficulty alone, without a form. Allowances of 0, 1 and 3
      // go through none, one and several errors, and a case without a message adds an empty text.
      Difficulté d{type, 3, 0, permises};
      textes << d.adapte(1, 0).value_or(QString());
    }
  textes << "Attention, tu es en mode MAJUSCULES." << "Lis la règle d'accord de < cent >.";
  // The listed words are accepted as they stand: capitals written without accents, the program's
  // name, and examples that stress an ending with a capital S.
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, {"Daribolt", "Ecris", "Ecrire", "Ecriture", "Click",
                                                          "quatre-vingtS", "trois-centS", "millionS",
                                                          "milliardS", "dixneuf"}),
            QStringList{});
}

TEST_F(EcritureLettresTest, WithoutItsWordFileTheExerciseGoesBackToTheChoice) {
  // The fixture has put the file in the suite folder, and it must go before the form opens, since
  // it is looked for at loading.
  QFile::remove(path("NbEnLett.teb"));
  EcritureLettres& e = choix();
  EXPECT_EQ(titles(), QStringList{"FICHIER ABSENT"});
  EXPECT_FALSE(e.isLoaded());
  // With nothing played there are no results to show, so the program goes back to the choice of
  // exercise.
  EXPECT_EQ(module().FormeSuivante, kChoixExer);
}

} // namespace
} // namespace daribolt::test
