// The drill on 60 to 99: its table and draws, right and wrong clicks, the
// check with its gains and losses, the end of a series checked once, the
// performance, and the stop that hands the counters to the results.
#include "daribolt_fixture.h"
#include "kw6099.h"
#include "spelling.h"

namespace daribolt::test {
namespace {

TEST(KW6099Table, ThirtySixRowsSpelledAsTheyAreWritten) {
  const QStringList l = lignesKW6099();
  ASSERT_EQ(l.size(), 36);
  EXPECT_EQ(l.first(), "14&quatorze");
  EXPECT_EQ(l.at(14), "71&soixante et onze");
  EXPECT_EQ(l.at(21), "80&quatre-vingts");
  EXPECT_EQ(l.last(), "98&quatre-vingt-dix-huit");
  for (const QString& ligne : l)
    EXPECT_EQ(ligne.at(2), u'&') << ligne.toStdString();
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French dictionary";
  QStringList mots;
  for (const QString& ligne : l)
    mots << ligne.mid(3);
  EXPECT_EQ(testing_support::misspeltFrenchWords(mots), QStringList{});
}

TEST(KW6099Table, ADrawRoundsToTheNearestRowAndAHalfToTheEvenOne) {
  EXPECT_EQ(rangTiré(0, 6), 0);
  EXPECT_EQ(rangTiré(0.09f, 6), 0);
  EXPECT_EQ(rangTiré(0.1f, 6), 0);   // 0.5: the even row
  EXPECT_EQ(rangTiré(0.3f, 6), 2);   // 1.5: the even row
  EXPECT_EQ(rangTiré(0.95f, 6), 5);
  EXPECT_EQ(rangTiré(0.999f, 36), 35);
}

class KW6099Test : public DariboltTest {
protected:
  KW6099& forme() {
    démarre(record());
    forme_ = std::make_unique<KW6099>();
    forme_->Show();
    return *forme_;
  }
  // The series given: rows of the table, and the digit.
  void série(KW6099& k, const QStringList& lignes, int chiffre) {
    k.Listeproposee.Clear();
    k.chiffresProposés.clear();
    for (const QString& l : lignes) {
      k.Listeproposee.AddItem(l.mid(3));
      k.chiffresProposés.push_back(l.left(2));
    }
    k.ChiffreCherché = int16_t(chiffre);
    k.ErreurSérie = 0;
  }
  // Choosing the row by code clicks it, as a click does.
  void clique(KW6099& k, int ligne) {
    k.Listeproposee.setListIndex(-1);
    k.Listeproposee.setListIndex(ligne);
  }
  void TearDown() override {
    forme_.reset();
    DariboltTest::TearDown();
  }
  std::unique_ptr<KW6099> forme_;
};

TEST_F(KW6099Test, ASeriesOfSixteenDistinctNumbersAndADigit) {
  KW6099& k = forme();
  ASSERT_EQ(k.Listeproposee.ListCount(), 16);
  QStringList vus;
  for (int i = 0; i < 16; ++i) {
    EXPECT_FALSE(vus.contains(k.Listeproposee.List(i)));
    vus << k.Listeproposee.List(i);
  }
  EXPECT_TRUE(QStringList({"4", "6", "7", "8", "9"}).contains(QString::number(k.ChiffreCherché)));
  EXPECT_EQ(k.Enonce.Caption(), "Clique sur les nombres qui s'écrivent avec le chiffre " +
                                    QString::number(k.ChiffreCherché) + ".");
  EXPECT_FALSE(k.LblJustes.Visible());
}

TEST_F(KW6099Test, RightAndWrongClicks) {
  KW6099& k = forme();
  série(k, {"16&seize", "70&soixante-dix", "56&cinquante-six", "61&soixante et un"}, 6);
  clique(k, 0);
  EXPECT_EQ(k.Gains, 1);
  EXPECT_EQ(k.Listechoisie.List(0), "seize");
  EXPECT_EQ(k.Listeproposee.List(0), "");
  clique(k, 0);   // a blank row: nothing
  EXPECT_EQ(k.Gains, 1);
  EXPECT_EQ(k.Pertes, 0);
  clique(k, 1);
  EXPECT_EQ(k.lblInfo.Caption(), "\nNon, \nsoixante-dix s'écrit 70.");
  EXPECT_TRUE(k.lblInfo.Visible());
  EXPECT_EQ(k.Pertes, 1);
  EXPECT_EQ(k.ErreurSérie, 1);
  clique(k, 1);   // it stays: another loss
  EXPECT_EQ(k.Pertes, 2);
  EXPECT_EQ(k.lblPourCent.Caption(), "  Performance  \n 33 %");
  EXPECT_EQ(k.LblJustes.Caption(), "  Gains  \n 1");
  EXPECT_EQ(k.lblFaux.Caption(), "  Pertes  \n 2");
  EXPECT_GE(k.lblFaux.Left(), k.LblJustes.Left() + k.LblJustes.Width() + 300 - 1);
  // "soixante et un" is named with its blanks; with 4, 80 is a wrong click.
  série(k, {"61&soixante et un", "80&quatre-vingts", "74&soixante-quatorze"}, 4);
  clique(k, 0);
  EXPECT_EQ(k.lblInfo.Caption(), "\nNon, \nsoixante et un s'écrit 61.");
  clique(k, 1);
  EXPECT_EQ(k.lblInfo.Caption(), "\nNon, \nquatre-vingts s'écrit 80.");
  clique(k, 2);
  EXPECT_EQ(k.Gains, 2);
}

TEST_F(KW6099Test, TheCheckCountsEachForgottenNumberAndASeriesEndsOnce) {
  KW6099& k = forme();
  série(k, {"96&quatre-vingt-seize", "14&quatorze", "69&soixante-neuf", "85&quatre-vingt-cinq"}, 9);
  k.lblCmdVérif_Click();
  EXPECT_EQ(k.Pertes, 2);
  EXPECT_EQ(k.lblInfo.Caption(), "\nTu as oublié \nsoixante-neuf.");
  EXPECT_EQ(k.NbSéries, 0);
  k.lblCmdVérif_Click();   // still forgotten: two more
  EXPECT_EQ(k.Pertes, 4);
  clique(k, 0);
  clique(k, 2);
  k.lblCmdVérif_Click();
  EXPECT_EQ(k.NbSéries, 1);
  EXPECT_EQ(k.Gains, 2);   // no bonus: there were errors
  EXPECT_EQ(k.lblInfo.Caption(), "\nNombre de séries\nfaites :  1\nClique ICI pour\n en faire une autre.");
  EXPECT_EQ(k.SérieFinie, 1);
  // Checked again, the series ended counts nothing more.
  k.lblCmdVérif_Click();
  EXPECT_EQ(k.NbSéries, 1);
  EXPECT_EQ(k.Gains, 2);
  k.lblInfo_Click();
  EXPECT_EQ(k.SérieFinie, 0);
  EXPECT_FALSE(k.lblInfo.Visible());
  EXPECT_EQ(k.Listeproposee.ListCount(), 16);
  k.lblInfo_Click();   // only after a series
  EXPECT_EQ(k.SérieFinie, 0);
}

TEST_F(KW6099Test, AFaultlessSeriesEarnsTheBonus) {
  KW6099& k = forme();
  série(k, {"14&quatorze", "16&seize"}, 9);   // nothing holds a 9
  k.lblCmdVérif_Click();
  EXPECT_EQ(k.Gains, 1);
  EXPECT_EQ(k.NbSéries, 1);
  EXPECT_EQ(k.lblNSéries.Caption(), "  Nombre de séries  \nfaites :  1");
  k.lblInfo_Click();
  série(k, {"14&quatorze", "16&seize"}, 4);
  clique(k, 0);
  clique(k, 1);
  EXPECT_EQ(k.Performance, 66);   // two gains, one loss: the whole part
}

TEST_F(KW6099Test, StoppingUnderFiveSeriesWarnsAndHandsTheCountersOn) {
  KW6099& k = forme();
  série(k, {"16&seize", "70&soixante-dix"}, 6);
  clique(k, 0);
  clique(k, 1);
  boxes().answer(platform::vbNo);
  k.imaStop_Click();
  EXPECT_EQ(titles(), QStringList{"ARRETER?"});
  EXPECT_EQ(texts(), QStringList{"Pour que ton travail soit valable, il faut faire au moins 5 séries.\n\n"
                                 "Es-tu sûr(e) de vouloir arrêter?"});
  EXPECT_TRUE(k.isVisible());
  k.NbSéries = 5;
  boxes().answer(platform::vbYes);
  k.imaStop_Click();
  EXPECT_EQ(texts().last(), "\n\nEs-tu sûr(e) de vouloir arrêter?");
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_EQ(module().CoupsJoués, 2);
  EXPECT_EQ(module().FormeSuivante, kRésultats);
  EXPECT_FALSE(k.isVisible());
}

} // namespace
} // namespace daribolt::test
