// The question-and-answer riddles: the pupil's name as the first answer,
// and answers compared exactly as typed (letters are not turned into
// capitals on this form).
#include "riddles_fixture.h"

#include "riddles/questrep.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;

namespace {

// An answer in UTF-8 and its verdict. Contenue means that the expected answer is inside a longer
// one: the pupil is told so and loses no try.
struct Cas {
  int épreuve;
  const char* tapé;
  enum { Juste, Contenue, Fausse } verdict;
};
void PrintTo(const Cas& c, std::ostream* os) { *os << "riddle " << c.épreuve << " \"" << c.tapé << '"'; }

class RéponsesQuestRép : public ÉpreuveTest, public testing::WithParamInterface<Cas> {};

TEST_P(RéponsesQuestRép, AreJudgedAsTypedAndTheNameAnywhereInTheAnswer) {
  const Cas& c = GetParam();
  QuestRép& forme = ouvre<QuestRép>(c.épreuve);
  const FicheÉpreuve& fiche = épreuvesQuestRép()[c.épreuve - 1];
  // répond empties the box first and ends with Enter, so the empty string tests Enter on an empty
  // box.
  répond(forme.txtRép, QString::fromUtf8(c.tapé));
  switch (c.verdict) {
  case Cas::Juste:
    EXPECT_EQ(forme.lblAppréci.Caption(), message(fiche.TexteTrouvé));
    EXPECT_EQ(module().EssaisRestants, 10);
    break;
  case Cas::Contenue:
    EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kContenance));
    EXPECT_EQ(module().EssaisRestants, 10);
    break;
  case Cas::Fausse:
    EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kPasLaRéponse));
    EXPECT_EQ(module().EssaisRestants, 9);
    break;
  }
}

// Riddle 1 looks for the name inside the answer in any case, so a whole sentence is right, not
// Contenue. The others trim the ends (" 4 ") but keep the case and the inner blanks: "bdfhj" and
// "B D F H J" are wrong. The expected answer must lie within the typed one, not the reverse: "45"
// holds 4, but "12" is only part of 122 and costs a try.
INSTANTIATE_TEST_SUITE_P(
    Cas, RéponsesQuestRép,
    testing::Values(Cas{1, "julie", Cas::Juste}, Cas{1, "JULIE", Cas::Juste},
                    Cas{1, "Je m'appelle Julie", Cas::Juste}, Cas{1, "Jul", Cas::Fausse},
                    Cas{1, "", Cas::Fausse}, Cas{1, "Dalbrin", Cas::Fausse},
                    Cas{2, " 4 ", Cas::Juste}, Cas{2, "45", Cas::Contenue},
                    Cas{2, "quatre", Cas::Fausse}, Cas{3, "BDFHJ", Cas::Juste},
                    Cas{3, "bdfhj", Cas::Fausse}, Cas{3, "BDFHJK", Cas::Contenue},
                    Cas{3, "B D F H J", Cas::Fausse}, Cas{4, "DEFI", Cas::Juste},
                    Cas{4, "IFED", Cas::Fausse}, Cas{6, "32", Cas::Juste},
                    Cas{7, "122", Cas::Juste}, Cas{7, "12", Cas::Fausse},
                    Cas{8, "94", Cas::Juste}, Cas{8, "9", Cas::Fausse}),
    testing_support::ParamName());

TEST_F(ÉpreuveTest, TheFirstRiddleTakesAnAccentedNameWithBlanksInAnyCase) {
  // Replaces the name set by SetUp, before the form opens. The answer gives it in capitals, so the
  // match has to fold É as well as plain letters and keep the blank between the two words.
  module().départ.record.pupilName = QStringLiteral("Zoé Lou");
  QuestRép& forme = ouvre<QuestRép>(1);
  EXPECT_EQ(forme.lblDonnées.Caption(), message("Bonjour, je m'appelle Dalbrin."));
  répond(forme.txtRép, QStringLiteral("Moi, c'est ZOÉ LOU !"));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(épreuvesQuestRép()[0].TexteTrouvé));
}

TEST_F(ÉpreuveTest, TheHelpOfThisFormStartsOneLineDown) {
  // Opened with no try left, so a single wrong answer brings the help button.
  QuestRép& forme = ouvre<QuestRép>(1, 0);
  répond(forme.txtRép, QStringLiteral("Jul"));
  forme.picHelp_Click();
  EXPECT_EQ(forme.lblAppréci.Caption(),
            message("Ecris ton nom comme tu l'as fait au début, puis presse la touche ENTREE."));
}

// The number is held within the table: 0 gives the first riddle and 99 the last, rather than
// reading outside it. Each caption is read in the statement that opens its form, since the next
// ouvre destroys it.
TEST_F(ÉpreuveTest, ARiddleNumberOutsideTheFormIsTakenAsItsNearestRiddle) {
  EXPECT_EQ(ouvre<QuestRép>(0).lblDonnées.Caption(), message(épreuvesQuestRép().front().Données));
  EXPECT_EQ(ouvre<QuestRép>(99).lblDonnées.Caption(), message(épreuvesQuestRép().back().Données));
}

} // namespace
