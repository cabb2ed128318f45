/*
 * Cuts a text into words and punctuation marks, kept as tokens in reading order, then counts those
 * of two to five characters.
 */
#include "histoires/decoupe.h"

#include "common/routines.h"

namespace histoires {

Découpage DécoupePh(const QString& texte) {
  static const QString kSéparateurs = QStringLiteral(" .,:;?!");
  Découpage d;
  common::ParcourtMots(texte, kSéparateurs, [&](const QString& mot, qsizetype i) {
    d.MotsTexte.append(mot);
    const QChar séparateur = texte.at(i - 1);
    // A blank and the colon after it make one token, " :", which the loop below counts among the
    // two-character ones.
    if (séparateur == u' ' && i < texte.size() && texte.at(i) == u':')
      d.MotsTexte.append(QStringLiteral(" :"));
    else if (séparateur != u' ')
      d.MotsTexte.append(QString(séparateur));
  });
  // Item 0 is not counted as a token: four items give 3.
  d.NbMotsTexte = int16_t(d.MotsTexte.size() - 1);
  for (int i = 1; i <= d.NbMotsTexte; ++i) {
    switch (d.MotsTexte[i].size()) {
    case 2: ++d.NbMots2; break;
    case 3: ++d.NbMots3; break;
    case 4: ++d.NbMots4; break;
    case 5: ++d.NbMots5; break;
    default: break;
    }
  }
  return d;
}

} // namespace histoires
