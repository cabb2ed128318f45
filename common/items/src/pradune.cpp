/*
 * Reads and writes one letter per number: the board's state in the first five, a mark in the
 * sixth, and series whose start the caller passes as début. Board numbers count from "A" as 0, a
 * series' first letter from "A" as 1. litPlateau pads a short item and replaces bad numbers by
 * defaults; relevé takes letters as they stand and throws ItemIllisible when one is missing.
 */
#include "items/pradune.h"

#include "platform/textcodec.h"

#include <algorithm>
#include <string>

namespace items::pradune {
namespace {

constexpr int kCodeA = 65;
constexpr int kCodeItem = 64;

// The code of the character at a 1-based position of a whole item; -1 for
// a character that Windows-1252 lacks, which no file can hold.
int code(const QString& item, int position) {
  const auto byte = platform::cp1252Byte(item.at(position - 1));
  return byte ? int(*byte) : -1;
}

// The stored number at a position, for the viewer: as it stands.
int nombreLu(const QString& item, int position) {
  if (position > item.size())
    throw ItemIllisible("position " + std::to_string(position) + " hors de la donnée");
  const int c = code(item, position);
  if (c < 0)
    throw ItemIllisible("caractère hors du jeu de caractères du fichier");
  return c - kCodeA;
}

QChar caractère(int n) { return platform::Chr(kCodeA + n).at(0); }

void place(QString& item, int position, int code) { item[position - 1] = platform::Chr(code).at(0); }

int codeAsc(const QString& item, int position) { return platform::Asc(item.mid(position - 1, 1)); }

// The number stored at a position, or that position's default when it is
// outside [min, max].
int16_t nombre(const QString& item, int position, int min, int max) {
  const int n = code(item, position) - kCodeA;
  // An unreadable character, code -1, gives -66 and also ends here. For position 5 the default is
  // "K", 75 - 65 = 10 tries.
  if (n < min || n > max)
    return int16_t(code(parDéfaut(), position) - kCodeA);
  return int16_t(n);
}

} // namespace

QString parDéfaut() { return QStringLiteral("AAAAKAAAAA") + QString(kLongueur - 10, u'A'); }

QString complété(const QString& item) {
  if (item.size() >= kLongueur)
    return item;
  return item + parDéfaut().mid(item.size());
}

Plateau litPlateau(const QString& item) {
  const QString s = complété(item);
  Plateau p;
  p.NoJeu = nombre(s, 1, 0, kNbCases);
  p.Trouvé = s.at(1) == u'A' ? 0 : 1;
  // 190 is the largest digit one byte can hold, 255 - 65. "BF" is 1 and 5, so 105 points.
  p.Points = int16_t(100 * nombre(s, 3, 0, 255 - kCodeA) + nombre(s, 4, 0, 99));
  p.EssaisRestants = nombre(s, 5, 0, 10);
  return p;
}

void écritPlateau(QString& item, const Plateau& p) {
  item = complété(item);
  item[0] = caractère(p.NoJeu);
  item[1] = p.Trouvé != 0 ? u'B' : u'A';
  item[2] = caractère(p.Points / 100);
  item[3] = caractère(p.Points % 100);
  item[4] = caractère(std::max<int>(p.EssaisRestants, 0));
}

int prochainJeu(const QString& item, int début) {
  // "A" gives game 1, and the floor of 1 also covers a character without a code.
  return std::max(code(complété(item), début) - kCodeItem, 1);
}

bool sérieTerminée(const QString& item, int début) {
  return prochainJeu(item, début) > kJeuxParSérie;
}

void recommenceSérie(QString& item, int début) {
  item = complété(item);
  // The series goes back to game 1 and the three letters after its first to 0.
  item.replace(début - 1, 4, QStringLiteral("AAAA"));
}

int16_t numéroItem(const QString& item, int début) {
  return int16_t(codeAsc(item, début) - kCodeItem);
}

int16_t valeur(const QString& item, int début, int lettre) {
  // lettre 1 is the series' own first letter, the one écritItem writes; lettre 2 is the next.
  return int16_t(codeAsc(item, début + lettre - 1) - kCodeA);
}

// Like écritValeur, this does not pad: the item must already reach the position.
void écritItem(QString& item, int début, int n) { place(item, début, kCodeItem + n); }

void écritValeur(QString& item, int début, int lettre, int v) {
  place(item, début + lettre - 1, kCodeA + std::clamp(v, kValeurMin, kValeurMax));
}

void marqueSuiteAcceptée(QString& item) {
  item = complété(item);
  item[5] = u'B';
}

Relevé relevé(const QString& item) {
  Relevé r;
  r.NoJeu = nombreLu(item, 1);
  r.Points = 100 * nombreLu(item, 3) + nombreLu(item, 4);
  // Counted from 65, not 64: "C" gives 2 here and game 3 in prochainJeu.
  for (int s = 0; s < kNbSéries; ++s)
    r.séries[s] = nombreLu(item, débutSérie(s));
  return r;
}

} // namespace items::pradune
