/*
 * Gives clues one by one and has the pupil pick the matching word in the module's list. ChargeJeu
 * fills three parallel lists, Réponses, Indices and Aides, and NbTrouvés is the index of the
 * current clue in all of them. A right choice in lstMots_Click blanks the word's line, moves to
 * the next clue after a short pause, and calls montreFin after the last. A wrong one opens a box,
 * and ouiMessage then offers the help frame.
 */
#include "genparti.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"

#include <QSet>

namespace melkavi {
namespace {

using platform::QBColor;

constexpr int kIndicesMax = 40;

} // namespace

GénParti::GénParti()
    : CadreJeu(QString::fromUtf8("GénParti"), QString::fromUtf8("Du général au particulier"),
               {{0, 6360}, {3600, 6120}, QPointF(8400, 6120), {2520, 6840}, 9840}, 2) {
  lblConsigne.Move(0, 0, 9615, 1215);
  lblConsigne.setBackColor(QBColor(11));
  lblConsigne.setForeColor(Qt::black);
  lblScore.setWidth(615);

  lblIndice.Move(1200, 1440, 7335, 615);
  lblIndice.setCaption(QStringLiteral(" "));
  lblIndice.setBackColor(QBColor(1));
  lblIndice.setForeColor(Qt::white);
  lblIndice.setAlignment(platform::vbCenter);
  platform::setFont(lblIndice, QStringLiteral("Arial"), 18, true, true);
  lblIndice.setVisible(false);

  lstMots.Move(0, 2040, 9615, 3300);
  lstMots.setBackColor(QBColor(14));
  lstMots.setColumns(5);
  platform::setFont(lstMots, QStringLiteral("Arial"), 15.75, true);
  lstMots.setVisible(false);
  lstMots.Click = [this] { lstMots_Click(); };
  lstMots.KeyDown = [](int& k, int) { k = 0; };

  prépareAide(fraAide, picAide, lblAide,
              {{4800, 5400, 3615, 1455}, {240, 600, 495, 495}, {960, 240, 2535, 975}, platform::QBColor(10)});
  picAide.Click = [this] { picAide_Click(); };
}

bool GénParti::ChargeJeu(platform::TextFile& bloc) {
  const Etat& e = état();
  const int16_t n = bloc.readInteger16();
  if (n < 1 || n > kIndicesMax)
    return false;
  Réponses.clear();
  Indices.clear();
  Aides.clear();
  for (int i = 0; i < n; ++i) {
    Réponses << bloc.readItem();
    Indices << bloc.readItem();
    Aides << bloc.readLine();
  }
  // An answer not in the list, or taken by an earlier clue, can never be
  // chosen.
  const QSet<QString> distinctes(Réponses.begin(), Réponses.end());
  if (distinctes.size() != Réponses.size())
    return false;
  for (const QString& r : Réponses)
    if (!e.MotsModule.contains(r))
      return false;
  return true;
}

void GénParti::construit() {
  const Etat& e = état();
  NbTrouvés = 0;
  // Cleared here because lblSuite_Click does nothing while it is set.
  enPause_ = false;
  lblConsigne.setCaption(QString::fromUtf8(
      "\nJe te donnerai un indice, par exemple < aliment >.\nTu devras trouver dans la liste jaune, le nom "
      "d'aliment qui s'y trouve.\nLe mot < sucre > pourrait être la bonne réponse, car le sucre est un aliment."));
  qsizetype longueur = 0;
  for (const QString& mot : e.MotsModule)
    longueur = std::max(longueur, mot.size());
  // Long words and long lists add up their reductions. A longest word of 13 letters takes two
  // steps and a list of 30 words two more, so 15.75 points lose 8 scaled points.
  const auto plusPetit = [this] { lstMots.setFontSize(lstMots.FontSize() - 2 * common::RapportX); };
  if (longueur > 10) {
    plusPetit();
    lstMots.setColumns(4);
  }
  if (longueur > 12)
    plusPetit();
  for (const QString& mot : e.MotsModule)
    lstMots.AddItem(mot);
  for (int seuil : {21, 28, 34})
    if (e.MotsModule.size() > seuil)
      plusPetit();
}

void GénParti::montreIndice() {
  lblSuite.setVisible(false);
  lstMots.setVisible(true);
  lblIndice.setCaption(QStringLiteral("Indice : ") + Indices.value(NbTrouvés));
  lblIndice.setVisible(true);
}

// "Suite" starts the game, and later shows the current clue again.
void GénParti::lblSuite_Click() {
  if (enPause_)
    return;
  montreIndice();
}

void GénParti::lstMots_Click() {
  if (!lstMots.Enabled() || lstMots.ListIndex() < 0 || boîteAffichée())
    return;
  // The index is kept before the selection is cleared, since it is needed below to blank the line.
  const int i = lstMots.ListIndex();
  const QString choisi = lstMots.Text();
  lstMots.setListIndex(-1);   // so that the same word clicked again is judged again
  // A word found is a blank line; during the pause the next clue is not
  // shown yet, so no click is judged against it.
  if (choisi.isEmpty() || enPause_ || NbTrouvés >= NbIndices())
    return;
  if (choisi != Réponses[NbTrouvés]) {
    message(3, QStringLiteral("Attention"), QStringLiteral("Mauvais choix"), 12);
    return;
  }
  // The line is emptied rather than removed, so the other words keep their places.
  lstMots.setList(i, QString());
  lblConsigne.setVisible(false);
  // The help belongs to the clue just solved: its frame goes, and its button is made ready for the
  // next one.
  fraAide.setVisible(false);
  picAide.setVisible(true);
  ++NbTrouvés;
  AfficheScore();
  if (NbTrouvés == NbIndices()) {
    lblIndice.setVisible(false);
    lstMots.setVisible(false);
    montreFin();
    return;
  }
  lblSuite.setBorderStyle(1);
  // A click can arrive during the wait, when NbTrouvés already points to a clue not yet shown; the
  // flag makes both click handlers ignore it.
  enPause_ = true;
  common::attente(0.2f);
  if (!isLoaded())
    return;
  enPause_ = false;
  lblSuite.setBorderStyle(0);
  montreIndice();
}

void GénParti::picAide_Click() {
  // Once every clue is solved NbTrouvés equals the size of Aides, and reading there would be out
  // of range.
  if (!picAide.Enabled() || boîteAffichée() || NbTrouvés >= NbIndices())
    return;
  lblAide.setCaption(Aides[NbTrouvés]);
  lblAide.setVisible(true);
  picAide.setVisible(false);
}

void GénParti::ouiMessage(int16_t état) {
  fermeBoîte();
  if (état == 3) {
    // The frame appears after a wrong choice with its text empty; picAide_Click fills it in.
    fraAide.setVisible(true);
    lblAide.setCaption(QString());
  }
}

} // namespace melkavi
