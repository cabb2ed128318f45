/*
 * Turns the items of two programs into text blocks: one gives the state and mark of each
 * conjugation exercise, the other the modules finished in each category. Each decoder sets the
 * title, then walks the item and the program's own data file side by side, so a name and its mark
 * are matched by order alone. The counts gathered in the loops choose the wording of the summary,
 * which is why publieBilan comes after them and just before the block is returned.
 */
#include "results/decoders/conjugaison.h"

#include "results/decoders/outils_a.h"

#include "items/vaziruv.h"

#include <QStringList>
#include <vector>

namespace vantelo::resultats {

using namespace outilsA;

QString BilanVazuriz::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("VAZIRUV")));
  QStringList lignes{QString(), QString(), QStringLiteral("  CONJUGAISON DE L'INDICATIF "), QString()};

  FichierDonnées f(QStringLiteral("systeme.pre"));
  f.passe(2);
  int notés = 0;
  for (int g = 0; g < items::vaziruv::kNbTemps; ++g) {
    // The file gives a group's title, then its number of exercises, then their names. Every item
    // must be read in this order, even for exercises not done, or later names would slip onto the
    // wrong marks.
    lignes << f.item();
    const int exercices = f.nombre();
    for (int e = 1; e <= exercices; ++e) {
      const QString nom = VersAnsi(f.item());
      QString ligne = QStringLiteral(" - ") + nom.leftJustified(30, u' ');
      // The table gives the position of the group's first exercise and e counts from 1, hence the
      // - 1: exercise 1 sits on the start itself and exercise 3 two places further.
      const int position = items::vaziruv::kDébutsTemps[std::size_t(g)] + e - 1;
      items::vaziruv::État état;
      try {
        état = items::vaziruv::statut(d, position);
      } catch (const items::vaziruv::ItemIllisible& e) {
        // The item reader has its own exception type; it is turned into the one decoders throw for
        // an unreadable item, with its message kept.
        throw ÉchecDécodage(e.what());
      }
      if (g == 0 && e == 1) {
        // The starting test is only done or not.
        ligne += état.statut == items::vaziruv::Statut::PasFait ? QStringLiteral("> A faire absolument")
                                                                 : QStringLiteral("> Test de départ fait");
      } else if (état.statut == items::vaziruv::Statut::PasFait) {
        ligne += QStringLiteral("> Pas fait");
      } else if (état.statut == items::vaziruv::Statut::AFaire) {
        ligne += QStringLiteral("> A faire absolument");
      } else {
        ligne += QStringLiteral("> FAIT ") + TexteSigné(état.score) + QStringLiteral("/20)");
        if (état.score < 10)
          ligne += QStringLiteral(">A refaire");
        // Counts exercises with a mark, including those below 10 that are also shown as to be
        // redone. The starting test never reaches this branch.
        ++notés;
      }
      lignes << ligne;
    }
    lignes << QString();
  }
  lignes << QString();

  travail.publieBilan(notés == 0   ? QStringLiteral("Aucun exercice n'a été fait.")
                      : notés == 1 ? QStringLiteral("Un seul exercice a été fait.")
                                   : QString::number(notés) + QStringLiteral(" exercices ont été faits."));
  return Bloc(lignes, travail);
}

QString BilanZelpan::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  constexpr int kCatégories = 25;   // shown, whatever the catalogue holds
  travail.nouvelExercice(TitreEx(QStringLiteral("VUDEDORAVUV")));

  std::vector<int> totaux;
  QStringList abréviations;
  {
    FichierDonnées f(QStringLiteral("catalog.zel"));
    const int n = f.nombre();
    for (int k = 0; k < n; ++k) {
      f.passe();
      totaux.push_back(f.nombre());
    }
    // The abbreviations stand in a later part of the catalogue, behind this marker, in the same
    // category order as the totals.
    while (f.item() != QStringLiteral("£Abréviations")) {
    }
    for (int k = 0; k < n; ++k)
      abréviations << f.item();
  }
  // Both lists hold n entries, so this one test covers the indexing of abréviations and totaux in
  // the loop below.
  if (abréviations.size() < kCatégories)
    throw ÉchecDécodage("catalogue de moins de 25 catégories");

  QStringList lignes{QString(), QString(), QStringLiteral("  LES  VUDEDORAVUV  :  modules achevés :"), QString()};
  int terminés = 0;
  for (int k = 1; k <= kCatégories; ++k) {
    // One letter per category: "A" is 0 modules, "D" is 3. An item shorter than 25 characters
    // throws here.
    const int faits = ValeurCaractère(d, k);
    lignes << QStringLiteral("  >>  ") + abréviations[k - 1] + QStringLiteral("  ") + TexteSigné(faits) +
                  QStringLiteral(" / ") + TexteSigné(totaux[k - 1]);
    terminés += faits;
  }
  lignes << QString();

  travail.publieBilan(terminés == 0   ? QStringLiteral("Aucun module n'a été terminé.")
                      : terminés == 1 ? QStringLiteral("Un seul module a été terminé.")
                                      : QString::number(terminés) + QStringLiteral(" modules ont été terminés."));
  return Bloc(lignes, travail);
}

} // namespace vantelo::resultats
