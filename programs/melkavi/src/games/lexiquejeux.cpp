/*
 * Looks up a batch of words in the lexicon, keeps the example sentences found and names the
 * missing words in one message box.
 */
#include "lexiquejeux.h"

#include "common/lexique.h"
#include "platform/messagebox.h"

namespace melkavi {

QHash<QString, QString> exemplesDuLexique(const QStringList& mots) {
  QHash<QString, QString> exemples;
  QStringList absents;
  const auto entrées = common::lexique::cherche(mots);
  for (const QString& mot : mots) {
    const auto e = entrées.find(mot);
    // A word that is listed but has no example counts as absent too: the answer holds sentences
    // only.
    if (e == entrées.end() || e->exemple.isEmpty())
      absents << mot;
    else
      exemples.insert(mot, e->exemple);
  }
  absents.removeDuplicates();
  if (!absents.isEmpty())
    platform::MsgBox(QString::fromUtf8("Ces mots manquent dans le lexique, ils sont passés : ") +
                         absents.join(QStringLiteral(", ")) + u'.',
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Melkavi"));
  return exemples;
}

} // namespace melkavi
