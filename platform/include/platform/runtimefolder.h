#pragma once
// The user's private folder for the suite's runtime files (the clipboard
// store, the single-instance socket).
#include <QString>

namespace platform {

// "$XDG_RUNTIME_DIR/vantelo", or "/tmp/vantelo-<uid>" without a runtime folder.
QString runtimeFolder();

// Makes sure folder is a folder that only this user can enter: creates it
// 0700 when missing, tightens this user's own folder to 0700, and refuses
// (false) a link or a folder of another user, which on a shared /tmp could
// have been made to read or plant what the suite keeps there.
bool makePrivateFolder(const QString& folder);

} // namespace platform
