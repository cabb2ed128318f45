/*
 * Trims with two indices and a single final copy, and finds where a line ends by scanning
 * backwards, so the last separator decides the cut.
 */
#include "textejoueur.h"

namespace revision {

QString SansBlancs(const QString& texte) {
  qsizetype début = 0, fin = texte.size();
  while (début < fin && texte[début] == u' ')
    ++début;
  while (fin > début && texte[fin - 1] == u' ')
    --fin;
  return texte.mid(début, fin - début);
}

qsizetype LongueurDeLigne(const QString& morceau) {
  for (qsizetype i = morceau.size(); i > 0; --i)
    if (QStringLiteral(" .,;:?!").contains(morceau[i - 1]))
      return i;
  return morceau.size();
}

} // namespace revision
