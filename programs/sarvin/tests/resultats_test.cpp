// The progress items as the launcher's results viewer reads them, with the
// module names of the shipped settings, and the texts of the information
// screens.
#include "infos.h"
#include "resultats.h"
#include "sarvin_fixture.h"

#include "paramname.h"

#include "items/sarvin.h"

namespace sarvin::test {
namespace {

// This fixture has the same name as the form sarvin::Résultats and hides it inside this namespace,
// so tests that need the form must write its qualified name.
class Résultats : public SarvinTest {};

TEST_F(Résultats, TheViewerNamesTheShippedModulesOfBothSeries) {
  Sarvin1& s = démarre(recordDuLanceur());
  // The click comes first because it prepares the pupil's item; the test then replaces the
  // progress string and SauveRésult writes it to the file.
  s.picVersTravail_Click();
  // The first letter is the automatic mode, counted across modules: J is the tenth problem, SOUS2.
  // Ten letters follow, one per module, so the C in seventh place gives PROP3. The final digit is
  // the reset stamp.
  module().ChaîneRésult() = QStringLiteral("JAAAAAACAAA0");
  // Appends a finished problem to the string: number 9 is SOUS1, done in 12 moves where 8 were
  // possible. Without it the last expected line could not appear, hence the ASSERT.
  ASSERT_TRUE(items::sarvin::ajouteChoix(module().ChaîneRésult(), {9, 12, 8}));
  s.SauveRésult();
  const QString fichier = module().départ.resultsPath;
  QString bloc = blocDuVisionneur(fichier);
  for (const char* attendu : {"SARVIN    -", "MODE  AUTOMATIQUE : SOUS2", "Proportions         : PROP3",
                              "Échelles            : ECHE1", "SOUS1 : en  12 coups pour  8 coups possibles."})
    EXPECT_TRUE(bloc.contains(QString::fromUtf8(attendu))) << attendu << "\n" << bloc.toStdString();

  // The series must change before the second click, since it selects the item: SARVIN for 0,
  // SARVIN2 for 1. The D in the tenth module's place then reads as POUR4.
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

// Only both ends of each text are compared, so wording in the middle can change without touching
// these cases. The settings are loaded because text 1 lists their module names.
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

// Names of up to nine letters, such as Additions, are followed by two tabs and longer ones, such
// as Périmètres, by one, which brings the codes into the same column.
TEST_F(Résultats, TheModuleLinesLineUpTheirCodes) {
  Réglages r;
  LitSystèmeSrn(r);
  const QString t = texteInfos(1, r);
  EXPECT_TRUE(t.contains(QStringLiteral("  Liste des modules :\r\n\r\n\tAdditions\t\tADDI\r\n\tSoustractions\tSOUS\r\n")));
  EXPECT_TRUE(t.contains(QString::fromUtf8("\tPérimètres\tPERI\r\n\tAires\t\tAIRE\r\n")));
  EXPECT_TRUE(t.contains(QString::fromUtf8("\tÉchelles\t\tECHE\r\n\tFractions\t\tFRAC\r\n\tPourcentages\tPOUR\r\n\r\n")));
  // The texts are numbered 1 to 5; the next number gives an empty string, not an error.
  EXPECT_TRUE(texteInfos(6, r).isEmpty());
}

} // namespace
} // namespace sarvin::test

namespace sarvin::test {
namespace {

class PageRésultats : public SarvinTest {
protected:
  // LEA on ADDI3 in the automatic mode, the problem done in `coups` moves.
  void finit(int coups) {
    Sarvin1& s = démarre(recordDuLanceur());
    s.picVersTravail_Click();
    // C means that the third problem is the current one, which agrees with the ADDI3 and rank 3
    // set below. These must stay in step if another problem is used.
    module().ChaîneRésult() = QStringLiteral("CAAAAAAAAAA0");
    s.SauveRésult();
    module().CodePb = QStringLiteral("ADDI3");
    module().RangPb = 3;
    // An ASSERT in a helper leaves only the helper: if loading fails, the calling test is marked
    // failed but still runs on.
    ASSERT_TRUE(ChargeÉnoncé(module().CodePb));
    module().CoupsJoués = int16_t(coups);
  }
};

TEST_F(PageRésultats, UnEnregistrementManquéLeDitEtGardeLeProgrès) {
  finit(0);
  // The necessary number of moves is known only once finit has loaded the problem, so the count is
  // corrected afterwards.
  module().CoupsJoués = module().problème.CoupsPb[0];
  // Replaces the file after finit has saved the item, leaving a valid file without the key that
  // the page has to update.
  QFile::remove(path("CM1/LEA.res"));
  write("CM1/LEA.res", kAutreSection);  // the item's key is gone
  sarvin::Résultats page;
  page.Show();
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8(
                         "Tes résultats n'ont pas pu être enregistrés. Préviens ton enseignant(e).")});
  // The advance from C to D is made in memory even though the save fails, and the file keeps its
  // bytes.
  EXPECT_EQ(module().ChaîneRésult(), QStringLiteral("DAAAAAAAAAA0"));
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection);
}

// With PbArrêté set, showing the page neither displays results nor advances the letter: the pupil
// stays on C and meets the same problem again.
TEST_F(PageRésultats, UnProblèmeArrêtéNeMontreQueLesTroisChoix) {
  finit(3);
  module().PbArrêté = 1;
  sarvin::Résultats page;
  page.Show();
  EXPECT_FALSE(page.lblAffRésult.Visible());
  EXPECT_FALSE(page.lbltousrésult.Visible());
  EXPECT_TRUE(page.FraFinTrav.Visible());
  EXPECT_EQ(module().ChaîneRésult(), QStringLiteral("CAAAAAAAAAA0"));
}

} // namespace
} // namespace sarvin::test
