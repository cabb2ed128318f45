/*
 * Maps a tense and series to one of the item's letters and reads or replaces that letter. position
 * gives 0 for a series that does not exist; statut answers 0 by throwing, écrit by doing nothing.
 */
#include "items/vaziruv.h"

#include "platform/textcodec.h"

namespace items::vaziruv {

QString nouveau() { return QString(kLongueur, u'A'); }

int position(int temps, int série) {
  if (temps < 1 || temps > kNbTemps || série < 1 || série > kPlacesTemps[std::size_t(temps - 1)])
    return 0;
  // Series 3 of tense 2 is at 31 + 3 - 1 = 33.
  return kDébutsTemps[std::size_t(temps - 1)] + série - 1;
}

QChar lettreScore(int réponsesJustes) { return QChar(char16_t(67 + réponsesJustes)); }

État statut(const QString& item, int position) {
  if (position < 1 || position > item.size())
    throw ItemIllisible("donnée VAZIRUV trop courte");
  const QChar c = item.at(position - 1);
  if (c == u'A')
    return {};
  if (c == u'B')
    return {Statut::AFaire, 0};
  const auto code = platform::cp1252Byte(c);
  // "€" is byte 128 in Windows-1252 and reads 61.
  return {Statut::Fait, (code ? int(*code) : int(c.unicode())) - 67};
}

void écrit(QString& item, int position, QChar lettre) {
  if (position >= 1 && position <= item.size())
    item[position - 1] = lettre;
}

} // namespace items::vaziruv
