/*
 * Holds the course of play common to the letter exercises, and the look of their controls.
 * picSuite_Click starts at item 0 and calls the derived montreItem; the derived class judges the
 * answer and calls juste or faux, each of which opens a box. When that box is answered, ouiMessage
 * either moves to the next item, ends the game or lets the pupil retry. While a box is up, enJeu()
 * is false, so handlers that test it ignore input.
 */
#include "exercicelettres.h"

#include "platform/appearance.h"

#include <algorithm>
#include <cmath>

namespace melkavi {

ExerciceLettres::ExerciceLettres(const QString& nom, const QString& légende, bool noteLesFautes)
    : CadreExercice(nom, légende, {{120, 6600}, {3600, 6120}, QPointF(8280, 6480), {2160, 6840}}),
      noteLesFautes_(noteLesFautes) {
  picSuite.Click = [this] { picSuite_Click(); };
}

void ExerciceLettres::picSuite_Click() {
  // Testing enJeu_ keeps a late click from sending a running game back to item 0.
  if (!picSuite.Enabled() || boîteAffichée() || enJeu_)
    return;
  picSuite.setVisible(false);
  enJeu_ = true;
  item_ = 0;
  montreItem();
}

void ExerciceLettres::juste(const QString& message) {
  // Counted before AfficheScore, so that score() already includes this item.
  ++faits_;
  AfficheScore();
  montreBoîte({3, QStringLiteral("Exact"), message, 9, QStringLiteral("Suite")});
}

void ExerciceLettres::faux(const QString& message, const QString& titre) {
  if (noteLesFautes_)
    noteFaute(motDeItem());
  // The first number comes back to ouiMessage as état: 4 retries the same item, while the 3 passed
  // by juste goes on to the next.
  montreBoîte({4, titre, message, 12});
}

void ExerciceLettres::ouiMessage(int16_t état) {
  fermeBoîte();
  if (état == 4) {
    réessaie();
    return;
  }
  if (état != 3)
    return;
  // Cleared on leaving the item, so that the next one can record its own first wrong answer.
  ErreurNotée = 0;
  if (++item_ < nbItems()) {
    montreItem();
  } else {
    enJeu_ = false;
    montreFin();
  }
}

void ExerciceLettres::montreLettres(platform::ControlArray<platform::Label>& boîtes, const QString& lettres) {
  // Box 0 stays loaded because it is the model: its top, height and first width are read below.
  for (int i = boîtes.UBound(); i >= 1; --i)
    boîtes.Unload(i);
  if (largeurLettre_ == 0)
    largeurLettre_ = boîtes(0).Width();   // as designed, before a long word narrows it
  // On an instruction 9615 wide with boxes of 615, 15 letters keep their width (9225 in all,
  // starting at 195), while 16 letters get floor(9615 / 16) = 600 each. The max with 1 avoids
  // dividing by zero for an empty word.
  const double largeur =
      std::min(largeurLettre_, std::floor(lblConsigne.Width() / double(std::max<qsizetype>(lettres.size(), 1))));
  const double gauche = (lblConsigne.Width() - lettres.size() * largeur) / 2;
  for (int i = 0; i < lettres.size(); ++i) {
    platform::Label& boîte = boîtes.Load(i);
    boîte.Move(gauche + i * largeur, boîtes(0).Top(), largeur, boîtes(0).Height());
    boîte.setCaption(lettres.mid(i, 1));
    boîte.setBackColor(Qt::white);
    boîte.setVisible(true);
  }
}

std::vector<platform::Control*> ExerciceLettres::avecLettres(std::vector<platform::Control*> commandes,
                                                            platform::ControlArray<platform::Label>& boîtes) {
  // The number of boxes changes with each word, so the list is built from those loaded at the time
  // of the call.
  for (int i = boîtes.LBound(); i <= boîtes.UBound(); ++i)
    if (boîtes.exists(i))
      commandes.push_back(&boîtes(i));
  return commandes;
}

void dessineLettre(platform::Label& lettre) {
  lettre.Move(0, ExerciceLettres::kHautLettres, 615, 735);
  lettre.setAlignment(platform::vbCenter);
  lettre.setBorderStyle(1);
  lettre.setBackColor(Qt::white);
  lettre.setForeColor(Qt::black);
  platform::setFont(lettre, QStringLiteral("Arial"), 20, true);
  lettre.setVisible(false);
}

void dessineRéponse(platform::TextBox& réponse) {
  réponse.Move(3600, ExerciceLettres::kHautRéponse, 2415, 615);
  réponse.setBackColor(platform::colours::vbYellow);
  réponse.setForeColor(Qt::black);
  platform::setFont(réponse, QStringLiteral("Arial"), 18, true);
  réponse.setVisible(false);
}

void dessineMot(platform::Label& mot) {
  mot.Move(0, ExerciceLettres::kHautMot, 9615, 975);
  mot.setAlignment(platform::vbCenter);
  mot.setBackColor(platform::RGB(0, 0, 128));
  mot.setForeColor(Qt::white);
  platform::setFont(mot, QStringLiteral("Arial"), 36, true);
}

void dessineDéfinition(platform::Label& déf) {
  déf.Move(720, ExerciceLettres::kHautDéf, 8175, 1095);
  déf.setAlignment(platform::vbCenter);
  déf.setWordWrap(true);
  déf.setBackColor(platform::RGB(0, 0, 128));
  déf.setForeColor(platform::colours::vbYellow);
  platform::setFont(déf, QStringLiteral("Arial"), 12, true);
}

} // namespace melkavi
