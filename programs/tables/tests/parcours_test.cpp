// The pupil's road through the times-tables course on the real event loop,
// with real modal loops and real mouse clicks, twice in one run as a class
// does: the start record greets the pupil; the greeting opens the course;
// stage A is played to its end, which the results file records; the return
// picture goes back to the start form, whose list-of-exercises button
// leaves with the return record; a pupil of the court plays a division
// game, whose cards come with each division found. The forms shown pass
// the form audit on the classes' two screen sizes.
#include "tables_fixture.h"

#include "formaudit.h"
#include "roadpilot.h"

#include "paramname.h"

#include "platform/process.h"
#include "platform/screen.h"

#include <QTest>
#include <QTimer>

namespace tables::test {
namespace {

using testing_support::auditForm;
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
    EXPECT_EQ(auditForm(accueil), AuditFindings{});

    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] { clique(accueil.picVersTravail); });
    pilote.quandMontrée("zozodu", [](platform::Form& f) {
      auto& z = dynamic_cast<Zozodu&>(f);
      EXPECT_EQ(auditForm(z), AuditFindings{});
      clique(z.lblEtapes(0));
      EXPECT_TRUE(z.fraPrésentation.Visible());
      EXPECT_EQ(auditForm(z), AuditFindings{});
      for (int k = 0; k < 5; ++k)
        clique(z.imaSuitePréface);
      EXPECT_TRUE(z.fraDuBas.Visible());
      EXPECT_TRUE(z.lblEtapes(1).Enabled());
      clique(z.imaretour);
    });
    pilote.quand([] { return !testing_support::formeMontrée("zozodu"); },
                 [&accueil] { clique(accueil.leave.picRetourEx); });
    pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); }, [&accueil] {
      EXPECT_EQ(auditForm(accueil), AuditFindings{});
      clique(accueil.leave.cmdQuitOui);
    });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

    EXPECT_EQ(read("résultats/CM1/" + élève + ".res"), section(après));
    EXPECT_TRUE(platform::endRequested());
    EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
    EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/" + élève + "/1234/1/" + classe() + "/bidon/bidon/");
  }

  // A pupil at the division game 7 of the court plays it with the keypad:
  // each division found shows its card for a moment, which the pupil
  // right-clicks (nothing comes of it: the card goes away with the pause);
  // the game won opens the next one.
  void jeuDeDivisions(const QString& élève, const QString& item, const QString& après) {
    état().reset();
    installePlanche(QStringLiteral("imaIvrosaZozodu.ivr"));
    write("résultats/CM1/" + élève + ".res", section(item));
    platform::Clipboard::SetText(record(élève));
    platform::resetEndRequest();
    starts_.started.clear();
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
      EXPECT_EQ(auditForm(z), AuditFindings{});
      int cartesVues = 0;
      for (int q = 0; q < 10; ++q) {
        const QStringList l = z.lblDiv.Caption().split(u' ', Qt::SkipEmptyParts);
        const int produit = l[0].toInt(), réponse = produit / l[2].toInt();
        QTimer::singleShot(0, [&] {
          if (!z.picDiv.Visible())
            return;
          ++cartesVues;
          EXPECT_EQ(z.picDiv.Height(), produit == 16 || produit == 81 ? 3330 : 4245) << produit;
          EXPECT_EQ(auditForm(z), AuditFindings{});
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
    pilote.quand([] { return !testing_support::formeMontrée("zozodu"); },
                 [&accueil] { clique(accueil.leave.picRetourEx); });
    pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); },
                 [&accueil] { clique(accueil.leave.cmdQuitOui); });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

    EXPECT_EQ(read("résultats/CM1/" + élève + ".res"), section(après));
    ASSERT_EQ(int(boxes().shown().size()), boîtes + 1);
    EXPECT_EQ(boxes().shown().back().text, "Tu vas pouvoir faire le jeu suivant.");
    EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  }
};

TEST_P(ParcoursTest, TwoPupilsPlayTheFirstDivisionGameWithItsCards) {
  jeuDeDivisions(QStringLiteral("LEA"), QString(8, u'D') + "K" + A(11), QString(8, u'D') + "L" + A(11));
  jeuDeDivisions(QStringLiteral("MAX"), QString(8, u'D') + "K" + A(11), QString(8, u'D') + "L" + A(11));
}

TEST_P(ParcoursTest, TwoPupilsPlayStageAOneAfterTheOther) {
  visite(QStringLiteral("LEA"), QString(), "DB" + A(18));
  visite(QStringLiteral("MAX"), "DDB" + A(17), "DBB" + A(17));
  EXPECT_TRUE(boxes().shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Écrans, ParcoursTest,
                         testing::Values(Écran{"Ecran1024x768", 15360, 11520},
                                         Écran{"Ecran1280x1024", 19200, 15360}),
                         testing_support::ParamName());

} // namespace
} // namespace tables::test
