// The launcher's road on the real event loop, as a class lives it all day:
// every page is a real modal loop, and the pupil's and the teacher's
// gestures are real mouse presses, moves and releases and real keys sent to
// the widgets, so that the platform's event filters see them. Only the
// program that a pupil starts is not run: its start is recorded, and its
// return record is put on the clipboard as it would leave it.
#include "clavier.h"
#include "depart1.h"
#include "depart2.h"
#include "depart3.h"
#include "formaudit.h"
#include "suite_fixture.h"

#include "common/records.h"
#include "platform/form.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <deque>
#include <map>
#include <functional>

namespace vantelo::test {
namespace {

// A gesture made once the page of that name is the active, shown form.
struct Geste {
  QString page;
  std::function<void(platform::Form&)> fait;
};

// Plays the gestures in turn from inside the pages' own modal loops, and
// notes the loop depth and the visible windows at each, and what the form
// audit finds on each page as the road shows it. A road that stops
// (a page that never shows) is given up after a while, its pages closed.
std::vector<testing_support::AuditException> exceptionsDeLAudit(const QString& page) {
  if (page == QLatin1String("depart2"))
    return {{"fraCadreNom", "the frame of the new pupil's name is designed narrower than its caption"}};
  return {};
}

class Pilote {
public:
  explicit Pilote(std::deque<Geste> gestes) : gestes_(std::move(gestes)) {
    QObject::connect(&tic_, &QTimer::timeout, [this] { avance(); });
    tic_.start(5);
    abandon_.start();
  }

  struct Vu {
    QString page;
    int profondeur;
    int fenêtres;   // the top-level windows shown
  };
  std::vector<Vu> vus;
  std::map<QString, testing_support::AuditFindings> audits;   // page: findings, at its first showing
  bool fini() const { return gestes_.empty(); }

private:
  void avance() {
    if (gestes_.empty())
      return;
    if (abandon_.elapsed() > 20000) {
      ADD_FAILURE() << "the page " << gestes_.front().page.toStdString() << " never showed";
      gestes_.clear();
      common::oublieÉcranNommé();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<platform::Form*>(w))
          f->Unload();
      return;
    }
    platform::Form* f = platform::Form::ActiveForm();
    if (!f || !f->isVisible() || f->Name() != gestes_.front().page)
      return;
    int fenêtres = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      fenêtres += w->isVisible() ? 1 : 0;
    vus.push_back({f->Name(), QThread::currentThread()->loopLevel(), fenêtres});
    if (!audits.count(f->Name()))
      audits[f->Name()] = testing_support::auditForm(*f, exceptionsDeLAudit(f->Name()));
    const Geste geste = gestes_.front();
    gestes_.pop_front();
    abandon_.restart();
    geste.fait(*f);
  }

  std::deque<Geste> gestes_;
  QTimer tic_;
  QElapsedTimer abandon_;
};

void clique(QWidget* w, QPoint où) {
  QTest::mouseMove(w, où);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, où);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, où);
}
void clique(platform::Control& c) { clique(c.widget(), c.widget()->rect().center()); }
void cliqueNom(platform::ListBox& liste, const QString& nom) {
  auto* vue = qobject_cast<QListWidget*>(liste.widget());
  ASSERT_TRUE(vue);
  const auto trouvés = vue->findItems(nom, Qt::MatchExactly);
  ASSERT_EQ(trouvés.size(), 1) << nom.toStdString();
  clique(vue->viewport(), vue->visualItemRect(trouvés.front()).center());
}

class Route : public SuiteTest {
protected:
  void SetUp() override {
    SuiteTest::SetUp();
    platform::Clock::setFake(kAujourdhui, 36000, 0.05f);
    installeSuite();
    for (const char* planche : {"iconesvt.bmp", "iconesfl.bmp"})
      QFile::copy(QStringLiteral(SUITE_DIR "/") + planche, path(planche));
    write("résultats/CM1/LEA.rec", "LEA\r\n1234\r\nCM1\r\n");
    write("résultats/CM1/LEA.res", "");
    write("depart.fic", " 2 \r\nmelkavi\r\n 1 \r\npradune\r\n 1 \r\n");
    QFile::copy("/bin/true", path("pradune"));
    InscritPagesÉlève();
  }

  // One run of the launcher: a new home form, the first screen of the
  // queue, and the pages that follow until none is named or it ends.
  void lanceur(std::deque<Geste> gestes) {
    module().reset();
    module().DossierLanceur = dir_.path();
    module().AttenteVerrouMs = 0;
    platform::resetEndRequest();
    pilote_.emplace(std::move(gestes));
    depart1 accueil;
    common::ensuite([&accueil] { accueil.ShowModal(); });
    common::enchaîne();
    EXPECT_TRUE(pilote_->fini());
  }

  // The gestures of the roads.
  static Geste bonjour() {
    return {"depart1", [](platform::Form& f) { clique(dynamic_cast<depart1&>(f).picBonjour); }};
  }
  static Geste flècheRetour() {
    return {"depart2", [](platform::Form& f) { clique(dynamic_cast<depart2&>(f).picFlèRet); }};
  }
  static Geste connexion(const QString& nom, const QString& code) {
    return {"depart2", [nom, code](platform::Form& f) {
              auto& page = dynamic_cast<depart2&>(f);
              cliqueNom(page.lstDesEleves, nom);
              tape(page.txtEcrisCode2, code);
              entrée(page.txtEcrisCode2);
            }};
  }
  static Geste inscription(const QString& nom, const QString& code) {
    return {"depart2", [nom, code](platform::Form& f) {
              auto& page = dynamic_cast<depart2&>(f);
              clique(page.txtNom);
              tape(page.txtNom, nom);
              entrée(page.txtNom);
              tape(page.txtEcrisCode, code);
              entrée(page.txtEcrisCode);
            }};
  }
  static Geste programme(int i) {
    return {"depart3", [i](platform::Form& f) { clique(dynamic_cast<depart3&>(f).picExer(i)); }};
  }
  static Geste retourDuChoix() {
    return {"depart3", [](platform::Form& f) { clique(dynamic_cast<depart3&>(f).picRetour); }};
  }
  static Geste codeEnseignant(bool* zoneOuverte) {
    return {"depart1", [zoneOuverte](platform::Form& f) {
              auto& accueil = dynamic_cast<depart1&>(f);
              accueil.menu("mnuEcriCodHD").action()->trigger();
              tape(accueil.txtEcritCode, "PROF");
              entrée(accueil.txtEcritCode);
              *zoneOuverte = accueil.zoneOuverte();
            }};
  }
  static Geste verrouillage() {
    return {"depart1", [](platform::Form& f) {
              dynamic_cast<depart1&>(f).menu("mnuVerrouHD").action()->trigger();
            }};
  }
  static Geste quitte() {
    return {"depart1", [](platform::Form& f) { clique(dynamic_cast<depart1&>(f).picQuitter); }};
  }

  std::optional<Pilote> pilote_;
};

TEST_F(Route, ThePagesShowAtEveryVisitAndTheLoopsDoNotPileUp) {
  std::deque<Geste> gestes;
  for (int i = 0; i < 100; ++i) {
    gestes.push_back(bonjour());
    gestes.push_back(flècheRetour());
  }
  boxes().answer(platform::vbYes);
  gestes.push_back(quitte());
  lanceur(std::move(gestes));

  ASSERT_EQ(pilote_->vus.size(), 201u);
  for (const Pilote::Vu& vu : pilote_->vus) {
    EXPECT_EQ(vu.profondeur, pilote_->vus.front().profondeur) << vu.page.toStdString();
    EXPECT_EQ(vu.fenêtres, 1) << vu.page.toStdString() << ": one page on screen, the others gone";
  }
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(titles().join(" | "), "CONFIRMEZ");
}

TEST_F(Route, APupilAndTheTeacherThroughAWholeDay) {
  // Three times to the sign-in page and back; LEA signs in and starts
  // pradune, which ends this launcher.
  lanceur({bonjour(), flècheRetour(), bonjour(), flècheRetour(), bonjour(), flècheRetour(), bonjour(),
           connexion("LEA", "1234"), programme(1)});
  EXPECT_EQ(starts_.started, QStringList{"pradune.exe"});
  EXPECT_TRUE(platform::endRequested());
  const QString départ = platform::Clipboard::GetText();
  EXPECT_TRUE(départ.startsWith("Vantelo/LEA/1234/0/")) << départ.toStdString();

  // Pradune hands LEA back: a new launcher opens her work-choice page at
  // once; back home, TOM registers, then LEA signs in again; the teacher
  // then opens the protected zone, locks it, and opens it again after a
  // pupil's visit.
  platform::Clipboard::SetText(common::returnRecord(common::splitStartRecord(départ), "1"));
  bool première = false, seconde = false;
  for (int bouton : {platform::vbOK, platform::vbOK, platform::vbOK, platform::vbYes})
    boxes().answer(bouton);
  lanceur({retourDuChoix(), bonjour(), inscription("TOM", "K9"), retourDuChoix(), bonjour(),
           connexion("LEA", "1234"), retourDuChoix(), codeEnseignant(&première),
           verrouillage(), bonjour(), flècheRetour(), codeEnseignant(&seconde), quitte()});
  EXPECT_TRUE(première);
  EXPECT_TRUE(seconde);
  EXPECT_EQ(read("résultats/CM1/TOM.rec"), "TOM\r\nK9\r\nCM1\r\n");
  EXPECT_EQ(starts_.started, QStringList{"pradune.exe"});
  EXPECT_EQ(titles().join(" | "), "Code correct. La zone protégée est déverrouillée. | "
                                  "La zone protégée est verrouillée. | "
                                  "Code correct. La zone protégée est déverrouillée. | CONFIRMEZ");
  for (const Pilote::Vu& vu : pilote_->vus)
    EXPECT_EQ(vu.fenêtres, 1) << vu.page.toStdString();
  for (const auto& [page, trouvé] : pilote_->audits)
    EXPECT_EQ(trouvé, testing_support::AuditFindings{}) << page.toStdString();
}

} // namespace
} // namespace vantelo::test
