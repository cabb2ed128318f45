// A second copy of a program, in another process:
//   singleinstance_tool activate <suite folder> <key>
//       exit 0 when the running copy took the key, 1 when it did not answer,
//       3 when no copy was running
//   singleinstance_tool crash <suite folder>
//       becomes the running copy and dies without cleaning up
#include "platform/process.h"
#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3)
    return 2;
  platform::setSuiteFolder(args[2]);
  platform::SingleInstance instance(QStringLiteral("vantelo"));
  if (args[1] == "crash")
    std::_Exit(instance.isFirst() ? 0 : 3);
  if (args[1] == "activate" && args.size() == 4) {
    if (instance.isFirst())
      return 3;
    return instance.activateRunning(args[3].toInt()) ? 0 : 1;
  }
  return 2;
}
