// The French of the number-sense exercises' texts: rules, examples,
// instructions, diagnoses, comments of the explanation, the forms' own.
#include "exercice_fixture.h"
#include "jetons.h"
#include "multdiv.h"
#include "spelling.h"
#include "teba3.h"
#include "teba4.h"
#include "teba6.h"
#include "teba7.h"
#include "unites.h"

namespace daribolt::test {
namespace {

// Gathers the texts of the number-sense exercises in one list and passes it to a French spelling
// checker. Some come from calls to the text functions with sample values, the others from the
// captions of forms that have been shown. The test is skipped when the dictionary is not
// installed.
class TextesExercicesTest : public DariboltTest {};

TEST_F(TextesExercicesTest, TheExercisesWriteGoodFrench) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell fr_FR is not installed";
  démarre(record());
  modals();
  QStringList textes{texteRègle(true), texteRègle(false), consigneÉtape1("305")};
  for (int16_t n = 1; n <= 5; ++n)
    textes << exempleAide(n);
  // Each entry holds a number, an operation code and a pupil's wrong answer. The last argument is
  // 5 for codes 5 to 7 and from 13 up, otherwise 2.
  for (const auto& [nombre, op, réponse] : std::vector<std::tuple<double, int, double>>{
           {446, 1, 436}, {446, 1, 546}, {446, 1, 457}, {4598, 12, 4599}, {3.42, 14, 3.43}, {2.5, 7, 2.5}})
    textes << AnalyseErreur(réponse, question(nombre, int16_t(op)), op >= 5 && op <= 7 || op >= 13 ? 5 : 2);
  for (const char* fixe : {"0000,050", "5000,000", "0004,000"}) {
    const OpérationMultDiv op = opération(QString::fromLatin1(fixe), QString::fromLatin1(fixe) == "0000,050" ? 14 : 4,
                                          int16_t(QString::fromLatin1(fixe) == "0000,050" ? 2 : 4));
    // One object serves all twelve calls because it remembers the step it has reached; a new one
    // each time would give only the first comment.
    Explication e;
    for (int i = 0; i < 12; ++i) {
      e.ExpliqueEtape(op);
      textes << e.légende << e.commentaire;
    }
  }
  textes << vérifie(Jetons{5, 0, 3}, 1, "305", 295, " Enlève 1 dizaine à").consigne;
  Teba3 t3;
  t3.Show();
  Teba6 t6;
  t6.Show();
  Teba7 t7;
  t7.Show();
  textes << t3.lblChoixOp.Caption() << t6.lblChoixOp.Caption() << t7.lblExplic.Caption() << t3.Caption()
         << t6.Caption() << t7.Caption();
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, {"Daribolt", "Ecris", "Ecrire", "Etape", "2ème", "3ème"}),
            QStringList{});
}

} // namespace
} // namespace daribolt::test
