/*
 * Holds the fixed information texts as lists of lines and turns the one asked for into a single
 * string. texteInfos picks the list by topic number and joint decodes and joins its lines. The
 * Infos page is given a function, not a finished text, so SujetInfo is read from the module
 * whenever that function is called.
 */
#include "infos.h"

#include "module.h"

#include "common/finresultats.h"
#include "common/scaling.h"
#include "platform/appearance.h"

#include <QStringList>
#include <vector>

namespace daribolt {
namespace {

using Lignes = std::vector<const char*>;

// Each line is followed by a line break; "" is an empty line.
Lignes numération() {
  // Built by code because most of its lines need an empty line after them, which the loop adds.
  // Item 2 is written as two adjacent literals that the language joins into one line; a comma
  // between them would split it into two paragraphs.
  Lignes l{"  LA  NUMERATION :", ""};
  for (const char* ligne :
       {" Les différents exercices proposés sont :",
        "     1- Classement par ordre croissant ou décroissant. Cet ordre est tiré au sort par le logiciel.",
        "     2- Addition et/ou soustraction d'une unité, d'une dizaine, d'une centaine, d'un dixième, d'un centième "
        "etc...",
        "     3- Trouver un nombre dans un encadrement donné.", "     4- Ecrire en chiffres des nombres écrits en lettres.",
        "        En cas d'erreur, un gabarit est fourni donnant la place des chiffres.",
        "     5- Multiplication et/ou division par 10, 100 ou 1000.",
        "     6- Jeu : découvrir un nombre tiré au sort par l'ordinateur sachant qu'il est dans un encadrement donné.",
        "     7- Conversion et opération. Ex : 1,50 m + 85 cm", "     8- Unités de temps : conversions seules.",
        "     9- Unités de temps : opérations. Ex : 5 mn 20 s + 1 mn 50 s"}) {
    l.push_back(ligne);
    // Spaces the items out: the text shows "3-", an empty line, then "4-", without the list having
    // to spell out each gap.
    l.push_back("");
  }
  // These lines go in without the automatic gap, since they carry their own: three empty lines
  // separate item 10 from the closing sentence.
  for (const char* ligne : {"    10- Ecriture de nombres en lettres avec des exercices préparatoires.", "", "", "",
                            "     La plupart des erreurs sont expliquées de façon détaillée."})
    l.push_back(ligne);
  return l;
}

// The leading spaces and the rows of "=" are the page's whole layout, and joint keeps them as they
// stand. The lists hold pointers to string literals, which last for the whole run, so nothing has
// to be freed.
const Lignes kConversions{
    "  LES  CONVERSIONS :", "", " Les différentes unités : ", "==================",
    "     longueur,  masse, capacité, aire, volume, temps.", "", " Les niveaux :", "===========",
    "    Bien que les conversions soient plutôt réservées aux CM et à la sixième, on peut envisager de les étudier",
    "    dès le CE2 avec des élèves précoces. Mais le logiciel fait en sorte de ne jamais les faire travailler",
    "    sur des nombres décimaux. Exemples:", "        - on demandera de convertir 4 m en cm,",
    "        - mais jamais 34 mm en cm.", "", " Les aides :", "=========", "    En cas d'erreur, voici ce qui est prévu:",
    "       - 1ère erreur : le tableau correspondant est présenté à vide.",
    "       - 2ème erreur : la bonne réponse est fournie, mais après une explication détaillée qui reprend ",
    "         une à une toutes les étapes de la conversion."};

const Lignes kNiveaux{"  LES  NIVEAUX :", "",
                      "  L'élève peut choisir de travailler sur des entiers ou sur des décimaux.", "",
                      "  Le nombre de chiffres des entiers est aussi au choix.", "",
                      "  La gamme des niveaux est telle qu'on peut travailler avec ce logiciel du CE2 à la Sixième."};

// The three empty strings at the end count: with the final break that texteInfos asks for here,
// the text ends in four line breaks after its last sentence.
const Lignes kLesRésultats{"  LES  RESULTATS :", "", " - L'élève a la possibilité de travailler autant qu'il le veut.",
                        "       Mais s'il fait trop d'erreurs, il lui sera conseillé de faire un exercice plus facile.",
                        "       Il peut s'arrêter à tout moment.", "", " - Bien sûr, son score est affiché.", "",
                        " - Les résultats détaillés sont enregistrés.", "", "", ""};

const Lignes kOpérations{"  LES  CONVERSIONS SUIVIES D'UNE OPERATION :", "", " Les différentes unités : ",
                         "==================", "     longueur,  masse, capacité, temps.", "", " Exemples :", "===========",
                         "    > 1,50 m + 80 cm", "    > 0,7 km - 500 m", "    > 4 t + 800 kg", "    > 1,3 g - 50 cg",
                         "    > 2 m3 + 1 500 l", "", "    > 4 h 20 mn - 1 h 30 mn 10 s", "",
                         " Les niveaux de difficulté :", "==========================", "    Il y en a 4 :",
                         "       - le 1er est prévu pour l'initiation.",
                         "       - les niveaux 2 et 3 sont les objectifs à atteindre.",
                         "       - le niveau 4 est difficile car tout est fait de tête."};

// The lines joined by CR LF, and a final one when the topic ends with one.
QString joint(const Lignes& lignes, bool finale) {
  // The literals contain accented letters, so they are decoded as UTF-8; another decoding would
  // garble them.
  QStringList l;
  for (const char* ligne : lignes)
    l << QString::fromUtf8(ligne);
  // join puts breaks only between lines, so the last one needs its own: "a" and "b" give "a", CR
  // LF, "b", and a further CR LF only when `finale` is true.
  return l.join(QStringLiteral("\r\n")) + (finale ? QStringLiteral("\r\n") : QString());
}

} // namespace

// Topic 5 has no case and gives an empty string, like 0 or 7. A new topic needs a list above and a
// case here, with the choice of a final line break.
QString texteInfos(int16_t sujet) {
  switch (sujet) {
  case 1: return joint(numération(), true);
  case 2: return joint(kConversions, true);
  case 3: return joint(kNiveaux, false);
  case 4: return joint(kLesRésultats, true);
  case 6: return joint(kOpérations, false);
  default: return {};
  }
}

// Larger than the design's 6 points, which a pupil cannot read on a small screen.
Infos::Infos()
    : common::PageInfos([] { return texteInfos(module().SujetInfo); },
                        {.titre = QStringLiteral("Daribolt - Informations"),
                         .taille = 8.25,
                         .gaucheRetour = 120,
                         .fondTitre = false,
                         .bordTexte = false,
                         .échelle = {}}) {}

} // namespace daribolt
