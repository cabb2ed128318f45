/*
 * Lets the letters of each word fall in random order into a grid whose answer labels already hold
 * the right letters, hidden until found. A click on the ready button starts a loop in
 * lblPret_Click that calls chute once per letter and returns only when the word is complete or the
 * form is gone. The key handlers act during the pauses of that loop, through Colonne and
 * PauseEnCours. A letter that lands wrongly goes back up through remonte, and RejoueLettre makes
 * the next fall use it again. After each word the counters are reset and the next definition waits
 * for another click.
 */
#include "chutemot.h"

#include "images.h"

#include "common/lexique.h"
#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/screen.h"

#include <QFontMetrics>

#include <cmath>

namespace melkavi {

using platform::QBColor;

ChuteMot::ChuteMot()
    : CadreExercice(QStringLiteral("ChuteMot"), QStringLiteral("La Chute des mots"),
                    {{120, 6600}, {6120, 6120}, std::nullopt, {2520, 6840}, 9720, 0}) {
  // The form has to see the arrows and the space bar before whichever control holds the focus.
  KeyPreview = true;
  fraChute.Move(0, 0, 4440, 6600);
  fraChute.setCaption(QStringLiteral(" "));
  fraChute.setBackColor(Qt::white);
  lblLet.Move(0, 0, 375, 375);
  lblLet.setCaption(QStringLiteral(" "));
  lblLet.setAlignment(platform::vbCenter);
  lblLet.setBackColor(Qt::white);
  lblLet.setForeColor(Qt::black);
  platform::setFont(lblLet, QStringLiteral("Times New Roman"), 15.75, true);
  // Element 0 of each array is prepared here with its look; construit loads the others and sets
  // all positions.
  lblLetMot(0).Move(0, 0, 375, 375);
  lblLetMot(0).setAlignment(platform::vbCenter);
  platform::setFont(lblLetMot(0), QStringLiteral("Arial"), 15.75, true);
  lblLetMot(0).setVisible(false);
  lblCible(0).Move(0, 0, 375, 375);
  lblCible(0).setBackColor(Qt::white);
  lblCible(0).setBorderStyle(1);

  fraDéf.Move(4440, 0, 5055, 3015);
  fraDéf.setCaption(QStringLiteral("La définition du mot est ..."));
  fraDéf.setBackColor(platform::RGB(0, 255, 255));
  fraDéf.setForeColor(platform::RGB(0, 0, 128));
  platform::setFont(fraDéf, QStringLiteral("Arial"), 9.75, true);
  lblDéf.Move(120, 480, 4815, 1575);
  lblDéf.setAlignment(platform::vbCenter);
  lblDéf.setWordWrap(true);
  lblDéf.setBackColor(platform::RGB(0, 255, 255));
  lblDéf.setForeColor(Qt::black);
  platform::setFont(lblDéf, QStringLiteral("Times New Roman"), 12, true, true);
  lblPret.Move(360, 2400, 3615, 375);
  lblPret.setCaption(QString::fromUtf8("Quand tu seras prêt(e), clique ICI >>>"));
  lblPret.setAlignment(platform::vbCenter);
  lblPret.setBackColor(platform::RGB(0, 255, 255));
  lblPret.setForeColor(Qt::black);
  platform::setFont(lblPret, QStringLiteral("Arial"), 9.75, true);
  imaBoutonNoir.Move(3960, 2400, 495, 495);
  imaBoutonNoir.setStretch(true);
  imaBoutonNoir.setPicture(images::boutonNoir());
  lblPret.Click = [this] { lblPret_Click(); };
  imaBoutonNoir.Click = [this] { lblPret_Click(); };
  imaBoutonNoir.MouseMove = [this](int, int, double, double) { imaBoutonNoir.setBorderStyle(1); };
  fraDéf.MouseMove = [this](int, int, double, double) { imaBoutonNoir.setBorderStyle(0); };
  // Both the frame and the label take the border off, since the pointer can leave the button onto
  // either.
  lblPret.MouseMove = fraDéf.MouseMove;

  fraModeEmploi.Move(4440, 3000, 5055, 2175);
  fraModeEmploi.setCaption(QString::fromUtf8("Règle du jeu"));
  fraModeEmploi.setBackColor(platform::RGB(128, 128, 128));
  fraModeEmploi.setForeColor(Qt::white);
  platform::setFont(fraModeEmploi, QStringLiteral("Arial"), 9.75, true);
  imaBoutInf.Move(3360, 1560, 495, 495);
  imaBoutInf.setStretch(true);
  imaBoutInf.setPicture(images::règleDuJeu());
  lblInf.Move(1560, 1680, 1695, 255);
  lblInf.setCaption(QString::fromUtf8("Règle du jeu"));
  lblInf.setBackColor(Qt::white);
  lblInf.setForeColor(platform::colours::vbBlue);
  platform::setFont(lblInf, QStringLiteral("Arial"), 8.25, true);
  lblInf.setVisible(false);
  lblModeEmploi.Move(120, 240, 4815, 1095);
  lblModeEmploi.setAlignment(platform::vbCenter);
  lblModeEmploi.setWordWrap(true);
  lblModeEmploi.setBackColor(platform::RGB(128, 128, 128));
  lblModeEmploi.setForeColor(Qt::white);
  platform::setFont(lblModeEmploi, QStringLiteral("Arial"), 8.25);
  lblModeEmploi.setVisible(false);
  imaBoutInf.Click = [this] { imaBoutInf_Click(); };
  imaBoutInf.MouseMove = [this](int, int, double, double) {
    imaBoutInf.setBorderStyle(1);
    lblInf.setVisible(true);
  };
  fraModeEmploi.MouseMove = [this](int, int, double, double) {
    imaBoutInf.setBorderStyle(0);
    lblInf.setVisible(false);
  };
}

// Every word must have exactly NbLettres letters, because the grid is indexed by that length and
// TireLettre draws a position below it. With NbLettres at 5, a word of 4 or 6 letters refuses the
// whole block.
bool ChuteMot::ChargeJeu(platform::TextFile& bloc) {
  NbLettres = bloc.readInteger16();
  const int n = bloc.readInteger();
  if (NbLettres < 1 || NbLettres > 15 || n < 1 || n > kMotsMax)
    return false;
  MotsJeu.clear();
  for (int i = 0; i < n; ++i) {
    MotsJeu << bloc.readItem();
    if (MotsJeu.back().size() != NbLettres)
      return false;
  }
  return true;
}

void ChuteMot::construit() {
  NbTrouvés = NbLettresPlacées = Colonne = RejoueLettre = 0;
  PauseEnCours = kPauseChute;
  LettreTirée = QVector<int16_t>(NbLettres, 0);
  // The cells stay inside the frame's border and under its caption band,
  // which white cells would otherwise paint over.
  const double bord = kBordPixels * platform::Screen::TwipsPerPixelX();
  const double bordHaut = platform::Screen::TwipsPerPixelY() *
                          (QFontMetrics(fraChute.widget()->font()).height() / 2 + kBordPixels);
  const double bordBas = kBordPixels * platform::Screen::TwipsPerPixelY();
  gauche_ = bord;
  haut_ = bordHaut;
  // Whole columns are used and the frame is then fitted to them. For 7 letters in a width of 4440
  // with borders of 30, 4380 / 7 gives 625, and the frame becomes 4435 wide.
  largeurColonne_ = std::floor((fraDéf.Left() - 2 * bord) / NbLettres);
  hauteurRangée_ = lblLet.Height();
  lblLet.Move(gauche_, haut_, largeurColonne_, hauteurRangée_);
  lblLet.setVisible(false);   // shown by the fall, as between two words
  fraChute.setTop(0);
  fraChute.setWidth(NbLettres * largeurColonne_ + 2 * bord);
  // The small addition keeps a division that should come out whole from being floored one row
  // short. With 6450 available and rows of 375, 17.2 gives 17 rows.
  NbLignes = int16_t(std::floor((picRetour.Top() - bordHaut - bordBas) / hauteurRangée_ + 1e-9));
  fraChute.setHeight(NbLignes * hauteurRangée_ + bordHaut + bordBas);
  const double bas = haut_ + (NbLignes - 1) * hauteurRangée_;
  for (int c = 0; c < NbLettres; ++c) {
    platform::Label& cible = lblCible.Load(c);
    cible.Move(gauche_ + c * largeurColonne_, bas, largeurColonne_, hauteurRangée_);
    cible.setVisible(true);
  }
  for (int m = 0; m < MotsJeu.size(); ++m)
    for (int c = 0; c < NbLettres; ++c) {
      // Word m owns the elements from NbLettres * m, one per column, and its row lies m rows above
      // the bottom. With 5 letters, column 2 of the second word is element 7. chute uses the same
      // formula to judge a landing.
      platform::Label& lettre = lblLetMot.Load(NbLettres * m + c);
      lettre.Move(gauche_ + c * largeurColonne_, bas - m * hauteurRangée_, largeurColonne_, hauteurRangée_);
      lettre.setCaption(MotsJeu[m].mid(c, 1));
      lettre.setVisible(false);
    }
  // The falling letter must stay in front of the cells just loaded.
  lblLet.ZOrder(0);
  MontreDéfinition();
}

// The rule button is not listed, so it stays usable while a box is shown.
std::vector<platform::Control*> ChuteMot::commandes() { return {&fraChute, &imaBoutonNoir, &lblPret}; }

void ChuteMot::MontreDéfinition() {
  const Etat& e = état();
  qsizetype i = e.MotsModule.indexOf(MotsJeu.value(NbTrouvés));
  if (i < 0)
    i = 0;
  lblDéf.setCaption(common::lexique::définitionSeule(e.DéfinitionsMots.value(i)));
  // A definition longer than its box takes smaller letters.
  if (tailleDéf_ == 0)
    tailleDéf_ = lblDéf.FontSize();
  // The starting size is remembered at the first definition and restored for each one; otherwise a
  // long definition would leave small letters for the short one after it.
  lblDéf.setFontSize(tailleDéf_);
  ajusteLégende(lblDéf);
  imaBoutonNoir.setVisible(true);
}

// Draws again until it meets a position not yet used, so at least one must be free or the loop
// would not end. That holds because a draw is made only after the previous letter was placed. With
// 6 letters, 0.83 gives 4.98 and so position 4.
void ChuteMot::TireLettre() {
  int position;
  do {
    position = int(platform::Random::Rnd() * NbLettres);
  } while (LettreTirée[position] != 0);
  LettreTirée[position] = 1;
  lblLet.setCaption(MotsJeu[NbTrouvés].mid(position, 1));
}

void ChuteMot::lblPret_Click() {
  // The handler can be entered again during the pauses of its own loop, and enMouvement_ stops a
  // second fall from starting inside the first.
  if (enMouvement_ || boîteAffichée() || NbTrouvés >= MotsJeu.size())
    return;
  enMouvement_ = true;
  // With these two disabled, neither the stop question nor the information window opens during a
  // fall.
  picRetour.setEnabled(false);
  picInfos.setEnabled(false);
  while (chute()) {
  }
}

// The form may have been unloaded during the pause. Callers must leave at once on false, without
// touching a control.
bool ChuteMot::attends() {
  common::attenteRéglable(PauseEnCours);
  return isLoaded();
}

// Returns true while another fall follows at once.
bool ChuteMot::chute() {
  imaBoutonNoir.setVisible(false);
  lblLet.setVisible(true);
  if (RejoueLettre == 0)
    TireLettre();
  // Each finished word takes one row from the bottom: with 17 rows the first word falls 16 steps
  // and the third 14.
  const int rangées = NbLignes - 1 - NbTrouvés;
  for (int i = 0; i < rangées; ++i) {
    lblLet.setTop(lblLet.Top() + hauteurRangée_);
    if (!attends())
      return false;
  }
  // The column is read only after the last pause, so an arrow pressed on the bottom row still
  // counts.
  platform::Label& case_ = lblLetMot(NbLettres * NbTrouvés + Colonne);
  // Letters are compared, not drawn positions, so either l of "balle" fits either of its columns.
  // A cell already filled refuses a second letter even if it is the same one.
  if (case_.Visible() || case_.Caption() != lblLet.Caption())
    return remonte(rangées);

  case_.setVisible(true);
  // The empty target cells serve the first word only; once its letters have covered them they stay
  // hidden.
  lblCible(Colonne).setVisible(false);
  RejoueLettre = 0;
  const bool pair = NbTrouvés % 2 == 0;
  case_.setBackColor(QBColor(pair ? 14 : 1));
  case_.setForeColor(QBColor(pair ? 1 : 14));
  // Left and Colonne are kept, so the next letter of the word starts in the column where this one
  // landed. The pause is restored because the space bar may have set it to 0.
  lblLet.setTop(haut_);
  PauseEnCours = kPauseChute;
  if (++NbLettresPlacées < NbLettres)
    return true;

  NbLettresPlacées = 0;
  ++NbTrouvés;
  AfficheScore();
  lblLet.setVisible(false);
  // Cleared before the end is tested, so the form no longer counts as moving when the end box
  // appears.
  enMouvement_ = false;
  if (NbTrouvés >= MotsJeu.size()) {
    montreFin();
    return false;
  }
  // A new word needs all its positions free again, and the label's left edge has to be set back
  // along with Colonne.
  LettreTirée.fill(0);
  Colonne = 0;
  lblLet.setLeft(gauche_);
  picRetour.setEnabled(true);
  picInfos.setEnabled(true);
  MontreDéfinition();
  return false;
}

// Climbs as many rows as the letter fell, which brings it exactly back to the top row. The arrows
// still work on the way, and the column reached is kept for the new fall.
bool ChuteMot::remonte(int rangées) {
  PauseEnCours = kPauseRemontée;
  for (int i = 0; i < rangées; ++i) {
    lblLet.setTop(lblLet.Top() - hauteurRangée_);
    if (!attends())
      return false;
  }
  PauseEnCours = kPauseChute;
  RejoueLettre = 1;
  return true;
}

void ChuteMot::Form_KeyDown(int& keyCode, int) {
  const int touche = keyCode;
  // Clearing the code keeps the key from also acting on the focused control.
  keyCode = 0;
  if (boîteAffichée())
    return;
  if (touche == platform::vbKeyLeft) {
    // The column is held between 0 and NbLettres - 1, so the array indexes in chute stay in range.
    Colonne = int16_t(std::max(Colonne - 1, 0));
    lblLet.setLeft(gauche_ + Colonne * largeurColonne_);
  } else if (touche == platform::vbKeyRight) {
    Colonne = int16_t(std::min(Colonne + 1, NbLettres - 1));
    lblLet.setLeft(gauche_ + Colonne * largeurColonne_);
  } else if (touche == platform::vbKeySpace) {
    // Removes the pause for the rest of this movement; chute and remonte put it back when the
    // letter has landed or risen.
    PauseEnCours = 0;
  }
}

void ChuteMot::Form_KeyPress(int& keyAscii) { keyAscii = 0; }

// Showing the rule does not interrupt a fall in progress.
void ChuteMot::imaBoutInf_Click() {
  lblModeEmploi.setCaption(
      QString::fromUtf8("Les lettres des mots à trouver vont tomber une par une dans le cadre blanc. "
                        "Tu devras les faire arriver en bas dans la bonne case.\n\n"
                        "Utilise les flèches gauche et droite du clavier pour les diriger ainsi que"
                        " la barre d'espacement pour accélérer la chute."));
  lblModeEmploi.setVisible(true);
}

} // namespace melkavi
