#pragma once
// The personalised work of the class's pupils: each pupil's resume record
// "<pupil>.rex" that starts with "personn" names the revisions the pupil
// plays next (several joined by the no-break space).
#include <QList>
#include <QString>
#include <QStringList>

namespace revision {

inline constexpr char kPasDePersonnalisation[] = "Pas de personnalisation";

struct TravailPerso {
  QString élève;
  QString travail;        // kPasDePersonnalisation, or the names
  bool changé = false;    // the teacher changed it in this visit
};

// Every pupil of the class (its results files), with the work its record
// names; an empty record is deleted.
QList<TravailPerso> LitTravauxPerso();
// The names of the revisions, joined as a record holds them; false, and
// "Sélectionnez d'abord la révision", when none is chosen.
bool Personnalise(TravailPerso& t, const QStringList& révisions);
void RetireTravail(TravailPerso& t);
// Writes or deletes the records of the pupils changed in this visit only,
// so that the others keep their progress and their interrupted runs; "Vos
// choix sont enregistrés." once all are written. False, told, when a
// record cannot be written.
bool EnregistreTravauxPerso(const QList<TravailPerso>& travaux);

} // namespace revision
