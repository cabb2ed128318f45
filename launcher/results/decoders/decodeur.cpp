#include "results/decoders/decodeur.h"

#include "platform/textcodec.h"

namespace vantelo::resultats {

QString Règle(QChar trait) { return QString(65, trait); }

QString TexteSigné(long long n) {
  return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(n < 0 ? -n : n);
}

QString TitreEx(const QString& mot) { return mot.leftJustified(12, u' '); }

int ValeurCaractère(const QString& donnée, int position, int décalage) {
  if (position < 1 || position > donnée.size())
    throw ÉchecDécodage("position " + std::to_string(position) + " hors de la donnée");
  const auto code = platform::cp1252Byte(donnée.at(position - 1));
  if (!code)
    throw ÉchecDécodage("caractère hors du jeu de caractères du fichier");
  return int(*code) - décalage;
}

} // namespace vantelo::resultats
