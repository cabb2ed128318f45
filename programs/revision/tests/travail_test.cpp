// The start of the pupil's work: resume record, results section, the three
// work modes, the work sheet rebuilt on a resume, the merged revision.
#include "revision_fixture.h"
#include "revisio2.h"
#include "travail.h"

#include "common/ecrans.h"

namespace revision::test {
namespace {

// The field separator as text in memory. The files in these tests hold it as the single byte A3,
// which is why their contents are written with "\xa3".
const QString kLivre = QString::fromUtf8("£");
// The first field of a new sheet. The sheet tests hold only while the fixture's pupil and day
// match it.
const QString kEntête = QString::fromUtf8("1    LEA  -  18/03/2024£");

class TravailTest : public RevisionTest {
protected:
  // The base set-up runs first, then the pupil is set, then the hook. The hook copies the state at
  // the moment the sequencer opens, so the tests compare what it was handed and not what is left
  // afterwards.
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    // What the sequencer finds when it opens.
    àChaquePassage_ = [this](Suite) {
      // The values are assigned by position, so their order must follow the fields of Ouverture.
      const Etat& e = état();
      àLOuverture_ = {e.RévEnCours, e.NoPartie, e.NbParties, e.DernièrePartie, e.FicheTravail};
    };
  }
  // Mode 1 is set for both the pupil and the class. Exercise numbers count from 1, and a last
  // exercise of 0 means up to the end of the revision.
  void impose(const QString& nom, int première = 0, int dernière = 0) {
    état().ModeTravail = état().ModeTravailClasse = 1;
    état().RévImposée = nom;
    état().PremièrePartie = int16_t(première);
    état().DernièrePartie = int16_t(dernière);
  }
  // Writes the resume record: a prefix for the kind of work, the revision's name, a slash and the
  // exercise number. It takes bytes so that a raw A0 can stand between names.
  void reprise(const QByteArray& ligne) { write("résultats/CM1/LEA.rex", ligne + "\r\n"); }

  // The -1 values remain if the sequencer never opens, so they cannot be mistaken for a real
  // exercise number.
  struct Ouverture {
    QString rév;
    int noPartie = -1, nbParties = -1, dernière = -1;
    QString fiche;
  } àLOuverture_;
};

TEST_F(TravailTest, FirstVisitInFreeModeOpensTheChoice) {
  modals().on("revisio2", [](platform::Form& f) { f.Unload(); });
  DébutTravail();
  common::enchaîne();
  EXPECT_EQ(read("résultats/CM1/LEA.rex"), "");
  // The new results section goes after the one already in the file, which must stay unchanged.
  EXPECT_EQ(read("résultats/CM1/LEA.res"), kAutreSection + "RESULT\xa3\r\nZARURORA\r\nA\r\n");
  EXPECT_EQ(modals().shownModal, QStringList{"revisio2"});
  EXPECT_EQ(état().FicheTravail, kEntête);
  // The choice is closed without a pick, so the sequencer has nothing to open.
  EXPECT_TRUE(passages_.empty());
}

// A No only turns to the choice. The record is left byte for byte, so the unfinished revision can
// still be resumed.
TEST_F(TravailTest, FreeModeResumeAnsweredNoOpensTheChoiceAndKeepsTheRecord) {
  reprise("encoursVerbes/ 3");
  boxes().answer(platform::vbNo);
  modals();
  revision("Calcul", 1);
  DébutTravail();
  common::enchaîne();
  ASSERT_EQ(boxes().shown().size(), 1u);
  const platform::ShownBox& question = boxes().shown()[0];
  EXPECT_EQ(question.title, QString::fromUtf8("Il y a une révision en cours."));
  EXPECT_EQ(question.text,
            "Tu as commencé < Verbes >.\n\nVeux-tu la continuer?\n\n"
            "Si tu cliques sur < NON >, tu pourras en choisir une autre.");
  EXPECT_EQ(question.style, platform::vbYesNoCancel | platform::vbInformation);
  EXPECT_EQ(modals().shownModal, QStringList{"revisio2"});
  EXPECT_EQ(read("résultats/CM1/LEA.rex"), "encoursVerbes/ 3\r\n");
}

TEST_F(TravailTest, FreeModeResumeAnsweredYesRebuildsTheSheet) {
  revision("Verbes", 5);
  reprise("encoursVerbes/ 3");
  // One sheet per line, the last being the one to resume. The literals are split after "\xa3"
  // because a hex escape takes in all the hex digits that follow, and the "2" would become part of
  // it.
  write("résultats/CM1/LEA.rrp",
        "1    LEA  -  01/03/2024\xa3" "2  ZARURORA : Calcul\xa3 1/ 1XXXX\xa3--\xa3\r\n"
        "1    LEA  -  02/03/2024\xa3" "2  ZARURORA : Verbes\xa3 4/ 6XXXXXXXXXX\xa3---\xa3"
        "6 Tri :\xa3" "3a : juste\xa3" "4CETTE ZARURORA A ETE ARRETEE AVANT LA FIN.\xa3---\xa3\r\n");
  boxes().answer(platform::vbYes);
  DébutTravail();
  common::enchaîne();
  ASSERT_EQ(passages_, std::vector<Suite>{Suite::Aiguille});
  EXPECT_EQ(àLOuverture_.rév, "Verbes");
  // The record says exercise 3, and the state holds the number before the one to play, hence 2.
  EXPECT_EQ(àLOuverture_.noPartie, 2);
  // The old heading, score and marks give way to today's heading, 15 X and a line of 100 dashes.
  // The old items follow up to the stop mark; that mark and what comes after it are replaced by
  // the line announcing the resume.
  EXPECT_EQ(àLOuverture_.fiche,
            kEntête + QString::fromUtf8("2   ZARURORA : Verbes£XXXXXXXXXXXXXXX£") + QString(100, u'-') +
                kLivre + QString::fromUtf8("---£6 Tri :£3a : juste") +
                QString::fromUtf8("£5################ REPRISE APRES ABANDON ################£"));
  // The score goes on from the old sheet's " 4/ 6": 4 right answers out of 6.
  EXPECT_EQ(état().BonnesRépRév, 4);
  EXPECT_EQ(état().NbRépRév, 6);
}

struct ReprisesRatées {
  const char* nom;
  const char* journal;   // nullptr: no log at all
  const char* texte;
};
void PrintTo(const ReprisesRatées& x, std::ostream* os) { *os << x.nom; }

class ReprendFicheTest : public TravailTest, public ::testing::WithParamInterface<ReprisesRatées> {};

// ReprendFiche is called directly, without DébutTravail and its question, so the error must be the
// one box shown.
TEST_P(ReprendFicheTest, FailsWithItsBox) {
  // A null log writes no file, which differs from a log without a fitting sheet and has its own
  // message.
  if (GetParam().journal)
    write("résultats/CM1/LEA.rrp", GetParam().journal);
  état().RévReprise = QStringLiteral("Verbes");
  ReprendFiche();
  EXPECT_EQ(état().RepriseRatée, 1);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8(GetParam().texte));
  EXPECT_EQ(boxes().last().title, "");
  EXPECT_EQ(boxes().last().style, platform::vbCritical);
}

// The second case has a stopped-looking sheet of another revision last: the search does not go
// back to the earlier one for Verbes. In the third, the sheet is the right one but lacks the
// "4CETTE" field that marks a stop.
INSTANTIATE_TEST_SUITE_P(
    Journaux, ReprendFicheTest,
    ::testing::Values(
        ReprisesRatées{"NoLog", nullptr, "Impossible de trouver les résultats de LEA."},
        ReprisesRatées{"LastSheetOfAnotherRevision",
                       "1 LEA\xa3" "2  ZARURORA : Verbes\xa3X\xa3-\xa3" "4CETTE\xa3\r\n"
                       "1 LEA\xa3" "2  ZARURORA : Calcul\xa3X\xa3-\xa3" "4CETTE\xa3\r\n",
                       "Impossible de trouver les résultats de la révision en cours."},
        ReprisesRatées{"LastSheetWithoutTheStopMark",
                       "1 LEA\xa3" "2  ZARURORA : Verbes\xa3 2/ 3XXX\xa3-\xa3" "3a : juste\xa3\r\n",
                       "Impossible de trouver les résultats de la révision en cours."}),
    [](const auto& info) { return std::string(info.param.nom); });

// A sheet of every log line of 500 sheets: the last one counts.
TEST_F(TravailTest, ReprendFicheTakesTheLastOfManySheets) {
  QByteArray journal;
  // The first number of the score is the sheet's rank, so the 500 read back below shows which
  // sheet was taken.
  for (int k = 1; k <= 500; ++k)
    journal += "1 LEA\xa3" "2  ZARURORA : Verbes\xa3 " + QByteArray::number(k) +
               "/ 600XXXX\xa3-\xa3" "3a : juste\xa3" "4CETTE\xa3-\xa3\r\n";
  write("résultats/CM1/LEA.rrp", journal);
  état().RévReprise = QStringLiteral("Verbes");
  ReprendFiche();
  EXPECT_EQ(état().RepriseRatée, 0);
  EXPECT_EQ(état().BonnesRépRév, 500);
  EXPECT_EQ(état().NbRépRév, 600);
}

// The imposed work wins over the resume record for Calcul, and no question is asked. First
// exercise 3 gives 2 in the state, and last exercise 0 becomes 10, the size of the revision.
TEST_F(TravailTest, ImposedRevisionStartsAtItsFirstExercise) {
  revision("Verbes", 10);
  impose("Verbes", 3, 0);
  reprise("encoursCalcul/ 2");
  DébutTravail();
  common::enchaîne();
  ASSERT_EQ(passages_, std::vector<Suite>{Suite::Aiguille});
  EXPECT_EQ(àLOuverture_.rév, "Verbes");
  EXPECT_EQ(àLOuverture_.noPartie, 2);
  EXPECT_EQ(àLOuverture_.dernière, 10);
  // A sheet begun afresh ends at the dashes, with no resume line.
  EXPECT_EQ(àLOuverture_.fiche, kEntête + QString::fromUtf8("2  ZARURORA : Verbes£XXXXXXXXXXXXXXX£") +
                                    QString(100, u'-') + kLivre);
}

TEST_F(TravailTest, ImposedRevisionAlreadyDoneIsRefused) {
  revision("Verbes", 10);
  impose("Verbes");
  état().RefaireInterdit = 1;
  // The section's third line lists the revisions already done, each closed by a slash. Verbes is
  // among them, and RefaireInterdit turns that into a refusal.
  write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nZARURORA\r\nCalcul/Verbes/\r\n");
  DébutTravail();
  common::enchaîne();
  EXPECT_TRUE(passages_.empty());
  EXPECT_EQ(titles(), QStringList{"ATTENTION"});
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Tu as déjà fait cette révision et tu ne peux pas la refaire.")});
}

// A name from the teacher's choices builds no path out of the class folder.
TEST_F(TravailTest, AnImposedNameThatIsNoPlainFileNameIsAMissingRevision) {
  // The file does exist where "../" would lead from the class folder, so the message below comes
  // from refusing the name and not from a missing file.
  write("résultats/Verbes.rvt", " 1 \r\n9\xa3x\xa3\r\n");
  impose(QStringLiteral("../Verbes"));
  DébutTravail();
  common::enchaîne();
  EXPECT_TRUE(passages_.empty());
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Impossible de lire la révision < ../Verbes >.")});
}

// The record's prefix "personn" is followed by the names, parted by a no-break space. The
// exercises are joined in that order, 4 of Calcul and then 6 of Verbes, which makes 10.
TEST_F(TravailTest, PersonalisedWorkOfTwoRevisionsIsMergedInMemory) {
  revision("Calcul", 4, 5);
  revision("Verbes", 6, 4);
  reprise("personnCalcul\xa0Verbes/ 1");
  DébutTravail();
  common::enchaîne();
  ASSERT_EQ(passages_, std::vector<Suite>{Suite::Aiguille});
  EXPECT_EQ(àLOuverture_.rév, QString::fromUtf8("RévFusionnées"));
  EXPECT_EQ(àLOuverture_.nbParties, 10);
  EXPECT_EQ(àLOuverture_.dernière, 2000);
  // Exercises are numbered from 1 across the join: number 4 is the last of Calcul and number 5 the
  // first of Verbes.
  EXPECT_EQ(état().Parties.value(4), QString::fromUtf8("5£Calcul 4£"));
  EXPECT_EQ(état().Parties.value(5), QString::fromUtf8("4£Verbes 1£"));
  EXPECT_EQ(état().NomsTravailPerso, QString::fromUtf8("Calcul\u00a0Verbes"));
  EXPECT_EQ(état().ModeTravail, 2);
  // The merged revision exists in the state alone; no file of that name may appear in the class
  // folder.
  EXPECT_FALSE(exists(QString::fromUtf8("résultats/CM1/RévFusionnées.rvt")));
}

struct Refus {
  const char* nom;
  const char* rex;
  const char* titre;
  const char* texte;
};
void PrintTo(const Refus& x, std::ostream* os) { *os << x.nom; }

class DébutRefuséTest : public TravailTest, public ::testing::WithParamInterface<Refus> {};

TEST_P(DébutRefuséTest, TellsThePupilAndOpensNothing) {
  revision("Verbes", 2);
  reprise(GetParam().rex);
  // Answered Yes in advance for the cases that get as far as the question. This is also why the
  // checks below look at the last box and not at the number of boxes.
  boxes().answer(platform::vbYes);
  modals();
  DébutTravail();
  common::enchaîne();
  EXPECT_TRUE(passages_.empty());
  EXPECT_TRUE(modals().shownModal.isEmpty());
  EXPECT_EQ(boxes().last().title, QString::fromUtf8(GetParam().titre));
  EXPECT_EQ(boxes().last().text, QString::fromUtf8(GetParam().texte));
}

// The name ends at the first slash, so "encours../../Verbes/ 2" asks for a revision called "..".
// In the merged case Verbes exists, yet one missing name is enough to refuse the whole work.
INSTANTIATE_TEST_SUITE_P(
    Reprises, DébutRefuséTest,
    ::testing::Values(
        Refus{"UnknownPrefix", "autreVerbes/ 2", "ERREUR DANS L'ENREGISTREMENT DES RESULTATS",
              "Impossible de continuer."},
        Refus{"RecordWithoutSlash", "encoursVerbes", "ERREUR DANS L'ENREGISTREMENT DES RESULTATS",
              "Impossible de continuer."},
        Refus{"RevisionThatIsNoPlainName", "encours../../Verbes/ 2", "ERREUR",
              "Impossible de lire la révision < .. >."},
        Refus{"MissingRevisionOfAMergedWork", "personnVerbes\xa0" "Absente/ 1", "ERREUR",
              "Impossible de lire les révisions de ton travail personnalisé."}),
    [](const auto& info) { return std::string(info.param.nom); });

// Without the results file the start must stop there, neither opening the choice nor making a new
// file in its place.
TEST_F(TravailTest, AMissingResultsFileIsSaidAndNothingIsCreated) {
  QFile::remove(path("résultats/CM1/LEA.res"));
  modals();
  DébutTravail();
  common::enchaîne();
  EXPECT_FALSE(exists("résultats/CM1/LEA.res"));
  EXPECT_TRUE(modals().shownModal.isEmpty());
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Impossible de lire les résultats de LEA.")});
}

} // namespace
} // namespace revision::test
