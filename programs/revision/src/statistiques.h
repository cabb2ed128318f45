#pragma once
// The teacher's side of the class's error statistics: the table of one
// exercise type, and their reset.
#include <QString>

namespace revision {

// The date, 11 blanks and the type's short name, "  Nombre d'erreurs faites
// par les élèves :", then one row per used slot: two blanks, the name on 30
// columns (cut, or filled with "-"), the count with its leading blank.
QString TableDesErreurs(int type, const QString& date);

// After the teacher's Yes, every slot free in memory, then in the class's
// file; "Statistiques remises à zéro" once the file is written, a box that
// says so when it cannot be. False on No.
bool RemetÀZéroStatistiques();

} // namespace revision
