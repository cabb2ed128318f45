// Daribolt's road on the real event loop, with real modal loops, real mouse
// clicks and real keys: from the launcher's start record the pupil opens
// the exercise choice, chooses exercise 1 and a level, orders a series (a
// wrong click first), stops, reads the results and goes on with Daribolt;
// then the same road a second time at another level, and the results send
// the pupil back to the launcher's list of programs. And the teacher, from
// the start form's code box, imposes the ordering on the class, which the
// next pupil then plays. Every form the road shows passes the form audit.
#include "choixexer.h"
#include "daribolt_fixture.h"
#include "ecran.h"
#include "formaudit.h"
#include "param.h"
#include "parcours.h"
#include "resultats.h"
#include "roadpilot.h"
#include "teba2.h"

#include "items/daribolt.h"

namespace daribolt::test {
namespace {

using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::Pilote;

// The list line (from 0) of the number that comes k-th.
int ligneDuRang(const Teba2& t, int k) {
  for (int p = 1; p <= kNbNombres; ++p)
    if (t.série.Ligne[p] == t.série.Ordre[k])
      return p - 1;
  return -1;
}

class ParcoursTest : public DariboltTest, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    DariboltTest::SetUp();
    platform::Screen::set(GetParam().largeur, GetParam().hauteur, 15);
  }

  QStringList constats;   // what the audit finds, form by form
  void audite(const platform::Form& f) {
    for (const QString& ligne : auditForm(f).lines)
      constats << f.Name() + QStringLiteral(": ") + ligne;
    constats << constatsÉcran(f);
  }

  // On the choice: exercise 1 unless it is imposed, then the level.
  void choisitLeClassement(Pilote& pilote, int niveau) {
    pilote.quandMontrée("ChoixExer", [this, niveau](platform::Form& f) {
      auto& c = dynamic_cast<ChoixExer&>(f);
      audite(c);
      if (c.lstChoixEx.Enabled())
        cliqueEntrée(c.lstChoixEx, 0);
      ASSERT_TRUE(c.lstChoixNiv.Visible());
      audite(c);
      cliqueEntrée(c.lstChoixNiv, niveau - 1);
    });
  }

  // A wrong click at the wrong end, the six numbers in order, then "NON" to
  // another series: 7 answers, 6 right.
  void classeUneSérie(Pilote& pilote) {
    pilote.quandMontrée("Teba2", [this](platform::Form& f) {
      auto& t = dynamic_cast<Teba2&>(f);
      audite(t);
      cliqueEntrée(t.lstNombres, ligneDuRang(t, kNbNombres));
      EXPECT_TRUE(t.lblConsignes.Caption().contains("ATTENTION : erreur d'ordre."));
      for (int k = 1; k <= kNbNombres; ++k)
        cliqueEntrée(t.lstNombres, ligneDuRang(t, k));
      ASSERT_TRUE(t.fraBox.Visible());
      audite(t);
      clique(t.lblCmdBoxNon);
    });
  }

  void litLesRésultats(Pilote& pilote, const platform::Label& (*suite)(const Résultats&)) {
    pilote.quandMontrée(QString::fromUtf8("Résultats"), [this, suite](platform::Form& f) {
      auto& r = dynamic_cast<Résultats&>(f);
      audite(r);
      EXPECT_TRUE(r.lblRésult.Caption().contains("Coups réussis   :  6\n\nCoups joués     :  7"));
      EXPECT_TRUE(r.lblRésult.Caption().endsWith("Pourcentage de réussites :  85 %."));
      clique(suite(r));
    });
  }
};

const platform::Label& continuer(const Résultats& r) { return r.lblCmdAutrTxt; }
const platform::Label& autreProgramme(const Résultats& r) { return r.lblCmdAutrEx; }

TEST_P(ParcoursTest, APupilOrdersNumbersTwiceAndGoesBackToTheListOfPrograms) {
  platform::Clipboard::SetText(record());
  Teba1 accueil;
  accueil.Show();
  audite(accueil);

  Pilote pilote;
  for (int tour = 1; tour <= 2; ++tour) {
    pilote.quand([&accueil] { return accueil.isVisible() && accueil.picVersTravail.Visible(); },
                 [&accueil] { clique(accueil.picVersTravail); });
    choisitLeClassement(pilote, tour);
    classeUneSérie(pilote);
    litLesRésultats(pilote, tour == 1 ? continuer : autreProgramme);
  }
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

  EXPECT_EQ(constats, QStringList{}) << constats.join("\n").toStdString();
  EXPECT_EQ(read("CM1/LEA.res"), section("?AAAHAGABAHAG"));
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/K7/1/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_P(ParcoursTest, TheTeacherImposesTheOrderingWhichTheNextPupilPlays) {
  platform::Clipboard::SetText(record());
  Teba1 accueil;
  accueil.Show();

  Pilote pilote;
  pilote.quand([] { return true; }, [this, &accueil] {
    accueil.mnuParamètres.Click();
    ASSERT_TRUE(accueil.fraCodS.Visible());
    audite(accueil);
    tape(accueil.txtEcrisCode, "prof");
  });
  pilote.quandMontrée("Param", [this](platform::Form& f) {
    auto& p = dynamic_cast<Param&>(f);
    audite(p);
    clique(p.chkImposerEx);
    ASSERT_TRUE(p.lstEx.Visible());
    EXPECT_EQ(p.chkImposerEx.Value(), 1);
    cliqueEntrée(p.lstEx, 0);
    clique(p.lblSauver);
    EXPECT_EQ(texts(), QStringList{"Paramètre enregistré"});
    clique(p.imaRetour);
  });
  pilote.quand([&accueil] { return !testing_support::formeMontrée("Param") && accueil.picVersTravail.Visible(); },
               [this, &accueil] {
                 EXPECT_EQ(accueil.lblImposerEx.Caption(), "Exercice imposé : Classement de nombres");
                 audite(accueil);
                 clique(accueil.picVersTravail);
               });
  pilote.quandMontrée("ChoixExer", [this](platform::Form& f) {
    auto& c = dynamic_cast<ChoixExer&>(f);
    EXPECT_FALSE(c.lstChoixEx.Enabled());
    EXPECT_EQ(c.lblChoixEx.Caption(), "Exercice imposé.\n\nChoisis le niveau où tu veux travailler.");
    audite(c);
    cliqueEntrée(c.lstChoixNiv, 2);
  });
  classeUneSérie(pilote);
  litLesRésultats(pilote, autreProgramme);
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

  EXPECT_EQ(constats, QStringList{}) << constats.join("\n").toStdString();
  EXPECT_EQ(read("CM1/ChoixProf.teb"), " 1/ 5/0/0/0/0/0/0/0/0/\r\n");
  EXPECT_EQ(read("systeme.teb"), " 5 \r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n 1 \r\n0\r\n0\r\n0\r\n");
  EXPECT_EQ(read("CM1/LEA.res"), section("?ACAHAG"));
  EXPECT_TRUE(platform::endRequested());
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ParcoursTest, testing::ValuesIn(kÉcrans),
                         [](const testing::TestParamInfo<Écran>& i) { return std::string(i.param.nom); });

} // namespace
} // namespace daribolt::test
