/*
 * Shows a word with up to four possible difficulties and judges the label clicked. ChargeJeu
 * checks and stores the words, montreItem puts the one at item_ on the screen, and
 * lblCmdChoix_Click hands the verdict to juste or faux of the base class, which also holds item_
 * and enJeu.
 */
#include "chercdif.h"

#include "common/survols.h"
#include "platform/appearance.h"

namespace melkavi {

ChercDif::ChercDif()
    : ExerciceLettres(QStringLiteral("ChercDif"), QString::fromUtf8("Quelle est la difficulté?"), false) {
  lblConsigne.setCaption(QString::fromUtf8("Quelle est la principale difficulté de ce mot ?"));
  dessineMot(lblMot);
  for (int i = 0; i < 4; ++i) {
    platform::Label& choix = lblCmdChoix(i);
    // Two columns by two rows: choice 0 is at 1200, 2880, choice 1 at 5040, 2880, and choices 2
    // and 3 stand below them at 4200.
    choix.Move(i % 2 == 0 ? 1200 : 5040, i < 2 ? 2880 : 4200, 3375, 975);
    choix.setAlignment(platform::vbCenter);
    choix.setWordWrap(true);
    choix.setBorderStyle(1);
    choix.setBackColor(platform::QBColor(10));
    choix.setForeColor(platform::QBColor(9));
    platform::setFont(choix, QStringLiteral("Arial"), 12, true);
    choix.setVisible(false);
    choix.MouseMove = [&choix](int, int, double, double) { common::survoleCommande(choix); };
  }
  lblCmdChoix.Click = [this](int i) { lblCmdChoix_Click(i); };
}

void ChercDif::Form_MouseMove(int button, int shift, double x, double y) {
  ExerciceLettres::Form_MouseMove(button, shift, x, y);
  // Puts back the constructor's text colour on all four, whichever one the pointer has left.
  for (int i = 0; i < 4; ++i)
    lblCmdChoix(i).setForeColor(platform::QBColor(9));
}

bool ChercDif::ChargeJeu(platform::TextFile& bloc) {
  const int n = bloc.readInteger();
  if (n < 1 || n > 30)
    return false;
  mots.clear();
  for (int i = 0; i < n; ++i) {
    Mot m;
    m.mot = bloc.readItem();
    const int c = bloc.readInteger();
    if (c < 2 || c > 4)
      return false;
    for (int j = 0; j < c; ++j)
      m.difficultés << bloc.readItem();
    m.bonne = bloc.readInteger16();
    // The right choice counts from 1 up to the number of choices read, so it always names a label
    // that montreItem shows.
    if (m.bonne < 1 || m.bonne > c)
      return false;
    mots << m;
  }
  return true;
}

std::vector<platform::Control*> ChercDif::commandes() {
  return {&lblCmdChoix(0), &lblCmdChoix(1), &lblCmdChoix(2), &lblCmdChoix(3)};
}

void ChercDif::montreItem() {
  const Mot& m = mots[item_];
  lblMot.setCaption(m.mot);
  for (int i = 0; i < 4; ++i) {
    // value() gives an empty string past the last difficulty, so a word with two choices clears
    // labels 2 and 3 before they are hidden.
    lblCmdChoix(i).setCaption(m.difficultés.value(i));
    lblCmdChoix(i).setVisible(i < m.difficultés.size());
  }
}

void ChercDif::lblCmdChoix_Click(int i) {
  if (!enJeu())
    return;
  // Labels count from 0 and bonne from 1: a click on label 2 is right when bonne is 3.
  if (i + 1 == mots[item_].bonne)
    juste(QString::fromUtf8("C'est la bonne réponse."));
  else
    faux(QString::fromUtf8("Cherche une autre réponse."), QStringLiteral("Mauvais choix"));
}

} // namespace melkavi
