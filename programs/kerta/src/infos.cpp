/*
 * Shows one information text in a locked text box over a painted background. The texts sit in a
 * constant table of topics, and texteInfos turns one topic into a single string. The caller puts
 * the topic number in the module's SujetInfos and then shows the form, whose activation reads that
 * number and fills the box. Clicking the return picture unloads the form.
 */
#include "infos.h"

#include "module.h"

#include "common/titlescreen.h"
#include "common/finresultats.h"
#include "common/scaling.h"
#include "platform/appearance.h"

#include <array>
#include <vector>

namespace kerta {
namespace {

// "\t" starts a line with a tab; "" is an empty line.
const std::array<std::vector<const char*>, 6> kSujets{{
    {"  CONTENU DU LOGICIEL :", "", "     > KERTA est un exercice de lecture qui contient :", "",
     "         - 8 exercices différents,", "",
     "         - environ 700 phrases regroupées en une vingtaine de thèmes,", "",
     "         - un utilitaire pour créer vos propres séries de phrases."},
    {"  EXERCICES PROPOSES :", "",
     "  KERTA a pour ambition de faire lire l'élève en développant chez lui des qualités de :", "",
     "       > déduction", "\t< DECODAGE >", "", "       > d'imagination", "\t< FINIR  UNE  PHRASE >", "",
     "       > de mémoire", "\t< RECONSTITUTION >", "\t< MOTS  EFFACES >", "", "       > de compréhension",
     "\t < QUESTIONS  DE  SENS >", "\t< MOTS  MELANGES >", "\t< PHRASES  MELANGEES >", "",
     "       > de rapidité de lecture", "\t< FLASH >", "",
     "    Remarque : chaque exercice a son propre mode d'emploi et c'est un exercice de lecture de plus!", "",
     "  NOUVEAU : 2 modules de travail sur des petites histoires, Reconstruction et Zovurazer.",
     "\tCes 2 modules sont totalement indépendants des autres exercices."},
    {"  NIVEAUX DE DIFFICULTE :", "", "   > Il y en a 9, gérés par l'ordinateur.", "",
     "   > Tout élève nouvellement inscrit devra dire s'il se considère comme un lecteur débutant, un lecteur",
     "     moyen ou un bon lecteur. Ce choix déterminera le premier niveau de difficulté où il travaillera.", "",
     "   > Le niveau de difficulté prend en compte selon l'exercice :",
     "               - le temps d'affichage plus ou moins long,",
     "               - le nombre et la longueur des mots à afficher ou à étudier,",
     "               - le nombre de réponses proposées dans les QCM.    "},
    {"  LES DIFFERENTES SERIES DE PHRASES :", "", "      KERTA vous fournit 3 sortes de séries de phrases :", "",
     "  des phrases indépendantes :", "         Elles sont regroupées par thèmes : ANIMAUX, EAU, SPORT, etc...",
     "         L'élève choisit un thème, et l'ordinateur tire les phrases au sort.",
     "         Tous les exercices sauf < QUESTIONS DE SENS > sont applicables à ces séries.", "",
     "  des petites histoires :",
     "         Comme ces textes racontent une petite histoire, l'ordinateur ne peut pas tirer les phrases au sort.",
     "         Il les présente dans l'ordre de l'histoire.", "         5 exercices sur 8 leur sont applicables :",
     "         < RECONSTITUTION >,< FINIR UNE PHRASE >, < DECODAGE >,< MOTS EFFACES >,< FLASH >.", "",
     "  des phrases pour < QUESTIONS DE SENS > :", "         Ces phrases sont utilisées par un seul et unique exercice.",
     "         Il peut exister plusieurs questions pour la même phrase, mais une seule est posée à l'élève.",
     "         Les autres questions peuvent être posées lors d'un travail ultérieur."},
    {"  CREATION DE SERIES DE PHRASES :", "", "         Cette partie du logiciel est protégée par votre code d'accès.", "",
     "         Elle vous permet d'entrer vos propres séries de phrases.",
     "         Vous serez guidé tout au long de cet utilitaire pour vous en servir sans problème.", "",
     "         Vous pourrez bien sûr :", "             - corriger à tout moment,", "             - compléter une série,",
     "             - imprimer ce que vous aurez entré."},
    {"  ORGANISATION DES FICHIERS :", "", "         Les fichiers contenant les phrases sont de la forme <NOM.krt>.",
     "         Leurs noms sont stockés dans <catalog.krt>.", "",
     "         Vous pouvez intervenir sur ce fichier dont voici le détail :", "",
     "             - le 1er nombre est le nombre de fichiers.", "",
     "             - ensuite les informations sur 1 fichier tiennent sur 3 lignes :",
     "                 1- nom abrégé du fichier (8 lettres max)", "                 2- nom complet du fichier",
     "                 3- type de fichier :", "                         > 0 pour les phrases en vrac",
     "                         > 1 pour les petites histoires", "                         > 3 pour les questions de sens"},
}};


} // namespace

// Topics count from 1 and the table from 0: topic 1 gives kSujets[0], the contents of the program,
// and topic 6 gives kSujets[5], the organisation of the files. Topics 0 and 7 give an empty
// string.
QString texteInfos(int16_t sujet) {
  // The range is tested before the index is computed: topic 0 would otherwise become -1 and, cast
  // to size_t, an index far past the table.
  if (sujet < 1 || sujet > int16_t(kSujets.size()))
    return {};
  QStringList lignes;
  // The table holds narrow literals with accented letters, so each line is decoded as UTF-8 before
  // it joins the list.
  for (const char* ligne : kSujets[std::size_t(sujet - 1)])
    lignes << QString::fromUtf8(ligne);
  // The separator goes between lines and not after the last, so three lines give two line breaks.
  return lignes.join(QStringLiteral("\r\n"));
}

Infos::Infos() : platform::Form(QStringLiteral("Infos")) {
  setCaption(QStringLiteral("KERTA - Informations"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::vbCyan);
  txtInfos.Move(0, 0, 9615, 5775);
  txtInfos.setMultiLine(true);
  // Locked refuses typing but still lets the text be selected, so the constant text cannot be
  // altered on screen.
  txtInfos.setLocked(true);
  txtInfos.setBackColor(platform::vbWhite);
  txtInfos.setForeColor(platform::vbBlue);
  platform::setFont(txtInfos, QStringLiteral("Arial"), 8.25, true);
  picRetour.Move(240, 6000, common::kCellRetour.width, common::kCellRetour.height);
  // The window has neither border nor control box, so this picture is the visible way out.
  // Unloading ends the modal show begun by the caller.
  common::relieRetour(picRetour, [this] { Unload(); });
}

void Infos::Form_Activate() {
  // A form can be activated more than once while it is open. The flag goes up at the first
  // activation and keeps AdapteEcran from being applied again to controls already adapted, while
  // the text below is set each time.
  if (!misÀLÉchelle_) {
    misÀLÉchelle_ = true;
    common::AdapteEcran(*this, 1);
  }
  Cls();
  // The topic is read here and not in the constructor, so SujetInfos has to be set before the form
  // is shown, as the start form's menu handler does.
  txtInfos.setText(texteInfos(module().SujetInfos));
}

void Infos::Form_Paint() { common::paintTitleBackground(*this); }

// The event comes when the pointer is over the form itself, hence off the picture, which then
// loses its border.
void Infos::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

} // namespace kerta
