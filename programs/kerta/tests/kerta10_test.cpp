// The sense-questions exercise: the answers offered by level, the right
// one among them, a wrong answer then the right one, and the sentence
// shown again as a help.
#include "eleve.h"
#include "kerta_fixture.h"

namespace kerta::test {
namespace {

// The table follows 2 + level / 2 in whole numbers: level 5 gives 4 answers and level 9 gives 6,
// as many as a question has.
TEST(Kerta10Réponses, FromTwoToSixByLevel) {
  const int attendu[] = {2, 3, 3, 4, 4, 5, 5, 6, 6};
  for (int16_t niveau = 1; niveau <= 9; ++niveau)
    EXPECT_EQ(nbRéponses(niveau), attendu[niveau - 1]) << niveau;
}

class Kerta10Test : public ExerciceTest {};

TEST_F(Kerta10Test, TheRightAnswerIsAmongDistinctWrongOnesAndTheSentenceComesBackAsAHelp) {
  for (QChar lettre : {u'B', u'D', u'J'}) {
    Kerta10& k = ouvre<Kerta10>(8, QStringLiteral("SENS"), lettre);
    const Module& m = module();
    k.picSuite.Click();
    EXPECT_EQ(k.lblAffPh.Caption(), QStringLiteral("\n    Le soleil brille."));
    EXPECT_EQ(k.lblScore.Caption().right(8), QStringLiteral("Aides  0"));
    // Only the button shows the question.
    k.lblCmdVoirQ.Click ? k.lblCmdVoirQ.Click() : void();
    EXPECT_TRUE(k.lblAffPh.Visible());
    k.imaBouton_Click();
    EXPECT_FALSE(k.lblAffPh.Visible());
    EXPECT_EQ(k.lblAffQu.Caption(), QStringLiteral("\nQue fait le soleil ?"));
    // Computed from the level in force, so the same checks serve all three letters.
    const int n = nbRéponses(m.Niveau);
    ASSERT_EQ(k.lstRép.ListCount(), n);
    // A set drops duplicates, so a size of n proves that the answers differ.
    QSet<QString> réponses;
    for (int i = 0; i < n; ++i)
      réponses << k.lstRép.List(i);
    EXPECT_EQ(réponses.size(), n);
    EXPECT_EQ(k.lstRép.List(k.NoBonneRép), QStringLiteral("Il brille."));
    k.picRevoirPh_Click();
    k.picRevoirPh_Click();
    EXPECT_EQ(m.NbAides, 2);
    EXPECT_TRUE(k.lblAffPh.Visible());
    // The next index, wrapping from n - 1 to 0, is a wrong answer because n is at least 2. Both
    // clicks count as moves, one as a success.
    k.lstRép.setListIndex((k.NoBonneRép + 1) % n);
    k.lstRép.setListIndex(k.NoBonneRép);
    EXPECT_EQ(m.CoupsJoués, 2);
    EXPECT_EQ(m.CoupsRéussis, 1);
    EXPECT_EQ(k.fraBox.Caption(), QStringLiteral("Réponse exacte"));
    k.lblCmdBoxOui_Click();
    EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Exercice terminé"));
    EXPECT_EQ(k.lblBox.Caption(), QString::fromUtf8("\n\nJe n'ai plus de phrases à te présenter."));
    EXPECT_EQ(m.FinTravail, 3);
    // The form is released before the next round opens another; k must not be used after this.
    forme_.reset();
  }
}

} // namespace
} // namespace kerta::test
