#include "platform/files.h"

#include "fileopen.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(10);

int openForLock(const QString& native, const QString& path, bool createIfMissing) {
  const int fd = openOrCreate(native, O_RDWR | O_CLOEXEC, createIfMissing);
  if (fd < 0)
    throw FileError::fromErrno(errno, path);
  return fd;
}

// Open-file-description locks: owned by this descriptor rather than by the
// process, so closing another descriptor of the same file (reading it under
// the lock) does not drop the lock, as it would with classic record locks.
// Network file systems honour them like any record lock.
bool tryLock(int fd) {
  struct flock whole = {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_SETLK, &whole) == 0;
}

// Tries until the deadline: 0 once locked, EAGAIN when the lock stayed
// held elsewhere, or the errno of another failure.
int lockBefore(int fd, const QElapsedTimer& clock, int timeoutMs) {
  for (;;) {
    if (tryLock(fd))
      return 0;
    const int err = errno == EACCES ? EAGAIN : errno;
    if (err != EINTR && (err != EAGAIN || clock.elapsed() >= timeoutMs))
      return err;
    if (err == EAGAIN)
      std::this_thread::sleep_for(kRetryInterval);
  }
}

// Whether the path still names the file behind fd: a writer may have put
// a new file in its place (replaceFile) while we waited for the old one.
bool stillNamedBy(int fd, const QString& native) {
  struct stat held, named;
  return ::fstat(fd, &held) == 0 && ::stat(QFile::encodeName(native).constData(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

FileLock::FileLock(const QString& path, bool createIfMissing, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    const QString native = nativePath(path);
    const int fd = openForLock(native, path, createIfMissing);
    if (const int err = lockBefore(fd, clock, timeoutMs)) {
      ::close(fd);
      throw FileError::fromErrno(err, path);  // EAGAIN: Locked
    }
    if (stillNamedBy(fd, native)) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

FileLock::~FileLock() {
  // Closing the only descriptor of the lock releases it.
  ::close(fd_);
}

} // namespace platform
