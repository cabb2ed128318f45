/*
 * Shows a line of words, blanks most of it, then has the pupil slide groups of letters along the
 * row and drop each at its place. picSuite_Click applies the mask and opens the game; from then on
 * Form_KeyDown moves PosGroupe or calls lâche. A drop compares PosGroupe with the place read from
 * the block, and either shows that group's hint or copies its letters into the row and brings on
 * the next group. NoGroupe selects the current entry in the three parallel group lists, so it has
 * to be checked against their size before use.
 */
#include "confetti.h"

#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/keys.h"

#include <cmath>

namespace melkavi {

using platform::QBColor;

Confetti::Confetti()
    : CadreExercice(QStringLiteral("Confetti"), QStringLiteral("Confetti"),
                    {{240, 6600}, {3600, 6120}, QPointF(8040, 6360), {2160, 6840}, 9840, 1815}) {
  KeyPreview = true;
  platform::Label& cellule = lblLet(0);
  cellule.Move(0, 5040, 375, 495);
  cellule.setBackColor(Qt::white);
  platform::Label& coulisse = lblCoulisse(0);
  coulisse.Move(0, 4440, 375, 495);
  coulisse.setBackColor(platform::colours::vbYellow);
  coulisse.setBorderStyle(1);
  coulisse.setVisible(false);
  for (platform::Label* l : {&cellule, &coulisse}) {
    l->setAlignment(platform::vbCenter);
    l->setForeColor(Qt::black);
    platform::setFont(*l, QStringLiteral("Arial"), 15.75, true);
  }
  picSuite.Click = [this] { picSuite_Click(); };
}

// The reading order is fixed: words, mask, then letters, place and hint for each group, and lastly
// the separator and the number of sliding cells. The groups can therefore be checked only after
// everything is read.
bool Confetti::ChargeJeu(platform::TextFile& bloc) {
  MotsJeu = litMots(bloc, 40);
  if (MotsJeu.isEmpty())
    return false;
  LigneMasque = bloc.readItem();
  const int groupes = bloc.readInteger();
  if (groupes < 1 || groupes > 100)
    return false;
  Groupes.clear();
  PlaceGroupe.clear();
  MessageGroupe.clear();
  for (int i = 0; i < groupes; ++i) {
    Groupes << bloc.readItem();
    PlaceGroupe << bloc.readInteger16();
    MessageGroupe << bloc.readLine();
  }
  Séparateur = bloc.readInteger16();
  NbCoulisses = bloc.readInteger16();
  // A group outside the row or longer than its cells could never be placed
  // (nor drawn): such a block is refused.
  const qsizetype longueur = MotsJeu.join(u'-').size();
  // The separator is one character whether dash or space, so joining with a dash gives the right
  // length either way. A row of 12 accepts a group of 3 at places 0 to 9.
  if (LigneMasque.size() != longueur)
    return false;
  for (int i = 0; i < groupes; ++i)
    if (Groupes[i].isEmpty() || Groupes[i].size() > NbCoulisses || PlaceGroupe[i] < 0 ||
        PlaceGroupe[i] > longueur - Groupes[i].size())
      return false;
  return true;
}

void Confetti::construit() {
  // Kept because later groups start higher, each height being counted from this first one.
  HautGroupe = std::round(lblCoulisse(0).Top());
  NoGroupe = PosGroupe = 0;
  commencé_ = false;
  lblConsigne.setCaption(QString::fromUtf8("\nVoici des mots séparés par un ") +
                         (Séparateur == 1 ? QStringLiteral("tiret.") : QStringLiteral("espace.")) +
                         QString::fromUtf8("\nJe vais effacer presque toutes les lettres que tu devras retrouver."));
  LigneMots = MotsJeu.join(Séparateur == 1 ? u'-' : u' ');
  platform::Label& cellule = lblLet(0);
  const int n = int(LigneMots.size());
  // Narrows the cell by 15 at a time until the row is shorter than the instruction line. With 30
  // characters and a width of 9615, 375 goes down to 315, which makes 9450. The lower limit keeps
  // the width above zero for very long rows.
  while (cellule.Width() * n >= lblConsigne.Width() && cellule.Width() > 15)
    cellule.setWidth(cellule.Width() - 15);
  cellule.setLeft((lblConsigne.Width() - cellule.Width() * n) / 2);
  cellule.setCaption(LigneMots.left(1));
  for (int i = 1; i < LigneMasque.size(); ++i) {
    platform::Label& c = lblLet.Load(i);
    c.Move(cellule.Left() + i * cellule.Width(), cellule.Top());
    c.setCaption(LigneMots.mid(i, 1));
    c.setVisible(true);
  }
  // Set before the other sliding cells are loaded, as they take their width from element 0.
  lblCoulisse(0).setWidth(cellule.Width());
  // No group is longer than the row: more cells would never show.
  for (int i = 1; i < std::min<int>(NbCoulisses, int(LigneMasque.size())); ++i)
    lblCoulisse.Load(i);
}

// The mask has one character per cell: a star empties the cell, anything else stays visible on
// green. Hiding the button makes this happen once.
void Confetti::picSuite_Click() {
  if (!picSuite.Enabled() || !picSuite.Visible() || boîteAffichée())
    return;
  picSuite.setVisible(false);
  for (int i = 0; i < LigneMasque.size(); ++i) {
    platform::Label& c = lblLet(i);
    const QChar m = LigneMasque[i];
    c.setCaption(m == u'*' ? QString() : QString(m));
    c.setBorderStyle(1);
    if (m != u'*')
      c.setBackColor(QBColor(10));
  }
  commencé_ = true;
  MontreRègle();
  MontreGroupe();
}

void Confetti::MontreRègle() {
  lblConsigne.setBackColor(QBColor(13));
  lblConsigne.setForeColor(platform::RGB(0, 0, 128));
  lblConsigne.setCaption(QString::fromUtf8(
      "Le groupe de lettres jaunes doit être placé au bon endroit.\n"
      "Avec les flèches du clavier, déplace ce groupe vers la gauche ou vers la droite.\n"
      "Quand il sera au bon endroit, appuie sur la barre d'espacement pour mettre les lettres à leur place.\n"
      "Bien sûr, il y aura d'autres groupes de lettres jaunes quand tu auras placé celui-là."));
  lblConsigne.setVisible(true);
}

void Confetti::MontreGroupe() {
  const QString& g = Groupes[NoGroupe];
  // Starts the group near the middle: in a row of 20, a group of 3 begins at 10 - 1 = 9.
  PosGroupe = int16_t(LigneMasque.size() / 2 - g.size() / 2);
  placeGroupe();
  for (int i = 0; i < g.size(); ++i) {
    lblCoulisse(i).setCaption(g.mid(i, 1));
    lblCoulisse(i).setVisible(true);
  }
}

void Confetti::placeGroupe() {
  // The height of the whole group is taken from its first cell, so moving that one is enough to
  // raise them all.
  const double gauche = lblLet(PosGroupe).Left(), haut = lblCoulisse(0).Top();
  for (int i = 0; i < Groupes[NoGroupe].size(); ++i)
    lblCoulisse(i).Move(gauche + i * lblLet(0).Width(), haut);
}

// The last condition protects the access to Groupes[NoGroupe] once the final group is placed.
bool Confetti::enJeu() const {
  return commencé_ && !boîteAffichée() && !indiceEnCours_ && NoGroupe < Groupes.size();
}

void Confetti::Form_KeyDown(int& keyCode, int) {
  const int touche = keyCode;
  keyCode = 0;
  if (!enJeu())
    return;
  if (touche == platform::vbKeyLeft && PosGroupe > 0) {
    --PosGroupe;
    placeGroupe();
  } else if (touche == platform::vbKeyRight && PosGroupe < LigneMasque.size() - Groupes[NoGroupe].size()) {
    ++PosGroupe;
    placeGroupe();
  } else if (touche == platform::vbKeySpace) {
    lâche();
  }
}

void Confetti::lâche() {
  const QString g = Groupes[NoGroupe];
  if (PosGroupe != PlaceGroupe[NoGroupe]) {
    lblConsigne.setCaption(QString());
    // Keys are ignored during the short blank, which makes the hint visibly reappear even when the
    // same one is shown twice. The group stays where it was dropped.
    indiceEnCours_ = true;
    common::attente(0.2f);
    if (!isLoaded())
      return;
    indiceEnCours_ = false;
    lblConsigne.setCaption(u'\n' + MessageGroupe[NoGroupe]);
    lblConsigne.setForeColor(QBColor(14));
    lblConsigne.setBackColor(QBColor(12));
    lblConsigne.setVisible(true);
    return;
  }
  for (int i = 0; i < g.size(); ++i) {
    platform::Label& c = lblCoulisse(i);
    // A space in a group leaves the cell under it untouched: "b n" dropped at 4 fills cells 4 and
    // 6 and not 5.
    if (g[i] != u' ') {
      c.setTop(std::max(c.Top(), lblLet(0).Top()));   // it falls into the row
      platform::Label& dessous = lblLet(PosGroupe + i);
      dessous.setCaption(c.Caption());
      dessous.setBackColor(QBColor(10));
    }
  }
  // All the cells are hidden, otherwise a shorter group would leave the tail of this one on
  // screen.
  for (int i = 0; i < g.size(); ++i)
    lblCoulisse(i).setVisible(false);
  ++NoGroupe;
  AfficheScore();
  if (NoGroupe == Groupes.size()) {
    lblConsigne.setVisible(false);
    montreFin();
    return;
  }
  // The hint of a wrong drop is over: the next group has the rule again,
  // not an empty band.
  MontreRègle();
  const double plafond = lblConsigne.Top() + lblConsigne.Height();
  // Each new group starts one cell higher, but not above the bottom of the instruction line. From
  // 4440 with cells of 495, NoGroupe 2 gives 3450, and NoGroupe 6 would give 1470 but stops at
  // 1815 if the line ends there.
  lblCoulisse(0).setTop(std::max(HautGroupe - NoGroupe * lblCoulisse(0).Height(), plafond));
  MontreGroupe();
}

} // namespace melkavi
