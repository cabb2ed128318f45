/*
 * Runs an exercise of clicking letters in a word, where each letter is judged by the character at
 * the same index in a mask. montreItem lays out the boxes and sets the number of letters to find;
 * right clicks count it down, and juste is called when it reaches zero.
 */
#include "lettmuet.h"

#include "platform/appearance.h"

namespace melkavi {

LettMuet::LettMuet() : ExerciceLettres(QStringLiteral("LettMuet"), QStringLiteral("Lettre muette"), false) {
  lblConsigne.setCaption(QString::fromUtf8("Clique sur la ou les lettres qui ne s'entendent pas."));
  dessineLettre(lblLet(0));
  lblLet.Click = [this](int i) { lblLet_Click(i); };
}

bool LettMuet::ChargeJeu(platform::TextFile& bloc) {
  const int n = bloc.readInteger();
  if (n < 1 || n > 30)
    return false;
  mots.clear();
  masques.clear();
  for (int i = 0; i < n; ++i) {
    mots << bloc.readItem();
    masques << bloc.readItem();
    // A mask without "1" would leave no click that could finish the word.
    if (masques.back().size() != mots.back().size() || !masques.back().contains(u'1') ||
        mots.back().size() > kLettresMax)
      return false;
  }
  return true;
}

std::vector<platform::Control*> LettMuet::commandes() { return avecLettres({}, lblLet); }

void LettMuet::montreItem() {
  montreLettres(lblLet, mots[item_]);
  // The mask "00101" gives 2: boxes 2 and 4, counted from 0, must both be clicked.
  restantes_ = int(masques[item_].count(u'1'));
}

void LettMuet::lblLet_Click(int i) {
  if (!enJeu() || i >= mots[item_].size())
    return;
  if (masques[item_][i] != u'1') {
    faux(QString::fromUtf8("Cette lettre s'entend."));
    return;
  }
  // The green background is the only record of a found letter; without this test a second click
  // would count it twice. montreLettres paints the boxes white again for the next word.
  if (lblLet(i).BackColor() == platform::QBColor(10))
    return;   // already found
  lblLet(i).setBackColor(platform::QBColor(10));
  if (--restantes_ == 0)
    juste(QString::fromUtf8("C'est bien."));
}

} // namespace melkavi
