/*
 * Runs a sorting exercise in which words go one at a time to the list their arrow points at.
 * ChargeJeu fills MotsATrier, ClasseMot and AideMot in parallel, construit rewinds to the first
 * word, and the first lblSuite_Click lays out lists and arrows before MotSuivant shows that word.
 * From then on picFlèches_Click drives the game: NoMot is both the index of the current word and
 * the score, and moves only on a right answer. One class number k indexes Catégories, lstMots and
 * picFlèches alike, and is what ClasseMot holds.
 */
#include "trimots.h"

#include "platform/appearance.h"
#include "platform/files.h"

#include "common/scaling.h"

namespace melkavi {

using platform::QBColor;

namespace {
constexpr int kClassesMin = 2, kClassesMax = 4;
constexpr double kPasListe = 60;        // twips a list grows by at a time
} // namespace

common::SheetCell TriMots::celluleFlèche(int k) {
  static constexpr common::SheetCell cellules[] = {
      {1260, 2520, 420, 420}, {1680, 2520, 420, 420}, {420, 2520, 420, 420}, {870, 2520, 420, 420}};
  return cellules[k];
}

TriMots::TriMots()
    : CadreJeu(QStringLiteral("TriMots"), QStringLiteral("Tri  des  mots "),
               {{120, 6600}, {3600, 6120}, QPointF(8040, 6480), {2160, 6840}, 9840, 975}) {
  lblConsigne.setBackColor(QBColor(11));
  // List 0 and arrow 0 are the models for the others: lblSuite_Click loads the rest of both arrays
  // and places them from the position and size of these two.
  platform::ListBox& liste = lstMots(0);
  liste.Move(0, 2520, 3255, 1485);
  platform::setFont(liste, QStringLiteral("Arial"), 12, true);
  liste.setVisible(false);
  platform::PictureBox& flèche = picFlèches(0);
  flèche.Move(3240, 3120, 420, 420);
  flèche.setBackColor(QBColor(1));
  flèche.AutoRedraw = true;
  flèche.setBorderStyle(0);
  flèche.setVisible(false);
  picFlèches.Click = [this](int k) { picFlèches_Click(k); };
  picFlèches.MouseMove = [this](int k, int, int, double, double) {
    // The old frame goes before FlècheAllumée takes the new index; the other way round, the arrow
    // just left would keep its border.
    éteintFlèche();
    picFlèches(k).setBorderStyle(1);
    FlècheAllumée = int16_t(k);
  };

  lblMot.Move(3720, 3120, 1695, 375);
  lblMot.setBackColor(QBColor(14));
  lblMot.setForeColor(QBColor(9));
  lblMot.setAlignment(platform::vbCenter);
  platform::setFont(lblMot, QStringLiteral("Times New Roman"), 15.75, true, true);
  lblMot.setVisible(false);
  lblMot.MouseMove = [this](int, int, double, double) { éteintFlèche(); };

  lblPh.Move(0, 5520, 9615, 615);
  lblPh.setBackColor(QBColor(1));
  lblPh.setForeColor(Qt::white);
  lblPh.setAlignment(platform::vbCenter);
  lblPh.setWordWrap(true);
  platform::setFont(lblPh, QStringLiteral("Arial"), 12, true, true);

  fraAide.Move(0, 4080, 3255, 1335);
  fraAide.setCaption(QStringLiteral("AIDE"));
  fraAide.setBackColor(QBColor(10));
  platform::setFont(fraAide, QStringLiteral("Arial"), 9.75, true);
  fraAide.setVisible(false);
  lblAide.Move(120, 240, 3015, 975);
  lblAide.setBackColor(QBColor(10));
  lblAide.setForeColor(Qt::black);
  lblAide.setAlignment(platform::vbCenter);
  lblAide.setWordWrap(true);
  platform::setFont(lblAide, QStringLiteral("Arial"), 9.75, true);
}

bool TriMots::ChargeJeu(platform::TextFile& bloc) {
  const int classes = bloc.readInteger();
  if (classes < kClassesMin || classes > kClassesMax)
    return false;   // no layout for it
  Catégories.clear();
  for (int k = 0; k < classes; ++k)
    Catégories << bloc.readItem();
  const int n = bloc.readInteger();
  if (n < 1 || n > 100)
    return false;
  MotsATrier.clear();
  ClasseMot.clear();
  AideMot.clear();
  for (int i = 0; i < n; ++i) {
    MotsATrier << bloc.readItem();
    ClasseMot << bloc.readInteger16();
    AideMot << bloc.readLine();
    // Classes count from 0, so with three categories 0, 1 and 2 pass and 3 rejects the whole
    // block. The three lists have grown together by now, which keeps one index good for all of
    // them.
    if (ClasseMot.back() < 0 || ClasseMot.back() >= classes)
      return false;   // a word no arrow could sort
  }
  return true;
}

void TriMots::construit() {
  NoMot = FlècheAllumée = 0;
  commencé_ = false;
  lblConsigne.setCaption(QStringLiteral("\nTu vas trier des mots en ") +
                         platform::numberText(Catégories.size()) + QString::fromUtf8(" catégories."));
}

std::vector<platform::Control*> TriMots::commandes() {
  std::vector<platform::Control*> flèches;
  // Arrows above 0 are loaded by lblSuite_Click, so before it the walk stops at the first index
  // that does not exist.
  for (int k = 0; k < Catégories.size() && picFlèches.exists(k); ++k)
    flèches.push_back(&picFlèches(k));
  return flèches;
}

void TriMots::lblSuite_Click() {
  if (commencé_ || boîteAffichée())
    return;
  commencé_ = true;
  picSuite.setVisible(false);
  platform::ListBox& liste0 = lstMots(0);
  platform::PictureBox& flèche0 = picFlèches(0);
  // The arrows keep their cell's size on any screen, as the picture buttons do.
  for (int k = 0; k < Catégories.size(); ++k)
    picFlèches.Load(k).Move(flèche0.Left(), flèche0.Top(), celluleFlèche(k).width, celluleFlèche(k).height);
  // Everything is placed relative to list 0, which stays where it is. With the design numbers
  // (left 0, top 2520, width 3255, height 1485) the right list starts at 6510, the upper one at
  // top 1035 and the lower one at top 4005, both at left 3255.
  const double L0 = liste0.Left(), T0 = liste0.Top(), W0 = liste0.Width(), H0 = liste0.Height();
  const double A = flèche0.Width();
  for (int k = 0; k < Catégories.size(); ++k) {
    platform::ListBox& liste = lstMots.Load(k);
    platform::PictureBox& flèche = picFlèches.Load(k);
    switch (k) {
    case 1:   // three lists side by side are wider than the screen: the right one stops at its edge
      // At design size three widths make 9765 twips, more than the 9615 of the sentence label,
      // hence the cut to what the instruction band leaves.
      liste.Move(L0 + 2 * W0, T0, std::min(W0, lblConsigne.Width() - (L0 + 2 * W0)));
      flèche.Move(liste.Left() - flèche.Width(), flèche0.Top());
      break;
    case 2:
      liste.Move(L0 + W0, T0 - H0);
      flèche.Move(liste.Left() + (W0 - A) / 2, liste.Top() + liste.Height());
      break;
    case 3:
      liste.Move(L0 + W0, T0 + H0);
      // Borrows the left edge of arrow 2, so case 2 must have run before; the loop's rising order
      // sees to it.
      flèche.Move(picFlèches(2).Left(), liste.Top() - flèche.Height());
      break;
    default:
      break;
    }
    const common::SheetCell c = celluleFlèche(k);
    try {
      flèche.setPicture(platform::LoadPicturePart(QStringLiteral("image01.mlk"), c.x, c.y, c.width, c.height));
    } catch (const platform::FileError&) {
      // a missing sheet leaves the arrow blank, still clickable
    }
    flèche.setVisible(true);
    liste.setVisible(true);
  }
  // Once every list is a copy of list 0 at its design size.
  for (int k = 0; k < Catégories.size(); ++k) {
    // Sizing needs the class's words in the list, which would give the answers away, so the list
    // is emptied again and keeps only its category name as a heading.
    dimensionneListe(k);
    lstMots(k).Clear();
    lstMots(k).AddItem(Catégories[k]);
  }
  lblConsigne.setBackColor(QBColor(13));
  // The word stands between the left and right arrows, just above the down
  // arrow when there is one.
  const double gauche = flèche0.Left() + flèche0.Width();
  // With the design numbers the left arrow ends at 3660 and the right one starts at 6090, which
  // gives the word 2430 twips. With four classes the down arrow's top is 3585, so a label 375 high
  // moves to 3210.
  lblMot.Move(gauche, lblMot.Top(), picFlèches(1).Left() - gauche);
  if (Catégories.size() == kClassesMax)
    lblMot.setTop(picFlèches(3).Top() - lblMot.Height());
  MotSuivant();
}

// A list is sized, with the block's words of its class in it, so that it
// shows them whole once sorted: the side and upper lists grow upwards, up to
// the instruction band, the lower one down to the sentence; what room
// cannot give, a smaller font does.
void TriMots::dimensionneListe(int k) {
  platform::ListBox& liste = lstMots(k);
  liste.Clear();
  liste.AddItem(Catégories[k]);
  for (int i = 0; i < MotsATrier.size(); ++i)
    if (ClasseMot[i] == k)
      liste.AddItem(MotsATrier[i]);
  const double haut = lblConsigne.Top() + lblConsigne.Height(), bas = lblPh.Top();
  const double pas = kPasListe * common::RapportY;
  // Each pass grows the list by one step, or takes a point off the font once there is no room, or
  // gives up at kPlusPetitePolice, so the loop ends. Growth goes away from the arrow: the upper
  // list keeps its bottom edge and the lower one its top, so arrows already placed still touch
  // them. At a ratio of 1 the lower list would reach 4005 + 1485 + 60 = 5550, past the sentence at
  // 5520, and goes straight to a smaller font.
  while (!liste.LinesFit()) {
    if (k == 3 && liste.Top() + liste.Height() + pas <= bas)
      liste.setHeight(liste.Height() + pas);
    else if (k != 3 && liste.Top() - pas >= haut)
      liste.Move(liste.Left(), liste.Top() - pas, liste.Width(), liste.Height() + pas);
    else if (liste.FontSize() - 1 >= kPlusPetitePolice)
      liste.setFontSize(liste.FontSize() - 1);
    else
      break;
  }
}

// NoMot must be below the number of words; both callers see to it, the first because ChargeJeu
// refuses an empty set.
void TriMots::MotSuivant() {
  const QString& w = MotsATrier[NoMot];
  lblConsigne.setCaption(QString::fromUtf8("\nEn cliquant sur la bonne flèche, envoie le mot <") + w +
                         QString::fromUtf8(" >\ndans la bonne liste. ( Lis la phrase blanche en bas de l'écran.)"));
  lblMot.setCaption(w);
  lblMot.setVisible(true);
  lblPh.setCaption(exemple(w));
}

void TriMots::picFlèches_Click(int k) {
  // After the last word NoMot equals the list's size, and this test keeps a late click from
  // reading past the end.
  if (!commencé_ || boîteAffichée() || NoMot >= MotsATrier.size() || !picFlèches(k).Enabled())
    return;
  // A wrong arrow leaves NoMot alone: the word stays up, with its help, until the right arrow is
  // clicked.
  if (k != ClasseMot[NoMot]) {
    lblAide.setCaption(AideMot[NoMot]);
    fraAide.setVisible(true);
    return;
  }
  fraAide.setVisible(false);
  lstMots(k).AddItem(MotsATrier[NoMot]);
  ++NoMot;
  // score() reads NoMot, so the display is refreshed only after the increment.
  AfficheScore();
  if (NoMot < MotsATrier.size()) {
    MotSuivant();
    return;
  }
  message(2, QStringLiteral("Fin de l'exercice"), QString::fromUtf8("Tu as trié les mots."), 4,
          QStringLiteral("Suite"), false);
}

void TriMots::éteintFlèche() {
  if (picFlèches.exists(FlècheAllumée))
    picFlèches(FlècheAllumée).setBorderStyle(0);
}

void TriMots::Form_MouseMove(int button, int shift, double x, double y) {
  CadreJeu::Form_MouseMove(button, shift, x, y);
  éteintFlèche();
}

} // namespace melkavi
