#pragma once
// The find-the-tense game's data item in the pupil's results file, after the
// key "VAZURIZOSTREVI", shared by every program that shows the game: the
// module reached in normal progression (0 to 12, digits without blanks),
// "§", then twenty marks, the k-th for module k ("o" passed, "N" not).
#include <QString>

#include <vector>

namespace items::vazurizostrevi {

inline constexpr char kClé[] = "VAZURIZOSTREVI";
inline constexpr int kNbModules = 13;
inline constexpr int kNbMarques = 20;

// "0§" and twenty "N".
QString nouveau();

// Whether the game can play from the item: the module reached (0 to 12),
// "§" and the twenty marks.
bool lisible(const QString& item);

// The module reached (0 for an item without a number before "§").
int moduleAtteint(const QString& item);
// Whether module `module` (0 to 12) is marked passed; an item without "§"
// is read as marks alone.
bool passé(const QString& item, int module);
// The modules passed, from 1, as the results viewer lists them.
std::vector<int> modulesPassés(const QString& item);

// A module passed: its mark becomes "o" (an item without "§" gets one in
// front of its marks); in normal progression, passing the module reached
// moves the number on, up to the last module. True when it moved on.
bool passe(QString& item, int module, bool progressionNormale);

} // namespace items::vazurizostrevi
