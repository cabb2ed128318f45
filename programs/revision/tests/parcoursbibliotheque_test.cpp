// LEA plays the library's CM1 French revision, as the demonstration class
// holds it, on the real event loop with real modal loops and real clicks,
// twice in one run as a class does all day: she chooses it, answers every
// part right, goes on from each end caption, reads her sheet and leaves by
// "Un exercice autre que < Révisions >".
#include "reponses_attendues.h"
#include "route_joueurs.h"
#include "routines.h"

#include <QDir>

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::Pilote;

const QString kFrançaisCM1 = QString::fromUtf8("Français CM1");

class RouteBibliothequeTest : public RouteJoueursTest {
protected:
  void SetUp() override {
    RouteJoueursTest::SetUp();
    const QString classe = QString::fromUtf8(SUITE_DIR "/résultats/CM1/");
    QStringList fichiers{kFrançaisCM1 + QStringLiteral(".rvt")};
    fichiers += QDir(classe).entryList({QStringLiteral("*.rtx")}, QDir::Files);
    for (const QString& f : fichiers)
      ASSERT_TRUE(QFile::copy(classe + f, path(QString::fromUtf8("résultats/CM1/") + f)));
  }

  // The steps that play part `partie` from its announcement to the next one.
  static void partie(Pilote& pilote, int partie, const QString& ligne) {
    pilote.quand([partie] { return annonce(partie); }, [] { clique(aiguille()->imaSuite); });
    pilote.quand([] { return joueurMontré() != nullptr; }, [ligne] {
                   Joueur& j = *joueurMontré();
                   ASSERT_TRUE(j.isLoaded());
                   EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{}) << j.Name().toStdString();
                   répondJuste(j, ligne);
                   ASSERT_TRUE(j.Fini()) << ligne.toStdString();
                   EXPECT_EQ(état().FautesExo, 0);
                   clique(j.lblConsigne);
                 });
  }

  static Joueur* joueurMontré() {
    for (const char* nom : {"NaturMot", "Termine", "RépQCM", "OrthUsag", "Remplacer", "Associer", "Sélectionner",
                            "QTexte", "OrdrAlph", "GroupMot"})
      if (auto* j = dynamic_cast<Joueur*>(testing_support::formeMontrée(QString::fromUtf8(nom))))
        return j;
    return nullptr;
  }

  void visite() {
    état().reset();
    élève();
    état().RévEnCours = kFrançaisCM1;
    ChargeRévision();   // to know the answers; the run loads it again
    const QStringList lignes = état().Parties;
    état().reset();
    platform::resetEndRequest();
    platform::Clipboard::SetText(record());

    Revisio1 accueil;
    accueil.Show();
    ASSERT_TRUE(accueil.isVisible());

    Pilote pilote;
    versLaRévision(pilote, accueil, kFrançaisCM1);
    for (int p = 1; p < lignes.size(); ++p)
      partie(pilote, p, lignes[p]);
    pilote.quand([] { return aiguille() && aiguille()->fraDeFin.Visible(); }, [] {
      EXPECT_EQ(testing_support::auditForm(*aiguille()), testing_support::AuditFindings{});
      EXPECT_EQ(état().BonnesRépRév, état().NbRépRév);
      clique(aiguille()->ImaVoirRés);
    });
    pilote.quand([] { return aiguille()->fraVoir.Visible(); }, [] {
      Aiguille& a = *aiguille();
      clique(a.imaFermer);
      clique(a.imaFin);
      ASSERT_TRUE(a.fraFinTrav.Visible());
      clique(a.lblCmdAutrEx);
    });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
    EXPECT_TRUE(platform::endRequested());
    const QStringList fiches = platform::fromCp1252(read("résultats/CM1/LEA.rrp")).split("\r\n");
    ASSERT_GE(fiches.size(), 2);
    EXPECT_TRUE(fiches[fiches.size() - 2].contains(QString::fromUtf8("2  ZARURORA : Français CM1£ 26/ 26")))
        << fiches[fiches.size() - 2].toStdString();
  }
};

TEST_P(RouteBibliothequeTest, LeaPlaysTheCm1FrenchRevisionToTheEndTwice) {
  visite();
  visite();
}

INSTANTIATE_TEST_SUITE_P(Écrans, RouteBibliothequeTest,
                         écransUsuels(),
                         testing_support::ParamName());

} // namespace
} // namespace revision::test
