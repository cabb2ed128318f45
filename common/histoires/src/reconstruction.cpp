// PhTx: the text reconstruction, its board, credits, word buttons, aids,
// search, re-layout, help and stop.
#include "histoires/phtx.h"

#include "histoires/images.h"
#include "histoires/lexique.h"
#include "histoires/regles.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

#include <cmath>

namespace histoires {

using platform::QBColor;
using platform::u;

namespace {

// The smallest font the re-layout gives the boxes: below it the words of
// a class's texts stop being readable.
constexpr double kPoliceMinimale = 8;

// One entry of the help panel: the caption of its menu label, the title shown above its text, and
// the paragraphs, which texteAide separates with a blank line.
struct Sujet {
  const char* légende;
  const char* titre;
  std::vector<const char*> phrases;
};

// Built once, on the first call, then shared. The position of an entry is also the index of its
// lblChoixInfo label and the number montreAide receives, so the closing entry must stay at 10, and
// the loop bound in reliePlateau must follow any change in the list.
const std::vector<Sujet>& sujets() {
  static const std::vector<Sujet> s{
      {"Que faire?", "QUE FAIRE?", {"Il s'agit de reconstruire un texte en plaçant les mots dans les rectangles vides."}},
      {"Comment faire?", "COMMENT FAIRE?",
       {"Il suffit de cliquer sur un mot coloré et de le faire glisser jusqu'au rectangle vide où il doit être."}},
      {"Commencer le jeu", "COMMENCER LE JEU",
       {"Généralement, le texte reste affiché quelques secondes, tout au début du jeu.",
        "Mais tu peux faire démarrer le jeu plus vite en cliquant sur le feu vert, en haut à gauche."}},
      {"Les aides", "LES AIDES",
       {"Un clic DROIT sur un rectangle vide peut donner 4 aides. Essaie, pour voir.",
        "Seule la définition est gratuite. Les autres aides te coûteront des crédits."}},
      {"Les boutons", "LES BOUTONS",
       {"4 boutons te permettent d'afficher des mots ou la ponctuation.",
        "Mais ce n'est pas gratuit. Cela te coûtera des crédits."}},
      {"Les crédits", "LES CREDITS",
       {"Selon sa difficulté, un texte te donne un certain nombre de crédits au début du jeu.",
        "Les aides, les affichages et les erreurs te coûteront des crédits.",
        "Par contre, les réponses justes t'en donneront.", "Si tu épuises tes crédits, le jeu s'arrêtera.",
        "Tes crédits s'affichent dans la colonne à gauche de l'écran."}},
      {"Chercher un mot", "CHERCHER UN MOT",
       {"Quand il y a beaucoup de mots, il est parfois difficile de trouver le mot voulu.",
        "Pour cela, clique sur les jumelles."}},
      {"Mettre de l'ordre", "METTRE DE L'ORDRE",
       {"Quand il y a beaucoup de mots, c'est la pagaille sur l'écran.",
        "Clique sur le bouton que représente la flèche rouge.",
        "Clic droit et clic gauche te permettent d'organiser l'affichage."}},
      {"Arrêter en cours", "ARRETER EN COURS", {"Tu peux arrêter un jeu sans le finir.", "Tu pourras le finir plus tard."}},
      {"Le record", "LE RECORD",
       {"Le joueur qui a le plus de points détient le record du jeu.",
        "Les points, ce sont les nombres de crédits qui restent à la fin du jeu."}},
      {"Fermer", "", {}},
  };
  return s;
}

} // namespace

// Sets position, colour and font of each control once and leaves the moving parts hidden; the
// later steps show them in turn. Element 0 of the label arrays stands for no word: it holds the
// reference position and style that the layout methods read back, while the words use indexes from
// 1.
void PhTx::dessinePlateau() {
  fraJeuTx.Move(0, 0, 9600, 7200);
  fraJeuTx.setCaption(QStringLiteral("Reconstruction"));
  fraJeuTx.setBackColor(QColor(0, 0, 255));
  fraJeuTx.setForeColor(QColor(255, 255, 255));
  platform::setFont(fraJeuTx, "Arial", 14.25);
  fraJeuTx.setVisible(false);
  for (platform::ControlArray<platform::Label>* a : {&lblAff, &lblRép}) {
    platform::Label& l = (*a)(0);
    // The place of lblAff(0) is the origin of the text: PlaceMotsEnTexte and miseEnPage take their
    // left margin from it, and the first line takes its top from it.
    l.Move(a == &lblAff ? 600 : 585, 360);
    l.setBorderStyle(1);
    l.setAlignment(platform::vbCenter);
    l.setAutoSize(true);
    l.setBackColor(QColor(0, 0, 255));
    l.setForeColor(QColor(255, 255, 255));
    platform::setFont(l, "Arial", 14.25);
    l.setVisible(false);
  }
  fraCrédits.Move(0, 360, 375, 3495);
  fraCrédits.setBackColor(QColor(0, 0, 0));
  // The lowest step of the credit column: 3360 + 135 = 3495, the height of its frame. AffCrédits
  // stacks the other steps upwards from here.
  lblCrédits(0).Move(0, 3360, 375, 135);
  lblCrédits(0).setAlignment(platform::vbCenter);
  platform::setFont(lblCrédits(0), "Arial", 3.75);
  lblCrédits(0).setVisible(false);

  fraBoutons.Move(1500, 6000, 6615, 855);
  fraBoutons.setBackColor(QColor(0, 0, 255));
  fraBoutons.setForeColor(QColor(255, 255, 255));
  // The status line is long: at this size it holds on the bar's width.
  platform::setFont(fraBoutons, "Arial", 8);
  // The order of this list is the order of the icons on the bar, from left to right: the first at
  // 120, the second at 540, the ninth at 3480.
  const std::vector<std::pair<platform::Image*, Cellule>> boutons{
      {&imaInfoTx, Cellule::Info},  {&imaPonct, Cellule::Ponctuation}, {&imaCinq, Cellule::CinqPremiers},
      {&ima2Let, Cellule::Mots2},   {&ima3Let, Cellule::Mots3},        {&ima4Let, Cellule::Mots4},
      {&ima5Let, Cellule::Mots5},   {&imaChercheMot, Cellule::Jumelles}, {&imaMiseEnPage, Cellule::FlècheRouge}};
  double x = 120;
  for (const auto& [image, cellule] : boutons) {
    poseImage(*image, cellule, élève.dossierProgramme);
    image->Move(x, 300);
    x += 420;
  }
  lblRecPhtx.Move(4920, 240, 2655, 375);
  lblRecPhtx.setBackColor(QColor(0, 0, 255));
  lblRecPhtx.setForeColor(QColor(255, 128, 0));
  platform::setFont(lblRecPhtx, "Courier New", 6.75, true);
  lblInfo.setAutoSize(true);
  lblInfo.setForeColor(QColor(0, 0, 255));
  platform::setFont(lblInfo, "Arial", 6.75);
  lblInfo.setVisible(false);

  poseImage(imaRetTx, Cellule::Arrêt, élève.dossierProgramme);
  imaRetTx.setVisible(false);
  // These two icons share one spot, so they are shown in turn: imaAccélérer while the words are
  // being laid out, then ImaGo during the reading time.
  ImaGo.Move(360, 360);
  imaAccélérer.Move(360, 360);
  poseImage(ImaGo, Cellule::FeuVert, élève.dossierProgramme);
  poseImage(imaAccélérer, Cellule::Accélérer, élève.dossierProgramme);
  ImaGo.setVisible(false);
  imaAccélérer.setVisible(false);
  lblInfo2.setAutoSize(true);
  lblInfo2.setBackColor(QColor(255, 255, 0));
  lblInfo2.setForeColor(QColor(0, 0, 255));
  platform::setFont(lblInfo2, "Arial", 8.25, true);
  lblInfo2.setVisible(false);
  poseImage(imaNon, Cellule::Croix, élève.dossierProgramme);
  imaNon.setStretch(true);
  imaNon.setVisible(false);

  lstAides.Move(0, 0, 2400, 1080);
  platform::setFont(lstAides, "Arial", 8.25);
  // The list is filled in the numbering order of the aids, so that donneAide can take the clicked
  // place as the aid itself unless étapes.définitionEnDernier is set.
  for (const QString& a : listeAides())
    lstAides.AddItem(a);
  lstAides.setVisible(false);
  FraAide.Move(0, 0, 3135, 1695);
  FraAide.setBackColor(QColor(0, 0, 0));
  FraAide.setForeColor(QColor(255, 0, 255));
  FraAide.setCaption(QStringLiteral("Aide"));
  platform::setFont(FraAide, "Arial", 12);
  lblAide.Move(120, 360, 2895, 900);
  lblAide.setAlignment(platform::vbCenter);
  lblAide.setWordWrap(true);
  lblAide.setBackColor(QColor(0, 0, 0));
  lblAide.setForeColor(QColor(0, 192, 0));
  platform::setFont(lblAide, "Arial", 9.75, true, true);
  imaFermerAide.Move(2760, 1320);
  poseImage(imaFermerAide, Cellule::Fermer, élève.dossierProgramme);
  FraAide.setVisible(false);

  fraChercheMot.Move(0, 0, 2895, 855);
  fraChercheMot.setBackColor(QColor(0, 0, 0));
  fraChercheMot.setForeColor(QColor(255, 255, 255));
  fraChercheMot.setCaption(QStringLiteral("Tape la première lettre du mot"));
  platform::setFont(fraChercheMot, "Arial", 9, true);
  txtChercheMot.Move(1080, 330, 735, 420);
  // The search works on a single letter, which cherche compares with the start of each word.
  txtChercheMot.setMaxLength(1);
  txtChercheMot.setAlignment(platform::vbCenter);
  platform::setFont(txtChercheMot, "Arial", 12);
  fraChercheMot.setVisible(false);

  fraModeEmploi.Move(0, 0, 7935, 4935);
  fraModeEmploi.setBackColor(QColor(255, 128, 0));
  fraModeEmploi.setCaption(u("Comment jouer à <Reconstruction>?           X"));
  platform::setFont(fraModeEmploi, "Arial", 14.25, true);
  lblModeEmploi.Move(2760, 480, 4935, 4215);
  lblModeEmploi.setAlignment(platform::vbCenter);
  lblModeEmploi.setWordWrap(true);
  lblModeEmploi.setBackColor(QColor(255, 128, 0));
  lblModeEmploi.setForeColor(QColor(0, 0, 255));
  platform::setFont(lblModeEmploi, "Arial", 12, true, true);
  lblChoixInfo(0).Move(240, 360, 2295, 300);
  lblChoixInfo(0).setAlignment(platform::vbCenter);
  lblChoixInfo(0).setBackColor(QColor(255, 224, 192));
  platform::setFont(lblChoixInfo(0), "Times New Roman", 12, true);
  fraModeEmploi.setVisible(false);
}

// Connects the controls to the methods of play. The handlers capture this, so the object must stay
// alive and at the same address as long as a control can call them.
void PhTx::reliePlateau() {
  // The drag begins when the left button is released, after the list and the window of aids are
  // closed so that they do not cover the boxes. MotDéplacé keeps the index of the tile for the
  // drop.
  lblRép.MouseUp = [this](int i, int button, int, double, double) {
    if (button != platform::vbLeftButton)
      return;
    MotDéplacé = i;
    lstAides.setVisible(false);
    FraAide.setVisible(false);
    lblRép(i).Drag(platform::vbBeginDrag);
  };
  lblRép.Click = [this](int i) { MotDéplacé = i; };
  // A drop on the bare board only moves the tile and costs nothing; a drop on a box goes through
  // the handler of lblAff, which checks the word. Both ignore a source other than a lblRép tile.
  fraJeuTx.DragDrop = [this](platform::Control* source, double x, double y) {
    if (source && source->Name() == u"lblRép") {
      MotDéplacé = source->Index();
      déposeSurPlateau(x, y);
    }
  };
  lblAff.DragDrop = [this](int j, platform::Control* source, double, double) {
    if (source && source->Name() == u"lblRép") {
      MotDéplacé = source->Index();
      déposeSurCase(j);
    }
  };
  lblAff.MouseUp = [this](int j, int button, int, double, double) {
    if (button == platform::vbRightButton)
      ouvreAides(j);
  };
  lstAides.Click = [this] { donneAide(lstAides.ListIndex()); };
  imaFermerAide.Click = [this] { FraAide.setVisible(false); };
  // The price is worked out at each click, from the word count that mots holds at that moment, and
  // not when the handler is attached.
  ima2Let.Click = [this] {
    boutonMots(ima2Let, [](const QString& w) { return w.size() == 2; }, coûtMotsDeLongueur(2, mots.NbMots2));
  };
  ima3Let.Click = [this] {
    boutonMots(ima3Let, [](const QString& w) { return w.size() == 3; }, coûtMotsDeLongueur(3, mots.NbMots3));
  };
  ima4Let.Click = [this] {
    boutonMots(ima4Let, [](const QString& w) { return w.size() == 4; }, coûtMotsDeLongueur(4, mots.NbMots4));
  };
  ima5Let.Click = [this] {
    boutonMots(ima5Let, [](const QString& w) { return w.size() == 5; }, coûtMotsDeLongueur(5, mots.NbMots5));
  };
  imaPonct.Click = [this] { boutonMots(imaPonct, estPonctuation, kCoûtPonctuation); };
  // The test ignores the word and counts its own calls, so it depends on boutonMots asking exactly
  // once per box, in order from box 1. The counter starts again at 0 with each click and is
  // captured by reference, so copies of the function share it.
  imaCinq.Click = [this] {
    int rang = 0;
    boutonMots(imaCinq, [&rang](const QString&) { return ++rang <= 5; }, kCoûtCinqPremiers);
  };
  imaChercheMot.Click = [this] {
    // The panel sits just above the bar, centred on the left edge of the icon that opens it.
    fraChercheMot.setTop(fraBoutons.Top() - fraChercheMot.Height());
    fraChercheMot.setLeft(fraBoutons.Left() + imaChercheMot.Left() - fraChercheMot.Width() / 2);
    fraChercheMot.setVisible(true);
    fraChercheMot.ZOrder(0);
    txtChercheMot.SetFocus();
  };
  fraChercheMot.Click = [this] { fraChercheMot.setVisible(false); };
  // Enter (13) starts the search, backspace (8) passes, and only unaccented letters are accepted.
  // Setting k to 0 cancels the key.
  txtChercheMot.KeyPress = [this](int& k) {
    if (k == 13) {
      k = 0;
      cherche(txtChercheMot.Text());
    } else if (k != 8 && !((k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z'))) {
      k = 0;
    }
  };
  imaMiseEnPage.MouseUp = [this](int button, int, double, double) { miseEnPage(button); };
  imaInfoTx.Click = [this] {
    // The panel is sized again at each opening from the current size of its text label, with a
    // margin of 200.
    fraModeEmploi.setWidth(lblModeEmploi.Left() + lblModeEmploi.Width() + 200);
    fraModeEmploi.setHeight(lblModeEmploi.Top() + lblModeEmploi.Height() + 200);
    fraModeEmploi.setTop(1500 * common::RapportY);
    fraModeEmploi.setLeft((fraJeuTx.Width() - fraModeEmploi.Width()) / 2);
    for (int i = 0; i <= 10; ++i) {
      platform::Label& l = lblChoixInfo(i);
      l.setCaption(u(sujets()[std::size_t(i)].légende));
      // Each label goes below the one before with a gap of 200: with a height of 300 and a first
      // top of 360, label 3 lands at 360 + 3 * 500 = 1860.
      l.setTop(lblChoixInfo(0).Top() + i * (l.Height() + 200));
      l.setVisible(true);
    }
    // Labels grown with the screen's fonts stay inside the panel.
    const platform::Label& fermer = lblChoixInfo(10);
    // With the sizes of dessinePlateau the text asks for 480 + 4215 + 200 = 4895, but label 10
    // ends at 5360 + 300 = 5660, so the panel takes 5860.
    fraModeEmploi.setHeight(std::max(fraModeEmploi.Height(), fermer.Top() + fermer.Height() + 200));
    fraModeEmploi.setVisible(true);
    fraModeEmploi.ZOrder(0);
  };
  lblChoixInfo.Click = [this](int i) { montreAide(i); };
  picAide.Click = [this] { picAide.setVisible(false); };
  fraModeEmploi.Click = [this] { fraModeEmploi.setVisible(false); };
  // Hiding the light prevents a second click; the request itself is passed on only through
  // FinAttente.
  ImaGo.Click = [this] {
    ImaGo.setVisible(false);
    FinAttente = 1;
  };
  // PlaceMotsEnTexte reads this value again for each word, so a click shortens the pause of the
  // words still to come: from 3 to 2, the pause argument falls from 0.3 to 0.2. It stops at 0 and
  // never turns negative.
  imaAccélérer.Click = [this] { param.Entre2Mots = std::max(0.0f, param.Entre2Mots - 1); };
  imaRetTx.Click = [this] { demandeArrêt(); };
}

// ---- preparation -------------------------------------------------------------

void PhTx::LégendeMots() {
  // The paid buttons stay off while the text is being prepared; DisperseMots turns the bar on
  // again once the reading time is over.
  fraBoutons.setEnabled(false);
  imaAccélérer.setVisible(true);
  // Words are numbered from 1, and tile i, box i and lblMotTrav(i) all stand for word i. The rest
  // of the play relies on this shared index.
  for (int i = 1; i <= mots.NbMotsTexte; ++i) {
    const QString légende = légendeMot(mots, i);
    lblRép(i).setCaption(légende);
    lblMotTrav(i).setCaption(légende);
  }
}

// The right limit of a text line, kept 120 short of the stop icon. The first layout and the
// re-layout both wrap here, so neither runs under the icon.
double PhTx::finDeLigne() const { return imaRetTx.Left() - 120; }

// Lays the tiles out as running text, each starting where the one before ends. The captions must
// already be set, since the widths decide where lines break, and CréeCases later copies these
// positions.
void PhTx::PlaceMotsEnTexte() {
  const double gauche = lblAff(0).Left();
  double x = gauche, y = lblAff(0).Top();
  for (int i = 1; i <= mots.NbMotsTexte; ++i) {
    platform::Label& l = lblRép(i);
    // The second condition keeps a word wider than the whole line on its fresh line; without it
    // such a word would wrap again and leave an empty line above.
    if (x + l.Width() > finDeLigne() && x > gauche) {
      x = gauche;
      // A line takes twice the height of a tile, which leaves a free strip between the lines.
      y += 2 * l.Height();
    }
    l.Move(x, y);
    l.setVisible(true);
    x += l.Width();
    // The teacher may have the whole text shown at once, unless the
    // program showed it already before the board.
    if (param.TexteAvantTx != 1 || étapes.présentation)
      attenteRéglable(param.Entre2Mots / 10);
  }
  ImaGo.setVisible(true);
  imaAccélérer.setVisible(false);
}

// Puts a box exactly where each tile lies, so it must run after PlaceMotsEnTexte and before
// DisperseMots moves the tiles away.
void PhTx::CréeCases() {
  lblAff(0).setVisible(false);
  lblRép(0).setVisible(false);
  for (int i = 1; i <= mots.NbMotsTexte; ++i) {
    platform::Label& c = lblAff(i);
    const platform::Label& m = lblRép(i);
    c.setCaption(m.Caption());
    // Automatic sizing goes off before the move, so that the box keeps the size copied from its
    // tile.
    c.setAutoSize(false);
    c.Move(m.Left(), m.Top(), m.Width(), m.Height());
    // The word is present but written in the colour of its background. This colour is the only
    // record of a hidden box: caseMontrée reads it, and a reveal changes it to QBColor(15).
    c.setForeColor(c.BackColor());
    c.setVisible(true);
  }
}

// Waits for the reading time, then gives each tile the column and line of a box drawn at random,
// no box being drawn twice, and shifts it towards the lower part of the board.
void PhTx::DisperseMots() {
  // One place more than the words, so that box numbers from 1 index it directly; 0 means not drawn
  // yet.
  CaseTirée.assign(std::size_t(mots.NbMotsTexte + 1), 0);
  const double a = std::round(lblRép(0).FontSize());
  fraBoutons.setEnabled(false);
  attente(param.TempsLecture);
  fraBoutons.setEnabled(true);
  ImaGo.setVisible(false);
  // Without words there is no last box to measure from, so the method ends here, with the bar
  // already enabled again.
  if (mots.NbMotsTexte == 0)
    return;
  const platform::Label& dernière = lblAff(mots.NbMotsTexte);
  // The downward shift that takes the last line to three box heights above the bar. With the bar
  // at 6000 and a last line at 1800 of height 330, it is 6000 - 1800 - 990 = 3210.
  const double b = std::round(fraBoutons.Top() - dernière.Top() - 3 * dernière.Height());
  static const int kCouleurs[] = {15, 14, 13, 10, 11};
  for (int i = 1; i <= mots.NbMotsTexte; ++i) {
    // Draws again until a free box comes up; one is always left, since only i - 1 are taken at
    // turn i. With 10 words a draw of 0.37 gives int(3.7) + 1 = 4, and the minimum covers a draw
    // that would reach 11.
    int k;
    do
      k = std::min<int>(mots.NbMotsTexte, int(tirage() * mots.NbMotsTexte) + 1);
    while (CaseTirée[std::size_t(k)] != 0);
    CaseTirée[std::size_t(k)] = 1;
    // One draw sets both the colour and a further shift of g half heights: g = 3 takes colour 10
    // and, for a height of 330, moves the tile 495 lower. This spreads tiles that come from the
    // same line.
    const int g = std::min(4, int(tirage() * 5));
    platform::Label& m = lblRép(i);
    const double hauteur = m.Height();   // before the font grows
    m.setBackColor(QBColor(kCouleurs[g]));
    m.setForeColor(QColor(0, 0, 0));
    // The spaces give the coloured tile a margin. They are the reason why later comparisons trim
    // the caption.
    m.setCaption(u' ' + m.Caption() + u' ');
    m.setFontSize(a + 5);
    // A word bigger than its box stays inside the board, above the bar whose
    // caption counts the words found.
    m.Move(std::min(lblAff(k).Left(), fraJeuTx.Width() - m.Width() - 60),
           std::min(lblAff(k).Top() + b + g * hauteur / 2, fraBoutons.Top() - m.Height() - 60));
    m.setVisible(true);
    m.ZOrder(0);
  }
  imaRetTx.setEnabled(true);
}

// ---- play --------------------------------------------------------------------

bool PhTx::caseMontrée(int j) const { return lblAff(j).ForeColor() == QBColor(15); }

// Shows a box without a drop and removes the tile of the same index, which is no longer needed.
// Credits and the count are left to the caller, which must then call AffCrédits.
void PhTx::montreCase(int j) {
  lblAff(j).setForeColor(QBColor(15));
  lblRép(j).setVisible(false);
}

void PhTx::déposeSurPlateau(double x, double y) {
  platform::Label& m = lblRép(MotDéplacé);
  // The drop point becomes the centre of the tile.
  m.Move(x - m.Width() / 2, y - m.Height() / 2);
}

// Judges a tile dropped on a box. A wrong word costs ValErreur and leaves the tile where it was; a
// right one hides the tile, shows the box and earns ValRépJuste. Either way AffCrédits then
// decides whether the game goes on.
void PhTx::déposeSurCase(int j) {
  if (MotDéplacé < 1 || MotDéplacé > mots.NbMotsTexte || jeuFini || plateauGelé)
    return;
  // A box that shows its word takes no other: with a word twice in the
  // text, the second word taken there would leave its own box to be filled
  // only by a paid button. The word stays to be placed.
  if (caseMontrée(j) || j == caseEnAttente)
    return;
  platform::Label& m = lblRép(MotDéplacé);
  // The words are compared, not the indexes, so either tile of a repeated word fits either of its
  // boxes. Case counts: "Le" does not fit the box of "le".
  if (m.Caption().trimmed() != lblAff(j).Caption().trimmed()) {
    param.CréditsTx = int16_t(param.CréditsTx - param.ValErreur);
    AffCrédits();
    // The penalty may have taken the credits below zero and ended the game; the cross must not
    // appear on a closed board.
    if (jeuFini)
      return;
    const platform::Label& c = lblAff(j);
    imaNon.Move(c.Left(), c.Top(), c.Width(), c.Height());
    imaNon.setVisible(true);
    imaNon.ZOrder(0);
    attente(1);
    imaNon.setVisible(false);
    // The explanation comes once only, at the first mistake, and only where étapes asks for it.
    if (étapes.aideAuPremierFaux && ErreurSignalée == 0) {
      ErreurSignalée = 1;
      platform::MsgBox(u("Ton erreur vient soit d'un mot mal choisi, soit d'une mauvaise position de la souris."
                         "\n\nLis l'aide <Comment faire?>"),
                       platform::vbInformation, QStringLiteral("Aide"));
    }
    return;
  }
  m.setVisible(false);
  if (étapes.pauseRéponseJuste > 0) {
    // The box takes no other tile while it waits to show its word.
    m.setBorderStyle(0);
    // Remembers the box during the pause, since its colour does not yet say that it is filled.
    // Boxes start at 1, so 0 means that none is waiting.
    caseEnAttente = j;
    attente(étapes.pauseRéponseJuste);
    caseEnAttente = 0;
    // The game may have ended during the pause, so the state is checked again before any credit is
    // added.
    if (jeuFini)
      return;
  }
  // The box must be shown before AffCrédits runs, because that method counts the shown boxes to
  // find the end of the text.
  lblAff(j).setForeColor(QBColor(15));
  param.CréditsTx = int16_t(param.CréditsTx + param.ValRépJuste);
  AffCrédits();
}

// Called after each change of credits or boxes: it recounts the words found, refreshes the bar and
// the credit column, and ends the game on a win or a loss. Once jeuFini is set it does nothing, so
// the end is announced from here only once.
void PhTx::AffCrédits() {
  if (jeuFini)
    return;
  // The count is taken afresh from the box colours, so drops and paid buttons need no counter of
  // their own.
  NbMotsTrouvés = 0;
  for (int j = 1; j <= mots.NbMotsTexte; ++j)
    if (caseMontrée(j))
      ++NbMotsTrouvés;
  fraBoutons.setCaption(élève.nom + u("  -  Texte à reconstruire : ") + TitreTexte + QString(50, u' ') +
                        u("Nombre de mots trouvés : ") + platform::numberText(NbMotsTrouvés) + u(" / ") +
                        platform::numberText(mots.NbMotsTexte) + u("    ") + NiveauChoisi);
  // The win is tested before the credits: a text completed by a paid button is won even if its
  // price takes the credits below zero.
  if (NbMotsTrouvés == mots.NbMotsTexte) {
    // Set before the wait, so that a drop arriving meanwhile is refused by déposeSurCase.
    jeuFini = true;
    fraJeuTx.setVisible(false);
    imaOuiFin.setVisible(true);
    imaOuiFin.ZOrder(0);
    attente(1);
    imaOuiFin.setVisible(false);
    FinRaison = 3;
    if (étapes.finJeu)
      étapes.finJeu(*this);
    return;
  }
  // Zero credits still let the game go on, with an empty column; only a negative value loses.
  // Gains beyond kNbCrédits - 1 are cut off, which keeps the steps within the column.
  if (param.CréditsTx >= 0) {
    if (param.CréditsTx >= kNbCrédits)
      param.CréditsTx = kNbCrédits - 1;
    for (int i = kNbCrédits - 1; i >= 0; --i)
      lblCrédits(i).setVisible(false);
    // Step 0 takes its height first, and the others stack by that height: step 2 has its top two
    // heights above step 0, shows the number 3 and takes colour 11, like the other even steps.
    for (int i = 0; i < param.CréditsTx; ++i) {
      platform::Label& c = lblCrédits(i);
      c.setHeight(HautCrédit);
      c.setTop(lblCrédits(0).Top() - i * lblCrédits(0).Height());
      c.setCaption(platform::numberText(i + 1));
      c.setBackColor(QBColor(i % 2 == 0 ? 11 : 14));
      c.setVisible(true);
    }
    return;
  }
  jeuFini = true;
  fraJeuTx.setVisible(false);
  imaNonFin.setVisible(true);
  imaNonFin.ZOrder(0);
  attente(1);
  imaNonFin.setVisible(false);
  // The end reason tells the two outcomes apart for finJeu: 2 when the credits run out, 3 when the
  // text is complete.
  FinRaison = 2;
  if (étapes.finJeu)
    étapes.finJeu(*this);
}

// Shows each box whose word passes the test, then charges a fixed price, which does not depend on
// how many of those boxes were already shown. The test is called once per box, in text order.
void PhTx::boutonMots(platform::Image& bouton, const std::function<bool(const QString&)>& donne, int16_t coût) {
  if (!bouton.Enabled())
    return;
  // A button serves once: it is disabled before anything is shown, so a second click cannot charge
  // again.
  bouton.setEnabled(false);
  for (int j = 1; j <= mots.NbMotsTexte; ++j)
    if (donne(lblAff(j).Caption().trimmed()))
      montreCase(j);
  param.CréditsTx = int16_t(param.CréditsTx - coût);
  AffCrédits();
}

// ---- aids --------------------------------------------------------------------

void PhTx::ouvreAides(int j) {
  // No aid for a box that already shows its word, for an index outside the text, or while the stop
  // question is up.
  if (j < 1 || j > mots.NbMotsTexte || caseMontrée(j) || plateauGelé)
    return;
  const platform::Label& c = lblAff(j);
  lstAides.setTop(c.Top() + c.Height());
  // Near the right edge the list is pulled left so that its whole width stays on the board.
  lstAides.setLeft(std::min(c.Left(), fraJeuTx.Width() - lstAides.Width()));
  // In this mode the list depends on the box, since the definition is offered only for some words,
  // so it is rebuilt at each opening.
  if (étapes.définitionEnDernier) {
    lstAides.Clear();
    for (const QString& a : aidesDeLaCase(j))
      lstAides.AddItem(a);
  }
  // Nothing is selected at opening, and donneAide ignores the place -1.
  lstAides.setListIndex(-1);
  lstAides.setVisible(true);
  lstAides.ZOrder(0);
  CaseAide = j;
}

QStringList PhTx::aidesDeLaCase(int j) const {
  // The fixed order keeps the definition even for a word the lexicon lacks; donneAide then answers
  // with kPasDansLeLexique.
  if (!étapes.définitionEnDernier)
    return listeAides();
  QStringList aides{listeAides().mid(kTroisSuivants)};
  bool connu = true;   // without the lexicon the definition says so, free
  try {
    // A lexicon that cannot be read throws before connu is assigned, so connu stays true and the
    // definition remains in the list.
    connu = définition(cheminLexique(), MotsLexique.value(j)).has_value();
  } catch (const platform::FileError&) {
  }
  if (connu)
    aides.append(listeAides().value(kDéfinition));
  return aides;
}

// Answers the aid chosen for box CaseAide. When the definition is last, places 0, 1, 2, 3 become
// aids 1, 2, 3, 0 through (place + 1) % 4; a shorter list only lacks place 3, so the other numbers
// hold.
void PhTx::donneAide(int place) {
  if (place < 0 || CaseAide < 1)
    return;
  // The aids by their place in the list shown.
  const int aide = étapes.définitionEnDernier ? (place + 1) % 4 : place;
  const QString w = lblAff(CaseAide).Caption().trimmed();
  QString réponse;
  switch (aide) {
  case kDéfinition:
    try {
      réponse = définition(cheminLexique(), MotsLexique.value(CaseAide)).value_or(u(kPasDansLeLexique));
    } catch (const platform::FileError&) {
      // Leaves before the charge, so a lexicon that cannot be read costs nothing.
      platform::MsgBox(u(kLexiqueIntrouvable), platform::vbExclamation);
      return;
    }
    break;
  case kTroisSuivants: {
    QStringList suivantes;
    // Stops at the end of the text: in a text of 10 words, box 9 gives only word 10, and box 10
    // passes an empty list on.
    for (int k = CaseAide + 1; k <= std::min<int>(CaseAide + 3, mots.NbMotsTexte); ++k)
      suivantes.append(lblAff(k).Caption());
    réponse = aideTroisSuivants(suivantes);
    break;
  }
  case kNombreCaractères:
    réponse = aideNombreCaractères(w);
    break;
  default:
    réponse = aidePremièreDernière(w);
    break;
  }
  // The price is taken before the answer is shown. If it ends the game, the answer is not
  // displayed; a free aid skips the recount.
  if (coûtAide(aide) > 0) {
    param.CréditsTx = int16_t(param.CréditsTx - coûtAide(aide));
    AffCrédits();
    if (jeuFini)
      return;
  }
  FraAide.setCaption(listeAides().value(aide));
  FraAide.setTop(lstAides.Top() + lstAides.Height());
  FraAide.setLeft(std::min(lstAides.Left(), fraJeuTx.Width() - FraAide.Width()));
  lblAide.setCaption(réponse);
  FraAide.setVisible(true);
  FraAide.ZOrder(0);
}

// ---- search and re-layout ------------------------------------------------------

void PhTx::cherche(const QString& lettre) {
  if (mots.NbMotsTexte > 0 && !lettre.isEmpty()) {
    // The line where the found words gather: the top of the first text line, or the line just
    // below the last box, as étapes chooses.
    const double r = étapes.chercheSurPremièreLigne ? std::round(lblAff(0).Top())
                                                    : std::round(lblAff(0).Height() + lblAff(mots.NbMotsTexte).Top());
    // Tiles already on that line are first pushed down by two heights, which clears the result of
    // an earlier search; a matching tile then comes back up. Only the top changes, so each tile
    // keeps its column.
    for (int i = 1; i <= mots.NbMotsTexte; ++i) {
      platform::Label& m = lblRép(i);
      if (std::round(m.Top()) == r)
        m.setTop(m.Top() + 2 * m.Height());
      // The case must match: "l" finds "le" but not "Le".
      if (m.Caption().trimmed().startsWith(lettre, Qt::CaseSensitive))
        m.setTop(r);
    }
  }
  fraChercheMot.setVisible(false);
  txtChercheMot.setText(QString());
}

// Lays the boxes out again in a new size. The right button enlarges the font by 2; the left one
// reduces it by 2 and also moves the higher tiles down to uncover the text. Other buttons do
// nothing.
void PhTx::miseEnPage(int button) {
  if (mots.NbMotsTexte == 0 || (button != platform::vbLeftButton && button != platform::vbRightButton))
    return;
  fraBoutons.setEnabled(false);
  const double a = std::round(lblAff(1).FontSize());
  double taille = a + 2;
  if (button == platform::vbLeftButton) {
    // With the bar at 6000, a tile at 3500 goes to 4500 while one at 4200 stays. A moved tile
    // always ends more than 1000 above the top of the bar, so repeated clicks do not push it
    // under.
    for (int i = 1; i <= mots.NbMotsTexte; ++i)
      if (lblRép(i).Top() < fraBoutons.Top() - 2000)
        lblRép(i).setTop(lblRép(i).Top() + 1000);
    // A font of 14 becomes 12; from 9 or 8 the result is 8, and further clicks keep it there.
    taille = std::max(kPoliceMinimale, a - 2);
  }
  int lignes = 0;
  for (int i = 1; i <= mots.NbMotsTexte; ++i) {
    platform::Label& c = lblAff(i);
    // Automatic sizing is on only while the font changes, so that the box fits its word again, and
    // then the size is fixed.
    c.setAutoSize(true);
    c.setFontSize(taille);
    c.setAutoSize(false);
    if (i == 1) {
      c.Move(lblAff(0).Left(), c.Top());
      continue;
    }
    // Each box starts from the one before, which already has its new place and size, so the loop
    // must run in text order.
    const platform::Label& avant = lblAff(i - 1);
    c.Move(avant.Left() + avant.Width(), avant.Top());
    if (c.Left() + c.Width() > finDeLigne()) {
      ++lignes;
      // The line top is computed from box 1, at two box heights per line: with a top of 360 and a
      // height of 300, the third line (lignes = 2) is at 360 + 1200 = 1560.
      c.Move(lblAff(0).Left(), lblAff(1).Top() + 2 * lblAff(1).Height() * lignes);
    }
  }
  fraBoutons.setEnabled(true);
}

// ---- help and stop -------------------------------------------------------------

void PhTx::montreAide(int sujet) {
  // The closing entry has no text: it hides the panel and blanks the label, so the next opening
  // does not start with the old topic.
  if (sujet == 10) {
    fraModeEmploi.setVisible(false);
    lblModeEmploi.setCaption(QStringLiteral("\n"));
    return;
  }
  // A handler in étapes replaces the built-in text completely and has to display the topic itself.
  if (étapes.aide)
    étapes.aide(*this, sujet);
  else
    lblModeEmploi.setCaption(texteAide(sujet));
}

// Joins the title and the paragraphs of one topic. The index is not checked here, so it must be a
// valid position in sujets().
QString PhTx::texteAide(int sujet) {
  const Sujet& s = sujets()[std::size_t(sujet)];
  QString t = QStringLiteral("\n") + u(s.titre);
  for (const char* phrase : s.phrases)
    t += QStringLiteral("\n\n") + u(phrase);
  return t;
}

// The board stops answering while the stop question is asked. Its frame is
// not disabled: that would grey every box, and grey would show the words
// that the empty boxes hide in their own background colour.
void PhTx::gèlePlateau(bool gelé) {
  // The boxes themselves stay enabled, so déposeSurCase and ouvreAides have to test this flag to
  // refuse drops and right clicks.
  plateauGelé = gelé;
  for (int i = 1; i <= mots.NbMotsTexte; ++i)
    lblRép(i).setEnabled(!gelé);
  fraBoutons.setEnabled(!gelé);
  imaRetTx.setEnabled(!gelé);
  // The small windows are closed on freezing and are not opened again when the board is released.
  if (gelé) {
    lstAides.setVisible(false);
    FraAide.setVisible(false);
    fraChercheMot.setVisible(false);
  }
}

// The freeze comes before the question is shown, and this method does not lift it: play resumes
// only through gèlePlateau(false).
void PhTx::demandeArrêt() {
  gèlePlateau(true);
  montreBoîte(QStringLiteral("Arrêter ?"), u("\n\nEs-tu sûr(e) de vouloir arrêter ?"), QStringLiteral("OUI"),
              QStringLiteral("NON"), 1);
}

} // namespace histoires
