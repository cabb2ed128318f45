#pragma once
// The rules of the replacing exercise's panel apart from its form: the
// elements found between the parentheses of the text, the "&" that keeps a
// mark glued to its element, the checks of "Terminé".
#include <QString>
#include <QStringList>

namespace revision {

// For each ")" of the text, the characters after the last "(" before it
// (from the start of the text when there is none) up to it.
QStringList ElémentsRE(const QString& texte);
// The parentheses' refusal of the text, or nothing.
QString RefusParenthèsesRE(const QString& texte);
// The checks of "Terminé" on the text and the two lists, in their order:
// the first refusal, or nothing.
QString RefusRE(const QString& texte, const QStringList& éléments, const QStringList& réponses);
// An element left as its own answer, at the same rank of the two lists.
bool RéponseIdentiqueRE(const QStringList& éléments, const QStringList& réponses);
// An "&" after each ")" followed by "." or ","; a blank between ")" and "."
// is dropped.
QString MarqueRE(const QString& texte);

} // namespace revision
