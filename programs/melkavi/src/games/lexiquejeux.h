#pragma once
// The example sentences that three games read from the lexicon for words
// of their blocks, beyond the module's own.
#include <QHash>
#include <QString>
#include <QStringList>

namespace melkavi {

// Each word's example sentence. A word the lexicon lacks is not in the
// answer, and a box tells once which words are passed over.
QHash<QString, QString> exemplesDuLexique(const QStringList& mots);

} // namespace melkavi
