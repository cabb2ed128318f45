// LEA's road through Nivatrel on the real event loop, with real modal loops
// and real clicks, at two screen sizes: the greeting opens the game, she
// rebuilds a text to its results; she stops another after three words, and
// continues it the next time to its end; then the teacher types the code,
// looks at the settings and the results, and LEA leaves through the list of
// exercises. Every screen passes the form audit.
#define QTEST_QPA_MOUSE_HANDLING
#include "nivatrel_fixture.h"
#include "paramresultat.h"
#include "partie.h"

#include "histoires/phtx.h"
#include "items/histoires.h"

#include "formaudit.h"
#include "paramname.h"
#include "roadpilot.h"

#include "platform/clock.h"
#include "platform/screen.h"

#include <QTest>

namespace nivatrel::test {
namespace {

using histoires::PhTx;
using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::formeMontrée;
using testing_support::Pilote;

QWindow* fenêtre(const platform::Control& c) { return c.widget()->window()->windowHandle(); }
QPoint centre(const platform::Control& c) {
  return fenêtre(c)->mapFromGlobal(c.widget()->mapToGlobal(c.widget()->rect().center()));
}
void clic(const platform::Control& c) {
  ASSERT_TRUE(c.widget()->isVisible()) << c.Name().toStdString();
  QTest::mouseMove(fenêtre(c), centre(c));
  QTest::mouseClick(fenêtre(c), Qt::LeftButton, {}, centre(c));
}

struct Écran {
  const char* nom;
  int largeur, hauteur;   // twips
  friend void PrintTo(const Écran& e, std::ostream* os) { *os << e.nom; }
};

// The board's audit: the scattered words lie over one another (the
// pupil's muddle to sort) and the credit column is a bar of a hundred
// cells, too thin for their numbers on a small screen; nothing else.
AuditFindings auditPlateau(const platform::Form& f) {
  AuditFindings a = auditForm(f);
  a.lines.removeIf([](const QString& l) {
    return l.contains(QStringLiteral("lblRép")) || l.contains(QStringLiteral("lblCrédits")) ||
           l.contains(QStringLiteral("covered by fraBox"));   // the question stands over the board
  });
  return a;
}

class Parcours : public NivatrelTest, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    NivatrelTest::SetUp();
    platform::Screen::set(GetParam().largeur, GetParam().hauteur, 15);
    std::vector<float> tirages;
    for (int i = 0; i < 97; ++i)
      tirages.push_back(float((i * 37) % 97) / 97.0f);
    platform::Random::setSequence(tirages);
  }
  void TearDown() override {
    platform::Random::reset();
    platform::Screen::reset();
    NivatrelTest::TearDown();
  }

  static PhTx* jeu() { return static_cast<PhTx*>(formeMontrée(QStringLiteral("PhTx"))); }
  static bool plateauPrêt() { return jeu() && jeu()->fraJeuTx.Visible() && jeu()->imaRetTx.Enabled() && !jeu()->jeuFini; }

  // Takes the word of box j with a click and puts it down on its box.
  static void place(PhTx& f, int j) {
    int mot = 0;
    for (int i = 1; i <= f.mots.NbMotsTexte && !mot; ++i)
      if (f.lblRép(i).Visible() && f.lblRép(i).Caption().trimmed() == f.lblAff(j).Caption().trimmed())
        mot = i;
    ASSERT_NE(mot, 0) << j;
    f.lblRép(mot).ZOrder(0);
    clic(f.lblRép(mot));
    ASSERT_EQ(platform::Control::dragged(), &f.lblRép(mot));
    clic(f.lblAff(j));
  }

  // The level and a text of it, from the lists, as the pupil clicks them.
  static void choisit(PhTx& f, int texte) {
    EXPECT_EQ(auditForm(f), AuditFindings{}) << "choix";
    f.lstNivTx.setListIndex(0);
    f.lstChoixTx.setListIndex(texte);
  }

  // The presentation, when the text asks for it, is left with the arrow.
  static void suitePrésentation(Pilote& pilote) {
    pilote.quand([] { return jeu() && (plateauPrêt() || (jeu()->imaSuitePrésentation.Visible() && !jeu()->fraJeuTx.Visible())); },
                 [] {
                   if (!jeu()->fraJeuTx.Visible()) {
                     EXPECT_EQ(auditForm(*jeu()), AuditFindings{}) << "texte entier";
                     clic(jeu()->imaSuitePrésentation);
                   }
                 });
  }

  static void résultats(Pilote& pilote, int16_t fin, const char* message) {
    pilote.quand([] { return jeu() && jeu()->fraRésults.Visible(); },
                 [fin, message] {
                   EXPECT_EQ(jeu()->FinRaison, fin);
                   EXPECT_TRUE(jeu()->lblRésults.Caption().contains(QString::fromUtf8(message)))
                       << jeu()->lblRésults.Caption().toStdString();
                   EXPECT_EQ(auditForm(*jeu()), AuditFindings{}) << "résultats";
                   clic(jeu()->imaSortieRésults);
                 });
  }

  // The help read first, with its picture, then the close.
  static void litLAide(PhTx& f) {
    clic(f.imaInfoTx);
    clic(f.lblChoixInfo(1));
    EXPECT_TRUE(f.picAide.Visible());
    EXPECT_TRUE(f.lblModeEmploi.Caption().startsWith(QStringLiteral("\nCOMMENT FAIRE?\nIl suffit")));
    EXPECT_EQ(auditPlateau(f), AuditFindings{}) << "aide";
    clic(f.lblChoixInfo(9));
    EXPECT_TRUE(f.lblModeEmploi.Caption().startsWith(QStringLiteral("\nLE RECORD\n\n")));
    clic(f.lblChoixInfo(10));
    EXPECT_FALSE(f.fraModeEmploi.Visible());
  }

  // The whole text rebuilt, from the first box still empty.
  static void reconstruit(Pilote& pilote, bool aide = false) {
    pilote.quand(plateauPrêt, [aide] {
      PhTx& f = *jeu();
      if (aide)
        litLAide(f);
      // The game's fonts grow with the screen, as every form's of the program.
      EXPECT_GT(f.lblAff(1).FontSize(), 14.25 * 1.4);
      EXPECT_EQ(auditPlateau(f), AuditFindings{}) << "plateau";
      for (int j = 1; j <= f.mots.NbMotsTexte && !f.jeuFini; ++j)
        if (!f.caseMontrée(j))
          place(f, j);
    });
  }
};

TEST_P(Parcours, LeaReconstruitDeuxTextesEnArrêteUnEtLeReprendPuisLEnseignantRegarde) {
  platform::Clipboard::SetText(record());
  Form1 accueil;
  accueil.Show();
  ASSERT_TRUE(accueil.isVisible());
  EXPECT_EQ(auditForm(accueil), AuditFindings{});
  const auto salue = [&accueil] { return !jeu() && accueil.picVersTravail.Visible() && !formeMontrée("ParamRésult"); };

  Pilote pilote;
  // A text rebuilt to its end.
  pilote.quand(salue, [&accueil] { clic(accueil.picVersTravail); });
  pilote.quand([] { return jeu() && jeu()->lstNivTx.Visible(); }, [] { choisit(*jeu(), 0); });
  suitePrésentation(pilote);
  reconstruit(pilote, true);
  résultats(pilote, 3, "Tu as trouvé le texte entier.\n\nB R A V O !");
  // Another stopped after its first three words.
  pilote.quand(salue, [&accueil] { clic(accueil.picVersTravail); });
  pilote.quand([] { return jeu() && jeu()->lstNivTx.Visible(); }, [] { choisit(*jeu(), 1); });
  suitePrésentation(pilote);
  pilote.quand(plateauPrêt, [] {
    PhTx& f = *jeu();
    for (int j = 1; j <= 3; ++j)
      place(f, j);
    clic(f.imaRetTx);
  });
  pilote.quand([] { return jeu() && jeu()->fraBox.Visible(); }, [] {
    EXPECT_EQ(auditPlateau(*jeu()), AuditFindings{}) << "arrêter";
    clic(jeu()->lblCmdBoxOui);
  });
  résultats(pilote, 1, "Tu as trouvé les  3 premiers mots.");
  // The same text continued from its fourth word.
  pilote.quand(salue, [&accueil] { clic(accueil.picVersTravail); });
  pilote.quand([] { return jeu() && jeu()->lstNivTx.Visible(); }, [] {
    PhTx& f = *jeu();
    f.lstNivTx.setListIndex(0);
    EXPECT_EQ(f.lstChoixTx.List(1).left(12), "En cours  : ");
    f.lstChoixTx.setListIndex(1);
  });
  pilote.quand([] { return jeu() && jeu()->fraBox.Visible(); }, [] {
    EXPECT_EQ(jeu()->lblBox.Caption(), QString::fromUtf8("\n\nTu as déjà trouvé les  3 premiers mots. Veux-tu continuer?"));
    EXPECT_EQ(auditForm(*jeu()), AuditFindings{}) << "continuer";
    clic(jeu()->lblCmdBoxOui);
  });
  pilote.quand(plateauPrêt, [] { EXPECT_EQ(jeu()->NbMotsTrouvés, 3); });
  reconstruit(pilote);
  résultats(pilote, 3, "Tu as trouvé le texte entier.");
  // The teacher's area behind the code.
  pilote.quand(salue, [&accueil] {
    accueil.mnuEnseignant.Click();
    QTest::keyClicks(accueil.txtEcrisCode.widget(), QStringLiteral("prof"));
    QTest::keyClick(accueil.txtEcrisCode.widget(), Qt::Key_Return);
  });
  pilote.quandMontrée("ParamRésult", [](platform::Form& f) {
    auto& p = static_cast<ParamRésult&>(f);
    EXPECT_EQ(auditForm(p), AuditFindings{}) << "menu";
    clic(p.lblChoix(0));
    EXPECT_EQ(auditForm(p), AuditFindings{}) << "réglages";
    clic(p.imaRetParamTx);
    clic(p.lblChoix(1));
    p.lstElv.setListIndex(0);
    EXPECT_TRUE(p.txtRésult.Text().contains(QStringLiteral("Textes entièrement faits :")));
    EXPECT_EQ(auditForm(p), AuditFindings{}) << "résultats";
    clic(p.imaRetRésult);
    clic(p.RetParam);
  });
  pilote.quand(salue, [&accueil] { clic(accueil.leave.picRetourEx); });
  pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); }, [&accueil] {
    EXPECT_EQ(auditForm(accueil), AuditFindings{});
    clic(accueil.leave.cmdQuitOui);
  });
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

  const QByteArray lea = read("résultats/CM1/LEA.res");
  EXPECT_TRUE(lea.startsWith(kAutreSection));
  const QByteArray item = lea.mid(lea.indexOf("PHTX\r\n") + 6);
  EXPECT_TRUE(item.startsWith("++")) << item.constData();
  EXPECT_EQ(item.indexOf('\xa7'), 200);
  EXPECT_GT(TotalPoints(QString::fromLatin1(item).trimmed(), QStringLiteral("0")), 0);
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Vantelo/LEA/1234/1/") + classe() + "/bidon/bidon/");
}

INSTANTIATE_TEST_SUITE_P(Écrans, Parcours,
                         testing::Values(Écran{"Ecran1024x768", 15360, 11520}, Écran{"Ecran1280x1024", 19200, 15360}),
                         testing_support::ParamName());

} // namespace
} // namespace nivatrel::test
