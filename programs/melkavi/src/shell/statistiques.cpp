/*
 * Keeps the class's count of misspelt words in step between memory and a shared file. MotsStat and
 * NbErrStat are parallel lists filled by lit, and ajouteStatistiques reloads them under the lock
 * before adding, so that additions from other machines are kept.
 */
#include "statistiques.h"

#include "platform/files.h"

namespace melkavi {
namespace {

using platform::TextFile;

void lit(Etat& e) {
  e.MotsStat.clear();
  e.NbErrStat.clear();
  TextFile f(QString::fromUtf8(kStatMlk), TextFile::Mode::Input);
  while (!f.eof()) {
    const QString mot = f.readLine();
    if (f.eof())
      break;   // a word without its count: a file cut short
    e.MotsStat << mot;
    e.NbErrStat << f.readInteger16();
  }
}

} // namespace

void litStatistiques(Etat& e) {
  const QString chemin = QString::fromUtf8(kStatMlk);
  try {
    if (!platform::fileExists(chemin)) {
      // The lock is taken just to create the missing file, and is released at the end of this
      // block.
      platform::FileLock verrou(chemin, true);
    }
    lit(e);
  } catch (const platform::FileError&) {
    // A bad count can leave a word without its number, so both lists are emptied together.
    e.MotsStat.clear();
    e.NbErrStat.clear();
  }
}

void ajouteStatistiques(Etat& e) {
  QStringList mots = e.FautesClasse.split(u'/');
  // "a/b/" splits into "a", "b" and an empty piece, which is dropped here.
  mots.removeLast();
  mots.removeAll(QString());
  // Emptied before any file work, so a later call cannot add the same errors again.
  e.FautesClasse.clear();
  if (mots.isEmpty())
    return;
  const QString chemin = QString::fromUtf8(kStatMlk);
  try {
    platform::FileLock verrou(chemin, true);
    lit(e);
    for (const QString& mot : mots) {
      const qsizetype i = e.MotsStat.indexOf(mot);
      if (i < 0) {
        e.MotsStat << mot;
        e.NbErrStat << 1;
      } else if (e.NbErrStat[i] < kMaxCompteStat) {
        ++e.NbErrStat[i];
      }
    }
    TextFile f(chemin, TextFile::Mode::Output);
    for (qsizetype i = 0; i < e.MotsStat.size(); ++i) {
      f.printLine(e.MotsStat[i]);
      f.printNumber(e.NbErrStat[i]);
    }
    f.close();
  } catch (const platform::FileError&) {
    // The statistics of this module are lost; the pupil's results are not.
  }
}

} // namespace melkavi
