#pragma once
// The revision builder's data item in the pupil's results file, after the
// key "ZARURORA": "A" while no revision is recorded as done, else the names
// of the revisions the pupil finished while the class forbade redoing them,
// each followed by "/", in the order they were finished ("Calcul/Verbes/").
//
// The program reads and writes it with the routines below; the results
// viewer shows a fixed text for this key (the detailed results are the work
// sheets the program keeps itself).
#include <QString>
#include <QStringList>

namespace items::zarurora {

inline constexpr char kClé[] = "ZARURORA";
// The item of a new section, and of a reset list.
inline constexpr char kAucuneRévision[] = "A";

// The names of an item, in order; none for "A". Text after the last "/" is
// no name.
QStringList révisionsFaites(const QString& item);
// The item once one more revision is done: the old names (a lone "A"
// dropped), then the name and "/".
QString avecRévisionFaite(const QString& item, const QString& nom);

} // namespace items::zarurora
