#pragma once
// The times-tables course's data item in the pupil's results file: twenty
// letters after the key "IvrosaZozodu", position p (from 1) for stage
// Chr(64 + p), A to K; positions 12 to 20 stay "A".
//
//   "A" not open, "B" open (to do or to continue), "C" to redo (begun and
//   not finished well), "D" done well; position 9 (the court games) "E" to
//   "S" for the next game to play, position 10 (divisions for the pros) "E"
//   to "I" for the next leg, n = the letter's code − 67.
//
// The course reads and writes it with the routines below; the results
// viewer reads it with them too. An item longer than twenty letters keeps
// its tail; a shorter one reads as padded with "A".
#include <QString>

namespace items::zozodu {

inline constexpr char kClé[] = "IvrosaZozodu";
inline constexpr int kLongueur = 20;
inline constexpr int kNbEtapes = 11;      // A to K
inline constexpr int kPositionJeux = 9;   // stage I, the court games
inline constexpr int kPositionDiv = 10;   // stage J, the divisions for the pros
inline constexpr int kNbJeuxCour = 16;

// Twenty "A": nothing open.
QString parDéfaut();
// The item padded with "A" up to twenty letters; a longer one as it is.
QString complété(const QString& item);

// The letter at a position (from 1), "A" past the item's end.
QChar lettre(const QString& item, int position);
// Writes a letter, padding a short item first.
void place(QString& item, int position, QChar l);

// What the check after a load or a stage end found.
struct Vérification {
  int EtapeARefaire = -1;   // the position of the stage to redo, -1 for none
  bool modifié = false;     // a letter became "B": the item must be saved
};
// The check: unless everything is unlocked for the teacher's tests, the
// first "C" names the stage to redo and the court games under way stop the
// check; otherwise the first "A" or "B" of positions 1 to 10 becomes "B".
Vérification vérifie(QString& item, bool déverrou);

// The end of court game `noJeu` (0 to 15) with `nbErreurs` errors.
enum class FinJeu {
  RejouéRaté,     // an earlier game replayed with errors: back to that game
  RejouéRéussi,   // an earlier game replayed without error
  Raté,           // the game reached, with errors: nothing moves
  Suivant,        // the game reached, passed: the next game opens
  Dernier,        // the sixteenth game passed: stage I done, stage J opens
};
// Judges the game and moves the letters of positions 9 and 10.
FinJeu finJeuCour(QString& item, int noJeu, int nbErreurs);
// The games the court menu enables besides game 0: 1 to this number.
int jeuxOuverts(const QString& item);

// The leg of stage J to play (1 to 6) from the letter of position 10.
int mancheAtteinte(const QString& item);
// Leg `manche` finished: the next leg's letter, or stage J done and K open.
void finManche(QString& item, int manche);

// For the results viewer, which reads the item as it is stored: the number
// of letters before the first "A" (the last stage reached), or -1 when the
// item holds none.
int dernièreEtape(const QString& item);
// True when the item holds nothing but "A": the pupil has not worked yet.
bool pasEncoreTravaillé(const QString& item);

} // namespace items::zozodu
