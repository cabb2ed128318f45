// The games on their frame: the sentence splitter of the sentence games
// beside the recapitulation's, the missing word to write or to pick (and
// the revision it plays), the cascade of words.
#include "jeux_fixture.h"

#include "games/cascade.h"
#include "games/correcto.h"
#include "games/dephenph.h"
#include "games/ecrirmot.h"
#include "games/mocommun.h"
#include "games/quelleph.h"

#include "validateur.h"

#include "common/scaling.h"
#include "formaudit.h"
#include "platform/screen.h"

#include <QImage>

namespace melkavi::test {
namespace {

using Fin = CadreExercice::Fin;

// ---- the sentence splitter ----------------------------------------------------------

TEST(DécoupePh, LesDeuxFaçonsDeCouper) {
  using validateur::Découpe;
  // Both ways of cutting get their own expected list, and the lists differ in two rows. The games
  // keep a detached colon with the word before it ("Voici :"), where the recapitulation loses it,
  // and they cut at a hyphen ("est-", "il "), where the recapitulation keeps "est-il " whole.
  struct Cas {
    const char* texte;
    QStringList jeux, récapitulation;
  };
  // A piece comes out when a blank or a mark closes it, so an unclosed last word is lost: "le
  // chat" gives "le " alone and "bonjour" gives nothing. Leading blanks and commas are skipped,
  // and a double blank counts as one. A full stop or comma gets a blank after it ("part, " even
  // when the text has "part,puis"), whereas "Oui;" or "non!" gets none.
  const Cas cas[] = {
      {"", {}, {}},
      {"bonjour", {}, {}},
      {"le chat", {"le "}, {"le "}},
      {"  , le chat dort", {"le ", "chat "}, {"le ", "chat "}},
      {"le  chat.", {"le ", "chat. "}, {"le ", "chat. "}},
      {"Il part,puis revient.", {"Il ", "part, ", "puis ", "revient. "}, {"Il ", "part, ", "puis ", "revient. "}},
      {"Qui est là ?", {"Qui ", "est ", "là "}, {"Qui ", "est ", "là "}},
      {"Oui; non! Vraiment? Si:", {"Oui;", "non!", "Vraiment?", "Si:"}, {"Oui;", "non!", "Vraiment?", "Si:"}},
      {"Voici : le chat.", {"Voici :", "le ", "chat. "}, {"Voici ", "le ", "chat. "}},
      {"l'arbre est-il là?", {"l'", "arbre ", "est-", "il ", "là?"}, {"l'", "arbre ", "est-il ", "là?"}},
      {"Il dort.*** Le chat. *** ", {"Il ", "dort. ", "*** ", "Le ", "chat. ", "*** "},
       {"Il ", "dort. ", "*** ", "Le ", "chat. ", "*** "}},
  };
  for (const Cas& c : cas) {
    const QString texte = QString::fromUtf8(c.texte);
    EXPECT_EQ(validateur::découpePh(texte, Découpe::Jeux), c.jeux) << c.texte;
    EXPECT_EQ(validateur::découpePh(texte, Découpe::Récapitulation), c.récapitulation) << c.texte;
  }
}

// ---- the frame -------------------------------------------------------------------------

TEST_F(JeuxTest, NONLaisseLaQuestionEtLArrêtIsoléFinitSansRésultats) {
  // An isolated exercise is found by its label and not by the step: the module file has the line
  // CASCADE just above $jeu3, so litBloc has to set NoEtape to 3 itself and to clear
  // EnPrésentation.
  Etat& e = état();
  e.ExIsolé = 1;
  e.EnPrésentation = 1;
  e.LigneExIsolé = "CASCADE";
  Cascade f;
  ASSERT_TRUE(f.litBloc());
  EXPECT_EQ(e.NoEtape, 3);
  EXPECT_EQ(e.EnPrésentation, 0);
  f.Show();
  f.picRetour_Click();
  // Answering no hides the box but leaves EtatBox at 1, so a visible box has to be tested through
  // fraBox and not through EtatBox.
  f.lblCmdBoxNon_Click();
  EXPECT_EQ(f.EtatBox, 1);
  EXPECT_FALSE(f.fraBox.Visible());
  f.lblRetour_Click();   // the flash, then the same question
  EXPECT_TRUE(f.fraBox.Visible());
  EXPECT_EQ(f.lblBox.Caption(), "\n\nEs-tu sûr(e) de vouloir arrêter ?");
  // The box sits in the lower left corner, its bottom edge resting exactly on the top of
  // lblBorneBas.
  EXPECT_EQ(f.fraBox.Left(), 0);
  EXPECT_EQ(f.fraBox.Top() + f.fraBox.Height(), f.lblBorneBas.Top());
  // A stop leaves NoEtape at 3, in contrast to a finished game, which moves it to the next step.
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.fin(), Fin::Arrêt);
  EXPECT_EQ(e.ArrêtElève, 1);
  EXPECT_EQ(e.NoEtape, 3);
}

// Sizes are in twips at 15 to the pixel, so 1215 by 1080 is 81 by 72 pixels whatever the screen.
// The rest of a form may follow the screen, but these buttons show pictures of fixed size, and
// scaling them would cut the picture or leave a gap round it.
TEST_F(JeuxTest, LesBoutonsGardentLeurTailleSurToutÉcran) {
  // The button pictures come from this file, so it has to be in place before a form is built;
  // without it the test for a non-null picture below fails.
  copieLivré("image01.mlk");
  for (const auto& [largeur, hauteur] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}}) {
    // The size is set before the form exists, because the form takes its layout from the screen it
    // finds when it is built and shown.
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    EcrirMot f;
    ASSERT_TRUE(f.litBloc());
    f.Show();
    EXPECT_EQ(std::pair(f.picInfos.Width(), f.picInfos.Height()), std::pair(1215.0, 1080.0)) << largeur;
    // The whole "Infos" cell shows, not its top alone.
    ASSERT_FALSE(f.picInfos.Picture().isNull());
    // The widget as drawn is compared with its picture pixel by pixel. Both go to the same format
    // first, since two QImage objects of different formats do not compare equal.
    EXPECT_EQ(f.picInfos.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32),
              f.picInfos.Picture().convertToFormat(QImage::Format_RGB32))
        << largeur;
    EXPECT_EQ(std::pair(f.picRetour.Width(), f.picRetour.Height()), std::pair(1800.0, 900.0)) << largeur;
    EXPECT_EQ(std::pair(f.picSuite.Width(), f.picSuite.Height()), std::pair(1830.0, 990.0)) << largeur;
    // The two buttons differ in height (1080 and 900), so it is their bottom edges that have to
    // line up, not their tops.
    EXPECT_EQ(f.picInfos.Top() + f.picInfos.Height(), f.picRetour.Top() + f.picRetour.Height()) << largeur;
  }
  // The screen size is shared by the whole test program, so it is put back for the tests that
  // follow.
  platform::Screen::reset();
}

// ---- the missing word -----------------------------------------------------------------

class MotManquant : public JeuxTest {
protected:
  // NoEtape has to be set before litBloc, which reads the block of that step, and litBloc before
  // Show, which displays what was read. A second call builds the new form before the assignment
  // destroys the old one. A failed ASSERT here leaves this helper but not the test that called it.
  void ouvre(int16_t étape) {
    état().NoEtape = étape;
    f_ = std::make_unique<EcrirMot>();
    ASSERT_TRUE(f_->litBloc());
    f_->Show();
  }
  // The qualified name is needed: inside the class this member hides the free template of the same
  // name, and an unqualified call would not find it.
  void tape(const QString& texte) { test::tape(*f_, texte); }
  std::unique_ptr<EcrirMot> f_;
};

TEST_F(MotManquant, LAnnonceSelonLeNombreDeMotsEtLeJeu) {
  // Step 1 has three words to type, step 4 has one and so takes the singular wording, and step 2
  // has two to pick in the list. The double blank before a number belongs to the expected text.
  const std::pair<int16_t, const char*> cas[] = {
      {1, "Je vais te présenter  3 phrases.\nDans chaque phrase, il manquera un mot que tu devras écrire."},
      {4, "Je vais te présenter  1 phrase.\nIl y manquera un mot que tu devras écrire."},
      {2, "Je vais te présenter  2 phrases.\nDans chaque phrase, il manquera un mot que tu devras trouver dans la "
          "liste jaune."},
  };
  for (const auto& [étape, annonce] : cas) {
    ouvre(étape);
    EXPECT_EQ(f_->lblConsigne.Caption(), QString::fromUtf8(annonce));
    EXPECT_EQ(f_->lblScore.Caption(), QStringLiteral(" 0 /  ") + QString::number(f_->MotsAEcrire.size()));
  }
}

TEST_F(MotManquant, LeTrouSousLaBoîteEtLeMotExactÀChaqueTouche) {
  // Step 1 asks for "table", "été" and "chat" in that order, and the sentences are the ones the
  // fixture put in the state beside the module's words.
  ouvre(1);
  f_->picSuite.Click();
  // The blank is two dashes longer than the word, which leaves room for the answer box over it: 7
  // dashes for "table", 5 for "été", 6 for "chat".
  EXPECT_EQ(f_->lblPh.Caption(), "\nLa ------- est mise.");
  EXPECT_EQ(f_->lblConsigne.Caption(), "Dans la fenêtre jaune, écris le mot qui manque,\net appuie sur ENTREE.");
  EXPECT_FALSE(f_->picSuite.Visible());
  tape("tabl");
  tape("!");   // a mark is dropped without a word
  EXPECT_FALSE(f_->fraBox.Visible());
  // The "e" completes "table"; the "x" comes when the box already holds five letters, so the key
  // is cancelled with no error box.
  tape("ex");  // one more letter than the word: dropped too
  EXPECT_EQ(f_->txtRép.Text(), "table");
  tape("\r");
  EXPECT_EQ(f_->fraBox.Caption(), "Exact");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nC'est le bon mot.");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(état().NbFautesElève, 0);   // right at once: nothing recorded
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  3");

  EXPECT_EQ(f_->lblPh.Caption(), "\nIl fait chaud en -----.");
  tape("e");   // "é" without its accent
  EXPECT_EQ(f_->fraBox.Caption(), "Erreur");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nCe n'est pas la bonne lettre.");
  EXPECT_EQ(f_->txtRép.Text(), "");
  f_->lblCmdBoxOui_Click();
  // Each letter is right when typed, so ENTER alone finds the word too short. What was typed stays
  // in the box, which is why the single "é" typed next completes "été".
  tape("ét\r");   // part of the word
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nCe n'est pas le bon mot.");
  f_->lblCmdBoxOui_Click();
  tape("é\r");
  f_->lblCmdBoxOui_Click();
  // Two mistakes were made on this word, a wrong letter and an early ENTER, yet it stands once in
  // the lists. Each entry is the word followed by a slash, in the pupil's list and in the class's
  // alike.
  EXPECT_EQ(état().FautesElève, "été/");   // missed once, recorded once
  EXPECT_EQ(état().FautesClasse, "été/");
}

// The first letter given is free, and each later one adds the word to the faults again: three
// clicks give "cha" and two entries. This differs from typing mistakes, which are recorded once
// for the word however many there are.
TEST_F(MotManquant, LAideAuxLettresNoteLeMotÀChaqueLettreAprèsLaPremière) {
  ouvre(4);
  f_->picSuite.Click();
  // The word first stands inside a longer word: the blank takes that place.
  EXPECT_EQ(f_->lblPh.Caption(), "\nLe ------on du chat dort.");
  f_->imaBoutonLett_Click();
  EXPECT_EQ(état().NbFautesElève, 0);
  f_->imaBoutonLett_Click();
  f_->imaBoutonLett_Click();
  EXPECT_EQ(f_->txtRép.Text(), "cha");
  EXPECT_EQ(état().FautesElève, "chat/chat/");
  tape("t");
  f_->imaBoutonLett_Click();   // the box full: nothing more, still missed
  EXPECT_EQ(f_->txtRép.Text(), "chat");
  EXPECT_EQ(état().NbFautesElève, 2);
  f_->picAide_Click();
  EXPECT_EQ(f_->fraAide.Caption(), "La définition du mot est :");
  EXPECT_EQ(f_->lblAide.Caption(), "\nanimal qui miaule.");
  // The word was completed with help, so finding it still counts as a miss: closing the "Exact"
  // box adds the third entry after the two that the letters cost.
  tape("\r");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(état().FautesElève, "chat/chat/chat/");
  EXPECT_EQ(état().NbFautesElève, 3);
  EXPECT_EQ(f_->fraBox.Caption(), "Terminé");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as trouvé les mots.");
  // The step has a single word, so the "Terminé" box follows "Exact" directly, and closing it
  // moves NoEtape from 4 to 5.
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 5);
}

// One letter of help records nothing, so the zero at the end shows that leaving with Escape adds
// no fault of its own. Escape sets Echappé and not ArrêtElève, which is how the caller tells it
// from a stop confirmed in the box, and the step stays where it was.
TEST_F(MotManquant, EchapQuitteSansRienNoterNiRésultats) {
  ouvre(1);
  f_->picSuite.Click();
  f_->imaBoutonLett_Click();
  tape("\x1b");
  EXPECT_FALSE(f_->isLoaded());
  EXPECT_EQ(f_->fin(), Fin::Echap);
  EXPECT_EQ(état().NoEtape, 1);
  EXPECT_EQ(état().ArrêtElève, 0);
  EXPECT_TRUE(état().Echappé);
  EXPECT_EQ(état().NbFautesElève, 0);
}

// In this variant the list stays disabled until "Suite" has shown the first sentence. A wrong
// choice opens "Attention" where a wrong letter opens "Erreur", and it leaves the faults at zero.
TEST_F(MotManquant, LaListeJauneNeNoteRien) {
  ouvre(2);
  EXPECT_TRUE(f_->lstMots.Visible());
  EXPECT_FALSE(f_->lstMots.Enabled());
  EXPECT_EQ(f_->lstMots.ListCount(), 6);
  f_->picSuite.Click();
  EXPECT_EQ(f_->lblConsigne.Caption(), "Clique sur le mot qui manque dans la phrase.");
  // Setting the index stands for the pupil's click: it runs the form's choice routine. The numbers
  // are positions in MotsModule, where "table" is 0, "belle" 1 and "lune" 4.
  f_->lstMots.setListIndex(0);   // "table"
  EXPECT_EQ(f_->fraBox.Caption(), "Attention");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nCe n'est pas le bon mot.");
  f_->lblCmdBoxOui_Click();
  f_->lstMots.setListIndex(4);   // "lune"
  EXPECT_EQ(f_->fraBox.Caption(), "Exact");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  2");
  f_->lstMots.setListIndex(1);   // "belle"
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as écrit les mots.");
  EXPECT_EQ(état().NbFautesElève, 0);
}

TEST_F(MotManquant, LaRévisionSansBlocNiBoutonsFinitSurLesRésultats) {
  Etat& e = état();
  // In revision the words and the way of playing come from the state, so both have to be filled in
  // before litBloc is called. JeuEcrire 2 has the word typed; 3 would have it picked in the list.
  e.ModeRévision = 1;
  e.JeuEcrire = 2;
  e.MotsAEcrire = {"lune"};
  e.NoEtape = 7;   // no block there: the revision reads none
  f_ = std::make_unique<EcrirMot>();
  ASSERT_TRUE(f_->litBloc());
  f_->Show();
  EXPECT_FALSE(f_->picRetour.Visible());
  EXPECT_FALSE(f_->picInfos.Visible());
  f_->picSuite.Click();
  tape("lune\r");
  f_->lblCmdBoxOui_Click();
  EXPECT_FALSE(f_->isLoaded());   // no end box
  EXPECT_EQ(f_->fin(), Fin::Suite);
}

// Wherever its line breaks fall, the blank is where the box goes: at the
// start, at the end and in the middle of a later line.
TEST(MiseEnPage, LaBoîteCouvreLeTrou) {
  // The row counts the lines of the finished caption from 0. The caption opens with an empty line
  // and leaves one between two lines of text, so text stands on rows 1, 3, 5 and so on. The column
  // is the number of characters before the blank on its own line.
  struct Cas {
    const char* phrase;
    int colonnes;
    const char* légende;
    int rangée, colonne;
  };
  // In the second case "Le chat noir dort " takes 18 of the 20 columns and "sur" no longer fits,
  // so the next line starts on row 3, and "sur le " puts the blank at column 7. In the last case
  // "Un deux " puts it at column 8 and the line is filled to exactly 15 columns, which sends
  // "trois" down.
  const Cas cas[] = {
      {"------ dort.", 20, "\n------ dort.", 1, 0},
      {"Le chat noir dort sur le ------.", 20, "\nLe chat noir dort \n\nsur le ------.", 3, 7},
      {"Un deux trois ------", 14, "\nUn deux trois \n\n------", 3, 0},
      {"Un deux ------ trois", 15, "\nUn deux ------ \n\ntrois", 1, 8},
  };
  for (const Cas& c : cas) {
    const MiseEnPage page = metEnPage(QString::fromUtf8(c.phrase), c.colonnes);
    EXPECT_EQ(page.légende, QString::fromUtf8(c.légende)) << c.phrase;
    EXPECT_EQ(std::pair(page.rangée, page.colonne), std::pair(c.rangée, c.colonne)) << c.phrase;
  }
}

// ---- the cascade -----------------------------------------------------------------------

class MotsEnCascade : public JeuxTest {
protected:
  void ouvre() {
    état().NoEtape = 3;
    f_ = std::make_unique<Cascade>();
    ASSERT_TRUE(f_->litBloc());
    f_->Show();
  }
  // The yellow list shows the module's words in the order of MotsModule, so a word's position
  // there is its list index. A word that is not in the module would give -1 and select nothing.
  void choisit(const QString& mot) { f_->lstMots.setListIndex(int(état().MotsModule.indexOf(mot))); }
  // Reads a row of the grid as text: a box outside the word is hidden and gives "?", an empty box
  // gives its blank caption. Boxes are numbered row by row, so with 8 columns row 2 covers labels
  // 16 to 23.
  QString rangée(int r) const {
    QString s;
    for (int c = 0; c < f_->NbColonnes; ++c)
      s += f_->lblLet(r * f_->NbColonnes + c).Visible() ? f_->lblLet(r * f_->NbColonnes + c).Caption() : "?";
    return s;
  }
  std::unique_ptr<Cascade> f_;
};

// The mask of 24 characters lays the words out as steps: "table" in boxes 0 to 4, "belle" in 10 to
// 14, "lune" in 20 to 23. The rows meet at shared letters, "b" in column 2 and then "l" in column
// 4, and these are the two columns the block gives for the arrow.
TEST_F(MotsEnCascade, LesRangéesLaFlècheEtUnMotDéjàTrouvé) {
  ouvre();
  EXPECT_EQ(f_->lstMots.Columns(), 4);
  EXPECT_EQ(f_->lblConsigne.Caption(),
            "\nClique dans la liste jaune sur le seul mot qui peut s'écrire dans les cases rouges.");
  EXPECT_EQ(rangée(2), "????   e");   // the letter given, in its row's red
  EXPECT_EQ(f_->lblLet(23).BackColor(), f_->lblLet(16).BackColor());
  EXPECT_EQ(f_->lblLet(0).BackColor(), platform::QBColor(12));
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  3");

  choisit("table");
  EXPECT_EQ(rangée(0), "table???");
  EXPECT_EQ(f_->lblLet(0).BackColor(), platform::QBColor(15));
  // The red moves down with the game: the row just found turns white and the next one, which
  // starts at box 10, becomes the row to fill.
  EXPECT_EQ(f_->lblLet(10).BackColor(), platform::QBColor(12));
  EXPECT_TRUE(f_->picFlèche.Visible());
  // The arrow hangs under the "b" of "table" (box 2) and points to the "b" of "belle" right below
  // it (box 10).
  EXPECT_EQ(f_->picFlèche.Left(), f_->lblLet(2).Left());
  EXPECT_EQ(f_->picFlèche.Top(), f_->lblLet(0).Top() + f_->lblLet(0).Height());
  EXPECT_EQ(f_->lblConsigne.Caption(), "Aux 2 bouts de la double flèche jaune, il y a la même lettre. Clique sur le "
                                       "seul mot qui peut s'écrire dans les cases rouges.");

  choisit("table");   // found already: not the red row's word
  EXPECT_EQ(f_->fraBox.Caption(), "Mauvais choix");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nCherche un autre mot.");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->NbTrouvés, 1);
  choisit("belle");
  choisit("lune");
  EXPECT_EQ(rangée(2), "????lune");
  EXPECT_EQ(f_->lblScore.Caption(), " 3 /  3");
  EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as trouvé les mots en cascade.");
  // The wrong choice above left no trace: the cascade does not record faults.
  EXPECT_EQ(état().NbFautesElève, 0);
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 4);
}

TEST_F(MotsEnCascade, DouzeColonnesDonnentDesCasesPlusÉtroites) {
  // The two widths stand on either side of the change: with 11 columns a box is 375 wide, with 12
  // it loses 90 and becomes 285. The arrow has to follow, or it would be wider than the box it
  // hangs from.
  for (const auto& [colonnes, étroite] : {std::pair{11, false}, std::pair{12, true}}) {
    const QString masque = QString(5, u'x') + QString(colonnes - 5, u'?');
    // This replaces the fixture's module file with a block of one row: the size, the word, no
    // arrow, a mask with five boxes in use, and no letter given. It has to be written before
    // ouvre, which reads it.
    écris("data01.mlk", {"$Modul1", "$jeu3", QStringLiteral("%1,1").arg(colonnes), "table", "0", masque, "0"});
    ouvre();
    EXPECT_EQ(f_->lblLet(1).Width(), étroite ? 375 - 90 : 375) << colonnes;
    EXPECT_EQ(f_->picFlèche.Width(), f_->lblLet(0).Width()) << colonnes;
    // The list stands right of the grid, within the screen.
    const platform::Label& dernière = f_->lblLet(colonnes - 1);
    EXPECT_GE(f_->lstMots.Left(), dernière.Left() + dernière.Width()) << colonnes;
    EXPECT_LE(f_->lstMots.Left() + f_->lstMots.Width(), 9615) << colonnes;
  }
}

TEST_F(MotsEnCascade, UnBlocIncohérentEstRefusé) {
  const QStringList blocs[] = {
      {"5,1", "table", "0", "x?xxxx", "0"},          // a hole in the row
      {"5,1", "table", "0", "xxxx?", "0"},           // fewer boxes than letters
      {"5,2", "table,lune", "7", "0", "xxxxx?xxxx", "0"},   // the arrow off the grid
      {"5,1", "tablier", "0", "xxxxx", "0"},         // no module word
  };
  for (const QStringList& bloc : blocs) {
    écris("data01.mlk", QStringList{"$Modul1", "$jeu3"} + bloc);
    Cascade f;
    EXPECT_FALSE(f.litBloc()) << bloc.join('|').toStdString();
  }
}

// ---- the changed word ------------------------------------------------------------------

class MotChangé : public JeuxTest {
protected:
  void ouvre() {
    état().NoEtape = 5;
    f_ = std::make_unique<Correcto>();
    ASSERT_TRUE(f_->litBloc());
    f_->Show();
  }
  // Reads the labels in use for the current sentence; MotsPh gives their number, so a label beyond
  // it is not looked at.
  QStringList légendes() const {
    QStringList l;
    for (int i = 0; i < f_->MotsPh.size(); ++i)
      l << f_->lblMot(i).Caption();
    return l;
  }
  std::unique_ptr<Correcto> f_;
};

// A pair goes through three states: the right sentence to read, the same sentence as separate
// labels with one word changed, then the click. Of the three pairs in the block, "zèbre" is
// dropped, which is why the score is out of 2.
TEST_F(MotChangé, LeMotChangéSeTrouveEtLaPhraseJusteRevient) {
  ouvre();
  // The word the lexicon lacks is said once and passed over.
  EXPECT_EQ(texts(), QStringList({"Ces mots manquent dans le lexique, ils sont passés : zèbre."}));
  EXPECT_EQ(f_->MotsJustes, QStringList({"chat", "lune"}));
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nJe vais afficher une phrase. Tu la liras bien.\nEnsuite, j'afficherai à "
                                       "nouveau cette phrase, mais un mot aura été\nremplacé par un autre qui lui "
                                       "ressemblera un peu.");
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  2");

  f_->picSuite.Click();
  EXPECT_EQ(f_->lblPhJ.Caption(), "Le chat, très doux, dort.");
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nRelis bien cette phrase : les mots sont correctement écrits.");
  f_->picSuite.Click();
  EXPECT_FALSE(f_->lblPhJ.Visible());
  EXPECT_FALSE(f_->picSuite.Visible());
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nClique sur le mot qui n'était pas dans la phrase précédente.");
  EXPECT_EQ(légendes(), QStringList({"Le   ", "chas,   ", "très   ", "doux,   ", "dort.   "}));
  // Labels follow one another without overlapping; the 1 added allows for rounding in their
  // positions.
  EXPECT_LT(f_->lblMot(0).Left() + f_->lblMot(0).Width(), f_->lblMot(1).Left() + 1);

  f_->lblMot_Click(3);   // "doux," is no changed word
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nNon, le mot < doux,   > est correctement écrit.\nRevoici la phrase sans "
                                       "erreur. Trouve le mot jaune qui a changé.");
  EXPECT_TRUE(f_->lblPhJ.Visible());
  // A wrong click keeps the pair and leaves the labels on screen, so the pupil can compare them
  // with the right sentence and try again.
  EXPECT_EQ(f_->NoPaire, 0);

  // The width is noted before the click because the right word replaces the changed one in the
  // same label. If the label shrank to fit "chat", a gap would open before the next word.
  const double largeur = f_->lblMot(1).Width();
  f_->lblMot_Click(1);   // "chas, " judged "chas"
  EXPECT_EQ(f_->lblMot(1).Caption(), "chat");
  EXPECT_EQ(f_->lblMot(1).ForeColor(), platform::QBColor(10));
  EXPECT_TRUE(f_->lblMot(1).FontUnderline());
  EXPECT_EQ(f_->lblMot(1).Width(), largeur);
  EXPECT_TRUE(f_->lblPhJ.Visible());   // until the next click
  EXPECT_TRUE(f_->picSuite.Visible());
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  2");

  f_->picSuite.Click();
  f_->picSuite.Click();
  // The labels serve again for the next sentence, so the green and the underline of the word just
  // found have to be undone, or they would give away a position in the new one.
  EXPECT_EQ(légendes(), QStringList({"La   ", "lunne   ", "brille.   "}));
  EXPECT_EQ(f_->lblMot(1).ForeColor(), platform::QBColor(14));
  EXPECT_FALSE(f_->lblMot(1).FontUnderline());
  // After the last pair the end box opens at once, with no further click on "Suite".
  f_->lblMot_Click(1);
  EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as trouvé les mots.");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 6);
  EXPECT_EQ(état().NbFautesElève, 0);
}

TEST_F(MotChangé, UnePhraseLongueVaÀLaLigne) {
  // The sentence for "chat" is taken from the lexicon, so rewriting this one file is enough to get
  // a long one; "lune" keeps its sentence in another file.
  écris("lexique1.mlk", {"LEXIQUE1", "$chat", "1/", "£chat : un mot.",
                         "#Le chat de la voisine dort toute la journée sur le grand canapé rouge du salon."});
  ouvre();
  f_->picSuite.Click();
  f_->picSuite.Click();
  // The limit bears on where a label starts. Its right edge is not checked here.
  const double bord = f_->lblConsigne.Width() - 100;
  int lignes = 1;
  for (int i = 1; i < f_->MotsPh.size(); ++i) {
    EXPECT_LE(f_->lblMot(i).Left(), bord) << i;
    if (f_->lblMot(i).Top() > f_->lblMot(i - 1).Top()) {
      ++lignes;
      EXPECT_EQ(f_->lblMot(i).Left(), 0);   // the left edge, one label lower
      EXPECT_EQ(f_->lblMot(i).Top(), f_->lblMot(i - 1).Top() + f_->lblMot(0).Height());
    }
  }
  EXPECT_GE(lignes, 2);
}

// ---- the common word -------------------------------------------------------------------

class MotCommun : public JeuxTest {
protected:
  // The form is a member, so it is built before SetUp runs and before the fixture has written its
  // files. Reading the block therefore has to wait until the base SetUp and the step are done.
  void SetUp() override {
    JeuxTest::SetUp();
    état().NoEtape = 6;
    ASSERT_TRUE(f_.litBloc());
    f_.Show();
    f_.picSuite.Click();
  }
  // Gives the first label with that caption, even if the word occurs again further on. When there
  // is none the test is marked as failed, and 0 is returned so that the caller still has a valid
  // index.
  int label(const QString& légende) const {
    for (int i = 0; i < f_.MotsPh.size(); ++i)
      if (f_.lblMot(i).Caption() == légende)
        return i;
    ADD_FAILURE() << légende.toStdString();
    return 0;
  }
  void tape(const QString& texte) { test::tape(f_, texte); }
  MoCommun f_;
};

TEST_F(MotCommun, LesPhrasesLesClicsEtUneFauteNotéeUneFois) {
  EXPECT_EQ(f_.lblMotATrouver.Caption(), "Mot à trouver : un adjectif de  5 lettres\nClique dessus dans chaque phrase.");
  const QString rappel = "Mauvais choix. Je te rappelle que tu dois trouver\nun adjectif de  5 lettres, commun à "
                         "toutes les phrases.\n";
  // The empty label between two sentences, then a word of none.
  const int entre = 4;
  EXPECT_EQ(f_.MotsPh[entre], "*** ");
  EXPECT_EQ(f_.lblMot(entre).Caption(), "");
  f_.lblMot_Click(entre);
  EXPECT_EQ(f_.lblMotATrouver.Caption(), rappel);
  EXPECT_GT(f_.lblMot(entre + 1).Top(), f_.lblMot(entre - 1).Top() + f_.lblMot(0).Height());
  f_.lblMot_Click(label("Le "));
  EXPECT_EQ(f_.lblMotATrouver.Caption(), rappel);

  f_.lblMot_Click(label("petit "));
  // The second click on the same label is refused and not counted. Otherwise two clicks in one
  // sentence would pass for one in each of the two.
  f_.lblMot_Click(label("petit "));
  EXPECT_EQ(f_.fraBox.Caption(), "Attention");
  EXPECT_EQ(f_.lblBox.Caption(), "\n\nInutile de cliquer plusieurs fois au même endroit.");
  f_.lblCmdBoxOui_Click();
  EXPECT_EQ(f_.NbMotsCliqués, 1);
  f_.lblMot_Click(label("Petite, "));   // agreed, with the capital of the sentence's start
  EXPECT_FALSE(f_.fraPh.Visible());
  EXPECT_EQ(f_.lblConsigne.Caption(),
            "Maintenant récris ce mot dans la fenêtre jaune.\nPuis presse ENTREE.\n(Si tu ne sais pas, presse ENTREE.)");

  tape("P");
  EXPECT_EQ(f_.lblBox.Caption(), "\n\nN'écris pas de majuscule.");
  f_.lblCmdBoxOui_Click();
  // The wrong letter is dropped and the right ones before it stay: "pe" remains through the "x",
  // the "z" and the early ENTER. That is why "tit" is enough to finish "petit" further down.
  tape("pex");
  EXPECT_EQ(f_.fraBox.Caption(), "Erreur");
  EXPECT_EQ(f_.lblBox.Caption(), "\n\nCe n'est pas la bonne lettre.");
  EXPECT_EQ(état().NbFautesElève, 0);   // recorded when the box closes
  f_.lblCmdBoxOui_Click();
  tape("z");
  f_.lblCmdBoxOui_Click();
  tape("\r");   // part of the word: the sentences back, the word not again
  EXPECT_TRUE(f_.fraPh.Visible());
  EXPECT_FALSE(f_.lblMot(0).Enabled());
  EXPECT_EQ(f_.lblMotATrouver.Caption(), "Ecris le mot que tu as trouvé tout à l'heure.\nPuis presse ENTREE.");
  tape("tits\r");   // one letter too many, dropped
  // A wrong letter twice and an ENTER too soon still make one entry for the word.
  EXPECT_EQ(état().FautesElève, "petit/");
  EXPECT_EQ(état().FautesClasse, "petit/");
  EXPECT_EQ(f_.lblScore.Caption(), " 1 /  2");

  // "une préposition": the reminder agrees; an accented capital never matches.
  EXPECT_EQ(f_.lblMot(0).ForeColor(), platform::QBColor(15));
  f_.lblMot_Click(label("École "));
  EXPECT_EQ(f_.lblMotATrouver.Caption(), "Mauvais choix. Je te rappelle que tu dois trouver\nune préposition de  4 "
                                         "lettres, commune à toutes les phrases.\n");
  f_.lblMot_Click(label("avec "));
  // The sentence before holds "avec" as well and label() would find that one again, so the search
  // starts at the first word of the last sentence.
  for (int i = label("École "); i < f_.MotsPh.size(); ++i)
    if (f_.lblMot(i).Caption() == "avec ")
      f_.lblMot_Click(i);
  ASSERT_TRUE(f_.txtRép.Visible());
  // An ENTER on an empty box counts as not knowing the word: it is recorded at once and the
  // sentences come back to help, but the word still has to be written before the game goes on.
  tape("\r");   // "Si tu ne sais pas, presse ENTREE": a word not known
  EXPECT_EQ(état().FautesElève, "petit/avec/");
  EXPECT_TRUE(f_.fraPh.Visible());
  tape("avec\r");
  EXPECT_EQ(f_.fraBox.Caption(), "Bravo");
  EXPECT_EQ(f_.lblBox.Caption(), "\n\nTu as fini ce jeu.");
  f_.lblCmdBoxOui_Click();
  EXPECT_EQ(f_.fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 7);
  EXPECT_EQ(état().NbFautesElève, 2);
}

// ---- which sentence ---------------------------------------------------------------------

class QuellePhrase : public JeuxTest {
protected:
  void ouvre() {
    état().NoEtape = 7;
    f_ = std::make_unique<QuellePh>();
    ASSERT_TRUE(f_->litBloc());
    f_->Show();
  }
  bool phrasesVisibles() const {
    for (int s = 0; s < f_->NbPhrases; ++s)
      if (!f_->lblPh(s).Visible())
        return false;
    return true;
  }
  void tape(const QString& texte) { test::tape(*f_, texte); }
  std::unique_ptr<QuellePh> f_;
};

// The help frame keeps its bottom border on the screen.
TEST_F(QuellePhrase, LAideTientDansLÉcran) {
  // The two screens have different shapes, 4:3 and 5:4, so a position that holds on one proves
  // nothing for the other.
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    ouvre();
    EXPECT_LE(f_->fraAide.Top() + f_->fraAide.Height(), f_->ScaleHeight()) << largeur;
  }
  platform::Screen::reset();
}

// Timer1.fire() tells whether the countdown was running: false means the event did not take place.
// The test uses it after each box to show that time stops while the pupil has something to read or
// answer.
TEST_F(QuellePhrase, LeDécompteAttendDerrièreLesBoîtesEtRebatLesPhrases) {
  ouvre();
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nJe vais te présenter  3 phrases.\nTu devras cliquer sur celle qui répondra à "
                                       "la question posée.\nMais attention, si tu attends trop, les phrases vont "
                                       "changer de place.");
  EXPECT_FALSE(f_->Timer1.fire());   // not before the first question
  f_->picSuite.Click();
  EXPECT_EQ(f_->lblConsigne.Caption(), "\nQuel animal miaule ?");
  EXPECT_EQ(f_->lblPh(1).Caption(), "Le chat, très doux, dort.");
  EXPECT_FALSE(f_->fraAide.Visible());   // "pas d'aide"
  EXPECT_FALSE(f_->picRetour.Enabled());

  f_->lblPh_Click(0);
  EXPECT_EQ(f_->fraBox.Caption(), "Attention");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nMauvais choix\nClique sur < Revoir > pour revoir les phrases.");
  EXPECT_FALSE(f_->Timer1.fire());   // the box holds the countdown
  f_->lblCmdBoxOui_Click();
  EXPECT_TRUE(phrasesVisibles());
  EXPECT_TRUE(f_->picRetour.Enabled());

  f_->picRetour.Click();   // the stop question holds it too
  EXPECT_EQ(f_->EtatBox, 1);
  EXPECT_FALSE(f_->Timer1.fire());
  f_->lblCmdBoxNon_Click();
  EXPECT_TRUE(phrasesVisibles());

  // Once the time is up the sentences are hidden, so the question cannot be used to go on reading
  // them for free.
  ASSERT_TRUE(f_->Timer1.fire());
  EXPECT_EQ(f_->fraBox.Caption(), "Trop tard. Veux-tu recommencer ?");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as trop attendu.\nClique sur < OUI > pour faire réapparaître les "
                                  "phrases.\nClique sur < NON > pour abandonner.");
  EXPECT_TRUE(f_->lblCmdBoxNon.Visible());
  EXPECT_FALSE(f_->lblPh(0).Visible());
  EXPECT_FALSE(f_->Timer1.fire());
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->Délai, 20000);   // 19500 and a second, at most 20000
  EXPECT_EQ(f_->Timer1.Interval(), 20000);
  // The places are gathered in a set, so a size of 3 proves that no two sentences landed on the
  // same spot. The shuffle moves the labels and leaves their numbers alone, which keeps the
  // block's number for the right sentence valid.
  QSet<std::pair<double, double>> places;
  for (int s = 0; s < 3; ++s)
    places.insert({f_->lblPh(s).Left(), f_->lblPh(s).Top()});
  EXPECT_EQ(places.size(), 3);
  EXPECT_EQ(f_->lblPh(1).Caption(), "Le chat, très doux, dort.");   // the right one keeps its number
  ASSERT_TRUE(f_->Timer1.fire());
  f_->lblCmdBoxOui_Click();
  // The delay has reached its ceiling: another second would make 21000, and it stays at 20000.
  EXPECT_EQ(f_->Délai, 20000);

  ASSERT_TRUE(f_->Timer1.fire());
  // Giving up is not final: no leads to the usual stop question, and a second no brings the
  // sentences back.
  f_->lblCmdBoxNon.Click();   // no more: the stop question
  EXPECT_EQ(f_->EtatBox, 1);
  f_->lblCmdBoxNon_Click();
  EXPECT_TRUE(phrasesVisibles());
}

TEST_F(QuellePhrase, LeMotRécritEtUneFauteNotéeUneFois) {
  ouvre();
  f_->picSuite.Click();
  // The block lists the sentences of "lune", "chat" and "table" in that order, so the answer to
  // the first question is label 1.
  f_->lblPh_Click(1);
  EXPECT_FALSE(f_->Timer1.fire());   // the typing has no countdown
  EXPECT_EQ(f_->fraRép.Caption(), "Récris ce mot et presse ENTREE.");
  tape("chi");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nCe n'est pas la bonne lettre.");
  f_->lblCmdBoxOui_Click();
  tape("X");
  f_->lblCmdBoxOui_Click();
  // The box still holds "ch" after the two wrong keys; "a" and "t" complete it, the mark is
  // ignored and the "s" comes one letter too late.
  tape("at.s\r");   // the mark and the key past the word dropped
  EXPECT_EQ(f_->fraBox.Caption(), "Exact");
  f_->lblCmdBoxOui_Click();
  // The two wrong letters give one entry, as in the other games where the word is typed.
  EXPECT_EQ(état().FautesElève, "chat/");
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  2");

  EXPECT_TRUE(f_->fraAide.Visible());
  f_->picAide2.Click();
  EXPECT_EQ(f_->lblAide.Caption(), "Elle est dans le ciel.");
  f_->lblPh_Click(0);
  f_->picAide.Click();   // the right sentence again: no error
  EXPECT_TRUE(f_->lblPh(0).Visible());
  tape("lune\r");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->fraBox.Caption(), "Terminé ");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as trouvé les mots.");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(f_->fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 8);
  EXPECT_EQ(état().NbFautesElève, 1);
}

// The last value of the block is the delay. With 0 the timer does not run even once the question
// is shown, so the pupil has unlimited time.
TEST_F(QuellePhrase, UnDélaiNulNeFinitJamais) {
  écris("data01.mlk", {"$Modul1", "$jeu7", "1", "1", "chat", "Quel animal ?", "0", "pas d'aide", "chat,10", "0"});
  ouvre();
  f_->picSuite.Click();
  EXPECT_FALSE(f_->Timer1.fire());
  EXPECT_FALSE(f_->fraBox.Visible());
}

// ---- from sentence to sentence --------------------------------------------------------

class DePhraseEnPhrase : public JeuxTest {
protected:
  void ouvre() {
    état().NoEtape = 8;
    f_ = std::make_unique<DePhEnPh>();
    ASSERT_TRUE(f_->litBloc());
    f_->Show();
  }
  // The label of the current sentence with that caption.
  void clique(const QString& légende, bool avant = false) {
    const int début = avant ? 0 : f_->PremierLabel;
    for (int i = début; i < f_->PremierLabel + f_->MotsPh.size(); ++i)
      if (f_->lblPrés(i).Caption() == légende) {
        f_->lblPrés_Click(i);
        return;
      }
    ADD_FAILURE() << légende.toStdString();
  }
  void ferme() { f_->lblCmdBoxOui_Click(); }
  std::unique_ptr<DePhEnPh> f_;
};

TEST_F(DePhraseEnPhrase, LaChaîneLAideAprèsChaqueErreurEtLeRecommencement) {
  ouvre();
  // Three sentences make two links to find, so the score runs to one less than their number.
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  2");
  f_->picSuite.Click();
  EXPECT_EQ(f_->MotsPh, QStringList({"1> ", "Le ", "chat ", "dort ", "sur ", "le ", "lit. "}));
  // The block has two words of this sentence shown at first. Each error shows one more, so after
  // "dort" it reads "2> Mon chat a ...".
  EXPECT_EQ(f_->lblph.Caption(), "2> Mon chat ...");
  EXPECT_EQ(f_->lblConsigne.Caption(),
            "La phrase No  2 est incomplète.\nDans la phrase No  1, il y a un mot de la phrase No  2 qui n'est pas "
            "affiché.\nTrouve-le dans la phrase dont le numéro clignote et clique dessus. (C'est un nom.)");
  ASSERT_TRUE(f_->Timer1.fire());   // the number blinks, and comes back white on blue
  EXPECT_EQ(f_->lblPrés(0).ForeColor(), platform::QBColor(15));

  clique("lit. ");   // in both sentences, between blanks: excused
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nCe mot est bien dans les 2 phrases.\nMais ce n'est pas celui que j'attends."
                                  "\nJe te rappelle que tu dois trouver un nom de  4 lettres.");
  ferme();
  // A word that stands in both sentences is wrong but understandable, so it costs no error and
  // reveals nothing more.
  EXPECT_EQ(f_->NbErreurs, 0);
  clique("dort ");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nCe n'est pas le bon mot.");
  ferme();
  EXPECT_EQ(f_->NbErreurs, 1);
  EXPECT_EQ(f_->lblph.Caption(), "2> Mon chat a ...");

  clique("chat ");
  EXPECT_EQ(f_->MotsPh, QStringList({"2> ", "Mon ", "chat ", "a ", "un ", "lit ", "bleu. "}));
  // Label 2 is "chat" in the first sentence and PremierLabel + 2 the same word in the second: the
  // link is marked at both ends.
  EXPECT_EQ(f_->lblPrés(2).ForeColor(), platform::QBColor(14));
  EXPECT_EQ(f_->lblPrés(f_->PremierLabel + 2).ForeColor(), platform::QBColor(14));
  EXPECT_EQ(f_->lblfraSuite.Caption(), "Oui, c'est le nom chat.");
  EXPECT_EQ(f_->lblScore.Caption(), " 1 /  2");
  // Behind the confirmation no word is judged against the next pair, and
  // the words keep their colours.
  EXPECT_TRUE(f_->lblPrés(f_->PremierLabel + 6).Enabled());
  // "bleu." is the answer to the next pair. If it were judged now, NbTrouvés would go to 2 before
  // the pupil had seen the third sentence.
  clique("bleu. ");
  EXPECT_EQ(f_->NbTrouvés, 1);
  EXPECT_FALSE(f_->fraBox.Visible());

  f_->imaOK_Click();
  EXPECT_EQ(f_->lblph.Caption(), "3> Le ciel est bleu.");   // none shown at first: the whole sentence
  clique("Mon ");
  ferme();
  EXPECT_EQ(f_->NbErreurs, 2);
  EXPECT_EQ(f_->lblph.Caption(), "3> Le ciel est bleu.");
  clique("Le ", true);   // a word of the first sentence
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nNe clique pas dans cette phrase.\nClique dans la phrase  2.");
  ferme();
  // The errors are weighed once the chain is complete, not as they happen. Two against one allowed
  // sends the game back to its start with the score at zero, and the step is not finished.
  clique("bleu. ");   // two errors, one allowed
  EXPECT_EQ(f_->fraBox.Caption(), "Terminé");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as trouvé les mots. Mais tu as trop fait d'erreurs.\nJe crois qu'il vaut "
                                  "mieux que tu refasses ce jeu.");
  ferme();
  EXPECT_TRUE(f_->picSuite.Visible());
  EXPECT_FALSE(f_->lblPrés(0).Visible());
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  2");

  f_->picSuite.Click();   // again, one error this time: allowed
  EXPECT_EQ(f_->lblph.Caption(), "2> Mon chat ...");
  // One error is just within the limit, so this time the chain ends on "Bravo" and the step moves
  // on.
  clique("dort ");
  ferme();
  clique("chat ");
  f_->imaOK_Click();
  clique("bleu. ");
  EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nTu as trouvé les mots.");
  ferme();
  EXPECT_EQ(f_->fin(), Fin::Suite);
  EXPECT_EQ(état().NoEtape, 9);
}

TEST_F(DePhraseEnPhrase, DeuxPhrasesToutesMontréesPuisEffacées) {
  // The second sentence has three words and the block asks for nine to be shown, so the whole of
  // it appears with a notice, and closing the notice wipes the words and leaves the number alone.
  écris("data01.mlk", {"$Modul1", "$jeu8", "2", "chat", "Le chat dort.", "0", "nom", "x", "Mon chat joue.", "9",
                       "nom", "x", "Fin.", "0", "nom", "0"});
  ouvre();
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  1");
  f_->picSuite.Click();
  EXPECT_EQ(f_->fraBox.Caption(), "Je ne t'aide plus.");
  EXPECT_EQ(f_->lblph.Caption(), "2> Mon chat joue.");
  ferme();
  EXPECT_EQ(f_->lblph.Caption(), "2> ");
  EXPECT_TRUE(f_->lblph.Visible());
  clique("chat ");
  EXPECT_FALSE(f_->fraSuite.Visible());   // one pair: straight to the end
  // With two sentences there is a single link, so no confirmation comes between the find and the
  // end box.
  EXPECT_EQ(f_->fraBox.Caption(), "Bravo");
}

// ---- the games on two screens -----------------------------------------------------------

// Each game in play passes the form audit (no text cut, no control covered)
// on a 4:3 and on a 5:4 screen.
TEST_F(JeuxTest, LesJeuxEnCoursPassentLAudit) {
  const auto audit = [](CadreExercice& f, const char* quand) {
    EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << f.Name().toStdString() << " " << quand;
  };
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    // The ratios have to be worked out after the screen is set and before the forms below are
    // built. The form made here serves for that alone and is gone at the end of the statement.
    common::AdapteEcran(*std::make_unique<Correcto>(), 1);   // the ratios of that screen
    SCOPED_TRACE(largeur);
    {
      // Each game lives in its own block, so its form is destroyed before the shared step changes
      // and the next form is shown.
      état().NoEtape = 5;
      Correcto f;
      ASSERT_TRUE(f.litBloc());
      f.Show();
      f.picSuite.Click();
      audit(f, "the right sentence");
      f.picSuite.Click();
      // Label 0 is "Le", a wrong choice on purpose: it puts the right sentence, the separate words
      // and the longer message on screen together, the fullest state for the audit.
      f.lblMot_Click(0);
      audit(f, "the changed sentence");
    }
    {
      état().NoEtape = 7;
      QuellePh f;
      ASSERT_TRUE(f.litBloc());
      f.Show();
      f.picSuite.Click();
      audit(f, "the sentences");
      // Label 1 is the right sentence, so the audit that follows sees the frame where the word is
      // typed.
      f.lblPh_Click(1);
      audit(f, "the answer");
    }
    {
      état().NoEtape = 8;
      DePhEnPh f;
      ASSERT_TRUE(f.litBloc());
      f.Show();
      f.picSuite.Click();
      audit(f, "the first pair");
      // Label 2 is "chat", the link to the second sentence, and clicking it opens the confirmation
      // frame over both sentences.
      f.lblPrés_Click(2);
      audit(f, "the confirmation");
    }
    {
      état().NoEtape = 6;
      MoCommun f;
      ASSERT_TRUE(f.litBloc());
      f.Show();
      f.picSuite.Click();
      audit(f, "the sentences");
    }
  }
  platform::Screen::reset();
}

} // namespace
} // namespace melkavi::test
