// The series editor's entry of sense questions: for each sentence one to
// three questions, each with exactly six answers, the first the right one.
#include "editor/editeur.h"

#include "module.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

namespace kerta {
namespace {

using platform::MsgBox;
using platform::QBColor;
using platform::u;

// The box the teacher is to type in, and a box that is done.
constexpr int kÀTaper = 11;
constexpr int kFait = 15;

// The colour is a QBColor palette index from 0 to 15, not an RGB value.
void peint(platform::TextBox& box, int couleur) { box.setBackColor(QBColor(couleur)); }

} // namespace

// Only the sentence box, inside its frame, starts out ready to show. The question frame, the
// answer controls and the three buttons are hidden here and revealed one after another by the
// handlers, which is what leads the teacher through the entry in order.
void Utilitaire::construitQuestionsDeSens() {
  fraQds.setCaption(QStringLiteral("Questions de sens"));
  fraQds.setBackColor(platform::RGB(128, 255, 128));
  fraQds.setVisible(false);
  txtPhQds.Move(120, 360, 9255, 855);
  txtPhQds.setMultiLine(true);
  txtPhQds.setScrollBars(1);
  fraQQds.Move(120, 1320, 3855, 3015);
  fraQQds.setBackColor(platform::RGB(128, 255, 128));
  fraQQds.setVisible(false);
  txtQQds.Move(120, 240, 3615, 615);
  txtQQds.setMultiLine(true);
  txtQdsRép.Move(120, 960, 3615, 495);
  txtQdsRép.setVisible(false);
  lstQdsRép.Move(120, 1560, 3615, 1110);
  lstQdsRép.setVisible(false);
  // As wide as the sentence box: narrower, its long instruction is cut.
  lblExplicQds.Move(120, 4440, 9255, 615);
  lblExplicQds.setBackColor(platform::RGB(0, 255, 0));
  lblExplicQds.setWordWrap(true);
  lblExplicQds.setVisible(false);
  cmdQRépOk.setCaption(u("Question/Réponses OK"));
  cmdQRépOk.Move(7320, 1440, 2055, 615);
  cmdQRépOk.setVisible(false);
  cmdNelleQQds.setCaption(QStringLiteral("Une nouvelle question"));
  cmdNelleQQds.Move(7320, 2640, 2055, 615);
  cmdNelleQQds.setVisible(false);
  cmdNellePhQds.Move(7320, 3720, 2055, 615);
  cmdNellePhQds.setVisible(false);

  // The key code goes through by reference, so the hyphen put in place of a double quote, or the
  // zero that swallows Enter, gets back to the box.
  txtPhQds.KeyPress = [this](int& k) { txtPhQds_KeyPress(k); };
  txtQQds.KeyPress = [this](int& k) { txtQQds_KeyPress(k); };
  txtQdsRép.KeyPress = [this](int& k) { txtQdsRép_KeyPress(k); };
  lstQdsRép.Click = [this] { lstQdsRép_Click(); };
  cmdQRépOk.Click = [this] { cmdQRépOk_Click(); };
  cmdNelleQQds.Click = [this] { cmdNelleQQds_Click(); };
  cmdNellePhQds.Click = [this] { cmdNellePhQds_Click(); };
}

// Expects NoPhraseSaisie to hold the number of the sentence to enter already, since the caption
// shows it and cmdNellePhQds_Click stores under it.
void Utilitaire::DébutQuestionsDeSens() {
  fraCréation.setVisible(false);
  peint(txtPhQds, kÀTaper);
  fraQds.setCaption(QStringLiteral("Pour QUESTIONS DE SENS. Ecrivez dans la fenêtre bleue la phrase No ") +
                    platform::numberText(NoPhraseSaisie) + QStringLiteral(" et pressez ENTREE."));
  // The size follows the inner controls: with the places set at construction, 2 * 120 + 9255 =
  // 9495 wide and 615 + 4440 + 200 = 5255 high. The width limit has to come after this Move, which
  // would otherwise undo it.
  fraQds.Move(0, 0, 2 * txtPhQds.Left() + txtPhQds.Width(), lblExplicQds.Height() + lblExplicQds.Top() + 200);
  dansLaLargeur(fraQds);
  fraQds.setVisible(true);
  NbVarPhrase = 0;
  NbRéponsesQ = 0;
  CorrigeRéponse = false;
  lstQdsRép.Clear();
  // A blank row 0 holds the place of the first answer, which overwrites it.
  lstQdsRép.AddItem(QStringLiteral(" "));
  txtPhQds.SetFocus();
}

// Enter only moves on to the question. The sentence stays in its box, still editable, and is read
// when cmdNellePhQds_Click stores it.
void Utilitaire::txtPhQds_KeyPress(int& keyAscii) {
  if (!toucheEntrée(keyAscii))
    return;
  fraQQds.setCaption(QStringLiteral("Ecrivez la question No ") + platform::numberText(NbVarPhrase + 1) +
                     QStringLiteral(" et pressez ENTREE."));
  peint(txtPhQds, kFait);
  fraQQds.setVisible(true);
  peint(txtQQds, kÀTaper);
  txtQQds.SetFocus();
}

void Utilitaire::txtQQds_KeyPress(int& keyAscii) {
  if (!toucheEntrée(keyAscii))
    return;
  peint(txtQQds, kFait);
  peint(txtQdsRép, kÀTaper);
  txtQdsRép.setVisible(true);
  txtQdsRép.SetFocus();
  lstQdsRép.setVisible(true);
  lblExplicQds.setBackColor(QBColor(10));
  lblExplicQds.setCaption(u("Ecrivez une à une les 6 réponses possibles dans le cadre bleu, et pressez ENTREE "
                            "après chacune d'elle. ATTENTION : la bonne réponse doit OBLIGATOIREMENT être la "
                            "première."));
  lblExplicQds.setVisible(true);
}

// NbRéponsesQ counts the answers entered and NoRéponseQ is the list row to write. A correction
// reuses the row chosen by lstQdsRép_Click and leaves the count alone, so it is accepted even when
// all six are there.
void Utilitaire::txtQdsRép_KeyPress(int& keyAscii) {
  if (!toucheEntrée(keyAscii))
    return;
  if (CorrigeRéponse) {
    CorrigeRéponse = false;
  } else if (NbRéponsesQ >= kNbRéponses) {
    // A seventh answer would never be stored: the teacher picks the answer
    // to correct instead, and the text stays in the box.
    MsgBox(u("Les 6 réponses sont déjà entrées. Pour en corriger une, cliquez d'abord dessus dans la liste."),
           platform::vbOKOnly, QStringLiteral("6 REPONSES AU PLUS"));
    return;
  } else {
    // The row is the count before the increment: the first answer goes to row 0, the sixth to row
    // 5 with the count then at 6.
    NoRéponseQ = NbRéponsesQ++;
  }
  // With the blank row present, answer one finds row 0 below a ListCount of 1 and replaces it;
  // answer two finds row 1 equal to the count and is appended. After a Clear without a blank row,
  // the first answer is appended too.
  if (NoRéponseQ < lstQdsRép.ListCount())
    lstQdsRép.setList(NoRéponseQ, txtQdsRép.Text());
  else
    lstQdsRép.AddItem(txtQdsRép.Text());
  txtQdsRép.setText({});
  if (NbRéponsesQ < kNbRéponses)
    return;
  MsgBox(u("Les 6 réponses nécessaires sont entrées."), platform::vbOKOnly, QStringLiteral("6 REPONSES OK"));
  cmdQRépOk.setVisible(true);
  lblExplicQds.setBackColor(QBColor(13));
  lblExplicQds.setCaption(u("Avant de cliquer sur Question/Réponses OK, vous pouvez corriger ce que vous venez "
                            "d'écrire. N'oubliez pas de presser ENTREE après chaque correction."));
}

void Utilitaire::lstQdsRép_Click() {
  const int k = lstQdsRép.ListIndex();
  // The blank entry that waits for the first answer is no answer to correct.
  if (k < 0 || k >= NbRéponsesQ)
    return;
  txtQdsRép.setText(lstQdsRép.List(k));
  CorrigeRéponse = true;
  NoRéponseQ = k;
}

// Moves the finished question into the working arrays; the series itself is untouched until the
// sentence is closed.
void Utilitaire::cmdQRépOk_Click() {
  cmdQRépOk.setVisible(false);
  cmdNelleQQds.setVisible(true);
  cmdNellePhQds.setCaption(QStringLiteral("Entrées pour la phrase ") + platform::numberText(NoPhraseSaisie) +
                           QStringLiteral(" terminées"));
  cmdNellePhQds.setVisible(true);
  // Questions and answers are numbered from 1 while list rows start at 0, so row 0, the right
  // answer, lands in RéponsesPh[q][1].
  const int q = ++NbVarPhrase;
  QuestionsPh[q] = txtQQds.Text();
  txtQQds.setText({});
  for (int r = 1; r <= kNbRéponses; ++r)
    RéponsesPh[q][r] = lstQdsRép.List(r - 1);
  lstQdsRép.Clear();
  txtQdsRép.setVisible(false);
  lstQdsRép.setVisible(false);
  lblExplicQds.setVisible(false);
  // After the last permitted question only the button that closes the sentence remains.
  if (q == kMaxQuestions) {
    MsgBox(QStringLiteral("On ne peut poser que 3 questions au plus."), platform::vbOKOnly, {});
    cmdNelleQQds.setVisible(false);
  }
}

// NbVarPhrase is kept, as it numbers the questions already stored: after one, the caption asks for
// No 2.
void Utilitaire::cmdNelleQQds_Click() {
  fraQQds.setCaption(QStringLiteral("Ecrivez la question No ") + platform::numberText(NbVarPhrase + 1));
  NbRéponsesQ = 0;
  CorrigeRéponse = false;
  peint(txtQdsRép, kFait);
  peint(txtQQds, kÀTaper);
  txtQQds.SetFocus();
  cmdNelleQQds.setVisible(false);
  cmdNellePhQds.setVisible(false);
}

// Writes the sentence into the shared series using the fields of the other exercises: the whole
// text in DébutPh with FinPh empty, the questions in MotPh and their number in NbVariantes.
void Utilitaire::cmdNellePhQds_Click() {
  Série& s = module().série;
  const int n = NoPhraseSaisie;
  s.NbPhrases = int16_t(n);
  s.DébutPh[n] = txtPhQds.Text();
  s.FinPh[n].clear();
  s.NbVariantes[n] = int16_t(NbVarPhrase);
  // Emptied first so that a sentence with two questions keeps nothing old in slot 3.
  s.MotPh[n] = {};
  s.RéponsesQds[n] = {};
  for (int q = 1; q <= NbVarPhrase; ++q) {
    s.MotPh[n][q] = QuestionsPh[q];
    s.RéponsesQds[n][q] = RéponsesPh[q];
  }
  s.NbIntrus[n] = 0;
  s.IntrusPh[n] = {};
  txtQQds.setText({});
  txtPhQds.setText({});
  lstQdsRép.Clear();
  NbVarPhrase = 0;
  NbRéponsesQ = 0;
  QuestionsPh = {};
  RéponsesPh = {};
  cmdNelleQQds.setVisible(false);
  cmdNellePhQds.setVisible(false);
  enableSave();
  NoPhraseSaisie = int16_t(n + 1);
  // The sentence is already stored here; only the invitation to enter another is skipped.
  if (n >= kMaxPhrases) {
    MsgBox(QStringLiteral("Le nombre de phrases de cette série est bien suffisant. Sauvegardez-les."),
           platform::vbOKOnly, {});
    fraQQds.setVisible(false);
    return;
  }
  fraQds.setCaption(QStringLiteral("Ecrivez la phrase No ") + platform::numberText(NoPhraseSaisie) +
                    QStringLiteral(" ."));
  // Puts back the blank row removed by the Clear above, as at the start of the entry.
  lstQdsRép.AddItem(QStringLiteral(" "));
  peint(txtPhQds, kÀTaper);
  txtPhQds.SetFocus();
}

} // namespace kerta
