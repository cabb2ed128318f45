/*
 * Runs a series of typed questions from one exercise line. prépare turns the line into questions_,
 * stacks one hidden answer label per question and shows the first question. Enter in the green box
 * calls juge, which asks accepte for the verdict, shows it in the label of the current question,
 * records it through juste or faux, and then either moves on with poseQuestion or closes with
 * termine. noQuestion_ indexes both questions_ and lblRép, so it may advance only after the
 * verdict has been shown.
 */
#include "clavier.h"

#include "lignes.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <cmath>

namespace revision {
namespace {

using platform::QBColor;

constexpr int kVertClair = 10, kRougeClair = 12;
// More accepted answers than a question can hold.
constexpr int kMaxPossibles = 10;
// The answer labels' font goes down while the text is wider than one and a
// half labels, not below this size.
constexpr double kPlancher = 9;

// How a question is judged, which decides the words of its verdict.
enum class Jugement { ALaLettre, Motif, Contenu, Liste };

// A "?" makes a pattern at level 1 only; at level 0 it is an ordinary character that the pupil has
// to type.
Jugement jugementDe(const Clavier::Question& q) {
  if (q.niveau == 0)
    return Jugement::ALaLettre;
  if (q.niveau == 1)
    return q.réponse.contains(u'?') ? Jugement::Motif : Jugement::Contenu;
  return Jugement::Liste;
}

QString verdict(Jugement j, bool juste) {
  switch (j) {
  case Jugement::ALaLettre: return juste ? QStringLiteral("parfaite") : QStringLiteral("incorrecte");
  case Jugement::Motif:
  case Jugement::Contenu: return juste ? QString::fromUtf8("acceptée") : QString::fromUtf8("refusée");
  case Jugement::Liste: break;
  }
  return juste ? QStringLiteral("correcte") : QStringLiteral("incorrecte");
}

// Each "?" of the pattern stands for any one character, or for a missing
// one; what the answer holds beyond the pattern is not looked at.
bool suitLeMotif(const QString& motif, const QString& réponse) {
  // The length is tested before the character is read, since the answer may be shorter than the
  // pattern. "ch?t" takes "chat" and also "chats", but not "ch", which lacks the "t"; "chat?"
  // takes "chat".
  for (qsizetype k = 0; k < motif.size(); ++k)
    if (motif[k] != u'?' && (k >= réponse.size() || réponse[k] != motif[k]))
      return false;
  return true;
}

} // namespace

Clavier::Clavier()
    : Joueur(QStringLiteral("Clavier"), QStringLiteral(" Ecrire au clavier"),
             QString::fromUtf8("lblAppréciation"), QString::fromUtf8("Arrêter")) {
  finSansCouleur();
  lblConsigne.Move(0, 0, 9600, 1695);
  lblQ.Move(360, 2040, 5895, 495);
  lblQ.setBackColor(QBColor(15));
  lblQ.setAlignment(platform::vbCenter);
  lblQ.setWordWrap(true);
  platform::setFont(lblQ, QStringLiteral("Arial"), 9.75, true);
  txtRép.Move(6720, 2040, 2760, 495);
  txtRép.setBackColor(platform::RGB(0, 255, 0));
  txtRép.setAlignment(platform::vbCenter);
  platform::setFont(txtRép, QStringLiteral("Times New Roman"), 9, false);
  // Label 0 is the model for the stack: prépare takes its left edge, top, width and height to
  // place the label of each question.
  platform::Label& rép = lblRép(0);
  rép.Move(360, 2760, 5895, 390);
  rép.setBorderStyle(1);
  rép.setVisible(false);
  platform::setFont(rép, QStringLiteral("Arial"), 8.25, false);
  lblBidon.Move(360, 5280);
  platform::setFont(lblBidon, QStringLiteral("Arial"), 8.25, false);
  // Wide enough for the score of a long revision.
  lblScore.Move(7200, 5880, 2280, 1000);
  platform::setFont(lblScore, QStringLiteral("Arial"), 8.25, true);
  imaStop.Move(240, 5880, 480, 480);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
}

void Clavier::prépare(const QString& ligne) {
  const LigneExercice12 l = LigneExercice12::lis(ligne);
  // At least one question is needed, because poseQuestion reads questions_[0] at the end of this
  // method.
  if (l.questions.isEmpty())
    throw LigneInvalide();
  questions_.clear();
  for (const LigneExercice12::Question& lue : l.questions) {
    Question q{lue.question, lue.exactitude, lue.réponse, {}};
    if (q.niveau >= 2) {
      // Each accepted answer is closed by a slash: "Oui/Si/" splits into "Oui", "Si" and an empty
      // tail, and leaves "oui" and "si". The small letters match those accepte gives the pupil's
      // answer.
      q.possibles = q.réponse.split(u'/');
      q.possibles.removeLast();   // what follows the last "/"
      if (q.possibles.size() > kMaxPossibles)
        throw LigneInvalide();
      for (QString& p : q.possibles)
        p = p.toLower();
    }
    questions_ << q;
  }
  noQuestion_ = 0;
  const int n = int(questions_.size());
  lblConsigne.setCaption(QStringLiteral("\nJe vais te poser ") + platform::numberText(n) +
                         (n < 2 ? QStringLiteral(" question.") : QStringLiteral(" questions.")) +
                         QString::fromUtf8("\nEcris ta réponse dans la fenêtre verte et valide avec la touche "
                                           "ENTREE.\nATTENTION : si tu fais une erreur, je te dirai que ta "
                                           "réponse n'est pas bonne, mais je ne te donnerai pas la bonne "
                                           "réponse."));
  const platform::Label& premier = lblRép(0);
  double hauteur = premier.Height();
  // The last label must not start below the top of imaStop. With tops at 2760 and 5880 and a
  // height of 390, nine labels still keep their height, the last one starting at 5880; ten would
  // start the last at 6270, so each becomes 3120 / 10 = 312 high.
  if (premier.Top() + (n - 1) * hauteur > imaStop.Top())
    hauteur = std::nearbyint((imaStop.Top() - premier.Top()) / n);
  for (int i = 0; i < n; ++i) {
    platform::Label& rép = lblRép.Load(i);
    rép.Move(premier.Left(), premier.Top() + i * hauteur, premier.Width(), hauteur);
  }
  ajouteFiche(QString::fromUtf8("6 Réponses écrites au clavier :") + kLivre + u'2' + QString(5, u' ') + kLivre);
  poseQuestion();
}

void Clavier::poseQuestion() {
  lblQ.setCaption(questions_[noQuestion_].question);
  txtRép.setText(QString());
}

void Clavier::txtRép_KeyPress(int& KeyAscii) {
  // The key is passed by reference, so the test for Enter sees it as refuseLivre leaves it.
  refuseLivre(KeyAscii);
  if (KeyAscii == 13)
    juge();
}

bool Clavier::accepte(const Question& q, QString& réponse) {
  switch (jugementDe(q)) {
  case Jugement::ALaLettre: return réponse == q.réponse;
  case Jugement::Motif: return suitLeMotif(q.réponse, réponse);
  case Jugement::Contenu: return réponse.contains(q.réponse);
  case Jugement::Liste: break;
  }
  // The caller's own text is changed here, so an answer judged against a list is also displayed
  // and recorded in small letters. At the other levels letter case counts and the text stays as
  // typed.
  réponse = réponse.toLower();
  return q.possibles.contains(réponse);
}

void Clavier::juge() {
  // After the last question noQuestion_ equals the size of questions_, so going on would read past
  // its end.
  if (Fini())
    return;
  QString réponse = txtRép.Text().trimmed();
  if (réponse.isEmpty()) {
    platform::MsgBox(QString::fromUtf8("Tu n'as rien écrit."), platform::vbCritical);
    // An empty or blank answer costs nothing: the same question stays open and no verdict is
    // recorded.
    return;
  }
  const Question& q = questions_[noQuestion_];
  // This call must come before the two texts below are built, because it may rewrite réponse.
  const bool bon = accepte(q, réponse);
  const QString mot = verdict(jugementDe(q), bon);
  const QString pièce = QString(9, u' ') + q.question + QStringLiteral(" >> ") + réponse +
                        QString::fromUtf8(" >> : réponse ") + mot + kLivre;
  QString texte = q.question + QStringLiteral(" > ") + réponse + QString::fromUtf8(" > Réponse ") + mot + u'.';
  platform::Label& label = lblRép(noQuestion_);
  ajustePolice(label, texte);
  label.setCaption(texte);
  label.setBackColor(QBColor(bon ? kVertClair : kRougeClair));
  label.setVisible(true);
  // The two records differ in their leading digit, 3 for a right answer and 4 for a wrong one, and
  // in the verdict word already placed in pièce.
  bon ? juste(u'3' + pièce) : faux(u'4' + pièce);
  if (++noQuestion_ < questions_.size()) {
    poseQuestion();
    return;
  }
  txtRép.setVisible(false);
  lblQ.setVisible(false);
  imaStop.setVisible(false);
  termine(QString::fromUtf8("\nToutes les questions t'ont été posées.\n\nClique ICI pour continuer."));
}

void Clavier::ajustePolice(platform::Label& l, const QString& texte) {
  // lblBidon takes the label's font size and the text, so that its width stands for the width of
  // the text. For a label 5895 wide, shrinking is considered from a text width of 8842.5.
  lblBidon.setFontSize(l.FontSize());
  lblBidon.setCaption(texte);
  while (lblBidon.FontSize() >= kPlancher && 1.5 * l.Width() <= lblBidon.Width())
    lblBidon.setFontSize(lblBidon.FontSize() - 1);
  l.setFontSize(lblBidon.FontSize());
}

} // namespace revision
