/*
 * Decodes the stored data of two programs into a block of text for the viewer and a one-line
 * summary. Both decoders open a new exercise in the shared travail, gather their lines, publish
 * the summary and pass the lines to Bloc. The first reads levels by character position; the second
 * splits its data at "/" and throws ÉchecDécodage when fields are missing or malformed.
 */
#include "results/decoders/calculdefis.h"

#include "results/decoders/outils_a.h"

#include "items/ivrosa.h"

#include <QStringList>
#include <utility>

namespace vantelo::resultats {

using namespace outilsA;

// The data holds one character per operation, kind after kind, then the points as text. Positions
// count from 1: with 26 operations a kind, multiplication 3 is at 2 * 26 + 3 = 55. Each printed
// row takes the same operation number from all four kinds.
QString BilanIvrosa::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  constexpr int kOpérations = items::ivrosa::kNbOpérations / 4;   // of each kind, in the order +, -, ×, ÷
  constexpr int kNiveaux = items::ivrosa::kNbOpérations;
  travail.nouvelExercice(TitreEx(QStringLiteral("IVROSA")));
  QStringList lignes{QString(), QString(), QStringLiteral("  IVROSA  -  Les nombres sont les niveaux atteints."),
                     QStringLiteral("              0 --> opération non commencée."), QString(),
                     QStringLiteral("     ADDITIONS") + kTab +
                         QStringLiteral("   SOUSTRACTIONS   MULTIPLICATIONS   DIVISIONS")};
  for (int no = 1; no <= kOpérations; ++no) {
    QString ligne = QStringLiteral("No ") + TexteSigné(no) + kTab + QStringLiteral("  ");
    for (int sorte = 0; sorte < 4; ++sorte) {
      if (sorte > 0)
        ligne += QString(kTab) + kTab;
      ligne += TexteSigné(ValeurCaractère(d, sorte * kOpérations + no));
    }
    lignes << ligne;
  }
  // Whatever follows the last level is the points text; it is empty when the data stops there, and
  // the table then shows 0.
  const QString points = d.mid(kNiveaux);
  lignes << QString()
         << kTab + QStringLiteral("TOTAL DES POINTS OBTENUS : ") + (points.isEmpty() ? QStringLiteral("0") : points);

  const int étudiées = items::ivrosa::opérationsCommencées(d);
  travail.publieBilan((étudiées == 0   ? QStringLiteral("Aucune opération étudiée.")
                       : étudiées == 1 ? QStringLiteral("1 opération étudiée.")
                                       : QString::number(étudiées) + QStringLiteral(" opérations étudiées.")) +
                      QStringLiteral("  -  ") + points + QStringLiteral(" points obtenus."));
  // This block alone ends with a line end after its rule.
  return Bloc(lignes, travail) + travail.FinLigne;
}

namespace {

// A field "a$b": the text before the "$" and the text after it. A field
// without one cannot be read.
std::pair<QString, QString> coupe(const QString& champ) {
  // Only the first "$" divides the field: "3$1" gives "3" and "1".
  const qsizetype dollar = champ.indexOf(u'$');
  if (dollar < 0)
    throw ÉchecDécodage("champ de partie sans \"$\"");
  return {champ.left(dollar), champ.mid(dollar + 1)};
}

} // namespace

QString BilanSolbane::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("SOLBANE")));

  // Fields 1 and 2, then the ten games against the computer; the
  // opponents challenged follow, each field ended by "/".
  const QStringList champs = d.split(u'/');
  constexpr int kChampsFixes = 12;
  // Every field ends with "/", so twelve complete fields split into at least thirteen parts, the
  // last possibly empty.
  if (champs.size() <= kChampsFixes)
    throw ÉchecDécodage("moins de douze champs");
  qsizetype finFixes = 0;
  // Adds each field's length and its "/", which gives the index where the opponents begin; twelve
  // empty fields give 12.
  for (int c = 0; c < kChampsFixes; ++c)
    finFixes += champs[c].size() + 1;
  // The search stops at finFixes because the opponents' fields hold a "$" too and would pass for
  // games against the computer.
  const bool défié = d.left(finFixes).contains(u'$');

  int élève = 0, ordinateur = 0;
  for (int c = 2; c < kChampsFixes; ++c) {
    // An empty field adds nothing to either total, while a filled one without "$" makes coupe
    // throw.
    if (champs[c].isEmpty())
      continue;
    const auto [a, b] = coupe(champs[c]);
    élève += Entier16(ValeurTexte(a));
    ordinateur += Entier16(ValeurTexte(b));
  }
  // "Il" is the computer, and its total comes first: games "3$1" and "4$2" give the pupil 7 and
  // the computer 3, so it loses 3 to 7.
  const QString résultat = (élève > ordinateur    ? QStringLiteral("Il perd : ")
                            : élève == ordinateur ? QStringLiteral("Egalité : ")
                                                  : QStringLiteral("Il gagne : ")) +
                           TexteSigné(ordinateur) + QStringLiteral(" à ") + TexteSigné(élève);

  const QString tab2 = QString(kTab) + kTab;
  QStringList lignes{QString(), QString(), QStringLiteral(" SOLBANE :")};
  if (défié)
    lignes << tab2 + QStringLiteral("> L'ordinateur a été défié.") << tab2 + kTab + résultat;
  else
    lignes << tab2 + QStringLiteral("> L'ordinateur n'a pas été défié.");
  lignes << QString();
  // Equal lengths mean that nothing follows the twelfth "/".
  if (finFixes == d.size()) {
    lignes << tab2 + QStringLiteral("> Personne n'a été défié.");
  } else {
    lignes << tab2 + QStringLiteral("> Un défi a été lancé à :");
    // The text after the last "/" is no complete field.
    for (qsizetype c = kChampsFixes; c < champs.size() - 1; ++c)
      lignes << tab2 + kTab + coupe(champs[c]).first;
  }
  lignes << QString();

  // With no "$" both totals are 0 and résultat would announce a draw, so it is used only when
  // défié is true.
  travail.publieBilan(défié ? QStringLiteral("L'ordinateur a été défié. ") + résultat + u'.'
                            : QStringLiteral("L'ordinateur n'a pas été défié."));
  return Bloc(lignes, travail);
}

} // namespace vantelo::resultats
