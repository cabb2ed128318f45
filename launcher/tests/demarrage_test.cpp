// The launcher's start-up sequence, run by each load of the home form.
#include "depart1.h"
#include "suite_fixture.h"
#include "unecopie.h"

#include "platform/singleinstance.h"

#include <QEventLoop>
#include <QTimer>

namespace vantelo::test {
namespace {

// The title as the start-up sequence sets it. Finding it in the label tells that the sequence got
// at least that far.
const QString kTitre = "LOGICIELS SCOLAIRES\r\nBienvenue...";

// The tests judge how far the sequence went by two labels: the title, set on the way, and the
// notice, filled in by the last step. A start that ends early leaves one or both without their
// text.
class Demarrage : public SuiteTest {
protected:
  void SetUp() override {
    SuiteTest::SetUp();
    installeSuite();
  }

  // Builds the home form and runs its load.
  depart1& démarre() {
    // The form is loaded but not shown, which is enough to run the sequence. A second call makes a
    // new form on the same folder, as a second start of the launcher would.
    accueil_ = std::make_unique<depart1>();
    accueil_->Load();
    return *accueil_;
  }
  // The work-choice pages opened so far in place of the home page.
  int pagesTravail() {
    // Adds what this call finds to the running total, so that a test may ask more than once.
    pagesTravail_ += écransSuivants().count("depart3");
    return pagesTravail_;
  }
  bool séquenceFinie() const { return !accueil_->lblAvertis.Caption().isEmpty(); }
  bool titreMis() const { return accueil_->lblTitre.Caption() == kTitre; }

  std::unique_ptr<depart1> accueil_;
  int pagesTravail_ = 0;
};

TEST_F(Demarrage, ShippedSuiteShowsTheHomePageWithoutABox) {
  depart1& f = démarre();
  const Module& m = module();
  EXPECT_TRUE(boxes().shown().empty()) << titles().join(" | ").toStdString();
  EXPECT_EQ(f.lblTitre.Caption(), kTitre);
  EXPECT_EQ(f.lblAvertis.Caption(),
            "Des logiciels pour lire, écrire, compter et réfléchir,\r\n"
            "du cours préparatoire au cours moyen.\r\n"
            "Chaque élève retrouve son travail là où il l'a laissé.");
  EXPECT_EQ(m.RéglagesSuite.CodeEnseignant, "PROF");
  EXPECT_EQ(m.ModeDisquette, 0);
  EXPECT_EQ(m.PréfixeLecteur, "");
  EXPECT_EQ(m.RacineRésultats, suitePathOf("résultats"));
  EXPECT_EQ(m.NbClasses, 1);
  EXPECT_EQ(m.CodeSElv, "ordinateur");
  EXPECT_EQ(m.NbNouveautés, 14);
  EXPECT_TRUE(f.menu("mnuRésHD").Visible());
  EXPECT_FALSE(f.menu("mnuRésD").Visible());
  EXPECT_EQ(f.menu("mnuChangeCodeSElv").Caption(), "Permettre à l'élève de cha&nger son code secret");
  EXPECT_FALSE(f.zoneOuverte());
  EXPECT_EQ(pagesTravail(), 0);
}

// ---- missing and damaged files --------------------------------------------

struct FileCase {
  const char* name;
  const char* file;
  // Optional, because an empty file and a missing one are different cases: a missing espion.txt
  // lets the sequence go on, an empty one stops it.
  std::optional<QByteArray> content;   // nullopt: the file is missing
  bool titleSet;                       // the sequence got past step 10
  bool finished;                       // the notice of the last step is there
};

class FileStates : public Demarrage, public testing::WithParamInterface<FileCase> {};

TEST_P(FileStates, EndOrGoOn) {
  const FileCase& c = GetParam();
  // Removed in every case, since SetUp has installed a good copy; with no content to write, the
  // file then stays missing.
  QFile::remove(path(c.file));
  if (c.content)
    write(c.file, *c.content);
  démarre();
  EXPECT_EQ(titreMis(), c.titleSet);
  EXPECT_EQ(séquenceFinie(), c.finished);
  // Holds for the starts that end early too: they stop without telling the user anything.
  EXPECT_TRUE(boxes().shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileStates,
    testing::Values(
        FileCase{"EspionMissing", "espion.txt", std::nullopt, true, true},
        FileCase{"EspionEmpty", "espion.txt", QByteArray(), false, false},
        FileCase{"SysGenMissing", "systeme.gen", std::nullopt, false, false},
        FileCase{"SysGenOfThreeItems", "systeme.gen", QByteArray("PROF\r\n 1 \r\nc:\r\n"), true, true},
        FileCase{"VersRésultatsMissing", "Vers résultats.txt", std::nullopt, true, true},
        FileCase{"ResultsRootMissing", "Vers résultats.txt", QByteArray("absente\r\n"), false, false},
        FileCase{"InscripMissing", "inscrip.gen", std::nullopt, true, true},
        FileCase{"InscripShort", "inscrip.gen", QByteArray(" 1 \r\n 0 \r\n"), true, true},
        FileCase{"TravJourMissing", "travjour.txt", std::nullopt, true, true},
        FileCase{"ParamMissing", "param.gen", std::nullopt, true, true},
        FileCase{"ParamOfEightLines", "param.gen", QByteArray("0\r\n").repeated(8), true, false}),
    [](const auto& info) {
      // The accent is taken out because googletest accepts only ASCII letters, digits and
      // underscores in a case name.
      return QString::fromUtf8(info.param.name).replace("é", "e").toStdString();
    });

TEST_F(Demarrage, MissingFilesAreWrittenWithTheirDefaults) {
  for (const char* f : {"espion.txt", "inscrip.gen", "travjour.txt", "param.gen"})
    QFile::remove(path(f));
  // Put back with two items, so this file takes the other way to the defaults: it exists but is
  // too short, and must be replaced whole by ten zeros.
  write("inscrip.gen", " 1 \r\n 0 \r\n");   // fewer than three items
  démarre();
  EXPECT_EQ(read("Espion.txt"), " 0 \r\n");
  EXPECT_EQ(read("inscrip.gen"), QByteArray(" 0 \r\n").repeated(10));
  EXPECT_EQ(module().Verrou.InscripImpossibles, 0);
  EXPECT_EQ(read("travjour.txt"), "18/03/2024\r\n");
  // A missing param.gen gets eleven lines. One of eight lines is not filled up in this way; it
  // ends the sequence, as the table above has it.
  EXPECT_EQ(read("param.gen"), QByteArray("0\r\n").repeated(11));
}

TEST_F(Demarrage, WithoutVersRésultatsTheResultsGoInTheLaunchersFolder) {
  QFile::remove(path("Vers résultats.txt"));
  démarre();
  EXPECT_EQ(read("Vers résultats.txt"), "\r\n");
  // An empty path in the file means the launcher's own folder.
  EXPECT_EQ(module().RacineRésultats, platform::suitePath(dir_.path()));
  // Steps 7 and 8 are not done again for this start.
  EXPECT_FALSE(exists("Classe unique"));
}

TEST_F(Demarrage, AResultsRootWithoutClassGetsClasseUnique) {
  write("Vers résultats.txt", "vide\r\n");
  QDir(dir_.path()).mkpath("vide");
  // A plain file in the root must not pass for a class: only folders count, so the root still has
  // none and gets one.
  write("vide/notes.txt", "");
  démarre();
  EXPECT_TRUE(QFileInfo(path("vide/Classe unique")).isDir());
  EXPECT_EQ(module().NbClasses, 1);
}

TEST_F(Demarrage, ADriveItemOtherThanAColonIsTheHardDiskThroughout) {
  // The capital letter matters: "C:" is neither of the usual drive items, and it must give the
  // hard disk in the mode, the prefix and the menus alike.
  write("systeme.gen", "PROF\r\n 1 \r\nC:\r\n 1 \r\nV\r\nL\r\n2013\r\n 0 \r\nV2\r\n");
  depart1& f = démarre();
  EXPECT_EQ(module().ModeDisquette, 0);
  EXPECT_EQ(module().PréfixeLecteur, "");
  EXPECT_TRUE(f.menu("mnuRésHD").Visible());
}

TEST_F(Demarrage, ShortSysGenKeepsTheItemsItLacks) {
  write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n");
  // Set before the load: the file ends after its third item, and the items it lacks must keep the
  // values they had.
  module().RéglagesSuite.Edition5 = "gardé";
  démarre();
  EXPECT_EQ(module().RéglagesSuite.Edition5, "gardé");
  EXPECT_EQ(module().RéglagesSuite.ModeAffichage, 0);
}

TEST_F(Demarrage, AFileLockedByAnotherMachineIsReadWhole) {
  // A lock held elsewhere does not prevent reading. It only stops a write, as the next test shows.
  platform::FileLock autreMachine("systeme.gen");
  démarre();
  EXPECT_TRUE(séquenceFinie());
  EXPECT_EQ(module().RéglagesSuite.CodeEnseignant, "PROF");
}

TEST_F(Demarrage, ADayLogLockedWhenItMustBeEmptiedEndsTheSequence) {
  // The log bears the day before the test's date, 18/03/2024, so the start has to empty it and
  // needs the lock. Since it cannot get it, the sequence ends after the title and yesterday's
  // lines stay as they were.
  write("travjour.txt", "17/03/2024\r\nCM1\\LEA\\kerta\\\r\n");
  platform::FileLock autreMachine("travjour.txt");
  démarre();
  EXPECT_TRUE(titreMis());
  EXPECT_FALSE(séquenceFinie());
  EXPECT_EQ(read("travjour.txt"), "17/03/2024\r\nCM1\\LEA\\kerta\\\r\n");
}

// ---- display settings -----------------------------------------------------

TEST_F(Demarrage, DisplaySettingOfTenToNineteenLosesTen) {
  // A setting from 10 to 19 is brought down by ten, 12 becoming 2, and the copy in common must
  // agree.
  write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nV\r\nL\r\n2013\r\n 12 \r\nV2\r\n");
  platform::Screen::set(19200, 15360);
  démarre();
  EXPECT_EQ(module().RéglagesSuite.ModeAffichage, 2);
  EXPECT_EQ(common::ModeAffichage, 2);
  // The screen is 5:4, which would raise the question with a setting of 0; the 2 left after the
  // subtraction keeps it away.
  EXPECT_TRUE(boxes().shown().empty());   // no ratio question
  // param.gen, read later, has the last word on the pupils' printing.
  EXPECT_EQ(module().Options.ImpElv, 0);
}

TEST_F(Demarrage, ScreenWithTwelveTwipsPerPixelIsWarnedOnceFirst) {
  // The third argument is the number of twips per pixel, 12 here, and that alone calls for the
  // warning.
  platform::Screen::set(9600, 7200, 12);
  write("espion.txt", " 2 \r\n");
  démarre();
  const QStringList t = titles();
  // Stops the test if no box came, because first() on an empty list is not allowed.
  ASSERT_FALSE(t.isEmpty());
  EXPECT_EQ(t.first(), "ATTENTION");
  EXPECT_EQ(t.count("ATTENTION"), 1);
  EXPECT_TRUE(boxes().shown().front().text.startsWith(
      "Peut-être allez-vous constater ici ou là des défauts d'affichage.\r\n"));
  EXPECT_TRUE(boxes().shown().front().text.contains("configuration >,< Affichage >"));
}

struct RatioCase {
  const char* name;
  // The shape decides, not the size: 19200 by 15360 is 1.25 to 1 and raises the question, 15360 by
  // 11520 is 4:3 and does not.
  int width, height;      // twips
  // The display setting as written in the file, spaces included, because the file is compared byte
  // for byte afterwards.
  QByteArray item8;
  std::optional<int> answer;   // nullopt: no question
  QByteArray item8After;
};

class Ratio : public Demarrage, public testing::WithParamInterface<RatioCase> {};

// The question comes only when the screen is not 4:3 and the setting is 0. Yes turns the setting
// into 1, which is what keeps the question away later; No leaves it at 0.
TEST_P(Ratio, QuestionAndItsAnswer) {
  const RatioCase& c = GetParam();
  write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nV\r\nL\r\n2013\r\n" + c.item8 + "\r\nV2\r\n");
  platform::Screen::set(c.width, c.height);
  if (c.answer)
    boxes().answer(*c.answer);
  démarre();
  EXPECT_EQ(titles(), c.answer ? QStringList{"LOGICIELS VANTELO"} : QStringList{});
  // The whole file is compared: saving the answer must rewrite the eighth item and leave the other
  // eight as they were.
  EXPECT_EQ(read("systeme.gen"), "PROF\r\n 1 \r\nc:\r\n 1 \r\nV\r\nL\r\n2013\r\n" + c.item8After + "\r\nV2\r\n");
  if (c.answer) {
    const platform::ShownBox& b = boxes().last();
    EXPECT_EQ(b.style, platform::vbYesNo + platform::vbExclamation);
    EXPECT_TRUE(b.text.endsWith("Voulez-vous ne plus afficher ce message ?         "));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Ratio,
    testing::Values(RatioCase{"WideYes", 19200, 15360, " 0 ", platform::vbYes, " 1 "},
                    RatioCase{"WideNo", 19200, 15360, " 0 ", platform::vbNo, " 0 "},
                    RatioCase{"WideSettled", 19200, 15360, " 1 ", std::nullopt, " 1 "},
                    RatioCase{"FourThirds", 15360, 11520, " 0 ", std::nullopt, " 0 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Demarrage, AfterYesTheQuestionDoesNotComeAgain) {
  platform::Screen::set(19200, 15360);
  boxes().answer(platform::vbYes);
  démarre();
  // The first start has shown the question; the list is cleared so that only the second start is
  // judged. That start has no answer ready, and reads the 1 the first one saved.
  boxes().clearShown();
  démarre();
  EXPECT_TRUE(boxes().shown().empty());
}

// ---- trace ----------------------------------------------------------------

TEST_F(Demarrage, TraceShowsABoxAfterEachStep) {
  write("espion.txt", " 1 \r\n");
  démarre();
  // The order of the boxes is the order of the steps. The first has no title, so Espion 2, which
  // tells the results root, is at index 2 below.
  EXPECT_EQ(titles(), (QStringList{"", "Espion 1", "Espion 2", "Espion 3", "Espion 4", "Espion 5", "Espion 6"}));
  EXPECT_EQ(boxes().shown()[0].text, "Espion activé");
  EXPECT_EQ(boxes().shown()[2].text, "Chemin d'accès des résultats : " + suitePathOf("résultats"));
  EXPECT_EQ(boxes().shown()[3].text, "<inscrip.gen> : LU ");
}

// ---- floppy mode ----------------------------------------------------------

TEST_F(Demarrage, FloppyModeShowsItsMenuAndLeavesTheClipboard) {
  write("systeme.gen", "PROF\r\n 1 \r\na:\r\n 1 \r\nV\r\nL\r\n2013\r\n 0 \r\nV2\r\n");
  // On the hard disk this record, with its flag at 1, would open the work-choice page. In floppy
  // mode it must be neither acted on nor removed.
  const QString record = "Vantelo/DUPONT/1234/1/" + suitePathOf("résultats\\CM1") + "/bidon/bidon/";
  platform::Clipboard::SetText(record);
  depart1& f = démarre();
  EXPECT_EQ(module().ModeDisquette, 1);
  EXPECT_EQ(module().PréfixeLecteur, "a:");
  EXPECT_TRUE(f.menu("mnuRésD").Visible());
  EXPECT_FALSE(f.menu("mnuRésHD").Visible());
  EXPECT_EQ(platform::Clipboard::GetText(), record);
  EXPECT_EQ(pagesTravail(), 0);
  EXPECT_TRUE(séquenceFinie());
}

// ---- hand-back ------------------------------------------------------------

struct HandBackCase {
  const char* name;
  QString record;          // "@" stands for an existing class folder
  bool handsBack;
};

class HandBack : public Demarrage, public testing::WithParamInterface<HandBackCase> {};

// The clipboard is emptied whether or not the record is accepted. An accepted one opens the
// work-choice page in the home page's place and cuts the sequence short, so the notice of the last
// step is not set.
TEST_P(HandBack, ReturnRecordOnTheClipboard) {
  const QString classe = suitePathOf("résultats\\CM1");
  QString record = GetParam().record;
  // The class folder lies in a temporary folder whose path is known only at run time, so the table
  // holds a mark in its place.
  record.replace("@", classe);
  platform::Clipboard::SetText(record);
  module().NomElv = "AVANT";
  démarre();
  EXPECT_TRUE(platform::Clipboard::GetText().isEmpty());
  EXPECT_EQ(accueil_->isLoaded(), !GetParam().handsBack) << "the work-choice page takes the home page's place";
  EXPECT_EQ(pagesTravail(), GetParam().handsBack ? 1 : 0);
  EXPECT_EQ(séquenceFinie(), !GetParam().handsBack);
  EXPECT_EQ(module().DrapeauRetour.toInt(), 0);
  if (GetParam().handsBack) {
    EXPECT_EQ(module().NomElv, "DUPONT");
    EXPECT_EQ(module().CodeSElv, "1234");
    EXPECT_EQ(module().DossierClasse, classe);
    // With no last class in param.gen, the current class takes this default name and not the CM1
    // of the folder.
    EXPECT_EQ(module().ClasseCourante, "classe unique");
  }
}

// The first record is the good one and the others spoil it in one way or another. Flag 0 is what
// the launcher itself writes when it starts a program, so its own record must not count as a
// return. In the last row two steps up from résultats\CM1 lead to the suite folder, which exists
// but is no class folder.
INSTANTIATE_TEST_SUITE_P(
    Records, HandBack,
    testing::Values(HandBackCase{"FlagOne", "Vantelo/DUPONT/1234/1/@/bidon/bidon/", true},
                    HandBackCase{"FlagZero", "Vantelo/DUPONT/1234/0/@/bidon/bidon/", false},
                    HandBackCase{"FourthFieldWithoutSlash", "Vantelo/DUPONT/1234/1", false},
                    HandBackCase{"SettingsRecord", "PARAMVT$", false},
                    HandBackCase{"Empty", "", false},
                    HandBackCase{"NotTheSuite", "Autre/DUPONT/1234/1/@/bidon/bidon/", false},
                    HandBackCase{"NameWithDots", "Vantelo/../1234/1/@/bidon/bidon/", false},
                    HandBackCase{"MissingClassFolder", "Vantelo/DUPONT/1234/1/@\\absente/bidon/bidon/", false},
                    HandBackCase{"ClassFolderGoingUp", "Vantelo/DUPONT/1234/1/@\\..\\../bidon/bidon/", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Demarrage, LastClassOfParamGenBecomesTheCurrentClass) {
  // The ninth line of param.gen is the last class used; the lines around it are the usual zeros
  // and blanks.
  write("param.gen", "0\r\n0\r\n\r\n\r\n\r\n\r\n0\r\n0\r\nCM1\r\n0\r\n0\r\n");
  platform::Clipboard::SetText("Vantelo/DUPONT/1234/1/" + suitePathOf("résultats\\CM1") + "/bidon/bidon/");
  démarre();
  EXPECT_EQ(pagesTravail(), 1);
  EXPECT_EQ(module().ClasseCourante, "CM1");
}

TEST_F(Demarrage, AFieldTheRecordDoesNotReachKeepsItsValue) {
  module().DossierClasse = "avant";
  // The record ends after the code: the fields it has are taken, the class folder keeps its
  // earlier value, and without a flag there is no return to the work-choice page.
  platform::Clipboard::SetText("Vantelo/DUPONT/1234/");
  démarre();
  EXPECT_EQ(module().NomElv, "DUPONT");
  EXPECT_EQ(module().DossierClasse, "avant");
  EXPECT_EQ(pagesTravail(), 0);
}

// ---- single copy ----------------------------------------------------------

TEST(SingleCopy, ASecondLauncherHandsTheEnterKeyToTheFirstAndEnds) {
  QTemporaryDir dir;
  // Copies look for each other within one suite folder, so the test takes an empty one of its own,
  // away from a launcher that may be running.
  platform::setSuiteFolder(dir.path());
  // The order matters: the first instance made becomes the running copy, the next one finds it
  // there.
  platform::SingleInstance première(kNomCopie);
  ASSERT_TRUE(première.isFirst());
  QList<int> touches;
  QObject::connect(&première, &platform::SingleInstance::activated, [&](int k) { touches << k; });
  platform::SingleInstance seconde(kNomCopie);
  EXPECT_TRUE(AutreCopieActivée(seconde));
  // No event loop runs between the call and this check, so the key must have reached the first
  // copy before the call returned.
  EXPECT_EQ(touches, QList<int>{platform::vbKeyReturn});
  EXPECT_FALSE(AutreCopieActivée(première));
  // The suite folder is a setting of the whole process; it is cleared so that later tests do not
  // inherit this temporary one.
  platform::setSuiteFolder({});
}

} // namespace
} // namespace vantelo::test
