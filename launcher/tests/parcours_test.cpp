// The pupil's whole road with real processes: the home page's greeting opens
// the sign-in page, the right code the work-choice page, a click there writes
// the start record and asks for the program; that program, a real
// executable of the suite, reads the record and appends its section to the
// pupil's results file; its return record makes a new launcher's start-up
// open the same pupil's work-choice page. And the launcher runs once: a
// second start of the real executable hands over to the running copy.
#include "clavier.h"
#include "depart1.h"
#include "depart2.h"
#include "depart3.h"
#include "suite_fixture.h"

#include "common/records.h"
#include "platform/form.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace vantelo::test {
namespace {

// Pradune, the suite's logic-games program, when the build has it; else the
// tests' stand-in, which runs the same start steps.
struct Programme {
  QString mot;
  QString exécutable;
  QString clé;
  bool écritLeRetour;   // leaves with the return record by itself
};

Programme programme() {
  if (QFileInfo(SUITE_DIR "/pradune").isExecutable())
    return {"pradune", SUITE_DIR "/pradune", "PRADUNE", false};
  return {"programme_essai", TEST_TOOLS_DIR "/programme_essai", "ESSAI", true};
}

class Road : public SuiteTest {
protected:
  void SetUp() override {
    SuiteTest::SetUp();
    ASSERT_TRUE(exécution_.isValid());
    platform::Clipboard::setStoreFolder(exécution_.filePath("vantelo"));
    installeSuite();
    for (const char* planche : {"iconesvt.bmp", "iconesfl.bmp"})
      QFile::copy(QStringLiteral(SUITE_DIR "/") + planche, path(planche));
    write("résultats/CM1/LEA.rec", "LEA\r\n1234\r\nCM1\r\n");
    write("résultats/CM1/LEA.res", "");
    write("depart.fic", " 2 \r\nmelkavi\r\n 1 \r\n" + prog_.mot.toLatin1() + "\r\n 1 \r\n");
    // The launcher that the stand-in starts when it leaves: one that ends at once.
    QFile::copy("/bin/true", path("vantelo"));
    InscritPagesÉlève();
  }

  // The suite's environment for a process started by the test.
  QProcessEnvironment environnement() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", exécution_.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
  }

  // Runs the program as the launcher's start would: from the suite folder,
  // with the suite's clipboard store.
  void lanceLeProgramme() {
    QProcess p;
    p.setProcessEnvironment(environnement());
    p.setWorkingDirectory(dir_.path());
    p.start(prog_.exécutable, {});
    ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    if (prog_.écritLeRetour) {
      ASSERT_TRUE(p.waitForFinished(30000));
      EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
      return;
    }
    // Pradune waits for the pupil once its section is there.
    for (int i = 0; i < 300 && !read("résultats/CM1/LEA.res").contains(prog_.clé.toLatin1()); ++i)
      p.waitForFinished(100);
    p.kill();
    p.waitForFinished(5000);
  }

  QTemporaryDir exécution_;
  const Programme prog_ = programme();
};

TEST_F(Road, APupilSignsInStartsAProgramAndComesBackToTheWorkChoice) {
  platform::ModalScript script;
  script.on("depart2", [](platform::Form& f) {
    auto& page = dynamic_cast<depart2&>(f);
    page.lstDesEleves.setListIndex(0);
    tape(page.txtEcrisCode2, "1234");
    entrée(page.txtEcrisCode2);
  });
  script.on("depart3", [](platform::Form& f) { dynamic_cast<depart3&>(f).picExer_Click(1); });
  {
    depart1 accueil;
    accueil.Show();
    accueil.picBonjour_Click();
    common::enchaîne();
  }
  EXPECT_EQ(script.shownModal, (QStringList{"depart2", "depart3"}));
  ASSERT_EQ(starts_.started, QStringList{prog_.mot + ".exe"});
  EXPECT_TRUE(platform::endRequested());
  const QString classe = suitePathOf("résultats") + "\\CM1";
  const QString départ = "Vantelo/LEA/1234/0/" + classe + "/bidon/bidon/";
  EXPECT_EQ(platform::Clipboard::GetText(), départ);
  EXPECT_EQ(read("travjour.txt").mid(12), "CM1\\LEA\\" + prog_.mot.toLatin1() + "\\\r\n");

  lanceLeProgramme();
  const QByteArray section = "RESULT\xa3\r\n" + prog_.clé.toLatin1() + "\r\n";
  EXPECT_TRUE(read("résultats/CM1/LEA.res").startsWith(section)) << read("résultats/CM1/LEA.res").toStdString();
  const QString retour = "Vantelo/LEA/1234/1/" + classe + "/bidon/bidon/";
  if (prog_.écritLeRetour)
    EXPECT_EQ(platform::Clipboard::GetText(), retour);
  else   // what its "Retour à la liste d'exercices" would leave
    platform::Clipboard::SetText(common::returnRecord(common::splitStartRecord(départ), "1"));

  // A new launcher: its start-up takes the return record.
  module().reset();
  module().DossierLanceur = dir_.path();
  platform::resetEndRequest();
  QString pourQui;
  script.on("depart3", [&pourQui](platform::Form& f) {
    const Module& m = module();
    pourQui = m.NomElv + " " + m.CodeSElv + " " + m.DossierClasse;
    EXPECT_TRUE(dynamic_cast<depart3&>(f).picExer(1).Visible());
  });
  depart1 nouveau;
  nouveau.Show();
  common::enchaîne();
  EXPECT_EQ(pourQui, "LEA 1234 " + classe);
  EXPECT_EQ(platform::Clipboard::GetText(), "");
  EXPECT_EQ(script.shownModal.last(), "depart3");
}

TEST_F(Road, TheWayBackFromEachPageIsTheHomePage) {
  platform::ModalScript script;
  script.on("depart2", [](platform::Form& f) { dynamic_cast<depart2&>(f).picFlèRet_Click(); });
  depart1 accueil;
  accueil.Show();
  accueil.picBonjour_Click();
  common::enchaîne();
  EXPECT_EQ(script.shownModal, (QStringList{"depart2", "depart1"}));

  script.on("depart2", [](platform::Form& f) {
    auto& page = dynamic_cast<depart2&>(f);
    page.lstDesEleves.setListIndex(0);
    tape(page.txtEcrisCode2, "1234");
    entrée(page.txtEcrisCode2);
  });
  script.on("depart3", [](platform::Form& f) { dynamic_cast<depart3&>(f).picRetour_Click(); });
  accueil.picBonjour_Click();
  common::enchaîne();
  EXPECT_EQ(script.shownModal, (QStringList{"depart2", "depart1", "depart2", "depart3", "depart1"}));
  EXPECT_TRUE(starts_.started.isEmpty());
}

TEST_F(Road, ASecondLauncherHandsOverToTheRunningOneAndEnds) {
  QFile::remove(path("vantelo"));
  ASSERT_TRUE(QFile::copy(SUITE_DIR "/vantelo", path("vantelo")));
  QProcess premier, second;
  for (QProcess* p : {&premier, &second}) {
    p->setProcessEnvironment(environnement());
    p->setWorkingDirectory(exécution_.path());
  }
  premier.start(path("vantelo"), {});
  ASSERT_TRUE(premier.waitForStarted(10000));
  EXPECT_FALSE(premier.waitForFinished(2000)) << "the first copy shows its home page and waits";
  second.start(path("vantelo"), {});
  ASSERT_TRUE(second.waitForFinished(10000)) << "the second copy ends at once";
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(premier.state(), QProcess::Running);
  premier.kill();
  premier.waitForFinished(5000);
}

} // namespace
} // namespace vantelo::test
