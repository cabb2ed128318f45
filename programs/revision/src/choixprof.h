#pragma once
// The teacher's choices of a class, "ChoixProf.rev" in the class folder: one
// line of seven fields, each followed by "/": work mode, imposed revision,
// printing permitted, redoing forbidden, reset of the done lists, first and
// last exercise of the imposed revision. And the program's own settings,
// "systeme.rvt" in the install folder.
#include <QString>
#include <cstdint>

namespace revision {

inline constexpr char kChoixProf[] = "ChoixProf.rev";
inline constexpr char kSystèmeRvt[] = "systeme.rvt";
// The line used in memory when the file cannot be read.
inline constexpr char kLigneParDéfaut[] = "0//0/0/0";

// The number of a text as the exercise lines read it (blanks skipped, none
// gives 0), rounded to a 16-bit integer.
int16_t valeur(const QString& texte);

// Splits LigneChoixProf into the seven variables; a field that does not
// occur leaves its variable as it was.
void ExtractionParam();
// Reads the class's file; the default line on any failure. Silent.
void ChargeChoixProf();

// The start form's second read: false after the box of its failure, when
// the start-up must end there. A missing file gives the default line.
bool RelitChoixProf();
// The banner of the imposed revision ("" in free mode), after the second
// read has put ModeTravail back to 0 when no revision is named.
QString TexteBandeau();

// Item 2 of systeme.rvt into RévImposéeNo. Throws platform::FileError.
void LitSystèmeRvt();

} // namespace revision
