#include "items/histoires.h"

#include "platform/textcodec.h"

#include <algorithm>

namespace items::histoires {

QString nouveau() { return QString(kNbTextes, kPasFait); }

QString marques(const QString& item) {
  const qsizetype p = item.indexOf(u'§');
  return p < 0 ? item : item.left(p);
}

QChar marque(const QString& item, int texte) {
  const QString m = marques(item);
  return texte >= 1 && texte <= m.size() ? m.at(texte - 1) : QChar(kPasFait);
}

void écritMarque(QString& item, int texte, QChar m) {
  if (texte < 1)
    return;
  qsizetype fin = item.indexOf(u'§');
  if (fin < 0)
    fin = item.size();
  if (texte > fin) {
    item.insert(fin, QString(texte - fin, kPasFait));
    fin = texte;
  }
  item[texte - 1] = m;
}

int textesFaits(const QString& marques) { return int(marques.size() - marques.count(QChar(kPasFait))); }

// The mark is the character of code 48 + n in the files' code page, so that
// it reads back the same from the file (from n = 80 on, a code above 127). The
// code of "§" would end the marks for the item's readers: a text left with 119
// words keeps 118.
QChar marqueMotsGardés(int n) {
  if (n <= 0)
    return QChar(kAucunMotGardé);
  if (48 + n == platform::Asc(QStringLiteral("§")))
    --n;
  return platform::Chr(48 + n).at(0);
}

int motsGardés(QChar m) {
  switch (m.unicode()) {
  case kPasFait:
  case kTerminé:
  case kCommencé:
  case kARefaire:
  case kAucunMotGardé:
    return 0;
  default:
    return platform::Asc(QString(m)) - 48;
  }
}

QString légende(QChar m) {
  switch (m.unicode()) {
  case kPasFait:
  case kAucunMotGardé:
    return QStringLiteral("Pas fait  : ");
  case kTerminé:
    return QStringLiteral("Terminé   : ");
  case kCommencé:
    return QStringLiteral("Commencé  : ");
  case kARefaire:
    return QStringLiteral("A refaire : ");
  default:
    return QStringLiteral("En cours  : ");
  }
}

QString nouveauNivatrel() { return nouveau() + QStringLiteral("§00"); }

PartNivatrel partNivatrel(const QString& item) {
  const qsizetype p = item.size() > kNbTextes && item.at(kNbTextes) == u'§' ? kNbTextes : item.indexOf(u'§');
  if (p < 0 || p + 1 >= item.size())
    return {};
  qsizetype fin = p + 2;
  while (fin < item.size() && item.at(fin).isDigit())
    ++fin;
  const long long points = item.mid(p + 2, fin - p - 2).left(6).toLongLong();
  return {item.mid(p + 1, 1), int16_t(std::min(points, 32767LL))};
}

void écritPartNivatrel(QString& item, const QString& série, int16_t points) {
  QString m = marques(item);
  if (m.size() < kNbTextes)
    m += QString(kNbTextes - m.size(), kPasFait);
  item = m + u'§' + série + QString::number(std::max<int16_t>(0, points));
}

} // namespace items::histoires
