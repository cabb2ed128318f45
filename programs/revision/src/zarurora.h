#pragma once
// The revision file "<name>.rvt" of a class: the count line " N ", then one
// exercise line each (lines.h). The editors compose a revision in memory,
// ListeExercices, and store it line by line; every store rewrites the
// temporary save "temporaire.rvt" of the class, from which the teacher can
// take it up again.
#include <QString>

namespace revision {

inline constexpr char kTemporaire[] = "temporaire.rvt";

// Appends the line to ListeExercices (each carriage return and line feed a
// blank), then the temporary save.
void AjouteExercice(const QString& ligne);
// Writes the revision in memory to "temporaire.rvt" of the class; a failure
// is told to the teacher and the revision stays in memory: false then.
bool SauveTemporaire();
// Writes the count line and the lines of ListeExercices to the file, under
// its lock, through an aside copy. Throws platform::FileError.
void EcritRévision(const QString& chemin);
// The continue mode of the editor: RévisionÀContinuer loaded into
// ListeExercices, new exercises going after it. Throws platform::FileError.
void ContinueRévision();
// An empty revision in memory.
void VideRévision();

} // namespace revision
