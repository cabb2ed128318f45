/*
 * Deletes pupils' work in the class folder after the teacher's confirmation, either the first
 * lines of one work-sheet file or the whole work files of several pupils. Callers take the pupils
 * from ElèvesAvecRésultats and hand back selections that are matched by index with the list shown.
 * Each deletion checks the selection where there is one, then asks, then touches the disk, and
 * returns false when it stopped before the end. Deleting whole files also resets the resume fields
 * of the shared state; trimming one file leaves them.
 */
#include "effacement.h"

#include "etat.h"
#include "routines.h"

#include "common/reecriture.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace revision {
namespace {

// Deletes the file; false when it was not there or could not go.
bool supprime(const QString& nom) {
  // A file error becomes false instead of leaving the function, so a loop over pupils goes on to
  // the next one.
  try {
    const QString chemin = dansLaClasse(nom);
    if (!platform::fileExists(chemin))
      return false;
    platform::removeFile(chemin);
    return true;
  } catch (const platform::FileError&) {
    return false;
  }
}

// Deletes the pupil's work files: true when the work sheets went.
bool effaceTravaux(const QString& élève) {
  // Both files are tried whatever happens to the first, but only the .rrp counts in the result: a
  // pupil who had just a .rex gives false.
  const bool fiches = supprime(élève + QStringLiteral(".rrp"));
  supprime(élève + QStringLiteral(".rex"));
  return fiches;
}

void oublieLaReprise() {
  état().RepriseExiste = 0;
  état().RévReprise.clear();
}

} // namespace

QStringList ElèvesAvecRésultats() {
  // The pattern guarantees the four characters of ".rrp" at the end, and cutting them leaves the
  // pupil's name.
  QStringList élèves;
  for (const QString& nom : platform::listFiles(état().CheminClasse, QStringLiteral("*.rrp")))
    élèves << nom.left(nom.size() - 4);
  return élèves;
}

bool SupprimeAnciensRésultats(const QString& fichierRrp, const QList<bool>& sélection) {
  // k ticks are the k oldest exactly when the first k places hold no false. Ticks on entries 0 and
  // 1 pass with k = 2; ticks on 0 and 2 also give k = 2, but place 1 is false and the selection is
  // refused.
  const int k = int(sélection.count(true));
  if (k == 0 || sélection.mid(0, k).contains(false)) {
    platform::MsgBox(QString::fromUtf8("Sélectionnez bien les plus anciens résultats."), platform::vbExclamation);
    return false;
  }
  const QString question =
      k == 1 ? QString::fromUtf8("Souhaitez-vous bien supprimer le plus ancien résultat?")
             : QStringLiteral("Souhaitez-vous bien supprimer les ") + platform::numberText(k) +
                   QString::fromUtf8(" plus anciens résultats?");
  if (platform::MsgBox(question, platform::vbYesNo, QStringLiteral("CONFIRMATION")) != platform::vbYes)
    return false;
  try {
    // Each entry is one line, oldest first, so writing from index k drops the k oldest: with k = 2
    // and five lines, indexes 2 to 4 remain. The old lines are read inside the callback, which
    // relies on RéécritFichier keeping the old file readable until then.
    common::RéécritFichier(fichierRrp, [&](platform::TextFile& f) {
      const QStringList lignes = LitLignes(fichierRrp);
      for (int i = k; i < lignes.size(); ++i)
        f.printLine(lignes[i]);
    });
  } catch (const platform::FileError&) {
    platform::MsgBox(QString::fromUtf8("Les résultats n'ont pas pu être supprimés : le fichier de l'élève "
                                       "ne peut pas être modifié."),
                     platform::vbExclamation, QStringLiteral("ERREUR"));
    return false;
  }
  platform::MsgBox(QString::fromUtf8("Résultats supprimés"));
  return true;
}

QString AvertissementEffacement() {
  return QString::fromUtf8("Supprimer des résultats d'élèves est irrémédiable.\n\n"
                           "C'est pourquoi, il est conseillé d'utiliser l'explorateur de fichiers.\n\n"
                           "En effet, en cas de fausse manoeuvre, vous pourrez récupérer les résultats "
                           "dans la corbeille.");
}

// Works on the list it is given and does not read the folder again. Any answer but Yes leaves the
// files and the resume state untouched.
bool EffaceTousLesRésultats(const QStringList& élèves) {
  if (platform::MsgBox(QString::fromUtf8("Voulez-vous vraiment effacer les résultats de TOUS les élèves de < ") +
                           état().ClasseEnCours +
                           QString::fromUtf8(" >?\n\nSi vous cliquez sur < O U I > ces résultats seront "
                                             "détruits de façon irrémédiable.\n\n"),
                       platform::vbYesNo | platform::vbQuestion, QStringLiteral("ATTENTION")) != platform::vbYes)
    return false;
  for (const QString& élève : élèves)
    effaceTravaux(élève);
  platform::MsgBox(QString::fromUtf8("Résultats détruits."));
  oublieLaReprise();
  return true;
}

bool EffaceRésultatsChoisis(const QStringList& élèves, const QList<bool>& sélection) {
  const int n = int(sélection.count(true));
  if (n == 0) {
    platform::MsgBox(QString::fromUtf8("Aucun élève n'a été sélectionné."), platform::vbExclamation,
                     QStringLiteral("PAS DE SELECTION"));
    return false;
  }
  const QString question = QString::fromUtf8("Etes-vous sûr(e) de vouloir effacer les résultats ") +
                           (n == 1 ? QString::fromUtf8(" de l'élève sélectionné ?")
                                   : QStringLiteral(" des ") + platform::numberText(n) +
                                         QString::fromUtf8(" élèves sélectionnés?"));
  if (platform::MsgBox(question, platform::vbYesNo | platform::vbQuestion, QStringLiteral("CONFIRMATION")) !=
      platform::vbYes)
    return false;
  // The two lists go by the same index, and the loop stops at the end of the shorter one. The
  // message follows the deletion of that pupil's sheets, so one without an .rrp file is passed
  // over silently.
  for (int i = 0; i < élèves.size() && i < sélection.size(); ++i)
    if (sélection[i] && effaceTravaux(élèves[i]))
      platform::MsgBox(élèves[i] + QString::fromUtf8(" détruit"));
  // Done once the teacher has said Yes, whether or not a file was found.
  oublieLaReprise();
  return true;
}

} // namespace revision
