// The results form: judgement, level rise, record letters, contest step.
#include "kerta_fixture.h"
#include "resultats.h"

#include "items/kerta.h"

namespace kerta::test {
namespace {

// Checks what happens once an exercise is over: the judgement, the grade, the pupil's record and
// the results form. The counters are set by hand in the shared module; juge turns them into a text
// and a mode, and may raise the level there. inscritTravail then packs the same counters into the
// pupil's item, which the form saves to the results file. The last tests run the form itself, with
// a full item and inside a contest.
const QString kEn = QString(80, u'=');

struct Travail {
  const char* nom;
  // The end code picks the opening sentence of the text: 1 for a story left unfinished, 2 for a
  // story finished, 3 for no sentences left, 4 for a stop asked by the pupil.
  int16_t exercice, phrases, réussis, joués, aides, niveau, fin;
  const char* texte;           // after the two bars' common head
  int16_t niveauAprès;
  // In the rows below this is 0 when nothing was done, 2 when a faultless work was too short, and
  // 4 otherwise.
  int modeConcours;
};

class Travaux : public KertaTest, public testing::WithParamInterface<Travail> {};

TEST_P(Travaux, AreJudged) {
  const Travail& t = GetParam();
  Module& m = module();
  m.TitreThème = QStringLiteral("Les chats");
  m.NomExercice = QStringLiteral("Finir une phrase");
  m.NoExercice = t.exercice;
  m.NbPhFaites = t.phrases;
  m.CoupsRéussis = t.réussis;
  m.CoupsJoués = t.joués;
  m.NbAides = t.aides;
  m.Niveau = t.niveau;
  m.FinTravail = t.fin;
  const Jugement j = juge(m);
  EXPECT_EQ(j.rappel, "\nLes chats  ----  Finir une phrase");
  // Each "%=" in the expected text stands for the bar of 80 equal signs.
  EXPECT_EQ(j.texte, QString::fromUtf8(t.texte).replace("%=", kEn));
  // The level is raised in the module itself, so a record made afterwards takes the new one.
  EXPECT_EQ(m.Niveau, t.niveauAprès);
  EXPECT_EQ(j.modeConcours, t.modeConcours);
}

// Exercise 2 asks for 8 sentences: with 8 and no fault level 3 becomes 4, with 7 it stays 3, and
// level 9 has nothing above it. In exercise 7 the help counter holds the late answers, and 1003
// reads as 3.
INSTANTIATE_TEST_SUITE_P(
    Résultats, Travaux,
    testing::Values(
        Travail{"FaultlessRaisesTheLevel", 2, 8, 7, 7, 0, 3, 3,
                "\nJe n'ai plus de phrases à te proposer.\n%=\nR E S U L T A T S \n\n"
                "Tu as réussi 7 coups  pour  7 coups joués.\n\n%=\nA P P R E C I A T I O N \n\n"
                "Tu joueras au niveau supérieur.\nParfait. On ne peut pas faire mieux.\n",
                4, 4},
        Travail{"AtLevelNineTheLevelStays", 2, 8, 7, 7, 0, 9, 3,
                "\nJe n'ai plus de phrases à te proposer.\n%=\nR E S U L T A T S \n\n"
                "Tu as réussi 7 coups  pour  7 coups joués.\n\n%=\nA P P R E C I A T I O N \n\n"
                "Parfait. On ne peut pas faire mieux.\n",
                9, 4},
        Travail{"TooShort", 2, 7, 7, 7, 0, 3, 4,
                "\nTu as demandé à t'arrêter.\n%=\nR E S U L T A T S \n\n"
                "Tu as réussi 7 coups  pour  7 coups joués.\n\n%=\nA P P R E C I A T I O N \n\n"
                "Tu as fait un sans faute.\nMais,  tu t'es arrêté(e) trop tôt.\n"
                "  Pour passer au niveau supérieur, il faut faire au moins  8 phrases.\n",
                3, 2},
        Travail{"LateAnswers", 7, 6, 5, 10, 1003, 2, 2,
                "\nBravo, tu as fini l'histoire. J'espère qu'elle t'a plu.\n%=\nR E S U L T A T S \n\n"
                "Tu as réussi 5 coups  pour  10 coups joués.\nTu as été en retard  3 fois.\n%=\n"
                "A P P R E C I A T I O N \n\nOn dirait que cet exercice t'a fait souffrir.\n"
                "Courage! Tu réussiras mieux la prochaine fois.\n",
                2, 4},
        Travail{"NegativeGradeHasNoJudgement", 1, 5, 0, 5, 2, 1, 1,
                "\nTu n'as pas fini l'histoire.\n%=\nR E S U L T A T S \n\n"
                "Tu as réussi 0 coups  pour  5 coups joués.\nTu as demandé  2 fois de l'aide.\n\n%=\n"
                "A P P R E C I A T I O N \n\n",
                1, 4},
        Travail{"NothingDone", 1, 1, 0, 0, 0, 1, 3,
                "\n\n\nTu n'as rien fait.", 1, 0}),
    [](const testing::TestParamInfo<Travail>& i) { return std::string(i.param.nom); });

TEST_F(KertaTest, GradesAndMinimumSentences) {
  // The arguments are successes, helps and tries. These three calls use the numbers of the
  // faultless, negative and late rows above; the grade can fall below zero.
  EXPECT_EQ(NoteExercice(7, 0, 7), 11);
  EXPECT_EQ(NoteExercice(0, 2, 5), -1);
  EXPECT_EQ(NoteExercice(5, 3, 10), 4);
  const std::pair<int16_t, int16_t> minimums[] = {{1, 5}, {2, 8}, {3, 8}, {4, 5}, {5, 8}, {6, 8}, {7, 6}, {8, 20}};
  for (auto [exercice, min] : minimums)
    EXPECT_EQ(MinPhrases(exercice), min) << exercice;
}

TEST_F(KertaTest, AStopOutsideTheContestReadsAsAStopAndInsideShowsNothing) {
  Module& m = module();
  m.ArrêtDemandé = 1;
  m.CoupsJoués = 0;
  EXPECT_EQ(juge(m).texte, QString::fromUtf8("\n\n\nTu n'as rien fait."));
  EXPECT_EQ(m.FinTravail, 4);
  EXPECT_EQ(m.ArrêtDemandé, 0);
  // The first judgement cleared the request, so it must be set again for the contest case.
  m.ArrêtDemandé = 1;
  m.concours.ParticipeConcours = true;
  const Jugement j = juge(m);
  EXPECT_EQ(j.modeConcours, 1);
  EXPECT_FALSE(j.enregistre);
}

TEST_F(KertaTest, TheRecordTakesTheLevelLetterAndAFullItemKeepsOnlyTheLevel) {
  Module& m = module();
  m.RésultKerta() = items::kerta::nouveau(u'D');
  m.NoSérie = 0;
  m.NoExercice = 2;
  m.Niveau = 4;
  m.CoupsRéussis = 7;
  m.CoupsJoués = 107;
  ASSERT_TRUE(inscritTravail(m));
  // The second letter is the level of exercise 2, E for 4, and the sixteenth counts the records, B
  // for one. The record follows in six letters: B for the first series, C for exercise 2, AH for 7
  // successes and BH for 107 tries, as 1 hundred and 7.
  EXPECT_EQ(m.RésultKerta(), "DEDDDDDDDDDDDDDBBCAHBH");
  // One record is already in, so 185 more fill the item to its 186; the next is refused, yet the
  // level letter still moves to F.
  for (int k = 1; k < 186; ++k)
    ASSERT_TRUE(inscritTravail(m));
  m.Niveau = 5;
  EXPECT_FALSE(inscritTravail(m));
  EXPECT_EQ(m.RésultKerta().at(1), u'F');
  EXPECT_EQ(m.RésultKerta().size(), 16 + 186 * 6);
}

TEST_F(KertaTest, TheResultsFormSavesTheItemAndAFullItemStillKeepsTheNewLevel) {
  Module& m = module();
  démarre(record());
  QString plein = items::kerta::nouveau(u'B');
  for (int k = 0; k < 186; ++k)
    items::kerta::ajoute(plein, {0, 1, 1, 1});
  write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nKERTA\r\n" + plein.toLatin1() + "\r\n");
  m.RésultKerta() = plein;
  m.NoExercice = 1;
  // Ten successes out of ten over five sentences, the minimum of exercise 1, raise level 1 to 2:
  // the first letter goes from B to C although no record can be added.
  m.Niveau = 1;
  m.NbPhFaites = 5;
  m.CoupsJoués = m.CoupsRéussis = 10;
  m.FinTravail = 3;
  {
    Résultats r;
    r.Show();
    r.Form_Activate();
    EXPECT_TRUE(r.lblAffRésult.Caption().contains(QString::fromUtf8("Tu joueras au niveau supérieur.")));
  }
  EXPECT_EQ(titles(), QStringList{"ENREGISTREMENT IMPOSSIBLE"});
  QString attendu = plein;
  attendu[0] = u'C';
  // The other program's section must come through the save unchanged.
  EXPECT_EQ(read("résultats/CM1/LEA.res"), kAutreSection + "RESULT\xa3\r\nKERTA\r\n" + attendu.toLatin1() + "\r\n");
}

TEST_F(KertaTest, InTheContestTheResultsShowThePointsUntilThePupilGoesOn) {
  write("résultats/CM1/ChoixProf.ccs", "1/de lecture/ 1/Kerta/ 1/ 0/ 1/ 0/\r\n");
  write("résultats/CM1/Résultats.ccs", "LUC/50/\r\nLEA/10/\r\n");
  Kerta1& accueil = démarre(record());
  accueil.concours.lblCmdSuiteCcs_Click();
  accueil.concours.lblCmdSuiteCcs_Click();
  Module& m = module();
  ASSERT_TRUE(m.concours.ParticipeConcours);
  // Set after the welcome form has started and the contest been joined, so that the results form
  // works from this item.
  m.RésultKerta() = items::kerta::nouveau(u'C');
  m.NoExercice = 1;
  m.Niveau = 2;
  m.NbPhFaites = 5;
  m.CoupsJoués = m.CoupsRéussis = 10;
  m.FinTravail = 3;
  write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nKERTA\r\nCCCCCCCCCCCCCCCA\r\n");
  Résultats r;
  r.Show();
  r.Form_Activate();
  ASSERT_TRUE(r.concours.fraConcours.Visible());
  EXPECT_FALSE(r.fraFinTrav.Enabled());
  EXPECT_TRUE(r.concours.lblInfoCcs.Caption().startsWith(QString::fromUtf8("Pour le concours, tu as gagné  40 points")));
  // The 40 points are added to LEA's 10 in the file before the pupil clicks on; LUC's line stays
  // as it was.
  EXPECT_EQ(read("résultats/CM1/Résultats.ccs"), "LUC/50/\r\nLEA/50/\r\n");
  r.concours.lblCmdSuiteCcs_Click();
  EXPECT_FALSE(r.concours.fraConcours.Visible());
  EXPECT_TRUE(r.fraFinTrav.Enabled());
}

} // namespace
} // namespace kerta::test
