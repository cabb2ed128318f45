// The sentence-rebuilding exercise: timings by level, the flash and its
// acceleration, right and wrong choices, the replay as a help.
#include "exercises/kerta3.h"
#include "kerta_fixture.h"
#include "serie.h"

#include "items/kerta.h"
#include "platform/screen.h"

#include <QFontMetrics>
#include <QWidget>

namespace kerta::test {
namespace {

TEST(Kerta3Timings, FollowTheLevel) {
  // The columns are level, delay, font size and height of the group's label. The height is 25
  // times the font size in each row: 14 * 25 = 350, 10 * 25 = 250.
  const std::tuple<int16_t, float, double, int> table[] = {
      {1, 3.0f, 14, 350}, {2, 2.5f, 14, 350}, {3, 2.0f, 12, 300}, {4, 1.5f, 12, 300}, {5, 1.3f, 11, 275},
      {6, 1.1f, 11, 275}, {7, 0.9f, 10, 250}, {8, 0.7f, 10, 250}, {9, 0.5f, 10, 250}};
  for (const auto& [niveau, délai, taille, hauteur] : table) {
    const RéglageFlash r = réglageFlash(niveau);
    // The delay is a float, and values such as 1.1 have no exact form, so it is compared with a
    // tolerance.
    EXPECT_FLOAT_EQ(r.DélaiGroupe, délai) << niveau;
    EXPECT_EQ(r.taillePolice, taille) << niveau;
    EXPECT_EQ(r.HauteurGroupe, hauteur) << niveau;
  }
}

class Kerta3Test : public KertaTest {
protected:
  // Kerta3 on the loose sentences at the pupil's level letter for exercise 1.
  Kerta3& ouvre(QChar lettre) {
    Module& m = module();
    // The level comes from the letter stored here, so the results must be in the module before the
    // form opens.
    m.RésultKerta() = items::kerta::nouveau(lettre);
    m.NomCourt = QStringLiteral("CHATS");
    // chargeSérie finds its series by NomCourt, which has to be set first. An EXPECT is used
    // because the ASSERT macros cannot stand in a function that returns a value.
    EXPECT_EQ(chargeSérie(m), Chargement::Chargée);
    m.NoExercice = 1;
    m.TitreThème = QStringLiteral("Les chats");
    m.NomExercice = QStringLiteral("Reconstitution de phrases");
    forme_ = std::make_unique<Kerta3>();
    forme_->Load();
    forme_->Show();
    forme_->Form_Activate();
    return *forme_;
  }
  // Finds a word's place in the list, where words are shown with one blank in front. Gives the
  // first match if a word occurs twice, and -1 if it is absent.
  int entréeDe(const Kerta3& k, const QString& mot) {
    for (int i = 0; i < k.lstAffMots.ListCount(); ++i)
      if (k.lstAffMots.List(i) == u' ' + mot)
        return i;
    return -1;
  }
  void TearDown() override {
    forme_.reset();
    KertaTest::TearDown();
  }
  std::unique_ptr<Kerta3> forme_;
};

// The example's two labels lie over the instructions: on every screen they
// end above the instructions' last two lines, which they would hide.
TEST_F(Kerta3Test, TheExampleLeavesTheInstructionsLastLinesInSight) {
  for (const auto& [largeur, hauteur] : {std::pair{9600, 7200}, {15360, 11520}, {19200, 15360}}) {
    platform::Screen::set(largeur, hauteur, 15);
    // The earlier form is closed before the next opens, so that the one measured is built for the
    // new screen size.
    forme_.reset();
    Kerta3& k = ouvre(u'A');
    const QWidget* instructions = k.lblModeEmploi1.widget();
    const int interligne = QFontMetrics(instructions->font()).lineSpacing();
    const QStringList lignes = k.lblModeEmploi1.Caption().split(u'\n');
    const int avantDernières = int(lignes.indexOf(QString::fromUtf8(
        "   Si l'affichage te paraît trop lent, tu l'accélèreras en cliquant sur")));
    // Thirteen lines stand above this one, so it starts 13 line heights below the top of the text.
    // If the wording changed, indexOf would give -1 and the limit would mean nothing, hence the
    // stop.
    ASSERT_EQ(avantDernières, 13);
    // The label's text starts at its top, inside its border.
    const int hautDesLignes = instructions->geometry().top() + 1 + avantDernières * interligne;
    for (const platform::Label* exemple : {&k.lblModeEmploi2, &k.lblModeEmploi3})
      EXPECT_LE(exemple->widget()->geometry().bottom(), hautDesLignes)
          << exemple->Name().toStdString() << " at " << largeur << " twips";
  }
}

TEST_F(Kerta3Test, TheLevelLetterSetsTheLevelAndTheScoreLine) {
  // The level is the letter's distance from A: J is nine letters on and gives 9. A itself would
  // give 0 and is raised to 1.
  Kerta3& k = ouvre(u'A');
  EXPECT_EQ(module().Niveau, 1);
  EXPECT_EQ(k.lblScore.Caption(), QString::fromUtf8("KERTA - Les chats - Reconstitution de phrases - Niveau  1        "
                                                    "Phrase  0/ 2        Coups réussis= 0        Coups joués= 0"
                                                    "        Aides  0"));
  forme_.reset();
  ouvre(u'J');
  EXPECT_EQ(module().Niveau, 9);
}

TEST_F(Kerta3Test, AccelerationStopsAtHalfASecondAndSpeedTen) {
  Kerta3& k = ouvre(u'A');
  // The speed is set to 1, so nine clicks bring it to 10, while the delay goes from the 3.0
  // seconds of level 1 down to 0.5.
  k.Vitesse = 1;
  for (int i = 0; i < 9; ++i)
    k.lblCmdAccélérer_Click();
  EXPECT_FLOAT_EQ(k.DélaiGroupe, 0.5f);
  EXPECT_EQ(k.Vitesse, 10);
  EXPECT_EQ(k.lblCmdAccélérer.Caption(), QString::fromUtf8("Accélérer l'affichage (vitesse= 10/10)"));
}

TEST_F(Kerta3Test, TheWordsAreTakenInOrderAndAWrongOneCountsAsPlayed) {
  Kerta3& k = ouvre(u'A');
  k.picSuite.Click();
  // A reference, so the counters read through it follow the form as the test goes on.
  const Module& m = module();
  ASSERT_EQ(m.NbPhFaites, 1);
  ASSERT_TRUE(k.lstAffMots.Visible());
  // The list mixes the sentence's words with its intruders. NbIntrus is indexed by the number of
  // the sentence drawn, not by how many have been done.
  EXPECT_EQ(k.lstAffMots.ListCount(), m.phrase.NbMotsPh + m.série.NbIntrus[m.phrase.NoPhrase]);
  EXPECT_TRUE(k.picRevoirPh.Visible());

  // A wrong word first (the second word of the sentence).
  k.lstAffMots.setListIndex(entréeDe(k, m.phrase.MotsPhrase[2]));
  EXPECT_EQ(m.CoupsJoués, 1);
  EXPECT_EQ(m.CoupsRéussis, 0);
  EXPECT_TRUE(k.lstAffMots.Enabled());
  // Then each word in order.
  for (int mot = 1; mot <= m.phrase.NbMotsPh; ++mot)
    k.lstAffMots.setListIndex(entréeDe(k, m.phrase.MotsPhrase[mot]));
  EXPECT_EQ(m.CoupsRéussis, m.phrase.NbMotsPh);
  // One more than the words of the sentence, for the wrong choice made first.
  EXPECT_EQ(m.CoupsJoués, m.phrase.NbMotsPh + 1);
  EXPECT_TRUE(k.txtAffPh.Text().endsWith(m.phrase.MotsPhrase[m.phrase.NbMotsPh]));
  ASSERT_TRUE(k.fraBox.Visible());
  EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Phrase entière"));
  EXPECT_EQ(k.TypeQuestion, 2);
  // The list is closed while the box waits for an answer, so no further choice can be counted.
  EXPECT_FALSE(k.lstAffMots.Enabled());
}

TEST_F(Kerta3Test, TheReplayIsAHelpAndKeepsTheWordsPlaced) {
  Kerta3& k = ouvre(u'A');
  k.picSuite.Click();
  const Module& m = module();
  // One word is placed before the replays, so that there is text and a score for them to spoil.
  k.lstAffMots.setListIndex(entréeDe(k, m.phrase.MotsPhrase[1]));
  const QString texte = k.txtAffPh.Text();
  k.picRevoirPh.Click();
  k.picRevoirPh.Click();
  EXPECT_EQ(m.NbAides, 2);
  EXPECT_EQ(k.txtAffPh.Text(), texte);
  EXPECT_EQ(m.CoupsRéussis, 1);
  // The whole replay runs inside the click: when it returns, the flashing label is hidden and the
  // way back can be used again.
  EXPECT_FALSE(k.lblAffGroupes.Visible());
  EXPECT_TRUE(k.picRetour.Enabled());
}

TEST_F(Kerta3Test, ComingBackToTheWindowNeitherScalesAgainNorRestarts) {
  platform::Screen::set(19200, 14400, 15);
  Kerta3& k = ouvre(u'A');
  const double largeur = k.lstAffMots.Width();
  // This screen is twice as wide as 9600 twips, so the list goes from 5055 to 10110. Scaling again
  // on the second activation would make it 20220.
  EXPECT_EQ(largeur, 2 * 5055);
  k.picSuite.Click();
  k.Form_Activate();
  EXPECT_EQ(k.lstAffMots.Width(), largeur);
  EXPECT_EQ(module().NbPhFaites, 1);
}

} // namespace
} // namespace kerta::test
