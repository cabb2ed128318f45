/*
 * Handles an item made of kLongueur single-character fields followed by a list of waiting words,
 * each ended by "/". Readers take an absent field as "A"; writers bring a short item to full
 * length with complété, so the list stays behind the fields. The last two functions serve a
 * separate item, with one run of marks per exercise.
 */
#include "items/melkavi.h"

#include "platform/textcodec.h"

namespace items::melkavi {
namespace {

// What a writer may put at a fixed position: "0" (the stamps of a new item)
// or a character of the file's code page from code 64 up.
bool plausible(QChar c) {
  const auto code = platform::cp1252Byte(c);
  return c == u'0' || (code && *code >= 64);
}

} // namespace

QString parDéfaut() {
  QString item(kLongueur, u'A');
  item[kPosMarqueDépart - 1] = u'0';
  item[kPosMarqueImposé - 1] = u'0';
  return item;
}

QString complété(const QString& item) {
  QString résultat = parDéfaut();
  // An implausible character falls back to that position's default; the word list is not checked.
  for (int i = 0; i < kLongueur && i < item.size(); ++i)
    if (plausible(item.at(i)))
      résultat[i] = item.at(i);
  return résultat + item.mid(kLongueur);
}

QChar caractère(const QString& item, int pos) {
  return pos >= 1 && pos <= item.size() ? item.at(pos - 1) : QChar(u'A');
}

int valeur(const QString& item, int pos, int base) { return platform::Asc(caractère(item, pos)) - base; }

void écritValeur(QString& item, int pos, int base, int n) { écrit(item, pos, platform::Chr(base + n).at(0)); }

void écrit(QString& item, int pos, QChar c) {
  // pos must lie from 1 to kLongueur, the length complété guarantees.
  if (item.size() < pos)
    item = complété(item);
  item[pos - 1] = c;
}

QStringList motsEnAttente(const QString& item) {
  // split gives at least one part even for an empty list, so removeLast has something to remove.
  QStringList mots = item.mid(kLongueur).split(u'/');
  mots.removeLast();   // what follows the last "/" is no word
  mots.removeAll(QString());
  return mots;
}

void ajouteMotsEnAttente(QString& item, const QString& fautes) {
  const qsizetype nouveaux = fautes.count(u'/');
  // The batch goes in whole or not at all.
  if (motsEnAttente(item).size() + nouveaux > kMaxMotsEnAttente)
    return;
  item = complété(item) + fautes;
}

void retireMotsEnAttente(QString& item, const QStringList& mots) {
  QString reste;
  for (const QString& mot : motsEnAttente(item))
    if (!mots.contains(mot))
      reste += mot + u'/';
  item = complété(item).left(kLongueur) + reste;
}

QString isoléParDéfaut() {
  QString item;
  // Twelve modules give the letter, "012" and twelve "0".
  for (const ExerciceIsolé& e : kExercicesIsolés)
    item += QChar(QLatin1Char(e.lettre)) + QStringLiteral("%1").arg(e.nbModules, 3, 10, QChar(u'0')) +
            QString(e.nbModules, u'0');
  return item;
}

// 0 for an unknown code, and also when the item lacks the letter, since indexOf then gives -1.
int positionIsolé(const QString& item, const QString& code) {
  for (const ExerciceIsolé& e : kExercicesIsolés)
    if (code == QLatin1String(e.code))
      return int(item.indexOf(QChar(QLatin1Char(e.lettre)))) + 1;
  return 0;
}

} // namespace items::melkavi
