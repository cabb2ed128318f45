#pragma once
// The class results of the teacher's area: one pupil's report stage by
// stage, the overview of the class and the pupils who did a stage, read
// from the "IvrosaZozodu" sections of the pupils' results files.
#include <QString>
#include <QStringList>
#include <optional>

namespace tables {

// The progress items of every "IvrosaZozodu" section of a results file, in
// order. Throws platform::FileError when the file cannot be read.
QStringList itemsZozodu(const QString& fichier);

// The report of one pupil: the name, an empty line, then one line per stage
// A to K, each label padded to 23 characters ("Les exclus             fait").
QString rapportElève(const QString& nom, const QString& item);

// The overview line of a pupil: "LEA  :  3 étapes faites sur 11", counting
// the "D" of positions 1 to 20, one line per section; "LEA  : n'a pas
// commencé les Duzaze" for a pupil without one.
QString ligneVueDEnsemble(const QString& nom, const QStringList& items);

// Whether an item shows stage k (0 to 9) done: its letter is "D".
bool étapeFaite(const QString& item, int k);

} // namespace tables
