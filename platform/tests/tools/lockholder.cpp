// Takes the whole-file lock of a file, says "locked" on its output and
// holds the lock for a while (a negative time: until it is killed).
// Says "busy" and exits with 3 when the lock stays held elsewhere.
//   lockholder <path> <hold ms> [timeout ms]
#include "platform/files.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3)
    return 2;
  const int holdMs = std::atoi(argv[2]);
  const int timeoutMs = argc > 3 ? std::atoi(argv[3]) : 0;
  try {
    platform::FileLock lock(QString::fromLocal8Bit(argv[1]), true, timeoutMs);
    std::puts("locked");
    std::fflush(stdout);
    if (holdMs < 0)
      for (;;)
        ::pause();
    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
  } catch (const platform::FileError& e) {
    std::puts(e.kind() == platform::FileErrorKind::Locked ? "busy" : e.what());
    return e.kind() == platform::FileErrorKind::Locked ? 3 : 1;
  }
  return 0;
}
