#pragma once
// The items of exercise 8, a conversion then an addition or a subtraction
// of two measures: the table of the 59 templates (61 numbers), their
// filling with drawn digits, the two numbers and the expected result in the
// common unit, the question, and the place-value tables of an item with its
// column operation; an unfit item (equal numbers, a subtraction without a
// positive result) is drawn again.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace daribolt {

struct ModèleOpération {
  int16_t NumModèle;
  const char* ModèleQuestion;
  const char* ModèleCalcul;
  const char* PréfixeCommun;
  int16_t NombreAConvertir;
  int16_t ColDébutN1, ColDébutN2;
  int16_t BlancDébutN1, BlancFinN1, BlancDébutN2, BlancFinN2;
  int16_t ColUnitéN1, ColUnitéN2;
};

// The template of a number, or none for a number the table does not hold.
const ModèleOpération* modèleOpération(int16_t numéro);
// Every number that can be drawn.
std::vector<int16_t> numérosModèles();

inline constexpr int16_t kGrandesMasses = 3;
inline constexpr int16_t kUnitésMélangées = 4;

struct ItemConvOp {
  const ModèleOpération* modèle = nullptr;
  int16_t GrandeurItem = 0;       // 0 length, 1 capacity, 2 mass, 3 large masses
  QString SymboleUnité;           // "m", "l", "g", empty for large masses
  QString Question;               // the caption of lblQ
  QString NomU;                   // the caption of lblNomU
  QString Calcul;                 // the filled calculation text
  QString TexteN1, TexteN2;       // the two numbers in the common unit, shortest text
  double Nombre1 = 0, Nombre2 = 0;
  QString Signe;
  int16_t PosSigne = 0;
  float RésultatAttendu = 0;
};

// The template filled with the digits (for "A", "B"... in order).
ItemConvOp remplitModèle(const ModèleOpération& m, int16_t grandeur, const QString& symbole,
                         const std::vector<int>& chiffres);
// A template drawn for the operations and units chosen, its digits drawn;
// `grandeur` and `symbole` as the choice left them (mixed units draw theirs).
ItemConvOp TirageOpération(int16_t ChoixOpération, int16_t ChoixUnités, int16_t grandeur, const QString& symbole);
// Equal numbers, or a subtraction whose result would not be positive.
bool itemInapte(const ItemConvOp& i);
// Items drawn until one is fit.
ItemConvOp tireItemApte(int16_t ChoixOpération, int16_t ChoixUnités, int16_t grandeur, const QString& symbole);

// The eight columns (0 to 7) of the item's place-value tables.
struct TableauxConvOp {
  std::array<QString, 8> U, N1, N2, N3, N1Conv;
  std::array<bool, 8> colonneCommune{};   // light red: the common unit's column
};
// The headers of the item's kind, the digits of the two numbers from their
// first columns, the column operation with its carries or borrows, the
// common unit's columns, and the number to convert.
TableauxConvOp AffTableaux(const ItemConvOp& i);
// The header of column c (1 to 7) for a kind and its base symbol.
QString enTête(int16_t grandeur, const QString& symbole, int c);

} // namespace daribolt
