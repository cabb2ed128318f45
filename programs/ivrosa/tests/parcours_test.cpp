// LEA's road through Ivrosa on the real event loop, with real modal loops,
// twice in one run as a class does: the greeting opens the choice grid,
// she picks operation 1, answers its ten questions (one wrong first, one
// after the time ran out), stops the reward maze, reads the results and
// goes back to the start screen; at the end she leaves for her list of
// exercises, after a look at the first help page. Every screen passes the form audit at two screen sizes.
#define QTEST_QPA_MOUSE_HANDLING
#include "parcours_fixture.h"

#include "chop.h"
#include "infos.h"
#include "recompense.h"
#include "resultats.h"
#include "travail.h"

#include "formaudit.h"
#include "roadpilot.h"

#include "platform/screen.h"

#include <QTest>

namespace ivrosa::test {
namespace {

using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

class Parcours : public ParcoursIvrosa {
protected:

  // The answer typed over what the box holds, erased with Backspace.
  static void répond(Travail& t, const QString& réponse) {
    for (qsizetype n = t.txtRép.Text().size(); n > 0; --n)
      QTest::keyClick(t.txtRép.widget(), Qt::Key_Backspace);
    QTest::keyClicks(t.txtRép.widget(), réponse);
    QTest::keyClick(t.txtRép.widget(), Qt::Key_Return);
  }
  static QString juste(const Travail& t) { return S(t.question().résultat).trimmed(); }

  void série(Pilote& pilote, Ivrosa1& accueil, int tour) {
    pilote.quand([&accueil] { return !formeMontrée("ChOp") && !formeMontrée("travail") && !formeMontrée("Résultats") &&
                                     accueil.picVersTravail.Visible(); },
                 [&accueil] { clique(accueil.picVersTravail); });
    pilote.quand([] { return montrée<ChOp>("ChOp") && montrée<ChOp>("ChOp")->picGrille.Visible(); },
                 [] {
                   ChOp& c = *montrée<ChOp>("ChOp");
                   EXPECT_EQ(auditForm(c), AuditFindings{}) << "choix";
                   // The first cell of the grid: operation 1.
                   QTest::mouseClick(c.picGrille.widget(), Qt::LeftButton, {}, QPoint(20, 20));
                 });
    pilote.quand([] { return montrée<ChOp>("ChOp") && montrée<ChOp>("ChOp")->picSuite.Visible(); },
                 [] { clique(montrée<ChOp>("ChOp")->picSuite); });
    for (int q = 0; q < 10; ++q)
      pilote.quand([q] { return montrée<Travail>("travail") && montrée<Travail>("travail")->NoQuestion == q &&
                                montrée<Travail>("travail")->txtRép.Visible(); },
                   [q] {
                     Travail& t = *montrée<Travail>("travail");
                     if (q == 0)
                       EXPECT_EQ(auditForm(t), AuditFindings{}) << "travail";
                     if (q == 3)
                       répond(t, juste(t) + "9");   // wrong, then right
                     if (q == 6)
                       while (t.minuterie1.fire() && t.minuterie1.Enabled()) {
                       }
                     répond(t, juste(t));
                   });
    pilote.quand([] { return montrée<LabyIvrosa>("laby") != nullptr; },
                 [] {
                   LabyIvrosa& l = *montrée<LabyIvrosa>("laby");
                   EXPECT_EQ(auditForm(l), AuditFindings{}) << "labyrinthe";
                   EXPECT_EQ(l.lblJok.Caption(), "\nJokers\n 9");
                   clique(l.imaStop);
                   clique(l.lblCmdBoxOui);
                 });
    pilote.quand([] { return montrée<Résultats>("Résultats") != nullptr; },
                 [tour] {
                   Résultats& r = *montrée<Résultats>("Résultats");
                   EXPECT_EQ(auditForm(r), AuditFindings{}) << "résultats";
                   EXPECT_TRUE(r.lblRésult.Caption().contains(
                       QString::fromUtf8("Points gagnés :  37     Ton Total :") + S(37 * (tour + 1))))
                       << r.lblRésult.Caption().toStdString();
                   clique(r.lblCmdAutrTxt);
                 });
  }
};

TEST_P(Parcours, LeaDrillsOperationOneTwiceAndGoesBackToHerList) {
  platform::Clipboard::SetText(record());
  Ivrosa1 accueil;
  accueil.Show();
  ASSERT_TRUE(accueil.isVisible());
  EXPECT_EQ(auditForm(accueil), AuditFindings{});

  Pilote pilote;
  for (int tour = 0; tour < 2; ++tour)
    série(pilote, accueil, tour);
  // The first help page, from the menu, and back.
  pilote.quand([&accueil] { return !formeMontrée("Résultats") && accueil.picVersTravail.Visible(); },
               [&accueil] { accueil.mnuInf104op.Click(); });
  pilote.quand([] { return formeMontrée("Infos") != nullptr; },
               [] {
                 Infos& i = *montrée<Infos>("Infos");
                 EXPECT_EQ(auditForm(i), AuditFindings{}) << "informations";
                 EXPECT_TRUE(i.txtInfos.Text().startsWith("  LES 104 OPERATIONS TOUTES PRETES..."));
                 clique(i.picRetour);
               });
  pilote.quand([&accueil] { return !formeMontrée("Infos") && accueil.picVersTravail.Visible(); },
               [&accueil] { clique(accueil.leave.picRetourEx); });
  pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); },
               [&accueil] {
                 EXPECT_EQ(auditForm(accueil), AuditFindings{});
                 clique(accueil.leave.cmdQuitOui);
               });
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

  const QByteArray lea = read("résultats/CM1/LEA.res");
  EXPECT_EQ(lea, kAutreSection + "RESULT\xa3\r\nIVROSA\r\nB" + QByteArray(103, 'A') + " 74\r\n");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Vantelo/LEA/1234/1/") + classe() + "/bidon/bidon/");
}

INSTANTIATE_TEST_SUITE_P(Écrans, Parcours,
                         kÉcrans, nomÉcran);

} // namespace
} // namespace ivrosa::test
