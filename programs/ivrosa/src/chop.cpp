/*
 * Runs the screen where a pupil picks an operation. The constructor lays out the controls and
 * wires their events; the first activation then reads the shared state from état() and shows the
 * grid, shows the question about the kind of operation, or goes straight on to an operation. In
 * the grid, mouse and keyboard both lead to marque, which moves the red frame, and then to
 * démarre, which writes the number and speed into the shared state. The paths that open a grid
 * operation, the course or TitreGen unload this form first and queue what follows, so the queued
 * step must not rely on the form.
 */
#include "chop.h"

#include "etat.h"
#include "ivrosa1.h"
#include "operatio.h"
#include "travail.h"

#include "items/ivrosa.h"
#include "items/zozodu.h"
#include "zozodu.h"
#include "mult.h"

#include "common/fondicones.h"
#include "common/ecrans.h"
#include "common/leavebuttons.h"
#include "common/resultsfile.h"
#include "common/scaling.h"
#include "common/survols.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/screen.h"

#include <cmath>

namespace ivrosa {
namespace {

using platform::u;
using platform::QBColor;

const QColor kMarine = platform::RGB(0, 0, 128);
// The width and height of these cells also size the two picture boxes in dessine, so the box and
// the cell painted in it stay in step.
constexpr common::SheetCell kRetour{3270, 2520, 1800, 900};
constexpr common::SheetCell kSuite{3510, 4650, 1800, 900};
// The size of a grid cell in twips. At 15 twips per pixel it equals the 48 by 54 pixels used to
// place the speed digits in AffGrille (48 × 15 = 720, 54 × 15 = 810), so the two must change
// together.
constexpr double kLargeurCase = 720, kHauteurCase = 810;
constexpr int kColonnes = 13, kRangées = 8;

// Numbers run from 1, row by row: column 2 of row 1 gives 13 × 1 + 2 + 1 = 16. The way back is (n
// - 1) % 13 and (n - 1) / 13, here 15 % 13 = 2 and 15 / 13 = 1.
int opérationDe(int colonne, int rangée) { return kColonnes * rangée + colonne + 1; }

// Opens the times-tables course for the pupil on her IvrosaZozodu item.
void ouvreLeCours() {
  // This runs after ChOp has been unloaded, so it takes what it needs from the shared state and
  // nothing from the form.
  Etat& e = état();
  tables::HôteCours hôte;
  hôte.CheminRésult = e.départ.resultsPath;
  try {
    // The pupil's row must be found or added before the course can start. A file error is reported
    // and the course stays closed.
    hôte.ChaîneProgrès = common::ResultsFile(hôte.CheminRésult, QString::fromLatin1(items::zozodu::kClé),
                                             items::zozodu::parDéfaut())
                             .findOrAppend();
  } catch (const platform::FileError&) {
    platform::MsgBox(QString::fromUtf8(common::resultsError::kClickText) +
                         QString::fromUtf8(common::resultsError::kClickOther),
                     platform::vbCritical, QString::fromUtf8(common::resultsError::kTitle));
    return;
  }
  hôte.EtapeImposée = e.choix.AccèsZozoduDiv == 1;
  hôte.DéverrouZozodu = e.DéverrouZozodu == 1;
  tables::Zozodu cours(hôte);
  cours.ShowModal();
}

} // namespace

ChOp::ChOp() : platform::Form(QStringLiteral("ChOp")) {
  dessine();
  // Click receives no coordinates, so the press records the cell first and picGrille_Click works
  // on what was recorded.
  picGrille.MouseDown = [this](int, int, double x, double y) { picGrille_MouseDown(x, y); };
  picGrille.Click = [this] { picGrille_Click(); };
  picGrille.KeyDown = [this](int& code, int) { picGrille_KeyDown(code); };
  picSuite.Click = [this] { picSuite_Click(); };
  picRetour.Click = [this] { picRetour_Click(); };
  lblAutresOp.Click = [this] { lblAutresOp_Click(); };
  lstChoixOpSM.Click = [this] { lstChoixOpSM_Click(); };
  imaAnnulerChoixOpSM.Click = [this] {
    fraChoixOpSM.setVisible(false);
    picGrille.setVisible(true);
  };
  lblCmd104Op.Click = [this] { lblCmd104Op_Click(); };
  lblCmdSurMesure.Click = [this] { lblCmdSurMesure_Click(); };
  lblZozodu.Click = [this] { lblZozodu_Click(); };
  imaVersKW.Click = [this] { imaVersKW_Click(); };
  picSuite.Paint = [this] { common::paintButtonCell(picSuite, kSuite); };
  picRetour.Paint = [this] { common::paintButtonCell(picRetour, kRetour); };
  // Hovering draws a border round the box; Form_MouseMove takes it off once the pointer is back on
  // the bare form.
  for (platform::PictureBox* p : {&picSuite, &picRetour})
    p->MouseMove = [p](int, int, double, double) { p->setBorderStyle(1); };
  imaAnnulerChoixOpSM.MouseMove = [this](int, int, double, double) { imaAnnulerChoixOpSM.setBorderStyle(1); };
  fraChoixOpSM.MouseMove = [this](int, int, double, double) { imaAnnulerChoixOpSM.setBorderStyle(0); };
  common::relieSurvols(fraSurMesure, {&lblCmd104Op, &lblCmdSurMesure});
  struct Indice {
    platform::Control* entrée;
    const char* texte;
    bool àDroite;
  };
  // Each handler holds its own copy of the entry, because the list ends with the loop. The text
  // pointers stay valid since they point to string literals.
  for (const Indice& i : {Indice{&lblZozodu, " Apprentissage des tables sous forme de jeux ", false},
                          Indice{&imaVersKW, "Module indépendant d'étude des tables de multiplication pour le collège",
                                 false},
                          Indice{&lblAutresOp, " Accès aux opérations <sur mesure> ", true}})
    i.entrée->MouseMove = [this, i](int, int, double, double) {
      // The caption comes first because lblinfo sizes itself to its text and the right-aligned
      // case needs the new width. For an entry at 3840 that is 1695 wide, a hint of 2500 starts at
      // 3840 + 1695 - 2500 = 3035.
      lblinfo.setCaption(u(i.texte));
      lblinfo.setTop(lblZozodu.Top() + lblZozodu.Height());
      lblinfo.setLeft(i.àDroite ? i.entrée->Left() + i.entrée->Width() - lblinfo.Width() : i.entrée->Left());
      lblinfo.setVisible(true);
      i.entrée->setBorderStyle(1);
    };
  fraNouveautés.MouseMove = [this](int, int, double, double) {
    // The element type is spelled out because the list mixes pointers to labels and to an image.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&lblZozodu, &imaVersKW, &lblAutresOp})
      c->setBorderStyle(0);
    lblinfo.setVisible(false);
  };
}

// The grid, both frames of choices and picSuite start hidden; Form_Activate and the click handlers
// decide what appears.
void ChOp::dessine() {
  setCaption(u("Ivrosa - 2 - Choix de l'opération"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kMarine);

  picGrille.Move(0, 0, kColonnes * kLargeurCase + 15, 6495);
  picGrille.setBackColor(kMarine);
  picGrille.setForeColor(platform::vbWhite);
  picGrille.setBorderStyle(0);
  // AffGrille and cadre draw outside any Paint handler, so the box has to keep its own drawing.
  picGrille.AutoRedraw = true;
  platform::setFont(picGrille, QStringLiteral("Arial"), 14.25, true);
  picGrille.setVisible(false);

  lblPrécision.Move(1200, 6495, 5655, 495);
  lblPrécision.setBackColor(platform::vbCyan);
  lblPrécision.setAlignment(platform::vbCenter);
  lblPrécision.setWordWrap(true);
  platform::setFont(lblPrécision, QStringLiteral("Arial"), 8.25, false, true);
  lblPrécision.setVisible(false);

  fraNouveautés.Move(1080, 5880, 5655, 1095);
  fraNouveautés.setCaption(u("Nouveautés"));
  fraNouveautés.setBackColor(kMarine);
  fraNouveautés.setForeColor(platform::vbWhite);
  platform::setFont(fraNouveautés, QStringLiteral("Arial"), 14.25, false);
  imaVersKW.Move(2400, 240, 1095, 495);
  imaVersKW.setBorderStyle(0);
  imaVersKW.setStretch(true);
  imaVersKW.setPicture(common::planche(QStringLiteral("verskw.bmp")));
  lblZozodu.Move(120, 240, 1935, 495);
  lblZozodu.setCaption(u("Duzaze de division / multiplication"));
  lblZozodu.setBackColor(kMarine);
  lblZozodu.setForeColor(platform::vbWhite);
  lblZozodu.setAlignment(platform::vbCenter);
  lblZozodu.setWordWrap(true);
  platform::setFont(lblZozodu, QStringLiteral("Arial"), 8.25, false);
  lblZozodu.setVisible(false);
  lblAutresOp.Move(3840, 240, 1695, 375);
  lblAutresOp.setCaption(u("Autres opérations"));
  lblAutresOp.setBackColor(kMarine);
  lblAutresOp.setForeColor(platform::vbWhite);
  lblAutresOp.setAlignment(platform::vbCenter);
  platform::setFont(lblAutresOp, QStringLiteral("Arial"), 8.25, false);
  lblAutresOp.setEnabled(false);
  lblinfo.setBackColor(platform::vbYellow);
  lblinfo.setForeColor(platform::vbBlue);
  lblinfo.setAlignment(platform::vbCenter);
  lblinfo.setAutoSize(true);
  platform::setFont(lblinfo, QStringLiteral("Arial"), 6.75, false);
  lblinfo.setVisible(false);

  fraChoixOpSM.Move(0, 1000, 3735, 3375);
  fraChoixOpSM.setCaption(u("Choisis l'opération que tu veux faire"));
  fraChoixOpSM.setBackColor(platform::RGB(128, 0, 0));
  fraChoixOpSM.setForeColor(platform::vbWhite);
  platform::setFont(fraChoixOpSM, QStringLiteral("Arial"), 9.75, true);
  fraChoixOpSM.setVisible(false);
  lstChoixOpSM.Move(240, 360, 3255, 2460);
  platform::setFont(lstChoixOpSM, QStringLiteral("Arial"), 9.75, true);
  imaAnnulerChoixOpSM.Move(240, 3000, 495, 255);
  imaAnnulerChoixOpSM.setBorderStyle(0);
  imaAnnulerChoixOpSM.setStretch(true);
  imaAnnulerChoixOpSM.setPicture(common::planche(QStringLiteral("annulerchoix.bmp")));

  fraSurMesure.Move(1200, 1560, 7215, 2175);
  fraSurMesure.setCaption(u("Quelle sorte d'opération souhaites-tu faire ?"));
  fraSurMesure.setBackColor(platform::vbCyan);
  platform::setFont(fraSurMesure, QStringLiteral("Arial"), 9.75, true);
  fraSurMesure.setVisible(false);
  lblCmd104Op.Move(360, 720, 6495, 495);
  lblCmd104Op.setCaption(u("Une des 104 opérations que je mets à ta disposition"));
  lblCmdSurMesure.Move(360, 1440, 6495, 375);
  lblCmdSurMesure.setCaption(u("L'opération préparée par ton maître ou ta maîtresse"));
  for (platform::Label* l : {&lblCmd104Op, &lblCmdSurMesure}) {
    l->setBackColor(platform::vbCyan);
    l->setForeColor(platform::vbBlue);
    l->setAlignment(platform::vbCenter);
    platform::setFont(*l, QStringLiteral("Arial"), 12, true);
  }

  picSuite.Move(8160, 6480, kSuite.width, kSuite.height);
  picSuite.setVisible(false);
  picRetour.Move(0, 6480, kRetour.width, kRetour.height);
  // Each box paints its cell itself, also when it is shown after the form.
  for (platform::PictureBox* p : {&picSuite, &picRetour}) {
    p->setBorderStyle(0);
    p->setBackColor(kMarine);
  }
}

void ChOp::Form_Load() { common::AdapteEcran(*this, 1); }

void ChOp::Form_Activate() {
  // A form can be activated again while it is open; the set-up below must run once, or it would
  // reset the state and could start an operation again.
  if (ouvert_)
    return;
  ouvert_ = true;
  platform::Random::Randomize();
  Etat& e = état();
  e.TotalPoints = items::ivrosa::total(e.Progression());
  // The value 5 is left by lstChoixOpSM_Click after a choice from the list. Turning it into 0
  // makes the next visit begin with the ordinary choice.
  if (e.choix.EtatSurMesure == 5)
    e.choix.EtatSurMesure = 0;
  ChargeOpSM();
  if (e.RepèreZozodu == 1)
    lblZozodu.setVisible(true);
  // State 1 goes straight to the class's operation. State 2 asks which kind is wanted and moves on
  // to 4. State 0 follows Imposition: 1 starts the imposed operation at once, 0 and 2 show the
  // grid.
  switch (e.choix.EtatSurMesure) {
  case 1:
    lblCmdSurMesure_Click();
    return;
  case 2:
    fraSurMesure.setVisible(true);
    fraSurMesure.ZOrder(0);
    e.choix.EtatSurMesure = 4;
    return;
  case 0:
    if (e.choix.Imposition == 1) {
      // The inverse of opérationDe, valid for numbers from 1: operation 16 gives column 2, row 1.
      // démarre reads the cell from these two fields.
      colonne_ = (e.NoOpération - 1) % kColonnes;
      rangée_ = (e.NoOpération - 1) / kColonnes;
      démarre();
    } else if (e.choix.Imposition == 0 || e.choix.Imposition == 2) {
      AffGrille();
    }
    return;
  default: return;
  }
}

void ChOp::ChargeOpSM() {
  // The list is filled both on activation and each time it is opened, so it is emptied first to
  // avoid double entries.
  lstChoixOpSM.Clear();
  for (const OpérationSurMesure& op : LitOpérations(état().CheminClasse))
    lstChoixOpSM.AddItem(op.nom);
  // The entry is drawn disabled in dessine and this is where it becomes usable, on condition that
  // ModeChoix is 0.
  if (état().choix.ModeChoix == 0)
    lblAutresOp.setEnabled(true);
}

int ChOp::CouleurVitesse(int vitesse) {
  // Indexed by speed, two speeds sharing a colour from 1 on: 1 and 2 give 9, 5 and 6 give 10, 9
  // and 10 give 14. The table has eleven entries, hence the bounds test before it is read.
  static constexpr int kCouleurs[] = {0, 9, 9, 13, 13, 10, 10, 11, 11, 14, 14};
  return vitesse >= 0 && vitesse <= 10 ? kCouleurs[vitesse] : 0;
}

// The drawing order matters: clear, picture, digits, then green frames, because the picture would
// cover whatever was drawn before it. Without the picture the digits and frames are still drawn.
void ChOp::AffGrille() {
  Etat& e = état();
  fraSurMesure.setVisible(false);
  picGrille.setHeight(6495);
  picGrille.setVisible(true);
  picGrille.Cls();
  const QImage grille = common::planche(QStringLiteral("grille.ivp"));
  if (!grille.isNull())
    picGrille.PaintPicture(grille, 0, 0);
  lblPrécision.setCaption(u("Clique sur l'opération de ton choix.") + QChar(10) +
                          u("(Les chiffres colorés représentent la vitesse de calcul que tu as atteinte.)"));
  const int tx = int(platform::Screen::TwipsPerPixelX()), ty = int(platform::Screen::TwipsPerPixelY());
  for (int n = 1; n <= kNbOpérations; ++n) {
    const int vitesse = items::ivrosa::vitesse(e.Progression(), n);
    // A speed of 0 means the operation has not been started yet, so its cell gets no digit;
    // démarre raises it to 1 on the first start.
    if (vitesse == 0)
      continue;
    const int colonne = (n - 1) % kColonnes, rangée = (n - 1) / kColonnes;
    picGrille.ForeColor = QBColor(CouleurVitesse(vitesse));
    // The digit sits 250 twips right of and 430 below the cell's corner. At 15 twips per pixel,
    // operation 16 prints at 250 + 48 × 2 × 15 = 1690 and 430 + 54 × 15 = 1240.
    picGrille.CurrentX = 250 + 48 * colonne * tx;
    picGrille.CurrentY = 430 + 54 * rangée * ty;
    picGrille.Print(QString::number(vitesse));
  }
  picGrille.ForeColor = platform::vbWhite;
  placePrécision();
  // The grid needs the focus for the arrow keys and Enter to reach picGrille_KeyDown, and it has
  // been made visible above for that.
  picGrille.SetFocus();
  if (e.choix.Imposition == 2) {
    // Numbers outside the grid are skipped, so an imposed range of 100 to 110 frames 100 to 104.
    for (int n = e.choix.PremièreImposée; n <= e.choix.DernièreImposée; ++n)
      if (n >= 1 && n <= kNbOpérations)
        cadre((n - 1) % kColonnes, (n - 1) / kColonnes, 10);
    lblPrécision.setCaption(u("Choisis une des opérations entourées de vert."));
  }
}

void ChOp::placePrécision() {
  lblPrécision.setTop(picGrille.Top() + picGrille.Height());
  lblPrécision.setVisible(true);
}

// Two nested boxes make a frame two lines thick. For column 2, row 1 at 15 twips per pixel, the
// outer one runs from (1440, 810) to (2130, 1590) and the inner one from (1455, 825) to (2115,
// 1575).
void ChOp::cadre(int colonne, int rangée, int couleur) {
  const double x0 = kLargeurCase * colonne, y0 = kHauteurCase * rangée;
  const double tx = platform::Screen::TwipsPerPixelX(), ty = platform::Screen::TwipsPerPixelY();
  picGrille.Line(x0, y0, x0 + 690, y0 + 780, QBColor(couleur), platform::LineStyle::Box);
  picGrille.Line(x0 + tx, y0 + ty, x0 + 675, y0 + 765, QBColor(couleur), platform::LineStyle::Box);
}

bool ChOp::dansLaPlage(int opération) const {
  const ChoixProf& c = état().choix;
  // The limits count only when Imposition is 2, and both ends belong to the range; with other
  // values each operation is accepted.
  return c.Imposition != 2 || (opération >= c.PremièreImposée && opération <= c.DernièreImposée);
}

// The previous cell loses its red frame (green again when it lies in the
// imposed range), the new one takes it and its text is shown.
void ChOp::marque(int colonne, int rangée) {
  cadre(précédenteColonne_, précédenteRangée_, 15);
  if (état().choix.Imposition == 2 && dansLaPlage(opérationDe(précédenteColonne_, précédenteRangée_)))
    cadre(précédenteColonne_, précédenteRangée_, 10);
  colonne_ = colonne;
  rangée_ = rangée;
  // Drawn after the previous cell has been repainted, so the red frame survives when the same cell
  // is marked twice.
  cadre(colonne_, rangée_, 12);
  précédenteColonne_ = colonne_;
  précédenteRangée_ = rangée_;
  lblPrécision.setCaption(DécritOpération(int16_t(opérationDe(colonne_, rangée_))));
}

// The press takes the drawn cell under the pointer.
void ChOp::picGrille_MouseDown(double x, double y) {
  // Rounding down instead of truncating keeps a negative position outside: x = -10 gives column
  // -1, where truncation would give 0. A press at (1500, 900) gives column 2, row 1.
  const int colonne = int(std::floor(x / kLargeurCase)), rangée = int(std::floor(y / kHauteurCase));
  // The box is 15 twips wider and taller than its cells, so a press on its last edge yields column
  // 13 or row 8. Such a press leaves the marked cell alone and makes the following Click do
  // nothing.
  pressionHors_ = colonne < 0 || colonne >= kColonnes || rangée < 0 || rangée >= kRangées;
  if (!pressionHors_) {
    colonne_ = colonne;
    rangée_ = rangée;
  }
}

void ChOp::picGrille_Click() {
  if (pressionHors_)
    return;
  // The cell is marked before the range is tested, so the pupil sees the description even of an
  // operation that is then refused.
  marque(colonne_, rangée_);
  if (!dansLaPlage(opérationDe(colonne_, rangée_))) {
    picSuite.setVisible(false);
    platform::MsgBox(u("Choisis une opération entourée de vert."), platform::vbExclamation, u("CHOIX IMPOSSIBLE"));
    return;
  }
  picSuite.setVisible(true);
}

void ChOp::picGrille_KeyDown(int& keyCode) {
  int colonne = colonne_, rangée = rangée_;
  switch (keyCode) {
  case 13: démarre(); return;
  // Moves wrap within the row or column. Adding 12 instead of subtracting 1 keeps the left operand
  // of % from going negative: from column 0, (0 + 12) % 13 = 12.
  case 37: colonne = (colonne + kColonnes - 1) % kColonnes; break;
  case 38: rangée = (rangée + kRangées - 1) % kRangées; break;
  case 39: colonne = (colonne + 1) % kColonnes; break;
  case 40: rangée = (rangée + 1) % kRangées; break;
  default: break;
  }
  keyCode = 0;
  marque(colonne, rangée);
  picSuite.setVisible(dansLaPlage(opérationDe(colonne_, rangée_)));
}

void ChOp::picSuite_Click() { démarre(); }

void ChOp::démarre() {
  Etat& e = état();
  const int opération = opérationDe(colonne_, rangée_);
  // Enter arrives here without passing through picSuite, which is hidden for a cell outside the
  // range, so the range has to be tested again.
  if (!dansLaPlage(opération)) {
    platform::MsgBox(u("Choisis une opération entourée de vert."), platform::vbExclamation, u("CHOIX IMPOSSIBLE"));
    return;
  }
  e.NoOpération = int16_t(opération);
  DécritOpération(e.NoOpération);
  e.Vitesse = int16_t(items::ivrosa::vitesse(e.Progression(), opération));
  // The first start of an operation records speed 1 and saves it at once, provided the home screen
  // exists to do it.
  if (e.Vitesse == 0) {
    items::ivrosa::placeVitesse(e.Progression(), opération, 1);
    e.Vitesse = 1;
    if (e.accueil)
      e.accueil->SauveRésult();
  }
  Unload();
  common::ensuiteMontre<Travail>();
}

void ChOp::picRetour_Click() {
  // The custom operation is the class's: the pupil's own choice from the
  // list does not outlive the visit.
  Etat& e = état();
  e.choix.OpSurMesure = ChargeChoixProf(e.CheminClasse).OpSurMesure;
  Unload();
}

void ChOp::lblAutresOp_Click() {
  // The list is read again so that it shows the class's operations as they stand now. The grid is
  // hidden while the list is open, and the cancel picture brings it back.
  ChargeOpSM();
  fraChoixOpSM.Move((Width() - fraChoixOpSM.Width()) / 2, 1000);
  fraChoixOpSM.setVisible(true);
  fraChoixOpSM.ZOrder(0);
  picGrille.setVisible(false);
}

void ChOp::lstChoixOpSM_Click() {
  Etat& e = état();
  const int rang = lstChoixOpSM.ListIndex();
  // A negative index means that no line is selected.
  if (rang < 0)
    return;
  for (const OpérationSurMesure& op : LitOpérations(e.CheminClasse))
    if (op.nom == lstChoixOpSM.List(rang)) {
      e.choix.OpSurMesure = int16_t(rang);
      choisitOpération(op);
      if (op.genre >= 0 && op.genre <= 3)
        e.choix.EtatSurMesure = 5;
      // The form closes only if an operation was really opened; otherwise the pupil stays at the
      // list.
      if (ouvreOpérationSurMesure())
        Unload();
      return;
    }
}

void ChOp::lblCmd104Op_Click() {
  // AffGrille hides the frame holding this question, so recording the state is all that is left to
  // do here.
  état().choix.EtatSurMesure = 3;
  AffGrille();
}

void ChOp::lblCmdSurMesure_Click() {
  Etat& e = état();
  const std::vector<OpérationSurMesure> ops = LitOpérations(e.CheminClasse);
  // The rank counts from 1, so 3 takes ops[2]. A rank of 0 or beyond the list selects nothing new
  // before the opening below.
  if (e.choix.OpSurMesure >= 1 && e.choix.OpSurMesure <= int(ops.size()))
    choisitOpération(ops[std::size_t(e.choix.OpSurMesure - 1)]);
  ouvreOpérationSurMesure();
  Unload();
}

void ChOp::lblZozodu_Click() {
  Unload();
  // A free function is queued rather than a lambda on this form, which is already unloaded by the
  // time the course opens.
  common::ensuite(ouvreLeCours);
}

void ChOp::imaVersKW_Click() {
  Unload();
  common::ensuiteMontre<TitreGen>();
}

void ChOp::Form_MouseMove(int, int, double, double) {
  picSuite.setBorderStyle(0);
  picRetour.setBorderStyle(0);
}

} // namespace ivrosa
