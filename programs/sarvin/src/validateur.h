#pragma once
// The check of the shipped problems: each problem stands in the file its
// code names, its counts agree with its lines and stay within the
// program's bounds, its operands name numbers of the statement or earlier
// results, its conversion table exists, its next problems and move counts
// follow the automatic order and the results page's bands, and, over many
// draws of its numbers, every rule ends, every number fits its "@" and
// every way of solving gives the same finite positive answer of at most
// seven significant digits; each region of its help picture lies inside the
// picture.
#include "probleme.h"

#include <QStringList>

namespace sarvin {

struct Réglages;

// What is wrong with one problem already loaded, each finding a French
// line starting with the problem's code; none for a sound problem.
// `suivant` is the code of the next problem in the automatic order, or
// "FINI1" for the last.
QStringList ValideProblème(const Problème& p, const QString& suivant, const std::vector<TableConversion>& tables,
                           int tirages);

// The findings over the problems of a series, in the install folder's files
// with "tabconv.srn": series A (`série` 0), the 80 problems of ENONCE0.srn
// to ENONCE19.srn; series B (1), the 40 problems of the first five modules
// in ENONCE20.srn to ENONCE29.srn (the other modules are series A's).
QStringList ValideSérie(const Réglages& r, int16_t série, int tirages);

} // namespace sarvin
