// The print-out of what is imposed on pupils and the explanations of
// "Comment faire?".
#include "selexer.h"

#include "apparence.h"
#include "fichiers.h"
#include "imprimetexte.h"
#include "travailimpose.h"

#include "platform/clock.h"
#include "platform/path.h"

namespace vantelo::admin {

namespace {

// One entry of the "Comment faire?" list with what it opens: entrée is the line to click, titre
// and texte make up the text box's content. The strings are decoded as UTF-8 when used, so the
// source must keep that encoding for the accents to come out right.
struct Sujet {
  const char* entrée;
  const char* titre;
  const char* texte;     // lines joined by "\n", each becoming a text box line
};

// The position in this table is the topic number: lblCmdInfo_Click fills the list in this order
// and lstExplic_Click passes the clicked index back to Explication. Topics can be added or moved
// here without other changes in these handlers, as long as the list stays unsorted. A "%1" in a
// text is replaced by the path of the chosen class's file.
constexpr Sujet kExplications[] = {
    {"Imposer à tous les élèves d'une même classe", "IMPOSER A TOUS LES ELEVES D'UNE MEME CLASSE ",
     "Tous les élèves de la classe auront à faire les mêmes exercices.\n\n"
     "1/ Cliquez sur < A tous les élèves de la classe >.\n"
     "2/ Cochez le ou les logiciels que vous voulez imposer.\n"
     "3/ Validez avec < Sélection OK >.\n"
     "4/ Sortez avec < <<< Retour >.\n\n"
     "Vous pouvez maintenant laisser travailler les élèves : ils ne pourront utiliser que les logiciels "
     "sélectionnés."},
    {"Imposer à tous les élèves d'une classe choisie", "IMPOSER A TOUS LES ELEVES D'UNE CLASSE CHOISIE",
     "Si vous avez créé plusieurs classes, vous pouvez imposer les mêmes exercices à tous les élèves "
     "de la classe que vous avez choisie dans la liste des classes.\n\n"
     "Faites ensuite comme il est dit dans < Imposer à tous les élèves d'une même classe >."},
    {"Imposer à 1 ou plusieurs élèves (Exemple)", "IMPOSER A 1 OU PLUSIEURS ELEVES (Exemple)",
     "Vous voulez que :\n"
     "   - Julie ne fasse que Fimbrel,\n"
     "   - Paul et Marie ne fassent que Kerta,\n"
     "   - Léo fasse Ivrosa ou Rastelin,\n"
     "   - tous les autres élèves de la classe restent libres de leur choix.\n\n"
     "Voyez comment faire dans < Imposer à 1 ou plusieurs élèves (Comment faire?) >."},
    {"Imposer à 1 ou plusieurs élèves (Comment faire?)", "IMPOSER A 1 OU PLUSIEURS ELEVES (Comment faire?)",
     "1/ La classe a été choisie auparavant.\n"
     "2/ Cliquez sur < à 1 ou plusieurs élèves >.\n"
     "3/ Cochez le ou les logiciels à imposer.\n"
     "4/ Cliquez sur le nom du ou des élèves concernés.\n"
     "5/ Validez avec < Sélection OK >.\n"
     "6/ Enregistrez, ou continuez avec d'autres élèves et d'autres logiciels.\n\n"
     "Une sélection faite un jour peut être complétée un autre jour : < Compléter >."},
    {"Annuler la sélection en cours", "ANNULER LA SELECTION EN COURS",
     "Cette commande efface seulement la sélection que vous êtes en train de faire : les cases cochées "
     "et les élèves marqués.\n\n"
     "Les sélections déjà enregistrées ne sont pas touchées."},
    {"Annuler toutes les sélections de la classe choisie", "ANNULER TOUTES LES SELECTIONS DE LA CLASSE",
     "Cette commande efface toutes les sélections de la classe choisie, et de cette classe seulement.\n\n"
     "Ensuite, tous les élèves de la classe pourront utiliser tous les logiciels."},
    {"Agir directement sur le fichier enregistré", "AGIR DIRECTEMENT SUR LE FICHIER D'ENREGISTREMENT",
     "Les sélections sont enregistrées dans le fichier < imposerelv.txt > du répertoire de la classe :\n"
     "%1\n\n"
     "Pour un élève, le fichier donne son nom, puis une suite de lettres, par exemple :\n"
     "   DUPONT\n"
     "   BAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\n\n"
     "B veut dire : exercice imposé ; A : exercice non accessible.\n"
     "La première lettre correspond au premier logiciel (Fimbrel), la deuxième au deuxième (Bivola), "
     "et ainsi de suite."},
};

} // namespace

// Takes the text from txtImposé as it stands at the moment of the call, so the print-out matches
// what the form shows. The two line ends leave one blank line under the heading.
QString SélExer::TexteÀImprimer() const {
  return QStringLiteral("     EXERCICES IMPOSES le ") + platform::Clock::ShortDate() + kCrLf + kCrLf +
         txtImposé.Text();
}

void SélExer::lblCmdImprimer_Click() {
  const QString cinqBlancs(5, u' ');
  ImprimeLignes(LignesDuTexte(TexteÀImprimer()), {kCourier, 10, cinqBlancs}, &txtImposé);
}

// Returns an empty string for an index outside the table, such as the -1 of a list with nothing
// selected or 7 with seven topics; the text box is then emptied.
QString SélExer::Explication(int i) const {
  if (i < 0 || i >= int(std::size(kExplications)))
    return {};
  const Sujet& e = kExplications[i];
  QString corps = QString::fromUtf8(e.texte);
  // QString::arg warns when a string has no place marker, so only a text that holds "%1" goes
  // through it.
  if (corps.contains(QStringLiteral("%1")))
    corps = corps.arg(joinPath(DossierDeClasse(ClasseChoisie), kTravailImposé));
  // The table separates lines with a bare "\n", while the text box needs CR LF; without the
  // replacement the lines would not break as intended.
  return QString::fromUtf8(e.titre) + kCrLf + kCrLf + corps.replace(kLF, kCrLf);
}

void SélExer::lblCmdInfo_Click() {
  // Lines up the bottom edge of the frame with that of the pupils' list: with a list at top 100
  // and height 300 and a frame of height 250, the frame goes to 150 and both end at 400.
  fraExplic.Move(lstListElv.Left(), lstListElv.Top() + lstListElv.Height() - fraExplic.Height());
  fraExplic.setVisible(true);
  fraExplic.ZOrder(0);
  // The list is refilled at each opening; without Clear a second click would show every topic
  // twice and indexes past the first set would find no text.
  lstExplic.Clear();
  for (const Sujet& e : kExplications)
    lstExplic.AddItem(QString::fromUtf8(e.entrée));
}

void SélExer::lstExplic_Click() { txtExplic.setText(Explication(lstExplic.ListIndex())); }

void SélExer::fraExplic_Click() { fraExplic.setVisible(false); }

} // namespace vantelo::admin
