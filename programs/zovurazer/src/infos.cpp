/*
 * Gives the information page its text. The caller puts the topic number in état().NoInfo, and the
 * page obtains the text through a function that reads this number and passes it to texteInfos.
 */
#include "infos.h"

#include "etat.h"

#include <vector>

namespace zovurazer {
namespace {

// Topic n is entry n - 1, in the order of the start form's topics; an empty string makes a blank
// line.
const std::vector<std::vector<const char*>> kTextes = {
    {"  BUTS :", "", "     > Mémoriser une histoire courte, et lire rapidement des mots.", "",
     "         - 8 exercices différents,", "", "     > Choisir le plus rapidement possible le bon mot."},
    {"  LES TEXTES :", "", "  <La zovurazer> utilise les textes de <Fimbrel>"},
    {"  LES 3 MODES DE TRAVAIL :", "",
     "   > 1- L'élève choisit le niveau, puis le texte qu'il veut faire. C'est l'option par défaut.", "",
     "   > 2- L'enseignant impose un des 4 niveaux possibles.", "", "   > 3- L'enseignant impose un texte unique."},
    {"  LES PARAMETRES :", "",
     "      Chaque texte a des paramètres qui lui sont propres et le logiciel se débrouille avec.", "",
     "      Mais vous pouvez imposer vos propres paramètres qui supplanteront ceux du texte.", "",
     "      Ces paramètres sont :", "      > la vitesse de déplacement des mots,",
     "      > la durée du jeu en secondes,",
     "      > l'effacement ou non des mots lors de la présentation du texte (difficile),",
     "      > l'affichage ou non du texte entier tout au début de l'exercice."},
};

} // namespace

QString texteInfos(int topic) {
  // Checked before the index is used; 0, the value after a reset, gives an empty text.
  if (topic < 1 || topic > static_cast<int>(kTextes.size()))
    return QString();
  QStringList lignes;
  for (const char* l : kTextes[topic - 1])
    lignes << QString::fromUtf8(l);
  return lignes.join(QStringLiteral("\r\n"));
}

// A function is passed rather than a text, so the topic is read when the function is called.
Infos::Infos() : common::PageInfos([] { return texteInfos(état().NoInfo); }, 8.25) {}

} // namespace zovurazer
