#pragma once
// The road tests of the players: a revision of the class CM1 written from
// its lines, played from the start form on the two usual screens, each
// part through its player, then out by "Un exercice autre que
// < Révisions >".
#include "revision_fixture.h"
#include "route_eleve.h"

#include "formaudit.h"
#include "paramname.h"

#include "platform/process.h"
#include "platform/screen.h"

#include <functional>

namespace revision::test {

class RouteJoueursTest : public RevisionTest, public testing::WithParamInterface<Écran> {
protected:
  RouteJoueursTest() : RevisionTest(0.05f) {}

  void SetUp() override {
    RevisionTest::SetUp();
    platform::Screen::set(GetParam().largeur, GetParam().hauteur, 15);
  }
  void TearDown() override {
    platform::Screen::reset();
    RevisionTest::TearDown();
  }

  // The revision `nom` of the class, one exercise a line.
  void écritRévision(const QString& nom, const QStringList& lignes) {
    QByteArray révision = QByteArray::number(lignes.size()) + "\r\n";
    for (const QString& l : lignes)
      révision += platform::toCp1252(l) + "\r\n";
    write("résultats/CM1/" + nom + ".rvt", révision);
  }

  static void audite(platform::Form& f) {
    EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << f.Name().toStdString();
  }

  static void partie(testing_support::Pilote& pilote, int n) {
    pilote.quand([n] { return annonce(n); }, [] { testing_support::clique(aiguille()->imaSuite); });
  }

  // One visit: from the start form to the revision `nom`, the parts that
  // `parties` puts on the road, then the way out.
  void visite(const QString& nom, const std::function<void(testing_support::Pilote&)>& parties) {
    état().reset();
    platform::resetEndRequest();
    starts_.started.clear();
    platform::Clipboard::SetText(record());
    Revisio1 départ;
    accueil_ = &départ;
    départ.Show();
    ASSERT_TRUE(départ.isVisible());

    testing_support::Pilote pilote;
    versLaRévision(pilote, départ, nom);
    parties(pilote);
    pilote.quand([] { return aiguille() && aiguille()->fraDeFin.Visible(); }, [] {
      audite(*aiguille());
      testing_support::clique(aiguille()->imaFin);
      ASSERT_TRUE(aiguille()->fraFinTrav.Visible());
      testing_support::clique(aiguille()->lblCmdAutrEx);
    });
    const bool roulé = pilote.roule();
    accueil_ = nullptr;
    ASSERT_TRUE(roulé) << "the road stopped on the way";
    EXPECT_TRUE(platform::endRequested());
    EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  }

  // The start form of the visit under way, for a road that comes back to it.
  Revisio1& accueil() const { return *accueil_; }

private:
  Revisio1* accueil_ = nullptr;
};

} // namespace revision::test
