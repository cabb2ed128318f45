// The start of a program: the start record, the day's log and the launch
// step up to the program's start.
#include "lancement.h"
#include "suite_fixture.h"

#include "common/records.h"

namespace vantelo::test {
namespace {

// The slash closes every field instead of only parting them, so splitting seven fields gives eight
// pieces, the last one empty.
TEST(StartRecordText, IsTheSuiteWordNameCodeFlagClassFolderAndTwoFillers) {
  const QString r = MessageDépart("LEA", "ab12", "c:\\ecole\\CM1");
  EXPECT_EQ(r, "Vantelo/LEA/ab12/0/c:\\ecole\\CM1/bidon/bidon/");
  const QStringList champs = r.split('/');
  // ASSERT stops the test here, because the lines below index up to champs[7] and a shorter list
  // would be read past its end.
  ASSERT_EQ(champs.size(), 8);
  EXPECT_EQ(champs[0], "Vantelo");
  EXPECT_EQ(champs[1], "LEA");
  EXPECT_EQ(champs[2], "ab12");
  EXPECT_EQ(champs[3], "0");
  EXPECT_EQ(champs[4], "c:\\ecole\\CM1");
  EXPECT_EQ(champs[5], "bidon");
  EXPECT_EQ(champs[6], "bidon");
  EXPECT_EQ(champs[7], "");   // every field ends with "/"
}

// The slash is also the record's separator, so a folder such as /home/ecole/CM1 would spread over
// several fields and shift those after it. It must come back as one field with backslashes, not in
// its first spelling.
TEST(StartRecordText, KeepsAClassFolderWrittenWithSlashesInOneField) {
  const common::StartRecord r = common::splitStartRecord(MessageDépart("LEA", "1", "/home/ecole/CM1"));
  EXPECT_EQ(r.suiteWord, "Vantelo");
  EXPECT_EQ(r.pupilName, "LEA");
  EXPECT_EQ(r.flag, "0");
  EXPECT_EQ(r.classFolder, "\\home\\ecole\\CM1");
}

// ---- the day's log --------------------------------------------------------

struct JournalCase {
  const char* name;
  // An empty string still writes a log, holding only the date line.
  const char* avant;   // the lines after the date; nullptr: no log at all
  // The full class folder; its last part alone goes into the log, so c:\ecole\CM2 gives CM2.
  const char* dossier;
  const char* élève;
  const char* mot;
  const char* après;   // the lines after the date
};

void PrintTo(const JournalCase& c, std::ostream* os) { *os << c.name; }

// SuiteTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DayLog : public SuiteTest, public testing::WithParamInterface<JournalCase> {};

TEST_P(DayLog, AddsTheProgramToThePupilsOwnLine) {
  const JournalCase& c = GetParam();
  // The same date line heads the log before and after the call: lines already noted today must be
  // kept.
  const QByteArray date = platform::Clock::ShortDate().toLatin1() + "\r\n";
  if (c.avant)
    write("travjour.txt", date + c.avant);
  NoteTravailDuJour(c.dossier, c.élève, c.mot);
  // The whole file is compared as bytes, so a changed neighbour line or line ending fails too.
  EXPECT_EQ(read("travjour.txt"), date + c.après);
}

// A program joins a line only if class and name both match in full: PAUL must not land on
// PAULINE's line, nor on that of PAUL in CM1. With two lines for PAUL, the later one grows. The
// lone byte C9 is not valid UTF-8, so a log passed through that encoding would come out changed.
INSTANTIATE_TEST_SUITE_P(
    Lines, DayLog,
    testing::Values(
        JournalCase{"FirstStartOfTheDay", "", "c:\\ecole\\CM2", "DUPONT", "melkavi", "CM2\\DUPONT\\melkavi\\\r\n"},
        JournalCase{"NewLineAfterTheOthers", "CM1\\LEA\\bivola\\\r\n", "c:\\ecole\\CM2", "DUPONT", "melkavi",
                    "CM1\\LEA\\bivola\\\r\nCM2\\DUPONT\\melkavi\\\r\n"},
        JournalCase{"SecondProgram", "CM2\\DUPONT\\melkavi\\\r\n", "c:\\ecole\\CM2", "DUPONT", "bivola",
                    "CM2\\DUPONT\\melkavi\\bivola\\\r\n"},
        JournalCase{"SameProgramTwice", "CM2\\DUPONT\\melkavi\\bivola\\\r\n", "c:\\ecole\\CM2", "DUPONT", "melkavi",
                    "CM2\\DUPONT\\melkavi\\bivola\\\r\n"},
        JournalCase{"NameThatBeginsAnotherName", "CM2\\PAULINE\\melkavi\\\r\n", "c:\\ecole\\CM2", "PAUL", "melkavi",
                    "CM2\\PAULINE\\melkavi\\\r\nCM2\\PAUL\\melkavi\\\r\n"},
        JournalCase{"SameNameInAnotherClass", "CM1\\PAUL\\kerta\\\r\n", "c:\\ecole\\CM2", "PAUL", "kerta",
                    "CM1\\PAUL\\kerta\\\r\nCM2\\PAUL\\kerta\\\r\n"},
        JournalCase{"ProgramWordIsNotAName", "CM2\\kerta\\x\\\r\n", "c:\\ecole\\CM2", "PAUL", "kerta",
                    "CM2\\kerta\\x\\\r\nCM2\\PAUL\\kerta\\\r\n"},
        JournalCase{"LastOfSeveralLines", "CM2\\PAUL\\a\\\r\nCM2\\PAUL\\b\\\r\n", "c:\\ecole\\CM2", "PAUL", "c",
                    "CM2\\PAUL\\a\\\r\nCM2\\PAUL\\b\\c\\\r\n"},
        JournalCase{"OtherLinesStayByteForByte", "CE1\\\xc9LODIE\\x\\\r\nCM2\\PAUL\\a\\\r\n", "c:\\ecole\\CM2",
                    "PAUL", "b", "CE1\\\xc9LODIE\\x\\\r\nCM2\\PAUL\\a\\b\\\r\n"},
        JournalCase{"MissingLogStartsWithTheDate", nullptr, "c:\\ecole\\CM2", "PAUL", "kerta",
                    "CM2\\PAUL\\kerta\\\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

class SharedDayLog : public SuiteTest {};

TEST_F(SharedDayLog, IsNotWrittenWhileAnotherMachineHoldsIt) {
  write("travjour.txt", platform::Clock::ShortDate().toLatin1() + "\r\n");
  platform::FileLock autreMachine("travjour.txt");
  try {
    NoteTravailDuJour("c:\\ecole\\CM2", "PAUL", "kerta");
    // Without this failure, a call that returned normally would skip the catch block and pass.
    ADD_FAILURE() << "no FileError";
  } catch (const platform::FileError& e) {
    EXPECT_EQ(e.kind(), platform::FileErrorKind::Locked);
  }
}

// ---- the launch step ------------------------------------------------------

class LaunchStep : public SuiteTest {
protected:
  void SetUp() override {
    SuiteTest::SetUp();
    installeSuite();
    Module& m = module();
    m.NomElv = "LEA";
    m.CodeSElv = "1234";
    m.DossierClasse = suitePathOf("résultats/CM1");
  }
  // Skips the date line: ten characters plus CR LF. A log with nothing after the date gives an
  // empty array.
  QByteArray journal() const { return read("travjour.txt").mid(12); }
};

TEST_F(LaunchStep, WritesTheRecordStartsTheProgramAndNotesIt) {
  EXPECT_EQ(LanceProgramme("melkavi"), Départ::Lancé);
  EXPECT_EQ(starts_.started, QStringList{"melkavi.exe"});
  EXPECT_EQ(platform::Clipboard::GetText(),
            "Vantelo/LEA/1234/0/" + suitePathOf("résultats/CM1") + "/bidon/bidon/");
  EXPECT_EQ(journal(), "CM1\\LEA\\melkavi\\\r\n");
}

// The record is on the clipboard before the start is tried, while the log line is written only
// after a start that worked.
TEST_F(LaunchStep, AMissingProgramLeavesTheRecordAndNoLine) {
  starts_.succeed = false;
  EXPECT_EQ(LanceProgramme("absent"), Départ::Absent);
  EXPECT_TRUE(platform::Clipboard::GetText().startsWith("Vantelo/LEA/1234/0/"));
  EXPECT_EQ(journal(), "");
}

// The same failed start is told apart by the file: an executable of that name in the suite folder
// makes it Échec, not Absent.
TEST_F(LaunchStep, AProgramThatIsThereButDoesNotStartIsAFailure) {
  starts_.succeed = false;
  write("present", "#!/bin/sh\n");
  QFile(path("present")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(LanceProgramme("present"), Départ::Échec);
  EXPECT_EQ(journal(), "");
}

// Such words are refused before the record is written, so the clipboard stays empty too, unlike
// for a missing program.
TEST_F(LaunchStep, AWordThatIsNotAPlainFileNameStartsNothing) {
  for (const char* mot : {"", "..", "../bin/sh", "a\\b"}) {
    EXPECT_EQ(LanceProgramme(mot), Départ::Absent) << mot;
  }
  EXPECT_TRUE(starts_.started.isEmpty());
  EXPECT_EQ(platform::Clipboard::GetText(), "");
}

// NoteTravailDuJour throws on a held log, but LanceProgramme must not pass that on: the program
// already runs, so the answer stays Lancé.
TEST_F(LaunchStep, ALogThatCannotBeWrittenDoesNotUndoTheStart) {
  platform::FileLock autreMachine("travjour.txt");
  EXPECT_EQ(LanceProgramme("melkavi"), Départ::Lancé);
  EXPECT_EQ(starts_.started, QStringList{"melkavi.exe"});
}

} // namespace
} // namespace vantelo::test
