// The teacher's road through the revision builder on the real event loop,
// with real modal loops and real clicks, twice in one run: once through the
// start form's code box, once straight from the launcher's settings record.
// The teacher imposes Verbes limited to parts 2 to 3, reads LEA's score in
// the table of the revision and the class's error statistics; LEA's next
// start follows the imposition; leaving after the settings record brings
// the launcher's home page back.
#include "formaudit.h"
#include "parametresform.h"
#include "pourenseignant.h"
#include "resultatsform.h"
#include "revision_fixture.h"
#include "roadpilot.h"
#include "route_enseignant.h"

#include "platform/process.h"


namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

class ParcoursEnseignantTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    revision("Verbes", 4);
    revision("Calcul", 2);
    write("résultats/CM1/LEA.rrp",
          "1    LEA  -  20/12/2026\xa3" "2  ZARURORA : Verbes\xa3 12/ 15XXXXXXXX\xa3" "2----\xa3\r\n");
    QByteArray noms, fautes;
    for (int t = 0; t < kNbTypes; ++t)
      for (int s = 0; s < kPlacesParType; ++s) {
        noms += (t == 8 && s == 0 ? QByteArray("LEA") : QByteArray("\xa3personne\xa3")) + "\r\n";
        fautes += (t == 8 && s == 0 ? " 3 " : " 0 ") + QByteArray("\r\n");
      }
    write("résultats/CM1/TtesFautes.rev", noms + "SEPARATEUR\r\n" + fautes);
  }

  void audite(const platform::Form& f, const std::vector<testing_support::AuditException>& exceptions = {}) {
    EXPECT_EQ(testing_support::auditForm(f, exceptions), testing_support::AuditFindings{}) << f.Name().toStdString();
  }

  // The teacher's visit inside the area, from its menu to the results.
  void enseigne(Pilote& pilote) {
    pilote.quandMontrée("PourEnseignant", [this](platform::Form& f) {
      auto& espace = dynamic_cast<PourEnseignant&>(f);
      audite(espace);
      QTest::mouseClick(espace.lblChoix(2).widget(), Qt::RightButton);
      EXPECT_EQ(titles().back(), "INFORMATION");
      clique(espace.lblChoix(2));
    });
    pilote.quandMontrée(QString::fromUtf8("Paramètres"), [this](platform::Form& f) {
      auto& p = dynamic_cast<Paramètres&>(f);
      clique(p.lblCmdLaMême);
      ASSERT_TRUE(p.fraImposer.Visible());
      cliqueLigne(p.lstImposer, "Verbes");
      ASSERT_TRUE(p.fraLimiterRév.Visible());
      EXPECT_EQ(p.lstPourLimiter.ListCount(), 4);
      audite(p);
      clique(p.txtLimiterRévDéb);
      saisit(p.txtLimiterRévDéb, "2");
      clique(p.txtLimiterRévFin);
      saisit(p.txtLimiterRévFin, "3");
      boxes().clearShown();
      boxes().answer(platform::vbOK);   // the personalised work is not kept
      boxes().answer(platform::vbOK);   // confirmed
      clique(p.lblCmdSauve);
      EXPECT_EQ(titles(), (QStringList{"ATTENTION", "CONFIRMATION", "ENREGISTREMENT"}));
      EXPECT_EQ(read("résultats/CM1/ChoixProf.rev"), " 1/Verbes/ 0/ 0/ 0/ 2/ 3/\r\n");
      clique(p.imaRetour);
    });
    pilote.quand([] { return !formeMontrée(QString::fromUtf8("Paramètres")) && formeMontrée("PourEnseignant"); },
                 [] { clique(dynamic_cast<PourEnseignant&>(*formeMontrée("PourEnseignant")).lblChoix(0)); });
    pilote.quandMontrée(QString::fromUtf8("Résultats"), [this](platform::Form& f) {
      auto& r = dynamic_cast<Résultats&>(f);
      // LEA's sheet in the viewer.
      clique(r.lblCmdChoix(0));
      cliqueLigne(r.lstElv, "LEA");
      ASSERT_EQ(r.lstRévUnElv.ListCount(), 1);
      EXPECT_EQ(r.lstRévUnElv.List(0), " Verbes  20/12/2026");
      cliqueLigne(r.lstRévUnElv, 0);
      bool dessinée = false;
      for (double y = 30; y < 600 && !dessinée; y += 15)
        for (double x = 30; x < 3000 && !dessinée; x += 15)
          dessinée = r.picVoir.Point(x, y) != QColor(Qt::white);
      EXPECT_TRUE(dessinée) << "the sheet is drawn";
      audite(r);
      clique(r.lblCmdChoix(1));
      cliqueLigne(r.lstUneRév, "Verbes");
      EXPECT_EQ(r.lstElvUneRév.List(0), "LEA  20/12/2026 >  12/ 15");
      clique(r.optFormeScore(1));
      clique(r.imaVoir);
      EXPECT_TRUE(r.txtVoirScores.Text().endsWith("LEA" + QString(16, u' ') + "20/12/2026 >  16 / 20\r\n"))
          << r.txtVoirScores.Text().toStdString();
      audite(r, {{"lstElvUneRév", "the score table is shown over the list of pupils on purpose"}});
      clique(r.lblCmdChoix(2));
      cliqueLigne(r.lstStats, 8);
      EXPECT_TRUE(r.txtStats.Text().endsWith("  LEA--------------------------- 3\r\n"));
      audite(r);
      clique(r.imaRetour);
    });
  }
};

TEST_F(ParcoursEnseignantTest, TheTeacherImposesAndReadsTheResultsTwice) {
  // Through the code box of LEA's start form.
  {
    état().passeLaMain = nullptr;
    platform::Clipboard::SetText(record());
    Revisio1 accueil;
    accueil.Show();
    Pilote pilote;
    entreParLeCode(pilote, accueil);
    enseigne(pilote);
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
    EXPECT_FALSE(platform::endRequested());
  }
  // LEA's next start follows the imposition.
  {
    état().reset();
    état().passeLaMain = [this](Suite s) { passages_.push_back(s); };
    platform::Clipboard::SetText(record());
    Revisio1 accueil;
    accueil.Load();
    EXPECT_EQ(accueil.lblImposer.Caption(),
              QString::fromUtf8("Révision à faire : Verbes ( de  2 à  3 ). Sauf pour les travaux personnalisés."));
    EXPECT_EQ(état().PremièrePartie, 2);
    EXPECT_EQ(état().DernièrePartie, 3);
    accueil.Unload();
  }
  // Straight from the launcher: leaving brings its home page back.
  {
    état().reset();
    platform::resetEndRequest();
    starts_.started.clear();
    platform::Clipboard::SetText("PARAMVT$" + classe());
    Revisio1 accueil;
    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] { accueil.Show(); });
    enseigne(pilote);
    pilote.quand([] { return !formeMontrée(QString::fromUtf8("Résultats")) && formeMontrée("PourEnseignant"); },
                 [] { clique(dynamic_cast<PourEnseignant&>(*formeMontrée("PourEnseignant")).imaRetour); });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
    EXPECT_TRUE(platform::endRequested());
    EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
    EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classe() + "/bidon/bidon/");
  }
}

} // namespace
} // namespace revision::test
