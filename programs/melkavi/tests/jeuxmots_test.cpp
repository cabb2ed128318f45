// The word games on their frame: the word search grid, the caterpillar,
// the riddles and from general to particular, each over a small block
// written by the test.
#include "jeux_fixture.h"

#include "games/chenille.h"
#include "games/cherchmo.h"
#include "games/genparti.h"
#include "games/ziriditt.h"

#include "paramname.h"
#include "route.h"

#include <QTimer>

namespace melkavi::test {
namespace {

using Fin = CadreExercice::Fin;
using platform::QBColor;

// A game of the fixture's module, its block at step 1 (and under its label).
template <class F>
class Jeu : public JeuxTest {
protected:
  // Writes the block as the first game between the two module marks and sets NoEtape to 1 so that
  // litBloc reads it. It returns void because ASSERT_TRUE needs that. When called in a loop, the
  // new form is built before the assignment destroys the old one.
  void ouvre(const QStringList& bloc, const QString& étiquette = {}) {
    QStringList lignes{"$Modul1"};
    // The label goes before "$jeu1", so it stands outside the block; with none given, no blank
    // line is written in its place.
    if (!étiquette.isEmpty())
      lignes << étiquette;
    écris("data01.mlk", lignes + QStringList{"$jeu1"} + bloc + QStringList{"$Modul2"});
    état().NoEtape = 1;
    f_ = std::make_unique<F>();
    ASSERT_TRUE(f_->litBloc());
    f_->Show();
  }
  // Reads the block with a form of its own that is not shown and leaves f_ as it was. It does
  // overwrite data01.mlk, so a test that also plays a good block calls ouvre after this.
  bool refusé(const QStringList& bloc) {
    écris("data01.mlk", QStringList{"$Modul1", "$jeu1"} + bloc + QStringList{"$Modul2"});
    état().NoEtape = 1;
    F f;
    return !f.litBloc();
  }
  // Null until ouvre has run. It is destroyed with the test object, so after TearDown but before
  // the members of the base fixture.
  std::unique_ptr<F> f_;
};

// ---- the word search grid ------------------------------------------------------

// A 6 x 6 grid: "table" across from cell 0, "lune" down from cell 3 (its
// "l" shared), "chat" down from cell 5.
const QStringList kGrille = {"6,6", "3", "table,1,0", "lune,2,3", "chat,2,5"};

// Cells are numbered along the rows: in this grid cell = row * 6 + column, so a step down adds 6.
// "lune" from cell 3 takes 3, 9, 15 and 21, and "chat" from cell 5 takes 5, 11, 17 and 23.
class Grille : public Jeu<CherchMo> {
protected:
  // Hides the two-argument ouvre of the base, so a test that needs another grid has to write
  // Jeu::ouvre.
  void ouvre(const QString& étiquette = {}) { Jeu::ouvre(kGrille, étiquette); }
  // Calls the handler directly, so the clicks arrive even on disabled cells. The tests of a closed
  // grid depend on this.
  void sélectionne(int premier, int dernier) {
    f_->lblLet_Click(premier);
    f_->lblLet_Click(dernier);
  }
  // Gives an empty string while the box is hidden, so a caption left over from an earlier message
  // can't pass for a new one.
  QString texteBoîte() const { return f_->fraBox.Visible() ? f_->lblBox.Caption() : QString(); }
};

// Only the letters of the words can be predicted. The filler is checked for being a lowercase
// letter and nothing more, which keeps the test steady whatever chance draws.
TEST_F(Grille, LaGrilleLesMotsEtLeHasardPourLeReste) {
  ouvre();
  EXPECT_EQ(f_->lblConsigne.Caption(),
            "\nDans la grille ci-dessous, il y a  3 des mots que je t'ai déjà présentés. Tu devras les retrouver.");
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  3");
  QString rangée0, colonne5;
  for (int q = 0; q < 6; ++q)
    rangée0 += f_->lblLet(q).Caption();
  // Four cells down the last column: 5, 11, 17, 23.
  for (int r = 0; r < 4; ++r)
    colonne5 += f_->lblLet(r * 6 + 5).Caption();
  // The row is cut to five letters because its sixth cell holds the "c" of "chat".
  EXPECT_EQ(rangée0.left(5), "table");
  EXPECT_EQ(colonne5, "chat");
  for (int k = 0; k < 36; ++k) {
    EXPECT_TRUE(f_->lblLet(k).Caption().front().isLower()) << k;
    // The cells stay disabled until picSuite is clicked, while the pupil reads the instructions.
    EXPECT_FALSE(f_->lblLet(k).Enabled()) << k;
  }
}

// Answering no to the return question must bring back the state before the start, not open the
// grid as if the game were under way.
TEST_F(Grille, NONAvantLeDépartLaisseLaGrilleFermée) {
  ouvre();
  f_->picRetour_Click();
  f_->lblCmdBoxNon_Click();
  EXPECT_FALSE(f_->lblLet(0).Enabled());
  // These would be the right cells for "table". With the grid closed the handler has to drop them
  // itself, since the direct call goes past Enabled.
  sélectionne(0, 4);
  EXPECT_EQ(f_->NbTrouvés, 0);
  EXPECT_TRUE(f_->picSuite.Enabled());
  f_->picSuite.Click();
  EXPECT_TRUE(f_->lblLet(0).Enabled());
  EXPECT_FALSE(f_->picSuite.Visible());
  EXPECT_TRUE(f_->picAide.Visible());
  EXPECT_EQ(f_->lblConsigne.Caption(),
            "\nClique sur la première puis sur la dernière lettre du mot que tu as trouvé.");
}

// One wrong selection: the two cells clicked, the EtatBox value expected and the message in UTF-8.
struct Sélection {
  const char* nom;
  int premier, dernier;
  // In the table below, 2 means the last cell is not after the first, 3 that the two are not in a
  // line across or down, and 6 that the line is not a word to find.
  int16_t état;
  const char* texte;
};
// Found by googletest through the namespace of Sélection, so it must stay beside the type. Without
// it a failure would print the raw bytes of the struct.
void PrintTo(const Sélection& s, std::ostream* os) { *os << s.nom; }

class GrilleMauvaise : public Grille, public testing::WithParamInterface<Sélection> {};

TEST_P(GrilleMauvaise, UnMessageEtLaPremièreCaseRendue) {
  const Sélection& s = GetParam();
  ouvre();
  // "table" spelt again on the bottom row, where no word begins.
  for (int q = 0; q < 5; ++q)
    f_->lblLet(30 + q).setCaption(QString("table").mid(q, 1));
  // Opens the grid; before this the clicks would be ignored and no message would come.
  f_->picSuite.Click();
  sélectionne(s.premier, s.dernier);
  EXPECT_EQ(f_->EtatBox, s.état);
  EXPECT_EQ(f_->fraBox.Caption(), "Attention");
  EXPECT_EQ(f_->fraBox.BackColor(), QBColor(9));
  EXPECT_EQ(f_->lblBox.Caption(), QString::fromUtf8(s.texte));
  // The box is centred in the area that the two border labels mark out, not in the whole form.
  EXPECT_EQ(f_->fraBox.Left(), (f_->lblBorneDroite.Left() - f_->fraBox.Width()) / 2);
  EXPECT_EQ(f_->fraBox.Top(), (f_->lblBorneBas.Top() - f_->fraBox.Height()) / 2);
  f_->lblCmdBoxOui_Click();
  EXPECT_FALSE(f_->fraBox.Visible());
  // The first cell had been marked by the click and must go back to white, as it belongs to no
  // word found yet.
  EXPECT_EQ(f_->lblLet(s.premier).BackColor(), QBColor(15));
  EXPECT_EQ(f_->NbTrouvés, 0);
  // If the first letter of the bad selection were still held, the click on 0 would count as its
  // last letter and "table" would not be found.
  sélectionne(0, 4);   // a new selection begins
  EXPECT_EQ(f_->NbTrouvés, 1);
}

// Shared by three cases: a part of a word, a word with a letter too many, and the right letters in
// the wrong place all get the same answer.
const char kPasUnMot[] = "\nLe mot que tu proposes ne fait pas partie de ceux que tu étudies.\n\n\nClique bien sur la "
                         "première, puis sur la dernière lettre du mot.";
// Cell 7 is row 1, column 1, hence a diagonal from 0. Cells 0 to 5 read "tablec". Cells 30 to 34
// do spell "table", yet are refused: the place of the word counts, not just its letters.
INSTANTIATE_TEST_SUITE_P(
    Sélections, GrilleMauvaise,
    testing::Values(Sélection{"LaDernièreAvantLaPremière", 4, 0, 2, "\n\nClique sur le début, puis sur la fin du mot."},
                    Sélection{"DeuxFoisLaMêmeCase", 0, 0, 2, "\n\nClique sur le début, puis sur la fin du mot."},
                    Sélection{"UneDiagonale", 0, 7, 3, "\n\nMauvais choix. Recommence."},
                    Sélection{"UnePartieDuMot", 0, 3, 6, kPasUnMot},
                    Sélection{"LeMotEtUneLettreDePlus", 0, 5, 6, kPasUnMot},
                    Sélection{"LePremierMotAilleursOùAucunNeCommence", 30, 34, 6, kPasUnMot}),
    testing_support::ParamName());

TEST_F(Grille, UnMotTrouvéDeuxFoisEtLaCaseGriseReste) {
  ouvre();
  f_->picSuite.Click();
  sélectionne(0, 4);
  // Cell 3 is the "l" that "table" shares with "lune". It turns grey with the first word but must
  // still serve as the start of the second.
  EXPECT_EQ(f_->lblLet(3).BackColor(), QBColor(7));
  EXPECT_EQ(f_->lstMots.List(0), "table");
  EXPECT_TRUE(f_->lstMots.Visible());
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  3");
  EXPECT_EQ(f_->lblConsigne.Caption(), "");
  // A word already found brings a message of its own; the score and the list must not count it
  // again.
  sélectionne(0, 4);
  EXPECT_EQ(texteBoîte(), "\n\nTu as déjà proposé ce mot.");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  3");
  EXPECT_EQ(f_->lstMots.ListCount(), 1);
  // "lune" begins on the grey "l"; a diagonal from it leaves it grey.
  sélectionne(3, 10);
  // Closing the box gives the cell back its colour from before the click: grey here, where an
  // unused cell would go back to white.
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->lblLet(3).BackColor(), QBColor(7));
  f_->picAide_Click();
  // "table" is found, so the help names the next word of the block, with its direction 2 put into
  // words.
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nCherche le mot < lune > verticalement.");
  EXPECT_EQ(f_->lblConsigne.BackColor(), QBColor(13));
  sélectionne(3, 21);
  EXPECT_EQ(f_->lstMots.List(1), "lune");
}

// A click that comes during the flash of a word found is not taken for the
// last letter of a new selection.
TEST_F(Grille, UnClicPendantLÉclairEstIgnoré) {
  ouvre();
  f_->picSuite.Click();
  f_->lblLet_Click(0);
  // Queued before the last letter is clicked, so it fires once the handler below lets events run
  // during the flash. The form is the timer's context, so the call is dropped if the form is
  // destroyed first.
  QTimer::singleShot(0, f_.get(), [this] { f_->lblLet_Click(2); });
  f_->lblLet_Click(4);
  EXPECT_FALSE(f_->fraBox.Visible());
  EXPECT_EQ(f_->NbTrouvés, 1);
  // Back to 0: no first letter is waiting for its last one.
  EXPECT_EQ(f_->DébutChoisi, 0);
  // Cell 2 is the "b" of "table". It is grey like the rest of the word, not marked as the start of
  // a selection.
  EXPECT_EQ(f_->lblLet(2).BackColor(), QBColor(7));
}

// Plays the same grid once within the module and once as a single exercise. The label written
// above the block is the one LigneExIsolé names.
TEST_F(Grille, LaFinEtLExerciceIsolé) {
  for (const bool isolé : {false, true}) {
    SCOPED_TRACE(isolé);
    état().ExIsolé = isolé ? 1 : 0;
    état().LigneExIsolé = "CHERCHE MOTS";
    ouvre("CHERCHE MOTS");
    f_->picSuite.Click();
    sélectionne(0, 4);
    // "chat" before "lune", against the order of the block: the words may be found in any order.
    sélectionne(5, 23);
    sélectionne(3, 21);
    EXPECT_EQ(f_->lblScore.Caption(), " 3 /  3");
    EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
    EXPECT_EQ(f_->fraBox.BackColor(), QBColor(9));
    EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as trouvé les mots.");
    EXPECT_EQ(f_->lblCmdBoxOui.Caption(), "Fermer");
    f_->lblCmdBoxOui_Click();
    EXPECT_EQ(f_->fin(), Fin::Suite);
    // Within the module the step moves on from 1 to 2; a single exercise leaves it at 1.
    EXPECT_EQ(état().NoEtape, isolé ? 1 : 2);
    EXPECT_EQ(état().NbFautesElève, 0);
  }
}

TEST_F(Grille, LesCasesSelonLesColonnesEtLesRangées) {
  // Columns, rows, then the cell width, row height and font size expected. Width and font follow
  // the columns (20, 21, 23, 25) and the height follows the rows: 375 at 12, 315 from 13.
  const std::tuple<int, int, double, double, double> cas[] = {
      {20, 12, 375, 375, 15.75}, {21, 12, 330, 375, 14.75}, {23, 13, 285, 315, 13.75}, {25, 16, 240, 315, 12.75}};
  for (const auto& [colonnes, rangées, largeur, hauteur, police] : cas) {
    // One short word at cell 0 fits all four grids, so only the size changes from one case to the
    // next.
    Jeu::ouvre({QStringLiteral("%1,%2").arg(colonnes).arg(rangées), "1", "chat,1,0"});
    EXPECT_EQ(f_->lblLet(1).Width(), largeur) << colonnes;
    // The cell numbered colonnes is the first of the second row, so the difference of the two tops
    // is the height of a row.
    EXPECT_EQ(f_->lblLet(colonnes).Top() - f_->lblLet(0).Top(), hauteur) << rangées;
    EXPECT_EQ(f_->lblLet(1).FontSize(), police) << colonnes;
  }
}

// litBloc has to turn these down before play. For instance "table" across from column 3 would need
// columns 3 to 7 of a grid that ends at 5.
TEST_F(Grille, UneGrilleQuOnNePeutFinirEstRefusée) {
  const QStringList blocs[] = {
      {"6,6", "1", "table,1,3"},                 // across past its row
      {"6,2", "1", "lune,2,0"},                  // down past the grid
      {"6,6", "1", "table,3,0"},                 // no such direction
      {"6,6", "2", "table,1,0", "chat,2,2"},     // crossing on "b" with "c"
      {"6,6", "2", "table,1,0", "lune,1,0"},     // two words from one cell, one way
      {"6,6", "2", "table,1,0", "table,1,6"},    // one word twice
      {"0,6", "1", "table,1,0"},                 // no columns
  };
  for (const QStringList& bloc : blocs)
    EXPECT_TRUE(refusé(bloc)) << bloc.join('|').toStdString();
}

// ---- the caterpillar -------------------------------------------------------------

class Chaîne : public Jeu<Chenille> {
protected:
  // The chain as the pupil sees it, with a dot for each hidden letter, so one string shows both
  // what is gone and what is left.
  QString run() const {
    QString s;
    for (int k = 0; k < f_->NbLettres; ++k)
      s += f_->lblLet(k).Visible() ? f_->lblLet(k).Caption() : QStringLiteral(".");
    return s;
  }
  QStringList liste() const {
    QStringList l;
    for (int i = 0; i < f_->lstMots.ListCount(); ++i)
      l << f_->lstMots.List(i);
    return l;
  }
};

// Neighbouring words share a letter, so 4 + 5 + 3 letters make a run of 10: "chat" is 0 to 3,
// "table" 3 to 7, "eau" 7 to 9.
TEST_F(Chaîne, LesMotsSéparésDeGaucheÀDroiteEtLAide) {
  ouvre({"3", "chat", "table", "eau"});
  EXPECT_EQ(run(), "chatableau");
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nDes mots sont écrits à la queue leu leu. La dernière lettre de l'un est la "
                                       "première lettre de l'autre. Par exemple : ciel et lumière sont écrits :\n"
                                       "cieLumière. Le < L > est commun aux 2 mots.");
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  3");
  f_->picSuite.Click();
  EXPECT_FALSE(f_->picSuite.Visible());
  EXPECT_TRUE(f_->picBordures.Visible());
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nPour séparer le mot No  1 du mot No  2,\nclique sur la lettre qu'ils ont "
                                       "en commun.");
  // The "a" of "chat" is not a shared letter, so the click only brings up the help frame.
  f_->lblLet_Click(2);
  EXPECT_TRUE(f_->fraAide.Visible());
  f_->picAide_Click();
  EXPECT_EQ(f_->lblAide.Caption(), "Le mot que tu cherches est < chat >.");
  EXPECT_FALSE(f_->picAide.Visible());
  f_->lblLet_Click(3);
  // Only three letters go. The "t" stays, because it is also the first letter of "table".
  EXPECT_EQ(run(), "...tableau");
  EXPECT_EQ(liste(), QStringList({" chat"}));
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  3");
  EXPECT_FALSE(f_->fraAide.Visible());
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nPour séparer le mot No  2 du mot No  3,\nclique sur la lettre qu'ils ont "
                                       "en commun.");
  f_->lblLet_Click(3);   // the shared letter just used
  EXPECT_TRUE(f_->fraAide.Visible());
  // The help starts afresh for the second word: the picture is back and the text about "chat" is
  // gone.
  EXPECT_TRUE(f_->picAide.Visible());
  EXPECT_EQ(f_->lblAide.Caption(), "");
  // The "e" shared by "table" and "eau". The last word has no further cut to make, so this click
  // lists both and the score goes from 1 to 3.
  f_->lblLet_Click(7);
  EXPECT_EQ(run(), "..........");
  EXPECT_EQ(liste(), QStringList({" chat", " table", " eau"}));
  EXPECT_EQ(f_->lblScore.Caption(), " 3 /  3");
  EXPECT_FALSE(f_->lblConsigne.Visible());
  EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as trouvé les mots.");
  EXPECT_EQ(f_->fraBox.Left() + f_->fraBox.Width(), f_->ScaleWidth());   // the corner, not past it
  // The border label lies beyond the form's right edge here, so a box placed against it would be
  // cut off.
  EXPECT_LT(f_->ScaleWidth(), f_->lblBorneDroite.Left());
  EXPECT_EQ(f_->fraBox.Top(), 0);
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 2);
  EXPECT_EQ(état().NbFautesElève, 0);
}

TEST_F(Chaîne, DeuxMotsSeSéparentDUnSeulClic) {
  // Letters are compared with their accents. This comes before ouvre because it writes over the
  // data file.
  EXPECT_TRUE(refusé({"2", "table", "été"}));   // "e" is not "é"
  ouvre({"2", "chat", "table"});
  f_->picSuite.Click();
  f_->lblLet_Click(3);
  EXPECT_EQ(liste(), QStringList({" chat", " table"}));
  EXPECT_EQ(f_->lblScore.Caption(), " 2 /  2");
  EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
}

TEST_F(Chaîne, LesCasesSeRétrécissentÀPartirDe38EtRestentCentrées) {
  // The second word has lettres - 18 letters and shares one with the first: 19 + 19 - 1 = 37 and
  // 19 + 20 - 1 = 38, either side of the step.
  for (const auto& [lettres, étroite] : {std::pair{37, false}, std::pair{38, true}}) {
    const QString a = QString(19, u'a');
    ouvre({"2", a, QString(lettres - 18, u'a')});
    const double largeur = f_->lblLet(0).Width();
    EXPECT_EQ(largeur < 255, étroite) << lettres;
    EXPECT_LT(lettres * largeur, f_->lblConsigne.Width()) << lettres;
    EXPECT_EQ(f_->lblLet(0).Left(), (f_->lblConsigne.Width() - lettres * largeur) / 2) << lettres;
    // The last cell's place follows from the first one's, so the cells touch, with no gap at
    // either width.
    EXPECT_EQ(f_->lblLet(lettres - 1).Left(), f_->lblLet(0).Left() + (lettres - 1) * largeur) << lettres;
  }
}

TEST_F(Chaîne, NONAvantLeDépartEtLesBordures) {
  ouvre({"2", "chat", "table"});
  f_->picRetour_Click();
  f_->lblCmdBoxNon_Click();
  EXPECT_FALSE(f_->lblLet(0).Enabled());
  // The handler is called on a disabled letter and must neither count a word nor offer help before
  // the start.
  f_->lblLet_Click(0);
  EXPECT_EQ(f_->NbTrouvés, 0);
  EXPECT_FALSE(f_->fraAide.Visible());
  f_->picSuite.Click();
  // The caption names what the next click will do, so it reads "Rétablir" once the borders are off
  // and "Supprimer" once they are back.
  for (const auto& [caption, bordure] :
       {std::pair{"Rétablir les bordures", 0}, std::pair{"Supprimer les bordures", 1}}) {
    f_->picBordures_Click();
    EXPECT_EQ(f_->lblInf.Caption(), QString::fromUtf8(caption));
    EXPECT_EQ(f_->lblLet(4).BorderStyle(), bordure);
  }
}

TEST_F(Chaîne, UneChaîneQuOnNePeutSéparerEstRefusée) {
  // A single word has nothing to separate, and an empty one has no letter to share. In the third
  // chain "chat" and "table" join but "table" and "lune" don't, so checking the first pair is not
  // enough.
  const QStringList blocs[] = {{"1", "chat"}, {"2", "chat", "lune"}, {"3", "chat", "table", "lune"},
                               {"2", "chat", ""}};
  for (const QStringList& bloc : blocs)
    EXPECT_TRUE(refusé(bloc)) << bloc.join('|').toStdString();
}

// ---- the riddles -----------------------------------------------------------------

const QStringList kZiridittes = {"2",
                                 "chat",
                                 "Je miaule, qui suis-je ?",
                                 "Le chat est l'animal qui miaule.",
                                 "table",
                                 "On pose les assiettes sur moi.",
                                 "À table, on pose les assiettes."};

using Devinettes = Jeu<Ziriditt>;

TEST_F(Devinettes, LaRéponseLAideEtEnEffet) {
  ouvre(kZiridittes);
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nJe vais te poser des devinettes.\n\nTu choisiras la réponse dans la liste "
                                       "jaune.");
  EXPECT_EQ(f_->lstMots.List(0), " table");
  EXPECT_FALSE(f_->lstMots.Enabled());
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  2");
  f_->picSuite.Click();
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nJe miaule, qui suis-je\u00a0?");   // the mark never alone on a line
  EXPECT_FALSE(f_->picSuite.Visible());
  // Setting the index stands for the pupil's choice. A wrong word brings the help picture and
  // leaves the riddle open.
  f_->lstMots.setListIndex(4);   // "lune"
  EXPECT_TRUE(f_->picAide.Visible());
  f_->picAide_Click();
  EXPECT_EQ(f_->lblCom.Caption(), "\nLe chat est l'animal qui miaule.");
  EXPECT_EQ(f_->lblCom.ForeColor(), QBColor(12));
  f_->lstMots.setListIndex(3);   // "chat"
  // The sentence shown by the help is used again after "En effet, ", so its first letter is made
  // small.
  EXPECT_EQ(f_->lblCom.Caption(), "\nEn effet, le chat est l'animal qui miaule.");
  EXPECT_EQ(f_->lblCom.BackColor(), QBColor(1));
  EXPECT_EQ(f_->lblCom.ForeColor(), QBColor(10));
  EXPECT_FALSE(f_->picAide.Visible());
  EXPECT_TRUE(f_->picSuite.Visible());
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  2");

  // The next riddle's answer before the riddle is shown: not judged.
  f_->lstMots.setListIndex(0);
  // "table" is the answer to come, but between two riddles a choice must neither score nor count
  // as a mistake.
  EXPECT_EQ(f_->NbTrouvés, 1);
  EXPECT_FALSE(f_->picAide.Visible());
  f_->picSuite.Click();
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nOn pose les assiettes sur moi.");
  f_->lstMots.setListIndex(0);
  // The capital to make small is an accented one here: "À" becomes "à".
  EXPECT_EQ(f_->lblCom.Caption(), "\nEn effet, à table, on pose les assiettes.");
  f_->lstMots.setListIndex(3);   // after the last riddle: nothing to judge
  EXPECT_FALSE(f_->picAide.Visible());
  // With no riddle left, the same button brings the closing box instead of a question.
  f_->picSuite.Click();
  EXPECT_EQ(f_->lblScore.Caption(), " 2 /  2");
  EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
  EXPECT_FALSE(f_->lblCom.Visible());   // not cut in two by the box
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as terminé cet exercice.");
  EXPECT_EQ(f_->lblCmdBoxOui.Caption(), "suite");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 2);
  EXPECT_EQ(état().NbFautesElève, 0);
}

// A word clicked with the mouse is judged and then let go: it stays
// neither chosen nor highlighted, and a second click judges it again.
TEST_F(Devinettes, LeMotCliquéNeRestePasChoisi) {
  ouvre(kZiridittes);
  f_->picSuite.Click();
  for (int mot : {4, 4, 3}) {   // "lune" twice, then "chat"
    // Hidden by hand before each click, so that its return on the second "lune" proves the word
    // was judged again.
    f_->picAide.setVisible(false);
    cliqueEntrée(f_->lstMots, mot);
    EXPECT_EQ(f_->lstMots.ListIndex(), -1);
    // The highlight is checked apart from ListIndex, since a line could stay selected with no
    // current index.
    for (int i = 0; i < f_->lstMots.ListCount(); ++i)
      EXPECT_FALSE(f_->lstMots.Selected(i)) << i;
    EXPECT_EQ(f_->picAide.Visible(), mot == 4);
  }
  EXPECT_EQ(f_->NbTrouvés, 1);
}

TEST_F(Devinettes, LaListeRapetisseÀ30EtÀ35Mots) {
  for (const auto& [mots, police] : {std::tuple{29, 12.0}, std::tuple{30, 10.0}, std::tuple{35, 8.0}}) {
    // The first six words are kept because the answers "chat" and "table" are among them; without
    // them the block would be refused. The rest is padding up to the count wanted.
    QStringList module = état().MotsModule.mid(0, 6);
    for (int i = 6; i < mots; ++i)
      module << QStringLiteral("mot%1").arg(i);
    état().MotsModule = module;
    ouvre(kZiridittes);
    EXPECT_EQ(f_->lstMots.FontSize(), police) << mots;
    EXPECT_EQ(f_->lstMots.ListCount(), mots);
  }
}

TEST_F(Devinettes, UneRéponseHorsDeLaListeEstRefusée) {
  EXPECT_TRUE(refusé({"1", "chien", "J'aboie.", "Le chien aboie."}));
  // An empty answer sentence is refused too, as it serves both as the help and as the reply to a
  // right answer.
  EXPECT_TRUE(refusé({"1", "chat", "Je miaule.", ""}));
}

// ---- from general to particular ------------------------------------------------------

const QStringList kIndices = {"2", "chat,animal", "Il miaule.", "lune,astre", "Elle brille la nuit."};

using Général = Jeu<GénParti>;

TEST_F(Général, LIndiceLAideEtRienDeNoté) {
  ouvre(kIndices);
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nJe te donnerai un indice, par exemple < aliment >.\nTu devras trouver dans "
                                       "la liste jaune, le nom d'aliment qui s'y trouve.\nLe mot < sucre > pourrait "
                                       "être la bonne réponse, car le sucre est un aliment.");
  // The list appears only with the first clue, whereas the score can be seen from the start.
  EXPECT_FALSE(f_->lstMots.Visible());
  EXPECT_TRUE(f_->lblScore.Visible());
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  2");
  f_->picSuite.Click();
  EXPECT_EQ(f_->lblIndice.Caption(), "Indice : animal");
  EXPECT_TRUE(f_->lstMots.Visible());
  EXPECT_FALSE(f_->fraAide.Visible());

  f_->lstMots.setListIndex(0);   // "table"
  EXPECT_EQ(f_->fraBox.Caption(), "Attention");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nMauvais choix");
  EXPECT_EQ(f_->fraBox.BackColor(), QBColor(12));
  EXPECT_EQ(f_->fraBox.Top() + f_->fraBox.Height(), f_->lblBorneBas.Top());
  // The list is locked while the box is open, so no other word can be chosen before the message is
  // closed.
  EXPECT_FALSE(f_->lstMots.Enabled());
  f_->lblCmdBoxOui_Click();
  EXPECT_TRUE(f_->fraAide.Visible());
  EXPECT_TRUE(f_->picAide.Visible());
  EXPECT_EQ(f_->lblAide.Caption(), "");
  f_->picAide_Click();
  EXPECT_EQ(f_->lblAide.Caption(), "Il miaule.");
  EXPECT_FALSE(f_->picAide.Visible());
  // A second mistake on the same clue: the help has been read once and is not offered again until
  // the next clue.
  f_->lstMots.setListIndex(1);   // "belle": the line read is emptied, no picture
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->lblAide.Caption(), "");
  EXPECT_FALSE(f_->picAide.Visible());

  f_->lstMots.setListIndex(3);   // "chat"
  // The line is blanked, not removed, so the other words keep their places: "lune" is still at
  // index 4 below.
  EXPECT_EQ(f_->lstMots.List(3), "");
  EXPECT_FALSE(f_->fraAide.Visible());
  EXPECT_TRUE(f_->picAide.Visible());
  EXPECT_FALSE(f_->lblConsigne.Visible());
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  2");
  EXPECT_EQ(f_->lblIndice.Caption(), "Indice : astre");
  // A blank line is a word already found, and choosing it is not a mistake.
  f_->lstMots.setListIndex(3);   // the blank line
  EXPECT_FALSE(f_->fraBox.Visible());
  f_->picSuite.Click();          // the same clue again
  EXPECT_EQ(f_->lblIndice.Caption(), "Indice : astre");

  f_->lstMots.setListIndex(4);
  EXPECT_FALSE(f_->lstMots.Visible());
  EXPECT_EQ(f_->lblScore.Caption(), " 2 /  2");
  EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as trouvé les mots.");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 2);
  EXPECT_EQ(état().NbFautesElève, 0);
  // The class's record is left empty too, although two wrong words were chosen.
  EXPECT_EQ(état().FautesClasse, "");
}

TEST_F(Général, LesPasDeLaPolice) {
  // The length of the longest word and the number of words, then the font size and number of
  // columns expected.
  struct Cas {
    int longueur, mots;
    double police;
    int colonnes;
  };
  // Longer words and longer lists both shrink the font. The columns follow the length: 5 up to 10
  // letters, 4 from 11. At 5 letters, going from 22 to 29 words changes the font but not the
  // columns.
  const Cas cas[] = {{10, 21, 15.75, 5}, {11, 21, 13.75, 4}, {13, 21, 11.75, 4},
                     {5, 22, 13.75, 5},  {5, 29, 11.75, 5},  {13, 35, 5.75, 4}};
  for (const Cas& c : cas) {
    // "chat" and "lune" answer the clues and must stay. The padding is at most three characters
    // long, so the word of x's is the longest even at 5.
    QStringList module = {"chat", "lune", QString(c.longueur, u'x')};
    while (module.size() < c.mots)
      module << QStringLiteral("m%1").arg(module.size());
    état().MotsModule = module;
    ouvre(kIndices);
    EXPECT_EQ(f_->lstMots.FontSize(), c.police) << c.longueur << " " << c.mots;
    EXPECT_EQ(f_->lstMots.Columns(), c.colonnes) << c.longueur << " " << c.mots;
  }
}

TEST_F(Général, UneRéponseQuOnNePeutChoisirEstRefusée) {
  EXPECT_TRUE(refusé({"1", "chien,animal", "Il aboie."}));
  // A found word is blanked in the list, so a second clue with the same answer could not be solved
  // and the exercise would not end.
  EXPECT_TRUE(refusé({"2", "chat,animal", "Il miaule.", "chat,félin", "Il miaule."}));
}

} // namespace
} // namespace melkavi::test
