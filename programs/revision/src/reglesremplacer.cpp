/*
 * Lists the elements between the parentheses of a text, checks them against the two lists of the
 * panel and marks the punctuation that follows them. The functions share no state, and a refusal
 * is empty when the text passes. The "&" written by MarqueRE is the mark that Remplacer relies on
 * when it cuts the text into words, then strips.
 */
#include "reglesremplacer.h"

namespace revision {

QStringList ElémentsRE(const QString& texte) {
  QStringList éléments;
  // Starting at -1 makes a ")" without "(" take the text from index 0. In "a (b) c" the signs
  // stand at 2 and 4, so mid(3, 1) gives "b".
  qsizetype ouvrante = -1;
  for (qsizetype i = 0; i < texte.size(); ++i) {
    if (texte[i] == u'(')
      ouvrante = i;
    else if (texte[i] == u')')
      éléments << texte.mid(ouvrante + 1, i - ouvrante - 1);
  }
  return éléments;
}

QString RefusParenthèsesRE(const QString& texte) {
  const qsizetype o = texte.count(u'('), c = texte.count(u')');
  if (o == 0 && c == 0)
    return QString::fromUtf8("Il n'y a aucune parenthèse.");
  if (o != c)
    return QString::fromUtf8("Vérifiez vos parenthèses.");
  return {};
}

QString RefusRE(const QString& texte, const QStringList& éléments, const QStringList& réponses) {
  if (QString refus = RefusParenthèsesRE(texte); !refus.isEmpty())
    return refus;
  if (éléments.isEmpty())
    return QString::fromUtf8("Il n'y a aucun mot dans la liste violette.");
  if (réponses.isEmpty())
    return QString::fromUtf8("Il n'y a aucun mot dans la liste blanche.");
  const qsizetype o = texte.count(u'(');
  if (éléments.size() != o)
    return QString::fromUtf8(
        "Le nombre de mots de la liste violette ne correspond pas aux nombres de parenthèses.");
  if (réponses.size() != o)
    return QString::fromUtf8("Le nombre de mots de la liste blanche ne correspond pas aux nombres de parenthèses.");
  return {};
}

bool RéponseIdentiqueRE(const QStringList& éléments, const QStringList& réponses) {
  // The shorter list bounds the loop, so lists of unequal length can be compared.
  for (qsizetype i = 0; i < std::min(éléments.size(), réponses.size()); ++i)
    if (éléments[i] == réponses[i])
      return true;
  return false;
}

QString MarqueRE(const QString& texte) {
  QString marqué;
  for (qsizetype i = 0; i < texte.size(); ++i) {
    marqué += texte[i];
    if (texte[i] != u')')
      continue;
    const QChar suivant = i + 1 < texte.size() ? texte[i + 1] : QChar();
    if (suivant == u'.' || suivant == u',') {
      marqué += u'&';
    } else if (suivant == u' ' && i + 2 < texte.size() && texte[i + 2] == u'.') {
      marqué += u'&';
      // Skips the blank, so that "(a) ." becomes "(a)&.". Before a comma the blank stays and no
      // mark is added.
      ++i;
    }
  }
  return marqué;
}

} // namespace revision
