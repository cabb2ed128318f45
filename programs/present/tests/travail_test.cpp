// The exercise on one series: the keys judged one by one, the helps, the
// start test's marks, the dead key, and the end of the series.
#include "present_fixture.h"

#include "travail.h"

#include "common/ecrans.h"
#include "platform/keys.h"

namespace present::test {
namespace {

class TravailTest : public PresentTest {
protected:
  // The exercise on a series, as the series choice leaves it.
  Travail& ouvre(const QString& temps, int série, const QString& titre) {
    Module& m = module();
    m.départ.record.pupilName = QStringLiteral("LEA");
    m.ProgrèsVazuriz() = QString(100, u'A');
    m.TempsChoisi = temps;
    m.NumSérie = int16_t(série);
    m.TitreSérie = titre;
    travail_ = std::make_unique<Travail>();
    travail_->Show();
    travail_->Form_Activate();
    return *travail_;
  }
  void touche(int k) { travail_->txtRép2_KeyPress(k); }
  void tape(const QString& texte) {
    for (QChar c : texte)
      touche(platform::Asc(QString(c)));
  }
  void TearDown() override {
    travail_.reset();
    PresentTest::TearDown();
  }
  std::unique_ptr<Travail> travail_;
};

// "Le ciel $est tout bleu ce matin." wants "est": a wrong key shows its
// help and is never written; Enter before the end is wrong too; the right
// letters go in one by one and Enter ends the sentence.
TEST_F(TravailTest, EveryKeyIsJudgedAtOnceAndOnlyRightLettersReachTheBox) {
  Travail& t = ouvre(QStringLiteral("PRESENT"), 1, QString::fromUtf8("Test de départ"));
  EXPECT_EQ(t.lblInf.Caption(), QStringLiteral("Verbe être au PRESENT"));
  EXPECT_EQ(t.phrase().Réponse, QStringLiteral("est"));
  touche(13);
  EXPECT_EQ(t.lblMess.Caption(), QString::fromUtf8(" Tu n'as encore rien écrit."));
  tape(QStringLiteral("e"));
  tape(QStringLiteral("x"));
  EXPECT_EQ(t.lblMess.Caption(), QString::fromUtf8(" N'écris pas n'importe quoi !"));
  tape(QStringLiteral("s"));
  touche(13);
  EXPECT_EQ(t.lblMess.Caption(), QString::fromUtf8(" Non, ce n'est pas fini."));
  tape(QStringLiteral("d"));
  EXPECT_EQ(t.lblMess.Caption(),
            QString::fromUtf8(" A la 3ème personne du singulier, la terminaison est < e >, < t > ou < d >."));
  // Backspace, tab and "-" do nothing; a capital asks to be closed.
  touche(8);
  touche(45);
  EXPECT_EQ(t.txtRép2.Text(), QStringLiteral("es"));
  touche('T');
  EXPECT_EQ(t.RôleCadre(), 2);
  EXPECT_EQ(t.lblBox.Caption(), QString::fromUtf8("\n\nTu as écrit une majuscule."));
  tape(QStringLiteral("t"));
  EXPECT_EQ(t.txtRép2.Text(), QStringLiteral("es"));
  t.lblCmdBoxOui_Click();
  EXPECT_EQ(t.RôleCadre(), 0);
  tape(QStringLiteral("t"));
  EXPECT_EQ(t.Position(), 4);
  // A key once the answer is whole: the word is complete.
  tape(QStringLiteral("s"));
  EXPECT_EQ(t.lblMess.Caption(), QString::fromUtf8(" Le mot est complet."));
  touche(13);
  EXPECT_EQ(t.NoPhrase(), 2);
  // Faults in the start test mark the matching present series.
  EXPECT_EQ(module().ProgrèsVazuriz().left(3), QStringLiteral("ABA"));
  EXPECT_EQ(module().RéponsesJustes, 0);
}

TEST_F(TravailTest, HelpsCostTheSentenceAndAFaultlessSentenceScores) {
  Travail& t = ouvre(QStringLiteral("FUTUR"), 1, QString::fromUtf8("Etre et avoir"));
  ASSERT_EQ(t.phrase().Réponse, QStringLiteral("serai"));
  tape(QStringLiteral("serai"));
  touche(13);
  EXPECT_EQ(module().RéponsesJustes, 1);
  EXPECT_EQ(t.lblJustes(0).BackColor(), platform::QBColor(10));
  EXPECT_EQ(t.lblJoués(0).BackColor(), platform::QBColor(11));
  // The conjugation of "être" in the future, then the rule.
  t.picVoirConj_Click();
  EXPECT_EQ(t.lblConjug.Caption(), QString::fromUtf8("\n  > je serai\n  > tu seras\n  > il sera\n  > nous serons\n"
                                                     "  > vous serez\n  > ils seront\n"));
  t.picAide_Click();
  EXPECT_TRUE(t.lblAide.Caption().startsWith(QString::fromUtf8("être : je serai")));
  tape(t.phrase().Réponse);
  EXPECT_FALSE(t.lblAide.Visible());
  touche(13);
  EXPECT_EQ(module().RéponsesJustes, 1);
  EXPECT_EQ(module().ProgrèsVazuriz(), QString(100, u'A'));   // marks belong to the start test
}

// The circumflex key: a second press with no letter between explains how
// to write "ê"; a press then "ê" is an ordinary letter.
TEST_F(TravailTest, TheDeadKeyTwiceExplainsTheCircumflex) {
  Travail& t = ouvre(QStringLiteral("PRESENT"), 2, QString::fromUtf8("Le verbe être"));
  int k = kToucheCirconflexe;
  t.txtRép2_KeyDown(k, 0);
  EXPECT_TRUE(texts().isEmpty());
  tape(QString::fromUtf8("ê"));
  t.txtRép2_KeyDown(k, 0);
  EXPECT_TRUE(texts().isEmpty());
  t.txtRép2_KeyDown(k, 0);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8(
                         "Pour écrire < ê >, il faut :\n\n- presser la touche < ^ > \n\n- attention, rien ne s'écrit "
                         "sur l'écran\n\n- ensuite, presse la touche < e >\n\n\n\nRecommence.")});
  // The platform gives the French keyboard's "^" key that code.
  EXPECT_EQ(platform::virtualKeyCode(Qt::Key_Dead_Circumflex, Qt::NoModifier), kToucheCirconflexe);
}

TEST_F(TravailTest, AMissingSeriesEndsWithAMessageAndNothingScored) {
  write("datatout.pre", "PRESENT1\r\n 0 \r\n 1 \r\nêtre/Il $est là./est/4527512517000/\r\n");
  ouvre(QStringLiteral("PRESENT"), 2, QStringLiteral("Le verbe être"));
  ASSERT_EQ(texts().size(), 1);
  EXPECT_EQ(texts()[0], QString::fromUtf8("Le fichier « datatout.pre » n'a pas la série PRESENT2.\n\n"
                                          "L'exercice ne peut pas continuer."));
  EXPECT_EQ(module().ExAbandonné, 1);
  EXPECT_EQ(module().FinTravail, 1);
  common::oublieÉcranNommé();
}

TEST(EnTête, NamesTheTense) {
  EXPECT_EQ(EnTête(QStringLiteral("IMPARFAIT"), QStringLiteral("finir")), QString::fromUtf8("Verbe finir à l'imparfait"));
  EXPECT_EQ(EnTête(QStringLiteral("IMPARFAIT"), QStringLiteral("ils finissent")),
            QStringLiteral("Verbe ils finissent"));
  EXPECT_EQ(EnTête(QStringLiteral("PASSE COMPOSE"), QStringLiteral("aller")), QStringLiteral("Verbe aller au PASSE COMPOSE"));
}

} // namespace
} // namespace present::test
