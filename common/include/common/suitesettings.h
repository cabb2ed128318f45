#pragma once
// The suite settings: the file "systeme.gen" of the install folder, nine
// items one a line, written only by the launcher and read at start by every
// program of the suite.
#include <QString>

namespace platform {
class TextFile;
}

namespace common {

struct RéglagesSuite {
  QString CodeEnseignant;      // 1: the teacher's access code
  double Edition2 = 0;         // 2: edition item, carried through
  QString LecteurRésultats;    // 3: "c:" hard-disk mode, "a:" floppy mode
  double Edition4 = 0;         // 4: edition item, carried through
  QString Edition5;            // 5 to 7: edition items, carried through
  QString Edition6;
  QString Edition7;
  int ModeAffichage = 0;       // 8: 0 not settled, 1 own ratio per axis, 2 vertical ratio for both
  QString Edition9;            // 9: edition item, carried through; may be absent
};

// The one reader of the file: its items in order (numbers as numbers,
// " 1 " giving 1) into `settings`, as many as the file holds up to nine;
// the items it does not hold keep their values. Returns how many were
// read. Throws platform::FileError (NotFound for a missing file).
int readSuiteSettings(const QString& path, RéglagesSuite& settings);

// The settings as the programs need them: all of the first eight items.
// Throws platform::FileError: NotFound for a missing file, PastEnd for a
// file with fewer than eight items.
RéglagesSuite readSuiteSettings(const QString& path = QStringLiteral("systeme.gen"));

// The one writer of the file's nine items, into a file opened for output
// (the launcher, which alone writes it, holds its lock around it).
void writeSuiteSettings(platform::TextFile& file, const RéglagesSuite& settings);

// Floppy mode: the results drive is exactly "a:"; each pupil's files are
// then on the pupil's floppy disk.
bool floppyMode(const RéglagesSuite& settings);
// "a:" in floppy mode, else the empty text: put in front of a pupil's file names.
QString drivePrefix(const RéglagesSuite& settings);

} // namespace common
