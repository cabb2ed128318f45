// The screen queue on real modal loops: a screen that closes itself and
// names the next one leaves no loop behind, however many times it is done.
#include "common/ecrans.h"

#include "platform/form.h"
#include "platform/process.h"

#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Écrans : public testing::Test {
protected:
  void SetUp() override { platform::resetEndRequest(); }
  void TearDown() override {
    common::oublieÉcranNommé();
    platform::resetEndRequest();
  }
};

// Two screens that hand over to each other from their own event handler
// until `tours` visits are done, noting the loop depth at each visit.
struct VaEtVient {
  platform::Form a{"A"};
  platform::Form b{"B"};
  int tours = 0;
  std::vector<int> profondeurs;
  QStringList vus;

  void montre(platform::Form& écran, platform::Form& suivant) {
    QTimer::singleShot(0, &écran, [this, &écran, &suivant] {
      vus << écran.Name();
      profondeurs.push_back(QThread::currentThread()->loopLevel());
      écran.Unload();
      if (++tours < 100)
        common::ensuite([this, &suivant, &écran] { montre(suivant, écran); });
    });
    écran.ShowModal();
  }
};

TEST_F(Écrans, HundredsOfVisitsKeepTheSameLoopDepth) {
  VaEtVient route;
  common::ensuite([&route] { route.montre(route.a, route.b); });
  common::enchaîne();
  ASSERT_EQ(route.profondeurs.size(), 100u);
  EXPECT_EQ(route.profondeurs.front(), route.profondeurs.back());
  EXPECT_EQ(route.vus.mid(0, 3), (QStringList{"A", "B", "A"}));
  EXPECT_FALSE(common::écranNommé());
}

TEST_F(Écrans, TheLastScreenNamedIsTheOneThatOpens) {
  QStringList ouverts;
  common::ensuite([&] { ouverts << "premier"; });
  common::ensuite([&] { ouverts << "second"; });
  common::enchaîne();
  EXPECT_EQ(ouverts, QStringList{"second"});
}

TEST_F(Écrans, NoScreenOpensOnceTheProgramEnds) {
  QStringList ouverts;
  common::ensuite([&] {
    ouverts << "premier";
    platform::EndProgram();
    common::ensuite([&] { ouverts << "second"; });
  });
  common::enchaîne();
  EXPECT_EQ(ouverts, QStringList{"premier"});
}

} // namespace

namespace {

TEST_F(Écrans, AWaitingScreensSwitchNamesTheScreenOfItsCode) {
  QStringList ouverts;
  const common::ÉcransParCode écrans{{1, [&] { ouverts << "choix"; }}, {10, [&] { ouverts << "résultats"; }}};
  EXPECT_TRUE(common::ensuiteÉcranDuCode(écrans, 10));
  common::enchaîne();
  EXPECT_EQ(ouverts, QStringList{"résultats"});
  EXPECT_FALSE(common::ensuiteÉcranDuCode(écrans, 4));
  EXPECT_FALSE(common::écranNommé());
}

} // namespace
