// LEA's road through the multiplication trainer on the real event loop,
// twice in one run: from the choice screen's entry to the title screen
// (passed by its button, then by its timer), six numbers of the grid and
// their verification, one operation, the summary, and back to the start
// screen. Her results file is the same after each visit; the summary adds
// up both visits.
#define QTEST_QPA_MOUSE_HANDLING
#include "parcours_fixture.h"

#include "chop.h"
#include "mult.h"

#include "formaudit.h"
#include "roadpilot.h"

#include <QAction>
#include <QTest>

namespace ivrosa::test {
namespace {

using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

class ParcoursMult : public ParcoursIvrosa {
protected:
  static void tape(platform::TextBox& b, const QString& texte) {
    QTest::keyClicks(b.widget(), texte);
    QTest::keyClick(b.widget(), Qt::Key_Return);
  }
  // A menu entry as the pupil chooses it: from the event loop, so that a
  // screen it opens runs its own modal loop.
  static void choisit(platform::Menu& m) { QMetaObject::invokeMethod(m.action(), "trigger", Qt::QueuedConnection); }

  void visite(Pilote& pilote, Ivrosa1& accueil, int tour) {
    pilote.quand([&accueil] { return !formeMontrée("ChOp") && !formeMontrée("mult") && accueil.picVersTravail.Visible(); },
                 [&accueil] { clique(accueil.picVersTravail); });
    pilote.quand([] { return montrée<ChOp>("ChOp") && montrée<ChOp>("ChOp")->imaVersKW.Visible(); },
                 [this] {
                   fichier_ = read("résultats/CM1/LEA.res");
                   clique(montrée<ChOp>("ChOp")->imaVersKW);
                 });
    pilote.quand([] { return montrée<TitreGen>("titregen") != nullptr; },
                 [tour] {
                   TitreGen& t = *montrée<TitreGen>("titregen");
                   EXPECT_EQ(auditForm(t), AuditFindings{}) << "titregen";
                   if (tour == 0)
                     clique(t.imaSuitePrésentationKW);
                   else
                     t.minuterie.fire();
                 });
    pilote.quand([] { return montrée<Mult>("mult") != nullptr; },
                 [] {
                   Mult& m = *montrée<Mult>("mult");
                   EXPECT_EQ(auditForm(m), AuditFindings{}) << "mult";
                   EXPECT_EQ(m.ex.Caption(), QString()) << "the counters start empty at each visit";
                   for (int n : {10, 12, 14, 16, 18, 20})
                     clique(m.nb(n));
                   ASSERT_TRUE(m.Verification.Visible());
                   EXPECT_EQ(auditForm(m), AuditFindings{}) << "vérification";
                   for (const char* calcul : {"3*4", "2*7", "4*4", "3*6", "4*5"})
                     tape(m.textexer, QString::fromLatin1(calcul));
                   EXPECT_TRUE(m.Frame1.Visible());
                   choisit(m.mnuOpérations);
                 });
    pilote.quand([] { return montrée<Mult>("mult") && montrée<Mult>("mult")->opera.Visible(); },
                 [] {
                   Mult& m = *montrée<Mult>("mult");
                   EXPECT_EQ(auditForm(m), AuditFindings{}) << "opérations";
                   tape(m.rep1, QString::number(m.Produit));
                   EXPECT_EQ(m.ex.Caption(), "6");
                   choisit(m.mnuBilan);
                 });
    pilote.quand([] { return montrée<BilanF>("bilanf") != nullptr; },
                 [tour] {
                   BilanF& b = *montrée<BilanF>("bilanf");
                   EXPECT_EQ(auditForm(b, {{"def1", "the share of right answers is drawn over the whole bar"}}), AuditFindings{})
                       << "bilan";
                   EXPECT_EQ(b.exerc(1).Caption(), S(5 * (tour + 1)) + " exercices justes sur" + S(5 * (tour + 1)));
                   EXPECT_TRUE(b.exerc(6).Caption().endsWith(" sur" + S(tour + 1)));
                   clique(b.vu);
                 });
    pilote.quand([] { return montrée<Mult>("mult") && !formeMontrée("bilanf"); },
                 [] { clique(montrée<Mult>("mult")->lblRetour); });
    pilote.quand([&accueil] { return !formeMontrée("mult") && accueil.picVersTravail.Visible(); },
                 [this] { EXPECT_EQ(read("résultats/CM1/LEA.res"), fichier_) << "the trainer writes nothing"; });
  }

  QByteArray fichier_;
};

TEST_P(ParcoursMult, LeaPlaysTheTrainerTwiceAndComesBack) {
  mult::tallies() = {};
  platform::Clipboard::SetText(record());
  Ivrosa1 accueil;
  accueil.Show();
  Pilote pilote;
  for (int tour = 0; tour < 2; ++tour)
    visite(pilote, accueil, tour);
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
  EXPECT_EQ(mult::tallies().ExJustes[1], 10);
  mult::tallies() = {};
}

INSTANTIATE_TEST_SUITE_P(Écrans, ParcoursMult, kÉcrans, nomÉcran);

} // namespace
} // namespace ivrosa::test
