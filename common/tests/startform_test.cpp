/*
 * Runs a program's start, its leave buttons and its greeting against real files in a temporary
 * folder, while the platform layer scripts the message boxes and records program starts and end
 * requests. A test puts a record on the clipboard, lets ProgramStart::run work on a fresh form,
 * then compares the outcome, the form's state, the hook calls, the clipboard and the bytes on
 * disk. The clipboard store, screen size, suite folder, current folder and display mode are
 * process-wide, so what SetUp changes must be put back by TearDown before the next test.
 */
#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "common/startform.h"

#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "paramname.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace common;

namespace {

// Fifty letters, 10 + 40, with the K in fifth place. A start that finds no section of its own
// appends this text as the section's item line.
const QString kPraduneDefault = QStringLiteral("AAAAKAAAAA") + QString(40, u'A');

// Pradune's variant: the start record stays on the clipboard, no teacher's
// area, the section is found by the start steps.
const ProgramIdentity kKeepsClipboard{QStringLiteral("PRADUNE"), kPraduneDefault, false, false,
                                      true};
// Most programs: the clipboard is cleared, a teacher's area, the section is
// found when the pupil clicks the greeting.
const ProgramIdentity kClearsClipboard{QStringLiteral("MELKAVI"), QStringLiteral("A"), true, true,
                                       false};

// Another program's section, which no start may change.
const QByteArray kOtherSection = "RESULT\xa3\r\nZOZODU\r\nB,C\r\n";

// A file that cannot be opened gives the marker text, so a missing file does not compare equal to
// an empty one.
QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Opening with WriteOnly replaces the old content. The ASSERT returns from this helper alone, so
// after a failed open the calling test goes on. The bytes are flushed when f is destroyed, before
// the caller can read the file back.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A start form as a program builds one, whose hooks note their calls.
class TestStartForm : public platform::Form {
public:
  // Leave buttons and start share one state, so a mode or record set by one is seen by the other.
  // The three hooks append to calls in the order they run, which lets a test check both which
  // hooks ran and their sequence.
  TestStartForm(const ProgramIdentity& identity, bool hidesGreeting)
      : platform::Form(QStringLiteral("frmDépart")),
        leave(this, state, {}, leaveOptions(hidesGreeting)),
        start(*this, state, identity,
              {.greeting = &picVersTravail,
               .readProgramSettings = [this] { calls << QStringLiteral("settings"); },
               .readTeacherChoices = [this](const QString& f) { calls << "choices " + f; },
               .openTeacherArea = [this](const QString& f) { calls << "teacher " + f; }}) {
    Move(0, 0, kDesignWidth, kDesignHeight);
    shpRectangle.Move(120, 0, 9375, 2895);
    picVersTravail.Move(2880, 3000, 3855, 1305);
  }

  // Runs inside the constructor's initialiser list. It may take the greeting's address there
  // because picVersTravail is declared before leave and is therefore already built.
  LeaveOptions leaveOptions(bool hidesGreeting) {
    LeaveOptions options;
    options.greeting = &picVersTravail;
    options.hidesGreeting = hidesGreeting;
    return options;
  }

  // The declaration order matters: members are built from top to bottom, and leave and start are
  // given state and the greeting, so those must come first. Destruction runs the other way, so
  // both users go before what they refer to.
  StartState state;
  QStringList calls;
  platform::Shape shpRectangle{this, QStringLiteral("shpRectangle")};
  platform::PictureBox picVersTravail{this, QStringLiteral("picVersTravail")};
  LeaveButtons leave;
  ProgramStart start;
};

// Gives each test its own suite folder, class folder and floppy folder. The floppy folder exists
// on disk but is not in the drive until a test calls setFloppyFolder.
class StartFormTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    suite = dir.filePath(QStringLiteral("suite"));
    classDir = dir.filePath(QStringLiteral("CM2"));
    floppy = dir.filePath(QStringLiteral("disquette"));
    for (const QString& d : {suite, classDir, floppy})
      ASSERT_TRUE(QDir().mkpath(d));
    // Kept so that TearDown can step out of the temporary tree before QTemporaryDir deletes it;
    // Windows does not remove a folder that is a process's current one.
    previousFolder = QDir::currentPath();
    QDir::setCurrent(suite);
    platform::setSuiteFolder(suite);
    platform::Clipboard::setStoreFolder(dir.filePath(QStringLiteral("presse-papier")));
    // The platform layer gets a pointer to a member of this fixture, so TearDown has to pass
    // nullptr before the fixture is destroyed.
    platform::recordStarts(&starts);
    platform::recordEnds(true);
    platform::resetEndRequest();
    // The reference size for the scaling test: 12000 against 9600 gives its factor of 1.25.
    platform::Screen::set(9600, 7200);
    writeSuiteSettings(QStringLiteral("c:"));
    writeBytes(classResults(), kOtherSection);
  }
  void TearDown() override {
    QDir::setCurrent(previousFolder);
    platform::recordStarts(nullptr);
    platform::recordEnds(false);
    platform::resetEndRequest();
    platform::Screen::reset();
    platform::setFloppyFolder({});
    platform::setSuiteFolder({});
    platform::Clipboard::setStoreFolder({});
    // A start copies the display item of the settings file into this global, so a test that used 2
    // would otherwise pass it on to the next one.
    ModeAffichage = 0;
  }

  // Writes eight lines; the third is the results drive and the eighth the display mode, with a
  // blank on either side of the numbers. The optional ninth line is left out. A second call
  // replaces the file, so a test can change the settings after SetUp as long as it does so before
  // the start.
  void writeSuiteSettings(const QString& drive, int display = 0) {
    writeBytes(suite + QStringLiteral("/systeme.gen"),
               "1234\r\n 1 \r\n" + drive.toLatin1() + "\r\n 0 \r\nx\r\ny\r\nz\r\n " +
                   QByteArray::number(display) + " \r\n");
  }
  // The class folder as the programs spell it in records and in resultsPath. classResults is the
  // same place as a host path, for direct file access.
  QString classFolder() const { return platform::suitePath(classDir); }
  QString classResults() const { return classDir + QStringLiteral("/DUPONT.res"); }
  // The fields are separated by slashes: program, pupil name, pupil code, a 0 that turns into 1
  // when the pupil returns to the exercise list, then the class folder and two filler words.
  QString launcherRecord() const {
    return QStringLiteral("Vantelo/DUPONT/X7/0/") + classFolder() + QStringLiteral("/bidon/bidon/");
  }
  // The record must be on the clipboard before run reads it. The outcome is checked with EXPECT
  // because an ASSERT cannot be used in a function that returns a value, so a mismatch is reported
  // and the form is still handed back. Where a test assigns the result to the same variable again,
  // the new form is built and run before the old one is destroyed.
  std::unique_ptr<TestStartForm> startWith(const QString& clipboard,
                                           const ProgramIdentity& identity = kKeepsClipboard,
                                           StartOutcome expected = StartOutcome::Pupil,
                                           bool hidesGreeting = false) {
    platform::Clipboard::SetText(clipboard);
    auto form = std::make_unique<TestStartForm>(identity, hidesGreeting);
    EXPECT_EQ(form->start.run(), expected);
    return form;
  }

  QTemporaryDir dir;
  QString suite, classDir, floppy, previousFolder;
  platform::BoxScript boxes;
  platform::StartRecorder starts;
};

// ---- the start check ------------------------------------------------------------

struct RefusedCase {
  const char* name;
  const char* text;   // %1 is the class folder
};

// GoogleTest finds this overload through the type's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedRecords : public StartFormTest, public testing::WithParamInterface<RefusedCase> {};

// A refusal does not depend on the identity, so both kinds of program are tried with each record.
// The settings hook may have run by then, since it comes before the check of the record; only the
// choices hook is ruled out.
TEST_P(RefusedRecords, ShowTheBoxEndTheProgramAndWriteNothing) {
  const QString text =
      QString::fromUtf8(GetParam().text).replace(QStringLiteral("%1"), classFolder());
  for (const ProgramIdentity& identity : {kKeepsClipboard, kClearsClipboard}) {
    // Shown boxes and the end request outlast a start. Without these resets the second identity
    // would find two boxes, and its end request could be the first one's.
    boxes.clearShown();
    platform::resetEndRequest();
    const auto form = startWith(text, identity, StartOutcome::Refused);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Cet exercice n'a pas démarré de manière correcte."));
    EXPECT_EQ(boxes.last().title, QStringLiteral("IMPOSSIBLE DE LANCER CET EXERCICE"));
    // The mask 0x70 keeps the icon bits of the style, so the check does not depend on the buttons
    // the box has.
    EXPECT_EQ(boxes.last().style & 0x70, platform::vbExclamation);
    EXPECT_TRUE(platform::endRequested());
    EXPECT_FALSE(form->calls.join(' ').contains(QStringLiteral("choices")));
    EXPECT_EQ(readBytes(classResults()), kOtherSection);
    EXPECT_TRUE(starts.started.isEmpty());
  }
}

// The pupil's name becomes a file name in the class folder, as in CM2\DUPONT.res, which is why
// names with dots climbing up or with a backslash are refused. The program word must match in
// letter case, and the class folder must exist. The a: folder is refused here because the settings
// name c: as the results drive.
INSTANTIATE_TEST_SUITE_P(
    Records, RefusedRecords,
    testing::Values(RefusedCase{"empty clipboard", ""}, RefusedCase{"no slash", "Vantelo"},
                    RefusedCase{"letter case", "vantelo/DUPONT/X7/0/%1/bidon/bidon/"},
                    RefusedCase{"name climbing up", "Vantelo/../X7/0/%1/bidon/bidon/"},
                    RefusedCase{"name with a separator", "Vantelo/a\\b/X7/0/%1/bidon/bidon/"},
                    RefusedCase{"no class folder", "Vantelo/DUPONT/"},
                    RefusedCase{"missing class folder", "Vantelo/DUPONT/X7/0/%1\\absent/"},
                    RefusedCase{"floppy class folder", "Vantelo/DUPONT/X7/0/a:\\CM2/"}),
    testing_support::ParamName());

// The identity looks for its section during the start, so the results file changes without a click
// on the greeting. The settings hook has to run before the choices hook, which needs the class
// folder taken from the record.
TEST_F(StartFormTest, AKeptClipboardStartsTheSamePupilTwiceAndFindsItsSection) {
  writeSuiteSettings(QStringLiteral("c:"), 2);
  auto form = startWith(launcherRecord());
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(ModeAffichage, 2);
  EXPECT_EQ(form->state.record.pupilName, "DUPONT");
  EXPECT_EQ(form->state.resultsPath, classFolder() + QStringLiteral("\\DUPONT.res"));
  EXPECT_EQ(form->state.ChaîneProgrès, kPraduneDefault);
  EXPECT_EQ(platform::Clipboard::GetText(), launcherRecord());
  EXPECT_EQ(form->calls, (QStringList{"settings", "choices " + classFolder()}));
  // A new section goes behind the existing bytes as three lines: the marker, the program's name
  // and its default item. The other program's section in front must stay as it was.
  const QByteArray appended = kOtherSection + "RESULT\xa3\r\nPRADUNE\r\n" +
                              kPraduneDefault.toLatin1() + "\r\n";
  EXPECT_EQ(readBytes(classResults()), appended);

  // Started again without the launcher: the record is still there.
  form = startWith(launcherRecord());
  // The same bytes as before show that the second start found the section of the first and did not
  // append another.
  EXPECT_EQ(readBytes(classResults()), appended);
}

TEST_F(StartFormTest, AClearedClipboardRefusesASecondStart) {
  auto form = startWith(launcherRecord(), kClearsClipboard);
  EXPECT_TRUE(platform::Clipboard::GetText().isEmpty());
  EXPECT_EQ(form->calls, (QStringList{"settings", "choices " + classFolder()}));
  // The argument is read before startWith writes to the clipboard, so the second start gets
  // exactly what the first one left: an empty text, which is refused.
  form = startWith(platform::Clipboard::GetText(), kClearsClipboard, StartOutcome::Refused);
}

// The start leaves the results file alone for this identity, and the section appears with the
// first openSection. A pupil can click the greeting more than once, so the second call must
// succeed without adding a second section.
TEST_F(StartFormTest, TheGreetingClickAppendsTheSectionOnce) {
  const auto form = startWith(launcherRecord(), kClearsClipboard);
  EXPECT_EQ(readBytes(classResults()), kOtherSection);
  EXPECT_TRUE(form->start.openSection());
  EXPECT_TRUE(form->start.openSection());
  EXPECT_EQ(form->state.ChaîneProgrès, "A");
  EXPECT_EQ(readBytes(classResults()), kOtherSection + "RESULT\xa3\r\nMELKAVI\r\nA\r\n");
  // SauveRésult takes the text to save from the shared state, so it is changed there first. The
  // item line A becomes B within the program's own section, and the section before it keeps its
  // bytes.
  form->state.ChaîneProgrès = QStringLiteral("B");
  form->start.SauveRésult();
  EXPECT_EQ(readBytes(classResults()), kOtherSection + "RESULT\xa3\r\nMELKAVI\r\nB\r\n");
}

// ---- settings record --------------------------------------------------------------

TEST_F(StartFormTest, ASettingsRecordOpensTheTeachersAreaForItsClass) {
  // PARAMVT$ followed by a class folder names no pupil. The start still reads the settings and the
  // teacher's choices, then opens the teacher's area for that class and leaves the results files
  // unread and unchanged as far as their bytes show.
  const auto form = startWith(QStringLiteral("PARAMVT$") + classFolder(), kClearsClipboard,
                              StartOutcome::Teacher);
  EXPECT_EQ(form->calls,
            (QStringList{"settings", "choices " + classFolder(), "teacher " + classFolder()}));
  EXPECT_EQ(form->state.teacherMode, 1);
  EXPECT_EQ(form->state.teacherClassFolder, classFolder());
  EXPECT_TRUE(platform::Clipboard::GetText().isEmpty());
  EXPECT_EQ(readBytes(classResults()), kOtherSection);
}

// The folder with \x added does not exist. Only the settings hook has run, which shows that it
// comes before the folder check, and teacherMode stays 0 so that nothing later takes this for a
// teacher's start.
TEST_F(StartFormTest, ASettingsRecordWithoutAnExistingClassIsRefused) {
  const auto form = startWith(QStringLiteral("PARAMVT$") + classFolder() + QStringLiteral("\\x"),
                              kClearsClipboard, StartOutcome::Refused);
  EXPECT_EQ(form->calls, QStringList{"settings"});
  EXPECT_EQ(form->state.teacherMode, 0);
}

// The launcher gets the bare prefix without a class folder. The record has to be on the clipboard
// when vantelo.exe starts, as that is how the two programs pass data.
TEST_F(StartFormTest, LeavingTheTeachersAreaOfASettingsRecordRestartsTheLauncher) {
  const auto form = startWith(QStringLiteral("PARAMVT$") + classFolder(), kClearsClipboard,
                              StartOutcome::Teacher);
  platform::Form area(QStringLiteral("PourEnseignant"));
  leaveTeacherArea(area, *form, form->state);
  EXPECT_EQ(platform::Clipboard::GetText(), "PARAMVT$");
  EXPECT_EQ(starts.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

// Unlike leaveTeacherArea, this way out returns to the launcher with a class chosen but no pupil.
// Name and code are empty fields, which gives the three slashes in a row before the 0. The area is
// loaded first so that the test can see it being unloaded.
TEST_F(StartFormTest, LeavingATeachersAreaForTheClassHandsTheLauncherTheClassAlone) {
  const auto form = startWith(QStringLiteral("PARAMVT$") + classFolder(), kClearsClipboard,
                              StartOutcome::Teacher);
  platform::Form area(QStringLiteral("Param"));
  area.Load();
  leaveTeacherAreaForClass(area, *form, form->state);
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classFolder() + "/bidon/bidon/");
  EXPECT_EQ(starts.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(area.isLoaded());

  // Through the program's own code box, the area only closes.
  platform::resetEndRequest();
  // The first half recorded a start and an end request. Both must be cleared, or the checks below
  // that nothing was started or ended would fail on old data.
  starts.started.clear();
  const auto pupil = startWith(launcherRecord(), kClearsClipboard);
  area.Load();
  leaveTeacherAreaForClass(area, *pupil, pupil->state);
  EXPECT_FALSE(area.isLoaded());
  EXPECT_TRUE(starts.started.isEmpty());
  EXPECT_FALSE(platform::endRequested());
}

// The counterpart of the settings record: after a pupil's start the same call neither starts the
// launcher nor ends the program, so the pupil's session goes on.
TEST_F(StartFormTest, LeavingTheTeachersAreaOfTheCodeBoxOnlyClosesIt) {
  const auto form = startWith(launcherRecord(), kClearsClipboard);
  platform::Form area(QStringLiteral("PourEnseignant"));
  leaveTeacherArea(area, *form, form->state);
  EXPECT_TRUE(starts.started.isEmpty());
  EXPECT_FALSE(platform::endRequested());
}

// ---- failures -------------------------------------------------------------------------

const QString kTexteDémarrage = QStringLiteral(
    "Une erreur a été détectée qui empêche le bon déroulement du logiciel.\n\n"
    "Cette erreur provient sans doute de la défectuosité du fichier de résultats de l'élève.");
// Ends with an empty line because a sentence on the cause follows: one that names the missing
// file, or one that blames its content.
const QString kTexteClic =
    QStringLiteral("Une erreur a été détectée qui empêche le bon fonctionnement du logiciel.\n\n");

// This identity reads its section during the start, so the missing file is noticed there. The
// start must not create the file, since that would hide the loss of the pupil's results. The
// greeting is hidden, so the pupil cannot click on into the exercise.
TEST_F(StartFormTest, AMissingResultsFileStopsTheStartWithItsBox) {
  QFile::remove(classResults());
  const auto form = startWith(launcherRecord(), kKeepsClipboard, StartOutcome::Stopped);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.last().title, "ERREUR");
  EXPECT_EQ(boxes.last().text, kTexteDémarrage);
  EXPECT_EQ(boxes.last().style & 0x70, platform::vbCritical);
  EXPECT_FALSE(form->picVersTravail.Visible());
  EXPECT_FALSE(QFile::exists(classResults()));
}

// Two identities meet the same missing file. The one that looks for its section during the start
// shows the start box, whose text speaks of the results file although systeme.gen is the one
// missing. The other stops without a box and keeps its greeting visible.
TEST_F(StartFormTest, AMissingSuiteSettingsFile) {
  QFile::remove(suite + QStringLiteral("/systeme.gen"));
  auto form = startWith(launcherRecord(), kKeepsClipboard, StartOutcome::Stopped);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.last().text, kTexteDémarrage);
  EXPECT_EQ(readBytes(classResults()), kOtherSection);

  // A program that reads its section later only stops.
  boxes.clearShown();
  form = startWith(launcherRecord(), kClearsClipboard, StartOutcome::Stopped);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_TRUE(form->picVersTravail.Visible());
}

// With a failed hook the program gets the FileError itself and no box is shown. The kind lets it
// tell a missing file from other errors.
TEST_F(StartFormTest, AProgramReportsAFailedStepItself) {
  QFile::remove(suite + QStringLiteral("/systeme.gen"));
  platform::Clipboard::SetText(launcherRecord());
  // The form's own start member is built but not run. The second ProgramStart works on the same
  // form and state, with just the greeting and the failed hook set.
  TestStartForm form(kClearsClipboard, false);
  QString rapport;
  // The hooks are the program's: a copy with the report, as a program builds it.
  ProgramStart start(form, form.state, kClearsClipboard,
                     {.greeting = &form.picVersTravail, .failed = [&](const platform::FileError& e) {
                        rapport = e.kind() == platform::FileErrorKind::NotFound ? "missing" : "other";
                      }});
  EXPECT_EQ(start.run(), StartOutcome::Stopped);
  EXPECT_EQ(rapport, "missing");
  EXPECT_TRUE(boxes.shown().empty());
}

// The direct write plays the part of another machine on a shared class folder. The first read
// finds no MELKAVI section and yields the default A; after the change to BC, only readSection
// picks it up. The last check shows that reading again leaves the file as the other machine wrote
// it.
TEST_F(StartFormTest, ReadingTheSectionAgainSeesAnotherMachinesChange) {
  const auto form = startWith(launcherRecord(), kClearsClipboard);
  ASSERT_TRUE(form->start.readSection());
  EXPECT_EQ(form->state.ChaîneProgrès, "A");
  writeBytes(classResults(), kOtherSection + "RESULT\xa3\r\nMELKAVI\r\nBC\r\n");
  // openSection keeps what it found; readSection reads the file again.
  ASSERT_TRUE(form->start.openSection());
  EXPECT_EQ(form->state.ChaîneProgrès, "A");
  ASSERT_TRUE(form->start.readSection());
  EXPECT_EQ(form->state.ChaîneProgrès, "BC");
  EXPECT_EQ(readBytes(classResults()), kOtherSection + "RESULT\xa3\r\nMELKAVI\r\nBC\r\n");
}

// The file is removed after a successful start, which is possible because this identity has not
// opened its section yet. The box gives the path as the program spells it, and the click must not
// create an empty replacement.
TEST_F(StartFormTest, TheGreetingClickNamesAMissingResultsFile) {
  const auto form = startWith(launcherRecord(), kClearsClipboard);
  QFile::remove(classResults());
  EXPECT_FALSE(form->start.openSection());
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.last().title, "ERREUR");
  EXPECT_EQ(boxes.last().text,
            kTexteClic +
                "Le fichier de résultats de l'élève n'a pas été trouvé. Il s'agit de :\n" +
                form->state.resultsPath);
  EXPECT_FALSE(QFile::exists(classResults()));
}

// The file exists, so the box blames its content instead of naming a path. It must keep its bytes:
// appending a fresh section would put a second MELKAVI key behind the broken one.
TEST_F(StartFormTest, TheGreetingClickBlamesAnUnreadableResultsFile) {
  const auto form = startWith(launcherRecord(), kClearsClipboard);
  // A file ending with the key and no item after it.
  writeBytes(classResults(), "RESULT\xa3\r\nMELKAVI\r\n");
  EXPECT_FALSE(form->start.openSection());
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.last().text, kTexteClic +
                                   "La cause provient sans doute du fichier de résultats de l'élève.");
  EXPECT_EQ(readBytes(classResults()), "RESULT\xa3\r\nMELKAVI\r\n");
}

// ---- floppy mode ------------------------------------------------------------------------

class FloppyStart : public StartFormTest {
protected:
  // The base has to run first, because it creates the folders and writes the c: settings that are
  // replaced here.
  void SetUp() override {
    StartFormTest::SetUp();
    writeSuiteSettings(QStringLiteral("a:"));
    // Three lines: the active pupil's name, the code and a flag. An accepted start in floppy mode
    // turns the flag from 1 to 0, so a 1 left in place shows that the file was not touched.
    writeBytes(activePupil(), "DUPONT\r\nX7\r\n1\r\n");
    writeBytes(floppy + QStringLiteral("/DUPONT.res"), kOtherSection);
    // The disk goes in when the pupil is asked for it.
    boxes.onShow = [this](const platform::ShownBox& box) {
      // Tied to the title, so any other box leaves the drive empty instead of hiding a wrong
      // question.
      if (box.title == "DISQUETTE ABSENTE OU NON FORMATEE.")
        platform::setFloppyFolder(floppy);
    };
  }
  QString activePupil() const { return floppy + QStringLiteral("/elvactif.res"); }
};

// With the c: settings a record that stops after the name is refused; in floppy mode it is enough,
// because the code X7 comes from the active pupil file. The results path is the drive prefix
// directly followed by the file name, without a backslash.
TEST_F(FloppyStart, AsksForTheDiskUntilItIsThere) {
  const auto form = startWith(QStringLiteral("Vantelo/DUPONT/"));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.last().text, "Place ta disquette et clique sur OK.");
  EXPECT_EQ(form->state.record.pupilCode, "X7");
  EXPECT_EQ(form->state.resultsPath, "a:DUPONT.res");
  EXPECT_EQ(readBytes(activePupil()), "DUPONT\r\nX7\r\n0\r\n");
  EXPECT_TRUE(readBytes(floppy + QStringLiteral("/DUPONT.res")).endsWith("PRADUNE\r\n" +
                                                                          kPraduneDefault.toLatin1() +
                                                                          "\r\n"));
}

// The settings still say a:, but with usesFloppy off the drive prefix stays empty and the results
// come from the class folder in the record. No box asks for a disk, and the flag in the active
// pupil file remains 1.
TEST_F(FloppyStart, AProgramWithoutAFloppyModeTakesTheClassFolderAndLeavesTheDiskAlone) {
  ProgramIdentity sansDisquette = kKeepsClipboard;
  sansDisquette.usesFloppy = false;
  const auto form = startWith(launcherRecord(), sansDisquette);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(form->state.drivePrefix, "");
  EXPECT_EQ(form->state.resultsPath, classFolder() + QStringLiteral("\\DUPONT.res"));
  EXPECT_EQ(readBytes(activePupil()), "DUPONT\r\nX7\r\n1\r\n");
  EXPECT_TRUE(readBytes(classResults()).startsWith(kOtherSection));
}

// The lower-case program word makes the record invalid. The check has to come before the write to
// the active pupil file, or a refused start would already have changed the flag to 0.
TEST_F(FloppyStart, ARefusedRecordLeavesTheActivePupilFileAlone) {
  const auto form = startWith(QStringLiteral("vantelo/DUPONT/"), kKeepsClipboard,
                              StartOutcome::Refused);
  EXPECT_EQ(readBytes(activePupil()), "DUPONT\r\nX7\r\n1\r\n");
}

// ---- leave buttons -----------------------------------------------------------------------

struct LeaveCase {
  // The control's Name, by which the test picks the button to click.
  const char* button;
  const char* caption;
  // The mode the click stores in the shared state, which Oui then acts on.
  int16_t aig;
  bool clipboardIsReturnRecord;   // else as the start left it, or cleared
  bool clears;
  bool startsLauncher;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.button; }

class LeaveModes : public StartFormTest, public testing::WithParamInterface<LeaveCase> {};

// Leaving takes two steps: a button only stores its mode and opens the confirmation frame, and Oui
// carries it out. The end request is therefore checked before and after. The identity is the one
// that keeps the clipboard, so the launcher's record is there to be kept, changed or cleared.
TEST_P(LeaveModes, OuiCarriesTheModeOut) {
  const LeaveCase& c = GetParam();
  const auto form = startWith(launcherRecord());
  LeaveButtons& leave = form->leave;
  // If no button bears the name, nothing is clicked and the check that the frame is visible fails.
  for (platform::PictureBox* button : {&leave.picQuitter, &leave.picRetDéb, &leave.picRetourEx})
    if (button->Name() == QString::fromUtf8(c.button))
      button->Click();
  EXPECT_TRUE(leave.FraConfirme.Visible());
  EXPECT_EQ(leave.FraConfirme.Caption(), QString::fromUtf8(c.caption));
  EXPECT_EQ(form->state.aig, c.aig);
  EXPECT_FALSE(platform::endRequested());

  leave.cmdQuitOui.Click();
  // Going back to the list turns Vantelo/DUPONT/X7/0/ into Vantelo/DUPONT/X7/1/ and keeps the
  // rest; going back to the beginning leaves the record as it was; quitting empties the clipboard.
  QString clipboard = c.clears ? QString() : launcherRecord();
  if (c.clipboardIsReturnRecord)
    clipboard.replace(QStringLiteral("/X7/0/"), QStringLiteral("/X7/1/"));
  EXPECT_EQ(platform::Clipboard::GetText(), clipboard);
  EXPECT_EQ(starts.started, c.startsLauncher ? QStringList{"vantelo.exe"} : QStringList{});
  EXPECT_TRUE(platform::endRequested());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LeaveModes,
    testing::Values(
        LeaveCase{"picQuitter", "CONFIRMATION - Quitter Vantelo", 1, false, true, false},
        LeaveCase{"picRetDéb", "CONFIRMATION - Retour au début", 2, false, false, true},
        LeaveCase{"picRetourEx", "CONFIRMATION - Retour à la liste d'exercices", 4, true, false,
                  true}),
    testing_support::ParamName());

// With hidesGreeting set, the frame takes the greeting's place: same top, centred across the form.
// Non has to bring the greeting back, or the pupil would have no way into the exercise.
TEST_F(StartFormTest, NonClosesTheFrameAndTheReturnButtonPlacesIt) {
  const auto form = startWith(launcherRecord(), kClearsClipboard, StartOutcome::Pupil, true);
  LeaveButtons& leave = form->leave;
  leave.picRetourEx.Click();
  EXPECT_FALSE(form->picVersTravail.Visible());
  EXPECT_EQ(leave.FraConfirme.Top(), form->picVersTravail.Top());
  EXPECT_EQ(leave.FraConfirme.Left(), (form->Width() - leave.FraConfirme.Width()) / 2);
  leave.cmdQuitNon.Click();
  EXPECT_FALSE(leave.FraConfirme.Visible());
  EXPECT_TRUE(form->picVersTravail.Visible());
  // Non closes the frame but does not take the mode back; it stays 4 until another button stores
  // its own.
  EXPECT_EQ(form->state.aig, 4);

  // Opened again by another button, it stays where the return button put it.
  leave.picQuitter.Click();
  EXPECT_EQ(leave.FraConfirme.Caption(), "CONFIRMATION - Quitter Vantelo");
  EXPECT_EQ(leave.FraConfirme.Top(), form->picVersTravail.Top());
}

// The click comes from code while the frame is still closed. No button has stored a mode, so Oui
// must leave the clipboard and the program as they are.
TEST_F(StartFormTest, OuiWithoutAModeDoesNothing) {
  const auto form = startWith(launcherRecord());
  form->leave.cmdQuitOui.Click();
  EXPECT_EQ(platform::Clipboard::GetText(), launcherRecord());
  EXPECT_TRUE(starts.started.isEmpty());
  EXPECT_FALSE(platform::endRequested());
}

// The end is requested only once the launcher has started. If it cannot be started, a box says so
// and the program stays open, so the pupil is not left without either.
TEST_F(StartFormTest, AMissingLauncherKeepsTheProgramRunning) {
  starts.succeed = false;
  const auto form = startWith(launcherRecord());
  form->leave.picRetDéb.Click();
  form->leave.cmdQuitOui.Click();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.last().title, "ERREUR");
  EXPECT_FALSE(platform::endRequested());
}

// Only the button under the mouse gets the border. The test calls clearHover directly, as a form
// would from its own mouse movement.
TEST_F(StartFormTest, HoverGivesAButtonABorderUntilTheMouseIsOverTheForm) {
  const auto form = startWith(launcherRecord());
  LeaveButtons& leave = form->leave;
  leave.picRetDéb.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(leave.picRetDéb.BorderStyle(), 1);
  EXPECT_EQ(leave.picQuitter.BorderStyle(), 0);
  leave.clearHover();
  EXPECT_EQ(leave.picRetDéb.BorderStyle(), 0);
}

// One coloured pixel lies two pixels right of and below each cell's corner. It shows up at (2, 2)
// on the button only if the copy starts at the right cell and is not stretched, so the check
// covers both position and scale.
TEST_F(StartFormTest, ButtonsArePaintedFromTheirCellAtTheCellSize) {
  // A sheet whose three cells have colours of their own.
  QImage sheet(900, 700, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  const std::pair<SheetCell, QColor> cells[] = {
      {kCellQuitter, Qt::red}, {kCellRetDéb, Qt::green}, {kCellRetourEx, Qt::blue}};
  // Cell positions are in twips, 15 to a pixel here.
  for (const auto& [cell, colour] : cells)
    sheet.setPixelColor(int(cell.x / 15) + 2, int(cell.y / 15) + 2, colour);
  ASSERT_TRUE(sheet.save(suite + QStringLiteral("/iconesfl.bmp"), "BMP"));

  // Set before the start so that the form is scaled up: a button 1050 wide in the design becomes
  // 1312.5. Paint then gives it the size of its cell, whatever the screen.
  platform::Screen::set(12000, 9000);
  const auto form = startWith(launcherRecord());
  LeaveButtons& leave = form->leave;
  EXPECT_EQ(leave.picQuitter.Width(), 1050 * 1.25);
  int n = 0;
  for (platform::PictureBox* button : {&leave.picQuitter, &leave.picRetDéb, &leave.picRetourEx}) {
    // The cells are listed in the same order as the buttons in the loop; changing one order means
    // changing the other.
    const auto& [cell, colour] = cells[n++];
    button->Paint();
    EXPECT_EQ(button->Width(), cell.width);
    EXPECT_EQ(button->Height(), cell.height);
    // The cast gives null if the button does not paint into an image, and the ASSERT then stops
    // the test before the pixel is read.
    const auto* layer = dynamic_cast<const QImage*>(button->paintDevice());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->pixelColor(2, 2), colour) << button->Name().toStdString();
  }
}

// The fixture puts no iconesfl.bmp in the suite folder. Painting must get through without it and
// still size the button from its cell.
TEST_F(StartFormTest, AMissingSheetLeavesTheButtonBlank) {
  const auto form = startWith(launcherRecord());
  form->leave.picRetourEx.Paint();
  EXPECT_EQ(form->leave.picRetourEx.Width(), kCellRetourEx.width);
}

// ---- greeting ---------------------------------------------------------------------------

TEST_F(StartFormTest, TheGreetingFitsItsTextAndIsCentredOnTheFrameRectangle) {
  // The font has to be set before AffVersTravail, because the width of the box is the width of the
  // text in the current font.
  const auto form = startWith(launcherRecord());
  platform::PictureBox& pic = form->picVersTravail;
  styleGreeting(pic);
  EXPECT_EQ(pic.FontName(), "Times New Roman");
  EXPECT_EQ(pic.FontSize(), 24);
  EXPECT_TRUE(pic.FontBold());
  AffVersTravail(pic, form->shpRectangle, QStringLiteral("DUPONT"));
  const double w = pic.TextWidth(QStringLiteral("   DUPONT,  clique ici.   "));
  EXPECT_GT(w, 0);
  EXPECT_EQ(pic.Width(), w);
  // The difference is rounded down before it is halved, so the order counts: with a text 3000.5
  // wide, 6374.5 becomes 6374 and the left edge 3187. The rectangle's own left edge of 120 is not
  // added.
  EXPECT_EQ(pic.Left(), std::floor(9375 - w) / 2);

  highlightGreeting(pic, form->shpRectangle, QStringLiteral("DUPONT"), true);
  EXPECT_EQ(pic.BackColor(), platform::QBColor(12));
  highlightGreeting(pic, form->shpRectangle, QStringLiteral("DUPONT"), false);
  EXPECT_EQ(pic.BackColor(), platform::QBColor(9));
}

} // namespace
