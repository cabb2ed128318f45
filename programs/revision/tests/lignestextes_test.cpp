// The lines that the players of endings, gap choices, vanished words and
// replacements cannot play: a field missing, a count that does not match
// its fields or its gaps, a gap, word or parenthesis without its
// counterpart. Each is told, and the run is saved as a stop.
#include "joueur_fixture.h"
#include "lignes.h"
#include "orthusag.h"
#include "remplacer.h"
#include "repqcm.h"
#include "termine.h"

#include "paramname.h"

namespace revision::test {
namespace {

// Gives each of four players lines that do not hold together and expects one and the same outcome
// from all of them. The kind at the head of the line picks the player; the test then checks the
// message shown, the needle state and the saved lines. A row needs only a name and a line, because
// the expected outcome does not vary.
struct Irrecevable {
  const char* nom;
  const char* ligne;
  friend void PrintTo(const Irrecevable& x, std::ostream* os) { *os << x.nom; }
};

// JoueurTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class LigneInvalideTest : public JoueurTest, public testing::WithParamInterface<Irrecevable> {};

TEST_P(LigneInvalideTest, IsToldAndSavedAsAStop) {
  // The answer is queued before play starts, since the message box opens during joue.
  boxes().answer(platform::vbOK);
  const char* ligne = GetParam().ligne;
  // Kind 13 has no case of its own: Remplacer takes whatever is not 4, 6 or 7, so rows for a
  // further kind need a new case.
  switch (const int type = TypeDeLigne(QString::fromUtf8(ligne))) {
  case 4: joue<Termine>(ligne, type); break;
  case 6: joue<RépQCM>(ligne, type); break;
  case 7: joue<OrthUsag>(ligne, type); break;
  default: joue<Remplacer>(ligne, type);
  }
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Les données de cet exercice ne sont pas valides.\n\n"
                                                   "Impossible de te le présenter."));
  EXPECT_EQ(état().EtatAiguille, 1);
  // The whole list is compared, so nothing of the exercise itself may be saved before the refusal.
  EXPECT_EQ(pièces(), QStringList({"4CETTE REVISION A ETE ARRETEE AVANT LA FIN.", kSéparation.chopped(1)}));
}

// Each row breaks one rule. In "Le chat dort." chat starts at 4 and dort at 9, so 5 is a wrong
// place, 40 lies past the 13 characters, and dort before chat breaks the rising order. For kind 6
// a gap has as many stars as its answer has letters, ** for va and * for à.
INSTANTIATE_TEST_SUITE_P(
    Joueurs, LigneInvalideTest,
    testing::Values(
        Irrecevable{"EndingsMoreThanGaps", " 4£Terminaisons£Le chat... dort.£ 2£chat£RIEN£"},
        Irrecevable{"EndingsFewerThanGaps", " 4£Terminaisons£Le chat... dort... .£ 1£chat£RIEN£"},
        Irrecevable{"EndingsNone", " 4£Terminaisons£Le chat dort.£ 0£"},
        Irrecevable{"EndingsFieldMissing", " 4£Terminaisons£Le chat... dort.£ 1£chat£"},
        Irrecevable{"ChoiceAnswerWithoutItsStars", " 6£Réponses avec Q.C.M.£Il ** à l'école.£ 2£va£à£ 2£va£à£"},
        Irrecevable{"ChoiceAnswersFewerThanTheCount", " 6£Réponses avec Q.C.M.£Il ** * l'école.£ 2£va£à£ 3£va£à£"},
        Irrecevable{"ChoiceAnswersMissing", " 6£Réponses avec Q.C.M.£Il ** * l'école.£ 2£va£"},
        Irrecevable{"ChoiceListEmpty", " 6£Réponses avec Q.C.M.£Il ** l'école.£ 0£ 1£va£"},
        Irrecevable{"ChoiceNoGap", " 6£Réponses avec Q.C.M.£Il ** l'école.£ 1£va£ 0£"},
        Irrecevable{"VanishedPairMissing", " 7£Orthographe d'usage£Le chat dort.£ 1£ 2£chat£4£"},
        Irrecevable{"VanishedWordNotAtItsPlace", " 7£Orthographe d'usage£Le chat dort.£ 1£ 1£chat£5£"},
        Irrecevable{"VanishedWordBeyondTheText", " 7£Orthographe d'usage£Le chat dort.£ 1£ 1£chat£40£"},
        Irrecevable{"VanishedWordsOutOfOrder", " 7£Orthographe d'usage£Le chat dort.£ 1£ 2£dort£9£chat£4£"},
        Irrecevable{"VanishedNoWord", " 7£Orthographe d'usage£Le chat dort.£ 1£ 0£"},
        Irrecevable{"ReplacementMissing", " 13£Remplacer£Remplace.£Le (chat) et le (chien).£chatte£"},
        Irrecevable{"ReplacementWithoutOpening", " 13£Remplacer£Remplace.£Le chat) dort.£chatte£"},
        Irrecevable{"ReplacementWithoutClosing", " 13£Remplacer£Remplace.£Le (chat dort.£"},
        Irrecevable{"ReplacementTextMissing", " 13£Remplacer£Remplace.£"}),
    testing_support::ParamName());

} // namespace
} // namespace revision::test
