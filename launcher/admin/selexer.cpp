/*
 * Lets the teacher impose exercises on a whole class or on chosen pupils. After the load, the
 * earlier selection of the class is shown and can be kept, changed, completed or redone; the
 * program boxes and the choice of recipients then open. The selection travels in lstbidon as pairs
 * of lines, a name followed by a mask whose 'B' marks an imposed program, from the reading through
 * the additions to the save. ModeSélection holds the path taken (0 kept, 1 new, 2 completed), and
 * ModeEnregistrement tells SauveSélection which lines to write and which message to show. Writes
 * go through enregistre, which reports a failure and leaves the form as it was.
 */
#include "selexer.h"

#include "apparence.h"
#include "depart0.h"
#include "fichiers.h"
#include "travailimpose.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace vantelo::admin {

using platform::RGB;

namespace {

const QColor kMarron = RGB(128, 0, 0);
const QColor kOrange = RGB(192, 64, 0);
const QColor kJauneClair = RGB(255, 255, 128);
using namespace platform::colours;
// Indents the programs under a pupil's name, in the earlier selection and in the list of what is
// imposed.
const QString kCinqBlancs = QStringLiteral("     ");

const QString kTitreEnregistré = QStringLiteral("ENREGISTREMENT TERMINE");

// Gives the orange commands of the search frame one look, so that only text and place differ from
// call to call.
void étiquetteOrange(platform::Label& l, const QString& légende, double left, double top, double w,
                     double h) {
  l.Move(left, top, w, h);
  boutonÉtiquette(l, légende, 12);
  couleurs(l, kOrange, kJauneClair);
}

// Left edge and width are fixed, which lines the three commands up in fraSélExerc. The blue is
// also their resting colour: the frame's MouseMove puts it back, so the two must change together.
void commandeBleue(platform::Label& l, const QString& légende, double top, double h) {
  l.Move(240, top, 2415, h);
  boutonÉtiquette(l, légende, 8.25);
  couleurs(l, vbBlue, vbYellow);
}

} // namespace

// Only builds and connects the controls; the texts, boxes and classes that depend on the data come
// with Form_Load.
SélExer::SélExer() : platform::Form(QStringLiteral("SélExer")) {
  dessine();
  relieÉvénements();
}

// ---- design -----------------------------------------------------------------

void SélExer::dessine() {
  setCaption(QStringLiteral("Sélection des exercices"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(kMarine);

  lblExplic.Move(2040, 0, 7335, 735);
  platform::setFont(lblExplic, kTimes, 8.25, true, true);
  couleurs(lblExplic, kSarcelle, Qt::black);
  lblExplic.setAlignment(platform::vbCenter);

  fraOldSél.setCaption(QStringLiteral("Recherche d'une ancienne sélection"));
  platform::setFont(fraOldSél, kArial, 12, true);
  couleurs(fraOldSél, kMarron, kJauneClair);
  lblInfoOldSél.Move(240, 360, 6735, 615);
  platform::setFont(lblInfoOldSél, kArial, 9.75);
  couleurs(lblInfoOldSél, kOrange, kJauneClair);
  lblInfoOldSél.setAlignment(platform::vbCenter);
  lstClasses.Move(4200, 1080, 2775, 1500);
  platform::setFont(lstClasses, kArial, 9.75);
  couleurs(lstClasses, kOrange, kJauneClair);
  txtOldSél.setMultiLine(true);
  txtOldSél.setScrollBars(platform::TextBox::vbVertical);
  txtOldSél.Move(240, 1080, 3735, 4695);
  platform::setFont(txtOldSél, kTimes, 6);
  fraGarderChanger.Move(4200, 2640, 2775, 1215);
  fraGarderChanger.setCaption(QStringLiteral("Garder/Changer la sélection"));
  platform::setFont(fraGarderChanger, kArial, 9.75, true);
  couleurs(fraGarderChanger, kOrange, kJauneClair);
  étiquetteOrange(lblGarder, QStringLiteral("Garder"), 120, 240, 975, 375);
  étiquetteOrange(lblChanger, QStringLiteral("Changer"), 1440, 240, 1095, 375);
  étiquetteOrange(lblAnnuler, QStringLiteral("Annuler"), 720, 720, 1335, 375);
  fraCompléterRefaire.Move(4200, 4440, 2775, 735);
  fraCompléterRefaire.setCaption(QStringLiteral("Compléter/Refaire la sélection"));
  platform::setFont(fraCompléterRefaire, kArial, 9.75, true);
  couleurs(fraCompléterRefaire, kOrange, kJauneClair);
  étiquetteOrange(lblCompléter, QStringLiteral("Compléter"), 120, 240, 1335, 375);
  étiquetteOrange(lblRefaire, QStringLiteral("Refaire"), 1560, 240, 1095, 375);
  lblSuite.Move(5400, 5280, 1695, 495);
  boutonÉtiquette(lblSuite, QStringLiteral("Suite"), 20.25, false);
  couleurs(lblSuite, kMarron, kJauneClair);

  // Model of the program boxes: créeBoîtes takes its place and size for the whole grid.
  optSélExer[0].Move(0, 120, 975, 300);
  platform::setFont(optSélExer[0], kArial, 8.25);
  couleurs(optSélExer[0], kMarine, vbGreen);

  fraImposer.Move(2040, 960, 2895, 1215);
  fraImposer.setCaption(QStringLiteral("A qui imposer 1 ou plusieurs exercices?"));
  platform::setFont(fraImposer, kArial, 9, true);
  couleurs(fraImposer, vbCyan, Qt::black);
  optATous.Move(120, 240, 2775, 375);
  optATous.setCaption(QStringLiteral("A tous les élèves de la classe"));
  optElv.Move(120, 720, 2175, 375);
  optElv.setCaption(QStringLiteral("à 1 ou plusieurs élèves"));
  for (platform::OptionButton* o : {&optATous, &optElv}) {
    platform::setFont(*o, kArial, 12, true);
    couleurs(*o, vbCyan, Qt::black);
  }

  fraSélExerc.Move(2040, 2400, 2895, 4005);
  fraSélExerc.setCaption(QStringLiteral(" "));
  couleurs(fraSélExerc, vbCyan, Qt::black);
  commandeBleue(lblCmdAnnulerSél, QStringLiteral("Annuler la sélection en cours"), 240, 495);
  commandeBleue(lblCmdSélOk, QStringLiteral("Sélection OK"), 840, 375);
  commandeBleue(lblSauverVide, QStringLiteral("Annuler toutes les sélections de la classe"), 2880, 495);
  lblSél.Move(240, 1320, 2415, 975);
  platform::setFont(lblSél, kArial, 6.75, true, true);
  couleurs(lblSél, vbCyan, vbBlue);
  lblSél.setBorderStyle(1);
  lblSél.setAlignment(platform::vbCenter);

  lstListElv.Move(4920, 960, 1935, 5460);
  platform::setFont(lstListElv, kArial, 6, true);
  // Sorting decides the indexes, so pupils are looked up by their text in the list and not by the
  // order in which the files were read.
  lstListElv.setSorted(true);
  // Several pupils can be marked, and a click on a marked one unmarks it; lstListElv_Click
  // therefore tests the state after the click.
  lstListElv.setMultiSelect(platform::ListBox::vbMultiSelectSimple);
  fraVoirImposé.Move(6840, 960, 2535, 5460);
  fraVoirImposé.setCaption(QStringLiteral("Tout ce qui est imposé"));
  platform::setFont(fraVoirImposé, kArial, 8.25);
  couleurs(fraVoirImposé, RGB(255, 255, 192), Qt::black);
  txtImposé.setMultiLine(true);
  txtImposé.setScrollBars(platform::TextBox::vbVertical);
  txtImposé.Move(120, 240, 2295, 4335);
  platform::setFont(txtImposé, kTimes, 6);
  lblCmdImprimer.Move(120, 4920, 1215, 255);
  boutonÉtiquette(lblCmdImprimer, QStringLiteral("Imprimer"), 9);
  couleurs(lblCmdImprimer, vbYellow, Qt::black);

  lblCmdInfo.Move(2160, 6720, 2775, 375);
  boutonÉtiquette(lblCmdInfo, QStringLiteral("Comment faire?"), 12);
  couleurs(lblCmdInfo, kMarine, vbYellow);
  lblCmdRetour.Move(0, 6720, 1935, 375);
  boutonÉtiquette(lblCmdRetour, QStringLiteral("<<<  Retour "), 12);
  couleurs(lblCmdRetour, kMarine, vbYellow);

  fraExplic.Move(6840, 5040, 4455, 4575);
  fraExplic.setCaption(QStringLiteral("Explications (cliquez ici pour fermer) "));
  platform::setFont(fraExplic, kArial, 12, true);
  couleurs(fraExplic, kRoseClair, Qt::black);
  lstExplic.Move(120, 240, 4215, 1380);
  lstExplic.setColumns(2);
  platform::setFont(lstExplic, kTimes, 6, true);
  txtExplic.setMultiLine(true);
  txtExplic.setScrollBars(platform::TextBox::vbVertical);
  txtExplic.Move(120, 1800, 4215, 2535);
  platform::setFont(txtExplic, kArial, 6, true, true);

  // At load only the explanation, the search frame and the two commands show.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &lstClasses, &txtOldSél, &fraGarderChanger, &fraCompléterRefaire, &lblSuite, &optSélExer[0],
           &fraImposer, &fraSélExerc, &lstListElv, &fraVoirImposé, &fraExplic})
    c->setVisible(false);
}

void SélExer::relieÉvénements() {
  lstClasses.Click = [this] { lstClasses_Click(); };
  lblGarder.Click = [this] { lblGarder_Click(); };
  lblAnnuler.Click = [this] { lblAnnuler_Click(); };
  lblChanger.Click = [this] { lblChanger_Click(); };
  lblRefaire.Click = [this] { lblRefaire_Click(); };
  lblCompléter.Click = [this] { lblCompléter_Click(); };
  lblSuite.Click = [this] { lblSuite_Click(); };
  optATous.Click = [this] { optATous_Click(); };
  optElv.Click = [this] { optElv_Click(); };
  lstListElv.Click = [this] { lstListElv_Click(lstListElv.ListIndex()); };
  // These three react to MouseDown because the button matters: the right one explains the command
  // in lblSél, the left one carries it out.
  lblCmdSélOk.MouseDown = [this](int b, int, double, double) { lblCmdSélOk_MouseDown(b); };
  lblCmdAnnulerSél.MouseDown = [this](int b, int, double, double) { lblCmdAnnulerSél_MouseDown(b); };
  lblSauverVide.MouseDown = [this](int b, int, double, double) { lblSauverVide_MouseDown(b); };
  lblCmdRetour.Click = [this] { lblCmdRetour_Click(); };
  lblCmdImprimer.Click = [this] { lblCmdImprimer_Click(); };
  lblCmdInfo.Click = [this] { lblCmdInfo_Click(); };
  lstExplic.Click = [this] { lstExplic_Click(); };
  fraExplic.Click = [this] { fraExplic_Click(); };

  // Under the mouse the three commands turn red; over their frame, blue again.
  for (platform::Label* l : {&lblCmdAnnulerSél, &lblCmdSélOk, &lblSauverVide})
    l->MouseMove = [l](int, int, double, double) { l->setBackColor(vbRed); };
  fraSélExerc.MouseMove = [this](int, int, double, double) {
    for (platform::Label* l : {&lblCmdAnnulerSél, &lblCmdSélOk, &lblSauverVide})
      l->setBackColor(vbBlue);
  };
  for (platform::Label* l : {&lblSuite, &lblGarder, &lblChanger, &lblAnnuler, &lblCompléter, &lblRefaire,
                             &lblCmdInfo, &lblCmdRetour})
    bordureSousSouris(*l);
  // Each frame clears the borders of the commands it holds, and Form_MouseMove does so for the two
  // that lie on the form itself.
  fraOldSél.MouseMove = [this](int, int, double, double) { sansBordure({&lblSuite}); };
  fraGarderChanger.MouseMove = [this](int, int, double, double) {
    sansBordure({&lblGarder, &lblChanger, &lblAnnuler});
  };
  fraCompléterRefaire.MouseMove = [this](int, int, double, double) {
    sansBordure({&lblCompléter, &lblRefaire});
  };
}

void SélExer::Form_MouseMove(int, int, double, double) { sansBordure({&lblCmdInfo, &lblCmdRetour}); }

// ---- load -------------------------------------------------------------------

void SélExer::Form_Load() {
  // Scaling comes first, because créeBoîtes and DébutRecherche compute places from the sizes the
  // controls have at that moment.
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  lblExplic.setCaption(
      kLF + QStringLiteral("Sans intervention de votre part, les élèves auront accès à TOUS les exercices.") +
      kLF +
      QStringLiteral("Si vous sélectionnez un ou plusieurs exercices, seuls ces exercices sélectionnés pourront") +
      QStringLiteral(" être utilisés par les enfants.") + kLF +
      QStringLiteral("Bien sûr, cette sélection est modifiable à tout instant."));
  // The program list must be readable: a load that fails here is reported
  // by the home page.
  platform::TextFile liste(QStringLiteral("depart.fic"), platform::TextFile::Mode::Input);
  // The number is read and dropped: the file serves here only as a test, and the names come from
  // kNomsLogiciels.
  liste.readNumber();
  // Emptied first, so a second load does not double the names. The list must be full before
  // créeBoîtes, which reads one name for each position of the mask.
  NomsLogiciels.clear();
  for (const char* nom : kNomsLogiciels)
    NomsLogiciels << QString::fromUtf8(nom);
  créeBoîtes();
  lblSél.setCaption(QStringLiteral("Un click droit sur une commande l'explique.") + kLF + kLF +
                    QStringLiteral("Une sélection est formée d'élèves et d'exercices."));
  // With neither recipient chosen, "Sélection OK" asks whom the exercises are for instead of
  // assuming the whole class.
  optATous.setValue(false);
  optElv.setValue(false);
  // The class search comes before DébutRecherche, which reads the module's class count and names.
  ChercheClasses();
  DébutRecherche();
}

// One box per position of the mask, in two columns: the grid's programs,
// then the newer ones. Every position the work-choice page reads gets a box.
void SélExer::créeBoîtes() {
  const platform::CheckBox& modèle = optSélExer[0];
  // The measures are copied before boxes are added. Rows are 50 closer than the height of a box,
  // and the second column starts at position 20. With the design sizes (top 120, height 300, width
  // 975), position 3 is at 120 + 3 * 250 = 870 in the first column, and position 23 at the same
  // height, 975 further right.
  const double gauche = modèle.Left(), haut = modèle.Top();
  const double pas = modèle.Height() - 50, largeur = modèle.Width();
  for (int i = 0; i < kNbPlacesMasque; ++i) {
    platform::CheckBox& b = optSélExer.Load(i);
    if (i < 20)
      b.Move(gauche, haut + i * pas);
    else
      b.Move(gauche + largeur, haut + (i - 20) * pas);
    b.setCaption(NomsLogiciels[i]);
    b.setValue(platform::CheckBox::vbUnchecked);
    // The grid stays hidden while the earlier selection is examined; lblSuite_Click shows it.
    b.setVisible(false);
  }
}

// ---- the earlier selection --------------------------------------------------

void SélExer::DébutRecherche() {
  lblExplic.Move(0, lblExplic.Top(), ScaleWidth());
  // lblSuite reaches furthest right and lowest in the frame, so it gives the size, with a margin
  // of 200. Unscaled, this makes 5400 + 1695 + 200 = 7295 by 5280 + 495 + 200 = 5975, and the
  // frame is then centred across the form.
  const double largeur = lblSuite.Left() + lblSuite.Width() + 200;
  fraOldSél.Move((ScaleWidth() - largeur) / 2, lblExplic.Top() + lblExplic.Height(), largeur,
                 lblSuite.Top() + lblSuite.Height() + 200);
  fraOldSél.setVisible(true);
  const Module& m = module();
  // With fewer than two classes there is nothing to choose: the class is found from its folder and
  // its selection read at once. Otherwise the reading waits for a click in the list.
  if (m.NbClasses < 2) {
    ClasseChoisie = ClasseDuDossierUnique();
    LitAncienneSél();
    return;
  }
  lstClasses.Clear();
  for (const QString& classe : m.NomsClasses)
    lstClasses.AddItem(classe);
  lstClasses.setVisible(true);
  lblInfoOldSél.setCaption(QStringLiteral("Dans quelle classe voulez-vous imposer des exercices?"));
}

void SélExer::lstClasses_Click() {
  // A click without a selected line has no class to read.
  if (lstClasses.ListIndex() < 0)
    return;
  ClasseChoisie = lstClasses.Text();
  LitAncienneSél();
}

void SélExer::LitAncienneSél() {
  // Starts from nothing, since this runs again for each class clicked: the pairs and the frames of
  // the class shown before must not stay behind.
  lstbidon.clear();
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &lblSuite, &txtOldSél, &fraGarderChanger, &fraCompléterRefaire})
    c->setVisible(false);
  // A selection that cannot be read leaves lstbidon empty and is treated like one that does not
  // exist: the teacher is invited to create a new one.
  try {
    lstbidon = LitTravailImposé(DossierDeClasse(ClasseChoisie));
  } catch (const platform::FileError&) {
  }
  if (lstbidon.isEmpty()) {
    ModeSélection = 1;
    lblSuite.setVisible(true);
    txtOldSél.setText(QString());
    lblInfoOldSél.setCaption(QStringLiteral("Aucune précédente sélection n'est enregistrée.") + kLF +
                             QStringLiteral("Cliquez sur <Suite> pour en créer une."));
    return;
  }
  // Mark written by "Annuler toutes les sélections": the class once had a selection and has none
  // now. The mark stays in lstbidon for the moment; optElv_Click clears it in mode 1, before
  // pupils are added.
  if (lstbidon.first() == kRienImposé) {
    lblInfoOldSél.setCaption(QStringLiteral("La précédente sélection a été supprimée.") + kLF +
                             QStringLiteral("Cliquez sur <Suite> pour en créer une nouvelle."));
    lblSuite.setVisible(true);
    ModeSélection = 1;
    return;
  }
  QString texte;
  // Turns a mask into lines of text: a 'B' at position k adds NomsLogiciels[k]. The double limit
  // lets a mask be shorter or longer than the list of names.
  const auto programmes = [&](const QString& masque, const QString& retrait) {
    for (int k = 0; k < masque.size() && k < NomsLogiciels.size(); ++k)
      if (masque.at(k) == u'B')
        texte += retrait + NomsLogiciels[k] + kCrLf;
  };
  // A first line equal to the class name means one pair for the whole class; otherwise the lines
  // are pupils, each followed by a mask.
  const bool classeEntière = lstbidon.first() == ClasseChoisie;
  if (classeEntière) {
    lblInfoOldSél.setCaption(QStringLiteral("Il existe une précédente sélection qui concerne toute la classe <") +
                             ClasseChoisie + QStringLiteral(">."));
    texte = QStringLiteral("Logiciels imposés à toute la classe :") + kCrLf + kCrLf;
    programmes(lstbidon.value(1), QString());
  } else {
    lblInfoOldSél.setCaption(QStringLiteral("Il existe une précédente sélection qui concerne des élèves <") +
                             ClasseChoisie + QStringLiteral(">."));
    // Steps from name to name, two lines at a time. value() gives an empty mask if the last name
    // has none, so the pupil is listed without programs and the index stays in range.
    for (qsizetype i = 0; i < lstbidon.size(); i += 2) {
      texte += lstbidon[i] + kCrLf;
      programmes(lstbidon.value(i + 1), kCinqBlancs);
    }
  }
  txtOldSél.setText(texte);
  txtOldSél.setVisible(true);
  // Exactly one of the two frames shows: a selection for the class is kept or changed, one for
  // pupils is completed or redone.
  fraGarderChanger.setVisible(classeEntière);
  fraCompléterRefaire.setVisible(!classeEntière);
}

// Closes the search without writing, so the stored selection goes on applying as it is.
void SélExer::lblGarder_Click() {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&fraGarderChanger, &txtOldSél, &fraOldSél})
    c->setVisible(false);
  ModeSélection = 0;
}

// Empties the display alone; the stored selection and lstbidon are not touched.
void SélExer::lblAnnuler_Click() {
  txtOldSél.setText(QString());
  txtOldSél.setVisible(false);
}

// lstbidon still holds the pair of the class. In mode 1 optElv_Click clears it, and a choice for
// the whole class is saved from the boxes without using it.
void SélExer::lblChanger_Click() {
  ModeSélection = 1;
  lblSuite_Click();
}

// The earlier pairs are dropped from memory only; the stored selection remains until the next save
// replaces it.
void SélExer::lblRefaire_Click() {
  lstbidon.clear();
  ModeSélection = 1;
  lblSuite_Click();
}

// Mode 2 keeps the pairs already read, so the pupils added next come after them and the save
// writes both. The text is copied for the same reason: txtImposé then shows the old and the new
// together.
void SélExer::lblCompléter_Click() {
  ModeSélection = 2;
  txtImposé.setText(txtOldSél.Text());
  lblSuite_Click();
}

// Common way from the search to the choice. ModeSélection must be set by then, as optElv_Click
// decides from it whether the earlier pairs stay.
void SélExer::lblSuite_Click() {
  fraOldSél.setVisible(false);
  lblExplic.setVisible(false);
  for (int i = 0; i < kNbPlacesMasque; ++i)
    optSélExer[i].setVisible(true);
  fraImposer.Move(fraImposer.Left(), optSélExer[0].Top());
  fraImposer.setVisible(true);
  optATous.setCaption(QStringLiteral("A tous les élèves de < ") + ClasseChoisie + QStringLiteral(" >"));
  // Placed from the bottom edge of fraImposer, so that frame has to be moved first.
  fraSélExerc.Move(fraSélExerc.Left(), fraImposer.Top() + fraImposer.Height());
  fraSélExerc.setVisible(true);
}

// ---- recipients -------------------------------------------------------------

void SélExer::optATous_Click() {
  // Whole class: the list of pupils goes, and its marks with it, so none remain selected out of
  // sight.
  fraVoirImposé.setVisible(false);
  lstListElv.setVisible(false);
  for (int i = 0; i < lstListElv.ListCount(); ++i)
    lstListElv.setSelected(i, false);
}

void SélExer::optElv_Click() {
  lstListElv.Move(lstListElv.Left(), fraImposer.Top());
  fraVoirImposé.Move(fraVoirImposé.Left(), fraImposer.Top());
  // Only completing keeps what was read; a new selection begins without pairs.
  if (ModeSélection != 2)
    lstbidon.clear();
  lstListElv.Clear();
  lstListElv.ZOrder(0);
  lstListElv.setVisible(true);
  fraVoirImposé.setVisible(true);
  Module& m = module();
  // Also stored in the module, where the class folder is shared with other code.
  m.DossierClasse = DossierDeClasse(ClasseChoisie);
  // The pupils are known by their ".rec" files. A folder that cannot be read leaves the list empty
  // and ends in the same message as a class without pupils.
  QStringList fiches;
  try {
    fiches = platform::listFiles(m.DossierClasse, QStringLiteral("*.rec"));
  } catch (const platform::FileError&) {
  }
  if (fiches.isEmpty()) {
    platform::MsgBox(QStringLiteral("Impossible d'accéder à cette fonction."), platform::vbCritical);
    return;
  }
  // The last four characters are the extension: "eleve7.rec" becomes "eleve7", the name that
  // lstbidon will carry.
  for (const QString& fiche : fiches)
    lstListElv.AddItem(fiche.chopped(4));
}

void SélExer::lstListElv_Click(int index) {
  if (index < 0)
    return;
  // Noted even when the click unmarks the pupil; ajouteÉlèves uses this index to take off a mark
  // after adding the pairs.
  ElèveCliqué = index;
  // Unmarking a pupil calls for no question.
  if (!lstListElv.Selected(index))
    return;
  const QString nom = lstListElv.List(index);
  // Each earlier pair of this pupil: the newest selection replaces them.
  for (qsizetype i = 0; i < lstbidon.size(); i += 2) {
    if (lstbidon[i] != nom)
      continue;
    const int r = platform::MsgBox(
        nom + QStringLiteral(" a déjà été sélectionné.") + kLF + kLF +
            QStringLiteral("Si vous lui choisissez de nouveaux exercices, seuls ces nouveaux exercices lui seront imposés.") +
            kLF + kLF + QStringLiteral("Voulez-vous de nouveaux exercices pour cet élève?"),
        platform::vbYesNo | platform::vbExclamation, QStringLiteral("NOUVEAUX EXERCICES IMPOSES?"));
    if (r != platform::vbYes)
      break;
  }
}

// ---- "Sélection OK" ---------------------------------------------------------

QString SélExer::masqueCoché() const {
  // Box i gives entry i, so the order of the grid is the order of the mask, and the same order is
  // used to read it back.
  std::vector<bool> cochées;
  for (int i = 0; i < kNbPlacesMasque; ++i)
    cochées.push_back(optSélExer[i].Value() == platform::CheckBox::vbChecked);
  return MasqueImposé(cochées);
}

void SélExer::lblCmdSélOk_MouseDown(int button) {
  if (button == platform::vbRightButton) {
    lblSél.setCaption(QStringLiteral("Cette commande permettra de valider la sélection qui vient d'être faite."));
    return;
  }
  if (button != platform::vbLeftButton)
    return;
  // The checks go from the recipients to the exercises and stop at the first thing that is
  // missing. The hint appears in lblSél, without a message box, and the choices made so far are
  // kept.
  if (!optATous.Value() && !optElv.Value()) {
    lblSél.setCaption(kLF + kLF + QStringLiteral("A qui imposer le ou les exercices?"));
    return;
  }
  if (optElv.Value() && lstListElv.SelCount() == 0) {
    lblSél.setCaption(kLF + QStringLiteral("Vous n'avez sélectionné aucun élève."));
    return;
  }
  const QString masque = masqueCoché();
  // A mask without a 'B' imposes nothing, so it is refused here and does not reach the save.
  if (!masque.contains(u'B')) {
    lblSél.setCaption(kLF + QStringLiteral("Vous n'avez sélectionné aucun exercice."));
    return;
  }
  lblSél.setCaption(QString());
  QString question = QStringLiteral("Si cette sélection vous convient, cliquez sur <OUI>.") + kLF + kLF;
  if (optElv.Value())
    question += QStringLiteral("(Notez que vous pourrez faire d'autres sélections pour d'autres élèves.") + kLF + kLF;
  question += QStringLiteral("Si vous cliquez sur <NON>, cette sélection sera annulée.");
  if (platform::MsgBox(question, platform::vbYesNo | platform::vbQuestion,
                       QStringLiteral("CONFIRMATION DE SELECTION")) != platform::vbYes) {
    // "Non" clears the boxes and the marked pupils of this round; pairs accepted in earlier rounds
    // stay in lstbidon.
    videSélection();
    return;
  }
  // The whole class is saved immediately, as there is nobody left to add.
  if (optATous.Value()) {
    ModeEnregistrement = 1;
    SauveSélection();
    return;
  }
  // The pairs are added before the next question, so both answers to it find them in lstbidon.
  ajouteÉlèves(masque);
  if (platform::MsgBox(QStringLiteral("Voulez-vous continuer à sélectionner des élèves?") + kLF + kLF +
                           QStringLiteral("Si vous cliquez sur <NON>, les sélections seront enregistrées.") + kLF +
                           kLF + QStringLiteral("(Notez que ces sélections pourront être complétées ultérieurement.)"),
                       platform::vbYesNo | platform::vbQuestion,
                       QStringLiteral("CONTINUER LES SELECTIONS")) == platform::vbYes) {
    // Borrows the left click of the cancel command to clear boxes and marks for the next pupils.
    // The pairs just added survive, since that command does not touch lstbidon.
    lblCmdAnnulerSél_MouseDown(platform::vbLeftButton);
    return;
  }
  // Modes 2 and 3 write the same lines; they differ in the message, a new selection or a completed
  // one.
  ModeEnregistrement = ModeSélection == 2 ? 3 : 2;
  SauveSélection();
}

// Each marked pupil gets a pair of lines and his part of what is imposed.
void SélExer::ajouteÉlèves(const QString& masque) {
  // Continues the text already shown, so each round adds below the one before.
  QString texte = txtImposé.Text();
  for (int i = 0; i < lstListElv.ListCount(); ++i) {
    if (!lstListElv.Selected(i))
      continue;
    const QString nom = lstListElv.List(i);
    // With 'B' at positions 0 and 3, a pupil gets his name and two indented program lines in the
    // text, and two entries in lstbidon, the name and the mask. That pairing is what
    // LitAncienneSél expects when it reads the selection again.
    texte += nom + kCrLf;
    for (int k = 0; k < masque.size(); ++k)
      if (masque.at(k) == u'B')
        texte += kCinqBlancs + NomsLogiciels[k] + kCrLf;
    lstbidon << nom << masque;
  }
  txtImposé.setText(texte);
  // Takes off the mark of the last pupil clicked; the test keeps a negative index away from the
  // list.
  if (ElèveCliqué >= 0)
    lstListElv.setSelected(ElèveCliqué, false);
}

void SélExer::SauveSélection() {
  const QString classe = QStringLiteral("Sélection pour la classe < ") + ClasseChoisie;
  switch (ModeEnregistrement) {
  case 1:
    // One pair replaces all that was stored, with the class name in the place of a pupil's:
    // LitAncienneSél recognises a selection for the whole class by that first line. The mask is
    // read again from the boxes, which have not changed since the check.
    if (enregistre({ClasseChoisie, masqueCoché()}))
      platform::MsgBox(classe + QStringLiteral(" > enregistrée.") + kLF + kLF + QStringLiteral("Cliquez sur <<< Retour."),
                       platform::vbInformation, kTitreEnregistré);
    break;
  case 2:
    if (enregistre(lstbidon))
      platform::MsgBox(classe + QStringLiteral(" > enregistrée"), platform::vbInformation, kTitreEnregistré);
    break;
  case 3:
    if (enregistre(lstbidon))
      platform::MsgBox(QStringLiteral("Complément de la sélection pour la classe < ") + ClasseChoisie +
                           QStringLiteral(" > enregistré"),
                       platform::vbInformation, kTitreEnregistré);
    break;
  // Another mode writes nothing.
  default:
    break;
  }
}

// A save that failed says so, and the form keeps what the teacher chose.
bool SélExer::enregistre(const QStringList& lignes) {
  // The folder is worked out from ClasseChoisie at each save. The result tells the callers whether
  // to announce success, and lblSauverVide_MouseDown whether it may empty its lists.
  try {
    ÉcritTravailImposé(DossierDeClasse(ClasseChoisie), lignes);
    return true;
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("La sélection n'a pas pu être enregistrée dans la classe < ") + ClasseChoisie +
                         QStringLiteral(" >.") + kLF + kLF +
                         QStringLiteral("Vérifiez que le répertoire de la classe existe et qu'il est accessible,") +
                         QStringLiteral(" puis recommencez."),
                     platform::vbCritical, QStringLiteral("ERREUR D'ENREGISTREMENT"));
    return false;
  }
}

// ---- the other commands -----------------------------------------------------

void SélExer::videSélection() {
  // Touches the marks on the screen only. lstbidon and txtImposé are left alone, which lets a
  // selection grow over several rounds.
  for (int i = 0; i < kNbPlacesMasque; ++i)
    optSélExer[i].setValue(platform::CheckBox::vbUnchecked);
  for (int i = 0; i < lstListElv.ListCount(); ++i)
    lstListElv.setSelected(i, false);
}

void SélExer::lblCmdAnnulerSél_MouseDown(int button) {
  if (button == platform::vbLeftButton) {
    videSélection();
    lblSél.setCaption(QStringLiteral("Les exercices sélectionnés sont désélectionnés."));
  } else if (button == platform::vbRightButton) {
    lblSél.setCaption(QStringLiteral("Cette commande décoche toutes les sélections des cases situées à gauche."));
  } else {
    // A button that is neither left nor right just empties the hint.
    lblSél.setCaption(QString());
  }
}

void SélExer::lblSauverVide_MouseDown(int button) {
  if (button == platform::vbRightButton) {
    lblSél.setCaption(QStringLiteral("Cette commande remet à zéro toutes les sélections précédentes pour tous les élèves.") +
                      kLF + QStringLiteral("Ainsi, tous les élèves pourront accéder à tous les exercices."));
    return;
  }
  if (button != platform::vbLeftButton)
    return;
  // The class is named in the question because the command reaches beyond the current round: it
  // replaces all that is stored for it.
  if (platform::MsgBox(QStringLiteral("Etes-vous sûr(e) de vouloir annuler toutes les sélections de < ") +
                           ClasseChoisie + QStringLiteral(" >?"),
                       platform::vbYesNo | platform::vbQuestion, QStringLiteral("ATTENTION")) != platform::vbYes)
    return;
  // A single line, the mark kRienImposé, takes the place of the pairs. Memory and display are
  // emptied only after the write has worked, so after a failure they still show what was there.
  if (!enregistre({kRienImposé}))
    return;
  txtImposé.setText(QString());
  lstbidon.clear();
  platform::MsgBox(QStringLiteral("Les sélections sont remises à zéro."), platform::vbInformation,
                   QStringLiteral("RAZ"));
}

// Leaves without a save or a question; pairs not yet confirmed for saving are not written here.
void SélExer::lblCmdRetour_Click() { Unload(); }

} // namespace vantelo::admin
