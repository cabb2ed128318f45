#pragma once
// The rules of the panel of questions on a text apart from its form: the
// checks of a question in their order, its record, the exercise's line,
// and the text file "<name>.rtx" of the class that holds the text as each
// question saw it.
#include "editeur.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace revision {

// A question as the panel holds it when its button is clicked.
struct QuestionQST {
  QString question{};        // the question box, as typed
  int16_t type = 0;          // 0 none yet, 1 selection, 2 typed, 3 QCM, 4 shared list
  int16_t tolérance = 0;     // type 2: 0 none yet, 1 to 4
  QString réponse{};         // types 1, 3, 4: the green label; type 2: the answer box
  int position = 0;          // type 1: the 0-based start in the laid-out text
  QStringList liste{};       // type 2 tolerance 4: the white list; types 3, 4: the choices
};

// A selection of the text box (its start and length counted in the box's
// text, where a line break counts two) on the laid-out text, which the
// file holds: its text and its 0-based start there.
SélectionTexte SélectionAplatieQST(const QString& texte, int début, int longueur);

// The checks of the question button, in their order, on the question and
// the text box as they are: the first refusal, or nothing. Then the length
// of the laid-out text.
QString RefusQuestionQST(const QuestionQST& q, const QString& texte);
// The selected answer of type 1 must still stand at its place in the
// laid-out text (the text may have been edited after the selection).
QString RefusSélectionQST(const QuestionQST& q, const QString& texteAplati);
inline constexpr int kLongueurMinQST = 50;
QString RefusLongueurQST(const QString& texteAplati);

// The record of an accepted question, each field followed by "£", with no
// line break.
QString EnregistrementQST(const QuestionQST& q);
// A record corrected through "Voir les questions précédentes" keeps its
// fields: the refusal of a correction that changes their number, or nothing.
QString RefusCorrectionQST(const QString& avant, const QString& après);

// The line of the exercise from its records, in their order; the shared
// list when the questions have type 4.
QString LigneQST(const QString& nomTexte, const QStringList& enregistrements,
                 const std::optional<QStringList>& vrac);

// The longest name of a text file.
inline constexpr int kLongueurMaxNomQST = 40;
// The name of the text file: the letters "a" to "z" and "A" to "Z" of the
// text's first 10, 11, 12 ... characters, the first that no file in `pris`
// bears (compared without regard to case, as on the class's share); empty
// when no free name of 1 to 40 letters can be formed.
QString NomTexteQST(const QString& texteAplati, const QStringList& pris);
// Why no name could be formed.
QString RefusNomQST(const QString& texteAplati);

// The text file: created empty for question 1, then for each question the
// line "$QUESTION<n>$" and the text on one line, under the file's lock.
// Throw platform::FileError.
void CréeFichierTexteQST(const QString& chemin);
void AjouteTexteQST(const QString& chemin, int numéro, const QString& texteAplati);

} // namespace revision
