// The results screen of the riddle board: the text, the score, the board's
// part of the progress string and its save, and the four ways on.
#include "pradune_fixture.h"

#include "presente.h"
#include "resultats.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;

namespace {

// The globals that the results screen reads, and what it must make of them. EssaisRestants at 0
// has two meanings: after a find it earns nothing, after a stop it stands for unlimited tries.
struct Issue {
  const char* nom;
  int16_t Trouvé, EssaisRestants, NoJeu, Points;
  const char* texte;
  const char* plateau;   // positions 1 to 5 afterwards
};
void PrintTo(const Issue& i, std::ostream* os) { *os << i.nom; }

class Issues : public PraduneTest, public testing::WithParamInterface<Issue> {};

// Loading the screen does all the work: it scores, writes the text, updates the progress string
// and saves. A find adds the tries left to Points and moves NoJeu on; a stop changes neither.
TEST_P(Issues, AreToldScoredAndSaved) {
  const Issue& i = GetParam();
  démarre(recordDuLanceur());
  Module& m = module();
  m.Trouvé = i.Trouvé;
  m.EssaisRestants = i.EssaisRestants;
  m.NoJeu = i.NoJeu;
  m.Points = i.Points;
  Résultats écran;
  écran.Load();
  EXPECT_EQ(écran.lbltousrésult.Caption(), QString::fromUtf8(i.texte));
  // Only the first five positions belong to the board; the rest must come through unchanged.
  const QString attendu = QString::fromUtf8(i.plateau) + progrès::parDéfaut().mid(5);
  EXPECT_EQ(m.départ.ChaîneProgrès, attendu);
  EXPECT_EQ(read("CM1/LEA.res"), avecPradune(attendu));
  // A failed save would show a box, so none may appear here.
  EXPECT_TRUE(boxes().shown().empty());
}

// The five characters are the cases done, found or not, the points in hundreds and units, and the
// tries, each counted from 'A'. "FBAVK" reads 5 done, found, 0 * 100 + 21 points, 10 tries; 1503
// points give "PD", 15 and 3. After a find the tries go back to 10 ("K"), after a stop they are
// kept. The total possible is ten per case done, so 21 of 50 is 42 %.
INSTANTIATE_TEST_SUITE_P(
    Questions, Issues,
    testing::Values(
        Issue{"found with 7 tries left", 1, 7, 0, 0,
              "\nTu as trouvé la bonne réponse.\n\nTu auras droit à  7 points supplémentaires."
              "\nMaintenant tu en as  7 sur  10.\n\nPerformance :  70 %."
              "\nTu pourras faire le jeu suivant.",
              "BBAHK"},
        Issue{"found with 1 try left", 1, 1, 4, 20,
              "\nTu as trouvé la bonne réponse.\n\nTu auras droit à  1 point supplémentaire."
              "\nMaintenant tu en as  21 sur  50.\n\nPerformance :  42 %."
              "\nTu pourras faire le jeu suivant.",
              "FBAVK"},
        Issue{"found with no try left", 1, 0, 2, 15,
              "\nTu as trouvé la bonne réponse.\n\n\nMais tu n'as gagné aucun point."
              "\nTu en as donc toujours 15.\n\nPerformance :  50 %."
              "\nTu pourras faire le jeu suivant.",
              "DBAPK"},
        Issue{"stopped with 10 tries", 0, 10, 3, 12,
              "\nTu viens d'arrêter ce jeu.\n\nTu pourras essayer de le refaire.\n\n"
              "Tu auras droit à  10 essais.",
              "DAAMK"},
        Issue{"stopped with 1 try", 0, 1, 3, 12,
              "\nTu viens d'arrêter ce jeu.\n\nTu pourras essayer de le refaire.\n\n"
              "Tu auras droit à un seul essai.",
              "DAAMB"},
        Issue{"stopped with unlimited tries", 0, 0, 3, 12,
              "\nTu viens d'arrêter ce jeu.\n\nTu pourras essayer de le refaire.\n\n"
              "Tu auras droit à un nombre illimité d'essais.",
              "DAAMA"},
        // The board has 167 cases: after the last one there is no next game.
        Issue{"the last case found", 1, 3, 166, 1500,
              "\nTu as trouvé la bonne réponse.\n\nTu auras droit à  3 points supplémentaires."
              "\nMaintenant tu en as  1503 sur  1670.\n\nPerformance :  90 %."
              "\nTu as fait tous les jeux. Bravo!",
              "èBPDK"}),
    testing_support::ParamName());

// ---- the ways on ----------------------------------------------------------------

class ResultatsTest : public PraduneTest {
protected:
  // The current case of the board that opens after the results screen,
  // whose label-button `choix` the pupil clicks; -1 when no board opens.
  int caseSuivante(void (Résultats::*choix)()) {
    // The board handler holds a reference to this local, so the board has to open before the
    // function returns.
    int courant = -1;
    modals().on(QString::fromUtf8("Résultats"),
                [choix](platform::Form& f) { (static_cast<Résultats&>(f).*choix)(); });
    modals().on(QString::fromUtf8("Présente"), [&](platform::Form& f) {
      const auto& p = static_cast<Présente&>(f);
      // UBound is the last index itself, hence the <=.
      for (int k = 0; k <= p.lblCases.UBound(); ++k)
        if (p.lblCases[k].Enabled())
          courant = k;
    });
    montreRésultats();
    enchaîne();
    return courant;
  }
};

// Found at index 4 with 6 tries left: the board moves to index 5, the 6 tries become 6 points on a
// score that started at 0, and the next case begins with 10 tries.
TEST_F(ResultatsTest, AfterAFoundRiddleTheBoardShowsTheNextCase) {
  démarre(recordDuLanceur());
  module().NoJeu = 4;
  module().Trouvé = 1;
  module().EssaisRestants = 6;
  EXPECT_EQ(caseSuivante(&Résultats::lblCmdAutrTx_Click), 5);
  EXPECT_EQ(module().EssaisRestants, 10);
  EXPECT_EQ(module().Points, 6);
}

// Nothing but Trouvé differs from the test above, so it alone decides between moving on and
// offering the case again.
TEST_F(ResultatsTest, AfterAStoppedRiddleTheSameCaseIsCurrentWithTheSameTries) {
  démarre(recordDuLanceur());
  module().NoJeu = 4;
  module().Trouvé = 0;
  module().EssaisRestants = 6;
  EXPECT_EQ(caseSuivante(&Résultats::lblCmdAutrTx_Click), 4);
  EXPECT_EQ(module().EssaisRestants, 6);
}

TEST_F(ResultatsTest, BackToTheMenuOpensNoBoard) {
  démarre(recordDuLanceur());
  module().Trouvé = 1;
  EXPECT_EQ(caseSuivante(&Résultats::lblRetAccueil_Click), -1);
  EXPECT_EQ(modals().shownModal, QStringList{QString::fromUtf8("Résultats")});
  // The way back to the menu stays inside the program, unlike the two returns to the launcher
  // below.
  EXPECT_FALSE(platform::endRequested());
}

// Both returns to the launcher, in floppy mode: only another program counts
// the active pupil's return.
struct Retour {
  const char* nom;
  void (Résultats::*choix)();
  // The fourth field of the start record, handed back to the launcher.
  const char* drapeau;
  // The third line of elvactif.res after the return.
  const char* compteur;
};
void PrintTo(const Retour& r, std::ostream* os) { *os << r.nom; }

class Retours : public ResultatsTest, public testing::WithParamInterface<Retour> {};

// The start sets the counter in elvactif.res from 1 to 0. Leaving for another program sets it to 1
// again, while stopping leaves it at 0. Both put the record on the clipboard, start the launcher,
// ask for the program's end and unload both forms.
TEST_P(Retours, PutTheReturnRecordAndStartTheLauncher) {
  const Retour& r = GetParam();
  // The drive and the floppy folder must be in place before démarre, whose start steps already use
  // them.
  écritSystèmeGen("a:");
  QDir(dir_.path()).mkpath("disquette");
  platform::setFloppyFolder(path("disquette"));
  write("disquette/elvactif.res", "LEA\r\nK7\r\n1\r\n");
  write("disquette/LEA.res", "");
  Pradune1& accueil = démarre(recordDuLanceur());
  ASSERT_TRUE(boxes().shown().empty());
  // Checked before the return, so that the counter's final value can only come from the chosen
  // command.
  ASSERT_EQ(read("disquette/elvactif.res"), "LEA\r\nK7\r\n0\r\n");
  module().Trouvé = 1;
  Résultats écran;
  écran.Load();
  (écran.*r.choix)();
  EXPECT_EQ(platform::Clipboard::GetText(), recordDuLanceur(QString::fromLatin1(r.drapeau)));
  EXPECT_EQ(read("disquette/elvactif.res"), QByteArray("LEA\r\nK7\r\n") + r.compteur + "\r\n");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(écran.isLoaded());
  EXPECT_FALSE(accueil.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Commands, Retours,
                         testing::Values(Retour{"another program", &Résultats::lblCmdAutreEx_Click, "1", "1"},
                                         Retour{"stop", &Résultats::lblCmdStop_Click, "0", "0"}),
                         testing_support::ParamName());

// The program may end only once the launcher has started. If that fails, the pupil gets a box and
// keeps a screen with its other choices.
TEST_F(ResultatsTest, AMissingLauncherKeepsTheResultsScreen) {
  démarre(recordDuLanceur());
  starts_.succeed = false;
  module().Trouvé = 1;
  Résultats écran;
  écran.Load();
  écran.lblCmdAutreEx_Click();
  EXPECT_EQ(boxes().last().title, "ERREUR");
  EXPECT_FALSE(platform::endRequested());
  EXPECT_TRUE(écran.isLoaded());
}

TEST_F(ResultatsTest, ASaveThatFailsSaysSo) {
  démarre(recordDuLanceur());
  QFile::remove(path("CM1/LEA.res"));
  // A folder of the same name cannot be opened as a file for writing, so the save fails whatever
  // rights the test runs with. The swap comes after the start.
  QDir(dir_.path()).mkpath("CM1/LEA.res");   // a folder where the file was
  module().Trouvé = 1;
  Résultats écran;
  écran.Load();
  // Exactly one box, already at Load, because the screen saves while it loads.
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "ERREUR");
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Tes résultats n'ont pas pu être enregistrés."));
}

} // namespace
