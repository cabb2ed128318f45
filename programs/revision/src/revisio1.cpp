/*
 * Shows the program's title screen and takes its user from the start to the pupil's work or to the
 * teacher's area. Form_Load hands over to start_.run(), which is given litRéglages for the
 * settings, prépareLaClasse for the class and ouvreAccèsDirect for a teacher; a pupil then gets a
 * greeting to click, which leads to DébutTravail. The callbacks leave what they read in état(),
 * which the later steps use. The menu opens the teacher's code box, and leaving goes through
 * cmdQuitOui_Click before leave.confirm().
 */
#include "revisio1.h"

#include "choixprof.h"
#include "etat.h"
#include "fautes.h"
#include "infos.h"
#include "resultat.h"
#include "routines.h"
#include "travail.h"

#include "common/codebox.h"
#include "common/ecrans.h"
#include "common/records.h"
#include "common/textroutines.h"
#include "common/titlescreen.h"

#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <stdexcept>

namespace revision {
namespace {

using platform::RGB;


// Cells of the icon sheet "iconesvt.bmp", in twips of the sheet.
constexpr common::SheetCell kIcone{1530, 4260, 1485, 1320};
constexpr common::SheetCell kIcone2{3045, 4260, 1260, 1320};

// A step of the start-up that ends it, the form showing as far as it got.
struct DémarrageArrêté : std::runtime_error {
  DémarrageArrêté() : std::runtime_error("start-up ended") {}
};

// The same key and default item as in resultat.cpp, so the shared start and LitSection work on the
// same section of the results file.
common::ProgramIdentity identité() {
  return {.key = QString::fromLatin1(kClé),
          .defaultItem = QString::fromLatin1(kAucuneRévision),
          .clearsClipboard = true,
          .hasTeacherArea = true,
          .findsSectionAtStart = false,
          .scaling = common::scaling::kPictureBoxFonts};
}

// The buttons one below the other at the height of their cells, and a
// confirmation frame wide enough for its longest caption.
common::LeaveLayout disposition() {
  return {.retourEx = {240, 3120},
          .retDéb = {240, 4200},
          .quitter = {240, 4920},
          .frame = {2880, 3600, 6135, 1935},
          .oui = {1560, 720, 855, 495},
          .non = {3720, 720, 855, 495}};
}

} // namespace

// leave and start_ share the greeting label and the start data in état(). The callbacks capture
// this and come into play when Form_Load calls start_.run(), after the constructor has laid the
// form out.
Revisio1::Revisio1()
    : platform::Form(QStringLiteral("revisio1")),
      leave(this, état().départ, disposition(),
            {.greeting = &lblCmdVersTravail,
             .hidesGreeting = true,
             .returnFrameAtGreetingTop = false,
             .onAsk = {}}),
      start_(*this, état().départ, identité(),
             {.greeting = &lblCmdVersTravail,
              .readProgramSettings = [this] { litRéglages(); },
              .readTeacherChoices = [this](const QString& classe) { prépareLaClasse(classe); },
              .openTeacherArea = [this](const QString&) { ouvreAccèsDirect(); }}) {
  dessine();
  relieÉvénements();
}

Revisio1::~Revisio1() = default;

void Revisio1::dessine() {
  setCaption(QStringLiteral("'"));
  setWindowState(vbMaximized);
  setControlBox(false);
  setBackColor(platform::vbCyan);

  lblTitre.Move(240, 1320, 9135, 1335);
  lblTitre.setCaption(QStringLiteral("ZARURORA"));
  lblTitre.setForeColor(platform::vbRed);
  lblTitre.setBackColor(platform::vbYellow);
  lblTitre.setAlignment(platform::vbCenter);
  platform::setFont(lblTitre, QStringLiteral("Times New Roman"), 63.75, true);

  shpRectangle.setBorderStyle(1);
  shpRectangle.setBorderColor(platform::vbBlue);
  shpRectangle.setBorderWidth(3);

  lblImposer.Move(240, 2640, 9135, 255);
  lblImposer.setForeColor(platform::vbBlue);
  lblImposer.setBackColor(platform::vbYellow);
  lblImposer.setAlignment(platform::vbCenter);
  platform::setFont(lblImposer, QStringLiteral("Arial"), 9, true);

  lblCmdVersTravail.setForeColor(platform::vbCyan);
  lblCmdVersTravail.setBackColor(platform::vbBlue);
  lblCmdVersTravail.setAlignment(platform::vbCenter);
  lblCmdVersTravail.setAutoSize(true);
  platform::setFont(lblCmdVersTravail, QStringLiteral("Times New Roman"), 24, true);
  // Provisional: AffVersTravail places the label again once the pupil's name has given it its
  // width.
  lblCmdVersTravail.Move(2880, 3240);

  picIcone.Move(360, 720);
  picIcone2.Move(8760, 960);
  for (platform::PictureBox* p : {&picIcone, &picIcone2}) {
    p->setBorderStyle(0);
    p->AutoRedraw = true;
  }

  leave.FraConfirme.setBackColor(RGB(255, 128, 0));
  platform::setFont(leave.FraConfirme, QStringLiteral("Arial"), 12, true);
  platform::setFont(leave.cmdQuitOui, QStringLiteral("Arial"), 8.25, false);
  platform::setFont(leave.cmdQuitNon, QStringLiteral("Arial"), 8.25, false);

  lblVersion.Move(6720, 5160, 2775, 495);
  lblVersion.setForeColor(RGB(128, 128, 128));
  lblVersion.setBackColor(platform::vbCyan);
  lblVersion.setAlignment(platform::vbCenter);
  platform::setFont(lblVersion, QStringLiteral("Arial"), 8.25, false);

  fraCodS.Move(0, 0, 5175, 1335);
  fraCodS.setCaption(QStringLiteral("Ecrivez votre Code secret et pressez ENTREE.(ESC=Retour)"));
  fraCodS.setBackColor(platform::vbWhite);
  platform::setFont(fraCodS, QStringLiteral("Arial"), 8.25, false);
  fraCodS.setVisible(false);
  txtEcrisCode.Move(1800, 480, 1575, 375);
  txtEcrisCode.setPasswordChar(QStringLiteral("*"));

  mnuInfos.setCaption(QStringLiteral("&Informations..."));
  mnuEnseignant.setCaption(QString::fromUtf8("&Partie réservée à l'enseignant(e)"));
}

void Revisio1::relieÉvénements() {
  lblCmdVersTravail.Click = [this] { lblCmdVersTravail_Click(); };
  lblCmdVersTravail.MouseMove = [this](int, int, double, double) {
    lblCmdVersTravail.setBorderStyle(1);
  };
  mnuInfos.Click = [this] { mnuInfos_Click(); };
  mnuEnseignant.Click = [this] { mnuEnseignant_Click(); };
  txtEcrisCode.KeyPress = [this](int& k) { txtEcrisCode_KeyPress(k); };
  // Takes over the button's Click so that the cleanup in cmdQuitOui_Click comes before
  // leave.confirm().
  leave.cmdQuitOui.Click = [this] { cmdQuitOui_Click(); };
}

// ---- start ---------------------------------------------------------------------

void Revisio1::Form_Load() {
  Etat& e = état();
  e.NoPartie = 0;
  e.FicheTravail.clear();
  switch (start_.run()) {
  case common::StartOutcome::Pupil:
    // Tells the code box that a greeting exists and may be shown again when the box closes; the
    // other outcomes do not set it here.
    salutPermis_ = true;
    AffVersTravail();
    break;
  case common::StartOutcome::Stopped:
    lblCmdVersTravail.setVisible(false);
    break;
  default:
    break;
  }
}

// systeme.gen is read by the shared steps; then the program's own settings.
void Revisio1::litRéglages() {
  Etat& e = état();
  // Copied out of the shared start data because txtEcrisCode_KeyPress takes the expected code from
  // état().
  e.CodeEnseignant = e.départ.suite.CodeEnseignant;
  e.LecteurEA = e.départ.drivePrefix;
  lblVersion.setCaption(QString::fromUtf8("Version du 27 décembre 2026"));
  LitSystèmeRvt();
}

// Once the start record has passed the start check (or for the class of a
// settings record): the class's choices, and for a pupil the banner, the
// class list and the class statistics.
void Revisio1::prépareLaClasse(const QString& cheminClasse) {
  Etat& e = état();
  e.CheminClasse = cheminClasse;
  e.ClasseEnCours = common::NomClasse(cheminClasse);
  // A teacher's start needs only the class and its choices: the pupil's name, code and return flag
  // are not taken over, and neither banner nor statistics are loaded.
  if (e.départ.teacherMode == 1) {
    e.AccèsDirect = 1;
    ChargeChoixProf();
    return;
  }
  const common::StartRecord& r = e.départ.record;
  e.NomElv = r.pupilName;
  e.CodeElv = r.pupilCode;
  e.IndicRetour = r.flag;
  ChargeChoixProf();
  // A false result ends the start here, with the banner, the class list and the statistics still
  // unloaded.
  if (!RelitChoixProf())
    throw DémarrageArrêté();
  lblImposer.setCaption(TexteBandeau());
  // The folder above the class folder: C:\Ecole\CM1 has its last backslash at 8 and gives
  // C:\Ecole. Without a backslash the root is empty.
  const qsizetype dernier = cheminClasse.lastIndexOf(u'\\');
  e.RacineRésultats = dernier < 0 ? QString() : cheminClasse.left(dernier);
  ChercheClasses();
  if (!ChargeFautes())
    throw DémarrageArrêté();
}

void Revisio1::AffVersTravail() {
  lblCmdVersTravail.setCaption(QStringLiteral("   ") + état().NomElv +
                               QStringLiteral(",  clique ici.   "));
  // Two heights of the banner below its top: 2640 + 2 * 255 = 3150 at design size.
  lblCmdVersTravail.setTop(lblImposer.Top() + 2 * lblImposer.Height());
  // The width is read after the caption is set, because the autosized label grows with the name;
  // earlier, the centring would use the old width.
  lblCmdVersTravail.setLeft((Width() - lblCmdVersTravail.Width()) / 2);
}

// ---- public methods ------------------------------------------------------------

void Revisio1::SauveRésult(const QString& ItemÀEcrire) {
  // The qualified name is needed: inside the class, SauveRésult alone means this one-argument
  // member.
  revision::SauveRésult(état().CheminClasse, état().NomElv, ItemÀEcrire);
}

void Revisio1::SauveEA(const QString& NomElvActif, const QString& CodSElvUn,
                       const QString& CntrElvActif) {
  start_.SauveEA(NomElvActif, CodSElvUn, CntrElvActif);
}

// Hands the session back to the launcher through the clipboard. The record goes there before the
// launcher is started, and the program ends only after both; the return flag is forced to "0" in
// état() and in the record alike.
void Revisio1::QuitteAccèsDirect() {
  Etat& e = état();
  e.IndicRetour = QStringLiteral("0");
  const common::StartRecord enseignant{QString::fromLatin1(common::kSuiteWord), e.NomElv,
                                       e.CodeElv, e.IndicRetour, e.CheminClasse};
  platform::Clipboard::SetText(common::returnRecord(enseignant, e.IndicRetour));
  Unload();
  common::startLauncher();
  platform::EndProgram();
}

void Revisio1::ouvreAccèsDirect() {
  passeLaMain(Suite::PourEnseignant);
  // If the end of the program was already requested while the teacher's part was open, the
  // launcher is not started from here.
  if (!platform::endRequested())
    QuitteAccèsDirect();
}

// ---- title screen ----------------------------------------------------------------

void Revisio1::Form_Paint() {
  // The frame of the title band, wherever the scaling put the band.
  shpRectangle.Move(lblTitre.Left() - 50, lblTitre.Top() - 50, lblTitre.Width() + 100,
                    lblTitre.Height() + 100);
  common::paintTitleScreen(*this, lblTitre, {picIcone, kIcone}, {picIcone2, kIcone2});
}

void Revisio1::Form_MouseMove(int, int, double, double) {
  // The form's background undoes the borders set by hovering; without it the greeting would stay
  // framed after the mouse left.
  leave.clearHover();
  lblCmdVersTravail.setBorderStyle(0);
}

void Revisio1::lblCmdVersTravail_Click() {
  DébutTravail();
  common::enchaîne();
}

void Revisio1::mnuInfos_Click() {
  Infos infos;
  infos.ShowModal();
}

// ---- teacher's code box ------------------------------------------------------------

void Revisio1::mnuEnseignant_Click() {
  fraCodS.setVisible(true);
  fraCodS.ZOrder(0);
  txtEcrisCode.SetFocus();
}

void Revisio1::txtEcrisCode_KeyPress(int& KeyAscii) {
  Etat& e = état();
  // The first callback closes the box and brings the greeting back if salutPermis_ allows it, the
  // second does the same and then opens the teacher's part, and the third ends the program.
  common::ToucheCode(KeyAscii, {txtEcrisCode, e.CodeEnseignant, e.CodesFaux, QString(),
                                QStringLiteral("Code secret non valable."),
                                [this] {
                                  fraCodS.setVisible(false);
                                  lblCmdVersTravail.setVisible(salutPermis_);
                                },
                                [this, &e] {
                                  fraCodS.setVisible(false);
                                  lblCmdVersTravail.setVisible(salutPermis_);
                                  // 0 marks an entry through the code box, where prépareLaClasse
                                  // sets 1 for a start in teacher mode.
                                  e.AccèsDirect = 0;
                                  passeLaMain(Suite::PourEnseignant);
                                },
                                [this] {
                                  Unload();
                                  platform::EndProgram();
                                }});
}

// ---- leave -------------------------------------------------------------------------

// Leaving the suite or going back to the home page also takes away a merged
// revision that older versions left in the class folder.
void Revisio1::cmdQuitOui_Click() {
  // Modes 1 and 2 remove the file first; another mode goes straight to leave.confirm().
  const int16_t mode = état().départ.aig;
  if (mode == 1 || mode == 2) {
    try {
      const QString fusion = dansLaClasse(QString::fromUtf8(kRévFusionnées) + QStringLiteral(".rvt"));
      if (platform::fileExists(fusion))
        platform::removeFile(fusion);
    } catch (const platform::FileError&) {
      // When the removal fails the program is not left: leave.confirm() is skipped and the form
      // stays open.
      return;
    }
  }
  leave.confirm();
}

} // namespace revision
