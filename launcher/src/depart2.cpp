/*
 * Signs a pupil in: a class folder is settled, a known name is clicked and its code checked, or a
 * new name and code are registered, and the program moves on to depart3. Loading restores the
 * design, then takes the single class directly or offers the folder tree. Both settle the folder
 * in module().DossierClasse, from which the later record paths are built. The chosen name travels
 * in module().NomElv. The known and the new pupil each have their own code box, both placed by
 * montreCode. Leaving unloads this page before the home page or depart3 is asked for.
 */
#include "depart2.h"

#include "codes.h"
#include "depart0.h"
#include "depart1.h"
#include "depart3.h"
#include "inscription.h"
#include "pages.h"

#include "common/ecrans.h"
#include "common/routines.h"
#include "common/scaling.h"
#include "common/textroutines.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"
#include "platform/process.h"

#include <QApplication>
#include <QStyle>

namespace vantelo {

namespace {

using platform::QBColor;
using platform::RGB;

const QString kLF = QStringLiteral("\n");
const QString kCR = QStringLiteral("\r");
constexpr int kEntrée = 13;
constexpr int kÉchap = 27;

using namespace platform::colours;
const QString kArial = QStringLiteral("Arial");

// Cell of the back arrow in the button sheet, in twips of the sheet.
constexpr double kFlècheX = 15, kFlècheY = 30, kFlècheL = 1860, kFlècheH = 990;

// Ends with a line break, so that the sentence montreConsigne appends starts on its own line;
// classeUnique shows the text without any addition.
const QString kConnus = QStringLiteral("Voici les élèves que je connais.") + kLF +
                        QStringLiteral("Si tu vois ton nom, clique dessus.") + kLF;

void placeImage(platform::Image& image, const QImage& dessin, double left, double top, double côté) {
  // Stretched first, or the picture would give the control its own size.
  image.setStretch(true);
  image.setPicture(dessin);
  image.Move(left, top, côté, côté);
  image.setBorderStyle(0);
}

// Drawn at 32 by 32; the stretch set in placeImage then fits it to the side asked for, such as 375
// for imaInfos.
QImage imageDuSystème(QStyle::StandardPixmap qui) {
  return QApplication::style()->standardIcon(qui).pixmap(32, 32).toImage();
}

} // namespace

void PetiteImage(platform::Image& image, QStyle::StandardPixmap qui, double left, double top, double côté) {
  placeImage(image, imageDuSystème(qui), left, top, côté);
}

// The picture comes from one cell of a sheet, with a system icon as the fallback, so the control
// gets a picture whether or not the sheet can be read.
void PetiteImage(platform::Image& image, const QString& planche, const QRectF& cellule,
                 QStyle::StandardPixmap sinon, double left, double top, double côté) {
  // Stays null when the load throws. The test below therefore covers both that case and a load
  // that returns an empty image.
  QImage dessin;
  try {
    dessin = platform::LoadPicturePart(planche, cellule.x(), cellule.y(), cellule.width(), cellule.height());
  } catch (const platform::FileError&) {
    // No sheet: the system's picture stands in.
  }
  placeImage(image, dessin.isNull() ? imageDuSystème(sinon) : dessin, left, top, côté);
}

depart2::depart2() : platform::Form(QStringLiteral("depart2")) {
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  relieÉvénements();
}

// The design, put back at every load: the page starts over at each visit.
void depart2::dessine() {
  // Positions and sizes here are raw design values. Form_Load calls AdapteEcran after this method;
  // in the reverse order these moves would overwrite its adjustments.
  Move(0, 0, 10650, 9000);
  setBackColor(vbCyan);

  fraChoixClasse.Move(5280, 4320, 3015, 4215);
  fraChoixClasse.setCaption(QStringLiteral("Choix de ta classe ou de ton groupe"));
  fraChoixClasse.setBackColor(vbYellow);
  fraChoixClasse.setForeColor(vbBlue);
  lblChoixClasse.Move(120, 240, 2775, 855);
  platform::setFont(lblChoixClasse, kArial, 9.75, true);
  DirChoixClasse.Move(120, 1320, 2775, 1380);
  lblCmdChoixClasse.Move(240, 3600, 2535, 375);
  lblCmdChoixClasse.setCaption(QStringLiteral("Classe OK"));
  platform::setFont(lblCmdChoixClasse, kArial, 14.25, true);
  for (platform::Label* l : {&lblChoixClasse, &lblCmdChoixClasse}) {
    l->setBackColor(vbYellow);
    l->setForeColor(vbBlue);
    l->setAlignment(platform::vbCenter);
  }
  // Only a starting value: remplitListe sets the pattern again each time, to "*.rec" for a single
  // class and "*.res" for a class picked in the tree.
  fileListeElv.setPattern(QStringLiteral("*.res"));

  lstDesEleves.Move(0, 1080, 4095, 4680);
  lstDesEleves.setSorted(true);
  lstDesEleves.setColumns(2);
  platform::setFont(lstDesEleves, kArial, 8.25, false);
  lstDesEleves.Clear();

  lblConsigne1.Move(0, 0, 4095, 1095);
  lblConsigne1.setBackColor(vbYellow);
  lblConsigne1.setForeColor(RGB(0, 0, 192));
  lblConsigne1.setBorderStyle(1);
  lblConsigne1.setAlignment(platform::vbCenter);
  platform::setFont(lblConsigne1, kArial, 9.75, false);

  fraCadreNom.Move(3240, 1080, 5415, 1095);
  fraCadreNom.setCaption(
      QStringLiteral("Ecris ton nom en MAJUSCULES (ex: PDUPONT) (10 caractères max.) et presse ENTREE "));
  fraCadreNom.setBackColor(RGB(0, 0, 128));
  fraCadreNom.setForeColor(vbYellow);
  platform::setFont(fraCadreNom, kArial, 9.75, true);
  txtNom.Move(1800, 360, 1935, 375);
  txtNom.setBackColor(RGB(0, 255, 0));
  txtNom.setAlignment(platform::vbCenter);
  // Limits the length only. The characters are filtered key by key in txtNom_KeyPress and checked
  // again as a whole in nomTapé.
  txtNom.setMaxLength(kLongueurNom);
  platform::setFont(txtNom, kArial, 8.25, false);
  txtNom.setText(QString());

  lblBonjourMachin.Move(4200, 2040, 5295, 1935);
  lblBonjourMachin.setBackColor(vbBlue);
  lblBonjourMachin.setForeColor(Qt::white);
  lblBonjourMachin.setBorderStyle(1);
  lblBonjourMachin.setAlignment(platform::vbCenter);
  platform::setFont(lblBonjourMachin, QStringLiteral("Times New Roman"), 9.75, true);

  txtEcrisCode2.Move(6000, 3840, 2055, 405);
  txtEcrisCode2.setBackColor(RGB(192, 0, 0));
  txtEcrisCode2.setForeColor(vbYellow);
  txtEcrisCode2.setMaxLength(16);
  txtEcrisCode.Move(6000, 4080, 2055, 405);
  txtEcrisCode.setBackColor(RGB(255, 0, 0));
  txtEcrisCode.setForeColor(RGB(0, 0, 192));
  txtEcrisCode.setMaxLength(kLongueurCode);
  for (platform::TextBox* t : {&txtEcrisCode2, &txtEcrisCode}) {
    t->setPasswordChar(QStringLiteral("*"));
    t->setAlignment(platform::vbCenter);
    platform::setFont(*t, kArial, 12, true);
    t->setText(QString());
  }

  picFlèRet.Move(0, 6120, 1335, 615);
  picFlèRet.setBackColor(vbCyan);
  picFlèRet.setBorderStyle(0);
  PetiteImage(imaInfos, QStyle::SP_MessageBoxInformation, 4800, 6120, 375);

  // The page starts with these hidden, and each step reveals what it needs. A control added for a
  // later step belongs in this list, or it would show from the start.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &fraChoixClasse, &fileListeElv, &lstDesEleves, &lblConsigne1, &fraCadreNom, &lblBonjourMachin,
           &txtEcrisCode2, &txtEcrisCode, &imaFlèRet})
    c->setVisible(false);
}

// Called once, from the constructor, while dessine runs at every load; the handlers outlive a
// reload and need no second connection.
void depart2::relieÉvénements() {
  lblCmdChoixClasse.Click = [this] { lblCmdChoixClasse_Click(); };
  lstDesEleves.Click = [this] { lstDesEleves_Click(); };
  txtEcrisCode2.KeyPress = [this](int& k) { txtEcrisCode2_KeyPress(k); };
  txtNom.KeyPress = [this](int& k) { txtNom_KeyPress(k); };
  txtEcrisCode.KeyPress = [this](int& k) { txtEcrisCode_KeyPress(k); };
  picFlèRet.Click = [this] { picFlèRet_Click(); };
  picFlèRet.Paint = [this] { picFlèRet_Paint(); };
  imaInfos.Click = [this] { imaInfos_Click(); };

  picFlèRet.MouseMove = [this](int, int, double, double) { picFlèRet.setBorderStyle(1); };
  imaInfos.MouseMove = [this](int, int, double, double) { imaInfos.setBorderStyle(1); };
  lblCmdChoixClasse.MouseMove = [this](int, int, double, double) {
    lblCmdChoixClasse.setBackColor(QBColor(12));
  };
  // Undoes the highlight once the pointer has moved off the label onto the frame around it.
  // Form_MouseMove does the same for the bare page, and also for imaInfos.
  fraChoixClasse.MouseMove = [this](int, int, double, double) {
    lblCmdChoixClasse.setBackColor(QBColor(14));
    picFlèRet.setBorderStyle(0);
  };
}

// ---- loading --------------------------------------------------------------

void depart2::Form_Load() {
  dessine();
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  Module& m = module();
  // Wrong codes are counted per visit: coming back to the page starts again from 0.
  NbCodesFaux = 0;
  VerrouClasse = 0;
  // The results root stands in until classeUnique or lblCmdChoixClasse_Click puts the class folder
  // here.
  m.DossierClasse = m.RacineRésultats;
  m.Options.Arborescence = 1;
  // Puts the name frame against the right edge of the list. At design size the list spans 0 to
  // 4095, so the frame moves from 3240, where it would overlap, to 4095.
  fraCadreNom.setLeft(lstDesEleves.Left() + lstDesEleves.Width());
  if (chargeLaPage())
    return;
  const int réponse = platform::MsgBox(
      QStringLiteral("Impossible de trouver les résultats des élèves.") + kLF + kLF +
          QStringLiteral("Vérifiez que le contenu de <Vers résultats.txt> est bien correct.") + kLF + kLF +
          QStringLiteral("Vérifiez aussi que les cables du réseau sont bien branchés.") + kLF + kLF +
          QStringLiteral("Si vous utilisez une clé USB, vérifiez que c'est bien la bonne.") + kLF + kLF +
          QStringLiteral("Voulez-vous réessayer de continuer le logiciel?") + kLF + kLF +
          QStringLiteral("Si vous cliquez sur <NON>, le logiciel s'arrêtera."),
      platform::vbYesNo | platform::vbCritical, QStringLiteral("Chemin d'accès introuvable"));
  if (réponse == platform::vbNo) {
    platform::EndProgram();
    return;
  }
  // Trying again starts from the home page, whose start-up reads the
  // results root anew.
  Unload();
  RetourAccueil();
}

// False when the results root or its single class cannot be reached.
bool depart2::chargeLaPage() {
  // A FileError from any of these steps becomes false, so Form_Load has one failure to handle and
  // one question to ask.
  try {
    if (!platform::folderExists(module().RacineRésultats))
      return false;
    DirChoixClasse.setPath(module().RacineRésultats);
    // Any count other than 1, zero included, goes to the folder tree.
    if (module().NbClasses != 1) {
      choixDansLArbre();
      return true;
    }
    // NbClasses may say 1 while the root holds no folder; without this test classeUnique would ask
    // for entry 0 of an empty list.
    if (DirChoixClasse.ListCount() == 0)
      return false;
    classeUnique();
    return true;
  } catch (const platform::FileError&) {
    return false;
  }
}

// A single class folder: no choice, its records are the names.
void depart2::classeUnique() {
  Module& m = module();
  NomClasse(DirChoixClasse.List(0));
  m.DossierClasse = platform::joinPath(m.RacineRésultats, m.ClasseCourante);
  // Lists the records, whereas a class picked in the tree is listed by its results files. A pupil
  // with a record but no results file therefore appears here and not there.
  remplitListe(m.DossierClasse, QStringLiteral("*.rec"));
  // Shown before the empty test, so that a first pupil can register in a class without records;
  // the list and its instruction appear only when there are names to click.
  fraCadreNom.setVisible(true);
  if (lstDesEleves.ListCount() == 0)
    return;
  lstDesEleves.setVisible(true);
  lblConsigne1.setCaption(kConnus);
  lblConsigne1.setVisible(true);
}

void depart2::choixDansLArbre() {
  // Centred across the page: at design widths, (10650 - 3015) / 2 = 3817.5. The vertical place is
  // a fixed 1000.
  fraChoixClasse.Move((Width() - fraChoixClasse.Width()) / 2, 1000);
  fraChoixClasse.setVisible(true);
  lblChoixClasse.setCaption(QStringLiteral("Ouvre ton répertoire/classe en double cliquant dessus.") + kLF +
                            QStringLiteral("Puis clique sur < Classe OK >."));
}

// The names of a folder's files of one kind, without their extension; a
// name that is not a plain file name could not be a pupil's and is left out.
void depart2::remplitListe(const QString& dossier, const QString& motif) {
  fileListeElv.setPattern(motif);
  fileListeElv.setPath(dossier);
  // Emptied first, since AddItem appends: a second fill would otherwise mix two folders' names.
  lstDesEleves.Clear();
  for (int i = 0; i < fileListeElv.ListCount(); ++i) {
    // Drops the dot and three letters: "DUPONT.res" gives "DUPONT". Both patterns in use end in a
    // four-character extension; a longer or shorter one would need another count here.
    const QString nom = fileListeElv.List(i).chopped(4);
    if (platform::isPlainFileName(nom))
      lstDesEleves.AddItem(nom);
  }
}

// ---- the class choice -----------------------------------------------------

void depart2::lblCmdChoixClasse_Click() {
  const QString dossier = DirChoixClasse.Path();
  fileListeElv.setPath(dossier);
  lblCmdChoixClasse.setForeColor(QBColor(12));
  common::attente(0.3f);
  lblCmdChoixClasse.setForeColor(QBColor(11));
  // Tested before anything in module() changes. After a refusal the frame is still open and the
  // pupil can choose another folder.
  if (!estUneClasse(dossier)) {
    platform::MsgBox(QStringLiteral("Ce choix ne peut être pris en compte.") + kLF + kLF +
                         QStringLiteral("ATTENTION  : Clique 2 fois pour ouvrir ta classe."),
                     platform::vbExclamation);
    return;
  }
  remplitListe(dossier, QStringLiteral("*.res"));
  fraChoixClasse.setVisible(false);
  lstDesEleves.setVisible(true);

  Module& m = module();
  // The full path goes to DossierClasse, for building file paths, and the bare class name to
  // ClasseCourante, which is written into a new pupil's record.
  m.DossierClasse = dossier;
  m.ClasseCourante = common::NomClasse(dossier);
  m.Options.DernièreClasse = m.ClasseCourante;
  try {
    SauveParamGen();
  } catch (const platform::FileError&) {
    // Only the class offered first next time is lost; the choice holds.
  }

  // 0 opens registration and shows the name frame, 1 hides it and says so. With any other value
  // neither branch runs: the list is shown without an instruction and the frame stays as it was,
  // hidden by dessine.
  VerrouClasse = LitVerrouClasse(dossier);
  if (VerrouClasse == 0) {
    fraCadreNom.setLeft(lstDesEleves.Left() + lstDesEleves.Width());
    fraCadreNom.setVisible(true);
    txtNom.SetFocus();
    montreConsigne(QStringLiteral("Sinon, clique dans la fenêtre verte, écris-y ton nom."));
  } else if (VerrouClasse == 1) {
    fraCadreNom.setVisible(false);
    montreConsigne(QStringLiteral("(Aucune nouvelle inscription n'est possible.)"));
  }
}

void depart2::montreConsigne(const QString& fin) {
  lblConsigne1.setCaption(kConnus + fin);
  lblConsigne1.setVisible(true);
}

// ---- sign-in --------------------------------------------------------------

void depart2::lstDesEleves_Click() {
  // No name is selected, so NomElv must not be replaced.
  if (lstDesEleves.ListIndex() < 0)
    return;
  // vérifieCode builds the record's path from this name, so it is set before the code box appears.
  module().NomElv = lstDesEleves.Text();
  // Set before montreCode, which places the code box from this height. At a ratio of 1 the box
  // lands at 2040 + 1200 = 3240; registration keeps the design height of 1935 for its longer text,
  // which gives 3975.
  lblBonjourMachin.setHeight(1200 * common::RapportY);
  montreCode(txtEcrisCode2, kCR + QStringLiteral("Bonjour ") + module().NomElv + kCR +
                                QStringLiteral("Ecris ton code secret et appuie sur ENTREE."));
}

// The greeting centred on the page and the code box centred under it.
void depart2::montreCode(platform::TextBox& code, const QString& bonjour) {
  // With the list and the name frame gone, the name cannot change while its code is being typed.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstDesEleves, &fraCadreNom, &lblConsigne1})
    c->setVisible(false);
  lblBonjourMachin.setCaption(bonjour);
  lblBonjourMachin.setLeft((Width() - lblBonjourMachin.Width()) / 2);
  lblBonjourMachin.setVisible(true);
  // Relies on the greeting's top and height being final; a caller that wants another height sets
  // it before calling.
  code.Move((Width() - code.Width()) / 2, lblBonjourMachin.Top() + lblBonjourMachin.Height());
  code.setVisible(true);
  code.SetFocus();
}

void depart2::txtEcrisCode2_KeyPress(int& KeyAscii) {
  // Enter is taken before the filter, which sees only the other keys; clearing KeyAscii keeps
  // Enter from going on as typed input.
  if (KeyAscii == kEntrée) {
    KeyAscii = 0;
    vérifieCode();
    return;
  }
  FiltreCodeConnexion(KeyAscii);
}

void depart2::vérifieCode() {
  Module& m = module();
  const QString tapé = txtEcrisCode2.Text();
  bool juste;
  // On the hard disk the record is read again at each try, so a code changed in the meantime
  // counts at once. In floppy mode the code already in module() is used.
  if (m.ModeDisquette == 0) {
    // The name is about to become part of a file path, so anything but a plain file name stops
    // here, with the typed code left in the box.
    if (!platform::isPlainFileName(m.NomElv))
      return;
    try {
      m.CodeSElv = LitFicheElève(cheminFiche(m.DossierClasse, m.NomElv)).code;
    } catch (const platform::FileError&) {
      // No readable record: the key press ends here, as typed.
      return;
    }
    // Only the stored side is raised to capitals: a record holding "ab12" is matched by "AB12".
    // The floppy comparison below is exact.
    juste = tapé == m.CodeSElv.toUpper();
  } else {
    juste = tapé == m.CodeSElv;
  }
  if (juste) {
    versLeChoixDuTravail();
    return;
  }
  txtEcrisCode2.setText(QString());
  const QString titre = QStringLiteral("CODE SECRET NON VALABLE");
  // The counter is raised after the message, so it reads 0, 1 and 2 for the first three mistakes,
  // which say to try again; from the fourth on, the pupil is sent to the adult.
  if (NbCodesFaux < 3)
    platform::MsgBox(QStringLiteral("Tu t'es trompé(e) dans ton code.") + kLF + kLF + QStringLiteral("Recommence."),
                     platform::vbExclamation, titre);
  else
    platform::MsgBox(QStringLiteral("Si tu as oublié ton code, demande-le à l'adulte responsable.") + kLF +
                         QStringLiteral("Il devrait pouvoir le retrouver."),
                     platform::vbCritical, titre);
  ++NbCodesFaux;
}

// Shared end of sign-in and registration. NomElv must already be set, since this page is unloaded
// before depart3 is asked for.
void depart2::versLeChoixDuTravail() {
  Unload();
  common::ensuiteMontre<depart3>();
}

// ---- registration ---------------------------------------------------------

void depart2::txtNom_KeyPress(int& KeyAscii) {
  if (KeyAscii == kÉchap) {
    KeyAscii = 0;
    Unload();
    RetourAccueil();
  } else if (KeyAscii == kEntrée) {
    KeyAscii = 0;
    nomTapé();
  } else {
    FiltreNom(KeyAscii);
  }
}

// Letter case is ignored: "DUPONT" is refused when the list holds "dupont", as both would name the
// same file where the file system ignores case.
bool depart2::nomDéjàUtilisé(const QString& nom) const {
  const QString minuscules = nom.toLower();
  for (int i = 0; i < lstDesEleves.ListCount(); ++i)
    if (lstDesEleves.List(i).toLower() == minuscules)
      return true;
  // A record the list does not show (a class listed by its results files)
  // is a pupil all the same.
  return platform::fileExists(cheminFiche(module().DossierClasse, nom));
}

void depart2::nomTapé() {
  const QString nom = txtNom.Text();
  if (nom.isEmpty())
    return;
  if (!nomValable(nom)) {
    // Only a pasted text gets here: the keys let nothing else through.
    platform::MsgBox(QStringLiteral("Ton nom ne peut avoir que des chiffres et des lettres majuscules."),
                     platform::vbCritical, QStringLiteral("IMPOSSIBLE"));
    txtNom.setText(QString());
    return;
  }
  // The test looks in the class folder, so it is skipped when the drive prefix is "a:".
  if (module().PréfixeLecteur != QLatin1String("a:") && nomDéjàUtilisé(nom)) {
    platform::MsgBox(QStringLiteral("Ce nom a déjà été utilisé."), platform::vbCritical, QStringLiteral("IMPOSSIBLE"));
    txtNom.setText(QString());
    return;
  }
  // txtNom is hidden but keeps its text: codeInventé reads the name back from there, so it must
  // not be cleared at this point.
  montreCode(txtEcrisCode,
             kLF + QStringLiteral("Bonjour ") + nom + u'.' + kLF +
                 QStringLiteral(" Pour protéger ton travail, tu auras besoin d'un code secret.") + kLF +
                 QStringLiteral("Invente ce code, écris-le dans la fenêtre rouge.") + kLF +
                 QStringLiteral("RETIENS-LE BIEN.") + kLF + QStringLiteral("Puis appuie sur ENTREE."));
}

void depart2::txtEcrisCode_KeyPress(int& KeyAscii) {
  if (KeyAscii == kEntrée) {
    KeyAscii = 0;
    codeInventé();
    return;
  }
  // A new code goes through the same filter as a name; codeValable then checks the whole text,
  // which also covers a paste.
  FiltreNom(KeyAscii);
}

void depart2::codeInventé() {
  const QString code = txtEcrisCode.Text();
  const QString nom = txtNom.Text();
  if (code.isEmpty())
    return;
  if (!codeValable(code)) {
    platform::MsgBox(QStringLiteral("Ton code ne peut avoir que des chiffres et des lettres majuscules."),
                     platform::vbCritical, QStringLiteral("IMPOSSIBLE"));
    txtEcrisCode.setText(QString());
    return;
  }
  Module& m = module();
  try {
    if (m.ModeDisquette == 0) {
      // The answer here decides, not the earlier test in nomTapé: another machine can take the
      // name while the code is being invented.
      if (!InscritElève(m.DossierClasse, FicheElève{nom, code, m.ClasseCourante})) {
        // Registered meanwhile on another machine.
        platform::MsgBox(QStringLiteral("Ce nom a déjà été utilisé."), platform::vbCritical,
                         QStringLiteral("IMPOSSIBLE"));
        Unload();
        RetourAccueil();
        return;
      }
      m.CodeSElv = code;
    } else {
      // Without a current home page SauveEA is skipped, yet the results file is still created.
      if (depart1* accueil = depart1::courant())
        accueil->SauveEA(nom, code, QStringLiteral("0"));
      // For the name DUPONT this is "a:DUPONT.res".
      CréeRésultatsVides(QStringLiteral("a:") + nom + QStringLiteral(".res"));
    }
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Ton inscription n'a pas pu être enregistrée.") + kLF + kLF +
                         QStringLiteral("Demande à l'adulte responsable."),
                     platform::vbExclamation, QStringLiteral("INSCRIPTION IMPOSSIBLE"));
    // The page stays as it is, name and code still in their boxes, so pressing Enter again retries
    // the registration.
    return;
  }
  // Set only once the registration is written; after a failure module() still holds the previous
  // name.
  m.NomElv = nom;
  versLeChoixDuTravail();
}

// ---- leaving, painting, hover ---------------------------------------------

void depart2::picFlèRet_Click() {
  Unload();
  RetourAccueil();
}

void depart2::Form_Paint() { picFlèRet_Paint(); }

void depart2::picFlèRet_Paint() {
  QImage flèche;
  try {
    flèche = platform::LoadPicturePart(QStringLiteral("iconesfl.bmp"), kFlècheX, kFlècheY, kFlècheL, kFlècheH);
  } catch (const platform::FileError&) {
    // Without the sheet no arrow is drawn, but the control keeps its place and its click still
    // leads back.
    return;
  }
  // Takes the size of the sheet's cell, 1860 by 990, because the design's 1335 by 615 would cut
  // the arrow; the position is kept.
  picFlèRet.Move(picFlèRet.Left(), picFlèRet.Top(), kFlècheL, kFlècheH);
  picFlèRet.PaintPicture(flèche, 0, 0);
}

void depart2::Form_MouseMove(int, int, double, double) {
  picFlèRet.setBorderStyle(0);
  imaInfos.setBorderStyle(0);
  lblCmdChoixClasse.setBackColor(QBColor(14));
}

void depart2::imaInfos_Click() {
  platform::MsgBox(QStringLiteral("Par défaut, les noms des élèves se trouvent dans le répertoire") + kLF + kLF +
                       QStringLiteral(" < Classe unique >.") + kLF + kLF +
                       QStringLiteral("Mais vous pouvez aussi créer des classes. Exemple : CE2, CM1, CM2 ...") +
                       kLF + kLF + QStringLiteral("Pour cela, allez dans < Options avancées >."),
                   platform::vbInformation, QStringLiteral("INFORMATIONS POUR L'ENSEIGNANT(E)"));
}

// ---- the pages of the pupil's road ----------------------------------------

void RetourAccueil() {
  // Without a home page there is nothing to return to and the call does nothing. Callers unload
  // their own page first.
  depart1* accueil = depart1::courant();
  if (!accueil)
    return;
  accueil->Unload();
  // The home page is looked up again inside the callback instead of keeping the pointer, which may
  // no longer be valid when the callback runs.
  common::ensuite([] {
    if (depart1* accueil = depart1::courant())
      accueil->ShowModal();
  });
}

// Installs the hook that adds CodesSecrets to a home page, replacing any set before. Nothing is
// created until the hook is called, and the new object's pointer is not kept here.
void InscritPagesÉlève() {
  pages().compléteAccueil = [](depart1& accueil) { new CodesSecrets(accueil); };
}

} // namespace vantelo
