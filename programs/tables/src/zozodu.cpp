/*
 * Runs the pupil's course on one form: a bar of lettered stages opens frames, and arrows lead
 * through them. NoEtape holds the stage, NoPhase the step inside it and Rang the right answers
 * given so far in a division exercise, so they have to be reset when an exercise starts or ends.
 * The progress is a string, ChaîneProgrès_, with one letter per position; the stages change it,
 * save it through SauveRésult and repaint the bar with AffEtapes. The division frame serves both
 * stage J and three court games, and NoEtape tells which.
 */
#include "zozodu.h"

#include "style.h"

#include "cartes.h"
#include "divisions.h"
#include "etapes.h"

#include "items/zozodu.h"

#include "common/resultsfile.h"
#include "common/routines.h"

#include "platform/files.h"
#include "common/sauvegarde.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"
#include "platform/clock.h"
#include "platform/surface.h"

namespace tables {
namespace {

namespace item = items::zozodu;

const QString LF = QStringLiteral("\n");
const QColor kOrange = platform::RGB(255, 128, 0);

// The 25 products the course teaches, numbers 0 to 81 tested.
constexpr char kMasque[] =
    "0000000000001001101011001101101010011000101001001100001010000001100000001000000001";

constexpr int kNbCellules = 100;
constexpr int kNbJeux = 17;   // the sixteen court games and a spare label
constexpr int kNbOpsJeu = 10;

// The position is the game number used throughout: 3, 5, 10 and 15, La bonne case, are the numbers
// jeuGrille knows, and 7, 8 and 13, Divisons, those of jeuDeDivision. Reordering the names would
// offer one game and open another.
const std::array<const char*, kNbJeux - 1> kJeux{
    "Quelle famille?",       "Combien d'opérations?",       "Chute des nombres - 1", "La bonne case - 1",
    "Classement de 20 à 30", "La bonne case - 2",           "Classement - les voisins", "Divisons calmement",
    "Divisons dans l'urgence - 1", "La zovurazer - 1",       "La bonne case - 3",     "Chute des nombres - 2",
    "Classement de 32 à 64", "Divisons dans l'urgence - 2", "La zovurazer - 2",      "La bonne case - 4"};

// The ten divisions of court games 7, 8 and 13: the question and its answer.
struct DivisionJeu {
  const char* question;
  const char* réponse;
  int16_t produit;   // the dividend, whose card is shown when it is found
};
using SérieDiv = std::array<DivisionJeu, kNbOpsJeu>;
// Each answer is a single digit from 3 to 9, the range txtRépDiv_KeyDown asks for; an answer
// outside it could not be given. Each product must be the dividend written in its question, 18 for
// 18 = 6 x 3.
constexpr SérieDiv kJeu7{{{"18 = 6 x ", "3", 18}, {"40 = 5 x ", "8", 40}, {"12 = 4 x ", "3", 12}, {"72 = 8 x ", "9", 72},
                          {"54 = 9 x ", "6", 54}, {"16 = 4 x ", "4", 16}, {"42 = 7 x ", "6", 42}, {"56 = 8 x ", "7", 56},
                          {"45 = 5 x ", "9", 45}, {"30 = 6 x ", "5", 30}}};
constexpr SérieDiv kJeu8{{{"35 = 5 x ", "7", 35}, {"21 = 3 x ", "7", 21}, {"48 = 8 x ", "6", 48}, {"81 = 9 x ", "9", 81},
                          {"15 = 5 x ", "3", 15}, {"24 = 4 x ", "6", 24}, {"32 = 8 x ", "4", 32}, {"36 = 4 x ", "9", 36},
                          {"20 = 5 x ", "4", 20}, {"72 = 9 x ", "8", 72}}};
constexpr SérieDiv kJeu13{{{"72 = 8 x ", "9", 72}, {"18 = 6 x ", "3", 18}, {"40 = 5 x ", "8", 40}, {"21 = 7 x ", "3", 21},
                           {"63 = 9 x ", "7", 63}, {"32 = 4 x ", "8", 32}, {"45 = 5 x ", "9", 45}, {"56 = 8 x ", "7", 56},
                           {"64 = 8 x ", "8", 64}, {"25 = 5 x ", "5", 25}}};
// The regions of the court picture that stage C uncovers, in twips, with
// their sentences; the last one is drawn at (0, 720) of the picture box.
struct RégionCour {
  double x, y, largeur, hauteur;
  const char* texte;
};
// In order of uncovering. The first two regions lie inside later ones: the king's, 1350 wide from
// x 4470, is within the queen's, 2700 wide, itself within the cousins', which runs from 2760 to
// 9525. The last begins at x 10770, beyond the 10590 of the picture box, which is why it needs a
// place of its own.
constexpr std::array<RégionCour, 6> kCour{{
    {4470, 0, 1350, 2100,
     "Le roi, c'est Vingt Quatre. Il a fière allure avec ses 4 couleurs. C'est d'ailleurs pour cela qu'il est le roi!"},
    {4470, 0, 2700, 2520,
     "Sa compagne, la reine Trente Six est un peu enveloppée, car elle est carrée. Mais elle possède 3 couleurs."},
    {2760, 0, 6765, 3930, "Le couple royal est entouré par les cousins de la reine.\nComme elle, ils sont tous Neuf."},
    {0, 3675, 10590, 1875, "Tout ce petit monde est protégé par la garde du Cinq."},
    {0, 5325, 10590, 1890, "Loin du roi, on trouve les courtisans sans lien avec le couple royal."},
    {10770, 0, 3885, 2940,
     "N'oublions pas les petits cousins de la reine, carrés comme elle. Ils sont à l'écart, car ils n'ont qu'une "
     "seule couleur, les pauvres!"}}};

bool jeuDeDivision(int jeu) { return jeu == 7 || jeu == 8 || jeu == 13; }
// The falling numbers, the orderings and the crossing show no card.
bool montreCartes(int jeu) {
  switch (jeu) {
  case 2: case 4: case 6: case 9: case 11: case 12: case 14:
    return false;
  default:
    return true;
  }
}
// Keys 2 to 10, which covers the answers in kExclus.
constexpr int kNbTouches = 9;

struct OpérationExclue {
  const char* texte;
  int16_t réponse;
};
// The text stops before the second factor: a right answer appends it, and the first row becomes 14
// = 2 x 7.
constexpr std::array<OpérationExclue, 10> kExclus{{{" 14 = 2 x", 7},
                                                   {" 50 = 10 x", 5},
                                                   {" 8 = 2 x", 4},
                                                   {" 18 = 2 x", 9},
                                                   {" 80 = 10 x", 8},
                                                   {" 16 = 2 x", 8},
                                                   {" 6 = 2 x", 3},
                                                   {" 40 = 10 x", 4},
                                                   {" 20 = 2 x", 10},
                                                   {" 20 = 10 x", 2}}};

void styleTexte(platform::Label& texte) {
  texte.setBackColor(platform::vbCyan);
  texte.setForeColor(platform::vbBlue);
  texte.setAlignment(platform::vbCenter);
  texte.setWordWrap(true);
  platform::setFont(texte, QStringLiteral("Arial"), 14.25, true);
}

} // namespace

Zozodu::Zozodu(HôteCours hôte)
    : platform::Form(QStringLiteral("zozodu")), hôte_(std::move(hôte)) {
  dessine();
  relieÉvénements();
}

Zozodu::~Zozodu() = default;

void Zozodu::dessine() {
  setCaption(QStringLiteral("Duzaze de division"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(0, 0, 128));

  fraPréface.setCaption(QStringLiteral("Sommaire"));
  fraPréface.setBackColor(platform::vbCyan);
  platform::setFont(fraPréface, QStringLiteral("Arial"), 9.75, true);
  lblPréfaceTitre.Move(240, 360, 5400, 450);
  lblPréfaceTitre.setCaption(QStringLiteral("Duzaze de division / multiplication"));
  lblPréfaceTitre.setForeColor(platform::vbYellow);
  lblPréfaceTitre.setBackColor(platform::RGB(128, 0, 0));
  lblPréfaceTitre.setAlignment(platform::vbCenter);
  platform::setFont(lblPréfaceTitre, QStringLiteral("Arial"), 14.25, true);
  lblPréfaceTitre.setFontItalic(true);
  lblPréfaceProgramme.Move(240, 960, 5400, 3720);
  lblPréfaceProgramme.setBackColor(platform::vbCyan);
  platform::setFont(lblPréfaceProgramme, QStringLiteral("Arial"), 11.25, true);

  fraDuBas.Move(1200, 5160, 7095, 1095);
  fraDuBas.setCaption(QString::fromUtf8("Etapes pour l'étude des tables de division/multiplication"));
  // Grey, so that the light cyan of an open stage shows.
  fraDuBas.setBackColor(platform::RGB(192, 192, 192));
  platform::setFont(fraDuBas, QStringLiteral("Arial"), 8.25, true);
  platform::Label& a = lblEtapes(0);
  // A little taller than wide: the border shown under the mouse leaves the
  // letter whole.
  a.Move(120, 240, 375, 420);
  a.setCaption(QStringLiteral("A"));
  a.setAlignment(platform::vbCenter);
  a.setForeColor(platform::vbBlue);
  a.setBackColor(platform::RGB(128, 0, 0));
  platform::setFont(a, QStringLiteral("Arial"), 14.25, true);
  a.setEnabled(false);
  lblInfo.Move(120, 690, 2000, 255);
  lblInfo.setForeColor(platform::vbWhite);
  lblInfo.setBackColor(platform::vbBlue);
  lblInfo.setAutoSize(true);
  platform::setFont(lblInfo, QStringLiteral("Arial"), 9.75, true);
  lblInfo.setVisible(false);

  styleCadre(fraPrésentation);
  platform::Label& n0 = lblN(0);
  n0.Move(360, 480, 255, 255);
  n0.setBorderStyle(1);
  n0.setAlignment(platform::vbCenter);
  n0.setBackColor(platform::vbWhite);
  platform::setFont(n0, QStringLiteral("Times New Roman"), 8.25, true);
  n0.setVisible(false);
  lblPrésentation.Move(240, 360, 7200, 3000);
  styleTexte(lblPrésentation);
  imaSuitePréface.Move(7800, 3240, 735, 495);
  styleFlèche(imaSuitePréface);

  styleCadre(fraExclus);
  lblExclus.Move(240, 360, 7200, 3000);
  styleTexte(lblExclus);
  lstQExclus.Move(240, 480, 2055, 3000);
  lstRépExclus.Move(2295, 480, 1215, 3000);
  for (platform::ListBox* l : {&lstQExclus, &lstRépExclus}) {
    platform::setFont(*l, QStringLiteral("Arial"), 14.25, true);
    l->setVisible(false);
  }
  fraCalculetteExclus.Move(3960, 480, 2000, 2000);
  fraCalculetteExclus.setCaption(QStringLiteral("Clique sur la réponse"));
  fraCalculetteExclus.setBackColor(platform::vbYellow);
  platform::setFont(fraCalculetteExclus, QStringLiteral("Arial"), 8.25, true);
  fraCalculetteExclus.setVisible(false);
  platform::Label& k0 = lblCalculetteExclus(0);
  k0.Move(240, 360, 495, 495);
  k0.setAlignment(platform::vbCenter);
  k0.setBackColor(platform::vbWhite);
  k0.setForeColor(platform::vbBlue);
  platform::setFont(k0, QStringLiteral("Arial"), 14.25, true);
  imaSuiteExclus.Move(7800, 3240, 735, 495);
  styleFlèche(imaSuiteExclus);

  styleCadre(fraLaCour);
  fraLaCour.setCaption(QStringLiteral("La cour du roi Vingt Quatre"));
  picLaCour.Move(120, 240, 10590, 7215);
  picLaCour.setBackColor(platform::RGB(192, 192, 192));
  picLaCour.setBorderStyle(0);
  // Each region is painted once, on a click of the arrow, and has to stay while the next ones are
  // added to it.
  picLaCour.AutoRedraw = true;
  lblLaCour.Move(120, 7455, 9855, 855);
  styleTexte(lblLaCour);
  platform::setFont(lblLaCour, QStringLiteral("Arial"), 11.25, true);
  imaSuiteLaCour.Move(9975, 7455, 735, 495);
  styleFlèche(imaSuiteLaCour);

  styleCadre(fraQuelJeu);
  fraQuelJeu.setCaption(QString::fromUtf8("Les jeux à la cour"));
  platform::Label& j0 = lblQuelJeu(0);
  j0.Move(240, 360, 3375, 300);
  j0.setAlignment(platform::vbCenter);
  j0.setBackColor(platform::vbCyan);
  platform::setFont(j0, QStringLiteral("Arial"), 12, false);
  j0.setEnabled(false);
  imaSuiteQuelJeu.Move(7200, 2640, 735, 495);
  // Kept out of sight: ouvreJeuxCour uses its position to size the frame, and a game is opened by
  // a click on its own label.
  imaSuiteQuelJeu.setVisible(false);

  styleCadre(fraDiv);
  fraDiv.setCaption(QStringLiteral("Divisons"));
  lblMancheDiv.Move(240, 360, 2400, 375);
  lblMancheDiv.setBackColor(platform::vbCyan);
  platform::setFont(lblMancheDiv, QStringLiteral("Arial"), 12, true);
  lblDiv.Move(240, 1200, 2000, 600);
  lblPlus.Move(0, 1200, 800, 600);
  lblPlus.setCaption(QStringLiteral(" )+"));
  for (platform::Label* l : {&lblDiv, &lblPlus}) {
    l->setBackColor(platform::vbCyan);
    l->setForeColor(platform::vbBlue);
    platform::setFont(*l, QStringLiteral("Arial"), 24, true);
  }
  for (platform::TextBox* t : {&txtRépDiv, &txtRépDiv2, &txtResteDiv}) {
    t->Move(0, 1200, 600, 600);
    t->setMaxLength(1);
    t->setAlignment(platform::vbCenter);
    t->setBackColor(kOrange);
    platform::setFont(*t, QStringLiteral("Arial"), 24, true);
  }
  lblMinuterie.Move(240, 2280, 2400, 255);
  lblMinuterie.setBackColor(platform::vbRed);
  lblMinuterie.setVisible(false);
  imaSuiteDiv.Move(6960, 2880, 735, 495);
  styleFlèche(imaSuiteDiv);
  shaScDiv.Move(7080, 480, 495, 2400);
  shaScDiv.setBorderColor(platform::vbBlue);
  // Height 0 and a top equal to that of the arrow, 2880: the score column grows upwards from this
  // line, inside the outline shaScDiv, which ends there too.
  lblScDiv.Move(7080, 2880, 495, 0);
  lblScDiv.setBackColor(platform::QBColor(10));
  minuterie.setInterval(1000);
  minuterie.setEnabled(false);

  imaretour.Move(240, 5160, 735, 615);
  imaretour.setCaption(QStringLiteral("Retour"));
  imaretour.setAlignment(platform::vbCenter);
  imaretour.setBackColor(platform::vbYellow);
  imaretour.setForeColor(platform::RGB(128, 0, 0));
  platform::setFont(imaretour, QStringLiteral("Arial"), 9.75, true);

  dessineCartes();
  dessineFamilles();
  dessineJeux();
}

void Zozodu::relieÉvénements() {
  lblEtapes.Click = [this](int i) { lblEtapes_Click(i); };
  lblEtapes.MouseMove = [this](int i, int, int, double, double) { lblEtapes_MouseMove(i); };
  fraDuBas.MouseMove = [this](int, int, double, double) { lblInfo.setVisible(false); };
  imaSuitePréface.Click = [this] { imaSuitePréface_Click(); };
  imaSuiteExclus.Click = [this] { imaSuiteExclus_Click(); };
  lstQExclus.Click = [this] { lstQExclus_Click(); };
  lblCalculetteExclus.Click = [this](int i) { lblCalculetteExclus_Click(i); };
  imaSuiteLaCour.Click = [this] { imaSuiteLaCour_Click(); };
  imaSuiteLaCour.MouseMove = [this](int, int, double, double) { imaSuiteLaCour.setBorderStyle(1); };
  fraLaCour.MouseMove = [this](int, int, double, double) { imaSuiteLaCour.setBorderStyle(0); };
  imaSuiteDiv.Click = [this] { imaSuiteDiv_Click(); };
  imaSuiteDiv.MouseMove = [this](int, int, double, double) { imaSuiteDiv.setBorderStyle(1); };
  fraDiv.MouseMove = [this](int, int, double, double) { imaSuiteDiv.setBorderStyle(0); };
  lblQuelJeu.Click = [this](int i) { lblQuelJeu_Click(i); };
  lblQuelJeu.MouseMove = [this](int i, int, int, double, double) {
    for (int k = 0; k < kNbJeux; ++k)
      lblQuelJeu(k).setBorderStyle(k == i ? 1 : 0);
  };
  txtRépDiv.KeyDown = [this](int& k, int) { txtRépDiv_KeyDown(k); };
  txtRépDiv.KeyPress = [](int& k) { k = 0; };
  txtRépDiv2.KeyDown = [this](int& k, int) { txtRépDiv2_KeyDown(k); };
  txtResteDiv.KeyDown = [this](int& k, int) { txtResteDiv_KeyDown(k); };
  // The key-down handlers write the boxes themselves.
  txtRépDiv2.KeyPress = [](int& k) { k = 0; };
  txtResteDiv.KeyPress = [](int& k) { k = 0; };
  minuterie.Timer = [this] { minuterie_Timer(); };
  imaretour.Click = [this] { imaretour_Click(); };
  imaretour.MouseMove = [this](int, int, double, double) { imaretour.setBorderStyle(1); };
  for (platform::Label* flèche : {&imaSuitePréface, &imaSuiteExclus})
    flèche->MouseMove = [flèche](int, int, double, double) { flèche->setBorderStyle(1); };
  fraPrésentation.MouseMove = [this](int, int, double, double) { imaSuitePréface.setBorderStyle(0); };
  fraExclus.MouseMove = [this](int, int, double, double) { imaSuiteExclus.setBorderStyle(0); };
  // The reverse of the other hover marks: the key under the mouse loses its border and the others
  // get one.
  lblCalculetteExclus.MouseMove = [this](int i, int, int, double, double) {
    for (int k = 0; k < kNbTouches; ++k)
      lblCalculetteExclus(k).setBorderStyle(k == i ? 0 : 1);
  };
  relieCartes();
  relieFamilles();
  relieJeux();
}

// ---- load and stage bar ---------------------------------------------------------

void Zozodu::Form_Load() {
  // Copied from the host once; from here on ChaîneProgrès_ is the string that the stages change
  // and save.
  ChaîneProgrès_ = item::complété(hôte_.ChaîneProgrès);
  // Taken before any exercise widens the controls. ouvreDivisions adds 800 to this width, and
  // starting from the current one would widen the label at each visit.
  largeurDivChargée_ = lblDiv.Width();
  largeurMinuterieChargée_ = lblMinuterie.Width();
  LargeurMinuterie = largeurMinuterieChargée_;
  // The array elements must exist before AffProgramme places them, and MajProgression comes before
  // AffEtapes because its check can change the letters that colour the bar.
  créeTableaux();
  AffProgramme();
  MajProgression();
  AffEtapes();
}

void Zozodu::créeTableaux() {
  for (int i = 1; i < kNbEtapes; ++i)
    lblEtapes.Load(i);
  for (int k = 1; k < kNbCellules; ++k)
    lblN.Load(k);
  for (int k = 1; k < kNbTouches; ++k)
    lblCalculetteExclus.Load(k);
  for (int k = 1; k < kNbJeux; ++k)
    lblQuelJeu.Load(k);
  créeCartes();
  créeFamilles();
  créeJeux();
}

void Zozodu::AffProgramme() {
  imaretour.setTop(Height() - 2 * imaretour.Height());
  fraDuBas.setTop(imaretour.Top());
  const platform::Label& a = lblEtapes(0);
  for (int i = 0; i < kNbEtapes; ++i) {
    platform::Label& b = lblEtapes(i);
    // Steps of 575, the width of 375 plus a gap of 200: B is at 695 and K, the eleventh, at 5870.
    b.setLeft(a.Left() + i * (a.Width() + 200));
    b.setVisible(true);
    b.setCaption(QChar(char16_t(u'A' + i)));
  }
  fraPréface.setWidth(2 * lblPréfaceTitre.Left() + lblPréfaceTitre.Width());
  fraPréface.setHeight(lblPréfaceProgramme.Top() + lblPréfaceProgramme.Height() + 200);
  fraPréface.setTop((imaretour.Top() - fraPréface.Height()) / 2);
  fraPréface.setLeft((Width() - fraPréface.Width()) / 2);
  QString programme = QStringLiteral("PROGRAMME :") + LF + LF;
  for (const char* ligne :
       {"A - Présentation", "B - Les exclus", "C - La cour du roi Vingt Quatre", "D - Les gardes du Cinq ",
        "E - Les cousins de la reine", "F - Les petits cousins carrés", "G - Le roi et la reine",
        "H - Les courtisans", "I - Jeux à la cour", "J - Les professionnels de la division", "K - Fin"})
    programme += QString::fromUtf8(ligne) + LF;
  lblPréfaceProgramme.setCaption(programme);
}

void Zozodu::AffEtapes() {
  for (int i = 0; i < kNbEtapes; ++i) {
    platform::Label& b = lblEtapes(i);
    // Stages count from 0 and positions in the string from 1. A state without a colour leaves the
    // button as it was painted.
    const Bouton état = boutonEtape(i, item::lettre(ChaîneProgrès_, i + 1), hôte_.EtapeImposée);
    if (état.couleur)
      b.setBackColor(platform::QBColor(*état.couleur));
    b.setEnabled(état.actif);
  }
}

// Checks the progress as a whole. With the stages unlocked for tests, EtapeARefaire_ is left as it
// was. The stage to redo counts from 1, so 64 + 2 gives B in the message. The string is saved only
// if the check reports a change.
void Zozodu::MajProgression() {
  const item::Vérification v = item::vérifie(ChaîneProgrès_, hôte_.DéverrouZozodu);
  if (!hôte_.DéverrouZozodu)
    EtapeARefaire_ = v.EtapeARefaire;
  if (v.EtapeARefaire > 0)
    platform::MsgBox(QStringLiteral("Tu dois refaire l'étape ") + QChar(char16_t(64 + v.EtapeARefaire)) +
                         QStringLiteral(" avant d'aller plus loin."),
                     platform::vbOKOnly, QStringLiteral("DUZAZE : ETAPE A REFAIRE"));
  if (v.modifié)
    SauveRésult();
}

// A results file that cannot be rewritten says so; the progress stays in
// memory for the rest of the visit.
void Zozodu::SauveRésult() {
  common::enregistreRésultats([this] {
    common::ResultsFile(hôte_.CheminRésult, QString::fromLatin1(item::kClé), item::parDéfaut())
        .SauveRésult(ChaîneProgrès_);
  });
}

// Changes one letter and saves at once. Where two letters can change together, as in verdictExclus
// and imaSuiteLaCour_Click, item::place is called directly and a single save follows.
void Zozodu::lettre(int position, QChar l) {
  item::place(ChaîneProgrès_, position, l);
  SauveRésult();
}

// The legend of the stage the mouse was over said what that stage was
// then: it waits for the mouse to come over a stage again.
void Zozodu::montreBarre() {
  lblInfo.setVisible(false);
  fraDuBas.setVisible(true);
}

// Gives a frame its design size around its arrow. If tientCeQuIlMontre has enlarged it, the foot
// is first moved back by the recorded amounts and the record dropped; without that, the size would
// be measured from a displaced arrow and the frame would grow at each opening. For an arrow of 735
// by 495 at 7800, 3240, the frame is 9270 wide and 3935 high.
void Zozodu::placeAutourDeLaFlèche(platform::Frame& cadre, const platform::Control& flèche) {
  if (const auto a = agrandis_.find(&cadre); a != agrandis_.end()) {
    for (platform::Control* c : a->second.pied)
      c->Move(c->Left() - a->second.largeur, c->Top() - a->second.hauteur);
    agrandis_.erase(a);
  }
  cadre.setWidth(flèche.Left() + 2 * flèche.Width());
  cadre.setHeight(flèche.Top() + flèche.Height() + 200);
  cadre.setTop((imaretour.Top() - cadre.Height()) / 2);
  cadre.setLeft((Width() - cadre.Width()) / 2);
}

// The cards are painted at their own size whatever the screen, and a frame
// sized for the design may not hold them: the frame grows to hold
// everything shown in it, its foot (arrow, counters) staying in its
// bottom right corner, and stays centred above the return picture.
void Zozodu::tientCeQuIlMontre(platform::Frame& cadre, std::initializer_list<platform::Control*> pied) {
  constexpr double kMarge = 200;
  double droite = 0, bas = 0;
  // Finds the right and bottom edges of what shows directly in the frame. The foot is left out: it
  // moves with the corner, and counting it could make the frame grow for its own arrow.
  for (const platform::Control* c : Controls())
    if (c->container() == &cadre && c->Visible() && c->hasPlaceAndSize() &&
        std::find(pied.begin(), pied.end(), c) == pied.end()) {
      droite = std::max(droite, c->Left() + c->Width());
      bas = std::max(bas, c->Top() + c->Height());
    }
  // Content ending at 9000 in a frame 9000 wide asks for 200 more, the margin; content ending at
  // 8700 asks for nothing.
  const double plusLarge = std::max(0.0, droite + kMarge - cadre.Width());
  const double plusHaut = std::max(0.0, bas + kMarge - cadre.Height());
  if (plusLarge == 0 && plusHaut == 0)
    return;
  // The amounts add up over several calls, so that placeAutourDeLaFlèche can undo them in one
  // step. A frame with no entry yet starts from zero.
  Agrandi& a = agrandis_[&cadre];
  a.largeur += plusLarge;
  a.hauteur += plusHaut;
  a.pied.assign(pied.begin(), pied.end());
  // The new size is passed with the new place, and the floor of 0 keeps the top left corner on the
  // form when the frame is larger than the space.
  cadre.Move(std::max(0.0, (Width() - cadre.Width() - plusLarge) / 2),
             std::max(0.0, (imaretour.Top() - cadre.Height() - plusHaut) / 2), cadre.Width() + plusLarge,
             cadre.Height() + plusHaut);
  for (platform::Control* c : pied)
    c->Move(c->Left() + plusLarge, c->Top() + plusHaut);
}

// A list smaller by a point until each of its lines shows whole, measured
// as the list itself draws them.
void Zozodu::ajusteLaPolice(platform::ListBox& liste) {
  // Ends even when the lines can never fit: the loop stops once the size is no longer above 1.
  double taille = liste.FontSize();
  while (taille > 1 && !liste.LinesFit())
    liste.setFontSize(--taille);
}

void Zozodu::lblEtapes_MouseMove(int index) {
  for (int i = 0; i < kNbEtapes; ++i)
    lblEtapes(i).setBorderStyle(i == index ? 1 : 0);
  const Bouton état =
      boutonEtape(index, item::lettre(ChaîneProgrès_, index + 1), hôte_.EtapeImposée);
  lblInfo.setCaption(légendeEtape(index, état.couleur));
  // Under its stage, as far as the bar lets it show whole.
  const double bord = lblEtapes(0).Left();
  // The caption must be set before this, since lblInfo sizes itself to its text. For K at 5870 and
  // a legend 2000 wide, the limit is 7095 - 120 - 2000 = 4975; a legend wider than the bar stays
  // at 120.
  lblInfo.setLeft(std::max(bord, std::min(lblEtapes(index).Left(), fraDuBas.Width() - bord - lblInfo.Width())));
  lblInfo.setVisible(true);
}

// Records the stage before asking whether it may open. The bar is hidden in either case, so a
// refusal has to bring it back.
void Zozodu::lblEtapes_Click(int index) {
  NoEtape = int16_t(index);
  NoPhase = 0;
  fraDuBas.setVisible(false);
  imaretour.setEnabled(true);
  if (!étapeOuvre(index, EtapeARefaire_, hôte_.DéverrouZozodu)) {
    platform::MsgBox(texteRefus(EtapeARefaire_));
    montreBarre();
    return;
  }
  ouvreEtape(index);
}

// Opens the stage by number, A being 0. The summary is hidden for all but K, which has no frame
// and only shows a message.
void Zozodu::ouvreEtape(int étape) {
  if (étape < kNbEtapes - 1)
    fraPréface.setVisible(false);
  switch (étape) {
  case 0:
    placeAutourDeLaFlèche(fraPrésentation, imaSuitePréface);
    fraPrésentation.setCaption(QStringLiteral(" Les tables de division/multiplication"));
    fraPrésentation.setVisible(true);
    lblPrésentation.setCaption(
        LF + QString::fromUtf8("Les tables de division/multiplication ne sont pas aussi difficiles à "
                               "apprendre qu'on le croit.") +
        LF + LF + QString::fromUtf8("Et ceci, pour une raison très simple :") + LF + LF +
        QString::fromUtf8("il n'y a que 25 nombres à savoir.") + LF + LF +
        QString::fromUtf8("Ce n'est vraiment pas la mer à boire !!"));
    // Opening A already sets position 2, the exclusions, to B; A itself gets its D at the last
    // click of the arrow.
    lettre(2, u'B');
    return;
  case 1:
    NbErreurs = 0;
    // C, to be redone, is written on entry. It stays if the pupil leaves halfway or makes a
    // mistake; verdictExclus replaces it by D after a faultless check.
    lettre(2, u'C');
    placeAutourDeLaFlèche(fraExclus, imaSuiteExclus);
    fraExclus.setCaption(QStringLiteral("Les exclus"));
    fraExclus.setVisible(true);
    lblExclus.setCaption(LF + QString::fromUtf8("J'espère que tu n'as pas besoin d'étudier") + LF + LF +
                         QStringLiteral("ni la table de 2, ni la table de 10. ") + LF + LF +
                         QString::fromUtf8("Ces 2 tables seront donc EXCLUES de notre étude,") + LF + LF +
                         QString::fromUtf8("c'est-à-dire que nous ne les étudierons pas."));
    lblExclus.setVisible(true);
    imaSuiteExclus.setVisible(true);
    return;
  case 2:
    ouvreLaCour();
    return;
  case 3:
  case 4:
  case 5:
  case 6:
  case 7:
    ouvreFamille(étape);
    return;
  case 8:
    ouvreJeuxCour();
    return;
  case 9:
    ouvreDivisions();
    return;
  default:   // K, the end
    platform::MsgBox(QStringLiteral("Tu as tout fait.") + LF + LF +
                         QString::fromUtf8("Mais tu peux refaire l'étape que tu veux."),
                     platform::vbInformation, QStringLiteral("TOUT EST FAIT."));
    montreBarre();
    lettre(11, u'D');
    lblEtapes(kNbEtapes - 1).setBackColor(platform::QBColor(10));
    return;
  }
}

// The time bar is stopped first, so that no tick can bring up its message while the form closes.
void Zozodu::imaretour_Click() {
  minuterie.setEnabled(false);
  Unload();
}

void Zozodu::Form_MouseMove(int, int, double, double) { imaretour.setBorderStyle(0); }

// ---- stage A: the hundred numbers -----------------------------------------------

void Zozodu::imaSuitePréface_Click() {
  // A click handles the current step and moves on to the next: 0 shows the hundred numbers, 1 the
  // green ones, 2 and 3 change the text, and 4 ends the stage.
  const int étape = NoPhase++;
  switch (étape) {
  case 0: {
    lblPrésentation.setVisible(false);
    const platform::Label& n0 = lblN(0);
    for (int k = 0; k < kNbCellules; ++k) {
      platform::Label& c = lblN(k);
      // Ten to a row: 47 goes to column 7 and row 4, at left 360 + 7 x 255 = 2145 and top 480 + 4
      // x 255 = 1500.
      c.Move(n0.Left() + (k % 10) * n0.Width(), n0.Top() + (k / 10) * n0.Height());
      c.setCaption(signé(k));
      c.setVisible(true);
    }
    lblPrésentation.setLeft(lblN(9).Left() + 2 * n0.Width());
    lblPrésentation.setWidth(fraPrésentation.Width() - lblPrésentation.Left() - n0.Width());
    lblPrésentation.setVisible(true);
    lblPrésentation.setCaption(LF + LF + LF + LF + QStringLiteral("Voici les 100 premiers nombres"));
    return;
  }
  case 1:
    lblPrésentation.setCaption(LF + LF + LF + LF + QString::fromUtf8("En vert, les 25 nombres à étudier") +
                               LF + LF + QStringLiteral("Et c'est tout!"));
    // The position in the mask is the number itself; the 1 taken off drops the terminating null,
    // leaving 0 to 81.
    for (int k = 0; k < int(sizeof kMasque) - 1; ++k)
      if (kMasque[k] == '1')
        lblN(k).setBackColor(platform::QBColor(10));
    return;
  case 2:
    lblPrésentation.setCaption(LF + LF + LF + QStringLiteral("  Cette étude va te conduire") + LF + LF +
                               QStringLiteral("au royaume") + LF + LF + QStringLiteral(" du roi Vingt Quatre."));
    return;
  case 3:
    lblPrésentation.setCaption(LF + LF + LF + QStringLiteral("  Un conseil :") + LF + LF +
                               QString::fromUtf8("étudie les nombres en plusieurs fois ") + LF + LF +
                               QStringLiteral(" et pas d'un seul coup."));
    return;
  default:
    fraPrésentation.setVisible(false);
    lettre(1, u'D');
    AffEtapes();
    montreBarre();
    NoPhase = 0;
    return;
  }
}

// ---- stage B: the tables of 2 and 10 ---------------------------------------------

void Zozodu::imaSuiteExclus_Click() {
  // Step 1 hides the arrow until the verdict, so the closing step cannot come before the ten
  // operations are solved.
  const int étape = NoPhase++;
  if (étape == 0) {
    lblExclus.setCaption(LF + QString::fromUtf8("Je vais quand même vérifier que tu n'as pas besoin") + LF + LF +
                         QStringLiteral("des tables de 2 et de 10."));
  } else if (étape == 1) {
    prépareVérificationExclus();
  } else {
    fraExclus.setVisible(false);
    montreBarre();
    NoPhase = NbTrouvés = NbErreurs = 0;
    AffEtapes();
  }
}

// Sets up two lists side by side, row i of one showing the state of row i of the other, with the
// expected number in RépAttendues[i]; this is why the three are filled in the same loop.
void Zozodu::prépareVérificationExclus() {
  lblExclus.setVisible(false);
  lstQExclus.Clear();
  lstRépExclus.Clear();
  lstQExclus.setVisible(true);
  lstRépExclus.setVisible(true);
  fraExclus.setCaption(QString::fromUtf8("Les exclus : choisis une opération et complète-la."));
  for (std::size_t i = 0; i < kExclus.size(); ++i) {
    lstQExclus.AddItem(QString::fromUtf8(kExclus[i].texte));
    lstRépExclus.AddItem(QString());
    RépAttendues[i] = kExclus[i].réponse;
  }
  const platform::Label& k0 = lblCalculetteExclus(0);
  for (int i = 0; i < kNbTouches; ++i) {
    platform::Label& k = lblCalculetteExclus(i);
    // Three columns, with 595 from one left or top to the next: key 4, captioned 6, is at 835,
    // 955.
    k.Move(k0.Left() + (i % 3) * (k0.Width() + 100), k0.Top() + (i / 3) * (k0.Height() + 100));
    k.setCaption(signé(i + 2));
    k.setVisible(true);
  }
  const platform::Label& k8 = lblCalculetteExclus(kNbTouches - 1);
  fraCalculetteExclus.setWidth(k8.Left() + k8.Width() + k0.Left());
  fraCalculetteExclus.setHeight(k8.Top() + k8.Height() + k0.Top());
  fraCalculetteExclus.setVisible(true);
  // -1 means that no operation is chosen, which lblCalculetteExclus_Click tests before it uses
  // NoQuestion as an index.
  NoQuestion = -1;
  NbTrouvés = 0;
  imaSuiteExclus.setVisible(false);
  ajusteLaPolice(lstQExclus);
  // Both lists need the same type size, or their rows would no longer face each other.
  lstRépExclus.setFontSize(lstQExclus.FontSize());
}

void Zozodu::lstQExclus_Click() {
  NoQuestion = int16_t(lstQExclus.ListIndex());
  // The OUI beside a row is what marks it as solved; lblCalculetteExclus_Click writes the same
  // text, blank included, and the two must stay equal. Without the test, a solved row could be
  // counted twice in NbTrouvés.
  if (NoQuestion >= 0 && lstRépExclus.List(NoQuestion) == QStringLiteral(" OUI")) {
    platform::MsgBox(QString::fromUtf8("Réponse déjà fournie.") + LF + LF +
                     QString::fromUtf8("Choisis une autre opération."));
    lstQExclus.setListIndex(-1);
    NoQuestion = -1;
  }
}

void Zozodu::lblCalculetteExclus_Click(int index) {
  if (NoQuestion < 0) {
    platform::MsgBox(QString::fromUtf8("Sélectionne d'abord une opération."));
    return;
  }
  const QString touche = lblCalculetteExclus(index).Caption();
  const int nombre = touche.trimmed().toInt();
  if (nombre != RépAttendues[NoQuestion]) {
    // A wrong number costs one error and leaves the row open, so it can be tried again.
    lstRépExclus.setList(NoQuestion, QStringLiteral("Pas ") + touche);
    ++NbErreurs;
  } else {
    lstQExclus.setList(NoQuestion, lstQExclus.List(NoQuestion) + signé(nombre));
    lstRépExclus.setList(NoQuestion, QStringLiteral(" OUI"));
    if (++NbTrouvés == int(kExclus.size()))
      verdictExclus();
  }
  lstQExclus.setListIndex(-1);
  NoQuestion = -1;
}

// Hides the exercise and gives the verdict on NbErreurs: none marks the exclusions as done, one or
// two ask for a new start, three or more send the pupil to simpler tables. In the last two cases
// the C written on entry remains.
void Zozodu::verdictExclus() {
  fraCalculetteExclus.setVisible(false);
  lstQExclus.setVisible(false);
  lstRépExclus.setVisible(false);
  QString verdict = LF + LF + LF;
  if (NbErreurs == 0) {
    verdict += QStringLiteral("Tout cela est parfait.");
    item::place(ChaîneProgrès_, 2, u'D');
    // Position 3 goes to B only from A, so that redoing the exclusions does not set back a court
    // stage already under way or done.
    if (item::lettre(ChaîneProgrès_, 3) == u'A')
      item::place(ChaîneProgrès_, 3, u'B');
  } else if (NbErreurs <= 2) {
    verdict += QString::fromUtf8("Je te suggère de recommencer <Les exclus>") + LF +
               QStringLiteral("pour pouvoir passer à la suite.");
  } else {
    verdict += QString::fromUtf8("Il vaudrait mieux que tu revoies les tables les plus simples.") + LF + LF +
               QString::fromUtf8("Je te suggère d'aller dans les <104 opérations toutes prêtes>.");
  }
  SauveRésult();
  MajProgression();
  AffEtapes();
  lblExclus.setCaption(verdict);
  lblExclus.setVisible(true);
  imaSuiteExclus.setVisible(true);
}

// ---- stage J: the divisions for the pros -----------------------------------------

void Zozodu::ouvreDivisions() {
  fraDiv.setWidth(imaSuiteDiv.Left() + 2 * imaSuiteDiv.Width());
  fraDiv.setHeight(imaSuiteDiv.Top() + 2 * imaSuiteDiv.Height());
  fraDiv.setTop(2000);
  fraDiv.setLeft((Width() - fraDiv.Width()) / 2);
  fraDiv.setCaption(QStringLiteral("Divisons"));
  fraDiv.setVisible(true);
  // From the widths the form was loaded with, whatever the entries before.
  lblDiv.setWidth(largeurDivChargée_ + 800);
  lblMinuterie.setWidth(2 * largeurMinuterieChargée_);
  // The time bar is twice as long here, 4800 for a width of 2400 at loading. LargeurMinuterie
  // keeps the full length, to which the bar returns at each restart.
  LargeurMinuterie = lblMinuterie.Width();
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &lblDiv, &txtRépDiv, &txtRépDiv2, &lblPlus, &txtResteDiv, &lblMancheDiv, &lblScDiv, &lblMinuterie})
    c->setVisible(false);
  imaSuiteDiv.setVisible(true);
  NoPhase = Rang = NbErreurs = 0;
}

// Serves as the start button of both division exercises and as their restart: recommenceManche and
// minuterie_Timer set NoPhase to 0 and call it. NoEtape 9 is stage J; otherwise the frame belongs
// to a court game.
void Zozodu::imaSuiteDiv_Click() {
  if (NoEtape == 9)
    étapeDivisions_Click();
  else if (NoPhase == 0)
    commenceJeuDiv();
}

// Starts a leg at its first division. The leg is read from the progress string each time, so a
// restart takes the same leg again. Only the first call after NoPhase was reset goes past the
// test; later ones just refresh the leg's settings.
void Zozodu::étapeDivisions_Click() {
  ++NoPhase;
  NoManche = int16_t(item::mancheAtteinte(ChaîneProgrès_));
  lblMancheDiv.setCaption(QStringLiteral("Manche No") + signé(NoManche) + QStringLiteral("/6"));
  NbDivManche = int16_t(nbDivManche(NoManche));
  MancheChrono = int16_t(mancheChrono(NoManche));
  if (NoPhase != 1)
    return;
  // With Rnd from 0 up to but not including 1, the starting divisor is between 3 and 9: 0.5 gives
  // 3 + int(3.5) = 6.
  Diviseur = int16_t(3 + int(platform::Random::Rnd() * 7));
  montreDivision();
  lblDiv.setLeft(240);
  // Laid end to end from the widths: lblDiv at 240 and 2800 wide, the quotient at 3040, the sign
  // at 3640 and the remainder at 4440.
  txtRépDiv2.setLeft(lblDiv.Left() + lblDiv.Width());
  lblPlus.setLeft(txtRépDiv2.Left() + txtRépDiv2.Width());
  txtResteDiv.setLeft(lblPlus.Left() + lblPlus.Width());
  lblScDiv.setHeight(0);
  lblScDiv.setVisible(false);
  fraDiv.setCaption(QStringLiteral("Modèle de division pour les pros : 40 = ( 6 x 6 ) + 4"));
  imaSuiteDiv.setVisible(false);
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&lblDiv, &txtRépDiv2, &lblPlus, &txtResteDiv, &lblMancheDiv})
    c->setVisible(true);
  boxAttente(txtRépDiv2);
  txtRépDiv2.setEnabled(true);
  txtRépDiv2.SetFocus();
  boxAttente(txtResteDiv);
  // The remainder box opens only when txtRépDiv2_KeyDown has accepted the quotient.
  txtResteDiv.setEnabled(false);
  lblMinuterie.setWidth(LargeurMinuterie);
  if (MancheChrono == 1) {
    minuterie.setEnabled(true);
    lblMinuterie.setVisible(true);
  }
}

// The next division of the cycle, shown as " 47 = ( 7 x ".
void Zozodu::montreDivision() {
  const Division d = TireDivision(Diviseur);
  // Kept for the next call, which passes it back to TireDivision to go on from there.
  Diviseur = d.Diviseur;
  Dividende = d.Dividende;
  Quotient = d.Quotient;
  Reste = d.Reste;
  lblDiv.setCaption(signé(Dividende) + QStringLiteral(" = (") + signé(Diviseur) + QStringLiteral(" x "));
}

void Zozodu::boxAttente(platform::TextBox& boîte) {
  boîte.setText(QString());
  boîte.setBackColor(kOrange);
}

// Takes one key for the quotient. A key that yields no digit from 3 to 9 is ignored and costs
// nothing, whereas a wrong digit restarts the leg.
void Zozodu::txtRépDiv2_KeyDown(int KeyCode) {
  const std::optional<int> chiffre = chiffreTouche(KeyCode, 3, 9);
  if (!chiffre)
    return;
  if (*chiffre != Quotient) {
    recommenceManche();
    return;
  }
  txtRépDiv2.setText(QString::number(Quotient));
  txtRépDiv2.setEnabled(false);
  txtRépDiv2.setBackColor(platform::QBColor(9));
  txtResteDiv.setEnabled(true);
  txtResteDiv.SetFocus();
}

void Zozodu::txtResteDiv_KeyDown(int KeyCode) {
  // With divisors up to 9, a remainder is at most 8, and 0 is a valid answer here.
  const std::optional<int> chiffre = chiffreTouche(KeyCode, 0, 8);
  if (!chiffre)
    return;
  if (*chiffre != Reste) {
    recommenceManche();
    return;
  }
  // No tick of the time bar while the answer is handled.
  minuterie.setEnabled(false);
  txtResteDiv.setText(QString::number(Reste));
  txtResteDiv.setEnabled(false);
  txtResteDiv.setBackColor(platform::QBColor(9));
  // The column shows the share of the leg done, the current answer included: in a leg of 12, the
  // third answer has Rang 2 and gives 3 x 2400 / 12 = 600. Its top is then the arrow's top less
  // that height.
  const double hauteur = (Rang + 1) * shaScDiv.Height() / NbDivManche;
  lblScDiv.setHeight(hauteur);
  lblScDiv.setTop(imaSuiteDiv.Top() - hauteur);
  lblScDiv.setVisible(true);
  shaScDiv.setTop(imaSuiteDiv.Top() - shaScDiv.Height());
  ++Rang;
  if (Rang >= NbDivManche) {
    finManche();
    return;
  }
  common::attente(1);
  if (!fraDiv.Visible())
    return;   // the pupil left during the pause
  // The boxes are cleared and the quotient reopened only now, so the pupil sees both answers
  // during the pause.
  boxAttente(txtRépDiv2);
  txtRépDiv2.setEnabled(true);
  txtRépDiv2.SetFocus();
  boxAttente(txtResteDiv);
  montreDivision();
  if (MancheChrono == 1) {
    // The bar starts again from a width computed from the full length and the rank, not from what
    // the last division left.
    lblMinuterie.setWidth(largeurAprès(LargeurMinuterie, Rang, 25));
    minuterie.setEnabled(true);
  }
}

// A wrong key: the score column sinks, the message, and the leg or the game
// again from its first division.
void Zozodu::recommenceManche() {
  minuterie.setEnabled(false);
  // Lowering the height alone would leave the column hanging from its top, so the top is moved at
  // each step to keep the foot level with the arrow.
  while (lblScDiv.Height() > 50) {
    lblScDiv.setHeight(lblScDiv.Height() - 50);
    lblScDiv.setTop(imaSuiteDiv.Top() - lblScDiv.Height());
    common::attente(0.02f);
  }
  lblScDiv.setHeight(0);
  lblScDiv.setVisible(false);
  const QString texte = QStringLiteral("Hélas! Il faut que tu recommences!") + LF + LF +
                        QStringLiteral("Mais la prochaine fois sera la bonne.");
  // The pros get their error box; the court games a plain one.
  if (NoEtape == 9)
    platform::MsgBox(texte, platform::vbExclamation, QStringLiteral("ERREUR"));
  else
    platform::MsgBox(texte);
  // NoPhase has to be 0 before the call below, otherwise neither exercise would start again.
  NbErreurs = Rang = NoPhase = 0;
  lblMinuterie.setWidth(LargeurMinuterie);
  imaSuiteDiv_Click();
}

void Zozodu::finManche() {
  item::finManche(ChaîneProgrès_, NoManche);
  SauveRésult();
  Rang = NbErreurs = NoPhase = 0;
  // Used for the test of the sixth leg below; the next leg itself is read back from the progress
  // string by étapeDivisions_Click.
  ++NoManche;
  txtRépDiv2.setText(QString());
  txtRépDiv2.setVisible(false);
  txtResteDiv.setText(QStringLiteral(" "));
  txtResteDiv.setVisible(false);
  lblMinuterie.setVisible(false);
  minuterie.setEnabled(false);
  for (platform::Label* l : {&lblDiv, &lblPlus, &lblMancheDiv})
    l->setVisible(false);
  lblScDiv.setHeight(0);
  imaSuiteDiv.setVisible(true);
  if (NoManche > 6) {
    platform::MsgBox(QStringLiteral("Tu as terminé toutes les divisions pour les pros.") + LF + LF +
                         QStringLiteral("Du même coup, tu as fini l'étude des tables de division/multiplication.") +
                         LF + LF + QStringLiteral("Tu pourras refaire n'importe laquelle des étapes de cette étude."),
                     platform::vbInformation, QStringLiteral("TOUT EST FAIT"));
    fraDiv.setVisible(false);
    MajProgression();
    AffEtapes();
    montreBarre();
    return;
  }
  if (platform::MsgBox(QStringLiteral("Tu as terminé cette manche.") + LF + LF +
                           QStringLiteral("Veux-tu faire la suivante maintenant?"),
                       platform::vbInformation | platform::vbYesNo,
                       QStringLiteral("MANCHE SUIVANTE ?")) == platform::vbYes) {
    imaSuiteDiv_Click();
    return;
  }
  fraDiv.setVisible(false);
  montreBarre();
}

// Takes 300 off the bar at each tick. A bar of 2400 reaches 0 after eight ticks, and the ninth
// ends the time. The timer is then stopped before the message, so that it does not run on behind
// the box, and the exercise starts again from its first question.
void Zozodu::minuterie_Timer() {
  const double largeur = lblMinuterie.Width() - 300;
  if (largeur >= 0) {
    lblMinuterie.setWidth(largeur);
    return;
  }
  minuterie.setEnabled(false);
  lblMinuterie.setVisible(false);
  platform::MsgBox(QStringLiteral("Trop tard. Il faut que tu recommences."), platform::vbExclamation);
  lblScDiv.setVisible(false);
  lblScDiv.setHeight(0);
  NbErreurs = Rang = NoPhase = 0;
  lblMinuterie.setWidth(LargeurMinuterie);
  imaSuiteDiv_Click();
}

// ---- stage C: the royal court --------------------------------------------------------

// A court picture that cannot be read keeps the stage closed, with a word
// to say why.
void Zozodu::ouvreLaCour() {
  try {
    // Loaded before the frame is sized or shown, so a failure has nothing to undo but the hidden
    // bar.
    imaBidon = platform::LoadPicture(QString::fromLatin1(kFichierCour));
  } catch (const platform::FileError&) {
    platform::MsgBox(QString::fromUtf8("L'image de la cour du roi est introuvable : cette étape ne peut pas s'ouvrir."),
                     platform::vbExclamation, QStringLiteral("ERREUR"));
    montreBarre();
    return;
  }
  picLaCour.setWidth(10590);
  picLaCour.setHeight(7215);
  // Wipes the regions painted at an earlier visit.
  picLaCour.Cls();
  fraLaCour.setWidth(2 * picLaCour.Left() + picLaCour.Width());
  fraLaCour.setLeft((Width() - fraLaCour.Width()) / 2);
  fraLaCour.setVisible(true);
  lblLaCour.setTop(picLaCour.Top() + picLaCour.Height());
  lblLaCour.setWidth(picLaCour.Width() - imaSuiteLaCour.Width());
  fraLaCour.setHeight(picLaCour.Top() + lblLaCour.Top() + lblLaCour.Height());
  fraLaCour.setTop((imaretour.Top() - fraLaCour.Height()) / 2);
  imaSuiteLaCour.Move(lblLaCour.Left() + lblLaCour.Width(), lblLaCour.Top());
  lblLaCour.setCaption(LF + QString::fromUtf8("Je vais te présenter la cour du roi Vingt Quatre."));
  NoPhase = 0;
}

// Clicks 0 to 5 uncover the six regions, click 6 shows the closing sentence and click 7 ends the
// stage. Source and target have the same size, so each region is copied without scaling.
void Zozodu::imaSuiteLaCour_Click() {
  const int étape = NoPhase++;
  if (étape < int(kCour.size())) {
    const RégionCour& r = kCour[étape];
    const bool àLÉcart = étape == int(kCour.size()) - 1;
    picLaCour.PaintPicture(imaBidon, àLÉcart ? 0 : r.x, àLÉcart ? 720 : r.y, r.largeur, r.hauteur, r.x, r.y,
                           r.largeur, r.hauteur);
    lblLaCour.setCaption(LF + QString::fromUtf8(r.texte));
    return;
  }
  if (étape == int(kCour.size())) {
    lblLaCour.setCaption(LF + QString::fromUtf8("A la cour du roi Vingt Quatre, il y a de nombreux secrets que tu vas "
                                                "avoir le plaisir de découvrir. "));
    return;
  }
  fraLaCour.setVisible(false);
  item::place(ChaîneProgrès_, 3, u'D');
  // The next stage is opened only if it was untouched; further progress in it is kept.
  if (item::lettre(ChaîneProgrès_, 4) == u'A')
    item::place(ChaîneProgrès_, 4, u'B');
  SauveRésult();
  AffEtapes();
  montreBarre();
  NoPhase = 0;
}

// ---- stage I: the court games ------------------------------------------------------

void Zozodu::ouvreJeuxCour() {
  placeAutourDeLaFlèche(fraQuelJeu, imaSuiteQuelJeu);
  fraQuelJeu.setVisible(true);
  const platform::Label& j0 = lblQuelJeu(0);
  for (int j = 0; j < kNbJeux; ++j) {
    platform::Label& l = lblQuelJeu(j);
    if (j < 8) {
      l.Move(j0.Left(), j0.Top() + j * j0.Height());
    } else {
      // Second column of eight: with a frame 8670 wide and labels of 3375, the gap is (8670 -
      // 6750) / 3 = 640 and the left is 4255.
      l.Move(j0.Left() + j0.Width() + (fraQuelJeu.Width() - 2 * j0.Width()) / 3, j0.Top() + (j - 8) * j0.Height());
    }
    l.setVisible(j < kNbJeux - 1);
    if (j < kNbJeux - 1)
      l.setCaption(QString::fromUtf8(kJeux[j]));
  }
  // Game 0 does not depend on the progress; the others do. This loop only enables labels: those
  // locked after a failed replay are disabled in FinJeuCour.
  lblQuelJeu(0).setEnabled(true);
  for (int j = 1; j <= item::jeuxOuverts(ChaîneProgrès_); ++j)
    lblQuelJeu(j).setEnabled(true);
  // What the games before left: the family pictures, the grid headings.
  for (int i = 0; i < 2; ++i)
    picFam(i).setVisible(false);
  lblFam.setVisible(false);
  // One index serves both heading arrays, so they must have the same number of elements.
  for (int i = 0; i < lblCLar.Count(); ++i) {
    lblCLar(i).setVisible(false);
    lblCHau(i).setVisible(false);
  }
  imaSuiteTrav.setVisible(true);
}

void Zozodu::lblQuelJeu_Click(int index) {
  NoJeu = int16_t(index);
  // The games that show the cards of their products need the card sheet.
  if (montreCartes(index) && !cartesLisibles())
    return;
  if (!jeuDeDivision(index)) {
    ouvreJeuCour(index);
    return;
  }
  fraQuelJeu.setVisible(false);
  placeAutourDeLaFlèche(fraDiv, imaSuiteDiv);
  lblDiv.setLeft(240);
  txtRépDiv.setLeft(lblDiv.Left() + lblDiv.Width());
  placeCarteDiv();
  fraDiv.setCaption(QStringLiteral("Divisons"));
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &lblDiv, &txtRépDiv, &txtRépDiv2, &lblPlus, &txtResteDiv, &lblMancheDiv, &lblScDiv, &lblMinuterie})
    c->setVisible(false);
  imaSuiteDiv.setVisible(true);
  fraDiv.setVisible(true);
  NoPhase = Rang = NbErreurs = 0;
}

void Zozodu::commenceJeuDiv() {
  // 13 needs no test of its own: lblQuelJeu_Click lets only 7, 8 and 13 through to this frame.
  const SérieDiv& série = NoJeu == 7 ? kJeu7 : NoJeu == 8 ? kJeu8 : kJeu13;
  OpsJeu.clear();
  RépsJeu.clear();
  for (std::size_t i = 0; i < série.size(); ++i) {
    OpsJeu << QString::fromLatin1(série[i].question);
    RépsJeu << QString::fromLatin1(série[i].réponse);
    ProduitsDiv[i] = série[i].produit;
  }
  Rang = NbErreurs = NoPhase = 0;
  CibleImage = 3;
  lblDiv.setCaption(OpsJeu[0]);
  lblDiv.setVisible(true);
  txtRépDiv.setText(QString());
  txtRépDiv.setEnabled(true);
  txtRépDiv.setVisible(true);
  txtRépDiv.SetFocus();
  lblScDiv.setHeight(0);
  lblScDiv.setVisible(false);
  imaSuiteDiv.setVisible(false);
  // Game 7 is the calm one and ends its setup here; 8 and 13 go on to start the time bar.
  if (NoJeu == 7) {
    fraDiv.setCaption(QStringLiteral("Divisons tranquillement"));
    return;
  }
  fraDiv.setCaption(QStringLiteral("Divisons dans l'urgence"));
  lblMinuterie.setWidth(LargeurMinuterie);
  lblMinuterie.setVisible(true);
  minuterie.setEnabled(true);
}

// Checks one digit against the answer of the current question, compared as text. A right one shows
// the dividend's card, raises the column by a tenth (240 of 2400) and, after a pause, goes on to
// the next question; a wrong one restarts the game. The test on Rang keeps a key from reading past
// the tenth answer.
void Zozodu::txtRépDiv_KeyDown(int KeyCode) {
  const std::optional<int> chiffre = chiffreTouche(KeyCode, 3, 9);
  if (!chiffre || Rang >= OpsJeu.size())
    return;
  if (QString::number(*chiffre) != RépsJeu[Rang]) {
    txtRépDiv.setText(QString());
    recommenceManche();
    return;
  }
  minuterie.setEnabled(false);
  txtRépDiv.setText(RépsJeu[Rang]);
  AffCarteNombre(ProduitsDiv[Rang], 0, 0, 0);
  picDiv.setVisible(true);
  const double hauteur = (Rang + 1) * shaScDiv.Height() / kNbOpsJeu;
  lblScDiv.setHeight(hauteur);
  lblScDiv.setTop(imaSuiteDiv.Top() - hauteur);
  lblScDiv.setVisible(true);
  shaScDiv.setTop(imaSuiteDiv.Top() - shaScDiv.Height());
  common::attente(1);
  picDiv.setVisible(false);
  if (!fraDiv.Visible())
    return;   // the pupil left during the pause
  ++Rang;
  if (NoJeu != 7) {
    minuterie.setEnabled(true);
    lblMinuterie.setWidth(largeurAprès(LargeurMinuterie, Rang, 12));
  }
  // In a timed game the block above has just restarted the timer, so it is stopped here before
  // FinJeuCour shows its message.
  if (Rang == kNbOpsJeu) {
    minuterie.setEnabled(false);
    // A wrong digit restarts the game, so a division game gets here with NbErreurs at 0.
    FinJeuCour();
    fraDiv.setVisible(false);
    montreBarre();
    lblDiv.setVisible(false);
  } else {
    lblDiv.setCaption(OpsJeu[Rang]);
  }
  txtRépDiv.setText(QString());
}

// Closes a court game. item::finJeuCour gives the outcome for this game and its number of errors,
// and each case tells the pupil; RejouéRaté, Dernier and Suivant also save the progress. All but
// Dernier then share the clean-up after the switch, which hides the game frames whichever was open
// and resets the counters for the next game.
void Zozodu::FinJeuCour() {
  const item::FinJeu fin = item::finJeuCour(ChaîneProgrès_, NoJeu, NbErreurs);
  switch (fin) {
  case item::FinJeu::RejouéRaté:
    platform::MsgBox(QStringLiteral("Tu avais déjà fait ce jeu, et pourtant,") + LF +
                         QStringLiteral("tu n'as pas réussi à le refaire sans erreur.") + LF + LF +
                         QString::fromUtf8("Tu vas donc être obligé(e) de reprendre au jeu No ") +
                         signé(NoJeu + 1) + QStringLiteral("."),
                     platform::vbExclamation);
    SauveRésult();
    // The message counts games from 1, the labels from 0: after failing label 4 the pupil resumes
    // at game 5, which is that same label, and labels 5 to 16 are locked.
    for (int j = NoJeu + 1; j < kNbJeux; ++j)
      lblQuelJeu(j).setEnabled(false);
    break;
  case item::FinJeu::RejouéRéussi:
    platform::MsgBox(QStringLiteral("Bravo, tu as refait ce jeu avec succès."), platform::vbInformation);
    break;
  case item::FinJeu::Raté:
    platform::MsgBox(QStringLiteral("Tu n'as pas réussi ce jeu.") + LF + LF + QStringLiteral("Je te conseille de le refaire."),
                     platform::vbInformation);
    rangeJeux();
    break;
  case item::FinJeu::Dernier:
    platform::MsgBox(QStringLiteral("Tu as fini tous les jeux.") + LF + LF +
                         QStringLiteral("Tu vas passer à la dernière partie, celle réservée aux professionnels."),
                     platform::vbInformation);
    // Game 15, the last, is a right-cell grid, and this case returns before the common clean-up
    // that hides the game frames.
    fraBonCase.setVisible(false);
    Rang = 0;
    SauveRésult();
    MajProgression();
    AffEtapes();
    montreBarre();
    return;
  case item::FinJeu::Suivant:
    platform::MsgBox(QStringLiteral("Tu vas pouvoir faire le jeu suivant."), platform::vbInformation);
    for (int i = 0; i < 2; ++i)
      picFam(i).setVisible(false);
    lblFam.setVisible(false);
    SauveRésult();
    break;
  }
  rangeJeux();
  // fraDiv is not in the list: txtRépDiv_KeyDown hides it itself once this method returns.
  for (platform::Frame* cadre : {&fraFam, &fraBonCase, &fraClass, &fraTrav, &fraChuteN})
    cadre->setVisible(false);
  imaSuiteClass.setVisible(false);
  txtRépDiv.setText(QString());
  txtRépDiv.setVisible(false);
  lblDiv.setVisible(false);
  lblScDiv.setVisible(false);
  lblMinuterie.setVisible(false);
  lblMinuterie.setWidth(LargeurMinuterie);
  imaSuiteDiv.setVisible(true);
  montreBarre();
  NoPhase = NbErreurs = Rang = 0;
}

} // namespace tables
