// The crossing's progress as the game saves it into LEA's file, read back by
// the launcher's results viewer, beside another program's section.
#include "zovurazer_fixture.h"

#include "histoires/phtx.h"
#include "items/histoires.h"
#include "results/visionneur.h"

namespace zovurazer::test {
namespace {

using ZovurazerRésultats = ZovurazerTest;

TEST_F(ZovurazerRésultats, TheViewerCountsTheTextsTheGameSaved) {
  const QString fichier = classe() + QStringLiteral("\\LEA.res");
  histoires::PhTx jeu(histoires::kJeuTraversée, {QStringLiteral("LEA"), classe(), fichier, QStringLiteral(".")});
  jeu.Load();   // finds the section, or appends a new one
  EXPECT_EQ(jeu.Avancement, items::histoires::nouveau());
  items::histoires::écritMarque(jeu.Avancement, 2, items::histoires::kTerminé);
  items::histoires::écritMarque(jeu.Avancement, 7, items::histoires::kTerminé);
  jeu.SauveRésult();
  EXPECT_TRUE(read("résultats/CM1/LEA.res").startsWith(kAutreSection));

  vantelo::resultats::Visionneur viewer;
  viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
  ASSERT_EQ(viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier), vantelo::resultats::Visionneur::Lecture::Lue);
  EXPECT_TRUE(viewer.travail.BlocEx.contains(QString::fromUtf8(" La Zovurazer")));
  EXPECT_TRUE(viewer.travail.BlocEx.contains(QString::fromUtf8("Nombre de textes faits :  2 sur  200.")))
      << viewer.travail.BlocEx.toStdString() << "\n" << read("résultats/CM1/LEA.res").constData();
}

} // namespace
} // namespace zovurazer::test
