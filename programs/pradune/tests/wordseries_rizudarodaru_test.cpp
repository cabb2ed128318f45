// Rizudarodaru: which label fits which gap, the heap and the gaps as a text
// starts, dropped and typed words with their credits, the end of a text at
// each level, the decoding grids, the word list and the second stage's
// colours and sizes.
#include "pictureseries_fixture.h"

#include "wordseries/rizudarodaru.h"

#include "formaudit.h"
#include "platform/messagebox.h"

#include <QTimer>

using namespace pradune;
using namespace pradune::test;

namespace {

// "Le chat voit le chien et le loup ." on two lines, and the decoy "lapin".
// "voit" is typed; the first "le" fits both places of "le", the second only
// its own.
const char* const kMots =
    "Le, 10, 0, 50\nchat, 70, 0, 50\nvoit, 130, 0, 50\nle, 190, 0, 50\nchien, 250, 0, 50\n"
    "et, 10, 20, 50\nle, 70, 20, 50\nloup, 130, 20, 50\n., 190, 20, 50\nlapin, 250, 20, 50\n"
    "1\n-1, 11, -10, 130, 14, 15, 16, 17, -1, 1\n7\n";
// The number of grids, their picture file, then one rectangle per grid as left, top, width and
// height in pixels.
const char* const kTroisGrilles = "3\ngrilles.pdn\n0, 0, 40, 20\n40, 0, 40, 20\n80, 0, 40, 20\n";
// The title's colour, the labels' back colour, then one colour per place of the text. The given
// words 0 and 8 already have the title's 14; the seven others start at 13, one click away.
const char* const kCouleurs = "14\n1\n14, 13, 13, 13, 13, 13, 13, 13, 14\n";
// One size per place, as a difference from the title's size: 0 for the two given words, 5 too
// large for the others.
const char* const kTailles = "0, 5, 5, 5, 5, 5, 5, 5, 0\n";
// The words are out of order so that the sort shows. "chat" must come before "Le", which a plain
// comparison of character codes would not give, since capitals come first there.
const char* const kLexique = "$TousLesMots\nloup\nchat\nLe\n$FinDeTousLesMots\n";

// Mouse button codes as the handlers receive them. On the second stage's labels, left changes the
// colour and right the size.
constexpr int kGauche = 1, kDroit = 2;

// texte() writes the block and its pictures, joue() opens the form on it, and dépose() and tape()
// fill one gap each through the form's handlers. The block must exist before joue(), since the
// form reads it as it opens.
class RizudarodaruTest : public SérieTest {
protected:
  // The defaults give a level 1 text with 2 credits, no grid, no second stage and no illustration;
  // a test overrides just the part it looks at.
  void texte(int niveau = 1, int crédits = 2, const QString& grilles = QStringLiteral("0\n"),
             const QString& jeu2 = {}, const QString& illustration = QStringLiteral("0\n")) {
    // The head gives 10 words on 2 lines, 20 pixels apart. The block kMots closes with one decoy,
    // the ten codes and 7 words to find: 11, -10, 130, 14, 15, 16 and 17. The last arg takes three
    // strings at once, for %5 to %7.
    données(QString::fromUtf8("%1$Rizudarodaru12\n%2\nrizu.pdn\n10\n2\n20\n%3%4\n%5%6%7")
                .arg(kLexique)
                .arg(niveau)
                .arg(QString::fromUtf8(kMots))
                .arg(crédits)
                .arg(illustration, grilles, jeu2),
            QStringLiteral("dataPraduneSuite2.pdn"));
    // Two lines of 20 pixels, held twice, once as text and once as gaps, make the height of 80;
    // the last word of a line ends at pixel 300, within the width of 320.
    planche("rizu.pdn", 320, 80);
    planche("grilles.pdn", 120, 20);
  }
  // L selects text 12, the number texte() writes in the marker.
  std::unique_ptr<Rizudarodaru> joue(const QString& lettres = QStringLiteral("LAAA")) {
    groupe(34, lettres);
    return ouvre<Rizudarodaru>();
  }
  // Pressing and releasing on the label takes the word in hand; the drop on the gap then judges
  // it. A failed assertion leaves this helper but not the test that called it, which goes on with
  // the gap unfilled.
  static void dépose(Rizudarodaru& f, int mot, int g) {
    f.lblMots_MouseDown(mot);
    f.lblMots_MouseUp(mot);
    ASSERT_TRUE(platform::Control::dropDragged(&f.picA(g), 10, 10));
  }
  // The left click opens the typing box on gap g, and Enter, code 13, submits the word. The box
  // must be open first, as the typed word is judged against the gap clicked last.
  static void tape(Rizudarodaru& f, int g, const QString& mot) {
    f.pica_MouseUp(g, kGauche);
    f.txtMot.setText(mot);
    int entrée = 13;
    f.txtMot_KeyPress(entrée);
  }
  // Places 0 and 8 are given, so seven gaps remain. The typed word comes before the last drop on
  // purpose: a text finished by a drop loses borders that one finished by typing keeps.
  static void complète(Rizudarodaru& f) {
    for (int g : {1, 3, 4, 5, 6})
      dépose(f, g, g);
    tape(f, 2, QStringLiteral("voit"));
    dépose(f, 7, 7);
  }
};

TEST(RizudarodaruRègle, ALabelFitsItsOwnGapOrEveryPlaceOfTheWordItsCodeNames) {
  BlocTexte b;
  b.Mots = QString::fromUtf8("Le chat le chien le lapin").split(' ');
  // Up to 100 a code names the label's own place, code - 10, so 11 is place 1. Above 100 it names
  // a word, code / 10 - 10, so 120 is word 2 and fits wherever "le" stands. -1 is a given word and
  // 1 a decoy.
  b.CodeMot = {-1, 11, 120, 13, 14, 1};
  // The decoys are the last words of the list: here word 5, which leaves places 0 to 4.
  b.NbIntrus = 1;
  struct Cas {
    int mot, trou;
    bool convient;
  } const cas[] = {
      {1, 1, true},  {1, 3, false},  // its own gap only
      {2, 2, true},  {2, 4, true},   // 120 names word 2, "le"
      {4, 4, true},  {4, 2, false},  // a code of 100 or less, same reading
      {5, 1, false}, {5, 5, false},  // the decoy fits nowhere
  };
  for (const Cas& c : cas)
    EXPECT_EQ(texte::convient(b, c.mot, c.trou), c.convient) << c.mot << " on " << c.trou;
}

TEST_F(RizudarodaruTest, TheTextStartsWithItsGapsItsGivenWordsAndItsHeap) {
  texte();
  auto f = joue();
  ASSERT_TRUE(f->isLoaded());
  EXPECT_EQ(f->lblCréditsAuDépart.Caption(), QString::fromUtf8("Nombre de crédits au départ :  2"));
  EXPECT_EQ(f->lblNom.Caption(), QString::fromUtf8("LEA  -   Rizudarodaru  No  12"));
  EXPECT_EQ(f->lblNPts.Caption(), f->lblNom.Caption());
  // The credit markers count from 0, so two credits show markers 0 and 1.
  EXPECT_TRUE(f->lblCrédits[1].Visible());
  EXPECT_FALSE(f->lblCrédits[2].Visible());
  // A given word shows its text picture where the gap would be; that picture is disabled and the
  // word has no label in the heap.
  for (int g : {0, 8}) {
    EXPECT_FALSE(f->picA(g).Visible());
    EXPECT_TRUE(f->picG(g).Visible());
    EXPECT_FALSE(f->picG(g).Enabled());
    EXPECT_DOUBLE_EQ(f->picG(g).Left(), f->picA(g).Left());
    EXPECT_FALSE(f->lblMots(g).Visible());
  }
  EXPECT_TRUE(f->picA(2).Visible());
  EXPECT_FALSE(f->lblMots(2).Visible()) << "a typed word has no label";
  // Word 5 opens the second line, 20 pixels down at 15 twips a pixel.
  EXPECT_DOUBLE_EQ(f->picA(5).Top() - f->picA(0).Top(), 20 * 15);
  EXPECT_DOUBLE_EQ(f->ligneY(), f->picA(7).Top() + f->picA(7).Height() + 100);
  // The six words to place and the decoy. Words 0 and 8 are given and word 2 is typed, so they are
  // not in the heap.
  for (int i : {1, 3, 4, 5, 6, 7, 9}) {
    EXPECT_TRUE(f->lblMots(i).Visible());
    EXPECT_GE(f->lblMots(i).Top(), f->ligneY());
    EXPECT_LT(f->lblMots(i).Top(), f->fraDuBas.Top());
  }
  EXPECT_EQ(f->lblMots(9).Caption(), QStringLiteral("  lapin  "));
  EXPECT_FALSE(f->imaGrille.Visible());
  EXPECT_FALSE(f->picIll.Visible());
}

// Every heap word whole on the form between the red line and the bottom
// frame, on no other.
void tasDégagé(const Rizudarodaru& f, int ouverture) {
  // The places of the visible labels met so far; comparing a new one with these covers each pair
  // once.
  QList<QRectF> tas;
  for (int i = 0; i < f.bloc().Mots.size(); ++i) {
    const platform::Label& l = f.lblMots(i);
    if (!l.Visible())
      continue;
    const QRectF place(l.Left(), l.Top(), l.Width(), l.Height());
    // Labels that merely touch pass, since QRectF::intersects needs a shared area.
    for (const QRectF& autre : tas)
      ASSERT_FALSE(place.intersects(autre)) << "word " << i << ", opening " << ouverture;
    EXPECT_LE(place.right(), f.Width()) << "word " << i << " runs off the form, opening " << ouverture;
    EXPECT_GE(place.top(), f.ligneY()) << "word " << i << ", opening " << ouverture;
    EXPECT_LE(place.bottom(), f.fraDuBas.Top()) << "word " << i << ", opening " << ouverture;
    tas << place;
  }
}

// Each opening draws the heap anew: over many, no word ever lies on another.
TEST_F(RizudarodaruTest, NoHeapWordCoversAnother) {
  texte();
  // The temporary form lives until the end of the statement, so a new one is opened and drawn for
  // each pass.
  for (int ouverture = 0; ouverture < 20; ++ouverture)
    tasDégagé(*joue(), ouverture);
}

// A text of four lines and 24 words to place, on a class's screen: its
// four rows cannot hold them all, and the words they cannot hold find room
// above them.
TEST_F(RizudarodaruTest, ACrowdedHeapStillShowsEveryWordWhole) {
  platform::Screen::set(1280 * 15, 1024 * 15, 15);
  QString mots;
  QStringList codes;
  for (int i = 0; i < 24; ++i) {
    // Six words a line, 70 pixels apart and 60 wide: the last one ends at 10 + 350 + 60 = 420,
    // inside the 440 of the picture made below.
    mots += QStringLiteral("mot%1, %2, %3, 60\n").arg(i).arg(10 + 70 * (i % 6)).arg(20 * (i / 6));
    // Code i + 10 ties each word to its own gap, so none is given or typed and all 24 go to the
    // heap.
    codes << QString::number(i + 10);
  }
  // The space in "%1 0" is needed: without it Qt would read a placeholder numbered 10. That 0 is
  // the number of decoys; the codes, 24 words to find, 8 credits, no illustration and no grid
  // follow.
  données(QStringLiteral("$Rizudarodaru12\n1\nrizu.pdn\n24\n4\n20\n%1 0\n%2\n24\n8\n0\n0\n")
              .arg(mots, codes.join(QStringLiteral(", "))),
          QStringLiteral("dataPraduneSuite2.pdn"));
  planche("rizu.pdn", 440, 160);
  for (int ouverture = 0; ouverture < 5; ++ouverture)
    tasDégagé(*joue(), ouverture);
}

TEST_F(RizudarodaruTest, AnIllustrationPushesTheTextDownByItsHeight) {
  // Type 2 is followed by the illustration's rectangle in the text picture: 100 wide and 30 high,
  // from pixel row 40.
  texte(1, 2, QStringLiteral("0\n"), {}, QStringLiteral("2\n0, 40, 100, 30\n"));
  auto f = joue();
  EXPECT_TRUE(f->picIll.Visible());
  EXPECT_DOUBLE_EQ(f->picIll.Height(), 30 * 15);
  // Word 0 stands at row 0 of its text, so its top is the illustration's height and nothing more.
  EXPECT_DOUBLE_EQ(f->picA(0).Top(), 30 * 15);
}

// The screen scaling grows the heap labels' fonts; the text picture grows
// as much, drawn whole into its larger gaps, so that on the screens of a
// class the words of the text stand beside the labels' letters as on the
// design screen.
TEST_F(RizudarodaruTest, TheTextKeepsItsSizeBesideTheHeapOnLargerScreens) {
  texte();
  const auto proportion = [](const Rizudarodaru& f) {
    return f.picA(1).Height() / f.lblMots(1).FontSize();
  };
  // Measured before the loop changes the screen; taken later, it would compare a larger screen
  // with itself.
  const double dessin = proportion(*joue());
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    auto f = joue();
    platform::PictureBox& trou = f->picA(1);
    EXPECT_NEAR(proportion(*f), dessin, 0.01 * dessin) << largeur << " x " << hauteur;
    // Each gap is cut 50 by 20 pixels, so a ratio of 2.5 shows that both directions grew alike.
    EXPECT_NEAR(trou.Width() / trou.Height(), 50.0 / 20, 0.01) << largeur << " x " << hauteur;
    // A point close to the bottom right corner: a picture drawn at its first size in a larger gap
    // would not reach it.
    EXPECT_EQ(trou.Point(trou.ScaleWidth() - 30, trou.ScaleHeight() - 30), QColor(Qt::yellow))
        << "the gap's drawing fills it, " << largeur << " x " << hauteur;
  }
}

TEST_F(RizudarodaruTest, ATextThatCannotBeReadKeepsTheFormClosed) {
  // The block stops after the number of lines, with no line height, words or codes.
  données(QString::fromUtf8("$Rizudarodaru12\n1\nrizu.pdn\n10\n2\n"), QStringLiteral("dataPraduneSuite2.pdn"));
  auto f = joue();
  EXPECT_FALSE(f->isLoaded());
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Impossible d'afficher ce jeu.\n\nLe fichier de données n'est pas utilisable."));
  EXPECT_EQ(groupeDe(34), QStringLiteral("LAAA"));
}

TEST_F(RizudarodaruTest, TheFirstTextOpensWithTheStartMessage) {
  texte();
  // A group starting with A asks for text 1, so the marker is renumbered to match; otherwise the
  // block would not be found.
  write("dataPraduneSuite2.pdn",
        read("dataPraduneSuite2.pdn").replace("$Rizudarodaru12", "$Rizudarodaru1"));
  auto f = joue(QStringLiteral("AAAA"));
  EXPECT_EQ(boxes().shown().front().text,
            QString::fromUtf8("Tu vas commencer <Rizudarodaru> qui contient 35 jeux.\n\n"));
  EXPECT_TRUE(f->isLoaded());
}

TEST_F(RizudarodaruTest, DroppedWordsFillTheirGapsAndWrongOnesCostACredit) {
  texte(1, 5);
  auto f = joue();
  dépose(*f, 1, 1);
  EXPECT_FALSE(f->picA(1).Visible());
  EXPECT_TRUE(f->picG(1).Visible());
  EXPECT_FALSE(f->lblMots(1).Visible());
  EXPECT_EQ(f->NbTrouvés(), 1);
  EXPECT_FALSE(f->MotEnMain());

  // Credits go 5, 4, 3 over this test: the decoy costs one, then word 6 on gap 3 another, because
  // code 16 allows gap 6 alone.
  dépose(*f, 9, 4);  // the decoy
  EXPECT_EQ(f->NCrédits(), 4);
  EXPECT_TRUE(f->lblMots(9).Visible()) << "the decoy stays in the heap";
  EXPECT_TRUE(f->picA(4).Visible());
  dépose(*f, 6, 3);  // "le" of code 16 on the other "le"
  EXPECT_EQ(f->NCrédits(), 3);
  // 130 / 10 - 10 is 3, so this label fits any gap reading "le". Label 6 has to leave in its
  // stead, or the heap would keep a word whose gap is already filled.
  dépose(*f, 3, 6);  // "le" of code 130 fits both places
  EXPECT_FALSE(f->picA(6).Visible());
  EXPECT_FALSE(f->lblMots(6).Visible()) << "the gap's own label leaves the heap";
  EXPECT_TRUE(f->lblMots(3).Visible()) << "the dropped one stays for the other place";
  dépose(*f, 3, 3);
  EXPECT_FALSE(f->picA(3).Visible());
  EXPECT_EQ(f->NbTrouvés(), 3);

  f->pica_MouseUp(4, kDroit);  // the refusal picture goes
  dépose(*f, 4, 4);
  EXPECT_EQ(f->NbTrouvés(), 4);
}

TEST_F(RizudarodaruTest, AWordDroppedOnTheBackgroundMovesOnlyBelowTheLine) {
  texte();
  auto f = joue();
  platform::Label& mot = f->lblMots(1);
  const double gauche = mot.Left();
  // Above the red line the drop is ignored; below it the label is centred on the pointer, so its
  // middle and not its left edge comes to 3000.
  f->Form_DragDrop(&mot, 3000, f->ligneY() - 10);
  EXPECT_DOUBLE_EQ(mot.Left(), gauche);
  f->Form_DragDrop(&mot, 3000, f->ligneY() + 600);
  EXPECT_DOUBLE_EQ(mot.Left() + mot.Width() / 2, 3000);
  f->Form_MouseMove(0, 0, 0, 0);
  // Gap 1 is where word 1 belongs: had the word still been in hand, this move could have filled
  // it.
  f->pica_MouseMove(1);
  EXPECT_EQ(f->NbTrouvés(), 0) << "the pointer crossed the form: no word in hand";
  EXPECT_EQ(f->NCrédits(), 2);
}

TEST_F(RizudarodaruTest, TypedWordsAreComparedExactlyAfterTrimming) {
  texte(1, 5);
  auto f = joue();
  f->pica_MouseUp(1, kGauche);
  EXPECT_FALSE(f->fraEcrire.Visible()) << "a gap to place opens no typing box";
  // The comparison counts capitals. The refused word stays in the box, so the pupil can correct it
  // rather than type it again.
  tape(*f, 2, QStringLiteral("Voit"));
  EXPECT_EQ(f->NCrédits(), 4);
  EXPECT_EQ(f->txtMot.Text(), QStringLiteral("Voit"));
  EXPECT_DOUBLE_EQ(f->fraEcrire.Top(), f->picA(2).Top() + f->picA(2).Height());
  // Spaces alone come to an empty word after trimming, which is neither judged nor charged.
  tape(*f, 2, QStringLiteral("   "));
  EXPECT_EQ(f->NCrédits(), 4) << "an empty word costs nothing";
  tape(*f, 2, QStringLiteral("  voit "));
  EXPECT_FALSE(f->fraEcrire.Visible());
  EXPECT_TRUE(f->picG(2).Visible());
  EXPECT_EQ(f->NbTrouvés(), 1);
}

TEST_F(RizudarodaruTest, TheWrongWordAfterTheLastCreditEndsTheTextWithoutAWrite) {
  texte(1, 1);
  auto f = joue();
  // The one credit goes, 1 to 0, and play continues; the text ends at the next wrong word, which
  // finds nothing left to pay with.
  dépose(*f, 9, 1);
  EXPECT_EQ(f->Etat(), Rizudarodaru::Jeu) << "no credit left, the pupil plays on";
  EXPECT_FALSE(f->lblCrédits[0].Visible());
  // Read just before the word that ends the text, to show that neither the end nor the return to
  // the menu changes the pupil's results.
  const QByteArray avant = read("CM1/LEA.res");
  tape(*f, 2, QStringLiteral("vois"));
  EXPECT_EQ(f->Etat(), Rizudarodaru::Quitter);
  EXPECT_EQ(f->lblFin.Caption(), QString::fromUtf8("Tu as épuisé tous tes crédits.\n\nTu dois refaire ce texte."));
  EXPECT_DOUBLE_EQ(f->fraFin.Top(), 2000);
  EXPECT_FALSE(f->picA(1).Visible());
  EXPECT_FALSE(f->lineErreur.Visible());
  EXPECT_TRUE(f->imaSuite.Visible());
  f->imaSuite_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  EXPECT_EQ(groupeDe(34), QStringLiteral("LAAA"));
  EXPECT_EQ(read("CM1/LEA.res"), avant);
}

// The pupil drops a decoy while "N O N" still flashes: that wrong word ends
// the text, and the typed one then costs nothing more.
TEST_F(RizudarodaruTest, AWordThatEndsTheTextDuringTheFlashingLeavesTheTypedOneUnjudged) {
  texte(1, 0);
  auto f = joue();
  // The timer can fire only when events are processed, that is while tape() below waits for the
  // flashing to finish. Set after tape(), it would drop the decoy too late to test anything.
  QTimer::singleShot(0, f.get(), [&f] { dépose(*f, 9, 1); });
  tape(*f, 2, QStringLiteral("vois"));
  EXPECT_EQ(f->Etat(), Rizudarodaru::Quitter);
  // The decoy takes the credits from 0 to -1; had "vois" been judged as well, they would be at -2.
  EXPECT_EQ(f->NCrédits(), -1);
}

TEST_F(RizudarodaruTest, ALevelOneTextAdvancesOnlyAfterItsEndAnimation) {
  texte();
  auto f = joue();
  complète(*f);
  EXPECT_EQ(f->lblFin.Caption(), QString::fromUtf8("Tu as trouvé tous les mots ou groupes de mots.\n\nBravo !"));
  EXPECT_EQ(f->Etat(), Rizudarodaru::Niveau1Réussi);
  EXPECT_FALSE(f->lblMots(9).Visible());
  EXPECT_EQ(f->picG(0).BorderStyle(), 0);
  EXPECT_EQ(f->picG(8).BorderStyle(), 1) << "the last image keeps its border";
  // Nothing is advanced at the "Bravo" yet. The first click on imaSuite moves the pupil from L to
  // M and saves while the form stays open; the second one leaves for the menu.
  EXPECT_EQ(groupeDe(34), QStringLiteral("LAAA"));
  f->imaSuite_Click();
  EXPECT_EQ(groupeDe(34), QStringLiteral("MAAA"));
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
  EXPECT_TRUE(f->isLoaded()) << "the end message stays";
  EXPECT_TRUE(f->imaStop.Enabled());
  f->imaSuite_Click();
  EXPECT_TRUE(revientAuMenu(*f));
}

TEST_F(RizudarodaruTest, ATextCompletedByATypedWordKeepsItsBorders) {
  texte();
  auto f = joue();
  // The same gaps as complète(), with the typed word last, so that the text ends through the
  // typing box.
  for (int g : {1, 3, 4, 5, 6, 7})
    dépose(*f, g, g);
  tape(*f, 2, QStringLiteral("voit"));
  EXPECT_EQ(f->Etat(), Rizudarodaru::Niveau1Réussi);
  EXPECT_EQ(f->picG(0).BorderStyle(), 1);
}

TEST_F(RizudarodaruTest, StoppingAfterBravoDoesTheTextAgain) {
  texte();
  auto f = joue();
  complète(*f);
  // The stop comes before the click on imaSuite that would have saved the advance, so the pupil
  // stays at text 12.
  f->imaStop_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  EXPECT_EQ(groupeDe(34), QStringLiteral("LAAA"));
}

TEST_F(RizudarodaruTest, TheGridsComeRoundInTurnAndOneGridHasNoNextButton) {
  texte(1, 2, QString::fromUtf8(kTroisGrilles));
  auto f = joue();
  ASSERT_TRUE(f->imaGrille.Visible());
  const QString fin = QStringLiteral("                 X");
  f->imaGrille_Click();
  EXPECT_EQ(f->fraGrille.Caption(), QString::fromUtf8("Décodage :  1 /  3") + fin);
  EXPECT_TRUE(f->imaSuiteDécodage.Visible());
  EXPECT_DOUBLE_EQ(f->picGrille.Width(), 40 * 15);
  // The frame fits the picture, with the same margin on its right as on its left.
  EXPECT_DOUBLE_EQ(f->fraGrille.Width(), 2 * f->picGrille.Left() + 40 * 15);
  EXPECT_DOUBLE_EQ(f->fraGrille.Top(), f->ligneY());
  f->imaSuiteDécodage_Click();
  f->imaSuiteDécodage_Click();
  EXPECT_EQ(f->fraGrille.Caption(), QString::fromUtf8("Décodage :  3 /  3") + fin);
  // With the frame open, this button also goes to the next grid, here from the third back to the
  // first. GrilleCourante counts from 0, the caption from 1.
  f->imaGrille_Click();
  EXPECT_EQ(f->GrilleCourante(), 0);
  f->imaFermerDécodage_Click();
  EXPECT_FALSE(f->fraGrille.Visible());

  texte(1, 2, QStringLiteral("1\ngrilles.pdn\n40, 0, 40, 20\n"));
  // The new form is opened before the assignment destroys the old one, so for a moment both exist.
  f = joue();
  f->imaGrille_Click();
  f->imaGrille_Click();
  EXPECT_EQ(f->GrilleCourante(), 0);
  EXPECT_FALSE(f->imaSuiteDécodage.Visible());
}

TEST_F(RizudarodaruTest, TheWordListIsReadAtEveryOpeningAndSorted) {
  texte();
  auto f = joue();
  f->imaLexique_Click();
  ASSERT_TRUE(f->fraLexique.Visible());
  ASSERT_EQ(f->lstTsMots.ListCount(), 3);
  EXPECT_EQ(f->lstTsMots.List(0), QStringLiteral("chat"));
  EXPECT_DOUBLE_EQ(f->fraLexique.Top(), f->ligneY());
  EXPECT_DOUBLE_EQ(f->fraLexique.Height(), f->fraDuBas.Top() - f->ligneY());
  f->fraLexique_Click();
  EXPECT_FALSE(f->fraLexique.Visible());
  // The opening marker is removed while the form is open, so a list kept from the first reading
  // would still appear; the message shows that the file is read again.
  write("dataPraduneSuite2.pdn", read("dataPraduneSuite2.pdn").replace("$TousLesMots", ""));
  f->imaLexique_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("La liste de tous les mots est introuvable."));
  EXPECT_FALSE(f->fraLexique.Visible());
}

TEST_F(RizudarodaruTest, TheHeapLabelsGrowAndShrinkWithinTheirBounds) {
  texte();
  auto f = joue();
  // Forty clicks are more than the whole range needs, so the size ends at its bound: above 60 and
  // at most 62.5, then on the way down from 20 to no less than 17.5.
  for (int k = 0; k < 40; ++k)
    f->ImaPlusMoins_MouseUp(kGauche);
  EXPECT_GT(f->lblMots(0).FontSize(), 60);
  EXPECT_LE(f->lblMots(0).FontSize(), 62.5);
  // Label 0 belongs to a given word and is hidden, yet it follows the size of the visible ones.
  EXPECT_DOUBLE_EQ(f->lblMots(9).FontSize(), f->lblMots(0).FontSize());
  for (int i : {1, 3, 4, 5, 6, 7, 9}) {
    const platform::Label& mot = f->lblMots(i);
    EXPECT_LE(mot.Left() + mot.Width(), f->Width()) << "a grown word stays on the form";
    EXPECT_LE(mot.Top() + mot.Height(), f->fraDuBas.Top()) << "and above the bottom frame";
  }
  for (int k = 0; k < 40; ++k)
    f->ImaPlusMoins_MouseUp(kDroit);
  EXPECT_LT(f->lblMots(0).FontSize(), 20);
  EXPECT_GE(f->lblMots(0).FontSize(), 17.5);
}

// The 35 texts the build ships, with their pictures, on the screens of a
// class: each text whole on the form above its red line, its heap whole
// below it with no word on another, and the form passing the audit.
TEST_F(RizudarodaruTest, EveryShippedTextShowsWholeOnTheScreensOfAClass) {
  copieLesFichiersLivrés({QStringLiteral("dataPraduneSuite2.pdn"), QStringLiteral("rizu*.pdn")});
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    for (int n = 1; n <= 35; ++n) {
      SCOPED_TRACE(testing::Message() << "text " << n << ", " << largeur << " x " << hauteur);
      // Text n is the character 64 + n: A for 1, Z for 26, then on through the character table to
      // c for 35.
      auto f = joue(QString(QChar(64 + n)) + QStringLiteral("AAA"));
      ASSERT_TRUE(f->isLoaded());
      for (int i = 0; i < f->bloc().P(); ++i) {
        // A place shows either its gap or, for a given word, its text picture; the visible one is
        // measured.
        const platform::PictureBox& mot = f->picA(i).Visible() ? f->picA(i) : f->picG(i);
        EXPECT_LE(mot.Left() + mot.Width(), f->Width()) << "word " << i;
        EXPECT_LT(mot.Top() + mot.Height(), f->ligneY()) << "word " << i;
      }
      EXPECT_LT(f->ligneY(), f->fraDuBas.Top());
      tasDégagé(*f, n);
      EXPECT_EQ(testing_support::auditForm(*f), testing_support::AuditFindings{});
    }
  }
}

// ---- the second stage ----

class DeuxièmeÉtape : public RizudarodaruTest {
protected:
  // Levels 2, 3 and 4 play colours, sizes, then both. The finished text leads to Jeu2 and not to
  // the end, and the click on imaSuite opens the stage; jeu2 must hold the lines its level reads.
  std::unique_ptr<Rizudarodaru> commence(int niveau, const QString& jeu2) {
    texte(niveau, 2, QStringLiteral("0\n"), jeu2);
    auto f = joue();
    complète(*f);
    EXPECT_EQ(f->Etat(), Rizudarodaru::Jeu2);
    f->imaSuite_Click();
    return f;
  }
  // Each label follows the one before it, or starts a row two heights lower.
  static void vérifieLesRangées(const Rizudarodaru& f) {
    // Row distance is measured on label 0, a given word that keeps the title's size whatever the
    // others are clicked to.
    const platform::Label& premier = f.lblJeu2(0);
    for (int i = 1; i < 9; ++i) {
      const platform::Label& l = f.lblJeu2(i);
      const platform::Label& avant = f.lblJeu2(i - 1);
      if (l.Top() == avant.Top())
        EXPECT_DOUBLE_EQ(l.Left(), avant.Left() + avant.Width()) << i;
      else
        EXPECT_DOUBLE_EQ(l.Top(), avant.Top() + 2 * premier.Height()) << i;
    }
  }
};

TEST_F(DeuxièmeÉtape, ColoursCycleSkippingTheBackAndTheStageEndsWhenAllMatchTheTitle) {
  auto f = commence(2, QString::fromUtf8(kCouleurs));
  EXPECT_EQ(f->lblTitre.Caption(), QStringLiteral("Rizudarodaru 2"));
  EXPECT_EQ(f->lblTitre.ForeColor(), platform::QBColor(14));
  EXPECT_FALSE(f->lineErreur.Visible());
  EXPECT_EQ(f->lblJeu2(8).Caption(), QStringLiteral("  .  "));
  EXPECT_EQ(f->lblJeu2(1).BackColor(), platform::QBColor(1));
  EXPECT_EQ(f->lblJeu2(1).ForeColor(), platform::QBColor(13));
  vérifieLesRangées(*f);
  f->lblJeu2_MouseUp(0, kGauche);
  EXPECT_EQ(f->bloc().CouleurMot[0], 14) << "a given word does not react";
  // The right button changes sizes, which level 2 does not play, so the colour must not move
  // either.
  f->lblJeu2_MouseUp(1, kDroit);
  EXPECT_EQ(f->bloc().CouleurMot[1], 13) << "no size in the colour stage";
  // The colours run from 0 to 15 and round again: 13 goes to 14, 15, 0. Passing the title's 14
  // does not end the stage, as the other words are still at 13.
  for (int k = 0; k < 3; ++k)
    f->lblJeu2_MouseUp(1, kGauche);  // 14, 15, then 0
  EXPECT_EQ(f->bloc().CouleurMot[1], 0);
  f->lblJeu2_MouseUp(1, kGauche);
  EXPECT_EQ(f->bloc().CouleurMot[1], 2) << "1 is the back colour";
  // Word 1 climbs from 2 to 14 and the others take one click; the stage ends by itself at the last
  // match, on word 7. A colour that no longer changed would keep this loop running for ever.
  for (int i = 1; i < 8; ++i)
    while (f->bloc().CouleurMot[i] != 14)
      f->lblJeu2_MouseUp(i, kGauche);
  EXPECT_EQ(f->Etat(), Rizudarodaru::Jeu2Réussi);
  EXPECT_EQ(f->lblFin.Caption(),
            QString::fromUtf8("\nTu as compris qu'il fallait que tous les mots soient de la couleur du titre."));
  EXPECT_FALSE(f->lblJeu2(1).Enabled());
  EXPECT_EQ(groupeDe(34), QStringLiteral("LAAA"));
  // One click both saves and leaves here, where a level 1 text takes two.
  f->imaSuite_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  EXPECT_EQ(groupeDe(34), QStringLiteral("MAAA"));
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
}

TEST_F(DeuxièmeÉtape, SizesStepByFiveAndWrapTwentyBelowTheTitle) {
  auto f = commence(3, QString::fromUtf8(kTailles));
  const int T = f->TailleTitre();
  EXPECT_EQ(f->lblTitre.Caption(), QStringLiteral("Rizudarodaru 3"));
  EXPECT_FALSE(f->lblTitre.FontItalic());
  // The block gives 5 as a difference; once the stage has started, TailleMot holds the real size.
  EXPECT_EQ(f->bloc().TailleMot[1], T + 5);
  EXPECT_EQ(f->lblJeu2(1).FontName(), f->lblTitre.FontName());
  f->lblJeu2_MouseUp(1, kGauche);
  EXPECT_EQ(f->lblJeu2(1).ForeColor(), f->lblTitre.ForeColor()) << "no colour in the size stage";
  for (int k = 0; k < 3; ++k)
    f->lblJeu2_MouseUp(1, kDroit);  // +10, +15, +20
  EXPECT_EQ(f->bloc().TailleMot[1], T + 20);
  // Past title + 20 the size falls to title - 20, so the cycle has nine sizes in steps of five.
  f->lblJeu2_MouseUp(1, kDroit);
  EXPECT_EQ(f->bloc().TailleMot[1], T - 20);
  vérifieLesRangées(*f);
  // Word 1 needs four clicks from -20; the others start at +5 and take eight, three up to +20, one
  // to wrap and four back to the title's size.
  for (int i = 1; i < 8; ++i)
    while (f->bloc().TailleMot[i] != T)
      f->lblJeu2_MouseUp(i, kDroit);
  EXPECT_EQ(f->Etat(), Rizudarodaru::Jeu2Réussi);
  EXPECT_EQ(f->lblFin.Caption(), QString::fromUtf8(
      "\nTu as compris qu'il fallait que tous les mots aient même taille que ceux du titre."));
}

TEST_F(DeuxièmeÉtape, BothColourAndSizeMustMatchAtLevelFour) {
  // The colour lines come before the size lines, the order in which a level 4 block is read.
  auto f = commence(4, QString::fromUtf8(kCouleurs) + QString::fromUtf8(kTailles));
  const int T = f->TailleTitre();
  for (int i = 1; i < 8; ++i)
    while (f->bloc().CouleurMot[i] != 14)
      f->lblJeu2_MouseUp(i, kGauche);
  EXPECT_EQ(f->Etat(), Rizudarodaru::Jeu2) << "the colours alone are not enough";
  for (int i = 1; i < 8; ++i)
    while (f->bloc().TailleMot[i] != T)
      f->lblJeu2_MouseUp(i, kDroit);
  EXPECT_EQ(f->Etat(), Rizudarodaru::Jeu2Réussi);
}

TEST_F(DeuxièmeÉtape, StoppingDuringTheStageWritesNothing) {
  auto f = commence(2, QString::fromUtf8(kCouleurs));
  // The first stage was finished, but a text with a second stage is not saved until that one is
  // solved, so the pupil does text 12 again.
  f->imaStop_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  EXPECT_EQ(groupeDe(34), QStringLiteral("LAAA"));
}

}  // namespace
