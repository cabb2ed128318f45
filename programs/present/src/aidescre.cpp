/*
 * Keeps the file's helps and the new ones in one list, told apart by nbDuFichier_ alone, so a save
 * appends just the tail after it.
 */
#include "aidescre.h"

#include "platform/files.h"

namespace present {

bool ListeAides::charge(const QString& chemin) {
  QStringList lues;
  try {
    platform::TextFile f(chemin, platform::TextFile::Mode::Input);
    while (!f.eof())
      lues << f.readLine();
  } catch (const platform::FileError&) {
    return false;
  }
  entrées_ = lues;
  nbDuFichier_ = int(lues.size());
  return true;
}

void ListeAides::enregistreNouvelles(const QString& chemin) {
  if (nbDuFichier_ >= entrées_.size())
    return;
  platform::FileLock verrou(chemin, true);
  platform::TextFile f(chemin, platform::TextFile::Mode::Append);
  for (qsizetype i = nbDuFichier_; i < entrées_.size(); ++i)
    f.printLine(entrées_[i]);
  f.close();
  // Counted after the close, so a write that throws leaves the same tail for the next save.
  nbDuFichier_ = int(entrées_.size());
}

QString EntréeAide(const QString& lettre, const QString& aide) { return lettre.trimmed() + aide + u'/'; }

} // namespace present
