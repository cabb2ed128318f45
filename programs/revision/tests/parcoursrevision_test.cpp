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
#include "route_joueurs.h"
#include "routines.h"

#include "platform/textcodec.h"

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

const QString kRévision = QStringLiteral("Premiers pas");

class RouteRévisionTest : public RouteJoueursTest {
protected:
  void SetUp() override {
    RouteJoueursTest::SetUp();
    QFile::copy(QStringLiteral(SUITE_DIR "/résultats/CM1/") + kRévision + QStringLiteral(".rvt"),
                path("résultats/CM1/" + kRévision + ".rvt"));
    // Its lines, to know the answers; each run loads it again.
    élève();
    état().RévEnCours = kRévision;
    ChargeRévision();
    lignes_ = état().Parties;
  }

  // The steps that play part `partie` from its announcement to the next one.
  void joueLaPartie(Pilote& pilote, int partie, bool uneErreur = false) {
    pilote.quand([partie] { return annonce(partie); }, [] {
      audite(*aiguille());
      clique(aiguille()->imaSuite);
    });
    const QString ligne = lignes_.value(partie);
    switch (TypeDeLigne(ligne)) {
    case 1:
      pilote.quandMontrée("OrdrAlph", [ligne, uneErreur](platform::Form& f) {
        auto& j = dynamic_cast<OrdrAlph&>(f);
        audite(j);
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
        audite(j);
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
        audite(j);
        for (const int16_t r : LigneExercice3::lis(ligne).rangs)
          clique(j.lblMot(r));
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
      });
    }
  }

  // Part 1 with a wrong click, part 2 begun then stopped, back on the start
  // form the run resumes at part 2 and plays every part; at the end she
  // reads her sheet page by page.
  void parties(Pilote& pilote) {
    joueLaPartie(pilote, 1, true);
    pilote.quand([] { return annonce(2); }, [] { clique(aiguille()->imaSuite); });
    pilote.quandMontrée("GroupMot", [this](platform::Form& f) {
      boxes().answer(platform::vbYes);
      clique(dynamic_cast<GroupMot&>(f).imaStop);
    });
    pilote.quand([] { return aiguille() && aiguille()->fraFinTrav.Visible(); }, [this] {
      EXPECT_EQ(read("résultats/CM1/LEA.rex"), "encoursPremiers pas/ 2\r\n");
      audite(*aiguille());
      clique(aiguille()->lblCmdAutrTxt);
    });
    pilote.quand([] { return !formeMontrée("Aiguille"); }, [this] {
      boxes().answer(platform::vbYes);
      clique(accueil().lblCmdVersTravail);
    });
    for (int p = 2; p <= 6; ++p)
      joueLaPartie(pilote, p);
    pilote.quand([] { return aiguille() && aiguille()->fraDeFin.Visible(); }, [] {
      EXPECT_FALSE(aiguille()->fraSuite.Visible());
      clique(aiguille()->ImaVoirRés);
    });
    pilote.quand([] { return aiguille()->fraVoir.Visible(); }, [this] {
      Aiguille& a = *aiguille();
      EXPECT_EQ(testing_support::auditForm(a, {{"imaFin", "under the open sheet"},
                                               {QString::fromUtf8("ImaVoirRés"), "under the open sheet"}}),
                testing_support::AuditFindings{});
      pages_ = 1;
      while (a.cmdSuiteDoc.Visible() && pages_ < 20) {
        clique(a.imaFinDoc);
        ++pages_;
      }
      clique(a.ImaDébDoc);
      EXPECT_GT(a.vue().PosLecture, 1);
      clique(a.imaFermer);
      EXPECT_FALSE(a.fraVoir.Visible());
    });
  }

  // What a visit leaves: her sheet with the stop and the resume, no work
  // under way, the launcher told she is back.
  void vérifieLaVisite() {
    EXPECT_GE(pages_, 2);
    EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/1234/1/" + classe() + "/bidon/bidon/");
    EXPECT_FALSE(exists("résultats/CM1/LEA.rex"));
    const QStringList fiches = platform::fromCp1252(read("résultats/CM1/LEA.rrp")).split("\r\n");
    ASSERT_GE(fiches.size(), 3);
    const QString dernière = fiches[fiches.size() - 2];
    EXPECT_TRUE(dernière.contains(QString::fromUtf8("2   ZARURORA : Premiers pas£ 17/ 18XXXXXXXX£")));
    EXPECT_TRUE(dernière.contains(QStringLiteral("REPRISE APRES ABANDON")));
    EXPECT_TRUE(fiches[fiches.size() - 3].contains(QStringLiteral("4CETTE REVISION A ETE ARRETEE")));
  }

  QStringList lignes_;
  int pages_ = 0;
};

TEST_P(RouteRévisionTest, APupilPlaysTheRevisionWithAStopAndAResumeTwice) {
  for (int fois = 0; fois < 2; ++fois) {
    visite(kRévision, [this](Pilote& pilote) { parties(pilote); });
    vérifieLaVisite();
  }
  EXPECT_EQ(read("résultats/CM1/LEA.rrp").count("\r\n"), 4);
  const QByteArray stats = read("résultats/CM1/TtesFautes.rev");
  EXPECT_EQ(stats.count("LEA"), 3);   // one slot in each of the three kinds
}

INSTANTIATE_TEST_SUITE_P(Écrans, RouteRévisionTest, écransUsuels(), testing_support::ParamName());

} // namespace
} // namespace revision::test
