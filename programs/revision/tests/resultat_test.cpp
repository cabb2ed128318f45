// The section ZARURORA of the pupil's results file.
#include "resultat.h"
#include "revision_fixture.h"


#include "common/programmes.h"

#include <QFileInfo>

namespace revision::test {
namespace {

using ResultatTest = RevisionTest;

const char* const kRésultats = "résultats/CM1/LEA.res";

TEST_F(ResultatTest, TheSectionIsAppendedWithAOnceAndFoundAfterwards) {
  élève();
  LitSection();
  EXPECT_EQ(état().ItemRévision, "A");
  EXPECT_EQ(read(kRésultats), kAutreSection + "RESULT\xa3\r\nZARURORA\r\nA\r\n");
  état().ItemRévision.clear();
  LitSection();
  EXPECT_EQ(read(kRésultats), kAutreSection + "RESULT\xa3\r\nZARURORA\r\nA\r\n");
  ExtraitRévFaites();
  EXPECT_TRUE(état().RévFaites.isEmpty());
}

TEST_F(ResultatTest, AMissingResultsFileIsNotCreated) {
  élève();
  état().NomElv = QStringLiteral("ZOE");
  EXPECT_THROW(LitSection(), platform::FileError);
  EXPECT_FALSE(exists("résultats/CM1/ZOE.res"));
}

struct Faites {
  const char* nom;
  const char* item;
  int refaireInterdit;
  QStringList révisions;
  int déjàFaite;
};
void PrintTo(const Faites& x, std::ostream* os) { *os << x.nom; }

class ExtraitRévFaitesTest : public ::testing::TestWithParam<Faites> {};

TEST_P(ExtraitRévFaitesTest, ListsTheDoneRevisions) {
  const Faites& f = GetParam();
  état().reset();
  état().ItemRévision = QString::fromUtf8(f.item);
  état().RévImposée = QStringLiteral("Verbes");
  état().RefaireInterdit = int16_t(f.refaireInterdit);
  ExtraitRévFaites();
  EXPECT_EQ(état().RévFaites, f.révisions);
  EXPECT_EQ(état().DéjàFaite, f.déjàFaite);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ExtraitRévFaitesTest,
    ::testing::Values(Faites{"NoneDone", "A", 1, {}, 0},
                      Faites{"ImposedDoneWhileRedoForbidden", "Calcul/Verbes/Accords/", 1,
                             {"Calcul", "Verbes"}, 1},
                      Faites{"ImposedDoneWhileRedoAllowed", "Calcul/Verbes/", 0,
                             {"Calcul", "Verbes"}, 0},
                      Faites{"TextAfterTheLastSlashIsNoName", "Calcul/Ver", 1, {"Calcul"}, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ResultatTest, SauveRésultChangesOnlyTheItemAfterTheKey) {
  write(kRésultats, kAutreSection + "RESULT\xa3\r\nZARURORA\r\nCalcul/Verbes/Accords/\r\n"
                                    "RESULT\xa3\r\nPRADUNE\r\n  x , y\r\n");
  SauveRésult(classe(), QStringLiteral("LEA"), QStringLiteral("A"));
  EXPECT_EQ(read(kRésultats), kAutreSection + "RESULT\xa3\r\nZARURORA\r\nA\r\n"
                                              "RESULT\xa3\r\nPRADUNE\r\n  x , y\r\n");
}

TEST_F(ResultatTest, ASaveThatFailsSaysSo) {
  élève();
  write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nZARURORA\r\nA\r\n");
  EXPECT_TRUE(enregistre(QStringLiteral("Verbes/")));
  EXPECT_EQ(état().ItemRévision, "Verbes/");
  état().NomElv = QStringLiteral("ZOE");
  EXPECT_FALSE(enregistre(QStringLiteral("Verbes/")));
  EXPECT_EQ(titles(), QStringList{"ERREUR"});
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Tes résultats n'ont pas pu être enregistrés.")});
}

TEST_F(ResultatTest, AnotherPupilsFileIsNeverWrittenFromThisOne) {
  write("résultats/CM1/TOM.res", "RESULT\xa3\r\nZARURORA\r\nCalcul/\r\n");
  write(kRésultats, kAutreSection + "RESULT\xa3\r\nZARURORA\r\nVerbes/\r\n");
  SauveRésult(classe(), QStringLiteral("TOM"), QStringLiteral("A"));
  EXPECT_EQ(read("résultats/CM1/TOM.res"), "RESULT\xa3\r\nZARURORA\r\nA\r\n");
  EXPECT_EQ(read(kRésultats), kAutreSection + "RESULT\xa3\r\nZARURORA\r\nVerbes/\r\n");
}

} // namespace
} // namespace revision::test

namespace revision::test {
namespace {

// The section as the program writes it, read by the launcher's results
// viewer through the decoder it registers for the key.
TEST_F(ResultatTest, TheViewerReadsTheSectionThatTheProgramWrites) {
  write("résultats/CM1/LEA.res", "");
  élève();
  LitSection();
  SauveRésult(classe(), QStringLiteral("LEA"),
              items::zarurora::avecRévisionFaite(état().ItemRévision, QStringLiteral("Verbes")));
  EXPECT_EQ(read("résultats/CM1/LEA.res"), "RESULT\xa3\r\nZARURORA\r\nVerbes/\r\n");

  const QString FL = QStringLiteral("\r\n");
  EXPECT_EQ(blocDuVisionneur(),
            FL + FL + "  ZARURORA    -  " + FL + FL +
                "     Les résultats de <Vezuvevo> sont trop longs pour être affichés ici." + FL + FL +
                "     Vous les trouverez dans le logiciel <Vezuvevo>, dans la zone" + FL + FL +
                "     qui vous est réservée." + FL + QString(65, u'_'));
}

} // namespace
} // namespace revision::test

namespace revision::test {
namespace {

// The launcher starts the program, lists it in the viewer and reads its key
// by the registry's entry, which names the executable the suite holds.
TEST(Registre, TheSuitesEntryNamesThisProgram) {
  const common::Programme* p = common::programmeDeLExécutable(QStringLiteral("revision"));
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p->clés[0].clé, items::zarurora::kClé);
  EXPECT_STREQ(p->motListe, "revision");
  EXPECT_EQ(common::programmeNommé(QStringLiteral("Vezuvevo")), p);
  EXPECT_TRUE(QFileInfo(QStringLiteral(SUITE_DIR "/revision")).isExecutable());
}

} // namespace
} // namespace revision::test
