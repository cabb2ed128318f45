// The progress items as the launcher's results viewer reads them, with the
// module names of the shipped settings, and the texts of the information
// screens.
#include "infos.h"
#include "sarvin_fixture.h"

#include "paramname.h"

#include "results/visionneur.h"

#include "items/sarvin.h"

namespace sarvin::test {
namespace {

class Résultats : public SarvinTest {};

// The block the viewer shows for the pupil's last section.
QString blocDuVisionneur(const QString& fichier) {
  vantelo::resultats::Visionneur viewer;
  viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
  if (viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier) != vantelo::resultats::Visionneur::Lecture::Lue)
    return QStringLiteral("<illisible>");
  return viewer.travail.BlocEx;
}

TEST_F(Résultats, TheViewerNamesTheShippedModulesOfBothSeries) {
  Sarvin1& s = démarre(recordDuLanceur());
  s.picVersTravail_Click();
  module().ChaîneRésult() = QStringLiteral("JAAAAAACAAA0");
  ASSERT_TRUE(items::sarvin::ajouteChoix(module().ChaîneRésult(), {9, 12, 8}));
  s.SauveRésult();
  const QString fichier = module().départ.resultsPath;
  QString bloc = blocDuVisionneur(fichier);
  for (const char* attendu : {"SARVIN    -", "MODE  AUTOMATIQUE : SOUS2", "Proportions         : PROP3",
                              "Échelles            : ECHE1", "SOUS1 : en  12 coups pour  8 coups possibles."})
    EXPECT_TRUE(bloc.contains(QString::fromUtf8(attendu))) << attendu << "\n" << bloc.toStdString();

  module().réglages.Série = 1;
  s.picVersTravail_Click();
  module().ChaîneRésult() = QStringLiteral("BAAAAAAAAAD0");
  s.SauveRésult();
  bloc = blocDuVisionneur(fichier);
  for (const char* attendu : {"SARVIN2    -", "MODE  AUTOMATIQUE : ADDI2", "Pourcentages        : POUR4"})
    EXPECT_TRUE(bloc.contains(QString::fromUtf8(attendu))) << attendu << "\n" << bloc.toStdString();
}

struct CasInfos {
  int16_t numéro;
  const char* début;
  const char* fin;
  friend void PrintTo(const CasInfos& c, std::ostream* os) { *os << "text " << c.numéro; }
};

class TexteInfos : public Résultats, public testing::WithParamInterface<CasInfos> {};

TEST_P(TexteInfos, BeginsAndEndsAsWritten) {
  Réglages r;
  LitSystèmeSrn(r);
  const QString t = texteInfos(GetParam().numéro, r);
  EXPECT_TRUE(t.startsWith(QString::fromUtf8(GetParam().début))) << t.toStdString();
  EXPECT_TRUE(t.endsWith(QString::fromUtf8(GetParam().fin))) << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TexteInfos,
    testing::Values(
        CasInfos{1, "  LES  ENONCES :\r\n\r\n  Ce logiciel propose 80 énoncés groupés en modules de 8.\r\n\r\n",
                 "\r\n  NOUVEAU : 40 nouveaux énoncés sont utilisables : ils doublent les 40 premiers problèmes."},
        CasInfos{2, "  LES  3  MODES  DE  TRAVAIL :\r\n\r\n MODE 1 ( AUTOMATIQUE) :\r\n",
                 "d'en changer.\r\n   Les résultats sont enregistrés, consultables mais non effaçables."},
        CasInfos{3, "  TRAVAIL  DES  ELEVES :\r\n\r\n", "                  - un tableau de conversion.\r\n"},
        CasInfos{4, "  ECRITURES  DES  OPERATIONS :\r\n", "                 (ax2) + (bx2)\r\n"},
        CasInfos{5, "  IMPRESSION  DES  ENONCES :\r\n",
                 "vous pouvez donc le modifier à votre guise.\r\n\r\n"}),
    testing_support::ParamName());

TEST_F(Résultats, TheModuleLinesLineUpTheirCodes) {
  Réglages r;
  LitSystèmeSrn(r);
  const QString t = texteInfos(1, r);
  EXPECT_TRUE(t.contains(QStringLiteral("  Liste des modules :\r\n\r\n\tAdditions\t\tADDI\r\n\tSoustractions\tSOUS\r\n")));
  EXPECT_TRUE(t.contains(QString::fromUtf8("\tPérimètres\tPERI\r\n\tAires\t\tAIRE\r\n")));
  EXPECT_TRUE(t.contains(QString::fromUtf8("\tÉchelles\t\tECHE\r\n\tFractions\t\tFRAC\r\n\tPourcentages\tPOUR\r\n\r\n")));
  EXPECT_TRUE(texteInfos(6, r).isEmpty());
}

} // namespace
} // namespace sarvin::test
