// The French of the measures and time exercises: the forms' own texts, the
// explanations of the time units, the messages of the durations.
#include "convetop.h"
#include "durees.h"
#include "exercice_fixture.h"
#include "messagesconvop.h"
#include "opuntemps.h"
#include "spelling.h"
#include "teba8.h"
#include "untemps.h"

namespace daribolt::test {
namespace {

// Collects the texts of the measures and time exercises, then checks the whole list at once
// against the French dictionary. Functions that build a message are called over ranges of codes,
// so that rarely met messages are read too, while fixed texts are taken from the captions of shown
// forms. Without the dictionary the test is skipped.
class TextesMesuresTest : public DariboltTest {};

TEST_F(TextesMesuresTest, TheMeasuresAndTimeExercisesWriteGoodFrench) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell fr_FR is not installed";
  démarre(record());
  modals();
  QStringList textes{explicationConversions(), modeEmploiTemps(), aideEmprunt()};
  for (int16_t g = 0; g < kNbGenres; ++g)
    textes << texteGenre(g);
  // Two items are needed because the question functions come in an A and a B series, each with its
  // own follow-up and error texts.
  const ItemTemps a = itemTemps(3, 2, 40), b = itemTemps(15, 3, 10);
  textes << questionA(a) << questionB(b) << questionB(itemTemps(18, 1, 5)) << suiteB(b) << effetB(b)
         << premièreErreur(a, "1") << deuxièmeErreurA(a, "1") << troisièmeErreurA(a, "1")
         << deuxièmeErreurB1(b, "1") << premièreErreurB2(b) << deuxièmeErreurB2(b);
  OpérationDurée op;
  // Crosses the message codes 2 to 11 with the columns from seconds to hours, since the text may
  // depend on both.
  for (int16_t type = 2; type <= 11; ++type)
    for (int16_t colonne = kSecondes; colonne <= kHeures; ++colonne)
      textes << messageDurée(type, op, colonne, "1", "2").texte;
  textes << réponseAprèsErreurs(op) << réponseJuste("1", false, "2", "3");
  for (int16_t n = 1; n <= 20; ++n)
    textes << messageConvOp(n, "m", "cm").titre << messageConvOp(n, "m", "cm").texte;
  textes << explicationConvOp();
  // Starts at -1 so that the help given when no numbered line applies is checked as well.
  for (int i = -1; i < 8; ++i)
    textes << aideConvOp(i);
  for (const char* tapé : {"5", "0,05", "29,4", "2,94"})
    textes << diagnosticConvOp(QString::fromLatin1(tapé), ",5");
  Teba8 t8;
  t8.Show();
  UnTemps ut;
  ut.Show();
  OpUnTemps ot;
  ot.Show();
  ConvEtOp ce;
  ce.Show();
  ce.picSuite_Click();
  textes << ce.lblChoixTrav.Caption() << ce.fraTrav.Caption();
  // Each turn reads two help labels, i and i + 4, so four turns cover the labels 0 to 7.
  for (int i = 0; i < 4; ++i)
    textes << ce.optChoixNiveau(i).Caption() << ce.optChoixU(i).Caption() << ce.lblCmAide(i).Caption()
           << ce.lblCmAide(i + 4).Caption();
  textes << t8.fraConv.Caption() << t8.lblCmdSuite.Caption() << ut.sablier.lblBorneHaut.Caption()
         << ot.lblChoixTrav.Caption() << ot.lblAffVides.Caption() << ot.FraTrav.Caption();
  // The list names spellings to accept, such as capitals without accent and unit symbols.
  // Comparing with an empty list makes a failure print the faulty words.
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, {"Daribolt", "Ecris", "Ecris-la", "Ecrire", "ENTREE", "OPERATION", "mn", "dam",
                                                          "dag", "dal", "hl", "dl", "cl", "ml", "hm", "dm"}),
            QStringList{});
}

} // namespace
} // namespace daribolt::test
