#pragma once
// The results of the day: who started which program today, from the
// launcher's day list, at three levels of detail; the last one decodes the
// section of every program each pupil started.
#include "results/visionneur.h"

#include <QString>

namespace vantelo::resultats {

enum class NiveauDuJour : int {
  Noms = 0,                  // the pupils
  NomsEtExercices = 1,       // ... and the programs they started
  Résultats = 2,             // ... and the results of those programs
};

// The day's text from the day list (a bare name: the install folder). The
// results files lie under `racine`, one folder per class. Throws
// platform::FileError when the day list cannot be read.
QString RésultatsDuJour(Visionneur& v, NiveauDuJour niveau, const QString& racine,
                        const QString& date, const QString& listeDuJour = QStringLiteral("travjour.txt"));

} // namespace vantelo::resultats
