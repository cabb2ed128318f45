/*
 * Turns the marker and text line pairs of a class-folder file into a map from question number to
 * text, in which single questions are then looked up.
 */
#include "textesqst.h"

#include "etat.h"
#include "routines.h"

#include "platform/files.h"

#include <QRegularExpression>

namespace revision {

FichierTexteQST FichierTexteQST::lis(const QString& nom) {
  const QString chemin = dansLaClasse(nom + QStringLiteral(".rtx"));
  if (!platform::isPlainFileName(nom))
    throw platform::FileError(platform::FileErrorKind::NotFound, chemin);
  return depuisLignes(LitLignes(chemin));
}

FichierTexteQST FichierTexteQST::depuisLignes(const QStringList& lignes) {
  // The number in decimal without blanks, as the writer puts it.
  static const QRegularExpression kMarque(QStringLiteral("^\\$QUESTION([1-9][0-9]{0,4})\\$$"));
  FichierTexteQST f;
  // A marker on the last line has no text after it, so the loop stops one short. Text lines are
  // tested as markers too.
  for (qsizetype i = 0; i + 1 < lignes.size(); ++i) {
    const QRegularExpressionMatch m = kMarque.match(lignes[i]);
    if (!m.hasMatch())
      continue;
    const int question = m.captured(1).toInt();
    // A repeated marker leaves the text already stored.
    if (!f.textes_.contains(question))
      f.textes_.insert(question, lignes[i + 1]);
  }
  return f;
}

std::optional<QString> FichierTexteQST::texte(int question) const {
  const auto it = textes_.constFind(question);
  if (it == textes_.constEnd())
    return std::nullopt;
  return *it;
}

} // namespace revision
