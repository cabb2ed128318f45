/*
 * Plays a word search from a block that gives the grid size and the place of its words. ChargeJeu
 * fills Mots, construit lays out the letter boxes, and lblSuite_Click opens play. Two clicks make
 * a try: DébutChoisi tells lblLet_Click whether the box is the start, kept in PremièreLettre, or
 * the end, passed to dernièreLettre. A refused try leaves DébutChoisi at 1 and opens a message,
 * whose state number tells ouiMessage how to repaint the start box and free the selection.
 */
#include "cherchmo.h"

#include "common/leavebuttons.h"
#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"

namespace melkavi {
namespace {

using platform::QBColor;

} // namespace

CherchMo::CherchMo()
    : CadreJeu(QStringLiteral("CherchMo"), QStringLiteral("Cherche les mots"),
               {{360, 6240}, {3600, 6120}, QPointF(8160, 6360), {2280, 6840}, 9720}, 5) {
  lblConsigne.Move(0, 0, 9495, 1095);
  lblConsigne.setBackColor(platform::RGB(0, 255, 255));
  lblConsigne.setForeColor(platform::RGB(0, 0, 255));

  prépareCase(lblLet(0), {0, 1080, 375, 375}, 0, QStringLiteral("Times New Roman"), 15.75);
  lblLet.Click = [this](int k) { lblLet_Click(k); };

  lstMots.Move(7680, 1200, 1815, 4620);
  lstMots.setBackColor(QBColor(15));
  platform::setFont(lstMots, QStringLiteral("Arial"), 12, true);
  lstMots.setVisible(false);
  lstMots.KeyDown = [](int& k, int) { k = 0; };

  picAide.Move(5640, 6240, 975, 615);
  picAide.setBackColor(platform::RGB(0, 0, 128));
  picAide.setBorderStyle(0);
  picAide.setVisible(false);
  picAide.Paint = [this] { common::paintButtonCell(picAide, kCelluleAideJeu); };
  picAide.Click = [this] { picAide_Click(); };
  picAide.MouseMove = [this](int, int, double, double) { picAide.setBorderStyle(1); };
}

bool CherchMo::ChargeJeu(platform::TextFile& bloc) {
  NbColonnes = bloc.readInteger16();
  NbLignes = bloc.readInteger16();
  const int16_t n = bloc.readInteger16();
  // The sizes are tested before they serve as a product: at most 30 × 16 = 480 cells, so cell
  // numbers fit the int16_t of NbCases(). A block cannot announce more words than cells.
  if (NbColonnes < 1 || NbColonnes > kColonnesMax || NbLignes < 1 || NbLignes > kLignesMax || n < 1 ||
      n > NbColonnes * NbLignes)
    return false;
  Mots.clear();
  for (int i = 0; i < n; ++i) {
    validateur::MotCaché m;
    m.mot = bloc.readItem();
    m.sens = bloc.readInteger16();
    m.début = bloc.readInteger16();
    Mots << m;
  }
  // A grid that cannot be finished is no game.
  return validateur::défautsGrille(NbColonnes, NbLignes, Mots).isEmpty();
}

void CherchMo::construit() {
  DébutChoisi = NbTrouvés = PremièreLettre = 0;
  commencé_ = enPause_ = false;
  CasesTrouvées = QVector<int16_t>(NbCases(), 0);

  platform::Label& modèle = lblLet(0);
  // Box 0 is shrunk first because the later boxes copy its size. Each threshold passed counts once
  // more: 23 columns exceed 20 and 22, so the width loses 2 × 45 scaled units and the font 2
  // points.
  for (int seuil : {20, 22, 24})
    if (NbColonnes > seuil) {
      modèle.setWidth(modèle.Width() - 45 * common::RapportX);
      modèle.setFontSize(modèle.FontSize() - 1);
    }
  if (NbLignes > 12)
    modèle.setHeight(modèle.Height() - 60 * common::RapportY);
  for (int k = 0; k < NbCases(); ++k) {
    platform::Label& l = k == 0 ? modèle : lblLet.Load(k);
    // Cells are numbered row by row from 0: with 10 columns, cell 23 stands in column 3 of row 2.
    l.Move(modèle.Left() + (k % NbColonnes) * modèle.Width(), modèle.Top() + (k / NbColonnes) * modèle.Height(),
           modèle.Width(), modèle.Height());
    l.setCaption(QString(QChar(97 + int(26 * platform::Random::Rnd()))));
    l.setVisible(true);
  }
  // The words overwrite the random letters, so this loop must come after the filling.
  for (const validateur::MotCaché& m : Mots) {
    const QVector<int> cases = validateur::casesDuMot(m, NbColonnes, NbLignes);
    for (int j = 0; j < cases.size(); ++j)
      lblLet(cases[j]).setCaption(m.mot.mid(j, 1));
  }
  placeAideJeu(picAide);
  lblConsigne.setCaption(QStringLiteral("\nDans la grille ci-dessous, il y a ") +
                         platform::numberText(int(Mots.size())).trimmed().prepend(u' ') +
                         QString::fromUtf8(" des mots que je t'ai déjà présentés. Tu devras les retrouver."));
}

// The cells act only once the game has begun: the stop question closed
// before the start leaves them as they were.
std::vector<platform::Control*> CherchMo::commandes() {
  if (!commencé_)
    return {};
  std::vector<platform::Control*> c{&picAide};
  for (int k = 0; k < NbCases(); ++k)
    c.push_back(&lblLet(k));
  return c;
}

void CherchMo::Form_MouseMove(int button, int shift, double x, double y) {
  CadreJeu::Form_MouseMove(button, shift, x, y);
  picAide.setBorderStyle(0);
}

void CherchMo::lblSuite_Click() {
  if (commencé_)
    return;
  commencé_ = true;
  picSuite.setVisible(false);
  for (int k = 0; k < NbCases(); ++k)
    lblLet(k).setEnabled(true);
  lblConsigne.setForeColor(QBColor(9));
  lblConsigne.setCaption(
      QString::fromUtf8("\nClique sur la première puis sur la dernière lettre du mot que tu as trouvé."));
  picAide.setVisible(true);
}

void CherchMo::lblLet_Click(int k) {
  // A click during the flash of a word found would be judged as its last
  // letter: it is dropped.
  if (!commencé_ || enPause_ || boîteAffichée() || k < 0 || k >= NbCases() || !lblLet(k).Enabled())
    return;
  if (DébutChoisi == 0) {
    // The start may be a cell of a word already found, so its colour is saved before it turns red;
    // state 2 of ouiMessage puts it back.
    couleurDébut_ = lblLet(k).BackColor();
    lblLet(k).setBackColor(QBColor(12));
    DébutChoisi = 1;
    PremièreLettre = int16_t(k);
    return;
  }
  dernièreLettre(k);
}

// Judges the pair of clicks. With 10 columns and the start at 23, a click on 26 shares row 2 and
// gives direction 1, 53 shares column 3 and gives direction 2, and 34 shares neither and is
// refused.
void CherchMo::dernièreLettre(int k) {
  const auto attention = [this](int16_t état, const QString& texte) {
    message(état, QStringLiteral("Attention"), texte, 9, QStringLiteral("Fermer"), false);
  };
  const int p = PremièreLettre;
  if (k <= p) {
    attention(2, QStringLiteral("Clique sur le début, puis sur la fin du mot."));
    return;
  }
  const int sens = k / NbColonnes == p / NbColonnes ? 1 : (k % NbColonnes == p % NbColonnes ? 2 : 0);
  if (sens == 0) {
    attention(3, QStringLiteral("Mauvais choix. Recommence."));
    return;
  }
  // The word that begins there in that direction (the block's last one if
  // several would); where none begins, no word is found.
  int w = -1;
  for (int i = 0; i < Mots.size(); ++i)
    if (Mots[i].sens == sens && Mots[i].début == p)
      w = i;
  const int pas = sens == 1 ? 1 : NbColonnes;
  QString texte;
  // The letters are read back from the boxes, and the whole run must equal the word, so a
  // selection that stops short or runs too far fails. Down from 23 to 53 with 10 columns it reads
  // 23, 33, 43, 53.
  for (int c = p; c <= k; c += pas)
    texte += lblLet(c).Caption();
  if (w < 0 || texte != Mots[w].mot) {
    attention(6, {});
    lblBox.setCaption(QString::fromUtf8("\nLe mot que tu proposes ne fait pas partie de ceux que tu étudies."
                                        "\n\n\nClique bien sur la première, puis sur la dernière lettre du mot."));
    return;
  }
  for (int c = p; c <= k; c += pas)
    lblLet(c).setBackColor(QBColor(10));
  // Raised before the wait, during which clicks can still arrive. The form may also have been
  // closed by the time it ends, hence the isLoaded() test before a control is touched.
  enPause_ = true;
  common::attente(0.5f);
  if (!isLoaded())
    return;
  enPause_ = false;
  for (int c = p; c <= k; c += pas) {
    lblLet(c).setBackColor(QBColor(7));
    CasesTrouvées[c] = 1;
  }
  for (int i = 0; i < lstMots.ListCount(); ++i)
    if (lstMots.List(i) == texte) {
      attention(4, QString::fromUtf8("Tu as déjà proposé ce mot."));
      return;
    }
  lstMots.setVisible(true);
  lstMots.AddItem(texte);
  ++NbTrouvés;
  AfficheScore();
  lblConsigne.setCaption(QString());
  if (NbTrouvés == Mots.size()) {
    message(5, QStringLiteral("Bravo"), QString::fromUtf8("Tu as trouvé les mots."), 9, QStringLiteral("Fermer"),
            false);
    return;
  }
  // Reached when no message was opened; refused and repeated tries free the selection in
  // ouiMessage.
  DébutChoisi = 0;
}

// Closes the message and frees the selection. A negative colour leaves the start box as painted,
// which suits a repeated word, already grey.
void CherchMo::reprendDébut(int couleur) {
  fermeBoîte();
  if (couleur >= 0)
    lblLet(PremièreLettre).setBackColor(QBColor(couleur));
  DébutChoisi = 0;
}

void CherchMo::ouiMessage(int16_t état) {
  switch (état) {
  case 2:
    fermeBoîte();
    lblLet(PremièreLettre).setBackColor(couleurDébut_);
    DébutChoisi = 0;
    break;
  case 3:
  case 6:
    reprendDébut(CasesTrouvées.value(PremièreLettre) == 1 ? 7 : 15);
    break;
  case 4:
    reprendDébut(-1);
    break;
  case 5:
    termine(Fin::Suite);
    break;
  default:
    fermeBoîte();
  }
}

// Names the first word in block order that is not yet in lstMots, so repeated clicks give the same
// hint until that word is found. When none is left, the instruction stays unchanged.
void CherchMo::picAide_Click() {
  if (!picAide.Enabled() || boîteAffichée())
    return;
  for (const validateur::MotCaché& m : Mots) {
    bool trouvé = false;
    for (int i = 0; i < lstMots.ListCount(); ++i)
      trouvé = trouvé || lstMots.List(i) == m.mot;
    if (trouvé)
      continue;
    lblConsigne.setCaption(QStringLiteral("\nCherche le mot < ") + m.mot + QStringLiteral(" >") +
                           (m.sens == 1 ? QStringLiteral(" horizontalement.") : QStringLiteral(" verticalement.")));
    lblConsigne.setBackColor(QBColor(13));
    lblConsigne.setForeColor(QBColor(14));
    return;
  }
}

} // namespace melkavi
