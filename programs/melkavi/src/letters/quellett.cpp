/*
 * Shows a word for a set time, hides it, then asks for the letter at a given place. montreItem
 * writes the question and hands over to réessaie, which shows the word and also runs again after a
 * wrong answer. While the word is up, affiche_ blocks typing; afterwards txtRép_KeyPress passes
 * the verdict to juste or faux.
 */
#include "quellett.h"

#include "dernlett.h"

#include "common/routines.h"
#include "platform/files.h"

namespace melkavi {

QuelLett::QuelLett() : ExerciceLettres(QStringLiteral("QuelLett"), QStringLiteral("Quelle lettre?"), true) {
  dessineMot(lblMot);
  dessineRéponse(txtRép);
  txtRép.setWidth(735);
  txtRép.setLeft((9615 - 735) / 2);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
}

bool QuelLett::ChargeJeu(platform::TextFile& bloc) {
  durée = float(bloc.readNumber());
  const int n = bloc.readInteger();
  if (n < 1 || n > 30 || durée <= 0 || durée > 30)
    return false;
  mots.clear();
  places.clear();
  for (int i = 0; i < n; ++i) {
    mots << bloc.readItem();
    places << bloc.readInteger16();
    // Places count from 1, so 0 or a place past the end of the word is refused.
    if (places.back() < 1 || places.back() > mots.back().size())
      return false;
  }
  return true;
}

void QuelLett::montreItem() {
  lblConsigne.setCaption(QStringLiteral("Quelle est la lettre No") + platform::numberText(places[item_]) +
                         QStringLiteral(" de ce mot ?"));
  réessaie();
}

// The word for a few seconds, the controls frozen meanwhile.
void QuelLett::réessaie() {
  txtRép.setText(QString());
  txtRép.setVisible(false);
  DésactiveCommandes();
  affiche_ = true;
  lblMot.setCaption(mots[item_]);
  lblMot.setVisible(true);
  common::attente(durée);
  // The form may be unloaded during the wait; its controls must then be left alone.
  if (!isLoaded())
    return;
  affiche_ = false;
  lblMot.setCaption(QString());
  ActiveCommandes();
  txtRép.setVisible(true);
  txtRép.SetFocus();
}

void QuelLett::txtRép_KeyPress(int& KeyAscii) {
  // enJeu() alone is not enough here: it is already true while the word is being shown.
  if (!enJeu() || affiche_) {
    KeyAscii = 0;
    return;
  }
  // Place 3 of "chat" becomes mid(2, 1), which is "a". An empty result means there is nothing to
  // judge yet.
  const auto juste_ = toucheUnique(txtRép, KeyAscii, mots[item_].mid(places[item_] - 1, 1));
  if (!juste_)
    return;
  if (*juste_)
    juste(QStringLiteral("C'est la bonne lettre."));
  else
    faux(QStringLiteral("Ce n'est pas la bonne lettre."));
}

} // namespace melkavi
