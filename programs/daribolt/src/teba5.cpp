/*
 * Runs an exercise where the pupil reads a number in French words and types it in figures.
 * Form_Activate prepares the form once and builds tirage; each question then starts in
 * lblCmdSuite_Click, which must draw with TirNbre before AffNbre lays the number out. Enter in
 * txtRép leads to AnalyseRép, which checks the form of the answer before its value and ends in a
 * hint, in trouvé, or in the right answer being given. Those last two endings lead back to
 * lblCmdSuite_Click. The counts of answers played and won live in module() and are copied into
 * tirage before each draw.
 */
#include "teba5.h"

#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "images.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <algorithm>
#include <cmath>

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using namespace platform::colours;

const QColor kBleuNuit = RGB(0, 0, 128);
const QColor kRougeFoncé = RGB(128, 0, 0);

// One row per level, used both for the explanation screen and for the length limit of the answer
// box.
struct Exemple {
  const char* mots;
  const char* chiffres;
  const char* carets;   // "" without
  const char* espaces;  // the last line, "" without
  // Maximum number of characters in the answer box, blanks included: "200 402" needs 7, "102 100
  // 800 000" needs 15.
  int longueur;
};
// The row order is the level order, since exemple() takes row niveau - 1. Each caret stands under
// a blank of the figures above it, so both strings must be changed together.
const Exemple kExemples[] = {
    {"Deux-cent-cinquante", "250", "", "", 3},
    {"Deux-cents-mille-quatre-cent-deux", "200 402", "   ^", "Tu penseras bien à laisser 1 espace entre les chiffres.", 7},
    {"Cent-deux millions cent-cinquante", "102 000 150", "   ^   ^",
     "Tu penseras bien à laisser 2 espaces entre les chiffres.", 11},
    {"Cent-deux milliards cent millions huit-cents-mille", "102 100 800 000", "   ^   ^   ^",
     "Tu penseras bien à laisser 3 espaces entre les chiffres.", 15},
    {"Deux unités et douze millièmes", "2,012", "", "", 6},
};

// A level outside 1 to 5 falls back to the nearest end, so 0 gives the first row and 9 the last,
// and the table is not overrun.
const Exemple& exemple(int16_t niveau) { return kExemples[std::clamp<int>(niveau, 1, 5) - 1]; }

// Where the answer box stands, and the text that measures its width, by level.
struct Place {
  // Given for the unscaled design; AffNbre multiplies it by RapportX.
  double gauche;
  const char* mesure;
};
// Same row order as kExemples. The four trailing blanks leave some margin beyond the widest answer
// of the level.
const Place kPlaces[] = {{4145, "000    "},
                         {3679, "000 000    "},
                         {3223, "000 000 000    "},
                         {2880, "000 000 000 000    "},
                         {4145, "0,000    "}};

// Blanks are left out, so "200 402" counts 6 and "2.012" counts 5. AnalyseRép can thus judge
// missing figures separately from missing blanks. The decimal sign must already be a point, as a
// comma is not counted.
int chiffresEtPoints(const QString& s) {
  int n = 0;
  for (const QChar c : s)
    n += c.isDigit() || c == u'.';
  return n;
}

// Compares with a tolerance because the rate is a float and may not equal the listed constant
// exactly. A rate that matches no entry is shown as 80 %.
QString texteTauxExigé(float taux) {
  for (const auto& [valeur, texte] : {std::pair{1.0f, "100 %"}, std::pair{0.9f, "90 %"}, std::pair{0.8f, "80 %"},
                                     std::pair{0.7f, "70 %"}, std::pair{0.6f, "60 %"}, std::pair{0.5f, "50 %"}})
    if (std::fabs(taux - valeur) < 0.001f)
      return QString::fromLatin1(texte);
  return QStringLiteral("80 %");
}

} // namespace

QString explication(int16_t niveau) {
  const Exemple& e = exemple(niveau);
  // The same margin goes before the figures and before the carets; with the fixed-width font of
  // lblExplic, this keeps each caret under its blank.
  const QString marge(20, u' ');
  QString t = QStringLiteral("J'écrirai un nombre en lettres. Exemple :\n\n") + QString::fromUtf8(e.mots) +
              QStringLiteral("\n\nTu devras l'écrire en chiffres, ce qui donnera : \n\n") + marge +
              QString::fromUtf8(e.chiffres);
  // Levels 1 and 5 have no carets and stop after the figures; the other levels get the carets and
  // the reminder about blanks together.
  if (*e.carets)
    t += u'\n' + marge + QString::fromLatin1(e.carets) + QStringLiteral("\n\n") + QString::fromUtf8(e.espaces);
  return t;
}

int longueurRéponse(int16_t niveau) { return exemple(niveau).longueur; }

QString texteAccords() {
  return QStringLiteral(
      "> Cette règle d'accord demande que vingt et cent s'accordent s'ils ne sont pas suivis d'un autre numéral. "
      "Exemples :\n"
      "deux-cents, quatre-vingts (avec un s)\n"
      "deux-cent-cinquante, quatre-vingt-deux  (sans s)\n"
      "\n"
      "Mais il existe une tolérance qui simplifie cette règle et qui permet d'écrire :\n"
      "deux-cents-cinquante, quatre-vingts-deux  (avec un s)\n"
      "> D'autre part, les recommandations orthographiques de 1990 proposent de réunir les numéraux par des traits "
      "d'union. Exemple :\n"
      "vingt-et-un-mille-trois-cents\n"
      "\n"
      "Remarque : million et milliard sont des noms, donc ne sont ni précédés ni suivis d'un trait d'union. "
      "Exemple :\n"
      "trente-deux milliards vingt-sept millions trente-huit");
}

// The controls are laid out before their events are bound; nothing that depends on the level is
// done here, as that waits for Form_Activate.
Teba5::Teba5() : platform::Form(QStringLiteral("Teba5")) {
  dessine();
  relieÉvénements();
}

void Teba5::dessine() {
  pleinÉcran(*this, QStringLiteral("DARIBOLT - 5 - Ecriture en chiffres d'un nombre fourni en lettres."), kBleuNuit);

  fraExplic.Move(120, 0, 9375, 6135);
  cadre(fraExplic, QStringLiteral("Ecriture en chiffres : explications"), kBleuNuit);
  platform::setFont(fraExplic, QStringLiteral("Arial"), 9.75, true);
  lblExplic.Move(360, 360, 8655, 4335);
  lblExplic.setBackColor(kBleuNuit);
  lblExplic.setForeColor(vbWhite);
  platform::setFont(lblExplic, QStringLiteral("Courier New"), 12, true);
  picRetour.Move(240, 4920, cellules::kRetour.width, cellules::kRetour.height);
  picSuite.Move(7320, 4920, cellules::kSuite.width, cellules::kSuite.height);
  for (platform::PictureBox* p : {&picRetour, &picSuite, &picStop}) {
    p->setBorderStyle(0);
    p->setBackColor(kBleuNuit);
  }

  // Takes the same place as fraExplic and stays hidden until lblCmdSuite_Click swaps the two
  // frames.
  fraEcriChif.Move(120, 0, 9375, 6975);
  cadre(fraEcriChif, QString(), kBleuNuit);
  fraEcriChif.setVisible(false);
  lblAffNbre.Move(240, 240, 8895, 1455);
  lblAffNbre.setAlignment(platform::vbCenter);
  lblAffNbre.setWordWrap(true);
  lblAffNbre.setBackColor(vbBlack);
  lblAffNbre.setForeColor(vbYellow);
  platform::setFont(lblAffNbre, QStringLiteral("Arial"), 24, true);

  txtRép.Move(4145, 1920, 1500, 555);
  txtRép.setBackColor(vbCyan);
  platform::setFont(txtRép, QStringLiteral("Courier New"), 18, true);
  txtRép.setFontUnderline(true);
  // A hidden ruler: it sizes itself to its caption in the same font as txtRép, and AffNbre reads
  // its width to size the answer box. Its font must stay that of the box.
  lblBidon.setAutoSize(true);
  platform::setFont(lblBidon, QStringLiteral("Courier New"), 18, true);
  lblBidon.setVisible(false);
  txtGabarit.Move(4145, 2520, 1500, 495);
  txtAide.Move(4145, 3060, 4500, 855);
  txtAide.setMultiLine(true);
  txtAide2.Move(4145, 3960, 4500, 345);
  for (platform::TextBox* t : {&txtGabarit, &txtAide, &txtAide2}) {
    t->setBorderStyle(0);
    t->setLocked(true);
    t->setBackColor(kBleuNuit);
    t->setForeColor(vbWhite);
    platform::setFont(*t, QStringLiteral("Courier New"), 18);
    t->setVisible(false);
  }
  platform::setFont(txtAide2, QStringLiteral("Courier New"), 12, true);

  lblAide.Move(240, 4320, 8895, 855);
  lblAide.setAlignment(platform::vbCenter);
  lblAide.setWordWrap(true);
  lblAide.setBackColor(vbRed);
  lblAide.setForeColor(vbYellow);
  platform::setFont(lblAide, QStringLiteral("Arial"), 12, true);
  lblAide.setVisible(false);
  // No position is given here, because trouvé lays this label exactly over the answer box before
  // showing it.
  lblOui.setCaption(QStringLiteral("O U I"));
  lblOui.setAlignment(platform::vbCenter);
  lblOui.setBackColor(vbRed);
  lblOui.setForeColor(vbYellow);
  platform::setFont(lblOui, QStringLiteral("Arial"), 18, true);
  lblOui.setVisible(false);
  lblCmdSuite2.Move(1440, 4380, 5175, 735);
  lblCmdSuite2.setAlignment(platform::vbCenter);
  lblCmdSuite2.setBackColor(kBleuNuit);
  lblCmdSuite2.setForeColor(vbWhite);
  platform::setFont(lblCmdSuite2, QStringLiteral("Arial"), 12, true);
  lblCmdSuite2.setVisible(false);
  imaBouton.Move(6720, 4440, images::kÉtapeSuivante.width, images::kÉtapeSuivante.height);
  imaBouton.setStretch(true);
  imaBouton.setVisible(false);

  picStop.Move(240, 5640, cellules::kStop.width, cellules::kStop.height);
  lblScore.Move(1560, 6120, 7575, 615);
  habilleLigneScore(lblScore, kBleuNuit);
  platform::setFont(lblScore, QStringLiteral("Arial"), 9, true);
  lblCmdAccords.Move(5160, 5400, 3975, 495);
  lblCmdAccords.setCaption(QStringLiteral("Accord de vingt et cent - Traits d'union"));
  lblCmdAccords.setAlignment(platform::vbCenter);
  lblCmdAccords.setBackColor(kBleuNuit);
  lblCmdAccords.setForeColor(vbWhite);
  platform::setFont(lblCmdAccords, QStringLiteral("Arial"), 9.75, true, true);

  fraProgressif.Move(7080, 0, 2295, 2370);
  fraProgressif.setBackColor(kRougeFoncé);
  fraProgressif.setForeColor(vbWhite);
  platform::setFont(fraProgressif, QStringLiteral("Arial"), 8.25, true);
  fraProgressif.setVisible(false);
  lblProgressifTotal.Move(120, 240, 2055, 1530);
  lblProgressifTotal.setBackColor(QBColor(7));
  // The bar rests on the bottom of the grey column: 1515 + 255 and 240 + 1530 both make 1770. The
  // column is six bars high, a ratio that Form_Activate sets again.
  lblprogressifpartiel.Move(120, 1515, 2055, 255);
  lblprogressifpartiel.setBackColor(vbYellow);
  lblTauxRéuss.Move(120, 1860, 2055, 255);
  lblTauxRéuss.setBackColor(kRougeFoncé);
  lblTauxRéuss.setForeColor(vbYellow);
  for (platform::Label* l : {&lblProgressifTotal, &lblprogressifpartiel, &lblTauxRéuss}) {
    l->setAlignment(platform::vbCenter);
    l->setWordWrap(true);
    platform::setFont(*l, QStringLiteral("Arial"), 8.25, true);
  }

  fraAccord.Move(120, 1740, 9375, 5055);   // under the number, which stays in sight
  fraAccord.setCaption(QStringLiteral("Accord de vingt et de cent - Traits d'union"));
  fraAccord.setBackColor(vbWhite);
  platform::setFont(fraAccord, QStringLiteral("Arial"), 9, true);
  fraAccord.setVisible(false);
  lblAccords.Move(120, 300, 9135, 4035);
  lblAccords.setWordWrap(true);
  lblAccords.setBackColor(vbWhite);
  lblAccords.setForeColor(vbBlue);
  cmdRetAccords.Move(3480, 4440, 2415, 495);
  cmdRetAccords.setCaption(QStringLiteral("Fermer cette fenêtre"));

  boîte.placeBornes(120, 7080, 9480, 0);
}

void Teba5::relieÉvénements() {
  relieBouton(picRetour, cellules::kRetour);
  relieBouton(picSuite, cellules::kSuite);
  relieBouton(picStop, cellules::kStop);
  picSuite.Click = [this] { lblCmdSuite_Click(); };
  picRetour.Click = [this] { picRetour_Click(); };
  picStop.Click = [this] { picStop_Click(); };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  imaBouton.Click = [this] { imaBouton_Click(); };
  // The hover marks work in pairs: the control puts its own mark on when the mouse passes, and the
  // surrounding frame's MouseMove takes it off once the mouse is back on the frame.
  imaBouton.MouseMove = [this](int, int, double, double) { imaBouton.setBorderStyle(1); };
  lblCmdAccords.Click = [this] { lblCmdAccords_Click(); };
  lblCmdAccords.MouseMove = [this](int, int, double, double) { lblCmdAccords.setForeColor(QBColor(12)); };
  cmdRetAccords.Click = [this] { cmdRetAccords_Click(); };
  fraExplic.MouseMove = [this](int, int, double, double) {
    picRetour.setBorderStyle(0);
    picSuite.setBorderStyle(0);
  };
  fraEcriChif.MouseMove = [this](int, int, double, double) {
    lblCmdAccords.setForeColor(vbWhite);
    lblCmdSuite2.setForeColor(vbWhite);
    imaBouton.setBorderStyle(0);
    picStop.setBorderStyle(0);
  };
  boîte.relieCommandes({&picStop, &txtRép}, txtRép);
  boîte.lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  boîte.lblCmdBoxNon.Click = [this] { boîte.ferme(); };
}

void Teba5::Form_Activate() {
  // A box shown over the form activates it again: it is prepared once.
  if (préparé_)
    return;
  // Set before the rest of the preparation, since the message box further down could itself
  // activate the form again.
  préparé_ = true;
  common::AdapteEcran(*this, 1);
  platform::Random::Randomize();
  Module& m = module();
  // The counts are kept in module(), so they must be cleared here or the score of an earlier
  // exercise would carry on.
  m.CoupsJoués = 0;
  m.CoupsRéussis = 0;
  RépAnalysée = NbEssais = PasDeZéroEnTête = PasDeZéroAprèsZéro = 0;
  if (m.ProgressionContrôlée == 1) {
    // Heights are recomputed from the controls' current sizes rather than from the design figures,
    // so the column stays six bars high after AdapteEcran.
    lblProgressifTotal.setHeight(6 * lblprogressifpartiel.Height());
    fraProgressif.setHeight(lblTauxRéuss.Top() + 2 * lblTauxRéuss.Height());
    fraProgressif.setTop(0);
    fraProgressif.setCaption(QStringLiteral("Progression contrôlée"));
    lblprogressifpartiel.setCaption(palier(1).légende);
    lblProgressifTotal.setCaption(QStringLiteral("Taux de réussites souhaité : ") + texteTauxExigé(m.TauxSouhaité));
    fraProgressif.setVisible(true);
  }
  lblExplic.setCaption(explication(m.Niveau));
  txtRép.setMaxLength(longueurRéponse(m.Niveau));
  fraExplic.setTop(0);
  imaBouton.setPicture(images::cellule(images::kÉtapeSuivante));
  mots = lisTablesMots();
  if (!mots) {
    // Numbers made of empty words would teach nothing: back to the choice.
    platform::MsgBox(QStringLiteral("Le fichier des nombres en lettres (NbEnLett.teb) est absent ou incomplet.\n\n"
                                    "Cet exercice ne peut pas fonctionner : choisis-en un autre."),
                     platform::vbExclamation, QStringLiteral("FICHIER ABSENT"));
    m.ProgressionContrôlée = 0;
    Unload();
    montreÉcran(kChoixExer);
    return;
  }
  // Built only once the word tables are known to be complete; until then TirNbre does nothing.
  tirage.emplace(*mots);
  tirage->Niveau = m.Niveau;
  tirage->ProgressionContrôlée = m.ProgressionContrôlée;
  tirage->TauxExigé = m.TauxSouhaité;
}

// Nothing to do at form level: the hover marks are cleared by the MouseMove of the two frames.
void Teba5::Form_MouseMove(int, int, double, double) {}

void Teba5::picRetour_Click() {
  // A later choice of another level must not find the progression still on.
  module().ProgressionContrôlée = 0;
  Unload();
}

// Starts every question: the first from the explanation screen, the next ones from trouvé and
// imaBouton_Click. The number must be drawn before AffNbre, which reads it from tirage. The error
// flag and the count of tries belong to one question, so they restart here.
void Teba5::lblCmdSuite_Click() {
  fraExplic.setVisible(false);
  fraEcriChif.setTop(0);
  fraEcriChif.setVisible(true);
  TirNbre();
  AffNbre();
  if (txtRép.Visible())
    txtRép.SetFocus();
  ErreurFaite = 0;
  NbEssais = 0;
}

void Teba5::TirNbre() {
  if (!tirage)
    return;
  const Module& m = module();
  // The counts are handed over before the draw, and the success text and the step are read back
  // after it.
  tirage->NbCoupsJoués = m.CoupsJoués;
  tirage->NbCoupsRéussis = m.CoupsRéussis;
  tirage->TirNbre();
  lblAide.setVisible(false);
  txtRép.setVisible(true);
  // Before the first answer there is no rate to show.
  if (m.CoupsJoués != 0)
    lblTauxRéuss.setCaption(QStringLiteral("Réussites : ") + tirage->TauxRéussiteTexte);
  if (tirage->palierFranchi) {
    const Palier& p = palier(tirage->Palier);
    lblprogressifpartiel.setCaption(p.légende);
    // hauteur is a share of the column, and the top is then derived so that the bar grows upwards
    // from the bottom. In design units, a share of 0.5 gives a height of 765 and a top of 240 +
    // 1530 - 765 = 1005.
    lblprogressifpartiel.setHeight(p.hauteur * lblProgressifTotal.Height());
    lblprogressifpartiel.setTop(lblProgressifTotal.Top() + lblProgressifTotal.Height() - lblprogressifpartiel.Height());
  }
}

void Teba5::AffNbre() {
  const Module& m = module();
  const QString& lettres = tirage->NbreEnLettres;
  // When tailleMots gives no positive size, the size used for the previous number is kept.
  if (const double taille = tailleMots(int(lettres.size())); taille > 0)
    TaillePoliceNbre = int16_t(std::lround(taille * common::RapportX));
  QString mots = formeAffichée(lettres);
  lblAffNbre.setFontSize(TaillePoliceNbre);
  // Blanks after the words lengthen the centred text on the right, the side where the progress
  // panel stands.
  if (m.ProgressionContrôlée == 1)
    mots += QString(25, u' ');
  lblAffNbre.setCaption(u'\n' + mots);
  const Place& place = kPlaces[std::clamp<int>(m.Niveau, 1, 5) - 1];
  txtRép.setLeft(place.gauche * common::RapportX);
  // Measured in the box's own font, so that the widest answer holds.
  lblBidon.setFontSize(txtRép.FontSize());
  lblBidon.setCaption(QString::fromLatin1(place.mesure));
  if (m.Niveau == 5) {
    // Decides which zero the keyboard refuses. For 2.012 a zero cannot come first; for 0.012 a
    // zero may come first but not second, so the comma has to follow it.
    const bool plusQueUn = tirage->NbreEnChiffres.toDouble() > 1;
    PasDeZéroEnTête = plusQueUn;
    PasDeZéroAprèsZéro = !plusQueUn;
  }
  // Read only after the font and caption of lblBidon are set, as its width follows from them. The
  // template and help lines are then aligned on the box.
  txtRép.setWidth(lblBidon.Width());
  txtGabarit.Move(txtRép.Left(), txtGabarit.Top(), txtRép.Width());
  txtAide.setLeft(txtRép.Left());
  txtAide2.setLeft(txtRép.Left());
}

void Teba5::Score() {
  lblScore.setCaption(ligneScore(QStringLiteral(" : "), QStringLiteral(" -  "), QStringLiteral(" - ")));
}

// Setting KeyAscii to 0 swallows the key. Every key but Enter returns from the switch; Enter alone
// goes on to the judging below. RépAnalysée at 1 means the text in the box has already been
// judged, and typing a figure or erasing one puts it back to 0.
void Teba5::txtRép_KeyPress(int& KeyAscii) {
  const int16_t niveau = module().Niveau;
  const int longueur = int(txtRép.Text().size());
  switch (KeyAscii) {
  case 8:
    RépAnalysée = 0;
    return;
  case '0':
    RépAnalysée = 0;
    // longueur is the length before this key is added, so 0 means the first character and 1 the
    // second.
    if ((PasDeZéroEnTête == 1 && longueur == 0) || (PasDeZéroAprèsZéro == 1 && longueur == 1))
      KeyAscii = 0;
    return;
  case ' ':
    RépAnalysée = 0;
    if (niveau == 1 || niveau == 5)
      KeyAscii = 0;
    return;
  case ',':
    if (niveau != 5)
      KeyAscii = 0;
    return;
  case '.':
    RépAnalysée = 0;
    // At level 5 a typed point becomes the comma used in the display; at other levels it is
    // refused.
    KeyAscii = niveau == 5 ? ',' : 0;
    return;
  case 13:
    KeyAscii = 0;
    break;
  default:
    if (KeyAscii >= '1' && KeyAscii <= '9')
      RépAnalysée = 0;
    else
      KeyAscii = 0;
    return;
  }
  // Pressing Enter twice on the same text must not count as two answers.
  if (txtRép.Text().isEmpty() || RépAnalysée == 1)
    return;
  ++NbEssais;
  // With a limit of 3 in module(), the fourth Enter on the same question opens the message. If the
  // pupil chooses to continue, the tries restart from 0 and this answer is still judged.
  if (NbEssais > module().NbEssais && tropDEssais())
    return;
  RéponseElève = txtRép.Text();
  QString lu = RéponseElève;
  virg_point(lu);
  // Only this copy is converted; RéponseElève keeps the text as typed. An answer read as zero is
  // not judged and does not enter the score, though it has already counted as a try.
  if (valeurLue(lu) != 0) {
    AnalyseRép();
    RépAnalysée = 1;
  }
}

// Shows the right answer and offers to give up. Returns true only if the pupil accepts, in which
// case the caller must not judge the answer; otherwise the question goes on.
bool Teba5::tropDEssais() {
  QString réponse = tirage->NbreEnChiffres;
  point_virg(réponse);
  const int choix = platform::MsgBox(
      QStringLiteral("La réponse était ") + réponse +
          QStringLiteral(".\n\nJe crois que tu fais un peu n'importe quoi\nou alors cet exercice est trop difficile "
                         "pour toi.\n\nChoisis un autre exercice en cliquant sur < OK >,\nou clique sur < ANNULER > "
                         "pour continuer."),
      platform::vbExclamation | platform::vbOKCancel, QStringLiteral("TROP D'ERREURS DANS CETTE QUESTION"));
  NbEssais = 0;
  if (choix != platform::vbOK)
    return false;
  // Only the stop picture is left.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &lblAffNbre, &lblAide, &txtRép, &txtAide, &txtAide2, &txtGabarit, &lblScore, &lblCmdAccords})
    c->setVisible(false);
  return true;
}

void Teba5::AnalyseRép() {
  Module& m = module();
  if (RéponseElève == u'0')
    return;
  // Counts judged answers, not questions: two wrong tries and a right one on the same number make
  // three.
  ++m.CoupsJoués;
  Score();
  const int16_t niveau = m.Niveau;
  QString r = RéponseElève;
  if (niveau == 5) {
    // Final zeros add nothing after the comma, so "2,500" becomes "2,5" and then "2.5", the
    // notation with a point in which the answer is compared.
    while (r.endsWith(u'0'))
      r.chop(1);
    virg_point(r);
  } else {
    qsizetype i = 0;
    // Leading zeros and blanks are dropped, so "0 250" is judged as "250" and is not blamed for an
    // extra figure.
    while (i < r.size() && (r[i] == u' ' || r[i] == u'0'))
      ++i;
    r = r.mid(i);
  }
  r = r.trimmed();
  RéponseElève = r;

  QString message;
  if (niveau == 5) {
    if (!r.contains(u'.'))
      message = QStringLiteral("Tu as oublié la virgule.");
    else if (r.indexOf(u'.') != 1)
      message = QStringLiteral("La virgule n'est pas à la bonne place.");
  }
  if (message.isEmpty()) {
    // A wrong number of figures ends the judging here, so the checks on blanks below work on an
    // answer with the right count.
    const int donnés = chiffresEtPoints(r), attendus = chiffresEtPoints(tirage->NbreEnChiffres);
    if (donnés < attendus)
      message = QStringLiteral("Il manque un ou plusieurs chiffres à ta réponse.");
    else if (donnés > attendus)
      message = QStringLiteral("Dans ta réponse, il y a un ou plusieurs chiffres en trop.");
  }
  if (!message.isEmpty()) {
    montreAide(message, true);
    return;
  }

  // The blanks between the groups.
  std::vector<int> blancs;   // 1-based places
  // With 1-based places, L minus the place is the number of characters after that blank: in "200
  // 402", 7 - 4 = 3.
  for (int i = 0; i < r.size(); ++i)
    if (r[i] == u' ')
      blancs.push_back(i + 1);
  const int L = int(r.size());
  bool accepté = false;
  if (niveau == 2) {
    if (blancs.empty()) {
      if (L >= 4 && L <= 6) {
        // Puts the missing blank in before comparing: "200402" has L = 6 and becomes "200" + blank
        // + "402". If the value is still wrong, the answer goes on to the ordinary comparison
        // below as an error of figures.
        RéponseElève = r = r.left(L - 3) + u' ' + r.right(3);
        if (r == tirage->NbreEnChiffres) {
          platform::MsgBox(QStringLiteral("Tu aurais dû écrire ") + r +
                               QStringLiteral(" avec un espace entre les chiffres.\nJ'accepte ta réponse car le "
                                              "nombre n'est pas trop grand."),
                           platform::vbExclamation, QStringLiteral("ATTENTION"));
          accepté = true;
        }
      } else {
        message = QStringLiteral("Tu as oublié l'espace entre les chiffres.");
      }
    } else if (L - blancs[0] != 3) {
      message = QStringLiteral("Je crois que l'espace n'est pas à la bonne place.");
    }
  } else if (niveau == 3 || niveau == 4) {
    const size_t voulus = niveau == 3 ? 2 : 3;
    if (blancs.empty())
      message = QStringLiteral("Tu as oublié les espaces entre les chiffres.");
    else if (blancs.size() < voulus)
      message = blancs.size() == voulus - 1 ? QStringLiteral("Tu as oublié un espace entre les chiffres.")
                                            : QStringLiteral("Tu as oublié 2 espaces entre les chiffres.");
    else if (blancs.size() > voulus)
      message = QStringLiteral("Ce nombre n'a besoin que de ") + QString::number(voulus) +
                QStringLiteral(" espaces entre les chiffres.");
    else {
      bool placés = true;
      // Each blank must be followed by three figures, plus four characters for every later group.
      // In "102 000 150", L is 11 and the blanks are at 4 and 8: 4 + 4 + 3 = 11 and 8 + 0 + 3 =
      // 11.
      for (size_t i = 0; i < voulus; ++i)
        placés = placés && L == blancs[i] + 4 * int(voulus - 1 - i) + 3;
      if (!placés)
        message = QStringLiteral("Je crois que les espaces ne sont pas à la bonne place.");
    }
    // Shown at levels 3 and 4 even when the blanks are right; trouvé hides it again if the answer
    // is correct.
    montreGabarit();
  }
  // A mistake in the blanks leaves ErreurFaite alone, so it does not use up the one hint allowed
  // before the answer is given.
  if (!message.isEmpty()) {
    montreAide(message, false);
    return;
  }

  if (accepté || r == tirage->NbreEnChiffres) {
    trouvé();
  } else if (ErreurFaite == 0) {
    lblAide.setCaption(QStringLiteral("Je crois que tu devrais vérifier les chiffres que tu as écrits."));
    lblAide.setVisible(true);
    // The frame on spelling lies over the hint, so it is closed.
    cmdRetAccords_Click();
    ErreurFaite = 1;
  } else {
    QString réponse = tirage->NbreEnChiffres;
    point_virg(réponse);
    // The template line, just under the answer box, serves here to show the answer, written with a
    // comma.
    txtGabarit.setText(réponse);
    txtGabarit.setVisible(true);
    lblAide.setVisible(false);
    lblCmdSuite2.setCaption(QStringLiteral("Je te fournis la bonne réponse.\nClique sur le bouton.>>>"));
    lblCmdSuite2.setVisible(true);
    imaBouton.setVisible(true);
    RépAnalysée = 1;
    // With the box hidden, nothing more can be typed for this number; the pupil moves on through
    // imaBouton.
    txtRép.setVisible(false);
  }
}

// gabarit is false for mistakes in the blanks, since at levels 3 and 4 the template is already on
// screen by then.
void Teba5::montreAide(const QString& message, bool gabarit) {
  lblAide.setCaption(message + QStringLiteral("\nChaque tiret représente un chiffre."));
  lblAide.setVisible(false);
  // Hiding the label for a moment makes it blink, so the pupil sees a reaction even when the same
  // message comes twice.
  common::attente(0.1f);
  cmdRetAccords_Click();
  lblAide.setVisible(true);
  Score();
  if (gabarit)
    montreGabarit();
}

void Teba5::montreGabarit() {
  const Gabarit g = gabaritecriture(module().Niveau, tirage->NbreEnChiffres);
  txtAide2.setFontSize(g.tailleAide2 * common::RapportY);
  txtGabarit.setText(g.txtGabarit);
  txtAide.setText(g.txtAide);
  txtAide2.setText(g.txtAide2);
  for (platform::TextBox* t : {&txtGabarit, &txtAide, &txtAide2})
    t->setVisible(true);
}

void Teba5::trouvé() {
  Module& m = module();
  // Must come before lblCmdSuite_Click, as the next draw receives this count.
  ++m.CoupsRéussis;
  Score();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblAide, &txtGabarit, &txtAide2, &txtAide})
    c->setVisible(false);
  lblOui.Move(txtRép.Left(), txtRép.Top(), txtRép.Width(), txtRép.Height());
  lblOui.setVisible(true);
  txtRép.setVisible(false);
  common::attente(0.5f);
  txtRép.setText(QString());
  lblOui.setVisible(false);
  txtRép.setVisible(true);
  boîte.ferme();
  // The next question starts while the Enter key is still being handled. txtRép_KeyPress then sets
  // RépAnalysée to 1 over the emptied box, and the next figure typed clears it.
  lblCmdSuite_Click();
}

// Undoes the display set up when the answer was given. The box has to be emptied and RépAnalysée
// cleared, or the old answer would still be there for the next number.
void Teba5::imaBouton_Click() {
  lblCmdSuite2.setVisible(false);
  imaBouton.setVisible(false);
  txtRép.setText(QString());
  for (platform::TextBox* t : {&txtGabarit, &txtAide, &txtAide2})
    t->setVisible(false);
  RépAnalysée = 0;
  txtRép.setVisible(true);
  lblCmdSuite_Click();
}

void Teba5::lblCmdAccords_Click() {
  fraAccord.setVisible(true);
  fraAccord.ZOrder(0);
  lblCmdAccords.setVisible(false);
  // The frame's font does not follow the screen: taken as it stands, the
  // text was tiny on a large screen. It is scaled as a label's.
  lblAccords.setFontSize(11 * 0.9 * std::min(common::RapportX, common::RapportY));
  lblAccords.setCaption(texteAccords());
}

// Also called by the code that shows hints; closing a frame already closed changes nothing.
void Teba5::cmdRetAccords_Click() {
  fraAccord.setVisible(false);
  lblCmdAccords.setVisible(true);
}

void Teba5::picStop_Click() { boîte.montreArrêt(); }

void Teba5::lblCmdBoxOui_Click() {
  fraProgressif.setVisible(false);
  // Cleared before leaving, as in picRetour_Click, so that the controlled progression does not
  // stay on for a later choice.
  module().ProgressionContrôlée = 0;
  finExercice(*this);
}

} // namespace daribolt
