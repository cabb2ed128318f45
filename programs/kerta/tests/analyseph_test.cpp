// The cutting and the length check of a sentence the teacher types.
#include "editor/analyseph.h"
#include "kerta_fixture.h"

#include "platform/messagebox.h"

namespace kerta::test {
namespace {

// One row of the table; nom becomes the end of the test's name, so it must be unique and made of
// letters and digits.
struct CoupeSaisie {
  const char* nom;
  const char* phrase;
  std::vector<const char*> mots;
};

class CoupesSaisies : public testing::TestWithParam<CoupeSaisie> {};

TEST_P(CoupesSaisies, GiveTheWords) {
  const Découpage d = découpePhrase(QString::fromUtf8(GetParam().phrase));
  QStringList attendus;
  for (const char* m : GetParam().mots)
    attendus << QString::fromUtf8(m);
  EXPECT_EQ(d.mots, attendus);
}

// The rows fix the rules of the cut: the final mark goes, a comma stays on its word, a colon after
// a blank stays with the word before it, and other signs after a blank vanish without leaving an
// empty word.
INSTANTIATE_TEST_SUITE_P(
    Phrases, CoupesSaisies,
    testing::Values(CoupeSaisie{"ThreeWords", "Le chat dort.", {"Le", "chat", "dort"}},
                    CoupeSaisie{"BlankBeforeTheFinalMark", "Tu viens ?", {"Tu", "viens"}},
                    CoupeSaisie{"CommaKeptWithItsWord", "mot, suite.", {"mot,", "suite"}},
                    CoupeSaisie{"BlankColon", "Il dit : viens.", {"Il", "dit :", "viens"}},
                    CoupeSaisie{"SignAfterABlankDropped", "mot ,suite.", {"mot", "suite"}},
                    CoupeSaisie{"InnerQuestionMarkAfterBlank", "Tu viens ? Oui.", {"Tu", "viens", "Oui"}},
                    CoupeSaisie{"ApostropheAndHyphen", "L'arbre est peut-être vieux.", {"L'arbre", "est", "peut-être", "vieux"}},
                    CoupeSaisie{"RunsOfBlanks", "Le   chat.", {"Le", "chat"}},
                    CoupeSaisie{"NoWord", " . ", {}}),
    [](const testing::TestParamInfo<CoupeSaisie>& i) { return std::string(i.param.nom); });

TEST(DécoupageSaisie, PositionsAreWhereEachWordStarts) {
  const Découpage d = découpePhrase(QStringLiteral("Il dit : viens."));
  // Positions count from 1, and "dit :" is a single word: it starts at 4, its colon is at 8, and
  // "viens" starts at 10.
  EXPECT_EQ(d.positions, (std::vector<int>{1, 4, 10}));
}

// Builds a sentence of exactly that many words, so the limits can be tested one word either side:
// 3 gives "mot mot mot."
QString phraseDe(int mots) {
  QStringList l;
  for (int i = 0; i < mots; ++i)
    l << QStringLiteral("mot");
  return l.join(QLatin1Char(' ')) + QLatin1Char('.');
}

using platform::BoxScript;

class AnalyseTest : public KertaTest {};

TEST_F(AnalyseTest, TheLimitsAndTheirMessages) {
  Découpage d;
  {
    // Each block has its own script, so the boxes of one group of checks don't count in the next.
    BoxScript boxes;
    EXPECT_TRUE(AnalysePh(phraseDe(20), false, d));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(d.NbMots(), 20);
    // Both limits are inclusive: 20 words and 10 words pass without a box.
    EXPECT_TRUE(AnalysePh(phraseDe(10), false, d));
    EXPECT_TRUE(boxes.shown().empty());
  }
  {
    BoxScript boxes;
    EXPECT_FALSE(AnalysePh(phraseDe(21), false, d));
    EXPECT_EQ(boxes.last().text, "Votre phrase a  21 mots. Il en faut 20 au plus.");
    EXPECT_EQ(boxes.last().title, "PHRASE TROP LONGUE");
    // From 25 words the message no longer gives the count, and the cut stops at 24 words, as the
    // check on NbMots shows.
    EXPECT_FALSE(AnalysePh(phraseDe(25), false, d));
    EXPECT_EQ(boxes.last().text, "Une phrase ne doit pas avoir plus de 20 mots.");
    EXPECT_EQ(d.NbMots(), 24);
    // The variant flag lifts only the question about shortness; a sentence that is too long is
    // still refused.
    EXPECT_FALSE(AnalysePh(phraseDe(40), true, d));
    EXPECT_EQ(boxes.last().title, "PHRASE TROP LONGUE");
  }
  {
    BoxScript boxes;
    // The answer must be queued before the call, since the question is put inside AnalysePh. No
    // refuses the sentence, Yes accepts the same one.
    boxes.answer(platform::vbNo);
    EXPECT_FALSE(AnalysePh(QStringLiteral("Le chat dort."), false, d));
    EXPECT_EQ(boxes.last().text, QString::fromUtf8("Votre phrase n'a que  3 mots. Il est conseillé qu'elle en ait au moins 10. "
                                                   "Souhaitez-vous tout de même la garder ainsi ?"));
    EXPECT_EQ(boxes.last().title, "PHRASE TROP COURTE");
    EXPECT_EQ(boxes.last().style, platform::vbYesNo);
    boxes.answer(platform::vbYes);
    EXPECT_TRUE(AnalysePh(QStringLiteral("Le chat dort."), false, d));
    // Forgets the earlier boxes, so the emptiness check below speaks for the last call alone.
    boxes.clearShown();
    // A variant under test is never asked about its shortness.
    EXPECT_TRUE(AnalysePh(QStringLiteral("Le chat dort."), true, d));
    EXPECT_TRUE(boxes.shown().empty());
  }
}

} // namespace
} // namespace kerta::test
