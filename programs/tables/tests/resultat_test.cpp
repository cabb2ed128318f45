// The course's section as the launcher's viewer reads it.
#include "tables_fixture.h"

#include "results/visionneur.h"

namespace tables::test {
namespace {

using ResultatTest = TablesTest;

TEST_F(ResultatTest, TheTeachersViewerReadsTheStageReached) {
  Zozodu& z = cours("DDD" + A(17));
  z.lblEtapes_Click(0);   // letter 2 back to "B", saved
  const QString fichier = fichierLEA();
  vantelo::resultats::Visionneur viewer;
  viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
  ASSERT_EQ(viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier), vantelo::resultats::Visionneur::Lecture::Lue);
  EXPECT_TRUE(viewer.travail.BlocEx.contains(QString::fromUtf8("Dernière étape atteinte : No  4 sur 20.")))
      << viewer.travail.BlocEx.toStdString();
}

} // namespace
} // namespace tables::test
