// Uses the clipboard store from another process:
//   clipboard_tool set <folder> <text>   exit 0 when stored
//   clipboard_tool get <folder>          prints the stored text (UTF-8)
#include "platform/clipboard.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3)
    return 2;
  platform::Clipboard::setStoreFolder(args[2]);
  if (args[1] == "set" && args.size() == 4)
    return platform::Clipboard::SetText(args[3]) ? 0 : 1;
  if (args[1] == "get") {
    std::fputs(platform::Clipboard::GetText().toUtf8().constData(), stdout);
    return 0;
  }
  return 2;
}
