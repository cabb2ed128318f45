#pragma once
// Daribolt's two settings files. ChoixProf.teb in the class folder: one
// line of ten fields each closed by "/", the imposed exercise (0 for none)
// and NbEssais, then eight "0". systeme.teb in the install folder: eleven
// lines, NbEssais on line 1, the imposed exercise on line 8, Remplissage on
// the others.
#include <QString>
#include <cstdint>

namespace daribolt {

struct Module;

// The line a missing or empty class file is given.
inline constexpr char kLigneParDéfaut[] = "0/5/0/0/0/0/0/0/0/0/";

// Reads systeme.teb into NbEssais (0 is taken as 5) and ExerciceImposé
// (above 20 taken as 0). Throws platform::FileError.
void litSystèmeTeb(Module& m);
// Reads the class's ChoixProf.teb (common::ChargeChoixProf): missing or
// empty, it gets the default line; unreadable, the default line serves for
// this run and the file stays as it is. An imposed exercise that is none
// of the eleven is taken as none.
void ChargeChoixProf(Module& m);

// The class's line as SauveParam writes it: " 3/ 5/0/0/0/0/0/0/0/0/".
QString LigneParam(const Module& m);
// Rewrites the class's file under its lock; false after the box
// "Impossible d'enregistrer ces paramètres.".
bool SauveParam(const Module& m);
// Rewrites systeme.teb under its lock. Throws platform::FileError.
void SauveSyst(const Module& m);

} // namespace daribolt
