// The drill: the points of a question by the time and the tries, the key
// filter, the stop and the reset of a total above the class record.
#include "ivrosa_fixture.h"

#include "resultats.h"
#include "travail.h"

#include "items/ivrosa.h"

namespace ivrosa::test {
namespace {

// SetUp fills the state the form works from, so a test changes what it needs in état() before it
// calls ouvre(). The tests then call the form's handlers directly instead of waiting on a real
// clock.
class Drill : public IvrosaTest {
protected:
  void SetUp() override {
    IvrosaTest::SetUp();
    Etat& e = état();
    e.CheminClasse = classe();
    e.départ.record.pupilName = QStringLiteral("LEA");
    e.NoOpération = 53;
    e.Vitesse = 1;
    e.choix.SansJeu = 1;
    e.Progression() = items::ivrosa::nouveau();
  }
  void TearDown() override {
    // Without this the form would live until the fixture's destructor, which runs after the base
    // TearDown.
    travail_.reset();
    IvrosaTest::TearDown();
  }
  Travail& ouvre() {
    travail_ = std::make_unique<Travail>();
    travail_->Show();
    return *travail_;
  }
  // Reads the question as it stands at the moment of the call, so it must be called again once a
  // right answer has brought the next one. The trim drops the blank that S puts before a number.
  static QString juste(const Travail& t) { return S(t.question().résultat).trimmed(); }
  static QString faux(const Travail& t) { return S(t.question().résultat + 100).trimmed(); }
  // Ticks until the time bar has run out.
  static void finDuTemps(Travail& t) {
    // Ends only when the handler itself switches the timer off.
    while (t.minuterie1.Enabled())
      t.minuterie1_Timer();
  }

  std::unique_ptr<Travail> travail_;
};

TEST_F(Drill, PointsByTimeAndTries) {
  Travail& t = ouvre();
  // A right answer at once earns 4 points; the end of the time costs 1 and a first wrong answer 2.
  // The series therefore goes 4, then 4 + 3 = 7, 7 + 2 = 9 and, with both losses, 9 + 1 = 10.
  t.AnalyseRéponse(juste(t));
  EXPECT_EQ(état().ScoreSérie, 4);
  finDuTemps(t);
  EXPECT_EQ(t.Retard, 1);
  EXPECT_TRUE(t.lblApprécie.Caption().startsWith("Trop tard. Donne ta réponse. ( Tu as tout ton temps.)\nUn conseil : "));
  t.AnalyseRéponse(juste(t));
  EXPECT_EQ(état().ScoreSérie, 7);
  t.AnalyseRéponse(faux(t));
  EXPECT_EQ(t.lblApprécie.Caption(), "Non, redonne ta réponse. ( Tu as tout ton temps.)\nUn conseil : souviens-toi que "
                                     "dans la table de 2, on compte de 2 en 2 :\n0 - 2 - 4 - 6 - 8 - 10 - 12 - 14 - "
                                     "16 - 18 - 20 - 22 - etc...");
  t.AnalyseRéponse(juste(t));
  EXPECT_EQ(état().ScoreSérie, 9);
  EXPECT_TRUE(t.lblRép.Visible()) << "the next question shows the instruction again";
  finDuTemps(t);
  t.AnalyseRéponse(faux(t));
  t.AnalyseRéponse(juste(t));
  EXPECT_EQ(état().ScoreSérie, 10);
  const QString attendu = juste(t);
  t.AnalyseRéponse(faux(t));
  t.AnalyseRéponse(faux(t));
  EXPECT_EQ(état().ScoreSérie, 10);
  EXPECT_EQ(t.lblApprécie.Caption(), "\n\nLA REPONSE EST :  " + attendu);
  // After the second wrong answer the drill does not go on by itself: the button shows and the
  // answer box is hidden.
  EXPECT_TRUE(t.imaBouton.Visible());
  EXPECT_FALSE(t.txtRép.Visible());
  EXPECT_EQ(état().TotalPoints, 10);
  EXPECT_EQ(t.lblScore.Caption(), "VITESSE  1      SCORE :  10");
  EXPECT_EQ(t.lblRecord.Caption(), "LEA\nVitesse  1  -  TON TOTAL :  10\nRECORD A BATTRE :  0");
}

TEST_F(Drill, TenRightAnswersMakeFortyAndTheResultsFollow) {
  Travail& t = ouvre();
  for (int q = 0; q < 10; ++q)
    t.AnalyseRéponse(juste(t));
  EXPECT_EQ(état().ScoreSérie, 40);
  EXPECT_EQ(état().OrigineRésultats, 4);
  // The tenth answer unloads the form, but travail_ still owns the object, so it can be
  // questioned.
  EXPECT_FALSE(t.isLoaded());
  EXPECT_TRUE(common::écranNommé());
}

TEST_F(Drill, TheKeyFilter) {
  Travail& t = ouvre();
  struct Touche {
    int tapée, reçue;
  };
  for (const Touche& k : {Touche{'5', '5'}, Touche{',', ','}, Touche{'.', ','}, Touche{'a', 0}, Touche{'-', 0},
                          Touche{8, 8}}) {
    // The handler writes its verdict back into the argument, hence the copy: 0 drops the key, the
    // point becomes a comma, and 8, the backspace, passes.
    int code = k.tapée;
    t.txtRép_KeyPress(code);
    EXPECT_EQ(code, k.reçue) << k.tapée;
  }
  int échap = 27;
  t.txtRép_KeyPress(échap);
  EXPECT_TRUE(t.fraBox.Visible());
  EXPECT_EQ(t.lblBox.Caption(), QString::fromUtf8("\nEs-tu sûr(e) de vouloir arrêter ?"));
  int chiffre = '1';
  t.txtRép_KeyPress(chiffre);
  EXPECT_FALSE(t.fraBox.Visible());
  // Reading stops at the second comma, and a missing whole part counts as 0.
  EXPECT_DOUBLE_EQ(Travail::ValeurRéponse(QStringLiteral("2,5,3")), 2.5);
  EXPECT_DOUBLE_EQ(Travail::ValeurRéponse(QStringLiteral(",75")), 0.75);
}

TEST_F(Drill, TheStopRestoresTheClassCustomOperation) {
  // The fifth field is 2 while the state is given 1, so the check after the stop can tell the two
  // apart.
  write("résultats/CM1/ChoixProf.ivr", " 0/15 mai 2008/0/ 0/ 2/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/\r\n");
  état().choix.OpSurMesure = 1;
  Travail& t = ouvre();
  t.picStop_Click();
  t.lblCmdBoxOui_Click();
  EXPECT_EQ(état().choix.OpSurMesure, 2);
  EXPECT_EQ(état().SérieArrêtée, 1);
  EXPECT_EQ(état().OrigineRésultats, 1);
}

TEST_F(Drill, ATotalAboveTheClassRecordIsResetOnlyAfterARealReset) {
  état().TotalPoints = 125;
  ouvre();
  EXPECT_EQ(état().TotalPoints, 125) << "a class without its file has had no reset";
  // The state outlives the form: the total is still 125 at the second opening, and only the
  // class's file has been added.
  travail_.reset();
  write("résultats/CM1/ChoixProf.ivr", " 0/15 mai 2008/0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/\r\n");
  ouvre();
  EXPECT_EQ(état().TotalPoints, 0);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le record a été remis à zéro.\n\nDonc, ton total aussi a été remis à zéro."));
}

} // namespace
} // namespace ivrosa::test
