#pragma once
// Starting another program of the suite by its executable name.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The install folder: every program runs with it as current folder and
// opens its files by bare name there. Defaults to the current folder.
QString suiteFolder();
void setSuiteFolder(const QString& folder);

// Starts "melkavi.exe" as the executable melkavi of the suite folder, detached,
// with the suite folder as current folder. False when it is missing or fails.
bool StartProgram(const QString& exeName);
bool programExists(const QString& exeName);

// Tests record the starts instead of running anything.
struct StartRecorder {
  QStringList started;       // the names as given
  bool succeed = true;       // what StartProgram answers
};
void recordStarts(StartRecorder* recorder);   // nullptr: real starts again

// Ends the program (VB's End): once the current event is handled, every
// window is hidden and every running event loop, modal ones included, returns,
// so the program leaves main() without running Unload handlers. A call made
// before the main event loop starts takes effect as soon as it runs.
void EndProgram();

// Tests: while ends are recorded, EndProgram only notes the request, so that
// the test process goes on. endRequested() is set by EndProgram in both modes.
void recordEnds(bool record);
bool endRequested();
void resetEndRequest();

} // namespace platform
