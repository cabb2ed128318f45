/*
 * Lays out the riddle board as it loads and sends the pupil to the current riddle. Form_Load
 * scales the form, places the cases along the path, then colours them by module().NoJeu, the
 * number that also decides which case accepts a click. The menu must have set that number
 * beforehand. When it equals kNbCases, no case is left to play and the end frame can open over the
 * board. Each way out ends in Unload, a case having first named the form to show next.
 */
#include "presente.h"

#include "cases.h"
#include "images.h"
#include "module.h"
#include "progres.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"

namespace pradune {
namespace {

using platform::QBColor;

// The path: runs of 17 steps sideways joined by 2 steps up, turning back at
// each end, as many times as 167 cases need.
constexpr int kPasDeCôté = 17;
constexpr int kPasVersLeHaut = 2;
// Whole rounds of 19 cases, counted so that the last may stop short: (167 + 2) / 18 = 9 rounds
// offer 171 places for the 166 cases that follow the first. Eight rounds would give only 152.
constexpr int kTours = (kNbCases + kPasVersLeHaut) / (kPasDeCôté + 1);

constexpr const char* kLégende[] = {
    "  CM= Carré Magique",     "  CF= Le Clavier Fou",      "  CL= Clavier et Lettres",
    "  CN= Clavier et Noms",   "  D  = Dominos",            "  F  = Flèches",
    "  Fi = Fin",              "  I  = Intrus",             "  PG = Du Particulier au Général",
    "  P  = Puzzle",           "  Pr = Présentation",       "  QR = Question Réponse",
    "  SR = Suite de Réponses",
};

} // namespace

Présente::Présente() : platform::Form(QString::fromUtf8("Présente")) {
  dessine();
  lblCases.Click = [this](int i) { lblCases_Click(i); };
  imaRetour.Click = [this] { imaRetour_Click(); };
  imaRetour.MouseMove = [this](int, int, double, double) { imaRetour_MouseMove(); };
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  for (platform::Label* bouton : {&lblCmdBoxOui, &lblCmdBoxNon})
    bouton->MouseMove = [this, bouton](int, int, double, double) { lblCmdBox_MouseMove(*bouton); };
  fraBox.MouseMove = [this](int, int, double, double) { fraBox_MouseMove(); };
}

void Présente::dessine() {
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(QBColor(11));

  // The first case is the pattern for the path: its size sets the step between cases. It starts
  // disabled, and montreLesÉtats enables the current case alone.
  platform::Label& modèle = lblCases[0];
  modèle.Move(2640, 6000, 375, 375);
  modèle.setBackColor(QBColor(9));
  modèle.setForeColor(QBColor(14));
  modèle.setBorderStyle(1);
  modèle.setAlignment(platform::vbCenter);
  platform::setFont(modèle, QStringLiteral("Times New Roman"), 9.75, false);
  modèle.setEnabled(false);

  lblExpli.Move(0, 0, 2535, 5895);
  lblExpli.setBackColor(QBColor(11));
  platform::setFont(lblExpli, QStringLiteral("Arial"), 8.25, true);
  lblInfos.Move(1560, 6480, 7815, 615);
  lblInfos.setAlignment(platform::vbCenter);
  lblInfos.setBackColor(QBColor(11));
  platform::setFont(lblInfos, QStringLiteral("Arial"), 9, true);
  imaRetour.Move(120, 6000, 495, 375);
  imaRetour.setStretch(true);
  imaRetour.setPicture(images::retour());

  lblBorneDroite.Move(9840, 0, 135, 135);
  lblBorneBas.Move(0, 7320, 135, 135);
  lblBorneDroite.setVisible(false);
  lblBorneBas.setVisible(false);

  fraBox.Move(0, 0, 5895, 2535);
  platform::setFont(fraBox, QStringLiteral("Arial"), 12, true);
  fraBox.setForeColor(Qt::white);
  fraBox.setVisible(false);
  lblBox.Move(240, 360, 5415, 1095);
  lblBox.setAlignment(platform::vbCenter);
  lblBox.setBackColor(platform::RGB(192, 255, 192));
  lblBox.setForeColor(QBColor(9));
  platform::setFont(lblBox, QStringLiteral("Arial"), 8.25, true);
  lblCmdBoxOui.Move(720, 1680, 1935, 615);
  lblCmdBoxNon.Move(3240, 1680, 1935, 615);
  lblCmdBoxOui.setCaption(QStringLiteral("OUI"));
  lblCmdBoxNon.setCaption(QStringLiteral("NON"));
  for (platform::Label* bouton : {&lblCmdBoxOui, &lblCmdBoxNon}) {
    bouton->setAlignment(platform::vbCenter);
    bouton->setBackColor(QBColor(10));
    bouton->setForeColor(QBColor(9));
    platform::setFont(*bouton, QStringLiteral("Arial"), 20.25, true);
  }
}

void Présente::Form_Load() {
  common::AdapteEcran(*this, 1);
  // The cases must be placed before they are coloured, because montreLesÉtats addresses every
  // index up to kNbCases - 1.
  poseLeChemin();
  montreLesÉtats();

  QString légende;
  for (const char* entrée : kLégende)
    légende += QLatin1Char('\n') + QString::fromUtf8(entrée) + QLatin1Char('\n');
  lblExpli.setCaption(légende);
  lblInfos.setCaption(QLatin1Char('\n') + platform::numberText(kNbCases) +
                      QStringLiteral(" questions en tout."));

  // The title screen sets SuiteExiste to 1 when it loads. Unless both conditions hold, the frame
  // stays hidden as dessine left it.
  if (module().NoJeu == kNbCases && module().SuiteExiste == 1)
    ouvreLaFin();
}

// Every case is placed from the one before it, at the size of the first
// case after the screen scaling.
void Présente::poseLeChemin() {
  const double w = lblCases[0].Width();
  const double h = lblCases[0].Height();
  // Case 0 already stands, so placing starts at 1 and each step can look back at i - 1.
  int i = 1;
  const auto pose = [&](double dx, double dy) {
    const platform::Label& précédente = lblCases[i - 1];
    lblCases.Load(i).Move(précédente.Left() + dx, précédente.Top() + dy);
    ++i;
  };
  double sens = 1;
  // Cases 1 to 17 run right, 18 and 19 climb, and 20 to 36 run back left. All three loops test i,
  // since the ninth round ends after 14 sideways steps, at case 166.
  for (int tour = 0; tour < kTours && i < kNbCases; ++tour) {
    for (int pas = 0; pas < kPasDeCôté && i < kNbCases; ++pas)
      pose(sens * w, 0);
    for (int pas = 0; pas < kPasVersLeHaut && i < kNbCases; ++pas)
      pose(0, -h);
    sens = -sens;
  }
}

// Done cases in their colours, the current one too and in bold, the locked
// ones black; only the current one answers a click.
void Présente::montreLesÉtats() {
  const int n = module().NoJeu;
  for (int k = 0; k < kNbCases; ++k) {
    const CasePlateau c = casePlateau(k);
    platform::Label& l = lblCases[k];
    l.setVisible(true);
    l.setCaption(c.code);
    l.setBackColor(QBColor(k > n ? 0 : c.couleur));
  }
  // Once the board is finished, n is kNbCases, one past the last index; the test then leaves every
  // case unmarked.
  if (n >= 0 && n < kNbCases) {
    lblCases[n].setEnabled(true);
    lblCases[n].setFontBold(true);
  }
}

void Présente::lblCases_Click(int Index) {
  // Checks the index itself, so a click is refused on any other case even if its label were
  // enabled.
  if (Index != module().NoJeu)
    return;
  const CasePlateau c = casePlateau(Index);
  ensuiteMontre(c.formulaire);
  // The closing form takes no riddle number, so the previous one is left in place.
  if (c.formulaire != Formulaire::fin)
    module().NoÉnigme = c.énigme;
  Unload();
}

void Présente::imaRetour_Click() { Unload(); }

void Présente::imaRetour_MouseMove() { imaRetour.setBorderStyle(1); }

void Présente::Form_MouseMove(int, int, double, double) { imaRetour.setBorderStyle(0); }

// ---- end of the board ------------------------------------------------------

void Présente::ouvreLaFin() {
  fraBox.setCaption(QString::fromUtf8("Terminé"));
  fraBox.setBackColor(QBColor(9));
  // Half the space left before the marks: at design size, (9840 - 5895) / 2 = 1972.5. Reading the
  // marks keeps the frame centred after scaling.
  fraBox.setLeft((lblBorneDroite.Left() - fraBox.Width()) / 2);
  fraBox.setTop((lblBorneBas.Top() - fraBox.Height()) / 2);
  fraBox.ZOrder(0);
  lblBox.setCaption(QString::fromUtf8("\nTu as fait tous les jeux de Pradune. Bravo!\n"
                                      "Il existe une suite à Pradune.\n"
                                      "Souhaites-tu y accéder ?"));
  fraBox.setVisible(true);
}

// The series menu is still open under the board.
void Présente::lblCmdBoxOui_Click() {
  // Sets the sixth character of the shared string to "B". It has to precede enregistre, which is
  // called without arguments.
  progrès::marqueSuiteAcceptée(module().départ.ChaîneProgrès);
  enregistre();
  Unload();
}

void Présente::lblCmdBoxNon_Click() { Unload(); }

void Présente::lblCmdBox_MouseMove(platform::Label& bouton) { bouton.setForeColor(QBColor(12)); }

// Moving onto the frame around the buttons gives both their normal colour again, whichever was
// highlighted.
void Présente::fraBox_MouseMove() {
  lblCmdBoxOui.setForeColor(QBColor(9));
  lblCmdBoxNon.setForeColor(QBColor(9));
}

} // namespace pradune
