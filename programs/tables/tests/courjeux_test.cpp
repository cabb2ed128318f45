// The court games other than the divisions, played on the fake clock: the
// pupil's keys and clicks arrive during the pauses of a running series, as
// they would on a real screen.
#include "tables_fixture.h"
#include "calcul.h"
#include "pilotechute.h"

#include "formaudit.h"

#include "platform/screen.h"

#include "platform/keys.h"

#include <QTimer>

#include <functional>
#include <numeric>
#include <set>

namespace tables::test {
namespace {

// Each test starts with the card sheet already installed, and a game is entered through `jeu`,
// which builds the pupil's result letters, then opens the stage and the game by calling the same
// click handlers the menu uses.
class CourJeuxTest : public TablesTest {
protected:
  void SetUp() override {
    TablesTest::SetUp();
    installePlanche(QStringLiteral("imaIvrosaZozodu.ivr"));
  }

  // Stage I with game `jeu` reached, the game clicked in the menu.
  Zozodu& jeu(int jeu) {
    Zozodu& z = cours(QString(8, u'D') + QChar(char16_t(u'E' + jeu - 1)) + A(11));
    // Indexes start at 0, so 8 is the ninth stage; it has to be opened before a game can be picked
    // from its menu.
    z.lblEtapes_Click(8);
    z.lblQuelJeu_Click(jeu);
    return z;
  }
  QChar lettre9() const { return lettreLEA(9); }
};

// ---- the falling numbers ------------------------------------------------------------

TEST_F(CourJeuxTest, FallingNumbersLandOnTheirOperationsAndTheGameEndsFlawless) {
  Zozodu& z = jeu(2);
  ASSERT_TRUE(z.fraChuteN.Visible());
  EXPECT_EQ(z.lblCible(0).Caption(), " 9 x 5 ");
  EXPECT_EQ(z.lblCible(7).Caption(), " 7 x 3 ");
  EXPECT_FALSE(z.lblCible(8).Visible());
  EXPECT_EQ(z.lblInfoChuteN.Caption(), QString::fromUtf8("\nTouches à utiliser pour bien viser :\n\nFlèche gauche\n\n"
                                                         "Flèche droite\n\nBarre d'espacement"));
  // The second member lists the numbers to be missed on purpose; empty means every number is
  // steered to its operation.
  Pilote p{z, {}};
  // The pilot has to be in place before the arrow is clicked, because that click plays the whole
  // series before it returns. The callback run during the pauses is the only chance to press keys.
  pendantLesPauses([&] { p.opère(); });
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(titles(), QStringList{"CHUTE DES NOMBRES"});
  EXPECT_EQ(texts()[0], QString::fromUtf8("Des nombres vont apparaître 1 par 1.\n\nTu les guideras avec les flèches "
                                          "gauche/droite de façon à les faire tomber\nsur l'opération qui leur "
                                          "correspond."));
  EXPECT_EQ(z.lblCompteurChuteN.Caption(), " 10 /  10");
  EXPECT_EQ(z.lblInfoChuteN.Caption(), QString::fromUtf8("\nVoilà qui est parfait.\n\n"));
  EXPECT_TRUE(z.imaSuiteChuteN.Visible());
  EXPECT_TRUE(z.imaretour.Enabled());
  // The flawless series does not close the game by itself: a second click on the arrow gives the
  // verdict, moves the letter from 'F' to 'G' and brings the menu back.
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(texts().back(), "Tu vas pouvoir faire le jeu suivant.");
  EXPECT_EQ(lettre9(), u'G');
  EXPECT_FALSE(z.fraChuteN.Visible());
  EXPECT_TRUE(z.fraDuBas.Visible());
}

// The arrow clicked again while the numbers fall starts no second series.
TEST_F(CourJeuxTest, AClickDuringTheSeriesStartsNoSecondOne) {
  Zozodu& z = jeu(2);
  Pilote p{z, {}};
  int pauses = 0;
  pendantLesPauses([&] {
    // Fires exactly once, from inside the first click's own pauses, so the handler is entered
    // again while its series is still running. A second series would show the instructions again,
    // hence the check for a single message.
    if (++pauses == 5)
      z.imaSuiteChuteN_Click();
    p.opère();
  });
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(texts().size(), 1u);
  EXPECT_EQ(z.lblCompteurChuteN.Caption(), " 10 /  10");
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(texts().back(), "Tu vas pouvoir faire le jeu suivant.");
}

TEST_F(CourJeuxTest, AWrongLandingRisesAndTheCourtSeriesIsReplayedUntilFlawless) {
  Zozodu& z = jeu(11);
  // Three misses among the 15 numbers of this game leave 12 on the counter and take the series
  // past the limit of 2 errors. The callback holds `p` by reference, so emptying `ratés` later
  // changes the next series without installing it again.
  Pilote p{z, {0, 3, 5}};
  pendantLesPauses([&] { p.opère(); });
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(z.lblCompteurChuteN.Caption(), " 12 /  15");
  EXPECT_EQ(z.lblInfoChuteN.Caption(),
            "\nPlus de 2 erreurs, c'est beaucoup.\n\nRevoyons cette chute de nombres.");
  // Replayed at once from the first column: this time without a miss.
  p.ratés.clear();
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(z.lblInfoChuteN.Caption(), QString::fromUtf8("\nVoilà qui est parfait.\n\n"));
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(texts().back(), "Tu vas pouvoir faire le jeu suivant.");
  EXPECT_EQ(lettre9(), u'P');
}

TEST_F(CourJeuxTest, TheArrowKeysStopAtTheEndColumnsAndAreSwallowedOnlyDuringTheGame) {
  Zozodu& z = jeu(2);
  const double départ = z.lblLet.Left();
  // The handler takes the key by reference and sets it to 0 when it swallows it, which is why the
  // variable is loaded again before each press.
  int touche = platform::vbKeyLeft;
  z.Form_KeyDown(touche, 0);
  EXPECT_EQ(touche, 0);
  EXPECT_EQ(z.lblLet.Left(), départ);
  // There are eight columns, so only seven moves to the right are possible from the first one. The
  // last two of the nine presses must leave the number where it is.
  for (int i = 0; i < 9; ++i) {
    touche = platform::vbKeyRight;
    z.Form_KeyDown(touche, 0);
  }
  EXPECT_EQ(z.lblLet.Left(), départ + 7 * z.lblLet.Width());
  // A key with no use in the game is swallowed as well, as long as the frame is visible.
  touche = 'A';
  z.Form_KeyDown(touche, 0);
  EXPECT_EQ(touche, 0);
  // Once the frame is gone, the keys pass: the division games get theirs.
  z.fraChuteN.setVisible(false);
  touche = platform::vbKeyNumpad0 + 3;
  z.Form_KeyDown(touche, 0);
  EXPECT_EQ(touche, platform::vbKeyNumpad0 + 3);
}

TEST_F(CourJeuxTest, AGameWithoutCardsOpensWithoutTheCardSheet) {
  // Undoes the installation made by SetUp, before the form is opened. The ordering must then open
  // normally and without any message.
  QFile::remove(path("imaIvrosaZozodu.ivr"));
  Zozodu& z = jeu(4);
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_TRUE(z.fraClass.Visible());
}

// ---- the right cell ---------------------------------------------------------------------

TEST_F(CourJeuxTest, TheRightCellGameCountsWrongCellsButNotBlackOnes) {
  Zozodu& z = jeu(3);
  z.imaSuiteBonCase_Click();
  EXPECT_EQ(z.lblCLar(0).Caption(), " 3");
  EXPECT_EQ(z.lblCHau(4).Caption(), " 9");
  EXPECT_EQ(z.lblCGrille(13).BackColor(), platform::QBColor(0));
  // The grid is numbered row by row with 7 columns and 5 rows, from 0 to 34, so cell 35 is the
  // first one left over. A cell is 7 x row + column: row 2, column 4 gives 18.
  EXPECT_TRUE(z.lblCGrille(34).Visible());
  EXPECT_FALSE(z.lblCGrille(35).Visible());
  EXPECT_TRUE(z.picGrille(0).Visible());
  EXPECT_FALSE(z.imaSuiteBonCase.Visible());
  // 49 first: 7 x 7, row 2, column 4.
  z.lblCGrille_Click(13);
  // Cells 17 and 19 are the neighbours of the right cell 18 on the same row. Cell 19 is clicked
  // twice before the second picture is expected.
  z.lblCGrille_Click(17);
  EXPECT_FALSE(z.picGrille(1).Visible());
  z.lblCGrille_Click(19);
  z.lblCGrille_Click(19);
  EXPECT_TRUE(z.picGrille(1).Visible());
  z.lblCGrille_Click(18);
  EXPECT_EQ(z.lblCGrille(18).Caption(), "49");
  EXPECT_EQ(z.lblCGrille(18).BackColor(), platform::QBColor(3));
  EXPECT_TRUE(z.imaOuiGrille.Visible());
  // Once the number is placed the other cells are disabled until the arrow asks for the next one.
  EXPECT_FALSE(z.lblCGrille(27).Enabled());
  // The right cells of the eight numbers that follow 49. With the one asked for after this loop
  // the game has ten numbers, and no message may appear before the last is placed.
  for (int cellule : {27, 11, 2, 22, 26, 31, 10, 34}) {
    z.imaSuiteBonCase_Click();
    z.lblCGrille_Click(cellule);
  }
  EXPECT_TRUE(texts().isEmpty());
  z.imaSuiteBonCase_Click();
  z.lblCGrille_Click(18);   // already filled: an error
  z.lblCGrille_Click(15);
  EXPECT_EQ(texts(), QStringList{"Tu n'as pas réussi ce jeu.\n\nJe te conseille de le refaire."});
  // The errors made on the way mean the game is not passed, so the letter stays at the 'G' that
  // `jeu(3)` started from.
  EXPECT_EQ(lettre9(), u'G');
  EXPECT_FALSE(z.fraBonCase.Visible());
  EXPECT_FALSE(z.lblCGrille(18).Visible());
}

TEST_F(CourJeuxTest, TheLastRightCellGameFlawlessOpensTheDivisionsForThePros) {
  Zozodu& z = jeu(15);
  z.imaSuiteBonCase_Click();
  EXPECT_FALSE(z.lblCGrille(25).Visible());   // a 5 x 5 grid
  for (int cellule : {16, 23, 5, 17, 2, 14, 21, 15, 19, 13}) {
    z.lblCGrille_Click(cellule);
    // The tenth cell ends the game on its own, so no arrow click may follow it.
    if (cellule != 13)
      z.imaSuiteBonCase_Click();
  }
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8(
                         "Tu as fini tous les jeux.\n\nTu vas passer à la dernière partie, celle réservée aux "
                         "professionnels.")});
  // After the last game the letter does not go on from 'S' to the next one but becomes 'D', the
  // letter carried by the eight stages before it.
  EXPECT_EQ(lettre9(), u'D');
  EXPECT_FALSE(z.fraBonCase.Visible());
}

// ---- the orderings --------------------------------------------------------------------------

// Clicks the operations by ascending products; `faux` wrong clicks first on
// the largest one.
void ordonne(Zozodu& z, int nb, int faux = 0) {
  std::vector<int> ordre(nb);
  std::iota(ordre.begin(), ordre.end(), 0);
  // The captions are all read before the first click, and operations with equal products keep
  // their index order, so the sequence of clicks is the same at each run.
  std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
    return produit(z.lblClassO(a).Caption()) < produit(z.lblClassO(b).Caption());
  });
  // The largest product cannot be the smallest one left while the others are still waiting, so
  // each of these clicks is an error.
  for (int i = 0; i < faux; ++i)
    z.lblClassO_Click(ordre.back());
  for (int i : ordre)
    z.lblClassO_Click(i);
}

TEST_F(CourJeuxTest, AnOrderingWithOneErrorIsRedoneThenPassed) {
  Zozodu& z = jeu(4);
  ASSERT_TRUE(z.fraClass.Visible());
  EXPECT_EQ(z.fraClass.Caption(), "Classement des nombres par ordre croissant");
  EXPECT_EQ(z.lblClass.Caption(), "Pour commencer, clique à gauche sur le plus petit nombre.");
  EXPECT_EQ(z.lblClassO(0).Caption(), "4 x 7");
  EXPECT_LT(z.lblClassO(1).Top(), z.lblClassO(0).Top());   // the column grows upwards
  // Operation 0 is worth 28 while a 20 is still in the column, so this is the one error of the
  // first ordering. It shows the product beside the operation and leaves it in place.
  z.lblClassO_Click(0);
  EXPECT_EQ(z.lblClassFaux.Caption(), "= 28");
  EXPECT_EQ(z.lblClassFaux.Top(), z.lblClassO(0).Top());
  z.lblClassO_Click(5);   // 20, the smallest
  EXPECT_FALSE(z.lblClassFaux.Visible());
  EXPECT_EQ(z.lblClassO(5).Left(), z.lblClassD(0).Left());
  EXPECT_EQ(z.lblClassO(5).Top(), z.lblClassD(0).Top());
  EXPECT_EQ(z.lblClass.Caption(), "Clique sur le plus petit nombre parmi ceux qui restent.");
  // The six operations left after number 5, in ascending order; the last one brings the verdict.
  for (int i : {6, 1, 2, 3, 0, 4})
    z.lblClassO_Click(i);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8(
                         "1 ou 2 erreurs. Ce n'est pas grave.\n\nMaintenant, tu vas faire un sans faute, j'en suis "
                         "sûr.")});
  // The ordering is laid out afresh: the placed operations are back in the left column and the
  // right one is empty, so `ordonne` can start from nothing.
  EXPECT_EQ(z.lblClassO(5).Left(), z.lblClassO(0).Left());
  EXPECT_TRUE(z.lblClassD(0).Visible());
  EXPECT_EQ(z.lblClassD(0).Caption(), "");
  ordonne(z, 7);
  EXPECT_EQ(texts().back(), "Parfait.");
  EXPECT_EQ(z.lblClass.Caption(), "Parfait");
  ASSERT_TRUE(z.imaSuiteClass.Visible());
  z.imaSuiteClass_Click();
  EXPECT_EQ(texts().back(), "Tu vas pouvoir faire le jeu suivant.");
  EXPECT_EQ(lettre9(), u'I');
}

TEST_F(CourJeuxTest, ACourtOrderingWithThreeErrorsEndsAtOnceAsFailed) {
  Zozodu& z = jeu(12);
  // All fifteen clicks, three wrong and twelve right, produce one message. Unlike the ordering of
  // seven, this one is not laid out again, and the letter stays at 'P'.
  ordonne(z, 12, 3);
  EXPECT_EQ(texts(), QStringList{"Tu n'as pas réussi ce jeu.\n\nJe te conseille de le refaire."});
  EXPECT_FALSE(z.fraClass.Visible());
  EXPECT_EQ(lettre9(), u'P');
}

// ---- which family ---------------------------------------------------------------------------

TEST_F(CourJeuxTest, HowManyOperationsShowsTheHelpOnAWrongLineAndEndsAtTheEighth) {
  Zozodu& z = jeu(1);
  EXPECT_EQ(z.fraFam.Caption(), QString::fromUtf8("Trouver combien d'opérations correspondent au nombre affiché."));
  const std::vector<int> nombres{18, 35, 25, 40, 24, 64, 56, 36};
  for (std::size_t k = 0; k < nombres.size(); ++k) {
    z.ImaSuiteFam_Click();
    EXPECT_TRUE(z.picFam(0).Visible());
    EXPECT_FALSE(z.picFam(1).Visible());
    EXPECT_FALSE(z.ImaSuiteFam.Visible());
    if (k == 2) {
      z.lstFam.setListIndex(3);
      z.lstFam_Click();
      EXPECT_TRUE(z.picFam(1).Visible());
      EXPECT_FALSE(z.ImaSuiteFam.Visible());
    }
    z.lstFam.setListIndex(nbOpérations(nombres[k]) - 1);
    z.lstFam_Click();
    // The eighth answer closes the frame, so the state between two questions is checked for the
    // first seven only.
    if (k + 1 < nombres.size()) {
      EXPECT_EQ(z.lblFam.Caption(), QString::number(nbOpérations(nombres[k])));
      EXPECT_TRUE(z.ImaSuiteFam.Visible());
      EXPECT_FALSE(z.lstFam.Enabled());
    }
  }
  // The single wrong line, given on the third number, is enough to fail the game.
  EXPECT_EQ(texts(), QStringList{"Tu n'as pas réussi ce jeu.\n\nJe te conseille de le refaire."});
  EXPECT_FALSE(z.fraFam.Visible());
}

TEST_F(CourJeuxTest, WhichFamilyPlayedRightOpensTheNextGame) {
  // `jeu(0)` would put 'D' in ninth place, the letter of a finished stage. This pupil has to start
  // from 'B' for the move to 'E' to show.
  Zozodu& z = cours(QString(8, u'D') + "B" + A(11));
  z.lblEtapes_Click(8);
  z.lblQuelJeu_Click(0);
  EXPECT_EQ(z.fraFam.Caption(), QString::fromUtf8("Associer un nombre à une ligne de la liste."));
  for (int ligne : {5, 1, 4, 3, 2, 2, 3, 0}) {
    z.ImaSuiteFam_Click();
    z.lstFam.setListIndex(ligne);
    z.lstFam_Click();
  }
  EXPECT_EQ(z.lstFam.List(2), "Les gardes du 5");
  EXPECT_EQ(texts(), QStringList{"Tu vas pouvoir faire le jeu suivant."});
  EXPECT_EQ(lettre9(), u'E');
}

// ---- the crossing ---------------------------------------------------------------------------

TEST_F(CourJeuxTest, TheCrossingBringsTheMissedOperationsBackUntilAPassWithoutMiss) {
  Zozodu& z = jeu(9);
  // The first click only lays the operations out; the crossing itself runs inside the second
  // click, further down, once the callback is installed.
  z.imaSuiteTrav_Click();
  EXPECT_EQ(z.fraTrav.Caption(),
            "Ecris la réponse avant que l'opération ait traversé l'écran. Valide avec ENTREE.");
  EXPECT_EQ(z.lblTrav(0).Caption(), "6 x 5");
  EXPECT_EQ(z.lblTrav(14).Caption(), "8 x 8");
  EXPECT_EQ(z.lblTrav(1).BackColor(), platform::QBColor(11));
  EXPECT_EQ(z.lineTrav.X1(), 6345);
  EXPECT_EQ(z.lineTrav.Y2(), 2985);
  // Misses: the operations that wait unanswered at the end of their crossing.
  std::set<QString> laissées;
  int secondePasse = -1;   // the operations laid out for the second pass
  std::vector<double> pasVus;
  double dernier = -1;
  QString enRoute;
  pendantLesPauses([&] {
    // The first message separates the two passes. At the first pause after it the operations still
    // visible are counted once, and -1 marks that the count has not been made yet.
    if (secondePasse < 0 && !texts().isEmpty()) {
      secondePasse = 0;
      for (int i = 0; i < 16; ++i)
        secondePasse += z.lblTrav(i).Visible();
    }
    for (int i = 0; i < 16; ++i) {
      platform::Label& t = z.lblTrav(i);
      // Operations at 240 or less are still waiting in the starting pile; those close to the
      // arrow, excluded next, have finished crossing.
      if (!t.Visible() || t.Left() <= 240)
        continue;
      if (t.Left() >= z.imaSuiteTrav.Left() - 200)
        continue;
      // A new operation starts from the left again, so the previous position is forgotten;
      // otherwise a step would be measured between two different operations.
      if (t.Caption() != enRoute) {
        enRoute = t.Caption();
        dernier = -1;
      }
      if (dernier >= 0 && t.Left() > dernier)
        pasVus.push_back(t.Left() - dernier);
      dernier = t.Left();
      // The first two operations of the first pass cross unanswered.
      if (texts().isEmpty() && (laissées.count(t.Caption()) || laissées.size() < 2)) {
        laissées.insert(t.Caption());
        continue;
      }
      // An empty box means this operation has no answer yet, and waiting until 1000 lets some
      // steps be measured before it is answered.
      if (z.txtTrav.Text().isEmpty() && t.Left() > 1000) {
        // A zero followed by the last digit of the product: "00" for 6 x 5, "04" for 8 x 8.
        z.txtTrav.setText("0" + QString::number(produit(t.Caption()) % 10));
        int k = platform::vbKeyReturn;
        z.txtTrav_KeyPress(k);   // a wrong product changes nothing
        z.txtTrav.setText(QString::number(produit(t.Caption())));
        // The key is passed by reference and may come back as 0, so Enter is loaded again for the
        // second answer.
        k = platform::vbKeyReturn;
        z.txtTrav_KeyPress(k);
      }
    }
  });
  z.imaSuiteTrav_Click();
  EXPECT_FALSE(z.imaSuiteTrav.Visible());
  EXPECT_EQ(texts(), (QStringList{QString::fromUtf8(
                                      "Les opérations qui ont traversé l'écran vont le traverser à nouveau."),
                                  "Tu vas pouvoir faire le jeu suivant."}));
  EXPECT_EQ(lettre9(), u'N');
  EXPECT_FALSE(z.fraTrav.Visible());
  EXPECT_EQ(secondePasse, 2);
  ASSERT_FALSE(pasVus.empty());
  // The crossing gets faster: the first step measured is 50 and the longest 106.
  EXPECT_EQ(pasVus.front(), 50);
  EXPECT_EQ(*std::max_element(pasVus.begin(), pasVus.end()), 50 + 4 * 14);
}

TEST_F(CourJeuxTest, TheCrossingBoxTakesDigitsBackspaceAndEnterOnly) {
  Zozodu& z = jeu(14);
  for (auto [touche, passe] : std::initializer_list<std::pair<int, bool>>{
           {'4', true}, {'0', true}, {platform::vbKeyBack, true}, {'a', false}, {' ', false}, {'-', false}}) {
    // A copy goes to the handler, which sets it to 0 to refuse a key; the original is kept for the
    // failure message.
    int k = touche;
    z.txtTrav_KeyPress(k);
    EXPECT_EQ(k != 0, passe) << touche;
  }
}

TEST_F(CourJeuxTest, LeavingTheFormStopsARunningCrossing) {
  Zozodu& z = jeu(9);
  z.imaSuiteTrav_Click();
  int pauses = 0;
  pendantLesPauses([&] {
    // Leaves once, from inside the running crossing. The second arrow click must then return
    // without a verdict or a new pass, and the letter stays at the 'M' of game 9.
    if (++pauses == 30)
      z.imaretour_Click();
  });
  z.imaSuiteTrav_Click();
  EXPECT_FALSE(z.isLoaded());
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(lettre9(), u'M');
}

// The frames of the court games, shown on a class's screen, cut no text
// and hide no control.
TEST_F(CourJeuxTest, TheGamesFramesPassTheFormAudit) {
  for (auto [largeur, hauteur] : {std::pair{15360, 11520}, std::pair{19200, 15360}}) {
    for (int j : {0, 3, 9, 11}) {
      // At 15 twips a pixel the two sizes are 1024 x 768 and 1280 x 1024. The size is set before
      // the form is opened, and both are undone at the end of each round so that the next starts
      // afresh.
      platform::Screen::set(largeur, hauteur, 15);
      Zozodu& z = jeu(j);
      z.Show();
      std::vector<testing_support::AuditException> exceptions;
      if (j == 0)
        z.ImaSuiteFam_Click();
      else if (j == 3)
        z.imaSuiteBonCase_Click();
      else if (j == 9) {
        z.imaSuiteTrav_Click();
        exceptions = {{"lblTrav", "the operations waiting to cross lie in a pile, each over the one before"}};
      }
      EXPECT_EQ(testing_support::auditFormStrictly(z, exceptions), testing_support::AuditFindings{}) << j << " " << largeur;
      if (j == 0) {
        // A wrong family shows the number's figure beside its card.
        z.lstFam.setListIndex(0);   // "Le roi", not 12's family
        // Here choosing the line is enough to bring up the picture, without a separate call to the
        // click handler.
        ASSERT_TRUE(z.picFam(1).Visible());
        EXPECT_EQ(testing_support::auditFormStrictly(z), testing_support::AuditFindings{}) << largeur;
      }
      z.Unload();
      platform::Screen::reset();
    }
  }
}

} // namespace
} // namespace tables::test
