/*
 * Builds the title screen, runs the start steps and leads on to the series menu. The constructor
 * lays out and wires the controls; Form_Load then runs start_, which is given litSystèmePdn for
 * the program's settings, and acts on the outcome. Only a found pupil sets salutPermis_, which
 * picFermer_Click consults after imaInfo_Click has hidden the greeting. The start record and its
 * progress string live in module(), so the string is padded here before the menu and the board
 * work on it.
 */
#include "pradune1.h"

#include "images.h"
#include "infos.h"
#include "module.h"
#include "pradune2depart.h"
#include "progres.h"

#include "common/routines.h"
#include "common/titlescreen.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace pradune {
namespace {

using platform::RGB;

using namespace platform::colours;
const QColor kOrange = RGB(255, 192, 128);
const QColor kVert = RGB(0, 128, 0);
const QColor kVertPâle = RGB(192, 255, 192);

const QString kArial = QStringLiteral("Arial");
const QString kTimes = QStringLiteral("Times New Roman");

// Cells of the picture sheet "iconesvt.bmp", in twips of the sheet.
constexpr common::SheetCell kIcone{5850, 4260, 1470, 1320};
constexpr common::SheetCell kIcone2{15, 5295, 1365, 1365};
// ... and of the button sheet.
constexpr common::SheetCell kFermer{1155, 7260, 465, 540};

// Pradune's variant of the start steps: the start record stays on the
// clipboard, there is no teacher's area, and the pupil's section is found
// at once.
common::ProgramIdentity identité() {
  // The default item is the string that progrès::complété also pads with, so a new pupil and a
  // short record get the same values. Its fifth character is "K", 10 places after "A", which
  // litPlateau reads as ten remaining tries; the rest are "A", which stands for zero.
  return {.key = QString::fromUtf8(kClé),
          .defaultItem = progrès::parDéfaut(),
          .clearsClipboard = false,
          .hasTeacherArea = false,
          .findsSectionAtStart = true,
          .scaling = {}};
}

// A title band sits inside shpRectangle with 120 twips of margin on both sides: the rectangle runs
// from 120 to 9495 and the band from 240 to 9375. The yellow must stay the one that Form_Paint
// fills behind the title.
void bandeau(platform::Label& l, double top, double hauteur, const QColor& encre) {
  l.Move(240, top, 9135, hauteur);
  l.setAlignment(platform::vbCenter);
  l.setForeColor(encre);
  l.setBackColor(vbYellow);
}

} // namespace

// Members are built in the order of their declaration, not of this list. The greeting comes before
// leave and the labels before start_, so the pointers and the settings callback refer to controls
// that already exist.
Pradune1::Pradune1()
    : platform::Form(QStringLiteral("Pradune1")),
      leave(this, module().départ, {},
            common::LeaveOptions{.greeting = &picVersTravail, .hidesGreeting = false, .onAsk = {}}),
      start_(*this, module().départ, identité(),
             {.greeting = &picVersTravail,
              .readProgramSettings = [this] { litSystèmePdn(); },
              .readTeacherChoices = {},
              .openTeacherArea = {}}) {
  module().accueil = this;
  dessine();
  relieÉvénements();
}

Pradune1::~Pradune1() {
  // Clears the shared pointer only while it still designates this form, so that destroying one
  // instance cannot erase the registration of another.
  if (module().accueil == this)
    module().accueil = nullptr;
}

void Pradune1::dessine() {
  setCaption(QStringLiteral("PRADUNE - 1 - Accueil"));
  setWindowState(vbMaximized);
  setControlBox(false);
  setBackColor(vbCyan);
  ForeColor = vbBlue;

  shpRectangle.Move(120, 0, 9375, 2895);
  shpRectangle.setBorderStyle(1);
  shpRectangle.setBorderColor(vbBlue);
  shpRectangle.setBorderWidth(3);

  bandeau(lblDémo, 120, 855, vbBlue);
  platform::setFont(lblDémo, kArial, 14.25, true);
  bandeau(lblTitre, 840, 1575, vbRed);
  lblTitre.setCaption(QStringLiteral(" P R A D U N E"));
  platform::setFont(lblTitre, kTimes, 72);
  lblTitre.setFontItalic(true);
  bandeau(lblSousTitre, 2400, 375, vbBlue);
  lblSousTitre.setCaption(QStringLiteral(" PETITS      JEUX       DE       LOGIQUE"));
  platform::setFont(lblSousTitre, kArial, 14.25, true);

  picIcone.Move(480, 1440);
  picIcone2.Move(8400, 1440);
  for (platform::PictureBox* p : {&picIcone, &picIcone2}) {
    p->setBorderStyle(0);
    p->setBackColor(vbYellow);
    p->AutoRedraw = true;
  }
  // The icons stand where the title's first and last letters run: the
  // title is drawn over them, on the yellow that the form paints under it.
  lblTitre.setBackStyle(0);
  lblTitre.ZOrder(0);

  picVersTravail.Move(2880, 3000, 3855, 1305);
  common::styleGreeting(picVersTravail);
  leave.FraConfirme.setBackColor(kOrange);

  imaInfo.Move(4440, 5640, 495, 495);
  imaInfo.setStretch(true);
  imaInfo.setPicture(images::information());

  lblVersion.Move(6720, 5400, 2775, 375);
  lblVersion.setAlignment(platform::vbCenter);
  platform::setFont(lblVersion, kArial, 8.25);
  lblVersion.setForeColor(vbBlue);
  lblVersion.setBackColor(vbCyan);

  // This top and height hold only until the first opening: imaInfo_Click computes both again from
  // the controls around the frame.
  fraRègleJeu.Move(1680, 840, 6495, 3255);
  fraRègleJeu.setCaption(QStringLiteral(" Information"));
  platform::setFont(fraRègleJeu, QStringLiteral("MS Sans Serif"), 8.25, true);
  fraRègleJeu.setBackColor(kVert);
  fraRègleJeu.setForeColor(Qt::white);
  fraRègleJeu.setVisible(false);
  lblRègleJeu.Move(240, 240, 6015, 1695);
  lblRègleJeu.setAlignment(platform::vbCenter);
  lblRègleJeu.setBorderStyle(1);
  platform::setFont(lblRègleJeu, kArial, 8.25, true);
  lblRègleJeu.setForeColor(vbBlue);
  lblRègleJeu.setBackColor(kVertPâle);
  picFermer.Move(3000, 2160, 375, 375);
  picFermer.setBorderStyle(0);

  mnuInfos.setCaption(QStringLiteral("&Informations..."));
  mnuPrincipe.setCaption(QStringLiteral("&Principe du jeu"));
  mnuTsJeux.setCaption(QString::fromUtf8("Les différents jeux"));
  mnuActionsJeux.setCaption(QStringLiteral("Les actions de jeu"));
  mnuAide.setCaption(QStringLiteral("&Aides"));
}

void Pradune1::relieÉvénements() {
  picVersTravail.Click = [this] { picVersTravail_Click(); };
  picVersTravail.MouseMove = [this](int, int, double, double) { picVersTravail_MouseMove(); };
  imaInfo.Click = [this] { imaInfo_Click(); };
  imaInfo.MouseMove = [this](int, int, double, double) { imaInfo_MouseMove(); };
  picFermer.Click = [this] { picFermer_Click(); };
  picFermer.Paint = [this] { picFermer_Paint(); };
  picFermer.MouseMove = [this](int, int, double, double) { picFermer_MouseMove(); };
  fraRègleJeu.MouseMove = [this](int, int, double, double) { fraRègleJeu_MouseMove(); };

  const std::pair<platform::Menu*, int16_t> entrées[] = {
      {&mnuPrincipe, 1}, {&mnuTsJeux, 3}, {&mnuActionsJeux, 4}, {&mnuAide, 2}};
  // The subject is copied into each handler because the table is local and gone by the time a menu
  // is clicked. The numbers do not follow the menu order: the last entry, mnuAide, asks for
  // subject 2.
  for (const auto& [entrée, sujet] : entrées)
    entrée->Click = [this, sujet = sujet] { montreInfos(sujet); };
}

// ---- start -------------------------------------------------------------------

void Pradune1::Form_Load() {
  // The riddle board tests this value before it opens its end frame.
  module().SuiteExiste = 1;
  // Only a pupil's start allows the greeting to come back after the rules frame. Padding keeps
  // what was stored and adds just the missing tail: an item of three characters keeps them and
  // takes the default from the fourth on. Outcomes other than these two change nothing here, so
  // salutPermis_ stays false.
  switch (start_.run()) {
  case common::StartOutcome::Pupil:
    salutPermis_ = true;
    module().départ.ChaîneProgrès = progrès::complété(module().départ.ChaîneProgrès);
    break;
  case common::StartOutcome::Stopped:
    arrêteLeDépart();
    break;
  default:
    break;
  }
}

// The program's own settings: the summary, "systeme.pdn", the version.
void Pradune1::litSystèmePdn() {
  lblDémo.setCaption(QString::fromUtf8("Version complète\n"
                                       "avec 412 questions réparties en 8 jeux indépendants."));
  // The summary is set before the file is opened, while the total and the version come after the
  // reads: an exception on the way leaves those two untouched. The reads are sequential, so two
  // items and then a number must keep this order.
  platform::TextFile f(QStringLiteral("systeme.pdn"), platform::TextFile::Mode::Input);
  // Its items say nothing the program uses: the count of questions is the
  // program's own. They are read so that a damaged file shows as one.
  f.readItem();
  f.readItem();
  f.readNumber();
  // The board's 167 questions plus seven series of 35 games: 167 + 245 = 412. The summary text
  // above repeats the figure and must change with it.
  module().TotalQuestions = 412;
  lblVersion.setCaption(QStringLiteral("PRADUNE - Version du 21 mai 2011"));
}

// A start that stopped on a damaged file (a section with no item after its
// key, a settings file cut short) would let the pupil play with nothing
// to save to: the pupil is told, as for a missing file, and can only leave.
void Pradune1::arrêteLeDépart() {
  // The greeting's visibility serves as the signal: if it is already hidden, no message is shown.
  // Hiding it below takes away the click that leads to the series menu.
  if (!picVersTravail.Visible())
    return;
  platform::MsgBox(QString::fromUtf8(common::resultsError::kStartText), platform::vbCritical,
                   QString::fromUtf8(common::resultsError::kTitle));
  picVersTravail.setVisible(false);
}

// ---- public methods --------------------------------------------------------------

void Pradune1::SauveRésult() { start_.SauveRésult(); }

void Pradune1::SauveEA(const QString& NomElvActif, const QString& CodSElvUn,
                       const QString& CntrElvActif) {
  start_.SauveEA(NomElvActif, CodSElvUn, CntrElvActif);
}

void Pradune1::attente(float zdélai) { common::attente(zdélai); }

// ---- title screen ------------------------------------------------------------

void Pradune1::Form_Paint() {
  common::paintTitleScreen(*this, lblDémo, {picIcone, kIcone}, {picIcone2, kIcone2});
  const platform::Label& t = lblTitre;
  Line(t.Left(), t.Top(), t.Left() + t.Width(), t.Top() + t.Height(), vbYellow,
       platform::LineStyle::FilledBox);

  // Wiped first, so that a repaint does not write the greeting over its earlier text.
  picVersTravail.Cls();
  common::AffVersTravail(picVersTravail, shpRectangle, module().départ.record.pupilName);
}

// Undoes the hover marks once the mouse is over the bare form. The controls' own MouseMove
// handlers only switch their marks on, so a new one needs its reset here or in its container.
void Pradune1::Form_MouseMove(int, int, double, double) {
  leave.clearHover();
  imaInfo.setBorderStyle(0);
  common::highlightGreeting(picVersTravail, shpRectangle, module().départ.record.pupilName,
                            false);
}

void Pradune1::picVersTravail_MouseMove() {
  common::highlightGreeting(picVersTravail, shpRectangle, module().départ.record.pupilName,
                            true);
}

void Pradune1::picVersTravail_Click() {
  ensuiteMontre<Pradune2Départ>();
  enchaîne();
}

// ---- rules frame ---------------------------------------------------------------

void Pradune1::imaInfo_Click() {
  picVersTravail.setVisible(false);
  fraRègleJeu.setVisible(true);
  fraRègleJeu.ZOrder(0);
  // Placed from the current geometry, so it follows any scaling. With the sizes set in dessine,
  // the top is 2400 + 375 = 2775 and the height 2 × 1305 = 2610.
  fraRègleJeu.setTop(lblSousTitre.Top() + lblSousTitre.Height());
  fraRègleJeu.setHeight(2 * picVersTravail.Height());
  lblRègleJeu.setCaption(QString::fromUtf8(
      "\nEn réalité, ce jeu n'a pas de règle.\n\n"
      "Tu devras toi-même trouver ce qu'il faut chercher à partir de ce qui sera affiché.\n"
      "La seule chose que je puis te dire est qu'il faudra faire preuve de logique et de "
      "persévérance .\n"
      "Bonne chance !"));
}

void Pradune1::imaInfo_MouseMove() { imaInfo.setBorderStyle(1); }

void Pradune1::picFermer_Paint() { common::paintButtonCell(picFermer, kFermer); }

void Pradune1::picFermer_MouseMove() { picFermer.setBorderStyle(1); }

void Pradune1::fraRègleJeu_MouseMove() { picFermer.setBorderStyle(0); }

void Pradune1::picFermer_Click() {
  picVersTravail.setVisible(salutPermis_);
  fraRègleJeu.setVisible(false);
}

// ---- information menu --------------------------------------------------------

void Pradune1::montreInfos(int16_t NoInfo) {
  // The subject is passed through module(), so it must be set before the form is shown. The form
  // is a local object and lives only until this method returns, hence the modal call.
  module().NoInfo = NoInfo;
  Infos infos;
  infos.ShowModal();
}

} // namespace pradune
