/*
 * Runs a game in which words chained by a shared letter are separated one after the other.
 * ChargeJeu checks the chain and counts its letters, construit writes them in a row, and the boxes
 * answer only after lblSuite_Click has started the game. From then on NbTrouvés gives the word
 * being separated and LettreCommune the box where it meets the next; lblLet_Click moves both
 * forward together. The help and the borders are side controls that do not change the score.
 */
#include "chenille.h"

#include "grilles.h"

#include "common/leavebuttons.h"
#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"

#include <algorithm>

namespace melkavi {
namespace {

using platform::QBColor;

constexpr common::SheetCell kCelluleAvecBordures{7410, 7125, 2010, 810};
constexpr common::SheetCell kCelluleSansBordures{5265, 7125, 2010, 810};

} // namespace

Chenille::Chenille()
    : CadreJeu(QStringLiteral("Chenille"), QStringLiteral("Chenille des mots"),
               {{120, 6480}, {3600, 6120}, QPointF(8040, 6480), {2040, 6840}, 9720}, 2) {
  lblConsigne.Move(0, 0, 9495, 1215);
  lblConsigne.setBackColor(platform::RGB(0, 255, 255));
  lblConsigne.setForeColor(Qt::black);

  prépareCase(lblLet(0), {1320, 1800, 255, 375}, 1, QStringLiteral("Arial"), 12);
  lblLet.Click = [this](int k) { lblLet_Click(k); };

  lstMots.Move(1440, 2400, 2415, 3300);
  lstMots.setBackColor(QBColor(15));
  platform::setFont(lstMots, QStringLiteral("Arial"), 15.75, true);
  lstMots.setVisible(false);

  prépareAide(fraAide, picAide, lblAide,
              {{4680, 3240, 4815, 1695}, {120, 960, 375, 375}, {720, 240, 3975, 975}, platform::RGB(0, 255, 0)});
  picAide.Click = [this] { picAide_Click(); };

  picBordures.Move(5760, 6120, 1335, 615);
  picBordures.setBackColor(platform::RGB(0, 0, 128));
  picBordures.setBorderStyle(0);
  picBordures.setVisible(false);
  picBordures.Paint = [this] { dessineBordures(); };
  picBordures.Click = [this] { picBordures_Click(); };
  // Lights the picture and shows its caption; Form_MouseMove undoes both once the mouse is over
  // the form itself.
  picBordures.MouseMove = [this](int, int, double, double) {
    picBordures.setBorderStyle(1);
    lblInf.setVisible(true);
  };
  lblInf.Move(5565, 6720, 1725, 210);
  lblInf.setCaption(QStringLiteral("Supprimer les bordures"));
  lblInf.setAutoSize(true);
  lblInf.setBackColor(QBColor(15));
  lblInf.setForeColor(platform::RGB(0, 0, 255));
  lblInf.setAlignment(platform::vbCenter);
  platform::setFont(lblInf, QStringLiteral("Arial"), 8.25);
  lblInf.setVisible(false);

  // Never meant to be seen here: construit uses it to measure the height of a line of text in the
  // list's font.
  picBidon.setVisible(false);
  // Two flashes before the stop question.
  lblRetour.Click = [this] {
    // The first flash is made here, the second by lblRetour_Click, which then goes on to the stop
    // question. The form may close during the wait, hence the test before the border is touched.
    lblRetour.setBorderStyle(1);
    common::attente(0.2f);
    if (!isLoaded())
      return;
    lblRetour.setBorderStyle(0);
    lblRetour_Click();
  };
}

bool Chenille::ChargeJeu(platform::TextFile& bloc) {
  const int16_t n = bloc.readInteger16();
  if (n < 2 || n > kLettresMax)
    return false;
  MotsJeu.clear();
  // Shared letters count once: each word adds its length less 1, and the chain's last letter is
  // the 1 at the start. "ciel" and "lumière" give 1 + 3 + 6 = 10 boxes.
  int lettres = 1;
  for (int i = 0; i < n; ++i) {
    MotsJeu << bloc.readItem();
    lettres += int(MotsJeu.back().size()) - 1;
  }
  // A chain whose letters do not meet cannot be separated.
  if (!validateur::défautsChenille(MotsJeu).isEmpty() || lettres > kLettresMax)
    return false;
  NbLettres = int16_t(lettres);
  return true;
}

void Chenille::construit() {
  NbTrouvés = LettreCommune = SansBordures = 0;
  commencé_ = false;
  platform::Label& modèle = lblLet(0);
  // Narrows the boxes by small steps until the row is shorter than the instruction's width. It
  // must come before the row is centred and the other boxes copy the model's width.
  while (NbLettres * modèle.Width() >= lblConsigne.Width())
    modèle.setWidth(modèle.Width() - 15 * common::RapportX);

  // The list reaches down to the information picture, its font the largest
  // at which every word fits one under the other.
  platform::setFont(picBidon, lstMots.FontName(), lstMots.FontSize(), true);
  // Takes off one point at a time, and keeps picBidon's font the same so that the measure stays
  // true. It stops at the first size where the words' total height is below the list's, or once
  // the size drops under 6, whether they fit or not.
  do {
    lstMots.setHeight(picInfos.Top() - lstMots.Top());
    if (MotsJeu.size() * picBidon.TextHeight(QStringLiteral("b")) < lstMots.Height())
      break;
    lstMots.setFontSize(lstMots.FontSize() - 1);
    picBidon.setFontSize(lstMots.FontSize());
  } while (lstMots.FontSize() >= 6);

  modèle.setLeft((lblConsigne.Width() - NbLettres * modèle.Width()) / 2);
  int k = 0;
  // Each word leaves out its last letter, which the next word writes as its first. For "ciel" and
  // "lumière", boxes 0 to 2 hold "cie" and 3 to 8 "lumièr"; k is then 9, the box of the final "e"
  // added after the loop.
  for (const QString& mot : MotsJeu)
    for (int j = 0; j + 1 < mot.size(); ++j) {
      platform::Label& l = k == 0 ? modèle : lblLet.Load(k);
      l.Move(modèle.Left() + k * modèle.Width(), modèle.Top(), modèle.Width(), modèle.Height());
      l.setCaption(mot.mid(j, 1));
      l.setVisible(true);
      ++k;
    }
  platform::Label& dernière = lblLet.Load(k);
  dernière.Move(modèle.Left() + k * modèle.Width(), modèle.Top(), modèle.Width(), modèle.Height());
  dernière.setCaption(MotsJeu.back().right(1));
  dernière.setVisible(true);

  lblConsigne.setCaption(QString::fromUtf8(
      "\nDes mots sont écrits à la queue leu leu. La dernière lettre de l'un est la première lettre de l'autre. "
      "Par exemple : ciel et lumière sont écrits :\ncieLumière. Le < L > est commun aux 2 mots."));
}

// Before the start only the frame's buttons act: the stop question closed
// then leaves the boxes as they were.
std::vector<platform::Control*> Chenille::commandes() {
  if (!commencé_)
    return {};
  std::vector<platform::Control*> c{&picBordures, &picAide};
  for (int k = 0; k < NbLettres; ++k)
    c.push_back(&lblLet(k));
  return c;
}

// The frame's own handling comes first, then the two pictures lose their border and the caption is
// hidden.
void Chenille::Form_MouseMove(int button, int shift, double x, double y) {
  CadreJeu::Form_MouseMove(button, shift, x, y);
  picAide.setBorderStyle(0);
  picBordures.setBorderStyle(0);
  lblInf.setVisible(false);
}

// Words are numbered from 1 for the pupil: with NbTrouvés at 1, the text names words 2 and 3.
void Chenille::consigneSéparation() {
  lblConsigne.setCaption(QStringLiteral("\nPour séparer le mot No ") +
                         platform::numberText(NbTrouvés + 1).trimmed().prepend(u' ') +
                         QStringLiteral(" du mot No ") + platform::numberText(NbTrouvés + 2).trimmed().prepend(u' ') +
                         QString::fromUtf8(",\nclique sur la lettre qu'ils ont en commun."));
}

// Starts the game once; later calls return at once, as starting again would put LettreCommune back
// on the first word.
void Chenille::lblSuite_Click() {
  if (commencé_)
    return;
  commencé_ = true;
  picSuite.setVisible(false);
  lblConsigne.setBackColor(QBColor(15));
  lblConsigne.setForeColor(QBColor(12));
  consigneSéparation();
  for (int k = 0; k < NbLettres; ++k)
    lblLet(k).setEnabled(true);
  // Boxes count from 0, so the first word's last letter is at its length less 1: 3 for "ciel", the
  // "l".
  LettreCommune = int16_t(MotsJeu[0].size() - 1);
  picBordures.setVisible(true);
}

void Chenille::lblLet_Click(int k) {
  // NbTrouvés stops the clicks at the word count less 1, since a chain has one meeting point fewer
  // than it has words.
  if (!commencé_ || boîteAffichée() || k < 0 || k >= NbLettres || NbTrouvés >= MotsJeu.size() - 1 ||
      !lblLet(k).Enabled())
    return;
  // A wrong letter costs nothing: it only brings out the help frame, and the same letter is still
  // awaited.
  if (k != LettreCommune) {
    fraAide.setVisible(true);
    return;
  }
  // The shared letter itself stays in view, as it begins the next word.
  for (int i = 0; i < k; ++i)
    lblLet(i).setVisible(false);
  lstMots.AddItem(u' ' + MotsJeu[NbTrouvés]);
  lstMots.setVisible(true);
  ++NbTrouvés;
  AfficheScore();
  // NbTrouvés already names the next word, whose length gives the step. From "ciel" at 3,
  // "lumière" leads to 3 + 7 - 1 = 9, its final "e".
  LettreCommune = int16_t(LettreCommune + MotsJeu[NbTrouvés].size() - 1);
  fraAide.setVisible(false);
  // The old answer is wiped and the help picture shown again, as picAide_Click hides it once used.
  lblAide.setCaption(QString());
  if (NbTrouvés < MotsJeu.size() - 1) {
    consigneSéparation();
    picAide.setVisible(true);
    return;
  }
  // Parting the last two words finds both, so the last one is listed too and the score goes
  // straight to the full word count.
  for (int i = 0; i < NbLettres; ++i)
    lblLet(i).setVisible(false);
  lstMots.AddItem(u' ' + MotsJeu.back());
  lblConsigne.setVisible(false);
  NbTrouvés = int16_t(MotsJeu.size());
  AfficheScore();
  montreFin();
  // In the top right corner, within the screen: the right bound stands
  // past the screen's edge.
  fraBox.Move(std::min(lblBorneDroite.Left(), ScaleWidth()) - fraBox.Width(), 0);
}

// Gives the word whose end is awaited, then withdraws the picture: the help serves once for a
// word, until lblLet_Click moves to the next.
void Chenille::picAide_Click() {
  if (!picAide.Enabled() || boîteAffichée() || NbTrouvés >= MotsJeu.size())
    return;
  lblAide.setCaption(QStringLiteral("Le mot que tu cherches est < ") + MotsJeu[NbTrouvés] + QStringLiteral(" >."));
  lblAide.setVisible(true);
  picAide.setVisible(false);
}

void Chenille::dessineBordures() {
  common::paintButtonCell(picBordures, SansBordures == 0 ? kCelluleAvecBordures : kCelluleSansBordures);
}

void Chenille::picBordures_Click() {
  if (!picBordures.Enabled() || boîteAffichée())
    return;
  // Flips between 0 and 1. The caption names what the next click will do, so with the borders gone
  // it offers to restore them.
  SansBordures = int16_t(1 - SansBordures);
  lblInf.setCaption(SansBordures == 1 ? QString::fromUtf8("Rétablir les bordures")
                                      : QStringLiteral("Supprimer les bordures"));
  for (int k = 0; k < NbLettres; ++k)
    lblLet(k).setBorderStyle(SansBordures == 1 ? 0 : 1);
  // dessineBordures picks its picture from SansBordures, so the repaint must come after the flip.
  picBordures.Refresh();
}

} // namespace melkavi
