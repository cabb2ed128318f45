// The find-the-tense game's form: a new pupil in normal progression starts
// module 1, answers, stops; too few sentences save nothing; on the real
// event loop a module is played twice and passed. Every screen passes the
// form audit.
#include "trouvetemps/ostrevi.h"

#include "formaudit.h"
#include "roadpilot.h"
#include "suitetest.h"

#include "common/scaling.h"
#include "common/startform.h"
#include "items/vazurizostrevi.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

namespace trouvetemps {
namespace {

using testing_support::posteClic;
using testing_support::posteClicEntrée;

class OstreviTest : public testing_support::SuiteFolderTest {
protected:
  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = 1;
    QString lignes;
    for (const QString& clé : clésLues())
      lignes += clé + QStringLiteral("verbe/Le chat $ sur le toit, ce matin.#dort \r\n");
    write("ostrevi.pre", platform::toCp1252(lignes));
    write("CM1/LEA.res", "RESULT\xa3\r\nMELKAVI\r\nB,C\r\n");
    départ_.record.pupilName = QStringLiteral("LEA");
    départ_.resultsPath = path("CM1/LEA.res");
  }
  Ostrevi& ouvre(int minPhrases) {
    jeu_ = std::make_unique<Ostrevi>(ContexteOstrevi{.départ = départ_, .mode = kProgressionNormale,
                                                     .moduleImposé = 0, .minPhrases = minPhrases, .pourCent = 80,
                                                     .accueil = nullptr, .attente = {}});
    jeu_->Load();
    jeu_->Show();
    return *jeu_;
  }
  // The list is cleared after each answer: the same row answers again.
  void répond(Ostrevi& j, int rangée) {
    EXPECT_EQ(j.lstChoixTemps.ListIndex(), -1);
    j.lstChoixTemps.setListIndex(rangée);
  }
  void audit(Ostrevi& j) { EXPECT_EQ(testing_support::auditForm(j).lines, QStringList{}); }
  void TearDown() override {
    jeu_.reset();
    SuiteFolderTest::TearDown();
  }
  common::StartState départ_;
  std::unique_ptr<Ostrevi> jeu_;
};

TEST_F(OstreviTest, ANewPupilPlaysTheFirstModuleAndStops) {
  Ostrevi& j = ouvre(3);
  EXPECT_TRUE(read("CM1/LEA.res").endsWith("RESULT\xa3\r\nVAZURIZOSTREVI\r\n0\xa7NNNNNNNNNNNNNNNNNNNN\r\n"));
  EXPECT_EQ(j.fraQuelTravail.Caption(), QStringLiteral("Progression normale"));
  EXPECT_TRUE(j.imaSuiteQuelTrav.Visible());
  EXPECT_FALSE(j.lblNiv(0).Visible());
  audit(j);
  j.imaSuiteQuelTrav_Click();
  ASSERT_TRUE(j.fraJeu.Visible());
  EXPECT_EQ(j.lstChoixTemps.ListCount(), 2);
  EXPECT_EQ(j.lstChoixTemps.List(0), QString::fromUtf8(" Présent"));
  // The verb in green, the word after the comma with its blank.
  EXPECT_EQ(j.lblMots(3).Caption(), QStringLiteral("dort "));
  EXPECT_EQ(j.lblMots(3).ForeColor(), platform::QBColor(10));
  EXPECT_EQ(j.lblMots(7).Caption(), QStringLiteral(" ce "));
  audit(j);
  répond(j, 1 - j.rangéeJuste());   // wrong, then right: no point
  répond(j, j.rangéeJuste());
  for (int i = 0; i < 3; ++i)
    répond(j, j.rangéeJuste());
  EXPECT_EQ(j.score().NbBonnes, 3);
  EXPECT_EQ(j.score().NbPhrases, 5);
  j.imaStop_Click();
  j.lblCmdBoxOui_Click();
  ASSERT_TRUE(j.fraRésultats.Visible());
  EXPECT_EQ(j.fraRésultats.Caption(), QString::fromUtf8("Résultats de < Présent ou passé (facile) >"));
  EXPECT_EQ(j.lblRésultats.Caption(),
            QString::fromUtf8("Tu as travaillé sur 4 phrases.\nIl fallait en faire 3.\nDonc, pour la quantité, "
                              "c'est bien.\nMais ton pourcentage de réussites n'est pas suffisant.\nIl est de 75% "
                              "alors qu'il doit être de 80%."));
  audit(j);
  // Enough sentences but too few right: the item is written unchanged.
  EXPECT_EQ(j.RésultOstrevi(), items::vazurizostrevi::nouveau());
  EXPECT_TRUE(read("CM1/LEA.res").endsWith("RESULT\xa3\r\nVAZURIZOSTREVI\r\n0\xa7NNNNNNNNNNNNNNNNNNNN\r\n"));
}

// On a screen larger than the design the list's font grows: the list
// grows with it and shows every answer whole, without a scroll bar.
TEST_F(OstreviTest, TheAnswerListHoldsItsRowsOnALargerScreen) {
  platform::Screen::set(1280 * 15, 1024 * 15, 15);
  write("CM1/LEA.res", "RESULT\xa3\r\nVAZURIZOSTREVI\r\n11\xa7NNNNNNNNNNNNNNNNNNNN\r\n");
  Ostrevi& j = ouvre(3);
  j.lblNiv_Click(11);   // the five tenses
  ASSERT_EQ(j.lstChoixTemps.ListCount(), 5);
  QApplication::processEvents();
  auto* liste = qobject_cast<QListWidget*>(j.lstChoixTemps.widget());
  ASSERT_NE(liste, nullptr);
  for (int r = 0; r < liste->count(); ++r)
    EXPECT_TRUE(liste->viewport()->rect().contains(liste->visualItemRect(liste->item(r)))) << r;
  EXPECT_EQ(liste->verticalScrollBar()->maximum(), 0);
  EXPECT_LE(liste->sizeHintForColumn(0), liste->viewport()->width());
}

TEST_F(OstreviTest, TooFewSentencesSaveNothing) {
  Ostrevi& j = ouvre(20);
  j.imaSuiteQuelTrav_Click();
  const QByteArray avant = read("CM1/LEA.res");
  j.imaStop_Click();
  j.lblCmdBoxOui_Click();
  EXPECT_EQ(j.lblRésultats.Caption(), QString::fromUtf8("Tu as travaillé sur 0 phrase.\nIl fallait en faire 20.\n"
                                                        "Tu n'en as pas fait assez.\n"));
  EXPECT_EQ(read("CM1/LEA.res"), avant);
}

TEST_F(OstreviTest, AModuleWithoutSentencesIsSaidAndTheGameCloses) {
  write("ostrevi.pre", "BAverbe/Il $ .#ira\r\n");
  Ostrevi& j = ouvre(3);
  j.imaSuiteQuelTrav_Click();
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8(
                         "Le fichier « ostrevi.pre » n'a pas de phrase pour ce module : le jeu ne peut pas commencer.")});
  EXPECT_FALSE(j.isLoaded());
}

// The game on the real event loop, as a pupil plays it twice in one run:
// the form shown modally, module 1 on the ladder, a wrong then right
// answers clicked in the list, the stop sign, "O U I", the results, and
// "Continuer", which closes the game.
TEST_F(OstreviTest, OnTheEventLoopAPupilPlaysTheFirstModuleTwiceAndPassesIt) {
  QStringList constats;
  int fins = 0, réponses = 0, pause = 0, ticks = 0;
  Ostrevi* jeu = nullptr;
  QTimer pilote;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    if (pause > 0) {
      --pause;
      return;
    }
    if (++ticks > 2000) {
      ADD_FAILURE() << "the road does not end";
      if (jeu)
        jeu->Unload();
      return;
    }
    if (!jeu || !jeu->isVisible())
      return;
    for (const QString& l : testing_support::auditForm(*jeu).lines)
      if (!constats.contains(l))
        constats << l;
    pause = 2;
    if (jeu->fraRésultats.Visible()) {
      ++fins;
      posteClic(jeu->lblcmdAutrTxt);
    } else if (jeu->fraBox.Visible()) {
      posteClic(jeu->lblCmdBoxOui);
    } else if (jeu->fraJeu.Visible()) {
      // A wrong answer first, then four right ones, then the stop sign.
      if (réponses == 5) {
        posteClic(jeu->imaStop);
        réponses = 0;
      } else {
        const int juste = jeu->rangéeJuste();
        posteClicEntrée(jeu->lstChoixTemps, réponses == 0 ? 1 - juste : juste);
        ++réponses;
      }
    } else if (jeu->imaSuiteQuelTrav.Visible()) {
      posteClic(jeu->imaSuiteQuelTrav);
    }
  });
  pilote.start(15);
  for (int tour = 0; tour < 2; ++tour) {
    Ostrevi j(ContexteOstrevi{.départ = départ_, .mode = kChoixDeLÉlève, .moduleImposé = 0, .minPhrases = 3,
                              .pourCent = 60, .accueil = nullptr, .attente = {}});
    jeu = &j;
    // The pupil's choice: module 1 on the ladder.
    QTimer::singleShot(100, [&] { posteClic(j.lblNiv(0)); });
    j.ShowModal();
    jeu = nullptr;
  }
  pilote.stop();
  EXPECT_EQ(fins, 2);
  EXPECT_EQ(constats, QStringList{}) << constats.join("\n").toStdString();
  EXPECT_TRUE(items::vazurizostrevi::passé(
      platform::fromCp1252(read("CM1/LEA.res")).section(QStringLiteral("\r\n"), 5, 5), 0));
}

} // namespace
} // namespace trouvetemps
