#include "syllabes.h"

#include <QSet>

namespace melkavi::validateur {
namespace {

const QString kVoyelles = QString::fromUtf8("aeiouyàâäéèêëîïôöùûüœæ");

// A count read from the block, its fault noted when out of its range.
int nombre(platform::TextFile& f, int min, int max, const char* quoi, QStringList& fautes) {
  const double v = f.readNumber();
  if (v < min || v > max || v != int(v))
    fautes << QStringLiteral("%1 %2, not %3 to %4").arg(QString::fromUtf8(quoi)).arg(v).arg(min).arg(max);
  return v >= min && v <= max ? int(v) : min;
}

bool aUneVoyelle(const QString& syllabe) {
  return std::any_of(syllabe.begin(), syllabe.end(), [](QChar c) { return kVoyelles.contains(c.toLower()); });
}

} // namespace

// Each word's cuts, as box positions, stand after a letter, left to right,
// and leave syllables that each hold a vowel; the slot after its last cut
// is read, so a word has fewer cuts than slots.
QStringList défautsCoupures(platform::TextFile& f, const QStringList& mots, QStringList& textes) {
  QStringList fautes;
  const int n = nombre(f, 1, 40, "words", fautes);
  QStringList mot;
  QVector<int> nbCoupures;
  for (int i = 0; i < n; ++i) {
    mot << f.readItem();
    if (!mots.contains(mot.back()))
      fautes << mot.back() + QStringLiteral(" is no module word");
    if (mot.back().size() > 15)
      fautes << mot.back() + QStringLiteral(": more than 15 letters do not fit the row");
    nbCoupures << nombre(f, 0, std::max(0, int(mot.back().size()) - 1), "cuts", fautes);
  }
  const int places = nombre(f, 1, 15, "cut slots", fautes);
  for (int i = 0; i < n; ++i) {
    if (nbCoupures[i] >= places)
      fautes << QStringLiteral("%1: %2 cuts and only %3 slots").arg(mot[i]).arg(nbCoupures[i]).arg(places);
    QVector<int> positions;
    for (int s = 0; s < places; ++s)
      positions << f.readInteger();
    int avant = 0;
    QStringList syllabes;
    for (int s = 0; s < std::min(nbCoupures[i], places); ++s) {
      const int p = positions[s];
      if (p % 2 != 0 || p <= avant || p > 2 * (mot[i].size() - 1)) {
        fautes << QStringLiteral("%1: the cut %2 is not after a letter, left to right").arg(mot[i]).arg(p);
        break;
      }
      syllabes << mot[i].mid(avant / 2, (p - avant) / 2);
      avant = p;
    }
    syllabes << mot[i].mid(avant / 2);
    for (int s = nbCoupures[i]; s < places; ++s)
      if (positions[s] != 0)
        fautes << mot[i] + QStringLiteral(": a slot past its cuts is not 0");
    for (const QString& s : syllabes)
      if (!aUneVoyelle(s))
        fautes << QStringLiteral("%1: the syllable %2 has no vowel").arg(mot[i], s);
  }
  const int k = nombre(f, 0, 20, "comment lines", fautes);
  for (int i = 0; i < k; ++i) {
    const QString ligne = f.readLine();
    if (ligne.trimmed().isEmpty())
      fautes << QStringLiteral("an empty comment line");
    textes << ligne;
  }
  for (int i = 0; i < n; ++i)
    nombre(f, 0, k, "comment number", fautes);
  return fautes;
}

// Two distinct module words at least, or the list stays in order and the
// game cannot be won.
QStringList défautsOrdre(platform::TextFile& f, const QStringList& mots, QStringList&) {
  QStringList fautes;
  const int n = nombre(f, 2, int(mots.size()), "words to move", fautes);
  QSet<QString> vus;
  for (int i = 0; i < n; ++i) {
    const QString m = f.readItem();
    if (mots.count(m) != 1)
      fautes << m + QStringLiteral(" is not once in the module's list");
    if (vus.contains(m))
      fautes << m + QStringLiteral(" twice among the words to move");
    vus.insert(m);
  }
  nombre(f, 0, 100, "errors allowed", fautes);
  return fautes;
}

// The words join from their syllables into module words; every group fits
// its places, and all the syllables the two rows of labels (twelve a row at
// the design size) and the form's 31 places.
QStringList défautsSyllabesMélangées(platform::TextFile& f, const QStringList& mots, QStringList& textes) {
  QStringList fautes;
  const int n = nombre(f, 1, 6, "words", fautes);
  QList<QStringList> groupes;
  QSet<QString> trouvés;
  for (int k = 0; k <= n; ++k) {
    QStringList syllabes = f.readItem().split(u'/');
    syllabes.removeLast();
    if (syllabes.contains(QString()))
      fautes << QStringLiteral("an empty syllable");
    groupes << syllabes;
    if (k == n)
      break;
    const QString mot = syllabes.join(QString());
    if (!mots.contains(mot))
      fautes << QStringLiteral("the syllables %1 join into %2, no module word").arg(syllabes.join(u'/'), mot);
    if (trouvés.contains(mot))
      fautes << mot + QStringLiteral(" twice");
    trouvés.insert(mot);
    const QString définition = f.readLine();
    if (définition.trimmed().isEmpty())
      fautes << mot + QStringLiteral(" has an empty definition");
    textes << définition;
  }
  const int places = nombre(f, 1, 31, "syllables per group", fautes);
  qsizetype total = 0;
  for (const QStringList& g : groupes) {
    total += g.size();
    if (g.size() > places)
      fautes << QStringLiteral("%1 syllables in a group of %2 places").arg(g.size()).arg(places);
  }
  if (total > 24)
    fautes << QStringLiteral("%1 syllables, more than two rows of 12").arg(total);
  nombre(f, 0, 100, "errors allowed", fautes);
  return fautes;
}

} // namespace melkavi::validateur
