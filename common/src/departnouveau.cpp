/*
 * Builds and runs a program's opening screen from a ModèleDépart: title, two icons, greeting
 * button, information menu and teacher's code box. The constructor draws the controls and ties
 * them to their handlers, and Form_Load runs the start sequence, whose outcome decides through
 * salutPermis_ whether the pupil's greeting may appear. From there a click on the greeting opens
 * the work, and the right code opens the teacher's area. When the start sequence itself asks for
 * the teacher's area, the form opens it without a code and may then hand control back to the
 * launcher.
 */
#include "common/departnouveau.h"

#include "common/codebox.h"
#include "common/fondicones.h"
#include "common/records.h"
#include "common/titlescreen.h"

#include "platform/appearance.h"
#include "platform/clipboard.h"
#include "platform/process.h"

namespace common {
namespace {

constexpr SheetCell kIcone{1530, 4260, 1485, 1320};
constexpr SheetCell kIcone2{4335, 4260, 1455, 1320};
const QColor kMarine = platform::RGB(0, 0, 128);

LeaveLayout disposition() {
  return {.retourEx = {240, 5880},
          .retDéb = {1800, 6000},
          .quitter = {3360, 5760},
          .frame = {2400, 3480, 4800, 1215},
          .oui = {240, 360, 2040, 615},
          .non = {2520, 360, 2040, 615}};
}

} // namespace

DépartNouveau::DépartNouveau(StartState& départ, ModèleDépart modèle)
    : platform::Form(modèle.nomForme),
      leave(this, départ, disposition(),
            {.greeting = &picVersTravail, .hidesGreeting = true, .returnFrameAtGreetingTop = true, .onAsk = {}}),
      état_(départ), version_(modèle.version), versionSousLaSuite_(modèle.versionSousLaSuite),
      repartAuLanceur_(modèle.accèsDirectRepartAuLanceur),
      start_(*this, départ, modèle.identité,
             {.greeting = &picVersTravail,
              .readProgramSettings =
                  [this] {
                    lblVersion.setCaption(versionSousLaSuite_ ? QStringLiteral("Logiciels Vantelo") + QChar(10) + version_
                                                              : version_);
                  },
              .readTeacherChoices =
                  [this](const QString& classe) {
                    // The folder is kept because ouvreAccèsDirect later puts it in the return
                    // record.
                    cheminClasse_ = classe;
                    prépareLaClasse(classe);
                  },
              .openTeacherArea = [this](const QString&) { ouvreAccèsDirect(); },
              .failed = {}}) {
  // dessine creates the entries of sujets_, so it has to run before the loop that gives them their
  // clicks; in the other order the loop would find nothing.
  dessine(modèle);
  picVersTravail.Click = [this] { picVersTravail_Click(); };
  picVersTravail.MouseMove = [this](int, int, double, double) {
    picVersTravail.setBorderStyle(1);
    picVersTravail.setBackColor(platform::QBColor(12));
  };
  // Subjects are numbered from 1 for montreInfos, hence i + 1, and i is captured by value because
  // it changes with each turn.
  for (int i = 0; i < int(sujets_.size()); ++i)
    sujets_[std::size_t(i)]->Click = [this, i] { montreInfos(i + 1); };
  // Without subjects there is no submenu to click, so the Informations menu itself opens number 1.
  if (sujets_.empty())
    mnuInfos.Click = [this] { montreInfos(1); };
  mnuEnseignant.Click = [this] { mnuEnseignant_Click(); };
  txtEcrisCode.KeyPress = [this](int& k) { txtEcrisCode_KeyPress(k); };
}

DépartNouveau::~DépartNouveau() = default;

void DépartNouveau::dessine(const ModèleDépart& modèle) {
  setCaption(QStringLiteral("Form1"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::vbCyan);

  // The layout is drawn for a title 1215 high, and what lies below moves down by the excess. A
  // title of 1500 gives 285: the frame becomes 2445 high, the second title starts at 1845 and the
  // icons at 2685.
  const double enPlus = modèle.hauteurTitre - 1215;
  fraTitre.Move(120, 120, 9360, 2160 + enPlus);
  fraTitre.setBackColor(kMarine);
  lblTitre1.Move(120, 240, 9120, modèle.hauteurTitre);
  lblTitre1.setCaption(modèle.titre);
  lblTitre2.Move(120, 1560 + enPlus, 9120, 495);
  for (platform::Label* l : {&lblTitre1, &lblTitre2}) {
    l->setBackColor(platform::vbYellow);
    l->setForeColor(kMarine);
    l->setAlignment(platform::vbCenter);
  }
  platform::setFont(lblTitre1, QStringLiteral("Arial"), modèle.tailleTitre, modèle.titreGras);
  platform::setFont(lblTitre2, QStringLiteral("Arial"), 14.25, true, modèle.titre2Italique);

  picIcone.Move(240, 2400 + enPlus);
  picIcone2.Move(7920, 2400 + enPlus);
  for (platform::PictureBox* p : {&picIcone, &picIcone2}) {
    p->setBorderStyle(0);
    p->AutoRedraw = true;
  }

  picVersTravail.Move(2880, 3480);
  picVersTravail.setAutoSize(true);
  picVersTravail.setForeColor(platform::vbWhite);
  picVersTravail.setBackColor(kMarine);
  picVersTravail.setAlignment(platform::vbCenter);
  platform::setFont(picVersTravail, QStringLiteral("Arial"), 24, modèle.salutGras);

  leave.FraConfirme.setBackColor(modèle.fondConfirme);
  leave.FraConfirme.setForeColor(modèle.encreConfirme);
  platform::setFont(leave.FraConfirme, QStringLiteral("MS Sans Serif"), 9.75, true);
  for (platform::CommandButton* b : {&leave.cmdQuitOui, &leave.cmdQuitNon})
    platform::setFont(*b, QStringLiteral("Arial"), 20.25, true);
  leave.cmdQuitOui.setCaption(QStringLiteral("  O  U  I  "));
  leave.cmdQuitNon.setCaption(QStringLiteral("  N  O  N  "));

  fraCodS.Move(2400, 3480, 5400, 1215);
  fraCodS.setCaption(QStringLiteral("Ecrivez votre Code secret et pressez ENTREE. (ESC =Retour)"));
  fraCodS.setBackColor(modèle.fondCode);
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
  for (const QString& sujet : modèle.sujets) {
    // The number in the name is taken before the new entry is added, so the first is mnuSujet1,
    // the same number that its click passes to montreInfos.
    sujets_.push_back(std::make_unique<platform::Menu>(this, QStringLiteral("mnuSujet%1").arg(sujets_.size() + 1),
                                                       &mnuInfos));
    sujets_.back()->setCaption(sujet);
  }
  mnuEnseignant.setCaption(QStringLiteral("Pour l'enseignant(e)"));
}

void DépartNouveau::Form_Load() {
  // run can call back into this form, even into ouvreAccèsDirect, before it returns. The widths
  // and the greeting are settled afterwards.
  const StartOutcome issue = start_.run();
  // The margin on the left is repeated on the right: a form 9600 wide gives a frame of 9600 - 240
  // = 9360, and then labels of 9120.
  fraTitre.setWidth(Width() - 2 * fraTitre.Left());
  for (platform::Label* l : {&lblTitre1, &lblTitre2})
    l->setWidth(fraTitre.Width() - 2 * lblTitre1.Left());
  // Other outcomes leave salutPermis_ alone, so Form_Activate does nothing for them and closing
  // the code box does not bring the greeting up.
  if (issue == StartOutcome::Pupil)
    salutPermis_ = true;
  else if (issue == StartOutcome::Stopped)
    picVersTravail.setVisible(false);
}

// Started by a settings record: the teacher's area, then back to the
// launcher with the return record of flag 0, however the area was left.
void DépartNouveau::ouvreAccèsDirect() {
  accèsDirect_ = true;
  ouvreEnseignant();
  // The teacher's area may already have asked for the program to end; the clipboard and the
  // launcher must then be left alone.
  if (platform::endRequested())
    return;
  if (!repartAuLanceur_) {
    picVersTravail.setVisible(false);
    return;
  }
  // No pupil takes part in this start, so the two fields after the word stay empty; the class
  // folder is what the launcher gets back.
  const StartRecord enseignant{QString::fromLatin1(kSuiteWord), QString(), QString(), QStringLiteral("0"),
                               cheminClasse_};
  // The record is put on the clipboard first, so that it is there by the time the launcher starts.
  platform::Clipboard::SetText(returnRecord(enseignant, QStringLiteral("0")));
  Unload();
  startLauncher();
  platform::EndProgram();
}

void DépartNouveau::Form_Activate() {
  if (!salutPermis_)
    return;
  picVersTravail.setCaption(QStringLiteral("   ") + état_.record.pupilName + QStringLiteral(",  clique ici.") +
                            QStringLiteral("   "));
  // Centring comes after the caption because the control sizes itself to its text, and its width
  // depends on the pupil's name.
  picVersTravail.setLeft((Width() - picVersTravail.Width()) / 2);
}

void DépartNouveau::Form_Paint() {
  paintTitleBackground(*this);
  // A sheet that cannot be loaded gives a null image, and peintCellule then draws nothing, so the
  // form still appears without its icons.
  const QImage icônes = planche(QString::fromLatin1(kPictureSheet));
  picIcone.setWidth(kIcone.width);
  picIcone.setHeight(kIcone.height);
  peintCellule(picIcone, icônes, kIcone);
  picIcone2.setWidth(kIcone2.width);
  picIcone2.setHeight(kIcone2.height);
  // The icon's right edge is lined up with the title label's. On a form 9600 wide the label ends
  // at 120 + 120 + 9120 = 9360, so the icon, 1455 wide, starts at 7905.
  picIcone2.setLeft(fraTitre.Left() + lblTitre1.Left() + lblTitre1.Width() - kIcone2.width);
  picIcone2.setTop(picIcone.Top());
  peintCellule(picIcone2, icônes, kIcone2);
}

void DépartNouveau::Form_MouseMove(int, int, double, double) {
  // Moving over the bare form takes back the border and colour that the greeting was given when
  // the pointer passed over it.
  leave.clearHover();
  picVersTravail.setBorderStyle(0);
  picVersTravail.setBackColor(platform::QBColor(9));
}

void DépartNouveau::picVersTravail_Click() {
  fraCodS.setVisible(false);
  ouvreTravail();
}

void DépartNouveau::mnuEnseignant_Click() {
  // The code frame is placed at the greeting's height, so the greeting gives way to it. The
  // frame's callbacks show it again if salutPermis_ allows.
  picVersTravail.setVisible(false);
  txtEcrisCode.setVisible(true);
  fraCodS.setLeft((Width() - fraCodS.Width()) / 2);
  fraCodS.setTop(picVersTravail.Top());
  fraCodS.setVisible(true);
  fraCodS.ZOrder(0);
  // The focus is given last, once the frame and the box have been made visible.
  txtEcrisCode.SetFocus();
}

void DépartNouveau::txtEcrisCode_KeyPress(int& KeyAscii) {
  // Without systeme.gen the access code is empty; an empty box must not
  // open the teacher's area then: a code nobody can type takes its place.
  static const QString kIntapable(QChar(0));
  const QString& lu = état_.suite.CodeEnseignant;
  // The count of wrong codes lives in the form, so closing the box with Escape and opening it
  // again does not give fresh tries.
  ToucheCode(KeyAscii, {txtEcrisCode, lu.isEmpty() ? kIntapable : lu, nbEssaisCode_,
                        QStringLiteral("Code secret non valable."), QStringLiteral("ERREUR"),
                        [this] {
                          fraCodS.setVisible(false);
                          picVersTravail.setVisible(salutPermis_);
                        },
                        [this] {
                          // The frame is hidden before the teacher's area opens, and the greeting
                          // comes back only after that call has returned.
                          fraCodS.setVisible(false);
                          ouvreEnseignant();
                          picVersTravail.setVisible(salutPermis_);
                        },
                        [this] {
                          Unload();
                          platform::EndProgram();
                        }});
}

} // namespace common
