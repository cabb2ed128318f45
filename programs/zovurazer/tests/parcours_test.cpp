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
#include "paramname.h"
#include "roadpilot.h"

#include "common/scaling.h"
#include "platform/clock.h"
#include "platform/screen.h"

#include <QTest>

namespace zovurazer::test {
namespace {

using testing_support::auditForm;
using testing_support::auditFormStrictly;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

void touche(platform::Form& f, Qt::Key k, const QString& texte = {}) {
  QTest::sendKeyEvent(QTest::Click, f.windowHandle(), k, texte, Qt::NoModifier);
}

struct Écran {
  const char* nom;
  int largeur, hauteur;   // twips
  friend void PrintTo(const Écran& e, std::ostream* os) { *os << e.nom; }
};

class ZovurazerParcours : public ZovurazerTest, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    ZovurazerTest::SetUp();
    platform::Screen::set(GetParam().largeur, GetParam().hauteur, 15);
    std::vector<float> tirages;
    for (int i = 0; i < 97; ++i)
      tirages.push_back(float((i * 37) % 97) / 97.0f);
    platform::Random::setSequence(tirages);
  }
  void TearDown() override {
    platform::Random::reset();
    platform::Screen::reset();
    ZovurazerTest::TearDown();
  }

  static histoires::PhTx* jeu() { return static_cast<histoires::PhTx*>(formeMontrée(QStringLiteral("PhTx"))); }

  // One game: text 2 of level 1, played to its end, won or lost by time, and
  // left through the results.
  enum class Fin { Terminé, TempsÉpuisé };
  void joue(Pilote& pilote, Fin fin) {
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
                   // The game's fonts follow the screen as its places do.
                   const double rapport = std::min(common::RapportX, common::RapportY);
                   if (rapport > 1)
                     EXPECT_NEAR(jeu()->lblMessage.FontSize(), 12 * 0.9 * rapport, 0.5);
                   clique(jeu()->imaSuiteTrav);   // the words vanish
                   EXPECT_TRUE(jeu()->lblMessage.Visible());
                   EXPECT_EQ(auditFormStrictly(*jeu()), AuditFindings{}) << "mots effacés";
                   clique(jeu()->imaSuiteTrav);   // the waves run
                 });
    // Without a shot the game's seconds tick away on its own timer while the
    // waves cross, until the box says the time is out.
    if (fin == Fin::Terminé)
      tireTousLesMots(pilote);
    const int16_t boîte = fin == Fin::Terminé ? 3 : 4;
    pilote.quand([boîte] { return jeu() && jeu()->fraBox.Visible() && jeu()->TypeBoîte == boîte; },
                 [] {
                   EXPECT_EQ(auditForm(*jeu()), AuditFindings{}) << "fin";
                   clique(jeu()->lblCmdBoxOui);
                 });
    pilote.quand([] { return jeu() && jeu()->fraRésults.Visible(); },
                 [fin] {
                   histoires::PhTx& f = *jeu();
                   EXPECT_EQ(auditForm(f), AuditFindings{}) << "résultats";
                   EXPECT_EQ(f.fraRésults.Caption(), "Résultats de la <Zovurazer>");
                   if (fin == Fin::Terminé) {
                     EXPECT_EQ(f.FinRaison, 2);
                     EXPECT_TRUE(f.lblRésults.Caption().contains(
                         QString::fromUtf8("Tu as trouvé tous les mots dans le temps prévu.\n\nBravo!")));
                   } else {
                     EXPECT_EQ(f.FinRaison, 3);
                     EXPECT_TRUE(f.lblRésults.Caption().contains(QString::fromUtf8(
                         "Tu n'as pas eu le temps de trouver tous les mots.\n\nSans doute la prochaine fois.")));
                   }
                   clique(f.imaSortieRésults);
                 });
  }

  // The arrow brought in front of each word as its wave crosses, and shot.
  static void tireTousLesMots(Pilote& pilote) {
    for (int n = 0; n < 4; ++n)
      pilote.quand([n] { return jeu() && jeu()->vagueEnCours && jeu()->RangMot == n && jeu()->ArrêtVague == 0; },
                   [n] {
                     histoires::PhTx& f = *jeu();
                     if (n == 0)
                       EXPECT_EQ(auditFormStrictly(f), AuditFindings{}) << "vague";
                     while (f.LigneFlèche < f.LigneCible)
                       touche(f, Qt::Key_Down);
                     while (f.LigneFlèche > f.LigneCible)
                       touche(f, Qt::Key_Up);
                     touche(f, Qt::Key_Space, QStringLiteral(" "));
                   });
  }

  // The start form, the given games one after the other, and out through
  // the list-of-exercises button.
  void rouleLaJournée(const std::vector<Fin>& parties) {
    platform::Clipboard::SetText(record());
    Form1 accueil;
    accueil.Show();
    ASSERT_TRUE(accueil.isVisible());
    EXPECT_EQ(auditForm(accueil), AuditFindings{});

    Pilote pilote;
    for (Fin fin : parties) {
      pilote.quand([&accueil] { return !jeu() && accueil.picVersTravail.Visible(); },
                   [&accueil] { clique(accueil.picVersTravail); });
      joue(pilote, fin);
    }
    pilote.quand([&accueil] { return !jeu() && accueil.picVersTravail.Visible(); },
                 [&accueil] { clique(accueil.leave.picRetourEx); });
    pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); },
                 [&accueil] {
                   EXPECT_EQ(auditForm(accueil), AuditFindings{});
                   clique(accueil.leave.cmdQuitOui);
                 });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
    EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
    EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Vantelo/LEA/1234/1/") + classe() + "/bidon/bidon/");
  }
};

TEST_P(ZovurazerParcours, LeaPlaysATextToItsEndTwiceAndGoesBackToHerList) {
  rouleLaJournée({Fin::Terminé, Fin::Terminé});
  const QByteArray lea = read("résultats/CM1/LEA.res");
  EXPECT_TRUE(lea.startsWith(kAutreSection));
  EXPECT_TRUE(lea.contains("PHTRAV\r\n*+")) << lea.constData();
}

TEST_P(ZovurazerParcours, LeaRunsOutOfTimeTwiceAndGoesBackToHerList) {
  // The class's own values: 2 seconds a game, so that the road lasts seconds.
  write("résultats/CM1/ChoixProf.trv", " 1/ 5/ 2/ 0/ 0/ 0/ 0/ 0/0/ 0/0/0/0/0/0/0/0/0/0/0/\r\n");
  rouleLaJournée({Fin::TempsÉpuisé, Fin::TempsÉpuisé});
  const QByteArray lea = read("résultats/CM1/LEA.res");
  EXPECT_TRUE(lea.startsWith(kAutreSection));
  EXPECT_TRUE(lea.contains("PHTRAV\r\n*-")) << lea.constData();
}

INSTANTIATE_TEST_SUITE_P(Écrans, ZovurazerParcours,
                         testing::Values(Écran{"Ecran640x480", 9600, 7200}, Écran{"Ecran1024x768", 15360, 11520},
                                         Écran{"Ecran1280x1024", 19200, 15360}),
                         testing_support::ParamName());

} // namespace
} // namespace zovurazer::test
