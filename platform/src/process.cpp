#include "platform/process.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

struct ProcessState {
  QString suiteFolder;
  StartRecorder* recorder = nullptr;
  bool recordEnds = false;
  bool endRequested = false;
  bool ending = false;   // an end is on its way to the main loop
};

ProcessState& state() {
  static ProcessState s;
  return s;
}

// "melkavi.exe" -> the executable "melkavi" of the suite folder, found
// whatever the case of its name; "" when there is none. Only a bare name is
// taken, so a name can never reach outside the suite folder.
QString executablePath(const QString& exeName) {
  static const QRegularExpression exeSuffix(QStringLiteral("\\.exe$"),
                                            QRegularExpression::CaseInsensitiveOption);
  QString name = exeName.trimmed();
  name.remove(exeSuffix);
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
      || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
    return {};
  const QDir folder(suiteFolder());
  const QStringList entries = folder.entryList(QDir::Files | QDir::Executable);
  const auto exact = std::find(entries.begin(), entries.end(), name);
  const auto found = exact != entries.end() ? exact
      : std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
          return entry.compare(name, Qt::CaseInsensitive) == 0;
        });
  return found == entries.end() ? QString() : folder.absoluteFilePath(*found);
}

// Hides every window and makes every event loop return: the program then
// leaves main(). Exiting also stops loops started later on this thread, so
// the modal forms and boxes still open up the call chain close at once. The
// main loop alone forgets an exit made before it started, so the end is
// posted again until the main loop has quit.
void endNow() {
  if (!state().ending)
    return;
  for (QWidget* window : QApplication::topLevelWidgets())
    window->hide();
  QCoreApplication::exit(0);
  QMetaObject::invokeMethod(QCoreApplication::instance(), endNow, Qt::QueuedConnection);
}

void startEnding() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || state().ending)
    return;
  state().ending = true;
  static const QMetaObject::Connection mainLoopQuit = QObject::connect(
      app, &QCoreApplication::aboutToQuit, [] { state().ending = false; });
  // Queued, so that it runs once the current handler has returned.
  QMetaObject::invokeMethod(app, endNow, Qt::QueuedConnection);
}

} // namespace

QString suiteFolder() {
  return state().suiteFolder.isEmpty() ? QDir::currentPath() : state().suiteFolder;
}

void setSuiteFolder(const QString& folder) { state().suiteFolder = folder; }

bool programExists(const QString& exeName) { return !executablePath(exeName).isEmpty(); }

bool StartProgram(const QString& exeName) {
  if (StartRecorder* recorder = state().recorder) {
    recorder->started.append(exeName);
    return recorder->succeed;
  }
  const QString path = executablePath(exeName);
  return !path.isEmpty() && QProcess::startDetached(path, {}, suiteFolder());
}

void recordStarts(StartRecorder* recorder) { state().recorder = recorder; }

void EndProgram() {
  state().endRequested = true;
  if (!state().recordEnds)
    startEnding();
}

void recordEnds(bool record) { state().recordEnds = record; }
bool endRequested() { return state().endRequested; }
void resetEndRequest() { state().endRequested = false; }

} // namespace platform
