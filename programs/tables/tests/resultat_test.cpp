// The course's section as the launcher's viewer reads it.
#include "tables_fixture.h"
#include "pilotechute.h"

#include "results/decoders/duzaze.h"
#include "results/resultvt2.h"
#include "results/visionneur.h"

#include "common/resultsfile.h"
#include "items/zozodu.h"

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

// The item as the course saves it, read back by the pupil's form of the
// launcher.
QString pupille(const QString& fichier) {
  const QString item = common::ResultsFile(fichier, QStringLiteral("IvrosaZozodu"), items::zozodu::parDéfaut()).find();
  vantelo::RésultVT2 f(QStringList{"Duzaze"});
  f.DonnéesVT2 = item;
  vantelo::resultats::BilanVT2IvrosaZozodu().Bilan(f);
  return f.txtRésVT2.Text();
}

TEST_F(ResultatTest, ThePupilsFormReadsWhatTheCourseSaved) {
  Zozodu& z = cours(A(20) + "tail");
  ASSERT_EQ(read("résultats/CM1/LEA.res"), section("B" + A(19) + "tail"));
  EXPECT_TRUE(pupille(fichierLEA()).contains(QString::fromUtf8("Présentation           à continuer")));
  z.lblEtapes_Click(0);
  for (int k = 0; k < 5; ++k)
    z.imaSuitePréface_Click();
  EXPECT_TRUE(pupille(fichierLEA()).contains(QString::fromUtf8("Présentation           fait")));
  progrès(A(20));
  EXPECT_TRUE(pupille(fichierLEA()).contains(QString::fromUtf8("Tu n'as pas encore travaillé")));
}

// The letters the closing game of stage D and a court game write, read
// back by the pupil's form: stage D done, the court at its fourth game.
TEST_F(ResultatTest, ThePupilsFormReadsTheLettersOfTheFallingNumbers) {
  installePlanche(QStringLiteral("imaIvrosaZozodu.ivr"));
  Zozodu& z = cours("DDDC" + A(4) + "F" + A(11));
  Pilote p{z, {}};
  pendantLesPauses([&] { p.opère(); });
  z.PrépareJeu(QStringLiteral("26-3"));
  z.imaSuiteChuteN_Click();
  z.imaSuiteChuteN_Click();
  z.lblEtapes_Click(8);
  z.lblQuelJeu_Click(2);
  z.imaSuiteChuteN_Click();
  z.imaSuiteChuteN_Click();
  const QString lu = pupille(fichierLEA());
  EXPECT_TRUE(lu.contains(QString::fromUtf8("Les gardes du 5        fait"))) << lu.toStdString();
  EXPECT_TRUE(lu.contains(QString::fromUtf8("Jeu No 4/16"))) << lu.toStdString();
}

} // namespace
} // namespace tables::test
