/*
 * Turns a question's wording into a style value, then looks for the one shown word that carries
 * it. valeurDemandée reads the value from the text according to the question's kind, and
 * motDésigné compares it with the words, paired by index with their values. Both an unreadable
 * question and a match that is not unique end in an empty text and a reason.
 */
#include "kim.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>

namespace melkavi::validateur {
namespace {

// The standard colours the questions name.
const std::map<QString, int16_t>& couleurs() {
  static const std::map<QString, int16_t> c = {{"rouge", 12}, {"vert", 10}, {"jaune", 14},
                                               {"blanc", 15}, {"bleu", 9},  {"rose", 13}};
  return c;
}

// The icons of "image01.mlk" by the words that name them.
const std::map<QString, int16_t>& icônes() {
  static const std::map<QString, int16_t> i = {
      {QString::fromUtf8("d'une flèche bleue"), 0}, {"d'un triangle vert", 1}, {"d'un rond rouge", 2},
      {QString::fromUtf8("d'une étoile jaune"), 3}, {QString::fromUtf8("d'un carré bleu"), 4}};
  return i;
}

// The value a question asks for, or nothing.
std::optional<int16_t> valeurDemandée(int16_t type, const QString& q, const QVector<int16_t>& valeurs) {
  // Gives the first captured group, or an empty text when the pattern fails; no table here has an
  // empty key, so a failed match ends as no value.
  const auto nom = [&](const char* motif) -> QString {
    const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(motif)).match(q);
    return m.hasMatch() ? m.captured(1) : QString();
  };
  switch (type) {
  case 1:
  case 2: {
    const QString c = nom(type == 1 ? "^Écris le mot qui était (\\w+)\\.$" : "^Écris le mot affiché sur fond (\\w+)\\.$");
    const auto it = couleurs().find(c);
    return it == couleurs().end() ? std::nullopt : std::optional<int16_t>(it->second);
  }
  case 3: {
    // The largest or smallest size is taken from the shown words' own values. With sizes 12, 24
    // and 24 the value is 24, two words carry it, and motDésigné refuses the question.
    const QString sens = nom("^Écris le mot affiché avec les plus (grosses|petites) lettres\\.$");
    if (sens.isEmpty() || valeurs.isEmpty())
      return std::nullopt;
    return sens == QLatin1String("grosses") ? *std::max_element(valeurs.begin(), valeurs.end())
                                            : *std::min_element(valeurs.begin(), valeurs.end());
  }
  case 4: {
    static const std::map<QString, int16_t> styles = {
        {QString::fromUtf8("Écris le mot souligné."), 1},
        {QString::fromUtf8("Écris le mot affiché en lettres penchées."), 2},
        {QString::fromUtf8("Écris le mot barré."), 3}};
    const auto it = styles.find(q);
    return it == styles.end() ? std::nullopt : std::optional<int16_t>(it->second);
  }
  case 5: {
    const auto it = icônes().find(nom("^Écris le mot précédé (d'une? [^.]+)\\.$"));
    return it == icônes().end() ? std::nullopt : std::optional<int16_t>(it->second);
  }
  case 6: {
    // Here the value is a number of letters, which motDésigné compares with each word's own
    // length, not with valeurs.
    const QString n = nom("^Écris le mot qui avait (\\d+) lettres\\.$");
    return n.isEmpty() ? std::nullopt : std::optional<int16_t>(int16_t(n.toInt()));
  }
  default:
    return std::nullopt;
  }
}

} // namespace

// pourquoi must point to a text: it is written on failure and left untouched on success.
QString motDésigné(int16_t type, const QString& question, const QStringList& mots,
                   const QVector<int16_t>& valeurs, QString* pourquoi) {
  const std::optional<int16_t> v = valeurDemandée(type, question, valeurs);
  if (!v) {
    *pourquoi = QStringLiteral("the question \"%1\" names no style of kind %2").arg(question).arg(type);
    return {};
  }
  QStringList trouvés;
  for (qsizetype m = 0; m < mots.size() && m < valeurs.size(); ++m)
    if (type == 6 ? mots[m].size() == *v : valeurs[m] == *v)
      trouvés << mots[m];
  if (trouvés.size() != 1) {
    *pourquoi = QStringLiteral("%1 shown words fit \"%2\"").arg(trouvés.size()).arg(question);
    return {};
  }
  return trouvés.front();
}

} // namespace melkavi::validateur
