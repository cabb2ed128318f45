/*
 * Reads a table size, refuses a table with an empty name or cell, and decides whether the chosen
 * type of exercise is ready. The functions share no state; their messages are shown by the caller,
 * and an empty refusal means accepted.
 */
#include "reglestableau.h"

#include "common/textroutines.h"

#include "platform/files.h"

#include <cmath>

namespace revision {

// The bounds kMinDimensionTA and kMaxDimensionTA are not applied here: a result such as 0 or 12
// can come back.
int LitDimensionTA(const QString& texte) {
  const double v = common::valeurEnTête(texte);
  // Far outside the table's sizes: no conversion of a huge value.
  if (!(v > -100 && v < 100))
    return 0;
  // In the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
  return int(std::nearbyint(v));
}

QString RefusTableauTA(const QStringList& colonnes, const QStringList& rangées, const QStringList& cellules) {
  // QString() equals an empty string, null or not, but differs from a single blank.
  const auto vide = [](const QStringList& l) { return l.contains(QString()); };
  if (vide(colonnes))
    return QString::fromUtf8("Il faut remplir TOUS les noms de colonnes.");
  if (vide(rangées))
    return QString::fromUtf8("Il faut remplir TOUS les noms de lignes.");
  if (vide(cellules))
    return QString::fromUtf8("Il faut remplir TOUTES les cases du tableau.");
  return {};
}

// In each result the first field is the refusal and the second the lead sentence. Types 0 and 4
// are accepted without a lead, and so is type 1, which has no case of its own and ends in the
// default.
TerminéTA VérifieTerminéTA(const ChoixTA& c) {
  switch (c.type) {
  case 0:
    if (c.questions != c.réponses)
      return {QString::fromUtf8("Le nombre de questions doit être égal au nombre de réponses."), {}};
    // A table without any question would give the pupil nothing to do.
    if (c.questions == 0)
      return {QString::fromUtf8("Ecrivez au moins une question dans la fenêtre verte, puis cliquez sur la case "
                                "qui y répond."),
              {}};
    return {};
  case 2:
    // The tick wins over the count: `choisies` matters only when it is off, and 5 chosen cells
    // then give a lead ending in "5 cases.".
    if (c.toutesCases)
      return {{}, QString::fromUtf8("L'élève devra écrire le contenu de TOUTES les cases.")};
    if (c.choisies == 0)
      return {QString::fromUtf8("Aucune case n'est choisie.\n\nCliquez sur les cases dont l'élève devra réécrire "
                                "le contenu, ou cochez <Toutes les cases>."),
              {}};
    return {{},
            QString::fromUtf8("L'élève devra écrire le contenu de ") + platform::numberText(c.choisies) +
                QStringLiteral(" cases.")};
  case 3:
    if (c.exactes)
      return {{}, QString::fromUtf8("L'élève devra écrire les réponses à la lettre près.")};
    // This refuses entries left empty; a list with no entry at all passes.
    if (c.abréviations.contains(QString()))
      return {QString::fromUtf8("La liste des abréviations n'est pas entièrement remplie."), {}};
    return {{}, QString::fromUtf8("L'élève pourra écrire des réponses incomplètes.")};
  case 4:
    if (c.choisies == 0)
      return {QString::fromUtf8("Aucune case n'est choisie.\n\nCliquez sur les cases que l'élève devra trouver."), {}};
    return {};
  default: return {};
  }
}

} // namespace revision
