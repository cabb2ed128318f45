/*
 * Runs the teacher's area, where a summary frame leads either to the settings panel or to the
 * pupils' results, and each of these hides the summary until it is left. Settings come back from
 * the panel through a callback, are written to the class's file, and then replace the choices in
 * the shared state and refresh the start form's mode line. Results are read afresh from the
 * pupils' files at each request and turned into plain text by two free functions. The constructor
 * draws the controls and links their events; loading the form then adds the second summary button.
 */
#include "pourenseign.h"

#include "etat.h"
#include "form1.h"

#include "common/leavebuttons.h"
#include "common/resultsfile.h"
#include "common/scaling.h"
#include "common/textroutines.h"
#include "items/vazurizostrevi.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

namespace ostrevi {
namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString kTrait = QString(60, u'_');
const QString kAucun = QStringLiteral("     Aucun niveau n'a été réussi");

// The door of the suite's leave buttons: the teacher leaves the area.
constexpr common::SheetCell kSortie{12120, 15, 1050, 1275};
constexpr common::SheetCell kRetour{30, 45, 1830, 960};

void bouton(platform::Label& l, const QString& texte) {
  l.setCaption(texte);
  l.setAlignment(platform::vbCenter);
  l.setBackColor(QColor(255, 255, 192));
  l.setForeColor(platform::vbBlue);
  platform::setFont(l, QStringLiteral("Arial"), 9.75, true);
}

// The pupil's item, "" when the file has no section; throws
// platform::FileError when the file cannot be read.
QString item(const QString& dossierClasse, const QString& élève) {
  // The file name comes from the pupil's name: "lea" is read from lea.res in the class folder.
  return common::ResultsFile(platform::joinPath(dossierClasse, élève + QStringLiteral(".res")),
                             QString::fromLatin1(items::vazurizostrevi::kClé), QString())
      .find();
}

// "1/2/5/" for the levels passed, or the words of none.
QString niveauxRéussis(const QString& item) {
  // Each number is followed by its slash, the last one included: levels 1, 3 and 13 give
  // "1/3/13/". An empty result therefore means that no level was passed.
  QString t;
  for (int n : items::vazurizostrevi::modulesPassés(item))
    t += QString::number(n) + u'/';
  return t.isEmpty() ? kAucun : t;
}

} // namespace

// Tells a pupil without a section (not begun) from one whose section shows no level passed. A
// FileError is not caught here: it goes up to the caller, which has its own words for it.
QString RésultatsÉlève(const QString& dossierClasse, const QString& élève, const QString& date) {
  const QString t = CRLF + élève + QStringLiteral("     ") + date;
  const QString lu = item(dossierClasse, élève);
  if (lu.isEmpty())
    return t + QStringLiteral("     Ostrevi n' a pas été commencé.") + CRLF + kTrait;
  return t + CRLF + kTrait + CRLF + QStringLiteral("     Ostrevi  -  Niveaux réussis :") + CRLF + CRLF +
         niveauxRéussis(lu) + CRLF + kTrait;
}

QString RésultatsClasse(const QString& dossierClasse, const QStringList& élèves) {
  QString t = QStringLiteral("     Ostrevi : Niveaux réussis :") + CRLF + QString(60, u'=') + CRLF;
  for (const QString& élève : élèves) {
    t += élève + CRLF;
    // The try stands inside the loop, after the name is added, so an unreadable file costs that
    // pupil the levels but keeps the name, and the pupils after it are still listed.
    try {
      const QString lu = item(dossierClasse, élève);
      t += lu.isEmpty() ? QStringLiteral("     Pas commencé ") : niveauxRéussis(lu);
    } catch (const platform::FileError&) {
      t += QStringLiteral("     Résultats introuvables");
    }
    t += CRLF + kTrait + CRLF;
  }
  return t;
}

PourEnseign::PourEnseign() : platform::Form(QStringLiteral("PourEnseign")) {
  dessine();
  relieÉvénements();
}

PourEnseign::~PourEnseign() = default;

void PourEnseign::dessine() {
  setCaption(QStringLiteral("Pour l'enseignant(e)"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(QColor(0, 0, 128));

  fraSommaire.setCaption(QStringLiteral("Votre choix..."));
  fraSommaire.setBackColor(platform::vbWhite);
  platform::setFont(fraSommaire, QStringLiteral("Arial"), 9.75, true);
  // Only the width is set here. The height depends on the second button, which Form_Load creates.
  fraSommaire.setWidth(5400);
  LblChoix(0).Move(360, 360, 4680, 435);
  bouton(LblChoix(0), QStringLiteral("Paramétrage"));
  imaSortie.Move(240, 5880, kSortie.width, kSortie.height);
  imaSortie.setBorderStyle(0);
  imaSortie.AutoRedraw = true;

  fraTsRés.setBackColor(QColor(192, 255, 255));
  platform::setFont(fraTsRés, QStringLiteral("Arial"), 9.75, true);
  fraTsRés.setVisible(false);
  lstElvRés.Move(240, 360, 1935, 3840);
  txtTsRés.Move(2280, 360, 6600, 3840);
  txtTsRés.setMultiLine(true);
  txtTsRés.setScrollBars(2);
  platform::setFont(txtTsRés, QStringLiteral("Courier New"), 8.25);
  txtTsRés.setVisible(false);
  lblCmdTteLaClasse.Move(5880, 4440, 3000, 375);
  bouton(lblCmdTteLaClasse, QStringLiteral("Voir toute la classe"));
  imaRetourRés.Move(240, 4320, kRetour.width, kRetour.height);
  imaRetourRés.setBorderStyle(0);
  imaRetourRés.AutoRedraw = true;
}

// Buttons show a border while the mouse is over them. Nothing here signals that the mouse has
// left, so the surface around a button takes the border off when the mouse moves over it: the
// summary frame for LblChoix, the results frame for its two buttons, and the form itself for
// imaSortie.
void PourEnseign::relieÉvénements() {
  LblChoix.Click = [this](int i) { LblChoix_Click(i); };
  LblChoix.MouseMove = [this](int i, int, int, double, double) { LblChoix(i).setBorderStyle(1); };
  fraSommaire.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i < LblChoix.Count(); ++i)
      LblChoix(i).setBorderStyle(0);
  };
  imaSortie.Click = [this] { imaSortie_Click(); };
  lstElvRés.MouseUp = [this](int button, int, double, double) { lstElvRés_MouseUp(button); };
  lblCmdTteLaClasse.Click = [this] { lblCmdTteLaClasse_Click(); };
  imaRetourRés.Click = [this] { imaRetourRés_Click(); };
  imaSortie.MouseMove = [this](int, int, double, double) { imaSortie.setBorderStyle(1); };
  imaRetourRés.MouseMove = [this](int, int, double, double) { imaRetourRés.setBorderStyle(1); };
  lblCmdTteLaClasse.MouseMove = [this](int, int, double, double) { lblCmdTteLaClasse.setBorderStyle(1); };
  fraTsRés.MouseMove = [this](int, int, double, double) {
    imaRetourRés.setBorderStyle(0);
    lblCmdTteLaClasse.setBorderStyle(0);
  };
  // The panel does not write the file itself: it hands its values to SauveParam and gets back
  // whether they were kept.
  paramOstrevi.enregistre = [this](const trouvetemps::RéglagesOstrevi& r) { return SauveParam(r); };
  paramOstrevi.retour = [this] { fraSommaire.setVisible(true); };
}

void PourEnseign::Form_Load() {
  // Runs before the second button is placed, so the positions read from b0 below are those it has
  // after the adaptation.
  common::AdapteEcran(*this, 1, common::scaling::kSinglePrecision);
  const platform::Label& b0 = LblChoix(0);
  platform::Label& b1 = LblChoix.Load(1);
  // Placed 300 under the first button: with the drawn values, 360 + 435 + 300 = 1095. The frame
  // then ends below b1 with the same margin that b0 has above it.
  b1.setTop(b0.Top() + b0.Height() + 300);
  b1.setCaption(QStringLiteral("Résultats des élèves"));
  b1.setVisible(true);
  fraSommaire.setHeight(b1.Top() + b1.Height() + b0.Top());
}

void PourEnseign::Form_Activate() {
  // Centred across the form but, in height, only within the space above the exit picture, so the
  // frame does not cover it as long as it is lower than that space.
  fraSommaire.Move((ScaleWidth() - fraSommaire.Width()) / 2, (imaSortie.Top() - fraSommaire.Height()) / 2);
}

void PourEnseign::Form_Paint() {
  common::paintButtonCell(imaSortie, kSortie);
  common::paintButtonCell(imaRetourRés, kRetour);
}

void PourEnseign::Form_MouseMove(int, int, double, double) { imaSortie.setBorderStyle(0); }

// Index 1 opens the results; the other button, index 0, opens the settings filled from the choices
// now in the shared state.
void PourEnseign::LblChoix_Click(int index) {
  if (index == 1) {
    ouvreRésultats();
    return;
  }
  fraTsRés.setVisible(false);
  fraSommaire.setVisible(false);
  paramOstrevi.ouvre(état().choix.réglages(), imaSortie.Top());
}

bool PourEnseign::SauveParam(const trouvetemps::RéglagesOstrevi& réglages) {
  Etat& e = état();
  // Works on a copy, so a refused write leaves the shared choices as they were. The state changes
  // only once the file is written, which keeps the two in step.
  ChoixOstrevi choix = e.choix;
  choix.prend(réglages);
  try {
    ÉcritChoix(e.CheminClasse, choix);
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Paramètre invalide"), 0, QStringLiteral("ATTENTION"));
    return false;
  }
  e.choix = choix;
  // The start form clears this pointer when it is destroyed, so it can be null here.
  if (e.accueil)
    e.accueil->lblTitre2.setCaption(texteMode(choix));
  platform::MsgBox(QStringLiteral("Les paramètres sont enregistrés."), platform::vbInformation);
  paramOstrevi.fraParamOstrevi.setVisible(false);
  fraSommaire.setVisible(true);
  return true;
}

void PourEnseign::imaSortie_Click() { Unload(); }

// ---- pupils' results ------------------------------------------------------------

void PourEnseign::ouvreRésultats() {
  const Etat& e = état();
  const QString& classe = e.CheminClasse;
  // The frame is sized from its contents plus a margin of 100. With the drawn values that is 2280
  // + 6600 + 100 = 8980 wide and 4440 + 375 + 100 = 4915 high. It must be sized before it is
  // centred, since the Move uses both.
  fraTsRés.setWidth(txtTsRés.Left() + txtTsRés.Width() + 100);
  fraTsRés.setHeight(lblCmdTteLaClasse.Top() + lblCmdTteLaClasse.Height() + 100);
  fraTsRés.Move((ScaleWidth() - fraTsRés.Width()) / 2, (ScaleHeight() - fraTsRés.Height()) / 2);
  fraTsRés.setCaption(QStringLiteral("Ostrevi Résultats des élèves dans < ") + common::NomClasse(classe) +
                      QStringLiteral(" >"));
  // The summary would lie under the frame: it comes back with the return.
  fraSommaire.setVisible(false);
  fraTsRés.setVisible(true);
  // Emptied first, because the results can be opened several times and the names would otherwise
  // pile up.
  lstElvRés.Clear();
  for (const QString& élève : common::élèvesAvecRésultats(classe, QStringLiteral(".prr")))
    lstElvRés.AddItem(élève);
}

// Acts on the selected name, and ignores other mouse buttons and a list with nothing selected.
void PourEnseign::lstElvRés_MouseUp(int button) {
  const QString élève = lstElvRés.Text();
  if (button != platform::vbLeftButton || élève.isEmpty())
    return;
  const QString& classe = état().CheminClasse;
  const QString date = platform::Clock::ShortDate();
  txtTsRés.setVisible(true);
  try {
    txtTsRés.setText(RésultatsÉlève(classe, élève, date));
  } catch (const platform::FileError&) {
    // A listed pupil may have no readable .res file. The name and date then replace the text of
    // the pupil shown before, so those levels are not taken for this one's.
    txtTsRés.setText(CRLF + élève + QStringLiteral("     ") + date);
    platform::MsgBox(élève + QStringLiteral(" n'a fait aucun exercice dans <Ostrevi>."), platform::vbInformation,
                     QStringLiteral("Dozozor"));
  }
}

void PourEnseign::lblCmdTteLaClasse_Click() {
  QStringList élèves;
  // Takes the names from the list on screen, so the class text follows the same pupils in the same
  // order.
  for (int i = 0; i < lstElvRés.ListCount(); ++i)
    élèves << lstElvRés.List(i);
  const QString& classe = état().CheminClasse;
  txtTsRés.setText(RésultatsClasse(classe, élèves));
  txtTsRés.setVisible(true);
}

// Undoes what ouvreRésultats hid and showed; the list stays filled until the next opening empties
// it.
void PourEnseign::imaRetourRés_Click() {
  fraTsRés.setVisible(false);
  fraSommaire.setVisible(true);
}

} // namespace ostrevi
