#pragma once
// The improved texts of the modules, "txt_améliorés.mlk" in the install
// folder: records of a "$" line with the module's title as "titres.mlk"
// gives it, the number L of lines, then L lines joined without separator,
// whose paragraphs end with "@@@".
#include <QString>
#include <optional>

namespace melkavi::fiches {

// The text of the module's title, each paragraph followed by an empty line
// (what follows the last "@@@" is not shown). A record missing or cut short
// gives "Ce texte n'existe pas." titled "DESOLE"; a missing file or a count
// that is no number gives nothing, without a message.
std::optional<QString> TexteAmélioré(const QString& titre);

} // namespace melkavi::fiches
