#include "zozodu1.h"

#include "choixprof.h"
#include "etat.h"
#include "infos.h"
#include "pourenseignant.h"
#include "zozodu.h"

#include "items/zozodu.h"

#include "common/codebox.h"
#include "common/ecrans.h"
#include "common/fondicones.h"
#include "common/titlescreen.h"
#include "common/records.h"
#include "common/textroutines.h"

#include "platform/appearance.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/process.h"

namespace tables {
namespace {

constexpr common::SheetCell kIcone{1530, 4260, 1485, 1320};
constexpr common::SheetCell kIcone2{4335, 4260, 1455, 1320};
const QColor kMarine = platform::RGB(0, 0, 128);

common::ProgramIdentity identité() {
  return {.key = QString::fromLatin1(items::zozodu::kClé),
          .defaultItem = items::zozodu::parDéfaut(),
          .clearsClipboard = true,
          .hasTeacherArea = true,
          .findsSectionAtStart = false,
          .scaling = {}};
}

common::LeaveLayout disposition() {
  return {.retourEx = {240, 5880},
          .retDéb = {1800, 6000},
          .quitter = {3360, 5760},
          .frame = {2400, 3480, 4800, 1215},
          // Wide enough for the spaced-out captions in their large type.
          .oui = {240, 360, 2040, 615},
          .non = {2520, 360, 2040, 615}};
}

} // namespace

Zozodu1::Zozodu1()
    : platform::Form(QStringLiteral("Zozodu1")),
      leave(this, état().départ, disposition(),
            {.greeting = &picVersTravail, .hidesGreeting = true, .returnFrameAtGreetingTop = true, .onAsk = {}}),
      start_(*this, état().départ, identité(),
             {.greeting = &picVersTravail,
              .readProgramSettings = [this] { litRéglages(); },
              .readTeacherChoices = [this](const QString& classe) { prépareLaClasse(classe); },
              .openTeacherArea = [this](const QString&) { ouvreAccèsDirect(); }}) {
  dessine();
  relieÉvénements();
}

Zozodu1::~Zozodu1() = default;

void Zozodu1::dessine() {
  setCaption(QStringLiteral("Form1"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::vbCyan);

  fraTitre.Move(120, 120, 9360, 2640);
  fraTitre.setBackColor(kMarine);
  // At 36 points the title takes two lines of the design width.
  lblTitre1.Move(120, 240, 9120, 1695);
  lblTitre1.setCaption(QStringLiteral("Duzaze  de  multiplication/division"));
  lblTitre1.setBackColor(platform::vbYellow);
  lblTitre1.setForeColor(kMarine);
  lblTitre1.setAlignment(platform::vbCenter);
  platform::setFont(lblTitre1, QStringLiteral("Arial"), 36, true);
  lblTitre2.Move(120, 2040, 9120, 495);
  lblTitre2.setBackColor(platform::vbYellow);
  lblTitre2.setForeColor(kMarine);
  lblTitre2.setAlignment(platform::vbCenter);
  platform::setFont(lblTitre2, QStringLiteral("Arial"), 14.25, true);

  picIcone.Move(240, 2880);
  picIcone2.Move(7920, 2880);
  for (platform::PictureBox* p : {&picIcone, &picIcone2}) {
    p->setBorderStyle(0);
    p->AutoRedraw = true;
  }

  picVersTravail.Move(2880, 3480);
  picVersTravail.setAutoSize(true);
  picVersTravail.setForeColor(platform::vbWhite);
  picVersTravail.setBackColor(kMarine);
  picVersTravail.setAlignment(platform::vbCenter);
  platform::setFont(picVersTravail, QStringLiteral("Arial"), 24, true);

  leave.FraConfirme.setBackColor(platform::RGB(128, 0, 0));
  leave.FraConfirme.setForeColor(platform::vbYellow);
  platform::setFont(leave.FraConfirme, QStringLiteral("MS Sans Serif"), 9.75, true);
  for (platform::CommandButton* b : {&leave.cmdQuitOui, &leave.cmdQuitNon})
    platform::setFont(*b, QStringLiteral("Arial"), 20.25, true);
  leave.cmdQuitOui.setCaption(QStringLiteral("  O  U  I  "));
  leave.cmdQuitNon.setCaption(QStringLiteral("  N  O  N  "));

  fraCodS.Move(2400, 3480, 5400, 1215);
  fraCodS.setCaption(QStringLiteral("Ecrivez votre Code secret et pressez ENTREE. (ESC =Retour)"));
  fraCodS.setBackColor(platform::RGB(128, 0, 0));
  fraCodS.setForeColor(platform::vbYellow);
  platform::setFont(fraCodS, QStringLiteral("Arial"), 9.75, true);
  fraCodS.setVisible(false);
  txtEcrisCode.Move(1560, 480, 2280, 495);
  txtEcrisCode.setPasswordChar(QStringLiteral("*"));
  txtEcrisCode.setAlignment(platform::vbCenter);
  platform::setFont(txtEcrisCode, QStringLiteral("Arial"), 18, false);

  lblVersion.Move(6240, 6360, 3240, 495);
  lblVersion.setForeColor(platform::RGB(128, 128, 128));
  lblVersion.setBackColor(platform::vbCyan);
  lblVersion.setAlignment(platform::vbCenter);
  platform::setFont(lblVersion, QStringLiteral("Arial"), 8.25, false);

  mnuInfos.setCaption(QStringLiteral("Informations"));
  mnuEnseignant.setCaption(QStringLiteral("Pour l'enseignant(e)"));
}

void Zozodu1::relieÉvénements() {
  picVersTravail.Click = [this] { picVersTravail_Click(); };
  picVersTravail.MouseMove = [this](int, int, double, double) {
    picVersTravail.setBorderStyle(1);
    picVersTravail.setBackColor(platform::QBColor(12));
  };
  mnuInfos.Click = [this] { mnuInfos_Click(); };
  mnuEnseignant.Click = [this] { mnuEnseignant_Click(); };
  txtEcrisCode.KeyPress = [this](int& k) { txtEcrisCode_KeyPress(k); };
}

// ---- start ---------------------------------------------------------------------

void Zozodu1::Form_Load() {
  const common::StartOutcome départ = start_.run();
  // Across the form as the start has scaled it to the screen.
  fraTitre.setWidth(Width() - 2 * fraTitre.Left());
  for (platform::Label* l : {&lblTitre1, &lblTitre2})
    l->setWidth(fraTitre.Width() - 2 * lblTitre1.Left());
  switch (départ) {
  case common::StartOutcome::Pupil:
    salutPermis_ = true;
    état().CheminRésult = état().départ.resultsPath;
    AffTitre2();
    break;
  case common::StartOutcome::Stopped:
    picVersTravail.setVisible(false);
    break;
  default:
    break;
  }
}

void Zozodu1::litRéglages() {
  état().CodeEnseignant = état().départ.suite.CodeEnseignant;
  lblVersion.setCaption(QStringLiteral("Vantelo") + QChar(10) + QStringLiteral("Version du 5 octobre 2011"));
}

// Once the start record has passed the start check (or for the class of a
// settings record): the class's choices, written back when missing.
void Zozodu1::prépareLaClasse(const QString& cheminClasse) {
  Etat& e = état();
  e.CheminClasse = cheminClasse;
  e.ClasseActive = common::NomClasse(cheminClasse);
  const ChoixEtape choix = ChargeChoixProf(cheminClasse);
  e.EtapeImposée = choix.EtapeImposée;
  e.NoEtapeImposée = choix.NoEtapeImposée;
  e.NomEtapeImposée = choix.NomEtapeImposée;
}

void Zozodu1::AffTitre2() {
  const Etat& e = état();
  if (e.EtapeImposée == 0)
    lblTitre2.setCaption(QStringLiteral("Progression normale"));
  else if (e.EtapeImposée == 1)
    lblTitre2.setCaption(QString::fromUtf8("L'étape < ") + e.NomEtapeImposée + QString::fromUtf8(" > est imposée."));
  else
    lblTitre2.setCaption(QString());
}

// Started by a settings record: the teacher's area, then back to the
// launcher with the return record of flag 0, however the area was left.
void Zozodu1::ouvreAccèsDirect() {
  état().ModeParamètres = 1;
  ouvreEnseignant();
  if (platform::endRequested())
    return;
  const Etat& e = état();
  const common::StartRecord enseignant{QString::fromLatin1(common::kSuiteWord), QString(), QString(),
                                       QStringLiteral("0"), e.CheminClasse};
  platform::Clipboard::SetText(common::returnRecord(enseignant, QStringLiteral("0")));
  Unload();
  common::startLauncher();
  platform::EndProgram();
}

void Zozodu1::ouvreEnseignant() {
  common::ensuite([this] {
    PourEnseignant area(*this);
    area.ShowModal();
  });
  common::enchaîne();
}

void Zozodu1::Form_Activate() {
  if (!salutPermis_)
    return;
  picVersTravail.setCaption(QStringLiteral("   ") + état().départ.record.pupilName +
                            QStringLiteral(",  clique ici.") + QStringLiteral("   "));
  picVersTravail.setLeft((Width() - picVersTravail.Width()) / 2);
}

void Zozodu1::Form_Paint() {
  common::paintTitleBackground(*this);
  const QImage icônes = common::planche(QString::fromLatin1(common::kPictureSheet));
  picIcone.setWidth(kIcone.width);
  picIcone.setHeight(kIcone.height);
  common::peintCellule(picIcone, icônes, kIcone);
  picIcone2.setWidth(kIcone2.width);
  picIcone2.setHeight(kIcone2.height);
  picIcone2.setLeft(fraTitre.Left() + 120 + lblTitre1.Width() - kIcone2.width);
  picIcone2.setTop(picIcone.Top());
  common::peintCellule(picIcone2, icônes, kIcone2);
}

void Zozodu1::Form_MouseMove(int, int, double, double) {
  leave.clearHover();
  picVersTravail.setBorderStyle(0);
  picVersTravail.setBackColor(platform::QBColor(9));
}

// ---- the course ------------------------------------------------------------------

void Zozodu1::picVersTravail_Click() {
  fraCodS.setVisible(false);
  if (!start_.openSection())
    return;
  const Etat& e = état();
  HôteCours hôte{e.départ.resultsPath, e.départ.ChaîneProgrès, e.EtapeImposée == 1, e.DéverrouZozodu == 1};
  common::ensuite([this, hôte] {
    Zozodu cours(hôte);
    cours.ShowModal();
    // The next visit reads what this one saved.
    état().départ.ChaîneProgrès = cours.ChaîneProgrès();
  });
  common::enchaîne();
}

void Zozodu1::mnuInfos_Click() {
  état().ChoixInfos = 1;
  Infos infos;
  infos.ShowModal();
}

// ---- teacher's code box ------------------------------------------------------------

void Zozodu1::mnuEnseignant_Click() {
  picVersTravail.setVisible(false);
  txtEcrisCode.setVisible(true);
  fraCodS.setLeft((Width() - fraCodS.Width()) / 2);
  fraCodS.setTop(picVersTravail.Top());
  fraCodS.setVisible(true);
  fraCodS.ZOrder(0);
  txtEcrisCode.SetFocus();
}

void Zozodu1::txtEcrisCode_KeyPress(int& KeyAscii) {
  Etat& e = état();
  common::ToucheCode(KeyAscii, {txtEcrisCode, e.CodeEnseignant, e.NbEssaisCode,
                                QStringLiteral("Code secret non valable."), QStringLiteral("ERREUR"),
                                [this] {
                                  fraCodS.setVisible(false);
                                  picVersTravail.setVisible(salutPermis_);
                                },
                                [this] {
                                  fraCodS.setVisible(false);
                                  ouvreEnseignant();
                                  picVersTravail.setVisible(salutPermis_);
                                },
                                [this] {
                                  Unload();
                                  platform::EndProgram();
                                }});
}

} // namespace tables
