/*
 * Reads and updates the module number before "§" and the marks after it. passe sets the mark first
 * and only then decides whether the number moves, so a replayed module is marked without changing
 * the progression.
 */
#include "items/vazurizostrevi.h"

namespace items::vazurizostrevi {
namespace {

constexpr QChar kParagraphe = u'§';

} // namespace

QString nouveau() { return QStringLiteral("0") + kParagraphe + QString(kNbMarques, u'N'); }

bool lisible(const QString& item) {
  const qsizetype p = item.indexOf(kParagraphe);
  bool nombre = false;
  const int atteint = p > 0 ? item.left(p).toInt(&nombre) : -1;
  // toInt accepts blanks around the number; the trimmed comparison rejects them.
  return nombre && item.left(p).trimmed() == item.left(p) && atteint >= 0 && atteint < kNbModules;
}

int moduleAtteint(const QString& item) {
  const qsizetype p = item.indexOf(kParagraphe);
  return p <= 0 ? 0 : item.left(p).toInt();
}

bool passé(const QString& item, int module) {
  // Without "§" the marks are read from the item's start.
  const qsizetype i = item.indexOf(kParagraphe) + 1 + module;
  // In "0§NNo" module 2 falls at index 1 + 1 + 2 = 4, the "o".
  return module >= 0 && i < item.size() && item.at(i) == u'o';
}

std::vector<int> modulesPassés(const QString& item) {
  std::vector<int> liste;
  for (int m = 0; m < kNbModules; ++m)
    if (passé(item, m))
      liste.push_back(m + 1);
  return liste;
}

bool passe(QString& item, int module, bool progressionNormale) {
  if (module < 0 || module >= kNbModules)
    return false;
  qsizetype p = item.indexOf(kParagraphe);
  if (p < 0) {
    item = QStringLiteral("0") + kParagraphe + item;
    p = 1;
  }
  // The mark's index must exist before it is written.
  while (item.size() < p + 1 + kNbMarques)
    item += u'N';
  item[p + 1 + module] = u'o';
  const int atteint = moduleAtteint(item);
  if (!progressionNormale || atteint != module || atteint >= kNbModules - 1)
    return false;
  // mid(p) keeps "§" and the marks whole when the number grows from "9" to "10".
  item = QString::number(atteint + 1) + item.mid(p);
  return true;
}

} // namespace items::vazurizostrevi
