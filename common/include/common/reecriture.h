#pragma once
// The rewrite of a whole suite file that several machines may share.
#include <QString>

#include <functional>

namespace platform {
class TextFile;
}

namespace common {

// Rewrites the file with what `écrit` prints: under its lock when it
// exists, so that two machines never interleave their rewrites (waiting at
// most attenteVerrouMs for it), and through the file's aside copy, so that
// it holds its old or its new content whenever the process dies. A missing
// file is simply created: there is nobody to exclude yet, and a lock would
// leave an empty file behind a process that dies. Throws platform::FileError.
void RéécritFichier(const QString& fichier, const std::function<void(platform::TextFile&)>& écrit,
                    int attenteVerrouMs = 10000);

} // namespace common
