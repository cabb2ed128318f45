/*
 * Shared helpers that format numbers and titles and read values out of an item, throwing
 * ÉchecDécodage rather than returning a doubtful value.
 */
#include "results/decoders/decodeur.h"

#include "platform/textcodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vantelo::resultats {

QString Règle(QChar trait) { return QString(65, trait); }

QString TexteSigné(long long n) {
  return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(n < 0 ? -n : n);
}

QString TitreEx(const QString& mot) { return mot.leftJustified(12, u' '); }

int Entier16(double valeur) {
  const double arrondi = std::nearbyint(valeur);   // the default rounding: a half to even
  // Written as a negated test because comparisons with NaN are false, so NaN is refused too.
  if (!(arrondi >= std::numeric_limits<int16_t>::min() && arrondi <= std::numeric_limits<int16_t>::max()))
    throw ÉchecDécodage("nombre hors limites");
  return int(arrondi);
}

int ValeurCaractère(const QString& donnée, int position, int décalage) {
  if (position < 1 || position > donnée.size())
    throw ÉchecDécodage("position " + std::to_string(position) + " hors de la donnée");
  // The Windows-1252 byte is used, not the Unicode value: "€" counts as 128, so 63 with the usual
  // offset.
  const auto code = platform::cp1252Byte(donnée.at(position - 1));
  if (!code)
    throw ÉchecDécodage("caractère hors du jeu de caractères du fichier");
  return int(*code) - décalage;
}

} // namespace vantelo::resultats
