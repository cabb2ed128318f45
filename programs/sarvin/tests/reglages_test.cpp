// The settings: the shipped systeme.srn, the class's line read, cut,
// completed and written back, the reset stamp and the work-mode caption.
#include "sarvin_fixture.h"

#include "paramname.h"

namespace sarvin::test {
namespace {

// Each settings test starts from a fresh object that lus() fills from systeme.srn, then passes it
// to the function under test. ChargeChoixProf and ExtractionParam therefore work on top of the
// shipped values, and a field the class line lacks keeps what lus() read.
class Réglages_ : public SarvinTest {
protected:
  Réglages lus() {
    Réglages r;
    LitSystèmeSrn(r);
    return r;
  }
};

// Module and problem arrays count from 1: ADDI is CodeModule[1], and CodeProblème[10][8] is the
// eighth problem of the tenth module.
TEST_F(Réglages_, TheShippedSettingsNameTheTenModulesInOrder) {
  const Réglages r = lus();
  EXPECT_EQ(r.NbModules, 10);
  EXPECT_EQ(r.CodeModule[1], "ADDI");
  EXPECT_EQ(r.CodeModule[10], "POUR");
  EXPECT_EQ(r.NomModule[5], QString::fromUtf8("Périmètres"));
  EXPECT_EQ(r.NomModule[7], "Proportions");
  EXPECT_EQ(r.NomModule[8], QString::fromUtf8("Échelles"));
  EXPECT_EQ(r.CodeProblème[10][8], "POUR8");
  EXPECT_EQ(r.JeuProposé, 1);
  EXPECT_EQ(r.Série, 0);
}

// Reading creates the absent file. Numbers carry a leading space and a slash closes the line, so
// splitting it gives 40 pieces, the last one empty.
TEST_F(Réglages_, AMissingClassFileGetsTheDefaultsWrittenAsSauveParamWritesThem) {
  Réglages r = lus();
  ChargeChoixProf(classe(), r);
  EXPECT_EQ(texte("CM1/ChoixProf.srn"),
            QString::fromUtf8("SARVIN/ 0/ 0/A/ 2/ 0/2 mai 2008/SARVIN/SARVIN/ 10/ADDI/SOUS/MULT/DIVI/PERI/AIRE/PROP/"
                              "ECHE/FRAC/POUR/Additions/Soustractions/Multiplications/Divisions/Périmètres/Aires/"
                              "Proportions/Échelles/Fractions/Pourcentages/ 1/ 0/ 1/ 0/A/ 0/ 0/ 0/ 0/\r\n"));
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Réglages_, ALineCutAfterTheMazeFieldIsCompletedAndWrittenBackAtOnce) {
  Réglages r = lus();
  // Must be set before the load: the cut line stops at field 30, so field 31 can only be written
  // from this value.
  r.Série = 1;   // as systeme.srn would give it
  const QStringList f = ligneParDéfaut().split(u'/').mid(0, 31);
  write("CM1/ChoixProf.srn", platform::toCp1252(f.join(u'/') + u'/') + "\r\n");
  ChargeChoixProf(classe(), r);
  EXPECT_EQ(r.KambletMarqueRaz, "A");
  const QStringList écrit = texte("CM1/ChoixProf.srn").trimmed().split(u'/');
  ASSERT_EQ(écrit.size(), 40);
  // Starts at field 30, the last one kept. Field 31 is the 1 set above; field 32 is completed with
  // 0, whereas a newly created file has 1 there.
  EXPECT_EQ(écrit.mid(30, 9), (QStringList{" 1", " 1", " 0", " 0", "A", " 0", " 0", " 0", " 0"}));
}

struct CasLigne {
  const char* nom;
  std::vector<std::pair<int, const char*>> champs;   // changed fields of the default line
  int16_t ModeTravail;
  const char* MarqueRaz;
  const char* NomModule2;
  int16_t NbErreursPermises;
  friend void PrintTo(const CasLigne& c, std::ostream* os) { *os << c.nom; }
};

class LigneLue : public Réglages_, public testing::WithParamInterface<CasLigne> {};

TEST_P(LigneLue, TakesEveryFieldItHolds) {
  QStringList f = ligneParDéfaut().split(u'/');
  // Field numbers count from 0 and must exist in the default line, since f[n] replaces a piece and
  // cannot add one.
  for (auto [n, t] : GetParam().champs)
    f[n] = QString::fromUtf8(t);
  Réglages r = lus();
  ExtractionParam(f.join(u'/'), r);
  EXPECT_EQ(r.ModeTravail, GetParam().ModeTravail);
  EXPECT_EQ(r.MarqueRaz, QString::fromUtf8(GetParam().MarqueRaz));
  EXPECT_EQ(r.NomModule[2], QString::fromUtf8(GetParam().NomModule2));
  EXPECT_EQ(r.NbErreursPermises, GetParam().NbErreursPermises);
}

// Mode, stamp and permitted errors are fields 1, 2 and 4; module names start at field 20, so field
// 21 is NomModule[2]. " 3" becomes the stamp "3" without its space, "2 mai" gives 2 and an empty
// mode gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cas, LigneLue,
    testing::Values(CasLigne{"default", {}, 0, "0", "Soustractions", 2},
                    CasLigne{"letter stamp reads 0", {{2, "B"}}, 0, "0", "Soustractions", 2},
                    CasLigne{"number stamp", {{2, " 3"}, {1, " 37"}}, 37, "3", "Soustractions", 2},
                    CasLigne{"text beginning with a number", {{4, "2 mai"}, {1, ""}}, 0, "0", "Soustractions", 2},
                    CasLigne{"module name", {{21, "Retraits"}, {4, " 5"}}, 0, "0", "Retraits", 5}),
    testing_support::ParamName());

TEST_F(Réglages_, TheTagWordOfField8IsWrittenInFields0To8AndExtraFieldsAreDropped) {
  QStringList f = ligneParDéfaut().split(u'/');
  // Inserted before the last piece, so the surplus follows all the known fields. LigneParam builds
  // its line from the settings and comes back to 40 pieces.
  f.insert(f.size() - 1, QStringLiteral("x/y/z/u/v/w"));   // 45 fields
  Réglages r = lus();
  ExtractionParam(f.join(u'/'), r);
  const QStringList écrit = LigneParam(r).split(u'/');
  EXPECT_EQ(écrit.size(), 40);
  EXPECT_EQ(écrit[0], "SARVIN");
  EXPECT_EQ(écrit[7], "SARVIN");
  EXPECT_EQ(écrit[8], "SARVIN");
}

// Reading stops at the comma inside field 20. Field 30 is never reached, so JeuProposé stays at
// the shipped 1 although the file says 0.
TEST_F(Réglages_, ANameWithACommaCutsTheLineSoTheLaterFieldsKeepTheirValues) {
  choixProf({{20, "Additions, retraits"}, {30, " 0"}});
  Réglages r = lus();
  ChargeChoixProf(classe(), r);
  EXPECT_EQ(r.NomModule[1], "Additions");
  EXPECT_EQ(r.JeuProposé, 1);
}

// The target folder is not there. The caller learns of it from both the false result and the
// message box, and the changed value 6 survives.
TEST_F(Réglages_, ASaveThatFailsSaysSoAndLeavesTheSettingsInMemory) {
  Réglages r = lus();
  r.NbErreursPermises = 6;
  EXPECT_FALSE(SauveParam(path("absent"), r));
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Impossible d'enregistrer ces paramètres.")});
  EXPECT_EQ(r.NbErreursPermises, 6);
}

// The stamp occupies a single character of the pupil's progress item, so 9 must wrap to 0 instead
// of becoming 10.
TEST(MarqueRaz, StaysOneDigitAcrossResets) {
  EXPECT_EQ(MarqueSuivante("0"), "1");
  EXPECT_EQ(MarqueSuivante("8"), "9");
  EXPECT_EQ(MarqueSuivante("9"), "0");
}

// The anonymous namespace keeps this type apart from the other CasMode in sarvin1_test.cpp.
struct CasMode {
  int16_t ModeTravail;
  const char* LettreModule;
  int16_t ChoixParElève;
  const char* libellé;
  friend void PrintTo(const CasMode& c, std::ostream* os) {
    *os << "mode " << c.ModeTravail << " choice " << c.ChoixParElève << " " << c.LettreModule;
  }
};

class LibelléMode : public Réglages_, public testing::WithParamInterface<CasMode> {};

TEST_P(LibelléMode, NamesTheWorkMode) {
  Réglages r = lus();
  r.ModeTravail = GetParam().ModeTravail;
  r.LettreModule = QString::fromLatin1(GetParam().LettreModule);
  r.ChoixParElève = GetParam().ChoixParElève;
  EXPECT_EQ(LibelléModeTravail(r), QString::fromUtf8(GetParam().libellé));
}

// From 2 upwards the mode designates one problem: subtract 2, divide by 8 for the module and add 1
// to the remainder for the number. 81 gives 79, hence module 10, problem 8. ChoixParElève wins
// over the mode, so 37 names no problem in the last case.
INSTANTIATE_TEST_SUITE_P(
    Cas, LibelléMode,
    testing::Values(CasMode{0, "A", 0, "MODE AUTOMATIQUE"},
                    CasMode{1, "C", 0, "MODE MODULE PAR MODULE : Multiplications"},
                    CasMode{2, "A", 0, "MODE UN SEUL PROBLEME : Additions No  1"},
                    CasMode{81, "A", 0, "MODE UN SEUL PROBLEME : Pourcentages No  8"},
                    CasMode{37, "A", 1, "L'ELEVE CHOISIT LUI-MEME SON PROBLEME"}),
    testing_support::ParamName());

} // namespace
} // namespace sarvin::test
