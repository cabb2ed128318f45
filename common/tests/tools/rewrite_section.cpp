// Rewrites one program's section of a results file again and again, as a
// second process beside the tests. Before each rewrite it checks that its
// previous item is still in the file: nobody else writes that section, so a
// different item means that another process lost this one's update.
//
// Usage: rewrite_section <results path> <key> <item prefix> <count> [die|slow]
// The items are the prefix followed by 1, 2, ...; a count of 0 rewrites
// until the process is killed. Prints "ready" once the first rewrite is done.
// With "die", the last rewrite ends the process once its new content is on
// disk, just before that content takes the place of the results file. With
// "slow", every rewrite after the first prints "replacing" at that moment
// and waits 300 ms there, the file's lock held, before it goes on; and
// 100 ms after each rewrite, as a program between two saves.
// Exit status: 0 done, 1 file error, 2 lost update, 3 bad arguments,
// 4 died on purpose.
#include "common/resultsfile.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 5 || args.size() > 6 || (args.size() == 6 && args[5] != "die" && args[5] != "slow")) {
    std::fprintf(stderr, "usage: rewrite_section <path> <key> <prefix> <count> [die|slow]\n");
    return 3;
  }
  const QString& prefix = args[3];
  const int count = args[4].toInt();
  const bool dieOnLast = args.size() == 6 && args[5] == "die";
  const bool slow = args.size() == 6 && args[5] == "slow";
  const common::ResultsFile results(args[1], args[2], prefix + "0");
  try {
    QString expected = results.findOrAppend();
    for (int i = 1; count == 0 || i <= count; ++i) {
      const QString found = results.findOrAppend();
      if (found != expected) {
        std::fprintf(stderr, "lost update: expected %s, found %s\n", qPrintable(expected),
                     qPrintable(found));
        return 2;
      }
      expected = prefix + QString::number(i);
      if (dieOnLast && i == count)
        platform::setBeforeReplaceHook([] { std::_Exit(4); });
      results.SauveRésult(expected);
      if (slow)
        QThread::msleep(100);
      if (i == 1) {
        std::puts("ready");
        std::fflush(stdout);
        if (slow)
          platform::setBeforeReplaceHook([] {
            std::puts("replacing");
            std::fflush(stdout);
            QThread::msleep(300);
          });
      }
    }
  } catch (const platform::FileError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
