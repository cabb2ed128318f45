// The class's choices file "choixprof.otv": read, completed, written back
// byte for byte, and the work-mode line of the start form.
#include "ostrevi_fixture.h"

#include "choixprof.h"
#include "paramname.h"

namespace ostrevi::test {
namespace {

const QByteArray kDéfaut = " 0 \r\n 0 \r\n 0 \r\n 20 \r\n 80 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

struct CasFichier {
  const char* nom;
  const char* fichier;   // nullptr: no file
  const char* titre;     // the start form's work-mode line
  const char* après;     // the file after the start
  int min, pourCent;
};
void PrintTo(const CasFichier& c, std::ostream* os) { *os << c.nom; }

class FichierChoix : public OstreviTest, public ::testing::WithParamInterface<CasFichier> {};

TEST_P(FichierChoix, IsReadCompletedAndShown) {
  const CasFichier& c = GetParam();
  if (c.fichier)
    write("résultats/CM1/choixprof.otv", c.fichier);
  Form1& f = démarre(record());
  EXPECT_EQ(f.lblTitre2.Caption(), QString::fromUtf8(c.titre));
  EXPECT_EQ(read("résultats/CM1/choixprof.otv"), QByteArray(c.après));
  EXPECT_EQ(état().choix.NbPhrasesMin, c.min);
  EXPECT_EQ(état().choix.PourCentRéussite, c.pourCent);
}

const char kExemple[] = " 2 \r\n 6 \r\nLes 3 passés (moyen)\r\n 25 \r\n 90 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
const char kExempleCp1252[] = " 2 \r\n 6 \r\nLes 3 pass\xe9s (moyen)\r\n 25 \r\n 90 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

INSTANTIATE_TEST_SUITE_P(
    , FichierChoix,
    ::testing::Values(
        CasFichier{"absent", nullptr, "Progression normale", kDéfaut.constData(), 20, 80},
        CasFichier{"exemple", kExempleCp1252, "Niveau imposé : Les 3 passés (moyen)", kExempleCp1252, 25, 90},
        // Five lines: what they say stays, the rest is the defaults.
        CasFichier{"cinq_lignes", " 1 \r\n 0 \r\n 0 \r\n 30 \r\n 70 \r\n", "Choix du niveau par l'élève",
                   " 1 \r\n 0 \r\n 0 \r\n 30 \r\n 70 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n", 30, 70},
        // A damaged number: the lines before it stay.
        CasFichier{"nombre_abime", " 1 \r\n 3 \r\n 0 \r\n vingt \r\n 70 \r\n", "Choix du niveau par l'élève",
                   " 1 \r\n 3 \r\n 0 \r\n 20 \r\n 80 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n", 20, 80},
        // Values the game cannot play are played as their defaults; the
        // file, whole, stays as the teacher left it.
        CasFichier{"hors_bornes", " 7 \r\n 40 \r\n 0 \r\n 0 \r\n 101 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n",
                   "Progression normale",
                   " 7 \r\n 40 \r\n 0 \r\n 0 \r\n 101 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n", 20, 80}),
    testing_support::ParamName());

TEST_F(OstreviTest, ARefusedStartRecordWritesNoChoicesFile) {
  démarre(QStringLiteral("vantelo/LEA/1234/0/") + classe() + QStringLiteral("/bidon/bidon/"));
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Cet exercice n'a pas démarré de manière correcte."));
  EXPECT_FALSE(exists("résultats/CM1/choixprof.otv"));
}

TEST(ChoixOstrevi, TheLinesOfASaveInModeTwo) {
  ChoixOstrevi c;
  c.prend({.mode = 2, .moduleImposé = 6, .minPhrases = 25, .pourCent = 90});
  EXPECT_EQ(LignesChoix(c).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), QString::fromUtf8(kExemple));
  // Another mode keeps the name held.
  c.prend({.mode = 0, .moduleImposé = 1, .minPhrases = 25, .pourCent = 90});
  EXPECT_EQ(LignesChoix(c)[2], QString::fromUtf8("Les 3 passés (moyen)"));
  EXPECT_EQ(texteMode(c), QStringLiteral("Progression normale"));
}

} // namespace
} // namespace ostrevi::test
