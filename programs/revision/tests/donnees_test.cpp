// The revision that ships in the demonstration class, "Premiers pas": each
// part is correct French for children (every expected order follows from
// its items, every group stands where the line says, every chosen word is
// of the class sought), spelt right, and played with its answers it scores
// every answer right.
#include "donnees_fixture.h"
#include "groupmot.h"
#include "lignes.h"
#include "naturmot.h"
#include "ordralph.h"
#include "revision_fixture.h"
#include "routines.h"

#include "spelling.h"

namespace revision::test {
namespace {

class PremiersPasTest : public RevisionTest {
protected:
  PremiersPasTest() : RevisionTest(0.05f) {}
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    // The tests play a copy in the test's own class folder, so the shipped file is not written to.
    // The copy and the name of the current revision must both be in place before ChargeRévision.
    QFile::copy(QStringLiteral(SUITE_DIR "/résultats/CM1/Premiers pas.rvt"),
                path("résultats/CM1/Premiers pas.rvt"));
    état().RévEnCours = QStringLiteral("Premiers pas");
    ChargeRévision();
  }
  // The parts start at index 1 of the list, so entry 0 is left out.
  QStringList parties() const { return état().Parties.mid(1); }
};

TEST_F(PremiersPasTest, HoldsSixPartsOfTheFirstThreeKinds) {
  QList<int16_t> types;
  for (const QString& ligne : parties())
    types << TypeDeLigne(ligne);
  EXPECT_EQ(types, (QList<int16_t>{1, 2, 3, 1, 2, 3}));
}

TEST_F(PremiersPasTest, EveryAnswerFollowsFromItsExercise) {
  for (const QString& ligne : parties()) {
    switch (TypeDeLigne(ligne)) {
    case 1: {
      const LigneExercice1 l = LigneExercice1::lis(ligne);
      // The order is worked out again from the items, by value for numbers and by text otherwise,
      // instead of trusting the answers written in the line.
      EXPECT_EQ(l.attendus, entréesTriées(l)) << ligne.toStdString();
      break;
    }
    case 2:
      // A group's position is an offset in the text counted from 0, and cutting the text there for
      // the group's length must give back its very words.
      for (const LigneExercice2::Groupe& g : LigneExercice2::lis(ligne).groupes)
        EXPECT_EQ(LigneExercice2::lis(ligne).texte.mid(g.position, g.mots.size()), g.mots);
      break;
    case 3: {
      const LigneExercice3 l = LigneExercice3::lis(ligne);
      // The chosen words are compared with their punctuation, hence "dessine." with its full stop.
      // A word class missing from this table gives an empty list, so a new class in the revision
      // fails until it is added.
      static const QMap<QString, QStringList> kMots{
          {QStringLiteral("adjectifs qualificatifs"), {"grande", "blanche", "joli"}},
          {QString::fromUtf8("verbes conjugués"), {"lit", "dessine."}}};
      EXPECT_EQ(motsChoisis(l), kMots.value(l.nature)) << ligne.toStdString();
      break;
    }
    default: ADD_FAILURE() << ligne.toStdString();
    }
  }
}

TEST_F(PremiersPasTest, ItsTextsAreSpeltRight) {
  // Without a dictionary nothing can be judged, so the test is skipped, not passed.
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French dictionary";
  QStringList textes;
  for (const QString& ligne : parties())
    textes << champs(ligne);
  // The first names are listed because a dictionary may not know them.
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, {"Léa", "Tom", "Paul"}), QStringList{});
}

TEST_F(PremiersPasTest, PlayedWithItsAnswersEveryAnswerIsRight) {
  Etat& e = état();
  for (const QString& ligne : parties()) {
    // Set before the player is loaded, so that it plays this part.
    e.LigneExercice = ligne;
    std::unique_ptr<Joueur> joueur;
    switch (TypeDeLigne(ligne)) {
    case 1: {
      auto j = std::make_unique<OrdrAlph>();
      j->Load();
      // The list is searched again for each expected entry, by text and not by index, because the
      // items are not offered in their final order. The search stops at the first match, so one
      // expected entry makes one choice.
      for (const QString& attendu : LigneExercice1::lis(ligne).attendus)
        for (int i = 0; i < j->lstMots.ListCount(); ++i)
          if (j->lstMots.List(i).trimmed() == attendu) {
            j->choisit(i);
            break;
          }
      joueur = std::move(j);
      break;
    }
    case 2: {
      auto j = std::make_unique<GroupMot>();
      j->Load();
      for (const LigneExercice2::Groupe& g : LigneExercice2::lis(ligne).groupes)
        j->juge(g.position, g.mots);
      joueur = std::move(j);
      break;
    }
    default: {
      auto j = std::make_unique<NaturMot>();
      j->Load();
      // The ranks are used as they are for the labels, whereas motsChoisis adds 1 to find the same
      // word among the cut pieces.
      for (const int16_t r : LigneExercice3::lis(ligne).rangs)
        j->lblMot_Click(r);
      joueur = std::move(j);
    }
    }
    EXPECT_TRUE(joueur->Fini()) << ligne.toStdString();
    // Faults are checked after each part; the revision's totals add up over the loop and are
    // checked once after it.
    EXPECT_EQ(e.FautesExo, 0);
  }
  EXPECT_EQ(e.BonnesRépRév, e.NbRépRév);
  // One term for each part in its order, 17 answers in all. The 3 and the final 2 are the
  // adjectives and the verbs of the word-class parts.
  EXPECT_EQ(e.NbRépRév, 5 + 1 + 3 + 5 + 1 + 2);
}

} // namespace
} // namespace revision::test
