// The drills of the class's custom operations: the drill's custom branch
// (its speed, margin and refusals), the counting drill, and what their
// series leave in the class's results.
#include "ivrosa_fixture.h"

#include "resultats.h"
#include "travail.h"
#include "travailcompter.h"

#include "items/ivrosa.h"

#include "platform/clock.h"

namespace ivrosa::test {
namespace {

// The speed of 3 and the total of 17 are there to be compared afterwards: a custom series changes
// the first and must leave the second alone.
class DrillSM : public IvrosaTest {
protected:
  void SetUp() override {
    IvrosaTest::SetUp();
    élèveLEA();
    Etat& e = état();
    e.choix.SansJeu = 1;
    e.NoOpération = 53;
    e.Vitesse = 3;
    e.TotalPoints = 17;
  }
  // Only writes the state, so it has to come before the form's Show. The value 5 goes with the
  // four fields above it: together they make Show take the custom branch.
  void choisit(const QString& nom, int16_t genre, int16_t n, const QString& ligne) {
    Etat& e = état();
    e.NomOpSM = nom;
    e.GenreOpSM = genre;
    e.NbOpérandesSM = n;
    e.ParamOpSM = ligne;
    e.choix.EtatSurMesure = 5;
  }
  QString résultats() const { return QString::fromLatin1(read("résultats/CM1/résult.ivr")); }
};

TEST_F(DrillSM, ACustomSeriesIsDrilledWithItsMarginAndSpeedAndLoggedForTheClass) {
  // The line gives the first operand as 2 to 20 in steps of 2 and the second as 2 to 2, hence " x
  // 2 " in each question. The ninth field is the margin, .5, and the tenth the number of
  // questions.
  choisit(QStringLiteral("Doubles"), 2, 2, QStringLiteral("0/2/20/2/0/2/2/1/.5/10/"));
  // Kept to prove at the end that a custom series leaves the pupil's progress in the built-in
  // operations as it was.
  const QString itemAvant = état().Progression();
  Travail t;
  t.Show();
  EXPECT_EQ(état().EnSurMesure, 1);
  // Show replaces the speed of 3 chosen for the built-in operations.
  EXPECT_EQ(état().Vitesse, 6);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Tu auras le droit de faire un écart de  .5 avec la réponse exacte."));
  EXPECT_EQ(titles().last(), QString::fromUtf8("Calculs approchés"));
  EXPECT_EQ(t.fraJeu.Caption(), QString::fromUtf8("Calcul approché à  .5 près"));
  for (int q = 0; q < 10; ++q) {
    const Question& question = t.question();
    EXPECT_TRUE(question.texte.endsWith(" x 2 ")) << question.texte.toStdString();
    EXPECT_EQ(int(question.opérandes[0]) % 2, 0);
    // The answer lies exactly on the edge of the margin: for 14 x 2 it is 28.5, and it earns the
    // full 4 points. A half is exact in binary, so no rounding can push it outside.
    t.AnalyseRéponse(S(question.résultat + 0.5f).trimmed());
  }
  EXPECT_EQ(état().ScoreSérie, 40);
  EXPECT_EQ(état().TotalPoints, 17) << "the pupil's total is the built-in operations'";
  // The results screen works from the state the drill left behind, and by the end of its Show the
  // class's file has the series: pupil, date, operation, score and number of questions, one to a
  // line.
  Résultats r;
  r.Show();
  EXPECT_EQ(r.lblRésult.Caption(), "OPERATION SUR MESURE :\nDoubles\n\nScore :  40 sur  40.");
  EXPECT_EQ(résultats(), "LEA\r\n" + platform::Clock::ShortDate() + "\r\nDoubles\r\n 40 \r\n 10 \r\n");
  EXPECT_EQ(état().Progression(), itemAvant);
}

TEST_F(DrillSM, ALineWithWhichNoQuestionCanBeDrawnIsToldAndClosesTheDrill) {
  // The second operand runs from 0 to 9, so a divisor of 0 could be drawn. The whole line is
  // refused for that, even though most draws would do.
  choisit(QStringLiteral("Division"), 3, 2, QStringLiteral("0/1/100/1/0/0/9/1/0/10/"));
  Travail t;
  t.Show();
  // The form has closed itself during Show; the object is still in scope and can be asked.
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(texts().last(),
            QString::fromUtf8("Impossible de présenter l'opération sur mesure < Division >.\n\nLe diviseur peut être égal à 0."));
  EXPECT_FALSE(common::écranNommé());
}

class Compter : public DrillSM {
protected:
  // The new form is built before the assignment destroys the old one, and a reference from an
  // earlier call is dead from then on.
  TravailCompter& ouvre(const QString& ligne) {
    choisit(QStringLiteral("De 5 en 5"), 4, 0, ligne);
    compter_ = std::make_unique<TravailCompter>();
    compter_->Show();
    return *compter_;
  }
  // This name hides the fixture's own tape, hence the qualified call.
  static void tape(TravailCompter& c, const QString& texte) { IvrosaTest::tape(c.txtRép, texte); }
  void TearDown() override {
    compter_.reset();
    DrillSM::TearDown();
  }
  std::unique_ptr<TravailCompter> compter_;
};

TEST_F(Compter, CountingByFiveFromZeroGivesFortyPoints) {
  // The second field is the start, the sixth the step and the last the number of calculations. The
  // fourth, 0 here, makes it an addition; 1 makes it a subtraction.
  TravailCompter& c = ouvre(QStringLiteral(" 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/ 10/"));
  EXPECT_EQ(c.lblConsigne.Caption(),
            QString::fromUtf8("\nCompte de 5 en 5 en partant de 0. Valide avec ENTREE.\n\nTu auras  10 calculs à faire."));
  EXPECT_EQ(c.lblOp.Caption(), QString::fromUtf8("\u00a0+ 5 ="));
  // Cell 0 shows the starting number, so cell n belongs to the nth calculation.
  EXPECT_EQ(c.lblRép(0).Caption(), "0");
  for (int i = 1; i <= 10; ++i)
    tape(c, QString::number(5 * i));
  EXPECT_EQ(c.Score, 40);
  EXPECT_EQ(c.fraScore.Caption(), QString::fromUtf8("LEA    De 5 en 5    SCORE :   40 sur  40"));
  EXPECT_FALSE(c.isLoaded());
  EXPECT_EQ(état().OrigineRésultats, 4);
  Résultats r;
  r.Show();
  EXPECT_EQ(r.lblRésult.Caption(), "OPERATION SUR MESURE :\nDe 5 en 5\n\nScore :  40 sur  40.");
  EXPECT_EQ(résultats(), "LEA\r\n" + platform::Clock::ShortDate() + "\r\nDe 5 en 5\r\n 40 \r\n 10 \r\n");
}

TEST_F(Compter, WrongAnswersLowerThePointsThenTheAnswerIsShown) {
  TravailCompter& c = ouvre(QStringLiteral(" 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/ 3/"));
  // An empty entry is not a try: the first wrong answer after it still brings the points down from
  // 4 to 2.
  tape(c, QStringLiteral(""));
  EXPECT_EQ(texts().last(), QString::fromUtf8("Tu n'as rien écrit."));
  for (int points : {2, 1, 0}) {
    tape(c, QStringLiteral("4"));
    EXPECT_EQ(c.PointsCalcul, points);
    EXPECT_FALSE(c.fraBonRép.Visible());
  }
  // The points are already at 0, so this fourth wrong answer opens the box with the answer.
  tape(c, QStringLiteral("4"));
  EXPECT_TRUE(c.fraBonRép.Visible());
  EXPECT_EQ(c.lblBonRép.Caption(), QString::fromUtf8("Il faut écrire : 5"));
  EXPECT_FALSE(c.txtRép.Enabled());
  // The answer box stays disabled while the right answer is shown, so this must be closed before
  // the pupil can type again.
  c.imaFermerBonRép_Click();
  // Copying the answer moves on to the next calculation but earns nothing, and its score cell
  // turns black.
  tape(c, QStringLiteral("5"));
  EXPECT_EQ(c.Score, 0);
  EXPECT_EQ(c.lblScore(0).Caption(), "0");
  EXPECT_EQ(c.lblScore(0).BackColor(), platform::QBColor(0));
  // One wrong answer and then the right one leave 2 points, and the total is 0 + 2.
  tape(c, QStringLiteral("9"));
  tape(c, QStringLiteral("10"));
  EXPECT_EQ(c.lblScore(1).Caption(), "2");
  EXPECT_EQ(c.Score, 2);
}

TEST_F(Compter, HalvesAreTypedWithOrWithoutTheirZero) {
  TravailCompter& c = ouvre(QStringLiteral(" 0/ 3/ 0/ 1/ 0/ .5/ 0/ 1/ 5/"));
  EXPECT_EQ(c.lblOp.Caption(), QString::fromUtf8("\u00a0- 0,5 ="));
  EXPECT_TRUE(c.lblConsigne.Caption().startsWith(QString::fromUtf8("\nEnlève 0.5 au nombre blanc.")));
  // Starting from 3 and taking away 0.5, the first cell already holds 2.5 before anything is
  // typed.
  EXPECT_EQ(c.lblRép(1).Caption(), " 2.5");
  // Point and comma are both accepted; five right answers at the first try make 5 x 4 = 20.
  for (const char* réponse : {"2.5", "2", "1,5", "1", "0,5"})
    tape(c, QString::fromLatin1(réponse));
  EXPECT_EQ(c.Score, 20);
  // Below one the point alone is taken too.
  TravailCompter& d = ouvre(QStringLiteral(" 0/ 1/ 0/ 1/ 0/ .5/ 0/ 1/ 2/"));
  tape(d, QStringLiteral(",5"));
  tape(d, QStringLiteral("0"));
  EXPECT_EQ(d.Score, 8);
}

TEST_F(Compter, ParametersThatCannotBePlayedCloseTheDrill) {
  struct Cas {
    const char* ligne;
    const char* message;
  };
  // The first line lacks its ninth field, the second has a 4 for the kind of calculation and a
  // step of 0, and the third asks for 51 calculations, one more than the limit tried below.
  for (const Cas& cas : {Cas{" 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/", "Impossible de présenter ces calculs. Les données ont été altérées."},
                         Cas{" 0/ 0/ 0/ 4/ 0/ 0/ 0/ 1/ 10/", "Impossible de présenter ces calculs. Les données ont été altérées."},
                         Cas{" 0/ 0/ 0/ 0/ 0/ 1/ 0/ 1/ 51/",
                             "Impossible de présenter cet exercice.\n\nSans doute prévoit-il trop de calculs."}}) {
    TravailCompter& c = ouvre(QString::fromLatin1(cas.ligne));
    EXPECT_FALSE(c.isLoaded()) << cas.ligne;
    EXPECT_EQ(texts().last(), QString::fromUtf8(cas.message));
  }
  TravailCompter& c = ouvre(QStringLiteral(" 0/ 0/ 0/ 0/ 0/ 1/ 0/ 1/ 50/"));
  EXPECT_TRUE(c.isLoaded());
  const platform::Label& dernier = c.lblRép(50);
  // At the limit of 50, the last cell must still leave twice its own width before the right edge
  // of the frame.
  EXPECT_LE(dernier.Left() + 3 * dernier.Width(), c.fraCompter.Width());
}

TEST_F(Compter, TheReturnRecordsNothing) {
  TravailCompter& c = ouvre(QStringLiteral(" 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/ 10/"));
  tape(c, QStringLiteral("5"));
  // One right answer has been given, yet leaving by the return names no next screen and writes no
  // file, unlike a finished series.
  c.imaRetour_Click();
  EXPECT_FALSE(c.isLoaded());
  EXPECT_FALSE(common::écranNommé());
  EXPECT_FALSE(exists("résultats/CM1/résult.ivr"));
}

} // namespace
} // namespace ivrosa::test
