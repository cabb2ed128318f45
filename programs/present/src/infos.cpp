/*
 * Shows one information page, chosen by the number in module().SujetInfos. Subject 1 is a list of
 * verbs read from the program's data, with their count as a title; subjects 2 to 6 are fixed texts
 * taken from a table. The constructor prepares the controls for both kinds and hides them, and
 * Form_Activate shows the ones the subject needs. The number must therefore be set before the form
 * is activated.
 */
#include "infos.h"

#include "donnees.h"
#include "module.h"

#include "common/finresultats.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace present {
namespace {

using platform::u;
using namespace platform::colours;

// The position gives the subject: entry 0 is subject 2, so the order must not change, and a new
// entry also needs a wider range in TexteSujet. Neighbouring literals are joined into one text and
// only the comma ends an entry; a comma left out would merge two subjects and shift those after
// them.
const char* const kTextes[] = {
    // 2: the choice of verbs
    "\n\n CHOIX  DES  VERBES  :\n\n"
    "> Cet exercice ne prétend pas étudier TOUS les verbes de la langue française. Seuls les plus fréquents "
    "seront proposés aux enfants.\n\n"
    "> Les verbes sont regroupés en séries  selon les critères traditionnels : groupes, terminaisons, "
    "difficultés.\n\n"
    "CAS PARTICULIER DU PASSE SIMPLE  :\n\n"
    "> Le passé simple étant plutôt un temps de l'écrit utilisé surtout aux troisièmes personnes du singulier "
    "et du pluriel, seules ces deux personnes sont proposées aux élèves.\n\n"
    "< Dozozor > fait partie des logiciels qui peuvent être appelés par le concours organisé par l'enseignant.\r\n",
    // 3: the organisation of the work
    "\n\n ORGANISATION  DU  TRAVAIL :\n\n"
    "> Au présent, le premier travail proposé est un < TEST DE DEPART > qui a pour but de repérer les lacunes "
    "de chaque élève et de le diriger vers les exercices qui y correspondent.\n\n"
    " > Viennent ensuite les exercices d'étude des difficultés de conjugaison. L'accent est mis sur les accords "
    "avec des sujets difficiles (on, je les, ils le, toi et moi), proposés avec modération.\n\n"
    "> Des révisions regroupant les difficultés de plusieurs exercices seront proposées, ainsi que des tests "
    "de fin de travail.\n\n\n"
    "> LES  AIDES :\n L'élève a 2 aides à sa disposition :\n"
    "            - la conjugaison des 6 personnes du verbe\n"
    "            - une règle concernant la difficulté étudiée.\n",
    // 4: the handling of errors
    "\n\n TRAITEMENT  DES  ERREURS  DE  L'ELEVE :\n\n"
    "> L'originalité de ce logiciel tient dans son mode de traitement des erreurs de l'élève : chaque erreur "
    "reçoit une réponse adaptée.\n\n"
    "> La réponse de l'élève est testée lettre par lettre, et chaque erreur  est signalée par un message "
    "spécifique. Par exemple, l'élève doit  compléter : Le chien aboi...\n"
    "      S'il tape un s, il voit < Jamais de s à la 3ème p.du sing.>\n"
    "      S'il tape un t, il voit < C'est un verbe du 1er groupe >\n"
    "      S'il tape un w, il voit < N'écris pas n'importe quoi >.\n\n\n"
    " > Jamais une graphie fausse n'apparaît, car ne s'affichent que les lettres justes : l'élève ne voit "
    "jamais un mot mal écrit.",
    // 5: the pupils' results
    "\n\n RESULTATS  DES  ELEVES :\n\n"
    "  Le nombre d'élèves pouvant travailler sur VAZIRUV est quasi illimité.\n\n"
    " Une remise à zéro est prévue pour recommencer une nouvelle année.\n\n"
    "> Les résultats des exercices sont, selon le cas, de la forme :\n"
    "           - Pas fait\n"
    "           - Test fait\n"
    "           - A faire absolument (dans le cas de la détection d'une difficulté)\n"
    "           - 15/20 qui veut dire : 15 réponses justes sur 20\n\n"
    "> Remarque : quand une réponse nécessite l'écriture de plusieurs lettres, par exemple < nous "
    "applaud..... >, elle n'est comptée juste que si toutes les lettres ont été trouvées du premier coup, "
    "sans aide.",
    // 6: printing worksheets
    "\n\n IMPRESSION  DE  FICHES  DE  TRAVAIL :\n\n"
    "> Vous pouvez imprimer les exercices. Vous aurez ainsi un matériel tout prêt pour des révisions, des "
    "contrôles ou un travail collectif en classe.\n\n"
    " > Une option vous permet d'afficher ou non la règle selon la nature du  travail prévu :\n"
    "     - étude collective : règle présente\n"
    "     - test             : règle absente\n\n\n\n\n",
};

} // namespace

// Subject 4 reads entry 2, the text on errors. The range test keeps the index inside the table; a
// number outside 2 to 6 gives an empty text, which Form_Activate takes as nothing to show.
QString TexteSujet(int sujet) { return sujet >= 2 && sujet <= 6 ? u(kTextes[sujet - 2]) : QString(); }

Infos::Infos() : platform::Form(QStringLiteral("Infos")) {
  setCaption(QStringLiteral("VAZIRUV - Informations"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);

  lblTitre.Move(0, 0, 9615, 375);
  lblTitre.setBackColor(vbYellow);
  lblTitre.setAlignment(platform::vbCenter);
  platform::setFont(lblTitre, QStringLiteral("Arial"), 12, true);
  lblTitre.setVisible(false);
  lstVerbes.Move(0, 360, 9615, 5100);
  lstVerbes.setColumns(9);
  platform::setFont(lstVerbes, QStringLiteral("Arial"), 8.25);
  lstVerbes.setVisible(false);
  // This label covers much of the same area as lstVerbes, from 480 down against 360 down, so both
  // start hidden and a subject shows one of them.
  lblInfos.Move(0, 480, 9615, 5295);
  lblInfos.setForeColor(vbWhite);
  lblInfos.setBackColor(vbCyan);
  lblInfos.setWordWrap(true);
  platform::setFont(lblInfos, QStringLiteral("Arial"), 9.75, true);
  lblInfos.setVisible(false);

  picRetour.Move(240, 5760);
  picRetour.setBorderStyle(0);
  picRetour.setBackColor(vbCyan);
  common::relieRetour(picRetour, [this] { Unload(); });
}

void Infos::Form_Activate() {
  common::AdapteEcran(*this, 1);
  // Read at activation and not in the constructor, so the form can be built before the subject is
  // chosen.
  const int sujet = module().SujetInfos;
  if (sujet == 1) {
    QStringList verbes;
    // When the data cannot be read, the message is shown and `verbes` stays empty: the page still
    // opens, with an empty list and a count of 0.
    try {
      verbes = VerbesÉtudiés();
    } catch (const DonnéesIllisibles& e) {
      platform::MsgBox(e.message(), platform::vbExclamation);
    }
    // The form can be activated more than once; without this the verbs would be added again below
    // the first ones.
    lstVerbes.Clear();
    for (const QString& v : verbes)
      lstVerbes.AddItem(v);
    lstVerbes.setVisible(true);
    // The count comes from the list just read, so the title follows the data without a number to
    // keep up to date.
    lblTitre.setCaption(platform::numberText(double(verbes.size())) + u(" verbes étudiés"));
    lblTitre.setVisible(true);
    // Leaving here keeps lblInfos hidden, as subject 1 has no text in the table.
    return;
  }
  const QString texte = TexteSujet(sujet);
  if (!texte.isEmpty()) {
    lblInfos.setCaption(texte);
    lblInfos.setVisible(true);
  }
}

// Takes the border off the return button when the pointer moves over the form itself, back to the
// state the constructor gave it.
void Infos::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

} // namespace present
