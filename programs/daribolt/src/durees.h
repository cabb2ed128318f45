#pragma once
// The operations of exercise 10 on durations in hours, minutes and
// seconds: the drawing table of the four levels, the question line, the
// expected result with its carries and borrows, the diagnosis of a wrong
// cell and the texts of its messages.
#include <QString>

#include <array>
#include <cstdint>

namespace daribolt {

// Columns of an operation, from the seconds to the hours.
enum ColonneDurée : int16_t { kSecondes = 0, kMinutes = 1, kHeures = 2 };
// Lines: the two operands and the result.
enum LigneDurée : int16_t { kPremier = 0, kSecond = 1, kRésultat = 2 };

struct OpérationDurée {
  std::array<std::array<int16_t, 3>, 3> Nombres{};   // [line][column]
  QString Signe = QStringLiteral("+");
  QString Masque = QStringLiteral("111111111");
  int16_t Colonne = kSecondes;                        // the first column to answer
  int16_t CasesVides = 0;

  int16_t n(int16_t ligne, int16_t colonne) const { return Nombres[std::size_t(ligne)][std::size_t(colonne)]; }
  // Character i (0 to 8) of the pattern: headers h, mn, s, then each operand's h, mn, s.
  bool montrée(int i) const { return Masque.at(i) == u'1'; }
};

// The drawing d (0 to 9) of a level (1 to 4), its values drawn in order.
OpérationDurée tireOpérationDurée(int16_t niveau, int16_t d);
// A drawing of the level: d drawn, then the values.
OpérationDurée tireOpérationDurée(int16_t niveau);
// The result line, column by column from the seconds, with a carry at the
// levels of additions (1 and 3) or a borrow at those of subtractions.
void calculeRésultat(OpérationDurée& op, int16_t niveau);
QString questionDurée(const OpérationDurée& op);

// A hint over a column: its text, or none.
struct Indice {
  int16_t colonne = -1;
  QString texte;
};

// The diagnosis of a wrong answer `tapé` for `attendu` in the column.
struct Diagnostic {
  int16_t message = 4;          // 2 to 11
  Indice ret, ret60;
  bool cacheRet60 = false;      // lblRet60 hidden (the others keep it as it is)
};
Diagnostic diagnostic(const OpérationDurée& op, int16_t niveau, int16_t colonne, int16_t tapé, int16_t attendu);

// The frame of a message: its caption, colours and text; the left label
// "SUITE", the right one "Aide" or hidden.
struct MessageDurée {
  QString légende;
  int fondCadre, texteCadre, fondTexte, couleurTexte;
  QString texte;
  bool aide = false;
};
// Message 2 to 11 for the column; `secondes` and `minutes` are the
// result cells' texts shown so far.
MessageDurée messageDurée(int16_t type, const OpérationDurée& op, int16_t colonne, const QString& secondes,
                          const QString& minutes);
// The help on borrowing.
QString aideEmprunt();
// The answer after six wrong answers.
QString réponseAprèsErreurs(const OpérationDurée& op);
// The confirmation of a finished operation, from the result cells' texts.
QString réponseJuste(const QString& heures, bool heuresNulles, const QString& minutes, const QString& secondes);

} // namespace daribolt
