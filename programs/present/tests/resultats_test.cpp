// The results screen: the letter of the series, the appreciation by score
// band, the contest's words, and the item as the launcher's viewer reads it.
#include "present_fixture.h"

#include "resultats.h"

#include "common/resultsfile.h"
#include "items/vaziruv.h"
#include "items/vazurizostrevi.h"
#include "results/decoders/conjugaison.h"
#include "results/decoders/ostrevi_astrulo_hulmeri.h"
#include "results/travail.h"

namespace present::test {
namespace {

// Checks how a finished series is turned into a sentence, a letter in the pupil's item and points
// for the contest. NoteLaSérie() reads the tense, the series and the right answers from the shared
// module, writes one letter into the VAZIRUV item and returns the text; the form does this work
// when activated. Two tests go on to the files: one feeds the saved item to the launcher's
// decoder, the other follows the contest file. The module fields must therefore be set before the
// call or the activation.
TEST(Appréciation, EachBandHasItsText) {
  // Most bands are tried at their edges, where a wrong comparison would show: 5 and 6, 13 and 14,
  // 16 and 17, 20 and 21. A score of 0 has its own text, and 21, above the top band, gives an
  // empty one.
  const std::pair<int, const char*> bandes[] = {
      {0, "Mais je crois que tu as fait n'importe quoi!"},
      {1, "Tu as eu beaucoup de difficultés. Il faudra refaire cet exercice."},
      {5, "Tu as eu beaucoup de difficultés. Il faudra refaire cet exercice."},
      {6, "Il faudra refaire cet exercice."},
      {9, "Il faudra refaire cet exercice."},
      {13, "Tu dois pouvoir faire mieux une prochaine fois."},
      {14, "C'est bien, mais ce n'est pas encore parfait."},
      {16, "C'est bien, mais ce n'est pas encore parfait."},
      {17, "C'est très bien, mais il reste quelques détails à régler."},
      {20, "Excellent, tu possèdes parfaitement cette notion."},
      {21, ""},
  };
  for (const auto& [n, texte] : bandes)
    EXPECT_EQ(Appréciation(n), QString::fromUtf8(texte)) << n;
}

class RésultatsTest : public PresentTest {
protected:
  // A new item gives the tests an item with known places to write into.
  void SetUp() override {
    PresentTest::SetUp();
    Module& m = module();
    m.ProgrèsVazuriz() = items::vaziruv::nouveau();
  }
};

TEST_F(RésultatsTest, TheSeriesLetterGoesToItsPlaceOrToTheImposedOne) {
  Module& m = module();
  m.TempsChoisi = QStringLiteral("FUTUR");
  m.DébutBloc = 31;
  m.NumSérie = 2;
  m.TitreSérie = QStringLiteral("Aller faire venir");
  m.RéponsesJustes = 20;
  EXPECT_EQ(NoteLaSérie(m), QString::fromUtf8("\n\nFUTUR : Tu as terminé l'exercice : Aller faire venir\n\n"
                                              "Excellent, tu possèdes parfaitement cette notion."));
  // The letter is "C" moved on by the score: 0 gives C, 7 gives J, 20 gives W. The place is an
  // index from 0: with the block starting at 31, series 2 falls on 31 and series 1 on 30.
  EXPECT_EQ(m.ProgrèsVazuriz().at(31), u'W');
  m.RéponsesJustes = 0;
  // The imposed tense and series take precedence over FUTUR and series 2, which are still set, so
  // the letter lands at 62.
  m.choix.TempsImposé = 4;
  m.choix.SérieImposée = 3;
  NoteLaSérie(m);
  EXPECT_EQ(m.ProgrèsVazuriz().at(62), u'C');
  // The start test: "B" whatever the score, and the advice.
  m.choix = {};
  m.TempsChoisi = QStringLiteral("PRESENT");
  m.NumSérie = 1;
  m.TitreSérie = QString::fromUtf8("Test de départ");
  m.RéponsesJustes = 7;
  EXPECT_TRUE(NoteLaSérie(m).endsWith(
      QString::fromUtf8("Je te conseille vivement de faire les exercices qui correspondent\n aux difficultés que tu "
                        "as rencontrées.")));
  // By the score alone, 7 would give J. DébutBloc still holds 31 here, yet the letter goes to
  // index 0.
  EXPECT_EQ(m.ProgrèsVazuriz().at(0), u'B');
}

// One point keeps the singular in both nouns, and 12 puts both in the plural.
TEST_F(RésultatsTest, TheContestWordsAgreeWithTheNumber) {
  EXPECT_EQ(TextePointsConcours(1),
            QString::fromUtf8("Tu as fait  1 réponse juste. Cela te rajoute  1 point pour le concours.\n"));
  EXPECT_EQ(TextePointsConcours(12),
            QString::fromUtf8("Tu as fait  12 réponses justes. Cela te rajoute  12 points pour le concours.\n"));
}

TEST_F(RésultatsTest, TheTitleIsBoldItalicAndUnderlined) {
  Résultats r;
  EXPECT_EQ(r.lblTitre.Caption(), QString::fromUtf8("Tes  résultats   de   VAZIRUV"));
  const QFont f = r.lblTitre.widget()->font();
  EXPECT_TRUE(f.bold() && f.italic() && f.underline());
}

TEST_F(RésultatsTest, TheViewerDecodesTheItemTheProgramSaves) {
  Module& m = module();
  démarre(recordDuLanceur());
  ASSERT_TRUE(accueil_->isLoaded());
  // LEA's file holds just the other program's section at this point, so findOrAppend() supplies a
  // new VAZIRUV item, and the save must put it after that section without altering it.
  const common::ResultsFile fichier(m.départ.resultsPath, QStringLiteral("VAZIRUV"), items::vaziruv::nouveau());
  m.ProgrèsVazuriz() = fichier.findOrAppend();
  // B at index 0 reads as the start test done, but at index 1 as an exercise to do without fail. Q
  // is 14 places after C, hence 14/20, and L is 9 places after it, hence 9/20 and to be redone.
  m.ProgrèsVazuriz()[0] = u'B';
  m.ProgrèsVazuriz()[1] = u'B';
  m.ProgrèsVazuriz()[2] = u'Q';
  m.ProgrèsVazuriz()[30] = u'L';
  accueil_->SauveRésult();
  const QByteArray fichierÉlève = read("CM1/LEA.res");
  ASSERT_TRUE(fichierÉlève.startsWith(kAutreSection + "RESULT\xa3\r\nVAZIRUV\r\nBBQ"));

  vantelo::resultats::TravailRésultats travail;
  const QString bloc = vantelo::resultats::BilanVazuriz().Bilan(
      {QStringLiteral("LEA"), QStringLiteral("VAZIRUV"), m.ProgrèsVazuriz()}, travail);
  EXPECT_TRUE(bloc.contains(QString::fromUtf8(" - Test de départ                > Test de départ fait"))) << bloc.toStdString();
  EXPECT_TRUE(bloc.contains(QString::fromUtf8(" - Le verbe être                 > A faire absolument")));
  EXPECT_TRUE(bloc.contains(QString::fromUtf8(" - Le verbe avoir                > FAIT  14/20)")));
  EXPECT_TRUE(bloc.contains(QString::fromUtf8(" - Etre et avoir                 > FAIT  9/20)>A refaire")));
  EXPECT_TRUE(bloc.contains(QString::fromUtf8(" - Le verbe aller                > Pas fait")));

  // The find-the-tense game's item, with modules 1 and 5 passed.
  QString item = items::vazurizostrevi::nouveau();
  // Modules are passed by an index from 0, so 0 and 4 come out as 1 and 5.
  items::vazurizostrevi::passe(item, 0, true);
  items::vazurizostrevi::passe(item, 4, false);
  const QString jeu = vantelo::resultats::BilanVazurizOstrevi().Bilan(
      {QStringLiteral("LEA"), QStringLiteral("VAZURIZOSTREVI"), item}, travail);
  EXPECT_TRUE(jeu.contains(QStringLiteral(" 1/ 5/"))) << jeu.toStdString();
}

// The contest: the pupil's line is found by its exact name (not inside
// "MARIELEA"), the right answers are added under the file's lock, and the
// other lines keep their text.
TEST_F(RésultatsTest, AFinishedSeriesAddsItsRightAnswersToThePupilsLineOnly) {
  écrisUtf8("CM1/ChoixProf.ccs", "1/Concours de mars/ 1/présent/ 1/ 0/ 1/ 0/\r\n");
  // MARIELEA comes first, so a plain search for "LEA" would stop on the wrong line. Her 9 points
  // are also the record to beat.
  write("CM1/R\xc3\xa9sultats.ccs", "MARIELEA/9/\r\nLEA/3/\r\n");
  démarre(recordDuLanceur());
  Module& m = module();
  ASSERT_TRUE(accueil_->concours.fraConcours.Visible());
  EXPECT_TRUE(accueil_->concours.lblInfoCcs.Caption().endsWith(
      QString::fromUtf8("Si tu dis <NON>, tu pourras quand même faire <Dozozor> sans participer au concours.")));
  // Two clicks are needed to get through the contest panel; the pupil is taking part after the
  // second.
  accueil_->concours.lblCmdSuiteCcs_Click();
  accueil_->concours.lblCmdSuiteCcs_Click();
  ASSERT_TRUE(m.concours.ParticipeConcours);

  m.ProgrèsVazuriz() = common::ResultsFile(m.départ.resultsPath, QStringLiteral("VAZIRUV"), items::vaziruv::nouveau())
                           .findOrAppend();
  m.TempsChoisi = QStringLiteral("FUTUR");
  m.DébutBloc = 31;
  m.NumSérie = 1;
  m.TitreSérie = QStringLiteral("Etre et avoir");
  m.RéponsesJustes = 7;
  Résultats r;
  r.Show();
  // Activation does the scoring: LEA's 3 points plus 7 right answers make 10, which passes the 9
  // of MARIELEA and earns the record message.
  r.Form_Activate();
  EXPECT_EQ(r.concours.lblInfoCcs.Caption().toStdString(),
            QString::fromUtf8("Tu as fait  7 réponses justes. Cela te rajoute  7 points pour le concours.\n\n"
                              "Maintenant, tu as donc  10 points.\nTu as battu le record. Bravo!").toStdString());
  EXPECT_FALSE(r.fraFinTrav.Enabled());
  EXPECT_EQ(read(QString::fromUtf8("CM1/Résultats.ccs")), "MARIELEA/9/\r\nLEA/10/\r\n");
  EXPECT_EQ(m.ProgrèsVazuriz().at(30), u'J');
}

} // namespace
} // namespace present::test
