#include "items/histoires.h"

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

QChar marqueMotsGardés(int n) { return n <= 0 ? QChar(kAucunMotGardé) : QChar(char16_t(48 + n)); }

int motsGardés(QChar m) {
  switch (m.unicode()) {
  case kPasFait:
  case kTerminé:
  case kCommencé:
  case kARefaire:
  case kAucunMotGardé:
    return 0;
  default:
    return m.unicode() - 48;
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

} // namespace items::histoires
