// Every step of every module the course ships opens whole on a 4:3 screen:
// each module is opened as a pupil opens it (its presentation, then the
// dispatcher's steps, then its results), each exercise form is audited as
// it shows and again once its first item is up ("Suite" clicked where the
// form starts so), then left by the stop button and its "OUI". The long
// words of the later modules must fit their boxes, rows and cells there.
#include "melkavi_fixture.h"

#include "exercises/cadre.h"
#include "shell/presentemots.h"
#include "shell/resultats.h"

#include "common/resultsfile.h"
#include "formaudit.h"
#include "items/melkavi.h"
#include "paramname.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "roadpilot.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <map>
#include <ostream>
#include <utility>

namespace melkavi::test {
namespace {

using testing_support::clique;

struct Tranche {
  int premier, dernier;
};
void PrintTo(const Tranche& t, std::ostream* os) { *os << "Modules " << t.premier << " a " << t.dernier; }

// A form still up after this many looks has no way out for the visitor.
constexpr int kRegardsMax = 20;

// The pupil who opens each form, looks at it and leaves it: one action at
// each look, so that the form's own timers run between two.
class Visiteur {
public:
  explicit Visiteur(const QString& lieu) : lieu_(lieu) {}

  void regarde() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* f = dynamic_cast<platform::Form*>(w);
      if (!f || !f->isVisible())
        continue;
      if (auto* ex = dynamic_cast<CadreExercice*>(f))
        return agit(*ex);
      if (auto* p = dynamic_cast<PrésenteMots*>(f))
        return présentation(*p);
      if (auto* r = dynamic_cast<Résultats*>(f)) {
        audit(*r);
        return clique(r->lblCmdAutrEx);
      }
    }
  }
  int formesVues() const { return vues_; }

private:
  void audit(platform::Form& f) {
    EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{})
        << lieu_.toStdString() << ", étape " << état().NoEtape << ", " << f.Name().toStdString();
  }
  void présentation(PrésenteMots& p) {
    audit(p);
    if (!p.fraBox.Visible())
      clique(p.picSuite);
    audit(p);
    clique(p.lblCmdBoxOui);
  }
  void agit(CadreExercice& f) {
    int& regards = regards_[&f];
    switch (regards++) {
    case 0:
      ++vues_;
      audit(f);
      if (f.picSuite.Visible() && f.picSuite.Enabled() && !f.boîteAffichée())
        clique(f.picSuite);
      return;
    case 1:
      audit(f);
      return;
    default:
      break;
    }
    if (regards > kRegardsMax) {
      // A game that locks its stop while the pupil chooses: left as a
      // finished step, once seen.
      état().ArrêtElève = 1;
      f.Unload();
    } else if (f.boîteAffichée() && f.lblCmdBoxOui.Visible()) {
      clique(f.lblCmdBoxOui);   // a message closed, or "OUI" to the stop question
    } else if (f.picRetour.Visible() && f.picRetour.Enabled()) {
      clique(f.picRetour);
    }
    if (!f.isVisible())
      regards_.erase(&f);
  }

  QString lieu_;
  std::map<const platform::Form*, int> regards_;
  int vues_ = 0;
};

class TousLesModules : public MelkaviTest, public testing::WithParamInterface<Tranche> {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    platform::Screen::set(1024 * 15, 768 * 15, 15);
    for (const QString& nom :
         QDir(QStringLiteral(SUITE_DIR)).entryList({QStringLiteral("*.mlk"), QStringLiteral("iconesfl.bmp")}))
      copieLivré(nom);
    common::ResultsFile(état().départ.resultsPath, "MELKAVI", items::melkavi::parDéfaut()).findOrAppend();
  }
  void TearDown() override {
    platform::Screen::reset();
    MelkaviTest::TearDown();
  }

  // Each step of the module: an exercise stopped goes on to the next step,
  // so that the dispatcher opens them all.
  void ouvreTout(int module) {
    platform::resetEndRequest();
    Visiteur visiteur(QStringLiteral("module %1").arg(module));
    QTimer regard;
    regard.callOnTimeout([&visiteur] { visiteur.regarde(); });
    regard.start(0);
    const auto table = formesDuCours();
    for (const auto& [kind, montre] : table)
      formesExercices()[kind] = [montre] {
        const int16_t avant = état().NoEtape;
        montre();
        if (std::exchange(état().ArrêtElève, int16_t(0)) == 1 && état().NoEtape == avant)
          ++état().NoEtape;
      };
    // A box in the road is a step refused (its block missing or out of
    // bounds) or the results not saved.
    QStringList boîtes;
    boxes().onShow = [&boîtes](const platform::ShownBox& b) {
      boîtes << QStringLiteral("étape %1 (type %2): %3")
                    .arg(état().NoEtape)
                    .arg(état().ListeJeux.value(état().NoEtape))
                    .arg(b.text);
    };
    état().EtapeReprise = 1;
    ouvreModule(état(), int16_t(module), 1);
    regard.stop();
    EXPECT_EQ(état().NoEtape, état().NbEtapes + 1) << "module " << module;
    EXPECT_EQ(visiteur.formesVues(), état().NbEtapes) << "module " << module;
    EXPECT_EQ(boîtes, QStringList()) << "module " << module;
    boxes().onShow = nullptr;
    formesExercices() = table;
  }
};

TEST_P(TousLesModules, ChaqueÉtapeSOuvreEntière) {
  for (int module = GetParam().premier; module <= GetParam().dernier; ++module)
    ouvreTout(module);
}

INSTANTIATE_TEST_SUITE_P(Modules, TousLesModules,
                         testing::Values(Tranche{0, 14}, Tranche{15, 29}, Tranche{30, 44}, Tranche{45, 59},
                                         Tranche{60, 70}, Tranche{71, 80}, Tranche{81, 90}, Tranche{91, 100},
                                         Tranche{101, 110}, Tranche{111, 120}, Tranche{121, 130}),
                         testing_support::ParamName());

} // namespace
} // namespace melkavi::test
