/*
 * Writes the blocks for three programs. Ustreni and Pelintar open an exercise, count letters in
 * the item, publish a summary and return the block; Doriruzi returns a fixed notice that sends the
 * reader to the program itself. Besides returning their blocks, Ustreni adds to the pupil's whole
 * text and Pelintar stores its block in travail.
 */
#include "results/decoders/ustreni_pelintar_zarurora.h"

#include "results/decoders/outils_b.h"

namespace vantelo::resultats {

using namespace outilsB;
namespace {

// The summary of BilanUstreni writes this number out as " sur 32", so the two must change
// together.
constexpr int kTextesUstreni = 32;

} // namespace

QString BilanUstreni::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(TitreEx(QStringLiteral("USTRENI")));

  QString bloc = fl + fl + QStringLiteral("  USTRENI  ");
  // "A" in position 1 means that no text is in progress; only otherwise is position 2 read, as the
  // text's number with "A" = 1.
  if (CaractèreÀ(d, 1) == u'A')
    bloc += kTab + QStringLiteral("Aucun texte en cours de décodage.") + fl;
  else
    bloc += QStringLiteral("  - Le texte No ") + TexteSigné(ValeurCaractère(d, 2, 64)) +
            QStringLiteral(" est commencé.") + fl + fl;

  bloc += kTab + QStringLiteral("Textes entièrement décodés :");
  int décodés = 0;
  for (int k = 1; k <= kTextesUstreni; ++k) {
    // Text k has its letter at position k + 3, so texts 1 to 32 lie at positions 4 to 35. An item
    // that ends earlier gives the empty character, and its remaining texts count as not decoded.
    if (CaractèreÀ(d, k + 3) == u'B') {
      bloc += TexteSigné(k);
      ++décodés;
    }
  }
  if (décodés == 0)
    bloc += QStringLiteral(" aucun");
  bloc += fl + Règle();

  travail.publieBilan(QStringLiteral("Nombre de textes décodés :") + TexteSigné(décodés) +
                      QStringLiteral(" sur 32"));
  // A rule of hyphens goes before this block in the pupil's whole text,
  // not in the block shown alone.
  travail.TexteElève += fl + fl + Règle(u'-');
  return bloc;
}

QString BilanPelintar::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(TitreEx(QStringLiteral("PELINTAR")));

  int remplies = 0, enOrdre = 0, faites = 0;
  for (const QChar c : d) {
    // "B" is a grid filled in, "C" one put back in order and "D" both. A "D" therefore adds to
    // both counters but only once to faites: "ABCD" gives 2 filled, 2 in order and 3 done.
    const bool remplie = c == u'B' || c == u'D';
    const bool rangée = c == u'C' || c == u'D';
    remplies += remplie;
    enOrdre += rangée;
    faites += remplie || rangée;
  }
  // Each character of the item stands for one grid, so its length is the number available.
  const auto grilles = d.size();

  const QString bloc =
      fl + fl + QStringLiteral(" Pelintar ") + fl + kTab + fl + fl + kTab + TexteSigné(remplies) +
      (remplies > 1 ? QStringLiteral(" grilles remplies,") : QStringLiteral(" grille remplie,")) + fl + fl +
      kTab + TexteSigné(enOrdre) +
      (enOrdre > 1 ? QStringLiteral(" grilles remises en ordre") : QStringLiteral(" grille remise en ordre")) +
      QStringLiteral(" sur") + TexteSigné(grilles) + QStringLiteral(" grilles disponibles.") + fl + fl +
      Règle(u'-');

  // These branches use faites, not the sum of the two other counters, which would count a "D" grid
  // twice.
  if (faites == 0)
    travail.publieBilan(QStringLiteral("Aucune grille n'a été faite."));
  else if (faites == 1)
    travail.publieBilan(QStringLiteral("Une seule grille sur ") + QString::number(grilles) +
                        QStringLiteral(" a été faite."));
  else
    travail.publieBilan(QString::number(faites) + QStringLiteral(" grilles sur ") + QString::number(grilles) +
                        QStringLiteral(" ont été faites."));
  travail.BlocEx = bloc;
  return bloc;
}

// The section is not read, no exercise is opened and no summary is published: travail supplies
// only the line end.
QString BilanDoriruzi::Bilan(const Section&, TravailRésultats& travail) const {
  const QString& fl = travail.FinLigne;
  return fl + fl + QStringLiteral("  ZARURORA    -  ") + fl + fl +
         QStringLiteral("     Les résultats de <Vezuvevo> sont trop longs pour être affichés ici.") + fl + fl +
         QStringLiteral("     Vous les trouverez dans le logiciel <Vezuvevo>, dans la zone") + fl + fl +
         QStringLiteral("     qui vous est réservée.") + fl + Règle();
}

} // namespace vantelo::resultats
