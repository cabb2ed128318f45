#pragma once
// The helps the exercise editor offers for a wrong letter: the file
// "aidecré.pre" beside the program, one help a line, in sections whose
// title lines begin with "$" and the section's shortcut letter ("$z", the
// teacher's own helps, last). The editor reads it once a visit and appends
// the helps the teacher adds at each save.
#include <QString>
#include <QStringList>

namespace present {

inline const QString kFichierAides = QString::fromUtf8("aidecré.pre");

class ListeAides {
public:
  // Reads the file's lines; false when it is missing or cannot be read,
  // the list then left as it was.
  bool charge(const QString& chemin);
  const QStringList& entrées() const { return entrées_; }
  // The entries read from the file or already appended to it; those after
  // them are the new helps of this visit.
  int nbDuFichier() const { return nbDuFichier_; }
  void ajoute(const QString& aide) { entrées_ << aide; }
  // Appends the new helps to the file under its lock; they then count as
  // the file's. Throws platform::FileError.
  void enregistreNouvelles(const QString& chemin);

private:
  QStringList entrées_;
  int nbDuFichier_ = 0;
};

// The help line's entry for one wrong letter: the letter without blanks
// around it, the help, then "/".
QString EntréeAide(const QString& lettre, const QString& aide);

} // namespace present
