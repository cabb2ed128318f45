// The suite files of the launcher: their readers and writers on real bytes.
#include "suite_fixture.h"

namespace vantelo::test {
namespace {

// Nine items, counted from 0 in the index CorrSyst takes: 0 is the teacher's code, 2 the drive, 7
// the display mode. The number lines carry a blank on each side, as SauveSysGen writes them, so a
// plain read and save gives the same bytes back.
const QByteArray kSysGen =
    "PROF\r\n 1 \r\nc:\r\n 2 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\nVantelo2\r\n";

class SuiteFiles : public SuiteTest {};

// ---- CorrSyst -------------------------------------------------------------

struct CorrSystCase {
  const char* name;
  // Counted from 0: in kSysGen, 2 is the "c:" line.
  int index;
  // UTF-8 as in this source, while `expected` holds the bytes on disk, where one accented letter
  // is one byte.
  const char* value;
  QByteArray expected;
};

class CorrSystTest : public SuiteTest, public testing::WithParamInterface<CorrSystCase> {};

// The whole file is rewritten whichever item changes, so the number lines lose their blanks even
// when the index names no item.
TEST_P(CorrSystTest, ReplacesOneItemAndWritesTheOthersBackAsText) {
  write("systeme.gen", kSysGen);
  CorrSyst("systeme.gen", GetParam().index, QString::fromUtf8(GetParam().value));
  EXPECT_EQ(read("systeme.gen"), GetParam().expected);
}

// An index past the end adds no line: with 20 the nine items remain. An empty value keeps its
// line, otherwise the items after it would move up one place. The \xc9 stands in a literal of its
// own because the C of COLE is a hex digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Items, CorrSystTest,
    testing::Values(
        // The number lines come back without their blanks.
        CorrSystCase{"FloppyDrive", 2, "a:",
                     "PROF\r\n1\r\na:\r\n2\r\nVantelo\r\nLinux\r\n2013\r\n0\r\nVantelo2\r\n"},
        CorrSystCase{"TeacherCode", 0, "ÉCOLE",
                     "\xc9" "COLE\r\n1\r\nc:\r\n2\r\nVantelo\r\nLinux\r\n2013\r\n0\r\nVantelo2\r\n"},
        CorrSystCase{"PastTheLastItem", 20, "x",
                     "PROF\r\n1\r\nc:\r\n2\r\nVantelo\r\nLinux\r\n2013\r\n0\r\nVantelo2\r\n"},
        CorrSystCase{"EmptyValue", 0, "",
                     "\r\n1\r\nc:\r\n2\r\nVantelo\r\nLinux\r\n2013\r\n0\r\nVantelo2\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SuiteFiles, CorrSystThatDiesBeforeTheReplacementLeavesTheFileWhole) {
  write("systeme.gen", kSysGen);
  // The exception cuts the rewrite just before the new content takes the old file's place, as a
  // killed process would.
  platform::setBeforeReplaceHook([] { throw std::runtime_error("processus interrompu"); });
  EXPECT_THROW(CorrSyst("systeme.gen", 0, "NOUVEAU"), std::runtime_error);
  // The hook stays set after the throw; left there, it would also interrupt later replacements.
  // EXPECT_THROW does not end the test on failure, so this line is reached either way.
  platform::setBeforeReplaceHook({});
  EXPECT_EQ(read("systeme.gen"), kSysGen);
  // Nothing but the suite's files is left behind in the suite folder.
  EXPECT_EQ(platform::listFiles(QString(), "*"), QStringList{"systeme.gen"});
}

TEST_F(SuiteFiles, CorrSystWaitsForNoOneAndFailsOnAFileLockedElsewhere) {
  write("systeme.gen", kSysGen);
  // Held to the end of the test, so CorrSyst finds the file taken. The lock belongs to this same
  // process but plays the part of another machine.
  platform::FileLock autreMachine("systeme.gen");
  // Caught by hand rather than with EXPECT_THROW, because the kind of the error matters: a locked
  // file must be told apart from other file errors.
  try {
    CorrSyst("systeme.gen", 0, "NOUVEAU");
    ADD_FAILURE() << "no FileError";
  } catch (const platform::FileError& e) {
    EXPECT_EQ(e.kind(), platform::FileErrorKind::Locked);
  }
  EXPECT_EQ(read("systeme.gen"), kSysGen);
}

// The error must come before anything is written, or a wrong name would leave a new, incomplete
// settings file behind.
TEST_F(SuiteFiles, CorrSystOnAMissingFileCreatesNothing) {
  EXPECT_THROW(CorrSyst("systeme.gen", 0, "X"), platform::FileError);
  EXPECT_FALSE(exists("systeme.gen"));
}

// ---- systeme.gen ----------------------------------------------------------

TEST_F(SuiteFiles, SysGenReadsNineItemsAndWritesThemBack) {
  write("systeme.gen", kSysGen);
  // A reference, not a copy: SauveSysGen takes no argument and saves the module's own settings, so
  // the display mode changed through r below reaches the file.
  common::RéglagesSuite& r = module().RéglagesSuite;
  LitSysGen(r);
  EXPECT_EQ(r.CodeEnseignant, "PROF");
  EXPECT_EQ(r.Edition4, 2);
  EXPECT_EQ(r.LecteurRésultats, "c:");
  EXPECT_EQ(r.Edition9, "Vantelo2");
  r.ModeAffichage = 1;
  SauveSysGen();
  EXPECT_EQ(read("systeme.gen"),
            "PROF\r\n 1 \r\nc:\r\n 2 \r\nVantelo\r\nLinux\r\n2013\r\n 1 \r\nVantelo2\r\n");
}

// Unlike LitParamGen, this reader accepts a file that ends early. Three lines fill the code and
// the drive; the two fields set beforehand have no line here and must keep their values.
TEST_F(SuiteFiles, ShortSysGenLeavesTheMissingItemsAsTheyWere) {
  write("systeme.gen", "CODE\r\n 1 \r\na:\r\n");
  common::RéglagesSuite r;
  r.Edition7 = "gardé";
  r.ModeAffichage = 2;
  LitSysGen(r);
  EXPECT_EQ(r.CodeEnseignant, "CODE");
  EXPECT_EQ(r.LecteurRésultats, "a:");
  EXPECT_EQ(r.Edition7, "gardé");
  EXPECT_EQ(r.ModeAffichage, 2);
}

// ---- param.gen ------------------------------------------------------------

TEST_F(SuiteFiles, ParamGenWrittenByTheLauncherAndItsDefaultReadAlike) {
  // The default has bare "0" lines, while SauveParamGen puts blanks around its numbers;
  // LitParamGen must read both forms.
  CréeParamGen();
  EXPECT_EQ(read("param.gen"), QByteArray("0\r\n").repeated(11));
  LitParamGen();
  EXPECT_EQ(module().Options.ChangeCodeElv, "0");
  EXPECT_EQ(module().Options.DernièreClasse, "0");

  module().Options = {"1", 1, 1, 0, "CM2 B"};
  SauveParamGen();
  EXPECT_EQ(read("param.gen"), "1\r\n 1 \r\n\r\n\r\n\r\n\r\n 1 \r\n 0 \r\nCM2 B\r\n0\r\n0\r\n");
  // Cleared first, so that the values checked below can come from nowhere but the file.
  module().Options = {};
  LitParamGen();
  const OptionsLanceur& o = module().Options;
  EXPECT_EQ(o.ChangeCodeElv, "1");
  EXPECT_EQ(o.ImpElv, 1);
  EXPECT_EQ(o.Arborescence, 1);
  EXPECT_EQ(o.ChangerClasse, 0);
  EXPECT_EQ(o.DernièreClasse, "CM2 B");
}

TEST_F(SuiteFiles, ParamGenOfFewerThanNineLinesIsAnError) {
  // One line short: the last class is read from the ninth.
  write("param.gen", QByteArray("0\r\n").repeated(8));
  EXPECT_THROW(LitParamGen(), platform::FileError);
}

// ---- small files ----------------------------------------------------------

TEST_F(SuiteFiles, DefaultFilesHoldTheirDefaultContent) {
  // The single empty line of the default results file makes the launcher's own folder the results
  // root, as the EmptyLine case below shows.
  CréeEspion();
  CréeInscripGen();
  CréeVersRésultats();
  EXPECT_EQ(read("Espion.txt"), " 0 \r\n");
  EXPECT_EQ(read("inscrip.gen"), QByteArray(" 0 \r\n").repeated(10));
  EXPECT_EQ(read("Vers résultats.txt"), "\r\n");
  LitEspion();   // found whatever the case of its name
  EXPECT_EQ(module().ModeEspion, 0);
}

// The third item is the last one required: three lines give 1 and 8 for the first and third, two
// lines are an error.
TEST_F(SuiteFiles, InscripGenReadsItsFirstThreeItems) {
  write("inscrip.gen", " 1 \r\n 7 \r\n 8 \r\n");
  LitInscripGen();
  EXPECT_EQ(module().Verrou.InscripImpossibles, 1);
  EXPECT_EQ(module().Verrou.Edition3, 8);
  write("inscrip.gen", " 1 \r\n 7 \r\n");
  EXPECT_THROW(LitInscripGen(), platform::FileError);
}

struct RootCase {
  const char* name;
  // The raw bytes of the file, accents in one byte each.
  QByteArray line;
  QString expected;   // "@" stands for the launcher's folder, "^" for its parent
};

class RootTest : public SuiteTest, public testing::WithParamInterface<RootCase> {};

// The expected folders go through suitePath, since the root is given with backslashes whatever the
// platform's own separator.
TEST_P(RootTest, ResultsRootNamedByItsFile) {
  write("Vers résultats.txt", GetParam().line);
  QString expected = GetParam().expected;
  expected.replace("^", platform::suitePath(QFileInfo(dir_.path()).path()));
  expected.replace("@", platform::suitePath(dir_.path()));
  EXPECT_EQ(LitVersRésultats(), expected);
}

// A line that starts with a slash, a backslash or a drive stands by itself; another is joined to
// the launcher's folder. Slashes become backslashes and ".." is resolved, so \srv\ecole\..\CM
// gives \srv\CM. A comma does not cut the line.
INSTANTIATE_TEST_SUITE_P(
    Lines, RootTest,
    testing::Values(RootCase{"EmptyLine", "\r\n", "@"},
                    RootCase{"EmptyFile", "", "@"},
                    RootCase{"Relative", "r\xe9sultats\r\n", "@\\résultats"},
                    RootCase{"RelativeWithSlashes", "ecole/CM\r\n", "@\\ecole\\CM"},
                    RootCase{"Absolute", "\\srv\\ecole\r\n", "\\srv\\ecole"},
                    RootCase{"AbsoluteWithSlashes", "/srv/ecole\r\n", "\\srv\\ecole"},
                    RootCase{"Drive", "c:\\ecole\r\n", "c:\\ecole"},
                    RootCase{"WithAComma", "ecole, CM1\r\n", "@\\ecole, CM1"},
                    RootCase{"ParentFolder", "..\\partage\r\n", "^\\partage"},
                    RootCase{"AbsoluteWithParent", "\\srv\\ecole\\..\\CM\r\n", "\\srv\\CM"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SuiteFiles, TheDayLogOfAnotherDayIsEmptied) {
  // The first line dates the log. The test clock stands at 18/03/2024, so this log is a day old
  // and its five entries go, leaving today's date alone.
  write("travjour.txt", "17/03/2024\r\nCM2\\DUPONT\\melkavi\\\r\nCM2\\MARTIN\\pradune\\\r\n"
                        "CM1\\LEA\\kerta\\\r\nCM1\\ZOE\\ivrosa\\\r\nCM1\\TOM\\bivola\\\r\n");
  LitTravJour();
  EXPECT_EQ(read("travjour.txt"), "18/03/2024\r\n");
  const QByteArray today = "18/03/2024\r\nCM2\\DUPONT\\melkavi\\\r\n";
  // With today's date the file must come back byte for byte, or each start would lose the day's
  // work.
  write("travjour.txt", today);
  LitTravJour();
  EXPECT_EQ(read("travjour.txt"), today);
}

// ---- listings -------------------------------------------------------------

TEST_F(SuiteFiles, ChercheElvListsTheRecordsOfTheCurrentFolder) {
  // The extension counts in either case and the content does not: the empty MARTIN.REC is a pupil.
  // A .res file is not, nor is a record one folder down.
  write("DUPONT.rec", "DUPONT\r\n1\r\nCM2\r\n");
  write("MARTIN.REC", "");
  write("DUPONT.res", "");
  write("CM2/LEA.rec", "");
  ChercheElv();
  QStringList noms = module().NomsElv;
  // Sorted here because the order of the listing is not part of what is checked.
  noms.sort();
  EXPECT_EQ(noms, (QStringList{"DUPONT", "MARTIN"}));
  EXPECT_EQ(module().NbElv, 2);
}

TEST_F(SuiteFiles, ChercheClassesListsTheFoldersOfTheResultsRoot) {
  // CM2 holds nothing but a hidden file and still counts as a class; notes.txt, a plain file, does
  // not.
  write("racine/CM1/LEA.rec", "");
  write("racine/CM2/.cache", "");
  write("racine/notes.txt", "");
  module().RacineRésultats = suitePathOf("racine");
  ChercheClasses();
  QStringList classes = module().NomsClasses;
  classes.sort();
  EXPECT_EQ(classes, (QStringList{"CM1", "CM2"}));
  EXPECT_EQ(module().NbClasses, 2);
  // A root that does not exist gives zero classes rather than an error, and the 2 of the previous
  // search must not linger.
  module().RacineRésultats = suitePathOf("absente");
  ChercheClasses();
  EXPECT_EQ(module().NbClasses, 0);
}

// A path without a backslash names no class, so the current one is kept.
TEST_F(SuiteFiles, NomClasseTakesThePartAfterTheLastBackslash) {
  module().ClasseCourante = "avant";
  NomClasse("sans barre");
  EXPECT_EQ(module().ClasseCourante, "avant");
  NomClasse("d:\\ecole\\CM2");
  EXPECT_EQ(module().ClasseCourante, "CM2");
}

// Name, code, class, in that order; the class is written as given, even when it is a phrase and
// not a folder's name.
TEST_F(SuiteFiles, PupilRecordHoldsThreeLines) {
  ÉcritFicheElève("LEA.rec", "LEA", "A1", "pas de classe");
  EXPECT_EQ(read("LEA.rec"), "LEA\r\nA1\r\npas de classe\r\n");
}

} // namespace
} // namespace vantelo::test
