// The teacher's choices of a class, ChoixProf.tbl: read, defaulted, written.
#include "choixprof.h"
#include "tables_fixture.h"
#include "paramname.h"

namespace tables::test {
namespace {

// Checks the choice line in both directions: ExtractionParam turns text into three values,
// LigneParam and SauveParam turn the values back into text or a file. The rows of this struct feed
// the parsing test alone, while the ChoixProfTest cases mostly prepare the class folder first and
// then look at the state, the title or the disk.
struct CasLigne {
  const char* nom;
  const char* ligne;
  int EtapeImposée, NoEtapeImposée;
  const char* NomEtapeImposée;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of CasLigne.
void PrintTo(const CasLigne& c, std::ostream* os) { *os << c.nom; }

class Lignes : public testing::TestWithParam<CasLigne> {};

TEST_P(Lignes, GiveTheThreeChoices) {
  const ChoixEtape c = ExtractionParam(QString::fromUtf8(GetParam().ligne));
  EXPECT_EQ(c.EtapeImposée, GetParam().EtapeImposée);
  EXPECT_EQ(c.NoEtapeImposée, GetParam().NoEtapeImposée);
  EXPECT_EQ(c.NomEtapeImposée, QString::fromUtf8(GetParam().NomEtapeImposée));
}

// A field counts only once its slash is read: "Les gardes" without one gives an empty name,
// whereas "z/" gives "z". Text without digits gives 0.
INSTANTIATE_TEST_SUITE_P(
    ChoixProf, Lignes,
    testing::Values(CasLigne{"the default", "0/0/0/0/0/0/0/0/0/0/", 0, 0, "0"},
                    CasLigne{"as written", " 0/ 0/0/0/0/0/0/0/0/0/", 0, 0, "0"},
                    CasLigne{"stage 3 imposed", " 1/ 3/Les gardes du 5/0/0/0/0/0/0/0/", 1, 3, "Les gardes du 5"},
                    CasLigne{"a name not closed is no field", " 1/ 3/Les gardes", 1, 3, ""},
                    CasLigne{"no digits", "x/y/z/", 0, 0, "z"}),
    testing_support::ParamName());

using ChoixProfTest = TablesTest;

TEST_F(ChoixProfTest, TheLineHasTenFieldsAndItsNumbersTheirBlank) {
  EXPECT_EQ(LigneParam({1, 3, QStringLiteral("Les gardes du 5")}), " 1/ 3/Les gardes du 5/0/0/0/0/0/0/0/");
}

TEST_F(ChoixProfTest, AMissingFileIsWrittenWithTheDefaultAfterTheStartCheckOnly) {
  // This start must come first: after the one with record(), the file would already exist.
  démarre(QStringLiteral("Pradune/LEA/1234/0/") + classe() + QStringLiteral("/bidon/bidon/"));
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.tbl"));
  démarre(record());
  EXPECT_EQ(read("résultats/CM1/ChoixProf.tbl"), " 0/ 0/0/0/0/0/0/0/0/0/\r\n");
  EXPECT_EQ(état().NomEtapeImposée, "0");
}

TEST_F(ChoixProfTest, AnImposedStageNamesItselfInTheTitleLine) {
  write("résultats/CM1/ChoixProf.tbl", " 1/ 3/Les gardes du 5/0/0/0/0/0/0/0/\r\n");
  Zozodu1& f = démarre(record());
  EXPECT_EQ(état().EtapeImposée, 1);
  EXPECT_EQ(f.lblTitre2.Caption(), QString::fromUtf8("L'étape < Les gardes du 5 > est imposée."));
}

TEST_F(ChoixProfTest, AFileThatCannotBeWrittenSaysSo) {
  // mkpath also makes the parent folders, so the write fails on the file's own name and not on a
  // missing path.
  QDir().mkpath(path("résultats/CM1/ChoixProf.tbl"));   // a folder in its place
  EXPECT_FALSE(SauveParam(classe(), {1, 2, QStringLiteral("La Cour du roi 24")}));
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Impossible d'enregistrer ces paramètres.")});
}

} // namespace
} // namespace tables::test
