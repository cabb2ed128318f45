#pragma once
// The pupil's two work files in the class folder. The resume record
// "<pupil>.rex": empty, or one line "encours" (a run stopped) or "personn" (a
// personalised work), the revision's name (the names of a personalised list
// joined by the no-break space), "/" and the part to start again from.
// The work sheets "<pupil>.rrp": one sheet a line, newest last, only ever
// appended to.
#include <QString>

namespace revision {

inline constexpr char kEnCours[] = "encours";
inline constexpr char kPersonn[] = "personn";
// The items that close a stopped run in its sheet: the notice, then the
// dash line.
inline constexpr char kNoticeArrêt[] = "4CETTE REVISION A ETE ARRETEE AVANT LA FIN.£";
// "2", the dash line, "£": closes every exercise and every sheet.
QString PièceSéparation();

// The revision's score of the score caption (the text after "Révision" and
// its ":") written over the sheet from its first run of six "X", the rest
// of the run left in place. False, and the sheet unchanged, when the
// caption holds no score or the sheet no such run.
bool TamponneScore(QString& fiche, const QString& libelléScore);

// Replaces the pupil's resume record with the one line, under its lock.
// Throws platform::FileError.
void EcritReprise(const QString& préfixe, const QString& nom, int16_t partie);
// Deletes it; a missing record is no error.
void EffaceReprise();
// Appends the sheet as one line to the pupil's work sheets, under their
// lock. Throws platform::FileError.
void AjouteFiche(const QString& fiche);

} // namespace revision
