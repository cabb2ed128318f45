#pragma once
// The number words of Daribolt's tests: the draws a test makes the fake
// generator give, and a small reader of French number words, apart from
// the program's writers, that reads them back.
#include "platform/clock.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace daribolt::test {

// A draw of n that gives k.
struct Tirage {
  int k, n;
};

// The generator gives these draws, in this order.
inline void rejoue(const std::vector<Tirage>& tirages) {
  std::vector<float> r;
  for (const Tirage& t : tirages)
    r.push_back(float((t.k + 0.5) / t.n));
  platform::Random::setSequence(r);
}

// A small reader of French number words as the exercise shows them: the
// value of the words (the decimal words unité(s) skipped), -1 for a word it
// does not know. "quatre-vingt(s)" is read as one word.
inline long long lit(const QString& mots) {
  QString m = mots;
  m.replace(QStringLiteral("quatre-vingts"), QStringLiteral("octante"));
  m.replace(QStringLiteral("quatre-vingt"), QStringLiteral("octante"));
  static const QStringList kUnités{"zéro", "un",    "deux",   "trois",    "quatre", "cinq",    "six",
                                   "sept", "huit",  "neuf",   "dix",      "onze",   "douze",   "treize",
                                   "quatorze", "quinze", "seize"};
  static const QStringList kDizaines{"", "", "vingt", "trente", "quarante", "cinquante", "soixante", "", "octante"};
  long long total = 0, groupe = 0, petit = 0;
  for (const QString& w : m.split(QRegularExpression(QStringLiteral("[- ]")), Qt::SkipEmptyParts)) {
    if (const qsizetype u = kUnités.indexOf(w); u >= 0)
      petit += u;
    else if (const qsizetype d = kDizaines.indexOf(w); d >= 2)
      petit += 10 * d;
    else if (w == u"et" || w == u"unité" || w == u"unités")
      continue;
    else if (w == u"cent" || w == u"cents")
      petit = (petit == 0 ? 1 : petit) * 100;
    else if (w == u"mille")
      groupe += (petit == 0 ? 1 : petit) * 1000, petit = 0;
    else if (w == u"million" || w == u"millions")
      total += (groupe + petit) * 1000000, groupe = petit = 0;
    else if (w == u"milliard" || w == u"milliards")
      total += (groupe + petit) * 1000000000LL, groupe = petit = 0;
    else
      return -1;
  }
  return total + groupe + petit;
}

} // namespace daribolt::test
