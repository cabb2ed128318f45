/*
 * Shows a word without its last letter and judges the single key typed. montreItem prepares the
 * word and the box, then each key goes through toucheUnique, whose result leads to juste, to faux
 * or to nothing.
 */
#include "dernlett.h"

#include "platform/textcodec.h"

namespace melkavi {

std::optional<bool> toucheUnique(platform::TextBox& réponse, int& KeyAscii, const QString& attendue) {
  const int touche = KeyAscii;
  // Cancelling the key stops the box from adding it too; setText then replaces the previous try,
  // so one character at most is shown.
  KeyAscii = 0;
  if (touche < 32)
    return std::nullopt;
  const QString lettre = platform::Chr(touche);
  réponse.setText(lettre);
  // The comparison is exact: for "chat", t gives true and T gives false. A space, code 32, counts
  // as an answer.
  return lettre == attendue;
}

DernLett::DernLett() : ExerciceLettres(QStringLiteral("DernLett"), QString::fromUtf8("La dernière lettre"), true) {
  lblConsigne.setCaption(QString::fromUtf8("Ecris la dernière lettre de ce mot."));
  dessineMot(lblMot);
  dessineDéfinition(lblAide);
  dessineRéponse(txtRép);
  txtRép.setWidth(735);
  txtRép.setLeft((9615 - 735) / 2);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
}

bool DernLett::ChargeJeu(platform::TextFile& bloc) {
  const int n = bloc.readInteger();
  if (n < 1 || n > 30)
    return false;
  mots.clear();
  indices.clear();
  for (int i = 0; i < n; ++i) {
    mots << bloc.readItem();
    indices << bloc.readLine();
    // Two letters at least, so that something stands before the dots.
    if (mots.back().size() < 2)
      return false;
  }
  return true;
}

void DernLett::montreItem() {
  const QString& mot = mots[item_];
  lblMot.setCaption(mot.left(mot.size() - 1) + QStringLiteral("..."));
  lblAide.setCaption(indices[item_]);
  réessaie();
}

void DernLett::réessaie() {
  txtRép.setText(QString());
  txtRép.setVisible(true);
  txtRép.SetFocus();
}

void DernLett::txtRép_KeyPress(int& KeyAscii) {
  // value() gives an empty word when item_ is out of range, so this can come before the enJeu
  // test.
  const QString& mot = mots.value(item_);
  if (!enJeu()) {
    KeyAscii = 0;
    return;
  }
  const auto juste_ = toucheUnique(txtRép, KeyAscii, mot.right(1));
  if (!juste_)
    return;
  if (*juste_) {
    lblMot.setCaption(mot);
    juste(QStringLiteral("C'est la bonne lettre."));
  } else {
    faux(QStringLiteral("Ce n'est pas la bonne lettre."));
  }
}

} // namespace melkavi
