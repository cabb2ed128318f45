#include "form1.h"

#include "paramresultat.h"

#include "etat.h"
#include "findejeu.h"
#include "infos.h"

#include "histoires/paramresultat.h"
#include "histoires/phtx.h"
#include "items/histoires.h"

#include "common/codebox.h"
#include "common/ecrans.h"
#include "common/fondicones.h"
#include "common/records.h"
#include "common/textroutines.h"
#include "common/titlescreen.h"

#include "platform/appearance.h"
#include "platform/clipboard.h"
#include "platform/process.h"

namespace zovurazer {
namespace {

constexpr common::SheetCell kIcone{1530, 4260, 1485, 1320};
constexpr common::SheetCell kIcone2{4335, 4260, 1455, 1320};
const QColor kMarine = platform::RGB(0, 0, 128);

common::ProgramIdentity identité() {
  return {.key = QStringLiteral("PHTRAV"),
          .defaultItem = items::histoires::nouveau(),
          .clearsClipboard = true,
          .hasTeacherArea = true,
          .findsSectionAtStart = false,
          .scaling = common::scaling::kSinglePrecision};
}

common::LeaveLayout disposition() {
  return {.retourEx = {240, 5880},
          .retDéb = {1800, 6000},
          .quitter = {3360, 5760},
          .frame = {2400, 3480, 4800, 1215},
          .oui = {240, 360, 2040, 615},
          .non = {2520, 360, 2040, 615}};
}

// The class's values replace the text's when the teacher asks for their own.
QString réglagesDeLaClasse(const QString& dossierClasse, histoires::Paramètres& p) {
  const ChoixTrav choix = zovurazer::ChargeChoixProf(dossierClasse);
  état().choix = choix;
  if (choix.ParamPersoTrav == 1) {
    p.PersoTrav = 1;
    p.VitesseTrav = choix.VitesseTrav;
    p.DuréeTrav = choix.DuréeJeu;
    p.EffaceTrav = choix.AffMotsTrav;
    p.TexteAvantTrav = choix.TxEntierTrav;
  }
  return LigneParam(choix);
}

} // namespace

Form1::Form1()
    : platform::Form(QStringLiteral("Form1")),
      leave(this, état().départ, disposition(),
            {.greeting = &picVersTravail, .hidesGreeting = true, .returnFrameAtGreetingTop = true, .onAsk = {}}),
      start_(*this, état().départ, identité(),
             {.greeting = &picVersTravail,
              .readProgramSettings = [this] { litRéglages(); },
              .readTeacherChoices = [this](const QString& classe) { prépareLaClasse(classe); },
              .openTeacherArea = [this](const QString&) { ouvreAccèsDirect(); },
              .failed = {}}) {
  dessine();
  relieÉvénements();
}

Form1::~Form1() = default;

void Form1::dessine() {
  setCaption(QStringLiteral("Form1"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::vbCyan);

  fraTitre.Move(120, 120, 9360, 2160);
  fraTitre.setBackColor(kMarine);
  lblTitre1.Move(120, 240, 9120, 1215);
  lblTitre1.setCaption(QStringLiteral("La   zovurazer"));
  lblTitre1.setBackColor(platform::vbYellow);
  lblTitre1.setForeColor(kMarine);
  lblTitre1.setAlignment(platform::vbCenter);
  platform::setFont(lblTitre1, QStringLiteral("Arial"), 48, false);
  lblTitre2.Move(120, 1560, 9120, 495);
  lblTitre2.setBackColor(platform::vbYellow);
  lblTitre2.setForeColor(kMarine);
  lblTitre2.setAlignment(platform::vbCenter);
  platform::setFont(lblTitre2, QStringLiteral("Arial"), 14.25, true, true);

  picIcone.Move(240, 2400);
  picIcone2.Move(7920, 2400);
  for (platform::PictureBox* p : {&picIcone, &picIcone2}) {
    p->setBorderStyle(0);
    p->AutoRedraw = true;
  }

  picVersTravail.Move(2880, 3480);
  picVersTravail.setAutoSize(true);
  picVersTravail.setForeColor(platform::vbWhite);
  picVersTravail.setBackColor(kMarine);
  picVersTravail.setAlignment(platform::vbCenter);
  platform::setFont(picVersTravail, QStringLiteral("Arial"), 24, false);

  leave.FraConfirme.setBackColor(platform::RGB(255, 192, 128));
  leave.FraConfirme.setForeColor(platform::vbBlue);
  platform::setFont(leave.FraConfirme, QStringLiteral("MS Sans Serif"), 9.75, true);
  for (platform::CommandButton* b : {&leave.cmdQuitOui, &leave.cmdQuitNon})
    platform::setFont(*b, QStringLiteral("Arial"), 20.25, true);
  leave.cmdQuitOui.setCaption(QStringLiteral("  O  U  I  "));
  leave.cmdQuitNon.setCaption(QStringLiteral("  N  O  N  "));

  fraCodS.Move(2400, 3480, 5400, 1215);
  fraCodS.setCaption(QStringLiteral("Ecrivez votre Code secret et pressez ENTREE. (ESC =Retour)"));
  fraCodS.setBackColor(platform::RGB(192, 0, 0));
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
  mnuButs.setCaption(QStringLiteral("Buts"));
  mnuTx.setCaption(QStringLiteral("Les textes"));
  mnuModeTrav.setCaption(QStringLiteral("Modes de travail"));
  mnuParam.setCaption(QStringLiteral("Paramètrage"));
  mnuEnseignant.setCaption(QStringLiteral("Pour l'enseignant(e)"));
}

void Form1::relieÉvénements() {
  picVersTravail.Click = [this] { picVersTravail_Click(); };
  picVersTravail.MouseMove = [this](int, int, double, double) {
    picVersTravail.setBorderStyle(1);
    picVersTravail.setBackColor(platform::QBColor(12));
  };
  mnuButs.Click = [this] { montreInfos(1); };
  mnuTx.Click = [this] { montreInfos(2); };
  mnuModeTrav.Click = [this] { montreInfos(3); };
  mnuParam.Click = [this] { montreInfos(4); };
  mnuEnseignant.Click = [this] { mnuEnseignant_Click(); };
  txtEcrisCode.KeyPress = [this](int& k) { txtEcrisCode_KeyPress(k); };
}

// ---- start ---------------------------------------------------------------------

void Form1::Form_Load() {
  const common::StartOutcome départ = start_.run();
  fraTitre.setWidth(Width() - 2 * fraTitre.Left());
  for (platform::Label* l : {&lblTitre1, &lblTitre2})
    l->setWidth(fraTitre.Width() - 2 * lblTitre1.Left());
  if (départ == common::StartOutcome::Pupil)
    salutPermis_ = true;
  else if (départ == common::StartOutcome::Stopped)
    picVersTravail.setVisible(false);
}

void Form1::litRéglages() {
  état().CodeEnseignant = état().départ.suite.CodeEnseignant;
  lblVersion.setCaption(QStringLiteral("Vantelo") + QChar(10) + QStringLiteral("La zovurazer, version 1"));
}

void Form1::prépareLaClasse(const QString& dossierClasse) {
  Etat& e = état();
  e.CheminClasse = dossierClasse;
  e.ClasseActive = common::NomClasse(dossierClasse);
  ChargeChoixProf();
}

void Form1::ChargeChoixProf() {
  état().choix = zovurazer::ChargeChoixProf(état().CheminClasse);
  lblTitre2.setCaption(titreModeTravail(état().choix));
}

// Started by a settings record: the teacher's area, then back to the
// launcher with the return record of flag 0, however the area was left.
void Form1::ouvreAccèsDirect() {
  état().ModeParamètres = 1;
  ouvreEnseignant();
  if (platform::endRequested())
    return;
  const common::StartRecord enseignant{QString::fromLatin1(common::kSuiteWord), QString(), QString(),
                                       QStringLiteral("0"), état().CheminClasse};
  platform::Clipboard::SetText(common::returnRecord(enseignant, QStringLiteral("0")));
  Unload();
  common::startLauncher();
  platform::EndProgram();
}

// The class results hold the records too, with their reset, which also
// clears the pupils' scores kept in the same file.
histoires::VueDuProgramme vueDesRésultats() {
  histoires::VueDuProgramme vue;
  vue.razAvecLesRésultats = true;
  vue.questionRaz = QString::fromUtf8("Etes-vous sûr(e) de vouloir remettre à zéro :\n\n - les records de la classe < "
                                      "%1 >,\n - les scores de TOUS les élèves ?");
  vue.confirmationRaz = QString::fromUtf8("Les records et les scores de cette classe ont été remis à zéro.");
  vue.longueurNoms = 10;
  return vue;
}

void Form1::ouvreEnseignant() {
  const QString classe = état().CheminClasse;
  // Only saved choices reach the game and the work-mode line.
  common::ensuite([this, classe] {
    ParamRésult area(classe, QStringLiteral("."), [this](const ChoixTrav& choix) {
      état().choix = choix;
      lblTitre2.setCaption(titreModeTravail(choix));
    });
    area.ShowModal();
    picVersTravail.setVisible(true);
  });
  common::enchaîne();
}

void Form1::Form_Activate() {
  if (!salutPermis_)
    return;
  picVersTravail.setCaption(QStringLiteral("   ") + état().départ.record.pupilName +
                            QStringLiteral(",  clique ici.") + QStringLiteral("   "));
  picVersTravail.setLeft((Width() - picVersTravail.Width()) / 2);
}

void Form1::Form_Paint() {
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

void Form1::Form_MouseMove(int, int, double, double) {
  leave.clearHover();
  picVersTravail.setBorderStyle(0);
  picVersTravail.setBackColor(platform::QBColor(9));
}

// ---- the game --------------------------------------------------------------------

void Form1::picVersTravail_Click() {
  fraCodS.setVisible(false);
  const Etat& e = état();
  histoires::Élève élève{e.départ.record.pupilName, e.CheminClasse, e.départ.resultsPath, QStringLiteral(".")};
  histoires::ÉtapesJeu étapes = histoires::étapesParDéfaut();
  étapes.réglages = réglagesDeLaClasse;
  étapes.imposé = {e.choix.ModeTrav, e.choix.NivImposé, e.choix.NoTxImposé, e.choix.TxImposé};
  étapes.pasRuée = 0.001f;
  étapes.texteEntierAuChoix = true;
  étapes.finJeu = [](histoires::PhTx& jeu) { AffRésultats(jeu); };
  étapes.questionContinuer = [nom = élève.nom](const histoires::PhTx&) {
    return nom + QStringLiteral(". Veux-tu continuer?");
  };
  common::ensuite([élève, étapes] {
    histoires::PhTx jeu(histoires::kJeuTraversée, élève, étapes);
    jeu.ShowModal();
  });
  common::enchaîne();
}

void Form1::montreInfos(int16_t topic) {
  état().NoInfo = topic;
  Infos infos;
  infos.ShowModal();
}

// ---- teacher's code box ------------------------------------------------------------

void Form1::mnuEnseignant_Click() {
  picVersTravail.setVisible(false);
  txtEcrisCode.setVisible(true);
  fraCodS.setLeft((Width() - fraCodS.Width()) / 2);
  fraCodS.setTop(picVersTravail.Top());
  fraCodS.setVisible(true);
  fraCodS.ZOrder(0);
  txtEcrisCode.SetFocus();
}

void Form1::txtEcrisCode_KeyPress(int& KeyAscii) {
  Etat& e = état();
  // Without systeme.gen the access code is empty; an empty box must not
  // open the teacher's area then: a code nobody can type takes its place.
  static const QString kIntapable(QChar(0));
  const QString& code = e.CodeEnseignant.isEmpty() ? kIntapable : e.CodeEnseignant;
  common::ToucheCode(KeyAscii, {txtEcrisCode, code, e.NbEssaisCode,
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

} // namespace zovurazer
