// The class settings saved from the form Paramètres.
#include "parametres.h"
#include "revision_fixture.h"

#include "choixprof.h"

namespace revision::test {
namespace {

// Saves class choices with EnregistreChoix and checks the files left on disk, the boxes shown and
// the state read back. The parameterised test covers the saved line and the wording of its
// confirmation; the others cover what saving does to the pupils' .rex and .res files, and how
// cancelling or a failed write ends. Each test calls élève() first, writes the files it needs, and
// queues the answer to the confirmation before saving. Everything passes through the files in
// résultats/CM1 and the shared état().
struct Ligne {
  const char* cas;
  // The values stand in the order of the saved line: {1, "Verbes", 1, 0, 0, 4, 4} becomes "
  // 1/Verbes/ 1/ 0/ 0/ 4/ 4/".
  ChoixDeLaClasse choix;
  bool cliquée;
  // Written without its line ending, which the test adds before comparing.
  const char* fichier;
  const char* imposée;
};
void PrintTo(const Ligne& l, std::ostream* os) { *os << l.cas; }

class LigneDesChoixTest : public RevisionTest, public ::testing::WithParamInterface<Ligne> {};

TEST_P(LigneDesChoixTest, TheSavedLineAndItsConfirmation) {
  const Ligne& l = GetParam();
  élève();
  boxes().answer(platform::vbOK);
  ASSERT_TRUE(EnregistreChoix(l.choix, l.cliquée, false));
  EXPECT_EQ(read("résultats/CM1/ChoixProf.rev"), QByteArray(l.fichier) + "\r\n");
  ASSERT_EQ(titles(), (QStringList{"CONFIRMATION", "ENREGISTREMENT"}));
  // Only the imposed revision varies. The three settings after it read the same in each row
  // because each row holds 1, 0, 0 for them.
  EXPECT_EQ(texts()[0], QString::fromUtf8("Vos choix sont :\n\nRévision imposée :\n") + QString::fromUtf8(l.imposée) +
                            QString::fromUtf8("\n\nImpression des résultats :\n permise\n\n"
                                              "Refaire une révision déjà faite :\n autorisé\n\n"
                                              "Remise à zéro des noms de révision faites :\n N O N"));
  EXPECT_EQ(texts()[1], QString::fromUtf8("Vos choix ont été enregistrés."));
  // The start form reads the line back as it was saved.
  ChargeChoixProf();
  EXPECT_EQ(état().ModeTravail, l.cliquée ? 1 : 0);
  EXPECT_EQ(état().PremièrePartie, l.cliquée ? l.choix.début : 0);
}

// The limits are worded as soon as a start is given, even with an end of 0, and left out when both
// are 0. Without the click the imposition is wiped: the 1, the name and the parts 2 and 3 are
// saved as 0, an empty name, 0 and 0, while the other settings stay.
INSTANTIATE_TEST_SUITE_P(
    Choix, LigneDesChoixTest,
    ::testing::Values(
        Ligne{"LimitedToPart4Alone", {1, "Verbes", 1, 0, 0, 4, 4}, true, " 1/Verbes/ 1/ 0/ 0/ 4/ 4/",
              "Verbes (limitée de  4 à  4 )"},
        Ligne{"OnePartRevision", {1, "Calcul", 1, 0, 0, 0, 0}, true, " 1/Calcul/ 1/ 0/ 0/ 0/ 0/", "Calcul"},
        Ligne{"AStartWithoutEnd", {1, "Verbes", 1, 0, 0, 2, 0}, true, " 1/Verbes/ 1/ 0/ 0/ 2/ 0/",
              "Verbes (limitée de  2 à  0 )"},
        Ligne{"NoRevisionClickedCancelsTheImposition", {1, "Verbes", 1, 0, 0, 2, 3}, false,
              " 0// 1/ 0/ 0/ 0/ 0/", " aucune"}),
    [](const auto& info) { return std::string(info.param.cas); });

using EnregistreChoixTest = RevisionTest;

TEST_F(EnregistreChoixTest, CancelDeletesNoRecordAndWritesNothing) {
  élève();
  write("résultats/CM1/LEA.rex", "encours/Calcul/ 2 \r\n");
  boxes().answer(platform::vbCancel);
  // With false as last argument an accepted save would delete LEA.rex, so its survival shows that
  // the answer is awaited before any deletion.
  EXPECT_FALSE(EnregistreChoix({1, "Verbes", 0, 1, 0, 0, 0}, true, false));
  EXPECT_TRUE(exists("résultats/CM1/LEA.rex"));
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.rev"));
  EXPECT_EQ(titles(), QStringList{"CONFIRMATION"});
}

TEST_F(EnregistreChoixTest, AnImpositionDeletesTheRecordsUnlessKept) {
  élève();
  write("résultats/CM1/LEA.rex", "encours/Calcul/ 2 \r\n");
  // The literal is split because C is a hexadecimal digit and would otherwise be read as part of
  // the \xa0 escape. That byte separates the two names in the record.
  write("résultats/CM1/TOM.rex", "personnVerbes\xa0" "Calcul/ 1 \r\n");
  boxes().answer(platform::vbOK);
  // The last argument decides the fate of the records: true keeps them, and the second save with
  // false deletes both sorts, encours and personn.
  ASSERT_TRUE(EnregistreChoix({1, "Verbes", 0, 0, 0, 0, 0}, true, true));
  EXPECT_TRUE(exists("résultats/CM1/LEA.rex"));
  boxes().answer(platform::vbOK);
  ASSERT_TRUE(EnregistreChoix({1, "Verbes", 0, 0, 0, 0, 0}, true, false));
  EXPECT_FALSE(exists("résultats/CM1/LEA.rex"));
  EXPECT_FALSE(exists("résultats/CM1/TOM.rex"));
}

TEST_F(EnregistreChoixTest, KeepingThePersonalisedWorkDeletesOnlyTheRecordsOfTheRevision) {
  élève();
  write("résultats/CM1/LEA.rex", "encours/Calcul/ 2 \r\n");
  write("résultats/CM1/TOM.rex", "personnVerbes\xa0" "Calcul/ 1 \r\n");
  write("résultats/CM1/ZOE.rex", "personnVerbes/ 1 \r\n");
  // Called directly, without a confirmation box, so no answer is queued. LEA's encours record
  // stays; the personn records go if they name Verbes, be it first of two names as for TOM or
  // alone as for ZOE.
  EffaceReprises(true, "Verbes");
  EXPECT_TRUE(exists("résultats/CM1/LEA.rex"));
  EXPECT_FALSE(exists("résultats/CM1/TOM.rex"));
  EXPECT_FALSE(exists("résultats/CM1/ZOE.rex"));
}

TEST_F(EnregistreChoixTest, TheResetEmptiesEveryPupilsDoneListAndNamesThePupilItCannotReset) {
  élève();
  write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nZARURORA\r\nCalcul/Verbes/\r\n");
  write("résultats/CM1/TOM.res", "RESULT\xa3\r\nZARURORA\r\nVerbes/\r\n");
  // The section stops after its second line, so there is no list to replace. The file must stay as
  // it was and the pupil be named in a message, while the other two are still reset.
  write("résultats/CM1/ZOE.res", "RESULT\xa3\r\nZARURORA\r\n");
  boxes().answer(platform::vbOK);
  ASSERT_TRUE(EnregistreChoix({0, "", 0, 1, 1, 0, 0}, false, true));
  // A reset list is the single line A, and the section standing before RESULT£ must come through
  // unchanged.
  EXPECT_EQ(read("résultats/CM1/LEA.res"), kAutreSection + "RESULT\xa3\r\nZARURORA\r\nA\r\n");
  EXPECT_EQ(read("résultats/CM1/TOM.res"), "RESULT\xa3\r\nZARURORA\r\nA\r\n");
  EXPECT_EQ(read("résultats/CM1/ZOE.res"), "RESULT\xa3\r\nZARURORA\r\n");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Les révisions déjà faites de ZOE n'ont pas pu être remises à zéro : "
                                              "son fichier de résultats ne peut pas être modifié."));
  EXPECT_EQ(texts()[1], QString::fromUtf8("Vos choix ont été enregistrés."));
  // The launcher's viewer reads every reset section as no revision done.
  for (const char* nom : {"LEA", "TOM"}) {
    const QString fichier = classe() + "\\" + nom + ".res";
    // A new viewer for each pupil, so nothing read for LEA can pass for TOM's result.
    vantelo::resultats::Visionneur viewer;
    viewer.CommenceÉlève(nom, fichier);
    ASSERT_EQ(viewer.LitRésultatsElève(nom, fichier), vantelo::resultats::Visionneur::Lecture::Lue) << nom;
    EXPECT_EQ(viewer.travail.BlocEx, blocDuVisionneur()) << nom;
  }
}

TEST_F(EnregistreChoixTest, AFileThatCannotBeWrittenIsToldAndNoSuccessShown) {
  élève();
  // A directory takes the place of the settings file, so opening it for writing fails whatever the
  // rights of the account running the test.
  QDir(path("résultats/CM1")).mkdir("ChoixProf.rev");
  boxes().answer(platform::vbOK);
  EXPECT_FALSE(EnregistreChoix({1, "Verbes", 0, 0, 0, 0, 0}, true, true));
  EXPECT_EQ(titles(), (QStringList{"CONFIRMATION", "ERREUR"}));
}

} // namespace
} // namespace revision::test
