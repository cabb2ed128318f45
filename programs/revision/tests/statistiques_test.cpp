// The class's error statistics as the teacher reads and resets them.
#include "statistiques.h"
#include "revision_fixture.h"

#include "fautes.h"

namespace revision::test {
namespace {

// Prints the errors of one exercise type as a table and resets the statistics of the class. Names
// and counts sit in two shared grids, ElvStat and FautesStat, indexed by type and then by slot.
// SetUp gives every slot the name kPersonne, which marks it as free, so a test fills only the
// slots it needs. The reset asks first, then clears the grids and rewrites the class file.
class StatistiquesTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    for (auto& noms : état().ElvStat)
      noms.fill(QString::fromUtf8(kPersonne));
  }
  static QString entête(const char* type) {
    return QString::fromUtf8("27/12/2026           ") + QString::fromUtf8(type) +
           QString::fromUtf8("\r\n\r\n\r\n  Nombre d'erreurs faites par les élèves :\r\n\r\n");
  }
};

TEST_F(StatistiquesTest, RowsOfOneTypeUpToTheFirstFreeSlot) {
  Etat& e = état();
  e.ElvStat[9][0] = "LEA";
  e.FautesStat[9][0] = 3;
  e.ElvStat[9][1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";    // 30 characters
  e.ElvStat[9][2] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234";   // 31
  e.FautesStat[9][2] = 12;
  e.ElvStat[9][4] = "TOM";                               // after a free slot
  // Names are filled with dashes or cut to 30 characters, so the 31-letter name loses its last
  // one. Slot 3 is free and ends the table before TOM.
  EXPECT_EQ(TableDesErreurs(9, "27/12/2026"),
            entête("Pêche aux rép.") + "  LEA--------------------------- 3\r\n"
                                      "  ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 0\r\n"
                                      "  ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 12\r\n");
  EXPECT_EQ(TableDesErreurs(0, "27/12/2026"), entête("Classements"));
  for (int s = 0; s < kPlacesParType; ++s)
    e.ElvStat[16][s] = QString("E%1").arg(s);
  // With no free slot the table must stop at the end of the type: five line ends in the heading,
  // then 30 rows.
  EXPECT_EQ(TableDesErreurs(16, "27/12/2026").count("\r\n"), 5 + 30);
}

TEST_F(StatistiquesTest, TheResetAfterYesEmptiesTheGridsAndTheFile) {
  état().ElvStat[3][0] = "LEA";
  état().FautesStat[3][0] = 4;
  // No comes first, to prove that a refusal leaves the grid as it was.
  boxes().answer(platform::vbNo);
  EXPECT_FALSE(RemetÀZéroStatistiques());
  EXPECT_EQ(état().ElvStat[3][0], "LEA");
  EXPECT_EQ(titles(), QStringList{"ATTENTION"});
  EXPECT_EQ(texts()[0], QString::fromUtf8("Voulez-vous vraiment remettre à zéro les statistiques de la classe < CM1 > ?"
                                          "\n\nSi vous cliquez sur < O U I >, ces statistiques seront perdues."));
  boxes().answer(platform::vbYes);
  EXPECT_TRUE(RemetÀZéroStatistiques());
  EXPECT_EQ(TableDesErreurs(3, "27/12/2026"), entête("Terminaisons"));
  EXPECT_EQ(texts().back(), QString::fromUtf8("Statistiques remises à zéro"));
  const QByteArray fichier = read("résultats/CM1/TtesFautes.rev");
  // The file keeps a line for each slot of each type, even when all are free.
  EXPECT_EQ(fichier.count("\xa3personne\xa3\r\n"), kNbTypes * kPlacesParType);
  EXPECT_FALSE(fichier.contains("LEA"));
}

TEST_F(StatistiquesTest, AFileThatCannotBeRewrittenIsToldAfterTheReset) {
  // A folder bearing the file's name makes the writing fail.
  QDir(path("résultats/CM1")).mkdir("TtesFautes.rev");
  boxes().answer(platform::vbYes);
  // The result is still true, because the reset was accepted; the failure only adds a second box.
  EXPECT_TRUE(RemetÀZéroStatistiques());
  EXPECT_EQ(titles(), (QStringList{"ATTENTION", "ERREUR"}));
}

} // namespace
} // namespace revision::test
