#pragma once
// The suite's clipboard: a private text store (one file readable only by the
// user) that outlives the program that wrote it, as the suite's start and
// return records need. What other applications copy never reaches it.
#include <QString>

namespace platform::Clipboard {

QString GetText();            // "" when nothing is stored or the store is unreadable
void SetText(const QString& text);
void Clear();                 // same as SetText("")

// Where the store lives: by default a folder of the user's runtime folder.
// Tests point it at a temporary folder.
void setStoreFolder(const QString& folder);
QString storeFolder();

} // namespace platform::Clipboard
