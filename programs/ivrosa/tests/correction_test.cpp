// The correction of an arithmetic custom operation: its boxes accepted
// with Enter, its checks with their texts and the record rewritten in its
// place.
#include "ivrosa_fixture.h"

#include "correction.h"

namespace ivrosa::test {
namespace {

// Each record takes four lines: name, genre, count of numbers, parameter line. The parameter line
// holds four fields for each number (a whole or decimal mark, minimum, maximum, step), then two
// closing fields, the margin and the calculation time. "Moins" can give 50 - 60 = -10, which is
// what the negative result check needs to fire on.
const QByteArray kTrois = "Avant\r\n 0 \r\n 2 \r\n0/1/9/1/0/1/9/1/0/9/\r\n"
                          "Moins\r\n 1 \r\n 2 \r\n0/50/100/1/0/1/60/1/0/12/\r\n"
                          "Apres\r\n 2 \r\n 2 \r\n0/1/9/1/0/1/9/1/0/9/\r\n";

class Corrige : public IvrosaTest {
protected:
  // The class path and the file must be in place before the form is built, because its record
  // comes from reading that file. Position 1 counts from zero, so the form corrects "Moins" and
  // has a neighbour on both sides.
  void SetUp() override {
    IvrosaTest::SetUp();
    état().CheminClasse = classe();
    write("résultats/CM1/operatio.ivr", kTrois);
    corr_ = std::make_unique<CorrectionOp>(1, LitOpérations(classe())[1]);
    corr_->Show();
  }
  void TearDown() override {
    corr_.reset();
    IvrosaTest::TearDown();
  }
  QString message() const { return corr_->lblCorCom.Caption(); }
  std::unique_ptr<CorrectionOp> corr_;
};

// The steps build on each other: a refused Ok leaves the form open with its boxes as they were, so
// each correction uncovers the next check.
TEST_F(Corrige, TheChecksThenTheRecordRewrittenInItsPlace) {
  CorrectionOp& c = *corr_;
  EXPECT_EQ(c.txtCorMin1(1).Text(), "1");
  EXPECT_EQ(c.txtCorMax1(1).Text(), "60");
  EXPECT_FALSE(c.fraCor(2).Visible());
  EXPECT_TRUE(c.lblCorNomOp.Caption().startsWith("Moins.  EXEMPLE : "));
  // A click puts the box back to waiting for Enter, so Ok stops on it even though its text has not
  // changed.
  c.txtCorMax1(1).Click();
  c.cmdCorOk_Click();
  EXPECT_EQ(message(), QString::fromUtf8("\nIl y a au moins une fenêtre texte qui n'est pas bleue. Cliquez dessus et pressez ENTREE."));
  int entrée = 13;
  c.txtCorMax1(1).KeyPress(entrée);
  c.cmdCorOk_Click();
  EXPECT_EQ(message(), QString::fromUtf8("\nCette soustraction risque de donner un résultat négatif.Diminuez le maximum du 2ème nombre."));
  c.txtCorMax1(1).Click();
  tape(c.txtCorMax1(1), QStringLiteral("50"));
  c.txtCorPas1(0).Click();
  // The first number runs from 50 to 100, a spread of 50, so a step of 60 can never be taken.
  tape(c.txtCorPas1(0), QStringLiteral("60"));
  c.cmdCorOk_Click();
  EXPECT_EQ(message(), QString::fromUtf8("\nDans le nombre No  1, le pas est trop grand par rapport à l'écart Min-Max."));
  c.txtCorPas1(0).Click();
  // Zero is refused as soon as the box is validated, in a message box and not in the form's label;
  // Ok is not involved.
  tape(c.txtCorPas1(0), QStringLiteral("0"));
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le pas ne peut être nul."));
  c.txtCorPas1(0).Click();
  tape(c.txtCorPas1(0), QStringLiteral("5"));
  c.txtCorTCa.Click();
  tape(c.txtCorTCa, QStringLiteral("0"));
  c.cmdCorOk_Click();
  EXPECT_EQ(message(), QString::fromUtf8("\nLe temps de calcul doit être compris entre 3 et 20 secondes."));
  c.txtCorTCa.Click();
  tape(c.txtCorTCa, QStringLiteral("15"));
  c.txtCorMrg.Click();
  tape(c.txtCorMrg, QStringLiteral(".5"));
  c.txtCorNOp.Click();
  tape(c.txtCorNOp, QStringLiteral("Moins,fort"));
  EXPECT_EQ(c.txtCorNOp.Text(), "Moinsfort") << "the name box refuses a comma";
  c.cmdCorOk_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Les nouveaux paramètres sont enregistrés."));
  EXPECT_EQ(titles().last(), "CORRECTIONS ENREGISTREES");
  EXPECT_EQ(c.nomCorrigé(), "Moinsfort");
  // The corrected record shows every change: maximum 60 to 50, step 1 to 5, margin 0 to .5, time
  // 12 to 15. The neighbours are read and written again, so their numeric lines lose the spaces
  // around them.
  EXPECT_EQ(QString::fromLatin1(read("résultats/CM1/operatio.ivr")),
            "Avant\r\n0\r\n2\r\n0/1/9/1/0/1/9/1/0/9/\r\n"
            "Moinsfort\r\n 1 \r\n 2 \r\n0/50/100/5/0/1/50/1/.5/15/\r\n"
            "Apres\r\n2\r\n2\r\n0/1/9/1/0/1/9/1/0/9/\r\n");
}

TEST_F(Corrige, AConstantIsTakenOnlyOnceItsBoxIsAccepted) {
  CorrectionOp& c = *corr_;
  // The option is set and its click handler then called by hand. Until the constant's box is
  // validated the old maximum of 60 still counts, hence the negative result message.
  c.optCorCte1(1).setValue(true);
  c.optCorCte1.Click(1);
  c.cmdCorOk_Click();
  EXPECT_EQ(message(), QString::fromUtf8("\nCette soustraction risque de donner un résultat négatif.Diminuez le maximum du 2ème nombre."));
  c.txtCorVlC1(1).Click();
  tape(c.txtCorVlC1(1), QStringLiteral("7"));
  c.cmdCorOk_Click();
  // A constant is stored as equal bounds with a step of 1, here 7/7/1. The lowest result is then
  // 50 - 7 = 43, so the subtraction passes.
  EXPECT_TRUE(QString::fromLatin1(read("résultats/CM1/operatio.ivr")).contains("Moins\r\n 1 \r\n 2 \r\n0/50/100/1/0/7/7/1/0/12/\r\n"));
}

} // namespace
} // namespace ivrosa::test
