// Deletion of pupils from the home page: one name, several names, or every
// pupil of a class. Deleting a pupil removes its results file, its record
// and the temporary copy of its results, and nothing else of the class.
#include "depart0.h"
#include "depart1.h"

#include "common/resultsfile.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace vantelo {

namespace {

// A pupil's three files, in the order they are deleted.
const QString kExtensions[] = {QStringLiteral(".res"), QStringLiteral(".rec"), QStringLiteral(".ret")};

const QString kEnsuiteVoir = QStringLiteral("Ensuite cliquez sur < Voir les noms >.");

QString consigneClasseUnique() {
  return QStringLiteral("Double cliquez sur < Classe unique > pour ouvrir ce répertoire/classe.") + vbCrLf +
         kEnsuiteVoir;
}

QString consigneOuvrirDossier(const QString& quoi) {
  return QStringLiteral("Ouvrez le répertoire/classe ") + quoi + QStringLiteral(".") + vbCrLf +
         QStringLiteral("Pour cela, double cliquez dessus.") + vbCrLf + kEnsuiteVoir;
}

void échecEffacement() {
  platform::MsgBox(QStringLiteral("Certains fichiers n'ont pas pu être effacés : ils sont peut-être "
                                  "utilisés sur un autre ordinateur. Réessayez plus tard."),
                   platform::vbExclamation, QStringLiteral("ATTENTION"));
}

} // namespace

// ---- opening the frame ----------------------------------------------------

void depart1::mnuSupp1Elv_Click() { ouvreSuppression(1); }

void depart1::mnuSuppXElv_Click() { ouvreSuppression(2); }

void depart1::mnuVider1Classe_Click() { ouvreSuppression(3); }

void depart1::ouvreSuppression(int mode) {
  picQuitter.setVisible(false);
  picIcone.setVisible(false);
  picIcone2.setVisible(false);
  fraSuppElv.Move(0, 0, lblBorneX.Left(), lblBorneY.Top());
  fraSuppElv.ZOrder(0);
  fraSuppElv.setVisible(true);
  dirSuppElv.setPath(module().RacineRésultats);
  ModeSuppression = mode;
  if (mode == 2)
    fraSuppElv.setCaption(QStringLiteral("Suppression de plusieurs élèves"));
  else if (mode == 3)
    fraSuppElv.setCaption(QStringLiteral("Vider une classe de ses élèves"));
  consigneOuvrir(false);
}

// The instruction to open a class folder.
void depart1::consigneOuvrir(bool pourVider) {
  if (module().NbClasses == 1)
    lblInfSuppElv.setCaption(consigneClasseUnique());
  else
    lblInfSuppElv.setCaption(consigneOuvrirDossier(pourVider ? QStringLiteral("à vider de ses élèves")
                                                             : QStringLiteral("de l'élève recherché")));
}

// ---- the folder list ------------------------------------------------------

void depart1::dirSuppElv_Click() {
  lstSuppElv.Clear();
  consigneOuvrir(ModeSuppression == 3);
}

void depart1::dirSuppElv_KeyPress(int& KeyAscii) {
  if (KeyAscii != 0)
    dirSuppElv.setPath(module().RacineRésultats);
}

// ---- "Voir les noms" ------------------------------------------------------

void depart1::lblCmdSuppElv_Click() {
  fileSuppElv.setPath(dirSuppElv.Path());
  DernierMarqué = -1;
  relisNoms();
  if (lstSuppElv.ListCount() == 0) {
    platform::MsgBox(QStringLiteral("Cette classe est vide."), platform::vbExclamation, QStringLiteral("ATTENTION"));
    return;
  }
  lstSuppElv.setVisible(true);
  // The columns are laid out again now that the list has its shown width.
  lstSuppElv.setColumns(2);
  QString consigne;
  switch (ModeSuppression) {
  case 1:
    consigne = QStringLiteral("Maintenant, cliquez sur le nom de l'élève à supprimer.");
    break;
  case 2:
    consigne = QStringLiteral("Maintenant, cliquez sur les noms des élèves à supprimer.");
    fraConfirmeSuppElv.setVisible(true);
    break;
  case 3:
    consigne = QStringLiteral("SUPPRESSION DE TOUS LES ELEVES DE LA CLASSE SELECTIONNEE.") + vbCrLf;
    videClasse();
    break;
  default:
    break;
  }
  lblInfSuppElv.setCaption(consigne);
}

// The names of the open folder's pupil records, in the file list's order.
void depart1::relisNoms() {
  lstSuppElv.Clear();
  for (int i = 0; i < fileSuppElv.ListCount(); ++i)
    lstSuppElv.AddItem(fileSuppElv.List(i).chopped(4));
}

void depart1::videClasse() {
  if (platform::MsgBox(QStringLiteral("Etes-vous sûr(e) de vouloir vider cette classe de ses élèves?"),
                       platform::vbYesNo + platform::vbExclamation, QStringLiteral("CONFIRMATION")) != platform::vbYes)
    return;
  if (platform::MsgBox(QStringLiteral("Attention : la classe continuera d'exister, mais elle sera vide.") + vbCrLf,
                       platform::vbOKCancel + platform::vbExclamation,
                       QStringLiteral("DERNIERE CONFIRMATION")) != platform::vbOK)
    return;
  // Every pupil is tried, and the class is said empty only once it is.
  bool tout = true;
  for (int i = 0; i < lstSuppElv.ListCount(); ++i)
    tout = effaceElève(lstSuppElv.List(i)) && tout;
  lstSuppElv.Clear();
  fileSuppElv.Refresh();
  if (tout)
    platform::MsgBox(QStringLiteral("La classe est vidée de ses élèves."), platform::vbOKOnly,
                     QStringLiteral("C'EST FAIT"));
  else
    échecEffacement();
}

// Deletes the pupil's three files of the open folder, under the lock of its
// results file so that a program's rewrite in flight cannot put it back;
// a file that is not there is passed over. False when one could not be
// deleted.
bool depart1::effaceElève(const QString& nom) {
  if (!platform::isPlainFileName(nom))
    return false;
  QStringList fichiers;
  for (const QString& extension : kExtensions)
    fichiers << nom + extension;
  return common::effaceFichiersÉlève(dirSuppElv.Path(), nom, fichiers, module().AttenteVerrouMs);
}

// ---- a click on a name ----------------------------------------------------

void depart1::lstSuppElv_Click() {
  const int place = lstSuppElv.ListIndex();
  if (place < 0)
    return;
  // Nothing stays selected, so that a new click on the same name counts.
  lstSuppElv.setListIndex(-1);
  const QString nom = lstSuppElv.List(place);
  if (nom.isEmpty())
    return;
  if (ModeSuppression == 1) {
    if (platform::MsgBox(QStringLiteral("Etes-vous sûr(e) de vouloir effacer les résultats de ") + nom +
                             QStringLiteral("?"),
                         platform::vbYesNo + platform::vbExclamation, QStringLiteral("CONFIRMATION")) != platform::vbYes)
      return;
    if (!effaceElève(nom)) {
      échecEffacement();
      return;
    }
    lstSuppElv.setList(place, QString());
    platform::MsgBox(QStringLiteral("Les résultats de ") + nom + QStringLiteral(" ont été effacés."),
                     platform::vbInformation, QStringLiteral("C'EST FAIT"));
    lstSuppElv.Clear();
    lstSuppElv.setVisible(false);
    fraConfirmeSuppElv.setVisible(false);
    fileSuppElv.Refresh();
  } else if (ModeSuppression == 2) {
    // A blank entry marks a name waiting to be deleted.
    ++DernierMarqué;
    NomsMarqués.resize(DernierMarqué + 1);
    PlacesMarquées.resize(DernierMarqué + 1);
    NomsMarqués[DernierMarqué] = nom;
    PlacesMarquées[DernierMarqué] = place;
    lstSuppElv.setList(place, QString());
  }
}

// ---- several names --------------------------------------------------------

void depart1::lblCmdCSE_Click() {
  if (DernierMarqué == -1) {
    platform::MsgBox(QStringLiteral("Vous n'avez cliqué sur aucun nom."), platform::vbExclamation,
                     QStringLiteral("ATTENTION"));
    return;
  }
  if (platform::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer ces noms ?"),
                       platform::vbYesNo + platform::vbExclamation, QStringLiteral("CONFIRMATION")) != platform::vbYes)
    return;
  for (int i = 0; i <= DernierMarqué; ++i) {
    if (!effaceElève(NomsMarqués[i])) {
      // The marks stay: the teacher may confirm again later.
      échecEffacement();
      return;
    }
  }
  platform::MsgBox(QStringLiteral("Les résultats de ces élèves ont été effacés."), platform::vbInformation,
                   QStringLiteral("C'EST FAIT"));
  lstSuppElv.setVisible(false);
  fraConfirmeSuppElv.setVisible(false);
  lstSuppElv.Clear();
  fileSuppElv.Refresh();
  DernierMarqué = -1;
}

void depart1::lblCmdAnnSE_Click() {
  for (int i = 0; i <= DernierMarqué; ++i)
    lstSuppElv.setList(PlacesMarquées[i], NomsMarqués[i]);
  DernierMarqué = -1;
  NomsMarqués.clear();
  PlacesMarquées.clear();
}

void depart1::lblCmdRetEffElv_Click() {
  fraSuppElv.setVisible(false);
  lstSuppElv.setVisible(false);
  fraConfirmeSuppElv.setVisible(false);
  picQuitter.setVisible(true);
  picIcone.setVisible(true);
  picIcone2.setVisible(true);
}

} // namespace vantelo
