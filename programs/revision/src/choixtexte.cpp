/*
 * Turns mouse selections into choices and keeps their positions in step with the text. A choice
 * made by ChoixDeLaSélection is moved along by TexteRemanié when the text is cleaned up, and
 * ChoixDéplacé then finds a choice that later editing has separated from its place.
 */
#include "choixtexte.h"

namespace revision {

MotChoisi ChoixDeLaSélection(const SélectionTexte& s) {
  MotChoisi c = GroupeDeLaSélection(s);
  ++c.position;
  return c;
}

bool EstDéjàChoisi(const QList<MotChoisi>& choix, const MotChoisi& c) {
  return std::any_of(choix.begin(), choix.end(),
                     [&](const MotChoisi& d) { return d.mot == c.mot && d.position == c.position; });
}

QString TexteRemanié(const QString& texte, bool rogne, QList<MotChoisi>& choix) {
  qsizetype début = 0, fin = texte.size();
  if (rogne) {
    while (début < fin && texte[début].isSpace())
      ++début;
    while (fin > début && texte[fin - 1].isSpace())
      --fin;
  }
  // The new place of each character of the old text, counted from 0.
  QList<qsizetype> place(texte.size() + 1, 0);
  QString remanié;
  for (qsizetype i = 0; i < texte.size(); ++i) {
    place[i] = remanié.size();
    if (i < début || i >= fin || texte[i] == u'\r')
      continue;
    remanié += texte[i] == u'\n' ? QChar(u' ') : texte[i];
  }
  place[texte.size()] = remanié.size();
  // With trimming, " a\r\nb" becomes "a b", and a choice on "b" goes from position 5 to place[4] +
  // 1 = 3.
  for (MotChoisi& c : choix)
    if (c.position >= 1 && c.position <= texte.size())
      c.position = int(place[c.position - 1] + 1);
  return remanié;
}

qsizetype ChoixDéplacé(const QString& texte, const QList<MotChoisi>& choix) {
  // Each line break character becomes exactly one blank, so lengths and positions are unchanged by
  // the replacement.
  const QString stocké = RemplaceRetours(texte);
  for (qsizetype k = 0; k < choix.size(); ++k) {
    const MotChoisi& c = choix[k];
    if (c.position < 1 || stocké.mid(c.position - 1, c.mot.size()) != RemplaceRetours(c.mot))
      return k;
  }
  return -1;
}

} // namespace revision
