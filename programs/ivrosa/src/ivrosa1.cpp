/*
 * Runs the start screen, from the first checks to the moment the pupil or the teacher moves on to
 * another screen. The constructor draws and wires the controls; Form_Load then runs start_, whose
 * callbacks fill the program state with the settings and the choices of the class. Once a pupil is
 * known, the contest question may be shown and the greeting becomes active. A click on it applies
 * the teacher's choices, reads the pupil's section and leads to the choice screen or to a custom
 * operation. The teacher gets in through the start sequence or the secret code. Screen changes are
 * prepared with ensuiteMontre and carried out by enchaîne.
 */
#include "ivrosa1.h"

#include "chop.h"
#include "etat.h"
#include "infos.h"
#include "operatio.h"
#include "surmesure.h"

#include "items/ivrosa.h"

#include "common/fondicones.h"
#include "common/codebox.h"
#include "common/ecrans.h"
#include "common/programmes.h"
#include "common/records.h"
#include "common/resultsfile.h"
#include "common/sauvegarde.h"
#include "common/textroutines.h"
#include "common/titlescreen.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace ivrosa {
namespace {

using platform::u;
using namespace platform::colours;

constexpr common::SheetCell kIcone{3045, 4260, 1260, 1320};
constexpr common::SheetCell kIcone2{6075, 5610, 1560, 1200};
const QColor kBordeaux = platform::RGB(128, 0, 0);
const QChar kLF(10);

// Tells the start sequence which item of the results belongs to this program and what a new one
// looks like. The section is not looked for at start: the click handlers call readSection just
// before the pupil goes to work.
common::ProgramIdentity identité() {
  return {.key = QString::fromLatin1(items::ivrosa::kClé),
          .defaultItem = items::ivrosa::nouveau(),
          .clearsClipboard = true,
          .hasTeacherArea = true,
          .findsSectionAtStart = false,
          .scaling = {}};
}

common::LeaveLayout disposition() {
  return {.retourEx = {120, 3840},
          .retDéb = {120, 4680},
          .quitter = {120, 5760},
          .frame = {2880, 4440, 3855, 1935},
          .oui = {360, 720, 1335, 495},
          .non = {2160, 720, 1335, 495}};
}

// The program's word in the class contest, as the registry gives it.
QString motConcours() {
  // The first entry whose executable is "ivrosa" gives the word. The fixed word below serves when
  // the registry has no such entry, so the contest is still asked about under a usable name.
  for (const common::Programme& p : common::kProgrammes)
    if (QString::fromLatin1(p.exécutable) == QStringLiteral("ivrosa"))
      return QString::fromUtf8(p.motConcours);
  return QStringLiteral("Ivrosa");
}

} // namespace

// Turns a file error of the start sequence into a message for the user. It needs no form, since
// the failure can come before the start screen is set up.
QString Ivrosa1::TexteÉchecDémarrage(const platform::FileError& e) {
  switch (e.kind()) {
  case platform::FileErrorKind::DiskNotReady:
    return u("Le périphérique de stockage est inaccessible.\n\nVérifiez les câbles qui relient les ordinateurs.");
  case platform::FileErrorKind::PastEnd:
    return u("Les paramètres contenus dans <") + QFileInfo(e.path()).fileName() + u("> ne sont pas utilisables.");
  case platform::FileErrorKind::NotFound:
    // A missing file has two readings. If its folder is missing as well, the path to the results
    // is at fault and the message says so; if the folder is there, control falls through to the
    // general message.
    if (!QFileInfo(e.path()).absoluteDir().exists())
      return u("Le chemin d'accès aux résultats des élèves est impossible à trouver.");
    [[fallthrough]];
  default: return u("Chemin d'accès introuvable.");
  }
}

Ivrosa1::Ivrosa1()
    : platform::Form(QStringLiteral("Ivrosa1")),
      leave(this, état().départ, disposition(),
            {.greeting = &picVersTravail,
             .hidesGreeting = true,
             .returnFrameAtGreetingTop = true,
             .onAsk =
                 [this](int16_t aig) {
                   // The caption changes for the value 1 alone; with another value the frame keeps
                   // the caption it has.
                   if (aig == 1)
                     leave.FraConfirme.setCaption(u("CONFIRMATION-Retour à Windows"));
                 }}),
      concours(this, état().concours),
      start_(*this, état().départ, identité(),
             {.greeting = &picVersTravail,
              .readProgramSettings = [this] { litRéglages(); },
              .readTeacherChoices = [this](const QString& classe) { prépareLaClasse(classe); },
              .openTeacherArea = [this](const QString&) { ouvreEnseignant(); },
              .failed = [](const platform::FileError& e) {
                platform::MsgBox(TexteÉchecDémarrage(e), platform::vbCritical, QStringLiteral("ERREUR"));
              }}) {
  // Lets other screens reach this form to save results. The destructor takes the pointer back.
  état().accueil = this;
  dessine();
  relieÉvénements();
}

Ivrosa1::~Ivrosa1() {
  // The pointer is cleared if it still designates this form. If a second start form has been built
  // in the meantime, it has registered itself, and the end of the first must not erase it.
  if (état().accueil == this)
    état().accueil = nullptr;
}

// Sets the fixed look once, from the constructor, before anything is known of the pupil or the
// class. What depends on them starts hidden here and is shown later: the imposed-operation notice
// by prépareLaClasse, the times-tables menu by litRéglages.
void Ivrosa1::dessine() {
  setCaption(u("Ivrosa - 1 - Accueil"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);
  ForeColor = vbBlue;

  shpRectangle.Move(120, 120, 9375, 3615);
  shpRectangle.setBorderColor(vbBlue);
  shpRectangle.setBorderWidth(2);

  lblBandeau.Move(240, 240, 9135, 735);
  lblBandeau.setCaption(u("Additions, soustractions, multiplications et divisions"));
  lblBandeau.setBackColor(vbYellow);
  lblBandeau.setForeColor(vbBlue);
  lblBandeau.setAlignment(platform::vbCenter);
  platform::setFont(lblBandeau, QStringLiteral("Arial"), 14.25, true);

  struct Titre {
    int index;
    double left, top, width, height;
    const char* texte;
    QColor couleur;
    int alignement;
    double taille;
  };
  // The index is that of the label in lblTitre1, so the rows may come in reading order (0, 2, 3,
  // 1). Labels 0 and 2 form one line: the first ends at 240 + 3615 = 3855 and is aligned right,
  // the second starts at 3840 and is aligned left, so the two words meet. The right edges agree as
  // well: 3840 + 5535 and 240 + 9135 both give 9375.
  for (const Titre& t : {Titre{0, 240, 960, 3615, 1095, "IVROSA", vbRed, platform::vbRightJustify, 48},
                         Titre{2, 3840, 960, 5535, 1095, " Calcul", platform::RGB(192, 192, 192),
                               platform::vbLeftJustify, 48},
                         Titre{3, 240, 2040, 9135, 1095, "mental", vbRed, platform::vbCenter, 48},
                         Titre{1, 240, 3120, 9135, 495, "104 opérations toutes prêtes, et possibilité d'en créer.",
                               vbBlue, platform::vbCenter, 18}}) {
    platform::Label& l = lblTitre1(t.index);
    l.Move(t.left, t.top, t.width, t.height);
    l.setCaption(u(t.texte));
    l.setForeColor(t.couleur);
    l.setBackColor(vbYellow);
    l.setAlignment(t.alignement);
    platform::setFont(l, QStringLiteral("Times New Roman"), t.taille, false);
  }

  picIcone.Move(720, 2160);
  picIcone2.Move(1560, 2160);
  for (platform::PictureBox* p : {&picIcone, &picIcone2}) {
    p->setBorderStyle(0);
    p->AutoRedraw = true;
  }

  picVersTravail.Move(2880, 3720, 3855, 1215);
  common::styleGreeting(picVersTravail);
  picVersTravail.setBorderStyle(0);

  leave.FraConfirme.setBackColor(platform::RGB(255, 128, 128));
  platform::setFont(leave.FraConfirme, QStringLiteral("Arial"), 9.75, true);
  // Buttons, whose frame takes a little of the labels' room.
  for (platform::CommandButton* b : {&leave.cmdQuitOui, &leave.cmdQuitNon})
    platform::setFont(*b, QStringLiteral("Arial"), 18, true);
  leave.cmdQuitOui.setCaption(QStringLiteral("O U I"));
  leave.cmdQuitNon.setCaption(QStringLiteral("N O N"));

  lblInfoOpImposée.Move(1200, 4920, 2295, 855);
  lblInfoOpImposée.setForeColor(vbBlue);
  lblInfoOpImposée.setBackColor(vbCyan);
  lblInfoOpImposée.setAlignment(platform::vbCenter);
  lblInfoOpImposée.setWordWrap(true);
  platform::setFont(lblInfoOpImposée, QStringLiteral("Arial"), 6, true);
  lblInfoOpImposée.setVisible(false);

  lblVersion.Move(6720, 5520, 2775, 375);
  lblVersion.setForeColor(platform::RGB(128, 128, 128));
  lblVersion.setBackColor(vbCyan);
  lblVersion.setAlignment(platform::vbCenter);
  platform::setFont(lblVersion, QStringLiteral("Arial"), 8.25, false);

  fraCodS.Move(240, 240, 4695, 1335);
  fraCodS.setCaption(u("Ecrivez votre Code secret et pressez ENTREE.(ESC=Retour)"));
  fraCodS.setBackColor(kBordeaux);
  fraCodS.setForeColor(vbWhite);
  platform::setFont(fraCodS, QStringLiteral("Arial"), 9.75, true);
  fraCodS.setVisible(false);
  txtEcrisCode.Move(1560, 480, 1575, 495);
  txtEcrisCode.setPasswordChar(QStringLiteral("*"));
  txtEcrisCode.setAlignment(platform::vbCenter);
  platform::setFont(txtEcrisCode, QStringLiteral("Arial"), 12, true);

  fraChoixOpSM.Move(9120, 240, 3735, 3375);
  fraChoixOpSM.setCaption(u("Choisis l'opération que tu veux faire"));
  fraChoixOpSM.setBackColor(kBordeaux);
  fraChoixOpSM.setForeColor(vbWhite);
  platform::setFont(fraChoixOpSM, QStringLiteral("Arial"), 9.75, true);
  fraChoixOpSM.setVisible(false);
  lstChoixOpSM.Move(240, 360, 3255, 2460);
  platform::setFont(lstChoixOpSM, QStringLiteral("Arial"), 9.75, true);
  imaAnnulerChoixOpSM.Move(240, 3000, 495, 255);
  imaAnnulerChoixOpSM.setBorderStyle(0);
  imaAnnulerChoixOpSM.setStretch(true);
  imaAnnulerChoixOpSM.setPicture(common::planche(QStringLiteral("annulerchoix.bmp")));

  // A provisional place, to the right of the title rectangle, which ends at 120 + 9375 = 9495.
  // entréeConcours passes the real position when the question is asked.
  concours.fraConcours.Move(10080, 3240);

  mnuInfos.setCaption(u("&Informations"));
  mnuInf104op.setCaption(u("les 104 o&pérations toutes prêtes"));
  mnuInfOpSM.setCaption(u("Les opérations sur &mesure"));
  mnuInfRésult.setCaption(u("les &résultats"));
  mnuLaby.setCaption(u("le &Jeu-Récompense"));
  mnuInfosZozodu.setCaption(u("Duzaze de division/multiplication"));
  mnuInfosZozodu.setVisible(false);
  mnuOpSurMes.setCaption(u("&Opérations sur mesure et Paramètres"));
}

void Ivrosa1::relieÉvénements() {
  picVersTravail.Click = [this] { picVersTravail_Click(); };
  picVersTravail.MouseMove = [this](int, int, double, double) {
    common::highlightGreeting(picVersTravail, shpRectangle, état().départ.record.pupilName, true);
  };
  lstChoixOpSM.Click = [this] { lstChoixOpSM_Click(); };
  imaAnnulerChoixOpSM.Click = [this] { fraChoixOpSM.setVisible(false); };
  // The border shows that the mouse is over the image. No event tells when it leaves, so the frame
  // around it removes the border at its own next mouse move.
  imaAnnulerChoixOpSM.MouseMove = [this](int, int, double, double) { imaAnnulerChoixOpSM.setBorderStyle(1); };
  fraChoixOpSM.MouseMove = [this](int, int, double, double) { imaAnnulerChoixOpSM.setBorderStyle(0); };
  mnuInf104op.Click = [this] { montreInfos(1); };
  mnuInfOpSM.Click = [this] { montreInfos(2); };
  mnuInfRésult.Click = [this] { montreInfos(3); };
  mnuLaby.Click = [this] { montreInfos(4); };
  // 8 is the key of the page in the table of infos.cpp, not the rank of the menu line.
  mnuInfosZozodu.Click = [this] { montreInfos(8); };
  mnuOpSurMes.Click = [this] { mnuOpSurMes_Click(); };
  txtEcrisCode.KeyPress = [this](int& k) { txtEcrisCode_KeyPress(k); };
}

// ---- start ---------------------------------------------------------------------

void Ivrosa1::Form_Load() {
  // The callbacks run inside this call, so the class folder and the teacher's choices have to be
  // in the state by the time the pupil branch below uses them. An outcome that is neither Stopped
  // nor Pupil leaves the form without contest or greeting.
  const common::StartOutcome issue = start_.run();
  if (issue == common::StartOutcome::Stopped) {
    // The box has said why; a start screen half set up would only mislead.
    Unload();
    platform::EndProgram();
    // Keeps the steps below from running on an unloaded form if EndProgram hands control back.
    return;
  }
  if (issue != common::StartOutcome::Pupil)
    return;
  // The results stay in the class folder in every mode: the drive "a:"
  // only serves the active-pupil file.
  état().départ.resultsPath = common::resultsPath(état().départ.record, QString());
  // Needs the class folder and the pupil's name, hence its place after the start sequence.
  entréeConcours();
  // Set last: until then AffVersTravail and Form_MouseMove leave the greeting alone, so an early
  // paint event cannot greet a pupil who is not known yet.
  salutPermis_ = true;
}

void Ivrosa1::litRéglages() {
  Etat& e = état();
  e.CodeProf = e.départ.suite.CodeEnseignant;
  // The mark must match exactly; any other content gives 0 and the menu line stays hidden.
  e.RepèreZozodu = LitMarqueSystème() == kMarqueZozodu ? 1 : 0;
  mnuInfosZozodu.setVisible(e.RepèreZozodu == 1);
  lblVersion.setCaption(u("Version du 29 octobre 2010 "));
}

// Called once the start record has passed the start check, or for the
// class of a settings record: nothing of a class is read before.
void Ivrosa1::prépareLaClasse(const QString& dossierClasse) {
  Etat& e = état();
  e.CheminClasse = dossierClasse;
  // Replaces the whole of the choices, so anything a previous class left there is gone, and the
  // notice below is worked out from the new ones.
  e.choix = ChargeChoixProf(dossierClasse);
  e.ClasseElève = common::NomClasse(dossierClasse);
  const QString notice = TexteImposition(e.choix);
  lblInfoOpImposée.setCaption(notice);
  lblInfoOpImposée.setVisible(!notice.isEmpty());
}

// Words the notice about imposed operations; prépareLaClasse hides the label when there is nothing
// to say. Mode 3 is tested first and wins over Imposition: with mode 3 and Imposition 2, the pupil
// reads that a custom operation is imposed, not a range.
QString Ivrosa1::TexteImposition(const ChoixProf& c) {
  if (c.ModeChoix == 3)
    return u("Opération sur mesure imposée");
  switch (c.Imposition) {
  case 0: return {};
  case 1: {
    // A number outside the catalogue has no description; the heading then stands alone instead of
    // the read failing.
    const std::optional<Description> d = Catalogue(c.PremièreImposée);
    return u("Opération imposée :") + kLF + (d ? d->texte : QString());
  }
  case 2:
    return u("Opérations imposées :") + kLF + u("de la No ") + S(c.PremièreImposée) + kLF + u("à la No ") +
           S(c.DernièreImposée);
  default: return u("Choix de l'élève entre plusieurs opérations imposées");
  }
}

void Ivrosa1::entréeConcours() {
  Etat& e = état();
  const QString nom = e.départ.record.pupilName;
  // This call fills e.concours, which the lines below read, so it must come first. When it returns
  // false there is nothing to ask.
  if (!common::EntréeConcours(e.concours, e.CheminClasse, nom, motConcours()))
    return;
  // The pupil is not asked if the teacher chose not to give notice, but what was read about the
  // contest stays in the state.
  if (!e.concours.param.options.prévenirÉlève)
    return;
  // The question is centred over the width of the rectangle: with a frame 3375 wide, (9375 - 3375)
  // / 2 gives 3000, and floor drops a half unit. It is placed one greeting height above the
  // greeting; with the values given in dessine, 3720 - 1215 = 2505.
  concours.pose(common::QuestionConcours(e.concours.param.nom, QStringLiteral("Ivrosa")),
                std::floor((shpRectangle.Width() - concours.fraConcours.Width()) / 2),
                picVersTravail.Top() - picVersTravail.Height());
}

void Ivrosa1::ouvreEnseignant() {
  // The mode goes into the state before the teacher's screen is prepared, so that screen can find
  // it from its first moment.
  état().ModeParamètres = état().départ.teacherMode;
  common::ensuiteMontre<SurMesure>();
  common::enchaîne();
}

// ---- drawing ---------------------------------------------------------------------

void Ivrosa1::Form_Paint() {
  // The title is painted first and the greeting after it, so the greeting is not covered.
  common::paintTitleScreen(*this, lblBandeau, {picIcone, kIcone}, {picIcone2, kIcone2});
  AffVersTravail();
}

void Ivrosa1::AffVersTravail() {
  if (!salutPermis_)
    return;
  // Wipes the previous drawing; otherwise each repaint would write over the last one.
  picVersTravail.Cls();
  common::AffVersTravail(picVersTravail, shpRectangle, état().départ.record.pupilName);
}

void Ivrosa1::Form_MouseMove(int, int, double, double) {
  // The mouse is over the bare form, so it has left the buttons and the greeting: both lose their
  // highlight. The greeting's own handler passes true to the same routine to light it.
  leave.clearHover();
  if (salutPermis_)
    common::highlightGreeting(picVersTravail, shpRectangle, état().départ.record.pupilName, false);
}

// ---- going to work ---------------------------------------------------------------

void Ivrosa1::picVersTravail_Click() {
  Etat& e = état();
  const ChoixProf& c = e.choix;
  e.SérieArrêtée = 0;
  // The order of the tests decides. A single imposed operation wins over a choice mode; mode 4
  // comes next and stops here, since lstChoixOpSM_Click takes over once the pupil has picked a
  // name. With none of the cases, the pupil goes straight on to the choice screen.
  if (c.Imposition == 1) {
    e.NoOpération = c.PremièreImposée;
  } else if (c.ModeChoix == 4) {
    fraChoixOpSM.Move((Width() - fraChoixOpSM.Width()) / 2, lblBandeau.Top());
    // The list is emptied first because the greeting can be clicked again, which would otherwise
    // show each name twice.
    lstChoixOpSM.Clear();
    for (const OpérationSurMesure& op : LitOpérations(e.CheminClasse))
      lstChoixOpSM.AddItem(op.nom);
    fraChoixOpSM.setVisible(true);
    fraChoixOpSM.ZOrder(0);
    return;
  } else if (c.ModeChoix != 0 && c.OpSurMesure != 0) {
    e.choix.EtatSurMesure = 1;
    const std::vector<OpérationSurMesure> ops = LitOpérations(e.CheminClasse);
    // Operations are counted from 1 here: 1 reads ops[0], and 0 was ruled out by the test above.
    // The comparison prevents a read past the end when the class now has fewer operations than the
    // number recorded.
    if (c.OpSurMesure <= int(ops.size()))
      choisitOpération(ops[std::size_t(c.OpSurMesure - 1)]);
    platform::MsgBox(u("Une opération sur mesure a été sélectionnée.") + kLF + u("Il s'agit de : ") + e.NomOpSM,
                     platform::vbOKOnly, u("INFORMATION"));
  }
  // If the pupil's section cannot be read, the start screen stays and no other screen is prepared.
  if (!start_.readSection())
    return;
  common::ensuiteMontre<ChOp>();
  common::enchaîne();
}

void Ivrosa1::lstChoixOpSM_Click() {
  Etat& e = état();
  const int rang = lstChoixOpSM.ListIndex();
  // A click can come with no line selected; ListIndex is then negative and there is no name to
  // look for.
  if (rang < 0)
    return;
  e.choix.OpSurMesure = int16_t(rang);
  // The operations are read again from the class folder and found by name, not by position. If the
  // name is no longer there, the loop ends and nothing opens.
  for (const OpérationSurMesure& op : LitOpérations(e.CheminClasse))
    if (op.nom == lstChoixOpSM.List(rang)) {
      choisitOpération(op);
      e.choix.EtatSurMesure = 1;
      e.EnSurMesure = 1;
      fraChoixOpSM.setVisible(false);
      // The order matters: choisitOpération has already set the kind that ouvreOpérationSurMesure
      // looks at, and that function is not called if the section could not be read. An unknown
      // kind returns false, so enchaîne is not called without a screen to go to.
      if (start_.readSection() && ouvreOpérationSurMesure())
        common::enchaîne();
      return;
    }
}

// ---- public methods ------------------------------------------------------------

void Ivrosa1::SauveRésult() {
  try {
    start_.SauveRésult();
  } catch (const platform::FileError&) {
    // The item stays in memory; the next save writes it.
  }
}

bool Ivrosa1::enregistre() {
  // Calls start_ directly rather than this form's SauveRésult, which absorbs file errors: here the
  // error has to reach enregistreRésultats for it to deal with the failure and return a result.
  return common::enregistreRésultats([this] { start_.SauveRésult(); });
}

void Ivrosa1::SauveEA(const QString& nom, const QString& code, const QString& compteur) {
  try {
    start_.SauveEA(nom, code, compteur);
  } catch (const platform::FileError&) {
  }
}

// ---- information and teacher's code ---------------------------------------------

void Ivrosa1::montreInfos(int16_t page) {
  // The page number must be in the state before Infos is built. The window is a local object and
  // is destroyed when the modal display ends.
  état().PageInfos = page;
  Infos infos;
  infos.ShowModal();
}

void Ivrosa1::mnuOpSurMes_Click() {
  // The greeting makes way for the code frame. The box gets the focus last, once it and its frame
  // are visible, because a hidden control cannot take it.
  picVersTravail.setVisible(false);
  fraChoixOpSM.setVisible(false);
  txtEcrisCode.setVisible(true);
  fraCodS.setVisible(true);
  fraCodS.ZOrder(0);
  txtEcrisCode.SetFocus();
}

void Ivrosa1::txtEcrisCode_KeyPress(int& KeyAscii) {
  Etat& e = état();
  // Without systeme.gen the access code is empty; an empty box must not
  // open the teacher's area then: a code nobody can type takes its place.
  static const QString kIntapable(QChar(0));
  const QString& code = e.CodeProf.isEmpty() ? kIntapable : e.CodeProf;
  common::ToucheCode(KeyAscii, {txtEcrisCode, code, e.NbCodesFaux, QString(), u("Code secret non valable."),
                                [this] {
                                  fraCodS.setVisible(false);
                                  // mnuOpSurMes_Click had hidden the greeting. It comes back if
                                  // salutPermis_ is set; after a start that did not reach the
                                  // pupil stage there is no greeting to restore.
                                  picVersTravail.setVisible(salutPermis_);
                                },
                                [this] {
                                  fraCodS.setVisible(false);
                                  picVersTravail.setVisible(salutPermis_);
                                  // The screen is put back in order before leaving, as in the
                                  // first function, so a return to this form does not find the
                                  // code frame still open.
                                  ouvreEnseignant();
                                },
                                [this] {
                                  Unload();
                                  platform::EndProgram();
                                }});
}

} // namespace ivrosa
