#pragma once
// The revision builder's section of the pupil's results file, key
// "ZARURORA": its item is "A" while no revision is recorded as done, else the
// names of the revisions finished while the class forbade redoing them, each
// followed by "/" ("Calcul/Verbes/").
// The item's layout is items::zarurora, which the results viewer reads too.
#include "items/zarurora.h"

#include <QString>

namespace revision {

using items::zarurora::kAucuneRévision;
using items::zarurora::kClé;

// The pupil's results file: CheminClasse + "\" + NomElv + ".res".
QString cheminRésultats(const QString& cheminClasse, const QString& nomElv);

// Reads ItemRévision from the pupil's section, appending the section with
// "A" when the file holds none. Throws platform::FileError (a missing results
// file is never created).
void LitSection();
// Rewrites the pupil's item after the results box of the suite's save
// when it fails: false then.
bool enregistre(const QString& ItemÀEcrire);
// RévFaites from ItemRévision, and DéjàFaite = 1 when the imposed revision is
// among them while redoing is forbidden (the caller sets DéjàFaite to 0 first).
void ExtraitRévFaites();
// Rewrites the item of NomElv's file in CheminClasse with ItemÀEcrire; every
// other line is copied byte for byte, under the file's lock, through the
// pupil's own temporary copy. Throws platform::FileError.
void SauveRésult(const QString& cheminClasse, const QString& nomElv, const QString& ItemÀEcrire);

} // namespace revision
