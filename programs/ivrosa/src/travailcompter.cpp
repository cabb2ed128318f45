/*
 * Plays a counting exercise on one row of labels that is filled at the start and uncovered answer
 * by answer. Activation reads the parameters, loads the labels and score bars, then draws the
 * sequence; after that the Enter key leads the exercise, a right answer moving NoCalcul on until
 * the last one stores the score in état and closes the form. The label after the current number
 * holds the expected answer while still hidden, so number k, operation k and bar k have to stay in
 * step with NoCalcul.
 */
#include "travailcompter.h"

#include "etat.h"
#include "resultats.h"

#include "common/ecrans.h"
#include "common/finresultats.h"
#include "common/fondicones.h"
#include "common/routines.h"
#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/messagebox.h"

namespace ivrosa {
namespace {

using platform::QBColor;
using platform::u;

const QChar kLF(10);
const QColor kMarine = platform::RGB(0, 0, 128);
constexpr double kLargeurBarre = 255;

// Handed to ivrosa::TireSuite as its source of chance.
float rnd() { return platform::Random::Rnd(); }

} // namespace

TravailCompter::TravailCompter() : platform::Form(QStringLiteral("TravailCompter")) {
  dessine();
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  imaFermerBonRép.Click = [this] { imaFermerBonRép_Click(); };
  imaFermerBonRép.MouseMove = [this](int, int, double, double) { imaFermerBonRép.setBorderStyle(1); };
  // A pointer leaving the close image crosses this frame, which takes off the border the image put
  // on when entered.
  fraBonRép.MouseMove = [this](int, int, double, double) { imaFermerBonRép.setBorderStyle(0); };
  common::relieRetour(imaRetour, [this] { imaRetour_Click(); });
}

void TravailCompter::dessine() {
  setCaption(u("Compter de x en x"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kMarine);

  fraCompter.setCaption(u("Compter de x en x"));
  fraCompter.setBackColor(kMarine);
  fraCompter.setForeColor(platform::vbWhite);
  platform::setFont(fraCompter, QStringLiteral("Arial"), 12, true);
  fraCompter.setVisible(false);
  lblConsigne.Move(240, 360, 9000, 1455);
  lblConsigne.setBackStyle(0);
  lblConsigne.setForeColor(platform::vbYellow);
  lblConsigne.setAlignment(platform::vbCenter);
  lblConsigne.setWordWrap(true);
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 12, true);

  // Element 0 is the start number and carries the style of the row: TireSuite gives the loaded
  // labels only their text, font size and position.
  platform::Label& départ = lblRép(0);
  départ.Move(240, 2400, 800, 495);
  départ.setBackStyle(0);
  départ.setForeColor(platform::vbWhite);
  départ.setAutoSize(true);
  platform::setFont(départ, QStringLiteral("Arial"), 20, true);
  lblOp.setBackStyle(0);
  lblOp.setForeColor(platform::vbYellow);
  lblOp.setAutoSize(true);
  platform::setFont(lblOp, QStringLiteral("Arial"), 20, true);
  lblOp.setVisible(false);
  for (platform::Shape* s : {&cadre, &cadreRép}) {
    s->setShapeType(platform::Shape::vbShapeRoundedRectangle);
    s->setBorderColor(platform::vbRed);
    s->setBorderWidth(3);
    s->setVisible(false);
  }
  txtRép.setForeColor(platform::vbBlue);
  txtRép.setAlignment(platform::vbCenter);
  platform::setFont(txtRép, QStringLiteral("Arial"), 20, true);
  txtRép.setVisible(false);
  imaNon.setCaption(u("NON"));
  imaNon.setBackColor(platform::vbRed);
  imaNon.setForeColor(platform::vbWhite);
  imaNon.setAlignment(platform::vbCenter);
  platform::setFont(imaNon, QStringLiteral("Arial"), 14, true);
  imaNon.Move(0, 0, 1095, 435);
  imaNon.setVisible(false);

  fraScore.setBackColor(platform::RGB(255, 224, 192));
  fraScore.setForeColor(platform::vbBlue);
  platform::setFont(fraScore, QStringLiteral("Arial"), 9.75, true);
  platform::Label& barre = lblScore(0);
  barre.Move(120, 360, kLargeurBarre, 975);
  barre.setAlignment(platform::vbCenter);
  barre.setBorderStyle(1);
  platform::setFont(barre, QStringLiteral("Arial"), 8, true);
  barre.setVisible(false);

  fraBonRép.Move(0, 0, 5295, 1215);
  fraBonRép.setBackColor(platform::vbYellow);
  fraBonRép.setVisible(false);
  lblBonRép.Move(120, 240, 4335, 855);
  lblBonRép.setBackStyle(0);
  lblBonRép.setForeColor(platform::vbBlue);
  lblBonRép.setAlignment(platform::vbCenter);
  lblBonRép.setWordWrap(true);
  platform::setFont(lblBonRép, QStringLiteral("Arial"), 14, true);
  imaFermerBonRép.Move(4560, 360, 495, 495);
  imaFermerBonRép.setStretch(true);
  imaFermerBonRép.setBorderStyle(0);
  imaFermerBonRép.setPicture(common::planche(QStringLiteral("BoutonNoir.ICO")));

  imaRetour.Move(240, 6360);
}

void TravailCompter::Form_Load() {
  common::AdapteEcran(*this, 1);
  // Measured after AdapteEcran, so that any resizing it does is counted. AfficheBarre shortens the
  // bars from this height and stands them on this bottom edge, 360 + 975 = 1335 at the drawn size.
  hauteurBarre_ = lblScore(0).Height();
  basBarres_ = lblScore(0).Top() + lblScore(0).Height();
}

// Parameters that cannot be read and parameters that RefusDeComptage turns down end in the same
// message; p_ and the count in état change only on success.
bool TravailCompter::LitParamCompter() {
  Etat& e = état();
  const std::optional<ParamComptage> p = LitComptage(e.ParamOpSM);
  if (!p || RefusDeComptage(*p)) {
    platform::MsgBox(u("Impossible de présenter ces calculs. Les données ont été altérées."), platform::vbExclamation);
    return false;
  }
  p_ = *p;
  e.NCalCompter = p_.NCalCompter;
  return true;
}

void TravailCompter::Form_Activate() {
  // The form can be activated again, and a second pass would draw a new sequence and reset the
  // score.
  if (ouvert_)
    return;
  ouvert_ = true;
  Etat& e = état();
  Score = 0;
  NoCalcul = 0;
  PointsCalcul = 4;
  if (!LitParamCompter()) {
    Unload();
    return;
  }
  e.TravailSMFait = 1;
  effaceRéponse_ = false;
  // Has to come before TireSuite, which writes into the labels loaded here.
  if (!place()) {
    platform::MsgBox(u("Impossible de présenter cet exercice.") + QString(2, kLF) +
                         u("Sans doute prévoit-il trop de calculs."),
                     platform::vbCritical);
    Unload();
    return;
  }
  TireSuite();
}

// The frame, the row and the score bars for the number of calculations.
bool TravailCompter::place() {
  const int n = p_.NCalCompter;
  // Refused before any label is loaded or moved.
  if (n > kMaxCalculsComptage)
    return false;
  // The return picture is placed first because the frame's height stops at its top.
  imaRetour.setTop(ScaleHeight() - 2 * imaRetour.Height());
  fraCompter.Move(0, 0, ScaleWidth(), imaRetour.Top());
  fraCompter.setVisible(true);
  lblConsigne.setWidth(fraCompter.Width() - 2 * lblConsigne.Left());
  // A row of n calculations shows n + 1 numbers, the start being label 0, while the score needs
  // just n bars, 0 to n - 1.
  for (int i = 1; i <= n; ++i)
    lblRép.Load(i);
  const platform::Label& barre0 = lblScore(0);
  for (int i = 1; i < n; ++i)
    lblScore.Load(i).Move(barre0.Left() + i * barre0.Width(), barre0.Top(), barre0.Width(), barre0.Height());
  // Never narrower than ten bars, with a margin at both ends: at the drawn size 4 calculations
  // give 120 + 10 * 255 + 120 = 2790, and 12 give 3300.
  double largeur = barre0.Left() + std::max(n, 10) * barre0.Width() + barre0.Left();
  fraScore.setWidth(largeur);
  fraScore.setHeight(barre0.Top() + barre0.Height() + 120);
  fraScore.Move(std::max(0.0, (fraCompter.Width() - largeur) / 2), fraCompter.Height() - fraScore.Height() - 120);
  légende();
  return true;
}

// The maximum is 4 points a calculation, so 10 calculations read "sur 40". Called again after each
// right answer to refresh the score.
void TravailCompter::légende() {
  const Etat& e = état();
  fraScore.setCaption(e.départ.record.pupilName + QString(4, u' ') + e.NomOpSM + u("    SCORE :  ") + S(Score) +
                      u(" sur ") + S(4 * p_.NCalCompter));
}

void TravailCompter::TireSuite() {
  platform::Random::Randomize();
  // Qualified because the method of the same name hides the free function.
  const SuiteComptage s = ivrosa::TireSuite(p_, rnd);
  const QString pas = PasOpération(s.pas);
  opérations_.clear();
  lblRép(0).setCaption(Signé(s.départ).trimmed());
  for (int i = 1; i <= p_.NCalCompter; ++i) {
    const char signe = s.signes[std::size_t(i - 1)];
    // Operation i leads from label i - 1 to label i but is stored at i - 1, which lets PlaceCalcul
    // read it with NoCalcul. A sign "+" and a step "5" give a no-break space followed by "+ 5".
    opérations_ << QString(QChar(160)) + QChar::fromLatin1(signe) + u' ' + pas;
    lblRép(i).setCaption(Signé(s.valeurs[std::size_t(i - 1)]));
  }
  // The row shrinks a point at a time until the last number and three of
  // its widths fit in the frame.
  for (double taille = lblRép(0).FontSize();; taille -= 1) {
    // Each size changes the widths of the labels, so the whole row is laid end to end again on
    // every pass.
    double gauche = lblRép(0).Left();
    for (int i = 0; i <= p_.NCalCompter; ++i) {
      platform::Label& l = lblRép(i);
      l.setFontSize(taille);
      l.setTop(lblRép(0).Top());
      l.setLeft(gauche);
      gauche += l.Width();
    }
    const platform::Label& dernier = lblRép(p_.NCalCompter);
    // With the last number at 11400 and 900 wide, the row needs 11400 + 2700 = 14100; a frame of
    // 14000 calls for another pass. The floor of 6 ends the loop when nothing fits.
    if (dernier.Left() + 3 * dernier.Width() <= fraCompter.Width() || taille <= 6)
      break;
  }
  lblOp.setFontSize(lblRép(0).FontSize());
  txtRép.setFontSize(lblRép(0).FontSize());
  lblRép(0).setVisible(true);
  lblConsigne.setCaption(Consigne(p_, s));
  PlaceCalcul();
}

// Sets the two red frames around calculation k. The operation's caption comes first, since the
// label sizes itself and its width enters the frame's.
void TravailCompter::PlaceCalcul() {
  const int k = NoCalcul;
  const platform::Label& nombre = lblRép(k);
  const platform::Label& suivant = lblRép(k + 1);
  lblOp.setCaption(opérations_.at(k) + u(" ="));
  lblOp.Move(nombre.Left() + nombre.Width(), nombre.Top());
  lblOp.setVisible(true);
  // The left edge is the end of the previous number, or 200 before the start number. For a start
  // at 240, 400 wide, with an operation 700 wide, the frame runs from 40 over 1500, and the
  // answer's frame begins at 1540.
  const double gauche = k == 0 ? nombre.Left() - 200 : lblRép(k - 1).Left() + lblRép(k - 1).Width();
  cadre.Move(gauche, nombre.Top() - 200, nombre.Left() + nombre.Width() + lblOp.Width() + 200 - gauche,
             nombre.Height() + 400);
  cadre.setVisible(true);
  // At least 1600 wide, so a short answer still leaves room to type.
  cadreRép.Move(cadre.Left() + cadre.Width(), cadre.Top(), std::max(suivant.Width(), 1200.0) + 400, cadre.Height());
  cadreRép.setVisible(true);
  txtRép.Move(cadreRép.Left() + 100, nombre.Top(), cadreRép.Width() - 200, nombre.Height());
  txtRép.setText(QString());
  txtRép.setVisible(true);
  txtRép.setEnabled(true);
  txtRép.ZOrder(0);
  txtRép.SetFocus();
}

void TravailCompter::txtRép_KeyPress(int& KeyAscii) {
  // After a wrong answer the next key empties the box, whatever the key. Enter alone then finds
  // nothing to judge and costs no points.
  if (effaceRéponse_) {
    txtRép.setText(QString());
    effaceRéponse_ = false;
  }
  switch (KeyAscii) {
  case 8:
  case ',':
  case '-': return;
  // The point of the numeric keypad becomes the decimal comma.
  case '.': KeyAscii = ','; return;
  case 13:
    KeyAscii = 0;
    vérifie();
    return;
  default:
    if (KeyAscii < '0' || KeyAscii > '9')
      KeyAscii = 0;
  }
}

// Judges the typed text as text, not as a number. An empty box is sent back without touching the
// points.
void TravailCompter::vérifie() {
  const QString réponse = txtRép.Text().trimmed();
  if (réponse.isEmpty()) {
    platform::MsgBox(u("Tu n'as rien écrit."), platform::vbExclamation);
    return;
  }
  const int k = NoCalcul;
  // Both sides go through RéponseComptage so that they are compared in the same form. Label k + 1
  // still has its original caption here, as a label is only altered once its own calculation is
  // solved.
  const QString attendu = RéponseComptage(lblRép(k + 1).Caption());
  if (RéponseComptage(réponse) == attendu) {
    for (platform::Control* c : std::initializer_list<platform::Control*>{&cadre, &cadreRép, &lblOp, &txtRép})
      c->setVisible(false);
    lblRép(k).setForeColor(QBColor(1));
    lblRép(k).setCaption(lblRép(k).Caption() + QChar(166));
    Score = int16_t(Score + PointsCalcul);
    légende();
    AfficheBarre(k, PointsCalcul);
    NoCalcul = int16_t(k + 1);
    lblRép(k + 1).setVisible(true);
    // Tested before PlaceCalcul, which reads label NoCalcul + 1 and operation NoCalcul; neither
    // exists after the last calculation.
    if (NoCalcul == p_.NCalCompter) {
      FinCompter();
      return;
    }
    PointsCalcul = 4;
    PlaceCalcul();
    return;
  }
  imaNon.Move(cadreRép.Left(), cadreRép.Top() + cadreRép.Height());
  imaNon.setVisible(true);
  common::attente(0.5f);
  imaNon.setVisible(false);
  effaceRéponse_ = true;
  if (PointsCalcul > 0) {
    // Successive wrong answers take the value from 4 to 2, 1 and 0; the fourth one finds 0 and
    // shows the solution.
    PointsCalcul = int16_t(PointsCalcul == 4 ? 2 : PointsCalcul - 1);
    return;
  }
  lblBonRép.setCaption(u("Il faut écrire : ") + attendu);
  fraBonRép.Move((fraCompter.Width() - fraBonRép.Width()) / 2, imaNon.Top());
  fraBonRép.setVisible(true);
  fraBonRép.ZOrder(0);
  // Box and return stay disabled until the solution is closed. NoCalcul does not move: the pupil
  // still has to type the answer, for 0 points.
  txtRép.setEnabled(false);
  imaRetour.setEnabled(false);
}

void TravailCompter::AfficheBarre(int k, int points) {
  platform::Label& barre = lblScore(k);
  barre.setCaption(QString::number(points));
  // A score of 0 keeps a twentieth of the height, so that the bar can be seen: 975 gives 48.75,
  // against 487.5 for 2 points.
  const double fraction = points == 4 ? 1 : points == 2 ? 0.5 : points == 1 ? 0.25 : 0.05;
  const int couleur = points == 4 ? 10 : points == 2 ? 11 : points == 1 ? 8 : 0;
  barre.setHeight(hauteurBarre_ * fraction);
  // Bars grow upwards, so the top is worked out from the common bottom edge after the height is
  // set.
  barre.setTop(basBarres_ - barre.Height());
  barre.setBackColor(QBColor(couleur));
  barre.setVisible(true);
}

void TravailCompter::imaFermerBonRép_Click() {
  fraBonRép.setVisible(false);
  txtRép.setEnabled(true);
  imaRetour.setEnabled(true);
  txtRép.SetFocus();
}

void TravailCompter::FinCompter() {
  Etat& e = état();
  // The results are put in état before the form closes and finDeSérie takes over.
  e.ScoreSérie = Score;
  e.NbCalculs = p_.NCalCompter;
  Unload();
  finDeSérie();
}

// Leaving midway takes back the 1 set on activation and stores no score.
void TravailCompter::imaRetour_Click() {
  état().TravailSMFait = 0;
  Unload();
}

void TravailCompter::Form_MouseMove(int, int, double, double) { imaRetour.setBorderStyle(0); }

} // namespace ivrosa
