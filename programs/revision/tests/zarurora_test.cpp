// The revision file of a class as the editors write it: the count line and
// the lines, the store step and its temporary save, the continue mode.
#include "revision_fixture.h"
#include "routines.h"
#include "zarurora.h"

namespace revision::test {
namespace {

class ZaruroraTest : public RevisionTest {
protected:
  // The base fixture has to be ready before élève() runs.
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
  }
};

TEST_F(ZaruroraTest, EachStoreRewritesTheTemporarySaveWithTheLinesOnOneLine) {
  AjouteExercice(QString::fromUtf8("9£Calcul£Ligne un\r\net deux£ 0£"));
  // CR and LF each become one blank, hence the two blanks before "et", and the exercise stays on
  // one line. The literal is cut after \xa3 because the C of "Calcul" would be read as one more
  // hexadecimal digit.
  EXPECT_EQ(read("résultats/CM1/temporaire.rvt"), " 1 \r\n9\xa3" "Calcul\xa3Ligne un  et deux\xa3 0\xa3\r\n");
  AjouteExercice(QString::fromUtf8("9£Dit « oui, \"non\" »£ 0£"));
  AjouteExercice(QString::fromUtf8(" 1£ordre croissant£ 1£3£3£"));
  // The count line, then one line for each of the three exercises.
  EXPECT_EQ(lignesDe("résultats/CM1/temporaire.rvt"), 4);
  EXPECT_EQ(état().NbExercices, 3);
  EXPECT_EQ(état().ListeExercices.size(), 4);   // one spare slot

  EcritRévision(dansLaClasse(QStringLiteral("Essai.rvt")));
  état().RévEnCours = QStringLiteral("Essai");
  ChargeRévision();
  // Exercises are numbered from 1, so 2 is the second one; its inner quotes must survive the
  // writing and the loading.
  EXPECT_EQ(état().Parties.value(2), QString::fromUtf8("9£Dit « oui, \"non\" »£ 0£"));
}

TEST_F(ZaruroraTest, ContinuingARevisionAppendsAfterItsExercises) {
  revision(QStringLiteral("Verbes"), 3);
  état().RévisionÀContinuer = QStringLiteral("Verbes");
  ContinueRévision();
  AjouteExercice(QString::fromUtf8("9£Nouveau£"));
  EcritRévision(dansLaClasse(QStringLiteral("Verbes.rvt")));
  EXPECT_EQ(read("résultats/CM1/Verbes.rvt"),
            " 4 \r\n9\xa3Verbes 1\xa3\r\n9\xa3Verbes 2\xa3\r\n9\xa3Verbes 3\xa3\r\n9\xa3Nouveau\xa3\r\n");
  VideRévision();
  EXPECT_EQ(état().NbExercices, 0);
}

TEST_F(ZaruroraTest, ASaveThatFailsIsToldAndTheRevisionStaysInMemory) {
  // This folder does not exist, so the save fails. The answer is prepared before the store because
  // the box opens during that call.
  état().CheminClasse = classe() + QStringLiteral("/absent");
  boxes().answer(platform::vbOK);
  AjouteExercice(QString::fromUtf8("9£Calcul£"));
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  EXPECT_EQ(état().NbExercices, 1);
}

} // namespace
} // namespace revision::test
