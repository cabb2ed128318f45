#pragma once
// The revision builder's section of the pupil's results file, key
// "ZARURORA": its item is "A" while no revision is recorded as done, else the
// names of the revisions finished while the class forbade redoing them, each
// followed by "/" ("Calcul/Verbes/").
#include <QString>
#include <QStringList>

namespace revision {

inline constexpr char kClé[] = "ZARURORA";
inline constexpr char kAucuneRévision[] = "A";

// The names of an item, in order; none for "A".
QStringList révisionsFaites(const QString& item);
// The item once one more revision is done: the old names (a lone "A"
// dropped), then the name and "/".
QString avecRévisionFaite(const QString& item, const QString& nom);

// The pupil's results file: CheminClasse + "\" + NomElv + ".res".
QString cheminRésultats(const QString& cheminClasse, const QString& nomElv);

// Reads ItemRévision from the pupil's section, appending the section with
// "A" when the file holds none. Throws platform::FileError (a missing results
// file is never created).
void LitSection();
// RévFaites from ItemRévision, and DéjàFaite = 1 when the imposed revision is
// among them while redoing is forbidden (the caller sets DéjàFaite to 0 first).
void ExtraitRévFaites();
// Rewrites the item of NomElv's file in CheminClasse with ItemÀEcrire; every
// other line is copied byte for byte, under the file's lock, through the
// pupil's own temporary copy. Throws platform::FileError.
void SauveRésult(const QString& cheminClasse, const QString& nomElv, const QString& ItemÀEcrire);

} // namespace revision
