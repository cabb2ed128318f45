// The registration lock and the class-change permission of one class: the
// teacher opens the class in the folder list, confirms it with "Classe OK",
// and sets either flag with the buttons that the flags' values leave active.
#include "optavan.h"

#include "apparence.h"
#include "depart0.h"
#include "drapeauxclasse.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace vantelo::admin {

using platform::RGB;

namespace {

// One row per button: the flag it writes, the value it gives that flag and the text shown once the
// write has worked. The flag name is held by reference, so the string it is bound to must live as
// long as the table.
struct Bouton {
  const QString& fichier;
  int valeur;
  const char* message;
};

// Row i belongs to cmd4Boutons[i], and the rows go in pairs, set then clear, for each flag.
// cmd4Boutons_Click depends on this order: it finds the opposite button as index ^ 1, which gives
// 1 for 0 and 2 for 3.
const Bouton kBoutons[] = {
    {kVerrouClasse, 1, "Interdiction de nouvelles inscriptions enregistrée."},
    {kVerrouClasse, 0, "Nouvelles inscriptions autorisées."},
    {kPermisChangeClasse, 1, "Permission de changer de classe enregistrée."},
    {kPermisChangeClasse, 0, "Impossibilité de changer de classe enregistrée."},
};

} // namespace

void OptAvan::dessineDrapeaux() {
  fraChangerInterdire.Move(0, 0, 5295, 3975);
  fraChangerInterdire.setCaption(QStringLiteral("Changer de classe - Interdire de nouvelles inscriptions"));
  platform::setFont(fraChangerInterdire, kArial, 9.75, true);
  couleurs(fraChangerInterdire, kSarcelle, vbWhite);
  cmd4Boutons[0].Move(120, 360, 3615, 375);
  // Disabled until a class is confirmed; lblCmdClasseOK_Click then enables it if the lock is off.
  cmd4Boutons[0].setEnabled(false);
  DirChanger.Move(3840, 360, 1335, 1710);
  lblCmdClasseOK.Move(3840, 2280, 1335, 255);
  boutonÉtiquette(lblCmdClasseOK, QStringLiteral("Classe OK"), 8.25);
  couleurs(lblCmdClasseOK, vbBlue, vbWhite);
  lblConsigneChanger.Move(720, 2640, 3975, 1095);
  platform::setFont(lblConsigneChanger, kTimes, 9.75, true, true);
  couleurs(lblConsigneChanger, kSarcelle, RGB(0, 0, 192));
  lblConsigneChanger.setAlignment(platform::vbCenter);
  petiteImage(imaInfoChange, imageInfo(), 360, 2640, 255);
  petiteImage(imaRetourChange, imageRetour(), 240, 3000, 375);
}

void OptAvan::relieDrapeaux() {
  DirChanger.Click = [this] { DirChanger_Click(); };
  lblCmdClasseOK.Click = [this] { lblCmdClasseOK_Click(); };
  cmd4Boutons.Click = [this](int i) { cmd4Boutons_Click(i); };
  imaInfoChange.Click = [this] { imaInfoChange_Click(); };
  imaRetourChange.Click = [this] { imaRetourChange_Click(); };
  for (platform::Control* c : std::initializer_list<platform::Control*>{&imaInfoChange, &imaRetourChange, &lblCmdClasseOK})
    bordureSousSouris(*c);
  // The frame behind the controls takes the border off again once the mouse has left them.
  fraChangerInterdire.MouseMove = [this](int, int, double, double) {
    sansBordure({&imaInfoChange, &imaRetourChange, &lblCmdClasseOK});
  };
}

void OptAvan::PrépareChangerInterdire() {
  lblConsigneChanger.setCaption(QStringLiteral("Ouvrez la classe concernée."));
  DirChanger.setPath(module().RacineRésultats);
}

// The click only notes the folder. ClasseConfirmée stays as it was, so the active buttons go on
// acting on the class whose flags they show until the new one is confirmed.
void OptAvan::DirChanger_Click() { DossierSélectionné = DirChanger.List(DirChanger.ListIndex()); }

void OptAvan::lblCmdClasseOK_Click() {
  if (DossierSélectionné.isEmpty())
    return;
  ClasseConfirmée = DossierSélectionné;
  lblConsigneChanger.setCaption(QStringLiteral("Classe sélectionnée : ") + ClasseConfirmée + kLF +
                                QStringLiteral("Pour cette classe, il n'y a que 2 boutons actifs."));
  // A value other than 0 counts as set. Each flag then leaves one button of its pair active: with
  // the lock on and the permission off, these are buttons 1 and 2.
  const bool verrou = LitDrapeauClasse(ClasseConfirmée, kVerrouClasse) != 0;
  const bool change = LitDrapeauClasse(ClasseConfirmée, kPermisChangeClasse) != 0;
  cmd4Boutons[0].setEnabled(!verrou);
  cmd4Boutons[1].setEnabled(verrou);
  cmd4Boutons[2].setEnabled(!change);
  cmd4Boutons[3].setEnabled(change);
}

void OptAvan::cmd4Boutons_Click(int index) {
  // The index reaches into kBoutons, and without a confirmed class there is no flag to write, so
  // both are checked first.
  if (index < 0 || index > 3 || ClasseConfirmée.isEmpty())
    return;
  const Bouton& b = kBoutons[index];
  try {
    // The write comes before the buttons change, so they swap only for a value that was stored.
    ÉcritDrapeauClasse(ClasseConfirmée, b.fichier, b.valeur);
  } catch (const platform::FileError&) {
    // The flag keeps its old value: the buttons stay as they were.
    lblConsigneChanger.setCaption(QStringLiteral("L'enregistrement a échoué : le répertoire de la classe") +
                                  kLF + ClasseConfirmée + kLF +
                                  QStringLiteral("n'est pas accessible en écriture. Rien n'a été changé."));
    return;
  }
  cmd4Boutons[index].setEnabled(false);
  // Swaps the pair without reading the flag again: after button 2 has set the permission, button
  // 3, which takes it away, is the one left active.
  cmd4Boutons[index ^ 1].setEnabled(true);
  lblConsigneChanger.setCaption(QString::fromUtf8(b.message));
}

void OptAvan::imaInfoChange_Click() {
  platform::MsgBox(
      QStringLiteral("Exemple : votre classe de CM2 accueille des élèves qui ont travaillé avec Vantelo en CM1.") +
          kLF + kLF +
          QStringLiteral("Leurs résultats doivent passer du CM1 au CM2, pour qu'ils ne recommencent pas tout.") +
          kLF + kLF +
          QStringLiteral("Pour cela, ouvrez la classe de CM1 dans la liste des répertoires, cliquez sur "
                         "< Classe OK >, puis sur < Permettre aux élèves de changer de classe >.") +
          kLF + kLF +
          QStringLiteral("Pour qu'ils ne s'inscrivent pas ailleurs (au CP, par exemple), ouvrez les classes "
                         "non désirées et cliquez sur < Interdire toute nouvelle inscription >."),
      platform::vbInformation);
}

void OptAvan::imaRetourChange_Click() { fraChangerInterdire.setVisible(false); }

} // namespace vantelo::admin
