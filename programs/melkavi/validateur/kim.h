#pragma once
// The word a question of Kim's game of words names among the words shown,
// read from the question as the course writes it ("Écris le mot qui était
// rouge.", "... sur fond jaune.", "... avec les plus grosses lettres.",
// "... souligné.", "... précédé d'un triangle vert.", "... qui avait 5
// lettres.") and the words' style values.
#include <QString>
#include <QStringList>
#include <QVector>

namespace melkavi::validateur {

// The one word that fits, or an empty text with the reason in *pourquoi:
// a question the course does not write, no word or two words that fit.
QString motDésigné(int16_t type, const QString& question, const QStringList& mots,
                   const QVector<int16_t>& valeurs, QString* pourquoi);

} // namespace melkavi::validateur
