/*
 * Runs the start form: it prepares the settings and the pupil's data, then leads to the exercises,
 * the information screens or the teacher's parameters. The constructor hands start_ a set of
 * callbacks, and Form_Load runs them through start_.run(). A click on the greeting reads the
 * section, may offer the reset of a long history, then chains the screens. The code box and the
 * reset frame each take the greeting's place while open and give it back on closing. State shared
 * with the other forms lives in the Module, including a pointer to this form.
 */
#include "teba1.h"

#include "infos.h"
#include "module.h"
#include "param.h"
#include "reglages.h"

#include "common/codebox.h"
#include "common/ecrans.h"
#include "common/scaling.h"
#include "common/titlescreen.h"
#include "items/daribolt.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using namespace platform::colours;

const QColor kRougeSombre = RGB(192, 0, 0);

// Cells of the picture sheet "iconesvt.bmp".
constexpr common::SheetCell kIcone{3045, 4260, 1260, 1320};
// These cells serve twice: dessine sizes and places the picture boxes with them, and Form_Paint
// passes them on for the drawing.
constexpr common::SheetCell kIcone2{6075, 5610, 1560, 1200};

// The order is the exercise number − 1. A missing entry would still compile and leave a null
// pointer at the end, so the list must grow along with kNbExercices.
const char* const kExercicesImposés[kNbExercices] = {
    "classement de nombres",
    "addition/soustraction d'une unité",
    "écrire un nombre dans un encadrement",
    "écriture en chiffres d'un nombre",
    "multiplication/division par 10, 100, 1000",
    "jeu : découvrir un nombre par encadrements successifs",
    "conversions",
    "conversions et opérations",
    "unités de temps : conversions",
    "unités de temps : opérations",
    "écriture en lettres d'un nombre",
};

const char* const kSujets[] = {"La &Numération", "Les &Conversions", "Les Conversions suivies d'une &opération",
                               "Les ni&veaux ", "Les &Résultats"};
// Runs parallel to kSujets: entry i of the menu opens subject kNumérosSujets[i]. The numbers do
// not follow the menu order: the third entry opens subject 6 and the fourth subject 3. Both arrays
// need the same length, and mnuSujet as many entries.
constexpr int16_t kNumérosSujets[] = {1, 2, 6, 3, 4};

// Daribolt's variant of the start steps: the start record is cleared, a
// settings record opens the parameters form, the section is read when the
// pupil clicks the greeting.
common::ProgramIdentity identité() {
  return {.key = QString::fromLatin1(items::daribolt::kClé),
          .defaultItem = QString::fromLatin1(items::daribolt::kNouveau),
          .clearsClipboard = true,
          .hasTeacherArea = true,
          .findsSectionAtStart = false,
          .scaling = {}};
}

const QString kErreurRésultats = QStringLiteral("Le chemin d'accès aux résultats des élèves est impossible à trouver.");
const QString kErreurPériphérique =
    QStringLiteral("Le périphérique de stockage est inaccessible.\nVérifiez les câbles qui relient les ordinateurs.");
const QString kErreurChemin = QStringLiteral("Chemin d'accès introuvable.");

} // namespace

// Exercise 3 gives entry 2 of the list. For 0, no exercise imposed, the name is empty, which makes
// montreExerciceImposé hide its label.
QString nomExerciceImposé(int16_t exercice) {
  return exercice >= 1 && exercice <= kNbExercices ? QString::fromUtf8(kExercicesImposés[exercice - 1]) : QString();
}

// Members are built in the order of their declaration, so picVersTravail exists before leave and
// start_, which both receive its address. The callbacks given to start_ capture this form and
// serve the start steps that Form_Load runs.
Teba1::Teba1()
    : platform::Form(QStringLiteral("Teba1")),
      leave(this, module().départ,
            {.retourEx = {240, 3360},
             .retDéb = {360, 4320},
             .quitter = {240, 5160},
             .frame = {2880, 3960, 3855, 1935},
             .oui = {720, 720, 855, 495},
             .non = {2280, 720, 855, 495}},
            common::LeaveOptions{.greeting = &picVersTravail, .hidesGreeting = true, .onAsk = {}}),
      start_(*this, module().départ, identité(),
             {.greeting = &picVersTravail,
              .readProgramSettings = [this] { litRéglages(); },
              .readTeacherChoices = [](const QString&) { ChargeChoixProf(module()); },
              .openTeacherArea = [this](const QString& dossier) { ouvreParamètres(dossier); },
              .failed = [this](const platform::FileError& e) { erreurDémarrage(e); }}) {
  // A plain pointer that owns nothing: other forms, such as Résultats, reach the start form
  // through it.
  module().accueil = this;
  dessine();
  relieÉvénements();
}

Teba1::~Teba1() {
  // Cleared only if it still points here, so that destroying this form does not wipe the pointer
  // of another Teba1 built since.
  if (module().accueil == this)
    module().accueil = nullptr;
}

void Teba1::dessine() {
  setCaption(QStringLiteral("Numération et conversions"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);

  shpRectangle.Move(120, 0, 9375, 3255);
  shpRectangle.setBorderColor(vbBlue);
  shpRectangle.setBorderWidth(5);

  // The band says nothing: it only gives the right icon its place, and
  // shown it stood as an empty yellow strip over the title.
  lblBandeau.Move(240, 120, 9135, 735);
  lblBandeau.setBackColor(vbYellow);
  platform::setFont(lblBandeau, QStringLiteral("Arial"), 14.25, true);
  lblBandeau.setVisible(false);

  // The title on two lines, between the icons; it takes no click.
  const std::pair<double, const char*> titres[] = {{840, "NUMERATION"}, {1920, "CONVERSIONS"}};
  for (int i = 0; i < 2; ++i) {
    platform::Label& l = lblTitre.Load(i);
    l.Move(1800, titres[i].first, 6015, 1080);
    l.setCaption(QString::fromLatin1(titres[i].second));
    l.setAlignment(platform::vbCenter);
    platform::setFont(l, QStringLiteral("Times New Roman"), 40, true);
    l.setForeColor(vbBlue);
    l.setBackColor(vbYellow);
    l.setVisible(true);
    l.Click = nullptr;
    l.MouseDown = nullptr;
  }

  picIcone.Move(480, 2160, kIcone.width, kIcone.height);
  // At the right end of the band from the start (the paint keeps it there):
  // the design's 8640 left it past the form's edge until then.
  picIcone2.Move(240 + 9135 - kIcone2.width, 2160, kIcone2.width, kIcone2.height);
  for (platform::PictureBox* p : {&picIcone, &picIcone2}) {
    p->setBorderStyle(0);
    p->setBackColor(vbYellow);
    p->AutoRedraw = true;
  }

  lblImposerEx.Move(1800, 2880, 6615, 255);
  lblImposerEx.setAlignment(platform::vbCenter);
  lblImposerEx.setForeColor(vbWhite);
  lblImposerEx.setBackColor(vbBlue);
  platform::setFont(lblImposerEx, QStringLiteral("Arial"), 8.25, true);
  // Stays hidden until montreExerciceImposé receives a name that is not empty.
  lblImposerEx.setVisible(false);

  picVersTravail.Move(2880, 3360, 3855, 1425);
  common::styleGreeting(picVersTravail);

  lblVersion.Move(5880, 5400, 3615, 375);
  lblVersion.setAlignment(platform::vbCenter);
  platform::setFont(lblVersion, QStringLiteral("Arial"), 8.25);
  lblVersion.setForeColor(RGB(64, 64, 64));
  lblVersion.setBackColor(vbCyan);

  leave.FraConfirme.setBackColor(RGB(255, 192, 128));
  leave.FraConfirme.setForeColor(vbBlue);
  platform::setFont(leave.FraConfirme, QStringLiteral("MS Sans Serif"), 9.75, true);
  for (platform::CommandButton* b : {&leave.cmdQuitOui, &leave.cmdQuitNon})
    platform::setFont(*b, QStringLiteral("Arial"), 8.25);

  // The caption is the box's whole instruction: the frame is as wide as it.
  fraCodS.Move(0, 0, 8055, 1335);
  fraCodS.setCaption(QStringLiteral("Ecrivez votre Code secret et pressez ENTREE.(ESC=Retour)"));
  fraCodS.setBackColor(vbWhite);
  fraCodS.setForeColor(vbBlue);
  platform::setFont(fraCodS, QStringLiteral("Arial"), 12, true);
  fraCodS.setVisible(false);
  // Counted from the inside of fraCodS, like the positions of the controls in fraSuppRésult below.
  txtEcrisCode.Move(3240, 480, 1575, 375);
  txtEcrisCode.setPasswordChar(QStringLiteral("*"));

  // Only the left edge and the size last: proposeRemiseÀZéro computes the top again each time it
  // shows the frame.
  fraSuppRésult.Move(1920, 5520, 5415, 3135);
  fraSuppRésult.setBackColor(kRougeSombre);
  fraSuppRésult.setForeColor(vbWhite);
  platform::setFont(fraSuppRésult, QStringLiteral("Arial"), 9.75, true);
  fraSuppRésult.setVisible(false);
  lblSuppRésult.Move(240, 240, 4935, 2055);
  lblSuppRésult.setAlignment(platform::vbCenter);
  lblSuppRésult.setForeColor(vbYellow);
  lblSuppRésult.setBackColor(kRougeSombre);
  platform::setFont(lblSuppRésult, QStringLiteral("Arial"), 11.25, true);
  lblCmdFermerSuppRésult.Move(240, 2520, 1455, 375);
  lblCmdFermerSuppRésult.setCaption(QStringLiteral("<<<Retour"));
  lblCmdFermerSuppRésult.setAlignment(platform::vbCenter);
  lblCmdFermerSuppRésult.setForeColor(vbWhite);
  lblCmdFermerSuppRésult.setBackColor(kRougeSombre);
  platform::setFont(lblCmdFermerSuppRésult, QStringLiteral("Arial"), 11.25, true);
  txtSuppRésult.Move(3600, 2520, 1335, 375);
  txtSuppRésult.setBackColor(vbGreen);
  txtSuppRésult.setAlignment(platform::vbCenter);
  txtSuppRésult.setPasswordChar(QStringLiteral("*"));

  mnuInfos.setCaption(QStringLiteral("&Informations..."));
  // The captions hold accented letters in UTF-8, hence fromUtf8. The & marks the letter that
  // serves as the access key.
  for (int i = 0; i < int(std::size(kSujets)); ++i)
    mnuSujet(i).setCaption(QString::fromUtf8(kSujets[i]));
  mnuParamètres.setCaption(QStringLiteral("&Paramètres"));
}

void Teba1::relieÉvénements() {
  picVersTravail.Click = [this] { picVersTravail_Click(); };
  picVersTravail.MouseMove = [this](int, int, double, double) {
    // Passes true while the mouse is over the greeting; Form_MouseMove makes the same call with
    // false once the mouse is back on the form.
    common::highlightGreeting(picVersTravail, shpRectangle, module().NomElève(), true);
  };
  txtEcrisCode.KeyPress = [this](int& key) { txtEcrisCode_KeyPress(key); };
  // A click on the frame closes the code box just as the keyboard way out does.
  fraCodS.Click = [this] { fermeCodeS(); };
  txtSuppRésult.KeyPress = [this](int& key) { txtSuppRésult_KeyPress(key); };
  lblCmdFermerSuppRésult.Click = [this] { lblCmdFermerSuppRésult_Click(); };
  // The border appears when the mouse is over the label, and the frame's own handler below takes
  // it off when the mouse moves out around it.
  lblCmdFermerSuppRésult.MouseMove = [this](int, int, double, double) { lblCmdFermerSuppRésult.setBorderStyle(1); };
  fraSuppRésult.MouseMove = [this](int, int, double, double) { lblCmdFermerSuppRésult.setBorderStyle(0); };
  // i is captured by value, so each entry keeps its own index; a reference would refer to a loop
  // variable that no longer exists at the click.
  for (int i = 0; i < int(std::size(kSujets)); ++i)
    mnuSujet(i).Click = [this, i] { mnuSujet_Click(kNumérosSujets[i]); };
  mnuParamètres.Click = [this] { mnuParamètres_Click(); };
}

// ---- start -------------------------------------------------------------------

void Teba1::Form_Load() {
  Module& m = module();
  // Given before the start steps run, so these values are in place whatever the outcome of the
  // run.
  m.TauxSouhaité = 0.8f;
  m.ProgressionContrôlée = 0;
  if (start_.run() != common::StartOutcome::Pupil)
    return;
  // Must come after the run: ExerciceImposé is filled by the callbacks given to start_,
  // litRéglages and ChargeChoixProf.
  montreExerciceImposé(nomExerciceImposé(m.ExerciceImposé));
}

// The program's own settings, systeme.teb, and the version line.
void Teba1::litRéglages() {
  // Throws platform::FileError if the file can't be read, and the version line is then not
  // written.
  litSystèmeTeb(module());
  lblVersion.setCaption(QStringLiteral("DARIBOLT - Version du 27 décembre 2026"));
}

void Teba1::erreurDémarrage(const platform::FileError& e) {
  // The settings of the install folder are named; any other missing file is
  // the pupil's (the active-pupil file of floppy mode).
  const QString fichier = platform::fileNameOf(e.path());
  // Only the file name is compared, without regard to case, so the folder and the spelling
  // SYSTEME.TEB make no difference.
  const bool réglages = fichier.compare(QStringLiteral("systeme.gen"), Qt::CaseInsensitive) == 0 ||
                        fichier.compare(QStringLiteral("systeme.teb"), Qt::CaseInsensitive) == 0;
  // This text remains for the kinds of error not tested below. A refused or locked file gives the
  // device message whatever its name. A missing systeme.teb gives the path message with the file
  // name on a second line, and any other missing file the message about the pupils' results.
  QString texte = kErreurChemin;
  if (e.kind() == platform::FileErrorKind::Access || e.kind() == platform::FileErrorKind::Locked)
    texte = kErreurPériphérique;
  else if (e.kind() == platform::FileErrorKind::NotFound && réglages)
    texte = kErreurChemin + u'\n' + fichier;
  else if (e.kind() == platform::FileErrorKind::NotFound)
    texte = kErreurRésultats;
  platform::MsgBox(texte, platform::vbCritical, QStringLiteral("ERREUR"));
  // Without the greeting there is nothing to click to enter the exercises after a failed start.
  picVersTravail.setVisible(false);
}

// The settings record: the parameters form opens at once for the class.
void Teba1::ouvreParamètres(const QString&) {
    // A local object is enough, since ShowModal is expected to return only when the form is
    // closed. The code box takes another way and chains the same form as a screen.
    Param param;
  param.ShowModal();
}

void Teba1::montreExerciceImposé(const QString& nom) {
  lblImposerEx.setCaption(QStringLiteral("Exercice imposé : ") + nom);
  lblImposerEx.setVisible(!nom.isEmpty());
}

// ---- public methods --------------------------------------------------------------

void Teba1::SauveRésult() {
  Module& m = module();
  // With no answer, nothing is added to the history, but the save below still runs. The counts are
  // not reset here, so a second call with the same counts would add the same record again.
  if (m.CoupsJoués != 0)
    m.RésultElève() += items::daribolt::code({m.IndexExercice, m.Niveau, m.CoupsJoués, m.CoupsRéussis});
  start_.SauveRésult();
}

// ---- greeting ------------------------------------------------------------------

void Teba1::Form_Paint() {
  common::paintTitleScreen(*this, lblBandeau, {picIcone, kIcone}, {picIcone2, kIcone2});
  // Wiped before the greeting is drawn again, so that the new drawing does not lie over the old
  // one. The name is asked for at each paint and follows a change of pupil.
  picVersTravail.Cls();
  common::AffVersTravail(picVersTravail, shpRectangle, module().NomElève());
}

void Teba1::Form_MouseMove(int, int, double, double) {
  leave.clearHover();
  common::highlightGreeting(picVersTravail, shpRectangle, module().NomElève(), false);
}

void Teba1::picVersTravail_Click() {
  // The section must be read before the history is measured below. If that fails, the click has no
  // further effect.
  if (!start_.readSection())
    return;
  // A history of exactly 3000 characters passes; from 3001 the reset is offered. If the pupil
  // cancels, the function returns false and the work goes on as usual. If the pupil accepts, the
  // click ends here with the frame up, and the greeting must be clicked again later to start.
  if (module().RésultElève().size() > kLongueurRésultatsMax && proposeRemiseÀZéro())
    return;
  // Only names the next screen; enchaîneLesÉcrans then runs it and those that follow.
  montreÉcran(kChoixExer);
  enchaîneLesÉcrans();
}

void Teba1::enchaîneLesÉcrans() {
  common::enchaîne();
  // The screens may have ended the program or unloaded this form, for instance through the choices
  // of Résultats, which hand it to rendLaMain. The greeting is touched only if neither has
  // happened.
  if (platform::endRequested() || !isLoaded())
    return;
  picVersTravail.setVisible(true);
}

// ---- reset of the results --------------------------------------------------------

bool Teba1::proposeRemiseÀZéro() {
  const QString texte = QStringList{
      QStringLiteral("Tu as beaucoup travaillé avec Daribolt et je t'en félicite."),
      QStringLiteral("Mais tes résultats sont beaucoup trop nombreux."),
      QStringLiteral("Tu peux demander à ton maître ou à ta maîtresse de les remettre à zéro."),
      QStringLiteral("Ainsi, tu y verras beaucoup plus clair."), QString(),
      QStringLiteral("Clique sur < OK > pour appeler ton maître ou ta maîtresse qui effectuera cette suppression.")}
                            .join(u'\n');
  if (platform::MsgBox(texte, platform::vbOKCancel, QStringLiteral("RESULTATS TROP NOMBREUX")) != platform::vbOK)
    return false;
  const QString& nom = module().NomElève();
  fraSuppRésult.setCaption(QStringLiteral("Remise à zéro des résultats de ") + nom +
                           QStringLiteral(" dans Daribolt seulement."));
  // Lines up the bottom of the frame with the bottom of the greeting, which it replaces: with the
  // design's measures, 3360 + 1425 − 3135 = 1650. Computed here from the current positions, so it
  // stays right after a change of scale.
  fraSuppRésult.setTop(picVersTravail.Top() + picVersTravail.Height() - fraSuppRésult.Height());
  fraSuppRésult.setVisible(true);
  fraSuppRésult.ZOrder(0);
  picVersTravail.setVisible(false);
  lblSuppRésult.setCaption(QStringLiteral("Les résultats de ") + nom +
                           QStringLiteral(" dans Daribolt sont si nombreux qu'ils en sont difficiles à exploiter.\n"
                                          "Il est conseillé mais non obligatoire de les remettre à zéro.\n"
                                          "Entrez votre code secret enseignant dans la fenêtre verte et pressez ENTREE."));
  // Emptied so that nothing typed on an earlier visit remains. The focus comes last, once the
  // frame is visible, because a hidden control can't take it.
  txtSuppRésult.setText(QString());
  txtSuppRésult.SetFocus();
  return true;
}

void Teba1::txtSuppRésult_KeyPress(int& KeyAscii) {
  Module& m = module();
  // The three actions are, in order, closing the frame, going on to the confirmation, and ending
  // the program. EssaisCode also serves the code box of the parameters, so the two boxes share one
  // count of tries.
  common::ToucheCode(KeyAscii, {txtSuppRésult, m.CodeEnseignant(), m.EssaisCode, QStringLiteral("Mauvais code"),
                                QString(), [this] { lblCmdFermerSuppRésult_Click(); },
                                [this] {
                                  // The right code clears the shared count before the
                                  // confirmation, so cancelling there does not bring the earlier
                                  // tries back.
                                  module().EssaisCode = 0;
                                  remetÀZéro();
                                },
                                [this] {
                                  Unload();
                                  platform::EndProgram();
                                }});
}

void Teba1::remetÀZéro() {
  Module& m = module();
  const QString& nom = m.NomElève();
  // Cancelling leaves the frame up and the history untouched: the teacher can enter the code again
  // or close the frame.
  if (platform::MsgBox(QStringLiteral("Pour confirmer la remise à zéro des résultats de ") + nom +
                           QStringLiteral("\ncliquez sur < OK >, sinon, annulez."),
                       platform::vbOKCancel, QStringLiteral("CONFIRMATION")) != platform::vbOK)
    return;
  fraSuppRésult.setVisible(false);
  picVersTravail.setVisible(true);
  // Replaces the whole history held for Daribolt. It comes before enregistre(), which takes no
  // argument and so can't be given the new value.
  m.RésultElève() = QString::fromLatin1(items::daribolt::kNouveau);
  // The reset is confirmed once it is written.
  if (enregistre())
    platform::MsgBox(QStringLiteral("Les résultats de ") + nom + QStringLiteral(" sont remis à zéro dans Daribolt seulement."),
                     platform::vbOKOnly, QStringLiteral("Mise à zéro confirmée"));
}

void Teba1::lblCmdFermerSuppRésult_Click() {
  // Also the way out by keyboard, through ToucheCode. The history is left as it is, so the next
  // click on the greeting offers the reset again if it is still too long.
  fraSuppRésult.setVisible(false);
  picVersTravail.setVisible(true);
}

// ---- information menu ------------------------------------------------------------

void Teba1::mnuSujet_Click(int16_t sujet) {
  // Set before the form is built, so the subject is already there at whatever stage Infos reads
  // it.
  module().SujetInfo = sujet;
  Infos infos;
  infos.ShowModal();
}

// ---- teacher's access --------------------------------------------------------------

void Teba1::mnuParamètres_Click() {
  // The frame is shown before its text box gets the focus, and brought to the front. fermeCodeS
  // undoes this and brings the greeting back.
  fraCodS.setVisible(true);
  fraCodS.ZOrder(0);
  picVersTravail.setVisible(false);
  txtEcrisCode.SetFocus();
}

void Teba1::fermeCodeS() {
  fraCodS.setVisible(false);
  picVersTravail.setVisible(true);
  // Both leave pictures are shown again too, whatever their state when the code box was opened.
  leave.picQuitter.setVisible(true);
  leave.picRetDéb.setVisible(true);
}

void Teba1::txtEcrisCode_KeyPress(int& KeyAscii) {
  Module& m = module();
  // Same handling as the box of the reset, with the same code and the same count, but the right
  // code leads to the parameters.
  common::ToucheCode(KeyAscii, {txtEcrisCode, m.CodeEnseignant(), m.EssaisCode, QString(),
                                QStringLiteral("Code secret non valable."), [this] { fermeCodeS(); },
                                [this] {
                                  // The box is closed first, so the start form is back in its
                                  // usual state under the parameters and needs no repair on
                                  // return.
                                  fermeCodeS();
                                  module().EssaisCode = 0;
                                  // Names Param as the next screen; enchaîne then runs it. In the
                                  // other order, enchaîne would not yet know of it.
                                  common::ensuiteMontre<Param>();
                                  common::enchaîne();
                                },
                                [this] {
                                  Unload();
                                  platform::EndProgram();
                                }});
}

} // namespace daribolt
