/*
 * Runs a game in which words are picked from a list to fill a grid from the top row down.
 * ChargeJeu reads and checks the block, construit lays out the boxes and the list, and
 * lstMots_Click judges the picks. NbTrouvés is both the score and the index of the row being
 * played, so the word, the boxes and the arrow are found from it. The mask decides which boxes
 * show, and the checks made on loading let the click routine write a word without testing bounds
 * again.
 */
#include "cascade.h"

#include "exercises/images.h"

#include "common/scaling.h"
#include "platform/appearance.h"

#include <algorithm>

namespace melkavi {
namespace {

using platform::QBColor;

} // namespace

// The 3 passed after the plan is the end state given to the frame, the same number that the
// closing "Bravo" box carries.
Cascade::Cascade()
    : CadreJeu(QStringLiteral("Cascade"), QStringLiteral("Mots en cascade"),
               {{120, 6480}, {3480, 6120}, std::nullopt, {2040, 6840}, 9840}, 3,
               QStringLiteral("Pour continuer, clique ici >>>")) {
  lblConsigne.Move(8280, 0, 1335, 1095);
  lblConsigne.setBackColor(QBColor(1));
  lblConsigne.setForeColor(Qt::white);

  lblLet(0).Move(120, 120, 375, 375);
  lblLet(0).setCaption(QStringLiteral(" "));
  lblLet(0).setBackColor(QBColor(15));
  lblLet(0).setBorderStyle(1);
  lblLet(0).setAlignment(platform::vbCenter);
  platform::setFont(lblLet(0), QStringLiteral("Arial"), 14.25, true);
  lblLet(0).setVisible(false);

  picFlèche.Move(120, 600, 375, 375);
  picFlèche.setBackColor(QBColor(1));
  picFlèche.setBorderStyle(0);
  picFlèche.setVisible(false);

  lstMots.Move(4200, 1320, 1215, 780);
  lstMots.setBackColor(QBColor(14));
  lstMots.setColumns(3);
  platform::setFont(lstMots, QStringLiteral("Arial"), 15.75, true);
  lstMots.Click = [this] { lstMots_Click(); };
  // Drops the keys typed in the list, so that the arrows do not move the selection.
  lstMots.KeyDown = [](int& k, int) { k = 0; };
}

// The fields must be read in the block's order, as each read moves on in the file. A refusal
// leaves the members partly filled, so they may be used only after true.
bool Cascade::ChargeJeu(platform::TextFile& bloc) {
  const Etat& e = état();
  NbColonnes = bloc.readInteger16();
  NbLignes = bloc.readInteger16();
  if (NbColonnes < 1 || NbColonnes > kColonnesMax || NbLignes < 1 || NbLignes > kLignesMax)
    return false;
  MotsCascade.clear();
  for (int i = 0; i < NbLignes; ++i) {
    MotsCascade << bloc.readItem();
    // The list offers only the module's words; a row with another word could never be solved.
    if (!e.MotsModule.contains(MotsCascade.back()))
      return false;
  }
  // The last row has no arrow below it: its entry stays 0 and nothing is read for it.
  ColonnesFlèches = QVector<int16_t>(NbLignes, 0);
  for (int i = 0; i + 1 < NbLignes; ++i) {
    ColonnesFlèches[i] = bloc.readInteger16();
    if (ColonnesFlèches[i] < 0 || ColonnesFlèches[i] >= NbColonnes)
      return false;
  }
  const int données = bloc.readInteger();
  if (données < 0 || données > NbColonnes * NbLignes)
    return false;
  LettresDonnées.clear();
  CasesLettresDonnées.clear();
  for (int i = 0; i < données; ++i) {
    LettresDonnées << bloc.readItem();
    CasesLettresDonnées << bloc.readInteger16();
    if (CasesLettresDonnées.back() < 0 || CasesLettresDonnées.back() >= NbColonnes * NbLignes)
      return false;
  }
  MasqueCases = bloc.readItem();
  bloc.readNumber();
  // Each row's word is written from its first box on, one letter a box:
  // its boxes must run unbroken, as many as its letters.
  for (int r = 0; r < NbLignes; ++r) {
    // A mask that is too short is padded with "?", so its absent boxes count as hidden.
    const QString rangée = MasqueCases.mid(r * NbColonnes, NbColonnes).leftJustified(NbColonnes, u'?');
    const qsizetype début = std::find_if(rangée.begin(), rangée.end(), [](QChar c) { return c != u'?'; }) -
                            rangée.begin();
    // With 5 columns and a word of 3 letters, "?abc?" passes: début is 1, three boxes follow and
    // the one left is "?". "ab?c?" fails on the gap, and "abcd?" on a box too many. A row of "?"
    // alone puts début at 5, past the room for any letter.
    if (rangée.mid(début, MotsCascade[r].size()).contains(u'?') || début + MotsCascade[r].size() > NbColonnes ||
        rangée.mid(début + MotsCascade[r].size()).count(u'?') != NbColonnes - début - MotsCascade[r].size())
      return false;
  }
  return true;
}

void Cascade::construit() {
  const Etat& e = état();
  NbTrouvés = 0;
  platform::Label& modèle = lblLet(0);
  // The model box is narrowed before the loop, which takes both the width and the step between
  // boxes from it.
  if (NbColonnes > 11) {
    modèle.setWidth(modèle.Width() - 90 * common::RapportX);
    picFlèche.setWidth(modèle.Width());
  }
  for (int k = 0; k < NbColonnes * NbLignes; ++k) {
    // Box 0 exists by design and is the model; the others are loaded from it. With 6 columns, box
    // 8 is row 1, column 2. Rows are two heights apart, which leaves the gap where the arrow goes.
    platform::Label& l = k == 0 ? modèle : lblLet.Load(k);
    const int r = k / NbColonnes, c = k % NbColonnes;
    l.Move(modèle.Left() + c * modèle.Width(), modèle.Top() + 2 * r * modèle.Height(), modèle.Width(),
           modèle.Height());
    l.setCaption(QStringLiteral(" "));
    l.setVisible(caseVisible(k));
  }
  // Must follow the loop above, which blanks the captions.
  for (qsizetype i = 0; i < LettresDonnées.size(); ++i)
    lblLet(CasesLettresDonnées[i]).setCaption(LettresDonnées[i]);

  picFlèche.setPicture(images::flècheDouble());
  picFlèche.setHeight(modèle.Height());

  // The right edge is noted before the instruction moves, so that it can be stretched back to that
  // edge and the list aligned on it.
  const double droite = lblConsigne.Left() + lblConsigne.Width();
  lblConsigne.setLeft(modèle.Left() + NbColonnes * modèle.Width());
  lblConsigne.setWidth(droite - lblConsigne.Left());
  lblConsigne.setCaption(
      QString::fromUtf8("\nClique dans la liste jaune sur le seul mot qui peut s'écrire dans les cases rouges."));
  // The list fills the height down to the buttons, and the width from its
  // place to the instruction's right edge: right of the grid when the grid
  // is wider than its place, and never past the screen.
  const double gauche = std::max(lstMots.Left(), lblConsigne.Left());
  lstMots.Move(gauche, lblConsigne.Top() + lblConsigne.Height(), droite - gauche,
               picInfos.Top() - lblConsigne.Top() - lblConsigne.Height());
  colorieRangée(0, 12);

  qsizetype longueur = 0;
  for (const QString& mot : e.MotsModule)
    longueur = std::max(longueur, mot.size());
  // Each threshold reached takes 2 points, scaled, off the font. A longest word of 12 letters
  // passes > 5, >= 8 and >= 11: three steps, 6 points.
  const int paliers = (longueur > 5) + (longueur >= 8) + (longueur >= 11) + (longueur >= 13) + (longueur >= 18) +
                      (longueur >= 21);
  lstMots.setFontSize(lstMots.FontSize() - 2 * common::RapportX * paliers);
  lstMots.setColumns(lstMots.Columns() + 1);
  for (const QString& mot : e.MotsModule)
    lstMots.AddItem(mot);
}

void Cascade::colorieRangée(int rangée, int couleur) {
  for (int c = 0; c < NbColonnes; ++c)
    lblLet(rangée * NbColonnes + c).setBackColor(QBColor(couleur));
}

void Cascade::lstMots_Click() {
  if (!lstMots.Enabled() || lstMots.ListIndex() < 0 || boîteAffichée() || NbTrouvés >= NbLignes)
    return;
  const QString mot = MotsCascade[NbTrouvés];
  // Read before the selection is cleared. If clearing it raises a click, the test on ListIndex
  // above ends that call at once.
  const QString choisi = lstMots.Text();
  lstMots.setListIndex(-1);   // so that the same word clicked again is judged again
  if (choisi != mot) {
    message(2, QStringLiteral("Mauvais choix"), QStringLiteral("Cherche un autre mot."), 12);
    return;
  }
  // Goes to the row's first visible box. With 6 columns and 2 words found, k starts at 12; if the
  // row's mask opens with one "?", the word is written from 13. The loop stops within the row
  // because ChargeJeu refused rows with no room for their word.
  int k = NbColonnes * NbTrouvés;
  while (!caseVisible(k))
    ++k;
  for (int i = 0; i < mot.size(); ++i) {
    lblLet(k + i).setCaption(mot.mid(i, 1));
    lblLet(k + i).setBackColor(QBColor(15));
  }
  if (NbTrouvés + 1 < NbLignes) {
    const platform::Label& modèle = lblLet(0);
    // Uses NbTrouvés before it is increased, so it still names the row just filled. After row 0
    // the arrow stands one height below the first boxes, after row 1 three heights. The arrow is
    // as wide as a box, so its width serves as the column step.
    picFlèche.Move(modèle.Left() + ColonnesFlèches[NbTrouvés] * picFlèche.Width(),
                   modèle.Top() + (2 * NbTrouvés + 1) * picFlèche.Height());
    picFlèche.setVisible(true);
    lblConsigne.setCaption(QString::fromUtf8("Aux 2 bouts de la double flèche jaune, il y a la même lettre. Clique "
                                             "sur le seul mot qui peut s'écrire dans les cases rouges."));
    lblConsigne.setBackColor(QBColor(11));
    lblConsigne.setForeColor(QBColor(1));
    ++NbTrouvés;
    AfficheScore();
    colorieRangée(NbTrouvés, 12);
    return;
  }
  // Counted before the box is shown, so that the score is complete and further picks are refused.
  ++NbTrouvés;
  AfficheScore();
  message(3, QStringLiteral("Bravo"), QString::fromUtf8("Tu as trouvé les mots en cascade."), 4,
          QStringLiteral("Suite"));
}

} // namespace melkavi
