// LEA plays the demonstration class's revision "Premiers pas" on the real
// event loop, with real modal loops and real clicks, twice in one run as a
// class does all day: she chooses it, orders the fruits (one wrong click),
// stops at the announcement's next part, goes back to the start form,
// resumes at part 2, plays every part to the end, reads her sheet page by
// page and leaves by "Un exercice autre que < Révisions >".
#include "groupmot.h"
#include "lignes.h"
#include "naturmot.h"
#include "ordralph.h"
#include "revision_fixture.h"
#include "route_eleve.h"
#include "routines.h"

#include "formaudit.h"

#include "platform/process.h"


namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

const QString kRévision = QStringLiteral("Premiers pas");

class RouteRévisionTest : public RevisionTest {
protected:
  RouteRévisionTest() : RevisionTest(0.05f) {}

  void SetUp() override {
    RevisionTest::SetUp();
    QFile::copy(QStringLiteral(SUITE_DIR "/résultats/CM1/") + kRévision + QStringLiteral(".rvt"),
                path("résultats/CM1/" + kRévision + ".rvt"));
  }


  // The steps that play part `partie` from its announcement to the next one.
  void partie(Pilote& pilote, int partie, bool uneErreur = false) {
    pilote.quand([partie] { return annonce(partie); }, [] {
      EXPECT_EQ(testing_support::auditForm(*aiguille()), testing_support::AuditFindings{});
      clique(aiguille()->imaSuite);
    });
    const QString ligne = état().Parties.value(partie);
    switch (TypeDeLigne(ligne)) {
    case 1:
      pilote.quandMontrée("OrdrAlph", [ligne, uneErreur](platform::Form& f) {
        auto& j = dynamic_cast<OrdrAlph&>(f);
        EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{});
        const LigneExercice1 l = LigneExercice1::lis(ligne);
        if (uneErreur)
          cliqueLigne(j.lstMots, int(l.entrées.indexOf(l.attendus.last())));
        for (const QString& attendu : l.attendus)
          cliqueLigne(j.lstMots, int(l.entrées.indexOf(attendu)));
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
      });
      break;
    case 2:
      pilote.quandMontrée("GroupMot", [ligne](platform::Form& f) {
        auto& j = dynamic_cast<GroupMot&>(f);
        EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{});
        // The pupil's selection with the mouse, judged as its release is.
        for (const LigneExercice2::Groupe& g : LigneExercice2::lis(ligne).groupes) {
          j.txtTexte.setSelStart(g.position);
          j.txtTexte.setSelLength(int(g.mots.size()));
          j.juge(j.txtTexte.SelStart(), j.txtTexte.SelText());
        }
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
      });
      break;
    default:
      pilote.quandMontrée("NaturMot", [ligne](platform::Form& f) {
        auto& j = dynamic_cast<NaturMot&>(f);
        EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{});
        for (const int16_t r : LigneExercice3::lis(ligne).rangs)
          clique(j.lblMot(r));
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
      });
    }
  }

  void visite() {
    état().reset();
    élève();
    état().RévEnCours = kRévision;
    ChargeRévision();   // to know the answers; the run loads it again
    const QStringList lignes = état().Parties;
    état().reset();
    platform::resetEndRequest();
    starts_.started.clear();
    platform::Clipboard::SetText(record());

    Revisio1 accueil;
    accueil.Show();
    ASSERT_TRUE(accueil.isVisible());
    état().Parties = lignes;   // read by the steps below only

    Pilote pilote;
    versLaRévision(pilote, accueil, kRévision);
    partie(pilote, 1, true);
    // Part 2 is begun, then stopped.
    pilote.quand([] { return annonce(2); }, [] { clique(aiguille()->imaSuite); });
    pilote.quandMontrée("GroupMot", [this](platform::Form& f) {
      boxes().answer(platform::vbYes);
      clique(dynamic_cast<GroupMot&>(f).imaStop);
    });
    pilote.quand([] { return aiguille() && aiguille()->fraFinTrav.Visible(); }, [this] {
      EXPECT_EQ(read("résultats/CM1/LEA.rex"), "encoursPremiers pas/ 2\r\n");
      EXPECT_EQ(testing_support::auditForm(*aiguille()), testing_support::AuditFindings{});
      clique(aiguille()->lblCmdAutrTxt);
    });
    // Back on the start form: the run resumes at part 2.
    pilote.quand([] { return !formeMontrée("Aiguille"); }, [this, &accueil] {
      boxes().answer(platform::vbYes);
      clique(accueil.lblCmdVersTravail);
    });
    for (int p = 2; p <= 6; ++p)
      partie(pilote, p);
    pilote.quand([] { return aiguille() && aiguille()->fraDeFin.Visible(); }, [] {
      EXPECT_FALSE(aiguille()->fraSuite.Visible());
      EXPECT_EQ(testing_support::auditForm(*aiguille()), testing_support::AuditFindings{});
      clique(aiguille()->ImaVoirRés);
    });
    int pages = 1;
    pilote.quand([] { return aiguille()->fraVoir.Visible(); }, [&pages] {
      Aiguille& a = *aiguille();
      EXPECT_EQ(testing_support::auditForm(a, {{"imaFin", "under the open sheet"},
                                               {QString::fromUtf8("ImaVoirRés"), "under the open sheet"}}),
                testing_support::AuditFindings{});
      while (a.cmdSuiteDoc.Visible() && pages < 20) {
        clique(a.imaFinDoc);
        ++pages;
      }
      clique(a.ImaDébDoc);
      EXPECT_EQ(a.vue().PosLecture > 1, true);
      clique(a.imaFermer);
      EXPECT_FALSE(a.fraVoir.Visible());
      clique(a.imaFin);
      ASSERT_TRUE(a.fraFinTrav.Visible());
      clique(a.lblCmdAutrEx);
    });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

    EXPECT_GE(pages, 2);
    EXPECT_TRUE(platform::endRequested());
    EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
    EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/1234/1/" + classe() + "/bidon/bidon/");
    EXPECT_FALSE(exists("résultats/CM1/LEA.rex"));
    const QStringList fiches = platform::fromCp1252(read("résultats/CM1/LEA.rrp")).split("\r\n");
    ASSERT_GE(fiches.size(), 3);
    const QString dernière = fiches[fiches.size() - 2];
    EXPECT_TRUE(dernière.contains(QString::fromUtf8("2   ZARURORA : Premiers pas£ 17/ 18XXXXXXXX£")));
    EXPECT_TRUE(dernière.contains(QStringLiteral("REPRISE APRES ABANDON")));
    EXPECT_TRUE(fiches[fiches.size() - 3].contains(QStringLiteral("4CETTE REVISION A ETE ARRETEE")));
  }
};

TEST_F(RouteRévisionTest, APupilPlaysTheRevisionWithAStopAndAResumeTwice) {
  visite();
  visite();
  EXPECT_EQ(read("résultats/CM1/LEA.rrp").count("\r\n"), 4);
  const QByteArray stats = read("résultats/CM1/TtesFautes.rev");
  EXPECT_EQ(stats.count("LEA"), 3);   // one slot in each of the three kinds
}

} // namespace
} // namespace revision::test
