#pragma once
// The two flags of a class folder, each a one-line file holding a number in
// the suite's form (" 1 "): "zverrou.txt" (1: no new pupil may register in
// the class, nor move into it) and "zchange.txt" (1: the class's pupils may
// move themselves to another class). The teacher sets them; the sign-in,
// the work-choice page and the class change read them each time they need
// them.
#include <QString>

namespace common {

inline const QString kVerrouClasse = QStringLiteral("zverrou.txt");
inline const QString kPermisChangeClasse = QStringLiteral("zchange.txt");

// The flag's number; a missing or unreadable file, or one that holds no
// number, counts as 0.
int LitDrapeauClasse(const QString& dossierClasse, const QString& fichier);
// Rewrites the flag (RéécritFichier). Throws platform::FileError.
void ÉcritDrapeauClasse(const QString& dossierClasse, const QString& fichier, int valeur,
                        int attenteVerrouMs = 10000);

} // namespace common
