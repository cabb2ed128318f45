#pragma once
// The pupil's hand on the falling numbers, run at each pause of a series.
#include "calcul.h"

#include "zozodu.h"

#include "platform/keys.h"

#include <algorithm>
#include <vector>

namespace tables::test {

// The pupil steers each number above its operation, except the numbers of
// the ranks in `ratés`, which land one column aside the first time. The
// counter tells the rank and the landings so far.
struct Pilote {
  Zozodu& z;
  std::vector<int> ratés;

  void opère() {
    if (!z.lblLet.Visible() || z.lblLet.Caption() == "OUI")
      return;
    const int n = z.lblLet.Caption().toInt();
    int cible = 0;
    while (produit(z.lblCible(cible).Caption()) != n)
      ++cible;
    const QStringList compteur = z.lblCompteurChuteN.Caption().split('/');
    const int rang = compteur[0].toInt();
    const int fausses = compteur.size() == 2 ? compteur[1].toInt() - rang : 0;
    const auto r = std::find(ratés.begin(), ratés.end(), rang);
    if (r != ratés.end() && fausses == r - ratés.begin())
      cible += cible == 7 ? -1 : 1;
    const int colonne = int((z.lblLet.Left() - z.lblCible(0).Left()) / z.lblCible(0).Width() + 0.5);
    int touche = cible > colonne ? platform::vbKeyRight : cible < colonne ? platform::vbKeyLeft : 0;
    if (touche)
      z.Form_KeyDown(touche, 0);
  }
};

} // namespace tables::test
