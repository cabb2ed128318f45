/*
 * Turns the single value held in an item into a sentence for five programs. Each Bilan follows the
 * same path: nouvelExercice opens the entry under a title, bloc frames the lines, publieBilan
 * records the short summary, and the framed text is returned. The value is either copied as
 * stored, read as a level character by niveau, or counted by items::daribolt::nombre.
 */
#include "results/decoders/valeurunique.h"

#include "results/decoders/outils_a.h"

#include "items/daribolt.h"

#include <QStringList>

namespace vantelo::resultats {
namespace {

// Two empty lines, the decoder's lines, the rule.
QString bloc(const TravailRésultats& travail, const QStringList& lignes) {
  return outilsA::Bloc(QStringList{QString(), QString()} + lignes, travail);
}

// The level reached, a level character ("A" is 1).
int niveau(const QString& donnée) { return ValeurCaractère(donnée, 1, 64); }

} // namespace

QString BilanDezude::Bilan(const Section& section, TravailRésultats& travail) const {
  travail.nouvelExercice(TitreEx(QStringLiteral("DEZUDE")));
  // The item goes into the sentence as stored, with no conversion to a number, so an empty item
  // leaves nothing between "No " and the full stop.
  const QString phrase = QStringLiteral("Le prochain jeu à faire sera le jeu No ") + section.donnée + u'.';
  const QString texte = bloc(travail, {QStringLiteral("  DEZUDE   -   ") + phrase});
  travail.publieBilan(phrase);
  return texte;
}

QString BilanDeduvud::Bilan(const Section& section, TravailRésultats& travail) const {
  travail.nouvelExercice(TitreEx(QStringLiteral("DEDUVUD")));
  const QString phrase =
      QStringLiteral("Le niveau ") + TexteSigné(niveau(section.donnée)) + QStringLiteral(" a été atteint.");
  const QString texte = bloc(travail, {QStringLiteral(" DEDUVUD ( Calcul Mental ) :"), kTab + phrase, QString()});
  travail.publieBilan(phrase);
  return texte;
}

QString BilanTernab::Bilan(const Section& section, TravailRésultats& travail) const {
  travail.nouvelExercice(TitreEx(QStringLiteral("TERNAB")));
  // The blanks around the number come from the two literals, as QString::number adds none: an item
  // "C" gives level 3 and "Le niveau 3 a été atteint."
  const QString phrase =
      QStringLiteral("Le niveau ") + QString::number(niveau(section.donnée)) + QStringLiteral(" a été atteint.");
  const QString texte = bloc(travail, {QStringLiteral(" TERNAB :"), kTab + phrase, QString()});
  travail.publieBilan(phrase);
  return texte;
}

QString BilanRastelin::Bilan(const Section& section, TravailRésultats& travail) const {
  travail.nouvelExercice(TitreEx(QStringLiteral("RASTELIN")));
  // The stored text is copied as it is; "sur 10" is fixed wording and the value is not compared
  // with it.
  const QString phrase =
      QStringLiteral("Le niveau maximum atteint est le niveau ") + section.donnée + QStringLiteral(" sur 10.");
  const QString texte =
      bloc(travail, {QStringLiteral("    RASTELIN  : "), QString(), QStringLiteral("     ") + phrase});
  travail.publieBilan(phrase);
  return texte;
}

QString BilanDaribolt::Bilan(const Section& section, TravailRésultats& travail) const {
  travail.nouvelExercice(TitreEx(QStringLiteral("DARIBOLT")));
  const int faits = items::daribolt::nombre(section.donnée);
  QStringList lignes{QStringLiteral("  Daribolt    -  "), QString(),
                     QStringLiteral("     Les résultats de <Daribolt> sont trop longs pour être affichés ici."),
                     QString(),
                     QStringLiteral("     Vous les trouverez dans le logiciel <Daribolt>, dans la zone"), QString(),
                     QStringLiteral("     qui vous est réservée.")};
  const QString compte = QStringLiteral("Nombre d'exercices faits : ") + TexteSigné(faits);
  // An item of one character or none leaves the count line out of the block. The summary does not
  // depend on this test but on faits alone, so it is published in both cases.
  if (section.donnée.size() > 1)
    lignes << QString() << kTab + compte;
  const QString texte = bloc(travail, lignes);
  // A count of zero gets its own sentence in the summary, while the block, when it has a count
  // line, still shows the figure.
  travail.publieBilan(faits == 0 ? QStringLiteral("Aucun exercice fait.") : compte);
  return texte;
}

} // namespace vantelo::resultats
