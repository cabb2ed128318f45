#pragma once
// The sentence work every exercise form shares: drawing the next sentence of
// the loaded series (in order for a story, at random without repetition
// otherwise) and cutting it into words, display groups of words, and a
// shuffled order of the words with the sentence's intruders.
#include "module.h"

#include <vector>

namespace kerta {

// The display groups gather words, each followed by a blank, up to this
// length: the flash shows groups of words, a longer word a group by itself.
inline constexpr int kLongueurGroupe = 20;

// A draw in 1..n: Int(Rnd × n) + 1.
int tirage(int n);
// A random order of 0..n − 1, each place drawn again until its value is new.
std::vector<int> ordreTiré(int n);

// Sets NoPhrase, marks it drawn, and builds PhraseCourante from its start,
// one form of its key word drawn at random, and its end.
void tiragePh(Module& m);

// Cuts PhraseCourante. Punctuation stays on the word it follows ("fin.",
// "dit :"); a mark that follows a blank is dropped; text after the last
// separator is no word. A limit of 0 makes every word a group.
void DécoupePh(Module& m, int longueurGroupe = kLongueurGroupe);

} // namespace kerta
