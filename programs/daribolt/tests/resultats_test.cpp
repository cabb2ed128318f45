// The results form of an exercise: its text and percentage, the record
// from five answers on (the pupil's section rewritten with the other
// programs' lines byte for byte), and its three ways on with their return
// records.
#include "daribolt_fixture.h"
#include "resultats.h"

#include "paramname.h"

#include "results/visionneur.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"

namespace daribolt::test {
namespace {

// Nothing is played here: the helper plants the outcome of an exercise, and each test then shows
// the results form, or calls the save itself, and compares the screen, the message boxes and
// LEA.res with it.
class RésultatsTest : public DariboltTest {
protected:
  // LEA started and her section read, after an exercise of the counts.
  Teba1& aprèsExercice(int16_t joués, int16_t réussis, const QByteArray& item = "?") {
    // The file must be in place before the start, which reads the pupil's section. The default
    // item "?" holds no exercise yet.
    write("CM1/LEA.res", section(item));
    Teba1& accueil = démarre(record());
    modals();
    accueil.picVersTravail_Click();
    Module& m = module();
    // These values stand in for a played exercise and are set last, after the start form's click.
    // The form takes its titles and counts from them.
    m.IndexExercice = 2;
    m.Niveau = 2;
    m.TitreExercice = QStringLiteral("Ecriture d'un nombre dans un ENCADREMENT donné");
    m.TitreNiveau = QStringLiteral("Entiers de 4 chiffres");
    m.CoupsJoués = joués;
    m.CoupsRéussis = réussis;
    return accueil;
  }
};

TEST_F(RésultatsTest, FourAnswersAreShownWithTheirPercentageButNotRecorded) {
  aprèsExercice(4, 3);
  Résultats r;
  r.Show();
  EXPECT_EQ(r.lblRésult.Caption(), "\nExercice choisi : Ecriture d'un nombre dans un ENCADREMENT donné\n\n"
                                   "Niveau choisi : Entiers de 4 chiffres\n\n"
                                   "Coups réussis   :  3\n\n"
                                   "Coups joués     :  4\n\n"
                                   "Pourcentage de réussites :  75 %.");
  // Show alone brings up this message, so the activation that decides on the save has already run
  // when it returns.
  EXPECT_EQ(texts(), QStringList{"Tu n'as pas assez travaillé cet exercice.\n"
                                 "Je n'enregistre tes résultats que si tu joues au moins 5 fois."});
  EXPECT_EQ(read("CM1/LEA.res"), section("?"));
}

TEST_F(RésultatsTest, NoAnswerShowsNoPercentage) {
  aprèsExercice(0, 0);
  Résultats r;
  r.Show();
  EXPECT_FALSE(r.lblRésult.Caption().contains("Pourcentage"));
  // With nothing played, the caption stops after the count line, so there is no division by zero
  // joués.
  EXPECT_TRUE(r.lblRésult.Caption().endsWith("Coups joués     :  0\n\n"));
  // Zero is also under five answers, so one box is expected here too.
  EXPECT_EQ(boxes().shown().size(), 1u);
}

TEST_F(RésultatsTest, SevenAnswersAreRecordedAfterTheOtherProgramsLines) {
  aprèsExercice(7, 5, "?AAAFAE");
  Résultats r;
  r.Show();
  // 5 * 100 / 7 is 71.4, shown as 71 without its fraction.
  EXPECT_TRUE(r.lblRésult.Caption().endsWith("Pourcentage de réussites :  71 %."));
  EXPECT_TRUE(boxes().shown().empty());
  // The visit appends six letters, CBAHAF, behind the six already in the item; the earlier
  // exercise stays untouched.
  EXPECT_EQ(read("CM1/LEA.res"), section("?AAAFAECBAHAF"));
  // A second activation records nothing more.
  r.Form_Activate();
  EXPECT_EQ(read("CM1/LEA.res"), section("?AAAFAECBAHAF"));
}

TEST_F(RésultatsTest, AFailedSaveSaysSo) {
  aprèsExercice(7, 5);
  // Overwriting comes after the helper, which writes the file itself. Only the other section is
  // left, so the save no longer finds the pupil's and must leave the file as it is.
  write("CM1/LEA.res", kAutreSection);
  Résultats r;
  r.Show();
  EXPECT_EQ(titles(), QStringList{"ERREUR"});
  EXPECT_EQ(texts(), QStringList{"Tes résultats n'ont pas pu être enregistrés."});
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection);
}

TEST_F(RésultatsTest, ContinuingGoesBackToTheGreeting) {
  Teba1& accueil = aprèsExercice(7, 5);
  Résultats r;
  r.Show();
  r.lblCmdAutrTxt_Click();
  // Only the results form closes. The start form stays loaded and no program is started, unlike
  // the two exits tested by Sortie.
  EXPECT_FALSE(r.isLoaded());
  EXPECT_TRUE(accueil.isLoaded());
  EXPECT_FALSE(common::écranNommé());
  EXPECT_TRUE(starts_.started.isEmpty());
}

// One exit of the form: the handler to call and the flag it must put in the fourth field of the
// return record.
struct CasSortie {
  const char* nom;
  void (Résultats::*clic)();
  const char* drapeau;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const CasSortie& c, std::ostream* os) { *os << c.nom; }

class Sortie : public RésultatsTest, public testing::WithParamInterface<CasSortie> {};

TEST_P(Sortie, PutsTheReturnRecordAndStartsTheLauncher) {
  Teba1& accueil = aprèsExercice(7, 5);
  Résultats r;
  r.Show();
  (r.*GetParam().clic)();
  // The flag is all that differs between the exits: "1" after another program, "0" for the next
  // pupil. Pupil, class and class folder go back unchanged.
  EXPECT_EQ(platform::Clipboard::GetText(),
            QStringLiteral("Vantelo/LEA/K7/") + GetParam().drapeau + u'/' + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_FALSE(r.isLoaded());
  EXPECT_FALSE(accueil.isLoaded());
  EXPECT_TRUE(platform::endRequested());
  // Outside floppy mode no active-pupil file is written.
  EXPECT_FALSE(exists("elvactif.res"));
}

INSTANTIATE_TEST_SUITE_P(Résultats, Sortie,
                         testing::Values(CasSortie{"another program", &Résultats::lblCmdAutrEx_Click, "1"},
                                         CasSortie{"the next pupil", &Résultats::lblCmdStop_Click, "0"}),
                         testing_support::ParamName());

TEST_F(RésultatsTest, TheLaunchersViewerCountsTheExercisesSaved) {
  Teba1& accueil = aprèsExercice(7, 5, "?AAAFAE");
  // The program's own save, as the results form makes it.
  accueil.SauveRésult();
  // Checked first, so that a wrong count below points to the viewer's reading and not to the save.
  ASSERT_EQ(read("CM1/LEA.res"), section("?AAAFAECBAHAF"));
  const QString fichier = classe() + "\\LEA.res";
  vantelo::resultats::Visionneur viewer;
  viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
  ASSERT_EQ(viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier), vantelo::resultats::Visionneur::Lecture::Lue);
  // Twelve letters after the "?" make two exercises. The two spaces before the 2 belong to the
  // expected text, as the number carries a leading space of its own.
  EXPECT_TRUE(viewer.travail.BlocEx.contains("\tNombre d'exercices faits :  2")) << viewer.travail.BlocEx.toStdString();
}

TEST_F(RésultatsTest, TheWaysOnTurnRedUnderTheMouse) {
  aprèsExercice(7, 5);
  Résultats r;
  r.Show();
  r.lblCmdStop.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(r.lblCmdStop.ForeColor(), platform::QBColor(12));
  // Moving over the frame is what gives the label its colour 11 back.
  r.fraFinTrav.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(r.lblCmdStop.ForeColor(), platform::QBColor(11));
}

} // namespace
} // namespace daribolt::test
