// The transfer frame of Melkavi3: the class's dataperso.mlk copied into
// another class folder (or the ready-made file into this one).
#include "melkavi3.h"

#include "images.h"

#include "common/choixdossier.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

#include <QDir>

namespace melkavi {
using platform::RGB;
namespace {

// The folder a list designates: its highlighted entry, else its open folder.
QString dossierDésigné(const platform::DirListBox& liste) {
  // A folder that is highlighted but not opened is enough to be chosen. An index of -1 means that
  // no entry is highlighted.
  return liste.ListIndex() == -1 ? liste.Path() : liste.List(liste.ListIndex());
}

// The install folder: the program runs in it.
QString dossierInstallation() { return platform::suitePath(QDir::currentPath()); }

} // namespace

// The two inner frames have the same size and the same layout, so the loops can place both drive
// lists and both folder lists at once. The OK picture ends at 6480 + 1200 = 7680, level with the
// right edge of the destination frame, 4080 + 3600.
void Melkavi3::dessineTransfert() {
  fraTrans.setVisible(false);
  fraTrans.setCaption(QStringLiteral(" Transfert des exercices créés, d'une classe dans une autre"));
  fraTrans.setBackColor(RGB(255, 224, 192));
  platform::setFont(fraTrans, QStringLiteral("Arial"), 10, true);
  fraTransSource.Move(240, 480, 3600, 3600);
  fraTransSource.setCaption(QStringLiteral("Classe d'origine"));
  fratransDest.Move(4080, 480, 3600, 3600);
  fratransDest.setCaption(QStringLiteral("Classe de destination"));
  for (platform::DriveListBox* d : {&driveSource, &driveDestin})
    d->Move(120, 360, 3360);
  for (platform::DirListBox* d : {&dirListSource, &dirListDestin})
    d->Move(120, 840, 3360, 2640);
  imaInfoTrans.Move(4080, 4320, 600, 600);
  imaInfoTrans.setPicture(images::info());
  imaInfoTrans.setStretch(true);
  imaOkTrans.Move(6480, 4320, 1200, 600);
  imaOkTrans.setPicture(images::okEnseignant());
  imaOkTrans.setStretch(true);
  imaRetTrans.Move(240, 4320, 1200, 600);
  imaRetTrans.setPicture(images::retour());
  imaRetTrans.setStretch(true);
}

void Melkavi3::relieTransfert() {
  // This area's own wording of the drive that cannot be read.
  const QString indisponible = QStringLiteral("Périphérique indisponible");
  // The message is captured by value, since the local string is gone by the time a drive is
  // changed. Both sides go through the same function, each with its own pair of lists.
  driveSource.Change = [this, indisponible] {
    common::ChangeDeLecteur(driveSource, dirListSource, dossierInstallation(), indisponible);
  };
  driveDestin.Change = [this, indisponible] {
    common::ChangeDeLecteur(driveDestin, dirListDestin, dossierInstallation(), indisponible);
  };
  imaOkTrans.Click = [this] { imaOkTrans_Click(); };
  imaInfoTrans.Click = [this] { imaInfoTrans_Click(); };
  imaRetTrans.Click = [this] {
    fraTrans.setVisible(false);
    montreChoix();
  };
  // These two pictures get a border while the pointer is over them, and the frame's own handler
  // below removes it.
  for (platform::Image* i : {&imaRetTrans, &imaInfoTrans})
    i->MouseMove = [i](int, int, double, double) { i->setBorderStyle(1); };
  fraTrans.MouseMove = [this](int, int, double, double) {
    imaRetTrans.setBorderStyle(0);
    imaInfoTrans.setBorderStyle(0);
  };
}

// The frame is sized from the OK picture, one picture's width and height beyond it: 6480 + 2 *
// 1200 = 8880 wide and 4320 + 2 * 600 = 5520 high. The width is set before the move because the
// centring uses it. The source starts on the current class and the destination on the install
// folder.
void Melkavi3::ouvreTrans() {
  fraTrans.setWidth(imaOkTrans.Left() + 2 * imaOkTrans.Width());
  fraTrans.setHeight(imaOkTrans.Top() + 2 * imaOkTrans.Height());
  fraTrans.Move((ScaleWidth() - fraTrans.Width()) / 2, 500);
  imaRetTrans.setTop(imaOkTrans.Top());
  dirListSource.setPath(état().DossierClasse);
  dirListDestin.setPath(dossierInstallation());
  fraTrans.setVisible(true);
}

// Both paths are fixed at the start from the two lists; then come the question about replacing,
// the check of the source and the check of the destination folder. Each failure or refusal returns
// with the frame still open, so another folder can be tried.
void Melkavi3::imaOkTrans_Click() {
  const QString nom = QString::fromUtf8(kDataPerso);
  const QString source = platform::joinPath(dossierDésigné(dirListSource), nom);
  const QString destination = platform::joinPath(dossierDésigné(dirListDestin), nom);
  // One message serves two cases: a destination folder that doesn't exist and a file error during
  // the copy.
  auto impossible = [] {
    platform::MsgBox(QStringLiteral("Impossible d'utiliser la fonction <transfert> dans les conditions choisies."),
                     platform::vbExclamation);
  };
  try {
    // The question is asked just when there is a file to lose; without one the test stops at
    // fileExists.
    if (platform::fileExists(destination) &&
        platform::MsgBox(QStringLiteral("Le fichier <Dataperso.mlk> est déjà dans la classe de destination.\n\n"
                                        "Voulez-vous vraiment remplacer ce fichier par celui de la classe d'origine?"),
                         platform::vbYesNo | platform::vbQuestion) != platform::vbYes)
      return;
    if (!platform::fileExists(source)) {
      platform::MsgBox(QStringLiteral("Le fichier <dataperso.mlk> est introuvable dans la classe d'origine."),
                       platform::vbExclamation);
      return;
    }
    if (!platform::folderExists(dossierDésigné(dirListDestin))) {
      impossible();
      return;
    }
    // Written aside, then put in place: a copy that fails leaves the
    // destination's file as it was.
    const QByteArray octets = platform::readAllBytes(source);
    // The source has been read whole into memory before the destination is locked or touched, so
    // an unreadable source changes nothing. It also means that choosing the same folder on both
    // sides simply writes the file's own bytes back. The lock lasts until the end of the block and
    // so covers the replacement.
    platform::FileLock verrou(destination, true);
    platform::replaceFile(destination, octets);
  } catch (const platform::FileError&) {
    impossible();
    return;
  }
  platform::MsgBox(QStringLiteral("Le fichier <dataperso.mlk> est maintenant dans la classe de destination.\n\n"
                                  "Il n'a pas été supprimé dans la classe d'origine."),
                   platform::vbInformation);
  // The frame closes after a successful copy and the choices come back; the source file is left in
  // place, as the message says.
  fraTrans.setVisible(false);
  montreChoix();
}

// Shows instructions and selects nothing: the teacher still has to open the folder with the
// ready-made file on the source side, choose the destination class and click OK.
void Melkavi3::imaInfoTrans_Click() {
  platform::MsgBox(
      QStringLiteral("La création des exercices personnalisés prend très peu de temps.\n\nMais pour vous en faire "
                     "gagner, il existe un fichier qui vous fournit une vingtaine d'exercices tout prêts.\n\nIl se "
                     "trouve dans le répertoire <Vantelo29Log>.\n\nOuvrez ce répertoire dans la <classe "
                     "d'origine>,et choisissez la classe de destination et cliquez sur <OK>.\n\nCe fichier "
                     "d'exercices tout prêts sera automatiquement copié dans cette classe de destination.    \n\nPour "
                     "votre information, il s'appelle <dataperso.mlk>. "),
      platform::vbInformation);
}

} // namespace melkavi
