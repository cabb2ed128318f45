#pragma once
// The class's error statistics, "TtesFautes.rev" in the class folder: for
// each of the 17 exercise types, 30 slots of a pupil's name ("£personne£"
// when free) and that pupil's count of errors. One item a line: the 510
// names type after type, "SEPARATEUR", then the 510 counts (" 0 ").
#include <QString>

namespace revision {

inline constexpr char kTtesFautes[] = "TtesFautes.rev";
inline constexpr char kSéparateur[] = "SEPARATEUR";

// The start form's load into ElvStat and FautesStat: a missing file is
// created free, a file of fewer types extended, and an unreadable one reset
// after the question "FICHIER INUTILISABLE". False when the start-up must
// end there (the question answered No, a count that is no number, a file
// being written by another machine).
bool ChargeFautes();

// The number of types a file of so many items seems to hold, minus one.
double NbTypesFichier(int nbÉléments);
// Rewrites the class's file for 17 types, keeping the types it holds and
// adding free ones. Throws platform::FileError.
void AdapteFichierFautes(double nbTypesFichier);

// Adds FautesExo to NomElv's slot of type TypeEnCours (taking the first free
// slot when the pupil has none) and stores it. The file is read again under
// its lock, so that what other machines recorded since the start is kept.
// With the type's 30 slots held by others, a box says so and nothing is
// recorded. A failed rewrite is silent: the grids keep the new count.
void AjouteFautes();
// Replaces the class's file with the grids, under its lock. Throws
// platform::FileError.
void SauveFautes();

} // namespace revision
