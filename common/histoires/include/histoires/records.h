#pragma once
// records.krt, the class records of the two text games (class folder): one
// item a line, "RECORDS", the class record of the reconstruction and of the
// crossing, then for every pupil who opened a text game, in that order, the
// name and the pupil's points in each game. Numbers are written " 124".
#include <QString>
#include <QStringList>

#include <cstdint>

namespace histoires {

inline constexpr char kFichierRecords[] = "records.krt";

struct Records {
  int16_t RecClasseTx = 0, RecClasseTrav = 0;
  int16_t PointsTx = 0, PointsTrav = 0;
  QStringList lstRec;   // every item of the file, in order
};

// Reads the class's file for the pupil: a missing file is created with
// "RECORDS", 0, 0 and the pupil with 0 and 0; a pupil not yet in it (the
// exact name) is appended with 0 and 0. Each writing holds the file's lock.
// Throws platform::FileError.
Records LitRecords(const QString& dossierClasse, const QString& nomÉlève);

// Writes the pupil's points and the class records. The file is read again
// under its lock and only the pupil's two numbers change, so that what
// other machines wrote since the game opened stays: the class records keep
// the higher of the file's and the game's. Throws platform::FileError.
void SauveRecords(const QString& dossierClasse, const QString& nomÉlève, const Records& r);

// The teacher's table of a class's records, lines joined by CR LF; the
// file's items as they are read. Throws platform::FileError.
// Each pupil's name is cut to 10 characters, so that no name pushes its
// row out of the columns.
QString AffRecords(const QString& fichier);

} // namespace histoires
