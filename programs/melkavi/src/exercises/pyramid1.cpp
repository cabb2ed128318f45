/*
 * Makes the pupil rebuild a word from letters scattered over a triangle of cells. For each word
 * picSuite_Click runs twice, first for the definition, then to build the pyramid, fill it and open
 * it to clicks. lblLet_Click checks the letters in order, motTrouvé clears the cells after the
 * last one, and ouiMessage prepares the next word once the box is closed. NbTrouvés is also the
 * index of the current word, so raising it changes what mot() returns.
 */
#include "pyramid1.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace melkavi {

using platform::QBColor;

namespace {
constexpr double kEcartConsigne = 60;   // twips between the instruction band and the top cell
} // namespace

namespace pyramide {

int nombreCases(int lettres) { return lettres * (lettres - 1) / 2; }

// Finds the row r that holds cell i, then shifts the row left by half a cell for each row above
// it. For i = 4 the loop stops at r = 2 and premier is 3, so the cell lies at (gauche, haut + 2 *
// hauteur), straight below the top one.
QPointF placeCase(int i, double gauche, double haut, double largeur, double hauteur) {
  int r = 0;
  while ((r + 1) * (r + 2) / 2 <= i)
    ++r;
  const int premier = r * (r + 1) / 2;
  return {gauche + (i - premier - r / 2.0) * largeur, haut + r * hauteur};
}

float pauseLettre(float délai, int k) { return std::max(délai - 0.1f * float(k), 0.5f); }

} // namespace pyramide

Pyramid1::Pyramid1()
    : CadreExercice(QStringLiteral("Pyramid1"), QStringLiteral("Pyramide 1"),
                    {{120, 6600}, {3600, 6120}, QPointF(7440, 6480), {2160, 6840}, 9840, 975}, 3) {
  platform::Label& cellule = lblLet(0);
  cellule.Move(0, 960, 495, 495);
  cellule.setBackColor(Qt::white);
  platform::Label& boîte = lblMot(0);
  boîte.Move(0, 960, 495, 495);
  boîte.setBackColor(platform::RGB(255, 255, 0));
  for (platform::Label* l : {&cellule, &boîte}) {
    l->setBorderStyle(1);
    l->setAlignment(platform::vbCenter);
    l->setForeColor(Qt::black);
    platform::setFont(*l, QStringLiteral("Arial"), 20.25, true);
    l->setVisible(false);
  }
  lblLet.Click = [this](int k) { lblLet_Click(k); };

  lblAide.Move(7080, 1200, 2535, 1815);
  lblAide.setBackColor(QBColor(10));
  lblAide.setForeColor(Qt::black);
  lblAide.setAlignment(platform::vbCenter);
  lblAide.setWordWrap(true);
  platform::setFont(lblAide, QStringLiteral("Arial"), 8.25, true);
  lblAide.setVisible(false);
  picSuite.Click = [this] { picSuite_Click(); };
}

bool Pyramid1::ChargeJeu(platform::TextFile& bloc) {
  MotsJeu = litMots(bloc, 100);
  if (MotsJeu.isEmpty())
    return false;
  DélaiLettres = float(bloc.readNumber());
  // A pyramid holds its word's letters from three letters on and has room
  // for twelve rows; a pause of more than a few seconds a letter would
  // hold the pupil for nothing.
  if (!(DélaiLettres >= 0 && DélaiLettres <= pyramide::kDélaiMax))
    return false;
  // The lower limit also keeps RemplitPyramide from looping for ever: 3 letters have 3 cells, but
  // 2 letters would have a single cell and the search for a free one would not end.
  return std::all_of(MotsJeu.begin(), MotsJeu.end(), [](const QString& m) {
    return m.size() >= pyramide::kLettresMin && m.size() <= pyramide::kLettresMax;
  });
}

void Pyramid1::construit() {
  NbTrouvés = NbLettresPlacées = EtapeSuite = NbCases = 0;
  CaseOccupée.clear();
  lblConsigne.setCaption(QString::fromUtf8("\nTu devras trouver des mots à partir de leur définition.\n"
                                           "De plus, je ferai apparaître leurs lettres une à une dans une "
                                           "sorte de pyramide."));
  lblAide.setCaption(QStringLiteral("\nAIDE\n\nClique sur Infos et Options\npuis sur Voir les mots du module."));
}

std::vector<platform::Control*> Pyramid1::commandes() {
  std::vector<platform::Control*> cellules;
  for (int i = 0; i < std::max<int>(NbCases, 1) && lblLet.exists(i); ++i)
    cellules.push_back(&lblLet(i));
  return cellules;
}

// EtapeSuite gives the button two uses: at 0 it shows the definition, at 1 it builds the pyramid.
// anime_ refuses clicks that come while the letters are appearing.
void Pyramid1::picSuite_Click() {
  if (!picSuite.Enabled() || !picSuite.Visible() || boîteAffichée() || anime_)
    return;
  const QString déf = définition(mot());
  if (EtapeSuite == 0) {
    const QString texte = QString::fromUtf8("\nDéfinition du mot à trouver : ") + déf;
    lblConsigne.setCaption(texte + u'\n');
    // A long definition keeps its last line: the closing line feed goes.
    if (!légendeTient(lblConsigne))
      lblConsigne.setCaption(texte);
    lblConsigne.setBackColor(QBColor(13));
    EtapeSuite = 1;
    lblAide.setVisible(false);
    return;
  }
  lblConsigne.setBackColor(QBColor(10));
  picSuite.setVisible(false);
  EtapeSuite = 0;
  ConstruitPyramide();
  // The exercise may be unloaded during the waits inside, hence the isLoaded test before another
  // control is touched. The answer boxes show and the cells take clicks once the pyramid is full.
  RemplitPyramide();
  if (!isLoaded())
    return;
  for (int i = 0; i < mot().size(); ++i)
    lblMot(i).setVisible(true);
  lblAide.setVisible(true);
  for (platform::Control* c : commandes())
    c->setEnabled(true);
  lblConsigne.setCaption(QString::fromUtf8("\nReconstruis le mot en cliquant sur les lettres qui "
                                           "conviennent.\nDéfinition : ") +
                         déf);
}

// Settles the top cell, then gives its size and font to the others. The height must hold n - 1
// rows of cells, the answer row and a spare one: with 4000 free and 9 letters, cells of 495 would
// need 4950, so they shrink to 400. The width does not change.
void Pyramid1::ConstruitPyramide() {
  const int n = int(mot().size());
  platform::Label& modèle = lblLet(0);
  modèle.setLeft((lblConsigne.Width() - modèle.Width()) / 2);
  NbCases = int16_t(pyramide::nombreCases(n));
  modèle.setEnabled(false);
  // The top cell stands a little under the instruction band, whose scaled
  // height may reach past the cell's scaled design place.
  modèle.setTop(lblConsigne.Top() + lblConsigne.Height() + kEcartConsigne * common::RapportY);
  const double place = picInfos.Top() - modèle.Top();
  if (place < (n + 1) * modèle.Height()) {
    modèle.setHeight(place / (n + 1));
    // Each shrinking takes four points off, down to a size a child still
    // reads.
    modèle.setFontSize(std::max(modèle.FontSize() - 4 * common::RapportX, kPlusPetitePolice));
  }
  const double L = modèle.Left(), T = modèle.Top(), w = modèle.Width(), h = modèle.Height();
  for (int i = 0; i < NbCases; ++i) {
    platform::Label& c = lblLet.Load(i);
    c.setFontSize(modèle.FontSize());
    c.setEnabled(false);
    const QPointF p = pyramide::placeCase(i, L, T, w, h);
    c.Move(p.x(), p.y(), w, h);
  }
  // The answer row lies right under the n - 1 rows of cells, centred on the top one: for five
  // letters the boxes run from L - 2w to L + 2w at T + 4h.
  for (int i = 0; i < n; ++i) {
    platform::Label& b = lblMot.Load(i);
    b.setFontSize(modèle.FontSize());
    b.Move(L + (i - (n - 1) / 2.0) * w, T + (n - 1) * h, w, h);
  }
}

void Pyramid1::RemplitPyramide() {
  const QString w = mot();
  CaseOccupée.assign(size_t(NbCases), 0);
  picRetour.setEnabled(false);
  picInfos.setEnabled(false);
  anime_ = true;
  for (int k = 1; k <= w.size(); ++k) {
    int c;
    do {
      c = std::min(int(platform::Random::Rnd() * NbCases), NbCases - 1);
    } while (CaseOccupée[size_t(c)] == 1);
    CaseOccupée[size_t(c)] = 1;
    lblLet(c).setCaption(w.mid(k - 1, 1));
    lblLet(c).setVisible(true);
    common::attente(pyramide::pauseLettre(DélaiLettres, k));
    if (!isLoaded())
      return;
  }
  // Cells still hidden are those without a letter of the word. A random letter may repeat one that
  // is needed; lblLet_Click compares captions, so either cell is accepted.
  for (int c = 0; c < NbCases; ++c) {
    const int lettre = std::min(int(platform::Random::Rnd() * 26), 25);
    if (!lblLet(c).Visible()) {
      lblLet(c).setCaption(QChar(u'a' + lettre));
      lblLet(c).setVisible(true);
    }
  }
  anime_ = false;
  picRetour.setEnabled(true);
  picInfos.setEnabled(true);
}

void Pyramid1::avertit(const QString& texte, int couleur, int16_t état) {
  montreBoîte({état, QStringLiteral("Attention"), texte, couleur});
}

void Pyramid1::lblLet_Click(int k) {
  if (anime_ || boîteAffichée() || k >= NbCases || !lblLet(k).Enabled() || !lblLet(k).Visible())
    return;
  platform::Label& c = lblLet(k);
  const QString w = mot();
  // A used cell stays visible with an empty caption, so it gets its own warning. Closing warning 2
  // does nothing more, while 4 passes the word to fermeAvertissement.
  if (c.Caption().isEmpty()) {
    avertit(QStringLiteral("Ne clique pas sur une case vide."), 9, 2);
    return;
  }
  if (c.Caption() != w.mid(NbLettresPlacées, 1)) {
    avertit(QStringLiteral("Ce n'est pas la bonne lettre."), 12, 4);
    return;
  }
  lblMot(NbLettresPlacées).setCaption(c.Caption());
  c.setCaption(QString());
  if (++NbLettresPlacées == w.size())
    motTrouvé();
}

void Pyramid1::motTrouvé() {
  for (int i = 1; i < NbCases; ++i)
    lblLet.Unload(i);
  lblLet(0).setVisible(false);
  lblLet(0).setCaption(QString());
  NbCases = 0;
  lblAide.setVisible(false);
  for (int i = 0; i < NbLettresPlacées; ++i)
    lblMot(i).setTop(lblAide.Top());
  // From here mot() is the next word, or empty after the last one, which is why ouiMessage looks
  // up NbTrouvés - 1 to unload the answer boxes.
  ++NbTrouvés;
  AfficheScore();
  montreBoîte({5, QStringLiteral("Bravo"), QString::fromUtf8("Tu as trouvé le mot."), 10, QStringLiteral("Suite")});
}

void Pyramid1::ouiMessage(int16_t état) {
  if (état == 4) {
    fermeAvertissement(true, mot());
    return;
  }
  fermeBoîte();
  if (état != 5)
    return;
  const int m = int(MotsJeu.value(NbTrouvés - 1).size());
  NbLettresPlacées = 0;
  for (int i = 1; i < m; ++i)
    lblMot.Unload(i);
  lblMot(0).setVisible(false);
  lblMot(0).setCaption(QString());
  EtapeSuite = 0;
  ErreurNotée = 0;
  lblAide.setVisible(true);
  if (NbTrouvés == MotsJeu.size()) {
    montreFin(QStringLiteral("Fin de l'exercice"));
    return;
  }
  // picSuite_Click refuses a hidden button or an open box, so the button is shown first and the
  // box is already closed. With EtapeSuite at 0, the next definition comes up at once.
  picSuite.setVisible(true);
  picSuite_Click();
}

} // namespace melkavi
