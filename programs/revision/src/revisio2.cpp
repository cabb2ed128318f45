/*
 * Lets a pupil pick one of the class's revisions, or stop, and then hands control to the
 * sequencer. Form_Load fills the list from the class folder; when the folder has no revision file
 * it offers to copy the demonstration in. A click stores the name in the shared state, has
 * ChargeRévision read the exercises, and adds a line to the work sheet. Choice and stop leave the
 * same way: EtatAiguille is set, the form is unloaded, then versAiguille queues the next step.
 */
#include "revisio2.h"

#include "etat.h"
#include "fiche.h"
#include "images.h"
#include "routines.h"

#include "common/ecrans.h"
#include "common/scaling.h"

#include "platform/files.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"

#include <QWidget>

namespace revision {
namespace {

using platform::FileError;
using platform::FileErrorKind;
using platform::MsgBox;
using platform::RGB;

const QString kDémo = QStringLiteral("EssaiDeTout");
const QString kTexteDémo = QStringLiteral("Lafoudr.rtx");
// The exercise editor's autosave file, which is no revision.
const QString kAutosauvegarde = QStringLiteral("temporaire.rvt");

// A file of the install folder copied into the class folder under the
// copy's lock, replacing a file of that name.
void copieDansLaClasse(const QString& nom) {
  // The source is read before the copy's lock is taken, so the lock is held only for the
  // replacement; verrou keeps it until the function returns.
  const QByteArray contenu = platform::readAllBytes(nom);
  const QString copie = dansLaClasse(nom);
  platform::FileLock verrou(copie, true);
  platform::replaceFile(copie, contenu);
}

void introuvable(const QString& fichier, const QString& suite) {
  MsgBox(QString::fromUtf8("Désolé! Mais le fichier <") + fichier +
             QString::fromUtf8("> n'a pu être trouvé.\n\n") + suite,
         platform::vbCritical, QStringLiteral("FICHIER INTROUVABLE"));
}

// Captures nothing of the form, so it can be called after Unload.
void versAiguille() {
  common::ensuite([] { passeLaMain(Suite::Aiguille); });
}

} // namespace

Revisio2::Revisio2() : platform::Form(QStringLiteral("revisio2")) {
  dessine();
  lstExer.Click = [this] { lstExer_Click(); };
  // Only a click chooses: the keyboard never reaches the list.
  lstExer.KeyDown = [](int& keyCode, int) { keyCode = 0; };
  lstExer.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  // The list is made of several Qt widgets, and a child could still take the focus if only the
  // outer one refused it.
  if (QWidget* w = lstExer.widget()) {
    w->setFocusPolicy(Qt::NoFocus);
    for (QWidget* enfant : w->findChildren<QWidget*>())
      enfant->setFocusPolicy(Qt::NoFocus);
  }
  imaStop.Click = [this] { imaStop_Click(); };
  // One half of the hover effect: the border appears here and Form_MouseMove takes it off once the
  // pointer is over the form again.
  imaStop.MouseMove = [this](int, int, double, double) { imaStop.setBorderStyle(1); };
}

void Revisio2::dessine() {
  setCaption(QStringLiteral("ZARURORA - 2 - Choix de l'exercice"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::vbCyan);

  lblChoixEx.Move(0, 0, 9495, 495);
  lblChoixEx.setBackColor(platform::vbYellow);
  lblChoixEx.setAlignment(platform::vbCenter);
  platform::setFont(lblChoixEx, QStringLiteral("Arial"), 12, true);

  lstExer.Move(0, 480, 9495, 5520);
  lstExer.setColumns(3);
  // A sorted list puts a new row where its name belongs, so a row number says nothing about the
  // order of AddItem calls; lstExer_Click therefore reads the name back from the row.
  lstExer.setSorted(true);
  platform::setFont(lstExer, QStringLiteral("Arial"), 8.25, true);

  imaStop.Move(360, 6240, 480, 480);
  imaStop.setStretch(true);
  imaStop.setBorderStyle(0);
  imaStop.setPicture(image(Image::Stop));
}

void Revisio2::Form_Load() {
  common::AdapteEcran(*this, 1, common::scaling::kPictureBoxFonts);
  if (listeLesRévisions())
    lblChoixEx.setCaption(QString::fromUtf8("Clique sur la révision que tu veux faire."));
  else
    importeLaDémonstration();
}

// False when the class folder holds no revision file at all.
bool Revisio2::listeLesRévisions() {
  const QStringList fichiers = platform::listFiles(état().CheminClasse, QStringLiteral("*.rvt"));
  for (const QString& fichier : fichiers)
    if (fichier.compare(kAutosauvegarde, Qt::CaseInsensitive) != 0)
      lstExer.AddItem(fichier.left(fichier.size() - 4));
  // The test is on the files found, not on the rows added: the autosave file alone is enough to
  // return true, though it gets no row.
  return !fichiers.isEmpty();
}

void Revisio2::importeLaDémonstration() {
  MsgBox(QString::fromUtf8("Il n'existe pas de révision. Il faut en créer au moins une.\n\n"
                           "Demande à ton maître ou à ta maîtresse de le faire."),
         platform::vbCritical);
  const int réponse = MsgBox(
      QString::fromUtf8("Il existe une révision de démonstration appelée <EssaiDeTout>.\n\n"
                        "Voulez-vous l'importer dans la classe <") +
          état().ClasseEnCours + QStringLiteral(">?"),
      platform::vbYesNoCancel, QString::fromUtf8("Importation d'une révision de démonstration."));
  // No and Cancel end alike: the list stays empty and the stop picture is the way out.
  if (réponse != platform::vbYes)
    return;
  try {
    if (!platform::fileExists(kDémo + QStringLiteral(".rvt"))) {
      introuvable(kDémo, QString::fromUtf8("Il faut donc commencer par créer une révision."));
      return;
    }
    copieDansLaClasse(kDémo + QStringLiteral(".rvt"));
    // Listed before the text file is looked for: without Lafoudr.rtx the demonstration can still
    // be chosen, only its exercise on a text lacks its source.
    lstExer.AddItem(kDémo);
    if (!platform::fileExists(kTexteDémo)) {
      introuvable(kTexteDémo, QStringLiteral("Il manquera pour l'exercice <Questions sur un texte>."));
      return;
    }
    copieDansLaClasse(kTexteDémo);
    MsgBox(QString::fromUtf8("Le fichier <EssaiDeTout> a été importé."), platform::vbOKOnly);
  } catch (const FileError&) {
    // The form keeps what was copied and listed.
  }
}

void Revisio2::Form_MouseMove(int, int, double, double) { imaStop.setBorderStyle(0); }

void Revisio2::lstExer_Click() {
  const int choix = lstExer.ListIndex();
  // A negative index means that no row is selected, the state that setListIndex(-1) restores below
  // after a refusal.
  if (choix < 0)
    return;
  Etat& e = état();
  const QString nom = lstExer.List(choix);
  e.EtatAiguille = 0;
  // Must be set before ChargeRévision, which takes the name from the state and not as an argument.
  e.RévEnCours = nom;
  // Both conditions are needed: a revision already done stays open to the pupil unless
  // RefaireInterdit is 1.
  if (e.RefaireInterdit == 1 && e.RévFaites.contains(nom)) {
    MsgBox(QString::fromUtf8("Tu as déjà fait cette révision et tu ne peux pas la refaire."),
           platform::vbExclamation, QStringLiteral("ATTENTION"));
    lstExer.setListIndex(-1);
    return;
  }
  try {
    ChargeRévision();
  } catch (const FileError&) {
    MsgBox(QString::fromUtf8("Impossible de lire la révision < ") + nom +
               QStringLiteral(" >.\n\nChoisis-en une autre."),
           platform::vbCritical, QStringLiteral("ERREUR"));
    lstExer.setListIndex(-1);
    return;
  }
  // Written only after the load has succeeded, so a refused or unreadable revision leaves no line
  // on the work sheet.
  e.FicheTravail += LigneRévision(nom);
  Unload();
  versAiguille();
}

void Revisio2::imaStop_Click() {
  // 2 marks a stop, where lstExer_Click sets 0 for a choice; it has to be in place before the
  // sequencer takes over.
  état().EtatAiguille = 2;
  Unload();
  versAiguille();
}

void ChoisitRévision() { common::ensuiteMontre<Revisio2>(); }

} // namespace revision
