#pragma once
// The clipboard records through which the launcher and the programs hand a
// pupil over: the start record the launcher writes before it starts a
// program, the return record a program writes before it starts the launcher
// again, and the settings record that opens a program's teacher's area for
// one class. Also the paths of the pupil's results file built from them.
#include <QString>

namespace common {

// The word that opens every start and return record, compared exactly.
inline constexpr char kSuiteWord[] = "Vantelo";

// The words of the box shown when a start record is refused.
inline constexpr char kStartRefusedText[] = "Cet exercice n'a pas démarré de manière correcte.";
inline constexpr char kStartRefusedTitle[] = "IMPOSSIBLE DE LANCER CET EXERCICE";

// The first five fields of a start record, in their order on the clipboard.
struct StartRecord {
  QString suiteWord, pupilName, pupilCode, flag, classFolder;
};

// Splits a clipboard text at "/" into at most seven fields; a field counts
// only when a "/" follows it, and the fields for which none is left keep
// their values from previous (in floppy mode, the name and code read from
// the active-pupil file). Fields 6 and 7 and any text after the last "/"
// are dropped.
StartRecord splitStartRecord(const QString& text, StartRecord previous = {});

// True when the record's first field is the suite word, letter case included.
bool isSuiteStart(const StartRecord& record);

// True for a class folder path (a suite path, "\" or "/" separated) that
// names an existing folder, holds no control character and, once "c:" is
// dropped and "a:" mapped as every file operation does, no ".." component.
// Any existing folder may be a class folder.
bool isSafeClassFolder(const QString& classFolder);

// The whole start check, run before anything is read from or written to the
// pupil's folder: the suite word, a pupil name that is a plain file name,
// and, outside floppy mode, a safe class folder. A refused record gets the
// kStartRefusedText box and the program ends.
bool acceptStartRecord(const StartRecord& record, bool floppyMode);

// The return record: the start record's name, code and class folder with the
// given flag ("1": back to the pupil's list of exercises, "0": home page).
QString returnRecord(const StartRecord& record, const QString& flag);

// The settings record: the keyword followed at once by a class folder path;
// the keyword alone sends the launcher back to its home page.
inline constexpr char kSettingsKeyword[] = "PARAMVT$";
bool isSettingsRecord(const QString& text);
QString settingsClassFolder(const QString& text);

// The pupil's results file: class folder + "\" + name + ".res", or, with the
// floppy drive prefix "a:", "a:" + name + ".res".
QString resultsPath(const StartRecord& record, const QString& drivePrefix);
// The copy through which a results file is rewritten: its path with the last
// character replaced by "t" ("DUPONT.res" gives "DUPONT.ret").
QString temporaryCopyPath(const QString& resultsPath);

} // namespace common
