#pragma once
// The results of one revision across the class: each pupil's latest work
// sheet of that revision, and the score table the teacher reads and prints
// (raw scores, marks out of 20, percentages) in a fixed-width font.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace revision {

enum class FormeScore : int16_t { Bruts = 0, SurVingt = 1, Pourcentages = 2 };

inline constexpr int kLargeurNomMin = 6;
inline constexpr int kLargeurNomMax = 20;
inline constexpr int kLargeurNomDépart = 18;

// The revision name field of a work sheet: the text after "ZARURORA : " up
// to the next "£"; the names of a personalised list are joined by the
// no-break space.
QString NomsDeLaFiche(const QString& fiche);
// True when the sheet's name field is the revision or names it among others.
bool FicheDeLaRévision(const QString& fiche, const QString& révision);
// The pupil's entry for the newest of the sheets that is one of the
// revision: pupil, two blanks and the date, " > ", the raw score. Empty when
// none is.
QString EntréeÉlève(const QString& élève, const QStringList& fiches, const QString& révision);
// The entries of every pupil of the class folder who did the revision, in
// the folder's listing order of their work sheets. Throws platform::FileError.
QStringList ElèvesDeLaRévision(const QString& cheminClasse, const QString& révision);

// The table: the revision's name, "  Edité le " and the date, thirty "=",
// then one row per entry, its name column LargeurNom wide.
QString TableDesScores(const QString& révision, const QString& date, const QStringList& entrées,
                       FormeScore forme, int largeurNom);

} // namespace revision
