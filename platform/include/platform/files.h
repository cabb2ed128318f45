#pragma once
// Files as the suite uses them: paths written with "\" or "/", names found
// whatever their letter case, the floppy drive "a:" mapped to one folder,
// whole-file locks that hold across processes and on network shares, and
// replacements that never leave a file half written.
#include <QDateTime>
#include <QString>
#include <QStringList>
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
// a missing one keeps the name as given.
QString nativePath(const QString& suitePath);
// The suite writes its paths with "\" (so that a path fits in a "/"-separated
// clipboard record); suitePath turns a native path into that form.
QString suitePath(const QString& nativeOrSuitePath);
// The last part of a path, whatever its separators.
QString fileNameOf(const QString& path);
// True for a bare file name the suite may build a path from: not empty, no
// separator, not "." or "..", no control character.
bool isPlainFileName(const QString& name);

// ---- entries -------------------------------------------------------------

bool fileExists(const QString& path);
bool folderExists(const QString& path);
void createFolder(const QString& path);                 // throws FileError
void removeFile(const QString& path);                   // throws FileError
void removeFolder(const QString& path);                 // empty folder only; throws
void copyFile(const QString& from, const QString& to);  // replaces to; throws
void renameFile(const QString& from, const QString& to);// throws
QDateTime fileDate(const QString& path);                // throws NotFound

// Names (not paths) in a folder, in the file system's order, matched
// without regard to case against a pattern with * and ? ("*.rec").
QStringList listFiles(const QString& folder, const QString& pattern = "*");
QStringList listFolders(const QString& folder);         // without "." and ".."

// ---- whole content -------------------------------------------------------

QByteArray readAllBytes(const QString& path);           // throws FileError
// Writes the bytes aside, flushes them to disk, then puts them in place of
// path, so that path always holds either its old or its new content.
// tempPath names the aside copy ("" picks a hidden name in the same folder).
void replaceFile(const QString& path, const QByteArray& bytes, const QString& tempPath = {});

// ---- locks ---------------------------------------------------------------

// An exclusive lock on a whole file, held across processes and machines
// (POSIX record locks, which network file systems honour). Waits for a
// lock held elsewhere up to the timeout, then throws Locked. The file is
// created when createIfMissing, else a missing file throws NotFound.
// A file replaced by replaceFile while this process waited is noticed
// and locked anew, so the holder always works on the current file.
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
// skipped; a quoted item runs to its closing quote; any other item ends at a
// comma or at the end of the line, and trailing blanks are dropped.
class TextFile {
public:
  enum class Mode { Input, Output, Append };
  // Output empties the file; Input of a missing file throws NotFound.
  TextFile(const QString& path, Mode mode);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  bool eof() const;
  QString readItem();       // throws PastEnd at the end of the file
  double readNumber();      // an item read as a number ("" and text give 0)
  QString readLine();       // the whole line, without its end; throws PastEnd

  void printLine(const QString& text = {});  // text then CR LF
  void printNumber(double n);                // " 1 " then CR LF; "-2 " for negatives
  void close();             // writes the content out; throws on failure

  const QString& path() const { return path_; }

private:
  QString path_;
  Mode mode_;
  QByteArray data_;
  qsizetype pos_ = 0;
  bool open_ = true;
};

// VB's number-to-text form: " 3" for 3, "-2" for -2, " 1.5" for 1.5.
QString numberText(double n);

} // namespace platform
