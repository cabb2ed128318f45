/*
 * Runs the window where a teacher sets up or deletes a class contest. The constructor places the
 * controls at design size and connects their events, then Form_Load scales the form and fills the
 * lists and options. The commands on the left open frames beside them, and opening the settings or
 * the deletion frame hides the others. In the settings frame, a click on a class goes through
 * classe, which remembers it and offers to delete a contest already there; imaOk_Click then checks
 * the choices and writes them. The deletion frame uses the same confirmation and the same
 * supprimeConcours, but keeps its own class, apart from the one chosen for the settings.
 */
#include "concours.h"

#include "apparence.h"
#include "depart0.h"
#include "fichiers.h"

#include "common/concours.h"
#include "common/scaling.h"
#include "common/textroutines.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

#include <cmath>

namespace vantelo::admin {

using platform::RGB;

namespace {

// Shown at first in the name box and refused as a name by imaOk_Click, so both must use this one
// constant.
const QString kInvite = QStringLiteral("Nommez ici votre concours");

// One option of the contest: the caption of its check box, whether it starts ticked, and the help
// shown when the box is clicked with a button other than the left.
struct Option {
  const char* légende;
  bool défaut;
  const char* aide;
};

// The position in this table is the index of the box in chkParamCcs and of the value in p.options,
// so reordering the rows also changes which saved value each caption stands for. Form_Load,
// chkParamCcs_MouseUp and imaOk_Click all count on exactly four rows.
const Option kOptions[] = {
    {"Afficher le score du leader", true,
     "Par défaut, le score du leader du concours est affiché lorsqu'un joueur y participe.\n"
     "Si vous décochez cette case, ce score ne sera pas affiché."},
    {"Afficher le nom du leader", false,
     "Par défaut, le nom du leader du concours n'est pas affiché.\n"
     "Si vous cochez cette case, ce nom sera affiché."},
    {"Prévenir l'élève qu'un concours est organisé (fortement conseillé)", true,
     "Par défaut, chaque élève est prévenu qu'un concours est organisé.\n"
     "Si vous décochez cette case, l'élève ne sera pas prévenu."},
    {"Permettre à l'élève de refaire une série déjà faite", false,
     "Par défaut, le joueur ne pourra pas refaire une série ou un thème déjà fait dans certains logiciels.\n"
     "Ces logiciels sont : Fimbrel, Falbeto, Dozozor, Gresk, Kerta, Yolgar et Bivola.\n"
     "Si vous cochez cette case, les joueurs pourront faire le même exercice autant qu'ils le voudront, ce qui"
     " pourra fausser le concours, car, ainsi, ils pourront gagner des points sans faire de nouveaux exercices."},
};

// The command labels share one left edge and one width with chkCcs, so that they form a column
// beside which ouvreCadre can open a frame.
void commande(platform::Label& l, const QString& légende, double top, double taille) {
  l.Move(240, top, 2055, 540);
  boutonÉtiquette(l, légende, taille, false);
  couleurs(l, kOrangeClair, vbBlue);
}

} // namespace

Concours::Concours() : platform::Form(QStringLiteral("Concours")) {
  dessine();
  dessineClassement();
  relieÉvénements();
}

// The positions and font sizes are design values; AdapteEcran adapts them in Form_Load, so code
// that runs later must read sizes from the controls rather than repeat these numbers.
void Concours::dessine() {
  setCaption(QStringLiteral("Concours"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(kMarine);

  fraConcours.Move(0, 0, 7815, 5775);
  fraConcours.setCaption(QStringLiteral("Organisation d'un concours entre les élèves"));
  platform::setFont(fraConcours, kArial, 12);
  couleurs(fraConcours, kSarcelle, Qt::black);
  chkCcs.Move(240, 480, 2055, 540);
  chkCcs.setCaption(QStringLiteral("Organiser un concours"));
  platform::setFont(chkCcs, kArial, 14.25);
  couleurs(chkCcs, kOrangeClair, vbBlue);
  commande(lblCmdKillCcs, QStringLiteral("Supprimer un concours "), 1320, 11.25);
  commande(lblCmdRésCcs, QStringLiteral("Résultats d'un concours"), 2160, 11.25);
  commande(lblCmdInfosCcs, QStringLiteral("Infos"), 3120, 12);
  lblInfosCcs.Move(240, 3720, 7215, 1215);
  lblInfosCcs.setCaption(QStringLiteral(" "));
  platform::setFont(lblInfosCcs, kArial, 6);
  couleurs(lblInfosCcs, kSarcelle, Qt::black);
  lblInfosCcs.setAlignment(platform::vbCenter);
  lblInfosCcs.setWordWrap(true);

  // This size is provisional: ouvreCadre works out the real place and size each time the frame
  // opens.
  fraParamCcs.Move(4080, 5160, 2655, 495);
  fraParamCcs.setCaption(QStringLiteral("Paramètres et options "));
  couleurs(fraParamCcs, kCyanClair, Qt::black);
  cmbCcs.Move(240, 360, 1215, 330);
  lstLogCcs.Move(240, 1320, 975, 1740);
  // Several programs can take part, and imaOk_Click goes through all the rows to collect those
  // selected.
  lstLogCcs.setMultiSelect(platform::ListBox::vbMultiSelectSimple);
  dirClasses.Move(1440, 1320, 1335, 1710);
  // Only box 0 is placed here. It is the model from which Form_Load derives the position of the
  // four boxes.
  chkParamCcs[0].Move(3120, 360, 1935, 375);
  couleurs(chkParamCcs[0], kCyanClair, Qt::black);
  petiteImage(imaOk, imageOk(), 3120, 2520, 375);
  petiteImage(imaInfo1, imageInfo(32), 3720, 2520, 480);
  lblCmdFermerFraParamCcs.Move(4350, 2760);
  boutonÉtiquette(lblCmdFermerFraParamCcs, QStringLiteral("   Fermer   "), 8.25, false);
  couleurs(lblCmdFermerFraParamCcs, vbGreen, Qt::black);
  lblCmdFermerFraParamCcs.setAutoSize(true);

  fraSuppCcs.Move(2520, 1200, 4935, 3615);
  fraSuppCcs.setCaption(QStringLiteral("Suppression d'un concours"));
  couleurs(fraSuppCcs, kCyanClair, Qt::black);
  lblInfoSuppCcs.Move(600, 360, 3495, 375);
  couleurs(lblInfoSuppCcs, kCyanClair, Qt::black);
  lblInfoSuppCcs.setAlignment(platform::vbCenter);
  DirSuppCcs.Move(1200, 840, 1935, 990);
  petiteImage(imaRetourSuppCCS, imageRetour(), 240, 1800, 255);
  // Never seen by the teacher, this label marks the lower right corner of the deletion frame's
  // contents, from which ouvreCadre computes the frame's size.
  borneBidon1.Move(4080, 1800, 495, 375);
  borneBidon1.setVisible(false);

  lblCmdRetour.Move(120, 6240, 2295, 495);
  boutonÉtiquette(lblCmdRetour, QStringLiteral("<<  RETOUR"), 15.75);
  couleurs(lblCmdRetour, kMarine, vbWhite);

  // DirSuppCcs is hidden separately from its frame: it appears when the left button is released on
  // lblCmdKillCcs, after ChercheClasses has run.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&fraParamCcs, &fraSuppCcs, &DirSuppCcs})
    c->setVisible(false);
}

void Concours::relieÉvénements() {
  chkCcs.MouseUp = [this](int b, int, double x, double y) { chkCcs_MouseUp(b, x, y); };
  lblCmdKillCcs.Click = [this] { lblCmdKillCcs_Click(); };
  // This label has two handlers: Click opens the deletion frame, while MouseUp also sees the other
  // buttons and uses them to show help.
  lblCmdKillCcs.MouseUp = [this](int b, int, double, double) { lblCmdKillCcs_MouseUp(b); };
  lblCmdInfosCcs.Click = [this] { lblCmdInfosCcs_Click(); };
  chkParamCcs.MouseUp = [this](int i, int b, int, double, double) { chkParamCcs_MouseUp(i, b); };
  lstLogCcs.MouseUp = [this](int b, int, double, double) { lstLogCcs_MouseUp(b); };
  imaInfo1.Click = [this] { imaInfo1_Click(); };
  imaOk.Click = [this] { imaOk_Click(); };
  dirClasses.Click = [this] { dirClasses_Click(); };
  DirSuppCcs.Click = [this] { DirSuppCcs_Click(); };
  // Closing only hides the frame: the name, the programs and the class stay chosen and are there
  // again when it reopens.
  lblCmdFermerFraParamCcs.Click = [this] { fraParamCcs.setVisible(false); };
  imaRetourSuppCCS.Click = [this] { fraSuppCcs.setVisible(false); };
  lblCmdRetour.Click = [this] { lblCmdRetour_Click(); };
  lblCmdRésCcs.Click = [this] { lblCmdRésCcs_Click(); };
  DirClassementCcs.Click = [this] { DirClassementCcs_Click(); };
  lblCmdImprimerCcs.Click = [this] { lblCmdImprimerCcs_Click(); };
  lblCmdFermerFraClassementCcs.Click = [this] { fraClassementCcs.setVisible(false); };

  // A control in this list gains a border under the mouse, and loses it only through the handler
  // of the frame or form that contains it. A new button therefore has to be added both here and in
  // the matching sansBordure list below.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &lblCmdRetour, &lblCmdInfosCcs, &lblCmdKillCcs, &lblCmdRésCcs, &imaOk, &lblCmdFermerFraParamCcs,
           &imaInfo1, &imaRetourSuppCCS, &lblCmdImprimerCcs, &lblCmdFermerFraClassementCcs})
    bordureSousSouris(*c);
  fraConcours.MouseMove = [this](int, int, double, double) {
    sansBordure({&lblCmdInfosCcs, &lblCmdKillCcs, &lblCmdRésCcs});
  };
  fraParamCcs.MouseMove = [this](int, int, double, double) {
    sansBordure({&imaOk, &lblCmdFermerFraParamCcs, &imaInfo1});
  };
  fraSuppCcs.MouseMove = [this](int, int, double, double) { sansBordure({&imaRetourSuppCCS}); };
  fraClassementCcs.MouseMove = [this](int, int, double, double) {
    sansBordure({&lblCmdImprimerCcs, &lblCmdFermerFraClassementCcs});
  };
}

// lblCmdRetour sits directly on the form, not in a frame, so its border is cleared here.
void Concours::Form_MouseMove(int, int, double, double) { sansBordure({&lblCmdRetour}); }

// ---- load -------------------------------------------------------------------

void Concours::Form_Load() {
  // The scaling comes first because the font size and the box height read below must be those
  // already adapted to the screen.
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  TaillePolice = int(std::lrint(lstClassementCcs.FontSize()));
  cmbCcs.setText(kInvite);
  // These beginnings are worded to follow "Un concours " in the messages: "de lecture" gives "Un
  // concours de lecture est organisé dans cette classe."
  for (const char* nom : {"de calcul mental", "d'orthographe", "de lecture", "de", "d'"})
    cmbCcs.AddItem(QString::fromUtf8(nom));
  lstLogCcs.Clear();
  // The rows keep the order of kLogicielsConcours, since imaOk_Click uses a row number directly as
  // an index into that table. Sorting or filtering the list would save the wrong programs.
  for (const common::LogicielConcours& l : common::kLogicielsConcours)
    lstLogCcs.AddItem(QString::fromUtf8(l.affiché));
  lstLogCcs.setFontSize(TaillePolice / common::RapportY);
  const platform::CheckBox& modèle = chkParamCcs[0];
  for (int i = 0; i < 4; ++i) {
    platform::CheckBox& b = chkParamCcs.Load(i);
    // Box i goes i box heights below the model. With the design values, 360 for the top and 375
    // for the height, the tops are 360, 735, 1110 and 1485; box 0 stays where it is.
    b.Move(modèle.Left(), modèle.Top() + i * modèle.Height());
    b.setCaption(QString::fromUtf8(kOptions[i].légende));
    // The boxes start from the defaults of the table, not from the settings a class may already
    // have; only the contest's name is taken from those.
    b.setValue(kOptions[i].défaut ? platform::CheckBox::vbChecked : platform::CheckBox::vbUnchecked);
    b.setVisible(true);
  }
}

// ---- the command column -----------------------------------------------------

// A frame beside a control, reaching 200 twips past the right and the
// bottom of the control that marks its size.
void Concours::ouvreCadre(platform::Frame& cadre, const platform::Control& voisin, double écart,
                          const platform::Control& borne) {
  // The neighbour is measured in the coordinates of the surrounding frame, but the marker in those
  // of the frame being opened, so its right and bottom edges give the size directly. For the
  // deletion frame at design size: left 240 + 2055 + 200 = 2495, top 1320, width 4080 + 495 + 200
  // = 4775, height 1800 + 375 + 200 = 2375.
  cadre.Move(voisin.Left() + voisin.Width() + écart, voisin.Top(), borne.Left() + borne.Width() + 200,
             borne.Top() + borne.Height() + 200);
  cadre.setVisible(true);
  // The frames can cover the same area, so the one just opened is brought to the front.
  cadre.ZOrder(0);
}

// The release comes here before it ticks or unticks the box: released
// over the box, the click turns it over.
void Concours::chkCcs_MouseUp(int button, double x, double y) {
  // Any button hides the other two frames; only the left one goes on to the settings.
  fraClassementCcs.setVisible(false);
  fraSuppCcs.setVisible(false);
  if (button != platform::vbLeftButton)
    return;
  dirClasses.setPath(module().RacineRésultats);
  dirClasses.setVisible(true);
  // The mouse position is relative to the box, so a release after dragging off it falls outside
  // these bounds and leaves the tick as it was.
  const bool dessus = x >= 0 && y >= 0 && x < chkCcs.Width() && y < chkCcs.Height();
  const bool cochée = chkCcs.Value() == platform::CheckBox::vbChecked;
  // The comparison gives the state the box is about to have. Unticked and released over it: false
  // differs from true, it becomes ticked and the frame opens. Ticked and released over it: both
  // are true, it becomes unticked and the frame hides. Ticked and released outside: they differ,
  // and the frame stays open.
  if (cochée != dessus)
    ouvreCadre(fraParamCcs, chkCcs, 100, lblCmdFermerFraParamCcs);
  else
    fraParamCcs.setVisible(false);
}

void Concours::lblCmdKillCcs_Click() {
  fraClassementCcs.setVisible(false);
  fraParamCcs.setVisible(false);
  // The settings frame has just been hidden, so the box is unticked to match; the next click on it
  // then ticks it and opens the settings again.
  chkCcs.setValue(platform::CheckBox::vbUnchecked);
  ouvreCadre(fraSuppCcs, lblCmdKillCcs, 200, borneBidon1);
  DirSuppCcs.setPath(module().RacineRésultats);
  lblInfoSuppCcs.setCaption(QStringLiteral("Cliquez sur la classe dont le concours doit être supprimé."));
}

void Concours::lblCmdKillCcs_MouseUp(int button) {
  if (button == platform::vbLeftButton) {
    ChercheClasses();
    DirSuppCcs.setVisible(true);
    return;
  }
  // Any button other than the left explains the command in the help label instead of preparing the
  // class list.
  lblInfosCcs.setCaption(
      kLF + QStringLiteral("Cette fonction permet de supprimer toutes les données correspondant au concours en cours,") +
      QStringLiteral(" paramètres et résultats des élèves.") + kLF +
      QStringLiteral("Elle doit OBLIGATOIREMENT être utilisée quand on remplace un concours par un autre."));
}

void Concours::lblCmdInfosCcs_Click() {
  lblInfosCcs.setCaption(
      QStringLiteral("Ce concours peut utiliser une douzaine de logiciels.") + kLF +
      QStringLiteral("Il n'interfèrera en rien avec les autres paramètres que vous aurez pu choisir. ") + kLF +
      QStringLiteral("Notamment, les résultats des exercices faits dans le concours seront enregistrés comme ") +
      QStringLiteral("d'habitude.") + kLF + QStringLiteral("Les élèves pourront choisir d'y participer ou non.") + kLF +
      kLF + QStringLiteral("Pour atteindre les paramètres, cochez la case < Organiser le concours >"));
  // The long text is placed just below the Infos label, computed from its present position because
  // the form has been scaled.
  lblInfosCcs.setTop(lblCmdInfosCcs.Top() + lblCmdInfosCcs.Height() + 200);
}

void Concours::chkParamCcs_MouseUp(int index, int button) {
  // The left button is left to tick the box. The index is checked because it is used to read
  // kOptions.
  if (button != platform::vbLeftButton && index >= 0 && index < 4)
    lblInfosCcs.setCaption(kLF + QString::fromUtf8(kOptions[index].aide));
}

void Concours::lstLogCcs_MouseUp(int button) {
  if (button != platform::vbLeftButton)
    lblInfosCcs.setCaption(kLF + QStringLiteral("Choisissez le ou les logiciels que vous voulez pour ce concours.") +
                           kLF + QStringLiteral("Cliquez sur les noms des logiciels voulus."));
}

void Concours::imaInfo1_Click() {
  platform::MsgBox(QStringLiteral("1/ Choisissez le nom de votre concours.") + kLF + kLF +
                       QStringLiteral("2/ Choisissez le ou les logiciels du concours.") + kLF + kLF +
                       QStringLiteral("3/ Choisissez la classe qui participera au concours."),
                   platform::vbQuestion, QStringLiteral("COMMENT FAIRE ?"));
}

void Concours::lblCmdRetour_Click() { Unload(); }

// ---- choosing the class, deleting a contest ---------------------------------

bool Concours::confirmeSuppression() {
  // This is the second question before a deletion: both callers ask it only after a first yes, and
  // anything but yes here cancels.
  return platform::MsgBox(QStringLiteral("Attention, vous allez supprimer ce concours ainsi que les résultats de ce "
                                         "concours.") +
                              kLF + kLF + QStringLiteral("Confirmez-vous cette suppression?"),
                          platform::vbYesNo | platform::vbExclamation, QStringLiteral("CONFIRMATION?")) ==
         platform::vbYes;
}

// Returns true only when both files were removed. It returns false, after telling the teacher, if
// the settings could not be removed or if there were no points yet; in that second case the
// contest is deleted all the same. Any other failure on the points is thrown to the caller, which
// reports it.
bool Concours::supprimeConcours(const QString& dossier) {
  try {
    // The settings go first, so that a failure here leaves the pupils' points untouched.
    platform::removeFile(joinPath(dossier, common::kParamConcours));
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Le concours n'a pas pu être supprimé : ses paramètres sont inaccessibles."),
                     platform::vbCritical, QStringLiteral("ERREUR"));
    return false;
  }
  try {
    platform::removeFile(joinPath(dossier, common::kScoresConcours));
  } catch (const platform::FileError& e) {
    // Missing points are normal for a contest nobody has played yet, so only this kind of error is
    // handled here.
    if (e.kind() != platform::FileErrorKind::NotFound)
      throw;
    platform::MsgBox(QStringLiteral("Ce concours n'avait pas encore de résultats.") + kLF +
                     QStringLiteral("Néanmoins, il a été supprimé."));
    return false;
  }
  platform::MsgBox(QStringLiteral("Concours et résultats viennent d'être effacés."));
  return true;
}

void Concours::dirClasses_Click() { classe(dirClasses.List(dirClasses.ListIndex())); }

void Concours::classe(const QString& dossier) {
  // The class is recorded before the settings are read, so one without a contest, which leaves at
  // the catch below, is already chosen for imaOk_Click.
  DossierClasseCcs = dossier;
  NomClasseCcs = common::NomClasse(dossier);
  try {
    NomConcours = common::LitParamConcours(dossier).nom;
  } catch (const platform::FileError&) {
    return;
  }
  // The confirmation is asked only if the first answer is yes, because || stops at the first
  // condition that holds.
  if (platform::MsgBox(QStringLiteral("Un concours ") + NomConcours + QStringLiteral(" est organisé dans cette classe.") +
                           kLF + kLF + QStringLiteral("Souhaitez-vous le remplacer?"),
                       platform::vbYesNo | platform::vbQuestion,
                       QStringLiteral("REMPLACER LE CONCOURS?")) != platform::vbYes ||
      !confirmeSuppression())
    return;
  try {
    // The result is not needed: supprimeConcours has already told the teacher how it went, and
    // only a thrown error remains to be reported.
    supprimeConcours(dossier);
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Les résultats de ce concours n'ont pas pu être effacés."), platform::vbCritical,
                     QStringLiteral("ERREUR"));
  }
}

// Checks the programs, the name and the class in turn, stopping at the first problem with the
// frame still open for a correction. Nothing is written before the teacher accepts the summary.
void Concours::imaOk_Click() {
  common::ParamConcours p;
  // Row i of the list is entry i of kLogicielsConcours; what is saved is the entry's mot, not the
  // text displayed.
  for (int i = 0; i < lstLogCcs.ListCount(); ++i)
    if (lstLogCcs.Selected(i))
      p.logiciels << QString::fromUtf8(common::kLogicielsConcours[std::size_t(i)].mot);
  if (p.logiciels.isEmpty()) {
    platform::MsgBox(QStringLiteral("Aucun logiciel n'est sélectionné."), platform::vbCritical);
    return;
  }
  p.nom = cmbCcs.Text();
  if (p.nom == kInvite) {
    platform::MsgBox(QStringLiteral("Donnez un VRAI nom à votre concours."), platform::vbCritical,
                     QStringLiteral("AUTRE NOM"));
    return;
  }
  // A "/" would cut the name into two fields of the settings line.
  if (p.nom.contains(u'/')) {
    platform::MsgBox(QStringLiteral("Le nom du concours ne doit pas contenir le signe < / >."), platform::vbCritical,
                     QStringLiteral("AUTRE NOM"));
    return;
  }
  // The folder stays empty until a class has been clicked in dirClasses.
  if (DossierClasseCcs.isEmpty()) {
    platform::MsgBox(QStringLiteral("Choisissez la classe qui participera au concours."), platform::vbCritical,
                     QStringLiteral("QUELLE CLASSE?"));
    return;
  }
  QString résumé = QStringLiteral("NOM DU CONCOURS : ") + p.nom + kLF + QStringLiteral("NOM DE LA CLASSE : ") +
                   NomClasseCcs + kLF + kLF + QStringLiteral("LOGICIELS DU CONCOURS :");
  for (const QString& mot : p.logiciels)
    résumé += kLF + QStringLiteral(" - ") + mot;
  if (platform::MsgBox(résumé, platform::vbOKCancel, QStringLiteral("CONFIRMEZ L'ENREGISTREMENT")) != platform::vbOK)
    return;
  // The values follow the order of kOptions, which is also that of the boxes.
  p.options = {chkParamCcs[0].Value() == platform::CheckBox::vbChecked,
               chkParamCcs[1].Value() == platform::CheckBox::vbChecked,
               chkParamCcs[2].Value() == platform::CheckBox::vbChecked,
               chkParamCcs[3].Value() == platform::CheckBox::vbChecked};
  try {
    common::ÉcritParamConcours(DossierClasseCcs, p);
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Les paramètres du concours n'ont pas pu être enregistrés dans < ") + NomClasseCcs +
                         QStringLiteral(" >.") + kLF + QStringLiteral("Vérifiez que la classe est accessible, puis recommencez."),
                     platform::vbCritical, QStringLiteral("ERREUR D'ENREGISTREMENT"));
    return;
  }
  platform::MsgBox(QStringLiteral("Les paramètres du concours sont enregistrés."));
}

void Concours::DirSuppCcs_Click() {
  const QString dossier = DirSuppCcs.List(DirSuppCcs.ListIndex());
  try {
    // Reading the settings is the test for a contest. A failure gets a message here, whereas
    // classe stays silent because a class without a contest is the ordinary case there.
    NomConcours = common::LitParamConcours(dossier).nom;
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Aucun concours n'est organisé dans cette classe."), platform::vbExclamation,
                     QStringLiteral("PAS DE CONCOURS"));
    return;
  }
  if (platform::MsgBox(QStringLiteral("Un concours ") + NomConcours + QStringLiteral(" est organisé dans cette classe.") +
                           kLF + kLF + QStringLiteral("Souhaitez-vous le supprimer?"),
                       platform::vbYesNo | platform::vbQuestion,
                       QStringLiteral("SUPPRIMER LE CONCOURS?")) != platform::vbYes ||
      !confirmeSuppression())
    return;
  try {
    // The frame closes only when both files were removed; after any other outcome it stays open,
    // and another class can be clicked.
    if (supprimeConcours(dossier))
      fraSuppCcs.setVisible(false);
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Les résultats de ce concours n'ont pas pu être effacés."), platform::vbCritical,
                     QStringLiteral("ERREUR"));
  }
}

} // namespace vantelo::admin
