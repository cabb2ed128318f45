// The class's teacher's choices, ChoixProf.trv: read on bytes, defaulted
// without writing, written with their sign blanks.
#include "choixprof.h"
#include "zovurazer_fixture.h"

namespace zovurazer::test {
namespace {

using ZovurazerChoixProf = ZovurazerTest;

// With no file to read, the default line supplies the values: mode 0, and the text "0" rather than
// an empty string for the level and text names.
TEST_F(ZovurazerChoixProf, AMissingFileGivesTheDefaultAndWritesNothing) {
  const ChoixTrav c = ChargeChoixProf(classe());
  EXPECT_EQ(c.ParamPersoTrav, 0);
  EXPECT_EQ(c.ModeTrav, 0);
  EXPECT_EQ(c.NivImposé, "0");
  EXPECT_EQ(c.TxImposé, "0");
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.trv"));
}

TEST_F(ZovurazerChoixProf, ASavedLineReadsBackAsItWasWritten) {
  // Numbers carry a blank before them and names do not. The seventh field is the mode, followed by
  // the level's number and name, then the text's number and name; nine zeros fill the line up to
  // twenty fields.
  write("résultats/CM1/ChoixProf.trv",
        " 1/ 7/ 60/ 1/ 0/ 0/ 2/ 2/Niveau 2/ 25/Le chat/0/0/0/0/0/0/0/0/0/\r\n");
  const ChoixTrav c = ChargeChoixProf(classe());
  EXPECT_EQ(c.ParamPersoTrav, 1);
  EXPECT_EQ(c.VitesseTrav, 7);
  EXPECT_EQ(c.DuréeJeu, 60);
  EXPECT_EQ(c.AffMotsTrav, 1);
  EXPECT_EQ(c.TxEntierTrav, 0);
  EXPECT_EQ(c.ModeTrav, 2);
  EXPECT_EQ(c.NoNivImposé, 2);
  EXPECT_EQ(c.NivImposé, "Niveau 2");
  EXPECT_EQ(c.NoTxImposé, 25);
  EXPECT_EQ(c.TxImposé, "Le chat");
}

TEST_F(ZovurazerChoixProf, AFieldWithoutItsSlashKeepsItsValue) {
  ChoixTrav c;
  c.TxImposé = QStringLiteral("avant");
  // The tenth field, 3, is closed by its slash and is taken. "Le chat" has no closing slash, so
  // the earlier "avant" stays.
  ExtractionParam(QStringLiteral(" 0/ 0/ 0/ 0/ 0/ 0/ 2/ 0/0/ 3/Le chat"), c);
  EXPECT_EQ(c.ModeTrav, 2);
  EXPECT_EQ(c.NoTxImposé, 3);
  EXPECT_EQ(c.TxImposé, "avant");
}

TEST_F(ZovurazerChoixProf, ANumberTooLargeGivesTheDefaultLine) {
  // One unusable number rejects the whole line: the leading 1 and the mode 2 both come back as 0.
  write("résultats/CM1/ChoixProf.trv", " 1/ 99999/ 60/0/0/0/ 2/0/0/0/0/0/0/0/0/0/0/0/0/0/\r\n");
  const ChoixTrav c = ChargeChoixProf(classe());
  EXPECT_EQ(c.ParamPersoTrav, 0);
  EXPECT_EQ(c.ModeTrav, 0);
}

TEST_F(ZovurazerChoixProf, TheDefaultIsSavedWithItsBlanksAndTwentyFields) {
  ChoixTrav c;
  ExtractionParam(QString::fromLatin1(kLigneParDéfaut), c);
  ASSERT_TRUE(SauveParam(classe(), c));
  EXPECT_EQ(read("résultats/CM1/ChoixProf.trv"), " 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/0/0/0/0/0/0/0/0/0/\r\n");
}

TEST_F(ZovurazerChoixProf, AFolderThatCannotBeWrittenIsAFailedSave) {
  // The folder is not created on the way, so false is the caller's sign that nothing was saved.
  EXPECT_FALSE(SauveParam(classe() + QStringLiteral("\\absent\\plus"), ChoixTrav{}));
}

} // namespace
} // namespace zovurazer::test
