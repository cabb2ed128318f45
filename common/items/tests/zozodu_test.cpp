// The times-tables course's item: the check after a load or a stage end,
// the end of a court game and of a leg of divisions, on items as pupils'
// files hold them.
#include "items/zozodu.h"
#include "paramname.h"

#include <gtest/gtest.h>

namespace zozodu = items::zozodu;

namespace {

QString A(int n) { return QString(n, u'A'); }

struct CasVérifie {
  const char* nom;
  QString avant;
  bool déverrou;
  QString après;
  int EtapeARefaire;
  bool modifié;
};
void PrintTo(const CasVérifie& c, std::ostream* os) { *os << c.nom; }

class Vérifie : public testing::TestWithParam<CasVérifie> {};

// The item is changed in place, while the result gives the stage to redo (−1 for none) and whether
// to treat the item as modified.
TEST_P(Vérifie, NamesTheStageToRedoOrOpensTheNextOne) {
  QString item = GetParam().avant;
  const zozodu::Vérification v = zozodu::vérifie(item, GetParam().déverrou);
  EXPECT_EQ(item, GetParam().après);
  EXPECT_EQ(v.EtapeARefaire, GetParam().EtapeARefaire);
  EXPECT_EQ(v.modifié, GetParam().modifié);
}

// "D" is a stage done, "C" one begun and left, "B" one open, "A" one not yet open. The first
// letter that is not "D" decides: "A" becomes "B", and "C" is named for redoing unless everything
// is unlocked, when the next stage opens instead. Note that "DB" reports modified although its
// letters do not change.
INSTANTIATE_TEST_SUITE_P(
    Items, Vérifie,
    testing::Values(
        CasVérifie{"a new pupil", A(20), false, "B" + A(19), -1, true},
        CasVérifie{"stage D begun and left", "DDDC" + A(16), false, "DDDC" + A(16), 4, false},
        CasVérifie{"court games under way", "DDDDDDDDF" + A(11), false, "DDDDDDDDF" + A(11), -1, false},
        CasVérifie{"everything done", "DDDDDDDDDDD" + A(9), false, "DDDDDDDDDDD" + A(9), -1, false},
        CasVérifie{"stage B open stays open", "DB" + A(18), false, "DB" + A(18), -1, true},
        CasVérifie{"unlocked: a stage to redo is not named", "DDDC" + A(16), true, "DDDCB" + A(15), -1, true},
        CasVérifie{"a short item is padded", "DD", false, "DDB" + A(17), -1, true},
        CasVérifie{"a longer item keeps its tail", A(20) + "xyz", false, "B" + A(19) + "xyz", -1, true}),
    testing_support::ParamName());

// The ninth letter keeps the court game reached: "B" for game 0, then "D" plus the game's number,
// so "H" is game 4 and "S" game 15. Plain "D" means the stage is done.
struct CasFinJeu {
  const char* nom;
  QString lettres;   // positions 9 and 10
  int noJeu, nbErreurs;
  zozodu::FinJeu fin;
  QString après;
  int ouverts;       // games the menu then enables besides the first
};
void PrintTo(const CasFinJeu& c, std::ostream* os) { *os << c.nom; }

class FinJeuCour : public testing::TestWithParam<CasFinJeu> {};

TEST_P(FinJeuCour, MovesTheCourtGamesLetter) {
  const QString avant = QString(8, u'D');
  QString item = avant + GetParam().lettres + A(10);
  EXPECT_EQ(zozodu::finJeuCour(item, GetParam().noJeu, GetParam().nbErreurs), GetParam().fin);
  EXPECT_EQ(item, avant + GetParam().après + A(10));
  EXPECT_EQ(zozodu::jeuxOuverts(item), GetParam().ouverts);
}

using F = zozodu::FinJeu;
// Passing the game reached moves the letter on by one; failing it changes nothing. Failing an
// earlier game falls back to that one: from "H", failing game 1 gives "E". Game 15 closes the
// stage and opens the tenth letter. Once the stage is done, only game 0 starts the run again, and
// the tenth letter is kept.
INSTANTIATE_TEST_SUITE_P(
    Items, FinJeuCour,
    testing::Values(CasFinJeu{"first game passed", "BA", 0, 0, F::Suivant, "EA", 1},
                    CasFinJeu{"game reached passed", "HA", 4, 0, F::Suivant, "IA", 5},
                    CasFinJeu{"game reached failed", "HA", 4, 2, F::Raté, "HA", 4},
                    CasFinJeu{"earlier game failed again", "HA", 1, 1, F::RejouéRaté, "EA", 1},
                    CasFinJeu{"first game failed again", "HA", 0, 1, F::RejouéRaté, "BA", 0},
                    CasFinJeu{"earlier game passed again", "HA", 2, 0, F::RejouéRéussi, "HA", 4},
                    CasFinJeu{"sixteenth game passed", "SA", 15, 0, F::Dernier, "DB", 0},
                    CasFinJeu{"after the stage, the first game", "DB", 0, 0, F::Suivant, "EB", 1},
                    CasFinJeu{"after the stage, another game", "DB", 3, 0, F::RejouéRéussi, "DB", 0}),
    testing_support::ParamName());

TEST(Manches, TheLegsOfTheDivisionsMoveLetterTenThenOpenTheEnd) {
  QString item = QString(9, u'D') + "B" + A(10);
  EXPECT_EQ(zozodu::mancheAtteinte(item), 1);
  for (int manche = 1; manche <= 5; ++manche) {
    zozodu::finManche(item, manche);
    EXPECT_EQ(zozodu::mancheAtteinte(item), manche + 1);
  }
  // Five legs done give "D" + 5 = "I", leg 6, with the next stage still shut.
  EXPECT_EQ(item.mid(9, 2), "IA");
  zozodu::finManche(item, 6);
  EXPECT_EQ(item, QString(10, u'D') + "B" + A(9));
  // The finished stage's "D" reads as leg 1, so the divisions can be played again from the start.
  EXPECT_EQ(zozodu::mancheAtteinte(item), 1);
}

TEST(Relevé, TheViewerReadsTheItemAsStored) {
  EXPECT_EQ(zozodu::dernièreEtape("DDDA" + A(16)), 3);
  // Four "D"s with nothing after them give −1, not 4, because the stored item is read without
  // padding.
  EXPECT_EQ(zozodu::dernièreEtape("DDDD"), -1);
  EXPECT_TRUE(zozodu::pasEncoreTravaillé(A(20)));
  EXPECT_FALSE(zozodu::pasEncoreTravaillé("B" + A(19)));
  // A position past the end reads as "A", not yet open.
  EXPECT_EQ(zozodu::lettre("DB", 5), u'A');
}

} // namespace
