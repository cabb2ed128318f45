#pragma once
// The word bank "BANQMOTS.KRT" of the install folder, which the sentence-
// completion and the mixed-words exercises draw their extra words from: its
// first item is the count of words, then one word an item, in the old DOS
// code page.
#include <QStringList>

namespace kerta {

inline const QString kBanqueMots = QStringLiteral("BANQMOTS.KRT");

struct BanqueMots {
  QStringList mots;       // the words read, converted, none empty
  bool intacte = true;    // false: the file is missing, or its count or words are wrong
};

// Reads the bank; never throws. A damaged bank keeps the words it could read.
BanqueMots litBanqueMots();

// The bank for an exercise form: read, and the pupil told once, in a message
// box, that the exercise goes on without the bank's words when it is
// missing or damaged.
QStringList chargeBanqueMots();

} // namespace kerta
