#pragma once
// The class contest: the teacher's settings "ChoixProf.ccs" and the pupils'
// points "Résultats.ccs", both in the class folder. The launcher writes the
// settings, deletes both files and ranks the points; the programs that take
// part read the settings when a pupil of the class starts them and add the
// points the pupil wins.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace common {

inline const QString kParamConcours = QStringLiteral("ChoixProf.ccs");
inline const QString kScoresConcours = QStringLiteral("Résultats.ccs");

// The programs that can take part, in the order of the teacher's list (from
// the suite's registry): the name shown in that list and the word the
// settings file names it by.
struct LogicielConcours {
  const char* affiché;
  const char* mot;
};
inline constexpr int kNbLogicielsConcours = 12;
extern const std::array<LogicielConcours, kNbLogicielsConcours> kLogicielsConcours;

// The one rule by which a contest word is compared, on both sides of the
// settings file: the words as the suite's accented-letter conversion leaves
// them, letter case aside.
bool MêmeMotConcours(const QString& a, const QString& b);

// OptionsConcours, in the order the settings line holds them.
struct OptionsConcours {
  bool scoreDuLeader = true;       // the programs show the leader's score
  bool nomDuLeader = false;        // ... and the leader's name
  bool prévenirÉlève = true;       // the pupil is told and asked to take part
  bool refaireUneSérie = false;    // a series already done may be done again for points
  bool operator==(const OptionsConcours&) const = default;
};

// ParamConcours: one line of fields, each followed by "/": the active flag,
// the contest's name, the number N of programs, their N words, the four
// options; numbers in the suite's number form (" 2", " 0").
struct ParamConcours {
  int actif = 1;
  QString nom;
  QStringList logiciels;           // words, in the order of kLogicielsConcours
  OptionsConcours options;
  // False when the line held fewer fields than it announced: the fields
  // found are kept, the missing ones keep their defaults.
  bool complet = true;

  // Whether the program of this word takes part (MêmeMotConcours).
  bool participe(const QString& mot) const;
  bool operator==(const ParamConcours&) const = default;
};

// The settings line, without its line end.
QString LigneParamConcours(const ParamConcours& param);
// Reads a settings line: each "/" closes a field; text after the last "/"
// is ignored; numbers are read with their leading blanks skipped. Never
// fails: a short line gives what it holds (complet false); after a program
// count outside 0 to 12 no field is read, neither programs nor options.
ParamConcours AnalyseParamConcours(const QString& ligne);

// The first line of the class folder's settings file. Throws
// platform::FileError (NotFound when the class has no contest, PastEnd for
// an empty file).
ParamConcours LitParamConcours(const QString& dossierClasse);
// Replaces the class folder's settings file by the one line, under the
// file's lock. Throws platform::FileError.
void ÉcritParamConcours(const QString& dossierClasse, const ParamConcours& param);

// ScoresConcours: one line per pupil who entered, "name/points/", the points
// a whole number from 0 to 32767 without blanks.
inline constexpr int kPointsMax = 32767;
struct ScoreConcours {
  QString nom;
  int points = 0;
  bool operator==(const ScoreConcours&) const = default;
};

// A line of the points file; nothing for a damaged one (no "/", no name, a
// name that is no plain file name, points that are not a whole number).
std::optional<ScoreConcours> AnalyseScoreConcours(const QString& ligne);
// The valid lines of the class folder's points file, in file order; damaged
// lines are passed over. Throws platform::FileError (NotFound: no points yet).
std::vector<ScoreConcours> LitScoresConcours(const QString& dossierClasse);
// The most points first; equal points keep their order.
std::vector<ScoreConcours> Classement(std::vector<ScoreConcours> scores);
// A ranking entry: "1 - NAME  :  12".
QString EntréeClassement(int rang, const ScoreConcours& score);

// Adds points to the pupil's line, found by the exact name, or appends the
// pupil's line; the total stays within 0 to 32767. The whole
// read-modify-write holds the file's lock (the file is created when
// missing), and every other line keeps its text. Returns the pupil's new
// total. Throws platform::FileError, and std::invalid_argument for a name
// that is not a plain file name (it could not be read back as one field).
int AjoutePointsConcours(const QString& dossierClasse, const QString& nom, int points);

// ---- a program's side of the contest -----------------------------------------
//
// A program that takes part finds at its start whether its class runs a
// contest that lists it (EntréeConcours), asks the pupil whether to take
// part, shows the standing (AffInfoConcours), and at the end of each
// exercise adds the points won (BilanConcours). Each program gives its own
// word (its registry entry's contest word), its name in the question and
// the points of an exercise.

// The pupil's standing, for the whole run of the program.
struct ÉtatConcours {
  ParamConcours param;
  std::vector<ScoreConcours> LignesConcours;  // the points file's lines, the pupil's included
  int RangElèveConcours = -1;
  int PointsElève = 0;
  int MeilleurScore = 0;
  bool ParticipeConcours = false;
};

// The contest entry, once the class folder and the pupil are known: reads
// the settings line and, when the contest lists the program's word, the
// points file (created empty when missing), finding the pupil's line by the
// exact name (the last one when several match) or adding "<nom>/0/" in
// memory. False when the program takes no part, or the points file cannot
// be read (then it is left as it is and the pupil does not take part).
bool EntréeConcours(ÉtatConcours& état, const QString& dossierClasse, const QString& nomÉlève,
                    const QString& motProgramme);

// The question: "Ta classe participe à un concours <nom> ." ... with the
// program's name between "<" and ">".
QString QuestionConcours(const QString& nomConcours, const QString& nomProgramme);

// The standing shown when the pupil agrees: sets MeilleurScore.
QString AffInfoConcours(ÉtatConcours& état, const QString& nomÉlève);

// How the exercise ended for the contest.
enum class IssueConcours { Abandon = 1, TropCourt = 2, Points = 4 };

// The exercise's counts, for the points of outcome 4.
struct CoupsConcours {
  int réussis = 0;
  int joués = 0;
  int aides = 0;
  int niveau = 1;
};

// The points of an exercise: half the helps (the odd one aside) off the
// right answers, on a scale of 20, times the level; never below 0.
int PointsExercice(const CoupsConcours& coups);

// The end step of an exercise: the message for the pupil; for outcome 4 the
// points are added to the pupil's line of the class folder's points file
// (AjoutePointsConcours: the file is read again under its lock, so points
// other pupils won meanwhile stay) and the standing is brought up to date.
// A file that cannot be written keeps the points in memory and says so.
QString BilanConcours(ÉtatConcours& état, IssueConcours issue, const CoupsConcours& coups,
                      const QString& dossierClasse, const QString& nomÉlève);

// The points of an exercise added to the pupil's line (as BilanConcours
// does), and the standing that follows: "\nMaintenant, tu as donc  n
// points.\n" and whether the record is beaten; for a program that words
// the points it gives in its own way.
QString AjouteEtRecord(ÉtatConcours& état, int points, const QString& dossierClasse, const QString& nomÉlève);

} // namespace common
