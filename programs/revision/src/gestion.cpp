/*
 * Lets a class's revision files be explained, corrected, reordered, restored, copied and deleted,
 * and tells the user the result in message boxes. A correction follows a fixed order: choisit
 * reads the lines into memory, sélectionne picks one and writes the backup, valide replaces that
 * line in memory, and enregistre rewrites the file and empties the object. The backup is what
 * LitSauvegarde reads and RécupèreSauvegarde puts back. Most functions turn a FileError into a
 * message and a return value; NomsDeLaClasse and LitSauvegarde have no handler of their own.
 */
#include "gestion.h"

#include "etat.h"
#include "lignes.h"
#include "routines.h"

#include "common/reecriture.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

#include <array>
#include <vector>

namespace revision {
namespace {

using platform::MsgBox;

const char* const kS = "Les <£> sont des séparateurs indispensables pour séparer les données.";
const char* const kV = "VALIDEZ VOTRE CORRECTION AVEC ENTREE ET CLIQUEZ SUR <ENREGISTRER>.";
// Starts with two line feeds because it is appended straight to the joined phrases.
const char* const kA = "\n\nATTENTION : n'ajoutez ni n'enlevez aucune lettre du texte.";

// The flag attention adds kA to the phrases. It is set for kinds 2, 7, 14 and 15, whose lines
// store positions in the text: a letter added or removed would shift the words away from their
// stored positions.
struct Explication {
  std::vector<const char*> phrases;  // kS and kV stand where they are said
  bool attention = false;
};

// Kinds 1 to 16; kind 5 is its other lines, its templates are kExplication5Gabarit.
const std::array<Explication, 16> kExplications{{
    {{"Le <1> est le No du type de révision.", kS, "Vous voyez le type de classement.",
      "Le nombre est le nombre d'éléments à classer",
      "Enfin, vous voyez les éléments à classer puis les mêmes éléments par ordre alphabétique.", kV}},
    {{"Le <2> est le No du type de révision.", kS, "<Groupes de mots> est le type de révision.",
      "Ensuite, vous voyez le texte et la fonction recherchée.",
      "Le premier nombre est le nombre de mots ou groupes de mots à trouver.",
      "Enfin, vous voyez les mots à trouver suivis de leur position dans le texte.", kV},
     true},
    {{"Le <3> est le No du type de révision.", kS, "<Nature des mots> est le type de révision.",
      "Ensuite, vous voyez le texte et la nature recherchée.", "Le 1er nombre est le nombre de mots à trouver.",
      "Enfin, vous voyez les numéros des mots justes.", kV}},
    {{"Le <4> est le No du type de révision.", kS, "<Terminaisons> est le type de révision.",
      "Ensuite, vous voyez le texte.", "Le nombre est le nombre de mots à trouver.",
      "Enfin, vous voyez tous les débuts de mots suivis des terminaisons.", kV}},
    {{"Le <5> est le No du type de révision.", kS, "<Calcul mental> est le type de révision.",
      "Le 1er nombre est le nombre de calculs à faire.", "Puis, vous voyez chaque opération suivie de son résultat.",
      "Le dernier nombre est 1 si la présentation est aléatoire, sinon c'est 0.", kV}},
    {{"Le <6> est le No du type de révision.", kS, "Vous voyez le type de révision puis le texte.",
      "Ensuite, le nombre d'éléments du QCM et ces éléments.",
      "Enfin, vous voyez le nombre de mots à trouver et ces mots.", kV}},
    {{"Le <7> est le No du type de révision.", kS, "Vous voyez le type de révision puis le texte.",
      "Le premier nombre (0 ou 1) contrôle la présence d'étoiles.",
      "Le nombre suivant est le nombre de mots à trouver.", "Enfin, ces mots et leur position dans le texte.", kV},
     true},
    {{"Le <8> est le No du type de révision.", kS,
      "Vous voyez le type de révision puis 0 pour les nombres, 1 pour les mots.",
      "Ensuite, le nombre d'encadrements à trouver.",
      "Enfin, par groupes de 3, un minimum, un maximum et une possibilité.", kV}},
    {{"Le <9> est le No du type de révision.", kS,
      "Vous voyez le titre que vous avez choisi, puis la consigne, l'énoncé ou le texte.",
      "Ensuite, le nombre de questions.", "Enfin, chaque élément suivi de sa réponse.", kV}},
    {{"Le <10> est le No du type de révision.", kS, "Vous voyez le type de révision.",
      "Ensuite, le nombre de questions, les questions suivies de leur réponse.",
      "Enfin, le nombre d'intrus et ces intrus. Le dernier nombre est le type d'affichage des réponses.", kV}},
    {{"Le <11> est le No du type de révision.", kS, "Vous voyez le type de révision et le nombre de catégories.",
      "Pour chaque catégorie, son nom, son nombre d'éléments et ces éléments.",
      "Enfin, le dernier nombre est le nombre d'intrus et ces intrus.", kV}},
    {{"Le <12> est le No du type de révision.", kS, "Vous voyez le type de révision et le nombre de questions.",
      "Avec chaque question, son type (0, 1 ou 2) et sa réponse ou ses réponses.", kV}},
    {{"Le <13> est le No du type de révision.", kS, "Vous voyez le type de révision suivi du texte/phrase/exercice.",
      "Suivent les réponses de l'élève.", "Si vous voyez un signe <et commercial>, n'y touchez pas.", kV}},
    {{"Le <14> est le No du type de révision. Les <£> sont des séparateurs.",
      "Vous voyez le type de révision suivi de la consigne de travail, puis les éléments fournis : texte, "
      "nombres, liste...",
      "Le 1er nombre est le paramètre d'affichage. Le second est le nombre de catégories, suivi des catégories.",
      "Enfin, le nombre d'éléments à associer, les éléments, la réponse et la position de l'élément.", kV},
     true},
    {{"Le <15> est le No du type de révision. Les <£> sont des séparateurs. Ensuite, vous voyez <Sélectionner> : "
      "c'est le type de révision,",
      " puis la consigne de travail, et les données fournies à l'élève.",
      "Le 1er nombre est le nombre de réponses, puis viennent les réponses. Chaque réponse est suivie de sa "
      "position dans les données.",
      kV},
     true},
    {{"Le <16> est le No du type de révision. Les <£> sont des séparateurs. Ensuite, vous voyez <Tableau> : "
      "c'est le type de révision.",
      "Le 1er nombre est le nombre de colonnes et leur contenu, puis le nombre de lignes et leur contenu.",
      "Ensuite, vient le nombre de cases et leur contenu. Le dernier nombre est le type de remplissage.",
      "Enfin, le titre ou l'objet du tableau.", kV}},
}};
// Chosen for a line of kind 5 that contains "#". Unlike the sixteen others, it does not end with
// kV.
const Explication kExplication5Gabarit{
    {"Le <5> est le No du type de révision.", kS, "<Calcul mental> est le type de révision.",
     "Le reste est le gabarit de l'opération, sauf le dernier nombre qui est le nombre d'opérations à faire."}};

const char* const kImpossible = "Enregistrement impossible\n\nSuivez bien les instructions.";

QString fichierDeLaClasse(const QString& nom, const char* extension) {
  return dansLaClasse(nom + QString::fromLatin1(extension));
}

// Count line and lines, as every revision file is written, under its lock.
void écritLignes(const QString& chemin, const QStringList& lignes) {
  // The count comes from the list itself, so the first line always agrees with the number of lines
  // after it. LitSauvegarde depends on this, as it reads exactly that many.
  common::RéécritFichier(chemin, [&](platform::TextFile& f) {
    f.printNumber(double(lignes.size()));
    for (const QString& l : lignes)
      f.printLine(l);
  });
}

// Every line of the source into the target, under the target's lock.
void copieLignes(const QString& source, const QString& cible) {
  // The source is read completely before the target is rewritten, so an unreadable source leaves
  // the target as it was. No count is added here: the source's own count line is copied like the
  // others.
  const QStringList lignes = LitLignes(source);
  common::RéécritFichier(cible, [&](platform::TextFile& c) {
    for (const QString& l : lignes)
      c.printLine(l);
  });
}

void dit(const char* texte, int style = platform::vbOKOnly) { MsgBox(QString::fromUtf8(texte), style); }

// Returns false so that a caller can report the failure and leave in one statement.
bool nonÉcrit() {
  dit("Le fichier de la révision ne peut pas être écrit.", platform::vbCritical);
  return false;
}

} // namespace

QStringList NomsDeLaClasse(const char* extension) {
  QStringList noms;
  // Cuts four characters, so the extension passed must be a dot and three letters: "verbes.rvt"
  // becomes "verbes".
  for (const QString& f : platform::listFiles(état().CheminClasse, QStringLiteral("*") + QString::fromLatin1(extension)))
    noms << f.left(f.size() - 4);
  return noms;
}

QString ExplicationDuType(const QString& ligne) {
  // A line without "£" (0xa3) counts as kind 0 and gets no explanation; TypeDeLigne is only asked
  // about lines that have the separator.
  const int type = ligne.contains(QChar(0xa3)) ? TypeDeLigne(ligne) : 0;
  // Keeps the index below within the sixteen entries. Kind 17, which CopieRévision knows, has no
  // explanation and gives an empty text.
  if (type < 1 || type > 16)
    return {};
  const Explication& e =
      type == 5 && ligne.contains(u'#') ? kExplication5Gabarit : kExplications[std::size_t(type - 1)];
  QStringList phrases;
  for (const char* p : e.phrases)
    phrases << QString::fromUtf8(p);
  return phrases.join(u'\n') + (e.attention ? QString::fromUtf8(kA) : QString());
}

bool CorrectionRévision::choisit(const QString& nom) {
  try {
    // When the reading throws, the assignment does not happen: the revision chosen before stays,
    // with its name, position and backup state.
    lignes_ = LitRévision(nom);
  } catch (const platform::FileError&) {
    dit("Cette révision ne peut pas être lue.", platform::vbCritical);
    return false;
  }
  nom_ = nom;
  // No line is selected yet, so valide refuses until sélectionne has been called.
  position_ = -1;
  // Makes the first selection in this revision write a new backup, which replaces the one kept
  // from an earlier correction.
  sauvegardée_ = false;
  return true;
}

QString CorrectionRévision::sélectionne(int p) {
  // Also covers the emptied object: after enregistre there are no lines, so nothing is selected
  // until choisit is called again.
  if (p < 0 || p >= lignes_.size())
    return {};
  position_ = p;
  // The backup is written at the first selection and not at the choice, so a revision that is only
  // looked up leaves its older backup alone. At that moment valide cannot have changed a line yet,
  // since it needs a position, and the backup therefore holds the lines as they were read. Later
  // selections skip this step, or they would store corrected lines over them.
  if (!sauvegardée_) {
    try {
      écritLignes(fichierDeLaClasse(nom_, kSauvegarde), lignes_);
      sauvegardée_ = true;
    } catch (const platform::FileError&) {
      dit("La sauvegarde de la révision n'a pas pu être écrite : ne corrigez pas cette révision.",
          platform::vbExclamation);
    }
  }
  // The line is returned even when the backup failed; the message is then the only warning.
  return lignes_[p];
}

// Changes the line in memory only; the file follows when enregistre is called.
bool CorrectionRévision::valide(const QString& texte) {
  if (position_ < 0)
    return false;
  QString ligne = texte;
  // The file holds one exercise a line after a count, so a line break inside the text would push
  // the following lines out of step with that count. Each character becomes one blank: "a\r\nb"
  // becomes "a", two blanks and "b".
  ligne.replace(u'\r', u' ').replace(u'\n', u' ');
  lignes_[position_] = ligne;
  dit("N'oubliez pas de cliquer sur <Enregistrer>.", platform::vbInformation);
  return true;
}

bool CorrectionRévision::enregistre() {
  // An empty list would replace the revision by a file with a count of 0. This is also the state
  // after a successful save, so a second save in a row is refused.
  if (lignes_.isEmpty()) {
    dit(kImpossible, platform::vbCritical);
    return false;
  }
  try {
    écritLignes(fichierDeLaClasse(nom_, ".rvt"), lignes_);
  } catch (const platform::FileError&) {
    // The corrected lines stay in memory here, so the save can be tried again.
    return nonÉcrit();
  }
  dit("Correction enregistrée.\n\nFaites un test pour voir si la correction n'a pas affecté la <révision>.",
      platform::vbInformation);
  // Only after a successful write; a further correction has to start from choisit, which reads the
  // saved file.
  vide();
  return true;
}

// The name and the backup flag keep their values. With no lines left, sélectionne and enregistre
// return before they use them.
void CorrectionRévision::vide() {
  lignes_.clear();
  position_ = -1;
}

bool EnregistreNouvelOrdre(const QString& nom, const QStringList& nouvelOrdre, int resteÀPlacer) {
  // Writing now would drop the exercises not yet placed, because the new list replaces the whole
  // file.
  if (resteÀPlacer > 0) {
    dit("Tous les exercices n'ont pas été recopiés dans la liste bleue.", platform::vbExclamation);
    return false;
  }
  if (nom.isEmpty()) {
    dit(kImpossible, platform::vbCritical);
    return false;
  }
  try {
    écritLignes(fichierDeLaClasse(nom, ".rvt"), nouvelOrdre);
  } catch (const platform::FileError&) {
    return nonÉcrit();
  }
  dit("La révision est enregistrée avec un nouvel ordre pour les exercices.", platform::vbInformation);
  return true;
}

QStringList LitSauvegarde(const QString& nom) {
  // Reads the layout that écritLignes produced, count first. A FileError, such as that of a
  // missing backup, goes to the caller.
  platform::TextFile f(fichierDeLaClasse(nom, kSauvegarde), platform::TextFile::Mode::Input);
  const int n = f.readInteger();
  QStringList lignes;
  for (int k = 0; k < n; ++k)
    lignes << f.readLine();
  return lignes;
}

bool RécupèreSauvegarde(const QString& nom) {
  if (nom.isEmpty()) {
    dit("Aucune révision n'a été sélectionnée.", platform::vbExclamation);
    return false;
  }
  try {
    const QString sauvegarde = fichierDeLaClasse(nom, kSauvegarde);
    // The backup's bytes are read in full before replaceFile is called, so an unreadable backup
    // leaves the revision in place. Copying bytes keeps the count line and the encoding as they
    // are.
    platform::replaceFile(fichierDeLaClasse(nom, ".rvt"), platform::readAllBytes(sauvegarde));
    // Removed last, once its content is back in the revision's file. The restored version then has
    // no backup until a line of it is selected again.
    platform::removeFile(sauvegarde);
  } catch (const platform::FileError&) {
    dit("L'ancienne version n'a pas pu être récupérée : la révision reste telle qu'elle était.",
        platform::vbCritical);
    return false;
  }
  dit("L'ancienne version est maintenant la version en fonction.");
  return true;
}

bool CopieRévision(const QString& nom, const QString& destination) {
  if (nom.isEmpty()) {
    dit("Vous n'avez sélectionné aucune révision.", platform::vbCritical);
    return false;
  }
  if (destination.isEmpty()) {
    dit("Vous n'avez sélectionné aucun répertoire/classe.", platform::vbCritical);
    return false;
  }
  try {
    // Both paths are brought to the same form before they are compared. Going on with the class's
    // own folder would make each file the source and the target of its own copy.
    if (platform::nativePath(destination) == platform::nativePath(état().CheminClasse)) {
      dit("La révision est déjà dans cette classe : choisissez une autre classe.", platform::vbExclamation);
      return false;
    }
  } catch (const platform::FileError&) {
    dit("Périphérique non disponible.", platform::vbExclamation);
    return false;
  }
  if (MsgBox(QStringLiteral("Vous allez copier < ") + nom + QStringLiteral("> dans la classe :\n\n") + destination,
             platform::vbOKCancel | platform::vbInformation, QStringLiteral("CONFIRMATION")) != platform::vbOK)
    return false;
  try {
    // Read before anything is written, both to check that the revision is readable and to find the
    // texts it needs.
    const QStringList lignes = LitRévision(nom);
    QStringList fichiers{nom + QStringLiteral(".rvt")};
    for (const QString& ligne : lignes)
      if (TypeDeLigne(ligne) == 17)
        fichiers << LigneExercice17::lis(ligne).fichier + QStringLiteral(".rtx");
    for (const QString& f : fichiers)
      copieLignes(dansLaClasse(f), platform::joinPath(destination, f));
  } catch (const platform::FileError&) {
    dit("La copie n'a pas pu être faite : la révision ou ses textes ne peuvent pas être lus, ou le dossier "
        "choisi ne peut pas être écrit.",
        platform::vbCritical);
    return false;
  }
  dit("Le fichier est copié.");
  return true;
}

QStringList SupprimeRévisions(const QStringList& noms, const QList<bool>& sélection) {
  // The marks run parallel to the names: mark i belongs to name i.
  const int n = int(sélection.count(true));
  if (n == 0) {
    MsgBox(QString::fromUtf8("Aucune révision n'a été sélectionnée."), platform::vbExclamation,
           QStringLiteral("PAS DE SELECTION"));
    // Nothing was deleted, so the caller gets its own list back; the same holds when the general
    // question is answered No.
    return noms;
  }
  const QString question = QString::fromUtf8("Etes-vous sûr(e) de vouloir supprimer") +
                           (n == 1 ? QString::fromUtf8(" la révision sélectionnée ?")
                                   : QStringLiteral(" les ") + platform::numberText(n) +
                                         QString::fromUtf8(" révisions sélectionnées?"));
  if (MsgBox(question, platform::vbYesNo | platform::vbQuestion, QStringLiteral("CONFIRMATION")) != platform::vbYes)
    return noms;
  // Bounded by both lists, in case they differ in length.
  for (int i = 0; i < noms.size() && i < sélection.size(); ++i) {
    // Each marked revision is confirmed again by name, and a No skips that one only.
    if (!sélection[i] || MsgBox(noms[i] + QString::fromUtf8(" détruit ?"), platform::vbYesNo | platform::vbInformation,
                                QStringLiteral("CONFIRMATION")) != platform::vbYes)
      continue;
    try {
      // Deletes the revision's own file; its backup and the texts of its kind 17 exercises are not
      // touched.
      platform::removeFile(fichierDeLaClasse(noms[i], ".rvt"));
    } catch (const platform::FileError&) {
      // A failure is reported and the loop goes on with the next name.
      MsgBox(noms[i] + QString::fromUtf8(" n'a pas pu être supprimée."), platform::vbExclamation);
    }
  }
  // Listed from the folder again instead of subtracting the marked names, so revisions that were
  // refused or could not be deleted are still in the result.
  const QStringList reste = NomsDeLaClasse(".rvt");
  if (reste.isEmpty())
    dit("Il ne reste plus aucune révision enregistrée.");
  return reste;
}

} // namespace revision
