// The pupil's road through Kerta on the real event loop: every screen is a
// real modal loop, and the pupil acts only with mouse clicks on what the
// screen shows. From the launcher's start record, a new pupil chooses the
// level, a series and the rebuilding exercise, rebuilds every sentence,
// reads the results, goes on with Kerta for the same road a second time, and
// then leaves for another program of the suite.
#include "exercises/kerta3.h"
#include "kerta2.h"
#include "kerta_fixture.h"
#include "resultats.h"

#include "formaudit.h"
#include "items/kerta.h"

#include <QListWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

namespace kerta::test {
namespace {

// A click as the window system gives it: posted, so that the screen it opens
// runs its modal loop from the event loop, not from inside the pupil.
void poste(QWidget* w, const QPoint& où) {
  const QPointF local(où), global(w->mapToGlobal(où));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                 Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                 Qt::NoButton, Qt::NoModifier));
}

void clique(platform::Control& c) { poste(c.widget(), c.widget()->rect().center()); }

// A click on an entry of a list box, where the list shows it.
bool cliqueEntrée(platform::ListBox& l, int index) {
  auto* liste = qobject_cast<QListWidget*>(l.widget());
  if (!liste)
    liste = l.widget()->findChild<QListWidget*>();
  if (!liste || index < 0 || index >= liste->count())
    return false;
  const QRect r = liste->visualItemRect(liste->item(index));
  poste(liste->viewport(), r.center());
  return true;
}

int entréeDe(const platform::ListBox& l, const QString& mot) {
  for (int i = 0; i < l.ListCount(); ++i)
    if (l.List(i) == u' ' + mot)
      return i;
  return -1;
}

// The pupil: at each tick, one click on what the active screen asks for.
class Élève {
public:
  int tours = 0;          // results screens passed
  QStringList vus;        // the screens, in order
  QStringList constats;   // what the form audit finds on them, each once
  bool agit(platform::Form* f) {
    if (!f || !f->isLoaded() || !f->isVisible())
      return false;
    for (const QString& ligne : testing_support::auditForm(*f).lines)
      if (!constats.contains(f->Name() + QStringLiteral(": ") + ligne))
        constats << f->Name() + QStringLiteral(": ") + ligne;
    if (vus.isEmpty() || vus.last() != f->Name())
      vus << f->Name();
    if (auto* k1 = dynamic_cast<Kerta1*>(f)) {
      if (k1->fraChoixNiv.Visible())
        return cliqueEntrée(k1->lstChoixNiv, 1);
      if (k1->picVersTravail.Visible()) {
        clique(k1->picVersTravail);
        return true;
      }
      return false;
    }
    if (auto* k2 = dynamic_cast<Kerta2*>(f)) {
      if (k2->fraBox.Visible()) {
        clique(k2->lblCmdBoxOui);
        return true;
      }
      if (k2->fraChoixEx.Visible())
        return cliqueEntrée(k2->lstEx, 0);
      return cliqueEntrée(k2->lstTh, 0);
    }
    if (auto* k3 = dynamic_cast<Kerta3*>(f)) {
      if (k3->fraBox.Visible()) {
        clique(k3->lblCmdBoxOui);
        return true;
      }
      if (k3->picSuite.Visible()) {
        clique(k3->picSuite);
        return true;
      }
      if (k3->lstAffMots.Visible() && k3->lstAffMots.Enabled()) {
        const PhraseCourante& p = module().phrase;
        return cliqueEntrée(k3->lstAffMots, entréeDe(k3->lstAffMots, p.MotsPhrase[k3->NbMotsPlacés + 1]));
      }
      return false;
    }
    if (auto* r = dynamic_cast<Résultats*>(f)) {
      if (!r->fraFinTrav.Enabled())
        return false;
      clique(++tours == 1 ? r->lblCmdAutrTxt : r->lblCmdAutrEx);
      return true;
    }
    return false;
  }
};

class Route : public KertaTest {};

TEST_F(Route, ANewPupilRebuildsASeriesTwiceAndLeavesForAnotherProgram) {
  platform::Clipboard::SetText(recordDuLanceur());
  Élève élève;
  int ticks = 0, pause = 0;
  QTimer pilote;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    // A click is answered before the pupil looks again.
    if (pause > 0) {
      --pause;
      return;
    }
    if (++ticks > 1500) {
      ADD_FAILURE() << "the road does not end; screens: " << élève.vus.join(", ").toStdString();
      if (platform::Form* f = platform::Form::ActiveForm())
        f->Unload();
    } else {
      if (élève.agit(platform::Form::ActiveForm()))
        pause = 3;
    }
  });
  pilote.start(20);
  {
    Kerta1 accueil;
    accueil.ShowModal();
  }
  pilote.stop();

  EXPECT_EQ(élève.tours, 2);
  EXPECT_EQ(élève.constats, QStringList{}) << élève.constats.join("\n").toStdString();
  // The waiting screen closes before the pupil can see it.
  EXPECT_EQ(élève.vus, (QStringList{"Kerta1", "Kerta2", "Kerta3", QString::fromUtf8("Résultats"), "Kerta2", "Kerta3",
                                    QString::fromUtf8("Résultats")}))
      << élève.vus.join(", ").toStdString();
  // Two faultless exercises of two sentences: the level stays "D" (too few
  // sentences for a rise), two records of series 1, exercise 1.
  const items::kerta::Relevé r = items::kerta::relevé(module().RésultKerta());
  ASSERT_EQ(r.enregistrements.size(), 2u);
  EXPECT_EQ(r.enregistrements[0].série, 1);
  EXPECT_EQ(r.enregistrements[0].exercice, 1);
  EXPECT_EQ(r.enregistrements[0].réussis, r.enregistrements[0].joués);
  EXPECT_TRUE(read("CM1/LEA.res").startsWith(kAutreSection + "RESULT\xa3\r\nKERTA\r\nDDDDDDDDDDDDDDDC"));
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/K7/1/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

} // namespace
} // namespace kerta::test
