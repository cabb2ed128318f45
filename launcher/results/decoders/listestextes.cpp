/*
 * Pairs the k-th title of a file with the k-th character of the item, counting from 1. Each
 * decoder opens its exercise, builds a heading, adds a line or entry for the texts whose state
 * deserves one, then publishes a one-sentence summary and returns the block. Titles are read even
 * for texts that are not shown, because skipping a read would shift every later title against its
 * state.
 */
#include "results/decoders/listestextes.h"

#include "results/decoders/outils_a.h"

#include <QStringList>

namespace vantelo::resultats {

using namespace outilsA;

namespace {

// Pads to 30 columns but does not cut: a longer title pushes what follows to the right.
QString titre30(const QString& titre) { return titre.leftJustified(30, u' '); }

QString entête(const TravailRésultats& travail, const QString& ligne) {
  return travail.FinLigne + travail.FinLigne + ligne + travail.FinLigne + travail.FinLigne;
}

// The end of a block whose list may be empty.
QString fin(const TravailRésultats& travail, bool vide) {
  const QString& fl = travail.FinLigne;
  // The closing rule is added in both cases; only the sentence depends on the list.
  return (vide ? fl + kTab + QStringLiteral("Aucun texte n'a été achevé.") : QString()) + fl + Règle();
}

QString terminés(int n) {
  return n == 0   ? QStringLiteral("Aucun texte n'a été terminé.")
         : n == 1 ? QStringLiteral("Un seul texte a été terminé.")
                  : QString::number(n) + QStringLiteral(" textes ont été terminés.");
}

} // namespace

QString BilanYolgar::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(TitreEx(QStringLiteral("YOLGAR")));
  QString bloc = entête(travail, QStringLiteral("  YOLGAR    -   Reconstitution réussie des textes suivants: "));

  // The first list stands two titles a line; the second, one a line.
  int n = 0;
  // Each line break added later brings its own tab, so the next entry is already indented.
  QString liste(kTab);
  {
    FichierDonnées f(QStringLiteral("titres.ylg"));
    for (int k = 1; k <= 40; ++k) {
      const QString titre = f.item();
      if (Est(d, k, u'C')) {
        liste += QStringLiteral("->") + titre30(VersAnsi(titre));
        // Pairs are formed by texts done, not by position: with texts 2, 5 and 9 done, 2 and 5
        // share a line and 9 starts the next.
        if (++n % 2 == 0)
          liste += fl + kTab;
      }
      f.passe();
    }
  }
  // The second file is opened only when the item has characters beyond the first 40.
  if (d.size() > 40) {
    FichierDonnées f(QStringLiteral("titres2.ylg"));
    // This list may be shorter than 60 titles, so the end of the file also stops the loop.
    for (int k = 41; k <= 100 && !f.fini(); ++k) {
      const QString titre = f.ligne();
      if (Est(d, k, u'C')) {
        ++n;
        liste += QStringLiteral("->") + titre + fl + kTab;
      }
      // A title takes two lines of this file; the second is read and dropped.
      f.ligne();
    }
  }
  bloc += liste + fin(travail, n == 0);
  travail.publieBilan(terminés(n));
  return bloc;
}

QString BilanLomadri::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  const QString& fl = travail.FinLigne;
  constexpr int kGroupes = 4;
  constexpr int kTitresMax = 100;
  travail.nouvelExercice(TitreEx(QStringLiteral("LOMADRI")));
  QString bloc = entête(travail, QStringLiteral("  LOMADRI    -   Reconstitution des textes suivants: "));

  QStringList titres;
  {
    FichierDonnées f(QStringLiteral("titres.lmd"));
    for (int g = 0; g < kGroupes; ++g) {
      // Each group has two items to skip, then its count, then that many titles. The groups are
      // joined in one list, so positions run on from one group to the next.
      f.passe(2);
      const int n = f.nombre();
      for (int i = 0; i < n; ++i)
        titres << f.item();
      if (titres.size() > kTitresMax)
        throw ÉchecDécodage("plus de 100 titres");
    }
  }

  bool vide = true;
  int réussis = 0;
  for (int i = 1; i <= titres.size(); ++i) {
    // "B" to "E" mean unfinished and are settled before the rate is computed.
    if (EstParmi(d, i, u"BCDE")) {
      bloc += kTab + titre30(titres[i - 1]) + QStringLiteral("     Inachevé") + fl;
      vide = false;
      continue;
    }
    // The rate of success, from the character of code 71 ("G") = 1 %.
    const int taux = ValeurCaractère(d, i, 70);
    // "A" (65) gives -5 and adds no line; "P" (80) gives 10 %.
    if (taux > 0) {
      bloc += kTab + titre30(titres[i - 1]) + QStringLiteral("     Réussi à ") + TexteSigné(taux) + u'%' + fl;
      vide = false;
      ++réussis;
    }
  }
  bloc += fin(travail, vide);
  // Only texts with a rate count here. With three unfinished texts and no other, the block lists
  // three lines while the summary says that none was done.
  travail.publieBilan(réussis == 0   ? QStringLiteral("Aucun texte n'a été fait.")
                      : réussis == 1 ? QStringLiteral("Un seul texte a été fait.")
                                     : QString::number(réussis) + QStringLiteral(" textes ont été faits."));
  return bloc;
}

QString BilanVimtaro::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(TitreEx(QStringLiteral("VIMTARO")));
  // The first 50 characters are states; whatever follows is shown unchanged as the total.
  QString bloc = entête(travail, QStringLiteral("  VIMTARO    -   Total des points : ") + d.mid(50));

  // A text in another state than these shows its title alone, with no line end.
  static const char* const kÉtats[] = {"Abandon", "Exploré", "A refaire", "Réussi"};
  int réussis = 0;
  FichierDonnées f(QStringLiteral("titres.vmt"));
  for (int k = 1; k <= 50; ++k) {
    const QString titre = f.item();
    if (!Est(d, k, u'A'))
      bloc += kTab + titre30(titre);
    if (EstParmi(d, k, u"BCDE")) {
      // "B" gives 0 and "E" gives 3; the test above keeps the index inside the four names.
      const int état = d.at(k - 1).unicode() - u'B';
      bloc += QString::fromUtf8(kÉtats[état]) + fl;
      if (état == 3)
        ++réussis;
    }
    // A text takes eight items, its title and seven others, skipped whatever its state.
    f.passe(7);
  }
  bloc += fl + Règle();
  travail.publieBilan(terminés(réussis));
  return bloc;
}

} // namespace vantelo::resultats
