// The frames of the teacher's area that are not about the work mode: the
// results of custom operations, the reward game, the copy to another class
// and the times-tables course's access and results.
#include "surmesure.h"

#include "correction.h"
#include "etat.h"
#include "operatio.h"
#include "recompense.h"
#include "resultop.h"

#include "resultatsclasse.h"

#include "common/impression.h"
#include "common/reecriture.h"

#include <optional>

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

#include <QDir>
#include <QFileInfo>

namespace ivrosa {
namespace {

using platform::u;

const QChar kLF(10);

// Links, "." and ".." are resolved, so two spellings of one folder compare equal. Qt returns an
// empty string for a path that does not exist, and two missing folders would then look the same:
// call it on existing folders.
QString cheminCanonique(const QString& dossier) {
  return QFileInfo(platform::nativePath(dossier)).canonicalFilePath();
}

} // namespace

// ---- results of custom operations ------------------------------------------------

void SurMesure::AfficheRésultatsOpSM() {
  const Etat& e = état();
  // Two cases count as no result: no text at all, and a text without a tab. The first runs the
  // erase routine and reads once more. A failed erase is ignored here, since the frame must open
  // anyway, if need be with an empty text.
  std::optional<QString> texte = TexteRésultatsSM(e.CheminClasse);
  if (!texte) {
    platform::MsgBox(u("Aucun résultat d'une opération sur mesure n'est enregistré."), platform::vbOKOnly, QString());
    try {
      EffaceRésultatsSM(e.CheminClasse);
    } catch (const platform::FileError&) {
    }
    texte = TexteRésultatsSM(e.CheminClasse);
  } else if (!texte->contains(u'\t')) {
    platform::MsgBox(u("Aucun résultat d'une opération sur mesure n'est enregistré."), platform::vbOKOnly, QString());
  }
  // This copy, not the text box, is what cmdImprRésultOpSM_Click prints, so the two are set
  // together here and emptied together after an erase.
  texteRésultats_ = texte.value_or(QString());
  fraRésultOpSM.setTop(0);
  fraRésultOpSM.setVisible(true);
  txtRésultOpSM.setText(texteRésultats_);
}

void SurMesure::cmdImprRésultOpSM_Click() {
  if (platform::MsgBox(u("Avez-vous pensé à brancher votre imprimante ?"), platform::vbYesNo, u("ATTENTION")) !=
      platform::vbYes)
    return;
  const QStringList lignes = LignesImprimées(texteRésultats_);
  const common::Impression issue = common::DocumentImprimé::imprime([&](common::DocumentImprimé& d) {
    for (qsizetype i = 0; i < lignes.size(); ++i) {
      d.Print(lignes[i]);
      if ((i + 1) % 60 == 0 && i + 1 < lignes.size())
        d.NewPage();
    }
  });
  if (issue == common::Impression::Échouée)
    platform::MsgBox(u("Je crois que votre imprimante n'est pas branchée."), platform::vbOKOnly, u("ERREUR"));
}

void SurMesure::cmdEffRésOpSM_Click() {
  if (platform::MsgBox(u("Etes-vous sûr(e) de vouloir effacer ces résultats ?"), platform::vbYesNo, u("ATTENTION")) !=
      platform::vbYes)
    return;
  // The file goes first. If it cannot be changed, the method returns with the box and the copy
  // still showing what is on disk.
  try {
    EffaceRésultatsSM(état().CheminClasse);
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Impossible d'effacer les résultats : le fichier <résult.ivr> ne peut pas être modifié."),
                     platform::vbExclamation);
    return;
  }
  txtRésultOpSM.setText(QString());
  texteRésultats_.clear();
}

// ---- the reward game -------------------------------------------------------------

void SurMesure::lblCmdSauverJeu_Click() {
  Etat& e = état();
  // The box says "with the game" while the field says "without", hence the inversion: ticked gives
  // 0.
  e.choix.SansJeu = chkParamJeu(0).Value() == 1 ? 0 : 1;
  // A record of 0 is also the signal for the pupils: the drill form clears a pupil's total when it
  // finds the record below it.
  if (chkParamJeu(2).Value() == 1)
    e.choix.Record = 0;
  if (chkParamJeu(1).Value() == 1) {
    // The maze file is separate from the class's choices, so a failure here is told but does not
    // keep sauve() from running for the other settings.
    try {
      common::RéécritFichier(platform::joinPath(e.CheminClasse, QString::fromLatin1(kFichierLaby)),
                             [](platform::TextFile& f) {
                               f.printNumber(1);
                               f.printNumber(1);
                             });
    } catch (const platform::FileError&) {
      platform::MsgBox(u("Impossible de remettre le labyrinthe au niveau 1."), platform::vbExclamation);
    }
  }
  sauve();
  platform::MsgBox(u("Paramètres enregistrés"), platform::vbInformation);
  fraJeu.setVisible(false);
  montreChoix();
}

void SurMesure::lblCmdAnnulerJeu_Click() {
  fraJeu.setVisible(false);
  montreChoix();
}

// ---- the copy to another class ----------------------------------------------------

void SurMesure::imaOkCopier_Click() {
  // The order of the checks matters. The folder must be known to exist before the canonical paths
  // are compared, because a missing one has an empty canonical path. The source file is checked
  // before the teacher is asked to confirm anything.
  const Etat& e = état();
  if (destination_.isEmpty()) {
    platform::MsgBox(u("Vous n'avez sélectionné aucun répertoire/classe."), platform::vbCritical);
    return;
  }
  const QString source = platform::joinPath(e.CheminClasse, QString::fromLatin1(kFichierOpérations));
  if (!platform::folderExists(destination_)) {
    platform::MsgBox(u("< ") + destination_ + u(" > n'est pas un répertoire/classe."), platform::vbCritical);
    return;
  }
  if (cheminCanonique(destination_) == cheminCanonique(e.CheminClasse)) {
    platform::MsgBox(u("Les opérations sont déjà dans cette classe. Choisissez une autre classe."),
                     platform::vbCritical);
    return;
  }
  if (!platform::fileExists(source)) {
    platform::MsgBox(u("Il n'y a aucune opération sur mesure à copier dans cette classe."), platform::vbCritical);
    return;
  }
  if (platform::MsgBox(u("Vous allez copier < operatio.ivr > dans la classe :") + QString(2, kLF) + destination_,
                       platform::vbOKCancel | platform::vbInformation, u("CONFIRMATION")) != platform::vbOK)
    return;
  if (copie(destination_))
    platform::MsgBox(u("Le fichier est copié."), platform::vbOKOnly, QString());
}

// The class's file, line for line, in place of the other class's, under
// its lock; a failure leaves both files as they were.
bool SurMesure::copie(const QString& destination) {
  const QString cible = platform::joinPath(destination, QString::fromLatin1(kFichierOpérations));
  if (platform::fileExists(cible) &&
      platform::MsgBox(u("Cette classe a déjà des opérations sur mesure.") + kLF +
                           u("Voulez-vous les remplacer par celles de < ") + état().ClasseElève + u(" > ?"),
                       platform::vbYesNo | platform::vbQuestion, u("CONFIRMATION")) != platform::vbYes)
    return false;
  try {
    // The source is read whole before the target is locked or replaced, so an unreadable source
    // cannot cost the other class its operations.
    const QByteArray octets =
        platform::readAllBytes(platform::joinPath(état().CheminClasse, QString::fromLatin1(kFichierOpérations)));
    // Declared outside the test so that the lock, taken only when there is a file to protect,
    // lasts until the end of the try block and so covers replaceFile.
    std::optional<platform::FileLock> verrou;
    if (platform::fileExists(cible))
      verrou.emplace(cible);
    platform::replaceFile(cible, octets);
  } catch (const platform::FileError&) {
    platform::MsgBox(u("La copie n'a pas pu être faite. Les opérations des deux classes n'ont pas changé."),
                     platform::vbExclamation);
    return false;
  }
  return true;
}

// ---- corrections ---------------------------------------------------------------

void SurMesure::ouvreCorrection(int position, const OpérationSurMesure& op) {
  // The position serves both the correction form and the list of names, so lstNomsOpSM must stay
  // in the order of the stored operations. ShowModal returns once the correction is closed, and
  // only then is nomCorrigé() read. A null name leaves the list entry as it is; an empty but
  // non-null one would replace it.
  fraRésultOpSM.setVisible(false);
  CorrectionOp correction(position, op);
  correction.ShowModal();
  if (!correction.nomCorrigé().isNull())
    lstNomsOpSM.setList(position, correction.nomCorrigé());
}

// ---- the times-tables course --------------------------------------------------------

void SurMesure::imaZozoduDivOk_Click() {
  Etat& e = état();
  // The choice enters the state only on this confirmation; sauve() must come after the assignment
  // to write the new value.
  e.choix.AccèsZozoduDiv = chkZozoduDiv.Value() == 1 ? 1 : 0;
  sauve();
  platform::MsgBox(e.choix.AccèsZozoduDiv == 0
                       ? u("Maintenant, c'est l'ordinateur qui gèrera la progression des élèves.")
                       : u("Maintenant, l'élève pourra accéder à toutes les étapes de tables de division/multiplication."),
                   platform::vbInformation, u("VOTRE CHOIX EST ENREGISTRE."));
  fraZozoduDiv.setVisible(false);
  montreChoix();
}

// Unlike the access choice, this takes effect at the click itself, outside e.choix and with no
// save here. Leaving the frame without confirming does not undo it.
void SurMesure::chkDéverrouZozodu_Click() { état().DéverrouZozodu = chkDéverrouZozodu.Value() == 1 ? 1 : 0; }

// A click on the frame's background leaves without reading chkZozoduDiv, so the access choice
// stays as it was.
void SurMesure::fraZozoduDiv_Click() {
  fraZozoduDiv.setVisible(false);
  montreChoix();
}

void SurMesure::dirListRésZozodu_Change() {
  lstRésZozodu.Clear();
  // The four characters removed are ".res": "Luc.res" is listed as "Luc". lstRésZozodu_Click puts
  // the extension back to find the file, so the two must change together.
  for (const QString& fichier : platform::listFiles(dirListRésZozodu.Path(), QStringLiteral("*.res")))
    lstRésZozodu.AddItem(fichier.chopped(4));
}

void SurMesure::lstRésZozodu_Click() {
  // The index is negative when no line is selected, for instance after the list has been emptied.
  const int i = lstRésZozodu.ListIndex();
  if (i < 0)
    return;
  // Emptied before the reading, so that neither a failure nor a pupil without results leaves the
  // previous pupil's report under the new name.
  txtRésZozodu.setText(QString());
  const QString nom = lstRésZozodu.List(i);
  QStringList items;
  try {
    items = tables::itemsZozodu(platform::joinPath(dirListRésZozodu.Path(), nom + u(".res")));
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Le fichier de résultats de ") + nom + u(" ne peut pas être lu pour le moment."),
                     platform::vbExclamation);
    return;
  }
  // An unreadable file and one without items are told apart: the first raises FileError above, the
  // second means that the pupil has not started. Past this test first() has an element to return.
  if (items.isEmpty()) {
    platform::MsgBox(nom + u(" n'a pas encore travaillé sur les tables de division/multiplication."),
                     platform::vbInformation);
    return;
  }
  txtRésZozodu.setText(tables::rapportElève(nom, items.first()));
}

} // namespace ivrosa
