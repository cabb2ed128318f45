/*
 * Takes the teacher from a stored exercise to a saved revision. dessineCont, relieCont and
 * prépareCont set the frame up, in that order where places are concerned, since prépareCont copies
 * the place of a frame that dessineCont moves. montreChoix then opens it, and its end button leads
 * either straight to the save or through the naming box, whose accepted name waits in NomRévision_
 * for lblCmdSauver_Click. A successful save clears RévisionNonSauvée_, which sortieAcceptée reads
 * to decide whether leaving needs a question. Apart from that path, jaunit, arme and désarme keep
 * the colour of an instruction label in step with PanneauValidé_.
 */
#include "editeurrevision.h"

#include "apparence.h"
#include "editeur.h"
#include "entrexer_commun.h"
#include "etat.h"
#include "gestion.h"
#include "nomrevision.h"
#include "routines.h"
#include "zarurora.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/textcodec.h"

namespace revision {

using editeur::dit;
using platform::MsgBox;
using platform::RGB;

// Both editors are one screen of the same look: maximised, borderless, dark
// blue.
EditeurRévision::EditeurRévision(const QString& nom) : platform::Form(nom) {
  setCaption(QString::fromUtf8("Création d'exercices"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(RGB(0, 0, 128));
}

// Gives no place to lblSauveTemp and lstRévDéjà: prépareCont lays both over fraTypSauvegarde, so a
// change of that frame's place or size here moves the three together.
void EditeurRévision::dessineCont() {
  CadreRose(fraCont, "Votre choix", 9.75);
  BoutonTexte(lblCmdCont, "  Un autre exercice  ");
  lblCmdCont.Move(240, 480);
  BoutonTexte(lblCmdFin, "  Révision terminée  ");
  lblCmdFin.Move(240, 1080);
  CadreRose(fraNomRév, "Nommez cette révision", 8.25);
  fraNomRév.Move(240, 1800, 3600, 840);
  txtNomRév.Move(120, 360, 3360, 360);
  txtNomRév.setBackColor(platform::vbYellow);
  platform::setFont(txtNomRév, QStringLiteral("Arial"), 9.75, true);
  CadreRose(fraTypSauvegarde, "Enregistrement de votre révision", 8.25);
  fraTypSauvegarde.Move(4080, 240, 5160, 4920);
  editeur::texteBleu(lblTypSauvegarde, 120, 360, 4920, 3600);
  BoutonTexte(lblCmdSauver, "  Enregistrer  ");
  lblCmdSauver.Move(1800, 4200);
  lblSauveTemp.setWordWrap(true);
  lblSauveTemp.setForeColor(RGB(0, 0, 255));
  lblSauveTemp.setBackColor(platform::vbWhite);
  platform::setFont(lblSauveTemp, QStringLiteral("Arial"), 9.75, true);
  platform::setFont(lstRévDéjà, QStringLiteral("Arial"), 8.25);
  lstRévDéjà.setSorted(true);
  lstRévDéjà.setVisible(false);
}

// The first handler goes through the virtual lblCmdCont_Click, so each form decides what another
// exercise means, while the other three stay common to both.
void EditeurRévision::relieCont() {
  lblCmdCont.Click = [this] { lblCmdCont_Click(); };
  lblCmdFin.Click = [this] { lblCmdFin_Click(); };
  txtNomRév.KeyPress = [this](int& k) { txtNomRév_KeyPress(k); };
  lblCmdSauver.Click = [this] { lblCmdSauver_Click(); };
}

// The notice, the list of names and the save frame share one corner of fraCont and take turns
// there: the notice first, the list while a name is typed, the frame once the name is accepted.
void EditeurRévision::prépareCont() {
  lblSauveTemp.Move(fraTypSauvegarde.Left(), fraTypSauvegarde.Top(), fraTypSauvegarde.Width(),
                    fraTypSauvegarde.Height());
  lblSauveTemp.setCaption(QString::fromUtf8("\nUne sauvegarde temporaire vient d'être faite.\nElle se nomme < "
                                            "temporaire.rvt >\nVous pourrez l'utiliser en cas de perte de "
                                            "données.\nElle sera accessible depuis <Continuer une révision>."));
  lblSauveTemp.setVisible(true);
  lstRévDéjà.Move(fraTypSauvegarde.Left(), fraTypSauvegarde.Top(), 2880, fraTypSauvegarde.Height());
  lstRévDéjà.Clear();
  try {
    // The constant loses its four-character extension to compare with the listed names, which come
    // without one. The autosave is left out because it is not a name the teacher gave.
    for (const QString& nom : NomsDeLaClasse(".rvt"))
      if (nom.compare(QString::fromLatin1(kTemporaire).chopped(4), Qt::CaseInsensitive) != 0)
        lstRévDéjà.AddItem(nom);
  } catch (const platform::FileError&) {
    // A class folder that cannot be listed leaves the list empty.
  }
}

// Puts every part back to the first stage, since an earlier pass may have left the buttons hidden
// and the naming box or save frame showing. ZOrder comes last so that the frame covers the panel
// of the exercise just stored.
void EditeurRévision::montreChoix(double largeur, double hauteur) {
  fraCont.Move(0, 0, largeur, hauteur);
  fraCont.setCaption(QStringLiteral("Votre choix"));
  lblCmdCont.setVisible(true);
  lblCmdFin.setVisible(true);
  fraNomRév.setVisible(false);
  fraTypSauvegarde.setVisible(false);
  lstRévDéjà.setVisible(false);
  lblSauveTemp.setVisible(true);
  fraCont.setVisible(true);
  fraCont.ZOrder(0);
}

// Hides the two choices first, so that neither can be clicked again while the naming goes on.
void EditeurRévision::lblCmdFin_Click() {
  lblCmdCont.setVisible(false);
  lblCmdFin.setVisible(false);
  fraCont.setCaption(QStringLiteral("Validez avec ENTREE"));
  Etat& e = état();
  // A revision continued from the autosave gets a name of its own: under the
  // autosave's name the lists would not show it and the next exercise stored
  // would overwrite it.
  const bool autosauvegarde =
      e.RévisionÀContinuer.compare(QString::fromLatin1(kTemporaire).chopped(4), Qt::CaseInsensitive) == 0;
  // With the mode back at 0, the autosave takes the same road as a new revision: the test below
  // fails and the list of names opens.
  if (e.ModeSuite == 1 && autosauvegarde)
    e.ModeSuite = 0;
  // The mode is cleared before the question, so the shortcut is offered once: after a No, or on a
  // later pass, the teacher names the revision by hand. Any answer but No saves under the old
  // name, without the overwrite question, as replacing that file is the purpose.
  if (e.ModeSuite == 1) {
    e.ModeSuite = 0;
    NomRévision_ = e.RévisionÀContinuer;
    if (MsgBox(QString::fromUtf8("Votre révision va être enregistrée sous le nom\n\n") + NomRévision_ +
                   QStringLiteral(".rvt\n\nSi vous cliquez sur <NON>, vous pourrez changer ce nom."),
               platform::vbYesNo | platform::vbInformation) != platform::vbNo) {
      lblCmdSauver_Click();
      return;
    }
  }
  montreListeDesNoms();
}

// The box is made visible before it gets the focus, which a hidden control cannot take.
void EditeurRévision::montreListeDesNoms() {
  lblSauveTemp.setVisible(false);
  lstRévDéjà.setVisible(true);
  fraNomRév.setVisible(true);
  txtNomRév.SetFocus();
}

// Setting KeyAscii to 0 swallows a key. Codes below 32, such as Backspace, skip the character test
// so that editing still works, and Enter (13) validates the name.
void EditeurRévision::txtNomRév_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13) {
    if (KeyAscii >= 32 && CaractèreDeNomRefusé(platform::Chr(KeyAscii).front()))
      KeyAscii = 0;
    return;
  }
  KeyAscii = 0;
  // The whole name is checked again although the keys were filtered, because pasted text does not
  // go through KeyPress.
  const NomProposé nom = NomDeRévision(txtNomRév.Text(), {});
  if (!nom.accepté()) {
    dit(nom.refus, platform::vbExclamation, QStringLiteral("ATTENTION"));
    return;
  }
  QStringList existants;
  // Without the list of names the overwrite question could not be put, so the name is not taken
  // and NomRévision_ stays as it was.
  try {
    existants = NomsDeLaClasse(".rvt");
  } catch (const platform::FileError&) {
    return;
  }
  // Case is ignored, as in Windows file names: "Verbes" and "verbes" would be the same file there.
  // A No leaves the box as it is, for another name to be typed.
  for (const QString& existant : existants)
    if (existant.compare(nom.nom, Qt::CaseInsensitive) == 0 &&
        MsgBox(QString::fromUtf8("Ce nom a déjà été utilisé.\n\nVoulez-vous écraser l'ancienne version ?\n\nSi vous "
                                 "cliquez sur <OUI> l'ancienne version sera écrasée.\nSi vous cliquez sur <NON>, il "
                                 "faudra donner un autre nom à votre révision."),
               platform::vbYesNo | platform::vbExclamation, QStringLiteral("ATTENTION")) == platform::vbNo)
      return;
  // The name is kept only after every check has passed. Nothing is written yet: the save waits for
  // the button of the frame shown here.
  NomRévision_ = nom.nom;
  lstRévDéjà.setVisible(false);
  fraTypSauvegarde.setVisible(true);
  lblTypSauvegarde.setCaption(
      QString::fromUtf8("Vos révisions seront enregistrées séparément, chacune dans un fichier du type < *.rvt >.\n"
                        "La révision que vous venez de créer se nomme donc : < ") +
      NomRévision_ +
      QString::fromUtf8(".rvt >\n\nCe fichier se trouvera dans le répertoire/classe.\n\n Vous pouvez transférer ce "
                        "fichier dans une autre classe avec le Copier/Coller de l'explorateur de fichiers ou avec la "
                        "commande spéciale de la zone qui vous est réservée."));
}

// Needs NomRévision_ to be set, which both callers' paths do: the end button for a continued
// revision, the naming box otherwise.
void EditeurRévision::lblCmdSauver_Click() {
  try {
    EcritRévision(dansLaClasse(NomRévision_ + QStringLiteral(".rvt")));
  } catch (const platform::FileError&) {
    dit(QString::fromUtf8("La révision n'a pas pu être enregistrée dans le dossier de la classe.\n\nVos exercices "
                          "sont gardés : vous pouvez essayer de nouveau."),
        platform::vbCritical, QStringLiteral("ATTENTION"));
    // The end button can call the save before this frame was ever shown; making it visible gives
    // the teacher the button to try again.
    fraTypSauvegarde.setVisible(true);
    return;
  }
  fraCont.setVisible(false);
  dit(QString::fromUtf8("Vos données viennent d'être sauvegardées.\nCliquez sur < OK > puis sur < RETOUR > pour "
                        "revenir à la page d'accueil."),
      platform::vbOKOnly, QStringLiteral("SAUVEGARDE TERMINEE"));
  // Reached only when the file was written. After a failure the flag stays, so the way out still
  // asks its question.
  RévisionNonSauvée_ = false;
}

// With no exercise the form's own question is asked, and only No keeps the teacher here. Otherwise
// a saved revision leaves without a question, and an unsaved one needs an explicit Yes.
bool EditeurRévision::sortieAcceptée(const QString& questionSansExercice) {
  if (état().NbExercices == 0)
    return MsgBox(questionSansExercice, platform::vbYesNo | platform::vbExclamation, QStringLiteral("ATTENTION")) !=
           platform::vbNo;
  return !RévisionNonSauvée_ ||
         MsgBox(QString::fromUtf8("Vos données ont été automatiquement enregistrées dans <Temporaire.rvt>.\n\n"
                                  "Souhaitez-vous arrêter d'écrire des données?"),
                platform::vbYesNo | platform::vbExclamation) == platform::vbYes;
}

void EditeurRévision::jaunit(platform::Control& consigne) {
  // The colour is remembered only while the label is not yellow yet. A second call would otherwise
  // store yellow as the label's own colour, and désarme could no longer restore it.
  if (consigne.BackColor() != platform::QBColor(14))
    CouleurConsigne_ = consigne.BackColor();
  consigne.setBackColor(platform::QBColor(14));
}

void EditeurRévision::arme(platform::Control& consigne) {
  jaunit(consigne);
  PanneauValidé_ = true;
}

// An edit withdraws the validation, and the label its yellow: a yellow
// label always stores the panel as it shows.
void EditeurRévision::désarme(platform::Control& consigne) {
  PanneauValidé_ = false;
  // CouleurConsigne_ is an invalid colour until jaunit has stored one, so a label that was yellow
  // from the start is left alone.
  if (consigne.BackColor() == platform::QBColor(14) && CouleurConsigne_.isValid())
    consigne.setBackColor(CouleurConsigne_);
}

bool EditeurRévision::texteAccepté(const QString& texte) {
  const QString refus = RefusDuTexte(texte);
  if (refus.isEmpty())
    return true;
  dit(refus, platform::vbExclamation, QStringLiteral("ATTENTION"));
  return false;
}

bool EditeurRévision::exempleConfirmé() {
  return MsgBox(QString::fromUtf8("Attention, l'affichage d'un exemple détruira les données que vous avez écrites."
                                  "\n\nConfirmez-vous cet affichage ?"),
                platform::vbYesNo | platform::vbQuestion, QStringLiteral("CONFIRMATION DE L'AFFICHAGE")) ==
         platform::vbYes;
}

} // namespace revision
