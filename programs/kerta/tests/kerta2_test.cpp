// The choice of a series and an exercise, its confirmation box, and the
// program's wait.
#include "kerta2.h"
#include "kerta_fixture.h"

#include "platform/clock.h"
#include "platform/screen.h"

#include <QFontMetrics>
#include <QListWidget>

namespace kerta::test {
namespace {

// Holds the form in a pointer so that a test can close it, change the files or the screen, and
// open it again.
class Kerta2Test : public KertaTest {
protected:
  // Runs the opening steps by hand in the order load, show, activate. The reference is good until
  // the next call or reset. On a second call the new form is built before the old one is
  // destroyed.
  Kerta2& ouvre() {
    forme_ = std::make_unique<Kerta2>();
    forme_->Load();
    forme_->Show();
    forme_->Form_Activate();
    return *forme_;
  }
  void TearDown() override {
    // The form goes first, while what the fixture set up is still there.
    forme_.reset();
    KertaTest::TearDown();
  }
  std::unique_ptr<Kerta2> forme_;
};

// Every title shows whole in its column, however many series there are,
// on the classes' screens.
TEST_F(Kerta2Test, LongTitlesShowWholeInTheirColumn) {
  for (const int séries : {27, 40}) {
    // Sizes are in twips, at 15 to the pixel: 640 by 480, 1024 by 768 and 1280 by 1024 pixels.
    for (const auto& [largeur, hauteur] : {std::pair{9600, 7200}, {15360, 11520}, {19200, 15360}}) {
      platform::Screen::set(largeur, hauteur, 15);
      // The catalogue opens with the number of series, then gives three lines for each: short
      // name, title and a number. With 27 series that makes 1 + 3 * 27 = 82 lines, and the first
      // line must agree with the loop.
      QByteArray c = " " + QByteArray::number(séries) + " \r\n";
      for (int i = 1; i <= séries; ++i)
        c += "S" + QByteArray::number(i) + "\r\nComprendre des phrases sur les animaux " + QByteArray::number(i) +
             "\r\n 3 \r\n";
      write("catalog.krt", c);
      Kerta2& k = ouvre();
      // findChild looks among the descendants and not at the widget itself, hence the second
      // attempt when the control is the list.
      auto* liste = k.lstTh.widget()->findChild<QListWidget*>();
      if (!liste)
        liste = qobject_cast<QListWidget*>(k.lstTh.widget());
      ASSERT_TRUE(liste);
      const QFontMetrics lettres(liste->font());
      for (int i = 0; i < liste->count(); ++i) {
        const QRect place = liste->visualItemRect(liste->item(i));
        // The first check catches a title cut by its own cell; the two after it catch an entry
        // that could be reached just by scrolling.
        EXPECT_GE(place.width(), lettres.horizontalAdvance(liste->item(i)->text()))
            << séries << " series, " << largeur << " twips, entry " << i;
        EXPECT_LE(place.right(), liste->viewport()->width()) << séries << " series, entry " << i;
        EXPECT_LE(place.bottom(), liste->viewport()->height()) << séries << " series, entry " << i;
      }
    }
  }
}

TEST_F(Kerta2Test, ListsTheSeriesAndTheExercisesOfTheirType) {
  Kerta2& k = ouvre();
  EXPECT_EQ(k.lblChoixTh.Caption(),
            QString::fromUtf8("\n Clique sur la série que tu veux faire.\n (txt) veut dire que la série est une petite histoire."));
  EXPECT_EQ(k.lstTh.ListCount(), 3);
  EXPECT_EQ(k.lstTh.List(0), "  Les chats");
  EXPECT_EQ(k.lstTh.List(1), "  La pomme  (txt)");
  // The list is as high as its entries: three rows of 240 twips, 720 in all.
  EXPECT_EQ(k.lstTh.Height(), 3 * 240);
  EXPECT_EQ(k.lstTh.Columns(), 1);

  k.lstTh.setListIndex(1);
  EXPECT_TRUE(k.fraChoixEx.Visible());
  EXPECT_EQ(k.lstEx.ListCount(), 5);
  // Going from five exercises to seven shows that the list is emptied before it is filled again;
  // otherwise it would hold twelve.
  k.lstTh.setListIndex(0);
  EXPECT_EQ(k.lstEx.ListCount(), 7);
  EXPECT_EQ(module().NomCourt, "CHATS");

  // The keyboard never moves a choice.
  int touche = 40;
  k.lstTh.KeyDown(touche, 0);
  EXPECT_EQ(touche, 0);
}

TEST_F(Kerta2Test, TheBoxConfirmsTheChoiceAndCancelGoesBackToTheSeries) {
  Kerta2& k = ouvre();
  k.lstTh.setListIndex(0);
  k.lstEx.setListIndex(0);
  ASSERT_TRUE(k.fraBox.Visible());
  EXPECT_EQ(k.lblBox.Caption(), QString::fromUtf8("\n\nThème : Les chats                Exercice : Reconstitution de phrases"));
  EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Ta sélection"));
  // Exercise numbers start at 1 and list positions at 0: position 0 gives 1, and position 3 below
  // gives 4.
  EXPECT_EQ(module().NoExercice, 1);
  k.lblCmdBoxNon_Click();
  EXPECT_FALSE(k.fraBox.Visible());
  EXPECT_FALSE(k.fraChoixEx.Visible());

  // Every exercise the series' type offers can be chosen.
  k.lstTh.setListIndex(1);
  k.lstTh.setListIndex(0);
  k.lstEx.setListIndex(3);
  EXPECT_TRUE(k.fraBox.Visible());
  EXPECT_EQ(module().NoExercice, 4);
  k.lblCmdBoxNon_Click();
  // Passing through the other series makes the choice of series 0 a real change, whatever the
  // cancel left selected.
  k.lstTh.setListIndex(1);
  k.lstTh.setListIndex(0);

  k.lstEx.setListIndex(0);
  modals();
  k.lblCmdBoxOui_Click();
  // The answer is handed on through the module: the series is loaded there and the next form is
  // named by number, while this form is closed.
  EXPECT_EQ(module().série.NbPhrases, 2);
  EXPECT_FALSE(k.isLoaded());
  EXPECT_EQ(module().FeuilleSuivante, 2);
}

TEST_F(Kerta2Test, AMissingSeriesOrCatalogueSaysSoAndOpensNothing) {
  // The catalogue still lists the series, so its absence comes to light when the choice is
  // confirmed and the file is read.
  QFile::remove(path("CHATS.krt"));
  Kerta2& k = ouvre();
  k.lstTh.setListIndex(0);
  k.lstEx.setListIndex(0);
  k.lblCmdBoxOui_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Ce thème est absent."));
  EXPECT_EQ(boxes().last().title, "ERREUR DE FICHIER");
  EXPECT_FALSE(common::écranNommé());

  forme_.reset();
  QFile::remove(path("catalog.krt"));
  // The form unloads itself while opening, but forme_ still owns it, so the reference can be
  // questioned.
  Kerta2& sans = ouvre();
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Le fichier catalog.krt est absent ou abîmé : KERTA ne peut pas continuer."));
  EXPECT_FALSE(sans.isLoaded());
}

// Needs no form, so it runs on the plain fixture.
TEST_F(KertaTest, TheWaitEndsAtOnceOnFinAttenteAndFollowsItsDelay) {
  // The clock moves half a second at each read.
  module().FinAttente = 1;
  const float avant = platform::Clock::Timer();
  // The flag is set before the wait begins. Sixty seconds would take about 120 reads of the clock;
  // under 5 seconds means fewer than ten. The wait puts the flag back to 0, without which the next
  // one would end at once too.
  attente(60);
  EXPECT_LT(platform::Clock::Timer() - avant, 5);
  EXPECT_EQ(module().FinAttente, 0);
  const float début = platform::Clock::Timer();
  attente(2);
  // Reading the clock in a check moves it as well, so the upper bound leaves room above the 2
  // seconds asked.
  EXPECT_LT(platform::Clock::Timer() - début, 4);
  EXPECT_GE(platform::Clock::Timer() - début, 2);
}

} // namespace
} // namespace kerta::test
