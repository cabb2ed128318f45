// The pupil's road through the times-tables course on the real event loop,
// with real modal loops and real mouse clicks, twice in one run as a class
// does: the start record greets the pupil; the greeting opens the course;
// stage A is played to its end, which the results file records; the return
// picture goes back to the start form, whose list-of-exercises button
// leaves with the return record; a pupil of the court plays a division
// game, whose cards come with each division found. The forms shown pass
// the strict form audit (pictures over texts, frames too small for their
// cards, lists that scroll, small print) on the classes' two screen sizes.
#include "tables_fixture.h"
#include "calcul.h"
#include "pilotechute.h"

#include "formaudit.h"
#include "roadpilot.h"

#include "paramname.h"

#include "platform/process.h"
#include "platform/screen.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace tables::test {
namespace {

using testing_support::auditFormStrictly;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::Pilote;

struct Écran {
  const char* nom;
  int largeur, hauteur;   // twips
  friend void PrintTo(const Écran& e, std::ostream* os) { *os << e.nom; }
};

class ParcoursTest : public TablesTest, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    TablesTest::SetUp();
    platform::Screen::set(GetParam().largeur, GetParam().hauteur, 15);
  }
  void TearDown() override {
    platform::Screen::reset();
    TablesTest::TearDown();
  }

  void visite(const QString& élève, const QString& item, const QString& après) {
    état().reset();
    progrès(QString());
    write("résultats/CM1/" + élève + ".res",
          item.isEmpty() ? kAutreSection : section(item));
    platform::Clipboard::SetText(record(élève));
    platform::resetEndRequest();
    starts_.started.clear();

    Zozodu1 accueil;
    accueil.Show();
    ASSERT_TRUE(accueil.isVisible());
    EXPECT_EQ(accueil.picVersTravail.Caption(), "   " + élève + ",  clique ici.   ");
    EXPECT_EQ(auditFormStrictly(accueil), AuditFindings{});

    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] { clique(accueil.picVersTravail); });
    pilote.quandMontrée("zozodu", [](platform::Form& f) {
      auto& z = dynamic_cast<Zozodu&>(f);
      EXPECT_EQ(auditFormStrictly(z), AuditFindings{});
      clique(z.lblEtapes(0));
      EXPECT_TRUE(z.fraPrésentation.Visible());
      EXPECT_EQ(auditFormStrictly(z), AuditFindings{});
      for (int k = 0; k < 5; ++k)
        clique(z.imaSuitePréface);
      EXPECT_TRUE(z.fraDuBas.Visible());
      EXPECT_TRUE(z.lblEtapes(1).Enabled());
      clique(z.imaretour);
    });
    pilote.quand([] { return !testing_support::formeMontrée("zozodu"); },
                 [&accueil] { clique(accueil.leave.picRetourEx); });
    pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); }, [&accueil] {
      EXPECT_EQ(auditFormStrictly(accueil), AuditFindings{});
      clique(accueil.leave.cmdQuitOui);
    });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

    EXPECT_EQ(read("résultats/CM1/" + élève + ".res"), section(après));
    EXPECT_TRUE(platform::endRequested());
    EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
    EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/" + élève + "/1234/1/" + classe() + "/bidon/bidon/");
  }

  // The pupil's results file holds `item`; the start record names the pupil.
  void prépareVisite(const QString& élève, const QString& item) {
    état().reset();
    write("résultats/CM1/" + élève + ".res", section(item));
    platform::Clipboard::SetText(record(élève));
    platform::resetEndRequest();
    starts_.started.clear();
  }

  // Back on the start form, the pupil leaves for the list of exercises.
  static void quitte(Pilote& pilote, Zozodu1& accueil) {
    pilote.quand([] { return !testing_support::formeMontrée("zozodu"); },
                 [&accueil] { clique(accueil.leave.picRetourEx); });
    pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); },
                 [&accueil] { clique(accueil.leave.cmdQuitOui); });
  }

  // A pupil at the division game 7 of the court plays it with the keypad:
  // each division found shows its card for a moment, which the pupil
  // right-clicks (nothing comes of it: the card goes away with the pause);
  // the game won opens the next one.
  void jeuDeDivisions(const QString& élève, const QString& item, const QString& après) {
    installePlanche(QStringLiteral("imaIvrosaZozodu.ivr"));
    prépareVisite(élève, item);
    const int boîtes = int(boxes().shown().size());

    Zozodu1 accueil;
    accueil.Show();
    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] { clique(accueil.picVersTravail); });
    pilote.quandMontrée("zozodu", [this](platform::Form& f) {
      auto& z = dynamic_cast<Zozodu&>(f);
      clique(z.lblEtapes(8));
      clique(z.lblQuelJeu(7));
      clique(z.imaSuiteDiv);
      EXPECT_EQ(z.fraDiv.Caption(), "Divisons tranquillement");
      EXPECT_EQ(auditFormStrictly(z), AuditFindings{});
      int cartesVues = 0;
      for (int q = 0; q < 10; ++q) {
        const QStringList l = z.lblDiv.Caption().split(u' ', Qt::SkipEmptyParts);
        const int produit = l[0].toInt(), réponse = produit / l[2].toInt();
        QTimer::singleShot(0, [&] {
          if (!z.picDiv.Visible())
            return;
          ++cartesVues;
          EXPECT_EQ(z.picDiv.Height(), produit == 16 || produit == 81 ? 3330 : 4245) << produit;
          EXPECT_EQ(auditFormStrictly(z), AuditFindings{});
          QTest::mouseClick(z.picDiv.widget(), Qt::RightButton, {}, z.picDiv.widget()->rect().center());
          EXPECT_TRUE(z.fraDiv.Visible());
        });
        QTest::keyClick(z.txtRépDiv.widget(), Qt::Key(Qt::Key_0 + réponse), Qt::KeypadModifier);
        if (q < 9)
          EXPECT_FALSE(z.picDiv.Visible());
      }
      EXPECT_EQ(cartesVues, 10);
      EXPECT_TRUE(z.fraDuBas.Visible());
      clique(z.imaretour);
    });
    quitte(pilote, accueil);
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

    EXPECT_EQ(read("résultats/CM1/" + élève + ".res"), section(après));
    ASSERT_EQ(int(boxes().shown().size()), boîtes + 1);
    EXPECT_EQ(boxes().shown().back().text, "Tu vas pouvoir faire le jeu suivant.");
    EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  }
};

// A pupil plays stage D from its rule to the falling numbers, steered with
// the arrow keys, and the stage is done; then the court's ordering "Classement
// de 20 à 30" by clicks on the operations.
class ParcoursFamilleTest : public ParcoursTest {
protected:
  static void cliqueLigne(platform::ListBox& liste, int index) {
    auto* vue = qobject_cast<QListWidget*>(liste.widget());
    if (!vue)
      vue = liste.widget()->findChild<QListWidget*>();
    ASSERT_NE(vue, nullptr);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualItemRect(vue->item(index)).center());
  }

  // The pupil at the falling numbers: a real key for each move.
  void guideLesChutes(Zozodu& z) {
    pendantLesPauses([&z] {
      if (!z.fraChuteN.Visible() || !z.lblLet.Visible() || z.lblLet.Caption() == "OUI")
        return;
      int cible = 0;
      while (cible < 8 && produit(z.lblCible(cible).Caption()) != z.lblLet.Caption().toInt())
        ++cible;
      const int colonne = int((z.lblLet.Left() - z.lblCible(0).Left()) / z.lblCible(0).Width() + 0.5);
      if (cible != colonne)
        QTest::keyClick(&z, cible > colonne ? Qt::Key_Right : Qt::Key_Left);
    });
  }

  void répondsPad(Zozodu& z) {
    for (int q = 0; q < z.lstq1.ListCount(); ++q) {
      const QStringList t = z.lstq1.List(q).split(' ', Qt::SkipEmptyParts);
      cliqueLigne(z.lstq1, q);
      clique(z.lblCalculette1(t[0].toInt() / t[2].toInt() - 1));
    }
  }

  // Each step of the stage is audited as the pupil sees it: the cards are
  // painted after the step's click, over the text or past the frame.
  static void suivante(Zozodu& z) {
    clique(z.imaSuite1);
    std::vector<testing_support::AuditException> exceptions;
    if (z.picCartes1(1).Visible() && z.picCartes1(1).Left() < z.picCartes1(0).Left() + z.picCartes1(0).Width())
      exceptions = {{"picCartes1", "the members seen close up lie in a fan, each over the one before"}};
    EXPECT_EQ(auditFormStrictly(z, exceptions), AuditFindings{}) << "step" << z.Label1.Caption().toStdString();
  }

  // The mouse over a stage's button shows its legend, whole.
  static void survole(Zozodu& z, int étape) {
    QWidget* bouton = z.lblEtapes(étape).widget();
    const QPoint centre = bouton->rect().center();
    QMouseEvent passe(QEvent::MouseMove, centre, bouton->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(bouton, &passe);
    EXPECT_TRUE(z.lblInfo.Visible()) << étape;
    EXPECT_EQ(auditFormStrictly(z), AuditFindings{}) << "legend of stage " << étape;
  }

  void étapeD(const QString& élève) {
    prépareVisite(élève, "DDDB" + A(16));
    Zozodu1 accueil;
    accueil.Show();
    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] { clique(accueil.picVersTravail); });
    pilote.quandMontrée("zozodu", [this](platform::Form& f) {
      auto& z = dynamic_cast<Zozodu&>(f);
      survole(z, 3);
      EXPECT_EQ(z.lblInfo.Caption(), " Les gardes du 5  : à faire ou à continuer ");
      clique(z.lblEtapes(3));
      ASSERT_TRUE(z.fra1.Visible());
      EXPECT_EQ(auditFormStrictly(z), AuditFindings{});
      for (int k = 0; k < 3; ++k)
        suivante(z);
      const QString clé = QStringLiteral("BAABBAABBAB");
      for (int i = 0; i < clé.size(); ++i)
        if (clé[i] == u'B') {
          clique(z.picCartes1(i));
          EXPECT_EQ(auditFormStrictly(z), AuditFindings{}) << "card " << i << " found";
        }
      for (int k = 0; k < 4; ++k)
        suivante(z);   // the verdict, steps 6 to 8
      répondsPad(z);
      suivante(z);
      répondsPad(z);
      for (int nombre : {30, 15, 45, 35, 20, 40}) {
        suivante(z);
        for (int l = 0; l < z.lstq1.ListCount(); ++l)
          if (produit(z.lstq1.List(l)) == nombre)
            cliqueLigne(z.lstq1, l);
      }
      suivante(z);
      EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("Voilà qui est parfait."));
      clique(z.imaSuite1);
      ASSERT_TRUE(z.fraChuteN.Visible());
      EXPECT_EQ(auditFormStrictly(z), AuditFindings{});
      guideLesChutes(z);
      clique(z.imaSuiteChuteN);
      EXPECT_EQ(z.lblCompteurChuteN.Caption(), " 12 /  12");
      clique(z.imaSuiteChuteN);
      EXPECT_TRUE(z.fraDuBas.Visible());
      // No legend of the stage as it was before it was played.
      EXPECT_TRUE(!z.lblInfo.Visible() || z.lblInfo.Caption() == " Les gardes du 5  : bien ");
      survole(z, 3);
      EXPECT_EQ(z.lblInfo.Caption(), " Les gardes du 5  : bien ");
      pendant_.reset();
      clique(z.imaretour);
    });
    quitte(pilote, accueil);
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
    EXPECT_EQ(read("résultats/CM1/" + élève + ".res"), section("DDDDB" + A(15)));
  }

  void classement(const QString& élève) {
    prépareVisite(élève, QString(8, u'D') + "H" + A(11));
    Zozodu1 accueil;
    accueil.Show();
    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] { clique(accueil.picVersTravail); });
    pilote.quandMontrée("zozodu", [](platform::Form& f) {
      auto& z = dynamic_cast<Zozodu&>(f);
      for (int étape = 0; étape < 9; ++étape)
        survole(z, étape);
      EXPECT_EQ(z.lblInfo.Caption(), " Jeux à la cour du roi : à faire ou à continuer ");
      clique(z.lblEtapes(8));
      clique(z.lblQuelJeu(4));
      ASSERT_TRUE(z.fraClass.Visible());
      EXPECT_EQ(auditFormStrictly(z), AuditFindings{});
      std::vector<int> ordre{0, 1, 2, 3, 4, 5, 6};
      std::sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        return produit(z.lblClassO(a).Caption()) < produit(z.lblClassO(b).Caption());
      });
      for (int i : ordre)
        clique(z.lblClassO(i));
      clique(z.imaSuiteClass);
      EXPECT_TRUE(z.fraDuBas.Visible());
      clique(z.imaretour);
    });
    quitte(pilote, accueil);
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
    EXPECT_EQ(read("résultats/CM1/" + élève + ".res"), section(QString(8, u'D') + "I" + A(11)));
    EXPECT_EQ(boxes().shown().back().text, "Tu vas pouvoir faire le jeu suivant.");
  }
};

TEST_P(ParcoursFamilleTest, TwoPupilsPlayStageDThenACourtOrdering) {
  installePlanche(QStringLiteral("imaIvrosaZozodu.ivr"));
  installePlanche(QStringLiteral("imaIvrosaZozoduLaCour.ivr"));
  étapeD(QStringLiteral("LEA"));
  classement(QStringLiteral("LEA"));
  étapeD(QStringLiteral("MAX"));
  classement(QStringLiteral("MAX"));
}

TEST_P(ParcoursTest, TwoPupilsPlayTheFirstDivisionGameWithItsCards) {
  jeuDeDivisions(QStringLiteral("LEA"), QString(8, u'D') + "K" + A(11), QString(8, u'D') + "L" + A(11));
  jeuDeDivisions(QStringLiteral("MAX"), QString(8, u'D') + "K" + A(11), QString(8, u'D') + "L" + A(11));
}

TEST_P(ParcoursTest, TwoPupilsPlayStageAOneAfterTheOther) {
  visite(QStringLiteral("LEA"), QString(), "DB" + A(18));
  visite(QStringLiteral("MAX"), "DDB" + A(17), "DBB" + A(17));
  EXPECT_TRUE(boxes().shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Écrans, ParcoursFamilleTest,
                         testing::Values(Écran{"Ecran1024x768", 15360, 11520},
                                         Écran{"Ecran1280x1024", 19200, 15360}),
                         testing_support::ParamName());

INSTANTIATE_TEST_SUITE_P(Écrans, ParcoursTest,
                         testing::Values(Écran{"Ecran1024x768", 15360, 11520},
                                         Écran{"Ecran1280x1024", 19200, 15360}),
                         testing_support::ParamName());

} // namespace
} // namespace tables::test
