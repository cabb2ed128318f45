/*
 * Stores a level letter per exercise, a letter counting the records, then the records, six letters
 * each. ajoute raises the count and appends the record together, because relevé goes by that
 * count, not by the item's length. niveau copes with an unreadable letter, while relevé throws
 * ItemIllisible on one.
 */
#include "items/kerta.h"

#include "platform/textcodec.h"

#include <algorithm>

namespace items::kerta {
namespace {

constexpr int kCodeA = 65;

int code(const QString& item, int position) {
  if (position < 1 || position > item.size())
    return -1;
  const auto byte = platform::cp1252Byte(item.at(position - 1));
  return byte ? int(*byte) : -1;
}

QChar lettre(int c) { return platform::Chr(c).at(0); }

int lu(const QString& item, int position) {
  const int c = code(item, position);
  if (c < 0)
    throw ItemIllisible("donnée KERTA trop courte ou illisible");
  return c - kCodeA;
}

} // namespace

QString nouveau(QChar lettreNiveau) { return QString(kNbNiveaux, lettreNiveau) + u'A'; }

int16_t niveau(const QString& item, int exercice) {
  // A missing or unreadable letter has code -1, hence -66, which the clamp turns into level 1.
  const int n = code(item, exercice) - kCodeA;
  return int16_t(std::clamp(n, 1, 9));
}

void écritNiveau(QString& item, int exercice, int16_t n) {
  if (exercice >= 1 && exercice <= item.size())
    item[exercice - 1] = lettre(kCodeA + n);
}

bool ajoute(QString& item, const Enregistrement& e) {
  const int compte = code(item, kPositionCompte);
  // A full or unreadable count leaves the item untouched.
  if (compte < kCodeA || compte > kCodeCompteMax)
    return false;
  item[kPositionCompte - 1] = lettre(compte + 1);
  // A count of 250 becomes 2 and 50, codes 67 and 115. The first letter starts from 66 while
  // relevé takes 65 off, so série 0 reads back as 1.
  const int codes[] = {66 + e.série, kCodeA + e.exercice, kCodeA + e.réussis / 100,
                       kCodeA + e.réussis % 100, kCodeA + e.joués / 100, kCodeA + e.joués % 100};
  for (int c : codes)
    item += lettre(c);
  return true;
}

namespace {

// Two letters of base 100 at a position; the first alone when the item ends
// after it.
int paire(const QString& item, int position) {
  const int centaines = lu(item, position);
  return centaines * 100 + (position + 1 <= item.size() ? lu(item, position + 1) : centaines);
}

} // namespace

Relevé relevé(const QString& item) {
  Relevé r;
  for (int p = 1; p <= std::min<int>(kNbNiveaux, int(item.size())); ++p)
    r.niveaux.push_back(lu(item, p));
  const int faits = lu(item, kPositionCompte);
  // A count that announces a record wholly absent makes lu throw.
  for (int k = 0; k < faits; ++k) {
    const int début = kPositionCompte + 1 + k * kLongueurEnregistrement;
    r.enregistrements.push_back(
        {lu(item, début), lu(item, début + 1), paire(item, début + 2), paire(item, début + 4)});
  }
  return r;
}

} // namespace items::kerta
