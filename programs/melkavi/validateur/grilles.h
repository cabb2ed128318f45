#pragma once
// What a word-search grid and a word caterpillar must be for a game to be
// finished on them, said once for their forms (which refuse such a block)
// and for the validator (which refuses to ship it).
#include <QString>
#include <QStringList>
#include <QVector>

namespace melkavi::validateur {

// A word hidden in a grid: its direction (1 along a row, 2 down a column)
// and the cell of its first letter, cells numbered row by row from 0.
struct MotCaché {
  QString mot;
  int sens = 1;
  int début = 0;
};

// The cells a word covers, in letter order (none when it leaves the grid).
QVector<int> casesDuMot(const MotCaché& m, int colonnes, int lignes);

// The faults of a grid: a word empty, in another direction or leaving the
// grid; two words crossing on different letters; two words beginning in
// one cell with one direction; a word twice.
QStringList défautsGrille(int colonnes, int lignes, const QVector<MotCaché>& mots);

// The faults of a caterpillar: fewer than two words, a word empty, a word
// not ending with the letter the next word begins with (exactly).
QStringList défautsChenille(const QStringList& mots);

} // namespace melkavi::validateur
