/*
 * Draws a sheet segment by segment until one crosses the bottom of the box. AfficheFiche cuts at
 * the pound signs and takes the style from a segment's first character; dessineTexte breaks the
 * rest into lines, whose heights add up in vue, the state kept between pages.
 */
#include "voirfiche.h"

#include "fiche.h"
#include "lignes.h"

#include "platform/surface.h"

#include <cmath>

namespace revision {
namespace {

const QString kCoupures = QStringLiteral(" .,;:?!");

void dessineLigne(platform::Surface& boîte, const QString& ligne, EtatVue& vue) {
  boîte.CurrentX = 0;
  boîte.Print(ligne);
  vue.HauteurPage = std::round(vue.HauteurPage + boîte.TextHeight(ligne));
}

// The line length in characters from the average width of the font.
qsizetype longueurDeLigne(const platform::Surface& boîte) {
  // The sample has 25 characters: if it measures 2500, the average is 100 and a box 6000 wide
  // takes 60 characters.
  const double largeur = std::trunc(boîte.TextWidth(QStringLiteral("abcdefghijklmnopqrstUUUUU")) / 25);
  return std::max<qsizetype>(1, qsizetype(boîte.ScaleWidth() / std::max(1.0, largeur)));
}

void dessineTexte(platform::Surface& boîte, QString texte, EtatVue& vue) {
  const qsizetype n = longueurDeLigne(boîte);
  while (!texte.isEmpty() && boîte.TextWidth(texte) >= boîte.ScaleWidth()) {
    const QString pris = texte.left(n);
    qsizetype coupe = pris.size();
    for (qsizetype k = pris.size() - 1; k >= 0; --k)
      if (kCoupures.contains(pris[k])) {
        coupe = k + 1;
        break;
      }
    if (coupe == pris.size() && EstSéparateur(texte)) {
      texte = pris;   // the separator is one line: what a line holds
      break;
    }
    dessineLigne(boîte, texte.left(coupe), vue);
    texte.remove(0, coupe);
  }
  dessineLigne(boîte, texte, vue);
}

} // namespace

bool AfficheFiche(platform::Surface& boîte, const QString& fiche, EtatVue& vue) {
  while (vue.PosLecture <= fiche.size()) {
    qsizetype fin = fiche.indexOf(kLivre, vue.PosLecture - 1);
    if (fin < 0)
      fin = fiche.size();
    QString segment = fiche.mid(vue.PosLecture - 1, fin - (vue.PosLecture - 1));
    const qsizetype x = segment.indexOf(QStringLiteral("XXX"));
    // The leading blank stands where the code was, because the first character is dropped before
    // drawing.
    if (x >= 0)
      segment = QStringLiteral(" Score : ") + segment.left(x);
    if (const StyleFiche* style = segment.isEmpty() ? nullptr : styleDuCode(segment[0])) {
      boîte.Font = style->font();
      boîte.ForeColor = style->couleur;
    }
    vue.DébutPage = vue.PosLecture;
    // From a 0-based sign to the 1-based place after it: a sign at index 9 gives 11. Without a
    // sign the result lies past the end and stops the loop.
    vue.PosLecture = fin + 2;
    dessineTexte(boîte, segment.mid(1), vue);
    if (vue.HauteurPage > boîte.ScaleHeight())
      return true;
  }
  return false;
}

} // namespace revision
