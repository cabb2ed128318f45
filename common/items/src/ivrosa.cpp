/*
 * Keeps one speed letter per operation, then a total in decimal digits. Both writers pad the
 * letters first, so the total starts right after position kNbOpérations. The readers accept a
 * short item and take what is absent as 0.
 */
#include "items/ivrosa.h"

#include "platform/files.h"

#include <algorithm>

namespace items::ivrosa {
namespace {

void complète(QString& item) {
  if (item.size() < kNbOpérations)
    item += QString(kNbOpérations - item.size(), u'A');
}

} // namespace

QString nouveau() { return QString(kNbOpérations, u'A') + u'0'; }

int vitesse(const QString& item, int opération) {
  if (opération < 1 || opération > kNbOpérations || opération > item.size())
    return 0;
  // Speed 0 is "A" and each step is the next letter; a character outside the range reads as 0.
  const int v = item.at(opération - 1).unicode() - 'A';
  return v >= 0 && v <= kVitesseMax ? v : 0;
}

void placeVitesse(QString& item, int opération, int vitesse) {
  if (opération < 1 || opération > kNbOpérations)
    return;
  complète(item);
  item[opération - 1] = QChar(u'A' + std::clamp(vitesse, 0, kVitesseMax));
}

long total(const QString& item) {
  // The number the text after the letters begins with, blanks skipped.
  const QString reste = item.mid(kNbOpérations).trimmed();
  // Without digits the text is empty, which toLong turns into 0.
  qsizetype n = 0;
  while (n < reste.size() && reste.at(n).isDigit())
    ++n;
  return reste.left(n).toLong();
}

void placeTotal(QString& item, long total) {
  complète(item);
  item = item.left(kNbOpérations) + platform::numberText(double(total));
}

int opérationsCommencées(const QString& item) {
  int n = 0;
  // The first bound keeps the total's digits out of the count.
  for (int p = 1; p <= kNbOpérations && p <= item.size(); ++p)
    n += item.at(p - 1) == u'A' ? 0 : 1;
  return n;
}

} // namespace items::ivrosa
