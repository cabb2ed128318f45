/*
 * Runs a pupil's series of ten timed questions, built-in or custom, and scores it. Form_Activate
 * fills one of two generators, série_ or sérieSM_, and the rest of the form tests sérieSM_ to know
 * which kind is running. Each question is drawn by questionSuivante, shown by AffQuestion with a
 * shrinking time bar, and judged by AnalyseRéponse. A right answer leads straight to the next
 * question; a second wrong one shows the solution and waits for imaBouton_Click. Scores and
 * settings live in the shared état(), and the series ends through FinSérie, the stop box or a lack
 * of questions.
 */
#include "travail.h"

#include "etat.h"
#include "methode.h"
#include "opsurmesure.h"
#include "resultats.h"

#include "common/fondicones.h"
#include "common/ecrans.h"
#include "common/leavebuttons.h"
#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/messagebox.h"

#include <cmath>

namespace ivrosa {
namespace {

using platform::QBColor;
using platform::u;

const QColor kMarine = platform::RGB(0, 0, 128);
const QColor kPêche = platform::RGB(255, 224, 192);
const QColor kAbricot = platform::RGB(255, 192, 128);
constexpr common::SheetCell kStop{4815, 0, 1095, 1185};
constexpr double kLargeurCase = 495, kHauteurCase = 615;
// The score cells of grille.ivp, for 0 to 4 points.
constexpr double kCasesPoints[5][2] = {{495, 6570}, {1410, 6585}, {2415, 6585}, {3435, 6585}, {4455, 6585}};
// Answers are compared as floats, which seldom hold a decimal exactly. This margin absorbs the
// rounding yet still refuses a wrong third decimal: 0,301 for 0,3 is off by 0.001.
constexpr float kMarge = 0.0005f;
const QChar kLF(10);

float rnd() { return platform::Random::Rnd(); }

} // namespace

Travail::Travail() : platform::Form(QStringLiteral("travail")) {
  dessine();
  minuterie1.Timer = [this] { minuterie1_Timer(); };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  imaBouton.Click = [this] { imaBouton_Click(); };
  picStop.Click = [this] { picStop_Click(); };
  picStop.Paint = [this] { common::paintButtonCell(picStop, kStop); };
  // No event tells that the mouse has left a control, so a highlight set here is removed by the
  // MouseMove of what surrounds it: Form_MouseMove for picStop, fraJeu and lblCmdSuite for
  // imaBouton, fraBox for the two answers.
  picStop.MouseMove = [this](int, int, double, double) { picStop.setBorderStyle(1); };
  imaBouton.MouseMove = [this](int, int, double, double) { imaBouton.setBorderStyle(1); };
  lblCmdSuite.MouseMove = [this](int, int, double, double) { imaBouton.setBorderStyle(0); };
  fraJeu.MouseMove = [this](int, int, double, double) { imaBouton.setBorderStyle(0); };
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon})
    l->MouseMove = [l](int, int, double, double) { l->setBackColor(QBColor(12)); };
  fraBox.MouseMove = [this](int, int, double, double) {
    lblCmdBoxOui.setBackColor(QBColor(10));
    lblCmdBoxNon.setBackColor(QBColor(10));
  };
}

// Places and sizes are those of the unscaled design; AdapteEcran fits them to the screen in
// Form_Load. Whatever is sized after that, such as the fonts in AffQuestion, must be multiplied by
// RapportX or RapportY by hand.
void Travail::dessine() {
  setCaption(u("Ivrosa - 3 - Travail"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kMarine);

  fraJeu.Move(0, 0, 9135, 5200);
  fraJeu.setCaption(u("CALCUL A FAIRE"));
  fraJeu.setBackColor(kMarine);
  fraJeu.setForeColor(platform::vbWhite);
  platform::setFont(fraJeu, QStringLiteral("Arial"), 12, true);
  lblOp.Move(120, 600, 8895, 1095);
  lblOp.setForeColor(platform::vbBlue);
  lblOp.setBackColor(platform::vbCyan);
  lblOp.setAlignment(platform::vbCenter);
  lblOp.setBorderStyle(1);
  platform::setFont(lblOp, QStringLiteral("Times New Roman"), 48, true);
  lblRép.Move(120, 1800, 8895, 615);
  lblRép.setCaption(kLF + u("Ecris ta réponse et appuie sur ENTREE."));
  lblRép.setBackStyle(0);
  lblRép.setForeColor(platform::vbWhite);
  lblRép.setAlignment(platform::vbCenter);
  platform::setFont(lblRép, QStringLiteral("Arial"), 12, true);
  txtRép.Move(2760, 2415, 3975, 855);
  // A lone space is trimmed away in txtRép_KeyPress, so ENTER on the untouched field is not judged
  // as an answer.
  txtRép.setText(QStringLiteral(" "));
  txtRép.setAlignment(platform::vbCenter);
  txtRép.setForeColor(platform::vbBlue);
  platform::setFont(txtRép, QStringLiteral("Times New Roman"), 36, true);
  lblApprécie.Move(120, 3270, 8895, 1815);
  lblApprécie.setBackStyle(0);
  lblApprécie.setForeColor(platform::vbWhite);
  lblApprécie.setAlignment(platform::vbCenter);
  lblApprécie.setWordWrap(true);
  platform::setFont(lblApprécie, QStringLiteral("Arial"), 14, true);
  lblCmdSuite.Move(2520, 4680, 5760, 495);
  lblCmdSuite.setCaption(u("Pour continuer, clique ici >>>"));
  lblCmdSuite.setForeColor(platform::vbBlue);
  lblCmdSuite.setBackColor(kPêche);
  lblCmdSuite.setBorderStyle(1);
  lblCmdSuite.setAlignment(platform::vbCenter);
  platform::setFont(lblCmdSuite, QStringLiteral("Arial"), 14, true);
  lblCmdSuite.setVisible(false);
  imaBouton.Move(8400, 4680, 495, 495);
  imaBouton.setBorderStyle(0);
  imaBouton.setStretch(true);
  imaBouton.setPicture(common::planche(QStringLiteral("BoutonNoir.ICO")));
  imaBouton.setVisible(false);

  lblChrono.Move(9240, 0, 375, 5000);
  lblChrono.setBackColor(platform::vbYellow);
  lblChrono.setBorderStyle(1);
  minuterie1.setInterval(1000);
  minuterie1.setEnabled(false);

  // Eleven cell widths for ten cells: 5445 in all, with the cells running from 240 to 5190, which
  // leaves a margin on both sides.
  fraScore.Move(2280, 5400, 11 * kLargeurCase, 1455);
  fraScore.setBackColor(kPêche);
  lblScore.Move(240, 240, 10 * kLargeurCase, 375);
  lblScore.setBackColor(kAbricot);
  lblScore.setBorderStyle(1);
  lblScore.setAlignment(platform::vbCenter);
  platform::setFont(lblScore, QStringLiteral("Arial"), 14, true);
  for (int i = 0; i < 10; ++i) {
    platform::PictureBox& p = picScore(i);
    p.Move(240 + i * kLargeurCase, 720, kLargeurCase, kHauteurCase);
    p.setBackColor(kAbricot);
    p.setBorderStyle(0);
    p.AutoRedraw = true;
  }

  lblRecord.Move(0, 5640, 2280, 1395);
  lblRecord.setForeColor(platform::vbCyan);
  lblRecord.setBackColor(kMarine);
  lblRecord.setWordWrap(true);
  platform::setFont(lblRecord, QStringLiteral("Arial"), 8, true, true);

  picStop.Move(120, 6360, kStop.width, kStop.height);
  picStop.setBorderStyle(0);
  picStop.setBackColor(kMarine);
  picStop.AutoRedraw = true;

  fraBox.Move(0, 1680, 5895, 2535);
  fraBox.setCaption(u("Arrêter?"));
  fraBox.setForeColor(platform::vbWhite);
  platform::setFont(fraBox, QStringLiteral("Arial"), 12, true);
  fraBox.setVisible(false);
  lblBox.Move(240, 360, 5415, 1095);
  lblBox.setForeColor(platform::vbBlue);
  lblBox.setBackColor(platform::RGB(192, 255, 192));
  lblBox.setAlignment(platform::vbCenter);
  lblBox.setWordWrap(true);
  platform::setFont(lblBox, QStringLiteral("Arial"), 8, true);
  lblCmdBoxOui.Move(480, 1680, 2055, 615);
  lblCmdBoxNon.Move(3360, 1680, 2055, 615);
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon}) {
    l->setForeColor(platform::vbBlue);
    l->setBackColor(QBColor(10));
    l->setAlignment(platform::vbCenter);
    platform::setFont(*l, QStringLiteral("Arial"), 20, true);
  }
  // An invisible marker: once scaled with the form, its top tells picStop_Click where the bottom
  // edge of the stop box goes.
  lblBorneBas.Move(2280, 6600, 855, 255);
  lblBorneBas.setVisible(false);
}

void Travail::Form_Load() { common::AdapteEcran(*this, 1); }

void Travail::Form_Activate() {
  // A form can be activated again, for instance when the focus returns to it. The flag is set
  // before any message box opens, so the series is not started anew under the pupil.
  if (ouvert_)
    return;
  ouvert_ = true;
  Etat& e = état();
  ModeBoîte = 0;
  e.NbCalculs = 10;
  platform::Random::Randomize();
  // States 3 and 4 serve once: they choose built-in or custom work, then turn into 2. State 2
  // falls to the default and keeps EnSurMesure as it stands, so the choice holds for the following
  // series.
  switch (e.choix.EtatSurMesure) {
  case 0: e.EnSurMesure = 0; break;
  case 1:
  case 5: e.EnSurMesure = 1; break;
  case 3:
    e.EnSurMesure = 0;
    e.choix.EtatSurMesure = 2;
    break;
  case 4:
    e.EnSurMesure = 1;
    e.choix.EtatSurMesure = 2;
    break;
  default: break;
  }
  Erreur = Retard = PointsQuestion = NoQuestion = 0;
  e.ScoreSérie = 0;
  e.TravailSMFait = e.EnSurMesure;
  série_.reset();
  sérieSM_.reset();
  // Reset before LitParamètresSM, which may replace it with the wider margin of a custom
  // operation.
  marge_ = kMarge;
  if (e.EnSurMesure == 1) {
    // On false the form has already been unloaded, so nothing more may be set up or drawn.
    if (!LitParamètresSM())
      return;
  } else {
    série_.emplace(e.NoOpération);
  }
  grille_ = common::planche(QStringLiteral("grille.ivp"));
  // The question's line, 48 points times the screen's ratio, needs its
  // border's room beyond the scaled height.
  lblOp.setHeight(1095 * common::RapportY + 120);
  // The score cells keep the size of the picture's cells, side by side.
  for (int i = 0; i < 10; ++i)
    picScore(i).Move(picScore(0).Left() + i * kLargeurCase, picScore(0).Top(), kLargeurCase, kHauteurCase);
  // The time bar stands just right of the work area.
  lblChrono.setLeft(fraJeu.Left() + fraJeu.Width());
  lblChrono.setWidth(375 * common::RapportX);
  // A record below the pupil's total means the teacher set it back to 0:
  // the file is read afresh, and the record of an unreadable file is
  // taken as no reset at all.
  if (const std::optional<int32_t> record = RecordDeLaClasse(e.CheminClasse))
    e.choix.Record = std::max(*record, 0);
  else
    e.choix.Record = std::max<int32_t>(e.choix.Record, int32_t(e.TotalPoints));
  // The test is strict: a record of 0 against a total of 35 clears the total, while 35 against 35
  // changes nothing.
  if (e.choix.Record < e.TotalPoints) {
    e.TotalPoints = 0;
    platform::MsgBox(u("Le record a été remis à zéro.") + kLF + kLF + u("Donc, ton total aussi a été remis à zéro."),
                     platform::vbInformation);
  }
  AffScore();
  questionSuivante();
}

// The custom operation's settings: its margin and its speed; a line with
// which no question can be drawn is told and closes the drill.
bool Travail::LitParamètresSM() {
  Etat& e = état();
  const QString refus = RefusOpérationSM(e.GenreOpSM, e.NbOpérandesSM, e.ParamOpSM);
  if (!refus.isEmpty()) {
    platform::MsgBox(u("Impossible de présenter l'opération sur mesure < ") + e.NomOpSM + u(" >.") + QString(2, kLF) +
                         refus,
                     platform::vbExclamation, u("OPERATION SUR MESURE"));
    e.TravailSMFait = 0;
    Unload();
    return false;
  }
  // The optional is dereferenced without a test. This relies on RefusOpérationSM having refused
  // any line that LitLigneSM cannot read, so the two must keep the same rules.
  const ParamètresSM p = *LitLigneSM(e.ParamOpSM, e.NbOpérandesSM);
  // The speed is replaced only when the line gives one; otherwise the current speed stays. It is
  // written to the shared state and so outlasts this form.
  if (const std::optional<int16_t> v = VitesseSM(p.TempsCal))
    e.Vitesse = *v;
  // A margin of 0 asks for the exact answer and keeps kMarge. With a margin of 5, a result of 100
  // accepts 95 to 105, both ends included.
  if (p.MargeErr != 0) {
    marge_ = p.MargeErr;
    platform::MsgBox(u("Tu auras le droit de faire un écart de ") + S(p.MargeErr) + u(" avec la réponse exacte."),
                     platform::vbOKOnly, u("Calculs approchés"));
    fraJeu.setCaption(u("Calcul approché à ") + S(p.MargeErr) + u(" près"));
  }
  sérieSM_.emplace(GenreSM(e.GenreOpSM), p);
  return true;
}

void Travail::AffScore() {
  const Etat& e = état();
  lblScore.setCaption(u("VITESSE ") + S(e.Vitesse) + u("      SCORE : ") + S(e.ScoreSérie));
  lblRecord.setCaption(e.départ.record.pupilName + kLF + u("Vitesse ") + S(e.Vitesse) + u("  -  TON TOTAL : ") +
                       S(double(e.TotalPoints)) + kLF + u("RECORD A BATTRE : ") + S(e.choix.Record));
}

void Travail::questionSuivante() {
  const std::optional<Question> q = sérieSM_ ? sérieSM_->Tirage(NoQuestion, rnd) : série_->Tirage(NoQuestion, rnd);
  // No question could be drawn. The timer is stopped before the message, so the bar does not run
  // out behind it, and the form closes without going through FinSérie.
  if (!q) {
    minuterie1.setEnabled(false);
    platform::MsgBox(u("Je n'ai plus d'opération à te proposer. L'exercice va s'arrêter."), platform::vbOKOnly,
                     u("FIN DE L'EXERCICE"));
    Unload();
    return;
  }
  question_ = *q;
  AffQuestion(question_);
}

void Travail::AffQuestion(const Question& q) {
  QString texte = q.texte;
  // Must come before the choice of the font, which looks for a comma: 2.5 becomes 2,5, and a
  // built-in question holding it is shown at 36 points instead of 48. Custom questions go by
  // length instead, above 20 characters.
  PointVirgule(texte);
  const bool long_ = sérieSM_ ? texte.size() > 20 : texte.contains(u',');
  lblOp.setFontSize((long_ ? 36 : 48) * common::RapportX);
  lblOp.setCaption(texte);
  lblApprécie.setCaption(QString());
  // The instruction a first wrong answer hid comes back with each question.
  lblRép.setVisible(true);
  // The field may have been hidden by a second wrong answer; it has to be visible again before it
  // can take the focus.
  txtRép.setVisible(true);
  txtRép.SetFocus();
  PointsQuestion = Retard = Erreur = 0;
  lblChrono.setTop(0);
  // The starting height is the time allowed, as minuterie1_Timer takes off one fixed step per
  // second. It depends on the question's level and on the speed.
  lblChrono.setHeight(HauteurBarre(q.niveauTemps, état().Vitesse));
  lblChrono.setVisible(true);
  minuterie1.setEnabled(true);
}

void Travail::minuterie1_Timer() {
  // The top moves down by what the height loses, so the bar shrinks towards a fixed bottom edge. A
  // bar of exactly three steps shrinks on two ticks and runs out on the third, since a height of 0
  // already counts as over.
  const double hauteur = lblChrono.Height() - kPasBarre;
  if (hauteur > 0) {
    lblChrono.setTop(lblChrono.Top() + kPasBarre);
    lblChrono.setHeight(hauteur);
    return;
  }
  lblChrono.setVisible(false);
  minuterie1.setEnabled(false);
  TexteMéthode = conseil();
  appréciation(u("Trop tard. Donne ta réponse. ( Tu as tout ton temps.)"), QString(), u("Un conseil : "));
  // Being late does not close the question: it costs one point in AnalyseRéponse, and the timer
  // stays off until the next question.
  Retard = 1;
}

// A judgement followed by the method's help on the next line in a smaller
// font, or alone below two line breaks when there is none.
void Travail::appréciation(const QString& texte, const QString& finLigne, const QString& débutAide) {
  // TexteMéthode must be set before the call. finLigne and débutAide only introduce the help, so
  // without it they are left out and the verdict stands alone.
  if (!TexteMéthode.isEmpty()) {
    lblApprécie.setFontSize(10 * common::RapportX);
    lblApprécie.setCaption(texte + finLigne + kLF + débutAide + TexteMéthode);
    return;
  }
  lblApprécie.setFontSize(14 * common::RapportX);
  lblApprécie.setCaption(QString(2, kLF) + texte);
}

// A custom operation gets no help: the operation number then still names
// the last built-in operation, whose help would not fit these numbers.
QString Travail::conseil() const {
  return sérieSM_ ? QString() : ConseilMéthode(état().NoOpération, question_);
}

QString Travail::explication() const {
  return sérieSM_ ? QString() : ExplicMéthode(état().NoOpération, question_);
}

void Travail::txtRép_KeyPress(int& KeyAscii) {
  // Any key typed in the field dismisses the stop box, as if the pupil had answered no.
  fraBox.setVisible(false);
  ModeBoîte = 0;
  switch (KeyAscii) {
  case 8:
  case ',':
    return;
  // Both decimal signs are accepted, but only the comma ever appears in the field.
  case '.': KeyAscii = ','; return;
  case 13: {
    const QString réponse = txtRép.Text().trimmed();
    if (!réponse.isEmpty())
      AnalyseRéponse(réponse);
    return;
  }
  case 27:
    // Setting the code to 0 swallows the key. The box hidden at the top of this method is then
    // shown again by picStop_Click, so ESC always ends with it open.
    KeyAscii = 0;
    picStop_Click();
    return;
  default:
    // Only digits remain, so no minus sign can be typed and the answers are never negative.
    if (KeyAscii < '0' || KeyAscii > '9')
      KeyAscii = 0;
  }
}

double Travail::ValeurRéponse(QString réponse) {
  VirgulePoint(réponse);
  qsizetype n = 0;
  bool point = false;
  while (n < réponse.size() && (réponse.at(n).isDigit() || (réponse.at(n) == u'.' && !point))) {
    point = point || réponse.at(n) == u'.';
    ++n;
  }
  return réponse.left(n).toDouble();
}

void Travail::AnalyseRéponse(const QString& réponse) {
  Etat& e = état();
  const float valeur = float(ValeurRéponse(réponse));
  if (std::fabs(question_.résultat - valeur) <= marge_) {
    // Retard and Erreur are 0 or 1, so a right answer earns 4 points, 3 when late, 2 at the second
    // try and 1 when both apply. The result also picks the picture in kCasesPoints, whose rows run
    // from 0 to 4.
    PointsQuestion = int16_t(4 - Retard - 2 * Erreur);
    e.ScoreSérie = int16_t(e.ScoreSérie + PointsQuestion);
    // A custom operation's points are the class's business, not the
    // pupil's total over the built-in operations.
    if (!sérieSM_)
      e.TotalPoints += PointsQuestion;
    AffScore();
    // The cell must be painted before NoQuestion moves on. The test below compares the old value,
    // so index 9, the tenth question, ends the series.
    peintCase(NoQuestion, PointsQuestion);
    if (NoQuestion++ == 9) {
      FinSérie();
      return;
    }
    txtRép.setText(QString());
    Erreur = Retard = 0;
    questionSuivante();
    return;
  }
  if (Erreur == 1) {
    const float r = question_.résultat;
    // S leaves out the zero before the decimal point, so a result of 0.5 gets it back here and is
    // shown as 0,5 after PointVirgule.
    QString résultat = r > 0 && r < 1 ? u'0' + S(r).trimmed() : S(r);
    PointVirgule(résultat);
    // With the field hidden no further answer can be given. NoQuestion is not advanced here but in
    // imaBouton_Click, once the pupil has read the explanation.
    txtRép.setVisible(false);
    TexteMéthode = explication();
    appréciation(u("LA REPONSE EST : ") + résultat, u(". Je l'explique :"));
    peintCase(NoQuestion, 0);
    Erreur = 0;
    txtRép.setText(QString());
    lblCmdSuite.setVisible(true);
    imaBouton.setVisible(true);
    minuterie1.setEnabled(false);
    PointsQuestion = 0;
    return;
  }
  lblRép.setVisible(false);
  // The second try is not timed: with the timer off, Retard keeps the value it had at the first
  // answer. The typed text stays in the field to be corrected.
  lblChrono.setVisible(false);
  minuterie1.setEnabled(false);
  TexteMéthode = conseil();
  appréciation(u("Non, redonne ta réponse. ( Tu as tout ton temps.)"), QString(), u("Un conseil : "));
  Erreur = 1;
  txtRép.SetFocus();
}

void Travail::peintCase(int index, int points) {
  picScore(index).Cls();
  // Without the picture the cell is merely cleared and the drill goes on.
  if (!grille_.isNull())
    picScore(index).PaintPicture(grille_, 0, 0, kLargeurCase, kHauteurCase, kCasesPoints[points][0],
                                 kCasesPoints[points][1], kLargeurCase, kHauteurCase);
}

void Travail::imaBouton_Click() {
  lblCmdSuite.setVisible(false);
  imaBouton.setVisible(false);
  // The explanation may have been shown in the smaller font, so the usual size is restored before
  // the next message.
  lblApprécie.setFontSize(14 * common::RapportX);
  // This question was already marked with 0 points in AnalyseRéponse; only the move to the next
  // one, or the end after index 9, is left to do.
  if (NoQuestion++ == 9) {
    FinSérie();
    return;
  }
  lblApprécie.setCaption(QString());
  lblRép.setVisible(true);
  lblChrono.setVisible(true);
  questionSuivante();
}

void Travail::FinSérie() {
  NoQuestion = 0;
  minuterie1.setEnabled(false);
  // The form is closed before finDeSérie decides what follows. A series stopped by the pupil does
  // not pass here: lblCmdBoxOui_Click opens the results itself.
  Unload();
  finDeSérie();
}

// The timer is left alone, so the time bar keeps running while the box is open. ModeBoîte at 1 is
// what makes the two answers act.
void Travail::picStop_Click() {
  lblBox.setCaption(kLF + u("Es-tu sûr(e) de vouloir arrêter ?"));
  fraBox.Move(0, lblBorneBas.Top() - fraBox.Height());
  fraBox.setBackColor(QBColor(9));
  fraBox.setCaption(u("Arrêter?"));
  lblCmdBoxOui.setCaption(QStringLiteral("OUI"));
  lblCmdBoxNon.setCaption(QStringLiteral("NON"));
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
  ModeBoîte = 1;
}

void Travail::lblCmdBoxNon_Click() {
  if (ModeBoîte != 1)
    return;
  fraBox.setVisible(false);
  ModeBoîte = 0;
  // The field is hidden while an explanation is on show, and a hidden control cannot take the
  // focus.
  if (txtRép.Visible())
    txtRép.SetFocus();
}

void Travail::lblCmdBoxOui_Click() {
  if (ModeBoîte != 1)
    return;
  Etat& e = état();
  // The custom operation is the class's: a pupil's own choice ends here.
  e.choix.OpSurMesure = ChargeChoixProf(e.CheminClasse).OpSurMesure;
  // The state is filled in before Résultats is shown, so that form finds the series already marked
  // as stopped.
  e.SérieArrêtée = 1;
  e.OrigineRésultats = 1;
  minuterie1.setEnabled(false);
  Unload();
  common::ensuiteMontre<Résultats>();
}

void Travail::Form_Paint() { common::paintButtonCell(picStop, kStop); }

void Travail::Form_MouseMove(int, int, double, double) { picStop.setBorderStyle(0); }

} // namespace ivrosa
