// The pupil's PHTX item as the game saves it into LEA's file, read back by
// the launcher's results viewer beside another program's section: the 200
// marks, then "§", the series and the points; a text left with 119 words
// kept records 118, so that no mark is ever taken for the "§".
#include "nivatrel_fixture.h"
#include "partie.h"

#include "histoires/phtx.h"
#include "items/histoires.h"
#include "results/visionneur.h"

namespace nivatrel::test {
namespace {

using NivatrelRésultats = NivatrelTest;

TEST_F(NivatrelRésultats, LeVisionneurCompteLesTextesQueLeJeuAEnregistrés) {
  const QString fichier = classe() + QStringLiteral("\\LEA.res");
  histoires::PhTx jeu(histoires::kJeuReconstruction, {QStringLiteral("LEA"), classe(), fichier, QStringLiteral(".")},
                      étapesNivatrel());
  jeu.Load();   // finds the section, or appends a new one
  EXPECT_EQ(jeu.Avancement, QString(200, u'*') + QString::fromUtf8("§00"));
  items::histoires::écritMarque(jeu.Avancement, 2, items::histoires::kTerminé);
  items::histoires::écritMarque(jeu.Avancement, 7, items::histoires::marqueMotsGardés(119));
  items::histoires::écritPartNivatrel(jeu.Avancement, QStringLiteral("3"), 1234);
  jeu.SauveRésult();
  const QByteArray lea = read("résultats/CM1/LEA.res");
  ASSERT_TRUE(lea.startsWith(kAutreSection));
  const QByteArray item = lea.mid(lea.indexOf("PHTX\r\n") + 6);
  EXPECT_EQ(item.indexOf('\xa7'), 200);
  EXPECT_EQ(item.mid(200), "\xa7" "31234\r\n");
  EXPECT_EQ(item.at(6), char(48 + 118));
  EXPECT_EQ(TotalPoints(jeu.Avancement, QStringLiteral("3")), 1234);
  EXPECT_EQ(TotalPoints(jeu.Avancement, QStringLiteral("4")), 0);

  vantelo::resultats::Visionneur viewer;
  viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
  ASSERT_EQ(viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier), vantelo::resultats::Visionneur::Lecture::Lue);
  EXPECT_TRUE(viewer.travail.BlocEx.contains(QStringLiteral("Nivatrel")));
  EXPECT_TRUE(viewer.travail.BlocEx.contains(QString::fromUtf8("Nombre de textes faits :  2 sur  200.")))
      << viewer.travail.BlocEx.toStdString();
}

} // namespace
} // namespace nivatrel::test
