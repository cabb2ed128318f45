/*
 * Fits text to labels by measuring it on an auxiliary label, whose width must follow its caption.
 * MontreEntier tries font sizes downwards and at each one has CoupeLesMotsLongs rebuild the text,
 * which in turn has CoupeÀLaLargeur cut each word. The cut text comes back as the caption of the
 * measuring label, so that label's former content and font are lost.
 */
#include "coupure.h"

#include <algorithm>

namespace revision {

void CoupeÀLaLargeur(platform::Label& étiquette, const QString& texte, double largeur) {
  étiquette.setCaption(texte);
  if (étiquette.Width() <= largeur)
    return;
  QString coupé, ligne;
  for (const QChar c : texte) {
    étiquette.setCaption(ligne + c);
    // A line holding nothing yet takes the character even when it is too wide; otherwise an empty
    // line would be cut off.
    if (!ligne.isEmpty() && étiquette.Width() > largeur) {
      coupé += ligne + u'\n';
      ligne.clear();
    }
    ligne += c;
  }
  étiquette.setCaption(coupé + ligne);
}

QString CoupeLesMotsLongs(platform::Label& mesure, const platform::Label& étiquette, const QString& texte) {
  // The label's border and margins take a few pixels of its width.
  constexpr double kMarges = 8 * 15;
  mesure.setFont(étiquette.FontName(), étiquette.FontSize(), étiquette.FontBold(), étiquette.FontItalic());
  QString coupé, mot;
  const auto range = [&] {
    if (mot.isEmpty())
      return;
    CoupeÀLaLargeur(mesure, mot, étiquette.Width() - kMarges);
    coupé += mesure.Caption();
    mot.clear();
  };
  for (const QChar c : texte) {
    if (c == u' ' || c == u'\n') {
      range();
      coupé += c;
    } else {
      mot += c;
    }
  }
  range();
  return coupé;
}

void MontreEntier(platform::Label& mesure, platform::Label& étiquette, const QString& texte, double taille,
                  double plancher) {
  constexpr double kBords = 4 * 15;
  QString coupé;
  // From 12 with a floor of 9.5 the sizes tried are 12, 11, 10 and 9.5. The floor is accepted
  // without a height test, so the text may overflow there.
  for (double t = taille;; --t) {
    étiquette.setFontSize(std::max(t, plancher));
    coupé = CoupeLesMotsLongs(mesure, étiquette, texte);
    if (t <= plancher)
      break;
    // The measure wraps at the label's width and grows downwards.
    mesure.setWordWrap(true);
    mesure.setWidth(étiquette.Width() - kBords);
    mesure.setCaption(coupé);
    const double hauteur = mesure.Height();
    // Wrapping is switched off again because the next round measures unwrapped words.
    mesure.setWordWrap(false);
    if (hauteur <= étiquette.Height() - kBords)
      break;
  }
  étiquette.setCaption(coupé);
}

qsizetype LongueurDeLigne(const QString& morceau) {
  // "le chat d" gives 8: the line ends after the second blank and "d" is left for the next.
  for (qsizetype i = morceau.size(); i > 0; --i)
    if (QStringLiteral(" .,;:?!").contains(morceau[i - 1]))
      return i;
  return morceau.size();
}

} // namespace revision
