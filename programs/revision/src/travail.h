#pragma once
// The start of the pupil's work, when the pupil clicks the start label: the
// resume record "<pupil>.rex", the results section, the work mode of the
// class (free, imposed, or personalised for this pupil), the work sheet
// rebuilt from the log "<pupil>.rrp" on a resume, and the hand-over to the
// sequencer or to the pupil's choice of a revision.
#include <QString>

namespace revision {

// The marks of the work sheets log that the start of work reads.
inline constexpr char kMarqueArrêt[] = "£4CETTE";
inline constexpr char kPièceReprise[] =
    "£5################ REPRISE APRES ABANDON ################£";

// Names the screen that follows (the choice of a revision or the sequencer)
// in the screen queue; the caller runs the queue.
void DébutTravail();

// FicheTravail, BonnesRépRév and NbRépRév from the last line of the pupil's
// work sheets log; RepriseRatée = 1 after the box of a failure.
void ReprendFiche();
// The revisions named in RévReprise (separated by the no-break space), one
// after the other, as the merged revision in memory. Throws
// platform::FileError when one of them cannot be read.
void FusionneRévisions();

} // namespace revision
