#pragma once
// The start steps every program's start form runs when it loads: scaling,
// the suite settings, the program's own settings, the clipboard (a settings
// record opens the teacher's area; a start record starts a pupil), floppy
// mode, the check of the start record and the pupil's results section. Each
// program gives its own key, default item and variant; its forms keep the
// resulting StartState.
#include "common/records.h"
#include "common/scaling.h"
#include "common/suitesettings.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace platform {
class Control;
class FileError;
class Form;
class PictureBox;
} // namespace platform

namespace common {

// What tells one program's start steps from another's.
struct ProgramIdentity {
  QString key;                     // its results section, "PRADUNE"
  QString defaultItem;             // the data item of a new section
  bool clearsClipboard = true;     // false: the start record stays on the clipboard
  bool hasTeacherArea = true;      // a settings record "PARAMVT$…" opens it
  // True: the section is found (or appended) by the start steps, and a
  // missing file among them says so in the start steps' "ERREUR" box. False:
  // the section is found when the pupil clicks the greeting (openSection),
  // and a missing settings file only stops the start steps.
  bool findsSectionAtStart = false;
  // False: the program has no floppy mode; the pupil's files are always
  // those of the class folder, whatever systeme.gen says of the drive.
  bool usesFloppy = true;
  // The program's copy of the screen scaling, for the start form itself.
  ScalingVariant scaling = {};
};

// Start-form state that the program's forms share.
struct StartState {
  RéglagesSuite suite;             // systeme.gen
  QString drivePrefix;             // "a:" in floppy mode, else ""
  StartRecord record;              // the pupil's start record
  QString resultsPath;             // the pupil's results file
  QString ChaîneProgrès;           // the program's data item in that file
  int16_t aig = 0;                 // leave mode: 1 quit, 2 home page, 4 list of exercises
  int16_t teacherMode = 0;         // 1 when started by a settings record
  QString teacherClassFolder;      // the class of a settings record
};

// What the start form plugs into the steps. Each hook may throw
// platform::FileError, which the steps handle as their own failures.
struct StartHooks {
  // Hidden when the pupil's results file cannot be read.
  platform::Control* greeting = nullptr;
  // systeme.<ext> and the version caption.
  std::function<void()> readProgramSettings;
  // ChoixProf.<ext> of a class folder, for a pupil or for the teacher.
  std::function<void(const QString& classFolder)> readTeacherChoices;
  // The teacher's area for a class, opened without the access code.
  std::function<void(const QString& classFolder)> openTeacherArea;
  // The program's own report of a step that failed (a missing floppy is
  // asked for, a missing results file at start has the steps' box); without
  // it the steps only stop.
  std::function<void(const platform::FileError&)> failed;
};

enum class StartOutcome {
  Pupil,     // a pupil is started; the form shows its greeting
  Teacher,   // the teacher's area was opened from a settings record
  Refused,   // not a start of the suite: the program ends
  Stopped,   // a step failed; the form shows as far as the steps got
};

// The texts of the box shown when a pupil's results file cannot be used.
namespace resultsError {
inline constexpr char kTitle[] = "ERREUR";
// The start steps' box (programs that find their section at start).
inline constexpr char kStartText[] =
    "Une erreur a été détectée qui empêche le bon déroulement du logiciel.\n\n"
    "Cette erreur provient sans doute de la défectuosité du fichier de résultats de l'élève.";
// The greeting click's box, followed by the path for a missing file.
inline constexpr char kClickText[] =
    "Une erreur a été détectée qui empêche le bon fonctionnement du logiciel.\n\n";
inline constexpr char kClickMissing[] =
    "Le fichier de résultats de l'élève n'a pas été trouvé. Il s'agit de :\n";
inline constexpr char kClickOther[] =
    "La cause provient sans doute du fichier de résultats de l'élève.";
} // namespace resultsError

inline constexpr char kFloppyTitle[] = "DISQUETTE ABSENTE OU NON FORMATEE.";
inline constexpr char kFloppyText[] = "Place ta disquette et clique sur OK.";

class ProgramStart {
public:
  ProgramStart(platform::Form& form, StartState& state, ProgramIdentity identity,
               StartHooks hooks = {});

  // The start steps, in order. A missing floppy is asked for until it is
  // there. The start record is checked before anything is written: a refused
  // one shows its box, unloads the form and ends the program.
  StartOutcome run();

  // The greeting click of the programs that find their section then: finds
  // or appends it once per run; false after the "ERREUR" box.
  bool openSection();
  // The same, at every call: for a program that reads its item afresh at
  // each greeting click (another machine may have changed it).
  bool readSection();

  // Rewrites the program's data item from state.ChaîneProgrès.
  void SauveRésult() const;
  // Rewrites the active-pupil file in floppy mode; nothing otherwise.
  void SauveEA(const QString& pupilName, const QString& pupilCode, const QString& counter) const;

private:
  void readSuite();
  StartOutcome startPupil();
  StartOutcome startTeacher(const QString& clipboardText);
  StartOutcome refuse();
  void findSection();
  void hideGreeting();

  platform::Form& form_;
  StartState& state_;
  ProgramIdentity identity_;
  StartHooks hooks_;
  bool sectionFound_ = false;
};

// Runs a step again after the floppy box as long as drive a: is not ready.
void retryingFloppy(const std::function<void()>& step);

// The greeting "   <name>,  clique ici.   " printed in the start picture,
// its width fitted to the text and its left edge centred on the frame
// rectangle's width. The picture keeps its drawing.
void AffVersTravail(platform::PictureBox& picture, const platform::Control& frameRectangle,
                    const QString& pupilName);
// The start picture's look: Times New Roman 24 bold, cyan, on blue, keeping
// its drawing.
void styleGreeting(platform::PictureBox& picture);
// Blue while the mouse is over the form, red while it is over the picture;
// a change of colour prints the greeting again.
void highlightGreeting(platform::PictureBox& picture, const platform::Control& frameRectangle,
                       const QString& pupilName, bool overPicture);

// Leaves a teacher's area: entered through a settings record, the launcher
// gets "PARAMVT$" alone and starts again on its home page, and the program
// ends; entered through the program's own code box, the area only closes.
void leaveTeacherArea(platform::Form& area, platform::Form& startForm, const StartState& state);
// The same for a program whose teacher's area hands the launcher the class
// alone: entered through a settings record, the return record with the
// flag "0", no pupil's name or code, and the settings record's class goes
// on the clipboard, the launcher starts on its home page and the program
// ends.
void leaveTeacherAreaForClass(platform::Form& area, platform::Form& startForm, const StartState& state);

// Starts the launcher "vantelo.exe". When it cannot be started the caller's
// form must stay, since the pupil would be left with no window: a box says
// so and the answer is false.
bool startLauncher();

} // namespace common
