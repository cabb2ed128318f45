/*
 * Builds and runs the page where a signed-in pupil picks a program to start. Form_Load does the
 * work in a fixed order: design positions, screen scaling, the program list, the picture grid, the
 * frame of newer programs, then the teacher's imposed work, which recolours and marks what the
 * earlier steps drew. The imposed work leaves two counters and a mask that the click handlers
 * consult before anything starts. Both kinds of click end in lance, which either closes the
 * launcher or shows a message and lets the pupil choose again. The mouse handlers only move labels
 * and toggle borders, each undoing what another has shown.
 */
#include "depart3.h"

#include "depart1.h"
#include "depart2.h"
#include "imposes.h"
#include "lancement.h"

#include "common/drapeauxclasse.h"
#include "common/programmes.h"
#include "common/scaling.h"
#include "common/textroutines.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <stdexcept>

namespace vantelo {

namespace {

using platform::QBColor;
using platform::RGB;

const QString kLF = QStringLiteral("\n");
// Page background, given also to the pictures and buttons so that they blend into the page.
const QColor kFond = RGB(255, 224, 192);
const QString kArial = QStringLiteral("Arial");

// The design size of a program picture (81 × 41 pixels) and of the cell
// drawn into it (77 × 37 pixels).
constexpr double kLargeurIcône = 1215, kHauteurIcône = 615;
constexpr int kCelluleL = 77, kCelluleH = 37;
// Twips per pixel: 81 × 15 = 1215 and 41 × 15 = 615 give the picture size above, while sheet cells
// are counted in pixels and multiplied by this before drawing.
constexpr double kPixel = 15;

// The grid place of picture i; a picture outside the grid is a fault of
// the caller.
const common::PlaceGrille& placeGrille(int i) {
  // Callers limit i to kNbPlaces beforehand, as construitGrille does; Form_Load catches only
  // FileError, so this exception would pass through it.
  if (i < 0 || i >= kNbPlaces)
    throw std::out_of_range("no grid place");
  return common::programmesDeLaGrille()[std::size_t(i)].grille;
}

const QString kPlancheImages = QStringLiteral("iconesvt.bmp");

} // namespace

// ---- the program list -----------------------------------------------------

ListeDépart LitListeDépart(const QString& fichier) {
  // The count is read as text and checked before the loop relies on it: a non-number, a negative
  // value or one above 32767 raises the same FileError as an access failure, so callers need one
  // catch. A fractional count is cut down, 12.7 giving 12.
  platform::TextFile f(fichier, platform::TextFile::Mode::Input);
  const QString compte = f.readItem();
  bool nombre = false;
  const double n = compte.toDouble(&nombre);
  if (!nombre || n < 0 || n > 32767)
    throw platform::FileError(platform::FileErrorKind::Access, fichier, QStringLiteral("nombre de programmes"));
  ListeDépart liste;
  liste.NbProgrammes = static_cast<int>(n);
  for (int i = 0; i < liste.NbProgrammes; ++i) {
    // The two lists grow together, so index i means the same program in both and also in the
    // picture grid.
    liste.ExeProgramme << f.readItem();
    liste.EtatProgramme << f.readItem();
  }
  return liste;
}

QPointF placeIcône(int i, double L0, double T0, double W, double H) {
  const common::PlaceGrille& icône = placeGrille(i);
  // Column step: the picture's width plus a gap of 100 twips.
  const double P = W + 100;
  const double colonne = icône.colonne;
  const bool demi = colonne != static_cast<int>(colonne);
  // A whole column starts at L0 + column × P. A half column is centred on the left edge of the
  // next whole column: with L0 = 240, W = 1215 and column 1.5, P is 1315 and the left is 240 + 2 ×
  // 1315 - 607.5 = 2262.5.
  const double gauche = demi ? L0 + (colonne + 0.5) * P - W / 2 : L0 + colonne * P;
  // Rows are two picture heights apart, which leaves an empty band under each picture for the
  // subject label. With T0 = 1320 and H = 615, row 1 starts at 2550.
  return {gauche, T0 + 2 * icône.rangée * H};
}

QPoint celluleIcône(int i) {
  const common::PlaceGrille& icône = placeGrille(i);
  return {icône.celluleX, icône.celluleY};
}

QString matièreIcône(int i) { return QString::fromUtf8(placeGrille(i).matière); }

// ---- the design -----------------------------------------------------------

depart3::depart3() : platform::Form(QStringLiteral("depart3")) {
  setCaption(QStringLiteral("Choix du travail"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  // Handlers are bound here, once per form object; positions and colours wait for Form_Load.
  relieÉvénements();
  relieChangements();
}

// Sets everything at its design size in twips. It has to run before AdapteEcran, since a later
// call would put the design positions back over the adapted ones.
void depart3::dessine() {
  setBackColor(kFond);
  ForeColor = RGB(0, 0, 255);

  lblChoixExer.Move(3960, 0, 3135, 975);
  lblChoixExer.setBackColor(RGB(0, 255, 255));
  lblChoixExer.setForeColor(RGB(0, 0, 255));
  lblChoixExer.setBorderStyle(1);
  lblChoixExer.setAlignment(platform::vbCenter);
  platform::setFont(lblChoixExer, kArial, 12, true);
  lblBorne.Move(9360, 0);

  platform::PictureBox& premier = picExer(0);
  premier.Move(240, 1320, kLargeurIcône, kHauteurIcône);
  premier.setBorderStyle(0);
  // The icons and their violet borders are drawn once during loading, and relieÉvénements gives
  // these pictures no Paint handler, so the drawing has to persist by itself.
  premier.AutoRedraw = true;
  premier.setBackColor(kFond);

  lblMatière.Move(480, 6600);
  lblMatière.setForeColor(RGB(0, 0, 128));
  lblMatière.setBackColor(kFond);
  lblMatière.setAutoSize(true);
  platform::setFont(lblMatière, kArial, 6.75, true);

  picBidon.Move(0, 7200);
  picBidon2.Move(0, 7200);

  picRetour.Move(120, 5520);
  picTesRésult.Move(9240, 960);
  picChangerCode.Move(6120, 5640);
  for (platform::PictureBox* p : {&picRetour, &picTesRésult, &picChangerCode}) {
    p->setBorderStyle(0);
    p->setBackColor(kFond);
  }
  picChangerCode.setEnabled(true);
  PetiteImage(ImaInfos, QStyle::SP_MessageBoxInformation, 7680, 5640, 375);

  lblCmdChangerClasse.Move(3840, 5640, 1935, 375);
  lblCmdChangerClasse.setCaption(QStringLiteral("Changer de classe"));
  lblCmdChangerClasse.setBackColor(RGB(128, 0, 0));
  lblCmdChangerClasse.setForeColor(RGB(255, 255, 0));
  lblCmdChangerClasse.setAlignment(platform::vbCenter);
  lblCmdChangerClasse.setBorderStyle(0);
  platform::setFont(lblCmdChangerClasse, kArial, 9.75, true);

  lblCmdRetour.Move(120, 4920);
  lblCmdRetour.setCaption(QStringLiteral("<<<  Retour"));
  lblCmdRetour.setBackColor(kFond);
  lblCmdRetour.setForeColor(QBColor(9));
  platform::setFont(lblCmdRetour, kArial, 14.25, true);

  fraVanteloNew.Move(0, 0, 8055, 1215);
  fraVanteloNew.setCaption(QStringLiteral("Nouveautés de Vantelo2"));
  fraVanteloNew.setBackColor(RGB(255, 128, 128));
  platform::setFont(fraVanteloNew, kArial, 14.25, false);
  platform::Label& nouveau = lblCmdNew(0);
  nouveau.Move(120, 240, 855, 270);
  nouveau.setBackColor(RGB(255, 0, 0));
  nouveau.setForeColor(RGB(0, 0, 255));
  nouveau.setAlignment(platform::vbCenter);
  nouveau.setBorderStyle(0);
  platform::setFont(nouveau, kArial, 6, true);
  lblInfoVanteloNew.Move(120, 960, 855, 150);
  lblInfoVanteloNew.setBackColor(RGB(255, 128, 128));
  lblInfoVanteloNew.setAutoSize(true);
  platform::setFont(lblInfoVanteloNew, kArial, 6, true);
  lblCmdTesRésVT2.Move(6960, 480, 1095, 375);
  lblCmdTesRésVT2.setCaption(QStringLiteral("Tes résultats de Vantelo2"));
  lblCmdTesRésVT2.setAlignment(platform::vbCenter);
  lblCmdTesRésVT2.setBackColor(RGB(255, 128, 128));
  lblCmdTesRésVT2.setForeColor(RGB(0, 0, 255));
  lblCmdTesRésVT2.setBorderStyle(0);
  platform::setFont(lblCmdTesRésVT2, kArial, 6.75, true);
  lblCmdTesRésVT2.setFontItalic(true);
  PetiteImage(imaVersBas, QStyle::SP_ArrowDown, 7560, 240, 255);
  PetiteImage(ImaInfoVT2, QStyle::SP_MessageBoxInformation, 7680, 900, 255);

  // Hidden until loading reaches the step that needs them: the banner, the frame and the class
  // button are shown later, the subject label only under the mouse. lblBorne serves as a position
  // mark: Form_Load takes its left edge as the banner's width.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &lblChoixExer, &lblBorne, &lblMatière, &picBidon, &picBidon2, &lblCmdChangerClasse, &lblCmdRetour,
           &fraVanteloNew, &lblInfoVanteloNew, &cmdVoirExDispo})
    c->setVisible(false);
  dessineChangements();
}

void depart3::relieÉvénements() {
  cmdVoirExDispo.Click = [this] { cmdVoirExDispo_Click(); };
  picExer.Click = [this](int i) { picExer_Click(i); };
  picExer.MouseMove = [this](int i, int, int, double, double) { picExer_MouseMove(i); };
  lblCmdNew.Click = [this](int k) { lblCmdNew_Click(k); };
  lblCmdNew.MouseMove = [this](int k, int, int, double, double) { lblCmdNew_MouseMove(k); };
  fraVanteloNew.MouseMove = [this](int, int, double, double) { fraVanteloNew_MouseMove(); };
  const std::pair<platform::PictureBox*, QRectF> boutons[] = {
      {&picRetour, kCelluleRetour}, {&picTesRésult, kCelluleTesRésult}, {&picChangerCode, kCelluleChangerCode},
      {&picAnnuler, kCelluleAnnuler}, {&picSauveCode, kCelluleSauveCode}};
  // The array is local, so each handler keeps its own copy of the button pointer and the cell. The
  // pointers stay valid because the buttons are members of the form.
  for (const auto& [bouton, cellule] : boutons)
    bouton->Paint = [this, b = bouton, c = cellule] { peintBouton(*b, c); };
}

// ---- loading --------------------------------------------------------------

void depart3::Form_Load() {
  dessine();
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  // The counters, the mask and the subjects are cleared before the build, because later steps add
  // to them; a second load would otherwise append to the old values.
  LancementEnCours = 0;
  NbImposés = 0;
  NbImposésNouveaux = 0;
  MasqueImposé.clear();
  MatièreIcône.clear();
  litPermisChangeClasse();
  // A failure stops the building where it is, without a message: the
  // page keeps what was built and its fixed buttons.
  try {
    module().Liste = LitListeDépart();
  } catch (const platform::FileError&) {
    // The list lives in the shared module, so it is emptied to keep an earlier one from remaining
    // in use.
    module().Liste = {};
    return;
  }
  try {
    construitGrille();
  } catch (const platform::FileError&) {
    return;
  }
  // Sets the ordinary banner text, which ChargeTravailImposé replaces when work is imposed.
  cmdVoirExDispo_Click();
  lblChoixExer.Move(0, lblChoixExer.Top(), lblBorne.Left());
  // Only the exact option value "0" disables the code change; any other value leaves it enabled.
  picChangerCode.setEnabled(module().Options.ChangeCodeElv != QLatin1String("0"));
  construitNouveautés();
  // Must stay last: the violet borders go over icons already drawn, and the violet backgrounds
  // would be overwritten by the colours construitNouveautés sets.
  ChargeTravailImposé();
}

void depart3::litPermisChangeClasse() {
  // No permission file, or one that cannot be read: no class change.
  lblCmdChangerClasse.setVisible(common::LitDrapeauClasse(module().DossierClasse, common::kPermisChangeClasse) == 1);
}

// The program pictures keep their pixel size on every screen; only the
// first one's place follows the screen.
void depart3::construitGrille() {
  const ListeDépart& liste = module().Liste;
  // Programs beyond the grid's places stay in the list but get no picture.
  const int n = std::min(liste.NbProgrammes, kNbPlaces);
  // One entry more than there are programs; entries without a place are empty. With 31 programs
  // and 29 places, the list has 32 entries and the last three are empty.
  for (int i = 0; i <= liste.NbProgrammes; ++i)
    MatièreIcône << (i < n ? matièreIcône(i) : QString());
  platform::PictureBox& premier = picExer(0);
  // Screen scaling may have changed the size, so it is set back while the adapted position is
  // kept. L0 and T0 are read from that position and carry the whole grid along.
  premier.Move(premier.Left(), premier.Top(), kLargeurIcône, kHauteurIcône);
  const double L0 = premier.Left(), T0 = premier.Top();
  for (int i = 1; i < n; ++i) {
    const QPointF place = placeIcône(i, L0, T0);
    picExer.Load(i).Move(place.x(), place.y());
  }
  // One read of the part of the sheet that holds the pictures shown.
  QRect cellules;
  // Grows the smallest rectangle holding each cell needed. QRect's union ignores a null rectangle,
  // so the first cell alone starts it.
  for (int i = 0; i < n; ++i)
    cellules |= QRect(celluleIcône(i), QSize(kCelluleL, kCelluleH));
  // If the sheet cannot be read, the exception leaves before the loop below, so no icon is drawn
  // and Form_Load stops there.
  const QImage planche = platform::LoadPicturePart(kPlancheImages, cellules.x() * kPixel, cellules.y() * kPixel,
                                                   cellules.width() * kPixel, cellules.height() * kPixel);
  for (int i = 0; i < n; ++i) {
    picExer(i).setVisible(true);
    dessineIcône(i, planche, cellules.topLeft());
  }
}

// The picture's cell, from the part of the sheet that starts at `origine`.
void depart3::dessineIcône(int i, const QImage& partie, const QPoint& origine) {
  // Sheet coordinates become coordinates in the loaded part: a cell at x = 200 in a part starting
  // at x = 80 is found at x = 120.
  const QPoint cellule = celluleIcône(i) - origine;
  picExer(i).PaintPicture(partie, 0, 0, kCelluleL * kPixel, kCelluleH * kPixel, cellule.x() * kPixel,
                          cellule.y() * kPixel, kCelluleL * kPixel, kCelluleH * kPixel);
}

void depart3::construitNouveautés() {
  // The frame sits just above the back button, 50 twips clear of it, whatever the screen did to
  // both.
  fraVanteloNew.Move(0, picRetour.Top() - fraVanteloNew.Height() - 50);
  fraVanteloNew.setVisible(true);
  const platform::Label& premier = lblCmdNew(0);
  const double T = premier.Top(), L = premier.Left(), w = premier.Width(), h = premier.Height();
  const double hI = lblInfoVanteloNew.Height();
  for (int i = 0; i < kNbNouveautés; ++i) {
    // Button 0 exists from the design and gives its size and place to the row; the others are
    // loaded from the array.
    platform::Label& bouton = i == 0 ? lblCmdNew(0) : lblCmdNew.Load(i);
    const int colonne = i % 7;
    // Two rows of seven, with a gap as high as the info label between them. At design sizes,
    // button 9 is in column 2: left 120 + 2 × 1055 = 2230, top 240 + 150 + 270 = 660. A fifteenth
    // button would land on the eighth.
    bouton.Move(L + colonne * (w + 200), i < 7 ? T : T + hI + h);
    bouton.setVisible(true);
    bouton.setCaption(QString::fromUtf8(kNouveautés[i].légende));
    bouton.setBackColor(QBColor(kNouveautés[i].couleur));
  }
}

// ---- the banner and the imposed work --------------------------------------

void depart3::cmdVoirExDispo_Click() {
  lblChoixExer.setCaption(kLF + QStringLiteral("Clique sur l'exercice que tu veux faire."));
  lblChoixExer.setVisible(true);
}

void depart3::ChargeTravailImposé() {
  const Module& m = module();
  TravailImposé travail;
  try {
    // The class form names the class as its folder is named.
    travail = CalculeTravailImposé(LitTravailImposé(m.DossierClasse), common::NomClasse(m.DossierClasse),
                                   m.NomElv, m.Liste.NbProgrammes);
  } catch (const platform::FileError&) {
    // The counters stay at zero and the mask empty, so every program remains open.
    return;   // nothing imposed
  }
  MasqueImposé = travail.masque;
  for (const int i : travail.icônes) {
    ++NbImposés;
    marqueIcône(i);
  }
  for (const int k : travail.nouveautés) {
    // This background is more than decoration: lblCmdNew_Click compares it with the same colour to
    // decide on access, so recolouring a button later would change whether it opens.
    lblCmdNew(k).setBackColor(QBColor(kCouleurImposée));
    ++NbImposésNouveaux;
  }
  if (NbImposés != 0 || NbImposésNouveaux != 0)
    lblChoixExer.setCaption(QStringLiteral("Les seuls exercices que tu peux faire sont entourés de violet") + kLF +
                            QStringLiteral("ou sur fond violet pour Vantelo2.") + kLF +
                            QStringLiteral("Les autres exercices ne sont pas accessibles."));
}

// A violet border five pixels wide inside the picture's cell.
void depart3::marqueIcône(int i) {
  platform::PictureBox& icône = picExer(i);
  // Five nested boxes, each one pixel further in: from (0, 0)–(1155, 555) for j = 0 to (60,
  // 60)–(1095, 495) for j = 4.
  for (int j = 0; j < 5; ++j)
    icône.Line(kPixel * j, kPixel * j, kPixel * (kCelluleL - j), kPixel * (kCelluleH - j),
               QBColor(kCouleurImposée), platform::LineStyle::Box);
}

// ---- activation, painting, the mouse over the page ------------------------

void depart3::Form_Activate() {
  // Replaces the width taken from lblBorne by the form's real width, then hangs the results button
  // under the banner, 500 twips from the right edge.
  lblChoixExer.setWidth(Width());
  picTesRésult.Move(Width() - picTesRésult.Width() - 500, lblChoixExer.Height());
}

void depart3::Form_Paint() {
  // These run the handlers bound in relieÉvénements, each ending in peintBouton.
  picRetour.Paint();
  picTesRésult.Paint();
  picChangerCode.Paint();
  picAnnuler.Paint();
  picSauveCode.Paint();
}

// The button keeps its cell's size in twips on every screen.
// Without the sheet the button stays blank.
void depart3::peintBouton(platform::PictureBox& bouton, const QRectF& cellule) {
  QImage image;
  try {
    image = platform::LoadPicturePart(kPlancheBoutons, cellule.x(), cellule.y(), cellule.width(), cellule.height());
  } catch (const platform::FileError&) {
    return;
  }
  const double l = cellule.width(), h = cellule.height();
  // Resized before drawing so that the whole cell fits. When the sheet fails, the return above
  // comes first and the button keeps its former size.
  bouton.Move(bouton.Left(), bouton.Top(), l, h);
  bouton.PaintPicture(image, 0, 0);
}

void depart3::Form_MouseMove(int, int, double, double) {
  // Reached when the mouse is over the bare page: takes away the subject label and returns the
  // buttons to their flat look.
  lblMatière.setVisible(false);
  lblCmdRetour.setForeColor(QBColor(9));
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &picRetour, &picTesRésult, &picChangerCode, &ImaInfos, &lblCmdChangerClasse})
    c->setBorderStyle(0);
}

// ---- starting a program ---------------------------------------------------

void depart3::picExer_Click(int i) {
  // The mask blocks only when something is imposed, in the grid or among the newer programs; one
  // imposed newer program is enough to put it in force. "A" at position i closes picture i, and a
  // position past the mask's end yields an empty string, which does not block.
  if ((NbImposés != 0 || NbImposésNouveaux != 0) && MasqueImposé.mid(i, 1) == QLatin1String("A")) {
    platform::MsgBox(QStringLiteral("Cet exercice n'est pas accessible.") + kLF + kLF +
                         QStringLiteral("Choisis-en un qui soit entouré de violet ou sur fond violet pour Vantelo2."),
                     platform::vbExclamation, QStringLiteral("ATTENTION"));
    return;
  }
  // A second click while the first is being handled does nothing.
  if (LancementEnCours == 1)
    return;
  // Stays set while lance runs, including while its message is open; lance clears it on failure.
  LancementEnCours = 1;
  lance(module().Liste.ExeProgramme.value(i),
        QStringLiteral("Désolé, mais en réalité, cet exercice est absent.") + kLF);
}

void depart3::lblCmdNew_Click(int k) {
  // No mask here: the violet background set by ChargeTravailImposé marks the buttons that may be
  // used.
  if ((NbImposés != 0 || NbImposésNouveaux != 0) && lblCmdNew(k).BackColor() != QBColor(kCouleurImposée)) {
    platform::MsgBox(QStringLiteral("Cet exercice n'est pas accessible.") + kLF + kLF +
                         QStringLiteral("Choisis-en un dont le fond soit violet."),
                     platform::vbExclamation, QStringLiteral("EXERCICE INACCESSIBLE"));
    return;
  }
  lance(QString::fromUtf8(kNouveautés.at(k).mot),
        QStringLiteral("Désolé, mais en réalité, ce logiciel est absent.") + kLF);
}

void depart3::lance(const QString& mot, const QString& absent) {
  switch (LanceProgramme(mot)) {
  case Départ::Lancé:
    // Returns without clearing LancementEnCours, since the page is going away.
    quitteLaPage();
    return;
  case Départ::Absent:
    platform::MsgBox(absent, platform::vbCritical, QStringLiteral("EXERCICE ABSENT"));
    break;
  case Départ::Échec:
    platform::MsgBox(QStringLiteral("Désolé, mais cet exercice n'a pas pu démarrer.") + kLF +
                         QStringLiteral("Choisis-en un autre ou demande à l'adulte responsable."),
                     platform::vbCritical, QStringLiteral("ERREUR"));
    break;
  }
  // Reached only after a failed start, once the message is closed, so that another picture can be
  // clicked.
  LancementEnCours = 0;
}

// The program has its start record: the launcher's pages go and it ends.
void depart3::quitteLaPage() {
  // The home form may not exist, hence the test; it is unloaded before this page, and the program
  // ends last.
  if (depart1* accueil = depart1::courant())
    accueil->Unload();
  Unload();
  platform::EndProgram();
}

void depart3::picExer_MouseMove(int i) {
  const platform::PictureBox& icône = picExer(i);
  // The label goes in the empty band under the picture, so it covers no other icon's row.
  lblMatière.Move(icône.Left(), icône.Top() + icône.Height());
  lblMatière.setCaption(MatièreIcône.value(i));
  lblMatière.setVisible(true);
}

void depart3::aplatitNouveautés() {
  // The bounds alone do not prove that an index is loaded, so each one is tested first.
  for (int j = lblCmdNew.LBound(); j <= lblCmdNew.UBound(); ++j)
    if (lblCmdNew.exists(j))
      lblCmdNew(j).setBorderStyle(0);
}

void depart3::lblCmdNew_MouseMove(int k) {
  // Flattening the whole row first leaves a border only on the button under the mouse.
  aplatitNouveautés();
  platform::Label& bouton = lblCmdNew(k);
  bouton.setBorderStyle(1);
  if (k >= 0 && k < kNbNouveautés)
    lblInfoVanteloNew.setCaption(QString::fromUtf8(kNouveautés[k].sousTitre));
  double gauche = bouton.Left();
  // The caption is set before this test because the label sizes itself to its text. In a frame
  // 8055 wide, a label 2000 wide under a button at 6450 would end at 8450, so it moves to 8055 -
  // 2000 - 100 = 5955.
  if (gauche + lblInfoVanteloNew.Width() > fraVanteloNew.Width())
    gauche = fraVanteloNew.Width() - lblInfoVanteloNew.Width() - 100;
  lblInfoVanteloNew.Move(gauche, bouton.Top() + lblCmdNew(0).Height());
  lblInfoVanteloNew.setVisible(true);
}

void depart3::fraVanteloNew_MouseMove() {
  // The mouse is on the frame between its controls, so the button borders and the info label shown
  // by lblCmdNew_MouseMove are withdrawn.
  aplatitNouveautés();
  lblInfoVanteloNew.setVisible(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&imaVersBas, &ImaInfoVT2, &lblCmdTesRésVT2})
    c->setBorderStyle(0);
}

} // namespace vantelo
