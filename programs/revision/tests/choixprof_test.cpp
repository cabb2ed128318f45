// The teacher's choices of a class and the banner of the imposed revision.
#include "choixprof.h"
#include "revision_fixture.h"

namespace revision::test {
namespace {

// One choices line and what ExtractionParam must make of it. The first field is expected twice, in
// mode and in modeClasse; nom names the case in the test output.
struct Ligne {
  const char* nom;
  const char* ligne;
  int mode, modeClasse;
  const char* imposée;
  int impression, refaire, raz, première, dernière;
};
// Without this, a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Ligne& x, std::ostream* os) { *os << x.nom; }

class ExtractionParamTest : public ::testing::TestWithParam<Ligne> {};

TEST_P(ExtractionParamTest, SplitsTheSevenFields) {
  const Ligne& l = GetParam();
  // The state is cleared first and the three markers are set after it. They differ from 0, so a
  // field that was never read can be told from one read as 0.
  état().reset();
  // Values that a missing field must leave as they were.
  état().RAZRévFaites = 9;
  état().PremièrePartie = 8;
  état().DernièrePartie = 7;
  état().LigneChoixProf = QString::fromUtf8(l.ligne);
  ExtractionParam();
  const Etat& e = état();
  EXPECT_EQ(e.ModeTravail, l.mode);
  EXPECT_EQ(e.ModeTravailClasse, l.modeClasse);
  EXPECT_EQ(e.RévImposée, QString::fromUtf8(l.imposée));
  EXPECT_EQ(e.ImpressionPermise, l.impression);
  EXPECT_EQ(e.RefaireInterdit, l.refaire);
  EXPECT_EQ(e.RAZRévFaites, l.raz);
  EXPECT_EQ(e.PremièrePartie, l.première);
  EXPECT_EQ(e.DernièrePartie, l.dernière);
}

// A field counts once a slash closes it: "0//0/0/0" has four slashes, so its last 0 is not read
// and 9, 8 and 7 stay. Halves go to the even number: " 1.5" and " 2.5" both give 2, and "abc"
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Lignes, ExtractionParamTest,
    ::testing::Values(
        Ligne{"SevenFields", " 1/Verbes/ 0/ 1/ 0/ 3/ 6/", 1, 1, "Verbes", 0, 1, 0, 3, 6},
        Ligne{"DefaultLineKeepsTheLastThree", "0//0/0/0", 0, 0, "", 0, 0, 9, 8, 7},
        Ligne{"TextAfterTheLastSlashIgnored", " 0/Calcul/ 1/ 0/ 1/ 2/ 4/ 99", 0, 0, "Calcul", 1, 0, 1, 2, 4},
        Ligne{"FieldsAfterTheSeventhIgnored", "1/a/1/1/1/1/1/5/6/", 1, 1, "a", 1, 1, 1, 1, 1},
        Ligne{"NumbersRoundedAndTextIsZero", " 1.5/x/ 2.5/abc/ -1/ 3/ 0/", 2, 2, "x", 2, 0, -1, 3, 0},
        Ligne{"EmptyLineChangesNothing", "", 0, 0, "", 0, 0, 9, 8, 7}),
    [](const auto& info) { return std::string(info.param.nom); });

struct Bandeau {
  const char* nom;
  const char* ligne;
  const char* texte;
};
void PrintTo(const Bandeau& x, std::ostream* os) { *os << x.nom; }

class BandeauTest : public RevisionTest, public ::testing::WithParamInterface<Bandeau> {};

TEST_P(BandeauTest, SecondReadGivesTheBanner) {
  // The file must be in place before RelitChoixProf reads it, since a missing file means free work
  // and so no banner to compare.
  write("résultats/CM1/ChoixProf.rev", QByteArray(GetParam().ligne) + "\r\n");
  élève();
  ASSERT_TRUE(RelitChoixProf());
  EXPECT_EQ(TexteBandeau(), QString::fromUtf8(GetParam().texte));
}

// A banner needs both the imposed mode and a name. The range is added when both ends are given: 2
// and 5 show it, 3 and 0 do not. Numbers keep the leading space of their text form, hence the
// double spaces in "de  2 à  5".
INSTANTIATE_TEST_SUITE_P(
    Lignes, BandeauTest,
    ::testing::Values(
        Bandeau{"ImposedWithoutRange", " 1/Verbes/ 0/ 1/ 0/ 0/ 0/",
                "Révision à faire : Verbes. Sauf pour les travaux personnalisés."},
        Bandeau{"ImposedWithRange", " 1/Verbes/ 0/ 1/ 0/ 2/ 5/",
                "Révision à faire : Verbes ( de  2 à  5 ). Sauf pour les travaux personnalisés."},
        Bandeau{"RangeWithoutItsEndIsNoRange", " 1/Verbes/ 0/ 0/ 0/ 3/ 0/",
                "Révision à faire : Verbes. Sauf pour les travaux personnalisés."},
        Bandeau{"ImposedWithoutNameIsFree", " 1// 0/ 0/ 0/ 0/ 0/", ""},
        Bandeau{"Free", " 0/Verbes/ 1/ 0/ 0/ 0/ 0/", ""}),
    [](const auto& info) { return std::string(info.param.nom); });

using ChoixProfTest = RevisionTest;

TEST_F(ChoixProfTest, AMissingFileGivesFreeWorkAndIsNotCreated) {
  élève();
  // Starting from 1 proves that the load itself puts the mode back to 0 when there is no file.
  état().ModeTravail = 1;
  ChargeChoixProf();
  EXPECT_EQ(état().ModeTravail, 0);
  EXPECT_TRUE(RelitChoixProf());
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.rev"));
}

TEST_F(ChoixProfTest, ImposedModeWithoutNameKeepsTheClassMode) {
  write("résultats/CM1/ChoixProf.rev", " 1// 0/ 0/ 0/ 0/ 0/\r\n");
  élève();
  ASSERT_TRUE(RelitChoixProf());
  // The line parses to 1 for both modes, but without a name there is nothing to impose, so the
  // pupil's mode falls back to 0 while the class's keeps what the teacher set.
  EXPECT_EQ(état().ModeTravail, 0);
  EXPECT_EQ(état().ModeTravailClasse, 1);
}

TEST_F(ChoixProfTest, AnEmptyFileStopsTheSecondReadWithItsBox) {
  write("résultats/CM1/ChoixProf.rev", "");
  élève();
  ChargeChoixProf();   // silent
  EXPECT_TRUE(boxes().shown().empty());
  // An empty file is not treated like a missing one: the first load says nothing, the second read
  // returns false and shows its critical box once.
  EXPECT_FALSE(RelitChoixProf());
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "ERREUR");
  EXPECT_EQ(boxes().last().style, platform::vbCritical);
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Les paramètres enregistrés dans le fichier des choix de "
                              "l'enseignant(e) de cette classe ne peuvent pas être utilisés."));
}

TEST_F(ChoixProfTest, SystemeRvtGivesTheImposedNumber) {
  // The number is taken from the second line, and the spaces around it do not matter.
  write("systeme.rvt", "Vezuvevo\r\n 3 \r\n");
  LitSystèmeRvt();
  EXPECT_EQ(état().RévImposéeNo, 3);
}

// This reads the settings file of the suite itself, not a copy in a test folder, so it needs no
// fixture. readLine keeps the spaces, hence " 0 ".
TEST(ShippedSettings, SystemeRvtHoldsATextAndZero) {
  platform::TextFile f(QStringLiteral(SUITE_DIR "/systeme.rvt"), platform::TextFile::Mode::Input);
  EXPECT_FALSE(f.readItem().isEmpty());
  EXPECT_EQ(f.readLine(), " 0 ");
}

} // namespace
} // namespace revision::test
