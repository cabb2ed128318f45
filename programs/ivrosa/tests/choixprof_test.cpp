// The class's teacher's choices ChoixProf.ivr and the class record.
#include "ivrosa_fixture.h"

namespace ivrosa::test {
namespace {

class ChoixProfIvr : public IvrosaTest {};

TEST_F(ChoixProfIvr, AClassWithoutTheFileTakesTheDefaultsAndWritesNothing) {
  const ChoixProf c = ChargeChoixProf(classe());
  EXPECT_EQ(c.ModeChoix, 0);
  EXPECT_EQ(c.Imposition, 0);
  EXPECT_EQ(c.SansJeu, 0);
  EXPECT_EQ(c.Record, 0);
  EXPECT_EQ(c.AccèsZozoduDiv, 0);
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.ivr"));
}

TEST_F(ChoixProfIvr, ReadsTheFieldsTheLineHoldsAndKeepsTheOthers) {
  write("résultats/CM1/ChoixProf.ivr", "3/15 mai 2008/0/0/2/0/150/1/0/0/0/7/\r\n");
  ChoixProf c = ChargeChoixProf(classe());
  EXPECT_EQ(c.ModeChoix, 3);
  EXPECT_EQ(c.OpSurMesure, 2);
  EXPECT_EQ(c.Record, 150);
  EXPECT_EQ(c.EtatSurMesure, 1);
  EXPECT_EQ(c.DernièreImposée, 0);
  // A line without its last "/" loses its last field.
  c = {};
  c.DernièreImposée = 9;
  ExtractionParam(QStringLiteral(" 2/x/0/ 0/ 0/ 1"), c);
  EXPECT_EQ(c.ModeChoix, 2);
  EXPECT_EQ(c.SansJeu, 0);
  EXPECT_EQ(c.DernièreImposée, 9);
  ExtractionParam(QStringLiteral(" 0/x/0/ 0/ 0/ 0/ 12.6abc/"), c);
  EXPECT_EQ(c.Record, 13);
}

TEST_F(ChoixProfIvr, TheLineWrittenHoldsEveryFieldInItsSignedForm) {
  ChoixProf c;
  c.Record = 150;
  SauveParam(classe(), c);
  EXPECT_EQ(read("résultats/CM1/ChoixProf.ivr"),
            " 0/15 mai 2008/0/ 0/ 0/ 0/ 150/ 0/ 0/ 0/ 0/ 0/ 0/ 0/\r\n");
}

TEST_F(ChoixProfIvr, TheRecordIsRaisedFromTheFileAndNeverLowered) {
  write("résultats/CM1/ChoixProf.ivr", " 1/15 mai 2008/0/ 0/ 0/ 1/ 200/ 0/ 1/ 7/ 0/ 0/ 0/ 1/\r\n");
  // Another machine's record of 200 stays against a total of 150.
  EXPECT_EQ(RelèveRecord(classe(), 150), 200);
  EXPECT_EQ(RelèveRecord(classe(), 260), 260);
  const ChoixProf c = ChargeChoixProf(classe());
  EXPECT_EQ(c.Record, 260);
  // The teacher's other choices stay as the file had them.
  EXPECT_EQ(c.PremièreImposée, 7);
  EXPECT_EQ(c.SansJeu, 1);
  EXPECT_EQ(c.AccèsZozoduDiv, 1);
  EXPECT_EQ(RecordDeLaClasse(classe()), 260);
  EXPECT_EQ(RecordDeLaClasse(path("nulle-part")), std::nullopt);
}

TEST_F(ChoixProfIvr, TheTablesMarkOfSystemeIvr) {
  EXPECT_EQ(LitMarqueSystème(), 613);
  write("systeme.ivr", " 1 \r\nx\r\n 612 \r\n");
  EXPECT_EQ(LitMarqueSystème(), 612);
  EXPECT_EQ(LitMarqueSystème(path("absent.ivr")), 0);
  write("systeme.ivr", " 1 \r\nx\r\n 16e16 \r\n");   // found by the fuzz target
  EXPECT_EQ(LitMarqueSystème(), 0);
}

} // namespace
} // namespace ivrosa::test
