// The registry's own consistency: what a new entry must respect so that the
// launcher's tables stay whole.
#include "common/concours.h"
#include "common/programmes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using common::Programme;

TEST(Programmes, EachGroupHoldsItsOwnKindOfEntryAndEveryNameAndWordOnce) {
  for (const Programme& p : common::programmesDeLaGrille()) {
    // The two groups are told apart by their button: an entry of the grid has no caption of its
    // own, a new one must bring it.
    EXPECT_TRUE(p.dansLaGrille()) << p.nom;
    EXPECT_EQ(p.bouton.légende, nullptr) << p.nom;
  }
  for (const Programme& p : common::programmesNouveaux()) {
    EXPECT_FALSE(p.dansLaGrille()) << p.nom;
    EXPECT_NE(p.bouton.légende, nullptr) << p.nom;
  }
  // insert().second is false for a value already in the set, which is how a double entry shows.
  std::set<QString> noms, mots;
  for (const Programme& p : common::kProgrammes) {
    ASSERT_NE(p.nom, nullptr);
    ASSERT_NE(p.exécutable, nullptr) << p.nom;
    EXPECT_TRUE(noms.insert(QString::fromUtf8(p.nom)).second) << p.nom;
    // Put in lower case first, so two words that differ in case alone count as a double.
    EXPECT_TRUE(mots.insert(QString::fromUtf8(p.exécutable).toLower()).second) << p.exécutable;
    // Compares addresses: both lookups must return the entry of the table itself, not an equal
    // one.
    EXPECT_EQ(common::programmeDeLExécutable(QString::fromUtf8(p.exécutable)), &p);
    EXPECT_EQ(common::programmeNommé(QString::fromUtf8(p.nom)), &p);
  }
  EXPECT_EQ(common::programmeDeLExécutable("varnique"), common::programmeNommé("Hobrak"));
  EXPECT_EQ(common::programmeDeLExécutable("doriruzi"), nullptr);
  EXPECT_EQ(common::programmeDeLExécutable("vazuriz"), nullptr);
}

// The places of each teacher's list run from 1 without a gap or a double.
TEST(Programmes, TheTeachersListsRunWithoutGaps) {
  // Pointers to members let one loop check the three ranks.
  const std::pair<const char*, int Programme::*> listes[] = {
      {"contest", &Programme::rangConcours},
      {"direct access", &Programme::rangAccèsDirect},
      {"own data", &Programme::rangDonnéesPropres},
  };
  for (const auto& [liste, rang] : listes) {
    // A multiset sorts the ranks and keeps doubles. Ranks 1, 2, 2 would fail at the second 2,
    // where 3 is expected; a plain set would hide it.
    std::multiset<int> rangs;
    for (const Programme& p : common::kProgrammes)
      if (p.*rang > 0)
        rangs.insert(p.*rang);
    int attendu = 1;
    for (int r : rangs)
      EXPECT_EQ(r, attendu++) << liste;
  }
  EXPECT_EQ(common::programmesDuConcours().size(), common::kNbLogicielsConcours);
  for (const Programme* p : common::programmesDuConcours())
    EXPECT_NE(p->motConcours, nullptr) << p->nom;
  // A program in this list needs its settings entry, so a rank given without one fails here.
  for (const Programme* p : common::programmesEnAccèsDirect())
    EXPECT_NE(p->paramétrage, nullptr) << p->nom;
}

TEST(Programmes, TheProgramListHoldsTheGridsWordsInTheSuitesNumberForm) {
  const QByteArray liste = common::ListeDépartDeLaSuite();
  EXPECT_TRUE(liste.startsWith(" 29 \nfimbrel\n 1 \nbivola\n 1 \nfalbeto\n 1 \n"));
  EXPECT_TRUE(liste.endsWith("\nwabeline\n 1 \ntirlame\n 1 \n"));
  // One line for the leading number, then two for each program, its word and a number: 59 lines
  // for 29 programs.
  EXPECT_EQ(liste.count('\n'), 1 + 2 * common::kNbProgrammesGrille);
}

} // namespace
