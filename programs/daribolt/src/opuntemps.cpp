/*
 * Runs the column exercise on durations: the constructor draws and wires the controls,
 * Form_Activate sets the counters once, and picSuite_Click leaves the level choice for the first
 * TirOpération. Enter in the answer box leads through répond to juste, which moves Colonne from
 * seconds towards hours, or to AnalyseErreur, which opens the message frame. PremierCoup, OpFinie
 * and NbErreurs describe the current operation and are reset by TirOpération, while the score
 * counts and the level live in module(). MajScore must follow a change of score, and its callers
 * stop when it leaves TropErreurs at 1.
 */
#include "opuntemps.h"

#include "module.h"
#include "temps.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using namespace platform::colours;

constexpr common::SheetCell kCellSuite{1770, 6615, 1665, 855};
constexpr common::SheetCell kCellStop{9060, 15, 660, 660};
const QColor kFond = RGB(95, 252, 228);
const QColor kTravail = RGB(247, 231, 193);
const QColor kVert = RGB(107, 180, 141);
const QColor kCiel = RGB(72, 184, 221);

// Indexed by level minus one, so the order must follow the level buttons, which Form_Activate
// captions from here.
const char* const kNiveaux[] = {
    " Niveau 1   -   Ex : 1 h 40 mn + 2 h 30 mn",
    " Niveau 2   -   Ex : 4 h 20 mn - 1 h 30 mn",
    " Niveau 3   -   Ex : 1 h 40 mn 20 s + 2 h 30 mn 10 s",
    " Niveau 4   -   Ex : 2 h 40 mn 20 s - 1 h 30 mn 50 s",
};

// Accepts only the ASCII digits 0 to 9, so a sign, a space inside or a digit of another script
// fails, and so does an empty text.
bool chiffres(const QString& t) {
  return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// The level is held within 1 to 4 before it indexes the table: 0 gives the caption of level 1, and
// 7 that of level 4.
QString légendeNiveauDurée(int niveau) { return QString::fromLatin1(kNiveaux[std::clamp(niveau, 1, 4) - 1]); }

OpUnTemps::OpUnTemps() : platform::Form(QStringLiteral("OpUnTemps")) {
  dessine();
  relieÉvénements();
}

void OpUnTemps::dessine() {
  pleinÉcran(*this, QStringLiteral(" Daribolt - Opérations sur les unités de temps"), kFond);

  cadre(fraChoixTrav, QStringLiteral("Unités de temps - Choix du Travail"), RGB(0, 0, 255));
  fraChoixTrav.setForeColor(vbYellow);
  platform::setFont(fraChoixTrav, QStringLiteral("Arial"), 9.75, true);
  lblChoixTrav.Move(720, 600, 7815, 495);
  lblChoixTrav.setBackColor(RGB(0, 0, 255));
  lblChoixTrav.setForeColor(vbYellow);
  platform::setFont(lblChoixTrav, QStringLiteral("Arial"), 11.25);
  platform::OptionButton& niveau1 = optChoixTrav(0);
  niveau1.Move(360, 1920, 8535, 615);
  niveau1.setBackColor(RGB(0, 0, 255));
  niveau1.setForeColor(vbYellow);
  platform::setFont(niveau1, QStringLiteral("Arial"), 14.25, true, true);
  picSuite.Move(7200, 5160, kCellSuite.width, kCellSuite.height);
  picSuite.setBackColor(RGB(0, 0, 255));

  cadre(FraTrav, QStringLiteral("Opérations sur les unités de temps"), kTravail);
  FraTrav.setForeColor(vbBlue);
  platform::setFont(FraTrav, QStringLiteral("Arial"), 9, true);
  FraTrav.setVisible(false);
  lblConsigne.Move(360, 360, 8295, 495);
  lblConsigne.setAlignment(platform::vbCenter);
  lblConsigne.setBackColor(kTravail);
  lblConsigne.setForeColor(vbBlue);
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 14.25, false, true);
  lblQ.Move(360, 960, 6000, 555);
  lblQ.setAutoSize(true);
  lblQ.setBorderStyle(1);
  lblQ.setBackColor(kVert);
  lblQ.setForeColor(vbWhite);
  platform::setFont(lblQ, QStringLiteral("Times New Roman"), 21.75, true);
  // The left stays 0 here because disposeColonnes sets it for each new operation; only heights,
  // colours and fonts are settled now, on cell 0 of each row.
  auto cellule = [](platform::Label& l, double haut, double hauteur, const QColor& fond, const QColor& texte,
                    double taille, bool gras) {
    l.Move(0, haut, 975, hauteur);
    l.setAlignment(platform::vbCenter);
    l.setBorderStyle(1);
    l.setBackColor(fond);
    l.setForeColor(texte);
    platform::setFont(l, QStringLiteral("Times New Roman"), taille, gras);
  };
  // Their numbers hold in the cells' height.
  cellule(lblU(0), 1680, 495, kCiel, vbYellow, 18, false);
  cellule(lblN1(0), 2520, 495, kTravail, vbBlue, 18, true);
  cellule(lblN2(0), 3120, 495, kTravail, vbBlue, 18, true);
  cellule(lblN3(0), 4080, 495, kVert, vbWhite, 18, true);
  lblN3(0).setVisible(false);
  for (platform::Label* r : {&lblRet, &lblRet60}) {
    r->Move(0, 2160, 975, 375);
    r->setAlignment(platform::vbCenter);
    r->setBackColor(vbBlack);
    r->setForeColor(vbRed);
    platform::setFont(*r, QStringLiteral("Arial"), 15.75, true);
    r->setVisible(false);
  }
  // Sized to its text, since disposeColonnes uses its width to set it flush against the left edge
  // of the hours column.
  lblSig.Move(0, 2760, 375, 615);
  lblSig.setAutoSize(true);
  lblSig.setBackColor(kTravail);
  lblSig.setForeColor(vbRed);
  platform::setFont(lblSig, QStringLiteral("Times New Roman"), 27.75, true);
  Trait.setBorderWidth(3);
  Trait.setBorderColor(vbBlack);
  txtRép.Move(0, 4080, 855, 600);
  // Two characters are enough for minutes and seconds, which stop at 59.
  txtRép.setMaxLength(2);
  txtRép.setAlignment(platform::vbCenter);
  txtRép.setBackColor(vbRed);
  txtRép.setForeColor(vbYellow);
  platform::setFont(txtRép, QStringLiteral("Times New Roman"), 21.75, true);
  lblRép.Move(0, 4800, 6000, 375);
  lblRép.setAutoSize(true);
  lblRép.setBackColor(kCiel);
  lblRép.setForeColor(vbWhite);
  platform::setFont(lblRép, QStringLiteral("Arial"), 9.75, true);
  lblRép.setVisible(false);
  lblAide.Move(0, 0, 4695, 3135);
  lblAide.setBackColor(vbBlack);
  lblAide.setForeColor(vbWhite);
  platform::setFont(lblAide, QStringLiteral("Courier New"), 8.25, true);
  lblAide.setVisible(false);
  lblAffVides.Move(360, 5880, 2895, 375);   // clear of the messages under the answer box
  lblAffVides.setCaption(QStringLiteral("Affichage des cases vides"));
  lblAffVides.setAlignment(platform::vbCenter);
  lblAffVides.setBackColor(kTravail);
  lblAffVides.setForeColor(kVert);
  platform::setFont(lblAffVides, QStringLiteral("Arial"), 9.75, true);
  lblAffVides.setVisible(false);

  picStop.Move(0, 6480, kCellStop.width, kCellStop.height);
  picStop.setBackColor(vbCyan);
  lblScore.Move(720, 6720, 8880, 375);   // the exercise's long title and both counts on one line
  lblScore.setCaption(QStringLiteral(" "));
  lblScore.setAlignment(platform::vbCenter);
  lblScore.setBackColor(kFond);
  lblScore.setForeColor(vbBlue);
  platform::setFont(lblScore, QStringLiteral("Arial"), 8.25, true);
  boîte.fraBox.Move(0, 0, 5055, 2295);
  boîte.lblBox.Move(120, 300, 4815, 1335);
  boîte.lblCmdBoxOui.Move(360, 1680, 1575, 495);
  boîte.lblCmdBoxNon.Move(3120, 1680, 1575, 495);
  boîte.placeBornes(0, 7200, 9600, 0);
}

void OpUnTemps::relieÉvénements() {
  optChoixTrav.Click = [this](int i) { optChoixTrav_Click(i); };
  relieBouton(picSuite, kCellSuite);
  relieBouton(picStop, kCellStop);
  picSuite.Click = [this] { picSuite_Click(); };
  picStop.Click = [this] { picStop_Click(); };
  // The frames clear the borders that mark a control under the mouse: the control draws its own
  // border, and the move back onto the frame around it takes it away.
  fraChoixTrav.MouseMove = [this](int, int, double, double) {
    picStop.setBorderStyle(0);
    picSuite.setBorderStyle(0);
  };
  FraTrav.MouseMove = [this](int, int, double, double) {
    picStop.setBorderStyle(0);
    lblRép.setBorderStyle(0);
    lblAffVides.setBorderStyle(0);
  };
  for (platform::Label* l : {&lblRép, &lblAffVides})
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
  lblAffVides.Click = [this] { lblAffVides_Click(); };
  lblRép.Click = [this] { lblRép_Click(); };
  lblAide.Click = [this] { lblAide.setVisible(false); };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  boîte.lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  boîte.lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  boîte.fraBox.MouseUp = [this](int button, int, double, double) { fraBox_MouseUp(button); };
}

// The setup runs at the first activation only; run again, it would wipe the score of an exercise
// under way and load the control arrays a second time.
void OpUnTemps::Form_Activate() {
  if (préparé_)
    return;
  préparé_ = true;
  common::AdapteEcran(*this, 1);
  Module& m = module();
  Colonne = kSecondes;
  PremierCoup = 1;
  OpFinie = 0;
  TropErreurs = 0;
  NbErreurs = 0;
  m.CoupsJoués = 0;
  m.CoupsRéussis = 0;
  m.Niveau = 1;
  m.TitreNiveau = QStringLiteral("1");
  // Beside the first-try column, whose head would cover the frame's caption.
  const double gauche = sablier.lblBorneHaut.Width();
  fraChoixTrav.Move(gauche, 0, boîte.lblBorneDroite.Left() - gauche, picStop.Top());
  lblChoixTrav.setCaption(QStringLiteral("Choisis le niveau des exercices que tu veux faire."));
  // Each button stands one button height below the one before: in design units the third is at
  // 1920 + 2 × 615 = 3150. The values are read back from button 0 because AdapteEcran has already
  // run.
  for (int i = 0; i < 4; ++i) {
    platform::OptionButton& o = optChoixTrav.Load(i);
    o.setTop(optChoixTrav(0).Top() + i * optChoixTrav(0).Height());
    o.setCaption(légendeNiveauDurée(i + 1));
    o.setVisible(true);
  }
  // The first level stands chosen, as its button takes the focus.
  optChoixTrav(0).setValue(true);
  // Cells 1 and 2 of each row have to exist before TirOpération and disposeColonnes index them;
  // cell 0 was already set up by dessine.
  for (auto* a : {&lblU, &lblN1, &lblN2, &lblN3})
    for (int i = 1; i <= 2; ++i)
      a->Load(i);
  sablier.crée();
}

void OpUnTemps::Form_MouseMove(int, int, double, double) { picStop.setBorderStyle(0); }

// The level is kept twice and both must agree: TirOpération and juste read the text TitreNiveau,
// AnalyseErreur the number Niveau. Button 0 is level 1.
void OpUnTemps::optChoixTrav_Click(int index) {
  Module& m = module();
  m.TitreNiveau = QString::number(index + 1);
  m.Niveau = int16_t(index + 1);
}

void OpUnTemps::picSuite_Click() {
  fraChoixTrav.setVisible(false);
  const double gauche = sablier.lblBorneHaut.Width();
  FraTrav.Move(gauche, 0, boîte.lblBorneDroite.Left() - gauche, picStop.Top());
  FraTrav.setVisible(true);
  TirOpération();
}

// Starts a fresh operation. The drawing comes before the question and the layout, which read op,
// and Colonne is set before disposeColonnes, which places the answer box by it.
void OpUnTemps::TirOpération() {
  for (auto* a : {&lblN1, &lblN2, &lblN3})
    for (int i = 0; i <= 2; ++i)
      (*a)(i).setCaption(QString());
  // Result cells are hidden as well as emptied, because the answer box stands in their row and
  // juste shows each one only when it is found.
  for (int i = 0; i <= 2; ++i)
    lblN3(i).setVisible(false);
  lblRet.setVisible(false);
  lblRet60.setVisible(false);
  PremierCoup = 1;
  OpFinie = 0;
  NbErreurs = 0;
  réponseDonnée_ = false;
  op = tireOpérationDurée(int16_t(module().TitreNiveau.toInt()));
  Colonne = op.Colonne;
  lblQ.setCaption(questionDurée(op));
  // The label sizes itself to its text, so it can be centred only after the caption is set.
  lblQ.setLeft((FraTrav.Width() - lblQ.Width()) / 2);
  disposeColonnes();
  appliqueMasque();
  lblConsigne.setCaption(QStringLiteral("Ecris ce qu'il faut dans le rectangle rouge et presse ENTREE."));
  // Once shown for hidden zero places, the label would reveal a doubling's
  // empty places as well: a drawing without hidden places hides it.
  lblAffVides.setVisible(op.CasesVides == 1);
  txtRép.setText(QString());
  txtRép.setVisible(true);
  txtRép.SetFocus();
}

// Lays the columns out with hours at the left and seconds at the right, centred in the frame. With
// a frame 8925 wide and cells of 975, hours start at (8925 - 2925) / 2 = 3000, minutes at 3975 and
// seconds at 4950.
void OpUnTemps::disposeColonnes() {
  static const char* const kUnités[] = {"s", "mn", "h"};
  const double w = lblU(0).Width();
  const double gaucheHeures = (FraTrav.Width() - 3 * w) / 2;
  for (int16_t c = kSecondes; c <= kHeures; ++c) {
    const double gauche = gaucheHeures + (kHeures - c) * w;
    lblU(c).setLeft(gauche);
    lblU(c).setCaption(QString::fromLatin1(kUnités[c]));
    lblN1(c).setLeft(gauche);
    lblN2(c).setLeft(gauche);
    lblN3(c).setLeft(gauche);
    lblN1(c).setCaption(platform::numberText(op.n(kPremier, c)));
    lblN2(c).setCaption(platform::numberText(op.n(kSecond, c)));
  }
  lblSig.setCaption(op.Signe);
  lblSig.setLeft(gaucheHeures - lblSig.Width());
  // Half a cell below the second operand: in design units 3120 + 1.5 × 495 = 3862.5, between that
  // operand's bottom at 3615 and the result row at 4080.
  const double barre = lblN2(0).Top() + 1.5 * lblN2(0).Height();
  Trait.setX1(gaucheHeures);
  Trait.setX2(gaucheHeures + 3 * w);
  Trait.setY1(barre);
  Trait.setY2(barre);
  // An operation begins either at the minutes or at the seconds, so the hours need no case here.
  txtRép.Move(Colonne == kMinutes ? lblU(kMinutes).Left() : lblN3(kSecondes).Left(), lblN3(0).Top());
}

void OpUnTemps::appliqueMasque() {
  // Headers h, mn, s, then each operand's h, mn, s.
  for (int16_t c = kSecondes; c <= kHeures; ++c) {
    // The mask runs from hours to seconds while the cells run from seconds to hours, hence the
    // reversal. Minutes give i = 1 and so read places 1, 4 and 7: header, first operand, second
    // operand.
    const int i = kHeures - c;
    lblU(c).setVisible(op.montrée(i));
    lblN1(c).setVisible(op.montrée(3 + i));
    lblN2(c).setVisible(op.montrée(6 + i));
  }
}

// Brings back the operand cells that the mask hid; the unit headers keep the visibility the mask
// gave them.
void OpUnTemps::lblAffVides_Click() {
  for (int i = 0; i <= 2; ++i) {
    lblN1(i).setVisible(true);
    lblN2(i).setVisible(true);
  }
}

// Setting KeyAscii to 0 swallows the key. Backspace (8) and digits pass untouched, everything else
// is dropped, and Enter (13) is dropped too but then submits the text.
void OpUnTemps::txtRép_KeyPress(int& KeyAscii) {
  if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9'))
    return;
  const bool entrée = KeyAscii == 13;
  KeyAscii = 0;
  if (!entrée)
    return;
  const QString t = txtRép.Text().trimmed();
  // An empty box counts nothing; a pasted text that is not a number is refused.
  if (t.isEmpty())
    return;
  if (!chiffres(t)) {
    txtRép.setText(QString());
    return;
  }
  répond(t);
}

// Judges the text for the current column. Each submission counts as played, right or wrong; a
// wrong one clears PremierCoup for the rest of the operation and leaves Colonne where it is, so
// the same cell is asked again.
void OpUnTemps::répond(const QString& t) {
  Module& m = module();
  ++m.CoupsJoués;
  RépTapée = int16_t(t.toInt());
  const int16_t x = op.n(kRésultat, Colonne);
  if (RépTapée == x) {
    juste(t);
    return;
  }
  // AnalyseErreur reads the expected value from this field, and the typed one from RépTapée, so
  // both are set before it runs.
  RépAttendue = x;
  PremierCoup = 0;
  MajScore();
  if (TropErreurs == 1)
    return;
  // NbErreurs still holds the errors before this one, so 5 means the sixth. Errors add up over all
  // the cells of the operation, as a right cell does not reset them. The answer then stays until
  // lblRép is clicked.
  if (NbErreurs == 5) {
    réponseDonnée_ = true;
    montreRéponse(réponseAprèsErreurs(op));
    txtRép.setVisible(false);
  } else {
    AnalyseErreur();
  }
  ++NbErreurs;
}

// Files a right cell and moves on to the next, or ends the operation. This first MajScore counts
// the cell while OpFinie is still 0, so it cannot light the first-try column; the one after
// OpFinie = 1 can.
void OpUnTemps::juste(const QString& t) {
  Module& m = module();
  ++m.CoupsRéussis;
  MajScore();
  if (TropErreurs == 1)
    return;
  lblRet.setVisible(false);
  lblRet60.setVisible(false);
  txtRép.setText(QString());
  // Colonne already names the next cell from here on, while the local keeps the one just solved
  // for the tests below.
  const int16_t colonne = Colonne++;
  lblN3(colonne).setCaption(t);
  lblN3(colonne).setVisible(true);
  if (colonne == kSecondes) {
    txtRép.setLeft(lblU(kMinutes).Left());
    return;
  }
  if (colonne == kMinutes) {
    txtRép.setLeft(lblU(kHeures).Left());
    // Hours are still asked when they are not zero, or from level 3 up even when they are. At
    // level 2, 2 h 10 mn - 1 h 30 mn leaves 0 h 40 mn, so the operation ends with the 40.
    if (op.n(kRésultat, kHeures) != 0 || m.TitreNiveau.toInt() >= 3)
      return;
    txtRép.setVisible(false);
    OpFinie = 1;
    MajScore();
    if (TropErreurs == 1)
      return;
    montreRéponse(réponseJuste(QString(), true, lblN3(kMinutes).Caption(), lblN3(kSecondes).Caption()));
    finit();
    return;
  }
  txtRép.setVisible(false);
  // By now all three result cells may hold typed text; the flag says whether the hours are zero, a
  // case that the shorter ending above always reports as true.
  montreRéponse(réponseJuste(lblN3(kHeures).Caption(), op.n(kRésultat, kHeures) == 0, lblN3(kMinutes).Caption(),
                             lblN3(kSecondes).Caption()));
  OpFinie = 1;
  MajScore();
  if (TropErreurs == 1)
    return;
  finit();
}

// The caption goes in first because the label's width follows its text and the centring needs that
// width.
void OpUnTemps::montreRéponse(const QString& texte) {
  lblRép.setCaption(texte);
  lblRép.setLeft((FraTrav.Width() - lblRép.Width()) / 2);
  lblRép.setVisible(true);
}

// Leaves the finished answer in sight for a moment, then draws the next operation. Typing and
// stopping are blocked meanwhile, and freed before TirOpération gives the answer box the focus.
void OpUnTemps::finit() {
  BloqueSaisie();
  common::attente(2.0f);
  // The form may have been unloaded by the end of the wait; its controls are then left alone.
  if (!isLoaded())
    return;
  LibèreSaisie();
  lblRép.setVisible(false);
  TirOpération();
}

// Works only on the answer given after six errors. After a right answer finit already moves on by
// itself, and a click would draw a second operation.
void OpUnTemps::lblRép_Click() {
  if (!réponseDonnée_)
    return;
  txtRép.setText(QString());
  lblRép.setVisible(false);
  TirOpération();
}

void OpUnTemps::placeIndice(platform::Label& l, const Indice& i) {
  l.setLeft(lblU(i.colonne).Left());
  l.setCaption(i.texte);
  l.setVisible(true);
}

// Turns the diagnosis into hints and a message. A negative column means no such hint, and
// cacheRet60 is applied last so that it wins over a hint shown earlier. Input stays blocked until
// the message frame is closed.
void OpUnTemps::AnalyseErreur() {
  const Diagnostic d = diagnostic(op, module().Niveau, Colonne, RépTapée, RépAttendue);
  if (d.ret.colonne >= 0)
    placeIndice(lblRet, d.ret);
  if (d.ret60.colonne >= 0)
    placeIndice(lblRet60, d.ret60);
  if (d.cacheRet60)
    lblRet60.setVisible(false);
  TypeMessage = d.message;
  boîte.fraBox.ZOrder(0);
  BloqueSaisie();
  AffMessage();
}

// Fills the shared message frame and decides what its two buttons will do. Type 1 asks whether to
// stop and goes over the bottom left; other types explain an error and are centred under the
// answer box. The second button closes the frame unless the message offers help, and it is hidden
// for an error without help.
void OpUnTemps::AffMessage() {
  ActionNon = 1;
  platform::Frame& f = boîte.fraBox;
  platform::Label& oui = boîte.lblCmdBoxOui;
  platform::Label& non = boîte.lblCmdBoxNon;
  MessageDurée message;
  if (TypeMessage == 1) {
    message = {QStringLiteral("Arrêter"), 10, 9, 15, 9, QStringLiteral("\n\nEs-tu sûr(e) de vouloir arrêter?")};
    oui.setCaption(QStringLiteral("O U I"));
    non.setCaption(QStringLiteral("N O N"));
    ActionOui = 1;
  } else {
    message = messageDurée(TypeMessage, op, Colonne, lblN3(kSecondes).Caption(), lblN3(kMinutes).Caption());
    oui.setCaption(QStringLiteral("SUITE"));
    non.setCaption(QStringLiteral("Aide"));
    ActionOui = 2;
    if (message.aide)
      ActionNon = 2;
  }
  f.setVisible(true);
  f.setCaption(message.légende);
  f.setBackColor(QBColor(message.fondCadre));
  f.setForeColor(QBColor(message.texteCadre));
  // The stop box leaves the first-try column in sight.
  if (TypeMessage == 1)
    f.Move(sablier.lblBorneHaut.Width(), picStop.Top() + picStop.Height() - f.Height());
  else
    f.Move(FraTrav.Left() + txtRép.Left() - (f.Width() - txtRép.Width()) / 2,
           FraTrav.Top() + txtRép.Top() + txtRép.Height());
  boîte.lblBox.setCaption(message.texte);
  boîte.lblBox.setBackColor(QBColor(message.fondTexte));
  boîte.lblBox.setForeColor(QBColor(message.couleurTexte));
  for (platform::Label* l : {&oui, &non}) {
    l->setBackColor(QBColor(message.fondCadre));
    l->setForeColor(QBColor(message.texteCadre));
  }
  oui.setVisible(true);
  non.setVisible(TypeMessage == 1 || message.aide);
}

void OpUnTemps::lblCmdBoxOui_Click() {
  if (ActionOui == 1) {
    finExercice(*this);
  } else if (ActionOui == 2) {
    // Input is enabled again before the box is emptied and given the focus, which it takes only if
    // it is showing.
    boîte.cache();
    LibèreSaisie();
    txtRép.setText(QString());
    if (txtRép.Visible())
      txtRép.SetFocus();
  }
}

void OpUnTemps::lblCmdBoxNon_Click() {
  // The help opens on top and leaves the message frame open with input still blocked; a click on
  // the help hides it again.
  if (ActionNon == 2) {
    lblAide.Move(lblU(kHeures).Left(), 0);
    lblAide.setCaption(aideEmprunt());
    lblAide.setVisible(true);
    lblAide.ZOrder(0);
    return;
  }
  boîte.cache();
  LibèreSaisie();
}

// A right click closes any message without running its action, so the typed text stays in the
// answer box.
void OpUnTemps::fraBox_MouseUp(int button) {
  if (button != platform::vbRightButton)
    return;
  boîte.cache();
  LibèreSaisie();
}

void OpUnTemps::picStop_Click() {
  TypeMessage = 1;
  boîte.fraBox.ZOrder(0);
  AffMessage();
}

// Refreshes the score line and works TropErreurs out anew, so callers must test it after each
// call. The column lights only for an operation that is finished and had no wrong cell; allume
// gets a callback to block and free input.
void OpUnTemps::MajScore() {
  TropErreurs = 0;
  lblScore.setCaption(ligneScoreTemps());
  if (PremierCoup == 1 && OpFinie == 1)
    sablier.allume([this](bool bloque) { bloque ? BloqueSaisie() : LibèreSaisie(); });
  if (tropDErreurs([this] { FraTrav.setVisible(false); }))
    TropErreurs = 1;
}

// Blocking does not nest: a single LibèreSaisie undoes any number of calls.
void OpUnTemps::BloqueSaisie() {
  picStop.setEnabled(false);
  txtRép.setEnabled(false);
}

void OpUnTemps::LibèreSaisie() {
  picStop.setEnabled(true);
  txtRép.setEnabled(true);
}

} // namespace daribolt
