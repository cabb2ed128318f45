// The course form's games: the falling numbers and the orderings that close
// the family stages and that the court plays, the two which-family games,
// the right-cell grid and the crossing. A series runs inside the click that
// starts it, paced by the busy wait; leaving the form stops it.
#include "zozodu.h"

#include "style.h"

#include "jeux.h"

#include "items/zozodu.h"

#include "common/routines.h"

#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/messagebox.h"

#include <cmath>

namespace tables {
namespace {

namespace item = items::zozodu;

const QString LF = QStringLiteral("\n");

// Each size counts element 0, the one styled at design time, and bounds what a game's table may
// ask for. The headings and the cells have separate limits: a grid of 10 columns by 5 rows fills
// the 50 cells, while 10 by 6 would need 60.
constexpr int kNbCibles = 10;
constexpr int kNbClass = 21;
constexpr int kNbEnTêtes = 10;
constexpr int kNbCases = 50;
constexpr int kNbTrav = 16;
constexpr int kPasGlisse = 10;   // twips a step of an ordering's slide

// The letter `rang` (from 0) of a key as the index it names (A = 0).
int indexClé(const QString& clé, int rang) {
  // A rank past the end of the key gives -1, which matches no column, row or operation since those
  // start at 0. For the key "CAB", ranks 0, 1 and 2 give 2, 0 and 1.
  return rang < clé.size() ? clé[rang].unicode() - u'A' : -1;
}

// Gives a label the look of a hidden white bordered box and sends it to the corner of its
// container. Callers therefore set their own position, colour or border after this call, or it
// would undo them.
void styleCase(platform::Label& l, double largeur, double hauteur) {
  l.Move(0, 0, largeur, hauteur);
  l.setAlignment(platform::vbCenter);
  l.setBorderStyle(1);
  l.setBackColor(platform::vbWhite);
  l.setVisible(false);
}

} // namespace

// ---- design ---------------------------------------------------------------------

void Zozodu::dessineJeux() {
  // The form sees keys before the control that has the focus, which is how Form_KeyDown gets the
  // arrows and the space bar during a fall.
  KeyPreview = true;

  styleCadre(fraChuteN);
  fraChuteN.setCaption(QStringLiteral("La chute des nombres"));
  // The falling label starts with the left (360), width (615) and height (255) of target 0.
  // Form_KeyDown moves it by its own width, so these must stay equal for it to stand above a
  // column.
  lblLet.Move(360, 360, 615, 255);
  lblLet.setAlignment(platform::vbCenter);
  lblLet.setBackColor(platform::RGB(0, 192, 192));
  platform::setFont(lblLet, QStringLiteral("Times New Roman"), 12, true);
  lblLet.setVisible(false);
  platform::Label& c0 = lblCible(0);
  styleCase(c0, 615, 255);
  c0.setBorderStyle(0);
  c0.Move(360, 3840);
  c0.setBackColor(platform::vbYellow);
  platform::setFont(c0, QStringLiteral("Times New Roman"), 9.75, true);
  lblInfoChuteN.Move(5760, 360, 1455, 2655);
  lblInfoChuteN.setBackColor(platform::vbCyan);
  lblInfoChuteN.setWordWrap(true);
  platform::setFont(lblInfoChuteN, QStringLiteral("Arial"), 9.75, true);
  lblCompteurChuteN.Move(5760, 3120, 1455, 375);
  lblCompteurChuteN.setAlignment(platform::vbCenter);
  lblCompteurChuteN.setBackColor(platform::vbWhite);
  platform::setFont(lblCompteurChuteN, QStringLiteral("Arial"), 12, true);
  imaSuiteChuteN.Move(7320, 3720, 735, 495);
  styleFlèche(imaSuiteChuteN);

  styleCadre(fraClass);
  fraClass.setCaption(QStringLiteral("Classements"));
  lblClass.Move(360, 360, 4455, 855);
  lblClass.setBackColor(platform::vbCyan);
  lblClass.setForeColor(platform::vbBlue);
  lblClass.setWordWrap(true);
  platform::setFont(lblClass, QStringLiteral("Arial"), 9.75, true);
  // Both columns of the ordering share one size, because glisseClassement brings an operation
  // exactly onto its slot and the slot is then hidden beneath it.
  for (platform::Label* l : {&lblClassO(0), &lblClassD(0)}) {
    styleCase(*l, 735, 255);
    l->setBorderStyle(0);
    platform::setFont(*l, QStringLiteral("Times New Roman"), 9.75, true);
  }
  lblClassO(0).setBackColor(platform::vbYellow);
  lblClassD(0).setLeft(3360);
  lblClassFaux.Move(0, 0, 735, 255);
  lblClassFaux.setForeColor(platform::vbRed);
  lblClassFaux.setBackColor(platform::vbCyan);
  platform::setFont(lblClassFaux, QStringLiteral("Times New Roman"), 9.75, true);
  lblClassFaux.setVisible(false);
  imaSuiteClass.Move(4560, 4200, 735, 495);
  styleFlèche(imaSuiteClass);

  lstFam.Move(4320, 960, 2895, 2460);
  platform::setFont(lstFam, QStringLiteral("Arial"), 26.25, true);
  lstFam.setVisible(false);
  lblFam.Move(360, 0, 2925, 500);
  lblFam.setAlignment(platform::vbCenter);
  lblFam.setBackColor(platform::vbYellow);
  lblFam.setWordWrap(true);
  platform::setFont(lblFam, QStringLiteral("Arial"), 9.75, true);
  lblFam.setFontItalic(true);
  lblFam.setVisible(false);
  ImaSuiteFam.Move(7560, 4200, 735, 495);
  styleFlèche(ImaSuiteFam);

  for (platform::Label* l : {&lblCLar(0), &lblCHau(0)}) {
    styleCase(*l, 255, 255);
    l->setBackColor(platform::vbYellow);
    l->setBorderStyle(0);
    platform::setFont(*l, QStringLiteral("Arial"), 8.25, true);
  }
  lblCLar(0).Move(4200, 600);
  styleCase(lblCGrille(0), 255, 255);
  platform::setFont(lblCGrille(0), QStringLiteral("Arial"), 8.25, true);
  imaOuiGrille.Move(1080, 720, 1095, 975);
  imaOuiGrille.setCaption(QStringLiteral("OUI !"));
  imaOuiGrille.setAlignment(platform::vbCenter);
  imaOuiGrille.setBackColor(platform::QBColor(10));
  imaOuiGrille.setForeColor(platform::vbBlue);
  platform::setFont(imaOuiGrille, QStringLiteral("Arial"), 24, true);
  imaOuiGrille.setVisible(false);
  imaSuiteBonCase.Move(7200, 3600, 480, 480);
  styleFlèche(imaSuiteBonCase);
  picGrille(0).Move(240, 360);

  styleCadre(fraTrav);
  fraTrav.setCaption(QStringLiteral("La zovurazer"));
  platform::Label& t0 = lblTrav(0);
  styleCase(t0, 855, 375);
  // This top is the first row of every pass, and this left becomes DépartTrav, the start of every
  // crossing.
  t0.Move(240, 360);
  platform::setFont(t0, QStringLiteral("Times New Roman"), 12, true);
  txtTrav.Move(3840, 3840, 1215, 450);
  // Two characters at most, so the answers of a crossing have to be numbers below 100.
  txtTrav.setMaxLength(2);
  txtTrav.setAlignment(platform::vbCenter);
  platform::setFont(txtTrav, QStringLiteral("Times New Roman"), 14.25, true);
  lineTrav.setBorderColor(platform::vbMagenta);
  lineTrav.setBorderWidth(5);
  lineTrav.setVisible(false);
  imaSuiteTrav.Move(7200, 3840, 375, 375);
  styleFlèche(imaSuiteTrav);
  platform::setFont(imaSuiteTrav, QStringLiteral("Arial"), 9.75, true);
}

void Zozodu::relieJeux() {
  imaSuiteChuteN.Click = [this] { imaSuiteChuteN_Click(); };
  lblClassO.Click = [this](int i) { lblClassO_Click(i); };
  imaSuiteClass.Click = [this] { imaSuiteClass_Click(); };
  ImaSuiteFam.Click = [this] { ImaSuiteFam_Click(); };
  lstFam.Click = [this] { lstFam_Click(); };
  lstFam.MouseUp = [this](int button, int, double, double) {
    if (button == platform::vbRightButton)
      lstFam.ZOrder(0);
  };
  imaSuiteBonCase.Click = [this] { imaSuiteBonCase_Click(); };
  lblCGrille.Click = [this](int i) { lblCGrille_Click(i); };
  imaSuiteTrav.Click = [this] { imaSuiteTrav_Click(); };
  // The rows of a crossing can overlap when a pass is long; a click brings the chosen operation to
  // the front.
  lblTrav.Click = [this](int i) { lblTrav(i).ZOrder(0); };
  txtTrav.KeyPress = [this](int& k) { txtTrav_KeyPress(k); };
  // An arrow takes a border under the pointer; its frame takes it off.
  const std::initializer_list<std::pair<platform::Label*, platform::Frame*>> flèches{
      {&imaSuiteChuteN, &fraChuteN}, {&imaSuiteClass, &fraClass}, {&ImaSuiteFam, &fraFam},
      {&imaSuiteBonCase, &fraBonCase}, {&imaSuiteTrav, &fraTrav}};
  // Each handler keeps its own copy of the arrow's pointer, since the loop variables are gone by
  // the time the mouse moves.
  for (auto [flèche, cadre] : flèches) {
    flèche->MouseMove = [flèche](int, int, double, double) { flèche->setBorderStyle(1); };
    cadre->MouseMove = [flèche](int, int, double, double) { flèche->setBorderStyle(0); };
  }
}

// Loads the elements after 0 in each control array. It has to run before a game is prepared,
// because the preparing methods address elements by index without loading them.
void Zozodu::créeJeux() {
  for (int i = 1; i < kNbCibles; ++i)
    lblCible.Load(i);
  for (int i = 1; i < kNbClass; ++i) {
    lblClassO.Load(i);
    lblClassD.Load(i);
  }
  for (int i = 1; i < kNbEnTêtes; ++i) {
    lblCLar.Load(i);
    lblCHau.Load(i);
  }
  for (int i = 1; i < kNbCases; ++i)
    lblCGrille.Load(i);
  for (int i = 1; i < kNbTrav; ++i)
    lblTrav.Load(i);
  // Read once here, before any crossing, because traverse moves label 0 like the others and its
  // left would no longer be the starting point.
  DépartTrav = lblTrav(0).Left();
  DélaiBase = 0.5f;
  ColChute = 0;
}

// Sized around its arrow as the menu is, centred above the return picture.
void Zozodu::placeCadreJeu(platform::Frame& cadre, const platform::Control& flèche) {
  // The margin right of and below the arrow equals the arrow's own size. For the falling numbers
  // the width is 7320 + 2 * 735 = 8790 and the height 3720 + 2 * 495 = 4710.
  cadre.setWidth(flèche.Left() + 2 * flèche.Width());
  cadre.setHeight(flèche.Top() + 2 * flèche.Height());
  cadre.setLeft((Width() - cadre.Width()) / 2);
  cadre.setTop((imaretour.Top() - cadre.Height()) / 2);
}

// The pupil left the form during a pause.
bool Zozodu::jeuEnCours() const { return isLoaded(); }

// ---- the court-games menu -----------------------------------------------------------

void Zozodu::ouvreJeuCour(int jeu) {
  switch (jeu) {
  case 0:
  case 1:
    fraQuelJeu.setVisible(false);
    placeAutourDeLaFlèche(fraFam, ImaSuiteFam);
    fraFam.setCaption(jeuFamille(jeu)->légende);
    lstFam.setVisible(false);
    ImaSuiteFam.setVisible(true);
    fraFam.setVisible(true);
    // ImaSuiteFam_Click raises NoPhase before testing it, so 0 here makes the first click fill the
    // list and show the first number.
    NoPhase = NbErreurs = Rang = 0;
    return;
  case 2:
  case 11:
    PrépareJeu(jeu == 2 ? QStringLiteral("Jeu3") : QStringLiteral("Jeu11"));
    fraQuelJeu.setVisible(false);
    return;
  case 3:
  case 5:
  case 10:
  case 15:
    fraQuelJeu.setVisible(false);
    placeAutourDeLaFlèche(fraBonCase, imaSuiteBonCase);
    fraBonCase.setHeight(imaSuiteBonCase.Height() + ImaSuiteFam.Top() + 200);
    // The height has just been changed, so the top is worked out again to keep the frame centred
    // above the return picture.
    fraBonCase.setTop((imaretour.Top() - fraBonCase.Height()) / 2);
    imaSuiteBonCase.setVisible(true);
    imaOuiGrille.setVisible(false);
    fraBonCase.setVisible(true);
    return;
  case 9:
  case 14:
    fraQuelJeu.setVisible(false);
    placeAutourDeLaFlèche(fraTrav, imaSuiteTrav);
    fraTrav.setCaption(QStringLiteral("La zovurazer"));
    fraTrav.setVisible(true);
    return;
  default: {
    // The remaining numbers are looked up among the court's orderings. An unknown one returns
    // before anything is hidden, so the menu stays as it was.
    const JeuClass* c = classementCour(jeu);
    if (!c)
      return;
    Rang = NbErreurs = 0;
    fraQuelJeu.setVisible(false);
    EtapeJeu = c->EtapeJeu;
    NbOpsJeu = int16_t(c->OpsJeu.size());
    OpsJeu = c->OpsJeu;
    RépsJeu = c->RépsJeu;
    CodeRéponses = c->CodeRéponses;
    disposeClassement();
    return;
  }
  }
}

// ---- the falling numbers and the stages' orderings: their preparation -----------------

void Zozodu::PrépareJeu(const QString& code) {
  picCartes1(0).setVisible(false);
  fra1.setVisible(false);
  placeCadreJeu(fraChuteN, imaSuiteChuteN);
  if (const JeuChute* j = jeuChute(code)) {
    fraChuteN.setVisible(true);
    EtapeJeu = j->EtapeJeu;
    NbColonnes = int16_t(j->OpsCibles.size());
    OpsCibles = j->OpsCibles;
    NbChutes = int16_t(j->NombresChute.size());
    NombresChute = j->NombresChute;
    CodeRéponses = j->CodeRéponses;
    Rang = NbErreurs = NoPhase = 0;
    const platform::Label& c0 = lblCible(0);
    for (int i = 0; i < NbColonnes; ++i) {
      platform::Label& c = lblCible(i);
      // The targets stand side by side with no gap: column 2 is at 360 + 2 * 615 = 1590. ColChute
      // relies on this spacing to name the column under the falling number.
      c.setLeft(c0.Left() + i * c0.Width());
      c.setCaption(QStringLiteral(" ") + OpsCibles[i] + QStringLiteral(" "));
      c.setVisible(true);
    }
    lblInfoChuteN.setCaption(LF + QString::fromUtf8("Touches à utiliser pour bien viser :") + LF + LF +
                             QStringLiteral("Flèche gauche") + LF + LF + QStringLiteral("Flèche droite") + LF + LF +
                             QStringLiteral("Barre d'espacement"));
    lblCompteurChuteN.setCaption(QString());
    lblLet.setVisible(false);
    imaSuiteChuteN.setVisible(true);
    return;
  }
  if (const JeuClass* c = classementEtape(code)) {
    // A stage's ordering starts without the errors of the exercise before.
    Rang = NbErreurs = 0;
    EtapeJeu = c->EtapeJeu;
    ClicsBloqués = 0;
    NbOpsJeu = int16_t(c->OpsJeu.size());
    OpsJeu = c->OpsJeu;
    RépsJeu = c->RépsJeu;
    CodeRéponses = c->CodeRéponses;
    disposeClassement();
  }
}

// ---- the falling numbers: the play --------------------------------------------------

void Zozodu::Form_KeyDown(int& KeyCode, int) {
  // The court's falling series has the highest EtapeJeu accepted here. Outside these games the key
  // is left untouched for the rest of the form.
  if (EtapeJeu < 3 || EtapeJeu > kJeuChuteCour || !(fraChuteN.Visible() || fraClass.Visible()))
    return;
  switch (KeyCode) {
  case platform::vbKeySpace:
    // LâcheNombre reads DélaiChute again at each step, so the number already falling speeds up at
    // once, to a tenth of the base delay. The next number goes back to DélaiBase.
    DélaiChute = 0.05f;
    break;
  case platform::vbKeyLeft:
    // The column and the label's left change together, and both stay put at the edges. JugeChute
    // looks only at ColChute, so moving one without the other would judge a column the pupil does
    // not see.
    if (ColChute > 0) {
      --ColChute;
      lblLet.setLeft(lblLet.Left() - lblLet.Width());
    }
    break;
  case platform::vbKeyRight:
    if (ColChute < NbColonnes - 1) {
      ++ColChute;
      lblLet.setLeft(lblLet.Left() + lblLet.Width());
    }
    break;
  default:
    break;
  }
  // The key is swallowed even when it does nothing here, so a control holding the focus does not
  // react to it while a game's frame is shown.
  KeyCode = 0;
}

void Zozodu::imaSuiteChuteN_Click() {
  // The waits of a series let events through, so a click can arrive while one is running; it must
  // not advance NoPhase or start a second series inside the first.
  if (jeuEnCours_)
    return;
  // NoPhase counts the clicks on the arrow: the first explains and plays the series, the next,
  // once the arrow is back, goes to finChute.
  const int16_t phase = NoPhase++;
  if (phase == 0) {
    platform::MsgBox(QString::fromUtf8("Des nombres vont apparaître 1 par 1.") + LF + LF +
                         QString::fromUtf8("Tu les guideras avec les flèches gauche/droite de façon à les faire "
                                           "tomber") +
                         LF + QString::fromUtf8("sur l'opération qui leur correspond."),
                     platform::vbInformation, QStringLiteral("CHUTE DES NOMBRES"));
    imaSuiteChuteN.setVisible(false);
    lblCompteurChuteN.setCaption(QStringLiteral("0 / 0"));
    NbEssais = 0;
    commenceChute();
    return;
  }
  if (phase == 1)
    finChute();
}

// The series from its first number, started from the first column.
void Zozodu::commenceChute() {
  // Two like names to keep apart: the field jeuEnCours_ says that a series is running and blocks
  // clicks, while the method jeuEnCours() says that the form is still loaded.
  jeuEnCours_ = true;
  // Rang moves on only after a good answer, so a number that missed its column is dropped again
  // until it lands right.
  while (jeuEnCours() && Rang < NbChutes)
    LâcheNombre();
  jeuEnCours_ = false;
}

void Zozodu::LâcheNombre() {
  lblLet.setCaption(NombresChute[Rang]);
  lblLet.setVisible(true);
  DélaiChute = DélaiBase;
  // Steps needed to pass the targets' top: int(3840 / 255) + 1 = 16, which takes the label from
  // 360 down to 360 + 16 * 255 = 4440.
  NbPas = int16_t(int(lblCible(0).Top() / lblLet.Height()) + 1);
  // The return picture is disabled while the number falls and given back before the judging. The
  // form can still close by another way, hence the test after each wait.
  imaretour.setEnabled(false);
  for (int pas = 0; pas < NbPas; ++pas) {
    // The keys are handled during this wait, so ColChute may change between two steps and is final
    // only once the last step is done.
    common::attente(DélaiChute);
    if (!jeuEnCours())
      return;
    lblLet.setTop(lblLet.Top() + lblLet.Height());
  }
  imaretour.setEnabled(true);
  JugeChute();
}

void Zozodu::JugeChute() {
  const int attendue = indexClé(CodeRéponses, Rang);
  ++NbEssais;
  // The counter reads good answers over drops. The failed drops count too, so the second figure
  // can pass the length of the series.
  lblCompteurChuteN.setCaption(signé(Rang) + QStringLiteral(" / ") + signé(NbEssais));
  if (ColChute != attendue) {
    // As many steps up as there were down, so the label regains its exact starting height for the
    // same number's next drop. The column is left where the pupil put it.
    for (int pas = 0; pas < NbPas && jeuEnCours(); ++pas) {
      lblLet.setTop(lblLet.Top() - lblLet.Height());
      common::attente(0.1f);
    }
    ++NbErreurs;
    return;
  }
  lblLet.setCaption(QStringLiteral("OUI"));
  // Rang is raised only after the blinking, hence the + 1: with 3 found and the fifth drop good,
  // the counter goes from 3 over 5 to 4 over 5.
  lblCompteurChuteN.setCaption(signé(Rang + 1) + QStringLiteral(" / ") + signé(NbEssais));
  for (int clin = 0; clin < 6 && jeuEnCours(); ++clin) {
    lblLet.setBackColor(platform::QBColor(10));
    lblLet.setForeColor(platform::QBColor(0));
    common::attente(0.1f);
    lblLet.setBackColor(platform::QBColor(0));
    lblLet.setForeColor(platform::QBColor(10));
    common::attente(0.1f);
  }
  lblLet.setBackColor(platform::RGB(0, 192, 192));
  lblLet.setForeColor(platform::QBColor(0));
  // The same top as in dessineJeux. A good drop goes straight back there, without the climb of a
  // wrong one.
  lblLet.setTop(360);
  if (++Rang < NbChutes)
    return;
  lblLet.setVisible(false);
  imaSuiteChuteN.setVisible(true);
  lblInfoChuteN.setCaption(LF + verdictChute());
  // These are just the cases that finChute replays: one or two errors, or any number of errors in
  // the court's game. The replay does not pass through the first click, which would clear
  // NbEssais, so it is cleared here.
  if (NbErreurs > 0 && (NbErreurs <= 2 || EtapeJeu == kJeuChuteCour))
    NbEssais = 0;
}

// Chooses the text by errors first, then by stage: none, one or two, three or more. It must be
// called before finChute, which resets NbErreurs.
QString Zozodu::verdictChute() const {
  if (NbErreurs == 0) {
    switch (EtapeJeu) {
    case 3:
      return QString::fromUtf8("Voilà qui est parfait.") + LF + LF + QStringLiteral("Tu en as fini avec la garde du 5.");
    case 4:
      return QString::fromUtf8("Voilà qui est parfait.") + LF + LF +
             QStringLiteral("Tu en as fini avec les cousins du 9.");
    default:
      return QString::fromUtf8("Voilà qui est parfait.") + LF + LF;
    }
  }
  if (NbErreurs <= 2)
    return QString::fromUtf8("Encore quelques petits réglages, et ce sera un sans faute.");
  switch (EtapeJeu) {
  case 3:
    return QString::fromUtf8("La garde du 5 te fait bien des misères.") + LF + LF +
           QString::fromUtf8("Revenons un peu en arrière.");
  case 4:
    return QString::fromUtf8("Les cousins du 9 te font bien des misères.") + LF + LF +
           QString::fromUtf8("Revenons un peu en arrière.");
  case 6:
    // Where the series is silent, a word in the manner of stages D and E.
    return QString::fromUtf8("Le roi et la reine te font bien des misères.") + LF + LF +
           QString::fromUtf8("Revenons un peu en arrière.");
  default:
    return QStringLiteral("Plus de 2 erreurs, c'est beaucoup.") + LF + LF +
           QStringLiteral("Revoyons cette chute de nombres.");
  }
}

// What follows a series that is over.
void Zozodu::finChute() {
  // Three ways out: no error ends the game or the stage, three errors or more send a stage back to
  // its lesson, and the rest is replayed on the spot.
  if (NbErreurs == 0) {
    fraChuteN.setVisible(false);
    Rang = NbErreurs = 0;
    if (EtapeJeu == kJeuChuteCour) {
      FinJeuCour();
      return;
    }
    montreBarre();
    // The position is the stage's number plus one: 3 gives 4, 4 gives 5, and the remaining falling
    // stage gives 7. The orderings take 6 and 8 in imaSuiteClass_Click.
    const int position = EtapeJeu == 3 ? 4 : EtapeJeu == 4 ? 5 : 7;
    item::place(ChaîneProgrès_, position, u'D');
    SauveRésult();
    MajProgression();
    AffEtapes();
    return;
  }
  if (NbErreurs >= 3 && EtapeJeu != kJeuChuteCour) {
    fraChuteN.setVisible(false);
    retourEtapeAprèsChute();
    return;
  }
  // Replayed at once, until a series without error.
  Rang = 0;
  // The click that led here had already raised NoPhase to 2. Putting it back to 1 lets the click
  // after the replay come to finChute again instead of being ignored.
  NoPhase = 1;
  NbErreurs = 0;
  // The column and the label's left go back to the start together, otherwise the keys would steer
  // from a column other than the one shown.
  ColChute = 0;
  lblLet.setLeft(lblCible(0).Left());
  imaSuiteChuteN.setVisible(false);
  DélaiChute = DélaiBase;
  lblCompteurChuteN.setCaption(QString());
  commenceChute();
  // The replay ran inside the call above, and the pupil may have left during it, so the form is
  // tested before its label is touched.
  if (jeuEnCours() && Rang >= NbChutes && NbErreurs == 0)
    lblCompteurChuteN.setCaption(QString());
}

// A series of a stage with three errors or more: back into the stage, whose
// next step shows its members again.
void Zozodu::retourEtapeAprèsChute() {
  fra1.setVisible(true);
  lstq1.setEnabled(true);
  for (int i = 0; i < 2; ++i)
    picCartes1(i).setVisible(false);
  lblScore1.setCaption(QString());
  lbl1.setCaption(EtapeJeu == 3   ? QStringLiteral("Retour à la garde du 5")
                  : EtapeJeu == 4 ? QStringLiteral("Retour aux cousins du 9")
                                  : QString::fromUtf8("Retour au roi et à la reine"));
  NoPhase = 6;
  NbErreurs = Rang = 0;
  lblCompteurChuteN.setCaption(QString());
  imaSuite1.setVisible(true);
}

// The grid emptied and the family pictures put away.
void Zozodu::rangeJeux() {
  // The bounds are those of the grid last loaded, so this has to run before chargeGrille takes the
  // sizes of another one; a smaller grid would leave cells of the old one on show.
  for (int i = 0; i < NbColonnesGrille * NbLignesGrille; ++i) {
    platform::Label& c = lblCGrille(i);
    c.setCaption(QString());
    c.setEnabled(true);
    c.setVisible(false);
  }
  imaOuiGrille.setVisible(false);
  for (int i = 0; i < 2; ++i)
    picFam(i).setVisible(false);
  lblFam.setVisible(false);
}

// ---- the orderings --------------------------------------------------------------------

void Zozodu::disposeClassement() {
  placeCadreJeu(fraClass, imaSuiteClass);
  platform::Label& o0 = lblClassO(0);
  // Operation 0 stands level with the arrow and the others are stacked upwards from it: with a top
  // of 4200 and a height of 255, operation 3 is at 4200 - 3 * 255 = 3435.
  o0.Move(o0.Width(), imaSuiteClass.Top());
  lblClassFaux.setLeft(o0.Left() + o0.Width());
  lblClassFaux.setVisible(false);
  // The whole array is hidden first, because the ordering before may have used more labels than
  // this one.
  for (int i = 0; i < kNbClass; ++i) {
    lblClassO(i).setVisible(false);
    lblClassD(i).setVisible(false);
  }
  for (int i = 0; i < NbOpsJeu; ++i) {
    platform::Label& o = lblClassO(i);
    o.Move(o0.Left(), o0.Top() - i * o0.Height());
    o.setCaption(OpsJeu[i]);
    o.setEnabled(true);
    o.setVisible(true);
    platform::Label& d = lblClassD(i);
    d.Move(lblClassD(0).Left(), o.Top());
    d.setCaption(QString());
    d.setVisible(true);
  }
  // Kept because operation 0 will slide away like the others, and jugeClassement needs the
  // original corner to stack them again.
  GaucheClass = std::round(o0.Left());
  HautClass = std::round(o0.Top());
  ClicsBloqués = 0;
  fraClass.setCaption(QStringLiteral("Classement des nombres par ordre croissant"));
  lblClass.setCaption(QStringLiteral("Pour commencer, clique à gauche sur le plus petit nombre."));
  imaSuiteClass.setVisible(false);
  fraClass.setVisible(true);
}

void Zozodu::lblClassO_Click(int index) {
  if (ClicsBloqués || jeuEnCours_ || index >= NbOpsJeu)
    return;
  lblClassFaux.setVisible(false);
  lblClass.setCaption(QStringLiteral("Clique sur le plus petit nombre parmi ceux qui restent."));
  // The key lists the operations in increasing order of result: with "CAB" the good clicks are
  // operation 2, then 0, then 1. A wrong click shows that operation's result beside it and leaves
  // Rang alone.
  if (index != indexClé(CodeRéponses, Rang)) {
    ++NbErreurs;
    lblClassFaux.setCaption(QStringLiteral("= ") + RépsJeu[index]);
    lblClassFaux.setTop(lblClassO(index).Top());
    lblClassFaux.setVisible(true);
    return;
  }
  // The result is written in the slot before the slide, so that during the pause the operation and
  // its value stand side by side.
  lblClassD(Rang).setCaption(RépsJeu[index]);
  glisseClassement(index);
  // The slide contains a wait, during which the form may be left; Rang and the labels are then not
  // touched further.
  if (!jeuEnCours())
    return;
  // The operation now covers its slot, which is hidden while Rang still names it.
  lblClassD(Rang).setVisible(false);
  if (++Rang == NbOpsJeu)
    jugeClassement();
}

// The operation slides to its slot: right, to the slot's height, a pause,
// and onto the slot. No other operation takes a click meanwhile.
void Zozodu::glisseClassement(int op) {
  ClicsBloqués = 1;
  for (int i = 0; i < NbOpsJeu; ++i)
    lblClassO(i).setEnabled(false);
  platform::Label& o = lblClassO(op);
  const platform::Label& d = lblClassD(Rang);
  // One width short of the slot, so the two labels touch without overlapping: 3360 - 735 = 2625.
  const double arrêt = d.Left() - d.Width();
  while (o.Left() < arrêt)
    o.setLeft(o.Left() + kPasGlisse);
  const double sens = d.Top() < o.Top() ? -1 : 1;
  // Stops when less than a step remains, and the exact top is set afterwards. For a gap of 255
  // that is 25 steps of 10, then the last 5. The final slide to the right ends in the same way.
  while (std::abs(o.Top() - d.Top()) >= kPasGlisse)
    o.setTop(o.Top() + sens * kPasGlisse);
  o.setTop(d.Top());
  common::attente(1);
  while (o.Left() + kPasGlisse <= d.Left())
    o.setLeft(o.Left() + kPasGlisse);
  o.setLeft(d.Left());
  for (int i = 0; i < NbOpsJeu; ++i)
    lblClassO(i).setEnabled(true);
  ClicsBloqués = 0;
}

void Zozodu::jugeClassement() {
  // Only the court gives up after three errors, and NbErreurs still holds their count when
  // FinJeuCour is called. A stage's ordering is begun again until it is done without an error.
  if (NbErreurs >= 3 && EtapeJeu == kJeuClassCour) {
    fraClass.setVisible(false);
    FinJeuCour();
    return;
  }
  if (NbErreurs == 0)
    platform::MsgBox(QStringLiteral("Parfait."));
  else if (NbErreurs <= 2)
    platform::MsgBox(QStringLiteral("1 ou 2 erreurs. Ce n'est pas grave.") + LF + LF +
                     QString::fromUtf8("Maintenant, tu vas faire un sans faute, j'en suis sûr."));
  else
    platform::MsgBox(QString::fromUtf8("Tu n'es pas encore à l'aise dans ce classement.") + LF + LF +
                     QString::fromUtf8("Reprends-le, et réussis-le."));
  if (NbErreurs > 0) {
    Rang = NbErreurs = 0;
    for (int i = 0; i < NbOpsJeu; ++i) {
      // The operations have all slid to the right, so they are stacked again from the saved
      // corner. Their captions are unchanged, while the slots lose the results written in them.
      lblClassO(i).Move(GaucheClass, HautClass - i * lblClassO(0).Height());
      lblClassD(i).setCaption(QString());
      lblClassD(i).setVisible(true);
    }
    lblClass.setCaption(QStringLiteral("Pour commencer, clique à gauche sur le plus petit nombre."));
    return;
  }
  lblClass.setCaption(QStringLiteral("Parfait"));
  // The arrow appears only after an ordering without error, so imaSuiteClass_Click can mark the
  // stage as done without testing NbErreurs.
  imaSuiteClass.setVisible(true);
  for (int i = 0; i < NbOpsJeu; ++i)
    lblClassO(i).setVisible(false);
}

void Zozodu::imaSuiteClass_Click() {
  if (EtapeJeu == kJeuClassCour) {
    fraClass.setVisible(false);
    FinJeuCour();
    return;
  }
  // The stage's number plus one: 5 gives 6, and the other ordering gives 8.
  item::place(ChaîneProgrès_, EtapeJeu == 5 ? 6 : 8, u'D');
  SauveRésult();
  MajProgression();
  AffEtapes();
  fraClass.setVisible(false);
  montreBarre();
}

// ---- which family -----------------------------------------------------------------------

void Zozodu::ImaSuiteFam_Click() {
  if (jeuEnCours_)
    return;
  const JeuFamille* jeu = jeuFamille(NoJeu);
  if (!jeu)
    return;
  // From here on NoPhase is the number of the card shown, counted from 1, while Rang counts the
  // families found. While a card waits for its answer, Rang is NoPhase - 1.
  ++NoPhase;
  lblFam.setVisible(false);
  lstFam.setEnabled(true);
  if (NoPhase == 1) {
    lstFam.Clear();
    for (const QString& l : jeu->lignes)
      lstFam.AddItem(l);
    lstFam.setVisible(true);
    // Set before the first card is drawn: 1 for this game, 2 for the grid in chargeGrille.
    CibleImage = 1;
    NbNombresFam = int16_t(jeu->nombres.size());
    NombresFam = jeu->nombres;
    CodeRéponses = jeu->CodeRéponses;
    if (NoJeu == 0)
      ajusteLaPolice(lstFam);
  }
  if (NoPhase >= 1 && NoPhase <= NbNombresFam) {
    afficheNombreFam();
    ImaSuiteFam.setVisible(false);
  }
}

// The card of the number of this step: its number shown, its figure kept
// as the help.
void Zozodu::afficheNombreFam() {
  const int16_t nombre = NombresFam[NoPhase - 1];
  picFam(0).setVisible(false);
  AffCarteNombre(nombre, 1, 0, 1);
  AffCarteNombre(nombre, 0, 1, 0);
  // Taken straight after the call that draws the figure, before another card is drawn. glisseFam
  // paints from it once the answer is right.
  aideFam_ = imaBidon;
  // The figure, shown beside the card after a wrong family, leaves the
  // list in view.
  lstFam.setLeft(std::max(lstFam.Left(), picFam(1).Left() + picFam(1).Width() + 120));
  tientCeQuIlMontre(fraFam, {&ImaSuiteFam});
}

void Zozodu::lstFam_Click() {
  const int ligne = lstFam.ListIndex();
  // A list can report a click with no line chosen, as when its index is put back to -1; the
  // negative index is turned away here before it can count as an error.
  if (jeuEnCours_ || NoPhase < 1 || NoPhase > NbNombresFam || ligne < 0 || !lstFam.Enabled())
    return;
  ImaSuiteFam.setVisible(false);
  if (ligne != indexClé(CodeRéponses, Rang)) {
    ++NbErreurs;
    // The figure stays beside the card as a help, and the pupil chooses again for the same number.
    picFam(1).setVisible(true);
    tientCeQuIlMontre(fraFam, {&ImaSuiteFam});
    return;
  }
  picFam(1).setVisible(false);
  glisseFam();
  if (!jeuEnCours())
    return;
  lblFam.setCaption(lstFam.List(ligne));
  // Placed after glisseFam because that shortens the card; the family's name goes right under the
  // new bottom edge.
  lblFam.Move(picFam(0).Left(), picFam(0).Top() + picFam(0).Height(), picFam(0).Width());
  lblFam.setVisible(true);
  tientCeQuIlMontre(fraFam, {&ImaSuiteFam});
  ImaSuiteFam.setVisible(true);
  // Locked until ImaSuiteFam_Click enables it again, so a second choice cannot be judged against
  // the next letter of the key while the old card is still shown.
  lstFam.setEnabled(false);
  lstFam.setListIndex(-1);
  if (++Rang == NbNombresFam)
    FinJeuCour();
}

// The figure slides up over the number, then the card shrinks.
void Zozodu::glisseFam() {
  jeuEnCours_ = true;
  platform::PictureBox& carte = picFam(0);
  // The figure rises by n * 100 and the card then loses 2 * n * 100 in height. A card 3800 high
  // takes n = 10: the figure moves up 1000 and the card ends at 1800.
  const int n = carte.Height() <= 4000 ? 10 : 15;
  const double largeur = carte.Width(), hauteur = carte.Height();
  for (int i = 1; i <= n && jeuEnCours(); ++i) {
    // Copies the part of the figure below 100 * i to the top of the card; as i grows, the figure
    // seems to climb. The size is read before the loop, so the scale does not change.
    carte.PaintPicture(aideFam_, 0, 0, largeur, hauteur - 100 * i, 0, 100 * i, largeur, hauteur - 100 * i);
    common::attente(0.01f);
  }
  for (int i = 0; i < 2 * n && jeuEnCours(); ++i) {
    // Held at 0 because a card lower than the total shrink would otherwise be given a negative
    // height.
    carte.setHeight(std::max(0.0, carte.Height() - 100));
    common::attente(0.01f);
  }
  jeuEnCours_ = false;
}

// ---- the right cell -------------------------------------------------------------------------

void Zozodu::imaSuiteBonCase_Click() {
  ++NoPhase;
  imaSuiteBonCase.setVisible(false);
  imaOuiGrille.setVisible(false);
  // On the first click the sizes of the grid are not loaded yet, and chargeGrille enables the
  // cells itself.
  if (NoPhase > 1) {
    picGrille(0).setVisible(true);
    for (int i = 0; i < NbColonnesGrille * NbLignesGrille; ++i)
      lblCGrille(i).setEnabled(true);
  }
  if (NoPhase == 1)
    chargeGrille();
  else if (NoPhase <= int(NombresGrille.size()))
    montreProduitGrille();
}

void Zozodu::chargeGrille() {
  const JeuGrille* g = jeuGrille(NoJeu);
  if (!g)
    return;
  NbColonnesGrille = int16_t(g->FacteursCol.size());
  NbLignesGrille = int16_t(g->FacteursLig.size());
  // NombresGrille and CasesJustes go in parallel: entry k of the second is the cell where product
  // k belongs.
  NombresGrille = g->NombresGrille;
  CasesJustes = g->CasesJustes;
  CibleImage = 2;
  // NombresGrille has to be filled before this call, and NoPhase is 1, so it shows the first
  // product.
  montreProduitGrille();
  Rang = NbErreurs = 0;
  const platform::Label& l0 = lblCLar(0);
  for (int i = 0; i < NbColonnesGrille * NbLignesGrille; ++i) {
    platform::Label& c = lblCGrille(i);
    c.setEnabled(true);
    c.setCaption(QString());
    c.setBackColor(platform::RGB(255, 128, 128));
  }
  for (int i = 0; i < NbColonnesGrille; ++i) {
    platform::Label& c = lblCLar(i);
    c.setLeft(l0.Left() + i * l0.Width());
    c.setCaption(signé(g->FacteursCol[i]));
    c.setVisible(true);
  }
  // Row headings start one cell left of and one cell below the first column heading: from 4200,
  // 600 that is 3945, 855. The grid then begins at 4200, 855.
  lblCHau(0).Move(l0.Left() - lblCHau(0).Width(), l0.Top() + l0.Height());
  for (int j = 0; j < NbLignesGrille; ++j) {
    platform::Label& r = lblCHau(j);
    r.Move(lblCHau(0).Left(), lblCHau(0).Top() + j * lblCHau(0).Height());
    r.setCaption(signé(g->FacteursLig[j]));
    r.setVisible(true);
  }
  platform::Label& c0 = lblCGrille(0);
  c0.Move(l0.Left(), lblCHau(0).Top());
  for (int r = 0; r < NbLignesGrille; ++r)
    for (int c = 0; c < NbColonnesGrille; ++c) {
      // Cells are numbered row by row, and CasesJustes and CasesNoires use the same numbers. With
      // 5 columns, row 2 and column 3 make cell 2 * 5 + 3 = 13.
      platform::Label& cell = lblCGrille(r * NbColonnesGrille + c);
      cell.Move(c0.Left() + c * c0.Width(), c0.Top() + r * c0.Height());
      cell.setVisible(true);
    }
  // Done last, since the loop above paints the cells pink. The black colour itself is the mark
  // that lblCGrille_Click tests to ignore a cell.
  for (int16_t noire : g->CasesNoires)
    lblCGrille(noire).setBackColor(platform::QBColor(0));
}

// The card of the product of this step: its number in the first picture,
// its figure beside it, hidden, as the help.
void Zozodu::montreProduitGrille() {
  const int16_t produit = NombresGrille[NoPhase - 1];
  AffCarteNombre(produit, 1, 0, 0);
  picGrille(0).setVisible(true);
  AffCarteNombre(produit, 0, 1, 0);
  picGrille(1).setVisible(false);
  picGrille(1).setLeft(picGrille(0).Left() + picGrille(0).Width());
  picGrille(1).setTop(picGrille(0).Top());
}

void Zozodu::lblCGrille_Click(int index) {
  platform::Label& cell = lblCGrille(index);
  if (jeuEnCours_ || cell.BackColor() == platform::QBColor(0) || Rang >= int(CasesJustes.size()))
    return;
  if (index != CasesJustes[Rang]) {
    // The help blinks once and then stays on. Clicks that arrive during the two waits are ignored,
    // so they do not add errors.
    jeuEnCours_ = true;
    picGrille(1).setVisible(true);
    common::attente(0.2f);
    picGrille(1).setVisible(false);
    common::attente(0.2f);
    picGrille(1).setVisible(true);
    jeuEnCours_ = false;
    ++NbErreurs;
    return;
  }
  cell.setCaption(QString::number(NombresGrille[Rang]));
  cell.setBackColor(platform::QBColor(3));
  imaSuiteBonCase.setVisible(true);
  picGrille(0).setVisible(false);
  picGrille(1).setVisible(false);
  imaOuiGrille.setVisible(true);
  // No cell takes a click until the arrow brings the next product, because Rang is about to name a
  // cell the pupil has not been asked for.
  for (int i = 0; i < NbColonnesGrille * NbLignesGrille; ++i)
    lblCGrille(i).setEnabled(false);
  if (++Rang == int(NombresGrille.size()))
    FinJeuCour();
}

// ---- the crossing ------------------------------------------------------------------------------

void Zozodu::imaSuiteTrav_Click() {
  if (jeuEnCours_)
    return;
  // Fetched at each click, but copied into the fields only on the first. A game without a series
  // leaves the arrow without effect.
  const SérieTrav série = sérieTraversée(NoJeu);
  if (série.OpsJeu.isEmpty())
    return;
  if (NoPhase == 0) {
    ++NoPhase;
    NbOpsJeu = int16_t(série.OpsJeu.size());
    OpsJeu = série.OpsJeu;
    RépsJeu = série.RépsJeu;
    disposeTraversée();
    fraTrav.setCaption(QString::fromUtf8(
        "Ecris la réponse avant que l'opération ait traversé l'écran. Valide avec ENTREE."));
    // The line stands one label's width before the arrow, at 7200 - 855 = 6345, where an
    // operation's right edge has just reached the arrow.
    const double x = imaSuiteTrav.Left() - lblTrav(0).Width();
    lineTrav.setX1(x);
    lineTrav.setX2(x);
    lineTrav.setY1(200);
    lineTrav.setY2(imaSuiteTrav.Top() - lblTrav(0).Width());
    lineTrav.setVisible(true);
    // These two lists collect the missed operations and their answers for the next pass, so they
    // start empty.
    RéponsesA.clear();
    RéponsesB.clear();
    return;
  }
  if (NoPhase == 1) {
    ++NoPhase;
    imaSuiteTrav.setVisible(false);
    Rang = NbErreurs = Trouvé = 0;
    txtTrav.setText(QString());
    txtTrav.SetFocus();
    ZovurazerSuivante();
  }
}

// The operations of the pass one under the other at the left, from the top.
void Zozodu::disposeTraversée() {
  // One mark per operation of this pass. The size must match NbOpsJeu, since traverse draws its
  // index below that number.
  OpFaite.assign(std::size_t(NbOpsJeu), 0);
  const platform::Label& t0 = lblTrav(0);
  const double haut = t0.Top();
  for (int i = 0; i < kNbTrav; ++i)
    lblTrav(i).setVisible(false);
  for (int i = 0; i < NbOpsJeu; ++i) {
    platform::Label& t = lblTrav(i);
    // The rows share the height between the first row and the answer box. With 5 operations the
    // step is (3840 - 360 - 375) / 5 = 621, so the tops are 360, 981, 1602 and so on. Row 0 keeps
    // its top, so the next pass starts from the same height.
    t.Move(DépartTrav, haut + (txtTrav.Top() - haut - t0.Height()) * i / NbOpsJeu);
    t.setCaption(OpsJeu[i]);
    t.setBackColor(platform::QBColor(i % 2 == 0 ? 14 : 11));
    t.setVisible(true);
  }
}

// Pass after pass, one operation at a time, until a pass without a miss.
void Zozodu::ZovurazerSuivante() {
  jeuEnCours_ = true;
  while (traverse()) {
  }
  jeuEnCours_ = false;
}

// One operation crosses; false when the game is over or the form left.
bool Zozodu::traverse() {
  // Draws again until it meets an operation that has not crossed in this pass. One is always left:
  // each call marks one and raises Rang, and a new pass begins when Rang reaches NbOpsJeu.
  do
    NoOp = int16_t(int(platform::Random::Rnd() * NbOpsJeu));
  while (OpFaite[NoOp] != 0);
  OpFaite[NoOp] = 1;
  // Each crossing of a pass is faster than the one before: a step of 50 for the first, 50 + 9 * 4
  // = 86 for the tenth. A new pass starts slowly again because Rang returns to 0.
  PasTrav = Rang * 4 + 50;
  platform::Label& op = lblTrav(NoOp);
  const double fin = imaSuiteTrav.Left();
  for (double x = DépartTrav; x <= fin; x += PasTrav) {
    op.setLeft(x);
    // Trouvé is set by txtTrav_KeyPress during the wait below. An answer given in the very last
    // wait finds the loop over, but it is still counted as found by the test after it.
    if (Trouvé == 1) {
      op.setVisible(false);
      break;
    }
    common::attente(0.02f);
    if (!jeuEnCours())
      return false;
  }
  if (Trouvé == 0) {
    // NbErreurs and the two lists grow together, which is why NbErreurs can serve as the size of
    // the next pass.
    ++NbErreurs;
    RéponsesA << op.Caption();
    RéponsesB << RépsJeu[NoOp];
  }
  // Both the text and the flag are cleared between crossings, or the answer to one operation would
  // carry over to the next.
  txtTrav.setText(QString());
  Trouvé = 0;
  if (++Rang < NbOpsJeu)
    return true;
  for (int i = 0; i < NbOpsJeu; ++i)
    lblTrav(i).setVisible(false);
  if (NbErreurs == 0) {
    FinJeuCour();
    return false;
  }
  platform::MsgBox(QString::fromUtf8("Les opérations qui ont traversé l'écran vont le traverser à nouveau."),
                   platform::vbInformation);
  if (!jeuEnCours())
    return false;
  // The next pass holds only what was missed: 10 operations with 3 misses give a pass of 3. The
  // lists are copied before they are cleared, and disposeTraversée comes after because it lays out
  // the new series.
  NbOpsJeu = NbErreurs;
  OpsJeu = RéponsesA;
  RépsJeu = RéponsesB;
  RéponsesA.clear();
  RéponsesB.clear();
  disposeTraversée();
  Rang = NbErreurs = 0;
  // The message box took the focus; without this the pupil's digits would not reach the answer
  // box.
  txtTrav.SetFocus();
  return true;
}

void Zozodu::txtTrav_KeyPress(int& KeyAscii) {
  if (KeyAscii == platform::vbKeyReturn) {
    // The comparison is on text, so "07" does not match "7". A wrong answer costs nothing by
    // itself: the text stays and can be corrected until the operation has finished crossing.
    if (NoOp < RépsJeu.size() && txtTrav.Text() == RépsJeu[NoOp])
      Trouvé = 1;
    KeyAscii = 0;
    return;
  }
  // Setting the key to 0 cancels it; only digits and the backspace reach the box.
  if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != platform::vbKeyBack)
    KeyAscii = 0;
}

} // namespace tables
