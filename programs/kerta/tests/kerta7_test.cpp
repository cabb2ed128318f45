// The decoding exercise: signs by level, both cases coded and accented
// letters kept, the bounded draw of a short sentence, and the decoding by
// sign and letter with the aid.
#include "eleve.h"
#include "kerta_fixture.h"

#include "platform/clock.h"

namespace kerta::test {
namespace {

TEST(Kerta7Codage, BothCasesOfALetterTakeItsSignAndAccentedLettersStay) {
  const QString yen = platform::Chr(165), para = platform::Chr(182);
  EXPECT_EQ(phraseCodée(QStringLiteral("Le lapin dort."), Codage{{"l"}, {yen}}), yen + "e " + yen + "apin dort.");
  EXPECT_EQ(phraseCodée(QString::fromUtf8("Le bébé dort."), Codage{{"e", "b"}, {yen, para}}),
            QStringLiteral("L") + yen + " " + para + QString::fromUtf8("é") + para + QString::fromUtf8("é dort."));
}

TEST(Kerta7Codage, DistinctLettersPresentInSmallLettersAndDistinctSigns) {
  for (int essai = 0; essai < 20; ++essai) {
    const QString phrase = QString::fromUtf8("Alice ne mange pas de frites quand il pleut sur le jardin.");
    const Codage c = tirageCodage(phrase, 9);
    ASSERT_EQ(c.lettres.size(), 11);
    EXPECT_EQ(QSet<QString>(c.signes.begin(), c.signes.end()).size(), 11);
    EXPECT_EQ(QSet<QString>(c.lettres.begin(), c.lettres.end()).size(), 11);
    for (const QString& l : c.lettres)
      EXPECT_TRUE(phrase.contains(l)) << l.toStdString();
  }
  // "A" stands only as a capital: never drawn.
  for (int essai = 0; essai < 20; ++essai)
    EXPECT_FALSE(tirageCodage(QStringLiteral("Alice dort."), 1).lettres.contains("a"));
}

TEST(Kerta7Codage, AShortSentenceCodesTheLettersItHas) {
  const Codage c = tirageCodage(QStringLiteral("Le lit."), 9);
  EXPECT_EQ(QSet<QString>(c.lettres.begin(), c.lettres.end()), (QSet<QString>{"e", "i", "l", "t"}));
  EXPECT_EQ(c.signes.size(), 4);
  EXPECT_TRUE(tirageCodage(QStringLiteral("OK !"), 5).lettres.isEmpty());
}

class Kerta7Test : public ExerciceTest {};

TEST_F(Kerta7Test, ASignThenItsLetterDecodesItEverywhereInItsOwnCase) {
  écrisUtf8("POMME.krt", " 1 \r\n 1 \r\n\"Le \",\" lit.\", 0 ,\"lapin\", 0 \r\n");
  Kerta7& k = ouvre<Kerta7>(5, QStringLiteral("POMME"), u'J');
  const Module& m = module();
  // A letter or the aid before any sign does nothing.
  k.picSuite.Click();
  k.lblCmdAlphabet_Click(0);
  k.picAide_Click();
  EXPECT_EQ(m.CoupsJoués, 0);
  EXPECT_EQ(m.NbAides, 0);
  const int n = int(k.codage.signes.size());
  ASSERT_EQ(n, 7);  // the vowels e, a, i and the consonants l, p, n, t: all it has
  for (int i = n; i < 11; ++i)
    EXPECT_FALSE(k.lblCmdSignes(i).Visible());
  const int l = int(k.codage.lettres.indexOf("l"));
  ASSERT_GE(l, 0);
  k.lblCmdSignes_Click(l);
  k.picAide_Click();
  EXPECT_EQ(k.lblAide.Caption(), k.codage.signes[l] + QStringLiteral(" = L"));
  EXPECT_EQ(m.NbAides, 1);
  k.lblCmdAlphabet_Click('Z' - 'A');
  EXPECT_EQ(m.CoupsJoués, 1);
  EXPECT_EQ(m.CoupsRéussis, 0);
  EXPECT_EQ(k.LettreDuSigne, QStringLiteral("L"));
  k.lblCmdAlphabet_Click('L' - 'A');
  EXPECT_EQ(m.CoupsRéussis, 1);
  EXPECT_EQ(k.PhraseCodée.left(1), QStringLiteral("L"));
  EXPECT_EQ(k.PhraseCodée.mid(3, 1), QStringLiteral("l"));
  EXPECT_FALSE(k.lblCmdSignes(l).Enabled());
  EXPECT_EQ(k.lblCmdSignes(l).Caption(), QString());
  // The other signs, and the question with the last one.
  for (int i = 0; i < n; ++i) {
    if (i == l)
      continue;
    k.lblCmdSignes_Click(i);
    k.lblCmdAlphabet_Click(k.LettreDuSigne.at(0).unicode() - u'A');
  }
  EXPECT_EQ(k.PhraseCodée, QStringLiteral("Le lapin lit."));
  EXPECT_EQ(k.fraBox.Caption(), QString::fromUtf8("Phrase terminée"));
}

} // namespace
} // namespace kerta::test
