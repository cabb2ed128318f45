/*
 * Carries out file operations with POSIX calls on paths that may hold drive letters, backslashes
 * and any letter case. The path-taking operations first go through nativePath, which maps the
 * drive and finds the existing spelling; openOrCreate is the exception and expects a path already
 * made native. Failures of system calls mostly become a FileError built from errno, which keeps
 * the path as the caller gave it. Whole-file writes go to an aside copy that is synced and then
 * renamed over the target, so a reader sees the old content or the new. The floppy folder and the
 * hook run before the rename are process-wide state.
 */
#include "platform/files.h"

#include "fileopen.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Stands in for drive A. nativePath looks at it on each call, so a change takes effect with the
// next path; until a real folder is set, paths on A: fail with DiskNotReady.
QString floppyFolder_;
std::function<void()> beforeReplaceHook_;

QString kindText(FileErrorKind kind) {
  switch (kind) {
  case FileErrorKind::NotFound: return QStringLiteral("Fichier introuvable");
  case FileErrorKind::DiskNotReady: return QStringLiteral("Disque non prêt");
  case FileErrorKind::PastEnd: return QStringLiteral("Lecture au-delà de la fin du fichier");
  case FileErrorKind::Locked: return QStringLiteral("Fichier verrouillé par un autre programme");
  case FileErrorKind::Access: return QStringLiteral("Accès au fichier impossible");
  }
  return {};
}

// A missing file gives for instance "Fichier introuvable : c:\x.txt (No such file or directory)";
// without a detail the parentheses are left out.
std::string errorMessage(FileErrorKind kind, const QString& path, const QString& detail) {
  QString text = kindText(kind) + QStringLiteral(" : ") + path;
  if (!detail.isEmpty())
    text += QStringLiteral(" (") + detail + QLatin1Char(')');
  return text.toStdString();
}

// The pointer from constData() lives only as long as this array: use it within the same
// expression, or keep the array in a variable as openOrCreate does.
QByteArray encoded(const QString& native) { return QFile::encodeName(native); }

bool statOf(const QString& native, struct stat& st) {
  return ::stat(encoded(native).constData(), &st) == 0;
}

bool isFolder(const QString& native) {
  struct stat st;
  return statOf(native, st) && S_ISDIR(st.st_mode);
}

// Reads errno, so it must directly follow the failed call; cleanup in between could overwrite the
// cause. Where a descriptor has to be closed first, the callers save errno and use fromErrno.
[[noreturn]] void throwErrno(const QString& path) {
  throw FileError::fromErrno(errno, path);
}

// The letter to compare with must be given in lower case, because only the path's own letter is
// lowered: "A:\x" and "a:x" both match u'a'.
bool isDriveLetter(const QString& path, char16_t lower) {
  return path.size() >= 2 && path.at(1) == QLatin1Char(':') &&
         path.at(0).toLower().unicode() == lower;
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// An empty folder comes from a relative path whose first component is being looked up. opendir
// would refuse an empty name, so the working directory is opened as "." instead.
DirHandle openFolder(const QString& native) {
  return DirHandle(::opendir(encoded(native.isEmpty() ? QStringLiteral(".") : native).constData()));
}

// The name of an entry of folder that equals name without regard to case;
// name itself when there is none.
QString existingName(const QString& folder, const QString& name) {
  const DirHandle dir = openFolder(folder);
  if (!dir)
    return name;
  while (const dirent* entry = ::readdir(dir.get())) {
    const QString candidate = QFile::decodeName(entry->d_name);
    if (candidate.compare(name, Qt::CaseInsensitive) == 0)
      return candidate;
  }
  return name;
}

QString joined(const QString& folder, const QString& name) {
  if (folder.isEmpty())
    return name;
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Each component that exists under another letter case takes that case;
// below the first missing component nothing can exist, so the rest stays.
QString resolveCase(const QString& path) {
  // With a file /Data/Readme.txt on disk, "/data/README.TXT" first becomes "/Data" and then
  // "/Data/Readme.txt". Each lookup uses the part already resolved, so the components must be
  // handled from left to right.
  QString resolved = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
  bool searching = true;
  for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    QString name = part;
    if (searching && part != QLatin1String(".") && part != QLatin1String("..")) {
      struct stat st;
      // The exact spelling wins when it exists, which also spares reading the folder. lstat lets a
      // link count as existing even when its target is missing.
      if (::lstat(encoded(joined(resolved, part)).constData(), &st) != 0) {
        name = existingName(resolved, part);
        // existingName hands back the same text when it found nothing, and that ends the search
        // for the components below.
        searching = name != part;
      }
    }
    resolved = joined(resolved, name);
  }
  return resolved;
}

// "/d/a.txt" gives "/d", "/a.txt" gives "/" and a bare "a.txt" gives ".", so the result can always
// be opened as a folder.
QString folderOf(const QString& native) {
  const qsizetype slash = native.lastIndexOf(QLatin1Char('/'));
  if (slash < 0)
    return QStringLiteral(".");
  return slash == 0 ? QStringLiteral("/") : native.left(slash);
}

// Case-insensitive match of * and ? at the given positions.
bool wildcardMatch(QStringView name, QStringView pattern) {
  if (pattern.isEmpty())
    return name.isEmpty();
  // The star tries each length from nothing to the whole rest of the name. For "abc" and "a*c",
  // the star meets "bc": skipping none leaves "bc" against "c", which fails, and skipping one
  // leaves "c" against "c", which matches.
  if (pattern.front() == QLatin1Char('*')) {
    for (qsizetype skip = 0; skip <= name.size(); ++skip)
      if (wildcardMatch(name.mid(skip), pattern.mid(1)))
        return true;
    return false;
  }
  if (name.isEmpty())
    return false;
  const bool same = pattern.front() == QLatin1Char('?') ||
                    name.front().toCaseFolded() == pattern.front().toCaseFolded();
  return same && wildcardMatch(name.mid(1), pattern.mid(1));
}

// "README" fails "*.*" at first because it has no dot; the second test drops the last two
// characters of the pattern and matches it against "*".
bool matchesPattern(const QString& name, const QString& pattern) {
  if (wildcardMatch(name, pattern))
    return true;
  // As on Windows, "x.*" also stands for "x" without any extension.
  return pattern.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.')) &&
         wildcardMatch(name, QStringView(pattern).chopped(2));
}

template <typename Keep>
QStringList listEntries(const QString& folder, Keep keep) {
  const QString native = nativePath(folder);
  const DirHandle dir = openFolder(native);
  QStringList names;
  if (!dir)
    return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    // Skips "." and ".." along with hidden files, which keeps the hidden aside copies of
    // replaceFile out of the lists.
    if (entry->d_name[0] == '.')
      continue;
    struct stat st;
    // Flag 0 follows links, so a link to a file is listed as a file and one to a folder as a
    // folder. A link to nothing, or an entry removed since readdir, is passed over.
    if (::fstatat(::dirfd(dir.get()), entry->d_name, &st, 0) != 0)
      continue;
    const QString name = QFile::decodeName(entry->d_name);
    if (keep(st, name))
      names.append(name);
  }
  return names;
}

// write may take fewer bytes than asked: if 4 of 10 are taken, the next call starts at offset 4
// with 6 left. An interrupted call is repeated. The error is returned as a value, so a later close
// cannot change it.
int writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR)
      return errno;
    if (n > 0)
      done += n;
  }
  return 0;
}

// The aside copy of replaceFile: a new hidden file beside the target.
int createHiddenAside(const QString& target, QString& aside) {
  const QString folder = folderOf(target);
  const QString name = target.mid(target.lastIndexOf(QLatin1Char('/')) + 1);
  for (;;) {
    // For "data.txt" this gives a name like ".data.txt.0012abcd.tmp". The eight zero-padded
    // lower-case hex digits are what the expression in asideCopies looks for, so the two must
    // change together. Being in the target's folder keeps the rename within one file system.
    aside = joined(folder, QStringLiteral(".%1.%2.tmp")
                               .arg(name)
                               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    const int fd = ::open(encoded(aside).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
}

// The aside copy at the name the caller gives: whatever stands there (a
// copy a killed writer left, or a link) is removed, never written through,
// and the copy is created anew, so that it is this writer's own new file.
int createNamedAside(const QString& aside) {
  const QByteArray name = encoded(aside);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
    // ENOENT means that another process removed the entry first, which serves as well. A folder at
    // this name cannot be unlinked and ends the attempts with that error.
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
      return -1;
  }
  errno = EEXIST;
  return -1;
}

// Writes the aside copy, gives it the permissions of the file it replaces
// and makes sure it is on disk; closes fd. 0, or the errno of the failure.
// `written` is the identity of the copy, to check that the name still
// holds it when it is put in place.
int writeAside(int fd, const QByteArray& bytes, const struct stat* old, struct stat& written) {
  // Each step runs only if the ones before succeeded, and the first error is the one reported. The
  // mask keeps the permission bits and drops the file type: 0100644 becomes 0644. fsync has to
  // come before the caller's rename, or a crash could leave the target's name on incomplete data.
  int err = writeAll(fd, bytes);
  if (!err && old && ::fchmod(fd, old->st_mode & 07777) != 0)
    err = errno;
  if (!err && ::fsync(fd) != 0)
    err = errno;
  if (!err && ::fstat(fd, &written) != 0)
    err = errno;
  // Runs after a failure too, so that the descriptor is not leaked; its own error counts only when
  // nothing failed earlier.
  if (::close(fd) != 0 && !err)
    err = errno;
  return err;
}

// True when the name is still the regular file that was written: a link
// put there meanwhile is never renamed over the target.
bool stillTheCopy(const QString& aside, const struct stat& written) {
  struct stat named;
  return ::lstat(encoded(aside).constData(), &named) == 0 && S_ISREG(named.st_mode) &&
         named.st_dev == written.st_dev && named.st_ino == written.st_ino;
}

void syncFolder(const QString& folder) {
  // Best effort: some network file systems cannot sync a folder, and the
  // rename has happened by now either way.
  const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

} // namespace

// ---- opening ---------------------------------------------------------------

int openOrCreate(const QString& native, int flags, bool createIfMissing) {
  const QByteArray name = encoded(native);
  for (;;) {
    const int fd = ::open(name.constData(), flags);
    if (fd >= 0 || errno != ENOENT || !createIfMissing)
      return fd;
    // Created only where nothing stands: O_EXCL follows no link.
    const int created = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0666);
    // EEXIST means that the name is taken although the plain open found no file: either a link to
    // nothing, told apart by lstat below, or a file created in between, which the next round
    // opens. Other errors, such as ENOENT for a missing folder, go back to the caller.
    if (created >= 0 || errno != EEXIST)
      return created;
    struct stat st;
    if (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
      errno = ELOOP;  // a link to a missing file
      return -1;
    }
    // Another process created it meanwhile: open it as it is.
  }
}

// ---- errors ----------------------------------------------------------------

FileError::FileError(FileErrorKind kind, const QString& path, const QString& detail)
    : std::runtime_error(errorMessage(kind, path, detail)), kind_(kind), path_(path) {}

// EAGAIN is what FileLock reports when its time runs out, hence Locked. Codes not listed, such as
// EACCES, ELOOP or ENOSPC, become Access, and the system's text in the detail tells them apart.
FileError FileError::fromErrno(int errnoValue, const QString& path) {
  FileErrorKind kind = FileErrorKind::Access;
  switch (errnoValue) {
  case ENOENT:
  case ENOTDIR:
  case ENAMETOOLONG:
    kind = FileErrorKind::NotFound;
    break;
  case ENOMEDIUM:
  case ENXIO:
  case ENODEV:
    kind = FileErrorKind::DiskNotReady;
    break;
  case EAGAIN:
    kind = FileErrorKind::Locked;
    break;
  default:
    break;
  }
  return FileError(kind, path, QString::fromLocal8Bit(std::strerror(errnoValue)));
}

// ---- paths -----------------------------------------------------------------

void setFloppyFolder(const QString& folder) { floppyFolder_ = folder; }

QString floppyFolder() { return floppyFolder_; }

// With the floppy folder /mnt/fd, "A:\Doc\x.txt" becomes "/mnt/fd//Doc/x.txt", and resolveCase
// drops the doubled slash. "C:\Doc" becomes "/Doc", while "C:Doc" stays relative to the working
// directory. Other drive letters are not mapped and remain part of the name.
QString nativePath(const QString& suitePath) {
  QString path = suitePath;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (isDriveLetter(path, u'a')) {
    if (!isFolder(floppyFolder_))
      throw FileError(FileErrorKind::DiskNotReady, suitePath);
    path = joined(floppyFolder_, path.mid(2));
  } else if (isDriveLetter(path, u'c')) {
    path = path.mid(2);
  }
  return resolveCase(path);
}

// Only turns the slashes; it does not map the floppy folder back to drive A, so it is not the
// inverse of nativePath.
QString suitePath(const QString& nativeOrSuitePath) {
  QString path = nativeOrSuitePath;
  return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// Handles both separators and a bare drive prefix: "c:\d\x.txt" and "a:x.txt" both give "x.txt".
// Without any separator cut is -1 and the whole text is returned.
QString fileNameOf(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  if (cut < 0 && path.size() >= 2 && path.at(1) == QLatin1Char(':'))
    return path.mid(2);
  return path.mid(cut + 1);
}

bool isPlainFileName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || holdsControlCharacter(name))
    return false;
  return std::none_of(name.begin(), name.end(),
                      [](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); });
}

bool holdsControlCharacter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// ---- entries ---------------------------------------------------------------

bool fileExists(const QString& path) {
  struct stat st;
  // Follows links, and gives false for a folder. On drive A without a disk it does not return
  // false: nativePath throws DiskNotReady.
  return statOf(nativePath(path), st) && S_ISREG(st.st_mode);
}

bool folderExists(const QString& path) { return isFolder(nativePath(path)); }

void createFolder(const QString& path) {
  const QString native = nativePath(path);
  QString prefix = native.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
  for (const QString& part : native.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    prefix = joined(prefix, part);
    // Parents are made first: "a\b\c" creates a, a/b and a/b/c. A folder already there is
    // accepted, also when another process has just made it; anything else under that name is an
    // error. Folders made before a failure stay.
    if (::mkdir(encoded(prefix).constData(), 0777) != 0 && !(errno == EEXIST && isFolder(prefix)))
      throwErrno(path);
  }
}

void removeFile(const QString& path) {
  if (::unlink(encoded(nativePath(path)).constData()) != 0)
    throwErrno(path);
}

void removeFolder(const QString& path) {
  if (::rmdir(encoded(nativePath(path)).constData()) != 0)
    throwErrno(path);
}

void copyFile(const QString& from, const QString& to) {
  struct stat source, target;
  if (!statOf(nativePath(from), source))
    throwErrno(from);
  // Compares device and inode rather than names, so another letter case, a link or a hard link to
  // the source is recognised too.
  if (statOf(nativePath(to), target) && source.st_dev == target.st_dev && source.st_ino == target.st_ino)
    throw FileError(FileErrorKind::Access, to, QStringLiteral("copie d'un fichier sur lui-même"));
  replaceFile(to, readAllBytes(from));
  // The copy takes the source's modification time, read before the copying, and UTIME_OMIT leaves
  // its access time alone. The result is not checked: if this fails, the copy stands with its new
  // date.
  const struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
  ::utimensat(AT_FDCWD, encoded(nativePath(to)).constData(), times, 0);
}

void renameFile(const QString& from, const QString& to) {
  struct stat source, existing;
  const QString native = nativePath(from);
  if (::lstat(encoded(native).constData(), &source) != 0)
    throwErrno(from);
  const QString resolved = nativePath(to);
  // The same inode is allowed because a change of letter case finds the source itself: renaming
  // "readme.txt" to "README.TXT" resolves the new name to "readme.txt". lstat makes even a link to
  // nothing count as an existing name.
  if (::lstat(encoded(resolved).constData(), &existing) == 0 &&
      (existing.st_dev != source.st_dev || existing.st_ino != source.st_ino))
    throw FileError(FileErrorKind::Access, to, QStringLiteral("le nom existe déjà"));
  // The new name as given, also when only its letter case changes.
  const QString target = joined(folderOf(resolved), fileNameOf(to));
  if (::rename(encoded(native).constData(), encoded(target).constData()) != 0)
    throwErrno(to);
}

QDateTime fileDate(const QString& path) {
  struct stat st;
  if (!statOf(nativePath(path), st))
    throwErrno(path);
  return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

QStringList listFiles(const QString& folder, const QString& pattern) {
  return listEntries(folder, [&pattern](const struct stat& st, const QString& name) {
    return S_ISREG(st.st_mode) && matchesPattern(name, pattern);
  });
}

QStringList listFolders(const QString& folder) {
  return listEntries(folder, [](const struct stat& st, const QString&) { return S_ISDIR(st.st_mode); });
}

// ---- whole content ---------------------------------------------------------

QByteArray readAllBytes(const QString& path) {
  const int fd = ::open(encoded(nativePath(path)).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    throwErrno(path);
  QByteArray bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0)
      break;
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      throw FileError::fromErrno(err, path);
    }
    bytes.append(buffer, n);
  }
  ::close(fd);
  return bytes;
}

void replaceFile(const QString& path, const QByteArray& bytes, const QString& tempPath) {
  const QString target = nativePath(path);
  struct stat old;
  const bool replacing = statOf(target, old);
  if (replacing && S_ISDIR(old.st_mode))
    throw FileError(FileErrorKind::Access, path, QStringLiteral("c'est un dossier"));

  // Without tempPath the copy gets a random hidden name beside the target. A tempPath must lie on
  // the target's file system, as rename cannot cross to another.
  QString aside;
  const bool hidden = tempPath.isEmpty();
  int fd = -1;
  if (hidden) {
    fd = createHiddenAside(target, aside);
  } else {
    aside = nativePath(tempPath);
    fd = createNamedAside(aside);
  }
  if (fd < 0)
    throwErrno(hidden ? path : tempPath);

  struct stat written;
  int err = writeAside(fd, bytes, replacing ? &old : nullptr, written);
  if (!err) {
    // Runs when the copy is complete and synced but the target still untouched. The identity check
    // comes after it, so a copy swapped during the hook is noticed and reported as ELOOP.
    if (beforeReplaceHook_)
      beforeReplaceHook_();
    if (!stillTheCopy(aside, written))
      err = ELOOP;
    else if (::rename(encoded(aside).constData(), encoded(target).constData()) != 0)
      err = errno;
  }
  if (err) {
    // Only the hidden copy is removed on failure; one at a name given by the caller stays there.
    if (hidden)
      ::unlink(encoded(aside).constData());
    throw FileError::fromErrno(err, path);
  }
  syncFolder(folderOf(target));
}

void appendToFile(const QString& path, const QByteArray& bytes) {
  // O_APPEND makes each write go to the current end, even if another process has lengthened the
  // file meanwhile. After a failure, bytes already written remain in the file.
  const int fd = openOrCreate(nativePath(path), O_WRONLY | O_APPEND | O_CLOEXEC, true);
  if (fd < 0)
    throwErrno(path);
  int err = writeAll(fd, bytes);
  if (!err && ::fsync(fd) != 0)
    err = errno;
  if (::close(fd) != 0 && !err)
    err = errno;
  if (err)
    throw FileError::fromErrno(err, path);
}

void setBeforeReplaceHook(std::function<void()> hook) { beforeReplaceHook_ = std::move(hook); }

QList<AsideCopy> asideCopies(const QString& folder) {
  // The greedy group keeps dots within the name: ".data.txt.0012abcd.tmp" yields "data.txt".
  static const QRegularExpression form(QStringLiteral("^\\.(.+)\\.[0-9a-f]{8}\\.tmp$"));
  QList<AsideCopy> copies;
  const DirHandle dir = openFolder(nativePath(folder));
  if (!dir)
    return copies;
  while (const dirent* entry = ::readdir(dir.get())) {
    const QString name = QFile::decodeName(entry->d_name);
    if (const QRegularExpressionMatch m = form.match(name); m.hasMatch())
      copies.append({name, m.captured(1)});
  }
  return copies;
}

void removeAsideCopiesOf(const QString& path) {
  const QString native = nativePath(path);
  const QString folder = folderOf(native);
  const QString name = fileNameOf(native);
  // The match ignores letter case, as the copy carries the spelling the target had when it was
  // written. The copy of a replaceFile still running matches as well and would make that call
  // fail, so no writer should be busy with this file.
  for (const AsideCopy& copy : asideCopies(folder))
    if (copy.fileName.compare(name, Qt::CaseInsensitive) == 0)
      ::unlink(encoded(joined(folder, copy.name)).constData());
}

bool isSymbolicLink(const QString& path) {
  struct stat st;
  return ::lstat(encoded(nativePath(path)).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace platform
