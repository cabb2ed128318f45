#pragma once
// The class settings "choixprof.pre" of the class folder: 23 items, one a
// line, numbers written " n " (texts as they are).
#include "module.h"

namespace present {

inline const QString kFichierChoixProf = QStringLiteral("choixprof.pre");
inline constexpr int kNbItemsChoixProf = 23;

// The 23 lines of the settings.
QStringList LignesChoixProf(const ChoixProfVazuriz& choix);

// Writes the 23 lines under the file's lock. Throws platform::FileError.
void ÉcritChoixProf(const QString& dossierClasse, const ChoixProfVazuriz& choix);

// Reads the class's settings into `choix`. The items read keep their
// values; a file that is missing, short or damaged gets the items it lacks
// from the defaults, and is written back whole (under its lock), so that
// the teacher's settings are never lost. A file that cannot be written is
// left as it is.
void ChargeChoixProf(const QString& dossierClasse, ChoixProfVazuriz& choix);

} // namespace present
