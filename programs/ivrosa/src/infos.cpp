/*
 * Supplies the text of the information pages and the settings of the window that shows them. The
 * caller puts a page number in the program state, then opens Infos; the window asks for its text
 * through a function that reads that number and passes it to TexteInfos. The pages themselves are
 * a constant table built at start-up.
 */
#include "infos.h"

#include "etat.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"

#include "platform/appearance.h"

#include <map>
#include <vector>

namespace ivrosa {
namespace {

constexpr common::SheetCell kRetour{15, 30, 1860, 990};

// The key is the page number that the start form's menu passes, not a position: after 4 comes 8,
// and a renumbered page must be changed in the menu handlers too. Each string is one line of the
// page. Two literals with no comma between them are joined by the compiler, so "...organisé par "
// followed by "l'enseignant." makes a single line; a comma lost by accident would merge two lines
// in the same way.
const std::map<int, std::vector<const char*>> kPages = {
    {1,
     {"  LES 104 OPERATIONS TOUTES PRETES...", "",
      "     ... soit 26 additions, 26 soustractions, 26 multiplications et 26 divisions parmi les plus",
      "     couramment utilisées en calcul mental.", "",
      "     Le niveau de difficulté est uniquement le temps laissé pour faire le calcul.",
      "     Au niveau 1, ce temps est généralement de 20 secondes, mais il peut descendre à 3 secondes",
      "     au niveau 10.", "",
      "     Le joueur accumule des points depuis la première fois qu'il a joué. Le joueur qui a le plus",
      "     de points détient le record.", "",
      "     Vous n'avez pas à intervenir. L'ordinateur se charge de tout. Néanmoins, vous pouvez toujours",
      "     consulter les résultats des élèves.", "", "",
      "     < Ivrosa > fait partie des logiciels qui peuvent être appelés par le concours organisé par "
      "l'enseignant.",
      ""}},
    {2,
     {"  LES OPERATIONS SUR MESURE", "",
      "     > Ivrosa vous permet de créer, enregistrer, corriger toutes sortes d'opérations à votre convenance.",
      "       Pour cette création, vous disposerez de toutes les aides nécessaires.", "",
      "     > Les opérations que vous pourrez créer sont des additions, des soustractions, des multiplications et "
      "des divisions.",
      "", "     > Vous pouvez aussi créer des suites d'opérations : par exemple compter de 2 en 2.",
      "       Ces suites d'opérations forment un exercice à part des autres opérations."}},
    {3,
     {"  LES RESULTATS", "", "     1/ des 104 opérations toutes prêtes :",
      "     ----------------------------------------------------", "",
      "         Les résultats du joueur sont enregistrés  sur le disque dur dans son fichier personnel.",
      "         Ces résultats sont lisibles et destructibles uniquement depuis la ",
      "         première page d'accueil des logiciels comme ceux des autres logiciels.", "",
      "     2/ des opérations sur mesure :", "     -------------------------------------------", "",
      "         Par contre, les résultats des opérations sur mesure sont enregistrés à part.",
      "         En effet, comme rien ne prouve que vous aurez le courage de créer la même opération sur tous",
      "         les ordinateurs, il faut donc que les résultats soient liés aux opérations enregistrées sur un "
      "ordinateur",
      "         particulier.", "", "         Ces résultats sont accessibles dans la partie protégée de Ivrosa."}},
    {4,
     {"  LE JEU-RECOMPENSE", "", "     Ivrosa vous permettra de choisir ou non un jeu/récompense pour les élèves,",
      "     jeu qui sera présenté à la fin de chaque série de 10 calculs.",
      "     Il s'agit de sortir d'un labyrinthe dont les parois sont transparentes.", "",
      "     Plus ses résultats sont bons et plus il a de jokers."}},
    {8,
     {"", "", "TABLES DE DIVISION/MULTIPLICATION", "",
      "> Les tables de division/multiplication ne sont pas aussi difficiles à apprendre",
      "       que les élèves le croient.", "",
      "> En effet, si l'on exclut les tables de 2 et de 10, très faciles à retenir,",
      "       il n'y a que 25 nombres à savoir. Ce n'est vraiment pas la mer à boire !!", "",
      " > Le logiciel fait apprendre ces 25 nombres grâce à l'observation de caractères de divisibilité",
      "       associée à des petits jeux.", "",
      " CONSEIL IMPORTANT : étaler l'étude de ces 25 nombres sur plusieurs semaines, de façon à",
      "       assurer leur mémorisation."}},
};

} // namespace

// Looks the page up with find, which adds nothing to the table. Page 5, for instance, has no
// entry, so the search reaches the end and the result is an empty text rather than an error.
QString TexteInfos(int page) {
  const auto p = kPages.find(page);
  if (p == kPages.end())
    return QString();
  // The literals are read as UTF-8, where an accented letter takes two bytes; reading them as
  // Latin-1 would show two characters for each é.
  QStringList lignes;
  for (const char* l : p->second)
    lignes << QString::fromUtf8(l);
  // The separator goes between lines and not after the last: the seven lines of page 4 get six CR
  // LF pairs.
  return lignes.join(QStringLiteral("\r\n"));
}

// The function reads PageInfos when it is called, not when it is written here, so the page number
// must be set before the window is built, as montreInfos does. The named settings have to follow
// the order in which their structure declares them, or the code will not compile.
Infos::Infos()
    : common::PageInfos([] { return TexteInfos(état().PageInfos); },
                        {.titre = platform::u("Ivrosa - Informations"),
                         .retour = kRetour,
                         .hautRetour = 6000,
                         .fondTitre = false,
                         .bordTexte = false,
                         .échelle = {}}) {}

} // namespace ivrosa
