// Exercise 8's form: the explanation and the choice of the work, the
// answer steps of levels 3 and 4 with the wrong operation, the number that
// needs no conversion and the graded help, the digit placement of levels 1
// and 2, the score's two limits, the box's buttons.
#include "convetop.h"
#include "exercice_fixture.h"

namespace daribolt::test {
namespace {

using platform::QBColor;

// The cases drive the form as a pupil would, by clicks and keys, then read its labels, its own box
// `boîte` and the score kept in the module. An item built from a known template and known digits
// replaces the drawn one, so that the expected texts and counts can be worked out by hand.
class ConvEtOpTest : public ExerciceTest<ConvEtOp> {
protected:
  // The work chosen and confirmed, then the item of the template and digits.
  ConvEtOp& travail(int niveau, int16_t numéro, int16_t grandeur, const char* symbole, std::vector<int> chiffres,
                    int unités = 0) {
    ConvEtOp& t = exercice(0, "Conversions et opérations (ex : 1,50 m + 80 cm)");
    t.picSuite_Click();
    t.optChoixU(unités).setValue(true);
    t.optChoixU.Click(unités);
    // Levels count from 1 and the option buttons from 0, hence the subtraction.
    t.optChoixNiveau(niveau - 1).setValue(true);
    t.optChoixNiveau.Click(niveau - 1);
    t.lblCmdChoixOk_Click();
    // Confirming the choice starts the work on an item of the form's own, so the known item has to
    // come after it. MiseEnPlaceNiveau then lays the level out again for the new item.
    pose(t, numéro, grandeur, symbole, std::move(chiffres));
    t.MiseEnPlaceNiveau();
    return t;
  }
  void pose(ConvEtOp& t, int16_t numéro, int16_t grandeur, const char* symbole, std::vector<int> chiffres) {
    t.item = remplitModèle(*modèleOpération(numéro), grandeur, QString::fromLatin1(symbole), chiffres);
    t.AffTableaux();
    // The step and the two texts still belong to the replaced item. At level 1 the layout that
    // follows fills the texts again, with "3,75" and "42" for instance.
    t.EtapePlace = 0;
    t.TexteNombre1.clear();
    t.TexteNombre2.clear();
  }
  void répond(ConvEtOp& t, platform::TextBox& boîte, const char* texte) {
    // The box is emptied first, so that a second answer in the same box is not added to the end of
    // the one before.
    boîte.setText(QString());
    tape(boîte, [&t, &boîte](int& k) { t.réponse_KeyPress(boîte, k); }, QString::fromUtf8(texte));
  }
};

// No option is touched between the explanation and the confirmation, so the title read afterwards
// shows the defaults: additions, lengths in metres, level 1.
TEST_F(ConvEtOpTest, TheChoiceUntouchedGivesAdditionsOfLengthsAtLevelOne) {
  ConvEtOp& t = exercice(0, "Conversions et opérations (ex : 1,50 m + 80 cm)");
  EXPECT_TRUE(t.fraExplic.Visible());
  EXPECT_TRUE(t.lblExplic.Caption().startsWith("\n\n> J'ai ramassé 2,6 kg de noix un jour puis 800 g le lendemain."));
  t.picSuite_Click();
  EXPECT_FALSE(t.fraExplic.Visible());
  EXPECT_TRUE(t.fraChoixNiv.Visible());
  EXPECT_EQ(t.optChoixNiveau(2).Caption(), "Niveau 3 : conversion puis calcul de tête");
  EXPECT_FALSE(t.lblCmAide(5).Enabled());
  t.lblCmdChoixOk_Click();
  EXPECT_EQ(t.lblTypTrav.Caption(), "Additions seules  -  Unités de longueur  -  Niveau 1");
  EXPECT_EQ(t.SymboleUnité, "m");
  EXPECT_EQ(module().Niveau, 1);
  EXPECT_EQ(module().TitreNiveau, "1");
  EXPECT_TRUE(t.fraTrav.Visible());
  EXPECT_TRUE(t.picAide.Visible());
  EXPECT_TRUE(t.lblCmAide(2).Enabled());
  EXPECT_FALSE(t.lblCmAide(5).Enabled());
  t.picAide_Click();
  EXPECT_TRUE(t.lblAide.Caption().startsWith("\nJe te conseille de commencer au niveau 1"));
  t.lblCmAide_Click(5);   // not at this level
  EXPECT_TRUE(t.lblAide.Caption().startsWith("\nJe te conseille"));
  // Entry 0 closes the help and empties its text.
  t.lblCmAide_Click(0);
  EXPECT_FALSE(t.fraAide.Visible());
  EXPECT_TRUE(t.lblAide.Caption().isEmpty());
}

// 3,75 m is 375 cm, so the sum is 375 + 42 = 417. Successive wrong answers bring stronger help:
// first the table, then a remark on the comma, then the answer itself.
TEST_F(ConvEtOpTest, LevelFourTheResultWithItsGradedHelp) {
  ConvEtOp& t = travail(4, 7, 0, "m", {3, 7, 5, 4, 2});   // 3,75 m + 42 cm = 417 cm
  EXPECT_EQ(t.lblQ.Caption(), "3,75 m + 42 cm");
  EXPECT_EQ(t.lblNomU.Caption(), "en cm");
  EXPECT_TRUE(t.fraEcrireRép.Visible());
  // 375 - 42 = 333 is recognised as the wrong operation. It gets a box of its own and costs no
  // play.
  répond(t, t.txtEcrireRép, "333");   // the difference
  EXPECT_EQ(t.boîte.fraBox.Caption(), "ERREUR D'OPERATION");
  EXPECT_EQ(module().CoupsJoués, 0);
  t.lblCmdBoxOui_Click();
  répond(t, t.txtEcrireRép, "41,7");
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(t.lblCommRép.Caption(), "Erreur. Utilise le tableau et redonne ta réponse.");
  EXPECT_TRUE(t.fraVoirOp.Visible());
  EXPECT_EQ(t.lblN3(4).Caption(), "4");
  EXPECT_EQ(t.lblU(6).BackColor(), QBColor(12));
  // Enter again without a new key judges nothing.
  int entrée = 13;
  t.réponse_KeyPress(t.txtEcrireRép, entrée);
  EXPECT_EQ(module().CoupsJoués, 1);
  répond(t, t.txtEcrireRép, "41,7");
  EXPECT_EQ(t.lblCommRép.Caption(), "Il ne faut pas de virgule.");
  répond(t, t.txtEcrireRép, "418");
  EXPECT_EQ(t.lblCommRép.Caption(), "La réponse est 417. Ecris-la.");
  // An answer that is no number is not judged.
  répond(t, t.txtEcrireRép, ",");
  EXPECT_EQ(module().CoupsJoués, 3);
  répond(t, t.txtEcrireRép, "417");
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_EQ(t.lblCommRép.Caption(), "Exact");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "EXACT");
  // The four plays are 41,7 twice, 418 and 417. The difference, the bare ENTER and the lone comma
  // are not among them.
  EXPECT_EQ(t.lblScore.Caption(), " Coups réussis :  1 -  Coups joués :  4");
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_FALSE(t.fraVoirOp.Visible());
  EXPECT_TRUE(t.txtEcrireRép.Text().isEmpty());
  // The error count starts again with the next item, and the graded help with it.
  EXPECT_EQ(t.NbErreurs, 0);
}

// Two answers are judged one after the other, the conversion and then the sum, and each one is a
// play.
TEST_F(ConvEtOpTest, LevelThreeTheConversionThenTheResult) {
  ConvEtOp& t = travail(3, 7, 0, "m", {3, 7, 5, 4, 2});
  EXPECT_EQ(t.lblConv.Caption(), "Ecris la conversion nécessaire et presse ENTREE.");
  // 42 is already in centimetres, so it is the wrong number to convert: the pupil is told so and
  // no play is counted.
  répond(t, t.txtConv, "42");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "MAUVAIS CHOIX");
  EXPECT_EQ(module().CoupsJoués, 0);
  t.lblCmdBoxOui_Click();
  répond(t, t.txtConv, "37,5");
  EXPECT_TRUE(t.fraVoirConv.Visible());
  EXPECT_EQ(t.lblN1Conv(4).Caption(), "3");
  répond(t, t.txtConv, "375");
  EXPECT_FALSE(t.fraVoirConv.Visible());
  EXPECT_TRUE(t.txtConvRép.Visible());
  // The accepted conversion is locked while the result is awaited, and opens again with the next
  // item.
  EXPECT_TRUE(t.txtConv.Locked());
  EXPECT_EQ(t.lblConvRép.Caption(), "Maintenant, écris le résultat de l'opération et presse ENTREE.");
  répond(t, t.txtConvRép, "417");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "EXACT");
  // 37,5 is the failed play; 375 and 417 are the two successes.
  EXPECT_EQ(module().CoupsJoués, 3);
  EXPECT_EQ(module().CoupsRéussis, 2);
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.txtConvRép.Visible());
  EXPECT_FALSE(t.txtConv.Locked());
}

// The work goes through EtapePlace: 0 to find the units digit of the first number, 1 to place it,
// 2 for the second number, and 4 once both are placed and the result is awaited. A click that does
// not suit the step gets a message and leaves the step as it is.
TEST_F(ConvEtOpTest, LevelOneTheNumbersPlacedByClicksThenTheResult) {
  ConvEtOp& t = travail(1, 7, 2, "g", {3, 7, 5, 4, 2}, 2);   // 3,75 g + 42 cg
  EXPECT_EQ(t.TexteNombre1, "3,75");
  EXPECT_EQ(t.TexteNombre2, "42");
  EXPECT_EQ(t.lblConsigneChiU.Caption(), "Voici le premier nombre. Clique sur son chiffre de l'unité.");
  // "3,75" takes one label for each character, comma included, so labels 0 to 3 show and label 4
  // does not.
  EXPECT_TRUE(t.lblChiU(3).Visible());
  EXPECT_FALSE(t.lblChiU(4).Visible());
  EXPECT_EQ(t.lblN1EcriChi(4).BackColor(), QBColor(15));
  EXPECT_EQ(t.lblN1EcriChi(7).BackColor(), platform::RGB(192, 192, 192));
  // The comma is no digit, so clicking it draws a warning without counting a play.
  t.lblChiU_Click(1);   // the comma
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Attention");
  EXPECT_EQ(module().CoupsJoués, 0);
  t.lblCmdBoxOui_Click();
  t.lblN1EcriChi_Click(4);   // the row before its digit is found
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Ligne déjà remplie");
  t.lblCmdBoxOui_Click();
  t.lblChiU_Click(2);
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Erreur de chiffre");
  EXPECT_EQ(module().CoupsJoués, 1);
  t.lblCmdBoxOui_Click();
  t.lblChiU_Click(0);
  EXPECT_EQ(t.EtapePlace, 1);
  EXPECT_EQ(t.lblConsigneChiU.Caption(), "Place ce 3 dans la bonne case à  gauche.");
  t.lblN1EcriChi_Click(5);
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nLe chiffre de l'unité n'est pas dans cette case.\n\nL'unité est : g.");
  t.lblCmdBoxOui_Click();
  // Placing the units digit fills the rest of the row: 3 goes in cell 4, the grams, and 5 follows
  // in cell 6, the centigrams.
  t.lblN1EcriChi_Click(4);
  EXPECT_EQ(t.lblN1EcriChi(4).Caption(), "3");
  EXPECT_EQ(t.lblN1EcriChi(6).Caption(), "5");
  EXPECT_EQ(t.EtapePlace, 2);
  EXPECT_EQ(t.lblConsigneChiU.Caption(), "Voici le deuxième nombre. Clique sur son chiffre de l'unité.");
  EXPECT_FALSE(t.lblChiU(2).Visible());
  // Label 1 is now the 2 of 42. The unit is the centigram, so it belongs in cell 6, and the 4
  // lands in cell 5.
  t.lblChiU_Click(1);
  t.lblN2EcriChi_Click(6);
  EXPECT_EQ(t.lblN2EcriChi(5).Caption(), "4");
  EXPECT_EQ(t.EtapePlace, 4);
  EXPECT_TRUE(t.txtPlaceChi.Visible());
  // Six plays: the wrong digit 7 and the wrong cell 5 fail, while the two right digits and the two
  // right cells succeed.
  EXPECT_EQ(module().CoupsJoués, 6);
  EXPECT_EQ(module().CoupsRéussis, 4);
  t.lblChiU_Click(0);
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Réponse attendue");
  t.lblCmdBoxOui_Click();
  répond(t, t.txtPlaceChi, "417");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "EXACT");
  EXPECT_EQ(t.lblN1EcriChi(4).BackColor(), QBColor(7));
  // The next item starts from the design colours, its own cells white.
  platform::Random::setSequence({0.5f});
  t.lblCmdBoxOui_Click();
  EXPECT_EQ(t.EtapePlace, 0);
  EXPECT_FALSE(t.txtPlaceChi.Visible());
  const ModèleOpération& m = *t.item.modèle;
  for (int c = 0; c < 8; ++c)
    EXPECT_EQ(t.lblN1EcriChi(c).BackColor(),
              c >= m.BlancDébutN1 && c <= m.BlancFinN1 ? QBColor(15) : platform::RGB(192, 192, 192))
        << c;
}

// The limit needs both more than twenty plays and a rate under 0.3. The first answer makes 5
// successes of 21 plays, about 0.24, and the work stops.
TEST_F(ConvEtOpTest, TheScoreStopsTheWorkBelowThirtyPercentPastTwentyPlays) {
  ConvEtOp& t = travail(4, 7, 0, "m", {3, 7, 5, 4, 2});
  module().CoupsJoués = 20;
  module().CoupsRéussis = 5;
  répond(t, t.txtEcrireRép, "1");
  EXPECT_EQ(titles(), QStringList{"TROP D'ERREURS"});
  EXPECT_FALSE(t.fraTrav.Visible());
  EXPECT_EQ(t.ArrêtTropDErreurs, 1);
  // The stop hid the work frame, so it is shown again by hand before the second limit is tried.
  t.fraTrav.setVisible(true);
  module().CoupsJoués = 29;
  module().CoupsRéussis = 9;
  t.NbErreurs = 0;
  répond(t, t.txtEcrireRép, "2");
  EXPECT_EQ(titles().size(), 1);   // 9 of 30 is no less than 0.3
  EXPECT_TRUE(t.fraTrav.Visible());
  // From the fifth wrong answer on a step, message 17.
  module().CoupsJoués = module().CoupsRéussis = 100;
  // "2" was the first error since the count was cleared, so these three make four, and "6" below
  // is the fifth.
  for (const char* faux : {"3", "4", "5"})
    répond(t, t.txtEcrireRép, faux);
  EXPECT_FALSE(t.boîte.visible());
  répond(t, t.txtEcrireRép, "6");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "ATTENTION");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nNe presse pas la touche ENTREE pour rien!");
}

// The handler must leave at once when counting the play has stopped the work; otherwise its own
// error box would open over a form that is already hidden.
TEST_F(ConvEtOpTest, AClickThatStopsTheWorkForTooManyErrorsGoesNoFurther) {
  ConvEtOp& t = travail(1, 7, 2, "g", {3, 7, 5, 4, 2}, 2);
  module().CoupsJoués = 20;
  module().CoupsRéussis = 5;
  t.lblChiU_Click(2);   // a wrong digit, the 21st play
  EXPECT_EQ(titles(), QStringList{"TROP D'ERREURS"});
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_FALSE(t.fraTrav.Visible());
  EXPECT_EQ(t.EtapePlace, 0);
  // The stop button still answers after the work has been stopped, which leaves the pupil a way
  // out.
  t.picStop_Click();
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Arrêter");
}

// The same two box buttons serve for the messages and for this question, so what OUI does depends
// on the box being shown: here it unloads the form and sends the program to the results.
TEST_F(ConvEtOpTest, TheStopQuestion) {
  ConvEtOp& t = travail(4, 7, 0, "m", {3, 7, 5, 4, 2});
  t.picStop_Click();
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Arrêter");
  EXPECT_TRUE(t.boîte.lblCmdBoxNon.Visible());
  // The bottom of the box has to rest exactly on the marker label lblBorneBas.
  EXPECT_EQ(t.boîte.fraBox.Top() + t.boîte.fraBox.Height(), t.boîte.lblBorneBas.Top());
  t.lblCmdBoxNon_Click();
  EXPECT_FALSE(t.boîte.visible());
  t.picStop_Click();
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
}

} // namespace
} // namespace daribolt::test
