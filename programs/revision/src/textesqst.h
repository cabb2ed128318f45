#pragma once
// FichierTexteQST, the text file of a questions-on-a-text exercise, beside
// the revision in the class folder: for question 1 and every later question
// that needs the text, a marker line "$QUESTIONn$" and the text on the next
// line.
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace revision {

class FichierTexteQST {
public:
  // The file `nom` + ".rtx" of the class folder. Throws platform::FileError
  // for a missing or unreadable file, or a name that is no plain file name.
  static FichierTexteQST lis(const QString& nom);
  // The same from the file's lines.
  static FichierTexteQST depuisLignes(const QStringList& lignes);

  // The line after the first marker of the question; nothing without one.
  std::optional<QString> texte(int question) const;

private:
  QMap<int, QString> textes_;
};

} // namespace revision
