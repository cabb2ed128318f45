#pragma once
// The suite's clipboard: a private text store (one file readable only by the
// user) that outlives the program that wrote it, as the suite's start and
// return records need. What other applications copy never reaches it.
#include <QString>

namespace platform::Clipboard {

QString GetText();            // "" when nothing is stored or the store is unreadable
// Replaces the stored text at once (a reader sees the old or the new text,
// never part of one); false when the store cannot be written.
bool SetText(const QString& text);
bool Clear();                 // same as SetText(""); an empty store is not rewritten

// Where the store lives: by default "$XDG_RUNTIME_DIR/vantelo", or
// "/tmp/vantelo-<uid>" without a runtime folder; the folder is private to the
// user (0700, created so) and one owned by someone else is refused. Tests
// point it at a temporary folder (child processes: set XDG_RUNTIME_DIR).
void setStoreFolder(const QString& folder);
QString storeFolder();

} // namespace platform::Clipboard
