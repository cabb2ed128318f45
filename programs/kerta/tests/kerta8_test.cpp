// The mixed-words exercise: which words are mixed, the extra word of the
// bank, a word of digits, and settling the red word by a click or from the
// list.
#include "eleve.h"
#include "kerta_fixture.h"
#include "phrases.h"

namespace kerta::test {
namespace {

TEST(Kerta8Mélange, TheLongestSmallWordsAreMixedTheEarlierFirstAndNeverTheFirstNorTheLongOnes) {
  const PhraseCourante p =
      coupée(QString::fromUtf8("Maintenant le gentil chien extraordinairement calme dort sur Paris."));
  const Mélange m = mélangeMots(p, 1, {});
  // "Maintenant" begins with a capital; "extraordinairement" has 18 letters.
  EXPECT_EQ(m.choisis, (QStringList{"gentil", "chien", "calme"}));
  EXPECT_FALSE(m.avecIntrus);
  QStringList trié = m.mêlés;
  trié.sort();
  QStringList attendu = m.choisis;
  attendu.sort();
  EXPECT_EQ(trié, attendu);
  EXPECT_EQ(m.mots.back(), QStringLiteral("Paris"));
}

TEST(Kerta8Mélange, TheExtraWordAtEvenLevelsAndNineWithoutItsSignAndNoneWithoutABank) {
  const PhraseCourante p = coupée(QStringLiteral("Le petit chat noir dort sur le grand lit rouge."));
  for (int16_t niveau = 1; niveau <= 9; ++niveau) {
    const Mélange m = mélangeMots(p, niveau, {"carotte,"});
    const bool extra = niveau % 2 == 0 || niveau == 9;
    EXPECT_EQ(m.avecIntrus, extra) << niveau;
    EXPECT_EQ(m.choisis.contains("carotte"), extra) << niveau;
    EXPECT_FALSE(mélangeMots(p, niveau, {}).avecIntrus);
  }
}

TEST(Kerta8Mélange, AWordOfDigitsIsShownWholeAndNeverMixedAndFewWordsEndTheChoice) {
  const PhraseCourante p = coupée(QStringLiteral("Il a 12 ans."));
  const Mélange m = mélangeMots(p, 9, {});
  EXPECT_EQ(m.mots, (QStringList{"Il", "a", "12", "ans"}));
  EXPECT_EQ(m.choisis, (QStringList{"ans", "a"}));
}

class Kerta8Test : public ExerciceTest {};

TEST_F(Kerta8Test, TheRedWordIsAcceptedOrChangedFromTheList) {
  écrisUtf8("CHATS.krt", " 0 \r\n 1 \r\n\"Le \",\" dort.\", 0 ,\"chat\", 0 \r\n");
  Kerta8& k = ouvre<Kerta8>(6, QStringLiteral("CHATS"), u'B');
  const Module& m = module();
  k.picSuite.Click();
  // Level 1 mixes three words; this sentence has two that may be.
  ASSERT_EQ(k.mélange.choisis, (QStringList{"chat", "dort"}));
  EXPECT_EQ(k.txtMotsMel(3).Text(), QStringLiteral("."));
  // The first word is right: the change-word button says so and counts.
  k.changeMot();
  EXPECT_EQ(m.CoupsJoués, 1);
  EXPECT_EQ(k.lblOuiNon.Caption(), QStringLiteral("\nMOT JUSTE"));
  EXPECT_FALSE(k.lstChange.Visible());
  k.txtMotsMel_Click(0);
  EXPECT_EQ(m.CoupsRéussis, 1);
  EXPECT_EQ(k.PosMot, 2);
  EXPECT_EQ(k.lblAffPh.Caption(), QStringLiteral("\n  PHRASE RECONSTRUITE :\n  Le \n\n  "));
  // A wrong red word: NON, and the list opens with every mixed word.
  if (k.txtMotsMel(1).Text() != QStringLiteral("chat")) {
    k.txtMotsMel_Click(1);
    EXPECT_EQ(k.lblOuiNon.Caption(), QStringLiteral("NON"));
    EXPECT_TRUE(k.lstChange.Visible());
    EXPECT_EQ(k.lstChange.ListCount(), 2);
    k.lstChange.setListIndex(entréeDe(k.lstChange, QStringLiteral("chat")));
  } else {
    k.txtMotsMel_Click(1);
  }
  EXPECT_EQ(k.PosMot, 3);
  EXPECT_FALSE(k.lstChange.Visible());
  // "chat" is settled: shown again in the red box, it is not offered.
  const QString montré = k.txtMotsMel(2).Text();
  k.txtMotsMel(2).setText(QStringLiteral("chat"));
  k.changeMot();
  EXPECT_EQ(k.lstChange.ListCount(), 1);
  EXPECT_EQ(k.lstChange.List(0), "dort");
  k.txtMotsMel(2).setText(montré);
  faitDirectement(*gesteJuste(k));
  if (!k.fraBox.Visible())
    faitDirectement(*gesteJuste(k));
  EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Phrase terminée"));
  EXPECT_TRUE(k.lblAffPh.Caption().contains(QStringLiteral("Le chat dort.")));
}

} // namespace
} // namespace kerta::test
