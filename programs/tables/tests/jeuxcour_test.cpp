// Stage I: the court-games menu, the division games and the end of a game.
#include "tables_fixture.h"

#include "platform/keys.h"
#include "platform/surface.h"

#include <QTimer>

namespace tables::test {
namespace {

// Drives the court games through their handlers: `stageI` opens the menu with a chosen progress
// letter, `commence` picks a game and starts it, and `joue` answers the questions it reads from
// the form. The letter also tells how far the pupil has come: G is game 3, K game 7 and S game 15,
// and a game can be chosen only up to that rank. The order is fixed, since there is no question to
// read before `commence`.
class JeuxCourTest : public TablesTest {
protected:
  void SetUp() override {
    TablesTest::SetUp();
    installePlanche(QStringLiteral("imaIvrosaZozodu.ivr"));
  }

  Zozodu& stageI(QChar lettre) {
    Zozodu& z = cours(QString(8, u'D') + lettre + A(11));
    z.lblEtapes_Click(8);
    return z;
  }
  // Answers the game's ten questions from the keypad; `faux` answers the
  // question of that rank wrong first.
  static void joue(Zozodu& z, int faux = -1) {
    for (int q = 0; q < 10; ++q) {
      // The caption is read again at each turn, because a right answer has already brought the
      // next question: "18 = 6 x " gives 18 / 6, key 3.
      const QStringList l = z.lblDiv.Caption().split(u' ', Qt::SkipEmptyParts);
      const int réponse = l[0].toInt() / l[2].toInt();
      if (q == faux) {
        // One too high, except for 9, where adding one would leave the digit keys. The helper
        // stops here because the error restarts the game, and the remaining ranks would no longer
        // match.
        z.txtRépDiv_KeyDown(platform::vbKeyNumpad0 + (réponse == 9 ? 8 : réponse + 1));
        return;
      }
      z.txtRépDiv_KeyDown(platform::vbKeyNumpad0 + réponse);
    }
  }
  static void commence(Zozodu& z, int jeu) {
    z.lblQuelJeu_Click(jeu);
    z.imaSuiteDiv_Click();
  }
};

TEST_F(JeuxCourTest, TheMenuOpensTheGamesUpToTheOneReached) {
  Zozodu& z = stageI(u'G');
  EXPECT_TRUE(z.fraQuelJeu.Visible());
  for (int j = 0; j < 16; ++j)
    EXPECT_EQ(z.lblQuelJeu(j).Enabled(), j <= 3) << j;
  EXPECT_EQ(z.lblQuelJeu(8).Caption(), "Divisons dans l'urgence - 1");
  // The sixteen games stand in two columns of eight, so game 8 begins the second one, level with
  // game 0.
  EXPECT_EQ(z.lblQuelJeu(8).Top(), z.lblQuelJeu(0).Top());
  EXPECT_GT(z.lblQuelJeu(8).Left(), z.lblQuelJeu(0).Left() + z.lblQuelJeu(0).Width());
  EXPECT_FALSE(z.lblQuelJeu(16).Visible());
}

TEST_F(JeuxCourTest, TheGameReachedPassedOpensTheNext) {
  Zozodu& z = stageI(u'K');   // game 7 reached
  commence(z, 7);
  EXPECT_EQ(z.fraDiv.Caption(), "Divisons tranquillement");
  EXPECT_EQ(z.lblDiv.Caption(), "18 = 6 x ");
  joue(z);
  EXPECT_EQ(texts(), QStringList{"Tu vas pouvoir faire le jeu suivant."});
  // Winning the game reached moves the letter on by one, K to L, and the file is written at once.
  EXPECT_EQ(read("résultats/CM1/LEA.res"), section(QString(8, u'D') + "L" + A(11)));
  EXPECT_TRUE(z.fraDuBas.Visible());
  EXPECT_FALSE(z.fraDiv.Visible());
}

TEST_F(JeuxCourTest, AWrongKeyRestartsTheGameFromItsFirstQuestion) {
  Zozodu& z = stageI(u'K');
  commence(z, 7);
  joue(z, 4);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Hélas! Il faut que tu recommences!\n\nMais la prochaine fois sera la bonne.")});
  EXPECT_EQ(titles(), QStringList{""});
  EXPECT_EQ(z.lblDiv.Caption(), "18 = 6 x ");
  // Keys that are not digits are ignored: neither one counts as a wrong answer, so there is still
  // just the one message.
  z.txtRépDiv_KeyDown('A');
  z.txtRépDiv_KeyDown(platform::vbKeyReturn);
  EXPECT_EQ(texts().size(), 1u);
}

TEST_F(JeuxCourTest, TheTimedGameShortensTheBarAndRestartsWhenItRunsOut) {
  Zozodu& z = stageI(u'S');
  commence(z, 8);
  EXPECT_EQ(z.fraDiv.Caption(), "Divisons dans l'urgence");
  const double pleine = z.lblMinuterie.Width();
  for (int q = 0; q < 3; ++q) {
    const QStringList l = z.lblDiv.Caption().split(u' ', Qt::SkipEmptyParts);
    // These are the digits of the main keyboard, where `joue` uses the keypad; the game takes
    // both.
    z.txtRépDiv_KeyDown('0' + l[0].toInt() / l[2].toInt());
  }
  EXPECT_EQ(z.lblMinuterie.Width(), pleine * 3 / 4);
  // The timer is fired by hand, so no real time passes. The loop ends at the message, or as soon
  // as the timer has nothing left to fire, which keeps a failure from hanging the test.
  while (texts().isEmpty() && z.minuterie.fire()) {
  }
  EXPECT_EQ(texts(), QStringList{"Trop tard. Il faut que tu recommences."});
  EXPECT_EQ(z.lblDiv.Caption(), "35 = 5 x ");
}

// Each right answer shows the card of its product, the figure cut from the
// card sheet, for the pause; then the next question comes without it.
TEST_F(JeuxCourTest, ARightAnswerShowsTheCardOfTheProductDuringThePause) {
  Zozodu& z = stageI(u'K');
  commence(z, 7);
  const QImage planche = platform::LoadPicture(path("imaIvrosaZozodu.ivr"));
  // What is seen during the pause is copied here, since the card is hidden again by the time the
  // key handler returns.
  struct Vu {
    bool montrée = false;
    double largeur = 0, hauteur = 0;
    QColor milieu, coin;
  };
  const auto répondsEtRegarde = [&](int touche) {
    Vu vu;
    // Queued before the key is sent, the look at the card runs when the handler's pause lets
    // events through. Placed after the call, it would come too late.
    QTimer::singleShot(0, [&] {
      vu = {z.picDiv.Visible(), z.picDiv.Width(), z.picDiv.Height(), z.picDiv.Point(1455, 2115),
            z.picDiv.Point(0, 0)};
    });
    z.txtRépDiv_KeyDown(platform::vbKeyNumpad0 + touche);
    return vu;
  };
  const Vu dixHuit = répondsEtRegarde(3);   // 18 = 6 x 3: the figure of 18 at 779, 0
  EXPECT_TRUE(dixHuit.montrée);
  EXPECT_EQ(dixHuit.largeur, 2925);
  EXPECT_EQ(dixHuit.hauteur, 4245);
  // The form counts 15 units to a pixel: the point 1455, 2115 is pixel 97, 141 of the card, to
  // which the figure's place on the sheet is added.
  EXPECT_EQ(dixHuit.milieu, planche.pixelColor(779 + 97, 141));
  EXPECT_EQ(dixHuit.coin, planche.pixelColor(779, 0));
  EXPECT_FALSE(z.picDiv.Visible());
  EXPECT_EQ(z.lblDiv.Caption(), "40 = 5 x ");
  // These answer questions two to five, to reach 16 = 4 x 4, whose card has another shape.
  for (int touche : {8, 3, 9, 6})
    répondsEtRegarde(touche);
  const Vu seize = répondsEtRegarde(4);     // 16 = 4 x 4: a square card, at 389, 1704
  EXPECT_EQ(seize.largeur, 3330);
  EXPECT_EQ(seize.hauteur, 3330);
  EXPECT_EQ(seize.milieu, planche.pixelColor(389 + 97, 1704 + 141));
  // The card stands in the frame beside the question, covering nothing.
  EXPECT_GE(z.picDiv.Left(), z.txtRépDiv.Left() + z.txtRépDiv.Width());
  EXPECT_LE(z.picDiv.Left() + z.picDiv.Width(), z.shaScDiv.Left());
  EXPECT_LE(z.picDiv.Top() + z.picDiv.Height(), z.fraDiv.Height());
}

TEST_F(JeuxCourTest, WithoutTheCardSheetTheDivisionGamesStayClosed) {
  // SetUp has put the sheet in place, so it is removed before the stage opens. The menu still
  // comes up, and only the click on a division game is refused.
  QFile::remove(path("imaIvrosaZozodu.ivr"));
  Zozodu& z = stageI(u'K');
  z.lblQuelJeu_Click(7);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8(
                         "Les cartes des nombres sont introuvables : ce jeu ne peut pas s'ouvrir.")});
  EXPECT_TRUE(z.fraQuelJeu.Visible());
  EXPECT_FALSE(z.fraDiv.Visible());
}

} // namespace
} // namespace tables::test
