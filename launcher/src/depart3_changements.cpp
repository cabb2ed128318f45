// The pupil's own actions on the work-choice page: moving to another class
// (when the class allows it), changing the secret code (when the teacher
// allows it), the pupil's results, the way back home, the note for the
// adult and the sliding of the newer-programs frame.
#include "depart3.h"

#include "depart2.h"
#include "inscription.h"
#include "lancement.h"
#include "pages.h"

#include "results/ouverture.h"

#include "common/textroutines.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace vantelo {

namespace {

using platform::RGB;

const QString kLF = QStringLiteral("\n");
const QColor kRougeSombre = RGB(128, 0, 0);
const QColor kSaumon = RGB(255, 192, 128);

// KeyPress code of the Enter key (carriage return).
constexpr int kEntrée = 13;

// Six small letters and digits: a code that codeChangéValable accepts but codeValable refuses,
// since small letters are only allowed in a code chosen on this page.
const QString kExempleCode = QStringLiteral("lapin7");

} // namespace

// Places and colours both change frames with their contents, then hides them. The positions set
// here are read back later: lblCmdChangerClasse_Click and ImaOkChangerClasse_Click work out the
// height of the class frame from the place of txtNewNom, and picChangerCode_Click sizes the code
// frame from its two pictures. Moving one of these controls therefore changes the frame around it.
void depart3::dessineChangements() {
  const QString arial = QStringLiteral("Arial");
  fraChangerClasse.Move(10200, 1560, 3015, 2415);
  fraChangerClasse.setCaption(QStringLiteral("Changement de classe"));
  platform::setFont(fraChangerClasse, arial, 9.75, true);
  dirClasseDestination.Move(360, 360, 2295, 1155);
  lblInfoChangerClasse.Move(720, 1560, 1455, 375);
  lblInfoChangerClasse.setCaption(QStringLiteral("Double-clique sur la ligne choisie"));
  lblInfoChangerClasse.setAlignment(platform::vbCenter);
  platform::setFont(lblInfoChangerClasse, QStringLiteral("Times New Roman"), 6, false);
  lblInfoChangerClasse.setFontItalic(true);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&fraChangerClasse, &lblInfoChangerClasse}) {
    c->setBackColor(kRougeSombre);
    c->setForeColor(Qt::white);
  }
  // The OK and cancel pictures of the code change, in small.
  PetiteImage(ImaOkChangerClasse, kPlancheBoutons, kCelluleSauveCode, QStyle::SP_DialogOkButton, 2400, 1680, 255);
  PetiteImage(imaFermerAutoriserChangeClasse, kPlancheBoutons, kCelluleAnnuler, QStyle::SP_DialogCloseButton, 120,
              1680, 255);
  txtNewNom.Move(840, 2040, 1215, 315);
  txtNewNom.setAlignment(platform::vbCenter);
  txtNewNom.setBackColor(RGB(255, 0, 255));
  // The same limit as in nomValable, so a name typed in full is never refused for its length.
  txtNewNom.setMaxLength(kLongueurNom);
  platform::setFont(txtNewNom, arial, 6.75, false);
  txtNewNom.setText(QString());

  // Only a first size: picChangerCode_Click gives the frame its real place and size each time it
  // opens.
  fraChangerCodeS.Move(1320, 480, 8655, 495);
  fraChangerCodeS.setCaption(QStringLiteral("Changement de ton code secret ( 8 caractères maximum) Ex : ") +
                             kExempleCode);
  platform::setFont(fraChangerCodeS, arial, 8.25, true);
  lblChangeCodeS.Move(240, 600, 8895, 2295);
  lblChangeCodeS.setBorderStyle(1);
  lblChangeCodeS.setAlignment(platform::vbCenter);
  platform::setFont(lblChangeCodeS, arial, 12, true);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&fraChangerCodeS, &lblChangeCodeS}) {
    c->setBackColor(kSaumon);
    c->setForeColor(RGB(0, 0, 255));
  }
  txtChangeCodeS.Move(3240, 3360, 3135, 615);
  txtChangeCodeS.setAlignment(platform::vbCenter);
  txtChangeCodeS.setBackColor(RGB(255, 255, 0));
  txtChangeCodeS.setMaxLength(kLongueurCode);
  // The code shows as asterisks while it is typed.
  txtChangeCodeS.setPasswordChar(QStringLiteral("*"));
  platform::setFont(txtChangeCodeS, arial, 9.75, true);
  txtChangeCodeS.setText(QString());
  picAnnuler.Move(480, 4320);
  picSauveCode.Move(6960, 4320);
  for (platform::PictureBox* p : {&picAnnuler, &picSauveCode}) {
    p->setBorderStyle(0);
    p->setBackColor(kSaumon);
  }

  // txtNewNom is hidden on its own as well as with its frame, because it belongs to the second
  // step of the class change, when the pupil's name is already taken in the chosen class.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&fraChangerClasse, &txtNewNom, &fraChangerCodeS})
    c->setVisible(false);
}

// Connects the controls to their handlers. The two KeyPress handlers receive the key by reference,
// so they can change it or set it to 0 before it reaches the box.
void depart3::relieChangements() {
  lblCmdChangerClasse.Click = [this] { lblCmdChangerClasse_Click(); };
  // A click on the frame's background brings it back in front of whatever overlaps it.
  fraChangerClasse.Click = [this] { fraChangerClasse.ZOrder(0); };
  ImaOkChangerClasse.Click = [this] { ImaOkChangerClasse_Click(); };
  txtNewNom.KeyPress = [this](int& k) { txtNewNom_KeyPress(k); };
  imaFermerAutoriserChangeClasse.Click = [this] { imaFermerAutoriserChangeClasse_Click(); };
  picChangerCode.Click = [this] { picChangerCode_Click(); };
  txtChangeCodeS.KeyPress = [this](int& k) { txtChangeCodeS_KeyPress(k); };
  picSauveCode.Click = [this] { picSauveCode_Click(); };
  picAnnuler.Click = [this] { picAnnuler_Click(); };
  fraChangerCodeS.Click = [this] { fraChangerCodeS.ZOrder(0); };
  picTesRésult.Click = [this] { picTesRésult_Click(); };
  lblCmdTesRésVT2.Click = [this] { lblCmdTesRésVT2_Click(); };
  picRetour.Click = [this] { picRetour_Click(); };
  ImaInfos.Click = [this] { ImaInfos_Click(); };
  // Only the button matters to the handler, since left and right send the frame to different
  // places.
  imaVersBas.MouseUp = [this](int button, int, double, double) { imaVersBas_MouseUp(button); };

  // Under the mouse a button gets a border; over its frame, or over the
  // page, it loses it again.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &picRetour, &picTesRésult, &picChangerCode, &picAnnuler, &picSauveCode, &ImaInfos,
           &ImaOkChangerClasse, &imaFermerAutoriserChangeClasse, &imaVersBas, &lblCmdChangerClasse,
           &lblCmdTesRésVT2})
    c->MouseMove = [c](int, int, double, double) { c->setBorderStyle(1); };
  // Each frame clears only the borders of its own two pictures.
  fraChangerClasse.MouseMove = [this](int, int, double, double) {
    ImaOkChangerClasse.setBorderStyle(0);
    imaFermerAutoriserChangeClasse.setBorderStyle(0);
  };
  fraChangerCodeS.MouseMove = [this](int, int, double, double) {
    picAnnuler.setBorderStyle(0);
    picSauveCode.setBorderStyle(0);
  };
}

// ---- the class change -----------------------------------------------------

void depart3::lblCmdChangerClasse_Click() {
  // The frame's bottom sits on the button's bottom; the name box stays
  // below its visible part until a new name is needed.
  fraChangerClasse.setLeft(lblCmdChangerClasse.Left());
  // With txtNewNom at 2040 the frame gets a height of 1940 and so ends just above the box. The
  // height must be set before the top, which is worked out from it.
  fraChangerClasse.setHeight(txtNewNom.Top() - 100);
  fraChangerClasse.setTop(lblCmdChangerClasse.Top() - fraChangerClasse.Height() + lblCmdChangerClasse.Height());
  fraChangerClasse.setVisible(true);
  fraChangerClasse.ZOrder(0);
  // ImaOkChangerClasse_Click hides this picture when it asks for a new name, so it has to be shown
  // again for a fresh choice.
  ImaOkChangerClasse.setVisible(true);
  // The tree starts at the results root. The root itself cannot be chosen: estUneClasse wants a
  // folder strictly inside it.
  dirClasseDestination.setPath(module().RacineRésultats);
}

// Checks the folder chosen in the tree, asks for confirmation, then either moves the pupil at once
// under the present name or opens the box for a new one. Nothing is written before déplaceVers, so
// every early return leaves the pupil's files as they were.
void depart3::ImaOkChangerClasse_Click() {
  const Module& m = module();
  const QString cible = dirClasseDestination.Path();
  // Tested before the rest so that the pupil's own class gets its own message instead of going on
  // to the name check, where the pupil's own files would make the name look taken.
  if (mêmeDossier(cible, m.DossierClasse)) {
    platform::MsgBox(QStringLiteral("Tu ne peux pas choisir la classe où tu es inscrit(e)."), platform::vbExclamation);
    return;
  }
  // Refuses folders that group classes, as well as anything outside the results root.
  if (!estUneClasse(cible)) {
    platform::MsgBox(QStringLiteral("Ce choix ne peut être pris en compte.") + kLF + kLF +
                         QStringLiteral("Ouvre ta nouvelle classe en double cliquant dessus."),
                     platform::vbExclamation);
    return;
  }
  // Only the value 1 closes a class; a missing lock file reads as 0 and lets the pupil in.
  if (LitVerrouClasse(cible) == 1) {
    platform::MsgBox(QStringLiteral("Impossible de t'inscrire dans cette classe.") + kLF + kLF +
                         QStringLiteral("Les inscriptions y sont interdites."),
                     platform::vbExclamation, QStringLiteral("CHANGEMENT DE CLASSE IMPOSSIBLE"));
    return;
  }
  // Kept in members because the move may happen later, from txtNewNom_KeyPress. Both are set
  // together, since déplaceVers uses the folder for the files and the class name for the record
  // and the message.
  DossierCible = cible;
  ClasseCible = common::NomClasse(cible);
  if (platform::MsgBox(QStringLiteral("Es-tu sûr(e) de vouloir t'inscrire dans la classe :") + kLF + kLF +
                           QStringLiteral("< ") + ClasseCible + QStringLiteral(" >"),
                       platform::vbYesNo | platform::vbInformation, QStringLiteral("CONFIRMATION")) != platform::vbYes)
    return;
  // Any file of that name counts, not only a record: a lone "LEA.res" in the target is enough to
  // make LEA taken, as moving there would collide with it.
  if (!NomPris(cible, m.NomElv)) {
    déplaceVers(m.NomElv, QStringLiteral("Donc cherche ta nouvelle classe."));
    return;
  }
  if (platform::MsgBox(QStringLiteral("Ton nom est déjà utilisé dans ta nouvelle classe.") + kLF + kLF +
                           QStringLiteral("Il faut que tu changes de nom.") + kLF + kLF +
                           QStringLiteral("Veux-tu changer de nom ?"),
                       platform::vbYesNo, QStringLiteral("IMPOSSIBLE DE GARDER TON NOM")) != platform::vbYes)
    return;
  // Second step: the frame grows downwards to uncover the name box, here to 2040 + 315 + 200 =
  // 2555, while its top stays where it was.
  lblInfoChangerClasse.setCaption(QStringLiteral("Ecris ton nouveau nom et valide avec ENTREE."));
  fraChangerClasse.setHeight(txtNewNom.Top() + txtNewNom.Height() + 200);
  txtNewNom.setVisible(true);
  txtNewNom.SetFocus();
  // From here Enter in the name box is what carries on. The target stays the confirmed one in
  // DossierCible, even if another folder is then picked in the tree.
  ImaOkChangerClasse.setVisible(false);
}

// Filters the keys of the new name and, on Enter, checks the name and makes the move. Enter must
// be caught first, because FiltreNom would turn it into 0 like any other key that is neither
// Backspace, a digit nor a letter.
void depart3::txtNewNom_KeyPress(int& KeyAscii) {
  if (KeyAscii != kEntrée) {
    FiltreNom(KeyAscii);
    return;
  }
  // Enter has done its work and must not reach the box as a character.
  KeyAscii = 0;
  const QString nom = txtNewNom.Text().trimmed();
  if (nom.isEmpty())
    return;
  // The filter only sees keys one by one, so the whole text is checked again before it becomes
  // part of file names.
  if (!nomValable(nom)) {
    platform::MsgBox(QStringLiteral("Ton nom ne peut avoir que des chiffres et des lettres majuscules."),
                     platform::vbExclamation, QStringLiteral("IMPOSSIBLE"));
    return;
  }
  // Checked against the folder confirmed earlier; the comparison ignores letter case.
  if (NomPris(DossierCible, nom)) {
    platform::MsgBox(QStringLiteral("Ce nom est aussi utilisé dans ta nouvelle classe.") + kLF + kLF +
                         QStringLiteral("Tu n'as pas de chance!!") + kLF + kLF + QStringLiteral("Choisis-en un autre."),
                     platform::vbExclamation, QStringLiteral("NOM DEJA UTILISE"));
    return;
  }
  // DéplaceElève copies the code from the old record into the new one, which is why the message
  // can say it has not changed.
  déplaceVers(nom, QStringLiteral("Donc cherche ta nouvelle classe et ton nouveau nom.") + kLF + kLF +
                       QStringLiteral("IMPORTANT : ton code secret n'a pas changé."));
}

// Last step of both paths, with the present name or a new one. It needs DossierCible and
// ClasseCible to be set already. The text in suite ends the success message, telling the pupil
// what to look for on the home page.
void depart3::déplaceVers(const QString& nouveauNom, const QString& suite) {
  const Module& m = module();
  try {
    DéplaceElève(m.DossierClasse, DossierCible, m.NomElv, nouveauNom, ClasseCible);
  } catch (const platform::FileError&) {
    // On failure the page stays open and the pupil remains signed in under the old class and name.
    platform::MsgBox(QStringLiteral("Le changement de classe n'a pas pu se faire.") + kLF + kLF +
                         QStringLiteral("Demande à l'adulte responsable."),
                     platform::vbExclamation, QStringLiteral("CHANGEMENT DE CLASSE IMPOSSIBLE"));
    return;
  }
  platform::MsgBox(QStringLiteral("Maintenant, tu es inscrit(e) dans < ") + ClasseCible + QStringLiteral(" >.") +
                       kLF + kLF + suite,
                   platform::vbInformation);
  // This page worked with the class and name the pupil has just left, and they are not replaced
  // here, so it closes and the pupil starts again from the home page.
  Unload();
  RetourAccueil();
}

// Closing only hides the frame. A target already stored does no harm, since the next OK stores its
// own before it is used.
void depart3::imaFermerAutoriserChangeClasse_Click() { fraChangerClasse.setVisible(false); }

// ---- the code change ------------------------------------------------------

void depart3::picChangerCode_Click() {
  // Lower edge of the picture that reaches furthest down, so the frame encloses both whatever
  // their heights.
  const double bas = std::max(picAnnuler.Top() + picAnnuler.Height(), picSauveCode.Top() + picSauveCode.Height());
  // The frame covers the page from its top left corner to lblBorne, with a margin of 240 under the
  // pictures.
  fraChangerCodeS.Move(0, 0, lblBorne.Left(), bas + 240);
  fraChangerCodeS.setVisible(true);
  fraChangerCodeS.ZOrder(0);
  lblChangeCodeS.setCaption(kLF + QStringLiteral("Si tu le souhaites, tu peux changer ton code secret.") + kLF + kLF +
                            QStringLiteral("Pour cela, écris ton nouveau code dans la fenêtre jaune et clique sur "
                                           "<Enregistrer>."));
  // Done last, once the frame is in view, so that the pupil can type the code straight away.
  txtChangeCodeS.SetFocus();
}

// Enter is not handled here: the filter drops it, so the code is saved only by a click on
// picSauveCode.
void depart3::txtChangeCodeS_KeyPress(int& KeyAscii) { FiltreCodeChangé(KeyAscii); }

// Checks the typed code, writes it to the pupil's record, then takes it over in memory. A refusal
// or a failed write leaves the frame open for another try.
void depart3::picSauveCode_Click() {
  const QString code = txtChangeCodeS.Text();
  const QString attention = QStringLiteral("ATTENTION");
  if (code.isEmpty()) {
    platform::MsgBox(QStringLiteral("Tu n'as rien écrit."), platform::vbExclamation, attention);
    return;
  }
  if (!codeChangéValable(code)) {
    platform::MsgBox(QStringLiteral("Ton code ne peut avoir que des chiffres et des lettres."),
                     platform::vbExclamation, attention);
    return;
  }
  Module& m = module();
  try {
    ChangeCodeElève(m.DossierClasse, m.NomElv, code);
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Ton nouveau code n'a pas pu être enregistré.") + kLF + kLF +
                         QStringLiteral("Ton code secret n'a pas changé."),
                     platform::vbExclamation, attention);
    return;
  }
  // Only after the write has succeeded, so that memory and record agree. LanceProgramme puts this
  // value in the start record, so programs started from now on receive the new code.
  m.CodeSElv = code;
  platform::MsgBox(QStringLiteral("Ton nouveau code est enregistré.") + kLF + kLF +
                   QStringLiteral("Tâche de ne pas l'oublier."));
  fraChangerCodeS.setVisible(false);
}

void depart3::picAnnuler_Click() { fraChangerCodeS.setVisible(false); }

// ---- results, home, the note for the adult, the newer-programs frame ------

void depart3::picTesRésult_Click() {
  Module& m = module();
  // Both settings are made before the results form opens. The drive test is an exact one: only
  // "a:" in small letters selects Disquette, anything else ParExercice.
  m.RésultatsParElv = 1;
  m.ModeRésultats = m.PréfixeLecteur == QLatin1String("a:") ? Disquette : ParExercice;
  ouvre(pages().Resultats);
}

// The newer programs' results form lists the programs by the captions of
// this page's buttons.
void depart3::lblCmdTesRésVT2_Click() {
  QStringList légendes;
  // Stops at the first missing button, so the caption at index k in the list is always that of
  // button k.
  for (int k = 0; k < kNbNouveautés && lblCmdNew.exists(k); ++k)
    légendes << lblCmdNew(k).Caption();
  OuvreRésultVT2(légendes);
}

void depart3::picRetour_Click() {
  Unload();
  RetourAccueil();
}

void depart3::ImaInfos_Click() {
  // The empty strings become blank lines in the message once the list is joined.
  const QStringList lignes{
      QStringLiteral("1- L'enseignant peut accéder aux résultats de TOUS les élèves depuis"),
      QStringLiteral(" < Résultats des élèves et options >."),
      QString(),
      QStringLiteral("> Résultats par élève,"),
      QStringLiteral("> Résultats par exercice,"),
      QStringLiteral("> Résultats du jour,"),
      QStringLiteral("> Vue d'ensemble qui donne un condensé de tout le travail de l'élève."),
      QString(),
      QStringLiteral("2- Par défaut, les élèves ne peuvent imprimer leurs résultats."),
      QString(),
      QStringLiteral("Pour activer cette fonction, allez dans :"),
      QStringLiteral("< Options avancées/Autres fonctions >."),
      QString(),
      QStringLiteral("3- Pour permettre à l'élève de changer son code secret, allez dans :"),
      QStringLiteral("< Options avancées >."),
  };
  platform::MsgBox(lignes.join(kLF), platform::vbInformation, QStringLiteral("INFORMATIONS POUR L'ENSEIGNANT(E)"));
}

// The left button sets the frame's bottom on the page's bottom: with a page 9000 high and a frame
// of 3000, its top goes to 6000. The right button lifts it until it ends where picRetour begins.
// Other buttons do nothing.
void depart3::imaVersBas_MouseUp(int button) {
  if (button == platform::vbLeftButton)
    fraVanteloNew.setTop(Height() - fraVanteloNew.Height());
  else if (button == platform::vbRightButton)
    fraVanteloNew.setTop(picRetour.Top() - fraVanteloNew.Height());
}

} // namespace vantelo
