#pragma once
// The isolated exercise, pupil side: the class plays one kind of exercise
// only, on modules that carry its label line, and each module done is
// flagged in the pupil's MELKAVIISOL item.
#include "etat.h"

namespace melkavi {

// The nine exercises a class may work on alone, in list order (letters
// "A" to "I" of MELKAVIISOL): the name the teacher reads and the code.
struct ExerciceIsolable {
  QString nom;
  QString code;
};
const QList<ExerciceIsolable>& exercicesIsolables();

// A display name ("Chute des mots") becomes its code ("CHUTE MOTS"); a code
// stays. Then every module file is read for the code's label lines: each
// adds the header of its section to ModulesExIsolé, and a summary to
// RésumésExIsolé (for "CASCADE" the third line after the label, else the
// section's words, each followed by ","). Entry 0 is module 0.
void ChercheExIsolé(Etat& e, QString& nom);
// After an isolated exercise: a stop says so and records nothing; else the
// module's flag in MELKAVIISOL becomes "1" and the section is rewritten.
void FinExIsolé(Etat& e);

} // namespace melkavi
