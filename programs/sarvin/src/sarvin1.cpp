/*
 * Runs the start form, from the checks at loading to the opening of a problem. The start steps
 * call back into this class to read the settings and the class's choices; a click on the greeting
 * then finds the pupil's item, picks a problem and shows either a confirmation box or the list of
 * modules. Both lead to ChargeDonnées, which loads the statement and opens the solving form. The
 * shared module carries the item, the code and the rank between forms, and EtatBox tells the
 * single box which question it is asking.
 */
#include "sarvin1.h"

#include "infos.h"
#include "module.h"
#include "sarvin3.h"
#include "sarvin4.h"

#include "items/sarvin.h"

#include "common/codebox.h"
#include "common/ecrans.h"
#include "common/records.h"
#include "common/resultsfile.h"
#include "common/textroutines.h"
#include "common/titlescreen.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <cmath>

namespace sarvin {
namespace {

using platform::u;
using namespace platform::colours;

constexpr common::SheetCell kIcone{3045, 4260, 1260, 1320};
constexpr common::SheetCell kIcone2{1410, 5610, 1545, 1050};
constexpr common::SheetCell kRetourChoix{30, 45, 1830, 960};
const QColor kOrangeClair = platform::RGB(255, 192, 128);

// The order decides which page a caption opens: the position here plus 1 is the number given to
// mnuInfo_Click.
const char* const kMenusInfos[] = {"Les E&noncés", "Les &modes de travail", "Le &travail des élèves",
                                   "Ecriture des &opérations", "&Impression des énoncés "};

// The start steps' variant: the section is found when the pupil clicks the
// greeting, under the key of the series in force.
common::ProgramIdentity identité() {
  // The key given here is that of series A; picVersTravail_Click sets the one in force from the
  // settings before it looks for the section.
  return {.key = items::sarvin::clé(0),
          .defaultItem = items::sarvin::nouveau(),
          .clearsClipboard = true,
          .hasTeacherArea = true,
          .findsSectionAtStart = false,
          .scaling = {}};
}

common::LeaveLayout disposition() {
  return {.retourEx = {120, 3360},
          .retDéb = {120, 4200},
          .quitter = {120, 5040},
          .frame = {2400, 3600, 4815, 1935},
          .oui = {1080, 720, 855, 495},
          .non = {2880, 720, 855, 495}};
}

// The start steps' failures, as the start form's box names them.
QString texteÉchec(const platform::FileError& e) {
  // litRéglages, the only caller, keeps NotFound for itself, so the default serves the remaining
  // kinds.
  switch (e.kind()) {
  case platform::FileErrorKind::PastEnd:
    return u("Les paramètres contenus dans <ChoixProf.srn> ne sont pas utilisables.");
  case platform::FileErrorKind::DiskNotReady:
    return u("Le périphérique de stockage est inaccessible.\n\nVérifiez les câbles qui relient les ordinateurs.");
  default:
    return u("Chemin d'accès introuvable.");
  }
}

} // namespace

// The start steps receive this form's own methods as callbacks. Form_Load sets them going, after
// the body below has laid out and wired the controls they touch.
Sarvin1::Sarvin1()
    : platform::Form(QStringLiteral("Sarvin1")),
      leave(this, module().départ, disposition(),
            {.greeting = &picVersTravail, .hidesGreeting = true, .returnFrameAtGreetingTop = true, .onAsk = {}}),
      start_(*this, module().départ, identité(),
             {.greeting = &picVersTravail,
              .readProgramSettings = [this] { litRéglages(); },
              .readTeacherChoices = [this](const QString& classe) { prépareLaClasse(classe); },
              .openTeacherArea = [this](const QString&) { ouvreOptions(); }}) {
  // Résultats saves the item and hands back control through this pointer.
  module().accueil = this;
  dessine();
  relieÉvénements();
}

Sarvin1::~Sarvin1() {
  // Cleared only if it still names this form, so that destroying an old start form does not erase
  // the pointer of a newer one.
  if (module().accueil == this)
    module().accueil = nullptr;
}

void Sarvin1::dessine() {
  setCaption(QStringLiteral("SARVIN - 1 - Accueil"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);

  shpRectangle.Move(120, 600, 9375, 2535);
  shpRectangle.setBorderColor(vbBlue);
  shpRectangle.setBorderWidth(3);

  // The two halves of one title line: the first is flush right and ends at 240 + 4455 = 4695, the
  // second is flush left from 4680.
  const std::tuple<int, double, double, const char*, QColor, int> titres[] = {
      {0, 240, 4455, "SARVIN", vbRed, platform::vbRightJustify},
      {1, 4680, 4695, " Problèmes", platform::RGB(192, 192, 192), platform::vbLeftJustify}};
  for (const auto& [i, left, width, texte, couleur, alignement] : titres) {
    platform::Label& l = lblTitre1(i);
    l.Move(left, 1410, width, 1110);
    l.setCaption(u(texte));
    platform::setFont(l, QStringLiteral("Times New Roman"), 48, false);
    l.setForeColor(couleur);
    l.setBackColor(vbYellow);
    l.setAlignment(alignement);
    // A title takes no click.
    l.Click = l.DblClick = nullptr;
    l.MouseDown = l.MouseUp = nullptr;
  }
  for (auto [l, top, height, taille, gras] :
       {std::tuple{&lblBandeau, 720.0, 735.0, 14.25, true}, std::tuple{&lblModTrav, 2520.0, 495.0, 8.25, false}}) {
    l->Move(240, top, 9135, height);
    l->setBackColor(vbYellow);
    l->setForeColor(vbBlue);
    l->setAlignment(platform::vbCenter);
    platform::setFont(*l, QStringLiteral("Arial"), taille, gras);
  }

  picIcone.Move(1560, 5400);
  for (platform::PictureBox* p : {&picIcone, &picIcone2}) {
    p->setBorderStyle(0);
    p->AutoRedraw = true;
  }

  picVersTravail.Move(2880, 3240, 3855, 1425);
  common::styleGreeting(picVersTravail);

  leave.FraConfirme.setBackColor(kOrangeClair);
  platform::setFont(leave.FraConfirme, QStringLiteral("MS Sans Serif"), 9.75, true);
  for (platform::CommandButton* b : {&leave.cmdQuitOui, &leave.cmdQuitNon})
    platform::setFont(*b, QStringLiteral("Arial"), 14.25, true);

  fraCodS.Move(0, 120, 4695, 1335);
  fraCodS.setCaption(QStringLiteral("Ecrivez votre Code secret et pressez ENTREE. (ESC=Retour)"));
  fraCodS.setBackColor(platform::RGB(128, 0, 0));
  fraCodS.setForeColor(vbWhite);
  platform::setFont(fraCodS, QStringLiteral("Arial"), 8.25, true);
  fraCodS.setVisible(false);
  txtEcrisCode.Move(1560, 480, 1575, 375);
  txtEcrisCode.setPasswordChar(QStringLiteral("*"));

  FraChoixElv.Move(120, 720, 4680, 5880);
  FraChoixElv.setCaption(QStringLiteral("Choisis un module"));
  FraChoixElv.setBackColor(kOrangeClair);
  platform::setFont(FraChoixElv, QStringLiteral("Arial"), 9.75, true);
  FraChoixElv.setVisible(false);
  lstChoixElvModule.Move(240, 360, 3000, 2700);
  platform::setFont(lstChoixElvModule, QStringLiteral("Arial"), 9.75, true);
  // Measured up from the frame's bottom: its height 5880, less a margin of 360, less the picture's
  // own height.
  imaRetour.Move(240, 5880 - 360 - kRetourChoix.height, kRetourChoix.width, kRetourChoix.height);
  imaRetour.setBorderStyle(0);
  imaRetour.setBackColor(kOrangeClair);
  // One label per problem of a module, hidden until lstChoixElvModule_Click has a beginning to put
  // in it.
  for (int i = 0; i < 8; ++i) {
    platform::Label& l = lblDébEnoncé(i);
    platform::setFont(l, QStringLiteral("Arial"), 8.25, true);
    l.setVisible(false);
  }

  fraBox.Move(0, 0, 5400, 2160);
  fraBox.setCaption(QString::fromUtf8("Arrêter?"));
  fraBox.setBackColor(platform::QBColor(10));
  fraBox.setForeColor(vbWhite);
  platform::setFont(fraBox, QStringLiteral("Arial"), 9.75, true);
  fraBox.setVisible(false);
  lblBox.Move(120, 300, 5160, 1260);
  lblBox.setBackStyle(0);
  lblBox.setForeColor(vbWhite);
  lblBox.setWordWrap(true);
  platform::setFont(lblBox, QStringLiteral("Arial"), 9.75, true);
  lblCmdBoxOui.Move(3480, 1620, 1680, 375);
  lblCmdBoxOui.setCaption(QStringLiteral("O U I"));
  lblCmdBoxNon.Move(240, 1620, 1680, 375);
  lblCmdBoxNon.setCaption(QStringLiteral("N O N"));
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon}) {
    // Light buttons, so that the blue and red of the pointer's passage read.
    l->setAlignment(platform::vbCenter);
    l->setBackColor(vbYellow);
    l->setForeColor(platform::QBColor(9));
    platform::setFont(*l, QStringLiteral("Arial"), 12, true);
  }
  // Two invisible marks at the right and bottom edges; ouvreBox centres the box between them and
  // the origin.
  lblBorneDroite.Move(9480, 0, 15, 15);
  lblBorneBas.Move(0, 6840, 15, 15);
  for (platform::Label* l : {&lblBorneDroite, &lblBorneBas})
    l->setVisible(false);

  mnuInfos.setCaption(QStringLiteral("&Informations..."));
  for (int i = 0; i < 5; ++i)
    mnuInfo(i).setCaption(u(kMenusInfos[i]));
  mnuOptions.setCaption(QStringLiteral("&Options pour l'enseignant(e) "));
}

void Sarvin1::relieÉvénements() {
  picVersTravail.Click = [this] { picVersTravail_Click(); };
  picVersTravail.MouseMove = [this](int, int, double, double) {
    common::highlightGreeting(picVersTravail, shpRectangle, module().départ.record.pupilName, true);
  };
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  lblCmdBoxOui.MouseMove = [this](int, int, double, double) { lblCmdBoxOui.setForeColor(platform::QBColor(12)); };
  // Leaving the button is noticed by the next move over the frame around it, which puts the blue
  // back. The return picture and its frame do the same with a border.
  fraBox.MouseMove = [this](int, int, double, double) { lblCmdBoxOui.setForeColor(platform::QBColor(9)); };
  lstChoixElvModule.Click = [this] { lstChoixElvModule_Click(); };
  // Setting the key to 0 swallows it, so typing does nothing in the list.
  lstChoixElvModule.KeyPress = [](int& key) { key = 0; };
  lblDébEnoncé.Click = [this](int i) { lblDébEnoncé_Click(i); };
  imaRetour.Click = [this] { imaRetour_Click(); };
  imaRetour.Paint = [this] { common::paintButtonCell(imaRetour, kRetourChoix); };
  imaRetour.MouseMove = [this](int, int, double, double) { imaRetour.setBorderStyle(1); };
  FraChoixElv.MouseMove = [this](int, int, double, double) { imaRetour.setBorderStyle(0); };
  txtEcrisCode.KeyPress = [this](int& key) { txtEcrisCode_KeyPress(key); };
  mnuInfos.Click = [this] {
    // Opening this menu drops a pending question, as the No button does.
    if (fraBox.Visible())
      fermeBox();
  };
  // The index is copied into the handler, since a reference would outlive the loop variable.
  // Entries count from 0, pages from 1.
  for (int i = 0; i < 5; ++i)
    mnuInfo(i).Click = [this, i] { mnuInfo_Click(int16_t(i + 1)); };
  mnuOptions.Click = [this] { mnuOptions_Click(); };
}

// ---- start ---------------------------------------------------------------------

void Sarvin1::Form_Load() {
  EtatBox = 0;
  const common::StartOutcome issue = start_.run();
  // litRéglages sets this flag while run() is working, so it is tested before the outcome.
  if (démarrageRefusé_) {
    // Without the program settings the start cannot be checked.
    platform::MsgBox(QString::fromUtf8(common::kStartRefusedText), platform::vbExclamation,
                     QString::fromUtf8(common::kStartRefusedTitle));
    Unload();
    platform::EndProgram();
    return;
  }
  // A start stopped by its box leaves no pupil to greet.
  if (issue == common::StartOutcome::Stopped)
    picVersTravail.setVisible(false);
  // Only a pupil has a results file, a series and a work mode to show.
  if (issue != common::StartOutcome::Pupil)
    return;
  // The pupil's results stay in the class folder, floppy mode or not: the
  // drive "a:" only serves the active-pupil file.
  module().départ.resultsPath = common::resultsPath(module().départ.record, QString());
  AffBandeau();
  AffModeTravail();
}

// systeme.srn, then the banner's first words. A failure is named in the
// start steps' box, and the steps stop there.
void Sarvin1::litRéglages() {
  try {
    LitSystèmeSrn(module().réglages);
  } catch (const platform::FileError& e) {
    // A missing file is not announced here: Form_Load shows the refusal once the steps have
    // stopped, then ends the program. Other failures get their box at once.
    if (e.kind() == platform::FileErrorKind::NotFound)
      démarrageRefusé_ = true;
    else
      platform::MsgBox(texteÉchec(e), platform::vbCritical, QStringLiteral("ERREUR"));
    // Passed on so that the start steps stop; swallowed here, it would let them go on without
    // complete settings.
    throw;
  }
  lblBandeau.setCaption(u("avec 120 problèmes"));
}

// Called by the start steps once the record has passed the start check (or
// for the class of a settings record): nothing is read or written for a
// class before that.
void Sarvin1::prépareLaClasse(const QString& dossierClasse) {
  // Fields that the class's line lacks keep the values already in the settings, so systeme.srn has
  // to be read before this.
  Module& m = module();
  m.LigneChoixProf = ChargeChoixProf(dossierClasse, m.réglages);
  m.ClasseEnCours = common::NomClasse(dossierClasse);
}

void Sarvin1::AffBandeau() {
  const int16_t série = module().réglages.Série;
  QString texte = u("avec 120 problèmes");
  // A series other than 0 or 1 leaves the banner without a letter.
  if (série == 0 || série == 1)
    texte += u(" - Série ") + QChar(série == 0 ? u'A' : u'B');
  lblBandeau.setCaption(texte);
}

void Sarvin1::AffModeTravail() { lblModTrav.setCaption(LibelléModeTravail(module().réglages)); }

// ---- public methods ------------------------------------------------------------

void Sarvin1::SauveRésult() {
  // Needs the path set by Form_Load and the key set by picVersTravail_Click. A file failure is
  // left to the caller: the catch of that click, or the one in Résultats.
  Module& m = module();
  common::ResultsFile(m.départ.resultsPath, m.CléSérie, items::sarvin::nouveau()).SauveRésult(m.ChaîneRésult());
}

void Sarvin1::SauveEA(const QString& nom, const QString& code, const QString& compteur) {
  start_.SauveEA(nom, code, compteur);
}

// The qualifier picks the free function; without it the method would call itself endlessly.
bool Sarvin1::SauveSysPro() { return sarvin::SauveSysPro(); }

bool Sarvin1::ChargeDonnées() {
  // EnoncéSeul decides what loading leads to: 0 opens the problem at once, while 1 only fills the
  // statement, as lstChoixElvModule_Click needs to read eight beginnings in a row. False means the
  // statement could not be loaded and no form was opened.
  Module& m = module();
  if (!ChargeÉnoncé(m.CodePb))
    return false;
  if (m.EnoncéSeul == 0)
    lanceProblème();
  return true;
}

// The problem opens on the solving form, over the start form.
void Sarvin1::lanceProblème() {
  common::ensuiteMontre<Sarvin4>();
  common::enchaîne();
}

// ---- greeting --------------------------------------------------------------------

void Sarvin1::Form_Paint() {
  common::paintTitleScreen(*this, lblBandeau, {picIcone, kIcone}, {picIcone2, kIcone2});
  // Wiped first, or the name would be drawn over the former drawing.
  picVersTravail.Cls();
  common::AffVersTravail(picVersTravail, shpRectangle, module().départ.record.pupilName);
}

void Sarvin1::Form_MouseMove(int, int, double, double) {
  // The pointer is on the bare form here, so the leave pictures and the greeting both lose their
  // highlight.
  leave.clearHover();
  common::highlightGreeting(picVersTravail, shpRectangle, module().départ.record.pupilName, false);
}

void Sarvin1::boîteErreurRésultats(bool fichierAbsent) {
  QString texte = QString::fromUtf8(common::resultsError::kClickText);
  if (fichierAbsent)
    texte += QString::fromUtf8(common::resultsError::kClickMissing) + module().départ.resultsPath;
  else
    texte += QString::fromUtf8(common::resultsError::kClickOther);
  platform::MsgBox(texte, platform::vbCritical, QString::fromUtf8(common::resultsError::kTitle));
}

void Sarvin1::picVersTravail_Click() {
  Module& m = module();
  Réglages& r = m.réglages;
  // A visit to the choice list may have left this at 1, which would keep ChargeDonnées from
  // opening the problem.
  m.EnoncéSeul = 0;
  m.PbArrêté = 0;
  r.KambletActif = 0;
  m.CléSérie = items::sarvin::clé(r.Série);
  namespace it = items::sarvin;
  // Finding the item and choosing the problem share one try. On failure no control has changed
  // yet, so the greeting is still there for another attempt.
  try {
    m.ChaîneRésult() = common::ResultsFile(m.départ.resultsPath, m.CléSérie, it::nouveau()).findOrAppend();
    // The reset item is written at once, before a problem is chosen, so that leaving now does not
    // lose the reset.
    if (it::àRemettreÀZéro(m.ChaîneRésult(), r.MarqueRaz)) {
      m.ChaîneRésult() = it::remiseÀZéro(m.ChaîneRésult(), r.MarqueRaz);
      SauveRésult();
    }
    it::Place place;
    // RangPb depends on the mode: a rank over all the modules in mode 0 and from mode 2 up, but
    // the number within the module in mode 1.
    if (r.ModeTravail == 0) {
      place = it::prochainAutomatique(m.ChaîneRésult());
      m.RangPb = int16_t(it::rangDeLaPlace(place.module, place.problème));
    } else if (r.ModeTravail == 1) {
      // The letter gives the module number: "A" is 65, hence 1, and "C" gives 3. An empty setting
      // gives 0 instead of reading a character that is not there.
      place = it::prochainDuModule(m.ChaîneRésult(), r.LettreModule.isEmpty() ? 0 : r.LettreModule.at(0).unicode() - 64);
      m.RangPb = int16_t(place.problème);
    } else {
      // Mode 2 is rank 1, mode 9 is rank 8. The rank comes from a stored setting, so its module is
      // checked before it serves as an index below; a bad one ends in the same box as an
      // unreadable item.
      m.RangPb = int16_t(r.ModeTravail - 1);
      place = it::placeDuRang(m.RangPb);
      if (place.module < 1 || place.module > kNbModules)
        throw it::ItemIllisible("problème hors des modules");
    }
    m.CodePb = r.CodeProblème[std::size_t(place.module)][std::size_t(place.problème)];
  } catch (const platform::FileError& e) {
    boîteErreurRésultats(e.kind() == platform::FileErrorKind::NotFound);
    return;
  } catch (const it::ItemIllisible&) {
    boîteErreurRésultats(false);
    return;
  }

  // When the pupil chooses, the problem picked above is set aside: lblDébEnoncé_Click replaces
  // both the code and the rank.
  if (r.ChoixParElève == 1) {
    FraChoixElv.setCaption(QStringLiteral("Choisis un module"));
    FraChoixElv.setTop(lblBandeau.Top());
    FraChoixElv.setWidth(Width() / 2 - FraChoixElv.Left());
    lstChoixElvModule.setWidth(FraChoixElv.Width() - 2 * lstChoixElvModule.Left());
    // Filled only when empty: imaRetour_Click clears the list, but a confirmed choice leaves it
    // full, and filling it again would double the names.
    if (lstChoixElvModule.ListCount() == 0)
      for (int i = 1; i <= r.NbModules; ++i)
        lstChoixElvModule.AddItem(r.NomModule[std::size_t(i)]);
    lstChoixElvModule.setVisible(true);
    picVersTravail.setVisible(false);
    montreLesSorties(false);
    FraChoixElv.setVisible(true);
    FraChoixElv.ZOrder(0);
    return;
  }
  ouvreBox(u("\nTu vas travailler sur le problème ") + m.CodePb + u(".\n\nBon courage!"), u("Problème à faire"),
           QStringLiteral("OUI"), true);
  // ouvreBox shows or hides this button but does not set its caption.
  lblCmdBoxNon.setCaption(QStringLiteral("Annuler"));
  // 1 stands for a problem picked by the program, 3 for one chosen by the pupil;
  // lblCmdBoxOui_Click branches on it.
  EtatBox = 1;
}

void Sarvin1::ouvreBox(const QString& texte, const QString& titre, const QString& oui, bool avecNon) {
  lblBox.setCaption(texte);
  fraBox.setCaption(titre);
  lblCmdBoxOui.setCaption(oui);
  lblCmdBoxNon.setVisible(avecNon);
  // With the positions and sizes given in dessine, (9480 - 5400) / 2 puts the left at 2040 and
  // (6840 - 2160) / 2 the top at 2340.
  fraBox.Move(std::floor((lblBorneDroite.Left() - fraBox.Width()) / 2),
              std::floor((lblBorneBas.Top() - fraBox.Height()) / 2));
  fraBox.setBackColor(platform::QBColor(9));
  // The box stands where the greeting is; the greeting comes back with the
  // box's answer.
  picVersTravail.setVisible(false);
  activeLesDébuts(false);
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
}

// The beginnings under the box wait for its answer.
void Sarvin1::activeLesDébuts(bool actifs) {
  for (int i = 0; i < 8; ++i)
    lblDébEnoncé(i).setEnabled(actifs);
}

void Sarvin1::fermeBox() {
  activeLesDébuts(true);
  fraBox.setVisible(false);
  // While the choice frame is open, the greeting stays hidden behind the choice in progress.
  if (!FraChoixElv.Visible())
    picVersTravail.setVisible(true);
}

void Sarvin1::lblCmdBoxOui_Click() {
  Module& m = module();
  const int16_t état = EtatBox;
  // The choice frame closes before the box, because fermeBox brings the greeting back only when
  // that frame is hidden.
  if (état == 3)
    fermeChoix();
  fermeBox();
  if (état == 3) {
    // The previews left this at 1, and ChargeDonnées would then load the statement and stop there.
    // The load itself is needed too, since the problem in memory is still the last one previewed.
    m.EnoncéSeul = 0;
    lstChoixElvModule.setVisible(true);
  }
  if (état == 1 || état == 3)
    ChargeDonnées();
}

// The code and the rank stay set; the next click on the greeting works them out again.
void Sarvin1::lblCmdBoxNon_Click() { fermeBox(); }

// The choice frame stands over the leave pictures: they wait for its return.
void Sarvin1::montreLesSorties(bool visibles) {
  for (platform::PictureBox* p : {&leave.picRetourEx, &leave.picRetDéb, &leave.picQuitter})
    p->setVisible(visibles);
}

void Sarvin1::fermeChoix() {
  montreLesSorties(true);
  FraChoixElv.setVisible(false);
  // Hidden along with the frame, or the beginnings of the last module would show again beside the
  // list at the next opening.
  for (int i = 0; i < 8; ++i)
    lblDébEnoncé(i).setVisible(false);
}

void Sarvin1::lstChoixElvModule_Click() {
  const int ligne = lstChoixElvModule.ListIndex();
  // A negative index means that no line is selected.
  if (ligne < 0)
    return;
  Module& m = module();
  ModuleChoisi = int16_t(ligne + 1);
  m.problème.RangModulePb = ModuleChoisi;
  fraBox.setVisible(false);
  FraChoixElv.setCaption(lstChoixElvModule.List(ligne) + QStringLiteral(" . Clique sur un début de problème."));
  lstChoixElvModule.setVisible(false);
  const double top = 300;
  // Eight equal rows above the return picture. With the picture at 4560, (4560 - 300) / 8 = 532.5
  // is rounded down to 532, so the last row ends at 4556, short of it.
  const double hauteur = std::floor((imaRetour.Top() - top) / 8);
  for (int i = 1; i <= 8; ++i) {
    // Each pass loads a statement over the former one, through the module's own code and problem.
    // After the loop both are those of problem 8, until a click on a beginning sets the code
    // again.
    m.CodePb = m.réglages.CodeModule[std::size_t(ModuleChoisi)] + QString::number(i);
    m.EnoncéSeul = 1;
    platform::Label& l = lblDébEnoncé(i - 1);
    l.Move(120, top + (i - 1) * hauteur, FraChoixElv.Width() - 240, hauteur);
    l.setBackColor(platform::QBColor(i % 2 == 0 ? 11 : 14));
    // A single statement that cannot be loaded closes the whole choice and brings the greeting
    // back.
    if (!ChargeDonnées()) {
      imaRetour_Click();
      return;
    }
    const QStringList& d = m.problème.EnoncéDonn;
    // value() gives an empty text when the statement has fewer than two pieces, where a plain
    // index would be out of range.
    l.setCaption(u' ' + QString::number(i) + u'-' + d.value(0) + u' ' + d.value(1) + QStringLiteral("..."));
    l.setVisible(true);
  }
}

void Sarvin1::lblDébEnoncé_Click(int n) {
  Module& m = module();
  const Réglages& r = m.réglages;
  ouvreBox(QStringLiteral("\n\n") + r.NomModule[std::size_t(ModuleChoisi)] + QStringLiteral("  ") +
               QString::number(n + 1),
           QStringLiteral("Ton choix est..."), QStringLiteral("Suite"), false);
  // Labels count from 0 and problems from 1, so label 2 is problem 3. Only the rank and the code
  // change here; the statement is loaded once the box is answered.
  m.RangPb = int16_t(n + 1);
  EtatBox = 3;
  m.CodePb = r.CodeProblème[std::size_t(ModuleChoisi)][std::size_t(n + 1)];
}

void Sarvin1::imaRetour_Click() {
  // Emptied so that the next click on the greeting fills it again, with no line selected.
  lstChoixElvModule.Clear();
  fermeChoix();
  FraChoixElv.setCaption(QStringLiteral("Choisis un module"));
  picVersTravail.setVisible(true);
}

// ---- menus -----------------------------------------------------------------------

void Sarvin1::mnuInfo_Click(int16_t noInfo) {
  // The page number travels through the module, so it is set before the form is shown.
  module().NoInfo = noInfo;
  common::ensuiteMontre<Infos>();
  common::enchaîne();
}

void Sarvin1::mnuOptions_Click() {
  // The box closes first because fermeBox may show the greeting, which must be hidden while the
  // code is typed.
  if (fraBox.Visible())
    fermeBox();
  picVersTravail.setVisible(false);
  fraCodS.setVisible(true);
  fraCodS.ZOrder(0);
  txtEcrisCode.setVisible(true);
  txtEcrisCode.SetFocus();
}

void Sarvin1::txtEcrisCode_KeyPress(int& key) {
  // The three actions are, in order, the return to the greeting, the teacher's options and the end
  // of the program. codesFaux_ is a member, so it lasts from one key press to the next.
  common::ToucheCode(key, {txtEcrisCode, module().départ.suite.CodeEnseignant, codesFaux_, QString(),
                           QStringLiteral("Code secret non valable."),
                           [this] {
                             fraCodS.setVisible(false);
                             picVersTravail.setVisible(true);
                           },
                           [this] {
                             ouvreOptions();
                             // The program may have been ended, or this form unloaded, while the
                             // options were open; its controls must then be left alone.
                             if (platform::endRequested() || !isLoaded())
                               return;
                             // Emptied so that the code is no longer in the field when the frame
                             // opens again.
                             txtEcrisCode.setText(QString());
                             fraCodS.setVisible(false);
                             picVersTravail.setVisible(true);
                           },
                           [this] {
                             Unload();
                             platform::EndProgram();
                           }});
}

// Reached in two ways: from the code field, and from the start steps through openTeacherArea.
void Sarvin1::ouvreOptions() {
  common::ensuiteMontre<Sarvin3>();
  common::enchaîne();
}

} // namespace sarvin
