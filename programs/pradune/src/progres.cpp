#include "progres.h"

#include "cases.h"

#include "platform/textcodec.h"

#include <algorithm>

namespace pradune::progrès {
namespace {

constexpr int kCodeA = 65;

// The code of the character at a 1-based position of a whole item; -1 for
// a character that Windows-1252 lacks, which no file can hold.
int code(const QString& item, int position) {
  const auto byte = platform::cp1252Byte(item.at(position - 1));
  return byte ? int(*byte) : -1;
}

QChar caractère(int n) { return platform::Chr(kCodeA + n).at(0); }

// The number stored at a position, or that position's default when it is
// outside [min, max].
int16_t nombre(const QString& item, int position, int min, int max) {
  const int n = code(item, position) - kCodeA;
  if (n < min || n > max)
    return int16_t(code(parDéfaut(), position) - kCodeA);
  return int16_t(n);
}

} // namespace

QString parDéfaut() { return QStringLiteral("AAAAKAAAAA") + QString(kLongueur - 10, u'A'); }

QString complété(const QString& item) {
  if (item.size() >= kLongueur)
    return item;
  return item + parDéfaut().mid(item.size());
}

Plateau litPlateau(const QString& item) {
  const QString s = complété(item);
  Plateau p;
  p.NoJeu = nombre(s, 1, 0, kNbCases);
  p.Trouvé = s.at(1) == u'A' ? 0 : 1;
  p.Points = int16_t(100 * nombre(s, 3, 0, 255 - kCodeA) + nombre(s, 4, 0, 99));
  p.EssaisRestants = nombre(s, 5, 0, 10);
  return p;
}

void écritPlateau(QString& item, const Plateau& p) {
  item = complété(item);
  item[0] = caractère(p.NoJeu);
  item[1] = p.Trouvé != 0 ? u'B' : u'A';
  item[2] = caractère(p.Points / 100);
  item[3] = caractère(p.Points % 100);
  item[4] = caractère(std::max<int>(p.EssaisRestants, 0));
}

int prochainJeu(const QString& item, int début) {
  return std::max(code(complété(item), début) - (kCodeA - 1), 1);
}

bool sérieTerminée(const QString& item, int début) {
  return prochainJeu(item, début) > kJeuxParSérie;
}

void recommenceSérie(QString& item, int début) {
  item = complété(item);
  item.replace(début - 1, 4, QStringLiteral("AAAA"));
}

void marqueSuiteAcceptée(QString& item) {
  item = complété(item);
  item[5] = u'B';
}

} // namespace pradune::progrès
