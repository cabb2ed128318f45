/*
 * Turns the stored text into a list of finished names and appends to it; "/" closes each name, so
 * a name must not contain one.
 */
#include "items/zarurora.h"

namespace items::zarurora {

QStringList révisionsFaites(const QString& item) {
  QStringList noms;
  if (item == QLatin1String(kAucuneRévision))
    return noms;
  qsizetype début = 0;
  for (qsizetype i = 0; i < item.size(); ++i)
    if (item[i] == u'/') {
      noms << item.mid(début, i - début);
      début = i + 1;
    }
  return noms;
}

QString avecRévisionFaite(const QString& item, const QString& nom) {
  // Only an item that is exactly "A" is dropped; a name beginning with "A" stays.
  const QString anciens = item == QLatin1String(kAucuneRévision) ? QString() : item;
  return anciens + nom + u'/';
}

} // namespace items::zarurora
