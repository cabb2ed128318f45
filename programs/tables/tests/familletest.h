#pragma once
// A family stage played by hand: both picture sheets in the suite folder,
// LEA opening the stage with the stages before it done, and the pupil's
// clicks on the arrow, the list and the cards.
#include "tables_fixture.h"

namespace tables::test {

class FamilleTest : public TablesTest {
protected:
  void SetUp() override {
    TablesTest::SetUp();
    installePlanche(QStringLiteral("imaIvrosaZozodu.ivr"));
    installePlanche(QStringLiteral("imaIvrosaZozoduLaCour.ivr"));
  }

  // Stage D (3) to H (7).
  Zozodu& ouvre(int étape) {
    Zozodu& z = cours(QString(étape, u'D') + "B" + A(19 - étape));
    z.lblEtapes_Click(étape);
    return z;
  }
  static void suivant(Zozodu& z, int fois = 1) {
    for (int i = 0; i < fois; ++i)
      z.imaSuite1_Click();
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
};

} // namespace tables::test
