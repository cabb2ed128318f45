// The pupils' files: the rules of names and codes, the key filters of the
// sign-in page, the record, registration, the code change and the move of a
// pupil's files to another class.
#include "inscription.h"
#include "suite_fixture.h"
#include "paramname.h"

namespace vantelo::test {
namespace {

// ---- names and codes ------------------------------------------------------

struct RègleCase {
  const char* texte;
  // The three expected answers differ by length and case: a name takes up to 10 characters and a
  // code up to 8, both in capitals and digits, while a changed code also takes small letters.
  bool nom, code, codeChangé;
};

void PrintTo(const RègleCase& c, std::ostream* os) { *os << '"' << c.texte << '"'; }

class NameCodeRules : public testing::TestWithParam<RègleCase> {};

// Each text goes through the three rules side by side, so a change to one that leaks into another
// shows up here.
TEST_P(NameCodeRules, NamesAndCodesAreShortRunsOfDigitsAndLetters) {
  const QString texte = QString::fromUtf8(GetParam().texte);
  EXPECT_EQ(nomValable(texte), GetParam().nom);
  EXPECT_EQ(codeValable(texte), GetParam().code);
  EXPECT_EQ(codeChangéValable(texte), GetParam().codeChangé);
}

// The lengths sit on the limits: 8 characters pass everywhere, 9 and 10 pass as a name but not as
// a code, and 11 fail everywhere. Separators, dots and accents are refused, which matters because
// the name becomes part of a file name.
INSTANTIATE_TEST_SUITE_P(
    Texts, NameCodeRules,
    testing::Values(RègleCase{"A", true, true, true}, RègleCase{"LEA2", true, true, true},
                    RègleCase{"12345678", true, true, true}, RègleCase{"ABCDEFGHI", true, false, false},
                    RègleCase{"PDUPONT123", true, false, false}, RègleCase{"ABCDEFGHIJK", false, false, false},
                    RègleCase{"", false, false, false}, RègleCase{"lea", false, false, true},
                    RègleCase{"abC12xyz", false, false, true}, RègleCase{"LÉA", false, false, false},
                    RègleCase{"JEAN-LUC", false, false, false}, RègleCase{"A B", false, false, false},
                    RègleCase{"..", false, false, false}, RègleCase{"A/B", false, false, false},
                    RègleCase{"A\\B", false, false, false}, RègleCase{"A,B", false, false, false}),
    testing_support::ParamName());

struct FiltreCase {
  int touche;
  // Character codes as the filters leave them: the same code when the key is kept, another when it
  // is turned into a capital.
  int nom, connexion, changé;   // what reaches the box; 0: dropped
};

void PrintTo(const FiltreCase& c, std::ostream* os) { *os << "key " << c.touche; }

class KeyFilters : public testing::TestWithParam<FiltreCase> {};

TEST_P(KeyFilters, KeepTurnOrDropEachKey) {
  const FiltreCase& c = GetParam();
  // The filters change their argument in place, so k is reset from the case before each one;
  // otherwise the second would see what the first had left.
  int k = c.touche;
  FiltreNom(k);
  EXPECT_EQ(k, c.nom) << "name";
  k = c.touche;
  FiltreCodeConnexion(k);
  EXPECT_EQ(k, c.connexion) << "sign-in code";
  k = c.touche;
  FiltreCodeChangé(k);
  EXPECT_EQ(k, c.changé) << "changed code";
}

// The name and sign-in filters turn "a" into "A", while the changed-code filter keeps it small.
// Just the sign-in filter strips accents, so 0xE9 becomes "E" there and 0 in the other two. Code 8
// is Backspace and must pass, or the user could not correct the text.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyFilters,
    testing::Values(FiltreCase{'a', 'A', 'A', 'a'}, FiltreCase{'z', 'Z', 'Z', 'z'}, FiltreCase{'Q', 'Q', 'Q', 'Q'},
                    FiltreCase{'7', '7', '7', '7'}, FiltreCase{8, 8, 8, 8},
                    FiltreCase{0xE9, 0, 'E', 0},    // é
                    FiltreCase{0xE7, 0, 'C', 0},    // ç
                    FiltreCase{0xEF, 0, 'I', 0},    // ï
                    FiltreCase{0xF5, 0, 'O', 0},    // õ
                    FiltreCase{0xFC, 0, 'U', 0},    // ü
                    FiltreCase{0xE0, 0, 0, 0},      // à has no plain capital here
                    FiltreCase{'-', 0, 0, 0}, FiltreCase{' ', 0, 0, 0}, FiltreCase{'\'', 0, 0, 0},
                    FiltreCase{'/', 0, 0, 0}, FiltreCase{'\\', 0, 0, 0}, FiltreCase{'.', 0, 0, 0},
                    FiltreCase{22, 0, 0, 0}),
    testing_support::ParamName());      // Ctrl+V

// ---- the files ------------------------------------------------------------

class PupilFiles : public SuiteTest {
protected:
  // The move tests need a second class folder as their target, so CM2 is made on top of the
  // installed suite.
  void SetUp() override {
    SuiteTest::SetUp();
    installeSuite();
    module().RacineRésultats = suitePathOf("résultats");
    QDir(dir_.path()).mkpath("résultats/CM2");
  }
  QString cm1() const { return suitePathOf("résultats/CM1"); }
  QString cm2() const { return suitePathOf("résultats/CM2"); }
};

// Checks the bytes on disk first, then reads the record back through LitFicheElève, so the writer
// and the reader must agree on the order of lines: name, code, class, each ended by CR LF.
TEST_F(PupilFiles, RegistrationWritesTheRecordAndAnEmptyResultsFile) {
  ASSERT_TRUE(InscritElève(cm1(), {"LEA", "AB12", "CM1"}));
  EXPECT_EQ(read("résultats/CM1/LEA.rec"), "LEA\r\nAB12\r\nCM1\r\n");
  EXPECT_EQ(read("résultats/CM1/LEA.res"), "");
  const FicheElève lue = LitFicheElève(cheminFiche(cm1(), "LEA"));
  EXPECT_EQ(lue.nom, "LEA");
  EXPECT_EQ(lue.code, "AB12");
  EXPECT_EQ(lue.classe, "CM1");
}

// Results left without a record belong to the pupil who registers under that name, so registration
// creates the .res file just when it is absent. The byte 0xA3 is not valid UTF-8 by itself and
// shows that the content is left as it was.
TEST_F(PupilFiles, RegistrationKeepsAResultsFileWithoutRecord) {
  write("résultats/CM1/LEA.res", "RESULT\xa3\r\nPRADUNE\r\nAB\r\n");
  ASSERT_TRUE(InscritElève(cm1(), {"LEA", "1", "CM1"}));
  EXPECT_EQ(read("résultats/CM1/LEA.res"), "RESULT\xa3\r\nPRADUNE\r\nAB\r\n");
  EXPECT_EQ(read("résultats/CM1/LEA.rec"), "LEA\r\n1\r\nCM1\r\n");
}

// The existing file is "lea.rec" and the new pupil is "LEA", so the test for a taken name must
// ignore case. The missing .res file shows that a refusal leaves nothing behind.
TEST_F(PupilFiles, RegistrationNeverReplacesAnExistingRecord) {
  write("résultats/CM1/lea.rec", "LEA\r\nSECRET\r\nCM1\r\n");
  EXPECT_FALSE(InscritElève(cm1(), {"LEA", "AUTRE", "CM1"}));
  EXPECT_EQ(read("résultats/CM1/lea.rec"), "LEA\r\nSECRET\r\nCM1\r\n");
  EXPECT_FALSE(exists("résultats/CM1/LEA.res"));
}

// The third line is optional and "pas de classe" stands in for it. The code line is required: a
// record of one line throws the same FileError as a record that does not exist.
TEST_F(PupilFiles, ARecordReadsWithOrWithoutItsClassLine) {
  write("résultats/CM1/OLD.rec", "OLD\r\nX1\r\n");
  EXPECT_EQ(LitFicheElève(cheminFiche(cm1(), "OLD")).classe, "pas de classe");
  write("résultats/CM1/BAD.rec", "BAD\r\n");
  EXPECT_THROW(LitFicheElève(cheminFiche(cm1(), "BAD")), platform::FileError);
  EXPECT_THROW(LitFicheElève(cheminFiche(cm1(), "NONE")), platform::FileError);
}

// Just the second line is replaced. The class line is written back as it was read, and the new
// code keeps its small letters.
TEST_F(PupilFiles, ACodeChangeKeepsTheNameAndTheClassLines) {
  write("résultats/CM1/OLD.rec", "OLD\r\nX1\r\npas de classe\r\n");
  ChangeCodeElève(cm1(), "OLD", "zorro7");
  EXPECT_EQ(read("résultats/CM1/OLD.rec"), "OLD\r\nzorro7\r\npas de classe\r\n");
}

// Matching ignores case, so "bob.res" counts. "BOB" has no extension, "BOBBY.rec" is another name
// and "BOB.a.b" has two dots, so these three are left out.
TEST_F(PupilFiles, APupilsFilesAreHisNameADotAndAnExtension) {
  for (const char* f : {"BOB.rec", "bob.res", "BOB.ret", "BOB.xyz", "BOB", "BOBBY.rec", "BOB.a.b"})
    write(QStringLiteral("résultats/CM1/") + f, "x");
  QStringList fichiers = FichiersElève(cm1(), "BOB");
  // The test does not depend on the order of the listing. The sort is by character code, so
  // "bob.res" comes after the names in capitals.
  fichiers.sort();
  EXPECT_EQ(fichiers, (QStringList{"BOB.rec", "BOB.ret", "BOB.xyz", "bob.res"}));
  EXPECT_TRUE(NomPris(cm1(), "BOB"));
  // A name is taken by a full match and not by its beginning, so "BO" stays free beside BOB and
  // BOBBY.
  EXPECT_FALSE(NomPris(cm1(), "BO"));
}

// The record is the one file whose content changes, its class line going from CM1 to CM2; the
// others arrive byte for byte, whatever their extension. BOBBY, whose name begins with BOB, stays
// behind with both files.
TEST_F(PupilFiles, AMoveTakesEveryFileOfThePupilAndNoOtherPupilsFiles) {
  write("résultats/CM1/BOB.rec", "BOB\r\nK9\r\nCM1\r\n");
  write("résultats/CM1/BOB.res", "RESULT\xa3\r\nPRADUNE\r\nAB\r\n");
  write("résultats/CM1/BOB.ret", "copie");
  write("résultats/CM1/BOB.dft", "mots");
  write("résultats/CM1/BOBBY.rec", "BOBBY\r\nZZ\r\nCM1\r\n");
  write("résultats/CM1/BOBBY.res", "");
  DéplaceElève(cm1(), cm2(), "BOB", "BOB", "CM2");
  EXPECT_EQ(platform::listFiles(cm1(), "BOB.*").size(), 0);
  EXPECT_EQ(read("résultats/CM2/BOB.rec"), "BOB\r\nK9\r\nCM2\r\n");
  EXPECT_EQ(read("résultats/CM2/BOB.res"), "RESULT\xa3\r\nPRADUNE\r\nAB\r\n");
  EXPECT_EQ(read("résultats/CM2/BOB.ret"), "copie");
  EXPECT_EQ(read("résultats/CM2/BOB.dft"), "mots");
  EXPECT_EQ(read("résultats/CM1/BOBBY.rec"), "BOBBY\r\nZZ\r\nCM1\r\n");
  EXPECT_TRUE(exists("résultats/CM1/BOBBY.res"));
}

// With a new name the record changes in its first and third lines and keeps its code, K9. The
// results file changes its name but not its content, and no file under the old name remains in
// either folder.
TEST_F(PupilFiles, AMoveUnderANewNameRenamesEveryFileAndTheRecordsName) {
  write("résultats/CM1/BOB.rec", "BOB\r\nK9\r\nCM1\r\n");
  write("résultats/CM1/BOB.res", "RESULT\xa3\r\nX\r\n1\r\n");
  DéplaceElève(cm1(), cm2(), "BOB", "ALI", "CM2");
  EXPECT_EQ(read("résultats/CM2/ALI.rec"), "ALI\r\nK9\r\nCM2\r\n");
  EXPECT_EQ(read("résultats/CM2/ALI.res"), "RESULT\xa3\r\nX\r\n1\r\n");
  EXPECT_FALSE(exists("résultats/CM1/BOB.rec"));
  EXPECT_FALSE(exists("résultats/CM2/BOB.res"));
}

// The one-line record cannot be read, so the move throws. The copies already made in CM2 must then
// be removed, and the originals may be deleted just after the last copy has succeeded.
TEST_F(PupilFiles, AMoveThatCannotFinishItsCopiesLeavesThePupilWhereHeWas) {
  // A damaged record is found only once the other files are copied.
  write("résultats/CM1/BOB.rec", "BOB\r\n");
  write("résultats/CM1/BOB.res", "r\xe9sultats");
  write("résultats/CM1/BOB.ret", "copie");
  EXPECT_THROW(DéplaceElève(cm1(), cm2(), "BOB", "BOB", "CM2"), platform::FileError);
  EXPECT_EQ(platform::listFiles(cm2(), "*"), QStringList{});
  EXPECT_EQ(read("résultats/CM1/BOB.rec"), "BOB\r\n");
  EXPECT_EQ(read("résultats/CM1/BOB.res"), "r\xe9sultats");
  EXPECT_EQ(read("résultats/CM1/BOB.ret"), "copie");
}

// One file of the same name in the target class stops the whole move, even under an extension the
// launcher does not use elsewhere here. The other pupil's file keeps its content, no record is
// left in CM2, and BOB's own record stays in CM1.
TEST_F(PupilFiles, AMoveNeverOverwritesAFileOfTheTargetClass) {
  write("résultats/CM1/BOB.rec", "BOB\r\nK9\r\nCM1\r\n");
  write("résultats/CM1/BOB.xyz", "le mien");
  write("résultats/CM2/BOB.xyz", "pas le mien");
  EXPECT_THROW(DéplaceElève(cm1(), cm2(), "BOB", "BOB", "CM2"), platform::FileError);
  EXPECT_EQ(read("résultats/CM2/BOB.xyz"), "pas le mien");
  EXPECT_FALSE(exists("résultats/CM2/BOB.rec"));
  EXPECT_TRUE(exists("résultats/CM1/BOB.rec"));
}

// ---- class folders --------------------------------------------------------

struct VerrouCase {
  const char* contenu;   // nullptr: no file
  // A missing file, an empty one and a text that is not a number all read as 0. The spaces and the
  // line end around a number are ignored.
  int verrou;
};
// Streaming a null const char* is undefined behaviour, so the case without a file gets a text of
// its own.
void PrintTo(const VerrouCase& c, std::ostream* os) { *os << (c.contenu ? c.contenu : "no file"); }

// Reuses the folders of PupilFiles and adds the parameter, so the plain PupilFiles tests need
// none.
class ClassLocks : public PupilFiles, public testing::WithParamInterface<VerrouCase> {};

TEST_P(ClassLocks, TheLockIsTheFirstItemAsANumber) {
  // A null pointer leaves the file absent, while "" writes an empty one; these are two separate
  // cases.
  if (GetParam().contenu)
    write("résultats/CM1/zverrou.txt", GetParam().contenu);
  EXPECT_EQ(LitVerrouClasse(cm1()), GetParam().verrou);
}

// " 2 " must give 2, so the lock is a number and not a yes or no.
INSTANTIATE_TEST_SUITE_P(Files, ClassLocks,
                         testing::Values(VerrouCase{nullptr, 0}, VerrouCase{" 1 \r\n", 1}, VerrouCase{" 0 \r\n", 0},
                                         VerrouCase{"1", 1}, VerrouCase{" 2 \r\n", 2}, VerrouCase{"oui\r\n", 0},
                                         VerrouCase{"", 0}),
                         testing_support::ParamName());

// Depth does not matter: CM2b is a class two levels down, while Cycle3, which contains it, is not.
// The root itself, a folder beside it and a folder that does not exist are refused too.
TEST_F(PupilFiles, AClassIsAFolderInsideTheResultsRootWithoutSubFolders) {
  QDir(dir_.path()).mkpath("résultats/Cycle3/CM2b");
  QDir(dir_.path()).mkpath("ailleurs");
  EXPECT_TRUE(estUneClasse(cm1()));
  EXPECT_TRUE(estUneClasse(suitePathOf("résultats/Cycle3/CM2b")));
  EXPECT_FALSE(estUneClasse(suitePathOf("résultats/Cycle3")));
  EXPECT_FALSE(estUneClasse(suitePathOf("résultats")));
  EXPECT_FALSE(estUneClasse(suitePathOf("ailleurs")));
  // This path begins inside the results root but resolves to "ailleurs", so the check must resolve
  // ".." before it compares, not just look at the beginning of the text.
  EXPECT_FALSE(estUneClasse(suitePathOf("résultats/CM1/../../ailleurs")));
  EXPECT_FALSE(estUneClasse(suitePathOf("résultats/ABSENTE")));
  // Two paths are the same folder when they differ just in case or in a detour through "..", so a
  // move can recognise its own source as the target.
  EXPECT_TRUE(mêmeDossier(cm1(), suitePathOf("résultats/cm1")));
  EXPECT_TRUE(mêmeDossier(cm1(), suitePathOf("résultats/CM2/../CM1")));
  EXPECT_FALSE(mêmeDossier(cm1(), cm2()));
}

} // namespace
} // namespace vantelo::test
