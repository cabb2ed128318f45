#pragma once
// The class's error statistics "stat.mlk" in the install folder: pairs of
// lines, a word then its count written " n ", in order of first recording.
// Every machine of the school adds to the same file.
#include "etat.h"

namespace melkavi {

inline constexpr char kStatMlk[] = "stat.mlk";
inline constexpr int16_t kMaxCompteStat = 624;

// Reads the file into MotsStat and NbErrStat, creating it empty when missing.
void litStatistiques(Etat& e);
// Adds the words of FautesClasse (each followed by "/") to the file in one
// locked read-modify-write: 1 more for a word already there (exact
// comparison, never above kMaxCompteStat), else the word with 1. The lists
// in memory become the written ones; FautesClasse is emptied.
void ajouteStatistiques(Etat& e);

} // namespace melkavi
