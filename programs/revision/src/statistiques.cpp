/*
 * Builds the text table of one exercise type from the class's error counts and clears those counts
 * on request. Both work on the shared state returned by état(), where ElvStat and FautesStat run
 * in parallel: the same type and slot give a name and its count.
 */
#include "statistiques.h"

#include "etat.h"
#include "fautes.h"

#include "platform/files.h"
#include "platform/messagebox.h"

namespace revision {
namespace {

const QString kCRLF = QStringLiteral("\r\n");

} // namespace

QString TableDesErreurs(int type, const QString& date) {
  const Etat& e = état();
  QString texte = date + QString(11, QLatin1Char(' ')) + QString::fromUtf8(kNomsTypes[type]) + kCRLF + kCRLF +
                  kCRLF + QString::fromUtf8("  Nombre d'erreurs faites par les élèves :") + kCRLF + kCRLF;
  for (int s = 0; s < kPlacesParType; ++s) {
    const QString& nom = e.ElvStat[type][s];
    // The first free slot ends the table, so used slots must stand together at the front.
    if (nom == QString::fromUtf8(kPersonne))
      break;
    // "Anna" becomes "Anna" followed by 26 dashes, so the counts line up.
    texte += QStringLiteral("  ") + nom.left(30).leftJustified(30, QLatin1Char('-')) +
             platform::numberText(e.FautesStat[type][s]) + kCRLF;
  }
  return texte;
}

bool RemetÀZéroStatistiques() {
  Etat& e = état();
  if (platform::MsgBox(QStringLiteral("Voulez-vous vraiment remettre à zéro les statistiques de la classe < ") +
                           e.ClasseEnCours +
                           QStringLiteral(" > ?\n\nSi vous cliquez sur < O U I >, ces statistiques seront perdues."),
                       platform::vbYesNo | platform::vbExclamation, QStringLiteral("ATTENTION")) != platform::vbYes)
    return false;
  // Names and counts are cleared together, before SauveFautes; a failed write does not bring them
  // back, and the result is still true.
  for (auto& noms : e.ElvStat)
    noms.fill(QString::fromUtf8(kPersonne));
  for (auto& fautes : e.FautesStat)
    fautes.fill(0);
  try {
    SauveFautes();
    platform::MsgBox(QStringLiteral("Statistiques remises à zéro"));
  } catch (const platform::FileError&) {
    platform::MsgBox(QString::fromUtf8("Le fichier des statistiques de la classe n'a pas pu être réécrit : "
                                       "d'autres ordinateurs les verront encore."),
                     platform::vbExclamation, QStringLiteral("ERREUR"));
  }
  return true;
}

} // namespace revision
