#pragma once
// A family stage played by hand: both picture sheets in the suite folder,
// LEA opening the stage with the stages before it done, and the pupil's
// clicks on the arrow, the list and the cards.
#include "tables_fixture.h"

#include "spelling.h"

namespace tables::test {

class FamilleTest : public TablesTest {
protected:
  void SetUp() override {
    TablesTest::SetUp();
    installePlanche(QStringLiteral("imaIvrosaZozodu.ivr"));
    installePlanche(QStringLiteral("imaIvrosaZozoduLaCour.ivr"));
  }
  void TearDown() override {
    vérifieOrthographe();
    TablesTest::TearDown();
  }

  // Stage D (3) to H (7).
  Zozodu& ouvre(int étape) {
    Zozodu& z = cours(QString(étape, u'D') + "B" + A(19 - étape));
    z.lblEtapes_Click(étape);
    return z;
  }
  // The arrow clicked; the texts of the steps are kept for the spelling.
  void suivant(Zozodu& z, int fois = 1) {
    for (int i = 0; i < fois; ++i) {
      z.imaSuite1_Click();
      textes_ << z.lbl1.Caption();
    }
  }
  // Every word of the steps' texts seen is French: but for the operations
  // written as the pad writes them ("6x6") and the capital left without its
  // accent, as the course writes it.
  void vérifieOrthographe() const {
    if (!testing_support::frenchSpellingAvailable())
      return;
    QStringList exceptions{QStringLiteral("Ecris")};
    for (int a = 3; a <= 9; ++a)
      for (int b = 3; b <= 9; ++b)
        exceptions << QString::number(a) + u'x' + QString::number(b);
    EXPECT_EQ(testing_support::misspeltFrenchWords(textes_ + texts(), exceptions), QStringList{});
  }
  // The pupil's click on a line: the list's Click comes with the choice.
  static void choisit(Zozodu& z, int ligne) {
    z.lstq1.setListIndex(-1);
    z.lstq1.setListIndex(ligne);
  }
  // The members of a search, the cards its key marks "B"; `intrus` cards
  // marked "A" clicked first.
  static void cherche(Zozodu& z, const QString& clé, int intrus = 0) {
    for (int i = 0; i < clé.size() && intrus > 0; ++i)
      if (clé[i] == u'A' && z.picCartes1(i).Visible()) {
        z.picCartes1_Click(i);
        --intrus;
      }
    for (int i = 0; i < clé.size(); ++i)
      if (clé[i] == u'B' && z.picCartes1(i).Visible())
        z.picCartes1_Click(i);
  }

  QStringList textes_;
};

} // namespace tables::test
