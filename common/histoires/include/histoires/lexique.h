#pragma once
// lexique.krt, the lexicon of the text games (install folder, shipped): an
// entry is a headword line, whose first character is a mark, then its
// definition line for children of 6 to 11.
#include <QString>

#include <optional>

namespace histoires {

inline constexpr char kFichierLexique[] = "lexique.krt";
inline constexpr char kPasDansLeLexique[] = "Ce mot n'est pas dans le lexique.";
inline constexpr char kLexiqueIntrouvable[] = "Le lexique qui contient les définitions est introuvable.";

// The definition of the headword (trimmed, letter case counting); a
// headword absent with an apostrophe is looked up again from after its
// first apostrophe ("qu'il" as "il"). Every line is tested, the first match
// wins. Throws platform::FileError when the file cannot be read.
std::optional<QString> définition(const QString& fichier, const QString& motLexique);

} // namespace histoires
