// The exercise forms' shared frame, form by form: the score at load, the
// stop question and its two answers, nothing that reacts under the box, the
// isolated exercise's label and end; and each form's own rules.
#include "exercices_fixture.h"

#include "exercises/chutemot.h"
#include "exercises/moexplos.h"
#include "exercises/motcroix.h"
#include "exercises/recapitu.h"
#include "letters/chercdif.h"
#include "letters/coullett.h"
#include "letters/dernlett.h"
#include "letters/difforth.h"
#include "letters/letmanqu.h"
#include "letters/lettmuet.h"
#include "letters/quellett.h"

#include "formaudit.h"
#include "paramname.h"
#include "common/scaling.h"
#include "platform/screen.h"

#include <QImage>
#include <QRectF>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace melkavi::test {
namespace {

// One form to put through the shared test. `forme` is a factory, not a form, so that the form is
// built inside the test, after SetUp has written the module file. `étape` is the number after
// "$jeu" in that file, and `score` the label expected at load.
struct CasCadre {
  const char* nom;
  int16_t étape;
  std::function<std::unique_ptr<CadreExercice>()> forme;
  const char* score;
};
// GoogleTest finds this by the type's namespace and prints the name in a failure in place of the
// struct's raw bytes.
void PrintTo(const CasCadre& c, std::ostream* os) { *os << c.nom; }

// The lambda makes a unique_ptr to F, which std::function turns into a pointer to the base, so F
// must derive from CadreExercice.
template <class F>
std::function<std::unique_ptr<CadreExercice>()> fabrique() {
  return [] { return std::make_unique<F>(); };
}

// ExercicesTest is not itself parameterised, so WithParamInterface is added beside it to give
// GetParam().
class LeCadre : public ExercicesTest, public testing::WithParamInterface<CasCadre> {};

TEST_P(LeCadre, ScoreArrêtEtBoîte) {
  Etat& e = état();
  e.NoEtape = GetParam().étape;
  // The text and its green word serve the recapitulation, which has no block at its step in the
  // module file; one green word found once in the text gives its " 0 /  1". The fault set below is
  // there to show that stopping neither adds to the list nor clears it.
  e.TexteModule = "La belle table. ";
  e.MotsVerts = {"table"};
  e.FautesElève = "chat/";
  e.NbFautesElève = 1;
  const auto f = GetParam().forme();
  // The block has to be read before the form is shown, as the score at load depends on what it
  // holds.
  ASSERT_TRUE(f->litBloc());
  f->Show();
  EXPECT_EQ(f->lblScore.Caption(), GetParam().score);
  EXPECT_TRUE(f->lblScore.Visible());

  // First round: ask to stop, answer NON, and the form must be back as it was, its two buttons
  // enabled again.
  f->picRetour_Click();
  EXPECT_EQ(f->EtatBox, 1);
  EXPECT_EQ(f->fraBox.Caption(), "Arrêter ?");
  EXPECT_EQ(f->lblBox.Caption(), "\n\nEs-tu sûr(e) de vouloir arrêter ?");
  EXPECT_EQ(f->lblCmdBoxOui.Caption(), "OUI");
  EXPECT_TRUE(f->lblCmdBoxNon.Visible());
  EXPECT_FALSE(f->picRetour.Enabled());
  EXPECT_FALSE(f->picInfos.Enabled());
  f->picInfos_Click();   // under the box: no "Infos et Options"
  EXPECT_TRUE(f->isLoaded());
  f->lblCmdBoxNon_Click();
  EXPECT_FALSE(f->fraBox.Visible());
  EXPECT_TRUE(f->picRetour.Enabled());
  EXPECT_TRUE(f->picInfos.Enabled());
  f->lblCmdBoxNon_Click();   // the box hidden: NON does nothing
  EXPECT_EQ(f->fin(), CadreExercice::Fin::EnCours);

  // Second round, this time with OUI: the form closes as stopped and the step stays where it was,
  // where an exercise played to its end moves it on.
  f->picRetour_Click();
  f->lblCmdBoxOui_Click();
  EXPECT_EQ(f->fin(), CadreExercice::Fin::Arrêt);
  EXPECT_EQ(e.ArrêtElève, 1);
  EXPECT_EQ(e.NoEtape, GetParam().étape);
  EXPECT_FALSE(f->isLoaded());
  EXPECT_EQ(e.FautesElève, "chat/");   // nothing recorded on the way
  EXPECT_EQ(e.NbFautesElève, 1);
  EXPECT_EQ(e.FautesClasse, "");
}

// The totals come from the fixture's blocks: step 1 has three falling words, step 9 two words with
// a gap. "Recapitu" has no accent because a test name made from a parameter may hold only ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Formes, LeCadre,
    testing::Values(CasCadre{"ChuteMot", 1, fabrique<ChuteMot>(), " 0 /  3"},
                    CasCadre{"MotCroix", 2, fabrique<MotCroix>(), " 0 /  2"},
                    CasCadre{"MoExplos", 3, fabrique<MoExplos>(), " 0 /  2"},
                    CasCadre{"DiffOrth", 4, fabrique<DiffOrth>(), " 0 /  1"},
                    CasCadre{"ChercDif", 5, fabrique<ChercDif>(), " 0 /  1"},
                    CasCadre{"LettMuet", 6, fabrique<LettMuet>(), " 0 /  2"},
                    CasCadre{"CoulLett", 7, fabrique<CoulLett>(), " 0 /  2"},
                    CasCadre{"DernLett", 8, fabrique<DernLett>(), " 0 /  2"},
                    CasCadre{"LetManqu", 9, fabrique<LetManqu>(), " 0 /  2"},
                    CasCadre{"QuelLett", 10, fabrique<QuelLett>(), " 0 /  2"},
                    CasCadre{"Recapitu", 16, fabrique<Récapitu>(), " 0 /  1"}),
    testing_support::ParamName());

// Blocks outside their limits are refused before the form shows.
TEST_F(ExercicesTest, LesBlocsHorsLimitesSontRefusés) {
  // Replaces the file written by SetUp; the words and definitions in the course's state stay as
  // they were. The mask 001 has three signs for the four letters of "chat".
  écris("data01.mlk", {"$Modul1", "$jeu1", "5", "18", "$jeu2", "5", "2", "1", "table,0", "0a00",
                       "$jeu3", "1", "table", "$jeu4", "1", "chat,001"});
  // A form isn't tied to a step number: the step only says which "$jeu" block to read. That is why
  // LettMuet can be tried at step 4 and DiffOrth at step 7.
  const std::pair<int16_t, std::function<std::unique_ptr<CadreExercice>()>> cas[] = {
      {1, fabrique<ChuteMot>()},   // 18 falling words
      {2, fabrique<MotCroix>()},   // a grid of 4 characters for 5 × 2
      {4, fabrique<LettMuet>()},   // a mask shorter than its word
      {7, fabrique<DiffOrth>()}};  // no block at all
  for (const auto& [étape, forme] : cas) {
    état().NoEtape = étape;
    EXPECT_FALSE(forme()->litBloc()) << étape;
  }
}

TEST_F(ExercicesTest, LExerciceIsoléSeTrouveParSonÉtiquetteEtGardeLÉtape) {
  Etat& e = état();
  e.ExIsolé = 1;
  e.EnPrésentation = 1;
  // The label must match its line in the module file exactly. The block read is the one that
  // follows it, "$jeu12", although the step starts at 1.
  e.LigneExIsolé = "MOT EXPLOSE";
  e.NoEtape = 1;
  MoExplos f;
  ASSERT_TRUE(f.litBloc());
  EXPECT_EQ(e.NoEtape, 12);
  EXPECT_EQ(e.EnPrésentation, 0);
  f.Show();
  f.picSuite_Click();   // the flash, then the tiles
  // The tiles are mixed, so each letter is looked up among those still visible. The break stops at
  // one tile per letter.
  for (QChar c : QStringLiteral("lune"))
    for (int k = 0; k < 4; ++k)
      if (f.lblLetExpl(k).Visible() && f.lblLetExpl(k).Caption() == c) {
        f.lblLetExpl_Click(k);
        break;
      }
  EXPECT_EQ(f.fraBox.Caption(), "Bravo");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trouvé les mots.");
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.fin(), CadreExercice::Fin::Suite);
  // The step stays at 12 after the end, where the same kind of end in a normal course adds one to
  // it, as in the crossing words going from 2 to 3.
  EXPECT_EQ(e.NoEtape, 12);
}

// ---- the falling words ----------------------------------------------------------

class ChuteDesMots : public ExercicesTest {
protected:
  // The pupil: at each turn of the event loop, steers the falling letter one
  // column towards a free column of its letter.
  void guide(ChuteMot& f) {
    // The lambda holds a reference to the form, so the form must exist whenever the event loop
    // runs with this timer on. Start it before the click that begins the fall, since that click
    // returns only when the word is done.
    pilote_.callOnTimeout([&f] {
      if (!f.isLoaded() || !f.lblLet.Visible())
        return;
      const QString mot = f.MotsJeu[f.NbTrouvés];
      // -1 means that no free column takes this letter, and no key is then sent. The search keeps
      // the leftmost free column, so a doubled letter fills its left place first.
      int cible = -1;
      for (int c = 0; c < mot.size(); ++c)
        if (mot.mid(c, 1) == f.lblLet.Caption() && !f.lblLetMot(f.NbLettres * f.NbTrouvés + c).Visible()) {
          cible = c;
          break;
        }
      // A variable is needed, not a constant, because the key handler takes the key by reference.
      // The key worked out for a target of -1 has no effect: the next line tests the target first.
      int touche = cible < f.Colonne ? platform::vbKeyLeft : platform::vbKeyRight;
      if (cible >= 0 && cible != f.Colonne)
        f.Form_KeyDown(touche, 0);
    });
    pilote_.start(0);
  }
  QTimer pilote_;
};

// The module gives three words of five letters, so the cells run from 0 to 14, five to a word:
// cell 14 is 2 * 5 + 4, the last letter of "livre".
TEST_F(ChuteDesMots, LeCadreLesRangéesEtUnMotJoué) {
  état().NoEtape = 1;
  ChuteMot f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  EXPECT_EQ(f.lblDéf.Caption(), "meuble sur lequel on mange.");
  EXPECT_FALSE(f.lblLet.Visible());   // no blank cell over the frame's corner before the first fall
  EXPECT_EQ(f.NbLignes, 17);
  const double colonne = f.lblCible(0).Width(), rangée = f.lblLet.Height();
  const double premier = f.lblCible(0).Left(), bas = f.lblCible(0).Top();
  // Five columns and seventeen rows, all inside the frame and left of the definition.
  EXPECT_DOUBLE_EQ(f.lblCible(4).Left(), premier + 4 * colonne);
  // The target boxes stand on the bottom row, so the top one of seventeen rows lies sixteen
  // heights above them and must not pass the frame's upper edge.
  EXPECT_GE(bas - 16 * rangée, 0);
  EXPECT_LE(f.fraChute.Width(), f.fraDéf.Left());
  EXPECT_GE(f.fraChute.Width(), 5 * colonne);
  EXPECT_GE(f.fraChute.Height(), 17 * rangée);
  EXPECT_LE(f.fraChute.Height(), f.picRetour.Top());
  // The three words lie on the three bottom rows, the first lowest.
  EXPECT_DOUBLE_EQ(f.lblLetMot(0).Top(), bas);
  EXPECT_DOUBLE_EQ(f.lblLetMot(5).Top(), bas - rangée);
  EXPECT_DOUBLE_EQ(f.lblLetMot(14).Left(), premier + 4 * colonne);
  EXPECT_EQ(f.lblLetMot(14).Caption(), "e");

  // Left at the first column and right at the last leave the letter there.
  int gauche = platform::vbKeyLeft, droite = platform::vbKeyRight;
  f.Form_KeyDown(gauche, 0);
  EXPECT_EQ(f.Colonne, 0);
  // Four presses would reach the last column from the first; the three more show that the letter
  // stays there.
  for (int i = 0; i < 7; ++i) {
    // Set again at each turn, because the handler receives the variable by reference and may
    // change it.
    droite = platform::vbKeyRight;
    f.Form_KeyDown(droite, 0);
  }
  EXPECT_EQ(f.Colonne, 4);
  EXPECT_DOUBLE_EQ(f.lblLet.Left(), premier + 4 * colonne);

  // "table" drawn in order; the pupil steers each letter home.
  platform::Random::setSequence({0.0f, 0.2f, 0.4f, 0.6f, 0.8f});
  // The steering starts before the click: the checks right after lblPret_Click already find the
  // word complete, so the whole fall happens inside that call.
  guide(f);
  f.lblPret_Click();
  EXPECT_EQ(f.NbTrouvés, 1);
  EXPECT_EQ(f.lblScore.Caption(), " 1 /  3");
  EXPECT_EQ(f.lblLetMot(0).BackColor(), platform::QBColor(14));   // the first word yellow on blue
  EXPECT_EQ(f.lblDéf.Caption(), "jolie à regarder.");
  EXPECT_TRUE(f.picRetour.Enabled());
  EXPECT_EQ(état().FautesElève, "");
}

// The white cells leave the frame's grey border whole: the falling letter
// at the top of the last column, every word placed, every target box.
TEST_F(ChuteDesMots, LesCasesLaissentLeBordDuCadreEntier) {
  const QColor gris(128, 128, 128);
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    // Sizes are given in units of fifteen to the pixel: 1024 pixels are passed as 15360. The
    // screen is set before the form is built, so that the form is laid out for it.
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    état().NoEtape = 1;
    ChuteMot f;
    ASSERT_TRUE(f.litBloc());
    f.Show();
    // Five presses are one more than needed, which puts the letter in the last column whatever
    // happens at the edge.
    for (int i = 0; i < 5; ++i) {
      int droite = platform::vbKeyRight;
      f.Form_KeyDown(droite, 0);
    }
    // Everything that could cover the border is made visible by force, without playing: the
    // falling letter and the fifteen cells of the three words.
    f.lblLet.setVisible(true);
    for (int i = 0; i < 15; ++i)
      f.lblLetMot(i).setVisible(true);
    const QImage image = f.fraChute.widget()->grab().toImage();
    const int l = image.width(), h = image.height();
    // Goes down the left edge to the first grey pixel, because the top line starts below the top
    // of the image. If none is found, `haut` reaches `h` and the check that follows stops the
    // test.
    int haut = 0;   // the top line, under the caption's middle
    while (haut < h && image.pixelColor(0, haut) != gris)
      ++haut;
    ASSERT_LT(haut, h / 4) << largeur;
    QStringList manques;
    // Collects the missing points and leaves the verdict to the end, so a failure lists the places
    // where the border is broken, such as "0,57", in one message.
    const auto voit = [&](int x, int y) {
      if (image.pixelColor(x, y) != gris)
        manques << QStringLiteral("%1,%2").arg(x).arg(y);
    };
    // The right and bottom lines are looked for one pixel in from the last column and row, hence l
    // - 2 and h - 2.
    for (int y = haut + 2; y < h - 2; ++y) {   // the corners are the painter's
      voit(0, y);
      voit(l - 2, y);
    }
    for (int x = 20; x < l - 2; ++x) {
      voit(x, haut);
      voit(x, h - 2);
    }
    EXPECT_EQ(manques, QStringList()) << largeur << " " << l << "x" << h;
  }
  // The screen size is shared by the whole program, so it is put back for the tests that follow.
  platform::Screen::reset();
}

TEST_F(ChuteDesMots, UneLettreDoubleVaDansLUneOuLAutreColonne) {
  état().NoEtape = 1;
  ChuteMot f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  // Set by hand to go straight to the second word, whose cells are 5 to 9.
  f.NbTrouvés = 1;   // "belle", drawn from its end: e, l, l, e, b
  platform::Random::setSequence({0.8f, 0.6f, 0.4f, 0.4f, 0.2f, 0.0f, 0.0f, 0.0f});
  // The pupil takes the leftmost free place, so the first e, drawn as the last letter, lands in
  // column 1, and the first l, drawn from column 3, in column 2. The word must be accepted all the
  // same.
  guide(f);
  f.lblPret_Click();
  EXPECT_EQ(f.NbTrouvés, 2);
  for (int c = 0; c < 5; ++c)
    EXPECT_TRUE(f.lblLetMot(5 + c).Visible()) << c;
}

TEST_F(ChuteDesMots, LEspaceFaitTomberLaLettreDUnCoup) {
  état().NoEtape = 1;
  ChuteMot f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  int espace = platform::vbKeySpace;
  f.Form_KeyDown(espace, 0);   // while waiting: the next letter drops at once
  EXPECT_FLOAT_EQ(f.PauseEnCours, 0);
  // The first draw is "t", which belongs in column 0 where the letter starts, so it can drop at
  // once with no steering.
  platform::Random::setSequence({0.0f, 0.2f, 0.4f, 0.6f, 0.8f});
  guide(f);
  f.lblPret_Click();
  EXPECT_EQ(f.NbTrouvés, 1);
  EXPECT_FLOAT_EQ(f.PauseEnCours, 0.5f);   // the normal pace after the landing
}

TEST_F(ChuteDesMots, RienNeRéagitSousLaBoîte) {
  état().NoEtape = 1;
  ChuteMot f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  f.picRetour_Click();
  int droite = platform::vbKeyRight, espace = platform::vbKeySpace;
  f.Form_KeyDown(droite, 0);
  f.Form_KeyDown(espace, 0);
  // Without the box this click would start a fall. The checks below show that nothing moved: the
  // column, the pause and the letter are as they were at load.
  f.lblPret_Click();
  EXPECT_EQ(f.Colonne, 0);
  EXPECT_FLOAT_EQ(f.PauseEnCours, 0.5f);
  EXPECT_FALSE(f.enMouvement());
  EXPECT_FALSE(f.lblLet.Visible() && f.lblLet.Top() > 0);
}

// ---- the crossing words -----------------------------------------------------------

class MotsEnCroix : public ExercicesTest {
protected:
  // The step has to be set before the block is read. A fatal failure in SetUp keeps the test body
  // from running on a form without its block.
  void SetUp() override {
    ExercicesTest::SetUp();
    état().NoEtape = 2;
    ASSERT_TRUE(f_.litBloc());
    f_.Show();
  }
  // Does what a text field does with a key: the handler sees the key first, with the field as it
  // was, and can refuse it by setting it to 0. Enter and backspace are passed on but never added
  // as text. A letter beyond code 255, such as œ, is sent as 0.
  void tape(const QString& texte) {
    for (QChar c : texte) {
      int k = c.unicode() < 256 ? c.unicode() : 0;
      f_.txtRép_KeyPress(k);
      if (k != 0 && k != 13 && k != 8)
        f_.txtRép.setText(f_.txtRép.Text() + QChar(k));
    }
  }
  void ferme() { f_.lblCmdBoxOui_Click(); }
  MotCroix f_;
};

TEST_F(MotsEnCroix, LaGrilleSesCouleursEtSesLettresDonnées) {
  // The block's grid "0a0001une." is read in rows of five: cells 0 to 4 are "0a000", the word
  // "table" with its a given, and cells 5 to 9 are "1une.", where digit 1 begins "lune" and the
  // dot is an empty cell.
  EXPECT_EQ(f_.lblLet(1).Caption(), "a");   // a given letter, on white, bordered
  EXPECT_EQ(f_.lblLet(1).BorderStyle(), 1);
  EXPECT_EQ(f_.lblLet(0).BackColor(), platform::QBColor(2));    // digit 0: green
  EXPECT_EQ(f_.lblLet(5).BackColor(), platform::QBColor(14));   // digit 1: yellow
  EXPECT_FALSE(f_.lblLet(9).Visible());
  f_.lblLet_Click(1);   // a given letter chooses nothing
  EXPECT_FALSE(f_.fraRép.Visible());
}

TEST_F(MotsEnCroix, LesTouchesRefuséesEtUneFauteNotéeUneFois) {
  // Cell 3 holds the digit 0 too: any cell of a word's digit chooses it, not just the first. The
  // sentence comes from the course's state, with one underscore for each of the five letters.
  f_.lblLet_Click(3);
  EXPECT_EQ(f_.MotChoisi, "table");
  EXPECT_EQ(f_.lblPh.Caption(), "La _____ est mise.");
  tape("T");   // a capital where the small letter is expected
  EXPECT_EQ(f_.lblBox.Caption(), "\n\nCe n'est pas la bonne lettre.");
  EXPECT_EQ(f_.fraBox.Caption(), "Attention");
  EXPECT_EQ(f_.txtRép.Text(), "");
  ferme();
  // "\r" is the Enter key, here after three letters of five. The three stay in the field through
  // this box and the next, so typing "le" later completes the word.
  tape("tab\r");
  EXPECT_EQ(f_.lblBox.Caption(), "\n\nLe mot n'est pas terminé.");
  ferme();
  tape("x");
  ferme();
  // Two wrong letters were typed by now, the capital and the x, and the word still stands once in
  // each list with a count of 1.
  EXPECT_EQ(état().FautesElève, "table/");
  EXPECT_EQ(état().NbFautesElève, 1);
  EXPECT_EQ(état().FautesClasse, "table/");
  tape("le");
  // With all five letters in place, a further one is refused with its own message and is not
  // treated as a fault.
  tape("s");
  EXPECT_EQ(f_.lblBox.Caption(), "\n\nLe mot est fini.");
  ferme();
  tape("\r");
  EXPECT_EQ(f_.lblLet(4).Caption(), "e");
  EXPECT_EQ(f_.lblLet(4).BackColor(), QColor(Qt::white));
  EXPECT_EQ(f_.lblScore.Caption(), " 1 /  2");
  f_.lblLet_Click(4);   // a word written chooses nothing
  EXPECT_FALSE(f_.fraRép.Visible());
}

TEST_F(MotsEnCroix, LesDeuxAidesEtLaFin) {
  // Cell 5 carries the digit 1, so the word chosen is "lune".
  f_.lblLet_Click(5);
  f_.picAide_Click();   // the blanked sentence: the pupil's list only
  EXPECT_TRUE(f_.lblPh.Visible());
  EXPECT_EQ(f_.lblPh.Caption(), "La ____ est pleine.");
  f_.picHelp_Click();
  EXPECT_EQ(f_.lblPh.Caption(), "La lune est pleine.");
  // After a help was used, a wrong letter no longer adds the word to the class's list. Without
  // help it goes to both lists, as the test before this one shows.
  tape("m");
  ferme();
  EXPECT_EQ(état().FautesElève, "lune/");
  EXPECT_EQ(état().FautesClasse, "");
  f_.txtRép.setText("");
  tape("lune\r");
  f_.lblLet_Click(0);
  tape("table\r");
  EXPECT_EQ(f_.fraBox.Caption(), "Bravo");
  f_.lblCmdBoxOui_Click();
  EXPECT_EQ(f_.fin(), CadreExercice::Fin::Suite);
  // Finished inside the course, the exercise moves the step from 2 to 3.
  EXPECT_EQ(état().NoEtape, 3);
}

TEST_F(MotsEnCroix, LaRègleDuJeuSOuvreEtSeFerme) {
  f_.imaRègleJeu_Click();
  EXPECT_EQ(f_.lblModeEmploi.Caption(),
            "Clique sur une couleur, et tu pourras écrire un des mots manquants.\n\n"
            "Il y aura aussi des mots verticaux qui seront des aides car les mots sont comme les mots croisés.");
  // The rules open with their right edge exactly on the marker's left edge.
  EXPECT_DOUBLE_EQ(f_.fraModeEmploi.Left() + f_.fraModeEmploi.Width(), f_.lblBorne.Left());
  f_.picFermer_Click();
  EXPECT_FALSE(f_.fraModeEmploi.Visible());
}

// ---- the recapitulation -----------------------------------------------------------

TEST(TaillePoliceRécapitulation, SelonLaLongueurDuTexte) {
  // The pairs sit on both sides of each limit: 640 characters still give 16 and 641 drop to 14.
  // The empty text is a case of its own, with 10 and not the largest size.
  const std::pair<int, int> cas[] = {{0, 10}, {1, 16}, {640, 16}, {641, 14}, {700, 14}, {701, 12},
                                     {940, 12}, {941, 11}, {1120, 11}, {1121, 10}};
  for (const auto& [longueur, taille] : cas)
    EXPECT_EQ(taillePoliceRécapitulation(longueur), taille) << longueur;
}

// The form is held by pointer and built anew in `ouvre`, so that one test can open it several
// times, for instance once per screen size.
class Récapitulation : public ExercicesTest {
protected:
  // There is no block to read for this form: it takes its text and green words from the course's
  // state, which must be filled in before the form is built.
  void ouvre(const QString& texte, const QStringList& verts) {
    état().NoEtape = 16;
    état().TexteModule = texte;
    état().MotsVerts = verts;
    f_ = std::make_unique<Récapitu>();
    f_->Show();
  }
  // The current hole is read again for each character, because Enter on a finished word moves to
  // the next hole and the rest of the string must follow it there. A key set to 0 by the handler
  // is not added.
  void tape(const QString& texte) {
    for (QChar c : texte) {
      int k = c.unicode();
      f_->txtMot_KeyPress(f_->TrouActuel, k);
      if (k != 0 && k != 13 && k != 8)
        f_->txtMot(f_->TrouActuel).setText(f_->txtMot(f_->TrouActuel).Text() + QChar(k));
    }
  }
  std::unique_ptr<Récapitu> f_;
};

TEST_F(Récapitulation, LesTrousLesMajusculesEtUneFauteParTrou) {
  ouvre("Le chat dort sur la table. @@@ La lune brille ?", {"chat", "table", "lune"});
  // The ten entries are nine words and the "@@@" mark, which takes a place in the count.
  EXPECT_EQ(f_->NbMotsTexte(), 10);   // the "?" after a blank is dropped
  EXPECT_EQ(f_->NbTrous, 3);
  EXPECT_EQ(f_->lblScore.Caption(), " 0 /  3");
  tape("x");   // before the first hole: nothing counts
  EXPECT_FALSE(f_->fraBox.Visible());
  f_->picSuite_Click();
  EXPECT_EQ(f_->MotAttendu, "chat");
  tape("C");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nN'écris pas de majuscule ici.");
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(état().NbFautesElève, 0);
  // The c is accepted and stays in the field; the g is the wrong letter. That is why "hat" is
  // enough to finish the word further on.
  tape("cg");
  EXPECT_EQ(f_->fraBox.Caption(), "Erreur");
  f_->lblCmdBoxOui_Click();
  tape("\r");
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nLe mot n'est pas fini.");
  f_->lblCmdBoxOui_Click();
  // The first help shows the word's sentence with a blank, the second shows it whole. Together
  // with the wrong letter, these still make a single entry for "chat".
  f_->picAide2_Click();
  EXPECT_EQ(f_->lblAide.Caption(), "Le ____ dort.");
  f_->imaSaitPas_Click();
  EXPECT_EQ(f_->lblAide.Caption(), "Le chat dort.");
  EXPECT_EQ(état().FautesElève, "chat/");
  EXPECT_EQ(état().NbFautesElève, 1);
  EXPECT_EQ(état().FautesClasse, "chat/");
  tape("hat\r");
  EXPECT_EQ(f_->txtMot(1).Text(), "chat");
  EXPECT_EQ(f_->MotAttendu, "table");   // its full stop comes back when found
  tape("table\r");
  EXPECT_EQ(f_->txtMot(5).Text(), "table.");
  f_->txtMot_Click(0);   // a word of the text
  EXPECT_EQ(f_->lblBox.Caption(), "\n\nEcris le mot qui doit se trouver dans le rectangle jaune.");
  f_->lblCmdBoxOui_Click();
  tape("lune\r");
  EXPECT_EQ(f_->fraBox.Caption(), "Module fini");
  // The two words typed without a mistake added nothing to the count.
  EXPECT_EQ(état().NbFautesElève, 1);
  f_->lblCmdBoxOui_Click();
  EXPECT_EQ(état().NoEtape, 17);
}

// Each word box is tall enough for its letters: a box cut to the text's own
// height lost the tops of its capitals and the dots of its i on a real screen.
TEST_F(Récapitulation, LesMotsTiennentDansLeursBoîtes) {
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    // Called on a throwaway form for what it leaves behind: the shared ratios, which the real form
    // then finds ready for this screen size.
    common::AdapteEcran(*std::make_unique<Récapitu>(), 1);   // the ratios of that screen
    ouvre("Il tient le volant. Mais il préfère son vélo. ", {"volant", "vélo"});
    for (int i = 0; i < f_->NbMotsTexte(); ++i) {
      QWidget* w = f_->txtMot(i).widget();
      // The box's widget may be the line edit or only contain it, so the child is searched when
      // the cast fails.
      QLineEdit* ligne = qobject_cast<QLineEdit*>(w);
      if (!ligne)
        ligne = w->findChild<QLineEdit*>();
      ASSERT_NE(ligne, nullptr);
      // minimumSizeHint gives the least height the line edit needs for its font. In the message,
      // `MotsTexte` is read at i + 1 because its words start at index 1, while the boxes start at
      // 0.
      EXPECT_GE(ligne->height(), ligne->minimumSizeHint().height())
          << largeur << " " << f_->MotsTexte[i + 1].toStdString();
      // Its letters and the line edit's own margins, side by side.
      EXPECT_GE(ligne->width(), ligne->fontMetrics().horizontalAdvance(ligne->text()) + 4)
          << largeur << " " << f_->MotsTexte[i + 1].toStdString();
    }
  }
  platform::Screen::reset();
}

// A long text of the later modules stands whole above the help frame, in
// smaller letters (never under 8 points) than its length alone gives.
TEST_F(Récapitulation, UnLongTexteResteAuDessusDeLAide) {
  QString texte;
  for (int i = 0; i < 7; ++i)
    texte += QString::fromUtf8("Le réchauffement du climat inquiète les scientifiques du monde entier. "
                               "Chaque électroménager consomme de l'énergie, et chaque chef-d'œuvre "
                               "de la technique en demande davantage. ") +
             (i == 2 || i == 4 ? "@@@ " : "");
  // Past 1120 characters the length alone gives size 10, the smallest step. A size below 10 times
  // the screen's ratio therefore proves that the form shrank the letters further to fit.
  ASSERT_GT(texte.size(), 1120);
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    common::AdapteEcran(*std::make_unique<Récapitu>(), 1);
    ouvre(texte, {"climat", "énergie"});
    const platform::TextBox& dernier = f_->txtMot(f_->NbMotsTexte() - 2);
    EXPECT_LE(dernier.Top() + dernier.Height(), f_->fraAide.Top()) << largeur;
    EXPECT_LT(f_->txtMot(0).FontSize(), 10 * common::RapportX) << largeur;
    EXPECT_GE(f_->txtMot(0).FontSize(), 8) << largeur;
    f_->picSuite_Click();
    EXPECT_TRUE(f_->fraAide.Visible());
    EXPECT_EQ(testing_support::auditForm(*f_), testing_support::AuditFindings{}) << largeur;
  }
  platform::Screen::reset();
}

// The help frame ends at the screen's right edge, its border in view.
TEST_F(Récapitulation, LAideTientDansLÉcran) {
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    ouvre("Le chat dort. ", {"chat"});
    f_->picSuite_Click();
    ASSERT_TRUE(f_->fraAide.Visible());
    // Measured after the first click, since the help frame is shown only then.
    EXPECT_LE(f_->fraAide.Left() + f_->fraAide.Width(), f_->ScaleWidth()) << largeur;
  }
  platform::Screen::reset();
}

// An elided word runs on into the next one; other words keep their blank.
TEST_F(Récapitulation, UnMotÉlidéToucheLeSuivant) {
  ouvre("C'est l'arbre du jardin. ", {"jardin"});
  // The text is cut after each apostrophe, and an ordinary word keeps its blank inside its entry.
  // The first slot is left out of the comparison because the words start at index 1.
  ASSERT_EQ(f_->MotsTexte.mid(1, 4), QStringList({"C'", "est ", "l'", "arbre "}));
  const auto droite = [this](int i) { return f_->txtMot(i).Left() + f_->txtMot(i).Width(); };
  EXPECT_DOUBLE_EQ(f_->txtMot(1).Left(), droite(0));
  EXPECT_DOUBLE_EQ(f_->txtMot(3).Left(), droite(2));
  EXPECT_GT(f_->txtMot(2).Left(), droite(1));
}

TEST_F(Récapitulation, UnTexteSansTrouFinitTout_De_Suite) {
  // The green word isn't in the text, so there is no hole to fill and the first click must bring
  // the end box directly.
  ouvre("Le chat dort. ", {"mer"});
  EXPECT_EQ(f_->NbTrous, 0);
  f_->picSuite_Click();
  EXPECT_EQ(f_->fraBox.Caption(), "Module fini");
}

TEST_F(Récapitulation, UnMotVertDansUnMotPlusLongEtUneAideSansPhrase) {
  // "mer" is found at the start of "mercredi", and the whole longer word becomes the hole, not the
  // three letters. The module has no sentence for "mercredi", so the help stays empty.
  ouvre("Le mercredi la mer. ", {"mer"});
  f_->picSuite_Click();
  EXPECT_EQ(f_->MotAttendu, "mercredi");
  f_->picAide2_Click();
  EXPECT_EQ(f_->lblAide.Caption(), "");
}

// ---- the exploding word -------------------------------------------------------------

TEST(PlaceTuiles, TroisCinqHuitEtTreizeLettres) {
  // The arguments after the count are the tile's width and height, the top and the full width. A
  // tile can start no further right than 9615 - 615 = 9000, so three tiles stand at 0, 9000 and,
  // two heights lower, halfway at 4500.
  const auto trois = placeTuiles(3, 615, 735, 3360, 9615);
  ASSERT_EQ(trois.size(), 3u);
  EXPECT_DOUBLE_EQ(trois[0].x(), 0);
  EXPECT_DOUBLE_EQ(trois[1].x(), 9615 - 615);
  EXPECT_DOUBLE_EQ(trois[2].x(), (9615 - 615) / 2.0);
  EXPECT_DOUBLE_EQ(trois[2].y(), 3360 + 2 * 735);
  const auto cinq = placeTuiles(5, 615, 735, 0, 9615);
  // Five tiles keep a margin of three widths, 3 * 615 = 1845, which puts the right one at 9000 -
  // 1845 = 7155. Tile 3 stands a quarter of the way between them, at 1845 + 5310 / 4 = 3172.5.
  EXPECT_DOUBLE_EQ(cinq[0].x(), 1845);
  EXPECT_DOUBLE_EQ(cinq[2].x(), 7155);
  EXPECT_DOUBLE_EQ(cinq[3].x(), 3172.5);
  const auto huit = placeTuiles(8, 615, 735, 0, 9615);
  // With eight the margin is two widths, 1230, and the step (7770 - 1230) / 3 = 2180, so tile 1 is
  // at 3410. Tile 4 starts again at the left margin.
  EXPECT_DOUBLE_EQ(huit[1].x(), 3410);
  EXPECT_DOUBLE_EQ(huit[4].x(), 1230);
  const auto treize = placeTuiles(13, 615, 735, 0, 9615);
  EXPECT_DOUBLE_EQ(treize[0].x(), 0);
  EXPECT_DOUBLE_EQ(treize[6].x(), 9615 - 615);
  for (int n : {1, 2})   // too short to spread: laid out all the same
    EXPECT_EQ(placeTuiles(n, 615, 735, 0, 9615).size(), size_t(n));
}

TEST_F(ExercicesTest, LeMotExploséRefuseUneTuileSansRienNoter) {
  état().NoEtape = 3;
  MoExplos f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  f.picSuite_Click();
  // The word is "chat" and its first letter is expected. The tiles are mixed, so a wrong one is
  // searched for; three of the four letters will do.
  int fausse = 0;
  while (f.lblLetExpl(fausse).Caption() == "c")
    ++fausse;
  f.lblLetExpl_Click(fausse);
  EXPECT_EQ(f.lblConsigne.Caption(), "\nNon, ce n'est pas la bonne lettre.");
  EXPECT_EQ(f.lblConsigne.BackColor(), platform::QBColor(12));
  EXPECT_TRUE(f.imaRevoir.Visible());
  EXPECT_EQ(f.lblScore.Caption(), " 0 /  2");
  // A wrong tile changes the instruction and offers another look at the word, but the pupil's
  // count stays at zero.
  EXPECT_EQ(état().NbFautesElève, 0);
  f.picRetour_Click();
  int vraie = 0;
  while (f.lblLetExpl(vraie).Caption() != "c")
    ++vraie;
  f.lblLetExpl_Click(vraie);   // under the box the tiles do nothing
  EXPECT_TRUE(f.lblLetExpl(vraie).Visible());
}

// ---- the letter-level exercises --------------------------------------------------

struct CasLettres {
  const char* nom;
  int16_t étape;
  // The pointer type is ExerciceLettres and not the wider CadreExercice, because the test also
  // asks the form for its current item.
  std::function<std::unique_ptr<ExerciceLettres>()> forme;
  std::function<void(ExerciceLettres&)> faux;   // one wrong answer on the first item
  const char* noté;                             // what the wrong answers record
};
void PrintTo(const CasLettres& c, std::ostream* os) { *os << c.nom; }

template <class F>
std::function<std::unique_ptr<ExerciceLettres>()> fabriqueLettres() {
  return [] { return std::make_unique<F>(); };
}
// Lets a case write its answer against its own form class while the table keeps a single type. The
// cast is to a reference, so a case that pairs the wrong form with its answer throws at once.
template <class F>
std::function<void(ExerciceLettres&)> réponse(std::function<void(F&)> a) {
  return [a](ExerciceLettres& f) { a(dynamic_cast<F&>(f)); };
}
// Types into a field by calling its key handler first and adding the character only if the handler
// left it standing. Enter is passed on but not added.
void tapeDans(platform::TextBox& boîte, const std::function<void(int&)>& clavier, const QString& texte) {
  for (QChar c : texte) {
    int k = c.unicode();
    clavier(k);
    if (k != 0 && k != 13)
      boîte.setText(boîte.Text() + QChar(k));
  }
}

class LesExercicesDeLettres : public ExercicesTest, public testing::WithParamInterface<CasLettres> {};

TEST_P(LesExercicesDeLettres, UneFauteNotéeAuPlusUneFoisParMot) {
  état().NoEtape = GetParam().étape;
  const auto f = GetParam().forme();
  ASSERT_TRUE(f->litBloc());
  f->Show();
  f->picSuite_Click();
  EXPECT_FALSE(f->picSuite.Visible());
  // The same wrong answer is given twice: the first may record the word, the second must not
  // record it again, and the form must still be on item 0 after both.
  for (int i = 0; i < 2; ++i) {
    GetParam().faux(*f);
    EXPECT_EQ(f->EtatBox, 4);
    EXPECT_EQ(f->lblCmdBoxOui.Caption(), "Fermer");
    EXPECT_EQ(f->fraBox.BackColor(), platform::QBColor(12));
    f->lblCmdBoxOui_Click();
    EXPECT_FALSE(f->fraBox.Visible());
    EXPECT_EQ(f->item(), 0);
  }
  EXPECT_EQ(état().FautesElève, GetParam().noté);
  EXPECT_EQ(état().FautesClasse, GetParam().noté);
  EXPECT_EQ(état().NbFautesElève, QString(GetParam().noté).isEmpty() ? 0 : 1);
}

// Each answer is wrong by the fixture's own data: "table" has flag 0 in the list of double
// consonants, choice 0 is refused because the right one is number 2, and h is the second letter of
// "chat" where the third is asked. An empty last field means that the exercise records no fault.
INSTANTIATE_TEST_SUITE_P(
    Formes, LesExercicesDeLettres,
    testing::Values(
        CasLettres{"DiffOrth", 4, fabriqueLettres<DiffOrth>(), réponse<DiffOrth>([](DiffOrth& f) {
                     f.lstMots.setListIndex(1);
                     f.lstMots_Click();
                   }), ""},
        CasLettres{"ChercDif", 5, fabriqueLettres<ChercDif>(), réponse<ChercDif>([](ChercDif& f) {
                     f.lblCmdChoix_Click(0);
                   }), ""},
        CasLettres{"LettMuet", 6, fabriqueLettres<LettMuet>(), réponse<LettMuet>([](LettMuet& f) {
                     f.lblLet_Click(0);
                   }), ""},
        CasLettres{"CoulLett", 7, fabriqueLettres<CoulLett>(), réponse<CoulLett>([](CoulLett& f) {
                     f.txtRép.setText("tabel");
                     int entrée = 13;
                     f.txtRép_KeyPress(entrée);
                   }), "table/"},
        CasLettres{"DernLett", 8, fabriqueLettres<DernLett>(), réponse<DernLett>([](DernLett& f) {
                     int d = 'd';
                     f.txtRép_KeyPress(d);
                   }), "chat/"},
        CasLettres{"LetManqu", 9, fabriqueLettres<LetManqu>(), réponse<LetManqu>([](LetManqu& f) {
                     f.txtRép.setText("tabble");
                     int entrée = 13;
                     f.txtRép_KeyPress(entrée);
                   }), "table/"},
        CasLettres{"QuelLett", 10, fabriqueLettres<QuelLett>(), réponse<QuelLett>([](QuelLett& f) {
                     int h = 'h';
                     f.txtRép_KeyPress(h);
                   }), "chat/"}),
    testing_support::ParamName());

// The box that judges an answer leaves the answer square in view, on both
// screens: it covered the letter just typed.
template <class F>
void laBoîteLaisseVoirLaRéponse(Etat& e, int16_t étape, const QString& faux) {
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    e.NoEtape = étape;
    F f;
    ASSERT_TRUE(f.litBloc());
    f.Show();
    f.picSuite_Click();
    // For the forms that judge a whole word, the text ends with "\r" to send Enter; the others
    // judge the single letter as soon as it is typed.
    tapeDans(f.txtRép, [&f](int& k) { f.txtRép_KeyPress(k); }, faux);
    ASSERT_TRUE(f.fraBox.Visible()) << f.Name().toStdString();
    const QRectF boîte(f.fraBox.Left(), f.fraBox.Top(), f.fraBox.Width(), f.fraBox.Height());
    const QRectF réponse(f.txtRép.Left(), f.txtRép.Top(), f.txtRép.Width(), f.txtRép.Height());
    // QRectF counts only a real overlap, so a box that just touches the answer's edge passes.
    EXPECT_FALSE(boîte.intersects(réponse)) << f.Name().toStdString() << " " << largeur;
    EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << largeur;
  }
  platform::Screen::reset();
}

TEST_F(ExercicesTest, LaBoîteLaisseVoirLaRéponse) {
  laBoîteLaisseVoirLaRéponse<DernLett>(état(), 8, "d");
  laBoîteLaisseVoirLaRéponse<QuelLett>(état(), 10, "h");
  laBoîteLaisseVoirLaRéponse<CoulLett>(état(), 7, "tabel\r");
  laBoîteLaisseVoirLaRéponse<LetManqu>(état(), 9, "tabble\r");
}

// A long word of the later modules shows each letter whole in the row, the
// boxes narrowed past the instruction's width, and a short word after it
// gets its boxes at their designed width again; past twenty letters the
// block is refused.
TEST_F(ExercicesTest, UnLongMotTientDansLaRangéeDeLettres) {
  // The first block pairs a short word with one of 21 letters, so its refusal shows that a single
  // word too long rejects the whole block. The second holds 15, 20 and 4 letters, in an order the
  // test depends on.
  écris("data01.mlk", {"$Modul1", "$jeu1", "2", "chat,0001", "anticonstitutionnelle,000000000000000000001",
                       "$jeu2", "3", "applaudissement,000000000000001", "abcdefghijklmnopqrst,00000000000000000001",
                       "chat,0001"});
  platform::Screen::set(1024 * 15, 768 * 15, 15);
  état().NoEtape = 1;
  EXPECT_FALSE(LettMuet().litBloc());   // 21 letters
  état().NoEtape = 2;
  LettMuet f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  f.picSuite_Click();
  // Taken from the fifteen-letter word, which still fits at the designed width and so serves as
  // the measure for the other two.
  const double dessinée = f.lblLet(0).Width();
  const std::pair<QString, bool> cas[] = {{"applaudissement", false}, {"abcdefghijklmnopqrst", true}, {"chat", false}};
  for (const auto& [mot, étroite] : cas) {
    // The row has exactly one box per letter: it grows to 20 for the second word and must come
    // back to 4 for the last.
    ASSERT_EQ(f.lblLet.UBound() + 1, mot.size());
    const platform::Label& dernière = f.lblLet(int(mot.size()) - 1);
    EXPECT_EQ(dernière.Caption(), mot.right(1));
    EXPECT_EQ(dernière.Width() < dessinée, étroite) << mot.toStdString();
    EXPECT_GE(f.lblLet(0).Left(), f.lblConsigne.Left()) << mot.toStdString();
    EXPECT_LE(dernière.Left() + dernière.Width(), f.lblConsigne.Left() + f.lblConsigne.Width()) << mot.toStdString();
    EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << mot.toStdString();
    // In each of the three masks the last letter is the single silent one, so this click finishes
    // the word and the next one closes its box.
    f.lblLet_Click(int(mot.size()) - 1);
    f.lblCmdBoxOui_Click();
  }
  EXPECT_EQ(f.fraBox.Caption(), "Bravo");
  platform::Screen::reset();
}

// A real click that ends a series refills the list under the mouse: no row
// of the next series may show as chosen.
TEST_F(ExercicesTest, LaSérieSuivanteNeMontreAucunMotChoisi) {
  écris("data01.mlk", {"$Modul1", "$jeu1", "2", "une double consonne", "2", "table,0", "belle,1",
                       "la lettre Y", "2", "lune,0", "pyjama,1", "$Modul2"});
  état().NoEtape = 1;
  DiffOrth f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  f.picSuite_Click();
  auto* vue = qobject_cast<QListWidget*>(f.lstMots.widget());
  ASSERT_NE(vue, nullptr);
  // Row 1 is "belle", the one word to find in the first series, so clicking it ends the series.
  // The point is worked out now, before the list is refilled.
  const QPoint ligne = vue->visualItemRect(vue->item(1)).center();
  // The click is split into press, move and release so that the mouse moves slightly while the
  // button is down, with the list's contents changing under it.
  QTest::mousePress(vue->viewport(), Qt::LeftButton, {}, ligne);
  QTest::mouseMove(vue->viewport(), ligne + QPoint(1, 1));   // a hand never holds quite still
  QTest::mouseRelease(vue->viewport(), Qt::LeftButton, {}, ligne + QPoint(1, 1));
  ASSERT_EQ(f.lblConsigne.Caption(), "Clique dans la liste jaune sur les mots qui contiennent : la lettre Y");
  EXPECT_EQ(f.lstMots.ListIndex(), -1);
  EXPECT_TRUE(vue->selectedItems().isEmpty());
  // The row's place is asked for again, since the list now holds the second series, where row 1 is
  // "pyjama".
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualItemRect(vue->item(1)).center());
  EXPECT_EQ(f.lstTrouvés.List(0), "pyjama");
  EXPECT_TRUE(vue->selectedItems().isEmpty());   // nor does the row it emptied, under the end box
}

TEST_F(ExercicesTest, LesExercicesDeLettresDeBoutEnBout) {
  état().NoEtape = 6;
  LettMuet muet;
  ASSERT_TRUE(muet.litBloc());
  muet.Show();
  EXPECT_EQ(muet.lblConsigne.Caption(), "Clique sur la ou les lettres qui ne s'entendent pas.");
  muet.picSuite_Click();
  EXPECT_EQ(muet.lblLet(4).Caption(), "e");
  muet.lblLet_Click(0);
  EXPECT_EQ(muet.lblBox.Caption(), "\n\nCette lettre s'entend.");
  muet.lblCmdBoxOui_Click();
  // The mask 00001 of "table" has its 1 at letter 4, the final e. The wrong click just before must
  // not prevent the word from counting in the score.
  muet.lblLet_Click(4);
  EXPECT_EQ(muet.fraBox.Caption(), "Exact");
  EXPECT_EQ(muet.lblBox.Caption(), "\n\nC'est bien.");
  EXPECT_EQ(muet.lblScore.Caption(), " 1 /  2");
  muet.lblCmdBoxOui_Click();
  EXPECT_EQ(muet.lblLet(3).Caption(), "t");
  muet.lblLet_Click(3);
  muet.lblCmdBoxOui_Click();
  EXPECT_EQ(muet.fraBox.Caption(), "Bravo");

  état().NoEtape = 8;
  DernLett dernière;
  ASSERT_TRUE(dernière.litBloc());
  dernière.Show();
  dernière.picSuite_Click();
  // The word is shown without its last letter, and the help line comes from the text that follows
  // the word in the block. Once the right letter is typed, the word appears whole.
  EXPECT_EQ(dernière.lblMot.Caption(), "cha...");
  EXPECT_EQ(dernière.lblAide.Caption(), "Pense à : chaton.");
  int t = 't';
  dernière.txtRép_KeyPress(t);
  EXPECT_EQ(dernière.lblMot.Caption(), "chat");
  EXPECT_EQ(dernière.lblBox.Caption(), "\n\nC'est la bonne lettre.");

  état().NoEtape = 10;
  QuelLett quelle;
  ASSERT_TRUE(quelle.litBloc());
  quelle.Show();
  quelle.picSuite_Click();   // the word shown for 1.5 s, then erased
  EXPECT_EQ(quelle.lblConsigne.Caption(), "Quelle est la lettre No 3 de ce mot ?");
  EXPECT_EQ(quelle.lblMot.Caption(), "");

  état().NoEtape = 7;
  CoulLett couleurs;
  ASSERT_TRUE(couleurs.litBloc());
  couleurs.Show();
  couleurs.picSuite_Click();
  EXPECT_EQ(couleurs.lblLet(4).Caption(), "");   // the e of table under its colour
  // The block's "e,9" gives the letter e the colour 9, so the last letter of "table" shows as a
  // coloured box with no caption.
  EXPECT_EQ(couleurs.lblLet(4).BackColor(), platform::QBColor(9));
  EXPECT_EQ(couleurs.lblDéf.Caption(), "meuble sur lequel on mange.");
  // The blanks typed before and after the word don't count against it: the answer is still judged
  // right.
  tapeDans(couleurs.txtRép, [&](int& k) { couleurs.txtRép_KeyPress(k); }, " table \r");
  EXPECT_EQ(couleurs.lblBox.Caption(), "\n\nC'est le bon mot.");
}

} // namespace
} // namespace melkavi::test
