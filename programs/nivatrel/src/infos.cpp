/*
 * Holds the four information texts and hands the chosen one to a modal page. The menu topic
 * reaches this code through état().SujetInfos, which the page's callback reads to pick its text.
 */
#include "infos.h"

#include "etat.h"

#include "common/pageinfos.h"

#include <vector>

namespace nivatrel {
namespace {

// The order of the rows is the topic order, since texteInfos takes topic n from row n - 1. An
// empty string gives a blank line on the page.
const std::vector<std::vector<const char*>> kTextes = {
    {"  BUTS :", "", "     > Mémoriser une histoire courte, et la reconstituer.", "",
     "     > Des aides sont fournies qui donnent, au choix,", "          - la définition du mot cherché,",
     "          - le nombre de ses lettres,", "          - la première et la dernière lettre,",
     "          - les 3 mots suivants le mot cherché."},
    {"  LES TEXTES :", "", "  <Nivatrel> utilise les textes de <Fimbrel>"},
    {"  LES 3 MODES DE TRAVAIL :", "",
     "   > 1- L'élève choisit le niveau, puis le texte qu'il veut faire. C'est l'option par défaut.", "",
     "   > 2- L'enseignant impose un des 4 niveaux possibles.", "", "   > 3- L'enseignant impose un texte unique."},
    {"  LES PARAMETRES :", "",
     "      Chaque texte a des paramètres qui lui sont propres et le logiciel se débrouille avec.", "",
     "      Mais vous pouvez imposer vos propres paramètres qui supplanteront ceux du texte.", "",
     "      Ces paramètres sont nombreux :", "      > le nombre de crédits,", "      > le temps de lecture du texte,",
     "      > la valeur d'une erreur,",
     "      > l'affichage ou non du texte entier tout au début de l'exercice.",
     "      > la durée de l'attente avant l'affichage de chaque mot.", "      > etc."},
};

} // namespace

QString texteInfos(int sujet) {
  // Topics count from 1: topic 4 reads row 3, while 0 or 5 gives an empty text. The test must
  // precede the cast, which would turn a negative index into a huge one.
  if (sujet < 1 || sujet > int(kTextes.size()))
    return QString();
  QStringList lignes;
  for (const char* l : kTextes[std::size_t(sujet - 1)])
    lignes << QString::fromUtf8(l);
  return lignes.join(QStringLiteral("\r\n"));
}

void montreInfos() {
  common::PageInfos infos([] { return texteInfos(état().SujetInfos); }, 9.75);
  infos.setCaption(QStringLiteral("Nivatrel - Informations"));
  infos.ShowModal();
}

} // namespace nivatrel
