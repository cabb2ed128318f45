#pragma once
// The pupil's results file "<pupil>.res": one section per program key, each
// of three lines ("RESULT£", the key, the program's data item), single-byte
// Windows-1252 text with CR LF line ends. Each program reads and rewrites
// only the data items after its own keys. Also the active-pupil file that
// the programs keep on the pupil's floppy disk in floppy mode.
#include <QString>
#include <QStringList>

namespace common {

// One program's view of one pupil's results file (a SectionRésultat).
//
// Every change holds the file's lock for the whole read-modify-write and
// puts the new content in place in one step, through the temporary copy
// ("<pupil>.ret"), so the file always holds either its old or its new full
// content and two processes writing different sections lose neither.
//
// A results file found empty while its temporary copy holds sections is what
// a two-pass rewrite leaves when it dies after emptying the file: every
// method first brings that content back from the copy.
class ResultsFile {
public:
  ResultsFile(QString path, QString key, QString defaultItem);

  const QString& path() const { return path_; }
  const QString& key() const { return key_; }

  // A section is where a line holds the key whole (blanks around it aside),
  // for the reader and the writer alike; its item is the first item of the
  // line after it.
  //
  // The data item after the first line holding the key. When no section has
  // the key, or its item is empty, appends a section with the default item
  // and returns that. A missing file is never created: throws
  // platform::FileError NotFound; a file ending with the key and no item
  // after it throws PastEnd and appends nothing.
  QString findOrAppend() const;
  // The same item, or "" when no section has the key: nothing is appended
  // (a program that asks the pupil something before it creates its section).
  QString find() const;

  // Replaces the line after every line holding the key by item; every other
  // line, commas and blanks included, comes out byte for byte. A save that
  // finds no line to replace changes nothing and throws platform::FileError:
  // Access when no line holds the key, PastEnd when the key is on the last
  // line. Throws platform::FileError on any other failure too.
  void SauveRésult(const QString& item) const;

private:
  void recoverInterruptedRewrite() const;
  QString findItem() const;
  void appendSection() const;
  void putInPlace(const QByteArray& content) const;

  QString path_;
  QString key_;
  QString defaultItem_;
};

// The pupils of a class folder that have results: the names of its
// "<pupil>.res" files in lower case, in the folder's order, then those of
// its "<pupil><autre>" files not listed yet; none when no ".res" is there.
QStringList élèvesAvecRésultats(const QString& dossierClasse, const QString& autre);

// Deletes files of a pupil from a class folder, in the order given (names
// in the folder, the results file "<nom>.res" among them as a rule), under
// the lock that every writer of the pupil's results file takes: a rewrite
// in flight ends first, and none can put the file back afterwards. The
// hidden copies that killed writers of these files left go with them. A
// file that is not there is passed over. False at the first file that
// cannot be deleted, or when the results file stays locked longer than
// attenteVerrouMs (nothing is deleted then).
bool effaceFichiersÉlève(const QString& dossier, const QString& nom, const QStringList& fichiers,
                         int attenteVerrouMs);

// The active-pupil file "elvactif.res" at the root of drive a:, floppy mode
// only: pupil name, pupil code and a counter ("0" while a program runs, "1"
// after a results screen sent the pupil back to the list of exercises).
struct ElèveActif {
  QString pupilName;
  QString pupilCode;
};

// Writes the three lines under the file's lock when drivePrefix is the
// floppy drive "a:"; does nothing otherwise. Throws platform::FileError.
void SauveEA(const QString& drivePrefix, const QString& pupilName, const QString& pupilCode,
             const QString& counter);
// The name and code of the first two lines. Throws platform::FileError.
ElèveActif readActivePupil();

} // namespace common
