#pragma once
// Opening a file by its native path for the operations of files.cpp and
// filelock.cpp.
#include <QString>

namespace platform {

// Opens an existing file with the flags (O_CREAT must not be among them);
// a missing one is created when createIfMissing, but only where nothing
// stands: a link to a missing file is never followed to create its target
// (fails with ELOOP). The descriptor, or -1 with errno set.
int openOrCreate(const QString& native, int flags, bool createIfMissing);

} // namespace platform
