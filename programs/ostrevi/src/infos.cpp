/*
 * Builds the text of the information pages and hands it to the common page form. The page number
 * travels through the shared state: the start form stores it, then the callback given to the base
 * class reads it.
 */
#include "infos.h"

#include "etat.h"

namespace ostrevi {

QString texteInfos(int page) {
  const QString CRLF = QStringLiteral("\r\n");
  // Two line ends leave one blank line between entries. Pages 1 to 3 also open with a single CRLF,
  // so their heading stands on the second line.
  const QString CRLF2 = CRLF + CRLF;
  switch (page) {
  case 1:
    return CRLF + QStringLiteral(" BUTS :") + CRLF2 + QStringLiteral("     > Faire découvrir le temps d'un verbe.") +
           CRLF2 + QStringLiteral("     > Bien sûr, le verbe est employé dans une phrase.") + CRLF2 +
           QStringLiteral("     > 13 niveaux de difficulté.");
  case 2:
    return CRLF + QStringLiteral(" LES 3 MODES DE TRAVAIL :") + CRLF2 +
           QStringLiteral("     > 1- L'ordinateur gère la progression de l'élève.") + CRLF2 +
           QStringLiteral("     > 2- C'est l'élève qui choisit le niveau qu'il veut faire.") + CRLF2 +
           QStringLiteral("     > 3- L'enseignant(e) impose le niveau que les élèves doivent faire.") + CRLF2;
  case 3:
    // The page names 90 % where a class without settings plays 80 %: the
    // text stays as it is written.
    return CRLF + QStringLiteral(" PARAMETRES :") + CRLF2 +
           QStringLiteral("     > Nombre de questions par exercice : 20 par défaut.") + CRLF2 +
           QStringLiteral("     > Pourcentage de réussites nécessaire pour passer au niveau supérieur : 90% par "
                          "défaut.") +
           CRLF2 + CRLF2 + QStringLiteral("     > Ces paramètres sont évidemment modifiables.") + CRLF2;
  default:
    return QString();
  }
}

// The callback reads PageInfos when it is called, so the number must be stored before the text is
// asked for.
Infos::Infos() : common::PageInfos([] { return texteInfos(état().PageInfos); }, 9.75) {}

} // namespace ostrevi
