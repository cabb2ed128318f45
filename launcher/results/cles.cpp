#include "results/cles.h"

#include <QHash>

namespace vantelo::resultats {

QString MotAffiché(const QString& clé) {
  static const QHash<QString, QString> mots{
      {QStringLiteral("IvrosaZozodu"), QStringLiteral("DUZAZE")},
      {QStringLiteral("TIRLÉME"), QStringLiteral("TIRLAME")},
      {QStringLiteral("Tirlame"), QStringLiteral("TIRLAME")},
      {QStringLiteral("DRUMELOGLIMORAY"), QStringLiteral("Glimoray")},
      {QStringLiteral("FALBETOTTLIRE"), QStringLiteral("BRISVANE")},
      {QStringLiteral("FALBETO212"), QStringLiteral("Zirovane lett.")},
      {QStringLiteral("PHTRAV"), QStringLiteral("DIVOVAVEV")},
      {QStringLiteral("PHTX"), QStringLiteral("Nivatrel")},
      {QStringLiteral("VAZURIZOSTREVI"), QStringLiteral("Ostrevi")},
  };
  return mots.value(clé, clé);
}

QString NormaliseClé(const QString& ligne) {
  if (ligne == QStringLiteral("PELINTÉR"))
    return QStringLiteral("PELINTAR");
  if (ligne == QStringLiteral("TIRLÉME") || ligne == QStringLiteral("Tirlame"))
    return QStringLiteral("TIRLAME");
  return ligne;
}

QString CléDuProgramme(const QString& texteListe) {
  static const QHash<QString, QString> clés{
      {QStringLiteral("DUZAZE"), QStringLiteral("IvrosaZozodu")},
      {QStringLiteral("GLIMORAY"), QStringLiteral("DRUMELOGLIMORAY")},
      {QStringLiteral("BRISVANE"), QStringLiteral("FALBETOTTLIRE")},
      {QStringLiteral("ZIROVANE"), QStringLiteral("FALBETO212")},
      {QStringLiteral("ZOVURAZER"), QStringLiteral("PHTRAV")},
      {QStringLiteral("NIVATREL"), QStringLiteral("PHTX")},
      {QStringLiteral("OSTREVI"), QStringLiteral("VAZURIZOSTREVI")},
      // The revision program keeps its results under the builder's key.
      {QStringLiteral("DORIRUZI"), QStringLiteral("ZARURORA")},
  };
  const QString capitales = NormaliseClé(texteListe.toUpper());
  return clés.value(capitales, capitales);
}

} // namespace vantelo::resultats
