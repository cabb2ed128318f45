/*
 * Runs an exercise where each question is answered by clicking its answer in a sorted list that
 * also holds intruders. prépare reads the line, fills the list and shows the first question.
 * lstPAM_Click then records a click with juste or faux, and a right one moves enCours_ to the next
 * question until termine closes the exercise. questions_ and enCours_ tie these steps together.
 */
#include "pecheauxmots.h"

#include "lignes.h"

#include "common/routines.h"

#include "platform/appearance.h"

namespace revision {
namespace {

using platform::QBColor;

constexpr int kRougeClair = 12;
// The font of the list never gets smaller than this.
constexpr double kPlancher = 10;
// How long a found answer stays shown with its question.
constexpr float kDuréeRéponse = 2.0f;

} // namespace

PêcheAuxMots::PêcheAuxMots()
    : Joueur(QStringLiteral("PêcheAuxMots"), QString::fromUtf8("Pêche aux réponses"),
             QString::fromUtf8("lblAppréci"), QString::fromUtf8("Arrêter")) {
  lblConsigne.Move(120, 120, 9135, 1695);
  lblQPAM.Move(120, 1920, 9135, 855);
  lblQPAM.setAlignment(platform::vbCenter);
  lblQPAM.setWordWrap(true);
  lblQPAM.setBackColor(platform::RGB(255, 192, 128));
  lblQPAM.setForeColor(QBColor(9));
  lblQPAM.setFont(QStringLiteral("Arial"), 12, true, true);
  // Above the score label.
  lstPAM.Move(120, 2880, 9135, 3135);
  lstPAM.setSorted(true);
  lstPAM.setColumns(2);
  lstPAM.setForeColor(QBColor(9));
  platform::setFont(lstPAM, QStringLiteral("Arial"), 12, true);
  lstPAM.Click = [this] { lstPAM_Click(); };
  // Inside the area of the list, which lstPAM_Click hides while montreNon runs.
  imaNon.Move(4080, 3480, 1200, 1200);
  policesRéglables({&lstPAM}, kPlancher);
  // Once finished the pointer turns the continue button light red, and it
  // stays so.
  lblConsigne.MouseMove = [this](int, int, double, double) {
    if (Fini())
      lblConsigne.setBackColor(QBColor(kRougeClair));
  };
}

void PêcheAuxMots::Form_MouseMove(int, int, double, double) {
  imaStop.setBorderStyle(0);
  imaPolPlus.setBorderStyle(0);
  imaPolMoins.setBorderStyle(0);
}

void PêcheAuxMots::prépare(const QString& ligne) {
  const LigneExercice10 l = LigneExercice10::lis(ligne);
  // A fishing without a question or without an intruder is no exercise.
  if (l.questions.isEmpty() || l.intrus.isEmpty())
    throw LigneInvalide();
  questions_.clear();
  for (const LigneExercice10::Question& q : l.questions)
    questions_ << Question{q.question, q.réponse};
  affichage_ = l.affichage;
  enCours_ = 0;
  lblConsigne.setCaption(QString::fromUtf8(
      "\nDes questions vont être écrites une à une dans la fenêtre orange.\n\n"
      "Les bonnes réponses sont à trouver dans la liste blanche.\n\n"
      "ATTENTION : il y a des mots qui ne servent à rien. Ce sont des intrus."));
  for (const Question& q : questions_)
    lstPAM.AddItem(q.réponse);
  for (const QString& intrus : l.intrus)
    lstPAM.AddItem(intrus);
  ajouteFiche(QString::fromUtf8("6 Pêche aux réponses :") + kLivre + QStringLiteral("2   ") + kLivre);
  montreQuestion();
}

void PêcheAuxMots::montreQuestion() {
  const QString& q = questions_[enCours_].question;
  lblQPAM.setCaption(u'\n' + q);
  ajouteFiche(QStringLiteral("3 Question No  ") + QString::number(enCours_ + 1) + QStringLiteral(" : ") + q +
              kLivre);
}

void PêcheAuxMots::lstPAM_Click() {
  const int rang = lstPAM.ListIndex();
  if (Fini() || rang < 0)
    return;
  const QString cliqué = lstPAM.List(rang);
  // A row already used has been emptied; a click on it counts neither as right nor as wrong.
  if (cliqué.isEmpty())
    return;
  const Question& q = questions_[enCours_];
  // The text is compared, not the row, so when two rows read the same either one is accepted.
  if (cliqué != q.réponse) {
    faux(u'4' + QString(9, u' ') + cliqué + QStringLiteral(" : faux") + kLivre);
    lstPAM.setVisible(false);
    montreNon(0.5f);
    lstPAM.setVisible(true);
    lstPAM.setListIndex(-1);
    return;
  }
  juste(u'3' + QString(9, u' ') + cliqué + QStringLiteral(" : juste") + kLivre);
  // With the question "2 + 3 =" and the answer "5", 1 shows "2 + 3 = 5", 2 shows "5 2 + 3 =" and 3
  // shows "5". Another value leaves the label as it is and skips the pause below.
  switch (affichage_) {
  case 1: lblQPAM.setCaption(u'\n' + q.question + u' ' + q.réponse); break;
  case 2: lblQPAM.setCaption(u'\n' + q.réponse + u' ' + q.question); break;
  case 3: lblQPAM.setCaption(u'\n' + q.réponse); break;
  default: break;
  }
  lstPAM.setList(rang, QString());
  lstPAM.setListIndex(-1);
  if (affichage_ >= 1 && affichage_ <= 3) {
    // No click counts while the found answer is shown.
    lstPAM.setEnabled(false);
    imaStop.setEnabled(false);
    common::attente(kDuréeRéponse);
    lstPAM.setEnabled(true);
    imaStop.setEnabled(true);
  }
  // With 3 questions the third right click brings enCours_ to 3, one past the last index, so the
  // list is disabled before the end is shown.
  if (++enCours_ < questions_.size()) {
    montreQuestion();
    return;
  }
  lstPAM.setEnabled(false);
  imaStop.setVisible(false);
  lblConsigne.setForeColor(QBColor(1));
  lblConsigne.setFontSize(20);
  termine(QString::fromUtf8("\nTu as trouvé toutes les réponses.\nClique ICI pour continuer."));
}

} // namespace revision
