/*
 * Drives an exercise answered by typing a whole word, for derived classes that load mots and
 * choose what the letter boxes show. montreItem prepares the boxes, the definition and an empty
 * answer; Enter then leads to juste or faux.
 */
#include "ecritmot.h"

namespace melkavi {

EcritMot::EcritMot(const QString& nom, const QString& légende, const QString& consigne)
    : ExerciceLettres(nom, légende, true) {
  lblConsigne.setCaption(consigne);
  dessineLettre(lblLet(0));
  dessineDéfinition(lblDéf);
  dessineRéponse(txtRép);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
}

void EcritMot::montreItem() {
  montreLettresDuMot();
  lblDéf.setCaption(définition(mots[item_]));
  txtRép.setText(QString());
  txtRép.setVisible(true);
  txtRép.SetFocus();
}

void EcritMot::txtRép_KeyPress(int& KeyAscii) {
  if (!enJeu()) {
    KeyAscii = 0;
    return;
  }
  if (KeyAscii != 13)
    return;
  // Zeroing the code consumes Enter, so the text box does not handle it as well.
  KeyAscii = 0;
  const QString écrit = txtRép.Text().trimmed();
  if (écrit.isEmpty())
    return;
  if (écrit == mots[item_]) {
    // The full word replaces the form with gaps before the box opens.
    montreLettres(lblLet, mots[item_]);
    juste(QStringLiteral("C'est le bon mot."));
  } else {
    faux(QStringLiteral("Ce n'est pas le bon mot."));
  }
}

void EcritMot::aprèsFermeture() {
  if (txtRép.Visible())
    txtRép.SetFocus();
}

} // namespace melkavi
