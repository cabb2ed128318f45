/*
 * Plays one conversion after another: lstChoixConv_Click loads the unit names and calls TirUnités,
 * which draws an item and has Affichage write it on picConv. Enter in txtRép leads to AnalyseRép,
 * which draws again, shows the table or opens the message box. The box serves several questions
 * with the same two buttons, so their handlers go by ModeBoîte. Module carries the level and the
 * counts; NomsUnités and item hold the current question and must be set before Affichage or
 * ExplicErr reads them. The form may close during a pause, hence the isLoaded tests after them.
 */
#include "teba8.h"

#include "images.h"
#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using namespace platform::colours;

const QColor kBleuNuit = RGB(0, 0, 128);
constexpr common::SheetCell kCellRetour{15, 1065, 1860, 990};
// Last index of both label arrays. Form_Activate loads up to it, cacheÉtiquettes hides up to it
// and étiquette clamps to it, so the three must keep the same bound; with element 0 that makes 21
// labels in each array.
constexpr int kDernièreÉtiquette = 20;
// The heights of the explanation's labels: the item line, the lane, the table's digits.
constexpr double kHautLigne = 3000, kHautCouloir = 2000, kHautChiffres = kHautTableau + 700;
constexpr float kPas = 0.01f;

// Design distances inside the drawing, at the screen's ratios.
double sx(double v) { return v * common::RapportX; }
double sy(double v) { return v * common::RapportY; }
// A font of the drawing grows no more than its places do.
double police(double taille) { return taille * std::min(common::RapportX, common::RapportY); }

} // namespace

QString explicationConversions() {
  return QStringLiteral("\nFaire une CONVERSION, c'est changer l'unité d'une mesure.\n\n"
                        "Exemple : 5 cm à convertir en mm. Tu devras écrire 50, car dans 5 cm il y a 50 mm.\n\n"
                        "Clique sur les unités de ton choix.");
}

Teba8::Teba8() : platform::Form(QStringLiteral("Teba8")) {
  dessine();
  relieÉvénements();
}

// Runs in the constructor, so positions and font sizes here are unscaled design values;
// AdapteEcran adapts the form at its first activation. Whatever is placed or printed in picConv
// later has to go through sx, sy and police instead.
void Teba8::dessine() {
  pleinÉcran(*this, QStringLiteral(" Daribolt - 8 - Conversions"), kBleuNuit);
  setBorderStyle(4);

  fraChoixConv.Move(0, 0, 9495, 6135);   // high enough for the return picture
  fraChoixConv.setCaption(QStringLiteral("Conversions - explications"));
  fraChoixConv.setBackColor(RGB(255, 224, 192));
  platform::setFont(fraChoixConv, QStringLiteral("MS Sans Serif"), 8.25, true);
  lblChoixConv.Move(240, 240, 9015, 2055);
  lblChoixConv.setAlignment(platform::vbCenter);
  lblChoixConv.setWordWrap(true);
  lblChoixConv.setBackColor(RGB(255, 192, 128));
  lblChoixConv.setForeColor(vbBlue);
  platform::setFont(lblChoixConv, QStringLiteral("Arial"), 12);
  lstChoixConv.Move(1440, 2520, 6855, 2220);
  lstChoixConv.setForeColor(vbBlue);
  platform::setFont(lstChoixConv, QStringLiteral("Courier New"), 9.75);
  picRetour.Move(360, 4920, kCellRetour.width, kCellRetour.height);
  picRetour.setBackColor(RGB(255, 224, 192));

  fraConv.Move(0, 240, 9495, 6135);
  fraConv.setCaption(QStringLiteral("Fais la conversion ci-dessous. (Ecris ta réponse dans le cadre bleu.) "));
  fraConv.setBackColor(platform::vbWhite);
  platform::setFont(fraConv, QStringLiteral("MS Sans Serif"), 8.25, true);
  fraConv.setVisible(false);
  picConv.Move(120, 240, 9255, 5895);
  picConv.setBorderStyle(0);
  // Keeps what Print and Line draw, so that the question and the table survive a repaint of the
  // window.
  picConv.AutoRedraw = true;
  picConv.setBackColor(vbBlack);
  picConv.setForeColor(vbYellow);
  picConv.Font = QFont(QStringLiteral("Courier New"));
  picConv.Font.setBold(true);
  picConv.Font.setUnderline(true);
  picConv.Font.setPointSizeF(24);
  txtRép.Move(2880, 3000, 3135, 735);
  txtRép.setBackColor(vbCyan);
  platform::setFont(txtRép, QStringLiteral("Courier New"), 24, true);
  lblOui.Move(0, 0, 1095, 495);
  lblOui.setCaption(QStringLiteral("O U I"));
  lblOui.setAlignment(platform::vbCenter);
  lblOui.setBackColor(vbRed);
  lblOui.setForeColor(vbYellow);
  platform::setFont(lblOui, QStringLiteral("Arial"), 20.25, true);
  lblOui.setVisible(false);
  // Element 0 of each array exists from the start and stays hidden until ExplicErr uses it for the
  // first digit.
  lblChif(0).Move(0, 3600, 495, 495);
  lblChif(0).setAlignment(platform::vbCenter);
  platform::setFont(lblChif(0), QStringLiteral("Courier New"), 24, true);
  lblChif(0).setVisible(false);
  lblChifDbl(0).Move(120, 4440, 615, 495);
  lblChifDbl(0).setAlignment(platform::vbCenter);
  lblChifDbl(0).setBackColor(RGB(192, 192, 192));
  platform::setFont(lblChifDbl(0), QStringLiteral("Courier New"), 8.25, true);
  lblChifDbl(0).setVisible(false);
  fraRép.Move(1200, 3960, 6855, 1815);
  fraRép.setCaption(QStringLiteral(" "));
  fraRép.setBackColor(vbYellow);
  fraRép.setVisible(false);
  lblRép.Move(120, 240, 6615, 1055);
  lblRép.setWordWrap(true);
  lblRép.setBackColor(vbBlue);
  lblRép.setForeColor(vbYellow);
  platform::setFont(lblRép, QStringLiteral("Courier New"), 14.25);
  lblCmdSuite.Move(1800, 1320, 2775, 255);
  lblCmdSuite.setCaption(QStringLiteral("Pour continuer, clique ici >>>"));
  lblCmdSuite.setAlignment(platform::vbCenter);
  lblCmdSuite.setBackColor(vbBlue);
  lblCmdSuite.setForeColor(vbWhite);
  platform::setFont(lblCmdSuite, QStringLiteral("Arial"), 9.75, true);
  imaBouton.Move(4800, 1320, 480, 480);
  imaBouton.setStretch(true);
  imaBouton.setPicture(images::cellule(images::kÉtapeSuivante));

  picStop.Move(120, 5520, cellules::kStop.width, cellules::kStop.height);
  picStop.setBackColor(kBleuNuit);
  lblScore.Move(1560, 6360, 7935, 615);
  habilleLigneScore(lblScore, kBleuNuit);
  platform::setFont(lblScore, QStringLiteral("Times New Roman"), 12);
  lblScore.setVisible(false);

  boîte.fraBox.Move(600, 120);
  boîte.fraBox.setBackColor(vbGreen);
  boîte.lblCmdBoxOui.Move(480, 1800, 1575, 495);
  boîte.lblCmdBoxNon.Move(3840, 1800, 1455, 495);
  boîte.placeBornes(0, 6960, 9600, 0);
}

void Teba8::relieÉvénements() {
  listeSourisSeule(lstChoixConv);
  lstChoixConv.Click = [this] { lstChoixConv_Click(); };
  relieBouton(picRetour, kCellRetour);
  relieBouton(picStop, cellules::kStop);
  picRetour.Click = [this] { Unload(); };
  picStop.Click = [this] { picStop_Click(); };
  fraChoixConv.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(0); };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  imaBouton.Click = [this] { imaBouton_Click(); };
  imaBouton.MouseDown = [this](int, int, double, double) { imaBouton.setBorderStyle(1); };
  // Passing over imaBouton gives it the same border as pressing it; moving off onto lblRép takes
  // the border away again.
  imaBouton.MouseMove = imaBouton.MouseDown;
  imaBouton.MouseUp = [this](int, int, double, double) { imaBouton.setBorderStyle(0); };
  lblRép.MouseMove = imaBouton.MouseUp;
  boîte.relieCommandes({&txtRép, &picStop}, txtRép);
  boîte.lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  boîte.lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
}

void Teba8::Form_Activate() {
  // A form can be activated more than once. Without this guard a later activation would scale the
  // controls again and put the counts back to zero in the middle of the exercise.
  if (préparé_)
    return;
  préparé_ = true;
  platform::Random::Randomize();
  common::AdapteEcran(*this, 1);
  Module& m = module();
  m.CoupsJoués = 0;
  m.CoupsRéussis = 0;
  m.Niveau = 0;
  txtRép.setText(QString());
  ModeBoîte = 0;
  lstChoixConv.Clear();
  for (int16_t g = 1; g <= kNbGenres; ++g)
    lstChoixConv.AddItem(ligneGenre(g));
  lblChoixConv.setCaption(explicationConversions());
  // Loaded after the scaling above. ExplicErr gives the labels their scaled places itself, so
  // their position at this point doesn't matter.
  for (int i = 1; i <= kDernièreÉtiquette; ++i) {
    lblChif.Load(i);
    lblChifDbl.Load(i);
  }
}

void Teba8::Form_MouseMove(int, int, double, double) { picStop.setBorderStyle(0); }

// A list without a selection gives -1, which is ignored. Niveau counts from 1 and ChoixConv from
// 0: the third line sets Niveau to 3 and ChoixConv to 2.
void Teba8::lstChoixConv_Click() {
  const int index = lstChoixConv.ListIndex();
  if (index < 0 || index >= kNbGenres)
    return;
  Module& m = module();
  m.Niveau = int16_t(index + 1);
  // A stop box open over the choice closes, its commands enabled again.
  boîte.ferme();
  m.TitreNiveau = lstChoixConv.List(index);
  ChoixConv = int16_t(index);
  auto groupes = lisNomsUnités();
  if (!groupes) {
    // A table with empty headings would teach nothing: back to the choice.
    platform::MsgBox(QStringLiteral("Le fichier des noms d'unités (ListUnit.teb) est absent ou incomplet.\n\n"
                                    "Cet exercice ne peut pas fonctionner : choisis-en un autre."),
                     platform::vbExclamation, QStringLiteral("FICHIER ABSENT"));
    // Nothing of the exercise has been shown yet, so the form can simply close and hand over to
    // the choice of exercises.
    Unload();
    montreÉcran(kChoixExer);
    return;
  }
  groupesUnités = std::move(*groupes);
  TirUnités();
}

// Starts a new item of the current level. It is the common way on after a right answer, a supplied
// answer and an explanation, so whatever must begin afresh for each item belongs here.
void Teba8::TirUnités() {
  const int16_t genre = module().Niveau;
  if (genre < 1 || genre > kNbGenres)
    return;
  // Gives the new item its own first error; otherwise a single mistake would open the box at once
  // instead of showing the table.
  PremièreErreur = 0;
  fraChoixConv.setVisible(false);
  fraConv.setTop(0);
  fraConv.setVisible(true);
  // The names are read again for each item; the file can have gone meanwhile.
  if (auto groupes = lisNomsUnités())
    groupesUnités = std::move(*groupes);
  // If the second reading failed, the groups from lstChoixConv_Click are still in place and serve
  // here. Niveau 3 takes the group at index 2.
  NomsUnités = groupesUnités.at(std::size_t(genre - 1));
  item = tireConversion(genre);
  Affichage();
}

// Cls also wipes the table left by a wrong answer to the previous item. The unit numbers in item
// count from 1, hence the - 1 into NomsUnités.
void Teba8::Affichage() {
  fraChoixConv.setVisible(false);
  txtRép.setVisible(true);
  picConv.Cls();
  imprime(2000, 2000, 24,
          item.TexteNombre + u' ' + NomsUnités.at(item.UnitéDépart - 1) + QStringLiteral("  en  ") +
              NomsUnités.at(item.UnitéArrivée - 1));
  // txtRép is made visible and enabled before SetFocus, since a hidden or disabled box can't take
  // the focus.
  txtRép.setEnabled(true);
  txtRép.SetFocus();
}

// Takes design coordinates and a design size, and scales them itself. The size stays set on
// picConv afterwards, but the underline is left as the caller put it.
void Teba8::imprime(double x, double y, double taille, const QString& texte) {
  picConv.Font.setPointSizeF(police(taille));
  picConv.CurrentX = sx(x);
  picConv.CurrentY = sy(y);
  picConv.Print(texte);
}

void Teba8::tableaux() {
  const int16_t genre = module().Niveau;
  for (const Trait& t : traitsTableau(genre))
    picConv.Line(sx(t.x1), sy(t.y1), sx(t.x2), sy(t.y2), QBColor(t.couleur),
                 t.boîte ? platform::LineStyle::Box : platform::LineStyle::Plain);
  // The headings are printed without the underline that the question uses, and it is put back for
  // the next question. value(i) gives an empty text when a group has fewer than ten names, where
  // at(i) would stop the program.
  picConv.Font.setUnderline(false);
  for (int i = 0; i < 10; ++i)
    imprime(gaucheTitre(genre, i), 550, 20, NomsUnités.value(i));
  picConv.Font.setUnderline(true);
}

// Filters the keys of an answer: setting KeyAscii to 0 swallows a key. Digits, blank, comma and
// backspace pass, a point turns into a comma, and Enter submits the answer.
void Teba8::txtRép_KeyPress(int& KeyAscii) {
  // The first character goes through as it is, and Enter on an empty box does nothing.
  if (txtRép.Text().isEmpty())
    return;
  if (KeyAscii == 8 || KeyAscii == ' ' || KeyAscii == ',' || (KeyAscii >= '0' && KeyAscii <= '9'))
    return;
  if (KeyAscii == '.') {
    KeyAscii = ',';
    return;
  }
  if (KeyAscii == 13) {
    KeyAscii = 0;
    RépElève = txtRép.Text();
    AnalyseRép();
    return;
  }
  KeyAscii = 0;
}

void Teba8::MajScore() {
  const Module& m = module();
  lblScore.setCaption(m.NomElève() + QStringLiteral("  -  ") + m.TitreExercice + QStringLiteral(" : ") +
                      texteGenre(ChoixConv) + QStringLiteral("\n Coups réussis : ") +
                      platform::numberText(m.CoupsRéussis) + QStringLiteral(" -  Coups joués : ") +
                      platform::numberText(m.CoupsJoués));
  lblScore.setVisible(true);
}

// Each submitted answer counts as a play, so an item solved at the second try adds two to
// CoupsJoués and one to CoupsRéussis. The score is shown before the verdict, and once more if the
// answer is right.
void Teba8::AnalyseRép() {
  RépElève = RépElève.trimmed();
  virg_point(RépElève);
  Module& m = module();
  ++m.CoupsJoués;
  MajScore();
  if (conversionJuste(RépElève, item.RépJuste)) {
    ++m.CoupsRéussis;
    MajScore();
    // lblOui takes the place and width of the answer box, which is then hidden, so that OUI
    // appears where the pupil typed.
    lblOui.Move(txtRép.Left(), txtRép.Top(), txtRép.Width());
    lblOui.setVisible(true);
    txtRép.setVisible(false);
    // The form may be closed during this pause; the controls are touched again only if it is still
    // loaded.
    common::attente(0.5f);
    if (!isLoaded())
      return;
    txtRép.setText(QString());
    txtRép.setVisible(true);
    lblOui.setVisible(false);
    boîte.ferme();
    TirUnités();
    return;
  }
  // First mistake on this item: the table appears under the same question and the typed answer
  // stays in the box to be corrected. Later mistakes on the item fall through to the offer of an
  // explanation.
  if (PremièreErreur == 0) {
    PremièreErreur = 1;
    picConv.Font.setUnderline(false);
    imprime(100, 100, 10, QStringLiteral("Tu t'es trompé(e). Utilise ce tableau."));
    picConv.Font.setUnderline(true);
    tableaux();
    // imprime left the font at the size of the table's headings; this restores the question's
    // size.
    picConv.Font.setPointSizeF(police(24));
    txtRép.SetFocus();
    return;
  }
  montreBoîte(3);
}

// Shows the box for a mode and records it, because the button handlers know only ModeBoîte. An
// unknown mode shows nothing and leaves the recorded one alone.
void Teba8::montreBoîte(int16_t mode) {
  switch (mode) {
  case 1:
    boîte.montreArrêt();
    break;
  case 3:
    boîte.montre(QStringLiteral("Deuxième erreur"),
                 QStringLiteral("\n\nVeux-tu que je t'explique cette conversion en détail?"), QBColor(12),
                 QStringLiteral("OUI"), QStringLiteral("NON"), PlaceBoîte::CentréeDeuxSens);
    break;
  case 4:
    boîte.montre(QStringLiteral("Je te fournis la réponse."),
                 QStringLiteral("\nLa réponse juste est : ") + item.TexteNombre + u' ' +
                     NomsUnités.at(item.UnitéDépart - 1) + QStringLiteral("  =  ") + item.RépJuste + u' ' +
                     NomsUnités.at(item.UnitéArrivée - 1) + QStringLiteral(" ."),
                 QBColor(13), QStringLiteral("Suite"), QString(), PlaceBoîte::CentréeDeuxSens);
    break;
  default:
    return;
  }
  ModeBoîte = mode;
}

void Teba8::picStop_Click() { montreBoîte(1); }

void Teba8::lblCmdBoxOui_Click() {
  switch (ModeBoîte) {
  case 1:
    finExercice(*this);
    return;
  // The animation pauses between steps, so picStop is disabled to keep a stop box from opening
  // over the moving labels. It is enabled again only if the form is still there when ExplicErr
  // returns.
  case 3:
    picStop.setEnabled(false);
    boîte.cache();
    ExplicErr();
    if (isLoaded())
      picStop.setEnabled(true);
    return;
  case 4:
    boîte.ferme();
    txtRép.setText(QString());
    TirUnités();
    return;
  default:
    return;
  }
}

// Declining to stop resumes the same item, while declining the explanation replaces the offer with
// the right answer. In mode 4 this button does nothing, as only "Suite" leads on.
void Teba8::lblCmdBoxNon_Click() {
  if (ModeBoîte == 1)
    boîte.ferme();
  else if (ModeBoîte == 3)
    montreBoîte(4);
}

// Leaves the explanation: the labels and the answer frame are controls, which Cls doesn't erase,
// so they are hidden one by one. TirUnités then brings back the answer box that ExplicErr had
// hidden.
void Teba8::imaBouton_Click() {
  txtRép.setText(QString());
  picConv.Cls();
  fraRép.setVisible(false);
  cacheÉtiquettes();
  txtRép.setEnabled(true);
  TirUnités();
}

// Hides the labels without unloading them, so that the next explanation can use them again.
void Teba8::cacheÉtiquettes() {
  for (int i = 0; i <= kDernièreÉtiquette; ++i) {
    lblChif(i).setVisible(false);
    lblChifDbl(i).setVisible(false);
  }
}

platform::Label& Teba8::étiquette(platform::ControlArray<platform::Label>& a, int index) {
  // A number of the draw has at most 5 digits: 20 labels are always enough.
  return a.Load(std::min(index, kDernièreÉtiquette));
}

// A label's flight: up into the lane, across towards its column by steps
// of 100 twips, then down into the table's digit row.
void Teba8::vole(platform::Label& l, double gaucheCible, bool attendAvant) {
  // From 3000 the tops run 2900, 2800, down to 2000: ten steps. attendAvant decides whether this
  // leg is animated or done in one go.
  for (double haut = kHautLigne - 100; haut >= kHautCouloir; haut -= 100) {
    if (attendAvant)
      common::attente(kPas);
    l.setTop(sy(haut));
  }
  const double cible = sx(gaucheCible);
  // Moves only to the right. At ratio 1, from 100 to 450, the label goes to 200, 300 and 400, then
  // the line after the loop sets 450 exactly. A target to the left is reached in one jump.
  while (l.Left() + sx(100) <= cible) {
    l.setLeft(l.Left() + sx(100));
    common::attente(kPas);
  }
  l.setLeft(cible);
  for (double haut = kHautCouloir - 100; haut >= kHautChiffres; haut -= 100) {
    l.setTop(sy(haut));
    common::attente(kPas);
  }
}

// Lays the measure out as a row of labels, sends its digits into the table's columns, fills in the
// zeros, then marks the answer. In lblChif, indices 0 to L-1 are digits, L to L+2 the words "unit
// en unit", and L+5 onwards the zeros.
void Teba8::ExplicErr() {
  const int16_t genre = module().Niveau;
  picConv.Cls();
  txtRép.setVisible(false);
  const GéométrieExplication g = géométrieExplication(genre);
  const PlanExplication plan = planExplication(genre, item);
  for (int i = 0; i <= 15; ++i) {
    lblChif(i).setFontSize(police(g.taillePolice));
    lblChifDbl(i).setFontSize(police(g.taillePolice));
  }
  const int L = int(plan.chiffres.size());
  const double w = g.largeur;
  auto place = [this](platform::Label& l, double gauche, double largeur, const QString& légende) {
    l.Move(sx(gauche), sy(kHautLigne), sx(largeur), sy(495));
    l.setBackColor(QBColor(15));
    l.setCaption(légende);
  };
  // Both arrays get the same digits at the same places: those of lblChif fly off while those of
  // lblChifDbl stay, so the given number remains readable.
  for (int k = 0; k < L; ++k) {
    for (auto* a : {&lblChif, &lblChifDbl}) {
      place(étiquette(*a, k), 100 + w * k, w, plan.chiffres.at(k));
      étiquette(*a, k).setVisible(true);
    }
  }
  const QStringList unités{NomsUnités.at(item.UnitéDépart - 1), QStringLiteral("en"),
                           NomsUnités.at(item.UnitéArrivée - 1)};
  // The three words follow the digits, 3, 2 and 3 digit widths wide. With L = 3 and w = 400 the
  // digits start at 100, 500 and 900, and the words at 1300, 2500 and 3300.
  const double gauches[] = {100 + w * L, 100 + w * L + 3 * w, 100 + w * L + 5 * w};
  const double largeurs[] = {3 * w, 2 * w, 3 * w};
  for (int i = 0; i < 3; ++i) {
    place(étiquette(lblChif, L + i), gauches[i], largeurs[i], unités.at(i));
    étiquette(lblChif, L + i).setVisible(true);
  }
  tableaux();
  platform::Label& unitéDonnée = étiquette(lblChif, L);
  platform::Label& unitéCible = étiquette(lblChif, L + 2);
  platform::Label& chiffreUnités = étiquette(lblChif, plan.indexUnités);
  unitéDonnée.setBackColor(QBColor(12));
  chiffreUnités.setBackColor(QBColor(12));
  // The units digit goes first, in the same colour as the given unit, because its column fixes
  // where the others belong; they follow from left to right.
  vole(chiffreUnités, gaucheColonne(genre, plan.colonnesChiffres.at(std::size_t(plan.indexUnités))), true);
  for (int k = 0; k < L && isLoaded(); ++k)
    if (k != plan.indexUnités)
      vole(étiquette(lblChif, k), gaucheColonne(genre, plan.colonnesChiffres.at(std::size_t(k))), true);
  if (!isLoaded())
    return;
  chiffreUnités.setBackColor(QBColor(15));
  // Keeps only the first character of the caption, dropping anything written after the digit.
  chiffreUnités.setCaption(chiffreUnités.Caption().left(1));
  unitéDonnée.setBackColor(QBColor(15));
  unitéCible.setBackColor(QBColor(12));
  const int z = int(plan.colonnesZéros.size());
  // The zeros take their top and width from lblChif(0), which is in the table's digit row only
  // once its flight is over; this loop must therefore come after the flights.
  for (int m = 0; m < z; ++m) {
    platform::Label& zéro = étiquette(lblChif, L + 5 + m);
    zéro.setCaption(QStringLiteral("0"));
    zéro.Move(sx(gaucheColonne(genre, plan.colonnesZéros.at(std::size_t(m)))), lblChif(0).Top(), lblChif(0).Width());
    zéro.setBackColor(QBColor(15));
    zéro.setVisible(true);
    common::attente(kPas);
  }
  unitéCible.setBackColor(QBColor(10));
  // The answer's mark goes on the last zero if there are any, otherwise on the digit the plan
  // names. With L = 3 and two zeros, these are labels 8 and 9, and 9 is the one marked.
  platform::Label& réponse = z > 0 ? étiquette(lblChif, L + 5 + z - 1) : étiquette(lblChif, plan.indexRéponse);
  réponse.setCaption(plan.légendeRéponse);
  réponse.Move(sx(gaucheColonne(genre, plan.colonneRéponse)), lblChif(0).Top(), lblChif(0).Width());
  réponse.setVisible(true);
  réponse.setBackColor(QBColor(10));
  lblRép.setCaption(QStringLiteral("La réponse est donc : ") + item.RépJuste + NomsUnités.at(item.UnitéArrivée - 1));
  fraRép.setVisible(true);
  // Brings the frame in front of the labels, since the way on to the next item is the button
  // inside it.
  fraRép.ZOrder(0);
}

} // namespace daribolt
