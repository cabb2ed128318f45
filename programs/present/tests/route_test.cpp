// The pupil's road through the conjugation program on the real event loop:
// every screen is a real modal loop, and the pupil acts only with mouse
// clicks and keys sent to the widgets the screen shows. From the launcher's
// start record, the pupil takes the start test, then a present series and
// a future series, each to the results screen; goes on with the program for
// the same road a second time (the start test is done then: other series),
// and leaves for another program of the suite. Every screen passes the form
// audit.
#include "present_fixture.h"

#include "choixex.h"
#include "resultats.h"
#include "travail.h"

#include "formaudit.h"
#include "roadpilot.h"
#include "items/vaziruv.h"


namespace present::test {
namespace {

using testing_support::posteClic;
using testing_support::posteClicEntrée;

// The road of one day: the tense and the series row of each exercise.
struct Étape {
  int temps;   // row of the tense list
  int série;   // row of the series list; -1: the start test's "O U I"
};
const Étape kRoute[] = {{0, -1}, {0, 1}, {1, 0}, {0, 2}, {1, 1}};

class Élève {
public:
  int étape = 0;          // exercises reached
  int résultats = 0;      // results screens passed
  Témoin témoin;

  bool agit(platform::Form* f) {
    if (!f || !f->isLoaded() || !f->isVisible())
      return false;
    témoin.regarde(*f);
    if (auto* v = dynamic_cast<Vazuriz1*>(f)) {
      if (étape >= int(std::size(kRoute)) || !v->fraChoiTemp.Visible())
        return false;
      return posteClicEntrée(v->lstChoiTemp, kRoute[étape].temps);
    }
    if (auto* c = dynamic_cast<ChoixEx*>(f)) {
      const Étape& e = kRoute[étape];
      if (c->fraTestFait.Visible()) {
        ++étape;
        posteClic(e.série < 0 ? c->lblcmdOuiTestFait : c->lblcmdNonTestFait);
        return true;
      }
      if (!c->fraChoixEx.Visible())
        return false;
      ++étape;
      return posteClicEntrée(c->lstTitres, e.série);
    }
    if (auto* t = dynamic_cast<Travail*>(f)) {
      if (t->fraBox.Visible()) {
        posteClic(t->lblCmdBoxOui);
        return true;
      }
      if (!t->txtRép2.Visible())
        return false;
      // The rest of the answer, then Enter.
      for (QChar c : t->phrase().Réponse.mid(t->Position() - 1))
        tapeTouche(t->txtRép2.widget(), c);
      tapeTouche(t->txtRép2.widget(), u'\r');
      return true;
    }
    if (auto* r = dynamic_cast<Résultats*>(f)) {
      if (!r->fraFinTrav.Enabled())
        return false;
      ++résultats;
      posteClic(étape < int(std::size(kRoute)) ? r->lblcmdAutrTxt : r->lblCmdAutrEx);
      return true;
    }
    return false;
  }
};

class Route : public PresentTest {};

TEST_F(Route, TheStartTestAPresentAndAFutureSeriesTwiceThenAnotherProgram) {
  platform::Clipboard::SetText(recordDuLanceur());
  Élève élève;
  rouleLeProgramme([&](platform::Form* f) { return élève.agit(f); }, [&] { return élève.témoin.vus.join(", "); });

  EXPECT_EQ(élève.résultats, 5);
  EXPECT_EQ(élève.témoin.constats, QStringList{}) << élève.témoin.constats.join("\n").toStdString();
  const QString r = QString::fromUtf8("Résultats");
  EXPECT_EQ(élève.témoin.vus, (QStringList{"vazuriz1", "ChoixEx", "Travail", r, "vazuriz1", "ChoixEx", "Travail", r,
                                    "vazuriz1", "ChoixEx", "Travail", r, "vazuriz1", "ChoixEx", "Travail", r,
                                    "vazuriz1", "ChoixEx", "Travail", r}))
      << élève.témoin.vus.join(", ").toStdString();
  // Every sentence right: the test done and no series marked, then 20 out
  // of 20 ("W") for present series 2 and 3 and future series 1 and 2.
  QString attendu = items::vaziruv::nouveau();
  attendu[0] = u'B';
  attendu[1] = attendu[2] = attendu[30] = attendu[31] = u'W';
  EXPECT_EQ(module().ProgrèsVazuriz(), attendu);
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection + "RESULT\xa3\r\nVAZIRUV\r\n" + attendu.toLatin1() + "\r\n");
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/K7/1/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

} // namespace
} // namespace present::test
