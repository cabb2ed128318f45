#pragma once
// The drill's help on a question of a built-in operation: the advice on the
// method after a wrong first answer or when the time runs out, and the
// worked explanation with the question's own numbers after the second wrong
// answer. Both give the empty text when they have nothing to say; lines are
// separated by a line feed alone.
#include <QString>

namespace ivrosa {

struct Question;

// The advice for operation n (1 to 104) on the question a, b = r.
QString ConseilMéthode(int opération, float a, float b, float r);
// The explanation for operation n of the question a, b (and c, the third
// operand of the sums of three numbers) = r.
QString ExplicMéthode(int opération, float a, float b, float c, float r);

QString ConseilMéthode(int opération, const Question& q);
QString ExplicMéthode(int opération, const Question& q);

// The blank-removal routines: the result is left in the caller's text too.
QString SupprimeTexte(QString& texte, const QString& motif);
QString SupprimeEspaces(QString& texte);

} // namespace ivrosa
