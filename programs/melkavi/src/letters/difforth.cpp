/*
 * Runs an exercise in which words are picked out of a list. ChargeJeu reads the series with one
 * flag per word, montreItem fills the yellow list from the current series, and a click is judged
 * by the flag at the same index. Right words do not go through juste: each counts at once without
 * a box, and the last one of a series leads straight to the next series or to montreFin.
 */
#include "difforth.h"

#include "platform/appearance.h"

namespace melkavi {

DiffOrth::DiffOrth()
    : ExerciceLettres(QStringLiteral("DiffOrth"), QString::fromUtf8("Difficulté orthographique"), false) {
  lblConsigne.setCaption(QString::fromUtf8("Clique dans la liste jaune sur les mots qui contiennent : "));
  for (auto [liste, gauche, fond] : {std::tuple{&lstMots, 1200.0, QColor(platform::colours::vbYellow)},
                                     std::tuple{&lstTrouvés, 5040.0, platform::QBColor(10)}}) {
    liste->Move(gauche, 1200, 3375, 4575);
    liste->setBackColor(fond);
    platform::setFont(*liste, QStringLiteral("Arial"), 14, true);
    liste->setVisible(false);
  }
  lstMots.Click = [this] { lstMots_Click(); };
}

bool DiffOrth::ChargeJeu(platform::TextFile& bloc) {
  const int s = bloc.readInteger();
  if (s < 1 || s > 10)
    return false;
  séries.clear();
  for (int i = 0; i < s; ++i) {
    Série série;
    série.difficulté = bloc.readItem();
    const int n = bloc.readInteger();
    if (n < 1 || n > 12)
      return false;
    for (int j = 0; j < n; ++j) {
      série.mots << bloc.readItem();
      série.drapeaux << bloc.readInteger16();
    }
    // Without a word flagged 1 the series could not be finished, since lstMots_Click moves on only
    // after a flagged word is found.
    if (!série.drapeaux.contains(1))
      return false;
    séries << série;
  }
  return true;
}

std::pair<int, int> DiffOrth::score() const {
  int total = 0;
  // The total counts words, not series: series with 2, 3 and 1 flagged words give 6, in step with
  // faits_, which rises once per word found.
  for (const Série& s : séries)
    total += int(s.drapeaux.count(1));
  return {faits_, total};
}

void DiffOrth::montreItem() {
  const Série& s = séries[item_];
  lblConsigne.setCaption(QString::fromUtf8("Clique dans la liste jaune sur les mots qui contiennent : ") +
                         s.difficulté);
  lstMots.Clear();
  lstTrouvés.Clear();
  for (const QString& mot : s.mots)
    lstMots.AddItem(mot);
  lstMots.setVisible(true);
  lstTrouvés.setVisible(true);
  trouvésDansSérie_ = 0;
}

void DiffOrth::lstMots_Click() {
  const int i = lstMots.ListIndex();
  if (!enJeu() || i < 0 || lstMots.List(i).isEmpty())
    return;
  const Série& s = séries[item_];
  if (s.drapeaux.value(i) != 1) {
    faux(QStringLiteral("Cherche un autre mot."), QStringLiteral("Mauvais choix"));
    return;
  }
  lstTrouvés.AddItem(s.mots[i]);
  // The row is emptied, not removed, so the rows below keep the index they share with mots and
  // drapeaux. The empty text also makes the guard above ignore another click on it.
  lstMots.setList(i, QString());
  lstMots.setListIndex(-1);   // the emptied row no longer reads as chosen
  ++faits_;
  AfficheScore();
  if (++trouvésDansSérie_ < s.drapeaux.count(1))
    return;
  if (++item_ < nbItems()) {
    montreItem();
  } else {
    enJeu_ = false;
    montreFin();
  }
}

} // namespace melkavi
