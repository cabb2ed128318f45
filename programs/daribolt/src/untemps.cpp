/*
 * Drives one drawn time-unit item at a time through a form that reacts to Enter and to clicks.
 * NouveauCalcul draws the item and shows frame A, with one answer, or frame B, with two answers in
 * turn; réponseTapée filters each key, and the répond method of the box judges the text and
 * refreshes the score through MajScore. NivErreur holds the grade of explanation reached on the
 * current step, ErreurCalcul stays 1 once the item has had an error, and TropErreurs tells whether
 * the last score update met the error limit. NouveauCalcul must have run before an answer is
 * judged, because the expected values are read from item and RépAttendue.
 */
#include "untemps.h"

#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using namespace platform::colours;

// Width and height of these cells also size the picture boxes in dessine, so the drawn picture and
// its clickable box keep the same dimensions.
constexpr common::SheetCell kCellSuite{1770, 5640, 1575, 870};
constexpr common::SheetCell kCellStop{8235, 45, 705, 675};
const QColor kRose = RGB(0xFE, 0xD1, 0xE3);

bool chiffre(int k) { return k >= '0' && k <= '9'; }

} // namespace

QString modeEmploiTemps() {
  return QStringLiteral("\nRAPPELS :\n\n"
                        "    1 jour   = 24 heures\n"
                        "    1 heure  = 60 minutes\n"
                        "    1 minute = 60 secondes\n\n"
                        "    Donc :\n"
                        "       1 jour et 2 heures      = 26 heures\n"
                        "       2 heures et 10 minutes  = 130 minutes\n"
                        "       1 minute et 20 secondes = 80 secondes\n\n"
                        "ABREVIATIONS :\n"
                        "    jour   >> j\n"
                        "    heure  >> h\n"
                        "    minute >> mn");
}

UnTemps::UnTemps() : platform::Form(QStringLiteral("UnTemps")) {
  dessine();
  relieÉvénements();
}

// Sets the look that does not depend on an item. The three large frames get their place later from
// placeCadre, which reads the top of picStop set here.
void UnTemps::dessine() {
  pleinÉcran(*this, QStringLiteral(" Daribolt - Unités de temps"), kRose);

  cadre(fraModeEmploi, QStringLiteral("Unités de temps"), RGB(0x48, 0xB8, 0xDD));
  platform::setFont(fraModeEmploi, QStringLiteral("Arial"), 9.75, true);
  lblModeEmploi.Move(480, 240, 8040, 5280);
  lblModeEmploi.setBackColor(RGB(0x48, 0xB8, 0xDD));
  lblModeEmploi.setForeColor(vbWhite);
  platform::setFont(lblModeEmploi, QStringLiteral("Courier New"), 14.25, true);
  picSuite.Move(7320, 5535, kCellSuite.width, kCellSuite.height);
  picSuite.setBackColor(RGB(0x48, 0xB8, 0xDD));

  // The tuples carry the addresses of the frames, so the loop changes the members themselves and
  // not copies.
  for (auto [f, légende, fond] : {std::tuple{&fraEx1, "Exercice A", RGB(0x38, 0x04, 0xEC)},
                                  std::tuple{&fraEx2, "Exercice B", RGB(0x6B, 0xB4, 0x8D)}}) {
    cadre(*f, QString::fromLatin1(légende), fond);
    f->setForeColor(vbYellow);
    platform::setFont(*f, QStringLiteral("Arial"), 9.75, true);
    f->setVisible(false);
  }
  for (platform::Label* q : {&lblQA, &lblQB}) {
    q->Move(240, 600, 8400, 735);
    q->setAutoSize(true);
    q->setBackColor(RGB(0xEC, 0xBD, 0x42));
    q->setForeColor(vbBlue);
    platform::setFont(*q, QStringLiteral("Times New Roman"), 20.25, true);
  }
  // txtRépB1 and txtRépB2 receive the same rectangle inside fraEx2, so only one of them may be
  // visible at a time; the second starts hidden.
  for (platform::TextBox* t : {&txtrépA, &txtRépB1, &txtRépB2}) {
    t->Move(3360, 1800, 2055, 735);
    t->setAlignment(platform::vbCenter);
    t->setBackColor(QBColor(15));
    platform::setFont(*t, QStringLiteral("Times New Roman"), 24, true);
  }
  txtRépB2.setForeColor(vbBlue);
  txtRépB2.setVisible(false);
  for (platform::Label* e : {&lblExplicA, &lblExplicB}) {
    e->Move(240, 2880, 8400, 495);
    e->setAutoSize(true);
    e->setBackColor(kRose);
    e->setForeColor(vbBlue);
    platform::setFont(*e, QStringLiteral("Arial"), 12, true);
    e->setVisible(false);
  }

  lblScore.Move(960, 6720, 8520, 375);
  lblScore.setCaption(QStringLiteral(" "));
  lblScore.setAlignment(platform::vbCenter);
  lblScore.setBackColor(kRose);
  lblScore.setForeColor(vbBlue);
  platform::setFont(lblScore, QStringLiteral("Arial"), 8.25, true);
  picStop.Move(0, 6480, kCellStop.width, kCellStop.height);
  picStop.setBackColor(kRose);
  boîte.placeBornes(0, 7200, 9600, 0);
}

// The handlers capture this, which holds because the controls are members of the form. Key
// handlers take the key by reference so that réponseTapée can change it for the control.
void UnTemps::relieÉvénements() {
  relieBouton(picSuite, kCellSuite);
  relieBouton(picStop, kCellStop);
  picSuite.Click = [this] { picSuite_Click(); };
  picStop.Click = [this] { picStop_Click(); };
  // A move reported by the frame itself means the pointer is not on picSuite, so its border is
  // removed. Form_MouseMove does the same for picStop, which lies directly on the form.
  fraModeEmploi.MouseMove = [this](int, int, double, double) { picSuite.setBorderStyle(0); };
  txtrépA.KeyPress = [this](int& k) { txtrépA_KeyPress(k); };
  txtRépB1.KeyPress = [this](int& k) { txtRépB1_KeyPress(k); };
  txtRépB2.KeyPress = [this](int& k) { txtRépB2_KeyPress(k); };
  boîte.lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  boîte.lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
}

// A form can be activated more than once. préparé_ is raised before the work starts, so a later or
// nested activation returns at once and leaves the counts and the current item alone.
void UnTemps::Form_Activate() {
  if (préparé_)
    return;
  préparé_ = true;
  common::AdapteEcran(*this, 1);
  Module& m = module();
  NivErreur = 0;
  m.CoupsRéussis = 0;
  m.CoupsJoués = 0;
  TropErreurs = 0;
  m.TitreNiveau = QStringLiteral("1");
  m.Niveau = 1;
  ErreurCalcul = 0;
  lblModeEmploi.setCaption(modeEmploiTemps());
  // Beside the first-try column, whose head would cover the frame's caption.
  placeCadre(fraModeEmploi);
  sablier.crée();
}

void UnTemps::Form_MouseMove(int, int, double, double) { picStop.setBorderStyle(0); }

void UnTemps::picSuite_Click() {
  fraModeEmploi.setVisible(false);
  NouveauCalcul();
}

// Fills the space between the first-try column and the right border, from the top of the form down
// to the stop picture. With picStop at 6480, the frame is 6480 high.
void UnTemps::placeCadre(platform::Frame& f) {
  const double gauche = sablier.lblSablier(0).Width();
  f.Move(gauche, 0, boîte.lblBorneDroite.Left() - gauche, picStop.Top());
}

// Starts an item with both error marks at 0. Only exercise A's box and explanation are emptied
// here; those of B are cleared by répondB1 and répondB2 when a step succeeds.
void UnTemps::NouveauCalcul() {
  item = tireItemTemps();
  txtrépA.setText(QString());
  lblExplicA.setVisible(false);
  NivErreur = 0;
  ErreurCalcul = 0;
  // Only exercise A is judged against this text. The two steps of B compare with item.Nombre1 and
  // item.Nombre2.
  RépAttendue = platform::numberText(item.Total);
  if (item.exerciceA()) {
    lblQA.setCaption(questionA(item));
    fraEx1.setVisible(true);
    fraEx2.setVisible(false);
    placeCadre(fraEx1);
    txtrépA.SetFocus();
    return;
  }
  lblQB.setCaption(questionB(item));
  fraEx2.setVisible(true);
  fraEx1.setVisible(false);
  // The previous B item ended with the second box on show, so the pair is put back to its first
  // step.
  txtRépB2.setVisible(false);
  placeCadre(fraEx2);
  txtRépB1.setVisible(true);
  txtRépB1.SetFocus();
}

// Digits and backspace (8) go through to the box untouched. Any other key is set to 0 so that it
// types nothing: 'a' gives no answer, while 13 on a box holding " 26 " gives "26".
std::optional<QString> UnTemps::réponseTapée(platform::TextBox& boîteRép, int& KeyAscii) {
  if (KeyAscii == 8 || chiffre(KeyAscii))
    return std::nullopt;
  // Enter has to be noted before KeyAscii is zeroed on the next line.
  const bool entrée = KeyAscii == 13;
  KeyAscii = 0;
  const QString t = boîteRép.Text().trimmed();
  if (!entrée || t.isEmpty())
    return std::nullopt;
  return t;
}

void UnTemps::txtrépA_KeyPress(int& KeyAscii) {
  if (auto t = réponseTapée(txtrépA, KeyAscii))
    répondA(*t);
}

void UnTemps::txtRépB1_KeyPress(int& KeyAscii) {
  if (auto t = réponseTapée(txtRépB1, KeyAscii))
    répondB1(*t);
}

void UnTemps::txtRépB2_KeyPress(int& KeyAscii) {
  if (auto t = réponseTapée(txtRépB2, KeyAscii))
    répondB2(*t);
}

// The form may have been closed when this returns, which is why répondA and répondB1 test isLoaded
// before they count anything. Input is released before the return, so the caller can give the
// focus to a box in an enabled frame.
void UnTemps::signaleJuste(platform::TextBox& boîteRép) {
  boîteRép.setText(QStringLiteral("O U I"));
  boîteRép.setBackColor(QBColor(10));
  BloqueSaisie();
  common::attente(0.5f);
  DébloqueSaisie();
  boîteRép.setBackColor(QBColor(15));
}

void UnTemps::explique(platform::Label& l, const QString& texte) {
  l.setCaption(texte);
  l.setVisible(true);
}

// Counts a try without a success: 4 right out of 5 becomes 4 out of 6.
void UnTemps::compteErreur() {
  ++module().CoupsJoués;
  MajScore();
}

void UnTemps::erreurPremière(platform::Label& l, platform::TextBox& boîteRép, const QString& texte) {
  NivErreur = 1;
  explique(l, texte);
  // Must be 1 before compteErreur runs, since MajScore lights the column whenever it finds 0; in
  // the other order a wrong answer would light it.
  ErreurCalcul = 1;
  compteErreur();
  // After the too-many-errors message the answer stays where it was.
  if (TropErreurs != 1)
    boîteRép.setText(QString());
}

// Moves NivErreur from 1 to 2, or from 2 to 3 on exercise A. ErreurCalcul is not touched because
// erreurPremière has already set it for this item.
void UnTemps::erreurSuivante(platform::Label& l, platform::TextBox& boîteRép, const QString& texte) {
  ++NivErreur;
  explique(l, texte);
  boîteRép.setText(QString());
  compteErreur();
}

void UnTemps::répondA(const QString& t) {
  // The typed text arrives trimmed, so the expected one is trimmed too. The comparison is between
  // texts, not values: 026 does not match 26.
  RépAttendue = RépAttendue.trimmed();
  Module& m = module();
  if (t == RépAttendue) {
    signaleJuste(txtrépA);
    if (!isLoaded())
      return;
    ++m.CoupsRéussis;
    ++m.CoupsJoués;
    // The score has to be refreshed before NouveauCalcul puts ErreurCalcul back to 0, otherwise an
    // item solved after an error would light the column as a first-try success.
    MajScore();
    NouveauCalcul();
    return;
  }
  if (NivErreur == 0) {
    erreurPremière(lblExplicA, txtrépA, premièreErreur(item, t));
  } else if (NivErreur == 1) {
    erreurSuivante(lblExplicA, txtrépA, deuxièmeErreurA(item, t));
  } else {
    erreurSuivante(lblExplicA, txtrépA, troisièmeErreurA(item, t));
    // Three wrong answers take NivErreur through 1, 2 and 3, then back to 0. When the error limit
    // was met, MajScore has already dealt with the frames and the question about another
    // calculation is not opened.
    NivErreur = 0;
    if (TropErreurs != 1) {
      txtrépA.setVisible(false);
      ModeBoîte = 2;
      AffBoîte();
    }
  }
}

// Each step of B counts as a try of its own, so an item solved without error adds 2 to both
// counts.
void UnTemps::répondB1(const QString& t) {
  Module& m = module();
  if (t == QString::number(item.Nombre1)) {
    lblExplicB.setVisible(false);
    signaleJuste(txtRépB1);
    if (!isLoaded())
      return;
    txtRépB1.setText(QString());
    ++m.CoupsRéussis;
    ++m.CoupsJoués;
    MajScore();
    lblQB.setCaption(suiteB(item));
    txtRépB2.setText(QString());
    // The explanations start again at the first grade for the second step, but ErreurCalcul is
    // kept: an error on the first step also keeps the column from lighting on the second.
    NivErreur = 0;
    txtRépB1.setVisible(false);
    txtRépB2.Move(txtRépB1.Left(), txtRépB1.Top(), txtRépB1.Width(), txtRépB1.Height());
    txtRépB2.setVisible(true);
    txtRépB2.SetFocus();
    return;
  }
  // Later wrong answers on the step are not taken.
  if (NivErreur == 0)
    erreurPremière(lblExplicB, txtRépB1, premièreErreur(item, t));
  else if (NivErreur == 1)
    erreurSuivante(lblExplicB, txtRépB1, deuxièmeErreurB1(item, t));
}

void UnTemps::répondB2(const QString& t) {
  Module& m = module();
  if (t == QString::number(item.Nombre2)) {
    lblQB.setCaption(effetB(item));
    ++m.CoupsRéussis;
    ++m.CoupsJoués;
    MajScore();
    // Blocked after MajScore and not before, because the column's callback given there can release
    // the input.
    BloqueSaisie();
    // Four blinks of 0.1 s hidden, with the text in its background's colour, and 0.4 s shown make
    // 2 s; the pause below adds one more. A closed form ends the loop.
    for (int i = 0; i < 4 && isLoaded(); ++i) {
      lblQB.setForeColor(lblQB.BackColor());
      common::attente(0.1f);
      lblQB.setForeColor(QBColor(9));
      common::attente(0.4f);
    }
    common::attente(1.0f);
    if (!isLoaded())
      return;
    DébloqueSaisie();
    NivErreur = 0;
    lblExplicB.setVisible(false);
    lblQB.setForeColor(vbBlue);
    NouveauCalcul();
    if (!item.exerciceA()) {
      txtRépB2.setVisible(false);
      txtRépB1.setVisible(true);
    }
    return;
  }
  if (NivErreur == 0) {
    txtRépB2.setText(QString());
    erreurPremière(lblExplicB, txtRépB2, premièreErreurB2(item));
  } else if (NivErreur == 1) {
    erreurSuivante(lblExplicB, txtRépB2, deuxièmeErreurB2(item));
  }
}

// TropErreurs describes this update only, so it is cleared first and raised again if the limit is
// met. Callers read it right after the call.
void UnTemps::MajScore() {
  TropErreurs = 0;
  lblScore.setCaption(ligneScoreTemps());
  if (ErreurCalcul == 0)
    sablier.allume([this](bool bloque) { bloque ? BloqueSaisie() : DébloqueSaisie(); });
  if (tropDErreurs([this] {
        fraEx1.setVisible(false);
        fraEx2.setVisible(false);
      }))
    TropErreurs = 1;
}

// A plain switch, not a counter: one DébloqueSaisie undoes any number of calls. Disabling the
// frames covers the answer boxes inside them.
void UnTemps::BloqueSaisie() {
  // The list type is spelled out because frames and picture have different pointer types, from
  // which a bare braced list could not deduce a common one.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&fraEx1, &fraEx2, &picStop})
    c->setEnabled(false);
}

void UnTemps::DébloqueSaisie() {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&fraEx1, &fraEx2, &picStop})
    c->setEnabled(true);
}

// ModeBoîte must be set before the call; 1 gives the stop box and any other value the question
// about another calculation. Both share the same controls, so one replaces the other.
void UnTemps::AffBoîte() {
  platform::Frame& f = boîte.fraBox;
  const bool arrêt = ModeBoîte == 1;
  const QColor fond = QBColor(arrêt ? 10 : 14);
  f.setCaption(arrêt ? QStringLiteral("Arrêter") : QStringLiteral("Un autre calcul?"));
  f.setBackColor(fond);
  f.setForeColor(QBColor(9));
  boîte.lblBox.setCaption(arrêt ? QStringLiteral("\n\nEs-tu sûr(e) de vouloir arrêter?")
                                : QStringLiteral("\n\nVeux-tu faire un autre calcul?"));
  boîte.lblBox.setBackColor(QBColor(arrêt ? 15 : 9));
  boîte.lblBox.setForeColor(QBColor(arrêt ? 9 : 14));
  // The stop box leaves the first-try column in sight.
  if (arrêt)
    f.Move(sablier.lblSablier(0).Width(), picStop.Top() + picStop.Height() - f.Height());
  else
    f.Move((boîte.lblBorneDroite.Left() - f.Width()) / 2, fraEx1.Top() + lblExplicA.Top() + lblExplicA.Height());
  for (platform::Label* l : {&boîte.lblCmdBoxOui, &boîte.lblCmdBoxNon}) {
    l->setBackColor(fond);
    l->setForeColor(QBColor(9));
    l->setVisible(true);
  }
  boîte.lblCmdBoxOui.setCaption(QStringLiteral("O U I"));
  boîte.lblCmdBoxNon.setCaption(QStringLiteral("N O N"));
  f.setVisible(true);
  // Brought to the front last, since it overlaps the area of the exercise frames.
  f.ZOrder(0);
}

// The flag is combined with its old value because a second click on stop finds ModeBoîte already
// at 1 and would otherwise forget the covered question.
void UnTemps::picStop_Click() {
  // Declining the stop brings back the question it covered.
  arrêtSurAutreCalcul_ = arrêtSurAutreCalcul_ || (boîte.visible() && ModeBoîte == 2);
  ModeBoîte = 1;
  AffBoîte();
}

void UnTemps::lblCmdBoxOui_Click() {
  if (ModeBoîte == 1) {
    finExercice(*this);
  } else if (ModeBoîte == 2) {
    boîte.cache();
    lblExplicA.setVisible(false);
    // répondA hid this box after the third error. It has to be back before NouveauCalcul, which
    // may give it the focus.
    txtrépA.setVisible(true);
    NouveauCalcul();
  }
}

// No has opposite effects: it ends the exercise when another calculation is offered, but resumes
// it when stopping is asked.
void UnTemps::lblCmdBoxNon_Click() {
  if (ModeBoîte == 2) {
    finExercice(*this);
    return;
  }
  boîte.cache();
  DébloqueSaisie();
  if (arrêtSurAutreCalcul_) {
    // Cleared before the question returns, so that picStop_Click judges the next stop afresh.
    arrêtSurAutreCalcul_ = false;
    ModeBoîte = 2;
    AffBoîte();
  }
}

} // namespace daribolt
