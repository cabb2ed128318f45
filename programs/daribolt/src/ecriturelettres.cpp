/*
 * Runs the screen where a pupil practises writing numbers in words: a choice of level and game,
 * then one of seven work frames. The constructor places the controls and wires their events,
 * Form_Load fills the control arrays and reads the word table, and Form_Activate leaves the screen
 * when that table is missing. imaOk_Click passes the choice to the shared module, the number
 * generator and the difficulty object, draws a number, then shows and prepares the frame.
 * TypeExercice, from 1 to 7, selects frames, labels and settings by position, so those lists must
 * keep the same order. MajScore redraws the score and updates the hint of the current game.
 */
#include "ecriturelettres.h"

#include "images.h"
#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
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
const QColor kMarron = RGB(128, 0, 0);
const QColor kRougeFoncé = RGB(192, 0, 0);
const QColor kRose = RGB(255, 128, 128);
const QColor kRoseClair = RGB(255, 192, 192);
const QColor kVertClair = RGB(192, 255, 192);
const QColor kMagenta = RGB(255, 0, 255);

// The position gives the level: entry 0 is Niveau 1, as chkChoixNiv_MouseUp and imaOk_Click add 1
// to the index.
const char* const kNiveaux[] = {"Nombres de 2 chiffres", "Nombres de 3 chiffres", "Nombres de 4 chiffres",
                                "Nombres de milliers",   "Nombres de millions",   "Nombres de milliards"};
// The position plus 1 is TypeExercice. The same order rules informationTravail, travaux in
// cadreDuTravail, kMinimum and the switch in imaOk_Click, and étiquettes in MajScore, so a game
// added or moved here must follow in each of them.
const char* const kTravaux[] = {"Jeu : trouver ce qui manque",
                                "Jeu : trouver le bon nombre dans une liste",
                                "Jeu : remettre un nombre en ordre",
                                "Jeu : trouver l'erreur",
                                "Jeu : écrire ce qui manque",
                                "Ecrire tout le nombre en lettres",
                                "Trouver tout le nombre en lettres"};

// The word grid, by element: its caption, column and row.
struct CaseGrille {
  const char* mot;
  int colonne, rangée;
};
// The index is the element number of lblTTMots, so the order matters beyond the display:
// construitGrille loops over exactly 26 entries and picks out "et" as element 4. Columns run from
// 0 to 3 and rows from 0 to 8, the counts its spacing is based on.
const CaseGrille kGrille[] = {
    {"cent", 0, 0},      {"mille", 0, 1},    {"million", 0, 2},   {"milliard", 0, 3}, {"et", 0, 8},
    {"vingt", 1, 0},     {"trente", 1, 1},   {"quarante", 1, 2},  {"cinquante", 1, 3}, {"soixante", 1, 4},
    {"dix", 2, 0},       {"onze", 2, 1},     {"douze", 2, 2},     {"treize", 2, 3},   {"quatorze", 2, 4},
    {"quinze", 2, 5},    {"seize", 2, 6},    {"un", 3, 0},        {"deux", 3, 1},     {"trois", 3, 2},
    {"quatre", 3, 3},    {"cinq", 3, 4},     {"six", 3, 5},       {"sept", 3, 6},     {"huit", 3, 7},
    {"neuf", 3, 8},
};

void étiquette(platform::Label& l, double x, double y, double w, double h, const QColor& encre, const QColor& fond,
               const char* police, double taille, bool gras = false, bool italique = false,
               int alignement = platform::vbCenter) {
  l.Move(x, y, w, h);
  l.setForeColor(encre);
  l.setBackColor(fond);
  l.setAlignment(alignement);
  // Turned on for each label, so one meant for a single line has to turn it off after this call,
  // as erreursPermises does.
  l.setWordWrap(true);
  platform::setFont(l, QString::fromLatin1(police), taille, gras, italique);
}

// The digits of a work, white on maroon, bordered.
void chiffres(platform::Label& l, double x, double y, double w) {
  étiquette(l, x, y, w, 615, vbWhite, kMarron, "Arial", 24);
  l.setBorderStyle(1);
}

// A label that takes the size of its caption, hidden: it measures texts.
void gabarit(platform::Label& l, double x, double y, const char* police, double taille) {
  l.Move(x, y, 900, 330);
  // A measure holds as long as the gauge has the font of the measured label. lblGabarit has that
  // of lblTRNLet, lblERGabarit of lblERMot, lblEMGabarit of lblEMMot, lblETGabarit of
  // lblETNbreLet, lblTTGabarit of lblTTNbreLet and lblBidon of lblTTMots; a font changed on one
  // side must be changed on the other.
  platform::setFont(l, QString::fromLatin1(police), taille, true);
  l.setAutoSize(true);
  l.setVisible(false);
}

void travail(platform::Frame& f, const QString& légende) {
  cadre(f, légende, kMarron);
  platform::setFont(f, QStringLiteral("Arial"), 12, true);
  // Hidden until imaOk_Click shows the frame of the chosen game, which is why the seven frames can
  // share one place on the screen.
  f.setVisible(false);
}

void bouton(platform::Image& i, const common::SheetCell& cellule, double x, double y, double w, double h) {
  i.Move(x, y, w, h);
  i.setStretch(true);
  i.setPicture(images::cellule(cellule));
  // Shows a border under the mouse. Nothing here takes it away again: the surface around the
  // button does, through the mouse moves set in relieÉvénements or Form_MouseMove, so a new button
  // needs its line there too. The lambda holds a reference, so the picture must outlive its
  // handler.
  i.MouseMove = [&i](int, int, double, double) { i.setBorderStyle(1); };
}

void refus(platform::Image& i, double x, double y) {
  i.Move(x, y, 1215, 1695);
  i.setStretch(true);
  i.setPicture(images::cellule(images::kRefus));
  i.setVisible(false);
}

// "Accord de vingt, cent, million, milliard", the rules window's button.
void boutonRègle(platform::Label& l, double x, double y) {
  étiquette(l, x, y, 2415, 495, vbWhite, kRougeFoncé, "Arial", 9.75, true);
  l.setCaption(QStringLiteral("Accord de vingt, cent, million, milliard"));
  l.MouseMove = [&l](int, int, double, double) { l.setBorderStyle(1); };
}

// The errors allowed, in small blue on white, on one line at the size of its text.
void erreursPermises(platform::Label& l, double x, double y) {
  étiquette(l, x, y, 435, 180, vbBlue, vbWhite, "Arial", 6.75, false, true);
  // Has to follow étiquette, which turns word wrap on: with wrapping, the label would not widen to
  // the length of its text.
  l.setWordWrap(false);
  l.setAutoSize(true);
}

} // namespace

QString introductionÉcriture() {
  return QStringLiteral("Tu vas écrire des nombres en lettres.\nPar exemple, je te demanderai d'écrire 640.\n\n"
                        "Toi, tu écriras six-cent-quarante.\n\n"
                        "Mais avant, je te conseille de faire les petits jeux pour t'entraîner.");
}

// chkChoixEx_MouseUp writes the result straight into lblTsChoix, so a right click on a game of
// index 2 to 6, which has no text, empties that label.
QString informationTravail(int index) {
  switch (index) {
  case 0:
    return QStringLiteral("Il s'agit de trouver ce qui manque à un nombre écrit en lettres.\n\nExemple :\n"
                          "   Le nombre 128 sera écrit :\n   cent- ????? -huit\n\n"
                          "Tu devras trouver le mot qui se met à la place des points d'interrogation.\n\n"
                          "Bien sûr, tu as trouvé que c'est VINGT.");
  case 1:
    return QStringLiteral("Il s'agit de trouver le bon nombre dans une liste.\n\nExemple :\n"
                          "   Je te fournis le nombre 42.\n   Tu devras trouver comment il s'écrit en lettres.\n"
                          "Est-ce TRENTE-DEUX ou QUARANTE-TROIS ou QUARANTE-DEUX ou VINGT-QUATRE?\n\n"
                          "Bien sûr, tu as trouvé que c'est QUARANTE-DEUX.");
  default:
    return QString();
  }
}

QString texteRègle() {
  return QStringLiteral(
      "\n   > VINGT : quatre-vingtS ( avec un s car il n'y a pas d'autre nombre après ).\n"
      "     Quatre-vingt-trois ( sans s car il y a <trois> après )\n\n"
      "     CENT : trois-centS ( avec un s car il n'y a pas d'autre nombre après ).\n"
      "     Trois-cent-deux ( sans s car il y a <deux> après ).\n\n\n"
      "   > Million et milliard sont des noms :  ils s'accordent donc au pluriel.\n"
      "     Trois millionS, quatre milliardS (avec un s).\n\n"
      "     Par contre, mille ne s'accorde pas : six-mille ( sans s)\n\n");
}

// Places and fonts are settled here because Form_Load reads them back as the base of its own
// computations.
EcritureLettres::EcritureLettres() : platform::Form(QStringLiteral("EcritureLettres")) {
  dessine();
  dessineTravaux();
  dessineÉcriture();
  relieÉvénements();
}

void EcritureLettres::dessine() {
  pleinÉcran(*this, QStringLiteral("DARIBOLT - Ecriture en lettres de nombres écrits en chiffres"), kBleuNuit);

  fraTsChoix.setCaption(QStringLiteral("Choix de l'exercice  ( Click droit = information )"));
  fraTsChoix.setBackColor(kRose);
  fraTsChoix.setForeColor(vbBlue);
  platform::setFont(fraTsChoix, QStringLiteral("Arial"), 12, true);
  fraTsChoix.Move(0, 0, 9600, 6840);
  // Taller than designed, so that the nine lines of a work's information show whole.
  étiquette(lblTsChoix, 360, 240, 9015, 1680, vbWhite, kRose, "Arial", 9, true, true);
  // Wider than designed, so that the captions show whole.
  for (auto [f, légende, x, w] : {std::tuple{&fraChoixNiv, "Choisis ton niveau de difficulté", 120.0, 3840.0},
                                  std::tuple{&fraChoixEx, "Choisis ton exercice", 4080.0, 5280.0}}) {
    f->Move(x, 1920, w, 3615);
    f->setCaption(QString::fromUtf8(légende));
    f->setBackColor(kRoseClair);
    platform::setFont(*f, QStringLiteral("Arial"), 12, true);
  }
  // Element 0 is the model of its array: Form_Load gives each option just a top, a caption and
  // visibility, so width, height and font are decided here.
  chkChoixNiv(0).Move(240, 360, 3240, 375);
  platform::setFont(chkChoixNiv(0), QStringLiteral("Arial"), 12, true);
  // Wider and smaller than designed: the longest work reads whole.
  chkChoixEx(0).Move(240, 360, 4920, 375);
  platform::setFont(chkChoixEx(0), QStringLiteral("Arial"), 10, true);
  for (auto* o : {&chkChoixNiv(0), &chkChoixEx(0)})
    o->setBackColor(kRoseClair);
  bouton(imaOk, images::kOk, 8400, 5760, 615, 615);
  bouton(imaRetour, images::kRetourParam, 360, 5760, 1095, 480);

  fraScore.setCaption(QStringLiteral("Score"));
  fraScore.setBackColor(kVertClair);
  platform::setFont(fraScore, QStringLiteral("Arial"), 8.25, true);
  fraScore.setVisible(false);
  Shape2.Move(240, 480, 495, 4455);
  Shape2.setShapeType(platform::Shape::vbShapeRectangle);
  // The bar starts flat, with the left and width of the outline Shape2; MajScore gives it its
  // height.
  lblTauxObtenu.Move(240, 480, 495, 0);
  lblTauxObtenu.setBackColor(kRose);
  lblTauxObtenu.setBorderStyle(1);
  étiquette(lblTaux2, 240, 5040, 735, 975, vbBlue, kVertClair, "Arial", 8.25, true);
  étiquette(lblScore, 0, 0, 9000, 300, vbCyan, kBleuNuit, "Arial", 8.25, true);
  lblScore.setBorderStyle(1);
  lblScore.setVisible(false);
  bouton(imaStop, images::kStopAnim, 0, 0, 480, 480);
  imaStop.setVisible(false);
  // These bounds are read back through lblBorneDroite and lblBorneBas, which Form_Load and
  // imaOk_Click use as the right and bottom edges of the usable screen.
  boîte.placeBornes(0, 6840, 9600, 0);

  // Taller and wider than designed: the fourteen lines of the rules show
  // whole, the close picture beside them, and the window leaves the centre
  // of the work's list free.
  fraRègle.Move(0, 0, 7335, 3420);
  cadre(fraRègle, QStringLiteral("Accord de vingt, cent, million et milliard"), vbBlue);
  platform::setFont(fraRègle, QStringLiteral("Arial"), 9.75, true);
  fraRègle.setVisible(false);
  étiquette(lblRègle, 120, 360, 6615, 2940, vbBlack, RGB(128, 255, 255), "Arial", 9, false, false,
            platform::vbLeftJustify);
  bouton(imaFermerRègle, images::kAnnuler, 6840, 2925, 375, 375);
}

void EcritureLettres::dessineTravaux() {
  travail(fraCeQuiManque, QStringLiteral("Trouver ce qui manque"));
  // travail has just set 12 points, so this smaller size must come after it.
  platform::setFont(fraCeQuiManque, QStringLiteral("Arial"), 9.75, true);
  fraCeQuiManque.Move(0, 0, 8175, 6360);
  chiffres(lblAffNbrCh, 1680, 480, 4695);
  étiquette(lblAffNbrLet, 480, 1320, 7215, 855, vbYellow, kMarron, "Arial", 14.25, true);
  refus(imaNon, 720, 2400);
  lstChoixManque.Move(2880, 2400, 2415, 1740);
  // Words appear in alphabetical order whatever the order they are added in, so their place gives
  // no clue to the answer.
  lstChoixManque.setSorted(true);
  platform::setFont(lstChoixManque, QStringLiteral("Arial"), 9.75);
  étiquette(lblNMotsPrésentés, 2880, 4200, 2415, 375, vbWhite, kMarron, "Times New Roman", 6.75, false, true);
  étiquette(lblInfoManque, 720, 4800, 6615, 615, kMagenta, kMarron, "Arial", 12, true, true);

  travail(fraTR, QStringLiteral("Trouver le bon nombre dans une liste"));
  fraTR.Move(0, 0, 8655, 6360);
  chiffres(lblTR, 1560, 360, 5295);
  // The candidates a little taller, their digits a little shorter than
  // designed: the words show whole and six of them fit above the instruction.
  étiquette(lblTRNLet(0), 480, 1080, 7695, 405, vbYellow, kMarron, "Arial", 14.25, true);
  lblTRNLet(0).setBorderStyle(1);
  lblTRNLet(0).setWordWrap(false);
  // Starts at the foot of the words above it, 1080 + 405 = 1485. Form_Load keeps the two together
  // by moving both by the sum of their heights.
  étiquette(lblTRNCh(0), 480, 1485, 7695, 240, vbWhite, kRose, "Arial", 9);
  lblTRNCh(0).setBorderStyle(1);
  lblTRNCh(0).setVisible(false);
  lstBidon.Move(5400, 3840, 3015, 1740);
  lstBidon.setSorted(true);
  lstBidon.setVisible(false);
  étiquette(lblTRInfo, 240, 4905, 8175, 915, kMagenta, kMarron, "Arial", 9.75, true, true);
  étiquette(lblTRInfo2, 1080, 5820, 5895, 480, vbWhite, kMarron, "Times New Roman", 6, false, true);
  gabarit(lblGabarit, 7440, 5880, "Arial", 14.25);

  travail(fraOR, QStringLiteral("Remettre de l'ordre dans l'écriture d'un nombre"));
  fraOR.Move(0, 0, 8655, 6360);
  chiffres(lblORNbreCh, 1560, 480, 6015);
  étiquette(lblORNbreLet, 240, 1200, 8055, 615, vbYellow, kMarron, "Courier New", 14.25, true);
  lblORNbreLet.setFontUnderline(true);
  lblORNbreLet.setWordWrap(false);
  refus(imaNonOR, 240, 2400);
  lstOR.Move(1560, 1920, 6015, 2700);
  lstOR.setSorted(true);
  lstOR.setColumns(2);
  étiquette(lblOrInfo, 240, 4920, 8175, 735, kMagenta, kMarron, "Arial", 14.25, true, true);
  // Left of its design place, clear of the rules button beside it.
  étiquette(lblOrInfo2, 1680, 5640, 4200, 375, vbWhite, kMarron, "Times New Roman", 8.25, false, true);
  boutonRègle(lblCmdRègle2, 6000, 5760);

  travail(fraER, QStringLiteral("Trouver l'erreur"));
  fraER.Move(0, 0, 8535, 6360);
  chiffres(lblERNbreCh, 1320, 480, 6015);
  étiquette(lblERMot(0), 0, 1320, 1335, 330, vbYellow, kMarron, "Arial", 12, true);
  lblERMot(0).setWordWrap(false);
  lblERMot(0).setVisible(false);
  refus(imaNonER, 360, 1920);
  étiquette(lblERInfo, 480, 4680, 7575, 855, kMagenta, kMarron, "Arial", 14.25, true, true);
  gabarit(lblERGabarit, 5385, 5640, "Arial", 12);
}

void EcritureLettres::dessineÉcriture() {
  travail(fraEM, QStringLiteral("Ecrire le mot manquant"));
  fraEM.Move(0, 0, 8175, 6360);
  chiffres(lblEmNbreCh, 1560, 480, 6015);
  étiquette(lblEMMot(0), 240, 1560, 1335, 330, vbYellow, kMarron, "Courier New", 14.25, true,
            false, platform::vbLeftJustify);
  lblEMMot(0).setWordWrap(false);
  lblEMMot(0).setVisible(false);
  // The answer box has the height and font of lblEMMot(0) and loses its border, so that it matches
  // the words of the number. A change to one calls for the same change to the other.
  txtEMRép.Move(3120, 2520, 1455, 330);
  txtEMRép.setBorderStyle(0);
  txtEMRép.setBackColor(RGB(128, 255, 255));
  platform::setFont(txtEMRép, QStringLiteral("Courier New"), 14.25, true);
  étiquette(lblEmInfo, 240, 4680, 7695, 1095, kMagenta, kMarron, "Arial", 14.25, true, true);
  boutonRègle(lblCmdRègle3, 5520, 5520);
  gabarit(lblEMGabarit, 120, 5640, "Courier New", 14.25);
  erreursPermises(lblEMInfo2, 240, 5880);

  travail(fraET, QStringLiteral("Ecrire en lettres tout le nombre"));
  fraET.Move(0, 0, 8535, 6360);
  chiffres(lblETNbreCH, 1680, 480, 6015);
  txtETRép.Move(360, 1080, 7935, 735);
  txtETRép.setBackColor(vbCyan);
  txtETRép.setAlignment(platform::vbCenter);
  platform::setFont(txtETRép, QStringLiteral("Arial"), 14.25, true);
  étiquette(lblETNbreLet, 720, 1920, 7215, 615, vbYellow, kMarron, "Arial", 14.25, true);
  lblETNbreLet.setVisible(false);
  // Taller than designed: its four lines and their line feed show whole.
  étiquette(lblETInfo, 600, 4080, 7335, 1440, kMagenta, kMarron, "Arial", 12, true, true);
  // Left of its design place: the frame stops at the screen's edge.
  boutonRègle(lblCmdAccords, 5880, 5520);
  gabarit(lblETGabarit, 240, 5640, "Arial", 14.25);
  erreursPermises(lblETInfo2, 240, 6000);

  travail(fraTT, QStringLiteral("Trouver tout le nombre en lettres"));
  fraTT.Move(0, 0, 8535, 6360);
  chiffres(lblTTNbreCh, 1440, 360, 6015);
  étiquette(lblTTNbreLet, 240, 1080, 8055, 495, vbYellow, kMarron, "Courier New", 14.25, true);
  lblTTNbreLet.setWordWrap(false);
  // construitGrille works out the gaps between the words from the size of this frame, so resizing
  // it spreads or tightens the grid.
  fraTTMots.Move(240, 1680, 8055, 3615);
  fraTTMots.setCaption(QStringLiteral("Choisis les nombres nécessaires"));
  fraTTMots.setBackColor(vbWhite);
  platform::setFont(fraTTMots, QStringLiteral("Arial"), 9.75, true);
  // Lower than designed: the grid leaves its frame's caption whole.
  étiquette(lblTTMots(0), 360, 300, 1335, 180, vbBlack, kVertClair, "Arial", 9.75, true);
  refus(imaTTNon, 3600, 600);
  étiquette(lblTTInfo, 240, 5280, 8055, 615, kMagenta, kMarron, "Arial", 9.75, true, true);
  gabarit(lblTTGabarit, 300, 5640, "Courier New", 14.25);
  gabarit(lblBidon, 1830, 5640, "Arial", 9.75);
}

void EcritureLettres::relieÉvénements() {
  // For a control array the element's index comes first; the handlers of the two option arrays
  // turn it into a level or a game by adding 1.
  chkChoixNiv.MouseUp = [this](int i, int b, int, double, double) { chkChoixNiv_MouseUp(i, b); };
  chkChoixEx.MouseUp = [this](int i, int b, int, double, double) { chkChoixEx_MouseUp(i, b); };
  imaOk.Click = [this] { imaOk_Click(); };
  imaRetour.Click = [this] { imaRetour_Click(); };
  imaStop.Click = [this] { imaStop_Click(); };
  // Closing undoes what AffRègle did: without the second call the three rules buttons would stay
  // disabled.
  imaFermerRègle.Click = [this] {
    fraRègle.setVisible(false);
    règleOuverte(false);
  };
  boîte.lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  boîte.lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  // One handler serves the three games that have a rules button: putting a number in order, the
  // missing word and the whole number.
  for (platform::Label* l : {&lblCmdRègle2, &lblCmdRègle3, &lblCmdAccords})
    l->Click = [this] { AffRègle(); };

  lstChoixManque.Click = [this] { lstChoixManque_Click(); };
  lblTRNLet.MouseUp = [this](int i, int b, int, double, double) { lblTRNLet_MouseUp(i, b); };
  lstOR.Click = [this] { lstOR_Click(); };
  lblERMot.Click = [this](int i) { lblERMot_Click(i); };
  txtEMRép.KeyPress = [this](int& k) { txtEMRép_KeyPress(k); };
  txtETRép.KeyDown = [this](int& k, int) { txtETRép_KeyDown(k); };
  txtETRép.KeyPress = [this](int& k) { txtETRép_KeyPress(k); };
  lblTTMots.Click = [this](int i) { lblTTMots_Click(i); };
  lblTTMots.MouseMove = [this](int i, int, int, double, double) { lblTTMots_MouseMove(i); };
  for (platform::ListBox* l : {&lstChoixManque, &lstOR})
    listeSourisSeule(*l);

  // The hover borders: the frame around a button takes its border away.
  fraTsChoix.MouseMove = [this](int, int, double, double) {
    imaRetour.setBorderStyle(0);
    imaOk.setBorderStyle(0);
  };
  fraRègle.MouseMove = [this](int, int, double, double) { imaFermerRègle.setBorderStyle(0); };
  fraET.MouseMove = [this](int, int, double, double) { lblCmdAccords.setBorderStyle(0); };
  fraOR.MouseMove = [this](int, int, double, double) { lblCmdRègle2.setBorderStyle(0); };
  fraEM.MouseMove = [this](int, int, double, double) { lblCmdRègle3.setBorderStyle(0); };
}

void EcritureLettres::Form_MouseMove(int, int, double, double) { imaStop.setBorderStyle(0); }

void EcritureLettres::Form_Load() {
  // Comes first, since the sizes and places read below are taken from the controls as this call
  // leaves them.
  common::AdapteEcran(*this, 1);
  platform::Random::Randomize();
  Module& m = module();
  // Zeroed before MajScore is called, which then shows a flat bar and a title instead of a
  // percentage.
  m.CoupsJoués = 0;
  m.CoupsRéussis = 0;
  // Rounded to a whole number of points: the design size of 14.25 would give 14.
  TaillePoliceTR = int16_t(std::lround(lblTRNLet(0).FontSize()));
  fraTsChoix.Move(0, 0, boîte.lblBorneDroite.Left(), boîte.lblBorneBas.Top());
  // Leaves one picture height free between the button and the foot of the panel.
  imaRetour.setTop(fraTsChoix.Height() - 2 * imaRetour.Height());
  MajScore();
  lblTsChoix.setCaption(introductionÉcriture());
  // Tested as empty by Form_Activate, which leaves the screen, and by imaOk_Click, which then
  // starts nothing.
  mots = lisTablesMots();
  // The options are stacked without a gap below the model: with the design sizes, the sixth stands
  // at 360 + 5 * 375 = 2235.
  for (int i = 0; i < 6; ++i) {
    platform::OptionButton& o = chkChoixNiv.Load(i);
    o.setTop(chkChoixNiv(0).Top() + i * chkChoixNiv(0).Height());
    o.setCaption(QString::fromUtf8(kNiveaux[i]));
    o.setVisible(true);
  }
  chkChoixNiv(0).setValue(true);
  for (int i = 0; i < 7; ++i) {
    platform::OptionButton& o = chkChoixEx.Load(i);
    o.setTop(chkChoixEx(0).Top() + i * chkChoixEx(0).Height());
    o.setCaption(QString::fromUtf8(kTravaux[i]));
    o.setVisible(true);
  }
  chkChoixEx(0).setValue(true);
  // One step covers a candidate and the digits under it: with the design sizes 405 + 240 = 645, so
  // the sixth candidate starts at 1080 + 5 * 645 = 4305.
  const double pas = lblTRNCh(0).Height() + lblTRNLet(0).Height();
  for (int i = 1; i < 6; ++i) {
    lblTRNLet.Load(i).setTop(lblTRNLet(0).Top() + i * pas);
    lblTRNCh.Load(i).setTop(lblTRNCh(0).Top() + i * pas);
  }
  // Loaded once, ahead of any number. They get no caption or place here, and with element 0 they
  // make 51 labels for each of the games 4 and 5, which bounds the pieces a number can be cut
  // into.
  for (int i = 1; i <= 50; ++i) {
    lblERMot.Load(i);
    lblEMMot.Load(i);
  }
  construitGrille();
}

void EcritureLettres::construitGrille() {
  // lblBidon sizes itself to its caption and has the font of the grid, so its height is what one
  // line of a word needs.
  lblBidon.setCaption(QStringLiteral("milliard"));
  platform::Label& premier = lblTTMots(0);
  // Taken before the loop, which gives element 0 the measured height; moved after it, the gap
  // would come out different. The rows then follow one another at this gap plus the height of
  // element 0.
  const double écartV = std::floor((fraTTMots.Height() - 9 * premier.Height()) / 16);
  // Four columns share the width with five gaps: with the design sizes (8055 - 4 * 1335) / 5 =
  // 543, so column 1 starts at 360 + 543 + 1335 = 2238.
  const double écartH = std::floor((fraTTMots.Width() - 4 * premier.Width()) / 5);
  for (int i = 0; i < 26; ++i) {
    platform::Label& l = lblTTMots.Load(i);
    l.setHeight(lblBidon.Height());
    l.setCaption(QString::fromUtf8(kGrille[i].mot));
    // Element 0 is the origin of the grid and stays where dessineÉcriture put it. The words of
    // column 0 get a top but no left, since theirs is that of the model.
    if (i > 0) {
      l.setTop(premier.Top() + kGrille[i].rangée * (écartV + premier.Height()));
      if (kGrille[i].colonne > 0)
        l.setLeft(premier.Left() + kGrille[i].colonne * (écartH + premier.Width()));
    }
    // Element 4 is "et", alone at the foot of column 0 and set apart by its colour. Moving it in
    // kGrille means changing this number.
    if (i == 4)
      l.setBackColor(QBColor(10));
    l.setVisible(true);
  }
}

void EcritureLettres::Form_Activate() {
  // A box shown over the form activates it again: the check is made once.
  if (préparé_)
    return;
  // Set before the message box opens, because the box brings a second activation that would
  // otherwise show the message again.
  préparé_ = true;
  if (!mots) {
    // Numbers made of empty words would teach nothing: back to the choice.
    platform::MsgBox(QStringLiteral("Le fichier des nombres en lettres (NbEnLett.teb) est absent ou incomplet.\n\n"
                                    "Cet exercice ne peut pas fonctionner : choisis-en un autre."),
                     platform::vbExclamation, QStringLiteral("FICHIER ABSENT"));
    Unload();
    montreÉcran(kChoixExer);
  }
}

void EcritureLettres::chkChoixNiv_MouseUp(int index, int button) {
  if (button == 1)
    module().Niveau = int16_t(index + 1);
}

// The left button chooses the game. The right one explains it and leaves TypeExercice as it was.
void EcritureLettres::chkChoixEx_MouseUp(int index, int button) {
  if (button == 1)
    TypeExercice = int16_t(index + 1);
  else if (button == 2)
    lblTsChoix.setCaption(informationTravail(index));
}

void EcritureLettres::imaRetour_Click() { Unload(); }

platform::Frame& EcritureLettres::cadreDuTravail() {
  struct Travail {
    platform::Frame* cadre;
    platform::Control* référence;
  };
  const Travail travaux[] = {{&fraCeQuiManque, &lblAffNbrLet}, {&fraTR, &lblTRNLet(0)}, {&fraOR, &lblOrInfo},
                             {&fraER, &lblERInfo},             {&fraEM, &lblEmInfo},   {&fraET, &lblETInfo},
                             {&fraTT, &lblTTInfo}};
  // TypeExercice counts from 1, the list from 0.
  const Travail& t = travaux[TypeExercice - 1];
  // Equal margins either side of its reference control, within the screen.
  const double gauche = fraScore.Left() + fraScore.Width();
  // The right margin repeats the left one: lblETInfo, at 600 and 7335 wide, asks for 2 * 600 +
  // 7335 = 8535. fraScore must already have its final place and size, since the frame starts at
  // its right edge and takes its height.
  t.cadre->Move(gauche, 0,
                std::min(2 * t.référence->Left() + t.référence->Width(), boîte.lblBorneDroite.Left() - gauche),
                fraScore.Height());
  return *t.cadre;
}

void EcritureLettres::imaOk_Click() {
  // The generator is built at the first OK and kept afterwards. Without the word table it is not
  // built, and the button does nothing.
  if (!tirage && mots)
    tirage.emplace(*mots);
  if (!tirage)
    return;
  Module& m = module();
  m.CoupsJoués = 0;
  m.CoupsRéussis = 0;
  // The options are read again here, because the default ones set by Form_Load were never clicked
  // and so went through no mouse handler.
  for (int i = 0; i < 6; ++i)
    if (chkChoixNiv(i).Value())
      m.Niveau = int16_t(i + 1);
  for (int i = 0; i < 7; ++i)
    if (chkChoixEx(i).Value())
      TypeExercice = int16_t(i + 1);
  m.TitreNiveau = QStringLiteral("Niveau ") + platform::numberText(m.Niveau);
  // The generator gets its settings before nouveauNombre is called further down, so that the first
  // number already follows the level and the game.
  tirage->Niveau = m.Niveau;
  tirage->TypeExercice = TypeExercice;
  tirage->ProgressionContrôlée = m.ProgressionContrôlée;
  difficulté.TypeExercice = TypeExercice;

  // The stop picture is placed first: the score frame ends at its top, and the score line starts
  // one picture width beyond its right edge.
  imaStop.setTop(boîte.lblBorneBas.Top() - imaStop.Height());
  imaStop.setVisible(true);
  fraTsChoix.setVisible(false);
  fraScore.Move(0, 0, lblTaux2.Left() + lblTaux2.Width() + 200, imaStop.Top());
  fraScore.setVisible(true);
  lblScore.Move(imaStop.Left() + 2 * imaStop.Width(), imaStop.Top() + 200);
  lblScore.setWidth(boîte.lblBorneDroite.Left() - lblScore.Left());
  lblScore.setVisible(true);
  MajScore();

  // While the stop box asks, what it covers takes no click: the stop
  // picture, the last candidates of the list and the foot of the word grid.
  boîte.relieCommandes({&imaStop, &fraTR, &fraTTMots}, TypeExercice == 6 ? txtETRép : txtEMRép);
  // Must stay ahead of the draw below to count for the first number.
  if (TypeExercice == 2 && m.Niveau > 4)
    tirage->TrancheFigée = 1;
  static const int kMinimum[] = {3, 2, 3, 3, 2, 0, 0};
  // The number has to exist before the switch, whose first case copies its digits and its words
  // into the labels.
  nouveauNombre(kMinimum[TypeExercice - 1]);
  platform::Frame& f = cadreDuTravail();
  f.setVisible(true);

  switch (TypeExercice) {
  case 1:
    lblAffNbrCh.setCaption(tirage->NbreEnChiffres);
    lblAffNbrLet.setCaption(tirage->NbreEnLettres);
    CacheMot();
    ListeMotsVoisins();
    lblInfoManque.setCaption(
        QStringLiteral("Choisis dans la liste blanche le mot qui doit être à la place des points d'interrogation."));
    break;
  case 2:
    PrépareListeTR();
    lblTRInfo.setCaption(QStringLiteral("Clique sur le nombre écrit en lettres qui correspond au nombre écrit en "
                                        "chiffres.\n\nSi l'affichage d'un nombre est incomplet, clique dessus avec "
                                        "le bouton droit de la souris."));
    break;
  case 3:
    PrépareOR();
    lblOrInfo.setCaption(
        QStringLiteral("Construis le nombre écrit en lettres en choisissant les bons mots dans la liste blanche."));
    break;
  case 4:
    PrépareER();
    lblERInfo.setCaption(QStringLiteral("Le nombre jaune contient une erreur.\nClique sur cette erreur."));
    break;
  case 5:
    NbErreursFaites = 0;
    // A starting allowance, hence "au début" in the caption: MajScore replaces that text when
    // difficulté.adapte returns a new one.
    difficulté.NbErreursPermises = 2;
    lblEMInfo2.setCaption(QStringLiteral("  Au début, j'accepterai 2 erreurs par nombre.  "));
    PrépareEM();
    lblEmInfo.setCaption(QStringLiteral("Ecris dans la fenêtre bleue le mot qui manque."));
    break;
  case 6:
    PrépareET();
    lblETInfo.setCaption(QStringLiteral("Dans la fenêtre bleue, écris TOUT le nombre en lettres.\n"
                                        "N'écris ni les tirets, ni les espaces. Je m'en charge.\n"
                                        "Donc n'écris pas < dix-neuf >.\nEcris < dixneuf > tout attaché.\n"));
    NbErreursFaites = 0;
    // Here the allowance depends on the level, where game 5 starts from a fixed 2. It is set
    // before the caption that quotes it.
    difficulté.NbErreursPermises = erreursPermisesÉcriture(m.Niveau);
    lblETInfo2.setCaption(QStringLiteral("  Au début, j'accepterai ") +
                          platform::numberText(difficulté.NbErreursPermises) +
                          QStringLiteral(" erreurs par nombre.  "));
    break;
  default:
    PrépareTT();
    lblTTInfo.setCaption(QStringLiteral("Pour écrire le nombre en lettres, clique sur les mots affichés dans la "
                                        "fenêtre blanche. Ne t'occupe pas des accords de vingt, cent, million, "
                                        "milliard. Je m'en charge."));
    break;
  }
}

// Needs the generator built by imaOk_Click, as it is used without a test.
void EcritureLettres::nouveauNombre(int minimum) { tirage->nouveauNombre(minimum); }

void EcritureLettres::MajScore() {
  const Module& m = module();
  lblScore.setCaption(ligneScore(QStringLiteral(" : "), QStringLiteral(" -  "), QStringLiteral(" - ")));
  const double H = std::round(Shape2.Height());
  double hauteur = 0;
  // Before the first answer there is no rate to divide out: the height stays 0 and the label gets
  // its title further down.
  if (m.CoupsJoués != 0) {
    const float taux = float(m.CoupsRéussis) / float(m.CoupsJoués);
    hauteur = std::floor(H * double(taux));
    lblTaux2.setCaption(QString::number(100.0 * double(taux), 'f', 2).replace(u'.', u',') + u'%');
  }
  // The bar grows upwards, so its top moves while its foot stays on that of Shape2. With the
  // design sizes and 3 right answers out of 4, the height is floor(4455 * 0.75) = 3341, the top
  // 480 + 4455 - 3341 = 1594, and the label reads 75,00%.
  lblTauxObtenu.Move(Shape2.Left(), Shape2.Top() + H - hauteur, Shape2.Width(), hauteur);
  if (m.CoupsJoués == 0)
    lblTaux2.setCaption(QStringLiteral("Taux obtenu"));
  // An empty result leaves the hints as they are. A text goes to the label of the current game;
  // games 4 and 7 have none, hence the null entries tested below.
  const std::optional<QString> texte = difficulté.adapte(m.CoupsJoués, m.CoupsRéussis);
  if (!texte)
    return;
  platform::Label* const étiquettes[] = {&lblNMotsPrésentés, &lblTRInfo2, &lblOrInfo2, nullptr,
                                         &lblEMInfo2,        &lblETInfo2, nullptr};
  if (platform::Label* l = étiquettes[TypeExercice - 1])
    l->setCaption(*texte);
}

void EcritureLettres::AffRègle() {
  // Worked out at each opening, so the window sits in the bottom right corner at the form's
  // present size.
  fraRègle.Move(Width() - fraRègle.Width(), Height() - fraRègle.Height());
  // The window stands over the buttons that open it.
  règleOuverte(true);
  lblRègle.setCaption(texteRègle());
  fraRègle.setVisible(true);
  // Brought to the front, as it shares the screen with the frame of the game.
  fraRègle.ZOrder(0);
}

// Switches the three buttons together, so the caller need not know which game is open. Each call
// with true has to be matched by one with false, made when the window closes.
void EcritureLettres::règleOuverte(bool ouverte) {
  for (platform::Label* l : {&lblCmdRègle2, &lblCmdRègle3, &lblCmdAccords})
    l->setEnabled(!ouverte);
}

void EcritureLettres::imaStop_Click() {
  boîte.montreArrêt();
  // Tells the Oui and Non handlers that the box is asking about stopping; with another value both
  // do nothing.
  ArrêtDemandé = 1;
}

void EcritureLettres::lblCmdBoxNon_Click() {
  if (ArrêtDemandé == 1)
    boîte.ferme();
}

void EcritureLettres::lblCmdBoxOui_Click() {
  if (ArrêtDemandé == 1)
    finExercice(*this);
}

} // namespace daribolt
