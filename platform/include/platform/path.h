#pragma once
#include <QString>

namespace platform {

// A file or folder inside a folder of the suite, in the suite's own form: a
// backslash between them, as the stored files and the teacher's texts show
// paths (the file routines map it).
inline QString joinPath(const QString& folder, const QString& name) { return folder + u'\\' + name; }

} // namespace platform
