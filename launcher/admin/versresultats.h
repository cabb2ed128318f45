#pragma once
// The results root as the teacher moves it: "Vers résultats.txt" beside the
// launcher holds one line, the folder typed (blanks trimmed at both ends),
// or an empty line for the launcher's own folder. The start-up reads it
// with LitVersRésultats (depart0.h).
#include <QString>

namespace vantelo::admin {

enum class ChangementRacine {
  Fait,
  DossierAbsent,          // no such folder: the file keeps its old line
  ÉcritureImpossible,     // the folder cannot be written: the same
  FichierNonÉcrit,        // "Vers résultats.txt" itself could not be replaced
};

// Checks the folder that the typed value names (a relative one is taken
// from the launcher's folder), then rewrites the file and makes the folder
// the launcher's results root at once. On any failure nothing changes.
ChangementRacine ChangeRacineRésultats(const QString& saisie);

// The folder a value names, as a suite path.
QString DossierDeLaSaisie(const QString& saisie);

} // namespace vantelo::admin
