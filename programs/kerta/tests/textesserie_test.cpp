// The series as the editor shows and prints it.
#include "editor/textesserie.h"

#include <gtest/gtest.h>

namespace kerta::test {
namespace {

// Builds Série values in memory and compares the exact text that texteVue and texteImpression make
// of them, then checks how pagesImprimées cuts CR LF text into printed lines and pages. The loose
// series made here has one sentence with a word, variants and an intruder, and one held in FinPh
// alone, so both the filled and the empty branches show in the output.
Série enVrac() {
  Série s;
  s.TypeSérie = kEnVrac;
  s.NbPhrases = 2;
  s.DébutPh[1] = QStringLiteral("La grippe de ");
  s.MotPh[1][0] = QStringLiteral("Paul");
  s.FinPh[1] = QStringLiteral(" est finie. ");
  s.NbVariantes[1] = 2;
  s.MotPh[1][1] = QStringLiteral("Zoé");
  s.MotPh[1][2] = QStringLiteral("Léo");
  s.NbIntrus[1] = 1;
  s.IntrusPh[1][1] = QStringLiteral("seringue");
  s.FinPh[2] = QStringLiteral("Le ciel est bleu.");
  return s;
}

TEST(TextesSérie, TheViewShowsTheVaryingWordInPlace) {
  // The word gets a blank on each side besides those already in DébutPh and FinPh, hence two
  // around Paul. A sentence with no word gets no padding.
  EXPECT_EQ(texteVue(enVrac()), " 1 > La grippe de  Paul  est finie. \r\n 2 > Le ciel est bleu.\r\n");
}

TEST(TextesSérie, AllTheDataOfLooseSentences) {
  const QString tirets(80, u'-');
  EXPECT_EQ(texteImpression(enVrac(), QStringLiteral("La grippe"), true),
            QString::fromUtf8("NOM DE LA SERIE : La grippe\r\nTYPE DE LA SERIE : Phrases en vrac\r\n\r\n"
                              "No 1- La grippe de  Paul  est finie. \r\n"
                              "     - Variante(s) : Zoé - Léo - \r\n     - Intrus : seringue - \r\n") +
                tirets + "\r\nNo 2- Le ciel est bleu.\r\n     - Pas de variante\r\n     - Pas d'intrus\r\n" + tirets +
                "\r\n");
  // With false the heading and sentences stay, but the variants, the intruders and the rules of 80
  // dashes go.
  EXPECT_EQ(texteImpression(enVrac(), QStringLiteral("La grippe"), false),
            "NOM DE LA SERIE : La grippe\r\nTYPE DE LA SERIE : Phrases en vrac\r\n\r\n"
            "No 1- La grippe de  Paul  est finie. \r\nNo 2- Le ciel est bleu.\r\n");
}

TEST(TextesSérie, ASenseSentencePrintsFourLinesAQuestion) {
  Série s;
  s.TypeSérie = kQuestionsDeSens;
  s.NbPhrases = 1;
  s.DébutPh[1] = QStringLiteral("Le chat dort.");
  // In a sense series this is the number of questions.
  s.NbVariantes[1] = 3;
  for (int q = 1; q <= 3; ++q)
    for (int r = 1; r <= 6; ++r)
      s.RéponsesQds[1][q][r] = QStringLiteral("r%1").arg(r);
  s.MotPh[1][2] = QStringLiteral("Qui dort ?");
  const QStringList lignes = texteImpression(s, QStringLiteral("Sens"), true).split("\r\n");
  // Three heading lines and the sentence make 4, three questions of four lines make 12, and split
  // adds an empty piece after the last CR LF. Question 2 therefore starts at 4 + 4 = 8.
  ASSERT_EQ(lignes.size(), 4 + 12 + 1);
  EXPECT_EQ(lignes[3], "No 1- Le chat dort.");
  EXPECT_EQ(lignes[8], "     - Question No 2: Qui dort ?");
  EXPECT_EQ(lignes[9], QString::fromUtf8("     - Bonne  réponse  : r1"));
  EXPECT_EQ(lignes[10], QString::fromUtf8("     - Autres réponses : r2 - r3 - r4 - r5 - r6 - "));
}

TEST(TextesSérie, LongLinesAreCutAfterABlankAndPagesHoldSixtyLines) {
  // 29 + 1 + 51 = 81 characters, one more than a line holds. The blank stays at the end of the
  // first line, and the remainder is indented by 8.
  const QString longue = QString(29, u'a') + u' ' + QString(51, u'b');
  const std::vector<QStringList> pages = pagesImprimées(longue + "\r\n");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], (QStringList{QString(29, u'a') + u' ', QString(8, u' ') + QString(51, u'b')}));

  QString texte;
  // One line more than a page holds; the final CR LF must not count as a 62nd.
  for (int i = 0; i < 61; ++i)
    texte += QStringLiteral("ligne\r\n");
  const std::vector<QStringList> deux = pagesImprimées(texte);
  ASSERT_EQ(deux.size(), 2u);
  EXPECT_EQ(deux[0].size(), 60);
  EXPECT_EQ(deux[1].size(), 1);

  // With no place to cut, a line is cut at 80 and never loops.
  const std::vector<QStringList> sansBlanc = pagesImprimées(QString(200, u'x') + "\r\n");
  // Three lines whether or not the indent counts in the width: 80 + 80 + 40, or 80 + 72 + 48.
  EXPECT_EQ(sansBlanc[0].size(), 3);
}

} // namespace
} // namespace kerta::test
