// Exercise 7's form: the choice of the kind, the item line, the judging
// and the score line, the table after a first error, the boxes after a
// second one, the animated explanation's last state, the stop, and a
// missing unit names' file.
#include "exercice_fixture.h"
#include "teba8.h"

namespace daribolt::test {
namespace {

using platform::QBColor;

// Drives the conversion exercise from the choice of a kind to the judged answer, the explanation
// or the stop. choisit loads the form and picks a line, pose then replaces the drawn item with a
// known one, and répond types an answer and validates it. That order matters, since pose reads the
// level that the choice has stored in module(). PremièreErreur decides what an error leads to: the
// first leaves the pupil on the item, the second opens the box. Counters and next screen are read
// from module().
class Teba8Test : public ExerciceTest<Teba8> {
protected:
  void SetUp() override {
    // The base set-up runs first, then the names' file is copied to the place path() gives. The
    // last test deletes this copy, so the suite's own file is untouched.
    ExerciceTest<Teba8>::SetUp();
    QFile::copy(QStringLiteral(SUITE_DIR "/ListUnit.teb"), path("ListUnit.teb"));
  }
  Teba8& choisit(int genre) {
    Teba8& t = exercice(0, "CONVERSIONS ...");
    t.lstChoixConv.setListIndex(genre - 1);   // a click on the line
    return t;
  }
  // départ and arrivée are ranks in the unit list of the chosen kind. In kind 4 (km, hm, dam, m,
  // dm, cm, mm), 1 is km, 4 is m and 6 is cm. Affichage must follow, or the form would still show
  // the item it drew itself.
  void pose(Teba8& t, int16_t départ, int16_t arrivée, const char* nombre) {
    t.item = conversion(module().Niveau, départ, arrivée, QString::fromUtf8(nombre));
    t.Affichage();
  }
  void répond(Teba8& t, const QString& texte) {
    // A first error leaves its text in the field, so the field is emptied before the next answer
    // is typed.
    t.txtRép.setText(QString());
    tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, texte);
  }
};

TEST_F(Teba8Test, TheChoiceListsTheEightKindsAndExplains) {
  Teba8& t = exercice(0, "CONVERSIONS ...");
  EXPECT_EQ(t.lstChoixConv.ListCount(), 8);
  EXPECT_EQ(t.lstChoixConv.List(0), "Longueur (m,dm,cm,mm)                   Facile");
  EXPECT_EQ(t.lstChoixConv.List(4), "Masse    (t,q,kg,hg,dag,g,dg,cg,mg)     Moyen");
  EXPECT_EQ(t.lstChoixConv.List(7), "Volume   (km3,hm3,dam3,m3,dm3,cm3,mm3)  Difficile");
  EXPECT_EQ(t.lblChoixConv.Caption(),
            "\nFaire une CONVERSION, c'est changer l'unité d'une mesure.\n\n"
            "Exemple : 5 cm à convertir en mm. Tu devras écrire 50, car dans 5 cm il y a 50 mm.\n\n"
            "Clique sur les unités de ton choix.");
  EXPECT_TRUE(t.fraChoixConv.Visible());
  EXPECT_FALSE(t.fraConv.Visible());
  // Keys choose nothing.
  int k = 40;
  // The handler takes the key code by reference and sets it to zero, which cancels the key.
  t.lstChoixConv.KeyDown(k, 0);
  EXPECT_EQ(k, 0);
}

TEST_F(Teba8Test, ARightAnswerCountsAndTheNextItemComes) {
  Teba8& t = choisit(4);
  EXPECT_EQ(module().Niveau, 4);
  EXPECT_EQ(module().TitreNiveau, "Longueur (km,hm,dam,m,dm,cm,mm)         Moyen");
  EXPECT_FALSE(t.fraChoixConv.Visible());
  EXPECT_TRUE(t.fraConv.Visible());
  EXPECT_FALSE(t.lblScore.Visible());
  pose(t, 1, 4, "8,1");
  // 8,1 km is 8100 m. The blank between the thousands, the point and the trailing zero must not
  // make the answer wrong.
  répond(t, "8 100.0");
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_TRUE(t.lblScore.Visible());
  EXPECT_EQ(t.lblScore.Caption(), "LEA  -  CONVERSIONS ... :  Unités de longueur   -  Moyen\n"
                                  " Coups réussis :  1 -  Coups joués :  1");
  EXPECT_FALSE(t.lblOui.Visible());
  EXPECT_TRUE(t.txtRép.Visible());
  // The field is already empty and the error mark cleared, because the next item is asked without
  // any further click.
  EXPECT_TRUE(t.txtRép.Text().isEmpty());
  EXPECT_EQ(t.PremièreErreur, 0);
}

TEST_F(Teba8Test, TheKeysOfTheAnswerBox) {
  Teba8& t = choisit(1);
  pose(t, 1, 4, "7");
  // The first character goes through unfiltered; then a point is a comma.
  tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, QStringLiteral("a7.5x "), false);
  EXPECT_EQ(t.txtRép.Text(), "a7,5 ");
  t.txtRép.setText(QString());
  // Enter on an empty field is not judged, so the number of plays stays at zero.
  int entrée = 13;
  t.txtRép_KeyPress(entrée);
  EXPECT_EQ(module().CoupsJoués, 0);
}

TEST_F(Teba8Test, AFirstErrorShowsTheTableASecondOneOffersTheExplanationOrTheAnswer) {
  Teba8& t = choisit(4);
  pose(t, 4, 6, "2,5");
  // 2,5 m is 250 cm, so 25 and 2500 are both wrong, by a factor of ten on either side.
  répond(t, "25");
  EXPECT_EQ(t.PremièreErreur, 1);
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_EQ(t.txtRép.Text(), "25");
  répond(t, "2500");
  EXPECT_TRUE(t.boîte.visible());
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Deuxième erreur");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nVeux-tu que je t'explique cette conversion en détail?");
  EXPECT_EQ(t.boîte.fraBox.BackColor(), QBColor(12));
  EXPECT_FALSE(t.txtRép.Enabled());
  EXPECT_EQ(module().CoupsJoués, 2);
  EXPECT_EQ(module().CoupsRéussis, 0);
  // Refusing the explanation keeps the box open with a new text and a single button; that button
  // then brings the next item.
  t.lblCmdBoxNon_Click();
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Je te fournis la réponse.");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\nLa réponse juste est : 2,5 m  =  250 cm .");
  EXPECT_EQ(t.boîte.lblCmdBoxOui.Caption(), "Suite");
  EXPECT_FALSE(t.boîte.lblCmdBoxNon.Visible());
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_TRUE(t.txtRép.Enabled());
  EXPECT_EQ(t.PremièreErreur, 0);
  // Both wrong answers were counted when typed; reading the solution adds no play.
  EXPECT_EQ(module().CoupsJoués, 2);
}

TEST_F(Teba8Test, TheExplanationEndsOnTheAnswerInGreen) {
  Teba8& t = choisit(4);
  pose(t, 6, 4, "5");
  répond(t, "5");
  répond(t, "500");
  // The checks follow directly, so the animation has to reach its last state before this call
  // returns.
  t.lblCmdBoxOui_Click();
  EXPECT_TRUE(t.fraRép.Visible());
  EXPECT_EQ(t.lblRép.Caption(), "La réponse est donc : 0,05m");
  EXPECT_FALSE(t.txtRép.Visible());
  EXPECT_TRUE(t.picStop.Enabled());
  // The digit 5 in the cm column; zeros in the dm and m columns, the last
  // with its comma on green; the target unit green.
  EXPECT_EQ(t.lblChif(0).Caption(), "5");
  // A label's place comes from the rank of its column: cm is rank 6, so 6 * 1000 - 300 = 5700. The
  // added zeros stand further left, at 4700 for dm and 3700 for m.
  EXPECT_EQ(t.lblChif(0).Left(), 6 * 1000 - 300);
  EXPECT_EQ(t.lblChif(0).Top(), 1200);
  EXPECT_EQ(t.lblChif(3).Caption(), "m");
  EXPECT_EQ(t.lblChif(3).BackColor(), QBColor(10));
  EXPECT_EQ(t.lblChif(6).Caption(), "0");
  EXPECT_EQ(t.lblChif(6).Left(), 5 * 1000 - 300);
  EXPECT_EQ(t.lblChif(7).Caption(), "0,");
  EXPECT_EQ(t.lblChif(7).Left(), 4 * 1000 - 300);
  EXPECT_EQ(t.lblChif(7).BackColor(), QBColor(10));
  EXPECT_TRUE(t.lblChifDbl(0).Visible());

  t.imaBouton_Click();
  EXPECT_FALSE(t.fraRép.Visible());
  // Every digit label has to be hidden again, or the previous explanation would show through on
  // the next item.
  for (int i = 0; i <= 20; ++i)
    EXPECT_FALSE(t.lblChif(i).Visible()) << i;
  EXPECT_TRUE(t.txtRép.Visible());
  EXPECT_TRUE(t.txtRép.Enabled());
}

TEST_F(Teba8Test, WithNoZeroToAddTheFirstDigitTakesTheCommaAndTurnsGreen) {
  Teba8& t = choisit(4);
  // 125 cm fills the m, dm and cm columns with 1, 2 and 5. The 1 already stands in the target
  // column, so it carries the comma itself and the answer is 1,25.
  pose(t, 6, 4, "125");
  répond(t, "125");
  répond(t, "12,5");
  t.lblCmdBoxOui_Click();
  EXPECT_EQ(t.lblChif(0).Caption(), "1,");
  EXPECT_EQ(t.lblChif(0).Left(), 4 * 1000 - 300);
  EXPECT_EQ(t.lblChif(0).BackColor(), QBColor(10));
  EXPECT_EQ(t.lblChif(2).Caption(), "5");
  EXPECT_EQ(t.lblRép.Caption(), "La réponse est donc : 1,25m");
}

TEST_F(Teba8Test, TheStopBoxOnTheChoiceScreen) {
  Teba8& t = exercice(0, "CONVERSIONS ...");
  t.picStop_Click();
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Arrêter?");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nEs-tu sûr(e) de vouloir arrêter?");
  EXPECT_FALSE(t.picStop.Enabled());
  t.lblCmdBoxNon_Click();
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_TRUE(t.fraChoixConv.Visible());
  EXPECT_TRUE(t.picStop.Enabled());
  // A line clicked while the stop box is open starts with the stop usable.
  t.picStop_Click();
  // Choosing a line closes the pending box, as the refusal does, and makes the stop button usable
  // again.
  t.lstChoixConv.setListIndex(0);
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_TRUE(t.picStop.Enabled());
  t.picStop_Click();
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
  EXPECT_EQ(module().CoupsJoués, 0);
}

TEST_F(Teba8Test, AMissingNamesFileSaysSoAndGoesBackToTheChoice) {
  // Deleted before choisit loads the form, so that the form meets the missing file when the kind
  // is chosen.
  QFile::remove(path("ListUnit.teb"));
  Teba8& t = choisit(2);
  EXPECT_EQ(titles(), QStringList{"FICHIER ABSENT"});
  EXPECT_EQ(texts(), QStringList{"Le fichier des noms d'unités (ListUnit.teb) est absent ou incomplet.\n\n"
                                 "Cet exercice ne peut pas fonctionner : choisis-en un autre."});
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kChoixExer);
}

} // namespace
} // namespace daribolt::test
