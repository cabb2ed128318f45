// The pupil's list of results: the lines of one exercise's records, the
// assessment of the last record by band, the game that is never assessed,
// and a record that cannot be read.
#include "daribolt_fixture.h"
#include "paramname.h"
#include "tousresult.h"

#include "items/daribolt.h"

namespace daribolt::test {
namespace {

// The four numbers go in the order exercise, level, plays, right answers. They are all plain ints,
// so the compiler does not notice two of them swapped.
QString enregistrement(int exercice, int niveau, int joués, int réussis) {
  return items::daribolt::code({exercice, niveau, joués, réussis});
}

TEST(TousRésultTexte, ANewItemHasNothingForAnyExercise) {
  for (int x = 0; x < kNbExercices; ++x) {
    const auto r = AffRésultExercice(QStringLiteral("?"), x);
    // Asserted rather than expected, because the next lines dereference the result.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texte, "Tu n'as pas commencé cet exercice.");
    EXPECT_EQ(r->appréciation, "");
  }
}

TEST(TousRésultTexte, ListsTheRecordsOfTheExerciseAndAssessesTheLast) {
  // A record of exercise 0 stands before the last one of exercise 2, so the expected text also
  // shows that another exercise's records are left out.
  const QString item = "?CBAMAJ" + enregistrement(0, 1, 40, 40) + enregistrement(2, 3, 30, 27);
  const auto r = AffRésultExercice(item, 2);
  ASSERT_TRUE(r);
  // The lines keep the order of the records: 9 right of 12 played is 75 %, then 27 of 30 is 90 %.
  EXPECT_EQ(r->texte, " Niveau  2 : Coups réussis :  9 \t Coups joués :  12\t Pourcentage :  75 %.\r\n"
                      " Niveau  3 : Coups réussis :  27 \t Coups joués :  30\t Pourcentage :  90 %.\r\n");
  // Only the last record counts here: 30 plays at 90 %. The earlier one, with 12 plays, would have
  // given the message for fewer than 20 plays, as the next test shows.
  EXPECT_EQ(r->appréciation, "Appréciation sur le dernier exercice fait :\n\n"
                             "C'est bien, mais je suis certain que tu peux encore progresser.");
}

TEST(TousRésultTexte, FewerThanTwentyAnswersAreAssessedAsSuch) {
  const auto r = AffRésultExercice(QStringLiteral("?CBAMAJ"), 2);
  ASSERT_TRUE(r);
  // With 12 plays the number of plays decides before the percentage does, so the 75 % selects no
  // band.
  EXPECT_EQ(r->appréciation,
            "Appréciation sur le dernier exercice fait :\n\nTu as joué moins de 20 fois : exerce-toi plus.");
}

struct CasBande {
  int P;
  const char* message;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasBande. A failing case then shows its percentage.
void PrintTo(const CasBande& c, std::ostream* os) { *os << c.P << " per cent"; }

class Bande : public testing::TestWithParam<CasBande> {};

// The first argument stays at 40, so that the percentage alone selects the message.
TEST_P(Bande, GivesItsMessage) { EXPECT_EQ(appréciation(40, GetParam().P), QString::fromUtf8(GetParam().message)); }

// The values sit on the edges where the message changes: 30 and 31, 90 and 91, 99 and 100. A
// percentage of 101 belongs to no band and gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    TousRésult, Bande,
    testing::Values(CasBande{0, "Tu as eu trop de difficulté. Choisis un niveau plus facile."},
                    CasBande{30, "Tu as eu trop de difficulté. Choisis un niveau plus facile."},
                    CasBande{31, "Tu as eu des difficultés. Exerce-toi encore."},
                    CasBande{50, "Tu as eu des difficultés. Exerce-toi encore."},
                    CasBande{70, "Ce n'est pas mal, mais je suis sûr que tu peux faire mieux."},
                    CasBande{90, "C'est bien, mais je suis certain que tu peux encore progresser."},
                    CasBande{91, "Excellent travail. Essaie de faire un sans faute."},
                    CasBande{99, "Excellent travail. Essaie de faire un sans faute."},
                    CasBande{100, "Parfait. Tu as fait un sans faute. Félicitations."},
                    CasBande{101, ""}),
    testing_support::ParamName());

class TousRésultTest : public DariboltTest {};

TEST_F(TousRésultTest, TheGameIsListedButNotAssessed) {
  module().RésultElève() = "?" + enregistrement(5, 1, 30, 30);
  TousRésult t;
  t.Show();
  EXPECT_EQ(t.lblTousRésult.Caption(), "Clique sur l'exercice dont tu veux voir les résultats.");
  // The count is asserted before an entry is read by its index. The entries stand in the order of
  // the exercise numbers, so index 5 is exercise 5.
  ASSERT_EQ(t.lstTousRésult.ListCount(), 11);
  EXPECT_EQ(t.lstTousRésult.List(5), "Trouver un nombre");
  EXPECT_FALSE(t.txtTousRésult.Visible());
  t.lstTousRésult.setListIndex(5);
  EXPECT_TRUE(t.txtTousRésult.Visible());
  EXPECT_EQ(t.txtTousRésult.Text(), " Niveau  1 : Coups réussis :  30 \t Coups joués :  30\t Pourcentage :  100 %.\r\n");
  // 30 right of 30 would earn the faultless message in an assessed exercise, so the hidden label
  // comes from the exercise and not from the score.
  EXPECT_FALSE(t.lblCommentaires.Visible());
}

TEST_F(TousRésultTest, ARecordThatCannotBeReadStopsTheDisplayOfItsExercise) {
  module().RésultElève() = "?" + enregistrement(0, 1, 40, 40) + "CBAAAA";
  TousRésult t;
  t.Show();
  // Exercise 0 is chosen first so that a text and a visible assessment are on display. The checks
  // after the second choice then show what it changes.
  t.lstTousRésult.setListIndex(0);
  EXPECT_TRUE(t.lblCommentaires.Visible());
  const QString avant = t.txtTousRésult.Text();
  t.lstTousRésult.setListIndex(2);
  // The text of exercise 0 stays in the box, while its assessment is hidden.
  EXPECT_EQ(t.txtTousRésult.Text(), avant);
  EXPECT_FALSE(t.lblCommentaires.Visible());
}

TEST_F(TousRésultTest, TheReturnClosesTheList) {
  TousRésult t;
  t.Show();
  t.picRetour.Click();
  // The form is unloaded but the object lives on until the end of the test, so its state can still
  // be asked.
  EXPECT_FALSE(t.isLoaded());
}

} // namespace
} // namespace daribolt::test
