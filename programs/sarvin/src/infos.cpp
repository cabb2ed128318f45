/*
 * Builds the help texts of the information page, numbered 1 to 5, from lists of fixed lines.
 * texteInfos picks the lists and avecFins joins them; for text 1 the names and codes of the
 * modules come from the settings. Infos hands this to the common page as a function, so the text
 * follows the NoInfo and the settings in force when that function runs. Counts written in the
 * sentences, such as 80 problems, are plain text and do not follow NbModules.
 */
#include "infos.h"

#include "module.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "platform/appearance.h"

#include <QStringList>
#include <vector>

namespace sarvin {
namespace {

constexpr common::SheetCell kRetour{15, 30, 1860, 990};

// Each line ends with CR LF but where the text ends without one.
using Lignes = std::vector<const char*>;

// One entry is one line, and an empty entry is a blank line. A comma dropped between two entries
// would still compile, joining them into one line.
const Lignes kEnoncésDébut{"  LES  ENONCES :", "", "  Ce logiciel propose 80 énoncés groupés en modules de 8.", "",
                           "  Liste des modules :", ""};
// Comes after the module list; its last empty entry leaves a blank line before kEnoncésNouveau,
// which ends the text.
const Lignes kEnoncésFin{"", "  Exemple de module: ADDI1, ADDI2, ADDI3, ADDI4, ADDI5, ADDI6, ADDI7, ADDI8.", "",
                         "  Quand l'élève a réussi ADDI8, il passe automatiquement à SOUS1.", ""};
const char kEnoncésNouveau[] =
    "  NOUVEAU : 40 nouveaux énoncés sont utilisables : ils doublent les 40 premiers problèmes.";

// The numbers shown here are not the values in the settings. As JugeProblème reads them, MODE 1 is
// ModeTravail 0, MODE 2 is 1 and MODE 3 is any value from 2 upwards, while MODE 4 is ChoixParElève
// at 1, whatever ModeTravail holds.
const Lignes kModes{
    "  LES  3  MODES  DE  TRAVAIL :", "", " MODE 1 ( AUTOMATIQUE) :",
    "   Le logiciel gère lui-même le travail de l'élève dont il enregistre les résultats.",
    "           - soit il lui fait refaire l'exercice mal compris,",
    "           - soit il lui propose l'exercice suivant.",
    "   Chaque élève peut donc travailler à son rythme sans intervention de l'enseignant.", "",
    " MODE 2 ( MODULE PAR MODULE) :",
    "   L'enseignant choisit un module et tous les élèves travaillent sur ce module.",
    "   Lorsqu'un élève a fini le module, il ne peut plus travailler, tant que l'enseignant n'a pas choisi",
    "   un autre module ou rebranché le MODE AUTOMATIQUE.", "",
    "   Remarque : les résultats du MODE 2 n'effacent pas ceux du MODE 1 qui peut donc être repris",
    "   à tout moment.", "", " MODE 3 ( UN SEUL PROBLEME) :",
    "   L'enseignant choisit un problème parmi les 80 proposés. Cet énoncé sera proposé aux élèves tant",
    "   que ce choix n'aura pas été modifié. Les résultats ne seront pas enregistrés car ce mode sera",
    "   surtout utilisé pour aider un enfant en difficulté et l'assister personnellement.", "",
    " MODE 4 ( L'ELEVE CHOISIT SON PROBLEME) :",
    "   Ce mode de travail est proposé à l'élève tant que l'enseignant(e) n'a pas décidé d'en changer."};
const char kModesFin[] = "   Les résultats sont enregistrés, consultables mais non effaçables.";

// The rule on conversions matches Examine, which refuses a line with any sign for such a
// calculation and expects the converted number alone.
const Lignes kTravail{
    "  TRAVAIL  DES  ELEVES :", "", "  Le travail de l'élève se décompose en 3 parties :", "",
    "    1 - trouver les données de son énoncé,", "    2 - trouver les étapes de son raisonnement,",
    "    3 - poser les opérations correspondant à chaque étape.",
    "        Il ne fera pas lui-même les calculs, c'est l'ordinateur qui s'en chargera.", "",
    "        Exemple : l'élève écrit : 316 - 188 et l'ordinateur écrit : 128", "",
    "        Cas particulier des conversions. Exemple : 1,5 m à convertir en cm. C'est l'élève qui écrira 150.", "",
    "  Au cours de chacune des 3 parties, l'élève peut :", "        - abandonner l'exercice en cours,",
    "        - avoir l'explication de certains mots,",
    "        - avoir une aide pour mieux comprendre le problème.", "        Cette aide peut être :",
    "                  - un schéma,", "                  - un problème semblable avec des données différentes,",
    "                  - un conseil,", "                  - un tableau de conversion."};

// These forms must agree with what Examine accepts. The three allowed ones each have a group that
// opens or ends the line, while "ax2 + bx2" is refused because its signs are mixed without
// parentheses. The two columns are lined up with blanks, so changing a form means adjusting the
// blanks after it.
const Lignes kOpérations{
    "  ECRITURES  DES  OPERATIONS :", "", "   - Cas général :", "",
    "     En général, les opérations à utiliser sont les suivantes :", "",
    "     a+b               a+b+c           a+b+c+d           a+b+c+d+e        a+b+c+d+e+f", "",
    "     a-b               a*b ou axb      a/b ou a:b ", "", "   - Les parenthèses:", "",
    "     Pour les calculs de périmètres, les parenthèses sont utilisables dans les limites suivantes :",
    "          Ecritures autorisées :                Ecriture non autorisée",
    "                 (a+b)x2                                        ax2 + bx2", "                  2x(a+b)",
    "                 (ax2) + (bx2)"};

const Lignes kImpression{
    "  IMPRESSION  DES  ENONCES :", "",
    "     Vous pouvez créer des documents papiers avec des énoncés contenus dans le logiciel.", "",
    "     Ce document s'affiche à l'écran avant l'impression et vous pouvez donc le modifier à votre guise.", ""};

// Each line gets its CR LF, the last one included. A text that must end without one therefore has
// its final line in a separate constant, added after this call.
QString avecFins(const Lignes& lignes) {
  QString texte;
  for (const char* l : lignes)
    texte += QString::fromUtf8(l) + QStringLiteral("\r\n");
  return texte;
}

} // namespace

QString texteInfos(int16_t noInfo, const Réglages& r) {
  switch (noInfo) {
  case 1: {
    QString texte = avecFins(kEnoncésDébut);
    // Modules are numbered from 1. The lower of the two counts is used, so a larger NbModules in
    // the settings cannot lead past kNbModules.
    for (int i = 1; i <= std::min<int>(r.NbModules, kNbModules); ++i) {
      const QString& nom = r.NomModule[std::size_t(i)];
      // A second tab after a short name keeps the codes in one column: a name of 9 characters gets
      // two tabs, one of 10 gets a single tab.
      texte += u'\t' + nom + (nom.size() < 10 ? QStringLiteral("\t\t") : QStringLiteral("\t")) +
               r.CodeModule[std::size_t(i)] + QStringLiteral("\r\n");
    }
    return texte + avecFins(kEnoncésFin) + QString::fromUtf8(kEnoncésNouveau);
  }
  case 2: return avecFins(kModes) + QString::fromUtf8(kModesFin);
  case 3: return avecFins(kTravail);
  case 4: return avecFins(kOpérations);
  case 5: return avecFins(kImpression);
  // An unknown number gives an empty text, not an error.
  default: return {};
  }
}

// The named values must stay in the order in which their type declares its fields, or the code
// will not compile.
Infos::Infos()
    : common::PageInfos([] { return texteInfos(module().NoInfo, module().réglages); },
                        {.titre = QStringLiteral("SARVIN - Informations"),
                         .taille = 6.75,
                         .retour = kRetour,
                         .gaucheRetour = 120,
                         .fondTitre = false,
                         .bordTexte = false,
                         .échelle = {}}) {}

} // namespace sarvin
