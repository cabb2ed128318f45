// The information page: its text, written out, and its spelling.
#include "infos.h"
#include "tables_fixture.h"

#include "spelling.h"

namespace tables::test {
namespace {

// The expected page is held here in full and compared character by character, so a change to the
// text, its line breaks or its leading spaces must be made in both places; the second test puts
// the same page through the French dictionary with the course's opening texts.
const char* const kPage1 =
    "\n"
    "DUZAZE DE DIVISION/MULTIPLICATION\n"
    "\n"
    "> Les tables de division/multiplication ne sont pas aussi difficiles à apprendre\n"
    "       que les élèves le croient.\n"
    "\n"
    "> En effet, si l'on exclut les tables de 2 et de 10, très faciles à retenir,\n"
    "       il n'y a que 25 nombres à savoir. Ce n'est vraiment pas la mer à boire !!\n"
    "\n"
    " > Le logiciel fait apprendre ces 25 nombres grâce à l'observation de caractères de divisibilité\n"
    "       associée à des petits jeux.\n"
    "\n"
    " CONSEIL IMPORTANT : étaler l'étude de ces 25 nombres sur plusieurs semaines, de façon à\n"
    "       assurer leur mémorisation.";

using InfosTest = TablesTest;

TEST_F(InfosTest, PageOneIsTheGeneralTextAndOtherPagesAreEmpty) {
  EXPECT_EQ(texteInfos(1), QString::fromUtf8(kPage1));
  EXPECT_EQ(texteInfos(2), QString());
  // The form takes its page number from the shared state when it is activated, so the choice has
  // to be set first.
  état().ChoixInfos = 1;
  Infos f;
  f.Form_Activate();
  EXPECT_EQ(f.lblInfos.Caption(), QString::fromUtf8(kPage1));
}

TEST_F(InfosTest, TheTextsAreSpeltRight) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French dictionary";
  Zozodu z(HôteCours{fichierLEA(), "DDDB" + A(16), false, false});
  progrès("DDDB" + A(16));
  z.Load();
  z.lblEtapes_Click(0);
  // Copied before the next stage is clicked, so that the words checked are those of stage 0
  // whatever the second click does to the label.
  const QString présentation = z.lblPrésentation.Caption();
  z.lblEtapes_Click(1);
  EXPECT_EQ(testing_support::misspeltFrenchWords({texteInfos(1), présentation, z.lblExclus.Caption(),
                                                  z.lblPréfaceProgramme.Caption()},
                                                 {"Duzaze", "zovurazer"}),
            QStringList{});
}

} // namespace
} // namespace tables::test
