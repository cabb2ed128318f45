/*
 * Draws mental arithmetic questions for 104 operations, numbered from 1 in four blocks of 26:
 * additions, subtractions, multiplications, divisions. Two lists share this numbering, kCatalogue
 * with the descriptions and construitTable with the operand ranges, so both must keep the same
 * order and the blocks their size. Série::Tirage asks TireQuestion for questions and turns away
 * repeats; TireQuestion finds the entry, draws and scales each operand, writes the text and
 * computes the result. Chance comes only from the caller's rnd, so the same sequence of values
 * gives the same questions.
 */
#include "operations.h"

#include "platform/files.h"

#include <cmath>

namespace ivrosa {
namespace {

// The catalogue's texts: each begins with a blank, and the blanks inside
// and at the end are the program's own.
struct Ligne {
  const char* texte;
  int16_t niveau;
};
// The place in the array is the operation's number less one. A surplus entry would not compile,
// but a missing one would go unnoticed and leave a null text at the end. The level here is
// separate from the time level in construitTable: operation 9 has 2 here and 3 there.
constexpr Ligne kCatalogue[kNbOpérations] = {
    {" TABLES d'addition +2 +3 +4 mélangées (Niv.1)", 1},
    {" TABLES d'addition +4 +5 +6 mélangées (Niv.1)", 1},
    {" TABLES d'addition +7 +8 +9 mélangées (Niv.1)", 1},
    {" TABLES d'addition +3 à +9 mélangées (Niv.1) ", 1},
    {" TABLES d'addition +10 à +50 mélangées(Niv.1)", 1},
    {" TABLES d'addition +50 à +90 mélangées(Niv.1)", 1},
    {" TABLES d'addition +20 à +90 mélangées(Niv.1)", 1},
    {" ADDITIONS de 3 nombres de 1 chiffre (Niv.1)", 1},
    {" ADDITIONS de 4 nombres de 1 chiffre (Niv.2) ", 2},
    {" ADDITIONS de 1 nombre de 2 chiffres et de 1 nombre de 1 chiffre (Niv.1)", 1},
    {" ADDITIONS de 2 nombres de 2 chiffres sans retenue (Niv.2)", 2},
    {" ADDITIONS de 2 nombres de 2 chiffres avec retenue possible (Niv.2)", 2},
    {" ADDITIONS de 1 nombre de 3 chiffres et de 1 nombre de 1 chiffre (Niv.2)", 2},
    {" ADDITIONS de 1 nombre de 3 chiffres et de 1 nombre de 2 chiffres (Niv.4)", 4},
    {" ADDITIONS de 2 nombres de 3 chiffres (Niv.4)", 4},
    {" TABLES d'addition +100 à +500 mélangées (Niv.2)", 2},
    {" TABLES d'addition +500 à +900 mélangées (Niv.2)", 2},
    {" TABLES d'addition +200 à +900 mélangées (Niv.2)", 2},
    {" ADDITIONS d'un nombre décimal de 2 chiffres et d'un nombre entier de 1 chiffre (Niv.2)", 2},
    {" ADDITIONS d'un nombre décimal de 3 chiffres et d'un nombre entier de 1 chiffre (Niv.3)", 3},
    {" ADDITIONS de 2 nombres décimaux de 2 chiffres sans retenue (Niv.3)", 3},
    {" ADDITIONS de 2 nombres décimaux de 2 chiffres avec retenue possible (Niv.3)", 3},
    {" ADDITIONS d'un nombre décimal de 3 chiffres  et d'un nombre décimal de 2 chiffres (Niv.4)", 4},
    {" ADDITIONS de 3 nombres : entiers et décimaux mélangés (Niv.4)", 4},
    {" ADDITIONS de 4 nombres entiers de 2 chiffres : 10, 20, 30 etc...(Niv.3)", 3},
    {" ADDITIONS de 4 nombres entiers de 1 ou 2 chiffres (Niv.5)", 5},
    {" TABLES de soustraction -2 -3 -4 mélangées (Niv.1)", 1},
    {" TABLES de soustraction -4 -5 -6 mélangées (Niv.1)", 1},
    {" TABLES de soustraction -7 -8 -9 mélangées (Niv.1)", 1},
    {" TABLES de soustraction -3 à -9 mélangées (Niv.1)", 1},
    {" TABLES de soustraction -10 à -50 mélangées (Niv.1)", 1},
    {" TABLES de soustraction -50 à -90 mélangées (Niv.1)", 1},
    {" TABLES de soustraction -20 à -90 mélangées (Niv.1)", 1},
    {" DIFFERENCE entre un nombre entier de dizaines et un entier de 1 chiffre (Niv.1)", 1},
    {" DIFFERENCE entre un nombre entier de centaines et un entier de 1 chiffre (Niv.2)", 2},
    {" DIFFERENCE entre un entier de 2 chiffres et un entier de 1 chiffre, sans retenue (Niv.2)", 2},
    {" DIFFERENCE entre un entier de 2 chiffres et un entier de 1 chiffre retenue possible (Niv.2)", 2},
    {" DIFFERENCE entre un entier de 3 chiffres et un entier de 1 chiffre (Niv.3)", 3},
    {" DIFFERENCE entre 2 entiers de 2 chiffres sans retenue (Niv.2)  ", 2},
    {" DIFFERENCE entre 2 entiers de 2 chiffres retenue possible (Niv.2)", 2},
    {" DIFFERENCE entre un entier de 3 chiffres et un entier de 2 chiffres (Niv.3)", 3},
    {" DIFFERENCE entre un nombre à virgule (1 chiffre décimal) et un entier de 1 chiffre(Niv.3)", 3},
    {" DIFFERENCE entre un nombre à virgule (1 chiffre décimal) et un entier de 1 chiffre(Niv.3) ", 3},
    {" DIFFERENCE entre un entier de 1 chiffre et un nombre à virgule (1 chiffre décimal)(Niv.4)", 4},
    {" DIFFERENCE entre un entier de 2 chiffres et un nombre à virgule (1 chiffre décimal)(Niv.4)", 4},
    {" DIFFERENCE entre 2 nombres à virgule (1 chiffre décimal)  (Niv.3)", 3},
    {" DIFFERENCE entre 2 nombres à virgule (1 chiffre décimal)  (Niv.4)", 4},
    {" DIFFERENCE entre un entier de 3 chiffres et un nombre à virgule (1 chiffre décimal)(Niv.5)", 5},
    {" DIFFERENCE entre un entier de 1 chiffre et un  nombre à virgule (2 chiff. décimaux)(Niv.4)", 4},
    {" DIFFERENCE entre 2 nombres à virgule (1 et 2 chiffres décimaux) (Niv.5)", 5},
    {" DIFFERENCE entre 2 nombres à virgule ( 2 chiffres décimaux) (Niv.5)", 5},
    {" DIFFERENCE entre un entier de 1 chiffre et un nombre à virgule (3 chiffres décimaux)(Niv.5)", 5},
    {" TABLE de multiplication  x 2 (Niv.1) ", 1},
    {" TABLE de multiplication  x 3 (Niv.1) ", 1},
    {" TABLE de multiplication  x 4 (Niv.1) ", 1},
    {" TABLE de multiplication  x 5 (Niv.1) ", 1},
    {" TABLE de multiplication  x 6 (Niv.1) ", 1},
    {" TABLE de multiplication  x 7 (Niv.1) ", 1},
    {" TABLE de multiplication  x 8 (Niv.1) ", 1},
    {" TABLE de multiplication  x 9 (Niv.1) ", 1},
    {" TABLES de multiplication (Niv.1) x 3  à  x 9 mélangées", 1},
    {" MULTIPLICATION d'un entier de 2 chiffres par 10  (Niv.1)", 1},
    {" MULTIPLICATION d'un entier de 2 chiffres par 100  (Niv.1)", 1},
    {" MULTIPLICATION d'un entier de 2 chiffres par 1000  (Niv.1)", 1},
    {" MULTIPLICATION d'un entier de 2 chiffres par 2 (Niv.2)", 2},
    {" x 5 c'est x 10  puis : 2 (Niv.3)  Ex: 25x5 --> 25x10=250   250:2=125 ", 3},
    {" x 4 c'est x 2   puis x 2 (Niv.3)  Ex: 25x4 --> 25x2=50   50x2=100 ", 3},
    {" Ex : 25x11 -> 2+5=7. On met le 7 entre le 2 et le 5. Ce qui donne 275. (Niv.4) ", 4},
    {" 25x9 c'est 25x10=250  puis 250-25=225 (Niv.5)", 5},
    {" MULTIPLICATION d'un nombre à virgule avec 1 chiffre décimal par 10 (Niv.2)", 2},
    {" MULTIPLICATION d'un nombre à virgule avec 1 chiffre décimal par 100 (Niv.2)", 2},
    {" MULTIPLICATION d'un nombre à virgule avec 1 chiffre décimal par 1000 (Niv.3)", 3},
    {" MULTIPLICATION d'un nombre à virgule avec 1 chiffre décimal par 2 (Niv.3)", 3},
    {" x 5 c'est x 10  puis : 2  (Niv.5)  Ex: 2,5x5 --> 2,5x10=25   25:2=12,5 ", 5},
    {" x 4 c'est x 2   puis x 2  (Niv.4)  Ex: 2,5x4 --> 2,5x2=5   5x2=10  (Niv.4) ", 4},
    {" x 25 c'est x 100  puis : 4 (Niv.5) Ex: 1,2x25 --> 1,2x100=120   120:4=30 ", 5},
    {" Ex : 2,5x11 -> 2+5=7. On met le 7 entre le 2 et le 5. Ce qui donne 27,5. (Niv.5) ", 5},
    {" 2,5 x 9   c'est   2,5 x 10 = 25 puis 25 - 2,5 = 22,5  (Niv.5)", 5},
    {" TABLE de division : 2 (Niv.1) ", 1},
    {" TABLE de division : 3 (Niv.1) ", 1},
    {" TABLE de division : 4 (Niv.1) ", 1},
    {" TABLE de division : 5 (Niv.1) ", 1},
    {" TABLE de division : 6 (Niv.1) ", 1},
    {" TABLE de division : 7 (Niv.1) ", 1},
    {" TABLE de division : 8 (Niv.1) ", 1},
    {" TABLE de division : 9 (Niv.1) ", 1},
    {" TABLES de division  :3 à :9 mélangées (Niv.1)", 1},
    {" DIVISION par 2 d'un nombre  pair de 2 chiffres maximum (Niv.1) ", 1},
    {" DIVISION par 2 d'un nombre pair ou impair de 2 chiffres maximum (Niv.2)", 2},
    {" DIVISION par 2 d'un nombre pair de 3 chiffres maximum (Niv.2)", 2},
    {" DIVISION par 2 d'un nombre pair ou impair de 3 chiffres   (Niv.3)", 3},
    {" DIVISION par 4 d'un multiple de 4 de 2 chiffres  (Niv.2)", 2},
    {" DIVISION par 4 d'un nombre pair de 2 chiffres (Niv.3)", 3},
    {" DIVISION par 4 d'un nombre pair ou impair de 2 chiffres (Niv.4) ", 4},
    {" DIVISION par 4 d'un multiple de 4 de 3 chiffres  (Niv.3)   ", 3},
    {" DIVISION par 4 d'un entier pair de 3 chiffres (Niv.4)", 4},
    {" DIVISION par 5 d'un nombre pair de 2 chiffres (Niv.4)", 4},
    {" DIVISION par 5 d'un entier de 2 chiffres (Niv.5) ", 5},
    {" DIVISION par 10 d'un entier de 2 chiffres maximum  (Niv.2) ", 2},
    {" DIVISION par 100 d'un entier de 3 chiffres maximum (Niv.2) ", 2},
    {" DIVISION par 1000 d'un entier de 4 chiffres maximum (Niv.3) ", 3},
    {" DIVISION par 10 d'un nombre à virgule à 1 chiffre décimal (Niv.3) ", 3},
    {" DIVISION par 100 d'un nombre à virgule  à 1 chiffre décimal (Niv.4) ", 4},
    {" DIVISION par 1000 d'un nombre à virgule à 1 chiffre décimal (Niv.5) ", 5},
};

// The multiples of `pas` from `de` to `à`.
std::vector<int> pas(int de, int à, int pas = 10) {
  std::vector<int> v;
  // The end is included when the steps land on it: pas(30, 70) gives 30, 40, 50, 60, 70. The
  // values are multiples of the step only if the start is one, and the step must be positive for
  // the loop to end.
  for (int x = de; x <= à; x += pas)
    v.push_back(x);
  return v;
}
std::vector<int> joint(std::initializer_list<std::vector<int>> listes) {
  std::vector<int> v;
  for (const auto& l : listes)
    v.insert(v.end(), l.begin(), l.end());
  return v;
}
std::vector<int> suite(int de, int à) { return pas(de, à, 1); }

// Addition list A, and list B.
std::vector<int> listeA(bool avec76à80) {
  // Taken out of 21 to 85, these values leave only numbers whose units digit is 1 to 5: 21 to 25,
  // 31 to 35 and so on. The values 76 to 80 are needed only where the operands go up to 85; the
  // decimal version stops at 75.
  return joint({suite(26, 29), suite(36, 39), suite(46, 49), suite(56, 59), suite(66, 69), pas(30, 70),
                avec76à80 ? suite(76, 80) : std::vector<int>{}});
}
std::vector<int> listeB() { return joint({pas(210, 420), pas(20, 90)}); }

Opérande O(int mini, int maxi, int multiplicateur = 1, int décimales = 0) {
  // The bounds apply to the whole number drawn, before scaling: O(1, 5, 10) gives 10, 20, 30, 40
  // or 50, and O(21, 75, 1, 1) gives 2.1 to 7.5.
  return {mini, maxi, multiplicateur, décimales};
}
EntréeOpération E(std::initializer_list<Opérande> ops, std::vector<int> exclus, int16_t niveau) {
  EntréeOpération e;
  e.nbOpérandes = int(ops.size());
  // The copy does not check the room in the entry's array; the longest lists used here have four
  // operands.
  std::copy(ops.begin(), ops.end(), e.opérandes.begin());
  e.exclus = std::move(exclus);
  e.niveauTemps = niveau;
  return e;
}

// The order of the push_back calls is the numbering itself. The first list gives the operands in
// the order they are written, the second the drawn numbers to refuse, the last argument the time
// level.
std::vector<EntréeOpération> construitTable() {
  const std::vector<int> rien;
  std::vector<EntréeOpération> t;
  t.reserve(kNbOpérations);
  // Additions.
  t.push_back(E({O(2, 9), O(2, 4)}, rien, 1));
  t.push_back(E({O(2, 9), O(4, 6)}, rien, 1));
  t.push_back(E({O(2, 9), O(7, 9)}, rien, 1));
  t.push_back(E({O(2, 9), O(3, 9)}, rien, 1));
  // The refused tens concern the first operand only, as the second is drawn from 1 to 5 and
  // multiplied by 10 afterwards.
  t.push_back(E({O(21, 99), O(1, 5, 10)}, pas(30, 90), 1));
  t.push_back(E({O(21, 99), O(5, 9, 10)}, pas(30, 90), 1));
  t.push_back(E({O(21, 99), O(2, 9, 10)}, pas(20, 90), 1));
  t.push_back(E({O(2, 9), O(2, 9), O(2, 9)}, rien, 2));
  t.push_back(E({O(2, 9), O(2, 9), O(2, 9), O(2, 9)}, rien, 3));
  t.push_back(E({O(20, 99), O(3, 9)}, pas(10, 90), 2));
  t.push_back(E({O(21, 85), O(21, 85)}, listeA(true), 2));
  t.push_back(E({O(15, 99), O(15, 99)}, pas(20, 90), 3));
  t.push_back(E({O(100, 990), O(3, 9)}, rien, 2));
  t.push_back(E({O(100, 900), O(10, 90)}, rien, 3));
  t.push_back(E({O(100, 499), O(100, 499)}, rien, 4));
  t.push_back(E({O(101, 999), O(1, 5, 100)}, rien, 2));
  t.push_back(E({O(101, 999), O(5, 9, 100)}, rien, 3));
  t.push_back(E({O(101, 999), O(2, 9, 100)}, rien, 3));
  t.push_back(E({O(2, 9), O(20, 90, 1, 1)}, pas(10, 100), 3));
  t.push_back(E({O(201, 509, 1, 1), O(2, 9)}, pas(210, 500), 3));
  t.push_back(E({O(21, 75, 1, 1), O(21, 75, 1, 1)}, listeA(false), 3));
  t.push_back(E({O(11, 99, 1, 1), O(11, 99, 1, 1)}, pas(20, 90), 4));
  t.push_back(E({O(201, 429, 1, 2), O(15, 99, 1, 1)}, listeB(), 4));
  t.push_back(E({O(15, 99, 1, 1), O(2, 9), O(201, 429, 1, 2)}, listeB(), 4));
  t.push_back(E({O(1, 9, 10), O(1, 9, 10), O(1, 9, 10), O(1, 9, 10)}, rien, 4));
  t.push_back(E({O(11, 49), O(2, 9, 10), O(4, 9), O(51, 99)}, rien, 4));
  // Subtractions.
  t.push_back(E({O(4, 10), O(2, 4)}, rien, 1));
  t.push_back(E({O(6, 10), O(4, 6)}, rien, 1));
  t.push_back(E({O(8, 20), O(7, 9)}, rien, 1));
  t.push_back(E({O(4, 15), O(3, 9)}, rien, 1));
  t.push_back(E({O(21, 99), O(1, 5, 10)}, pas(30, 90), 1));
  t.push_back(E({O(52, 99), O(5, 9, 10)}, pas(30, 90), 1));
  t.push_back(E({O(21, 99), O(2, 9, 10)}, pas(20, 90), 1));
  t.push_back(E({O(2, 9, 10), O(2, 9)}, rien, 1));
  t.push_back(E({O(2, 9, 100), O(2, 9)}, rien, 2));
  // What is left of 26 to 79 ends in 6, 7, 8 or 9, and 3 to 5 is taken away, so the units never
  // need a borrow: 47 - 5, for example.
  t.push_back(E({O(26, 79), O(3, 5)}, joint({suite(30, 35), suite(40, 45), suite(50, 55), suite(60, 65), suite(70, 75)}), 2));
  t.push_back(E({O(21, 99), O(3, 9)}, rien, 2));
  t.push_back(E({O(111, 999), O(3, 9)}, rien, 3));
  // A single list shapes both operands because their ranges do not meet. The first keeps units 6
  // to 9 and the second units 0 to 5, so no borrow arises, as in 68 - 34; and the first, at least
  // 46, is above the second from the start.
  t.push_back(E({O(46, 79), O(11, 45)},
                joint({suite(16, 19), suite(26, 29), suite(36, 39), suite(50, 55), suite(60, 65), suite(70, 75)}), 2));
  t.push_back(E({O(31, 99), O(11, 89)}, rien, 2));
  t.push_back(E({O(111, 999), O(11, 99)}, rien, 3));
  t.push_back(E({O(41, 99, 1, 1), O(3, 8)}, pas(10, 100), 3));
  t.push_back(E({O(111, 419, 1, 1), O(3, 8)}, pas(120, 410), 3));
  t.push_back(E({O(2, 9), O(2, 9, 1, 1)}, rien, 4));
  t.push_back(E({O(11, 99), O(2, 9, 1, 1)}, rien, 4));
  t.push_back(E({O(21, 99, 1, 1), O(11, 89, 1, 1)}, pas(20, 90), 3));
  t.push_back(E({O(101, 339, 1, 1), O(11, 89, 1, 1)}, joint({pas(20, 90), pas(110, 320)}), 4));
  t.push_back(E({O(101, 999), O(111, 399, 1, 1)}, pas(120, 410), 5));
  t.push_back(E({O(1, 9), O(11, 99, 1, 2)}, pas(20, 90), 4));
  t.push_back(E({O(11, 29, 1, 1), O(11, 99, 1, 2)}, pas(20, 300), 5));
  t.push_back(E({O(111, 299, 1, 2), O(11, 99, 1, 2)}, pas(20, 300), 5));
  t.push_back(E({O(1, 9), O(111, 399, 1, 3)}, pas(110, 400), 5));
  // Multiplications: the second operand is a constant (its minimum), but
  // in operation 61.
  for (int k = 2; k <= 9; ++k)
    t.push_back(E({O(0, 10), O(k, k)}, rien, 1));
  t.push_back(E({O(0, 10), O(3, 9)}, rien, 1));
  for (int k : {10, 100, 1000})
    t.push_back(E({O(11, 99), O(k, k)}, rien, 1));
  // The first pair names its type so that the plain braces after it can convert to it. Each pair
  // is a multiplier and its time level, for operations 65 to 69.
  for (auto [k, niveau] : {std::pair{2, 2}, {5, 3}, {4, 3}, {11, 4}, {9, 5}})
    t.push_back(E({O(11, 99), O(k, k)}, rien, int16_t(niveau)));
  // The refused tens keep the first operand from being a whole number such as 2.0. The list is
  // also tested against the fixed multiplier, so none of these may be a ten from 20 to 90, or its
  // draw would never end.
  for (auto [k, niveau] : {std::pair{10, 2}, {100, 2}, {1000, 3}, {2, 3}, {5, 4}, {4, 4}, {25, 5}, {11, 5}, {9, 5}})
    t.push_back(E({O(11, 99, 1, 1), O(k, k)}, pas(20, 90), int16_t(niveau)));
  // Divisions.
  for (int k = 2; k <= 9; ++k)
    t.push_back(E({O(0, 10, k), O(k, k)}, rien, 1));
  // Operation 87. The first range is the quotient here, not the dividend: TireQuestion multiplies
  // it by the divisor.
  t.push_back(E({O(1, 11), O(3, 9)}, rien, 1));
  struct D {
    Opérande dividende;
    int diviseur;
    int16_t niveau;
  };
  // The multiplier sets what the dividend is divisible by: O(5, 23, 4) gives the multiples of 4
  // from 20 to 92, while O(11, 48, 2) over 4 gives even numbers and so also halves, as 22 / 4 =
  // 5.5.
  for (const D& d : {D{O(2, 48, 2), 2, 1}, D{O(3, 98), 2, 2}, D{O(51, 498, 2), 2, 2}, D{O(101, 998), 2, 3},
                     D{O(5, 23, 4), 4, 2}, D{O(11, 48, 2), 4, 3}, D{O(11, 98), 4, 4}, D{O(26, 248, 4), 4, 3},
                     D{O(51, 498, 2), 4, 4}, D{O(6, 48, 2), 5, 4}, D{O(11, 89), 5, 5}, D{O(1, 98), 10, 2},
                     D{O(1, 998), 100, 2}, D{O(1, 9998), 1000, 3}, D{O(11, 998, 1, 1), 10, 3},
                     D{O(11, 9998, 1, 1), 100, 4}, D{O(11, 9998, 1, 1), 1000, 5}})
    t.push_back(E({d.dividende, O(d.diviseur, d.diviseur)}, rien, d.niveau));
  return t;
}

const std::vector<EntréeOpération>& table() {
  // Built at the first use and then kept, so references into it stay valid for the rest of the
  // run.
  static const std::vector<EntréeOpération> t = construitTable();
  return t;
}

enum class Bloc { Addition, Soustraction, Multiplication, Division };
// Whole-number division maps 1 to 26 onto 0, 27 to 52 onto 1 and so on, so the enumerators must
// follow the order of the table. The number must already be in range.
Bloc bloc(int opération) { return Bloc((opération - 1) / 26); }

// Takes the number as drawn, before multiplier and decimals, and holds for every operand of the
// entry alike.
bool exclu(const EntréeOpération& e, int tiré) {
  return std::find(e.exclus.begin(), e.exclus.end(), tiré) != e.exclus.end();
}

// A whole number from mini to maxi, each equally likely, drawn again while
// it is excluded.
int tire(const EntréeOpération& e, const Opérande& o, const std::function<float()>& rnd) {
  for (;;) {
    // With bounds 2 and 9 and rnd at 0.5, this is 2 + int(0.5 * 8) = 6. The min holds the result
    // at maxi should rnd return exactly 1. At least one value in the range must be free of the
    // exclusions, or the loop does not end.
    const int n = o.mini + std::min(int(double(rnd()) * (o.maxi - o.mini + 1)), o.maxi - o.mini);
    if (!exclu(e, n))
      return n;
  }
}

float valeur(const Opérande& o, int tiré) {
  // Computed in double and rounded to float once at the end: 201 with two decimals becomes 2.01,
  // and 3 with multiplier 10 becomes 30.
  return float(double(tiré) * o.multiplicateur / std::pow(10.0, o.décimales));
}

// The value as the question writes it: its signed form without the blank,
// with a "0" before a value under 1 where the block asks for one.
QString écrit(float v, bool zéroDevant) {
  QString t = S(v).trimmed();
  if (zéroDevant && v > 0 && v < 1)
    t.prepend(u'0');
  return t;
}

int décimalesDe(const QString& signé) {
  // Looks for a point, so it must get the text of S and not that of V, where the comma would make
  // it count 0.
  const qsizetype point = signé.indexOf(u'.');
  return point < 0 ? 0 : int(signé.size() - point - 1);
}

} // namespace

std::optional<Description> Catalogue(int opération) {
  // Checked before the index is formed, as operation 0 would otherwise read in front of the array.
  if (opération < 1 || opération > kNbOpérations)
    return std::nullopt;
  const Ligne& l = kCatalogue[opération - 1];
  return Description{QString::fromUtf8(l.texte), l.niveau};
}

// Question texts, the count of decimals and the multiplication trainer's products are all built on
// this form, so changing it changes texts that are compared with one another.
QString S(double x) { return platform::numberText(x, 7); }

QString V(double x) {
  QString t = S(x);
  PointVirgule(t);
  return t;
}

void PointVirgule(QString& texte) { texte.replace(u'.', u','); }
void VirgulePoint(QString& texte) { texte.replace(u',', u'.'); }

std::optional<EntréeOpération> Table(int opération) {
  if (opération < 1 || opération > kNbOpérations)
    return std::nullopt;
  // The caller gets its own copy of the entry, list of exclusions included, and cannot alter the
  // shared table.
  return table()[std::size_t(opération - 1)];
}

Question TireQuestion(int opération, const std::function<float()>& rnd) {
  const std::optional<EntréeOpération> entrée = Table(opération);
  if (!entrée)
    return {};
  const EntréeOpération& e = *entrée;
  for (;;) {
    // A fresh question for each attempt, because the text and the sum below are built up with +=
    // and a rejected attempt must leave nothing behind.
    Question q;
    q.niveauTemps = e.niveauTemps;
    const Bloc b = bloc(opération);
    // Drawn apart because the general loop takes the dividend first and could not make it fit the
    // divisor. With divisor 7 and a draw of 6 the question is 42 : 7 and the result 6.
    if (opération == 87) {
      // The divisor first, then a dividend that it divides exactly.
      const float diviseur = float(tire(e, e.opérandes[1], rnd));
      const float dividende = diviseur * float(tire(e, e.opérandes[0], rnd));
      q.opérandes[0] = dividende;
      q.opérandes[1] = diviseur;
      q.résultat = dividende / diviseur;
      q.texte = S(dividende) + QStringLiteral(" : ") + S(diviseur);
    } else {
      const QString signe = b == Bloc::Addition        ? QStringLiteral(" + ")
                            : b == Bloc::Soustraction   ? QStringLiteral(" - ")
                            : b == Bloc::Multiplication ? QStringLiteral(" x ")
                                                        : QStringLiteral(" : ");
      for (int i = 0; i < e.nbOpérandes; ++i) {
        const Opérande& o = e.opérandes[std::size_t(i)];
        // The redraw below ends only if the second operand can fall under any first one, so a
        // subtraction entry needs its smallest second value below its smallest first value: 20
        // against 21 in operation 33.
        float v = valeur(o, tire(e, o, rnd));
        // A subtraction's second operand stays below the first.
        while (b == Bloc::Soustraction && i == 1 && !(v < q.opérandes[0]))
          v = valeur(o, tire(e, o, rnd));
        q.opérandes[std::size_t(i)] = v;
        q.texte += écrit(v, b != Bloc::Addition) + signe;
      }
      // Each operand was followed by its sign, the last one too. Cutting two characters from "7 +
      // 3 + " takes off the sign and the blank after it and leaves "7 + 3 " with one blank at the
      // end.
      q.texte.chop(2);
      const auto& op = q.opérandes;
      // Only additions have more than two operands, so the other cases read just the first two.
      // The divisors in the table start at 2, so no division by zero can occur.
      switch (b) {
      case Bloc::Addition:
        for (int i = 0; i < e.nbOpérandes; ++i)
          q.résultat += op[std::size_t(i)];
        break;
      case Bloc::Soustraction: q.résultat = op[0] - op[1]; break;
      case Bloc::Multiplication: q.résultat = op[0] * op[1]; break;
      case Bloc::Division: q.résultat = op[0] / op[1]; break;
      }
    }
    // Rejects the whole question, not just one operand, when the result is too long to write. This
    // also removes float residue: 10.1 - 8.9 comes out near 1.2000008 instead of 1.2 and is drawn
    // again.
    if (décimalesDe(S(q.résultat)) <= 3)
      return q;
  }
}

std::optional<Question> Série::Tirage(int noQuestion, const std::function<float()>& rnd) {
  for (;;) {
    Question q = TireQuestion(opération_, rnd);
    ++nbTirages_;
    // Questions are compared by their text, so 3 + 4 and 4 + 3 count as different.
    if (std::find(historique_.begin(), historique_.end(), q.texte) != historique_.end()) {
      // Gives the search an end when few questions exist: a single multiplication table has only
      // 11. The count covers the draws of earlier calls too, as this method does not reset it, so
      // from the 101st draw on the first repeat empties the history and returns nothing. The
      // caller must be ready for that; a later call may then reuse old questions.
      if (nbTirages_ < 101)
        continue;
      historique_.fill(QString());
      return std::nullopt;
    }
    // A number outside the history is allowed: the question is still returned, but it is not
    // remembered.
    if (noQuestion >= 0 && noQuestion < int(historique_.size()))
      historique_[std::size_t(noQuestion)] = q.texte;
    return q;
  }
}

// The clamp keeps the height between 750 and 5000. A higher time level lengthens the bar and each
// step of speed takes off two units of 250: level 3 at speed 5 gives 14 units, or 3500.
int HauteurBarre(int niveauTemps, int vitesse) { return 250 * std::clamp(niveauTemps + 21 - 2 * vitesse, 3, 20); }

} // namespace ivrosa
