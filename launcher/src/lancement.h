#pragma once
// The start of an exercise program for the signed-in pupil: the start record
// on the suite's clipboard, the program's executable from the suite folder,
// and the pupil's line of the day's work log "travjour.txt".
#include "common/programmes.h"

#include <QColor>
#include <QString>
#include <array>

namespace vantelo {

// The start record MessageDépart: "Vantelo/", the name, "/", the code,
// "/0/", the class folder, "/bidon/bidon/". The class folder goes in the
// suite's form, with "\" separators, so that it stays one field.
QString MessageDépart(const QString& NomElv, const QString& CodeSElv, const QString& DossierClasse);

// Adds a program's word to the pupil's line of the day's log: the line whose
// class field (the class folder's last part) and name field are exactly the
// pupil's, the last such line when there are several; a new line at the end
// when there is none; nothing when the word is there already. The whole
// read-modify-write holds the log's lock, so that two machines sharing the
// install folder never lose each other's lines. A missing log is created
// with today's date as its first line. Throws platform::FileError.
void NoteTravailDuJour(const QString& DossierClasse, const QString& NomElv, const QString& mot);

// The fourteen newer programs of the work-choice page, in the fixed order
// of their buttons and of their letters in the imposed-work mask, as the
// suite's registry gives them.
struct Nouveauté {
  const char* légende;   // the button's text
  int couleur;           // the button's standard colour
  const char* mot;       // its executable's word
  const char* sousTitre; // shown while the mouse is over the button
};
inline constexpr int kNbNouveautés = common::kNbNouveautésSuite;
extern const std::array<Nouveauté, kNbNouveautés> kNouveautés;

// The standard colour that marks an imposed newer program ("violet").
inline constexpr int kCouleurImposée = 13;

enum class Départ {
  Lancé,     // the program runs; the launcher may end
  Absent,    // no such executable in the suite folder
  Échec,     // the record could not be written, or the program did not start
};

// The launch up to the program's start, for NomElv, CodeSElv and
// DossierClasse: the start record on the clipboard, then "<mot>.exe" of the
// suite folder, then the day's log. A log that cannot be written does not
// undo a start: the program has its record and runs.
Départ LanceProgramme(const QString& mot);

} // namespace vantelo
