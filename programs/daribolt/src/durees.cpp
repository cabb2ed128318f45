/*
 * Draws the duration sums and subtractions of a level, works them out and explains a pupil's
 * mistakes. A drawing picks a row of a fixed table, turns its places into numbers, copies the
 * row's sign, pattern and first column into an OpérationDurée, then has calculeRésultat fill the
 * result line. questionDurée, diagnostic, messageDurée and réponseAprèsErreurs read that structure
 * without changing it. diagnostic yields a message number and the hints to show, and messageDurée
 * turns the number into words.
 */
#include "durees.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace daribolt {
namespace {

// Gives 0 to n - 1, as Rnd stays below 1: with n = 4 and Rnd at 0.8, 3.2 is floored to 3.
int tirage(int n) { return int(std::floor(n * double(platform::Random::Rnd()))); }
QString n(int v) { return platform::numberText(v); }

// A place of an operand: empty, fixed, a range, or tens in a range.
struct Place {
  enum Sorte { Vide, Fixe, Plage, Dizaines } sorte = Vide;
  int16_t bas = 0, haut = 0;

  int16_t tire() const {
    switch (sorte) {
    case Fixe:
      return bas;
    case Plage:
      return int16_t(bas + tirage(haut - bas + 1));
    case Dizaines:
      // Draws whole tens, both bounds included: D(20, 50) has (50 - 20) / 10 + 1 = 4 choices, and
      // 10 * (2 + 0 to 3) gives 20, 30, 40 or 50. The bounds must be multiples of ten, as the
      // integer divisions drop the units.
      return int16_t(10 * (bas / 10 + tirage((haut - bas) / 10 + 1)));
    default:
      return 0;
    }
  }
};

constexpr Place V{};
constexpr Place F(int16_t v) { return {Place::Fixe, v, v}; }
constexpr Place P(int16_t a, int16_t b) { return {Place::Plage, a, b}; }
constexpr Place D(int16_t a, int16_t b) { return {Place::Dizaines, a, b}; }

// One line of the drawing table: the operands hours / minutes / seconds.
struct Tirage {
  // The row serves the draws d from dMin to dMax, both included. The width of that span sets how
  // often it appears: 0 to 2 is three times in ten.
  int16_t niveau, dMin, dMax;
  Place premier[3];   // h, mn, s
  const char* signe;
  Place second[3];
  const char* masque;
  int16_t colonne;
  int16_t vides;
};

// For each level the spans of d cover 0 to 9 without gap or overlap, so one row answers for each
// draw. In levels 2 and 4 the bounds keep the first operand the larger, even after the borrows: 3
// h less 2 h 59 mn 49 s still leaves 11 s. A new row has to keep both properties, since
// calculeRésultat cannot express a negative duration.
const std::vector<Tirage>& table() {
  static const std::vector<Tirage> kTable{
      {1, 0, 1, {V, D(20, 50), D(20, 50)}, "+", {V, D(20, 50), D(20, 50)}, "111011011", kSecondes, 0},
      {1, 2, 3, {P(2, 5), D(20, 50), V}, "+", {P(2, 5), D(20, 50), V}, "110110110", kMinutes, 0},
      {1, 4, 4, {V, P(5, 54), P(5, 54)}, "+", {V, P(5, 54), P(5, 54)}, "111011011", kSecondes, 0},
      {1, 5, 5, {P(2, 5), P(5, 54), V}, "+", {P(2, 5), P(5, 54), V}, "110110110", kMinutes, 0},
      {1, 6, 7, {V, D(20, 50), D(20, 50)}, "x", {V, V, F(2)}, "111011001", kSecondes, 0},
      {1, 8, 9, {V, P(5, 54), P(5, 54)}, "+", {V, V, P(5, 54)}, "011011001", kSecondes, 0},
      {2, 0, 2, {V, D(40, 50), D(20, 30)}, "-", {V, D(10, 30), D(20, 50)}, "011011011", kSecondes, 0},
      {2, 3, 3, {V, P(30, 59), P(10, 29)}, "-", {V, P(10, 28), P(30, 59)}, "011011011", kSecondes, 0},
      {2, 4, 5, {V, P(30, 59), D(10, 20)}, "-", {V, V, D(20, 50)}, "011011001", kSecondes, 0},
      {2, 6, 8, {P(5, 9), D(10, 20), V}, "-", {P(2, 3), D(20, 50), V}, "110110110", kMinutes, 0},
      {2, 9, 9, {P(5, 9), D(10, 20), V}, "-", {V, D(20, 50), V}, "110110010", kMinutes, 0},
      {3, 0, 4, {P(1, 3), D(20, 50), D(20, 50)}, "+", {P(1, 3), D(20, 50), D(20, 50)}, "111111111", kSecondes, 0},
      {3, 5, 6, {P(1, 3), D(20, 50), D(20, 50)}, "x", {V, V, F(2)}, "111111001", kSecondes, 0},
      {3, 7, 7, {P(1, 3), D(20, 50), V}, "+", {V, D(20, 50), D(20, 50)}, "111110011", kSecondes, 1},
      {3, 8, 8, {P(1, 3), P(5, 54), P(5, 54)}, "+", {P(1, 3), P(5, 54), P(5, 54)}, "111111111", kSecondes, 0},
      {3, 9, 9, {P(1, 3), V, P(5, 54)}, "+", {P(1, 3), V, P(5, 54)}, "111101101", kSecondes, 1},
      {4, 0, 2, {P(3, 5), D(10, 30), D(10, 30)}, "-", {P(1, 2), D(20, 50), D(20, 50)}, "111111111", kSecondes, 0},
      {4, 3, 3, {P(3, 5), D(10, 30), V}, "-", {V, D(20, 50), D(20, 50)}, "111110011", kSecondes, 1},
      {4, 4, 4, {P(3, 5), D(10, 30), V}, "-", {P(1, 2), V, D(20, 50)}, "111110101", kSecondes, 1},
      {4, 5, 6, {P(3, 5), V, D(10, 30)}, "-", {P(1, 2), V, D(20, 50)}, "111101101", kSecondes, 1},
      {4, 7, 7, {P(3, 5), V, V}, "-", {P(1, 2), D(20, 50), D(20, 50)}, "111100111", kSecondes, 1},
      {4, 8, 8, {P(3, 5), V, V}, "-", {P(1, 2), F(59), P(40, 49)}, "111100111", kSecondes, 1},
      {4, 9, 9, {P(3, 5), V, V}, "-", {P(1, 2), P(50, 59), P(40, 49)}, "111100111", kSecondes, 1},
  };
  return kTable;
}

bool addition(int16_t niveau) { return niveau == 1 || niveau == 3; }

// The places of an operand that are not 0, from the hours, for the question line.
QString places(const OpérationDurée& op, int16_t ligne) {
  static const char* const kUnités[] = {"  s  ", "  mn  ", "  h  "};
  QString t;
  for (int16_t c = kHeures; c >= kSecondes; --c)
    if (op.n(ligne, c) != 0 && (c != kSecondes || op.Colonne == kSecondes))
      t += n(op.n(ligne, c)) + QString::fromLatin1(kUnités[c]);
  return t;
}

} // namespace

// With no matching row, for a level outside 1 to 4 or a d outside 0 to 9, the operation keeps its
// defaults: zero operands and so a zero result.
OpérationDurée tireOpérationDurée(int16_t niveau, int16_t d) {
  OpérationDurée op;
  for (const Tirage& t : table()) {
    if (t.niveau != niveau || d < t.dMin || d > t.dMax)
      continue;
    // Hours, minutes, seconds of the first line, then of the second.
    for (int ligne = 0; ligne < 2; ++ligne)
      for (int place = 0; place < 3; ++place)
        op.Nombres[std::size_t(ligne)][std::size_t(kHeures - place)] = (ligne == 0 ? t.premier : t.second)[place].tire();
    op.Signe = QString::fromLatin1(t.signe);
    op.Masque = QString::fromLatin1(t.masque);
    op.Colonne = t.colonne;
    op.CasesVides = t.vides;
    break;
  }
  // Comes after the sign is set, because the sign chooses between doubling and adding.
  calculeRésultat(op, niveau);
  return op;
}

OpérationDurée tireOpérationDurée(int16_t niveau) {
  const auto d = int16_t(tirage(10));
  return tireOpérationDurée(niveau, d);
}

void calculeRésultat(OpérationDurée& op, int16_t niveau) {
  // The carry or borrow handed to the next column, 0 or 1. One is enough: two places of 59 and a
  // carry make 119, and 0 - 59 - 1 = -60 comes back to 0 with a single 60.
  int retenue = 0;
  for (int16_t c = kSecondes; c <= kHeures; ++c) {
    const int a = op.n(kPremier, c), b = op.n(kSecond, c);
    int v;
    if (addition(niveau)) {
      // The x sign doubles the first operand and ignores the second, which holds the factor 2 for
      // display. 30 mn 40 s gives 80 s, written 20 with a carry, then 61 mn, written 1 with a
      // carry, then 1 h.
      v = (op.Signe == u'x' ? 2 * a : a + b) + retenue;
      retenue = 0;
      if (c != kHeures && v >= 60) {
        v -= 60;
        retenue = 1;
      }
    } else {
      // For 3 h less 1 h 59 mn 45 s: -45 + 60 = 15 s, then 0 - 59 - 1 + 60 = 0 mn, then 3 - 1 - 1
      // = 1 h.
      v = a - b - retenue;
      retenue = 0;
      if (v < 0) {
        v += 60;
        retenue = 1;
      }
    }
    op.Nombres[kRésultat][std::size_t(c)] = int16_t(v);
  }
}

QString questionDurée(const OpérationDurée& op) {
  QString q = QStringLiteral("   ") + places(op, kPremier) + op.Signe + QStringLiteral("   ");
  // The factor sits in the seconds place of the second operand; passing it through places would
  // label it with an s.
  if (op.Signe == u'x')
    return q + u' ' + n(op.n(kSecond, kSecondes)) + QStringLiteral("   ");
  return q + places(op, kSecond);
}

// Expects e, the typed value, to differ from x, the expected one. The order of the tests counts,
// since one e can satisfy several.
Diagnostic diagnostic(const OpérationDurée& op, int16_t niveau, int16_t colonne, int16_t e, int16_t x) {
  Diagnostic d;
  const int a = op.n(kPremier, colonne), b = op.n(kSecond, colonne);
  if (addition(niveau)) {
    if (e >= 60)
      d.message = 2;
    else if (x - e == 1 && colonne != kSecondes) {
      // One short points to a forgotten carry, as 15 typed for 16. The seconds are excluded,
      // having no column before them to carry from.
      d.ret = {colonne, QStringLiteral("+1")};
      d.message = 3;
    } else if (e - x == 1)
      d.message = 5;
    else
      d.message = 4;
    return d;
  }
  const bool écart = e == std::abs(a - b), somme = e == a + b;
  switch (colonne) {
  case kSecondes:
    // With a >= b the plain difference would be the right answer, so here the pupil subtracted the
    // wrong way round: 20 - 40 calls for 40 after borrowing, and 20 was typed. The hints show the
    // minute lent and the 60 seconds received.
    if (écart) {
      d.ret = {kMinutes, QStringLiteral("-1 >")};
      d.ret60 = {kSecondes, QStringLiteral("< +60")};
      d.message = 7;
    } else {
      d.message = somme ? 6 : 4;
    }
    break;
  case kMinutes:
    // Must come before écart: in 50 - 20 with a borrow, 30 typed for 29 also equals the plain
    // difference, yet the slip is the minute not given back.
    if (e - x == 1) {
      d.ret = {kMinutes, QStringLiteral("-1")};
      d.cacheRet60 = true;
      d.message = 8;
    } else if (écart && e != 0) {
      d.ret = {kHeures, QStringLiteral("-1 >")};
      d.ret60 = {kMinutes, QStringLiteral("< +60")};
      d.message = 9;
    } else if (écart) {
      // A wrong 0 means equal places and a minute lent to the seconds: 20 - 20 - 1 needs an hour
      // and gives 59.
      d.ret = {kMinutes, QStringLiteral("-1 >")};
      d.message = 11;
    } else {
      d.message = somme ? 6 : 4;
    }
    break;
  default:
    if (e - x == 1) {
      d.ret = {kHeures, QStringLiteral("-1")};
      d.cacheRet60 = true;
      d.message = 10;
    } else {
      d.message = somme ? 6 : 4;
    }
  }
  return d;
}

MessageDurée messageDurée(int16_t type, const OpérationDurée& op, int16_t colonne, const QString& secondes,
                          const QString& minutes) {
  const QString erreur = QStringLiteral("ERREUR");
  switch (type) {
  case 2: {
    QString t = QStringLiteral("\n\nImpossible d'écrire un nombre supérieur à 59,\n\n");
    if (colonne == kSecondes)
      t += QStringLiteral("car 60 secondes, c'est 1 minute.");
    else if (colonne == kMinutes)
      t += QStringLiteral("car 60 minutes, c'est 1 heure.");
    return {erreur, 12, 14, 14, 12, t};
  }
  case 3:
    // Quotes the result cell on the right of the wrong one. diagnostic gives no 3 for the seconds,
    // so a column other than the minutes means the hours.
    return {erreur, 12, 14, 14, 12,
            QStringLiteral("\n\nTu as oublié la retenue,\n\n") +
                (colonne == kMinutes ? QStringLiteral("car dans les secondes, il y avait 1 mn et ") + secondes +
                                           QStringLiteral(" s.")
                                     : QStringLiteral("car dans les minutes, il y avait 1 h et ") + minutes +
                                           QStringLiteral(" mn."))};
  case 5:
    return {erreur, 12, 14, 14, 12,
            QStringLiteral("\n> Soit tu as compté une retenue alors qu'il n'y en a pas besoin,\n\n"
                           "> Soit tu as compté 2 retenues alors qu'une suffit.")};
  case 6:
    return {erreur, 13, 0, 13, 0,
            QStringLiteral("\n\nJe crois que tu as fait une addition alors qu'il faut faire une soustraction.\n\n")};
  case 7:
    // The sentence holds because diagnostic gives 7 when the second number is the greater. The
    // final true offers the help, as for message 9.
    return {QStringLiteral("ERREUR 7"), 13, 0, 13, 0,
            QStringLiteral("\n\nLa soustraction est impossible car ") + n(op.n(kSecond, kSecondes)) +
                QStringLiteral(" est plus grand que ") + n(op.n(kPremier, kSecondes)) +
                QStringLiteral(".\n\nIl faut que tu < empruntes > 60 secondes à la colonne des minutes."),
            true};
  case 8:
    return {QStringLiteral("ERREUR 8"), 13, 0, 13, 0,
            QStringLiteral("\n\nJe crois que tu as oublié de rendre la minute que tu as <empruntée>.")};
  case 9:
    return {QStringLiteral("ERREUR 9 "), 13, 0, 13, 0,
            QStringLiteral("\n\nLa soustraction est impossible car ") + n(op.n(kSecond, kMinutes)) +
                QStringLiteral(" est plus grand que ") + n(op.n(kPremier, kMinutes)) +
                QStringLiteral(".\n\nIl faut que tu < empruntes > 60 minutes à la colonne des heures."),
            true};
  case 10:
    return {QStringLiteral("ERREUR 10"), 13, 0, 13, 0,
            QStringLiteral("\n\nJe crois que tu as oublié de rendre l'heure que tu as <empruntée>.")};
  case 11:
    return {QStringLiteral("ERREUR 11"), 13, 0, 13, 0,
            QStringLiteral("\nJe crois que tu as oublié de rendre la minute que tu as <empruntée>.\n\n"
                           "Ce qui fait que la soustraction est impossible. Il faut que tu <empruntes> 1 heure.")};
  default:
    return {erreur, 12, 14, 14, 12, QStringLiteral("\n\nJe crois que tu as fait une erreur de calcul.\n\n")};
  }
}

QString aideEmprunt() {
  return QStringLiteral("  Exemple : 3 mn 20 s\n"
                        "           - 1 mn 50 s\n"
                        "\n"
                        "  Impossible d'enlever 50 s à 20 s.\n"
                        "  Donc, on <emprunte> 1 mn que l'on ajoute aux 20 s.\n"
                        "\n"
                        "            3 mn 20 s = 2 mn 80 s\n"
                        "\n"
                        "  Maintenant, l'opération est possible :\n"
                        "            2 mn 80 s\n"
                        "          - 1 mn 50 s\n"
                        "            ---------\n"
                        "            1 mn 30 s\n"
                        "\n"
                        "\n"
                        "  Pour fermer cette fenêtre, clique dessus.");
}

QString réponseAprèsErreurs(const OpérationDurée& op) {
  QString t = QStringLiteral("   Tu as fait trop d'erreurs. La réponse est : ");
  if (op.n(kRésultat, kHeures) != 0)
    t += n(op.n(kRésultat, kHeures)) + QStringLiteral(" h ");
  t += n(op.n(kRésultat, kMinutes)) + QStringLiteral(" mn ");
  if (op.n(kRésultat, kSecondes) != 0)
    t += n(op.n(kRésultat, kSecondes)) + QStringLiteral(" s.   ");
  return t + QStringLiteral(" - Clique ICI pour continuer.");
}

// The hours need their own flag, as their text is not read as a number. The seconds go by their
// text: an empty one is left out, a 0 is written.
QString réponseJuste(const QString& heures, bool heuresNulles, const QString& minutes, const QString& secondes) {
  QString t = QStringLiteral("    La réponse était bien : ");
  if (!heuresNulles)
    t += heures + QStringLiteral(" h ");
  t += minutes + QStringLiteral(" mn ");
  if (!secondes.isEmpty())
    t += secondes + QStringLiteral(" s.   ");
  return t;
}

} // namespace daribolt
