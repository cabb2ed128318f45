// LEA's road through the crossing game on the real event loop, with real
// modal loops, twice in one run as a class does: the start record greets
// her; the greeting opens the game, she picks a level and a text, reads it,
// and shoots every word off the river with the keyboard to "Terminé"; then
// the results, back to the start form, once more, and out through the
// list-of-exercises button. Every screen passes the form audit.
#define QTEST_QPA_MOUSE_HANDLING
#include "zovurazer_fixture.h"

#include "histoires/phtx.h"

#include "formaudit.h"
#include "roadpilot.h"

#include "platform/clock.h"

#include <QTest>

namespace zovurazer::test {
namespace {

using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

void touche(platform::Form& f, Qt::Key k, const QString& texte = {}) {
  QTest::sendKeyEvent(QTest::Click, f.windowHandle(), k, texte, Qt::NoModifier);
}

class ZovurazerParcours : public ZovurazerTest {
protected:
  void SetUp() override {
    ZovurazerTest::SetUp();
    std::vector<float> tirages;
    for (int i = 0; i < 97; ++i)
      tirages.push_back(float((i * 37) % 97) / 97.0f);
    platform::Random::setSequence(tirages);
  }
  void TearDown() override {
    platform::Random::reset();
    ZovurazerTest::TearDown();
  }

  static histoires::PhTx* jeu() { return static_cast<histoires::PhTx*>(formeMontrée(QStringLiteral("PhTx"))); }

  // One game: text 2 of level 1, played to its end and left through the results.
  void joue(Pilote& pilote) {
    pilote.quand([] { return jeu() && jeu()->lstNivTx.Visible(); },
                 [this] {
                   histoires::PhTx& f = *jeu();
                   EXPECT_EQ(auditForm(f), AuditFindings{}) << "choix";
                   f.lstNivTx.setListIndex(0);
                   boxes().answer(platform::vbYes);   // a text done already is begun again
                   f.lstChoixTx.setListIndex(1);
                 });
    pilote.quand([] { return jeu() && jeu()->imaSuitePrésentation.Visible(); },
                 [] { clique(jeu()->imaSuitePrésentation); });
    pilote.quand([] { return jeu() && jeu()->fraTrav.Visible() && jeu()->imaSuiteTrav.Visible(); },
                 [] {
                   EXPECT_EQ(auditForm(*jeu()), AuditFindings{}) << "traversée";
                   clique(jeu()->imaSuiteTrav);   // the words vanish
                   clique(jeu()->imaSuiteTrav);   // the waves run
                 });
    for (int n = 0; n < 4; ++n)
      pilote.quand([n] { return jeu() && jeu()->vagueEnCours && jeu()->RangMot == n && jeu()->ArrêtVague == 0; },
                   [] {
                     histoires::PhTx& f = *jeu();
                     while (f.LigneFlèche < f.LigneCible)
                       touche(f, Qt::Key_Down);
                     while (f.LigneFlèche > f.LigneCible)
                       touche(f, Qt::Key_Up);
                     touche(f, Qt::Key_Space, QStringLiteral(" "));
                   });
    pilote.quand([] { return jeu() && jeu()->fraBox.Visible() && jeu()->TypeBoîte == 3; },
                 [] {
                   EXPECT_EQ(auditForm(*jeu()), AuditFindings{}) << "terminé";
                   clique(jeu()->lblCmdBoxOui);
                 });
    pilote.quand([] { return jeu() && jeu()->fraRésults.Visible(); },
                 [] {
                   EXPECT_EQ(jeu()->FinRaison, 2);
                   EXPECT_TRUE(jeu()->lblRésults.Caption().contains(
                       QString::fromUtf8("Tu as trouvé tous les mots dans le temps prévu.\n\nBravo!")));
                   EXPECT_EQ(jeu()->fraRésults.Caption(), "Résultats de la <Zovurazer>");
                   clique(jeu()->imaSortieRésults);
                 });
  }
};

TEST_F(ZovurazerParcours, LeaPlaysATextToItsEndTwiceAndGoesBackToHerList) {
  platform::Clipboard::SetText(record());
  Form1 accueil;
  accueil.Show();
  ASSERT_TRUE(accueil.isVisible());
  EXPECT_EQ(auditForm(accueil), AuditFindings{});

  Pilote pilote;
  for (int tour = 0; tour < 2; ++tour) {
    pilote.quand([&accueil] { return !jeu() && accueil.picVersTravail.Visible(); },
                 [&accueil] { clique(accueil.picVersTravail); });
    joue(pilote);
  }
  pilote.quand([&accueil] { return !jeu() && accueil.picVersTravail.Visible(); },
               [&accueil] { clique(accueil.leave.picRetourEx); });
  pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); },
               [&accueil] {
                 EXPECT_EQ(auditForm(accueil), AuditFindings{});
                 clique(accueil.leave.cmdQuitOui);
               });
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

  const QByteArray lea = read("résultats/CM1/LEA.res");
  EXPECT_TRUE(lea.startsWith(kAutreSection));
  EXPECT_TRUE(lea.contains("PHTRAV\r\n*+")) << lea.constData();
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Vantelo/LEA/1234/1/") + classe() + "/bidon/bidon/");
}

} // namespace
} // namespace zovurazer::test
