// Daribolt's settings files: systeme.teb read at start and written back by
// the teacher, the class's ChoixProf.teb read over it, written, missing,
// unreadable, and holding an exercise the program does not have.
#include "daribolt_fixture.h"
#include "reglages.h"

#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace daribolt::test {
namespace {

class Réglages : public DariboltTest {
protected:
  Module& m = module();
  void pourLaClasse() { m.départ.record.classFolder = classe(); }
};

TEST_F(Réglages, SystemeTebGivesTheAnswersAllowedAndTheImposedExercise) {
  write("systeme.teb", " 3 \r\nx\r\n0\r\n0\r\n0\r\n0\r\n0\r\n 4 \r\n0\r\n0\r\nfin\r\n");
  litSystèmeTeb(m);
  EXPECT_EQ(m.NbEssais, 3);
  EXPECT_EQ(m.ExerciceImposé, 4);
  EXPECT_EQ(m.Remplissage, "fin");
  // 0 answers allowed is taken as 5, an exercise above 20 as none.
  write("systeme.teb", " 0 \r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n 25 \r\n0\r\n0\r\n0\r\n");
  litSystèmeTeb(m);
  EXPECT_EQ(m.NbEssais, 5);
  EXPECT_EQ(m.ExerciceImposé, 0);
}

TEST_F(Réglages, TheClassLineReplacesTheProgramsValuesItHolds) {
  pourLaClasse();
  m.NbEssais = 4;
  write("CM1/ChoixProf.teb", "7/\r\n");
  ChargeChoixProf(m);
  EXPECT_EQ(m.ExerciceImposé, 7);
  EXPECT_EQ(m.NbEssais, 4);

  write("CM1/ChoixProf.teb", " 3/ 2/0/0/0/0/0/0/0/0/\r\n");
  ChargeChoixProf(m);
  EXPECT_EQ(m.ExerciceImposé, 3);
  EXPECT_EQ(m.NbEssais, 2);
}

TEST_F(Réglages, AnExerciceTheProgramDoesNotHaveIsNone) {
  pourLaClasse();
  for (const char* ligne : {"12/5/0/0/0/0/0/0/0/0/", "20/5/", "-1/5/"}) {
    write("CM1/ChoixProf.teb", QByteArray(ligne) + "\r\n");
    m.ExerciceImposé = 1;
    ChargeChoixProf(m);
    EXPECT_EQ(m.ExerciceImposé, 0) << ligne;
  }
}

TEST_F(Réglages, AMissingClassFileGetsTheDefaultLine) {
  pourLaClasse();
  m.ExerciceImposé = 3;
  ChargeChoixProf(m);
  EXPECT_EQ(m.ExerciceImposé, 0);
  EXPECT_EQ(m.NbEssais, 5);
  EXPECT_EQ(read("CM1/ChoixProf.teb"), "0/5/0/0/0/0/0/0/0/0/\r\n");
}

TEST_F(Réglages, AnUnreadableClassFileServesTheDefaultsAndStaysAsItIs) {
  pourLaClasse();
  // A name the class folder holds as a folder: it can be neither read nor written.
  ASSERT_TRUE(QDir(path("CM1")).mkpath("ChoixProf.teb/copie"));
  m.ExerciceImposé = 3;
  m.NbEssais = 2;
  ChargeChoixProf(m);
  EXPECT_EQ(m.ExerciceImposé, 0);
  EXPECT_EQ(m.NbEssais, 5);
  EXPECT_TRUE(QFileInfo(path("CM1/ChoixProf.teb/copie")).isDir());
}

TEST_F(Réglages, SavingWritesBothFilesAsTheyAreReadBack) {
  pourLaClasse();
  m.ExerciceImposé = 3;
  m.NbEssais = 5;
  EXPECT_EQ(LigneParam(m), " 3/ 5/0/0/0/0/0/0/0/0/");
  ASSERT_TRUE(SauveParam(m));
  SauveSyst(m);
  EXPECT_EQ(read("CM1/ChoixProf.teb"), " 3/ 5/0/0/0/0/0/0/0/0/\r\n");
  EXPECT_EQ(read("systeme.teb"), " 5 \r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n 3 \r\n0\r\n0\r\n0\r\n");

  Module relu;
  relu.départ.record.classFolder = classe();
  litSystèmeTeb(relu);
  EXPECT_EQ(relu.ExerciceImposé, 3);
  relu.ExerciceImposé = 0;
  ChargeChoixProf(relu);
  EXPECT_EQ(relu.ExerciceImposé, 3);
  EXPECT_EQ(relu.NbEssais, 5);
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Réglages, AFailedClassSaveSaysSo) {
  m.départ.record.classFolder = classe() + QStringLiteral("\\absent");
  EXPECT_FALSE(SauveParam(m));
  EXPECT_EQ(texts(), QStringList{"Impossible d'enregistrer ces paramètres."});
}

} // namespace
} // namespace daribolt::test
