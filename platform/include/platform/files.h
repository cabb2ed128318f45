#pragma once
// Files as the suite uses them: paths written with "\" or "/", names found
// whatever their letter case, the floppy drive "a:" mapped to one folder,
// whole-file locks that hold across processes and on network shares, and
// replacements that never leave a file half written.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace platform {

// The failures a file operation can meet; they play the role of the
// error numbers the suite's error handlers dispatch on.
enum class FileErrorKind {
  NotFound,       // file or folder missing (also a bad file name)
  DiskNotReady,   // the floppy folder is not there
  PastEnd,        // read past the end of a file
  Locked,         // another process holds the lock too long
  Access,         // permission denied, read-only, other I/O failure
};

class FileError : public std::runtime_error {
public:
  FileError(FileErrorKind kind, const QString& path, const QString& detail = {});
  // The error a failed system call left in errno (ENOENT: NotFound,
  // EACCES, EROFS, EIO and the rest: Access, ...).
  static FileError fromErrno(int errnoValue, const QString& path);
  FileErrorKind kind() const { return kind_; }
  const QString& path() const { return path_; }
private:
  FileErrorKind kind_;
  QString path_;
};

// ---- paths ---------------------------------------------------------------

// The folder that "a:" stands for (floppy mode). Unset: "a:" is not ready.
void setFloppyFolder(const QString& folder);
QString floppyFolder();

// A suite path ("\" or "/" separators, optional "a:" or "c:" prefix) as a
// native path; an existing entry is found whatever the case of its name,
// a missing one keeps the name as given. Throws DiskNotReady for an "a:"
// path while the floppy folder is unset or missing; so does every
// operation below that is given such a path.
QString nativePath(const QString& suitePath);
// The suite writes its paths with "\" (so that a path fits in a "/"-separated
// clipboard record); suitePath turns a native path into that form.
QString suitePath(const QString& nativeOrSuitePath);
// The last part of a path, whatever its separators.
QString fileNameOf(const QString& path);
// True for a bare file name the suite may build a path from: not empty, no
// separator, not "." or "..", no control character.
bool isPlainFileName(const QString& name);
// True when the text holds a control character (NUL, tab, line end, escape,
// DEL, ...): a path holding one is not the path the system calls would use,
// which stop at a NUL.
bool holdsControlCharacter(const QString& text);

// ---- entries -------------------------------------------------------------

// fileExists and folderExists throw only DiskNotReady.
bool fileExists(const QString& path);
bool folderExists(const QString& path);
void createFolder(const QString& path);                 // parents too; an existing folder is fine
void removeFile(const QString& path);                   // throws FileError
void removeFolder(const QString& path);                 // empty folder only; throws
// Replaces to, keeping the modification date of from; a copy of a file
// onto itself throws Access.
void copyFile(const QString& from, const QString& to);
// Throws Access when another entry already has the new name (a change of
// letter case only is allowed).
void renameFile(const QString& from, const QString& to);
QDateTime fileDate(const QString& path);                // throws NotFound

// Names (not paths) in a folder, in the file system's order, matched
// without regard to case against a pattern with * and ? ("*.rec"; a
// pattern ending in ".*" also matches names without a dot, so "*.*" is
// every name). Hidden entries (names starting with ".", such as the aside
// copies of replaceFile) are left out. A folder that is missing or cannot
// be read gives an empty list.
QStringList listFiles(const QString& folder, const QString& pattern = "*");
QStringList listFolders(const QString& folder);         // without "." and ".."

// ---- whole content -------------------------------------------------------

QByteArray readAllBytes(const QString& path);           // throws FileError
// Writes the bytes aside, flushes them to disk, then puts them in place of
// path, so that path always holds either its old or its new content.
// tempPath names the aside copy ("" picks a hidden name in the same folder).
// A new file takes the permissions a new file gets; a replaced one keeps its own.
void replaceFile(const QString& path, const QByteArray& bytes, const QString& tempPath = {});
// Adds the bytes at the end of path in one write, creating it when missing.
void appendToFile(const QString& path, const QByteArray& bytes);
// Tests only: called by replaceFile once the aside copy is on disk, just
// before it takes the place of the target (an empty function: no call).
void setBeforeReplaceHook(std::function<void()> hook);

// The hidden aside copy of replaceFile (".<name>.<8 hex digits>.tmp") is
// left in its folder only by a process that died between writing it and
// putting it in place. The copies of a folder, each with the name of the
// file it was to replace:
struct AsideCopy {
  QString name;
  QString fileName;
};
QList<AsideCopy> asideCopies(const QString& folder);
// Removes the aside copies of one file (its name compared without regard
// to case). Call it only under the lock that every writer of the file
// takes, so that no copy still being written goes. Best effort: a copy
// that cannot be removed stays.
void removeAsideCopiesOf(const QString& path);
// True when the path names a symbolic link (a dangling one too).
bool isSymbolicLink(const QString& path);

// ---- locks ---------------------------------------------------------------

// An exclusive lock on a whole file, held across processes and machines
// (POSIX record locks of the open-file-description kind, which network
// file systems honour). Waits for a
// lock held elsewhere up to the timeout, then throws Locked. The file is
// created when createIfMissing, else a missing file throws NotFound.
// A file replaced by replaceFile while this process waited is noticed
// and locked anew, so the holder always works on the current file.
// The lock belongs to this FileLock object, not to the process: reading or
// writing the file under it does not release it, and a second FileLock on
// the same file excludes the first even within one process (so never lock
// one file twice at once: the second waits and throws Locked). Hold the
// lock until the TextFile written under it is closed, because an Output
// file reaches the disk only at close().
class FileLock {
public:
  explicit FileLock(const QString& path, bool createIfMissing = false, int timeoutMs = 10000);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
private:
  int fd_ = -1;
};

// ---- sequential text files -----------------------------------------------

// A text file in Windows-1252. Written lines end with CR LF; read lines end
// with CR LF or LF. The item reader takes the next item: leading blanks are
// skipped; a quoted item runs to its closing quote (on the same line) and
// what follows it up to the next comma is passed over; any other item ends
// at a comma or at the end of the line, and trailing blanks are dropped. A
// comma just before a line end ends the item and the line with it.
//
// Input reads the whole file when it opens (a missing file throws NotFound).
// Output and Append check at open that the file can be written, gather what
// is printed and put it on disk at close(): Output replaces the whole file
// with replaceFile, so the file holds its old or its new content and never
// a part; Append adds it at the end. A file destroyed without close() (an
// error in between) leaves the disk as it was; the destructor never throws.
class TextFile {
public:
  enum class Mode { Input, Output, Append };
  TextFile(const QString& path, Mode mode);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // True when nothing but at most one final line end is left, so that a
  // file ending in an empty line reads no extra item. The reads below throw
  // PastEnd only once nothing at all is left.
  bool eof() const;
  QString readItem();       // throws PastEnd at the end of the file
  double readNumber();      // an item read as a number ("" and text give 0)
  // An item read as a whole number, halves to the even one, held within
  // int's range, so that a damaged count stays out of any count's bounds
  // instead of overflowing.
  int readInteger();
  int16_t readInteger16();  // the same within a 16-bit Integer's range
  QString readLine();       // the whole line, without its end; throws PastEnd

  void printLine(const QString& text = {});  // text then CR LF
  void printNumber(double n);                // " 1 " then CR LF; "-2 " for negatives
  void close();             // writes the content out; throws on failure

  const QString& path() const { return path_; }

private:
  void requireOpen(bool forWriting) const;  // throws Access for the wrong mode or once closed

  QString path_;
  Mode mode_;
  QByteArray data_;
  qsizetype pos_ = 0;
  bool open_ = true;
};

// The first item of one line as TextFile::readItem reads it.
QString firstItem(const QByteArray& line);

// VB's number-to-text form: " 3" for 3, "-2" for -2, " 1.5" for 1.5,
// " .5" for 0.5, " 1E+20" beyond the significant digits (15 for a Double;
// pass 7 for a single-precision value).
QString numberText(double n, int significantDigits = 15);

} // namespace platform
