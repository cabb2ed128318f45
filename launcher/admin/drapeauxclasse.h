#pragma once
// The class flags "zverrou.txt" and "zchange.txt" as the teacher's forms
// set them (the format: common/drapeauxclasse.h).
#include "common/drapeauxclasse.h"

namespace vantelo::admin {

using common::kPermisChangeClasse;
using common::kVerrouClasse;
using common::LitDrapeauClasse;

// Rewrites the flag, waiting for its lock as the launcher's other rewrites
// do. Throws platform::FileError.
void ÉcritDrapeauClasse(const QString& dossierClasse, const QString& fichier, int valeur);

} // namespace vantelo::admin
