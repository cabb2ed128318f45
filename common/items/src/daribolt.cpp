/*
 * Packs one exercise's results into a six-character record and unpacks it again: exercise, level,
 * then two counts of two base-100 digits each. Records follow one leading character of the item. A
 * reader gets the number from nombre, cuts a record out with enregistrement and hands it to
 * décode, which refuses what it cannot read.
 */
#include "items/daribolt.h"

#include "platform/textcodec.h"

#include <algorithm>

namespace items::daribolt {
namespace {

QChar caractère(int code) { return platform::Chr(code).at(0); }

// The code of a character of the item, or -1 when no byte of the code page is it.
int codeDe(QChar c) {
  const std::optional<unsigned char> octet = platform::cp1252Byte(c);
  return octet ? int(*octet) : -1;
}

// Two characters of base 100, or -1.
int compte(QChar centaines, QChar reste) {
  const int c = codeDe(centaines) - 65;
  const int r = codeDe(reste) - 65;
  if (c < 0 || r < 0)
    return -1;
  return c * 100 + r;
}

} // namespace

QString code(const Enregistrement& e) {
  // At 19099 the digits are 190 and 99, codes 255 and 164; a higher count would not fit one byte.
  const int joués = std::clamp(e.joués, 0, kCompteMax);
  const int réussis = std::clamp(e.réussis, 0, kCompteMax);
  QString r;
  r += caractère(65 + e.exercice);
  r += caractère(64 + e.niveau);
  r += caractère(65 + joués / 100);
  r += caractère(65 + joués % 100);
  r += caractère(65 + réussis / 100);
  r += caractère(65 + réussis % 100);
  return r;
}

std::optional<Enregistrement> décode(QStringView six) {
  if (six.size() != kLongueurEnregistrement)
    return std::nullopt;
  Enregistrement e;
  e.exercice = codeDe(six[0]) - 65;
  e.niveau = codeDe(six[1]) - 64;
  e.joués = compte(six[2], six[3]);
  e.réussis = compte(six[4], six[5]);
  if (e.exercice < 0 || e.niveau < 0 || e.joués <= 0 || e.réussis < 0)
    return std::nullopt;
  return e;
}

// The leading character is counted too: 12 characters give 2, the second record being one short.
int nombre(const QString& item) { return int(item.size() / kLongueurEnregistrement); }

QStringView enregistrement(const QString& item, int i) {
  return QStringView(item).mid(1 + qsizetype(i) * kLongueurEnregistrement, kLongueurEnregistrement);
}

} // namespace items::daribolt
