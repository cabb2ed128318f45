// The class's custom operations as the teacher's editor and corrections
// write them, and the results of custom operations.
#include "ivrosa_fixture.h"

#include "comptage.h"
#include "operatio.h"
#include "opsurmesure.h"
#include "resultop.h"

namespace ivrosa::test {
namespace {

class FichierSM : public IvrosaTest {
protected:
  // As Latin-1 text, so that a difference shows readably.
  QString opérations() const { return QString::fromLatin1(read("résultats/CM1/operatio.ivr")); }
  // The writing overload takes raw bytes, so accented letters must be given in Latin-1, as \xe9
  // for é.
  void opérations(const QByteArray& octets) const { write("résultats/CM1/operatio.ivr", octets); }
};

// The records have genres 2, 4 and 3, so that each test can touch one and look at different
// neighbours. The counting record has 0 numbers and nine fields of its own instead of groups of
// four.
const QByteArray kTrois = "Tables 7\r\n 2 \r\n 2 \r\n0/1/10/1/0/7/7/1/0/8/\r\n"
                          "Compter\r\n 4 \r\n 0 \r\n 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/ 10/\r\n"
                          "Moiti\xe9\r\n 3 \r\n 2 \r\n0/2/100/2/0/2/2/1/0/10/\r\n";

// No file exists beforehand, so the append must create it. Only the numbers are set; the closing
// 0/20/ comes from the defaults of ParamètresSM.
TEST_F(FichierSM, AnAdditionIsAppendedToANewFile) {
  ParamètresSM p;
  p.nombres = {NombreSM{0, 1, 100, 1}, NombreSM{0, 1, 100, 1}};
  EXPECT_TRUE(AjouteOpération(classe(), {QStringLiteral("Mon addition"), 0, 2, LigneSM(p)}));
  EXPECT_EQ(opérations(), QString::fromLatin1("Mon addition\r\n 0 \r\n 2 \r\n0/1/100/1/0/1/100/1/0/20/\r\n"));
}

TEST_F(FichierSM, ACountingRecordAndACommaNameAreAppendedAfterTheOthers) {
  opérations(kTrois);
  ParamComptage c;
  c.PasCompter = 0.5;
  c.NCalCompter = 12;
  // The name goes through NomEnregistré before the append, which turns its comma into a point. A
  // step of 0.5 is written .5, without the zero, and the fields left alone keep their defaults.
  EXPECT_TRUE(AjouteOpération(classe(), {NomEnregistré(QStringLiteral("Demis, en avant")), 4, 0, LigneComptage(c)}));
  EXPECT_EQ(opérations(), QString::fromLatin1(kTrois + "Demis. en avant\r\n 4 \r\n 0 \r\n 0/ 0/ 0/ 0/ 0/ .5/ 0/ 1/ 12/\r\n"));
  EXPECT_EQ(LitOpérations(classe()).back().nom, "Demis. en avant");
}

// The name is given in UTF-8 while the file holds the single byte \xe9, so the duplicate is found
// only if the names are compared after decoding.
TEST_F(FichierSM, ANameInUseIsRefusedAndNothingIsWritten) {
  opérations(kTrois);
  EXPECT_FALSE(AjouteOpération(classe(), {QString::fromUtf8("Moitié"), 0, 2, QStringLiteral("0/1/9/1/0/1/9/1/0/9/")}));
  EXPECT_EQ(opérations(), QString::fromLatin1(kTrois));
}

TEST_F(FichierSM, ACountingRecordIsReplacedInPlaceWithItsNeighboursKept) {
  opérations(kTrois);
  // The record is found by name and may be of another genre: this one goes from genre 2 to 4, and
  // its count of numbers from 2 to 0. The neighbours keep their exact bytes.
  EXPECT_TRUE(RemplaceComptage(classe(), QStringLiteral("Tables 7"), QStringLiteral(" 1/ 3/ 7/ 2/ 0/ 2/ 0/ 1/ 10/")));
  EXPECT_EQ(opérations(), QString::fromLatin1("Tables 7\r\n 4\r\n 0\r\n 1/ 3/ 7/ 2/ 0/ 2/ 0/ 1/ 10/\r\n"
                          "Compter\r\n 4 \r\n 0 \r\n 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/ 10/\r\n"
                          "Moiti\xe9\r\n 3 \r\n 2 \r\n0/2/100/2/0/2/2/1/0/10/\r\n"));
  // An unknown name gives false; a replacement never appends.
  EXPECT_FALSE(RemplaceComptage(classe(), QStringLiteral("Absente"), QStringLiteral(" 0/")));
}

TEST_F(FichierSM, CorrectionsRewriteOneRecordAndCopyTheOthersAsItems) {
  opérations(kTrois);
  // Positions count from zero. The parameter line is written as given, even a plain "x", so
  // checking it is the caller's business.
  EXPECT_TRUE(CorrigeOpération(classe(), 1, {QStringLiteral("Compter"), 4, 0, QStringLiteral("x")}) );
  EXPECT_TRUE(CorrigeOpération(classe(), 2, {QStringLiteral("Moitiés"), 3, 2, QStringLiteral("0/2/50/2/0/2/2/1/.5/9/")}));
  // The second correction reads what the first one wrote. "Compter" has therefore been copied as a
  // neighbour and lost the spaces around 4 and 0, while the last record, just written, still has
  // them.
  EXPECT_EQ(opérations(), QString::fromLatin1("Tables 7\r\n2\r\n2\r\n0/1/10/1/0/7/7/1/0/8/\r\n"
                          "Compter\r\n4\r\n0\r\nx\r\n"
                          "Moiti\xe9s\r\n 3 \r\n 2 \r\n0/2/50/2/0/2/2/1/.5/9/\r\n"));
  // The file has three records, so position 3 is just past the last one and is refused.
  EXPECT_FALSE(CorrigeOpération(classe(), 3, {QStringLiteral("Rien"), 0, 2, QStringLiteral("/")}));
  // No work file is left in the install folder or beside the class's file.
  EXPECT_FALSE(exists("temp.ivr"));
  EXPECT_FALSE(exists("temporaire"));
  // The list is sorted because the order in which a folder is listed should not decide the test.
  QStringList fichiers = platform::listFiles(classe());
  fichiers.sort();
  EXPECT_EQ(fichiers, (QStringList{"LEA.res", "operatio.ivr"}));
  EXPECT_TRUE(platform::asideCopies(classe()).isEmpty());
}

// Here the record is found by name and only the parameter line is given. Its genre and count are
// copied from the file like everything else, which is why they lose their spaces too.
TEST_F(FichierSM, ACountingCorrectionRewritesOnlyItsParameterLine) {
  opérations(kTrois);
  EXPECT_TRUE(EnregistreCorrections(classe(), QStringLiteral("Compter"), QStringLiteral(" 0/ 3/ 0/ 0/ 0/ 3/ 0/ 1/ 8/")));
  EXPECT_EQ(opérations(), QString::fromLatin1("Tables 7\r\n2\r\n2\r\n0/1/10/1/0/7/7/1/0/8/\r\n"
                          "Compter\r\n4\r\n0\r\n 0/ 3/ 0/ 0/ 0/ 3/ 0/ 1/ 8/\r\n"
                          "Moiti\xe9\r\n3\r\n2\r\n0/2/100/2/0/2/2/1/0/10/\r\n"));
  // Every reader still reads the records.
  const std::vector<OpérationSurMesure> ops = LitOpérations(classe());
  // The assertion stops the test when the count is wrong, since the next lines index the vector
  // directly.
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[1].genre, 4);
  EXPECT_EQ(LitComptage(ops[1].paramètres)->NCalCompter, 8);
}

TEST_F(FichierSM, ResultsAreAppendedShownAndEmptied) {
  // Without a results file there is no text at all. After the erasing below, the file exists but
  // is empty, and the text is then the heading alone: the two cases must stay distinct.
  EXPECT_FALSE(TexteRésultatsSM(classe()));
  AjouteRésultatSM(classe(), {QStringLiteral("LEA"), QStringLiteral("27/12/2026"), QStringLiteral("Mon addition"), 32, 10});
  AjouteRésultatSM(classe(), {QStringLiteral("TOM"), QStringLiteral("28/12/2026"), QStringLiteral("Demi"), 0, 15});
  EXPECT_EQ(read("résultats/CM1/résult.ivr"),
            "LEA\r\n27/12/2026\r\nMon addition\r\n 32 \r\n 10 \r\nTOM\r\n28/12/2026\r\nDemi\r\n 0 \r\n 15 \r\n");
  // The total is four points for each calculation: 10 calculations give 40 and 15 give 60. The
  // short name "Demi" is followed by two tabs and "Mon addition" by one, to keep the scores in a
  // column.
  EXPECT_EQ(*TexteRésultatsSM(classe()), "RESULTATS - OPERATIONS SUR MESURE - \r\n=====================================\r\n"
                                         "\r\n\tLEA - 27/12/2026\tMon addition\tScore :  32 sur  40"
                                         "\r\n\tTOM - 28/12/2026\tDemi\t\tScore :  0 sur  60");
  EffaceRésultatsSM(classe());
  EXPECT_EQ(read("résultats/CM1/résult.ivr"), "");
  EXPECT_EQ(*TexteRésultatsSM(classe()),
            "RESULTATS - OPERATIONS SUR MESURE - \r\n=====================================\r\n");
}

// Pins a length between the two names of the test above: ten characters already count as long and
// take a single tab.
TEST_F(FichierSM, ANameOfTenCharactersGetsOneTab) {
  write("résultats/CM1/résult.ivr", "LEA\r\n27/12/2026\r\nDix lettre\r\n 4 \r\n 10 \r\n");
  EXPECT_TRUE(TexteRésultatsSM(classe())->endsWith("\tDix lettre\tScore :  4 sur  40"));
}

} // namespace
} // namespace ivrosa::test
