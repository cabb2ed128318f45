// The player of the teacher's exercises: the pupil's progress item, the
// letters each game writes, the allowed errors, the joker, the typed
// answers, and the definitions shown.
#include "melkavi_fixture.h"

#include "teacher/experso.h"

#include "common/resultsfile.h"
#include "platform/messagebox.h"

namespace melkavi::test {
namespace {

using platform::vbNo;
using platform::vbYes;

// Drives an ExPerso form as a pupil would, on a class file of three exercises written afresh for
// each test. A test calls ouvre() before the other helpers that touch the form, then checks the
// controls, the messages in texts() and the letters in item().
class Joueur : public MelkaviTest {
public:
  void SetUp() override {
    MelkaviTest::SetUp();
    état().départ.record.pupilName = "LEA";
    const QString tirets(20, u'-');
    // One block an exercise: the title after "$£", a mask with one digit a game, the number of
    // words, the words, then a "£" definition and a "#" sentence for each word in the same order,
    // the errors allowed, and the dashes. So "00010" plans game 4 alone, and the "0" before its
    // dashes allows no error.
    écris("CM1/dataperso.mlk",
          {"$£Les animaux", "11111", " 3", "zèbre", "Avion", "chat", "£nom : animal rayé.", "#Le zèbre court.",
           "£nom : machine qui vole.", "#L'Avion décolle.", "£chat : animal qui miaule, souvent.",
           "#Le chat, très doux, dort.", "2", tirets, "$£Une ville", "00010", " 1", "Paris",
           "£capitale de la France.", "#Paris est grand.", "0", tirets, "$£Trois jeux", "10101", " 3", "maison",
           "chemin", "porte", "£nom : lieu où l'on habite.", "#La maison est belle.", "£nom : petite route.",
           "#Le chemin monte.", "£nom : on l'ouvre pour entrer.", "#Ferme la porte !", "2", tirets});
  }
  // Looks the item up again on each call, so a check sees its present state. The character at
  // position n belongs to the exercise at index n of the list.
  QString item() const { return common::ResultsFile(état().départ.resultsPath, "MELKAVIPERSO", {}).find(); }
  void ouvre() {
    // On a second call the new form is built before the assignment destroys the old one.
    f_ = std::make_unique<ExPerso>();
    f_->Show();
  }
  // Selecting the entry is enough to start the exercise. Any message box it raises needs its
  // answer queued beforehand.
  void choisit(int i) { f_->lstChoixEx.setListIndex(i); }
  // Selects by text, since the position of a word in the list is not the test's concern. It
  // returns right after the selection, so the loop never goes on over a list that the selection
  // may have changed. A missing text fails the test without stopping it.
  void clique(platform::ListBox& l, const QString& texte) {
    for (int i = 0; i < l.ListCount(); ++i)
      if (l.List(i) == texte) {
        l.setListIndex(i);
        return;
      }
    ADD_FAILURE() << texte.toStdString();
  }
  // Enter, key 13, submits the answer. The box is recognised by its address, and anything but txtD
  // goes to the handler of txtPh, so pass only one of these two.
  void tape(platform::TextBox& t, const QString& texte) {
    t.setText(texte);
    int entrée = 13;
    if (&t == &f_->txtD)
      f_->txtD_KeyPress(entrée);
    else
      f_->txtPh_KeyPress(entrée);
  }
  // Gives the index of the label showing exactly this piece, trailing blank included, or 0 if
  // there is none. Labels count from 1 although SegmentsPh is a list counted from 0.
  int segment(const QString& morceau) const {
    for (int i = 1; i <= f_->SegmentsPh.size(); ++i)
      if (f_->lblMotsDPh(i).Caption() == morceau)
        return i;
    return 0;
  }
  std::unique_ptr<ExPerso> f_;
};

// The item starts as 200 letters "A", far more than the three exercises listed. Comparing the
// whole file after the second opening would reveal a second item or a changed letter.
TEST_F(Joueur, LaPremièreVisiteAjouteLeSuiviUneFois) {
  ouvre();
  EXPECT_EQ(f_->lstChoixEx.ListCount(), 3);
  EXPECT_EQ(f_->lstChoixEx.List(2), "Trois jeux");
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection + "RESULT\xa3\r\nMELKAVIPERSO\r\n" + QByteArray(200, 'A') + "\r\n");
  f_->imaRetour.Click();
  ouvre();
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection + "RESULT\xa3\r\nMELKAVIPERSO\r\n" + QByteArray(200, 'A') + "\r\n");
}

// Without exercises the results file must also stay as it was, with no item added.
TEST_F(Joueur, SansFichierLaListeResteVide) {
  QFile::remove(path("CM1/dataperso.mlk"));
  ouvre();
  EXPECT_EQ(texts(), QStringList{"Aucun exercice n'a été créé pour cette classe."});
  EXPECT_EQ(f_->lstChoixEx.ListCount(), 0);
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection);
}

// Mask 10101: games 1, 3 and 5; winning game 3 writes "E"; a stop during
// game 5 keeps it, and the next choice resumes at game 5.
TEST_F(Joueur, LesLettresDuSuiviEtLaReprise) {
  ouvre();
  choisit(2);
  EXPECT_EQ(f_->fraScore.Caption(), "LEA ------------------------- Nombre d'erreurs permises :  2");
  EXPECT_TRUE(f_->fraOrdreAlpha.Visible());
  EXPECT_EQ(item().mid(2, 1), "B");
  EXPECT_EQ(f_->lblExAFaire(1).ForeColor(), platform::QBColor(8));
  // Alphabetical order, whereas the file stores maison, chemin, porte.
  for (const char* mot : {"chemin", "maison", "porte"})
    clique(f_->lstMél, mot);
  ASSERT_TRUE(f_->fraBox.Visible());
  EXPECT_EQ(f_->fraBox.Caption(), "Le jeu est fini.");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as réussi ce jeu. Bravo!");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(item().mid(2, 1), "C");
  ASSERT_TRUE(f_->fraDPh.Visible());
  EXPECT_EQ(f_->lblDPh.Caption(), "Lieu où l'on habite.");
  // Back to the order of the file, which the definitions follow. The blank belongs to the segment
  // cut from the sentence.
  for (const char* mot : {"maison ", "chemin ", "porte "}) {
    ASSERT_NE(segment(mot), 0) << mot << f_->SegmentsPh.join('|').toStdString();
    f_->lblMotsDPh_Click(segment(mot));
  }
  ASSERT_TRUE(f_->fraBox.Visible());
  f_->lblCmdBoxOui_Click();
  // The letter follows the number of the game, not the count of games played: game 3 is only the
  // second one here, yet it gives "E" and not "D".
  EXPECT_EQ(item().mid(2, 1), "E");
  ASSERT_TRUE(f_->fraEcrirePh.Visible());
  f_->picRetour_Click();
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nEs-tu sûr(e) de vouloir arrêter ?");
  f_->lblCmdBoxOui_Click();
  EXPECT_FALSE(f_->isLoaded());

  ouvre();
  // Queued before the choice, because the question comes up while choisit() runs.
  boxes().answer(vbYes);
  choisit(2);
  EXPECT_EQ(texts().last(), "Tu  as déjà commencé cet exercice.\n\nVeux-tu le continuer?");
  EXPECT_TRUE(f_->fraEcrirePh.Visible());
  // JeuEnCours counts from 0, so 4 is game 5.
  EXPECT_EQ(f_->JeuEnCours, 4);
  for (const char* mot : {"maison", "chemin", "porte"})
    tape(f_->txtPh, mot);
  boxes().answer(vbNo);
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(item().mid(2, 1), "G");
  EXPECT_EQ(texts().last(), "Il n'y a pas d'autre jeu prévu dans cet exercice.\n\nVeux-tu recommencer cet exercice "
                            "du début?");
  EXPECT_FALSE(f_->isLoaded());
}

// Game 1 expects the case-insensitive order of a sorted list, then the
// errors: two allowed, the third loses the game.
TEST_F(Joueur, LesErreursPermisesPuisLaPartiePerdue) {
  ouvre();
  choisit(0);
  // After "Avion" the word due is "chat", so each "zèbre" that follows is an error.
  clique(f_->lstMél, "Avion");
  EXPECT_TRUE(f_->lblJustes(0).Visible());
  clique(f_->lstMél, "zèbre");
  EXPECT_TRUE(f_->lblScore(0).Visible());
  clique(f_->lstMél, "zèbre");
  EXPECT_TRUE(f_->lblScore(1).Visible());
  EXPECT_TRUE(texts().isEmpty());
  clique(f_->lstMél, "zèbre");
  EXPECT_EQ(texts(), QStringList{"Tu as dépassé le nombre d'erreurs permises.\n\nMais je suis sûr que tu réussiras "
                                 "la prochaine fois."});
  EXPECT_FALSE(f_->fraOrdreAlpha.Visible());
  EXPECT_FALSE(f_->imaNon.Visible());
  // A lost game does not advance the letter: "B" still marks game 1 as under way.
  EXPECT_EQ(item().left(1), "B");
}

// Game 4 of a word stored with a capital: the answer is compared in lower
// case on both sides; a wrong one names the word; no error allowed.
TEST_F(Joueur, LeMotTapéDAprèsSaDéfinition) {
  ouvre();
  choisit(1);
  ASSERT_TRUE(f_->fraEcrireD.Visible());
  EXPECT_EQ(f_->lblD.Caption(), "Capitale de la France.");
  // Blanks alone are not an answer. Counted as an error, they would lose the game here, where none
  // is allowed.
  tape(f_->txtD, "   ");
  EXPECT_FALSE(f_->lblScore(0).Visible());
  tape(f_->txtD, "  paris ");
  EXPECT_TRUE(f_->fraBox.Visible());
  boxes().answer(vbNo);
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(item().mid(1, 1), "F");
  EXPECT_FALSE(f_->isLoaded());

  // The fifth game left out: the exercise is still "under way".
  ouvre();
  // Used in this order: yes to going on, then no to starting again. The "F" points to game 5,
  // which the mask 00010 leaves out, so the second question follows at once.
  boxes().answer(vbYes);
  boxes().answer(vbNo);
  choisit(1);
  EXPECT_EQ(texts().mid(texts().size() - 2),
            QStringList({"Tu  as déjà commencé cet exercice.\n\nVeux-tu le continuer?",
                         "Il n'y a pas d'autre jeu prévu dans cet exercice.\n\nVeux-tu recommencer cet exercice du "
                         "début?"}));
}

TEST_F(Joueur, LeJokerAprèsLaTroisièmeBonneRéponse) {
  // Four words, so that one is still to be found when the third right answer brings the joker.
  écris("CM1/dataperso.mlk", {"$£Quatre mots", "00010", " 4", "un", "deux", "trois", "maison", "£un.", "#un.",
                              "£deux.", "#deux.", "£trois.", "#trois.", "£maison.", "#maison.", "2", QString(20, u'-')});
  ouvre();
  choisit(0);
  for (const char* mot : {"un", "deux"}) {
    tape(f_->txtD, mot);
    EXPECT_FALSE(f_->imaJoker.Visible());
  }
  tape(f_->txtD, "trois");
  ASSERT_TRUE(f_->imaJoker.Visible());
  f_->imaJoker_Click();
  EXPECT_EQ(f_->lblAideD.Caption(), "m----n");
  EXPECT_FALSE(f_->imaJoker.Visible());
  // The correction takes the place of the hint in the same label, and the error counts even after
  // the joker.
  tape(f_->txtD, "maisons");
  EXPECT_EQ(f_->lblAideD.Caption(), "Non, c'est maison.");
  EXPECT_TRUE(f_->lblScore(0).Visible());
}

TEST_F(Joueur, UnExerciceFiniSeRecommence) {
  // A "G" in first position marks the first exercise as finished, without playing its five games.
  write("CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nMELKAVIPERSO\r\nG" + QByteArray(199, 'A') + "\r\n");
  ouvre();
  boxes().answer(vbNo);
  choisit(0);
  EXPECT_EQ(texts().last(), "Tu as déjà fait entièrement cet exercice.\n\nVeux-tu le recommencer?");
  EXPECT_TRUE(f_->fraChoixEx.Visible());
  EXPECT_EQ(item().left(1), "G");
  boxes().answer(vbYes);
  // Clears the selection, so that choosing entry 0 again is a new selection.
  f_->lstChoixEx.setListIndex(-1);
  choisit(0);
  EXPECT_TRUE(f_->fraOrdreAlpha.Visible());
  EXPECT_EQ(item().left(1), "B");
}

// Game 3 finds the word before a comma; game 2 accepts only the word of the
// definition shown.
TEST_F(Joueur, LeMotDansSaPhraseEtLesDéfinitions) {
  ouvre();
  choisit(0);
  for (const char* mot : {"Avion", "chat", "zèbre"})
    clique(f_->lstMél, mot);
  f_->lblCmdBoxOui_Click();
  ASSERT_TRUE(f_->fraMotDéf.Visible());
  EXPECT_EQ(f_->lblDéfMD.Caption(), "Animal rayé.");
  // The definition shown is that of "zèbre", so "chat" is an error although it is in the list.
  clique(f_->lstMD, "chat");
  EXPECT_TRUE(f_->lblScore(0).Visible());
  for (const char* mot : {"zèbre", "Avion", "chat"})
    clique(f_->lstMD, mot);
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(item().left(1), "D");
  ASSERT_TRUE(f_->fraDPh.Visible());
  f_->lblMotsDPh_Click(segment("zèbre "));
  // The apostrophe ends a segment, which lets "Avion" be clicked apart from "L'". Punctuation
  // stays with its word, as in "décolle. ".
  EXPECT_EQ(f_->SegmentsPh, QStringList({"L'", "Avion ", "décolle. "}));
  f_->lblMotsDPh_Click(segment("Avion "));
  EXPECT_EQ(f_->lblDPh.Caption(), "Animal qui miaule, souvent.");
  f_->lblMotsDPh_Click(segment("chat, "));
  EXPECT_TRUE(f_->fraBox.Visible());
}

// What stands before " : " is dropped and the first letter becomes a capital; a text without that
// mark is kept whole, and an empty one stays empty.
TEST(DéfinitionMontrée, LaDéfinitionProprementDite) {
  const std::pair<const char*, const char*> cas[] = {{"nom : lieu où l'on habite.", "Lieu où l'on habite."},
                                                     {"capitale de la France.", "Capitale de la France."},
                                                     {"", ""}};
  for (const auto& [lu, montré] : cas)
    EXPECT_EQ(définitionMontrée(QString::fromUtf8(lu)), QString::fromUtf8(montré)) << lu;
  EXPECT_EQ(indiceJoker("maison"), "m----n");
  // A single letter is both first and last, and must not be doubled.
  EXPECT_EQ(indiceJoker("a"), "a");
  // The letter is "B" moved on by the number of the game won: 1 gives "C", 5 gives "G".
  EXPECT_EQ(lettreGagnée(1), u'C');
  EXPECT_EQ(lettreGagnée(5), u'G');
}

} // namespace
} // namespace melkavi::test
